// The combat sounds made on the spot when no recorded sample loads: sources, filters and gain envelopes, one row each.

export type EffectName = "advance" | "retreat" | "jab" | "slice" | "shoot" | "thrust" | "chop" | "feint" | "parry" | "dodge" | "potion" | "spellSuccess" | "spellFail";

// A value moved to `to` by time `at` (seconds from the voice's start), linearly or exponentially.
export interface Ramp {
  to: number;
  at: number;
  exp?: boolean;
}

export type Source =
  | { kind: "noise"; seconds: number; decaying?: boolean; scale?: number; filtered?: boolean }
  | { kind: "tone"; wave: OscillatorType; hz: number; ramps?: Ramp[]; filtered?: boolean };

export interface Voice {
  offset: number;
  sources: Source[];
  filter?: { type: BiquadFilterType; hz: number; q?: number; ramps?: Ramp[] };
  gain: { start: number; ramps: Ramp[] };
}

const exp = (to: number, at: number): Ramp => ({ to, at, exp: true });
const lin = (to: number, at: number): Ramp => ({ to, at });
const noise = (seconds: number, more: Partial<Extract<Source, { kind: "noise" }>> = {}): Source => ({ kind: "noise", seconds, ...more });
const tone = (wave: OscillatorType, hz: number, ramps: Ramp[] = [], filtered = false): Source => ({ kind: "tone", wave, hz, ramps, filtered });
const retreatBurst = (offset: number): Voice => ({
  offset,
  sources: [noise(0.12, { filtered: true })],
  filter: { type: "bandpass", hz: 220, q: 0.9 },
  gain: { start: 0, ramps: [lin(0.1, 0.03), exp(0.01, 0.12)] },
});

export const effectRecipes: Record<EffectName, Voice[]> = {
  advance: [{ offset: 0, sources: [noise(0.12, { decaying: true, filtered: true })], filter: { type: "bandpass", hz: 420, q: 1.4 }, gain: { start: 0.0001, ramps: [exp(0.18, 0.02), exp(0.01, 0.12)] } }],
  retreat: [retreatBurst(0), retreatBurst(0.08)],
  potion: [{ offset: 0, sources: [tone("sine", 120, [exp(300, 0.15)])], gain: { start: 0, ramps: [lin(0.3, 0.05), exp(0.01, 0.18)] } }],
  slice: [
    {
      offset: 0,
      sources: [noise(0.16, { decaying: true, filtered: true }), tone("triangle", 420, [exp(160, 0.16)])],
      filter: { type: "highpass", hz: 950 },
      gain: { start: 0.0001, ramps: [exp(0.24, 0.012), exp(0.01, 0.16)] },
    },
  ],
  shoot: [{ offset: 0, sources: [tone("triangle", 420, [exp(120, 0.12)])], gain: { start: 0.0001, ramps: [exp(0.16, 0.01), exp(0.01, 0.12)] } }],
  jab: [
    {
      offset: 0,
      sources: [noise(0.09, { decaying: true, filtered: true }), tone("triangle", 300, [exp(170, 0.09)])],
      filter: { type: "bandpass", hz: 1500, q: 1.6 },
      gain: { start: 0.0001, ramps: [exp(0.22, 0.01), exp(0.01, 0.09)] },
    },
  ],
  thrust: [
    {
      offset: 0,
      sources: [noise(0.2, { decaying: true, scale: 0.22, filtered: true }), tone("triangle", 310, [exp(120, 0.2)])],
      filter: { type: "bandpass", hz: 980, q: 1.2 },
      gain: { start: 0.0001, ramps: [exp(0.2, 0.02), exp(0.01, 0.2)] },
    },
  ],
  chop: [{ offset: 0, sources: [tone("sawtooth", 300, [exp(50, 0.25)], true)], filter: { type: "bandpass", hz: 760, q: 1.3 }, gain: { start: 0.24, ramps: [exp(0.01, 0.25)] } }],
  feint: [{ offset: 0, sources: [tone("sine", 260, [lin(180, 0.08)])], gain: { start: 0.0001, ramps: [exp(0.1, 0.015), exp(0.01, 0.08)] } }],
  parry: [{ offset: 0, sources: [tone("sine", 1200), tone("sine", 1550)], gain: { start: 0.22, ramps: [exp(0.001, 0.15)] } }],
  dodge: [{ offset: 0, sources: [noise(0.15, { filtered: true })], filter: { type: "peaking", hz: 800, ramps: [exp(300, 0.07), exp(600, 0.15)] }, gain: { start: 0.18, ramps: [exp(0.01, 0.15)] } }],
  spellSuccess: [{ offset: 0, sources: [tone("sine", 600, [exp(1800, 0.4)])], gain: { start: 0, ramps: [lin(0.14, 0.05), exp(0.01, 0.4)] } }],
  spellFail: [{ offset: 0, sources: [tone("sawtooth", 250, [lin(70, 0.3)], true)], filter: { type: "lowpass", hz: 400 }, gain: { start: 0.16, ramps: [exp(0.01, 0.3)] } }],
};

