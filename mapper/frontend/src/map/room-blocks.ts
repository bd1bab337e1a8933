// Reading the game's room file into room blocks, and the exits the game last showed on screen.
import { stripTerminalCodes } from "../terminal-text.ts";
import { isPathBreaker, normalizeDirectionToken, normalizeExitCommandToken, sortExits } from "./directions.ts";
import { remembered } from "./remembered.ts";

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

const hasLetter = /[a-z]/i;

// The moves typed between the header before and this one: the last is the way taken, and any of them may
// break the path. The headers and the moves are both in file order, so one cursor walks the moves once,
// each found only when the headers reach it.
class MoveCursor {
  private readonly lines = new RegExp(moveLine.source, moveLine.flags);
  private next: RegExpExecArray | null;
  constructor(private readonly text: string) {
    this.next = this.lines.exec(text);
  }

  takeBetween(after: number, before: number): { direction: string | null; breaksPath: boolean } {
    while (this.next !== null && this.next.index < after) this.next = this.lines.exec(this.text);
    const taken = { direction: null as string | null, breaksPath: false };
    for (; this.next !== null && this.next.index < before; this.next = this.lines.exec(this.text)) {
      const value = normalizeDirectionToken(this.next[1]);
      if (!hasLetter.test(value)) continue;
      taken.direction = value;
      taken.breaksPath ||= isPathBreaker(value);
    }
    return taken;
  }
}

// Keyed by the whole header line as found: one fresh string to look up, where joining its two parts
// would build a second one for each record. The line read alone splits as it did in the text.
const headerShape = new RegExp(headerLine.source, "m");
const splitHeader = remembered((line: string) => {
  const [, first, second] = headerShape.exec(line)!;
  return splitRoomHeader(first, second);
});
const exitList = remembered((list: string) => sortExits(splitExits(list, normalizeDirectionToken)));

// The headers in file order, each known with the one after it, which ends its body.
class HeaderCursor {
  private readonly lines = new RegExp(headerLine.source, headerLine.flags);
  current: RegExpExecArray | null;
  following: RegExpExecArray | null;
  constructor(private readonly text: string) {
    this.current = this.lines.exec(text);
    this.following = this.current && this.lines.exec(text);
  }

  advance(): void {
    this.current = this.following;
    this.following = this.current && this.lines.exec(this.text);
  }
}

const lineEnd = (match: RegExpExecArray) => match.index + match[0].length;

// Each block in file order, with the index among the text's headers of the header it comes from. Handed
// over as read, so a whole file's blocks need not all be alive at once.
export function forEachRoomBlock(raw: string, take: (block: RoomBlock, headerIndex: number) => void): void {
  const text = stripTerminalCodes(raw);
  const headers = new HeaderCursor(text);
  const moves = new MoveCursor(text);
  let previousEnd = 0;
  for (let index = 0; headers.current !== null; index++, headers.advance()) {
    const header = headers.current;
    const end = lineEnd(header);
    const bodyEnd = headers.following ? headers.following.index : text.length;
    const tag = exitsTag.exec(text.slice(end, bodyEnd));
    const { direction, breaksPath } = moves.takeBetween(previousEnd, header.index);
    previousEnd = end;
    if (!tag) continue;
    const { region, location } = splitHeader(header[0]);
    take({ region, location, exits: exitList(tag[1]).slice(), direction, breaksPath }, index);
  }
}

export function parseRoomBlocks(raw: string): RoomBlock[] {
  const blocks: RoomBlock[] = [];
  forEachRoomBlock(raw, (block) => blocks.push(block));
  return blocks;
}

// Where the text after `previous` starts in `text`, both read from the end of the one room file as it grew,
// or null when that cannot be told. Each record ends in a blank line, so whatever follows the last one in
// `previous` (a record caught half written) is read again whole. The read may have moved past the start of
// `previous`: then its last record is found in `text`, and the first place whose whole lead-in agrees wins.
// A later place could be a repeat of the walk after the old end and skip real moves; on a walk that repeats
// exactly, the first place applies some records again, and the map ends the same. The text's first line may
// be cut, so it is left out of the match.
function appendedFrom(previous: string, text: string): number | null {
  const kept = previous.lastIndexOf("\n\n");
  if (kept < 0) return null;
  const old = previous.slice(0, kept + 2);
  if (text.startsWith(old)) return old.length;
  const anchor = old.slice(Math.max(old.lastIndexOf("\n\n", old.length - 3) + 2, old.length - 2_048));
  const start = text.indexOf("\n") + 1;
  for (let at = text.indexOf(anchor, start); at >= 0; at = text.indexOf(anchor, at + 1)) {
    const end = at + anchor.length;
    if (old.endsWith(text.slice(start, end))) return end;
  }
  return null;
}

// The blocks written since `previous` was read, in file order; null when the texts do not join.
export function roomBlocksAppended(previous: string, text: string): RoomBlock[] | null {
  const from = appendedFrom(previous, text);
  return from === null ? null : parseRoomBlocks(text.slice(from));
}

const firstLatestSpan = 4_096;

// The text from the line that starts at or after this offset; the whole text from offset 0.
function fromLineAt(text: string, offset: number): { from: number; whole: boolean } {
  if (offset <= 0) return { from: 0, whole: true };
  const newline = text.indexOf("\n", offset - 1);
  return newline < 0 ? { from: text.length, whole: false } : { from: newline + 1, whole: false };
}

// Only the end of the text decides the latest block: headers, moves and exits lines are each one line, so the
// text from any line start reads the same there. The stretch read doubles until a header stands before the
// latest block's own (its moves start after that header) or the whole text is read.
export function parseLatestRoomBlock(text: string): RoomBlock | null {
  for (let span = firstLatestSpan; ; span *= 2) {
    const { from, whole } = fromLineAt(text, text.length - span);
    let latest: RoomBlock | null = null;
    let latestHeader = 0;
    forEachRoomBlock(text.slice(from), (block, headerIndex) => {
      latest = block;
      latestHeader = headerIndex;
    });
    if (whole || (latest !== null && latestHeader > 0)) return latest;
  }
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
