// The room output as the real game prints it: titles without a " - ", its other bracketed lines, and names
// coloured word by word. The fixture is the game's own output: a look in the square, then the lift ridden up.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { emptyMapState, newLocation } from "../../src/map/map-state.ts";
import { latestRoomOutputBlock } from "../../src/map/route.ts";
import { extractColouredText, extractCurrentRoomRawOutput } from "../../src/output/coloured-text.ts";
import { parseAlsoHereItemsFromLatestBlock } from "../../src/output/nearby-items.ts";
import { travelExits } from "../../src/travel/travel-lists.ts";

const here = path.dirname(fileURLToPath(import.meta.url));
const ride = readFileSync(path.join(here, "../fixtures/station-lift-ride.txt"), "utf8");
const upTo = (text: string) => ride.slice(0, ride.indexOf(text) + text.length);
const square = upTo("common\x1b[0m \x1b[0;33mbandages\x1b[0m.\r\n");

// The game's other bracketed lines: the fight's balance and stamina line, the stamina line after a rest.
const grey = (text: string) => `\x1b[0;90m${text}\x1b[0m`;
const statusLines = [`[${grey("You are balanced and ")}${grey("your stamina is ok.")}]\r\n`, `[${grey("You are tired.")}]\r\n`];

test("the station's titles, printed without a \" - \", start the room's output, and the game's other bracketed lines do not", () => {
  const floors: Array<[string, string]> = [
    ["[Lift Nexus 3rd Floor]", "Also here is nothing.\r\n\x1b[0;90mreturned."],
    ["[Lift Nexus 2nd Floor]", "carry you between the floors.\r\n\x1b[0;94m<\x1b[0m\x1b[0;95mExits: \x1b[0m\x1b[0;33mexit\x1b[0m\x1b[0;95m, \x1b[0m\x1b[0;33mup"],
    ["[Lift Nexus 1st Floor]", ""],
  ];
  for (const [title, end] of floors) {
    for (const after of ["", ...statusLines]) {
      const output = (end === "" ? ride : upTo(end)) + after;
      assert.ok(latestRoomOutputBlock(output).startsWith(`${title}\n`), `${title} then ${JSON.stringify(after)}`);
      assert.ok(extractCurrentRoomRawOutput(output).startsWith(`\x1b[0;94m[\x1b[0m\x1b[0;35m${title.slice(1, -1)}`), title);
    }
  }
  assert.ok(latestRoomOutputBlock(square).startsWith("[Thornwick Village - Village Square]\n"), "a title with a dash, as before");
  assert.ok(latestRoomOutputBlock(`[${grey("You are tired.")}]\r\n`).startsWith("[You are tired.]"), "no title at all: the whole text");
});

test("the Travel panel's exits on the station's first floor are the ones the game shows there", () => {
  const map = emptyMapState();
  for (const [key, exits] of [["lift - lift nexus 2nd floor", ["north", "up", "down"]], ["lift - lift nexus 1st floor", ["north", "down"]]] as const) {
    const room = newLocation(key, "space station", 1);
    room.exits = [...exits];
    map.locations.set(key, room);
  }
  map.currentLocation = "lift - lift nexus 1st floor";
  const block = latestRoomOutputBlock(ride + statusLines[0]);
  assert.deepEqual(travelExits(block, map), ["exit", "down"]);
});

test("names the game colours word by word keep their spaces: one item alone, two items, and a run of words", () => {
  const alone = square.replace(", a \x1b[0;33mcommon\x1b[0m \x1b[0;33mbandages\x1b[0m", "");
  assert.deepEqual(parseAlsoHereItemsFromLatestBlock(extractCurrentRoomRawOutput(alone)), ["small pouch"]);
  assert.deepEqual(parseAlsoHereItemsFromLatestBlock(extractCurrentRoomRawOutput(square)), ["small pouch", "common bandages"]);
  const cases: Array<[string, string]> = [
    ["\x1b[0;33msmall\x1b[0m \x1b[0;33mpouch\x1b[0m.", "small pouch"],
    ["a \x1b[0;92mferal\x1b[0m \x1b[0;92mrat\x1b[0m leaps", "feral rat"],
    ["\x1b[0;33mold\x1b[0m \r\n\x1b[0;33mmap\x1b[0m", "old\nmap"],
  ];
  for (const [raw, expected] of cases) assert.equal(extractColouredText(raw, raw.includes("92m") ? "green" : "yellow"), expected, raw);
});
