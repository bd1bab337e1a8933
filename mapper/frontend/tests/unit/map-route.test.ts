// Routes by breadth-first search against a brute-force shortest path, the command typed for a step, and auto travel.
import assert from "node:assert/strict";
import { test } from "node:test";
import { emptyMapState, type MapState, newLocation } from "../../src/map/map-state.ts";
import { AutoTravel, type AutoTravelState, findRoute, latestRoomOutputBlock, stepCommand } from "../../src/map/route.ts";

function linked(links: Array<[string, string, string]>, extra: string[] = []): MapState {
  const map = emptyMapState();
  const room = (name: string) => {
    if (!map.locations.has(name)) map.locations.set(name, newLocation(name, "w", 0));
    return map.locations.get(name)!;
  };
  for (const name of extra) room(name);
  for (const [from, exit, to] of links) {
    room(from).links.set(exit, to);
    room(from).exits.push(exit);
    room(to);
  }
  return map;
}

test("routes: A to C over the fewest links, the first-made link wins, and unknown or unreachable rooms give none", () => {
  const map = linked([["a", "north", "b"], ["b", "north", "c"], ["a", "east", "d"], ["d", "north", "c2"], ["a", "gate", "e"], ["e", "west", "c"]]);
  assert.deepEqual(findRoute(map, "a", "c"), [{ from: "a", to: "b", direction: "north" }, { from: "b", to: "c", direction: "north" }]);
  assert.deepEqual(findRoute(map, "a", "a"), []);
  assert.equal(findRoute(map, "c", "a"), null);
  assert.equal(findRoute(map, "a", "nowhere"), null);
  assert.equal(findRoute(map, null, "a"), null);
  map.locations.get("a")!.links.set("hole", "ghost");
  assert.equal(findRoute(map, "a", "ghost"), null);
});

// Floyd–Warshall over the same links: the length every breadth-first route must match.
function bruteForceLengths(map: MapState): Map<string, Map<string, number>> {
  const names = [...map.locations.keys()];
  const dist = new Map(names.map((a) => [a, new Map(names.map((b) => [b, a === b ? 0 : Infinity]))]));
  for (const [a, room] of map.locations) for (const target of room.links.values()) if (dist.has(target) && target !== a) dist.get(a)!.set(target, 1);
  for (const k of names) for (const i of names) for (const j of names) {
    const through = dist.get(i)!.get(k)! + dist.get(k)!.get(j)!;
    if (through < dist.get(i)!.get(j)!) dist.get(i)!.set(j, through);
  }
  return dist;
}

test("on generated maps every route is a shortest path made of real links", () => {
  let seed = 7;
  const roll = (n: number) => ((seed = (seed * 1_103_515_245 + 12_345) % 2_147_483_648), seed % n);
  for (let round = 0; round < 30; round++) {
    const size = 3 + roll(14);
    const links: Array<[string, string, string]> = [];
    for (let i = 0; i < size * 2; i++) links.push([`r${roll(size)}`, `exit ${i}`, `r${roll(size)}`]);
    const map = linked(links, Array.from({ length: size }, (_, i) => `r${i}`));
    const lengths = bruteForceLengths(map);
    for (const from of map.locations.keys()) {
      for (const to of map.locations.keys()) {
        const route = findRoute(map, from, to);
        const best = lengths.get(from)!.get(to)!;
        if (best === Infinity) assert.equal(route, null);
        else {
          assert.equal(route!.length, best, `${from} to ${to}`);
          let at = from;
          for (const step of route!) {
            assert.equal(step.from, at);
            assert.equal(map.locations.get(at)!.links.get(step.direction), step.to);
            at = step.to;
          }
          assert.equal(at, to);
        }
      }
    }
  }
});

test("the command of a step is checked against the exits the game last showed", () => {
  const map = linked([["square", "north", "road"], ["square", "old mill", "mill"]]);
  map.currentLocation = "square";
  const north = { from: "square", to: "road", direction: "north" };
  const mill = { from: "square", to: "mill", direction: "old mill" };
  const screen = (exits: string) => `old text\n[w - square]\nA square.\n<Exits: ${exits}>\n`;
  const cases: Array<[typeof north, string, string]> = [
    [north, screen("north, old mill"), "north"],
    [north, "", "north"],
    [mill, screen("north, go old mill"), "go old mill"],
    [mill, screen("north, gate, east"), "gate"],
    [mill, screen("north, up, east"), "old mill"],
  ];
  for (const [step, output, command] of cases) assert.equal(stepCommand(map, step, output), command, output);
  map.currentLocation = null;
  assert.equal(stepCommand(map, mill, screen("gate")), "old mill");
  assert.equal(latestRoomOutputBlock("intro\n[a - b]\nhere\n[c - d]\nthere"), "[c - d]\nthere");
  assert.equal(latestRoomOutputBlock("no header"), "no header");
});

function travelHarness() {
  const map = linked([["square", "east", "lane"], ["lane", "west", "square"], ["lane", "north", "mill"], ["mill", "south", "lane"]]);
  map.currentLocation = "square";
  const state: AutoTravelState = { map, gameRunning: true, terminalOutputBuffer: "", autoTravelTarget: null, autoTravelExpectedNextRoom: null, autoTravelLastIssuedFromRoom: null };
  const sent: string[] = [];
  let redraws = 0;
  const travel = new AutoTravel(state, { refreshMapView: () => redraws++, sendCommand: (command) => sent.push(command) });
  return { state, travel, sent, redraws: () => redraws };
}

test("auto travel sends one step at a time, each after the room file confirms the last", () => {
  const h = travelHarness();
  h.travel.startAutoTravel(" mill ");
  assert.deepEqual(h.sent, ["east"]);
  assert.equal(h.state.autoTravelExpectedNextRoom, "lane");
  h.travel.continueAutoTravel();
  assert.deepEqual(h.sent, ["east"], "nothing more while the move is outstanding");
  h.travel.startAutoTravel("mill");
  assert.deepEqual(h.sent, ["east"], "pressing the same room again sends no second step");
  h.state.map.currentLocation = "lane";
  h.travel.continueAutoTravel();
  assert.deepEqual(h.sent, ["east", "north"]);
  h.state.map.currentLocation = "mill";
  h.travel.continueAutoTravel();
  assert.equal(h.state.autoTravelTarget, null);
  assert.ok(h.redraws() >= 2);
});

test("auto travel stops when the player goes elsewhere or the game stops, and ignores targets it cannot reach", () => {
  const h = travelHarness();
  for (const target of ["", "square", "unknown"]) h.travel.startAutoTravel(target);
  assert.equal(h.state.autoTravelTarget, null);
  h.travel.startAutoTravel("mill");
  h.state.map.currentLocation = "mill";
  h.state.map.currentLocation = "elsewhere";
  h.state.map.locations.set("elsewhere", newLocation("elsewhere", "w", 0));
  h.travel.continueAutoTravel();
  assert.equal(h.state.autoTravelTarget, null);

  const g = travelHarness();
  g.state.gameRunning = false;
  g.travel.startAutoTravel("mill");
  assert.deepEqual(g.sent, []);
  assert.equal(g.state.autoTravelTarget, null);
});
