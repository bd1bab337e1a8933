// The hostiles of the current room for the third column: who is listed, less those already fighting the player.
import { alsoHereBlockLines } from "../output/coloured-text.ts";
import { stripTerminalCodes } from "../terminal-text.ts";
import { lastEndMarkerAt } from "./battle-state.ts";
import type { EncounterCard, RoomCounts } from "./encounter-card.ts";
import { countKey } from "./encounter-card.ts";
import { creatureNamePattern, detectFocusedEncounter, encounterCreaturesFromAlsoHereLine, resolveCreature } from "./encounter-text.ts";

export interface HostileRow {
  label: string;
  quantity: number;
}

export interface HostileSources {
  block: string;
  card: EncounterCard;
  room: string;
  pending: RoomCounts;
  engaged: RoomCounts;
}

function grouped(labels: readonly string[]): HostileRow[] {
  const rows = new Map<string, HostileRow>();
  for (const label of labels) {
    const key = label.toLowerCase();
    const row = rows.get(key);
    if (row) row.quantity += 1;
    else rows.set(key, { label, quantity: 1 });
  }
  return [...rows.values()];
}

const alsoHereStart = /^\s*also here is/gim;
const clearedRoom = /well done you killed the|you are out of combat|there is no [^\n]+? here\.|also here is\s+nothing/i;

function listedHostiles(block: string): string[] {
  const starts = [...block.matchAll(alsoHereStart)];
  if (starts.length === 0) return [];
  const lastLine = block.indexOf("\n", starts[starts.length - 1].index);
  if (lastLine >= 0 && clearedRoom.test(block.slice(lastLine))) return [];
  const firstEnd = starts.length > 1 ? starts[1].index : block.length;
  const line = alsoHereBlockLines(block.slice(0, firstEnd), true).map((part) => stripTerminalCodes(part).trim()).join(" ");
  if (/also here is\s+nothing/i.test(line)) return [];
  const after = block.slice(starts[0].index);
  const noticed = [...after.matchAll(/out of the corner of your eye you notice (?:a |an |the )?([^.\n]+)/gi)].flatMap((match) => {
    const entry = resolveCreature(match[1]);
    return entry ? [entry.name] : [];
  });
  return [...encounterCreaturesFromAlsoHereLine(line).map((entry) => entry.name), ...noticed];
}

const name = creatureNamePattern;
const fightingSentences = [
  new RegExp(`\\bthe ${name} has focused on you`, "gi"),
  new RegExp(`\\bthe ${name} is a fair distance and moving closer`, "gi"),
  new RegExp(`\\b(?:the )?${name} is moving closer and almost in melee range`, "gi"),
  new RegExp(`\\b(?:the )?${name} moves closer into melee range`, "gi"),
  new RegExp(`\\b(?:the )?${name} tries to retreat from you`, "gi"),
  new RegExp(`\\bthe ${name}\\b[^.\\n]*? fails to retreat from you`, "gi"),
  new RegExp(`you turn to attack (?:a|an|the) ([^.\\n]+)\\.`, "gi"),
  new RegExp(`you move forward to melee range of the ${name}(?=[.!,\\n]|$)`, "gim"),
  new RegExp(`it is the ${name} turn`, "gi"),
  new RegExp(`\\bthe ${name} attack roll was`, "gi"),
];

function fightingCounts(block: string): Map<string, number> {
  const lower = block.toLowerCase();
  const since = lower.slice(Math.max(0, lastEndMarkerAt(lower)));
  const counts = new Map<string, number>();
  for (const sentence of fightingSentences) {
    for (const match of since.matchAll(sentence)) {
      const entry = resolveCreature(match[1].replace(/'s$/, ""));
      if (entry) counts.set(countKey(entry.name), 1);
    }
  }
  return counts;
}

export interface HostileOptions {
  excludeFocused?: boolean;
  applyPending?: boolean;
}

export function collectHostiles(sources: HostileSources, options: HostileOptions = {}): HostileRow[] {
  const labels = sources.card.mode === "creature" ? sources.card.galleryItems.map((tile) => tile.label) : listedHostiles(sources.block);
  const rows = grouped(labels);
  const found = fightingCounts(sources.block);
  const engaged = sources.engaged.get(sources.room);
  const pending = sources.pending.get(sources.room);
  const fighting = (row: HostileRow) => {
    const key = countKey(row.label);
    return Math.max(found.get(key) ?? 0, engaged?.get(key) ?? 0);
  };
  for (const row of rows) row.quantity -= fighting(row);
  if (options.excludeFocused) {
    const focused = detectFocusedEncounter(sources.block);
    const row = focused && rows.find((candidate) => countKey(candidate.label) === countKey(focused.name));
    if (row && fighting(row) === 0 && (pending?.get(countKey(row.label)) ?? 0) === 0) row.quantity -= 1;
  }
  if (options.applyPending) {
    for (const row of rows) {
      const extra = (pending?.get(countKey(row.label)) ?? 0) - fighting(row);
      if (extra > 0) row.quantity -= extra;
    }
  }
  return rows.filter((row) => row.quantity > 0);
}
