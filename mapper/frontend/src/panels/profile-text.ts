// Reading the profile and statistics files: the shared profile parser, key-value reader, tones and reputation.
import { wordsPattern } from "../map/room-blocks.ts";

export type Tone = "healthy" | "warning" | "danger";
export type WeatherKind = "stormy" | "foggy" | "overcast" | "rainy" | "partly-cloudy" | "sunny" | "arid";

export interface ProfileDate {
  dayName: string;
  dayNumber: string;
  month: string;
  year: string;
}

export interface ProfileSummary {
  date: ProfileDate | null;
  skyTime: string | null;
  weather: string | null;
  weatherKind: WeatherKind | null;
  identity: string;
  rank: string;
  traits: string[];
  conditions: string[];
  equipment: string[];
  notes: string[];
  race: string;
  guild: string;
  gender: "female" | "male" | "unknown";
  portraitAlt: string;
}

const controlSequences = /\x1b\[[0-9;]*[A-Za-z]|\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)|[\r\0]/g;

export function cleanStatusText(text: string): string {
  return text.replace(controlSequences, "");
}

export function parseKeyValues(text: string): Map<string, string> {
  const values = new Map<string, string>();
  for (const line of cleanStatusText(text).split("\n")) {
    for (const piece of line.split("|")) {
      const pair = /^([^=:]*?)\s*[=:]\s*(.*\S.*)$/.exec(piece);
      if (pair) values.set(pair[1].trim().toLowerCase(), pair[2].trim());
    }
  }
  return values;
}

const weatherWords: ReadonlyArray<[WeatherKind, string[]]> = [
  ["stormy", ["storm", "stormy", "thunder", "lightning", "torrential", "brewing storm", "storm clouds", "storm's fury", "fierce storm", "wild storm"]],
  ["foggy", ["fog", "foggy", "mist", "misty", "shrouded sky", "damp shroud", "hidden in dense fog", "hidden sky", "veiled in fog", "veiled in thick fog", "grey fog", "gray fog", "clammy haze"]],
  ["overcast", ["overcast", "grey clouds", "gray clouds", "grey sky", "gray sky", "clouded sky", "cool drizzle", "light drizzle", "gentle drizzle", "soft drizzle", "faint drizzle"]],
  ["rainy", ["soft rain", "steady rain", "gentle rain", "quiet rain", "persistent rain", "chilly rain", "cool rain", "light rain", "rain pattering", "rain falling", "soft rain falling", "steady drizzle", "heavy clouds followed later by rain", "rain soaking", "rain lingering"]],
  ["partly-cloudy", ["scattered clouds", "broken clouds", "patchy clouds", "wispy clouds", "shifting clouds", "fleeting clouds", "clouds racing", "gaps in the clouds", "stars peeking through", "brisk wind", "restless breeze", "gusty wind", "sharp gust", "strong wind", "lively wind"]],
  ["sunny", ["clear sky", "clear skies", "starry sky", "star-filled", "star filled", "canopy of stars", "stars shining", "cloudless", "stars twinkling", "twinkling stars", "starlight", "moonlit night", "moon casting a silver glow", "clear and bright", "brilliant blue", "unbroken blue", "first stars emerging"]],
  ["arid", ["arid", "dry heat", "parched", "scorching", "hot and dry", "heat haze", "bone-dry", "warm and dry", "arid air", "relentless blue", "clear and fiercely blue", "oppressively hot"]],
];
const weatherPatterns = weatherWords.map(([kind, words]) => [kind, wordsPattern(words)] as const);
const weatherCodes: ReadonlyArray<[string, WeatherKind]> = [["4", "stormy"], ["3", "foggy"], ["5", "overcast"], ["0", "rainy"], ["2", "partly-cloudy"], ["1", "sunny"], ["6", "arid"]];

export function weatherKindFromText(text: string | null): WeatherKind | null {
  const lower = (text ?? "").trim().toLowerCase();
  if (lower === "") return null;
  for (const [digit, kind] of weatherCodes) if (new RegExp(`\\b(?:type|weather)\\s*${digit}\\b`).test(lower)) return kind;
  return weatherPatterns.find(([, pattern]) => pattern.test(lower))?.[0] ?? null;
}