const lastRamp = (ramps: readonly Ramp[] | undefined) => Math.max(0, ...(ramps ?? []).map((ramp) => ramp.at));

export function voiceSeconds(voice: Voice): number {
  const sources = voice.sources.map((source) => (source.kind === "noise" ? source.seconds : lastRamp(source.ramps)));
  return Math.max(lastRamp(voice.gain.ramps), lastRamp(voice.filter?.ramps), ...sources);
}

export function recipeSeconds(name: EffectName): number {
  return Math.max(...effectRecipes[name].map((voice) => voice.offset + voiceSeconds(voice)));
}

function applyRamps(param: AudioParam, start: number, ramps: readonly Ramp[] | undefined, at: number): void {
  param.setValueAtTime(start, at);
  for (const ramp of ramps ?? []) {
    if (ramp.exp) param.exponentialRampToValueAtTime(Math.max(ramp.to, 0.0001), at + ramp.at);
    else param.linearRampToValueAtTime(ramp.to, at + ramp.at);
  }
}

function noiseBuffer(context: BaseAudioContext, source: Extract<Source, { kind: "noise" }>): AudioBuffer {
  const length = Math.max(1, Math.round(source.seconds * context.sampleRate));
  const buffer = context.createBuffer(1, length, context.sampleRate);
  const data = buffer.getChannelData(0);
  const scale = source.scale ?? 1;
  for (let i = 0; i < length; i++) data[i] = (Math.random() * 2 - 1) * scale * (source.decaying ? 1 - i / length : 1);
  return buffer;
}

// Builds the recipe's graph into the destination, starting at `when`; every node stops at the sound's last time.
export function playRecipe(context: BaseAudioContext, destination: AudioNode, name: EffectName, when: number): void {
  for (const voice of effectRecipes[name]) {
    const start = when + voice.offset;
    const stop = start + voiceSeconds(voice);
    const gain = context.createGain();
    applyRamps(gain.gain, voice.gain.start, voice.gain.ramps, start);
    // A filter rings on after its source stops; the gate ends the sound at its last time all the same.
    gain.gain.setValueAtTime(0, stop);
    gain.connect(destination);
    let filter: BiquadFilterNode | null = null;
    if (voice.filter) {
      filter = context.createBiquadFilter();
      filter.type = voice.filter.type;
      applyRamps(filter.frequency, voice.filter.hz, voice.filter.ramps, start);
      if (voice.filter.q !== undefined) filter.Q.value = voice.filter.q;
      filter.connect(gain);
    }
    for (const source of voice.sources) {
      const into = source.filtered && filter ? filter : gain;
      if (source.kind === "noise") {
        const node = context.createBufferSource();
        node.buffer = noiseBuffer(context, source);
        node.connect(into);
        node.start(start);
        node.stop(stop);
      } else {
        const node = context.createOscillator();
        node.type = source.wave;
        applyRamps(node.frequency, source.hz, source.ramps, start);
        node.connect(into);
        node.start(start);
        node.stop(stop);
      }
    }
  }
}
