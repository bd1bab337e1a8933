// Status-file polling: candidate paths, the newest copy, reading only after a change, and the room-block rules.
import assert from "node:assert/strict";
import { test } from "node:test";
import { createAppState, type MapperAppState } from "../../src/app-state.ts";
import {
  mapperFileCandidates,
  parseRoomFileModified,
  pollCharacterFile,
  pollIntervalMs,
  pollMapperFiles,
  pollQuietAfterMs,
  pollRestIntervalMs,
  PollSchedule,
  RoomFilePoller,
  type RoomMapModel,
  roomBlockIdentity,
  scheduleRoomFileBootstrap,
} from "../../src/polling.ts";
import { roomMapModel } from "../../src/map/map-model.ts";
import { emptyMapState } from "../../src/map/map-state.ts";
import { roomBlocksAppended } from "../../src/map/room-blocks.ts";
import { fakeBackEnd } from "./fakes.ts";

test("candidates are bare names, whatever folder the game runs in", () => {
  assert.deepEqual(mapperFileCandidates(["brv-map-room.txt"]), ["brv-map-room.txt"]);
  assert.deepEqual(mapperFileCandidates(["a.txt", "a.txt"]), ["a.txt"]);
});

test("the modified time is the signature's second field", () => {
  const cases: Array<[string, number]> = [["12:1700000000000", 1_700_000_000_000], ["12", 0], ["12:abc", 0], ["12:17x", 0], ["0:5", 5], [":", 0]];
  for (const [signature, modified] of cases) assert.equal(parseRoomFileModified(signature), modified, signature);
});

interface Files {
  [path: string]: { signature: string; text: string | null } | undefined;
}

function filesBackEnd(files: Files) {
  return fakeBackEnd({
    status_file_signatures: () => Object.fromEntries(Object.entries(files).map(([path, file]) => [path, file?.signature ?? null])),
    read_text_file: (args) => files[String(args.path)]?.text ?? null,
    read_text_file_tail: (args) => files[String(args.path)]?.text ?? null,
  });
}

test("a character file is read only when its signature changes, by its bare name", async () => {
  const state = createAppState(null);
  state.gamePath = "/opt/brv/brv";
  const files: Files = {
    "/opt/brv/brv-map-stats.txt": { signature: "10:900", text: "from a full path" },
    "brv-map-stats.txt": { signature: "11:500", text: "Health = 5 | Health Max = 9\n" },
  };
  const backEnd = filesBackEnd(files);
  const redraws: string[] = [];
  const hooks = { profileChanged: () => redraws.push("sky"), redrawTab: (tab: string) => redraws.push(tab) };
  await pollCharacterFile(state, backEnd.safeInvoke, "stats", hooks);
  assert.equal(state.characterFiles.stats, "Health = 5 | Health Max = 9\n");
  assert.equal(state.characterSignatures.stats, "11:500");
  assert.deepEqual(redraws, ["profile"]);
  assert.deepEqual(
    backEnd.calls.map((call) => [call.command, call.args.path]),
    [["status_file_signatures", undefined], ["read_text_file", "brv-map-stats.txt"]],
    "the game's folder is never named",
  );

  const reads = () => backEnd.calls.filter((call) => call.command === "read_text_file").length;
  await pollCharacterFile(state, backEnd.safeInvoke, "stats", hooks);
  assert.equal(reads(), 1);

  delete files["brv-map-stats.txt"];
  await pollCharacterFile(state, backEnd.safeInvoke, "stats", hooks);
  assert.equal(state.characterFiles.stats, "Health = 5 | Health Max = 9\n", "a vanished file keeps its last text");

  files["brv-map-stats.txt"] = { signature: "3:99", text: null };
  await pollCharacterFile(state, backEnd.safeInvoke, "stats", hooks);
  assert.equal(state.characterSignatures.stats, "3:99");
  assert.equal(state.characterFiles.stats, "", "an unreadable file is recorded empty");
});

