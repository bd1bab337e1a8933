// The sky over the map: keyframes through the day, the weather's changes, the moon's phase and the wait animation.
import type { ProfileSummary, WeatherKind } from "../panels/profile-text.ts";

type Rgb = [number, number, number];

interface Keyframe {
  hour: number;
  tone: string;
  body: "sun" | "moon";
  label: string;
  sun: [number, number];
  moon: [number, number];
  sunOpacity: number;
  moonOpacity: number;
  glow: [number, number];
  glowColour: Rgb;
  glowAlpha: number;
  top: Rgb;
  topAlpha: number;
  bottom: Rgb;
  bottomAlpha: number;
  brightness: number;
  saturation: number;
  nightWash: number;
  twilightWash: number;
}

type Row = [number, string, "sun" | "moon", string, number, number, number, number, number, number, number, number, Rgb, number, Rgb, number, Rgb, number, number, number, number, number];

const rows: Row[] = [
  [0, "sky-night", "moon", "Moon", 96, 90, 52, 8, 0, 1, 76, 16, [190, 210, 244], 0.22, [9, 16, 34], 0.56, [5, 9, 18], 0.5, 0.56, 0.72, 0.48, 0],
  [3, "sky-night", "moon", "Moon", 96, 90, 68, 8, 0, 0.98, 70, 14, [196, 215, 248], 0.2, [12, 22, 42], 0.5, [8, 13, 22], 0.44, 0.62, 0.76, 0.4, 0],
  [6, "sky-dawn", "sun", "Sunrise", 18, 26, 84, 10, 0.28, 0.22, 22, 18, [255, 197, 122], 0.5, [88, 109, 150], 0.42, [255, 185, 120], 0.3, 0.58, 0.78, 0.34, 0.56],
  [9, "sky-day", "sun", "Morning Sun", 38, 10, 96, 90, 1, 0, 40, 12, [255, 240, 192], 0.2, [255, 230, 164], 0.08, [255, 244, 214], 0.05, 0.9, 0.96, 0.08, 0.12],
  [11, "sky-day", "sun", "Sun", 56, 5, 96, 90, 1, 0, 56, 10, [255, 241, 194], 0.2, [255, 231, 166], 0.08, [255, 245, 218], 0.05, 0.98, 1, 0.02, 0.04],
  [13, "sky-day", "sun", "Sun", 72, 8, 96, 90, 1, 0, 68, 10, [255, 239, 190], 0.18, [255, 227, 160], 0.07, [255, 242, 210], 0.04, 0.97, 1, 0.02, 0.03],
  [16, "sky-day", "sun", "Afternoon Sun", 86, 18, 96, 90, 1, 0, 80, 18, [255, 224, 168], 0.2, [255, 214, 134], 0.1, [255, 223, 178], 0.08, 0.9, 0.96, 0.08, 0.12],
  [19, "sky-dusk", "sun", "Dusk Sun", 92, 32, 24, 18, 0.3, 0.24, 80, 22, [255, 174, 96], 0.48, [96, 72, 126], 0.42, [28, 18, 40], 0.34, 0.58, 0.78, 0.34, 0.58],
  [22, "sky-night", "moon", "Moon", 96, 90, 38, 12, 0, 0.98, 76, 16, [176, 196, 232], 0.2, [9, 16, 34], 0.54, [5, 9, 18], 0.48, 0.58, 0.74, 0.44, 0.04],
  [24, "sky-night", "moon", "Moon", 96, 90, 52, 8, 0, 1, 76, 16, [190, 210, 244], 0.22, [9, 16, 34], 0.56, [5, 9, 18], 0.5, 0.56, 0.72, 0.48, 0],
];

const keyframes: readonly Keyframe[] = rows.map((r) => ({
  hour: r[0], tone: r[1], body: r[2], label: r[3], sun: [r[4], r[5]], moon: [r[6], r[7]], sunOpacity: r[8], moonOpacity: r[9], glow: [r[10], r[11]],
  glowColour: r[12], glowAlpha: r[13], top: r[14], topAlpha: r[15], bottom: r[16], bottomAlpha: r[17], brightness: r[18], saturation: r[19], nightWash: r[20], twilightWash: r[21],
}));

export type MoonPhase = "new" | "waxing-crescent" | "first-quarter" | "waxing-gibbous" | "full" | "waning-gibbous" | "last-quarter" | "waning-crescent";

export interface WeatherLayers {
  backClouds: number;
  frontClouds: number;
  fog: number;
  rain: number;
  heatHaze: number;
  stormFlash: number;
}

export interface SkyState extends WeatherLayers {
  hour: number;
  bodyClass: "sun" | "moon";
  toneClass: string;
  label: string;
  twilightMode: "dawn" | "dusk" | "none";
  sun: { left: number; top: number; opacity: number };
  moon: { left: number; top: number; opacity: number };
  dimmerStyle: string;
  brightness: number;
  saturation: number;
  nightWash: number;
  twilightWash: number;
  weatherKind: WeatherKind | null;
  moonPhase: MoonPhase;
}

