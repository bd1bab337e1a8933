// Which rooms a repair pass has to look at, and the link and exit changes that decide it.
//
// A pass over a map looks at every room, in the map's order. Once the room file builds or moves a map, its
// rooms are tracked instead: each pass keeps the rooms touched since it last ran, and looks at those,
// still in the map's order. A room no change has touched since a pass finds nothing in the next one, so the
// tracked pass changes exactly what the whole pass would. Tracked rooms go by their name, their key there.
// The changes go through these functions, which also tell the stored text which rooms changed.
import { type MapLocation, type MapState, roomChanged } from "./map-state.ts";

export type RepairPass = "invalid" | "reverse" | "outside" | "door" | "alias" | "prune";

interface Tracking {
  // The order of the map's keys: each key added goes last, as in the map itself.
  order: Map<string, number>;
  added: number;
  // For each room, the rooms that have linked to it at some time.
  incoming: Map<string, Set<string>>;
  // For each pass, the rooms touched since it last ran, each with its place in the order. Only rooms in the
  // map are kept: a room that comes back is touched for every pass anyway.
  touched: Record<RepairPass, Touched>;
  // The passes each kind of change touches, as their lists, so a change looks none of them up by name.
  own: Touched[];
  intoRoom: Touched[];
  reverse: Touched[];
  prune: Touched[];
  every: Touched[];
}

type Touched = Map<string, number>;

const trackings = new WeakMap<MapState, Tracking>();

const ownChecks: readonly RepairPass[] = ["invalid", "reverse", "outside", "door"];
// A room's exits decide its own invalid links and doorways, and the reverse links and doorways of rooms into it.
const checksIntoRoom: readonly RepairPass[] = ["reverse", "outside", "door"];
const everyPass: readonly RepairPass[] = [...ownChecks, "alias", "prune"];

function newTracking(): Tracking {
  const touched = Object.fromEntries(everyPass.map((pass) => [pass, new Map()])) as Record<RepairPass, Touched>;
  const lists = (passes: readonly RepairPass[]) => passes.map((pass) => touched[pass]);
  return {
    order: new Map(),
    added: 0,
    incoming: new Map(),
    touched,
    own: lists(ownChecks),
    intoRoom: lists(checksIntoRoom),
    reverse: lists(["reverse"]),
    prune: lists(["prune"]),
    every: lists(everyPass),
  };
}

// From now on, for the map's whole life; every room counts as touched at first. A stored map whose room
// goes by another name than its key keeps the whole passes.
export function trackRepairs(map: MapState): void {
  if (trackings.has(map)) return;
  for (const [key, room] of map.locations) if (room.name !== key) return;
  const tracking = newTracking();
  trackings.set(map, tracking);
  for (const [key, room] of map.locations) noteRoomAdded(map, key, room);
}

function touch(tracking: Tracking, passes: readonly Touched[], key: string): void {
  const at = tracking.order.get(key);
  if (at === undefined) return;
  for (const touched of passes) touched.set(key, at);
}

function touchIncoming(tracking: Tracking, passes: readonly Touched[], key: string): void {
  const sources = tracking.incoming.get(key);
  if (sources) for (const source of sources) touch(tracking, passes, source);
}

function noteIncoming(tracking: Tracking, source: string, target: string): void {
  let sources = tracking.incoming.get(target);
  if (!sources) tracking.incoming.set(target, (sources = new Set()));
  sources.add(source);
}

export function setLink(map: MapState, room: MapLocation, exit: string, target: string): void {
  if (room.links.get(exit) === target) return;
  room.links.set(exit, target);
  roomChanged(room);
  const tracking = trackings.get(map);
  if (!tracking) return;
  touch(tracking, tracking.own, room.name);
  noteIncoming(tracking, room.name, target);
}

export function deleteLink(map: MapState, room: MapLocation, exit: string): void {
  if (!room.links.delete(exit)) return;
  roomChanged(room);
  const tracking = trackings.get(map);
  if (tracking) touchIncoming(tracking, tracking.reverse, room.name);
}

