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
  touched: Record<RepairPass, Set<string>>;
}

const trackings = new WeakMap<MapState, Tracking>();

const ownChecks: readonly RepairPass[] = ["invalid", "reverse", "outside", "door"];
// A room's exits decide its own invalid links and doorways, and the reverse links and doorways of rooms into it.
const checksIntoRoom: readonly RepairPass[] = ["reverse", "outside", "door"];

// From now on, for the map's whole life; every room counts as touched at first. A stored map whose room
// goes by another name than its key keeps the whole passes.
export function trackRepairs(map: MapState): void {
  if (trackings.has(map)) return;
  for (const [key, room] of map.locations) if (room.name !== key) return;
  const tracking: Tracking = {
    order: new Map(),
    added: 0,
    incoming: new Map(),
    touched: { invalid: new Set(), reverse: new Set(), outside: new Set(), door: new Set(), alias: new Set(), prune: new Set() },
  };
  trackings.set(map, tracking);
  for (const [key, room] of map.locations) noteRoomAdded(map, key, room);
}

function touch(tracking: Tracking, passes: readonly RepairPass[], key: string): void {
  for (const pass of passes) tracking.touched[pass].add(key);
}

function touchIncoming(tracking: Tracking, passes: readonly RepairPass[], key: string): void {
  for (const source of tracking.incoming.get(key) ?? []) touch(tracking, passes, source);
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
  touch(tracking, ownChecks, room.name);
  noteIncoming(tracking, room.name, target);
}

export function deleteLink(map: MapState, room: MapLocation, exit: string): void {
  if (!room.links.delete(exit)) return;
  roomChanged(room);
  const tracking = trackings.get(map);
  if (tracking) touchIncoming(tracking, ["reverse"], room.name);
}

export const sameList = (a: readonly string[], b: readonly string[]) => a.length === b.length && a.every((item, index) => item === b[index]);

export function setRoomExits(map: MapState, room: MapLocation, exits: string[]): void {
  const same = sameList(room.exits, exits);
  room.exits = exits;
  if (!same) roomChanged(room);
  const tracking = trackings.get(map);
  if (!tracking || same) return;
  touch(tracking, ownChecks, room.name);
  touchIncoming(tracking, checksIntoRoom, room.name);
}

function noteRoomAdded(map: MapState, key: string, room: MapLocation): void {
  const tracking = trackings.get(map);
  if (!tracking) return;
  tracking.order.set(key, tracking.added++);
  touch(tracking, [...ownChecks, "alias", "prune"], key);
  touchIncoming(tracking, checksIntoRoom, key);
  for (const target of room.links.values()) noteIncoming(tracking, key, target);
}

// A region decides whether a room is one at all.
export function setRoomRegion(map: MapState, room: MapLocation, region: string): void {
  if (room.region === region) return;
  room.region = region;
  roomChanged(room);
  const tracking = trackings.get(map);
  if (tracking) touch(tracking, ["prune"], room.name);
}

export function addLocation(map: MapState, key: string, room: MapLocation): void {
  map.locations.set(key, room);
  noteRoomAdded(map, key, room);
}

export function removeLocation(map: MapState, key: string): void {
  map.locations.delete(key);
  trackings.get(map)?.order.delete(key);
}

// Each room a pass looks at, in the map's order. Rooms touched during the pass are looked at in it when
// they come later in the order, as the whole pass would reach them, and in the next pass otherwise.
export function forRoomsToRepair(map: MapState, pass: RepairPass, repair: (name: string, room: MapLocation) => void): void {
  const tracking = trackings.get(map);
  if (!tracking) {
    for (const [name, room] of map.locations) repair(name, room);
    return;
  }
  const touched = tracking.touched[pass];
  for (let reached = -1; touched.size > 0; ) {
    const next = nextTouched(tracking, touched, reached);
    if (next === null) return;
    touched.delete(next);
    reached = tracking.order.get(next)!;
    repair(next, map.locations.get(next)!);
  }
}

// The touched room first in the map's order after the one reached; rooms no longer in the map are dropped.
function nextTouched(tracking: Tracking, touched: Set<string>, reached: number): string | null {
  let next: string | null = null;
  let nextOrder = Infinity;
  for (const key of touched) {
    const order = tracking.order.get(key);
    if (order === undefined) touched.delete(key);
    else if (order > reached && order < nextOrder) [next, nextOrder] = [key, order];
  }
  return next;
}

// The rooms as they stand before a pass that adds and removes rooms; the rooms it adds wait for the next.
export function roomsBeforePass(map: MapState, pass: RepairPass): Array<[string, MapLocation]> {
  const tracking = trackings.get(map);
  if (!tracking) return [...map.locations];
  const touched = tracking.touched[pass];
  if (touched.size === 0) return [];
  const keys = [...touched].filter((key) => tracking.order.has(key));
  touched.clear();
  keys.sort((a, b) => tracking.order.get(a)! - tracking.order.get(b)!);
  return keys.map((key) => [key, map.locations.get(key)!]);
}

// The rooms that may hold a link to this one: all of them on a whole pass.
export function roomsLinkingTo(map: MapState, key: string): MapLocation[] {
  const tracking = trackings.get(map);
  if (!tracking) return [...map.locations.values()];
  return [...(tracking.incoming.get(key) ?? [])].flatMap((source) => map.locations.get(source) ?? []);
}