test("each character file redraws the tabs that show it", async () => {
  const cases: Array<[ "profile" | "stats" | "inventory" | "skills", string, string[]]> = [
    ["profile", "profile", ["sky", "profile"]],
    ["profile", "stats", ["sky"]],
    ["stats", "bestiary", ["bestiary"]],
    ["stats", "skills", []],
    ["inventory", "profile", ["profile"]],
    ["skills", "skills", ["skills"]],
    ["skills", "atlas", []],
  ];
  for (const [key, tab, expected] of cases) {
    const state = createAppState(null);
    state.activeTab = tab as MapperAppState["activeTab"];
    const backEnd = filesBackEnd({ [`brv-map-${key}.txt`]: { signature: "1:1", text: "x" } });
    const redraws: string[] = [];
    await pollCharacterFile(state, backEnd.safeInvoke, key, { profileChanged: () => redraws.push("sky"), redrawTab: (shown) => redraws.push(shown) });
    assert.deepEqual(redraws, expected, `${key} on ${tab}`);
  }
});

interface Block {
  region: string;
  location: string;
  exits: string[];
  direction: string | null;
  breaksPath: boolean;
}

interface FakeMap {
  rooms: string[];
  current: string | null;
  visits: Record<string, number>;
}

// Room text for these tests: one line per record, "region|location|exit,exit|direction".
function parseBlocks(text: string): Block[] {
  return text
    .split("\n")
    .filter((line) => line.split("|").length === 4)
    .map((line) => {
      const [region, location, exits, direction] = line.split("|");
      return { region, location, exits: exits ? exits.split(",") : [], direction: direction || null, breaksPath: false };
    });
}

function fakeModel(log: string[]): RoomMapModel<FakeMap, Block> {
  const visit = (map: FakeMap, block: Block): FakeMap => {
    const next = { rooms: [...map.rooms], current: block.location, visits: { ...map.visits } };
    if (!next.rooms.includes(block.location)) next.rooms.push(block.location);
    next.visits[block.location] = (next.visits[block.location] ?? 0) + 1;
    return next;
  };
  return {
    isEmpty: (map) => map.rooms.length === 0,
    currentRoom: (map) => map.current,
    parseLatestRoomBlock: (text) => parseBlocks(text).at(-1) ?? null,
    roomBlocksAppended: (previous, text) => (text.startsWith(previous) ? parseBlocks(text.slice(previous.length)) : null),
    applyRoomUpdate: (map, block) => (block.location === "refused" ? null : visit(map, block)),
    buildMapFromRoomText: (text) => {
      const blocks = parseBlocks(text);
      if (blocks.length === 0) return null;
      return { map: blocks.reduce(visit, { rooms: [], current: null, visits: {} }), latest: blocks[blocks.length - 1] };
    },
    repairAfterUpdate: () => log.push("repair"),
    removeNonRoomLocations: () => log.push("non-rooms"),
    saveMap: () => log.push("save"),
  };
}

function roomHarness(files: Files, map: FakeMap = { rooms: [], current: null, visits: {} }) {
  const state = { ...createAppState(null), map };
  const backEnd = filesBackEnd(files);
  const log: string[] = [];
  let autoTravel = false;
  const poller = new RoomFilePoller(state, backEnd.safeInvoke, fakeModel(log), {
    refreshMapView: () => log.push("refresh"),
    autoTravelActive: () => autoTravel,
    continueAutoTravel: () => log.push("continue travel"),
    stopAutoTravel: () => log.push("stop travel"),
    relocationEnded: () => log.push("relocated"),
    currentRoomChanged: () => log.push("moved"),
    closeRoomPinEditor: () => log.push("close pin"),
    redrawTab: (tab) => log.push(`redraw ${tab}`),
  });
  return { state, poller, log, calls: backEnd.calls, map: () => state.map, setAutoTravel: (on: boolean) => (autoTravel = on) };
}

const forty = Array.from({ length: 40 }, (_, i) => `thornwick|room ${i}|north|${i ? "north" : ""}`).join("\n");

