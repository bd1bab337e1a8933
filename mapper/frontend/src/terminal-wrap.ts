// Breaks the game's long lines at word boundaries for a terminal narrower than they are, keeping its escape codes whole.
const csiSequence = /^\x1b\[([0-9;?]*)[ -\/]*([@-~])/;
const oscSequence = /^\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)/;

type Token = { kind: "escape"; text: string; final: string; params: string } | { kind: "control"; text: string } | { kind: "char"; text: string };

function nextToken(text: string, at: number): Token {
  const ch = text[at];
  if (ch === "\x1b") {
    const rest = text.slice(at, at + 64);
    const csi = csiSequence.exec(rest);
    if (csi) return { kind: "escape", text: csi[0], final: csi[2], params: csi[1] };
    const osc = oscSequence.exec(rest);
    if (osc) return { kind: "escape", text: osc[0], final: "", params: "" };
    return { kind: "escape", text: text.slice(at, at + 2), final: "", params: "" };
  }
  if (ch < " " || ch === "\x7f") return { kind: "control", text: ch };
  const code = text.codePointAt(at) ?? 0;
  return { kind: "char", text: String.fromCodePoint(code) };
}

function tokens(text: string): Token[] {
  const out: Token[] = [];
  for (let at = 0; at < text.length; ) {
    const token = nextToken(text, at);
    out.push(token);
    at += token.text.length;
  }
  return out;
}

const isSpace = (token: Token) => token.kind === "char" && token.text === " ";
const isBackspace = (token: Token) => token.kind === "control" && token.text === "\b";
const spaceToken: Token = { kind: "char", text: " " };
const isWordChar = (token: Token) => token.kind === "char" && token.text !== " ";

export class WordWrap {
  // The cursor's column as the terminal will have it once everything fed so far is drawn; cols means "wrap pending".
  private col = 0;
  private inWord = false;
  // A space met at the margin at the very end of a chunk: whether it is drawn depends on what comes next.
  private heldSpace = false;

  constructor(private readonly columns: () => number) {}

  reset(): void {
    this.col = 0;
    this.inWord = false;
    this.heldSpace = false;
  }

  feed(text: string): string {
    const cols = Math.max(1, this.columns());
    const list = tokens(text);
    let out = "";
    if (this.heldSpace) {
      this.heldSpace = false;
      if (list.length > 0 && isBackspace(list[0])) out += this.take(spaceToken, cols);
    }
    for (let i = 0; i < list.length; i++) {
      const token = list[i];
      if (isWordChar(token) && !this.inWord) {
        const width = this.wordWidth(list, i);
        if (this.col > 0 && this.col + width > cols && width <= cols) {
          out += "\r\n";
          this.col = 0;
        }
      }
      // The break goes where the space would start the next line. The line editor, though, wraps its echo
      // itself with a space and a backspace at the margin: that space must reach the terminal.
      if (isSpace(token) && this.col >= cols) {
        if (i + 1 === list.length) this.heldSpace = true;
        else if (isBackspace(list[i + 1])) out += this.take(token, cols);
        continue;
      }
      out += this.take(token, cols);
    }
    return out;
  }

  private take(token: Token, cols: number): string {
    this.advance(token, cols);
    return token.text;
  }

  // The printed width of the word starting at i, up to the end of what was fed.
  private wordWidth(list: readonly Token[], i: number): number {
    let width = 0;
    for (let j = i; j < list.length && (isWordChar(list[j]) || list[j].kind === "escape"); j++) if (list[j].kind === "char") width += 1;
    return width;
  }

  private advance(token: Token, cols: number): void {
    if (token.kind === "char") {
      if (this.col >= cols) this.col = 0;
      this.col += 1;
      this.inWord = token.text !== " ";
      return;
    }
    if (token.kind === "control") {
      this.inWord = false;
      if (token.text === "\r") this.col = 0;
      else if (token.text === "\b") this.col = Math.max(0, Math.min(this.col, cols - 1) - 1);
      else if (token.text === "\t") this.col = Math.min(cols - 1, (Math.floor(this.col / 8) + 1) * 8);
      return;
    }
    this.moveByEscape(token, cols);
  }

  // The cursor moves the game makes: home and clear, a column, left and right.
  private moveByEscape(token: Extract<Token, { kind: "escape" }>, cols: number): void {
    const numbers = token.params.split(";").map((part) => Number.parseInt(part, 10));
    const first = Number.isFinite(numbers[0]) && numbers[0] > 0 ? numbers[0] : 1;
    const moves: Record<string, () => number> = {
      H: () => (Number.isFinite(numbers[1]) && numbers[1] > 0 ? numbers[1] : 1) - 1,
      f: () => (Number.isFinite(numbers[1]) && numbers[1] > 0 ? numbers[1] : 1) - 1,
      G: () => first - 1,
      C: () => this.col + first,
      D: () => Math.min(this.col, cols - 1) - first,
    };
    const move = moves[token.final];
    if (!move) return;
    this.col = Math.max(0, Math.min(cols - 1, move()));
    this.inWord = false;
  }
}
