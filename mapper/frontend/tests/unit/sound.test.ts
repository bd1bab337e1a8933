// The sound cues: which command or line plays what, the horse loop's timer, the stored volumes, and the recipes' lengths.
import assert from "node:assert/strict";
import { test } from "node:test";
import { CombatSfx, sfxEngineRestMs, type SoundFacility } from "../../src/sound/combat-sfx.ts";
import { recipeSeconds } from "../../src/sound/effect-recipes.ts";
import { MusicPlayer, readAudioPreferences } from "../../src/sound/music.ts";
import { MemoryStore } from "./fakes.ts";

class Recorder extends CombatSfx {
  readonly played: string[] = [];
  override async play(name: Parameters<CombatSfx["play"]>[0]): Promise<void> {
    this.played.push(name);
  }
}

interface FakeHorse {
  paused: boolean;
  currentTime: number;
  volume: number;
  plays: number;
}

function facility(): { facility: SoundFacility; horse: FakeHorse; timers: Array<{ ms: number; run(): void; cleared: boolean }> } {
  const horse: FakeHorse = { paused: true, currentTime: 3, volume: 1, plays: 0 };
  const element = {
    get paused() {
      return horse.paused;
    },
    get currentTime() {
      return horse.currentTime;
    },
    set currentTime(value: number) {
      horse.currentTime = value;
    },
    get volume() {
      return horse.volume;
    },
    set volume(value: number) {
      horse.volume = value;
    },
    play: async () => {
      horse.paused = false;
      horse.plays += 1;
    },
    pause: () => {
      horse.paused = true;
    },
    load: () => undefined,
  } as unknown as HTMLAudioElement;
  const timers: Array<{ ms: number; run(): void; cleared: boolean }> = [];
  return {
    horse,
    timers,
    facility: {
      createContext: () => null,
      fetchBytes: async () => null,
      horseElement: () => element,
      setTimer: (run, ms) => timers.push({ ms, run, cleared: false }) - 1,
      clearTimer: (id) => {
        timers[id].cleared = true;
      },
      random: () => 0.5,
    },
  };
}

test("buttons and the game's lines pick the effect; parry and spells wait for their outcome", () => {
  const sfx = new Recorder(facility().facility);
  for (const command of ["advance", "Snipe ", "jab", "look"]) sfx.playCommandSfx(command);
  assert.deepEqual(sfx.played, ["advance", "shoot", "jab"]);
  sfx.playCommandSfx("parry");
  sfx.processPotionAndSpellSfxFromOutput("The forest rat attack roll was 5\n");
  assert.deepEqual(sfx.played.slice(3), [], "a parry sounds only with the game's line");
  sfx.processPotionAndSpellSfxFromOutput("You parried the attack from the forest rat.\n");
  sfx.playCommandSfx("cast spell");
  sfx.processPotionAndSpellSfxFromOutput("Casting spell.\nYou hit the forest rat with fire.\nYou hit it again.\n");
  sfx.processPotionAndSpellSfxFromOutput("You hit the rat.\n");
  sfx.processPotionAndSpellSfxFromOutput("Casting spell.\nThe spell fades and nothing happens.\n");
  sfx.processPotionAndSpellSfxFromOutput("You drink some of your potion.\n");
  assert.deepEqual(sfx.played.slice(3), ["parry", "spellSuccess", "spellFail", "potion"]);
});

test("the horse loop: riding lines, motion that stops by itself, and mute", () => {
  const { facility: fake, horse, timers } = facility();
  const sfx = new CombatSfx(fake);
  sfx.processPotionAndSpellSfxFromOutput("You mount your horse.\n");
  assert.equal(sfx.ridingSoundActive, true);
  sfx.triggerHorseLoopMotion(1_400);
  assert.equal(horse.paused, false);
  sfx.triggerHorseLoopMotion(100);
  assert.deepEqual(timers.map((timer) => [timer.ms, timer.cleared]), [[1_400, true], [150, false]]);
  timers[1].run();
  assert.deepEqual([horse.paused, horse.currentTime], [true, 0]);
  sfx.setGameSfxSettings(2, true);
  assert.equal(sfx.sfxVolume, 1);
  sfx.startHorseLoop();
  assert.equal(horse.paused, true, "muted effects keep the loop silent");
  sfx.processPotionAndSpellSfxFromOutput("You dismount your horse.\n");
  assert.equal(sfx.ridingSoundActive, false);
});

