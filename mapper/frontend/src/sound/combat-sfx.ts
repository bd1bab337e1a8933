// Combat sound effects: a recorded sample when one loads, else the synthesised recipe; the horse loop; and the output cues.
import { type Bounds, clamp } from "../storage.ts";
import { type EffectName, playRecipe, recipeSeconds } from "./effect-recipes.ts";

export const sfxVolumeBounds: Bounds = { fallback: 0.45, min: 0, max: 1 };
// The engine's threads run while it is awake: it wakes for a sound and sleeps this long after the last one ends.
export const sfxEngineRestMs = 4_000;

const sampleOf: Record<EffectName, readonly string[]> = {
  advance: ["/media/sfx/advance.weba"],
  retreat: ["/media/sfx/retreat.weba"],
  jab: ["/media/sfx/jab.weba"],
  slice: ["/media/sfx/slice.weba"],
  shoot: ["/media/sfx/shoot.weba"],
  thrust: ["/media/sfx/thrust.weba"],
  chop: ["/media/sfx/chop.weba"],
  feint: ["/media/sfx/feint.weba"],
  parry: ["/media/sfx/parry.weba", "/media/sfx/parry1.weba", "/media/sfx/parry2.weba", "/media/sfx/parry3.weba"],
  dodge: ["/media/sfx/dodge.weba"],
  potion: ["/media/sfx/potion.weba"],
  spellSuccess: ["/media/sfx/spell-success.weba"],
  spellFail: ["/media/sfx/spell-fail.weba"],
};
export const horseLoopPath = "/media/horse.wav";

export interface SoundFacility {
  createContext(): AudioContext | null;
  fetchBytes(path: string): Promise<ArrayBuffer | null>;
  horseElement(): HTMLAudioElement | null;
  setTimer(callback: () => void, ms: number): number;
  clearTimer(id: number): void;
  random(): number;
}

export const browserSoundFacility: SoundFacility = {
  createContext: () => {
    const Context = window.AudioContext ?? (window as unknown as { webkitAudioContext?: typeof AudioContext }).webkitAudioContext;
    return Context ? new Context() : null;
  },
  fetchBytes: async (path) => {
    try {
      const response = await fetch(path);
      return response.ok ? await response.arrayBuffer() : null;
    } catch {
      return null;
    }
  },
  horseElement: (() => {
    let element: HTMLAudioElement | null = null;
    return () => {
      if (!element && typeof Audio !== "undefined") {
        element = new Audio(horseLoopPath);
        element.loop = true;
        element.preload = "none";
      }
      return element;
    };
  })(),
  setTimer: (callback, ms) => window.setTimeout(callback, ms),
  clearTimer: (id) => window.clearTimeout(id),
  random: Math.random,
};

function shuffled<T>(items: readonly T[], random: () => number): T[] {
  const list = [...items];
  for (let i = list.length - 1; i > 0; i--) {
    const j = Math.floor(random() * (i + 1));
    [list[i], list[j]] = [list[j], list[i]];
  }
  return list;
}

export class CombatSfx {
  sfxVolume = sfxVolumeBounds.fallback;
  sfxMuted = false;
  pendingParrySfx = false;
  pendingSpellOutcome = false;
  ridingSoundActive = false;
  private context: AudioContext | null = null;
  private master: GainNode | null = null;
  private readonly samples = new Map<string, AudioBuffer | "missing">();
  private readonly sampleBytes = new Map<string, Promise<ArrayBuffer | null>>();
  private horseWanted = false;
  private horseTimer: number | null = null;
  private restTimer: number | null = null;

  constructor(private readonly facility: SoundFacility) {}

  private engine(): { context: AudioContext; master: GainNode } | null {
    if (!this.context) {
      this.context = this.facility.createContext();
      if (!this.context) return null;
      this.master = this.context.createGain();
      this.master.connect(this.context.destination);
      this.master.gain.value = this.sfxMuted ? 0 : this.sfxVolume;
    }
    return this.master ? { context: this.context, master: this.master } : null;
  }

  private bytesOf(path: string): Promise<ArrayBuffer | null> {
    let bytes = this.sampleBytes.get(path);
    if (!bytes) {
      bytes = this.facility.fetchBytes(path).catch(() => null);
      this.sampleBytes.set(path, bytes);
    }
    return bytes;
  }

  // Decoded with the first play: fetching ahead needs no engine.
  private async sample(path: string, context: AudioContext): Promise<AudioBuffer | null> {
    const cached = this.samples.get(path);
    if (cached !== undefined) return cached === "missing" ? null : cached;
    const bytes = await this.bytesOf(path);
    this.sampleBytes.delete(path);
    let decoded: AudioBuffer | null = null;
    if (bytes) {
      try {
        decoded = await context.decodeAudioData(bytes);
      } catch {
        decoded = null;
      }
    }
    this.samples.set(path, decoded ?? "missing");
    return decoded;
  }

  private async wake(context: AudioContext): Promise<void> {
    if (context.state === "suspended") await context.resume().catch(() => undefined);
  }

