// The session's output as its readers take it: the raw text cut to its last 250,000 characters and the same
// text stripped of terminal codes, each kept in pieces so that an append copies no more than a piece. Every
// reader asks for the tail it needs; a tail, once made, is shared by all readers until the next payload.
import { extractCurrentRoomRawOutput } from "./output/coloured-text.ts";
import { stripTerminalCodes, terminalOutputLimit } from "./terminal-text.ts";

// Small payloads (an echoed key, a prompt) join the piece before them up to this size.
const pieceSize = 8_192;

class PieceText {
  private pieces: string[] = [];
  private held = 0;
  private whole: string | null = "";

  constructor(private readonly limit: number) {}

  get length(): number {
    return Math.min(this.held, this.limit);
  }

  append(text: string): void {
    if (text === "") return;
    const last = this.pieces.length - 1;
    if (last >= 0 && this.pieces[last].length + text.length <= pieceSize) this.pieces[last] += text;
    else this.pieces.push(text);
    this.held += text.length;
    while (this.pieces.length > 1 && this.held - this.pieces[0].length >= this.limit) this.held -= this.pieces.shift()!.length;
    this.whole = null;
  }

  clear(): void {
    this.pieces = [];
    this.held = 0;
    this.whole = "";
  }

  // The last `count` characters, joined from the pieces that hold them.
  tail(count: number): string {
    const wanted = Math.min(Math.max(0, Math.floor(count)), this.length);
    if (wanted === 0) return "";
    if (this.whole !== null) return this.whole.slice(this.whole.length - wanted);
    if (wanted >= this.length) return this.text();
    let first = this.pieces.length - 1;
    let joined = this.pieces[first].length;
    while (joined < wanted && first > 0) joined += this.pieces[--first].length;
    // Only the end of the first piece is wanted; the whole text, read once, may be that piece.
    const start = this.pieces[first].slice(joined - wanted);
    return first === this.pieces.length - 1 ? start : start + this.pieces.slice(first + 1).join("");
  }

  text(): string {
    if (this.whole === null) {
      const joined = this.pieces.join("");
      this.whole = joined.length > this.limit ? joined.slice(joined.length - this.limit) : joined;
      this.pieces = this.whole === "" ? [] : [this.whole];
      this.held = this.whole.length;
    }
    return this.whole;
  }
}

// An unfinished code at the end of a payload: its rest comes with the next one. A CR waits too, for a LF.
const unfinishedEnd = /(?:\x1b(?:\[[0-?]*[ -/]*)?|\r)$/;

// What a reader of the output takes from it.
export interface OutputTails {
  readonly length: number;
  tail(count: number): string;
  strippedTail(count: number): string;
  strippedTailLines(count: number): string[];
  currentRoomRaw(): string;
}

// A state that holds its output this way and still offers it whole, for readers that need it all.
export interface HoldsOutput {
  readonly output: GameOutput;
  terminalOutputBuffer: string;
}

export function holdingOutput(): HoldsOutput {
  const output = new GameOutput();
  return {
    output,
    get terminalOutputBuffer() {
      return output.text();
    },
    set terminalOutputBuffer(text: string) {
      output.replace(text);
    },
  };
}

export class GameOutput implements OutputTails {
  private readonly raw = new PieceText(terminalOutputLimit);
  private readonly plain = new PieceText(terminalOutputLimit);
  // Raw text not yet stripped into `plain`, because a code or a line end may run on into the next payload.
  private pending = "";
  private readonly rawTails = new Map<number, string>();
  private readonly plainTails = new Map<number, string>();
  private roomBlock: string | null = null;
  private readonly readings = new Map<string, unknown>();

  get length(): number {
    return this.raw.length;
  }

  append(payload: string): void {
    if (payload === "") return;
    this.raw.append(payload);
    const text = this.pending + payload;
    const cut = unfinishedEnd.exec(text);
    const ready = cut ? text.slice(0, cut.index) : text;
    this.pending = cut ? text.slice(cut.index) : "";
    // A pending text that never ends (a run of lone ESCs) is stripped as it stands.
    if (this.pending.length > 256) {
      this.plain.append(stripTerminalCodes(ready + this.pending));
      this.pending = "";
    } else this.plain.append(stripTerminalCodes(ready));
    this.forgetTails();
  }

  // Puts a text in place of all that was held, as a new session or a test does.
  replace(text: string): void {
    this.raw.clear();
    this.plain.clear();
    this.pending = "";
    this.forgetTails();
    this.append(text.length > terminalOutputLimit ? text.slice(text.length - terminalOutputLimit) : text);
  }

  private forgetTails(): void {
    this.rawTails.clear();
    this.plainTails.clear();
    this.roomBlock = null;
    this.readings.clear();
  }

  // A reading of the output made once per payload, whoever asks for it first.
  shared<T>(name: string, read: (output: GameOutput) => T): T {
    if (!this.readings.has(name)) this.readings.set(name, read(this));
    return this.readings.get(name) as T;
  }

  // The whole raw buffer: a copy of a quarter of a million characters, made only when a reader needs it all.
  text(): string {
    return this.raw.text();
  }

  // The last `count` raw characters; the first of them may be inside a code.
  tail(count: number): string {
    let tail = this.rawTails.get(count);
    if (tail === undefined) {
      tail = this.raw.tail(count);
      this.rawTails.set(count, tail);
    }
    return tail;
  }

  // The last `count` characters of the stripped buffer, as stripTerminalCodes of the whole buffer gives them.
  strippedTail(count: number): string {
    if (count <= 0) return "";
    let tail = this.plainTails.get(count);
    if (tail === undefined) {
      const open = this.pending === "" ? "" : stripTerminalCodes(this.pending);
      tail = (this.plain.tail(Math.max(0, count - open.length)) + open).slice(-count);
      this.plainTails.set(count, tail);
    }
    return tail;
  }

  // The last `count` lines of the stripped buffer, from a tail that grows until it holds them.
  strippedTailLines(count: number): string[] {
    for (let size = 16_384; ; size *= 4) {
      const tail = this.strippedTail(size);
      const lines = tail.split("\n");
      if (lines.length > count || tail.length < size) return lines.slice(-count);
    }
  }

  // The raw text from the latest room title on (all of it when there is none), as extractCurrentRoomRawOutput
  // reads the whole buffer; a title on a tail's first line may be cut, so such a find grows the tail.
  currentRoomRaw(): string {
    if (this.roomBlock === null) {
      for (let size = 20_000; ; size *= 4) {
        const tail = this.tail(size);
        const block = extractCurrentRoomRawOutput(tail);
        if (block.length < tail.length || tail.length < size || tail.length >= this.length) {
          this.roomBlock = block;
          break;
        }
      }
    }
    return this.roomBlock;
  }
}
