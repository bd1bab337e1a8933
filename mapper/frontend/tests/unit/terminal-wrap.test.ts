// Word wrapping for a narrow terminal: where the breaks fall, escape codes kept whole, and the column carried between chunks.
import assert from "node:assert/strict";
import { test } from "node:test";
import { WordWrap } from "../../src/terminal-wrap.ts";

// The rows a terminal with autowrap shows for the text, escape codes dropped and trailing spaces trimmed.
function screen(text: string, cols: number): string[] {
  const rows: string[][] = [[]];
  let row = 0;
  let col = 0;
  for (const part of text.replace(/\x1b\[[0-9;?]*[@-~]/g, "")) {
    if (part === "\r") col = 0;
    else if (part === "\b") col = Math.max(0, Math.min(col, cols - 1) - 1);
    else if (part === "\n") {
      row += 1;
      rows[row] ??= [];
    } else {
      if (col >= cols) {
        col = 0;
        row += 1;
        rows[row] ??= [];
      }
      rows[row][col] = part;
      col += 1;
    }
  }
  return rows.map((cells) => Array.from(cells, (cell) => cell ?? " ").join("").trimEnd());
}

const wrapped = (cols: number, ...chunks: string[]) => {
  const wrap = new WordWrap(() => cols);
  return chunks.map((chunk) => wrap.feed(chunk)).join("");
};

test("long lines break between words, a word wider than the terminal still splits, short lines pass unchanged", () => {
  const cases: Array<{ cols: number; chunks: string[]; rows: string[] }> = [
    { cols: 20, chunks: ["the quick brown fox jumps over the lazy dog\r\n"], rows: ["the quick brown fox", "jumps over the lazy", "dog", ""] },
    { cols: 10, chunks: ["a \x1b[93msmall pouch\x1b[0m lies here"], rows: ["a small", "pouch lies", "here"] },
    { cols: 8, chunks: ["abcdefghijklmnop"], rows: ["abcdefgh", "ijklmnop"] },
    { cols: 5, chunks: ["abcde\r\nfg"], rows: ["abcde", "fg"] },
    { cols: 8, chunks: ["hello ", "world"], rows: ["hello", "world"] },
    { cols: 12, chunks: ["\x1b[2J\x1b[Hone two three four"], rows: ["one two", "three four"] },
  ];
  for (const { cols, chunks, rows } of cases) assert.deepEqual(screen(wrapped(cols, ...chunks), cols), rows, JSON.stringify(chunks));
  const title = "[ Please type in the corresponding number.                                            ]\r\n";
  assert.equal(wrapped(90, title, title), title + title);
});

test("escape codes stay whole and the cursor's moves are followed", () => {
  const out = wrapped(10, "\x1b[0;35m>\x1b[0m \x1b[92mferal rat\x1b[0m attacks");
  assert.equal(out, "\x1b[0;35m>\x1b[0m \x1b[92mferal \r\nrat\x1b[0m \r\nattacks");
  assert.deepEqual(screen(out, 10), ["> feral", "rat", "attacks"]);
  assert.equal(wrapped(10, "abcdefgh\x1b[3Gxy zzzzzz"), "abcdefgh\x1b[3Gxy \r\nzzzzzz", "a column move counts from where it lands");
  assert.equal(wrapped(10, "abcdefgh\x1b[3Gxy zzzz"), "abcdefgh\x1b[3Gxy zzzz");
});

test("a typed line past the margin goes on on the next row: the line editor's space and backspace reach the terminal", () => {
  // The game's prompt, then each typed digit echoed on its own; the 88th fills the last of 89 columns, and the
  // editor follows it with a space and a backspace so that the terminal moves to the next row.
  const prompt = "\x1b[0m\x1b[0;35m>\x1b[0m\r\x1b[K\x1b[0m\x1b[0;35m>\x1b[0m";
  const typed = Array.from({ length: 100 }, (_, i) => String((i + 1) % 10));
  const echoes = typed.map((digit, i) => (i === 87 ? `${digit} \b` : digit));
  const expected = [`>${typed.slice(0, 88).join("")}`, typed.slice(88).join("")];
  assert.deepEqual(screen(wrapped(89, prompt, ...echoes), 89), expected);
  const split = [...echoes.slice(0, 87), "8 ", "\b", ...echoes.slice(88)];
  assert.deepEqual(screen(wrapped(89, prompt, ...split), 89), expected, "the space and the backspace in two chunks");
  assert.deepEqual(screen(wrapped(89, prompt, echoes.join("")), 89), expected, "the whole echo in one chunk");
  assert.equal(wrapped(4, "abcd efgh"), "abcdefgh", "a space at the margin in the game's own text is still the break");
  assert.equal(wrapped(4, "abcd ", "efgh"), "abcdefgh", "also when it ends a chunk");
});
