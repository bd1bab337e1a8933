// The room file read at a player's scale: the blocks, the latest block from the file's end, and the map built
// from a whole file, checked over generated walks against what is known of them.
import assert from "node:assert/strict";
import { test } from "node:test";
import { isPathBreaker, normalizeDirectionToken, oppositeOf, sortExits } from "../../src/map/directions.ts";
import { emptyMapState, type MapState } from "../../src/map/map-state.ts";
import { parseLatestRoomBlock, parseRoomBlocks, type RoomBlock, splitRoomHeader } from "../../src/map/room-blocks.ts";
import { applyRoomUpdate, buildMapFromRoomText } from "../../src/map/room-update.ts";
import { stripTerminalCodes } from "../../src/terminal-text.ts";
import { generateWalk, seededRandom, type Walk } from "../bench/room-walk.ts";

// The blocks as read record by record, each header looking at every move: slow, and plainly right.
function blocksOneByOne(raw: string): RoomBlock[] {
  const text = stripTerminalCodes(raw);
  const headers = [...text.matchAll(/^\[([^\]\n]*?)[ \t]*-[ \t]*([^\]\n]*)\][ \t]*$/gm)];
  const moves = [...text.matchAll(/^[ \t]*>[ \t]*(.*\S.*)$/gm)].map((match) => ({ start: match.index, value: normalizeDirectionToken(match[1]) }));
  const blocks: RoomBlock[] = [];
  headers.forEach((header, index) => {
    const end = header.index + header[0].length;
    const body = text.slice(end, index + 1 < headers.length ? headers[index + 1].index : text.length);
    const tag = /<\s*exits\s*:\s*([^>]*?)\s*>/i.exec(body);
    const after = index > 0 ? headers[index - 1].index + headers[index - 1][0].length : 0;
    const own = moves.filter((move) => move.start >= after && move.start < header.index && /[a-z]/i.test(move.value)).map((move) => move.value);
    if (!tag) return;
    const exits = sortExits(tag[1].split(",").map(normalizeDirectionToken).filter((piece) => piece !== ""));
    blocks.push({ ...splitRoomHeader(header[1], header[2]), exits, direction: own.at(-1) ?? null, breaksPath: own.some(isPathBreaker) });
  });
  return blocks;
}

// Records as the game writes them, and as a terminal or an odd file could bend them.
const oddTexts = [
  "[a - one]\r\n<Exits: north>\r\n\r\n>north\r\n[a - two]\r\n<Exits: south>\r\n",
  "\x1b[94m[\x1b[35ma - lit\x1b[94m]\x1b[0m\n<Exits: \x1b[93mup\x1b[0m>\n>  up \n>\n[a - top]\n(x)\n<Exits: down>\n",
  "[a - line\u2028break]\n<Exits: east>\n>east\u2028[a - after a break]\n<Exits: west>\n>west\n[b - last]\n<Exits: >\n",
  "[a - no exits]\n>north\n[a - tagged]\n<Exits: n, S>\n  > respawn\n[z - back]\n<exits : w>\n[tail without end",
  ">north\n>east\n[only - one]\n<Exits: west, east>",
];

const walks = (count: number, moves: number, messy: boolean): Walk[] =>
  Array.from({ length: count }, (_, i) => generateWalk({ seed: 101 + i, moves, messy, zones: 2 + (i % 4) }));

test("the blocks of a whole file are those read one record at a time", () => {
  for (const text of [...oddTexts, ...walks(4, 600, true).map((walk) => walk.text)]) {
    assert.deepStrictEqual(parseRoomBlocks(text), blocksOneByOne(text), text.slice(0, 60));
  }
});

test("the latest block read from a file's end is the last block of the whole, wherever the text starts", () => {
  const texts = [...oddTexts, ...walks(3, 400, true).map((walk) => walk.text), ""];
  const random = seededRandom(5);
  for (const text of texts) {
    const starts = [0, ...Array.from({ length: 25 }, () => Math.floor(random() * text.length)), Math.max(0, text.length - 30)];
    for (const start of starts) {
      const tail = text.slice(start);
      assert.deepStrictEqual(parseLatestRoomBlock(tail), parseRoomBlocks(tail).at(-1) ?? null, `${start} of ${text.slice(0, 40)}`);
    }
  }
  // A long stretch of records with no exits line: the search reaches back to the file's start.
  const early = "[a - start]\n<Exits: north>\n>north\n";
  const text = early + "[a - dark]\n(dark)\n".repeat(2_000);
  assert.equal(parseLatestRoomBlock(text)?.location, "start");
});

// Each record applied in turn, every repair looking at the whole map each time.
function mapRecordByRecord(text: string): MapState {
  const map = emptyMapState();
  for (const block of parseRoomBlocks(text)) applyRoomUpdate(map, block);
  return map;
}

test("the map built from a whole file is the map of its records applied one by one, aliases, caravans and doorways included", () => {
  for (const walk of walks(6, 1_500, true)) {
    const built = buildMapFromRoomText(walk.text);
    assert.ok(built);
    const expected = mapRecordByRecord(walk.text);
    assert.deepStrictEqual([...built.map.locations.keys()], [...expected.locations.keys()]);
    assert.deepStrictEqual(built.map, expected);
  }
});

const linkList = (links: ReadonlyMap<string, string>) => [...links].map(([exit, target]) => `${exit}>${target}`).sort();

test("a walk through a world of two-way exits maps the rooms walked, their exits and each way walked both ways", () => {
  for (const walk of walks(4, 3_000, false)) {
    const { world, visits } = walk;
    const built = buildMapFromRoomText(walk.text);
    assert.ok(built);
    const { map } = built;
    const expectedLinks = new Map<string, Set<string>>();
    const link = (room: number, exit: string, target: number) => {
      const key = world[room].key;
      if (!expectedLinks.has(key)) expectedLinks.set(key, new Set());
      expectedLinks.get(key)!.add(`${exit}>${world[target].key}`);
    };
    const visitCounts = new Map<string, number>();
    visits.forEach((visit, index) => {
      const key = world[visit.room].key;
      visitCounts.set(key, (visitCounts.get(key) ?? 0) + 1);
      if (visit.way === null || index === 0) return;
      const from = visits[index - 1].room;
      link(from, visit.way, visit.room);
      link(visit.room, oppositeOf(visit.way)!, from);
    });
    assert.deepStrictEqual(new Set(map.locations.keys()), new Set(visitCounts.keys()));
    for (const [key, room] of map.locations) {
      const row = world.find((candidate) => candidate.key === key)!;
      assert.equal(room.region, row.zone, key);
      assert.deepEqual(room.exits, sortExits([...row.ways.keys()]), key);
      assert.deepEqual(linkList(room.links), [...(expectedLinks.get(key) ?? [])].sort(), key);
      assert.equal(room.visitCount, visitCounts.get(key), key);
    }
    assert.equal(map.currentLocation, world[visits.at(-1)!.room].key);
    assert.equal(map.step, visits.length);
  }
});
