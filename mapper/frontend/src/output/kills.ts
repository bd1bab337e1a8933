// Kills found in the game's output, counted once each, and recorded in the kill tracker.
import type { KillTrackerEntry } from "../records.ts";
import { stripTerminalCodes } from "../terminal-text.ts";

export interface KillEvent {
  name: string;
  signature: string;
  fingerprint: string;
  offset: number;
  endOffset: number;
}

export interface KillPlace {
  location: string | null;
  region: string | null;
}

const rollReach = 900;
const fingerprintReach = 260;
const tailLimit = 1_200;
export const killCooldownMs = { inFight: 1_800, afterRoom: 15_000 };

const controlCodes = /\x1b\[[0-9;]*[A-Za-z]|\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)|\r|\0/g;
const killLine = /well done you killed the\s+([a-z\s]+?)(?=[.!]|$)/gi;
const keptFingerprintLine = /well done you killed the|dropped \d+ satoshi|nothing extra dropped|you are out of combat|don't ask how/;

function lastNumberAfter(text: string, pattern: RegExp): string {
  const found = [...text.matchAll(pattern)].at(-1);
  return found ? found[1] : "x";
}

export function killFingerprint(signature: string, text: string): string {
  const lines = text
    .split("\n")
    .map((line) => line.trim().toLowerCase())
    .filter((line) => line !== "" && !line.startsWith(">"))
    .slice(0, 5)
    .map((line) => line.replace(/\s+/g, " "))
    .filter((line) => keptFingerprintLine.test(line));
  return `${signature}::${lines.join("||")}`;
}

export function extractKillEventsWithOffsets(raw: string): KillEvent[] {
  const text = raw.replace(controlCodes, "");
  return [...text.matchAll(killLine)].flatMap((match) => {
    const name = match[1].trim().toLowerCase();
    if (name === "") return [];
    const before = text.slice(Math.max(0, match.index - rollReach), match.index);
    const attack = lastNumberAfter(before, /(?:your attack roll was|your spell casting roll was) (\d+)/gi);
    const evasion = lastNumberAfter(before, /evasion roll was (\d+)/gi);
    const signature = `${name}::atk${attack}::eva${evasion}`;
    const endOffset = match.index + match[0].length;
    return [{ name, signature, fingerprint: killFingerprint(signature, text.slice(match.index, endOffset + fingerprintReach)), offset: match.index, endOffset }];
  });
}

const showsRoom = (text: string) => /^\[[^\n]* - [^\n]*\]/m.test(text) || /<\s*exits\s*:/i.test(text) || /also here is/i.test(text);

// One game session's memory of kills already counted, so a repeated or split line is counted once.
export class KillDetector {
  private tail = "";
  private readonly fingerprints = new Map<string, number>();
  private readonly signatures = new Map<string, number>();

  reset(): void {
    this.tail = "";
    this.fingerprints.clear();
    this.signatures.clear();
  }

  accept(chunk: string, inBattle: boolean, nowMs: number): KillEvent[] {
    const text = stripTerminalCodes(chunk);
    const examined = this.tail + text;
    const boundary = this.tail.length;
    const events = extractKillEventsWithOffsets(examined).filter((event) => event.endOffset > boundary);
    const room = showsRoom(text);
    this.tail = /you are out of combat/i.test(text) || room ? "" : examined.slice(-tailLimit);
    const cooldown = !inBattle && room ? killCooldownMs.afterRoom : killCooldownMs.inFight;
    return events.filter((event) => {
      if (event.signature.includes("atkx::evax") || this.fingerprints.has(event.fingerprint)) return false;
      if (nowMs - (this.signatures.get(event.signature) ?? 0) < cooldown) return false;
      this.fingerprints.set(event.fingerprint, nowMs);
      this.signatures.set(event.signature, nowMs);
      return true;
    });
  }
}

export function killNameKey(name: string): string {
  return name
    .toLowerCase()
    .replace(/[^\p{L}\p{N}_\s-]/gu, " ")
    .replace(/\s+/g, " ")
    .trim()
    .replace(/^(?:a|an|the) /, "");
}

export function sortKillTracker(list: KillTrackerEntry[]): KillTrackerEntry[] {
  return list.sort((a, b) => b.count - a.count || (a.lastKilledAt < b.lastKilledAt ? 1 : a.lastKilledAt > b.lastKilledAt ? -1 : 0) || a.name.localeCompare(b.name));
}

const trimmedOrNull = (text: string | null) => (text === null || text.trim() === "" ? null : text.trim());

export function recordKill(list: readonly KillTrackerEntry[], name: string, time: string, place: KillPlace): KillTrackerEntry[] {
  const key = killNameKey(name);
  if (key === "") return [...list];
  const location = trimmedOrNull(place.location);
  const region = trimmedOrNull(place.region);
  const found = list.findIndex((entry) => killNameKey(entry.name) === key);
  const next = [...list];
  if (found < 0) {
    next.push({ name: name.trim(), count: 1, firstKilledAt: time, lastKilledAt: time, lastLocation: location, lastRegion: region, regionsSeen: region === null ? [] : [region], notes: "" });
  } else {
    const old = list[found];
    next[found] = {
      ...old,
      count: old.count + 1,
      firstKilledAt: old.firstKilledAt || old.lastKilledAt || time,
      lastKilledAt: time,
      lastLocation: location ?? old.lastLocation ?? null,
      lastRegion: region ?? old.lastRegion ?? null,
      regionsSeen: region === null || old.regionsSeen.includes(region) ? [...old.regionsSeen] : [...old.regionsSeen, region],
    };
  }
  return sortKillTracker(next);
}
