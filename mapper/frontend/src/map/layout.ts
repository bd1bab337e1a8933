// Placing rooms on a grid around the focus room, the scope of rooms to draw, and the focus room's exit stubs.
import { titleCase } from "../text-format.ts";
import { isCompass } from "./directions.ts";
import type { MapState } from "./map-state.ts";

export interface GridPoint {
  x: number;
  y: number;
}

export const cell = { width: 290, height: 170 };
export const planeCentre: GridPoint = { x: 1_120, y: 720 };
export const planeSize = { width: 2_400, height: 1_600 };
const ringLimit = 11;

const placementVectors: Record<string, GridPoint> = {
  north: { x: 0, y: -1 },
  south: { x: 0, y: 1 },
  east: { x: 1, y: 0 },
  west: { x: -1, y: 0 },
  northeast: { x: 1, y: -1 },
  northwest: { x: -1, y: -1 },
  southeast: { x: 1, y: 1 },
  southwest: { x: -1, y: 1 },
  up: { x: 1, y: -1 },
  down: { x: -1, y: 1 },
  path: { x: -1, y: 1 },
};

const stubCycle: readonly GridPoint[] = [
  { x: 1.25, y: -0.95 },
  { x: 1.45, y: -0.1 },
  { x: 1.2, y: 0.9 },
  { x: 0.2, y: 1.35 },
];

const compassWords: ReadonlyArray<[string, GridPoint]> = [
  ["northwest", { x: -1, y: -1 }],
  ["northeast", { x: 1, y: -1 }],
  ["southwest", { x: -1, y: 1 }],
  ["southeast", { x: 1, y: 1 }],
  ["north", { x: 0, y: -1 }],
  ["south", { x: 0, y: 1 }],
  ["west", { x: -1, y: 0 }],
  ["east", { x: 1, y: 0 }],
];

const hasWord = (text: string, word: string) => new RegExp(`\\b${word}\\b`).test(text);

export function exitStubOffset(exit: string, index: number): GridPoint {
  const name = exit.toLowerCase();
  if (name === "outside") return { x: 0.95, y: 0.85 };
  if (["up", "upstairs", "stairs", "stair", "ladder", "attic", "loft"].includes(name)) return { x: 0, y: -1.05 };
  if (["down", "downstairs", "cellar"].includes(name)) return { x: 0, y: 1.05 };
  const compass = compassWords.find(([word]) => hasWord(name, word));
  if (compass) return compass[1];
  if (placementVectors[name]) return placementVectors[name];
  if (hasWord(name, "climb") || hasWord(name, "decline")) return { x: 0.95, y: -0.95 };
  if (hasWord(name, "bridge")) return { x: 1.1, y: 0 };
  return stubCycle[((index % stubCycle.length) + stubCycle.length) % stubCycle.length];
}

function placementVector(exit: string): GridPoint {
  return placementVectors[exit] ?? exitStubOffset(exit, 0);
}

// Cells taken so far, by column and then row; cheaper to ask than joined text keys, and cells may be fractional.
export class UsedCells {
  private readonly columns = new Map<number, Set<number>>();
  size = 0;

  has(point: GridPoint): boolean {
    return this.columns.get(point.x)?.has(point.y) ?? false;
  }

  add(point: GridPoint): void {
    let column = this.columns.get(point.x);
    if (!column) this.columns.set(point.x, (column = new Set()));
    if (column.has(point.y)) return;
    column.add(point.y);
    this.size += 1;
  }
}

// Ring s holds the cells s steps away (the inner rings are full when it is searched), nearest first,
// ties by dx and then dy; worked out once.
const rings: ReadonlyArray<ReadonlyArray<GridPoint>> = Array.from({ length: ringLimit + 1 }, (_, ring) => {
  const cells: Array<GridPoint & { distance: number }> = [];
  for (let dx = -ring; dx <= ring; dx++) {
    for (let dy = -ring; dy <= ring; dy++) if (Math.max(Math.abs(dx), Math.abs(dy)) === ring && ring > 0) cells.push({ x: dx, y: dy, distance: Math.hypot(dx, dy) });
  }
  return cells.sort((a, b) => a.distance - b.distance || a.x - b.x || a.y - b.y);
});

export function nearestFreeCell(position: GridPoint, vector: GridPoint, used: UsedCells): GridPoint {
  const wanted = { x: position.x + vector.x, y: position.y + vector.y };
  if (!used.has(wanted)) return wanted;
  for (let ring = 1; ring <= ringLimit; ring++) {
    for (const offset of rings[ring]) {
      const candidate = { x: wanted.x + offset.x, y: wanted.y + offset.y };
      if (!used.has(candidate)) return candidate;
    }
  }
  return { x: wanted.x + used.size, y: wanted.y };
}

class Placement {
  readonly grid = new Map<string, GridPoint>();
  readonly used = new UsedCells();

