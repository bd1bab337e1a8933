// Readings of the output buffer that look only at its end give what a reading of the whole buffer gives: the
// room's output from its title, the last lines and characters stripped, the newest notice and the stow container.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { type HoldsOutput, holdingOutput } from "../../src/game-output.ts";
import { EncounterWatcher, type EncounterState, idleCard } from "../../src/combat/encounter-card.ts";
import { ContainerInspector, emptyInspection, type InspectorState } from "../../src/inventory/container-inspection.ts";
import { latestRoomOutputBlock } from "../../src/map/route.ts";
import { extractCurrentRoomRawOutput } from "../../src/output/coloured-text.ts";
import { isRoomTitleLine } from "../../src/room-title.ts";
import { appendBounded, cleanedTail, cleanedTailLines, stripTerminalCodes, terminalOutputLimit } from "../../src/terminal-text.ts";

const here = path.dirname(fileURLToPath(import.meta.url));
const fixture = (name: string) => readFileSync(path.join(here, "..", "fixtures", name), "utf8");
const ride = fixture("station-lift-ride.txt");
const fight = fixture("rat-hollow-fight.txt");

// The readings as they were written over the whole text, kept here to compare with.
const roomTitle = /^\[[^\]\n]+ - [^\]\n]+\]$/;
function wholeRoomRawOutput(raw: string): string {
  const lines = raw.split("\n");
  for (let i = lines.length - 1; i >= 0; i--) if (isRoomTitleLine(lines[i], roomTitle)) return lines.slice(i).join("\n");
  return raw;
}
function wholeRoomBlock(buffer: string): string {
  const rawLines = buffer.slice(-20_000).split(/\r\n?|\n/);
  const lines = rawLines.map(stripTerminalCodes);
  for (let index = lines.length - 1; index >= 0; index--) if (isRoomTitleLine(rawLines[index], /^\[[^\]\n]*-[^\]\n]*\]$/)) return lines.slice(index).join("\n");
  return lines.join("\n");
}

const filler = (length: number, line = "\x1b[0;90mThe wind picks up.\x1b[0m\r\n") => line.repeat(Math.ceil(length / line.length)).slice(0, length);
const full = (...ends: string[]) => appendBounded(filler(terminalOutputLimit), ends.join(""), terminalOutputLimit);

// Texts that end in the ways the buffer does: a title just shown, one long ago, none, cut codes and line ends.
const cases: Array<[id: string, text: string]> = [
  ["empty", ""],
  ["a title alone", "\x1b[0;94m[\x1b[0m\x1b[0;35mLift Nexus 3rd Floor\x1b[0m\x1b[0;94m]"],
  ["the lift ride", ride],
  ["the fight", fight],
  ["the ride then the fight", ride + fight],
  ["a full buffer ending in the ride", full(ride)],
  ["a full buffer ending in the fight", full(ride, fight)],
  ["a title long before the end", full(ride, filler(60_000))],
  ["no title at all", full()],
  ["a line break first", `\n${ride}`],
  ["blank lines at the end", `${ride}\r\n\r\n\n`],
  ["a cut code and a cut line end", `[0;33mnorth\x1b[0m\n${ride.slice(0, 900)}\r`],
  ["lone carriage returns", ride.replace(/\r\n/g, "\r")],
  ["long lines", full("x".repeat(40_000), "\r\n", ride, "y".repeat(30_000))],
];

test("the room's raw output read from the end is the one read over every line", () => {
  for (const [id, text] of cases) assert.equal(extractCurrentRoomRawOutput(text), wholeRoomRawOutput(text), id);
});

test("the stripped room block of the last 20,000 characters is unchanged", () => {
  for (const [id, text] of cases) assert.equal(latestRoomOutputBlock(text), wholeRoomBlock(text), id);
});