// Enough of an audio context for the made sounds: every node it makes takes any call and any setting.
class FakeContext {
  state: AudioContextState = "running";
  readonly sampleRate = 8_000;
  readonly currentTime = 0;
  readonly destination = {};
  readonly calls: string[] = [];
  private node(): unknown {
    const node: unknown = new Proxy(() => node, { get: (_target, key) => (key === "then" ? undefined : node), apply: () => node, set: () => true });
    return node;
  }
  createGain = () => this.node();
  createBiquadFilter = () => this.node();
  createOscillator = () => this.node();
  createBufferSource = () => this.node();
  createBuffer = (_channels: number, length: number) => ({ getChannelData: () => new Float32Array(length) });
  decodeAudioData = async () => {
    throw new Error("no samples here");
  };
  async suspend(): Promise<void> {
    this.calls.push("suspend");
    this.state = "suspended";
  }
  async resume(): Promise<void> {
    this.calls.push("resume");
    this.state = "running";
  }
}

test("the sound engine starts with the first sound and sleeps a few seconds after the last one", async () => {
  const { facility: fake, timers } = facility();
  const contexts: FakeContext[] = [];
  const fetched: string[] = [];
  fake.createContext = () => {
    contexts.push(new FakeContext());
    return contexts.at(-1) as unknown as AudioContext;
  };
  fake.fetchBytes = async (path) => {
    fetched.push(path);
    return new ArrayBuffer(4);
  };
  const sfx = new CombatSfx(fake);
  sfx.preloadSamples();
  sfx.setGameSfxSettings(0.5, false);
  assert.equal(contexts.length, 0, "fetching ahead starts no engine");
  const preloaded = fetched.length;
  assert.ok(preloaded > 10);

  await sfx.play("jab");
  assert.equal(contexts.length, 1);
  assert.equal(fetched.length, preloaded, "a sample fetched ahead is not fetched again");
  const resting = () => timers.filter((timer) => !timer.cleared && timer.ms >= sfxEngineRestMs);
  assert.equal(resting().length, 1);
  await sfx.play("chop");
  assert.equal(resting().length, 1, "a later sound moves the rest on");
  assert.equal(resting()[0].ms, Math.ceil(recipeSeconds("chop") * 1_000) + sfxEngineRestMs);
  resting()[0].run();
  assert.equal(contexts[0].state, "suspended");

  await sfx.play("dodge");
  assert.deepEqual(contexts[0].calls, ["suspend", "resume"]);
  assert.equal(contexts.length, 1, "one engine for the whole run");
});

test("the music loops are made when sound starts, after the game's first screen, and only the one that plays", () => {
  const made: Array<{ src: string; plays: number; paused: boolean }> = [];
  class FakeAudio {
    readonly record: { src: string; plays: number; paused: boolean };
    loop = false;
    preload = "";
    volume = 1;
    currentTime = 0;
    constructor(src: string) {
      this.record = { src, plays: 0, paused: true };
      made.push(this.record);
    }
    get paused() {
      return this.record.paused;
    }
    async play() {
      this.record.plays += 1;
      this.record.paused = false;
    }
    pause() {
      this.record.paused = true;
    }
    addEventListener() {}
  }
  const host = globalThis as unknown as { Audio?: unknown };
  host.Audio = FakeAudio;
  try {
    const sfx = new CombatSfx(facility().facility);
    const music = new MusicPlayer({ store: new MemoryStore(), sfx, root: {} as HTMLElement, inSpaceStation: () => false });
    music.mapRefreshed();
    assert.deepEqual(made, [], "nothing before sound starts");
    music.startAudio();
    music.mapRefreshed();
    assert.deepEqual(made, [{ src: "/media/theme.wav", plays: 1, paused: false }]);
  } finally {
    delete host.Audio;
  }
});

test("stored audio settings: defaults, clamping and unreadable numbers", () => {
  assert.deepEqual(readAudioPreferences(new MemoryStore()), { themeVolume: 0.35, themeMuted: false, musicShouldPlay: true, sfxVolume: 0.45, sfxMuted: false });
  const odd = readAudioPreferences(new MemoryStore({ "brv-sfx-volume": "2", "brv-theme-volume-v1": "abc", "brv-sfx-muted": "1", "brv-music-play-pref-v1": "0" }));
  assert.deepEqual([odd.sfxVolume, odd.themeVolume, odd.sfxMuted, odd.musicShouldPlay], [1, 0.35, true, false]);
  assert.equal(readAudioPreferences(new MemoryStore({ "brv-sfx-volume": "abc" })).sfxVolume, 0.45);
});

test("each recipe ends at its last time", () => {
  const cases: Array<[Parameters<typeof recipeSeconds>[0], number]> = [
    ["advance", 0.12],
    ["retreat", 0.2],
    ["potion", 0.18],
    ["chop", 0.25],
    ["spellSuccess", 0.4],
    ["parry", 0.15],
  ];
  for (const [name, seconds] of cases) assert.ok(Math.abs(recipeSeconds(name) - seconds) < 1e-9, name);
});