const continuationStarts = ["it is a ", "you see ", "time:", "you are ", "he is ", "she is ", "they are "];

function joinedLines(text: string): string[] {
  const lines: string[] = [];
  for (const raw of cleanStatusText(text).split("\n")) {
    const line = raw.trim();
    if (line === "") continue;
    const lower = line.toLowerCase();
    if (lines.length > 0 && /^[a-z]/.test(line) && !continuationStarts.some((start) => lower.startsWith(start))) lines[lines.length - 1] += ` ${line}`;
    else lines.push(line);
  }
  return lines;
}

const gap = "[\\s,.]+";
const word = "([A-Za-z][\\w'-]*)";
const number = "(\\d+)";
const datePatterns: ReadonlyArray<[RegExp, (m: RegExpExecArray) => ProfileDate]> = [
  [new RegExp(`^it is a${gap}${word}${gap}day${gap}${number}${gap}in the month of${gap}${word}${gap}(?:of${gap})?the year${gap}${number}`, "i"), (m) => ({ dayName: m[1], dayNumber: m[2], month: m[3], year: m[4] })],
  [new RegExp(`^it is a${gap}${word}${gap}${number}${gap}of${gap}${word}${gap}(?:in${gap})?(?:the${gap})?year${gap}${number}`, "i"), (m) => ({ dayName: m[1], dayNumber: m[2], month: m[3], year: m[4] })],
  [new RegExp(`^it is a${gap}${word}${gap}on day${gap}${number}${gap}of${gap}${word}${gap}in the year${gap}${number}`, "i"), (m) => ({ dayName: m[1], dayNumber: m[2], month: m[3], year: m[4] })],
  [new RegExp(`^it is a${gap}${word}${gap}in the month of${gap}${word}${gap}on day${gap}${number}${gap}in the year${gap}${number}`, "i"), (m) => ({ dayName: m[1], dayNumber: m[3], month: m[2], year: m[4] })],
  [new RegExp(`^it is a${gap}${word}${gap}${word}${gap}${number}${gap}${number}`, "i"), (m) => ({ dayName: m[1], dayNumber: m[3], month: m[2], year: m[4] })],
];
const weekday = "(?:a\\s+)?([A-Za-z]+day)";
const textDatePatterns: ReadonlyArray<[RegExp, (m: RegExpExecArray) => ProfileDate]> = [
  [new RegExp(`in the month of${gap}${word}${gap}on day${gap}${number}${gap}${weekday}${gap}(?:in the${gap})?year${gap}${number}`, "i"), (m) => ({ dayName: m[3], dayNumber: m[2], month: m[1], year: m[4] })],
  [new RegExp(`on day${gap}${number}${gap}of${gap}${word}${gap}${weekday}${gap}year${gap}${number}`, "i"), (m) => ({ dayName: m[3], dayNumber: m[1], month: m[2], year: m[4] })],
  [new RegExp(`${weekday}${gap}day${gap}${number}${gap}of${gap}${word}${gap}year${gap}${number}`, "i"), (m) => ({ dayName: m[1], dayNumber: m[2], month: m[3], year: m[4] })],
  [new RegExp(`year${gap}${number}${gap}month of${gap}${word}${gap}on day${gap}${number}${gap}${weekday}`, "i"), (m) => ({ dayName: m[4], dayNumber: m[3], month: m[2], year: m[1] })],
  [new RegExp(`day${gap}${number}${gap}of${gap}${word}${gap}year${gap}${number}`, "i"), (m) => ({ dayName: "Unknown", dayNumber: m[1], month: m[2], year: m[3] })],
];

function firstDate(text: string, patterns: typeof datePatterns): ProfileDate | null {
  for (const [pattern, read] of patterns) {
    const match = pattern.exec(text);
    if (match) {
      const date = read(match);
      return { ...date, dayName: date.dayName.trim(), month: date.month.trim() };
    }
  }
  return null;
}

