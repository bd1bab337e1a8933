// Repairs that keep the map's links true to the rooms' exits, the folding of aliased rooms and the removal of non-rooms.
import { isCompass, oppositeOf, sortExits } from "./directions.ts";
import { reverseExitFor } from "./linking.ts";
import { type MapLocation, type MapState, roomChanged } from "./map-state.ts";
import { remembered } from "./remembered.ts";
import {
  addLocation,
  deleteLink,
  forRoomsToRepair,
  hasRoomsToRepair,
  removeLocation,
  roomsBeforePass,
  roomsLinkingTo,
  setLink,
  setRoomExits,
} from "./repair-scope.ts";
import { wordsPattern } from "./room-blocks.ts";

function hasInvalidLink(room: MapLocation): boolean {
  for (const exit of room.links.keys()) if (!room.exits.includes(exit)) return true;
  return false;
}

// The repairs of one room are plain functions, not callbacks made for each pass: most passes find no
// room to look at, and then build nothing.
function dropInvalidLinks(map: MapState, name: string, room: MapLocation): boolean {
  if (room.exits.length === 0 || !hasInvalidLink(room)) return false;
  for (const [exit, target] of [...room.links]) {
    if (room.exits.includes(exit)) continue;
    deleteLink(map, room, exit);
    const opposite = oppositeOf(exit);
    const other = map.locations.get(target);
    if (opposite !== null && other?.links.get(opposite) === name) deleteLink(map, other, opposite);
  }
  return true;
}

export function repairInvalidExitLinks(map: MapState): boolean {
  return forRoomsToRepair(map, "invalid", dropInvalidLinks);
}

function addReverseLinks(map: MapState, name: string, room: MapLocation): boolean {
  let changed = false;
  // Only the links the room had at the start, without copying them: a link to itself may add one at the
  // end, and no link is removed here.
  let left = room.links.size;
  for (const [exit, target] of room.links) {
    if (left-- === 0) break;
    const other = map.locations.get(target);
    if (!other) continue;
    const reverse = reverseExitFor(room, other, exit);
    if (reverse === null || !other.exits.includes(reverse) || other.links.has(reverse)) continue;
    setLink(map, other, reverse, name);
    changed = true;
  }
  return changed;
}

export function repairMissingReverseLinks(map: MapState): boolean {
  return forRoomsToRepair(map, "reverse", addReverseLinks);
}

// A compass link between a room with an "outside" and a room with a "door" is really that doorway.
function compassDoorwayRepair(ownExit: "outside" | "door", otherExit: string, dropReverse: boolean) {
  return (map: MapState, name: string, room: MapLocation): boolean => {
    if (!room.exits.includes(ownExit)) return false;
    let changed = false;
    for (const [exit, target] of [...room.links]) {
      const other = map.locations.get(target);
      if (!isCompass(exit) || !other?.exits.includes(otherExit)) continue;
      deleteLink(map, room, exit);
      setLink(map, room, ownExit, target);
      const opposite = oppositeOf(exit);
      if (dropReverse && opposite !== null && other.links.get(opposite) === name) deleteLink(map, other, opposite);
      setLink(map, other, otherExit, name);
      changed = true;
    }
    return changed;
  };
}

const outsideDoorways = compassDoorwayRepair("outside", "door", true);
const doorDoorways = compassDoorwayRepair("door", "outside", false);

export function repairInteriorExteriorLinks(map: MapState): boolean {
  const outsidePass = forRoomsToRepair(map, "outside", outsideDoorways);
  const doorPass = forRoomsToRepair(map, "door", doorDoorways);
  return outsidePass || doorPass;
}

function simplifiedName(name: string): string {
  return name.toLowerCase().replace(/[^a-z0-9]+/g, " ").trim();
}

type NameRule = { test: (simple: string) => boolean; canonical: string };
const contains = (...parts: string[]) => (simple: string) => parts.every((part) => simple.includes(part));
const is = (...names: string[]) => (simple: string) => names.includes(simple);

