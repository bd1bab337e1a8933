// The session's output kept in pieces reads as the one bounded buffer did: after any run of payloads, cut
// anywhere (inside a code, between CR and LF), its text, its tails, its stripped tails and its room block
// are those of the whole text, and it never holds more than the buffer's 250,000 characters.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { createAppState } from "../../src/app-state.ts";
import { GameOutput } from "../../src/game-output.ts";
import { extractCurrentRoomRawOutput } from "../../src/output/coloured-text.ts";
import { appendBounded, stripTerminalCodes, terminalOutputLimit } from "../../src/terminal-text.ts";

const here = path.dirname(fileURLToPath(import.meta.url));
const fixture = (name: string) => readFileSync(path.join(here, "..", "fixtures", name), "utf8");
const ride = fixture("station-lift-ride.txt");
const fight = fixture("rat-hollow-fight.txt");
const death = fixture("boss-rat-death-respawn.txt");
const evening = ride + fight + death;

// Cuts a text into payloads of the given sizes in turn, as the pseudo-console's reads may fall.
function cut(text: string, sizes: readonly number[]): string[] {
  const payloads: string[] = [];
  for (let at = 0, i = 0; at < text.length; i += 1) {
    const size = sizes[i % sizes.length];
    payloads.push(text.slice(at, at + size));
    at += size;
  }
  return payloads;
}

// Every fixture cut at each character once, so that some cut falls in each code and between each CR and LF.
const awkward = [1, 2, 3, 5, 7, 11, 13, 64, 1_000, 4_096];

function expectSame(output: GameOutput, whole: string, id: string): void {
  const stripped = stripTerminalCodes(whole);
  assert.equal(output.text(), whole, `${id}: the text`);
  assert.ok(output.text().length <= terminalOutputLimit, `${id}: within the cap`);
  for (const count of [1, 80, 3_000, 8_000, 20_000, 300_000]) assert.equal(output.tail(count), whole.slice(-count), `${id}: raw tail ${count}`);
  // The buffer's first line may be cut inside a code: what is compared lies past it.
  const plainSpan = Math.max(0, stripped.length - 200);
  for (const count of [1, 80, 3_000, 8_000]) {
    const wanted = Math.min(count, plainSpan);
    assert.equal(output.strippedTail(wanted), stripped.slice(stripped.length - wanted), `${id}: stripped tail ${wanted}`);
  }
  const lines = stripped.split("\n");
  if (lines.length > 161) assert.deepEqual(output.strippedTailLines(160), lines.slice(-160), `${id}: the last 160 lines`);
  assert.equal(output.currentRoomRaw(), extractCurrentRoomRawOutput(whole), `${id}: the room's raw output`);
}

test("payloads cut anywhere read as the whole text does, tails and stripped tails alike", () => {
  for (const [id, text] of [
    ["the ride", ride],
    ["the fight", fight],
    ["a death and the respawn", death],
    ["lone carriage returns", evening.replace(/\r\n/g, "\r")],
  ] as const) {
    for (const size of awkward) {
      const output = new GameOutput();
      let whole = "";
      for (const payload of cut(text, [size])) {
        output.append(payload);
        whole += payload;
        if (size < 64) continue;
        expectSame(output, whole, `${id} in payloads of ${size}`);
      }
      expectSame(output, whole, `${id} in payloads of ${size}, at the end`);
    }
  }
});

test("an evening's output stays within 250,000 characters and its readings stay the whole buffer's", () => {
  const output = new GameOutput();
  let whole = "";
  const payloads = cut(evening.repeat(60), [1, 700, 3, 9_000, 2, 40_000, 5, 180]);
  payloads.forEach((payload, index) => {
    output.append(payload);
    whole = appendBounded(whole, payload, terminalOutputLimit);
    if (index % 97 === 0) expectSame(output, whole, `after payload ${index}`);
  });
  assert.ok(whole.length === terminalOutputLimit, "the evening fills the buffer");
  expectSame(output, whole, "at the end");
  // A reader that asks for all of it and then more payloads: the joined text is cut again at the cap.
  output.append(death);
  whole = appendBounded(whole, death, terminalOutputLimit);
  expectSame(output, whole, "after the whole was read");
});

test("a tail read twice before the next payload is the same string, and the next payload renews it", () => {
  const output = new GameOutput();
  output.append(death);
  assert.equal(output.strippedTail(8_000), output.strippedTail(8_000));
  const before = output.strippedTail(8_000);
  output.append("\x1b[0;35m>\x1b[0m");
  assert.equal(output.strippedTail(8_000), `${before}>`.slice(-8_000));
  assert.equal(output.tail(3), "[0m");
});

test("a code that never ends and a text put in place of the buffer are kept, never lost", () => {
  const output = new GameOutput();
  const endless = `\x1b[${"1;".repeat(400)}`;
  output.append(endless);
  output.append("You wait.\r\n");
  assert.equal(output.text(), `${endless}You wait.\r\n`);
  assert.ok(output.strippedTail(20).endsWith("You wait.\n"), "text after it is read");
  output.replace("x".repeat(terminalOutputLimit + 10));
  assert.equal(output.text().length, terminalOutputLimit);
  output.replace("");
  assert.equal(output.text(), "");
  assert.equal(output.strippedTail(10), "");
  assert.deepEqual(output.strippedTailLines(5), [""]);
});

test("the app state's output buffer is the pieces joined, and a test may still set it whole", () => {
  const state = createAppState(null);
  state.output.append(ride);
  state.output.append(fight);
  assert.equal(state.terminalOutputBuffer, ride + fight);
  state.terminalOutputBuffer += "\r\n> ";
  assert.equal(state.output.tail(4), "\r\n> ");
  assert.equal(state.output.strippedTail(3), "\n> ");
});

test("a shared reading is made once for a payload, whoever asks, and anew after the next", () => {
  const output = new GameOutput();
  output.append(fight);
  let made = 0;
  const read = () =>
    output.shared("last line", (held) => {
      made += 1;
      return held.strippedTailLines(1)[0];
    });
  assert.equal(read(), read());
  assert.equal(made, 1);
  output.append("You wait.");
  assert.equal(read(), "You wait.");
  assert.equal(made, 2);
  output.replace("");
  assert.equal(read(), "");
  assert.equal(made, 3, "a text put in place is a new payload too");
});