const raceWords = ["human", "elf", "dwarf", "gnome", "halfling", "dragonkin"];
const guildWords = ["fighter", "rogue", "mage", "cleric", "traveller"];
const wearing = /^(?:he|she|they|you) (?:is|are) wearing\b/i;
// The look at self ends with the first of these bands, highest first, that the health reaches,
// after "He " or "She "; no other line it prints tells the character's condition.
export const healthBandTexts = [
  "is at peak condition, showing no signs of injury or fatigue.",
  "has minor injuries, superficial and not significantly impacting their well-being.",
  "has some bruises and welts, with some deeper scratches and light wounds, mostly insignificant wounds.",
  "has injuries which mildy serious, with slight bleeding and discomfort becoming apparent.",
  "has a few deep cuts and is noticably injured, with widespread bruising and clear physical strain.",
  "is at half strength, showing some severe wounds, bruising and cuts are visible and occasionally staggers.",
  "has several deep cuts and noticeably staggers with labored breathing.",
  "is getting critical, with life-threatening injuries and visible weakness.",
  "is severly injured with catastrophic damage, deep cuts and bruises with possible internal bleeding.",
  "is at the absolute limit, with a devastated form and only a flicker of vitality remaining.",
  "is near death, blood streams freely from wounds, the eyes show only the faintest trace of life.",
] as const;
const conditionLines = new Set(healthBandTexts.flatMap((band) => [`he ${band}`, `she ${band}`].map((line) => line.toLowerCase())));
const traitWords = ["eyes", "skin", "hair", "born", "year old", "tall", "short", "scar", "stain", "clean", "dirty"];

function firstWord(text: string, words: readonly string[]): string {
  let best = "";
  let at = Infinity;
  for (const candidate of words) {
    const found = new RegExp(`\\b${candidate}\\b`, "i").exec(text);
    if (found && found.index < at) {
      at = found.index;
      best = candidate;
    }
  }
  return best;
}

export function titleWords(text: string): string {
  return text.replace(/(^|\s|-)([a-z])/g, (_m, lead: string, first: string) => lead + first.toUpperCase());
}

export function parseProfile(text: string): ProfileSummary {
  const lines = joinedLines(text);
  const whole = lines.join(" ");
  const dateLine = lines.find((line) => line.toLowerCase().startsWith("it is a "));
  const date = (dateLine ? firstDate(dateLine, datePatterns) : null) ?? firstDate(whole, textDatePatterns);
  const timeLine = lines.find((line) => /^time\s*[:-]/i.test(line));
  const weatherLine = lines.find((line) => /^weather\s*:/i.test(line)) ?? lines.find((line) => /^sky info\s*:\s*/i.test(line));
  const weather = weatherLine ? weatherLine.replace(/^(?:weather|sky info)\s*:\s*/i, "") : (lines.find((line) => weatherKindFromText(line) !== null) ?? null);
  const identityLine = lines.find((line) => line.toLowerCase().startsWith("you see "));
  const identity = identityLine ? identityLine.slice("you see ".length) : "";
  const rankDigits = /rank\s*(\d+)/i.exec(identity);
  const race = firstWord(whole, raceWords);
  const guild = firstWord(whole, guildWords) || "traveller";
  const gender = /\b(?:she|her)\b/i.test(whole) ? "female" : /\b(?:he|his)\b/i.test(whole) ? "male" : "unknown";
  const summary: ProfileSummary = {
    date,
    skyTime: timeLine ? timeLine.replace(/^time\s*[:-]/i, "").trim() : null,
    weather,
    weatherKind: weatherKindFromText(weather ?? whole),
    identity,
    rank: rankDigits ? `Rank ${rankDigits[1]}` : "",
    traits: [],
    conditions: [],
    equipment: [],
    notes: [],
    race,
    guild,
    gender,
    portraitAlt: `${[gender === "unknown" ? "" : gender, race, guild].filter(Boolean).map(titleWords).join(" ")} portrait`,
  };
  const special = new Set([dateLine, timeLine, weatherLine, identityLine]);
  for (const line of lines) {
    if (special.has(line)) continue;
    const lower = line.toLowerCase();
    if (wearing.test(line)) summary.equipment.push(line.replace(wearing, "").replace(/\s+/g, " ").trim().replace(/[.;]$/, ""));
    else if (conditionLines.has(lower)) summary.conditions.push(line);
    else if (traitWords.some((w) => lower.includes(w))) summary.traits.push(line);
    else summary.notes.push(line);
  }
  return summary;
}

