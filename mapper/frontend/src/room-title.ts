// Telling the game's room titles from its other bracketed lines ("[You are tired.]"), by the colours it prints them in.
import { stripTerminalCodes } from "./terminal-text.ts";

// The game prints every title as a light blue "[", the title in purple and a light blue "]".
const lightBlue = 94;
const purple = 35;
const sgr = /\x1b\[([0-9;]*)m/y;
const otherSequence = /\x1b\[[0-?]*[ -/]*[@-~]/y;

// The foreground an SGR sequence leaves: a reset clears it, a plain or bright colour sets it.
function foregroundAfter(parameters: string, foreground: number | null): number | null {
  const numbers = parameters === "" ? [0] : parameters.split(";").map(Number);
  let colour = foreground;
  for (let i = 0; i < numbers.length; i++) {
    const code = numbers[i];
    if (code === 0 || code === 39) colour = null;
    else if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97)) colour = code;
    else if (code === 38) {
      colour = -1;
      i += numbers[i + 1] === 5 ? 2 : 4;
    }
  }
  return colour;
}

// The visible characters of a raw line with the foreground each is shown in.
function colouredCharacters(rawLine: string): Array<{ char: string; colour: number | null }> {
  const shown: Array<{ char: string; colour: number | null }> = [];
  let colour: number | null = null;
  for (let i = 0; i < rawLine.length; ) {
    sgr.lastIndex = i;
    const code = sgr.exec(rawLine);
    if (code) {
      colour = foregroundAfter(code[1], colour);
      i = sgr.lastIndex;
      continue;
    }
    otherSequence.lastIndex = i;
    if (otherSequence.exec(rawLine)) {
      i = otherSequence.lastIndex;
      continue;
    }
    if (!/[\r\0]/.test(rawLine[i])) shown.push({ char: rawLine[i], colour });
    i += 1;
  }
  return shown;
}

// One raw line of console output, as the game prints a room title, with or without a " - " in it.
function isPrintedRoomTitle(rawLine: string): boolean {
  if (!rawLine.includes("[")) return false;
  const shown = colouredCharacters(rawLine);
  let first = 0;
  let last = shown.length - 1;
  while (first <= last && /\s/.test(shown[first].char)) first += 1;
  while (last >= first && /\s/.test(shown[last].char)) last -= 1;
  if (last - first < 2) return false;
  const open = shown[first];
  const close = shown[last];
  if (open.char !== "[" || close.char !== "]" || open.colour !== lightBlue || close.colour !== lightBlue) return false;
  const title = shown.slice(first + 1, last);
  return title.every(({ char, colour }) => char !== "[" && char !== "]" && (colour === purple || /\s/.test(char)));
}

// A title as the game prints it, or a line that reads as one by the caller's pattern (a "[region - room]").
export function isRoomTitleLine(rawLine: string, plainTitle: RegExp): boolean {
  const plain = stripTerminalCodes(rawLine).trim();
  if (plainTitle.test(plain)) return true;
  // Only a line that reads "[...]" can be a title; the colour walk is dear and most lines are coloured.
  return plain.startsWith("[") && plain.endsWith("]") && isPrintedRoomTitle(rawLine);
}
