// Reading the game's console text: stripping terminal codes, bounded buffers and the start-menu and goodbye watchers.

export const terminalOutputLimit = 250_000;
export const gameplayOutputLimit = 8_000;
export const loadPromptTail = 3_000;
export const gameEndTail = 8_000;

const controlSequence = /\x1b\[[0-?]*[ -/]*[@-~]/g;

const strippable = /[\x1b\r\0]/;

export function stripTerminalCodes(text: string): string {
  // The room file is plain text, megabytes of it: one scan shows there is nothing to take out.
  if (!strippable.test(text)) return text;
  return text.replace(controlSequence, "").replace(/\r\n?/g, "\n").replace(/\0/g, "");
}

// The stripped text with, for each of its characters, where it stood in the raw text.
export function stripTerminalCodesMapped(raw: string): { text: string; rawAt(index: number): number } {
  const positions: number[] = [];
  let text = "";
  const skip = new RegExp(controlSequence.source, "y");
  for (let i = 0; i < raw.length; ) {
    skip.lastIndex = i;
    const code = skip.exec(raw);
    if (code) {
      i += code[0].length;
      continue;
    }
    const char = raw[i];
    if (char === "\0") i += 1;
    else if (char === "\r") {
      positions.push(i);
      text += "\n";
      i += raw[i + 1] === "\n" ? 2 : 1;
    } else {
      positions.push(i);
      text += char;
      i += 1;
    }
  }
  return { text, rawAt: (index) => positions[Math.min(index, positions.length - 1)] ?? 0 };
}

// The last lines of the stripped text, as stripTerminalCodes(text).split("\n").slice(-count) would give them, read from
// a tail that grows until it holds a line more than wanted: the first line of a tail may be cut.
export function cleanedTailLines(text: string, count: number): string[] {
  for (let tail = 16_384; ; tail *= 4) {
    const lines = stripTerminalCodes(text.slice(-tail)).split("\n");
    if (lines.length > count || tail >= text.length) return lines.slice(-count);
  }
}

export function appendBounded(buffer: string, text: string, limit: number): string {
  const joined = buffer + text;
  return joined.length > limit ? joined.slice(joined.length - limit) : joined;
}

const loadPromptPatterns = [/please enter the corresponding number to load one of your saves\./i, /1\.[ \t]*load save game 1\./i];

// The last characters of the stripped text, from a raw tail that grows until it holds them; a little more is
// stripped than is kept, so that a code cut at the tail's start never shows.
export function cleanedTail(text: string, count: number): string {
  for (let raw = count * 2; ; raw *= 2) {
    const stripped = stripTerminalCodes(text.slice(-raw));
    if (stripped.length >= count + 64 || raw >= text.length) return stripped.slice(-count);
  }
}

export function loadSlotPromptOnScreen(terminalOutputBuffer: string): boolean {
  return loadSlotPromptIn(cleanedTail(terminalOutputBuffer, loadPromptTail));
}

// The same for the buffer's last 3,000 stripped characters, already at hand.
export const loadSlotPromptIn = (strippedTail: string) => loadPromptPatterns.some((pattern) => pattern.test(strippedTail));

const goodbyePattern = /\b(?:thank you for playing|come back soon)\b/i;
const pausePattern = /\bpress any key to continue(?:[ \t]*\.){0,3}/i;

export function gameEndOnScreen(terminalOutputBuffer: string): boolean {
  return gameEndIn(cleanedTail(terminalOutputBuffer, gameEndTail));
}

// The same for the buffer's last 8,000 stripped characters, already at hand.
export const gameEndIn = (strippedTail: string) => goodbyePattern.test(strippedTail) && pausePattern.test(strippedTail);

export function gameLoadedIn(stripped: string): boolean {
  return /\bgame loaded\./i.test(stripped);
}

const isBackspace = (ch: string) => ch === "\b" || ch === "\x7f";
const isLineEnd = (ch: string) => ch === "\r" || ch === "\n";
const isPrintable = (ch: string) => ch >= " " && ch !== "\x7f";

export interface LineEditor {
  buffer: string;
}

export type LineEvent = { kind: "line"; line: string } | { kind: "edit" };

// Follows one typed line through an input event; every completed, non-empty line comes back trimmed and lower-cased.
export function feedTypedText(editor: LineEditor, text: string): LineEvent[] {
  const events: LineEvent[] = [];
  for (const ch of text) {
    if (isBackspace(ch)) {
      editor.buffer = editor.buffer.slice(0, -1);
      events.push({ kind: "edit" });
    } else if (isLineEnd(ch)) {
      const line = editor.buffer.trim().toLowerCase();
      editor.buffer = "";
      if (line !== "") events.push({ kind: "line", line });
    } else if (isPrintable(ch)) {
      editor.buffer += ch;
      events.push({ kind: "edit" });
    }
  }
  return events;
}
