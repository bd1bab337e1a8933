// The room file read at a player's scale: the blocks, the latest block from the file's end, the map built
// from a whole file and moved by each poll after, checked over generated walks against what is known of them.
import assert from "node:assert/strict";
import { test } from "node:test";
import { createAppState } from "../../src/app-state.ts";
import { isPathBreaker, normalizeDirectionToken, oppositeOf, sortExits } from "../../src/map/directions.ts";
import { repairStoredMap, roomMapModel } from "../../src/map/map-model.ts";
import { emptyMapState, loadMapState, type MapLocation, type MapState, mapToJson, mapToText, newLocation } from "../../src/map/map-state.ts";
import {
  mergeAliasedRooms,
  pruneNonRoomLocations,
  repairInteriorExteriorLinks,
  repairInvalidExitLinks,
  repairMissingReverseLinks,
} from "../../src/map/repairs.ts";
import { parseLatestRoomBlock, parseRoomBlocks, type RoomBlock, roomBlocksAppended, splitRoomHeader } from "../../src/map/room-blocks.ts";
import { applyRoomUpdate, buildMapFromRoomText } from "../../src/map/room-update.ts";
import { RoomFilePoller, type RoomMapModel } from "../../src/polling.ts";
import { storageKeys, type TextStore } from "../../src/storage.ts";
import { stripTerminalCodes } from "../../src/terminal-text.ts";
import { generateWalk, seededRandom, type Walk } from "../bench/room-walk.ts";
import { fakeBackEnd, MemoryStore } from "./fakes.ts";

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

// The poll as it was: each move applied to a copy of the map, every repair looking at the whole map, the
// whole map written out anew.
const copyOfMap = (map: MapState): MapState => ({
  ...map,
  recentPath: [...map.recentPath],
  locations: new Map([...map.locations].map(([key, room]) => [key, { ...room, exits: [...room.exits], links: new Map(room.links) }])),
});

function wholeMapModel(store: TextStore): RoomMapModel<MapState, RoomBlock> {
  return {
    isEmpty: (map) => map.locations.size === 0,
    currentRoom: (map) => map.currentLocation,
    parseLatestRoomBlock,
    roomBlocksAppended,
    applyRoomUpdate(map, block) {
      const copy = copyOfMap(map);
      return applyRoomUpdate(copy, block) ? copy : null;
    },
    buildMapFromRoomText(text) {
      const blocks = parseRoomBlocks(text);
      const map = emptyMapState();
      const applied = blocks.filter((block) => applyRoomUpdate(map, block)).length > 0;
      return applied ? { map, latest: blocks[blocks.length - 1] } : null;
    },
    repairAfterUpdate(map) {
      repairInvalidExitLinks(map);
      repairMissingReverseLinks(map);
      repairInteriorExteriorLinks(map);
      pruneNonRoomLocations(map);
    },
    removeNonRoomLocations: (map) => void pruneNonRoomLocations(map),
    saveMap: (map) => store.setItem(storageKeys.mapState, JSON.stringify(mapToJson(map))),
  };
}

function reloadAsBefore(store: TextStore): MapState {
  const map = loadMapState(store);
  const changed = repairInvalidExitLinks(map) || repairInteriorExteriorLinks(map) || repairMissingReverseLinks(map);
  if (changed) store.setItem(storageKeys.mapState, JSON.stringify(mapToJson(map)));
  mergeAliasedRooms(map);
  return map;
}

const pollHooks = {
  refreshMapView() {},
  autoTravelActive: () => false,
  continueAutoTravel() {},
  stopAutoTravel() {},
  relocationEnded() {},
  currentRoomChanged() {},
  closeRoomPinEditor() {},
  redrawTab() {},
};

// One page reading the room file as it grows: its state, its storage and its poller.
function pollingPage(file: { text: string }, model: (store: MemoryStore) => RoomMapModel<MapState, RoomBlock>) {
  const state = createAppState(null);
  const store = new MemoryStore();
  const backEnd = fakeBackEnd({
    status_file_signatures: () => ({ "brv-map-room.txt": `${file.text.length}:${file.text.length}` }),
    read_text_file_tail: () => file.text.slice(-256 * 1024),
    read_text_file: () => file.text,
  });
  const poller = new RoomFilePoller(state, backEnd.safeInvoke, model(store), pollHooks);
  return { state, store, poller, stored: () => store.getItem(storageKeys.mapState) };
}

// Records the walks do not write: title-screen lines, a room that turns into one, a count read as a room.
function oddRecord(random: () => number, map: MapState): string {
  const known = [...map.locations.keys()];
  const some = known[Math.floor(random() * known.length)] ?? "square";
  const records = [
    ">look\n[Brisvane Chat - Load Game]\n<Exits: north>\n\n",
    `>west\n[New Game - ${some}]\n<Exits: east, west>\n\n`,
    ">up\n[= - Visits 3]\n<Exits: down>\n\n",
    ">north\n[Numbers - 12]\n<Exits: south>\n\n",
    ">enter\n[Caravan - Inside Tenate Passenger Caravan]\n<Exits: caravan door>\n\n",
  ];
  return records[Math.floor(random() * records.length)];
}

