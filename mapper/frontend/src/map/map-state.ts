// The persisted map model: rooms with their exits and links, the current room and the recent path.
import { isPlainObject } from "../records.ts";
import { readJson, removeText, storageKeys, type TextStore, writeText } from "../storage.ts";
import { sortExits } from "./directions.ts";

export interface MapLocation {
  name: string;
  region: string;
  exits: string[];
  // Kept in the order the links were made; a plain object would move integer-like exit names first.
  links: Map<string, string>;
  visitCount: number;
  firstDiscoveredStep: number;
  lastVisitedStep: number;
}

export interface MapState {
  locations: Map<string, MapLocation>;
  currentLocation: string | null;
  previousLocation: string | null;
  lastDirection: string | null;
  recentPath: string[];
  step: number;
  // Set by "Game loaded." and by a caravan ride: the next room change makes no link.
  suppressNextLink: boolean;
}

export const recentPathLength = 10;

export function emptyMapState(): MapState {
  return { locations: new Map(), currentLocation: null, previousLocation: null, lastDirection: null, recentPath: [], step: 0, suppressNextLink: false };
}

export function newLocation(name: string, region: string, step: number): MapLocation {
  return { name, region, exits: [], links: new Map(), visitCount: 0, firstDiscoveredStep: step, lastVisitedStep: step };
}

export function setExits(room: MapLocation, exits: readonly string[]): void {
  room.exits = sortExits(exits);
  roomChanged(room);
}

const roomToJson = (room: MapLocation) => ({ ...room, links: Object.fromEntries(room.links) });

export function mapToJson(map: MapState): unknown {
  const locations: Record<string, unknown> = {};
  for (const [name, room] of map.locations) locations[name] = roomToJson(room);
  const { suppressNextLink: _unsaved, ...rest } = map;
  return { ...rest, locations };
}

// Each room's part of the stored text, kept until the room changes: saving a grown map after a move
// writes anew only the rooms the move changed. Whatever changes a room's fields calls roomChanged.
const storedRoomTexts = new WeakMap<MapLocation, { key: string; text: string }>();

export function roomChanged(room: MapLocation): void {
  storedRoomTexts.delete(room);
}

// Keys a plain object would move to its front, or would not keep as its own.
const reorderedKey = (key: string) => key === "__proto__" || /^(?:0|[1-9]\d*)$/.test(key);

function storedRoomText(key: string, room: MapLocation): string | null {
  let stored = storedRoomTexts.get(room);
  if (stored?.key !== key) {
    if (reorderedKey(key)) return null;
    stored = { key, text: `${JSON.stringify(key)}:${JSON.stringify(roomToJson(room))}` };
    storedRoomTexts.set(room, stored);
  }
  return stored.text;
}

const roomsOpening = '{"locations":{}';

// The same text as JSON.stringify(mapToJson(map)), from the rooms' kept parts.
export function mapToText(map: MapState): string {
  const head = JSON.stringify(mapToJson({ ...map, locations: new Map() }));
  const parts: string[] = [];
  for (const [key, room] of map.locations) {
    const text = head.startsWith(roomsOpening) ? storedRoomText(key, room) : null;
    if (text === null) return JSON.stringify(mapToJson(map));
    parts.push(text);
  }
  return `{"locations":{${parts.join(",")}}${head.slice(roomsOpening.length)}`;
}

const text = (value: unknown, fallback: string): string => (typeof value === "string" ? value : fallback);
const textOrNull = (value: unknown): string | null => (typeof value === "string" ? value : null);
const whole = (value: unknown, fallback: number): number => (typeof value === "number" && Number.isFinite(value) ? value : fallback);
const texts = (value: unknown): string[] => (Array.isArray(value) ? value.filter((item): item is string => typeof item === "string") : []);

function locationFromJson(key: string, value: unknown): MapLocation | null {
  if (!isPlainObject(value)) return null;
  const links = new Map<string, string>();
  if (isPlainObject(value.links)) for (const [exit, target] of Object.entries(value.links)) if (typeof target === "string") links.set(exit, target);
  return {
    name: text(value.name, key),
    region: text(value.region, ""),
    exits: texts(value.exits),
    links,
    visitCount: whole(value.visitCount, 0),
    firstDiscoveredStep: whole(value.firstDiscoveredStep, 0),
    lastVisitedStep: whole(value.lastVisitedStep, 0),
  };
}

// A stored map is taken as it is when it parses and holds a room; anything else is no map.
export function mapFromJson(value: unknown): MapState | null {
  if (!isPlainObject(value) || !isPlainObject(value.locations)) return null;
  const map = emptyMapState();
  for (const [key, room] of Object.entries(value.locations)) {
    const location = locationFromJson(key, room);
    if (location) map.locations.set(key, location);
  }
  if (map.locations.size === 0) return null;
  map.currentLocation = textOrNull(value.currentLocation);
  map.previousLocation = textOrNull(value.previousLocation);
  map.lastDirection = textOrNull(value.lastDirection);
  map.recentPath = texts(value.recentPath).slice(-recentPathLength);
  map.step = whole(value.step, 0);
  return map;
}

export function loadMapState(store: TextStore | null): MapState {
  return mapFromJson(readJson(store, storageKeys.mapState)) ?? emptyMapState();
}

export function saveMapState(store: TextStore | null, map: MapState): void {
  if (map.locations.size === 0) return;
  writeText(store, storageKeys.mapState, mapToText(map));
}

export function removeStoredMap(store: TextStore | null): void {
  removeText(store, storageKeys.mapState);
}