export function profilePortraitPaths(summary: ProfileSummary): string[] {
  const race = summary.race || "human";
  const guild = summary.guild || "traveller";
  const gender = summary.gender === "female" ? "female" : "male";
  const paths = [[race, guild], [race, "traveller"], ["human", guild], ["human", "traveller"]].map(([r, g]) => `/portraits/${r}-${g}-${gender}.webp`);
  return [...new Set(paths)];
}

export function vitalTone(value: number, max: number): Tone {
  const ratio = value / max;
  return ratio >= 0.9 ? "healthy" : ratio >= 0.4 ? "warning" : "danger";
}

const healthyPhrases = wordsPattern(["peak condition", "no signs of injury", "no signs of fatigue", "healthy", "unhurt", "minor injuries"]);
const warningPhrases = wordsPattern([
  "bruise", "bruises", "welt", "welts", "scratch", "scratches", "light wound", "light wounds", "mild", "mildly serious", "slight bleeding",
  "deep cut", "deep cuts", "noticeably injured", "physical strain", "half strength", "severe wound", "severe wounds", "stagger", "staggers",
  "labored breathing", "tired", "hungry", "thirsty", "fatigued", "sore", "bruised", "wounded",
]);
const dangerPhrases = wordsPattern([
  "critical", "life-threatening", "catastrophic", "internal bleeding", "absolute limit", "devastated form", "near death", "blood streams freely",
  "faintest trace of life", "bleeding", "poison", "diseased", "dying", "stunned", "severe",
]);

export function numberOf(values: Map<string, string>, key: string): number {
  const text = values.get(key);
  return text === undefined || text.trim() === "" ? Number.NaN : Number(text);
}

export function profileConditionClass(conditions: readonly string[], statsText: string): Tone {
  const stats = parseKeyValues(statsText);
  const health = numberOf(stats, "health");
  const max = numberOf(stats, "health max");
  if (Number.isFinite(health) && max > 0) return vitalTone(health, max);
  const text = conditions.join(" ").toLowerCase();
  if (text.trim() === "" || healthyPhrases.test(text)) return "healthy";
  if (warningPhrases.test(text)) return "warning";
  if (dangerPhrases.test(text)) return "danger";
  return "warning";
}

export interface ReputationEntry {
  faction: string;
  value: number;
  rawValue: string;
  cappedValue: number;
  tone: Tone;
}

export interface ReputationSummary {
  entries: ReputationEntry[];
  total: number;
  max: number;
  average: number;
  averageTone: Tone;
}

export function reputationTone(value: number): Tone {
  if (!Number.isFinite(value) || value <= 60) return "danger";
  return value <= 120 ? "warning" : "healthy";
}

export function reputationSummary(values: Map<string, string>): ReputationSummary {
  const entries: ReputationEntry[] = [];
  for (const [key, rawValue] of values) {
    if (!key.endsWith(" reputation")) continue;
    const value = rawValue.trim() === "" ? Number.NaN : Number(rawValue);
    const numeric = Number.isFinite(value);
    entries.push({ faction: key.slice(0, -" reputation".length), value, rawValue, cappedValue: numeric ? Math.min(200, Math.max(0, value)) : 0, tone: reputationTone(value) });
  }
  if (entries.length === 0) return { entries, total: 0, max: 0, average: 0, averageTone: "danger" };
  const total = entries.reduce((sum, entry) => sum + (Number.isFinite(entry.value) ? entry.value : 0), 0);
  const average = total / entries.length;
  return { entries, total, max: 200 * entries.length, average, averageTone: reputationTone(average) };
}
