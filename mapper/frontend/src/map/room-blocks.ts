// Reading the game's room file into room blocks, and the exits the game last showed on screen.
import { stripTerminalCodes } from "../terminal-text.ts";
import { isPathBreaker, normalizeDirectionToken, normalizeExitCommandToken, sortExits } from "./directions.ts";

export interface RoomBlock {
  region: string;
  location: string;
  exits: string[];
  direction: string | null;
  breaksPath: boolean;
}

const headerLine = /^\[([^\]\n]*?)[ \t]*-[ \t]*([^\]\n]*)\][ \t]*$/gm;
const moveLine = /^[ \t]*>[ \t]*(.*\S.*)$/gm;
const exitsTag = /<\s*exits\s*:\s*([^>]*?)\s*>/i;
const exitsTagGlobal = /<\s*exits\s*:\s*([^>]*?)\s*>/gi;

const buildingParts = [
  "main room", "bedroom", "bathroom", "kitchen", "pantry", "parlor", "parlour", "lounge", "study", "office", "hall", "hallway",
  "cellar", "attic", "loft", "quarters", "suite", "workshop", "laboratory", "lab", "upstairs", "downstairs", "basement",
  "bedchamber", "chamber", "dormitory", "common room", "main hall", "back room",
];
const buildings = [
  "house", "home", "talos", "inn", "tavern", "store", "shop", "alchemist", "blacksmith", "mill", "windmill", "forge", "chapel",
  "temple", "church", "cottage", "hut", "cabin", "tower", "keep", "manor", "quarters", "warren", "sanctum", "hall",
];

export function wordsPattern(words: readonly string[]): RegExp {
  const escaped = words.map((word) => word.replace(/[.*+?^${}()|[\]\\]/g, "\\$&").replace(/ /g, "\\s+"));
  return new RegExp(`\\b(?:${escaped.join("|")})\\b`, "i");
}

const buildingPartPattern = wordsPattern(buildingParts);
const buildingPattern = wordsPattern(buildings);

// "[kitchen - players house]" names the building second: the building is then the region.
export function splitRoomHeader(first: string, second: string): { region: string; location: string } {
  const a = first.trim();
  const b = second.trim();
  if (buildingPartPattern.test(a) && buildingPattern.test(b)) return { region: b, location: a };
  return { region: a, location: b };
}

function splitExits(list: string, normalise: (piece: string) => string): string[] {
  return list
    .split(",")
    .map(normalise)
    .filter((piece) => piece !== "");
}

interface Mark {
  start: number;
  end: number;
}

export function parseRoomBlocks(raw: string): RoomBlock[] {
  const text = stripTerminalCodes(raw);
  const headers = [...text.matchAll(headerLine)].map((match) => ({ start: match.index, end: match.index + match[0].length, first: match[1], second: match[2] }));
  const moves = [...text.matchAll(moveLine)].map((match) => ({ start: match.index, value: normalizeDirectionToken(match[1]) }));
  const blocks: RoomBlock[] = [];
  let previous: Mark | null = null;
  headers.forEach((header, index) => {
    const bodyEnd = index + 1 < headers.length ? headers[index + 1].start : text.length;
    const tag = exitsTag.exec(text.slice(header.end, bodyEnd));
    const after = previous ? previous.end : 0;
    const ownMoves = moves.filter((move) => move.start >= after && move.start < header.start && /[a-z]/i.test(move.value)).map((move) => move.value);
    previous = header;
    if (!tag) return;
    blocks.push({
      ...splitRoomHeader(header.first, header.second),
      exits: sortExits(splitExits(tag[1], normalizeDirectionToken)),
      direction: ownMoves.length > 0 ? ownMoves[ownMoves.length - 1] : null,
      breaksPath: ownMoves.some(isPathBreaker),
    });
  });
  return blocks;
}

export function parseLatestRoomBlock(text: string): RoomBlock | null {
  const blocks = parseRoomBlocks(text);
  return blocks.length > 0 ? blocks[blocks.length - 1] : null;
}

const darknessWords = new Set(["can", "cannot", "cant", "only", "really", "dark", "area", "thing", "see"]);
const darknessLines = new Set([
  "you cant see", "you can t see", "you cannot see", "you can only see", "it is really dark in this area you can not see a thing",
  "cant see", "can t see", "cannot see", "no visible exit", "no visible exits",
]);

// The game's darkness and blindness messages sit where the exits would be; they are not exits.
function isDarknessMessage(piece: string): boolean {
  const letters = piece.replace(/[^a-z ]/gi, " ").replace(/\s+/g, " ").trim().toLowerCase();
  const words = letters === "" ? [] : letters.split(" ");
  if (["you", "it", "there"].includes(words[0] ?? "")) return true;
  if (words.length > 2 && words.some((word) => darknessWords.has(word))) return true;
  if (/\b(?:cant|can t|cannot)\b/.test(letters) && /\bsee\b/.test(letters)) return true;
  return darknessLines.has(letters);
}

export function parseLatestDisplayedExits(stripped: string): string[] {
  const tags = [...stripped.matchAll(exitsTagGlobal)];
  if (tags.length === 0) return [];
  return splitExits(tags[tags.length - 1][1], normalizeExitCommandToken).filter((piece) => !isDarknessMessage(piece));
}
