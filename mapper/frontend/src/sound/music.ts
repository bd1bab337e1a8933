// Background music for the station and the world, the loop fade, and the audio settings popover with its stored values.
import { button, el } from "../dom.ts";
import { type Bounds, clamp, parseStoredNumber, readFlag, readText, storageKeys, type TextStore, writeFlag, writeNumber } from "../storage.ts";
import { type CombatSfx, sfxVolumeBounds } from "./combat-sfx.ts";

export const themeVolumeBounds: Bounds = { fallback: 0.35, min: 0, max: 1 };
export const musicPaths = { world: "/media/theme.wav", station: "/media/space.wav" } as const;
const backgroundLoopFadeSeconds = 1;

export interface AudioPreferences {
  themeVolume: number;
  themeMuted: boolean;
  musicShouldPlay: boolean;
  sfxVolume: number;
  sfxMuted: boolean;
}

export function readAudioPreferences(store: TextStore | null): AudioPreferences {
  return {
    themeVolume: parseStoredNumber(readText(store, storageKeys.themeVolume), themeVolumeBounds),
    themeMuted: readFlag(store, storageKeys.themeMuted, false),
    musicShouldPlay: readFlag(store, storageKeys.musicPlayPref, true),
    sfxVolume: parseStoredNumber(readText(store, storageKeys.sfxVolume), sfxVolumeBounds),
    sfxMuted: readFlag(store, storageKeys.sfxMuted, false),
  };
}

export interface MusicDeps {
  store: TextStore | null;
  sfx: CombatSfx;
  root: HTMLElement;
  // Whether the current map room lies in the space station, by its region or name.
  inSpaceStation(): boolean;
}

function musicElement(path: string): HTMLAudioElement | null {
  if (typeof Audio === "undefined") return null;
  const element = new Audio(path);
  element.loop = true;
  element.preload = "auto";
  return element;
}

export class MusicPlayer {
  readonly prefs: AudioPreferences;
  audioPanelOpen = false;
  musicStartupHydrated = false;
  // Made when first wanted: each loop is a media pipeline in the web process.
  private readonly loops: Partial<Record<keyof typeof musicPaths, HTMLAudioElement | null>> = {};
  private audioStarted = false;
  private readonly fading = new Set<HTMLAudioElement>();
  private fadeListeners = false;
  private documentListener: ((event: Event) => void) | null = null;
  private keyListener: ((event: KeyboardEvent) => void) | null = null;

  constructor(private readonly deps: MusicDeps) {
    this.prefs = readAudioPreferences(deps.store);
    deps.sfx.setGameSfxSettings(this.prefs.sfxVolume, this.prefs.sfxMuted);
  }

  private loop(kind: keyof typeof musicPaths): HTMLAudioElement | null {
    if (this.loops[kind] === undefined) {
      const element = musicElement(musicPaths[kind]);
      this.loops[kind] = element;
      if (element && this.fadeListeners) element.addEventListener("timeupdate", () => this.maybeApplyBackgroundLoopFade(element));
    }
    return this.loops[kind] ?? null;
  }

  private madeLoops(): HTMLAudioElement[] {
    return Object.values(this.loops).filter((element): element is HTMLAudioElement => !!element);
  }

  private elements(make: boolean): { active: HTMLAudioElement | null; other: HTMLAudioElement | null } {
    const [active, other] = this.deps.inSpaceStation() ? (["station", "world"] as const) : (["world", "station"] as const);
    return { active: make ? this.loop(active) : (this.loops[active] ?? null), other: this.loops[other] ?? null };
  }

  private targetVolume(): number {
    return this.prefs.themeMuted ? 0 : this.prefs.themeVolume;
  }

  private applyVolumes(): void {
    for (const element of this.madeLoops()) if (!this.fading.has(element)) element.volume = this.targetVolume();
  }

  private shouldSound(): boolean {
    return this.prefs.musicShouldPlay && !this.prefs.themeMuted;
  }

  syncLocationAudioPlayback(allowStart: boolean): void {
    const start = this.shouldSound() && allowStart;
    const { active, other } = this.elements(start);
    this.applyVolumes();
    if (other && !other.paused) other.pause();
    if (other) other.currentTime = 0;
    if (!active) return;
    if (start && active.paused) void active.play().catch(() => undefined);
    else if (!this.prefs.musicShouldPlay && !active.paused) active.pause();
  }

  // Called with every map refresh once the controls have been wired.
  mapRefreshed(): void {
    if (this.audioStarted) this.syncLocationAudioPlayback(this.musicStartupHydrated && this.prefs.musicShouldPlay);
  }

  private attachFadeListeners(): void {
    if (this.fadeListeners) return;
    this.fadeListeners = true;
    for (const element of this.madeLoops()) element.addEventListener("timeupdate", () => this.maybeApplyBackgroundLoopFade(element));
  }

  private ramp(element: HTMLAudioElement, from: number, to: number, ms: number): Promise<void> {
    return new Promise((done) => {
      const start = performance.now();
      const step = (now: number) => {
        const t = Math.min(1, (now - start) / ms);
        element.volume = clamp(from + (to - from) * t, 0, 1);
        if (t < 1) requestAnimationFrame(step);
        else done();
      };
      requestAnimationFrame(step);
    });
  }

