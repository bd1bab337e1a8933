// Reading the console text by colour, and finding the current room's output and its "Also here is" listing.
import { isRoomTitleLine } from "../room-title.ts";
import { stripTerminalCodes } from "../terminal-text.ts";

export type TextColour = "yellow" | "green" | "blue" | "dark";

interface ColourRow {
  codes: readonly number[];
  indices: ReadonlySet<number>;
  trueColour(r: number, g: number, b: number): boolean;
}

const spans = (...ranges: Array<number | [number, number]>) =>
  new Set(ranges.flatMap((range) => (typeof range === "number" ? [range] : Array.from({ length: range[1] - range[0] + 1 }, (_, i) => range[0] + i))));

const colourRows: Record<TextColour, ColourRow> = {
  yellow: {
    codes: [33, 93],
    indices: spans([178, 180], [184, 187], [190, 192], [220, 223], [226, 230]),
    trueColour: (r, g, b) => r >= 120 && g >= 100 && b <= 140 && r + g >= b + 130,
  },
  green: {
    codes: [32, 92],
    indices: spans(34, 35, 40, 41, [46, 49], 70, 76, 77, [82, 84], [112, 114], [118, 121], [154, 156], 190),
    trueColour: (r, g, b) => g >= r + 20 && g >= b + 20,
  },
  blue: {
    codes: [34, 94, 36, 96],
    indices: spans([24, 27], [31, 33], [37, 39], 44, 45, 51, [66, 69], [73, 75], 80, 81, 87, [109, 111], 116, 117, 123, 159),
    trueColour: (r, g, b) => (b >= r + 20 && b >= g + 10) || (g >= r + 20 && b >= r + 20 && g + b >= r + 160),
  },
  dark: { codes: [30, 90], indices: new Set(), trueColour: () => false },
};

const isForegroundCode = (code: number) => (code >= 30 && code <= 37) || (code >= 90 && code <= 97);

// What one SGR sequence does to the wanted colour: true names it, false names another, null leaves it.
function sgrNames(numbers: readonly number[], row: ColourRow): boolean | null {
  let named: boolean | null = numbers.length === 0 || numbers.includes(0) || numbers.includes(39) ? false : null;
  for (let i = 0; i < numbers.length; i++) {
    const code = numbers[i];
    if (code === 38 && numbers[i + 1] === 5 && i + 2 < numbers.length) {
      named = row.indices.has(numbers[i + 2]);
      i += 2;
    } else if (code === 38 && numbers[i + 1] === 2 && i + 4 < numbers.length) {
      named = row.trueColour(numbers[i + 2], numbers[i + 3], numbers[i + 4]);
      i += 4;
    } else if (row.codes.includes(code)) named = true;
    else if (isForegroundCode(code)) named = false;
  }
  return named;
}

const sgrPattern = /\x1b\[([0-9;]*)m/g;

// The runs of text in the wanted colour, one per line at most, that pass the test; joined with line breaks.
// The game colours each word of a name apart: the blanks between two words in the colour stay in the run.
export function extractColouredText(raw: string, colour: TextColour, keep: (run: string) => boolean = () => true, strip: (text: string) => string = stripTerminalCodes): string {
  const row = colourRows[colour];
  const runs: string[] = [];
  let on = false;
  let run = "";
  let gap = "";
  const endRun = () => {
    const text = strip(run).trim();
    if (text !== "" && keep(text)) runs.push(text);
    run = "";
    gap = "";
  };
  const addPlain = (plain: string) => {
    const lines = plain.split("\n");
    lines.forEach((line, index) => {
      if (index > 0) endRun();
      if (on) run += line;
      else if (run !== "") gap += line;
    });
  };
  let last = 0;
  for (const match of raw.matchAll(sgrPattern)) {
    addPlain(raw.slice(last, match.index));
    last = match.index + match[0].length;
    const numbers = match[1] === "" ? [] : match[1].split(";").filter((part) => part !== "").map(Number);
    const named = sgrNames(numbers, row);
    if (named === true && !on && /^[ \t]+$/.test(strip(gap))) run += strip(gap);
    if (named === true) gap = "";
    if (named !== null) on = named;
  }
  addPlain(raw.slice(last));
  endRun();
  return runs.join("\n");
}

const headerLine = /^\[[^\]\n]+ - [^\]\n]+\]$/;
const headerAnywhere = /\[[^\]\n]+ - [^\]\n]+\]/g;
const stopsBlock = (trimmed: string) => trimmed === "" || trimmed.startsWith(">") || trimmed.toLowerCase().startsWith("<exits:") || /^\[[^\]]*\]/.test(trimmed);
const endsSentence = (text: string) => /[.!?]$/.test(text);
const startsAlsoHere = (line: string) => /^\s*also here is/i.test(line);

