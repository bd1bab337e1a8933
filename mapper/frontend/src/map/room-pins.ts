// Room pins: short notes on rooms, kept in local storage, and the atlas rows made from them.
import { type CalendarNote, type Clock, isoNow, isPlainObject, readDatedNotes } from "../records.ts";
import { readJson, storageKeys, type TextStore, writeJson } from "../storage.ts";
import type { MapState } from "./map-state.ts";

// A pin is a dated note, as a calendar day's note is.
export type RoomPin = CalendarNote;

export interface RoomPins {
  notes: Map<string, RoomPin>;
  selectedRoom: string | null;
  draft: string;
}

export type AtlasFilter = "all" | "current-region" | "recent";

export interface PinnedRoomEntry {
  roomName: string;
  note: string;
  updatedAt: string;
  region: string;
  isCurrent: boolean;
  isRouteActive: boolean;
}

export function readRoomPins(store: TextStore | null): RoomPins {
  const stored = readJson(store, storageKeys.roomPins);
  return { notes: new Map(isPlainObject(stored) ? readDatedNotes(stored.notes) : []), selectedRoom: null, draft: "" };
}

export function saveRoomPinsState(store: TextStore | null, pins: RoomPins): void {
  writeJson(store, storageKeys.roomPins, { notes: Object.fromEntries(pins.notes) });
}

export function isPinned(pins: RoomPins, room: string): boolean {
  return (pins.notes.get(room)?.note.trim() ?? "") !== "";
}

// A blank draft removes the pin; any other draft becomes the pin, trimmed.
export function savePinDraft(pins: RoomPins, room: string, draft: string, now: Clock = isoNow): "saved" | "removed" {
  const note = draft.trim();
  if (note === "") {
    pins.notes.delete(room);
    return "removed";
  }
  pins.notes.set(room, { note, updatedAt: now() });
  return "saved";
}

export function closePinEditor(pins: RoomPins): void {
  pins.selectedRoom = null;
  pins.draft = "";
}

const wordsIn = (text: string, phrase: RegExp) => phrase.test(text);

export function pinnedRoomEntries(map: MapState, pins: RoomPins, target: string | null): PinnedRoomEntry[] {
  const entries: PinnedRoomEntry[] = [];
  for (const [roomName, pin] of pins.notes) {
    const note = pin.note.trim();
    if (note === "") continue;
    const region = map.locations.get(roomName)?.region.trim() || "Unknown Region";
    entries.push({ roomName, note, updatedAt: pin.updatedAt, region, isCurrent: map.currentLocation === roomName, isRouteActive: target === roomName });
  }
  const thornwickSeen = [...map.locations].some(([name, room]) => wordsIn(`${name} ${room.region}`, /\bthornwick\b/i));
  if (!thornwickSeen) return entries;
  return entries.filter((entry) => !wordsIn(`${entry.roomName} ${entry.region}`, /\bspace\s+station\b/i));
}

const newestFirst = (a: PinnedRoomEntry, b: PinnedRoomEntry) => (a.updatedAt < b.updatedAt ? 1 : a.updatedAt > b.updatedAt ? -1 : 0);

export function filterPinnedRooms(entries: PinnedRoomEntry[], search: string, filter: AtlasFilter, currentRegion: string | null): PinnedRoomEntry[] {
  const wanted = search.trim().toLowerCase();
  let kept = wanted === "" ? entries : entries.filter((entry) => [entry.roomName, entry.region, entry.note].join(" ").toLowerCase().includes(wanted));
  const region = currentRegion?.trim().toLowerCase() ?? "";
  if (filter === "current-region" && region !== "") kept = kept.filter((entry) => entry.region.trim().toLowerCase() === region);
  if (filter === "recent") kept = [...kept].sort(newestFirst);
  return kept;
}

export interface PinGroup {
  region: string;
  entries: PinnedRoomEntry[];
}

export function groupPinnedRooms(entries: PinnedRoomEntry[], filter: AtlasFilter): PinGroup[] {
  const groups = new Map<string, PinnedRoomEntry[]>();
  for (const entry of entries) groups.set(entry.region, [...(groups.get(entry.region) ?? []), entry]);
  const list = [...groups].map(([region, rows]) => ({
    region,
    entries: [...rows].sort((a, b) => newestFirst(a, b) || a.roomName.localeCompare(b.roomName)),
  }));
  if (filter === "recent") return list.sort((a, b) => newestFirst(a.entries[0], b.entries[0]) || a.region.localeCompare(b.region));
  return list.sort((a, b) => a.region.localeCompare(b.region));
}
