// The console text watchers: terminal codes stripped, typed lines followed, the load prompt and the goodbye found.
import assert from "node:assert/strict";
import { test } from "node:test";
import { appendBounded, feedTypedText, gameEndOnScreen, gameLoadedIn, loadSlotPromptOnScreen, stripTerminalCodes } from "../../src/terminal-text.ts";

test("terminal codes, carriage returns and NULs are stripped", () => {
  assert.equal(stripTerminalCodes("\x1b[93mYou see\x1b[0m a \x1b[1;34mrat\x1b[m.\r\nNext\rline\0"), "You see a rat.\nNext\nline");
  assert.equal(stripTerminalCodes("\x1b[2J\x1b[H\x1b[?25lTitle"), "Title");
  assert.equal(stripTerminalCodes("a\x1b]0;title\x07b"), "a\x1b]0;title\x07b");
});

test("buffers keep only their last characters", () => {
  assert.equal(appendBounded("abcdef", "gh", 5), "defgh");
  assert.equal(appendBounded("", "ab", 5), "ab");
});

test("typed text becomes lines the way the game reads them", () => {
  const editor = { buffer: "" };
  const lines = (text: string) => feedTypedText(editor, text).flatMap((event) => (event.kind === "line" ? [event.line] : []));
  assert.deepEqual(lines("n\x7f2\r"), ["2"]);
  assert.deepEqual(lines("  LOAD Game \r\r"), ["load game"]);
  assert.deepEqual(lines("lo"), []);
  assert.deepEqual(lines("ok\x1b[A\n"), ["look[a"], "control characters are dropped, the rest kept");
  assert.deepEqual(lines("ab\b\bxy\n"), ["xy"]);
});

test("the load-slot prompt is found in the tail of the output", () => {
  assert.ok(loadSlotPromptOnScreen("\x1b[93mPlease enter the corresponding number to load one of your saves.\x1b[0m\r\n"));
  assert.ok(loadSlotPromptOnScreen("1.   LOAD SAVE GAME 1.\r\n2. Load save game 2."));
  assert.ok(!loadSlotPromptOnScreen("1. New game\r\n2. Load game\r\n3. Quit"));
  assert.ok(!loadSlotPromptOnScreen("Please enter the corresponding number to load one of your saves." + "x".repeat(3_000)));
});

test("the game-end close needs the goodbye and the pause prompt, even split across payloads", () => {
  const goodbye = "Thank you for playing. \r\nCome back soon!\r\n";
  assert.ok(!gameEndOnScreen(goodbye));
  let buffer = appendBounded(goodbye, "Press any key to con", 250_000);
  assert.ok(!gameEndOnScreen(buffer));
  buffer = appendBounded(buffer, "tinue . . . ", 250_000);
  assert.ok(gameEndOnScreen(buffer));
  assert.ok(gameEndOnScreen("come back soon\nPRESS ANY KEY TO CONTINUE..."));
  assert.ok(!gameEndOnScreen("Press any key to continue . . . "));
  assert.ok(!gameEndOnScreen("thank you for playingxyz press any key to continue"));
});

test("\"Game loaded.\" is found as words in any case", () => {
  assert.ok(gameLoadedIn("Slot 2.\nGAME LOADED.\n"));
  assert.ok(!gameLoadedIn("Savegame loaded."));
});