  private restAfter(context: AudioContext, seconds: number): void {
    if (this.restTimer !== null) this.facility.clearTimer(this.restTimer);
    this.restTimer = this.facility.setTimer(() => {
      this.restTimer = null;
      void context.suspend().catch(() => undefined);
    }, Math.ceil(seconds * 1_000) + sfxEngineRestMs);
  }

  // Never fails: a missing sound facility or an unloadable sample gives silence or the made sound.
  async play(name: EffectName): Promise<void> {
    try {
      const engine = this.engine();
      if (!engine) return;
      const { context } = engine;
      await this.wake(context);
      const paths = name === "parry" ? shuffled(sampleOf.parry, this.facility.random) : sampleOf[name];
      for (const path of paths) {
        const buffer = await this.sample(path, context);
        if (!buffer) continue;
        const source = context.createBufferSource();
        const gain = context.createGain();
        gain.gain.value = 0.9;
        source.buffer = buffer;
        source.connect(gain).connect(engine.master);
        source.start();
        this.restAfter(context, buffer.duration);
        return;
      }
      playRecipe(context, engine.master, name, context.currentTime);
      this.restAfter(context, recipeSeconds(name));
    } catch {
      // Sound is a nicety; nothing about it is ever shown.
    }
  }

  preloadSamples(): void {
    for (const path of new Set(Object.values(sampleOf).flat())) void this.bytesOf(path);
    this.facility.horseElement()?.load();
  }

  setGameSfxSettings(volume: number, muted: boolean): void {
    this.sfxVolume = clamp(Number.isFinite(volume) ? volume : sfxVolumeBounds.fallback, 0, 1);
    this.sfxMuted = muted;
    if (this.master) this.master.gain.value = muted ? 0 : this.sfxVolume;
    const horse = this.facility.horseElement();
    if (!horse) return;
    horse.volume = this.sfxVolume;
    if (muted) horse.pause();
    else if (this.horseWanted && horse.paused) void horse.play().catch(() => undefined);
  }

  startHorseLoop(): void {
    this.horseWanted = true;
    const horse = this.facility.horseElement();
    if (!horse) return;
    horse.volume = this.sfxVolume;
    if (!this.sfxMuted && horse.paused) void horse.play().catch(() => undefined);
  }

  triggerHorseLoopMotion(ms: number): void {
    this.startHorseLoop();
    if (this.horseTimer !== null) this.facility.clearTimer(this.horseTimer);
    this.horseTimer = this.facility.setTimer(() => this.stopHorseLoop(), Math.max(150, ms));
  }

  stopHorseLoop(): void {
    this.horseWanted = false;
    if (this.horseTimer !== null) this.facility.clearTimer(this.horseTimer);
    this.horseTimer = null;
    const horse = this.facility.horseElement();
    if (!horse) return;
    horse.pause();
    horse.currentTime = 0;
  }

  get horseLoopWanted(): boolean {
    return this.horseWanted;
  }

  // The battle buttons' sounds; parry and spells wait for the game to say how they went.
  playCommandSfx(raw: string): void {
    const command = raw.trim().toLowerCase();
    const direct: Record<string, EffectName> = { advance: "advance", retreat: "retreat", jab: "jab", slice: "slice", thrust: "thrust", chop: "chop", feint: "feint", dodge: "dodge", shoot: "shoot", snipe: "shoot" };
    if (direct[command]) void this.play(direct[command]);
    else if (command === "parry") this.pendingParrySfx = true;
    else if (command === "cast spell") this.pendingSpellOutcome = true;
  }

  // A combat word typed in the terminal plays nothing, but a parry or a spell still waits for its outcome.
  noteTypedCombatCommand(command: string): void {
    if (/^parry\b/.test(command)) this.pendingParrySfx = true;
    else if (/^cast spell\b/.test(command)) this.pendingSpellOutcome = true;
  }

  processPotionAndSpellSfxFromOutput(chunk: string): void {
    const lower = chunk.toLowerCase();
    if (this.pendingParrySfx && lower.includes("you parried the attack from")) {
      this.pendingParrySfx = false;
      void this.play("parry");
    }
    if (/you drink some of the potion|you drink some of[^\n]*your potion/.test(lower)) void this.play("potion");
    if (lower.includes("casting spell") && !this.pendingSpellOutcome) this.pendingSpellOutcome = true;
    if (this.pendingSpellOutcome) {
      if (/fades and nothing happens|nothing happens|your spell missed|the spell missed|spell misses/.test(lower)) {
        this.pendingSpellOutcome = false;
        void this.play("spellFail");
      } else if (/you hit|you critically hit|you strike|you blast|you scorch|you shock|you freeze/.test(lower)) {
        this.pendingSpellOutcome = false;
        void this.play("spellSuccess");
      }
    }
    for (const line of chunk.split("\n").map((part) => part.trim())) {
      const low = line.toLowerCase();
      if (line === "You mount your horse." || /a horse which you are riding|a (?:caravan|wagon) which you are driving/.test(low)) this.ridingSoundActive = true;
      else if (
        line === "You dismount your horse." ||
        /you dismount|you climb down from your horse|you are no longer riding|you climb down from (?:your )?(?:caravan|wagon)|you are no longer driving|you stop driving/.test(low)
      ) {
        this.ridingSoundActive = false;
        this.stopHorseLoop();
      }
    }
  }
}