export function extractCurrentRoomOutput(stripped: string): string {
  const found = [...stripped.matchAll(headerAnywhere)].at(-1);
  return found ? stripped.slice(found.index) : stripped;
}

// From the latest room title on, raw. Read line by line from the end: the output buffer is a quarter of a
// million characters and the title is mostly a few lines back.
export function extractCurrentRoomRawOutput(raw: string): string {
  for (let end = raw.length; ; ) {
    const start = end === 0 ? 0 : raw.lastIndexOf("\n", end - 1) + 1;
    if (isRoomTitleLine(raw.slice(start, end), headerLine)) return raw.slice(start);
    if (start === 0) return raw;
    end = start - 1;
  }
}

// The same from the raw text, stripped: the colours tell a title without a " - " from other bracketed lines.
export const currentRoomOutputFromRaw = (raw: string) => stripTerminalCodes(extractCurrentRoomRawOutput(raw));

export function extractAlsoHereLine(text: string): string {
  const lines = stripTerminalCodes(text).split("\n");
  let start = -1;
  for (let i = lines.length - 1; i >= 0 && start < 0; i--) if (startsAlsoHere(lines[i])) start = i;
  if (start < 0) return "";
  const first = lines[start].trim();
  if (/also here is\s+nothing/i.test(first)) return first;
  const taken = [first];
  for (let i = start + 1; i < lines.length && taken.length < 32; i++) {
    const line = lines[i].trim();
    if (stopsBlock(line)) break;
    taken.push(line);
  }
  return taken.join(" ");
}

// The raw lines of the last "Also here is" block; a line ending a sentence ends it, and with wholeFirst so does the first.
export function alsoHereBlockLines(raw: string, wholeFirst: boolean): string[] {
  const lines = raw.split("\n");
  let start = -1;
  for (let i = lines.length - 1; i >= 0 && start < 0; i--) if (startsAlsoHere(stripTerminalCodes(lines[i]))) start = i;
  if (start < 0) return [];
  const block = [lines[start]];
  if (wholeFirst && endsSentence(stripTerminalCodes(lines[start]).trim())) return block;
  for (let i = start + 1; i < lines.length; i++) {
    const plain = stripTerminalCodes(lines[i]).trim();
    if (stopsBlock(plain)) break;
    block.push(lines[i]);
    if (endsSentence(plain)) break;
  }
  return block;
}

export const extractYellowTextFromAlsoHereBlock = (raw: string) => extractColouredText(alsoHereBlockLines(raw, false).join("\n"), "yellow");
export const extractBlueTextFromLatestAlsoHere = (raw: string) => extractColouredText(alsoHereBlockLines(raw, true).join("\n"), "blue");
export const extractDarkTextFromLatestAlsoHere = (raw: string) => extractColouredText(alsoHereBlockLines(raw, true).join("\n"), "dark");
export const extractYellowTextFromMatchingLines = (raw: string, keep?: (run: string) => boolean) => extractColouredText(raw, "yellow", keep);