export function sameList(a: readonly string[], b: readonly string[]): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

export function setRoomExits(map: MapState, room: MapLocation, exits: string[]): void {
  const same = sameList(room.exits, exits);
  room.exits = exits;
  if (!same) roomChanged(room);
  const tracking = trackings.get(map);
  if (!tracking || same) return;
  touch(tracking, tracking.own, room.name);
  touchIncoming(tracking, tracking.intoRoom, room.name);
}

function noteRoomAdded(map: MapState, key: string, room: MapLocation): void {
  const tracking = trackings.get(map);
  if (!tracking) return;
  tracking.order.set(key, tracking.added++);
  touch(tracking, tracking.every, key);
  touchIncoming(tracking, tracking.intoRoom, key);
  for (const target of room.links.values()) noteIncoming(tracking, key, target);
}

// A region decides whether a room is one at all.
export function setRoomRegion(map: MapState, room: MapLocation, region: string): void {
  if (room.region === region) return;
  room.region = region;
  roomChanged(room);
  const tracking = trackings.get(map);
  if (tracking) touch(tracking, tracking.prune, room.name);
}

export function addLocation(map: MapState, key: string, room: MapLocation): void {
  map.locations.set(key, room);
  noteRoomAdded(map, key, room);
}

export function removeLocation(map: MapState, key: string): void {
  map.locations.delete(key);
  const tracking = trackings.get(map);
  if (!tracking) return;
  tracking.order.delete(key);
  for (const touched of tracking.every) touched.delete(key);
}

// Most moves leave a pass nothing to look at: asked first, the pass then builds nothing for it.
export function hasRoomsToRepair(map: MapState, pass: RepairPass): boolean {
  const tracking = trackings.get(map);
  return !tracking || tracking.touched[pass].size > 0;
}

export type RoomRepair = (map: MapState, name: string, room: MapLocation) => boolean;

// Each room a pass looks at, in the map's order; gives whether any repair changed the map. Rooms touched
// during the pass are looked at in it when they come later in the order, as the whole pass would reach
// them, and in the next pass otherwise.
export function forRoomsToRepair(map: MapState, pass: RepairPass, repair: RoomRepair): boolean {
  let changed = false;
  const tracking = trackings.get(map);
  if (!tracking) {
    for (const [name, room] of map.locations) if (repair(map, name, room)) changed = true;
    return changed;
  }
  const touched = tracking.touched[pass];
  for (let reached = -1; touched.size > 0; ) {
    const next = nextTouched(touched, reached);
    if (next === null) break;
    touched.delete(next);
    reached = tracking.order.get(next)!;
    if (repair(map, next, map.locations.get(next)!)) changed = true;
  }
  return changed;
}

// The touched room first in the map's order after the one reached.
function nextTouched(touched: Touched, reached: number): string | null {
  let next: string | null = null;
  let nextOrder = Infinity;
  for (const [key, order] of touched) {
    if (order > reached && order < nextOrder) {
      next = key;
      nextOrder = order;
    }
  }
  return next;
}

// The rooms as they stand before a pass that adds and removes rooms; the rooms it adds wait for the next.
export function roomsBeforePass(map: MapState, pass: RepairPass): Array<[string, MapLocation]> {
  const tracking = trackings.get(map);
  if (!tracking) return [...map.locations];
  const touched = tracking.touched[pass];
  if (touched.size === 0) return [];
  const keys = [...touched].sort((a, b) => a[1] - b[1]);
  touched.clear();
  return keys.map(([key]) => [key, map.locations.get(key)!]);
}

// The rooms that may hold a link to this one: all of them on a whole pass.
export function roomsLinkingTo(map: MapState, key: string): MapLocation[] {
  const tracking = trackings.get(map);
  if (!tracking) return [...map.locations.values()];
  return [...(tracking.incoming.get(key) ?? [])].flatMap((source) => map.locations.get(source) ?? []);
}
