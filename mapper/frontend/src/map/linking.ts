// Which exit of the room left leads to the room entered, and linking the two rooms both ways.
import { isCompass, normalizeDirectionToken, oppositeOf, sortExits } from "./directions.ts";
import type { MapLocation, MapState } from "./map-state.ts";
import { deleteLink, setLink, setRoomExits } from "./repair-scope.ts";

const lists = (room: MapLocation, exit: string) => room.exits.includes(exit);
const notAmong = (words: readonly string[]) => (exit: string) => !isCompass(exit) && !words.includes(exit);

// The one exit that passes the test, or null when none or several do. Asked for each move, so it counts
// without building the list of them.
function soleExit(exits: readonly string[], test: (exit: string) => boolean): string | null {
  let found: string | null = null;
  for (const exit of exits) {
    if (!test(exit)) continue;
    if (found !== null) return null;
    found = exit;
  }
  return found;
}

const ways = ["outside", "exit", "out"];
const notStartingPlace = notAmong(["outside", "exit", "out", "door", "enter", "inside", "in", "path"]);
const notWayOut = notAmong(ways);
const notEntrance = notAmong(["outside", "exit", "out", "inside", "in", "enter"]);
const namedEntrance = notAmong(["path", ...ways]);

export function exitNamedAfter(room: MapLocation, other: MapLocation): string | null {
  const wanted = normalizeDirectionToken(other.name);
  return room.exits.find((exit) => normalizeDirectionToken(exit) === wanted) ?? null;
}

export function soleCompassReverseDirection(from: MapLocation, to: MapLocation, direction: string | null): string | null {
  if (direction !== null && !isCompass(direction)) return direction;
  const start = direction !== null && lists(from, direction) ? direction : from.exits.find(notStartingPlace);
  if (start === undefined) return null;
  const only = soleExit(to.exits, isCompass);
  return only === null ? null : oppositeOf(only);
}

// The paired names of doorways: a door leads outside, a lift to an exit, and each the other way.
function pairedDoorway(from: MapLocation, to: MapLocation): string | null {
  if (lists(from, "door") && lists(to, "outside")) return "door";
  if (lists(from, "outside") && lists(to, "door")) return "outside";
  if (lists(from, "lift") && lists(to, "exit")) return "lift";
  if (lists(from, "exit") && lists(to, "lift")) return "exit";
  return null;
}

export function fallbackLinkDirection(from: MapLocation, to: MapLocation): string | null {
  const named = exitNamedAfter(from, to);
  if (named !== null) return named;
  if (lists(from, "path") && lists(to, "path")) return "path";
  return pairedDoorway(from, to) ?? soleCompassReverseDirection(from, to, null) ?? soleExit(from.exits, notWayOut);
}

export function reverseExitFor(from: MapLocation, to: MapLocation, direction: string): string | null {
  const opposite = oppositeOf(direction);
  if (opposite !== null && lists(to, opposite)) return opposite;
  const named = exitNamedAfter(to, from);
  if (named !== null) return named;
  if (!isCompass(direction)) {
    if (lists(to, direction)) return direction;
    const only = soleExit(to.exits, isCompass) ?? soleExit(to.exits, notEntrance);
    if (only !== null) return only;
  }
  return opposite;
}

export function resolveLinkDirection(map: MapState, fromName: string, toName: string, direction: string | null): string | null {
  const from = map.locations.get(fromName);
  const to = map.locations.get(toName);
  if (direction === null || !from || !to) return direction;
  const sole = soleCompassReverseDirection(from, to, direction);
  if (sole !== null) return sole;
  if (!lists(from, direction)) {
    const fallback = fallbackLinkDirection(from, to);
    if (fallback !== null) return fallback;
    const opposite = oppositeOf(direction);
    if (from.exits.length > 0 || (opposite !== null && lists(to, opposite))) return null;
  }
  if (lists(to, "outside")) {
    const doorways = from.exits.filter(namedEntrance);
    if (doorways.includes(direction)) return direction;
    if (doorways.length === 1) return doorways[0];
  }
  return pairedDoorway(from, to) ?? direction;
}

function linksInto(room: MapLocation, target: string): number {
  let count = 0;
  for (const goal of room.links.values()) if (goal === target) count += 1;
  return count;
}

export function unlinkTo(map: MapState, room: MapLocation, target: string, keep: string | null = null): void {
  // Each move asks this of both rooms and nearly always finds nothing to remove: counting the links into
  // the target first reads no entry pairs.
  const kept = keep !== null && room.links.get(keep) === target ? 1 : 0;
  if (linksInto(room, target) === kept) return;
  for (const [exit, goal] of room.links) if (goal === target && exit !== keep) deleteLink(map, room, exit);
}

export function linkRooms(map: MapState, fromName: string, toName: string, direction: string): void {
  const from = map.locations.get(fromName);
  const to = map.locations.get(toName);
  if (!from || !to) return;
  const reverse = reverseExitFor(from, to, direction);
  const before = from.links.get(direction);
  const earlier = before === undefined ? undefined : map.locations.get(before);
  if (earlier && before !== toName && reverse !== null) unlinkTo(map, earlier, fromName);
  const across = reverse === null ? undefined : to.links.get(reverse);
  const crossed = across === undefined ? undefined : map.locations.get(across);
  if (crossed && across !== fromName) unlinkTo(map, crossed, toName);
  unlinkTo(map, from, toName, direction);
  setLink(map, from, direction, toName);
  if (!lists(from, direction)) setRoomExits(map, from, sortExits([...from.exits, direction]));
  if (reverse === null || !lists(to, reverse)) return;
  const back = to.links.get(reverse);
  if (back !== undefined && back !== fromName) return;
  unlinkTo(map, to, fromName, reverse);
  setLink(map, to, reverse, fromName);
}

const entranceExits = ["door", "enter", "inside", "in"];

function hasTwin(room: MapLocation, entrance: string, target: string): boolean {
  for (const [exit, goal] of room.links) if (exit !== entrance && goal === target && namedEntrance(exit)) return true;
  return false;
}

// A door that leads where a named entrance already leads is the same way in twice.
export function dropDuplicateEntranceExit(map: MapState, room: MapLocation): void {
  for (const entrance of entranceExits) {
    const target = room.links.get(entrance);
    if (target === undefined || !hasTwin(room, entrance, target)) continue;
    deleteLink(map, room, entrance);
    setRoomExits(map, room, room.exits.filter((exit) => exit !== entrance));
  }
}