  private async maybeApplyBackgroundLoopFade(element: HTMLAudioElement): Promise<void> {
    if (element.paused || !this.shouldSound() || this.fading.has(element)) return;
    const { duration, currentTime } = element;
    if (!Number.isFinite(duration) || duration <= backgroundLoopFadeSeconds + 0.2 || duration - currentTime > backgroundLoopFadeSeconds) return;
    this.fading.add(element);
    await this.ramp(element, element.volume, 0, Math.max(140, (duration - currentTime) * 1_000));
    element.currentTime = 0;
    if (element.paused && this.shouldSound()) await element.play().catch(() => undefined);
    await this.ramp(element, 0, this.targetVolume(), Math.max(220, 1_000));
    this.fading.delete(element);
  }

  private startActive(): void {
    const { active, other } = this.elements(true);
    if (other) {
      other.pause();
      other.currentTime = 0;
    }
    if (active && active.paused) void active.play().catch(() => undefined);
  }

  private slider(label: string, value: number, onInput: (value: number) => void): HTMLInputElement {
    const input = el("input", { className: "audio-slider", attrs: { type: "range", min: "0", max: "1", step: "0.01", "aria-label": label } });
    input.value = String(value);
    const fill = () => input.style.setProperty("--fill", `${Math.round(Number(input.value) * 100)}%`);
    fill();
    input.addEventListener("input", () => {
      fill();
      onInput(Number(input.value));
    });
    return input;
  }

  private checkbox(label: string, checked: boolean, onChange: (checked: boolean) => void): HTMLLabelElement {
    const input = el("input", { attrs: { type: "checkbox" } });
    input.checked = checked;
    input.addEventListener("change", () => onChange(input.checked));
    return el("label", { className: "audio-check" }, [input, document.createTextNode(label)]);
  }

  private popover(): HTMLElement {
    const { prefs, deps } = this;
    const music = this.slider("Music volume", prefs.themeVolume, (value) => {
      prefs.themeVolume = clamp(value, 0, 1);
      this.applyVolumes();
      writeNumber(deps.store, storageKeys.themeVolume, prefs.themeVolume, 2);
    });
    const muteMusic = this.checkbox("Mute Music", prefs.themeMuted, (checked) => {
      prefs.themeMuted = checked;
      prefs.musicShouldPlay = !checked;
      writeFlag(deps.store, storageKeys.musicPlayPref, prefs.musicShouldPlay);
      writeFlag(deps.store, storageKeys.themeMuted, checked);
      this.applyVolumes();
      if (checked) for (const element of this.madeLoops()) element.pause();
      else this.startActive();
    });
    const saveSfx = () => {
      deps.sfx.setGameSfxSettings(prefs.sfxVolume, prefs.sfxMuted);
      writeNumber(deps.store, storageKeys.sfxVolume, prefs.sfxVolume, 2);
      writeFlag(deps.store, storageKeys.sfxMuted, prefs.sfxMuted);
    };
    const effects = this.slider("Sound effects volume", prefs.sfxVolume, (value) => {
      prefs.sfxVolume = clamp(value, 0, 1);
      saveSfx();
    });
    const muteSfx = this.checkbox("Mute SFX", prefs.sfxMuted, (checked) => {
      prefs.sfxMuted = checked;
      saveSfx();
    });
    return el("div", { className: "audio-popover", attrs: { role: "dialog" } }, [
      el("section", {}, [el("h4", { text: "Music" }), music, muteMusic]),
      el("section", {}, [el("h4", { text: "SFX" }), effects, muteSfx]),
    ]);
  }

  // Rebuilt with every full render of the window; listeners of the last build are removed first.
  wireThemeAudioControls(): void {
    const host = this.deps.root.querySelector<HTMLElement>(".audio-settings");
    if (this.documentListener) document.removeEventListener("pointerdown", this.documentListener);
    if (this.keyListener) document.removeEventListener("keydown", this.keyListener);
    if (host) {
      const toggle = button("Audio settings", "\u266a", "audio-toggle");
      const panel = this.popover();
      panel.hidden = !this.audioPanelOpen;
      const setOpen = (open: boolean) => {
        this.audioPanelOpen = open;
        panel.hidden = !open;
        // Opening the popover is a user gesture, which lets the webview start sound.
        if (open && this.shouldSound()) this.startActive();
      };
      toggle.addEventListener("click", () => setOpen(!this.audioPanelOpen));
      this.documentListener = (event) => {
        if (this.audioPanelOpen && !host.contains(event.target as Node)) setOpen(false);
      };
      this.keyListener = (event) => {
        if (event.key !== "Escape" || !this.audioPanelOpen) return;
        setOpen(false);
        toggle.focus();
      };
      document.addEventListener("pointerdown", this.documentListener);
      document.addEventListener("keydown", this.keyListener);
      host.replaceChildren(toggle, panel);
    }
    if (this.audioStarted) this.startAudio();
  }

  // Sound begins once the game's first screen is up: the engine and the loops would hold up the start otherwise.
  startAudio(): void {
    this.audioStarted = true;
    this.applyVolumes();
    this.deps.sfx.setGameSfxSettings(this.prefs.sfxVolume, this.prefs.sfxMuted);
    this.deps.sfx.preloadSamples();
    this.attachFadeListeners();
    this.syncLocationAudioPlayback(true);
    this.musicStartupHydrated = true;
  }
}