test("an empty map is built from every record of the whole file and saved once", async () => {
  const h = roomHarness({ "brv-map-room.txt": { signature: "900:1000", text: forty } });
  await h.poller.poll();
  assert.equal(h.map().rooms.length, 40);
  assert.equal(h.map().current, "room 39");
  assert.deepEqual(h.calls.map((call) => call.command), ["status_file_signatures", "read_text_file"]);
  assert.deepEqual(h.log, ["non-rooms", "save", "refresh", "moved"]);
  assert.equal(h.state.roomSignature, "900:1000");
  assert.equal(h.poller.tracking.lastAppliedFileBlockSignature, "thornwick::room 39::north::north::0");
});

test("with rooms on the map only the tail's latest block is applied, once", async () => {
  const files: Files = { "brv-map-room.txt": { signature: "1:1", text: "esu|gate|south|\nesu|market|north,east|north" } };
  const h = roomHarness(files, { rooms: ["gate"], current: "gate", visits: { gate: 1 } });
  await h.poller.poll();
  assert.equal(h.calls[1].command, "read_text_file_tail");
  assert.equal(h.map().current, "market");
  assert.deepEqual(h.log, ["repair", "save", "refresh", "moved"]);

  files["brv-map-room.txt"] = { signature: "2:2", text: "esu|gate|south|\nesu|market|north,east|north\n" };
  h.log.length = 0;
  await h.poller.poll();
  assert.deepEqual(h.log, [], "same last block: nothing applied");
  assert.equal(h.state.roomSignature, "1:1");

  h.poller.reset();
  assert.equal(h.state.roomSignature, null);
  await h.poller.poll();
  assert.equal(h.map().visits.market, 2, "after a reset the unchanged file is applied once more");
});

const gameRecord = (move: string | null, header: string, exits: string) =>
  `${move === null ? "" : `>${move}\n`}[${header}]\n(no description captured)\n<Exits: ${exits}>\n\n`;

// A death and a respawn, then a quick walk west: the respawn's record and the walk's land in one poll.
test("every record written since the last poll reaches the map in order, and links only the rooms walked between", async () => {
  const square = gameRecord(null, "thornwick village - village square", "north, east, south, west");
  const voidRoom = gameRecord(null, "deaths domain - the void", "respawn, end");
  const cemetery = gameRecord(null, "thornwick village - cemetery", "west");
  const outskirts = gameRecord("west", "thornwick village - village outskirts", "southwest, east");
  const file = { signature: "1:1", text: square + voidRoom };
  const backEnd = filesBackEnd({ "brv-map-room.txt": file });
  const state = { ...createAppState(null), map: emptyMapState() };
  const hooks = {
    refreshMapView: () => undefined, autoTravelActive: () => false, continueAutoTravel: () => undefined, stopAutoTravel: () => undefined,
    relocationEnded: () => undefined, currentRoomChanged: () => undefined, closeRoomPinEditor: () => undefined, redrawTab: () => undefined,
  };
  const poller = new RoomFilePoller(state, backEnd.safeInvoke, roomMapModel(null), hooks);
  await poller.poll();
  assert.equal(state.map.currentLocation, "the void");
  Object.assign(file, { signature: "2:2", text: square + voidRoom + cemetery + outskirts });
  await poller.poll();
  assert.equal(state.map.currentLocation, "village outskirts");
  assert.deepEqual(state.map.recentPath.slice(-3), ["the void", "cemetery", "village outskirts"]);
  assert.equal(state.map.locations.get("cemetery")?.links.get("west"), "village outskirts");
  for (const room of ["village square", "the void"]) {
    assert.ok(![...(state.map.locations.get(room)?.links.values() ?? [])].includes("village outskirts"), room);
  }
  assert.ok(![...(state.map.locations.get("village outskirts")?.links.values() ?? [])].includes("village square"));
});

