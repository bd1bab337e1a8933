// Laying the map out: grid points, the free-cell rings, fractional cells, scopes and the focus room's stubs.
import assert from "node:assert/strict";
import { test } from "node:test";
import { layoutRoomGrid, nearestFreeCell, renderExitMarkers, UsedCells, visibleRoomScope } from "../../src/map/layout.ts";
import { emptyMapState } from "../../src/map/map-state.ts";
import { mapWithRooms } from "./fakes.ts";

const mapWith = mapWithRooms;

const points = (layout: Map<string, { x: number; y: number }>) => Object.fromEntries([...layout].map(([name, p]) => [name, [p.x, p.y]]));

test("three rooms in a row are laid out one cell apart around the current room", () => {
  const map = mapWith("c", ["a", "w", ["south"], [["south", "b"]]], ["b", "w", ["north", "south"], [["north", "a"], ["south", "c"]]], ["c", "w", ["north"], [["north", "b"]]]);
  assert.deepEqual(points(layoutRoomGrid(map)), { c: [1120, 890], b: [1120, 720], a: [1120, 550] });
});

test("a taken cell sends the room to the nearest free cell of the first ring, and a full grid moves it right", () => {
  const map = mapWith("here", ["here", "w", ["east"], [["east", "one"], ["gate", "two"]]], ["one", "w", [], []], ["two", "w", [], []]);
  map.locations.get("here")!.links = new Map([["east", "one"], ["east side", "two"]]);
  const layout = layoutRoomGrid(map);
  const cellOf = (name: string) => {
    const p = layout.get(name)!;
    const origin = layout.get("here")!;
    return [(p.x - origin.x) / 290, (p.y - origin.y) / 170];
  };
  assert.deepEqual(cellOf("one"), [1, 0]);
  assert.deepEqual(cellOf("two"), [1, -1]);

  const used = new UsedCells();
  for (let x = -12; x <= 14; x++) for (let y = -12; y <= 12; y++) used.add({ x, y });
  assert.deepEqual(nearestFreeCell({ x: 0, y: 0 }, { x: 1, y: 0 }, used), { x: 1 + used.size, y: 0 });
});

test("a room reached by outside sits on a fractional cell; a lone room stands at the plane's centre", () => {
  const map = mapWith("hall", ["hall", "inn", ["outside"], [["outside", "street"]]], ["street", "town", ["door"], [["door", "hall"]]]);
  const layout = layoutRoomGrid(map, null);
  const hall = layout.get("hall")!;
  const street = layout.get("street")!;
  assert.ok(Math.abs((street.x - hall.x) / 290 - 0.95) < 1e-9 && Math.abs((street.y - hall.y) / 170 - 0.85) < 1e-9);
  assert.deepEqual(points(layoutRoomGrid(mapWith("only", ["only", "w", [], []]))), { only: [1120, 720] });
  assert.equal(layoutRoomGrid(emptyMapState()).size, 0);
});

test("a room with no link to the drawn ones is placed near a linked room or in the first free cell near the origin", () => {
  const map = mapWith("a", ["a", "w", ["north"], []], ["b", "w", [], []]);
  const layout = layoutRoomGrid(map);
  const a = layout.get("a")!;
  const b = layout.get("b")!;
  assert.deepEqual([(b.x - a.x) / 290, (b.y - a.y) / 170], [-5, -5]);
});

test("scopes: a house draws its own rooms, outdoors draws what is not inside, a floor draws that floor", () => {
  const map = mapWith(
    "kitchen",
    ["kitchen", "players house", ["outside", "up"], [["outside", "garden"], ["up", "bedroom"]]],
    ["bedroom", "players house", ["down"], [["down", "kitchen"]]],
    ["garden", "thornwick village", ["door", "north"], [["door", "kitchen"], ["north", "square"]]],
    ["square", "thornwick village", ["south"], [["south", "garden"]]],
  );
  assert.deepEqual([...visibleRoomScope(map)!].sort(), ["bedroom", "kitchen"]);
  map.currentLocation = "garden";
  assert.deepEqual([...visibleRoomScope(map)!].sort(), ["garden", "square"]);

  const tower = mapWith(
    "north wing",
    ["north wing", "mage tower 2nd floor", ["east"], [["east", "south wing"]]],
    ["south wing", "mage tower 2nd floor", ["west"], [["west", "north wing"]]],
    ["gate", "mage tower grounds", ["north"], []],
  );
  assert.deepEqual([...visibleRoomScope(tower)!].sort(), ["north wing", "south wing"]);
  assert.equal(visibleRoomScope(mapWith("a", ["a", "w", [], []])), null);
});

test("the focus room's stubs: unknown exits carry a question mark, and outside leads to a room not drawn", () => {
  const map = mapWith("old mill path", ["old mill path", "thornwick woods", ["north", "south", "enter mill"], [["south", "forest edge"]]], ["forest edge", "thornwick woods", ["north"], [["north", "old mill path"]]]);
  const layout = layoutRoomGrid(map);
  const at = layout.get("old mill path")!;
  const stubs = renderExitMarkers(map, "old mill path", at, layout);
  assert.deepEqual(stubs.map((s) => s.label), ["North ?", "Enter Mill ?"]);
  assert.deepEqual(stubs[0].point, { x: at.x, y: at.y - 110 });
  assert.deepEqual(stubs[1].point, { x: at.x + 1.45 * 170, y: at.y - 0.1 * 110 });

  const inn = mapWith("hall", ["hall", "inn", ["outside", "stairs", "cellar door"], [["outside", "street"]]], ["street", "town", [], []]);
  const drawn = new Map([["hall", { x: 0, y: 0 }]]);
  assert.deepEqual(renderExitMarkers(inn, "hall", { x: 0, y: 0 }, drawn).map((s) => s.label), ["Stairs ?", "Cellar Door ?"]);
  const porch = mapWith("outside the inn", ["outside the inn", "town", ["outside", "door", "west", "West"], [["outside", "yard"]]], ["yard", "town", [], []]);
  assert.deepEqual(renderExitMarkers(porch, "outside the inn", { x: 0, y: 0 }, new Map()).map((s) => s.label), ["Outside", "West ?"]);
});