// Between polls: a game loaded, a reset of the tracking, or a reload of the page from what it stored.
type Between = (page: ReturnType<typeof pollingPage>, asBefore: boolean) => void;
const reload: Between = (page, asBefore) => {
  if (asBefore) page.state.map = reloadAsBefore(page.store);
  else {
    page.state.map = loadMapState(page.store);
    repairStoredMap(page.state.map, page.store);
  }
};
const betweenPolls: Between[] = [
  (page) => {
    page.state.map.suppressNextLink = true;
    page.state.map.lastDirection = null;
  },
  (page) => page.poller.reset(),
  reload,
];

// A stored room that goes by another name than its key, which a map of this version never holds.
const reloadWithOldName: Between = (page, asBefore) => {
  const stored = JSON.parse(page.stored() ?? "{}");
  const first = Object.keys(stored.locations ?? {})[0];
  if (first !== undefined) stored.locations[first].name = `${first} (old)`;
  page.store.setItem(storageKeys.mapState, JSON.stringify(stored));
  reload(page, asBefore);
};

test("each poll after a move leaves the map, and what a reload finds, as whole-map repairs on a copy did", async () => {
  for (const walk of walks(3, 700, true)) {
    const records = walk.text.split(/(?<=\n\n)/);
    const file = { text: records.slice(0, 150).join("") };
    const live = pollingPage(file, (store) => roomMapModel(store));
    const before = pollingPage(file, wholeMapModel);
    const random = seededRandom(records.length);
    const bothPoll = async () => {
      await live.poller.poll();
      await before.poller.poll();
      assert.equal(live.stored(), before.stored(), `${file.text.length}: the stored text`);
    };
    await bothPoll();
    for (let index = 150; index < records.length; index++) {
      file.text += random() < 0.04 ? oddRecord(random, live.state.map) : records[index];
      await bothPoll();
      if (random() < 0.03 || index === records.length - 60) {
        const between = index === records.length - 60 ? reloadWithOldName : betweenPolls[Math.floor(random() * betweenPolls.length)];
        between(live, false);
        between(before, true);
        assert.equal(live.stored(), before.stored(), `${file.text.length}: the text stored on a reload`);
      }
      if (index % 100 === 0) assert.deepStrictEqual(live.state.map, before.state.map, `${file.text.length}`);
    }
    assert.deepStrictEqual(live.state.map, before.state.map);
    assert.deepStrictEqual(loadMapState(live.store), loadMapState(before.store));
  }
});

test("the stored text of a map is the whole map's JSON, whatever its keys and however its rooms changed", () => {
  const room = (name: string, exits: string[], links: Array<[string, string]>): [string, MapLocation] => {
    const location = newLocation(name, "vale", 3);
    location.exits = exits;
    for (const [exit, target] of links) location.links.set(exit, target);
    return [name, location];
  };
  const plain = emptyMapState();
  plain.locations = new Map([room("mill", ["north"], [["north", "ford"]]), room("ford", ["south", "12"], [["south", "mill"]])]);
  plain.currentLocation = "ford";
  plain.recentPath = ["mill", "ford"];
  const oddKeys = emptyMapState();
  oddKeys.locations = new Map([room("gate", ["up"], [["up", "7"]]), room("7", [], []), room("__proto__", [], []), room("0", [], [])]);
  for (const map of [plain, oddKeys, emptyMapState()]) {
    assert.equal(mapToText(map), JSON.stringify(mapToJson(map)));
    const mill = map.locations.values().next().value;
    if (mill) applyRoomUpdate(map, { region: "vale", location: mill.name, exits: ["north", "east"], direction: null, breaksPath: false });
    assert.equal(mapToText(map), JSON.stringify(mapToJson(map)), "after a move");
  }
});

test("a stored room that goes by another name than its key loses the links its new exits drop", async () => {
  const file = { text: "[vale - ford]\n<Exits: south>\n\n" };
  const pages = [pollingPage(file, (store) => roomMapModel(store)), pollingPage(file, wholeMapModel)];
  const stored = {
    locations: {
      mill: { ...newLocation("old mill", "vale", 1), exits: ["east", "north"], links: { north: "ford", east: "barn" } },
      ford: { ...newLocation("ford", "vale", 2), exits: ["south"], links: { south: "mill" } },
      barn: { ...newLocation("barn", "vale", 3), exits: ["west"], links: { west: "mill" } },
    },
    currentLocation: "ford",
  };
  for (const page of pages) {
    page.store.setItem(storageKeys.mapState, JSON.stringify(stored));
    reload(page, page === pages[1]);
    await page.poller.poll();
  }
  file.text += ">south\n[vale - mill]\n<Exits: north>\n\n";
  for (const page of pages) await page.poller.poll();
  assert.deepEqual([...pages[0].state.map.locations.get("mill")!.links], [["north", "ford"]]);
  assert.deepStrictEqual(pages[0].state.map, pages[1].state.map);
  assert.equal(pages[0].stored(), pages[1].stored());
});
