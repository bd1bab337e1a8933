// Turning the game's look-in answers and alchemy listings into the item lines the inventory tab shows.
import { cleanupItemName } from "../output/item-names.ts";
import { stripTerminalCodes } from "../terminal-text.ts";
import { isForagingPouch } from "./inventory-model.ts";

export interface InspectionResult {
  response: string;
  items: string[];
}

const escape = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
const emptyResult = (name: string): InspectionResult => ({ response: `Your ${name} is empty.`, items: [] });

export const lookInHeader = (name: string) => new RegExp(`^\\s*you look in (?:the|your|my) ${escape(name)} and see[.;:]?`, "i");

const stopLine =
  /^(?:>|\[[^\]]*\]|<exits:|also here is|please enter|load save game|use this load|exit load page|\d+[.)]\s|you (?:look in|get|put|sell|drop|pick up|fail|successfully|can|cannot|can't|swap|remove|wear|sheath|holster|stow|come|were|try|attempt)\b)/i;
const droppedLine = /^(?:the room is|through the|one corner|the furthest corner)/i;

export function joinWrappedTerminalLines(lines: readonly string[]): string {
  return lines
    .join(" ")
    .replace(/(\w)- (\w)/g, "$1$2")
    .replace(/\s+([.,;:!?])/g, "$1")
    .replace(/\s+/g, " ")
    .trim();
}

const tableHeaderCells = /^(?:forage items|dried alchemy items|amount|name|item|items|herb|herbs)$/i;

// Rows of the game's bar tables: the name and the count, counts of one name added up.
export function barTableItems(lines: readonly string[]): string[] {
  const counts = new Map<string, { name: string; count: number }>();
  for (const line of lines) {
    if (!line.includes("|")) continue;
    const cells = line
      .split("|")
      .map((cell) => cell.trim())
      .filter((cell) => cell !== "");
    if (cells.length < 2) continue;
    const name = cells[cells.length - 2];
    const count = Number(cells[cells.length - 1]);
    if (!/^\d+$/.test(cells[cells.length - 1]) || tableHeaderCells.test(name) || !/[a-z]/i.test(name)) continue;
    const key = name.toLowerCase();
    const entry = counts.get(key) ?? { name, count: 0 };
    entry.count += count;
    counts.set(key, entry);
  }
  return [...counts.values()].map((entry) => `${entry.name} x${entry.count}`);
}

const droppedPiece = /^(?:you|with|in|and|also here is)\b|\b(?:is|are|was|were|sits?|lines?|smells?|burning|casting|folded|overlooks?)\b|^[a-z ]+: ?\d+ items found/i;

function headerIndex(lines: readonly string[], name: string): number {
  const exact = lookInHeader(name);
  const words = name.split(/\s+/).filter((word) => word.length > 1);
  const oneWord = new RegExp(`^\\s*you look in (?:the|your|my) (?:${words.map(escape).join("|")}) and see`, "i");
  const loose = (line: string) => /you look in/i.test(line) && line.toLowerCase().includes(name.toLowerCase()) && /see/i.test(line);
  for (const test of [(line: string) => exact.test(line), (line: string) => words.length > 0 && oneWord.test(line), loose]) {
    for (let i = lines.length - 1; i >= 0; i--) if (test(lines[i])) return i;
  }
  return -1;
}

export function parseContainerInspectionResponse(name: string, raw: string): InspectionResult {
  if (isForagingPouch(name)) return parseForagingPouchInspectionResponse(name, raw);
  const lines = stripTerminalCodes(raw).split("\n");
  const at = headerIndex(lines, name);
  if (at < 0) return { response: "", items: [] };
  const first = lines[at].replace(/^.*?and see[.;:]?/i, "").trim();
  const collected: string[] = first === "" ? [] : [first];
  for (let i = at + 1; i < lines.length && collected.length < 6; i++) {
    const line = lines[i].trim();
    if (stopLine.test(line)) break;
    if (line === "" || droppedLine.test(line)) continue;
    collected.push(line);
  }
  if (collected.length === 0) return emptyResult(name);
  const table = barTableItems(collected);
  if (table.length > 0) return { response: collected.join("\n"), items: table };
  const joined = joinWrappedTerminalLines(collected);
  if (/nothing|empty/i.test(joined)) return { response: joined, items: [] };
  const pieces = joined
    .split(/[,;]|\.(?:\s|$)/)
    .map((piece) => cleanupItemName(piece))
    .filter((piece) => piece !== "" && !droppedPiece.test(piece));
  return pieces.length > 0 ? { response: "", items: pieces } : emptyResult(name);
}

export function formatForagingSection(title: string, rows: readonly string[]): string[] {
  return rows.length === 0 ? [`${title}: no items yet`] : [`${title}:`, ...rows.map((row) => `- ${row}`)];
}

export interface ForagingGroup {
  title: string;
  rows: string[];
}

export function parseForagingGroups(items: readonly string[]): ForagingGroup[] {
  const groups: ForagingGroup[] = [];
  for (const line of items) {
    const empty = /^(.+): no items yet$/.exec(line);
    if (empty) groups.push({ title: empty[1], rows: [] });
    else if (/^[A-Za-z ]+:$/.test(line)) groups.push({ title: line.slice(0, -1), rows: [] });
    else if (groups.length > 0) groups[groups.length - 1].rows.push(line.replace(/^- /, ""));
  }
  return groups;
}

const lastIndex = (lines: readonly string[], test: (line: string) => boolean) => {
  for (let i = lines.length - 1; i >= 0; i--) if (test(lines[i])) return i;
  return -1;
};
const reagentsSentence = /type the different commands to see your other alchemical reagents/i;
const isQuestionCommand = (line: string) => /^\s*>?\s*\?(?:forage|dried|satchel|potions)\b/i.test(line);
const isPrompt = (line: string) => /^\s*>\s*$/.test(line) || /^\s*>/.test(line);

export function parseForageTableItems(lines: readonly string[]): string[] {
  const start = lastIndex(lines, (line) => /forage items/i.test(line));
  let slice: readonly string[];
  if (start >= 0) {
    const taken: string[] = [];
    for (let i = start; i < lines.length && taken.length < 40; i++) {
      if (i > start && (isQuestionCommand(lines[i]) || reagentsSentence.test(lines[i]))) break;
      taken.push(lines[i]);
    }
    slice = taken;
  } else {
    const hint = lastIndex(lines, (line) => reagentsSentence.test(line) && /\?dried/i.test(line));
    slice = hint >= 0 ? lines.slice(Math.max(0, hint - 22), hint) : lines.slice(0, 22);
  }
  return barTableItems(slice);
}

export function parseNamedTableItems(lines: readonly string[], title: string): string[] {
  const start = lastIndex(lines, (line) => line.toLowerCase().includes(title));
  if (start < 0) return [];
  const taken: string[] = [];
  for (let i = start; i < lines.length && taken.length < 28; i++) {
    if (i > start && (isPrompt(lines[i]) || reagentsSentence.test(lines[i]) || /if you see nothing here/i.test(lines[i]))) break;
    taken.push(lines[i]);
  }
  return barTableItems(taken);
}

export function parseSatchelItems(lines: readonly string[]): string[] {
  const start = lastIndex(lines, (line) => /^\s*>?\s*\?satchel\b/i.test(line));
  if (start < 0) return [];
  const items: string[] = [];
  for (let i = start + 1; i < lines.length && i <= start + 24; i++) {
    if (isQuestionCommand(lines[i])) break;
    for (const segment of lines[i].split(".")) {
      const found = /^\s*(?:some\s+)?(.+?)\s+(?:x\s*)?(\d+)\s*$/i.exec(segment);
      if (found && Number(found[2]) > 0) items.push(`${cleanupItemName(found[1])} x${Number(found[2])}`);
    }
  }
  return items;
}

const potionStop =
  /^(?:>|which potion do you want to appraise\?|type in the <potions name>|type cancel if you do not want to appraise a potion|\[[^\]]*\]|<exits:|you light the fire under the cauldron\.|what do you want to place in the cauldron\?|<herb name>|you can also type )/i;