test("the last lines and the last characters of the stripped buffer are the whole buffer's", () => {
  for (const [id, text] of cases) {
    for (const count of [1, 160, 5_000]) assert.deepEqual(cleanedTailLines(text, count), stripTerminalCodes(text).split("\n").slice(-count), `${id}, ${count} lines`);
    for (const count of [3_000, 8_000]) assert.equal(cleanedTail(text, count), stripTerminalCodes(text).slice(-count), `${id}, ${count} characters`);
  }
});

function encounterHarness(): { state: EncounterState & HoldsOutput; feed(chunk: string): void } {
  const state: EncounterState & HoldsOutput = Object.assign(holdingOutput(), {
    encounterCard: idleCard(),
    battleState: { inBattle: true, actionStateChanged: false },
    terminalOutputTotal: 0,
    pendingHostileAttackCountsByRoom: new Map(),
    engagedHostileAttackCountsByRoom: new Map(),
  });
  let now = 1_000;
  const watcher = new EncounterWatcher(state, { currentRoom: () => "rat hollow", inSpaceStation: () => false, acceptKills: () => [], nowMs: () => (now += 20_000) });
  const feed = (chunk: string) => {
    state.terminalOutputBuffer = appendBounded(state.terminalOutputBuffer, chunk, terminalOutputLimit);
    state.terminalOutputTotal += chunk.length;
    watcher.update(chunk);
  };
  return { state, feed };
}

test("in a fight at the end of a full buffer, the newest notice adds its creature once, an old unhandled one none", () => {
  const h = encounterHarness();
  h.feed("Out of the corner of your eye you notice a forest goblin.\r\n");
  h.feed(filler(terminalOutputLimit - 10_000));
  h.feed("Out of the corner of your eye you notice a zombie\r\n");
  h.feed(filler(20_000));
  const labels = () => h.state.encounterCard.galleryItems.map((tile) => tile.label);
  assert.deepEqual(labels(), ["Forest Goblin", "Zombie"]);
  h.feed(`\x1b[0;90mA twig snaps.\x1b[0m\r\nOut of the corner of your eye you notice \x1b[0;92ma feral rat\x1b[0m.\r\n`);
  assert.deepEqual(labels(), ["Forest Goblin", "Zombie", "Feral Rat"]);
  // A payload that ends in the middle of a notice's line: the name is read as far as it has come.
  h.feed("Out of the corner of your eye you notice the spe");
  h.feed("ctre.\r\n");
  assert.deepEqual(labels(), ["Forest Goblin", "Zombie", "Feral Rat", "Spectre"], "the cut name is read once, as far as it came");
});

function inspector(): { state: InspectorState & HoldsOutput; feed(chunk: string): void; redraws: number[] } {
  const state = Object.assign(holdingOutput(), { terminalOutputTotal: 0, containerInspection: emptyInspection(), gameRunning: true });
  const redraws: number[] = [];
  const inspect = new ContainerInspector({
    state,
    sendRawInput() {},
    focusTerminal() {},
    redraw: () => redraws.push(1),
    awaitingWaitHours: () => false,
    setTimer: () => 0,
    clearTimer() {},
    nowMs: () => 0,
  });
  const feed = (chunk: string) => {
    state.terminalOutputBuffer = appendBounded(state.terminalOutputBuffer, chunk, terminalOutputLimit);
    state.terminalOutputTotal += chunk.length;
    inspect.updateSelectedStowContainerFromOutput(chunk);
  };
  return { state, feed, redraws };
}

test("the stow container is the last one the game named, also when its line came in two payloads", () => {
  const h = inspector();
  h.feed("Your current stow container is: large pouch.\r\n1. backpack\r\n");
  assert.equal(h.state.containerInspection.selectedStowContainer, "large pouch");
  h.feed(filler(terminalOutputLimit));
  assert.equal(h.state.containerInspection.selectedStowContainer, "large pouch", "kept once its line has left the buffer");
  h.feed("Your current stow container is: \x1b[0;33mback");
  h.feed("pack\x1b[0m.\r\n");
  assert.equal(h.state.containerInspection.selectedStowContainer, "backpack");
  assert.equal(h.redraws.length, 3);
});