  place(name: string, point: GridPoint): void {
    this.grid.set(name, point);
    this.used.add(point);
  }
}

function placeLinkedRooms(map: MapState, origin: string, names: ReadonlySet<string>, placement: Placement): void {
  const queue = [origin];
  for (let head = 0; head < queue.length; head++) {
    const name = queue[head];
    const position = placement.grid.get(name)!;
    for (const [exit, target] of map.locations.get(name)?.links ?? []) {
      if (!names.has(target) || !map.locations.has(target) || placement.grid.has(target)) continue;
      placement.place(target, nearestFreeCell(position, placementVector(exit), placement.used));
      queue.push(target);
    }
  }
}

// Rooms joined by a link either way, worked out once per layout.
function neighbourSets(map: MapState): Map<string, Set<string>> {
  const neighbours = new Map<string, Set<string>>();
  const join = (a: string, b: string) => {
    if (!neighbours.has(a)) neighbours.set(a, new Set());
    neighbours.get(a)!.add(b);
  };
  for (const [name, room] of map.locations) {
    for (const target of room.links.values()) {
      join(name, target);
      join(target, name);
    }
  }
  return neighbours;
}

function firstUnused(used: UsedCells, centre: GridPoint, reach: number): GridPoint | null {
  for (let dx = -reach; dx <= reach; dx++) {
    for (let dy = -reach; dy <= reach; dy++) {
      const candidate = { x: centre.x + dx, y: centre.y + dy };
      if (!used.has(candidate)) return candidate;
    }
  }
  return null;
}

function placeDetachedRoom(name: string, placement: Placement, neighbours: ReadonlyMap<string, Set<string>>, order: ReadonlyMap<string, number>): GridPoint {
  // The placed neighbour nearest the origin; ties go to the room first in the map.
  let anchor: GridPoint | null = null;
  let anchorOrder = Infinity;
  for (const other of neighbours.get(name) ?? []) {
    const point = placement.grid.get(other);
    const rank = order.get(other);
    if (!point || rank === undefined) continue;
    const nearer = !anchor || Math.hypot(point.x, point.y) < Math.hypot(anchor.x, anchor.y);
    const tied = !!anchor && Math.hypot(point.x, point.y) === Math.hypot(anchor.x, anchor.y) && rank < anchorOrder;
    if (nearer || tied) {
      anchor = point;
      anchorOrder = rank;
    }
  }
  return (anchor && firstUnused(placement.used, anchor, 2)) ?? firstUnused(placement.used, { x: 0, y: 0 }, 5) ?? { x: 0, y: 0 };
}

export type Layout = Map<string, GridPoint>;

// Grid cells become points on the map plane, centred on the plane's centre.
export function layoutRoomGrid(map: MapState, names: ReadonlySet<string> | null = null, origin: string | null = map.currentLocation): Layout {
  if (origin === null || map.locations.size === 0 || !map.locations.has(origin)) return new Map();
  const chosen = new Set(names ?? map.locations.keys());
  chosen.add(origin);
  const placement = new Placement();
  placement.place(origin, { x: 0, y: 0 });
  placeLinkedRooms(map, origin, chosen, placement);
  const neighbours = neighbourSets(map);
  const order = new Map([...map.locations.keys()].map((name, index) => [name, index]));
  for (const name of chosen) if (map.locations.has(name) && !placement.grid.has(name)) placement.place(name, placeDetachedRoom(name, placement, neighbours, order));
  const points = [...placement.grid.values()];
  const minX = Math.min(...points.map((p) => p.x));
  const maxX = Math.max(...points.map((p) => p.x));
  const minY = Math.min(...points.map((p) => p.y));
  const maxY = Math.max(...points.map((p) => p.y));
  const layout: Layout = new Map();
  for (const [name, point] of placement.grid) {
    layout.set(name, {
      x: planeCentre.x - ((maxX - minX) * cell.width) / 2 + (point.x - minX) * cell.width,
      y: planeCentre.y - ((maxY - minY) * cell.height) / 2 + (point.y - minY) * cell.height,
    });
  }
  return layout;
}

const joinedText = (map: MapState, name: string) => `${map.locations.get(name)?.region ?? ""} ${name}`.toLowerCase();

const interiorExitWords = ["outside", "up", "down", "stairs", "stair", "upstairs", "downstairs", "ladder", "cellar", "attic", "loft"];
const interiorWords = /\b(?:inside|interior|upstairs|downstairs|room|bedroom|bathroom|kitchen|pantry|parlor|parlour|lounge|study|office|hall|hallway|cellar|attic|loft|quarters|suite|workshop|laboratory|lab)\b/;

export function isInsideInterior(map: MapState, name: string): boolean {
  const room = map.locations.get(name);
  if (!room) return false;
  if (room.region.toLowerCase().includes("space station")) return false;
  const text = joinedText(map, name);
  if (/\boutside\b/.test(text)) return false;
  const exits = [...room.exits, ...room.links.keys()];
  if (exits.some((exit) => interiorExitWords.includes(exit))) return true;
  return /\bhouse\b/.test(text) || interiorWords.test(text);
}