const potionHint = /^(?:to use a potion type|to appraise a potion type|to appraise a potion ensure|ensure you are at the main|type appraise potion|type use potion|you are feeling tired$)/i;

export function parsePotionItems(lines: readonly string[]): string[] | null {
  const start = lastIndex(lines, (line) => /inside your potion pouch you have/i.test(line));
  if (start < 0) return null;
  const kept: string[] = [];
  const first = lines[start].replace(/^.*?inside your potion pouch you have[,:;]?/i, "").trim();
  const candidates = [first, ...lines.slice(start + 1, start + 25)];
  for (const line of candidates) {
    const trimmed = line.trim();
    if (potionStop.test(trimmed) || reagentsSentence.test(trimmed) || /\?satchel|\?dried/i.test(trimmed)) break;
    if (trimmed === "" || /^(?:try the command|also here is)/i.test(trimmed)) continue;
    if (/nothing in here|apart from some fluff|empty/i.test(trimmed)) return [];
    if (!potionHint.test(trimmed)) kept.push(trimmed);
  }
  const text = kept.join(" ");
  const named = [...text.matchAll(/\bA ([A-Za-z][\w' -]*?)(?=[,.;!?]|\s+A\s|$)/g)].map((match) => match[1].trim());
  if (named.length > 0) return named;
  return text
    .split(/[,;.!?]/)
    .map((piece) => piece.trim().replace(/^an? /i, ""))
    .filter((piece) => piece !== "");
}

export function parsePotionChoiceRows(potions: readonly string[]): string[] {
  const counts = new Map<string, { name: string; count: number }>();
  for (const potion of potions) {
    const key = potion.toLowerCase();
    const entry = counts.get(key) ?? { name: potion, count: 0 };
    entry.count += 1;
    counts.set(key, entry);
  }
  return [...counts.values()].map((entry) => (entry.count > 1 ? `${entry.name} x${entry.count}` : entry.name));
}

export function parseForagingPouchInspectionResponse(name: string, raw: string, shownPotions: readonly string[] = []): InspectionResult {
  const lines = stripTerminalCodes(raw).split("\n");
  const potions = parsePotionItems(lines);
  const items = [
    ...formatForagingSection("Forage Herbs", parseForageTableItems(lines)),
    ...formatForagingSection("Dried", parseNamedTableItems(lines, "dried alchemy items")),
    ...formatForagingSection("Satchel", parseSatchelItems(lines)),
    // Without a potion listing the rows already shown stay.
    ...formatForagingSection("Potions", potions === null ? [...shownPotions] : parsePotionChoiceRows(potions)),
  ];
  return { response: `Foraging pouch details updated (${name}).`, items };
}

export const foragingEmptyMarker = /if you see nothing here|nothing in your alchemy satchel|nothing in here|currently empty|your [a-z ]+ pouch is empty/i;
export const hasItemRows = (items: readonly string[]) => items.some((line) => line.startsWith("- ") || (!line.endsWith(":") && !line.endsWith("no items yet")));