test("the records appended are found after a record caught half written and after the tail moved on", () => {
  const a = gameRecord(null, "z - a", "north");
  const b = gameRecord("north", "z - b", "south, east");
  const c = gameRecord("east", "z - c", "west");
  const names = (blocks: ReturnType<typeof roomBlocksAppended>) => blocks?.map((block) => block.location) ?? null;
  // Each case: the text read before, the text read now, the rooms new since.
  const cases: Array<[string, string, string, string[] | null]> = [
    ["grown", a + b, a + b + c, ["c"]],
    ["unchanged", a + b, a + b, []],
    ["two in one poll", a, a + b + c, ["b", "c"]],
    ["half a record before", a + b.slice(0, 12), a + b + c, ["b", "c"]],
    ["the tail moved on, its first line cut", a + b, a.slice(5) + b + c, ["c"]],
    ["back and forth", a + b + a + b, b.slice(3) + a + b + a, ["a"]],
    ["no whole record before", b.slice(0, 12), a + b, null],
    ["another file", a + b, c, null],
  ];
  for (const [name, previous, text, rooms] of cases) assert.deepEqual(names(roomBlocksAppended(previous, text)), rooms, name);
});

test("the room file is asked for by its bare name, whatever folder the game runs in", async () => {
  const files: Files = {
    "/g/brv-map-room.txt": { signature: "5:200", text: "a|full path|x|" },
    "brv-map-room.txt": { signature: "5:100", text: "a|bare|x|" },
  };
  const h = roomHarness(files);
  h.state.gamePath = "/g/brv";
  await h.poller.poll();
  assert.equal(h.map().current, "bare");
  assert.ok(h.calls.every((call) => call.args.path === undefined || call.args.path === "brv-map-room.txt"));
});

test("a tail without a complete block falls back to the whole file; nothing usable changes nothing", async () => {
  const tailOnly = roomHarness({ "brv-map-room.txt": { signature: "1:1", text: "half a record" } }, { rooms: ["gate"], current: "gate", visits: {} });
  await tailOnly.poller.poll();
  assert.deepEqual(tailOnly.calls.map((call) => call.command), ["status_file_signatures", "read_text_file_tail", "read_text_file"]);
  assert.equal(tailOnly.map().current, "gate");
  assert.equal(tailOnly.state.roomSignature, null);

  const refused = roomHarness({ "brv-map-room.txt": { signature: "1:1", text: "a|refused|x|" } }, { rooms: ["gate"], current: "gate", visits: {} });
  await refused.poller.poll();
  assert.deepEqual(refused.log, []);

  const missing = roomHarness({});
  await missing.poller.poll();
  assert.deepEqual(missing.calls.map((call) => call.command), ["status_file_signatures"]);
});

test("a poll that finds the room file's signature unchanged reads nothing, whatever the last read led to", async () => {
  const gate = (): FakeMap => ({ rooms: ["gate"], current: "gate", visits: { gate: 1 } });
  const empty = (): FakeMap => ({ rooms: [], current: null, visits: {} });
  const tail = "read_text_file_tail";
  const whole = "read_text_file";
  // Each case: the map, then per poll the file's signature and text and the reads that poll makes.
  const cases: Array<[string, FakeMap, Array<[string, string | null, string[]]>]> = [
    ["a block applied", gate(), [["1:1", "esu|market|north|north", [tail]], ["1:1", "esu|market|north|north", []]]],
    [
      "the same last block under a new signature",
      gate(),
      [["1:1", "esu|gate|south|", [tail]], ["2:2", "esu|gate|south|\n", [tail]], ["2:2", "esu|gate|south|\n", []]],
    ],
    ["a tail without a whole block", gate(), [["1:1", "half a record", [tail, whole]], ["1:1", "half a record", []], ["2:1", "half a record.", [tail, whole]]]],
    ["an empty map built from the whole file", empty(), [["1:1", "a|gate|x|", [whole]], ["1:1", "a|gate|x|", []]]],
    ["a file with no rooms to build from", empty(), [["1:1", "the title screen", [whole]], ["1:1", "the title screen", []], ["2:2", "a|gate|x|", [whole]]]],
    ["a file gone between its signature and its read", gate(), [["1:1", null, [tail, whole]], ["1:1", null, [tail, whole]]]],
  ];
  for (const [name, map, polls] of cases) {
    const files: Files = {};
    const h = roomHarness(files, map);
    for (const [index, [signature, text, reads]] of polls.entries()) {
      files["brv-map-room.txt"] = { signature, text };
      h.calls.length = 0;
      await h.poller.poll();
      assert.deepEqual(h.calls.map((call) => call.command), ["status_file_signatures", ...reads], `${name}, poll ${index + 1}`);
    }
  }

  const h = roomHarness({ "brv-map-room.txt": { signature: "1:1", text: "esu|market|north|north" } }, gate());
  await h.poller.poll();
  h.state.map = empty();
  h.calls.length = 0;
  await h.poller.poll();
  assert.deepEqual(h.calls.map((call) => call.command), ["status_file_signatures", whole], "a map emptied meanwhile is built from the unchanged file");
  assert.equal(h.map().current, "market");
});

