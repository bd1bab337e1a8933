// The room file's blocks and the map model: parsing, the header split, linking, caravans, aliases, pruning and storage.
import assert from "node:assert/strict";
import { test } from "node:test";
import { normalizeDirectionToken, normalizeExitCommandToken, sortExits } from "../../src/map/directions.ts";
import { emptyMapState, loadMapState, type MapState, newLocation, saveMapState } from "../../src/map/map-state.ts";
import { canonicalRoomName, mergeAliasedRooms, pruneNonRoomLocations, repairMissingReverseLinks } from "../../src/map/repairs.ts";
import { trackRepairs } from "../../src/map/repair-scope.ts";
import { parseLatestDisplayedExits, parseRoomBlocks, type RoomBlock } from "../../src/map/room-blocks.ts";
import { applyRoomUpdate, buildMapFromRoomText } from "../../src/map/room-update.ts";
import { MemoryStore } from "./fakes.ts";

const record = (move: string | null, header: string, exits: string) => `${move === null ? "" : `>${move}\n`}[${header}]\n(no description captured)\n<Exits: ${exits}>\n\n`;

test("a room record becomes a block with normalised, sorted exits and its move", () => {
  const [block] = parseRoomBlocks(record("north", "thornwick woods - old mill path", "north, South, enter mill."));
  assert.deepEqual(block, { region: "thornwick woods", location: "old mill path", exits: ["north", "south", "enter mill"], direction: "north", breaksPath: false });
});

test("the header splits on its first dash, and a building's part names the building as its region", () => {
  const cases: Array<[string, string, string]> = [
    ["kitchen - players house", "players house", "kitchen"],
    ["town of tenate - town of tenate - south gate", "town of tenate", "town of tenate - south gate"],
    ["main hall  -  temple of light", "temple of light", "main hall"],
    ["thornwick village - village square", "thornwick village", "village square"],
    ["hall - village square", "hall", "village square"],
  ];
  for (const [header, region, location] of cases) {
    const [block] = parseRoomBlocks(record(null, header, "north"));
    assert.deepEqual([block.region, block.location], [region, location], header);
  }
});

test("moves between headers: the last one is the direction, a respawn breaks the path, and a header without exits gives no block", () => {
  const text = record(null, "a - first", "north") + ">n\n> respawn \n" + record(null, "a - second", "south") + "[a - no exits]\n(nothing)\n" + ">  \n" + record(null, "a - third", "west");
  const blocks = parseRoomBlocks(text);
  assert.deepEqual(blocks.map((b) => [b.location, b.direction, b.breaksPath]), [["first", null, false], ["second", "respawn", true], ["third", null, false]]);
  assert.deepEqual(parseRoomBlocks("no headers here\n>north\n"), []);
  assert.deepEqual(parseRoomBlocks("\x1b[93m[a - b]\x1b[0m\r\n<Exits: up>\r\n")[0].exits, ["up"]);
});

test("direction tokens and exit commands normalise differently", () => {
  const tokens: Array<[string, string, string]> = [
    [" N ", "north", "n"],
    ["(Enter Mill)!?", "enter mill", "enter mill"],
    ["go to bedroom", "bedroom", "go to bedroom"],
    ["descend.", "down", "descend"],
    ["climb   rope", "climb   rope", "climb rope"],
  ];
  for (const [raw, direction, command] of tokens) {
    assert.equal(normalizeDirectionToken(raw), direction, raw);
    assert.equal(normalizeExitCommandToken(raw), command, raw);
  }
  assert.deepEqual(sortExits(["zed", "down", "north", "gate", "north", "gate"]), ["north", "down", "gate", "gate", "zed"]);
});

test("the shown exits drop the game's darkness and blindness messages", () => {
  const cases: Array<[string, string[]]> = [
    ["<Exits: north, Enter Mill.>", ["north", "enter mill"]],
    ["<Exits: east> then <exits : West , up>", ["west", "up"]],
    ["<Exits: It is really dark in this area, you can not see a thing>", []],
    ["<Exits: You can't see>", []],
    ["<Exits: no visible exits>", []],
    ["<Exits:  >", []],
    ["no tag", []],
  ];
  for (const [text, exits] of cases) assert.deepEqual(parseLatestDisplayedExits(text), exits, text);
});

function mapOf(...records: string[]): MapState {
  return buildMapFromRoomText(records.join(""))!.map;
}

const linksOf = (map: MapState, name: string) => Object.fromEntries(map.locations.get(name)?.links ?? []);