const aliasRules: readonly NameRule[] = [
  { test: contains("caravan route", "esu west gate"), canonical: "Esu Trading Post - West Gate" },
  { test: contains("caravan route", "esu north gate"), canonical: "Esu Trading Post - North Gate" },
  { test: contains("caravan route", "esu south gate"), canonical: "Esu Trading Post - South Gate" },
  { test: contains("caravan route", "outside tenate east gate"), canonical: "Town of Tenate - East Gate" },
  { test: contains("caravan route", "town of tenate south gate"), canonical: "Town of Tenate - South Gate" },
  { test: contains("caravan route", "town of orlan north gate"), canonical: "Town of Orlan - North Gate" },
  { test: is("players house players house main room", "players house main room"), canonical: "Main Room" },
  { test: is("players house players house bedroom", "players house bedroom"), canonical: "Bedroom" },
  { test: is("outside alchemist s", "outside alchemists thornwick"), canonical: "Outside Alchemist's" },
  { test: is("blacksmith", "outside blacksmith thornwick"), canonical: "Outside Blacksmith Thornwick" },
  { test: is("outside house of talos"), canonical: "Outside House Of Talos" },
  { test: is("ruined tower", "ruintower"), canonical: "Ruintower" },
  { test: is("bridge", "bridge approach"), canonical: "Bridge" },
  { test: contains("bridge", "approach"), canonical: "Bridge Approach" },
];

export const canonicalRoomName = remembered((name: string): string | null => {
  const simple = simplifiedName(name);
  return aliasRules.find((rule) => rule.test(simple))?.canonical ?? null;
});

function renameEverywhere(map: MapState, from: string, to: string): void {
  for (const room of roomsLinkingTo(map, from)) for (const [exit, target] of room.links) if (target === from) setLink(map, room, exit, to);
  if (map.currentLocation === from) map.currentLocation = to;
  if (map.previousLocation === from) map.previousLocation = to;
  map.recentPath = map.recentPath.map((name) => (name === from ? to : name));
}

function foldInto(map: MapState, target: MapLocation, alias: MapLocation): void {
  setRoomExits(map, target, sortExits([...target.exits, ...alias.exits]));
  for (const [exit, goal] of alias.links) if (!target.links.has(exit)) setLink(map, target, exit, goal);
  target.visitCount = Math.max(target.visitCount, alias.visitCount);
  target.lastVisitedStep = Math.max(target.lastVisitedStep, alias.lastVisitedStep);
  target.firstDiscoveredStep = Math.min(target.firstDiscoveredStep, alias.firstDiscoveredStep);
  roomChanged(target);
}

export function mergeAliasedRooms(map: MapState): boolean {
  if (!hasRoomsToRepair(map, "alias")) return false;
  let changed = false;
  for (const [key, room] of roomsBeforePass(map, "alias")) {
    const canonical = canonicalRoomName(room.name || key);
    if (canonical === null || canonical === key) continue;
    const target = map.locations.get(canonical);
    removeLocation(map, key);
    if (target) foldInto(map, target, room);
    else addLocation(map, canonical, { ...room, name: canonical });
    renameEverywhere(map, key, canonical);
    changed = true;
  }
  return changed;
}

// The title screen's own chat line and web site, and its menu and blurb words, are not rooms.
const titleScreenWords = wordsPattern([
  "brisvane chat", "brisvane.example", "load save", "load game", "new game", "exit game", "free tokens", "p2p", "no servers",
  "guilds", "classes", "crafting", "different skills", "own a house", "questing", "explore and hunt",
]);

export function isNonRoomLocation(key: string, room: MapLocation): boolean {
  const name = key.trim().toLowerCase();
  if (name === "" || name.startsWith("=") || /^visits?\s*\d*$/.test(name) || /^\d+$/.test(name)) return true;
  const joined = `${room.region} ${key}`.toLowerCase().replace(/\s+/g, " ");
  return titleScreenWords.test(joined);
}

export function pruneNonRoomLocations(map: MapState): boolean {
  const removed = new Set(roomsBeforePass(map, "prune").flatMap(([key, room]) => (isNonRoomLocation(key, room) ? [key] : [])));
  if (removed.size === 0) return false;
  for (const key of removed) removeLocation(map, key);
  for (const key of removed) {
    for (const room of roomsLinkingTo(map, key)) for (const [exit, target] of [...room.links]) if (target === key) deleteLink(map, room, exit);
  }
  map.recentPath = map.recentPath.filter((name) => !removed.has(name));
  if (map.currentLocation !== null && removed.has(map.currentLocation)) {
    const fromPath = [...map.recentPath].reverse().find((name) => map.locations.has(name));
    map.currentLocation = fromPath ?? map.locations.keys().next().value ?? null;
  }
  if (map.previousLocation !== null && removed.has(map.previousLocation)) map.previousLocation = null;
  return true;
}