test("after a move the highlight, auto travel, relocation and inventory tab follow", async () => {
  const h = roomHarness({ "brv-map-room.txt": { signature: "1:1", text: "esu|market|north|north" } }, { rooms: ["gate"], current: "gate", visits: {} });
  h.state.highlightedMapRoomName = "tower";
  h.state.relocationPending = true;
  h.state.relocationFromLocation = "gate";
  h.state.activeTab = "inventory";
  h.setAutoTravel(true);
  await h.poller.poll();
  assert.equal(h.state.highlightedMapRoomName, null);
  assert.deepEqual(h.log, ["repair", "relocated", "save", "refresh", "close pin", "refresh", "moved", "continue travel", "redraw inventory"]);
});

test("the identity of a room block joins its fields", () => {
  assert.equal(roomBlockIdentity({ region: "esu", location: "town of esu - gate", exits: ["north", "south"], direction: null, breaksPath: true }), "esu::town of esu - gate::north,south::::1");
});

test("the bootstrap polls the room file four times, and a pass starts all five polls together", async () => {
  const delays: number[] = [];
  let polls = 0;
  scheduleRoomFileBootstrap(async () => void polls++, (callback, ms) => {
    delays.push(ms);
    callback();
  });
  assert.deepEqual(delays, [0, 250, 900, 1800]);
  assert.equal(polls, 4);

  const started: string[] = [];
  let release!: () => void;
  const gate = new Promise<void>((resolve) => (release = resolve));
  const backEnd = fakeBackEnd({ status_file_signatures: () => ({ "brv-map-room.txt": "1:1" }) });
  const pass = pollMapperFiles(backEnd.safeInvoke, {
    pollRoomFiles: (signatures) => (started.push(`room ${signatures.get("brv-map-room.txt")}`), gate),
    pollCharacterFile: (key) => (started.push(key), gate),
  });
  await new Promise((resolve) => setTimeout(resolve, 0));
  assert.deepEqual(started, ["room 1:1", "profile", "stats", "inventory", "skills"]);
  release();
  await pass;
});

test("a pass asks the back end once for the five signatures, and reads only the character files that changed", async () => {
  const files: Files = {
    "brv-map-room.txt": { signature: "5:1", text: "esu|gate|south|" },
    "brv-map-stats.txt": { signature: "7:1", text: "Health = 5 | Health Max = 9\n" },
    "brv-map-skills.txt": { signature: "9:1", text: "Skills\n" },
  };
  const h = roomHarness(files);
  const backEnd = filesBackEnd(files);
  const hooks = { profileChanged: () => undefined, redrawTab: () => undefined };
  const characters = createAppState(null);
  const pass = () =>
    pollMapperFiles(backEnd.safeInvoke, {
      pollRoomFiles: (signatures) => h.poller.poll(signatures),
      pollCharacterFile: (key, signatures) => pollCharacterFile(characters, backEnd.safeInvoke, key, hooks, signatures),
    });
  // The room poll reads through the harness's own back end; both count.
  const commands = () => [...backEnd.calls, ...h.calls].map((call) => `${call.command} ${call.args.path ?? ""}`.trim()).sort();
  const forget = () => (backEnd.calls.length = h.calls.length = 0);
  await pass();
  assert.deepEqual(commands(), ["read_text_file brv-map-room.txt", "read_text_file brv-map-skills.txt", "read_text_file brv-map-stats.txt", "status_file_signatures"]);
  assert.equal(h.map().current, "gate");
  assert.equal(characters.characterFiles.stats, "Health = 5 | Health Max = 9\n");

  forget();
  await pass();
  assert.deepEqual(commands(), ["status_file_signatures"], "nothing changed: the signatures only");

  files["brv-map-stats.txt"] = { signature: "8:2", text: "Health = 4 | Health Max = 9\n" };
  files["brv-map-profile.txt"] = { signature: "3:2", text: "Time: 6 to 8\n" };
  forget();
  await pass();
  assert.deepEqual(commands(), ["read_text_file brv-map-profile.txt", "read_text_file brv-map-stats.txt", "status_file_signatures"]);
  assert.equal(characters.characterFiles.profile, "Time: 6 to 8\n");

  const refused = fakeBackEnd({});
  await pollMapperFiles(refused.safeInvoke, { pollRoomFiles: null, pollCharacterFile: (key, signatures) => pollCharacterFile(characters, refused.safeInvoke, key, hooks, signatures) });
  assert.deepEqual(refused.calls.map((call) => call.command), ["status_file_signatures"], "no signatures: nothing read");
  assert.equal(characters.characterFiles.stats, "Health = 4 | Health Max = 9\n");
});