test("a move links the two rooms both ways by the exits they list", () => {
  const cases: Array<{ name: string; records: string[]; a: Record<string, string>; b: Record<string, string> }> = [
    {
      name: "north into a room listing south",
      records: [record(null, "w - a", "north"), record("north", "w - b", "south")],
      a: { north: "b" },
      b: { south: "a" },
    },
    {
      name: "north into a room whose only compass exit is west",
      records: [record(null, "w - a", "north, east"), record("north", "w - b", "west")],
      a: { east: "b" },
      b: { west: "a" },
    },
    {
      name: "a door into a room with an outside",
      records: [record(null, "w - street", "door, north"), record("door", "w - shop", "outside")],
      a: { door: "shop" },
      b: { outside: "street" },
    },
    {
      name: "an exit named after the room",
      records: [record(null, "w - square", "west, old mill"), record("old mill", "w - old mill", "south, out")],
      a: { "old mill": "old mill" },
      b: { south: "square" },
    },
  ];
  for (const c of cases) {
    const map = mapOf(...c.records);
    const [a, b] = [...map.locations.keys()];
    assert.deepEqual(linksOf(map, a), c.a, c.name);
    assert.deepEqual(linksOf(map, b), c.b, c.name);
  }
});

// "enter" leads back by "outside", and "outside" by "door": the link the pass adds is one it has not read.
test("a room linked to itself gains one reverse link a pass, whole or tracked, from the links it had at the start", () => {
  for (const tracked of [false, true]) {
    const map = emptyMapState();
    const room = newLocation("hall", "w", 1);
    room.exits = ["door", "enter", "outside"];
    room.links.set("enter", "hall");
    map.locations.set("hall", room);
    if (tracked) trackRepairs(map);
    assert.equal(repairMissingReverseLinks(map), true);
    assert.deepEqual(linksOf(map, "hall"), { enter: "hall", outside: "hall" }, `tracked ${tracked}`);
    repairMissingReverseLinks(map);
    assert.deepEqual(linksOf(map, "hall"), { enter: "hall", outside: "hall", door: "hall" }, `tracked ${tracked}`);
  }
});

test("a respawn between two rooms links nothing, and neither does a caravan's inside", () => {
  const map = mapOf(record(null, "w - a", "north"), ">n\n>respawn\n", record(null, "w - b", "south"));
  assert.deepEqual(linksOf(map, "a"), {});
  assert.deepEqual(linksOf(map, "b"), {});

  const before = mapOf(record(null, "w - a", "north"));
  before.lastDirection = "north";
  const caravans: RoomBlock[] = [
    { region: "caravan", location: "Inside Tenate Passenger Caravan", exits: ["east"], direction: null, breaksPath: false },
    { region: "road", location: "somewhere", exits: ["caravan door"], direction: null, breaksPath: false },
    { region: "road", location: "inside the trader caravan", exits: ["out"], direction: null, breaksPath: false },
  ];
  for (const block of caravans) {
    assert.equal(applyRoomUpdate(before, block), false, block.location);
    assert.equal(before.lastDirection, null);
    assert.deepEqual([...before.locations.keys()], ["a"]);
  }
});

// What the game writes when it puts the player somewhere without a move: a death, the respawn, a load
// or a teleport give a record with no move line.
test("a record without a move shows its room at once and links it with nothing, live or rebuilt", () => {
  const square = record(null, "thornwick village - village square", "north, east, south, west");
  const records = [
    square,
    record(null, "deaths domain - the void", "respawn, end"),
    record(null, "thornwick village - cemetery", "west"),
    record("west", "thornwick village - village outskirts", "southwest, east"),
  ];
  const live = mapOf(square);
  const shown = records.slice(1).map((text) => {
    applyRoomUpdate(live, parseRoomBlocks(text)[0]);
    return live.currentLocation;
  });
  assert.deepEqual(shown, ["the void", "cemetery", "village outskirts"]);
  for (const map of [live, mapOf(...records)]) {
    assert.deepEqual(linksOf(map, "village square"), {});
    assert.deepEqual(linksOf(map, "the void"), {});
    assert.deepEqual(linksOf(map, "cemetery"), { west: "village outskirts" });
    assert.deepEqual(linksOf(map, "village outskirts"), { east: "cemetery" });
  }
});

// A move that stays in its room (a failed sneak) leaves its direction unused: the next room, reached by
// no move, must not take it.
test("a move that stayed in its room lends its direction to no later record", () => {
  const records = [
    record(null, "w - a", "north, south"),
    record("north", "w - a", "north, south"),
    record(null, "w - b", "north, south"),
    record(null, "w - c", "north, south"),
  ];
  const live = mapOf(records[0]);
  for (const text of records.slice(1)) applyRoomUpdate(live, parseRoomBlocks(text)[0]);
  for (const map of [live, mapOf(...records)]) {
    for (const name of ["a", "b", "c"]) assert.deepEqual(linksOf(map, name), {}, name);
    assert.equal(map.currentLocation, "c");
  }
});