export function intoDay(hour: number): number {
  const h = hour % 24;
  return h < 0 ? h + 24 : h;
}

const mix = (a: number, b: number, t: number) => a + (b - a) * t;
const mixRgb = (a: Rgb, b: Rgb, t: number): Rgb => [0, 1, 2].map((i) => Math.round(mix(a[i], b[i], t))) as Rgb;
const alpha = (value: number) => Math.min(1, Math.max(0, value)).toFixed(3);
const noWeather: WeatherLayers = { backClouds: 0, frontClouds: 0, fog: 0, rain: 0, heatHaze: 0, stormFlash: 0 };

export function interpolatedSkyStateFromHour(hourIn: number): SkyState {
  const hour = intoDay(hourIn);
  const nextIndex = keyframes.findIndex((frame) => frame.hour > hour);
  const next = keyframes[nextIndex];
  const previous = keyframes[nextIndex - 1];
  const t = Math.min(1, Math.max(0, (hour - previous.hour) / Math.max(0.001, next.hour - previous.hour)));
  const n = (pick: (frame: Keyframe) => number) => mix(pick(previous), pick(next), t);
  const sunOpacity = n((f) => f.sunOpacity);
  const moonOpacity = n((f) => f.moonOpacity);
  const glow = mixRgb(previous.glowColour, next.glowColour, t);
  const top = mixRgb(previous.top, next.top, t);
  const bottom = mixRgb(previous.bottom, next.bottom, t);
  const dimmerStyle =
    `radial-gradient(circle at ${n((f) => f.glow[0])}% ${n((f) => f.glow[1])}%, rgba(${glow.join(", ")}, ${alpha(n((f) => f.glowAlpha))}), transparent 36%), ` +
    `linear-gradient(rgba(${top.join(", ")}, ${alpha(n((f) => f.topAlpha))}), rgba(${bottom.join(", ")}, ${alpha(n((f) => f.bottomAlpha))}))`;
  const shown = t < 0.5 ? previous : next;
  return {
    ...noWeather,
    hour,
    bodyClass: sunOpacity >= moonOpacity ? "sun" : "moon",
    toneClass: shown.tone,
    label: shown.label,
    twilightMode: hour < 12 ? "dawn" : hour < 22 ? "dusk" : "none",
    sun: { left: n((f) => f.sun[0]), top: n((f) => f.sun[1]), opacity: sunOpacity },
    moon: { left: n((f) => f.moon[0]), top: n((f) => f.moon[1]), opacity: moonOpacity },
    dimmerStyle,
    brightness: n((f) => f.brightness),
    saturation: n((f) => f.saturation),
    nightWash: n((f) => f.nightWash),
    twilightWash: n((f) => f.twilightWash),
    weatherKind: null,
    moonPhase: "waxing-crescent",
  };
}

const phaseLimits: ReadonlyArray<[number, MoonPhase]> = [[3, "new"], [7, "waxing-crescent"], [10, "first-quarter"], [14, "waxing-gibbous"], [17, "full"], [21, "waning-gibbous"], [24, "last-quarter"]];

export function moonPhaseOfDay(day: unknown): MoonPhase {
  const value = Number(day);
  if (day === null || day === undefined || String(day).trim() === "" || !Number.isFinite(value)) return "waxing-crescent";
  return phaseLimits.find(([limit]) => value <= limit)?.[1] ?? "waning-crescent";
}

interface WeatherChange {
  layers: WeatherLayers;
  sun(s: number): number;
  moon: number;
  brightness: number;
  saturation: number;
  nightWashAtLeast?: number;
  twilightWashTimes?: number;
}

const layers = (backClouds: number, frontClouds: number, fog: number, rain: number, heatHaze: number, stormFlash: number): WeatherLayers => ({ backClouds, frontClouds, fog, rain, heatHaze, stormFlash });

const weatherChanges: Record<WeatherKind, WeatherChange> = {
  rainy: { layers: layers(0.18, 0.26, 0.04, 0.14, 0, 0), sun: (s) => s * 0.26, moon: 0.34, brightness: 0.9, saturation: 0.84, nightWashAtLeast: 0.38 },
  "partly-cloudy": { layers: layers(0.1, 0.16, 0, 0, 0, 0), sun: (s) => s * 0.86, moon: 0.9, brightness: 0.96, saturation: 0.94 },
  foggy: { layers: layers(0, 0, 0.62, 0, 0, 0), sun: (s) => s * 0.1, moon: 0.16, brightness: 0.8, saturation: 0.68, twilightWashTimes: 0.5 },
  stormy: { layers: layers(0.3, 0.42, 0.08, 0.24, 0, 0.16), sun: (s) => s * 0.12, moon: 0.16, brightness: 0.8, saturation: 0.8, nightWashAtLeast: 0.46 },
  overcast: { layers: layers(0.18, 0.28, 0, 0, 0, 0), sun: (s) => s * 0.18, moon: 0.24, brightness: 0.9, saturation: 0.88 },
  arid: { layers: layers(0, 0, 0, 0, 0, 0), sun: (s) => Math.min(1, s * 1.06), moon: 0.78, brightness: 1.06, saturation: 1.04 },
  sunny: { layers: layers(0, 0, 0, 0, 0, 0), sun: (s) => Math.min(1, s), moon: 1, brightness: 1, saturation: 1 },
};