const isInteriorExit = (exit: string) => exit === "up" || exit === "down" || (!isCompass(exit) && exit !== "path");
const buildingWords = /\b(?:main room|bedroom|kitchen|hallway|hall|study|cellar|attic|loft|stair|stairs|landing|chamber|quarters|suite|room|workshop|laboratory|lab)\b/g;

function sameBuilding(map: MapState, a: string, b: string): boolean {
  const regionA = map.locations.get(a)?.region.trim().toLowerCase() ?? "";
  const regionB = map.locations.get(b)?.region.trim().toLowerCase() ?? "";
  if (regionA !== "" && regionA === regionB) return true;
  const bare = (name: string) => joinedText(map, name).replace(buildingWords, " ").replace(/\s+/g, " ").trim();
  const bareA = bare(a);
  return bareA !== "" && bareA === bare(b);
}

function interiorConnection(map: MapState, from: string, exit: string, to: string): boolean {
  return isInsideInterior(map, to) && (isInteriorExit(exit) || (isCompass(exit) && sameBuilding(map, from, to)));
}

export function interiorNeighbours(map: MapState, name: string): string[] {
  const found = new Set<string>();
  for (const [exit, target] of map.locations.get(name)?.links ?? []) if (map.locations.has(target) && interiorConnection(map, name, exit, target)) found.add(target);
  for (const [other, room] of map.locations) {
    for (const [exit, target] of room.links) if (target === name && interiorConnection(map, other, exit, name)) found.add(other);
  }
  return [...found];
}

const ordinalFloor = /\b\d+(?:st|nd|rd|th) floor\b/;

export function visibleRoomScope(map: MapState, focus: string | null = map.currentLocation): Set<string> | null {
  if (focus === null || !map.locations.has(focus)) return null;
  const inside = isInsideInterior(map, focus);
  if (inside) {
    const scope = new Set([focus]);
    const queue = [focus];
    for (let head = 0; head < queue.length; head++) {
      for (const next of interiorNeighbours(map, queue[head])) {
        if (scope.has(next) || !isInsideInterior(map, next)) continue;
        scope.add(next);
        queue.push(next);
      }
    }
    return scope;
  }
  const floor = ordinalFloor.exec(joinedText(map, focus))?.[0];
  const smaller = (scope: Set<string>) => (scope.size < map.locations.size ? scope : null);
  if (floor) {
    const scope = smaller(new Set([...map.locations.keys()].filter((name) => name === focus || joinedText(map, name).includes(floor))));
    if (scope) return scope;
  }
  return smaller(new Set([...map.locations.keys()].filter((name) => name === focus || !isInsideInterior(map, name))));
}

export interface ExitStub {
  name: string;
  label: string;
  known: boolean;
  point: GridPoint;
}

const doorwayWords = ["outside", "door", "path", "enter", "inside", "in", "exit", "out"];
const entranceWords = ["outside", "door", "enter", "inside", "in", "exit", "out"];

function stubLabel(name: string, known: boolean): string {
  return known ? titleCase(name) : `${titleCase(name)} ?`;
}

// Exits of the focus room that lead to rooms not drawn, or nowhere known yet.
export function renderExitMarkers(map: MapState, focus: string, point: GridPoint, layout: Layout): ExitStub[] {
  const room = map.locations.get(focus);
  if (!room) return [];
  const known: string[] = [];
  const unknown: string[] = [];
  if (isInsideInterior(map, focus)) {
    const ofKind = (exit: string) => !isCompass(exit) && !doorwayWords.includes(exit) && isInteriorExit(exit);
    for (const [exit, target] of room.links) if (ofKind(exit) && !layout.has(target)) known.push(exit);
    for (const exit of room.exits) if (ofKind(exit) && !room.links.has(exit) && !known.includes(exit)) unknown.push(exit);
  } else {
    const outside = room.links.get("outside");
    if (outside !== undefined && !layout.has(outside)) known.push("outside");
    for (const exit of room.exits) if (!room.links.has(exit) && !entranceWords.includes(exit)) unknown.push(exit);
  }
  const seen = new Set<string>();
  const stubs: ExitStub[] = [];
  for (const [name, isKnown] of [...known.map((n) => [n, true] as const), ...unknown.map((n) => [n, false] as const)]) {
    const index = stubs.length;
    if (seen.has(name.toLowerCase())) continue;
    seen.add(name.toLowerCase());
    const offset = exitStubOffset(name, index);
    stubs.push({ name, label: stubLabel(name, isKnown), known: isKnown, point: { x: point.x + offset.x * 170, y: point.y + offset.y * 110 } });
  }
  return stubs;
}