test("the map keeps counts, steps and the last ten rooms of the path", () => {
  const records = Array.from({ length: 12 }, (_, i) => record(i ? "north" : null, `w - room ${i % 3}`, "north, south"));
  const map = mapOf(...records);
  assert.equal(map.step, 12);
  assert.equal(map.currentLocation, "room 2");
  assert.equal(map.previousLocation, "room 1");
  assert.deepEqual(map.recentPath, ["room 2", "room 0", "room 1", "room 2", "room 0", "room 1", "room 2", "room 0", "room 1", "room 2"]);
  const room0 = map.locations.get("room 0")!;
  assert.deepEqual([room0.visitCount, room0.firstDiscoveredStep, room0.lastVisitedStep], [4, 1, 10]);
});

test("a move into a room that is not linked yet suppresses nothing but \"Game loaded.\" keeps the next change unlinked", () => {
  const map = mapOf(record(null, "w - a", "north"));
  map.suppressNextLink = true;
  applyRoomUpdate(map, parseRoomBlocks(record("north", "w - b", "south"))[0]);
  assert.deepEqual(linksOf(map, "a"), {});
  assert.equal(map.suppressNextLink, false);
});

test("aliases: caravan-route gates fold into the gate, and a stored old name merges its links and counts", () => {
  const names: Array<[string, string | null]> = [
    ["thornwick caravan route - esu west gate", "Esu Trading Post - West Gate"],
    ["Players House - Main Room", "Main Room"],
    ["outside alchemist's", "Outside Alchemist's"],
    ["bridge approach", "Bridge"],
    ["old bridge approach road", "Bridge Approach"],
    ["village square", null],
  ];
  for (const [name, canonical] of names) assert.equal(canonicalRoomName(name), canonical, name);

  const map = mapOf(record(null, "road - thornwick caravan route - esu west gate", "east"));
  assert.deepEqual([...map.locations.keys()], ["Esu Trading Post - West Gate"]);

  const stored = emptyMapState();
  const old = newLocation("thornwick caravan route - esu west gate", "road", 1);
  Object.assign(old, { exits: ["east", "gate"], visitCount: 5, firstDiscoveredStep: 1, lastVisitedStep: 9 });
  old.links.set("east", "field");
  const gate = newLocation("Esu Trading Post - West Gate", "esu", 4);
  Object.assign(gate, { exits: ["east", "west"], visitCount: 2, lastVisitedStep: 12, firstDiscoveredStep: 4 });
  const field = newLocation("field", "road", 2);
  field.links.set("west", old.name);
  for (const room of [old, gate, field]) stored.locations.set(room.name, room);
  stored.currentLocation = old.name;
  stored.recentPath = [old.name];
  assert.equal(mergeAliasedRooms(stored), true);
  const merged = stored.locations.get(gate.name)!;
  assert.deepEqual(merged.exits, ["east", "west", "gate"]);
  assert.deepEqual([merged.visitCount, merged.firstDiscoveredStep, merged.lastVisitedStep], [5, 1, 12]);
  assert.deepEqual(linksOf(stored, gate.name), { east: "field" });
  assert.deepEqual(linksOf(stored, "field"), { west: gate.name });
  assert.equal(stored.currentLocation, gate.name);
  assert.deepEqual(stored.recentPath, [gate.name]);
  assert.equal(stored.locations.has(old.name), false);
});

test("title-screen lines and numbers are not rooms; the current room falls back along the path", () => {
  const map = mapOf(
    record(null, "w - village square", "north"),
    record("north", "w - old road", "south"),
    record(null, "] - 1234", "north"),
    record(null, "x - visits 3", "north"),
    record(null, "brisvane chat - https://brisvane.example/chat", "north"),
    record(null, "menu - load game", "north"),
  );
  assert.equal(pruneNonRoomLocations(map), true);
  assert.deepEqual([...map.locations.keys()], ["village square", "old road"]);
  assert.equal(map.currentLocation, "old road");
  assert.deepEqual(map.recentPath, ["village square", "old road"]);
  assert.equal(pruneNonRoomLocations(map), false);
});

test("the map is stored only when it has rooms, keeps its link order, and a broken store gives an empty map", () => {
  const store = new MemoryStore();
  saveMapState(store, emptyMapState());
  assert.equal(store.values.size, 0);
  const map = mapOf(record(null, "w - a", "north, south, gate"), record("gate", "w - b", "gate"));
  map.locations.get("a")!.links.set("north", "c");
  saveMapState(store, map);
  const loaded = loadMapState(store);
  assert.deepEqual([...loaded.locations.get("a")!.links.keys()], ["gate", "north"]);
  assert.deepEqual(JSON.parse(store.values.get("brv-app-map-state-v1")!).locations.a.links, { gate: "b", north: "c" });
  for (const broken of ["not json", "{}", '{"locations":{}}', "[1]"]) {
    assert.equal(loadMapState(new MemoryStore({ "brv-app-map-state-v1": broken })).locations.size, 0, broken);
  }
});