// The body chosen before the weather stays; only its brightness changes.
export function withWeather(state: SkyState, kind: WeatherKind | null): SkyState {
  if (kind === null) return { ...state, ...noWeather, weatherKind: null };
  const change = weatherChanges[kind];
  const s = state.sun.opacity;
  return {
    ...state,
    ...change.layers,
    heatHaze: kind === "arid" && s > 0.18 ? 0.14 : change.layers.heatHaze,
    sun: { ...state.sun, opacity: change.sun(s) },
    moon: { ...state.moon, opacity: state.moon.opacity * change.moon },
    brightness: state.brightness * change.brightness,
    saturation: state.saturation * change.saturation,
    nightWash: change.nightWashAtLeast === undefined ? state.nightWash : Math.max(change.nightWashAtLeast, state.nightWash),
    twilightWash: state.twilightWash * (change.twilightWashTimes ?? 1),
    weatherKind: kind,
  };
}

const bandPattern = /(-?\d+(?:\.\d+)?)\s*to\s*(-?\d+(?:\.\d+)?)/i;

export function bandStartHour(skyTime: string | null): number | null {
  const match = skyTime === null ? null : bandPattern.exec(skyTime);
  return match ? intoDay(Number(match[1])) : null;
}

export function bandRepresentativeHour(skyTime: string | null): number | null {
  const match = skyTime === null ? null : bandPattern.exec(skyTime);
  return match ? intoDay((Number(match[1]) + Number(match[2])) / 2) : null;
}

export function bandLabel(hour: number): string {
  const limits: ReadonlyArray<[number, string]> = [[2, "0-2"], [5, "3-5"], [8, "6-8"], [10, "9-10"], [12, "11-12"], [15, "13-15"], [18, "16-18"], [21, "19-21"]];
  return limits.find(([limit]) => hour <= limit)?.[1] ?? "22-23";
}

export function mapSkyStateFromProfile(profile: ProfileSummary): SkyState | null {
  const time = profile.skyTime?.trim().toLowerCase() ?? "";
  if (time === "" || /can't see sky|cannot see sky|unknown/.test(time)) return null;
  const hour = bandRepresentativeHour(profile.skyTime);
  if (hour === null) return null;
  return { ...withWeather(interpolatedSkyStateFromHour(hour), profile.weatherKind), moonPhase: moonPhaseOfDay(profile.date?.dayNumber) };
}

export const msPerGameHour = 15_000;

export interface WaitAnimation {
  startHour: number;
  hours: number;
  startedAt: number;
  endsAt: number;
}

// Waiting in the game: the hours typed after "wait", the animation through them, and the state held afterwards.
export class WaitSky {
  expectingHours = false;
  pendingHours: number | null = null;
  animation: WaitAnimation | null = null;
  heldBand: string | null = null;
  heldState: SkyState | null = null;

  start(hours: number, profile: ProfileSummary, now: number): boolean {
    const start = bandStartHour(profile.skyTime);
    if (start === null) {
      this.pendingHours = null;
      this.expectingHours = false;
      return false;
    }
    const end = intoDay(start + hours);
    this.heldBand = bandLabel(end);
    this.heldState = interpolatedSkyStateFromHour(end);
    this.animation = { startHour: start, hours, startedAt: now, endsAt: now + hours * msPerGameHour };
    return true;
  }

  stop(): void {
    this.animation = null;
    this.pendingHours = null;
    this.expectingHours = false;
  }

  // The animated state now, or null once its time is over (the animation then ends).
  frame(now: number): SkyState | null {
    const running = this.animation;
    if (!running) return null;
    if (now >= running.endsAt) {
      this.stop();
      return null;
    }
    return interpolatedSkyStateFromHour(running.startHour + (now - running.startedAt) / msPerGameHour);
  }
}

const waitTyped = />\s*wait\b/gi;
const hoursTyped = />\s*([1-8])\b/;

export function detectPendingWaitHoursFromOutput(buffer: string): number | null {
  const starts = [...buffer.matchAll(waitTyped)];
  const last = starts.at(-1);
  if (!last) return null;
  const after = buffer.slice(last.index + last[0].length, last.index + last[0].length + 500);
  const hours = hoursTyped.exec(after);
  return hours ? Number(hours[1]) : null;
}

export const waitStartLine = /\byou\s+make\s+yourself\s+comfortable\s+and\s+wait\b/i;
export const waitEndLine = /after waiting for \d+ hours?, you feel ready to continue your adventure\./i;