// Interval timers on a clock the test moves by hand.
function handTimers() {
  let now = 0;
  let nextId = 1;
  const intervals = new Map<number, { callback: () => void; ms: number; due: number }>();
  return {
    timers: {
      setInterval: (callback: () => void, ms: number) => (intervals.set(nextId, { callback, ms, due: now + ms }), nextId++),
      clearInterval: (id: number) => void intervals.delete(id),
      now: () => now,
    },
    advance(ms: number) {
      const end = now + ms;
      for (;;) {
        const next = [...intervals.values()].sort((a, b) => a.due - b.due)[0];
        if (!next || next.due > end) break;
        now = next.due;
        next.due += next.ms;
        next.callback();
      }
      now = end;
    },
    running: () => intervals.size,
  };
}

function schedule(running = true) {
  const hand = handTimers();
  const passes: number[] = [];
  const game = { running };
  const polls = new PollSchedule(() => passes.push(hand.timers.now()), hand.timers, () => game.running);
  const passesIn = (ms: number) => {
    passes.length = 0;
    hand.advance(ms);
    return passes.length;
  };
  return { hand, polls, game, passesIn };
}

test("passes start every 500 ms while the game prints, rest once it is quiet, and its output brings the pace back", () => {
  const { hand, polls, passesIn } = schedule();
  assert.equal(passesIn(5_000), 0, "nothing before the start");
  const printing = pollQuietAfterMs - pollIntervalMs;
  polls.start();
  assert.equal(passesIn(printing), printing / pollIntervalMs);
  polls.wake();
  assert.equal(passesIn(printing), printing / pollIntervalMs, "output keeps the full pace");
  assert.equal(polls.intervalMs, pollIntervalMs);
  hand.advance(500);
  assert.equal(polls.intervalMs, pollRestIntervalMs, "quiet for as long as it takes to rest");
  assert.equal(passesIn(60_000), 60_000 / pollRestIntervalMs, "a pass now and then at rest");
  assert.equal(hand.running(), 1, "one timer at a time");

  polls.wake();
  assert.equal(polls.intervalMs, pollIntervalMs);
  assert.deepEqual([passesIn(499), passesIn(1)], [0, 1], "the first pass half a second after the output");
  assert.equal(hand.running(), 1);
});

test("a game the page cannot hear is polled at full pace, and a game that stops while at rest brings it back", () => {
  const silent = schedule(false);
  silent.polls.start();
  assert.equal(silent.passesIn(60_000), 60_000 / pollIntervalMs);

  const { polls, game, passesIn } = schedule();
  polls.start();
  passesIn(pollQuietAfterMs + pollIntervalMs);
  assert.equal(polls.intervalMs, pollRestIntervalMs);
  game.running = false;
  passesIn(pollRestIntervalMs);
  assert.equal(polls.intervalMs, pollIntervalMs, "the next pass finds it stopped");
  assert.equal(passesIn(10_000), 10_000 / pollIntervalMs);
});

test("output before the start starts nothing", () => {
  const { polls, passesIn } = schedule();
  polls.wake();
  assert.equal(passesIn(10_000), 0);
  assert.equal(polls.intervalMs, 0);
});
