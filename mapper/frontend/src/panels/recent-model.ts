// The recent tab's lists: the last rooms walked, the last kinds of creature killed and the last notes written.
import type { MapState } from "../map/map-state.ts";
import type { RoomPins } from "../map/room-pins.ts";
import type { KillTrackerEntry } from "../records.ts";
import type { JournalEntry, JournalTag } from "./journal-model.ts";

export const recentFilters = ["all", "rooms", "kills", "notes"] as const;
export type RecentFilter = (typeof recentFilters)[number];
const recentLimit = 8;

export interface RecentRoom {
  roomName: string;
  region: string;
  isCurrent: boolean;
  visitCount: number;
}

export interface RecentNote {
  kind: "journal" | "atlas";
  label: string;
  preview: string;
  updatedAt: string;
  roomName: string | null;
  journalEntryId: string | null;
  journalTag: JournalTag | null;
}

const byText = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);

export function previewText(text: string): string {
  const flat = text.replace(/\s+/g, " ").trim();
  return flat.length > 110 ? `${flat.slice(0, 107).trim()}...` : flat;
}

// Consecutive repeats count once; the newest eight distinct rooms, each with its visits in that path.
export function recentRooms(map: MapState): RecentRoom[] {
  const path = map.recentPath.filter((name, index) => name !== map.recentPath[index - 1]);
  const rooms: RecentRoom[] = [];
  for (let i = path.length - 1; i >= 0 && rooms.length < recentLimit; i--) {
    const name = path[i];
    if (rooms.some((room) => room.roomName === name)) continue;
    rooms.push({
      roomName: name,
      region: map.locations.get(name)?.region || "Unknown Region",
      isCurrent: name === map.currentLocation,
      visitCount: path.filter((other) => other === name).length,
    });
  }
  return rooms;
}

export function recentKills(tracker: readonly KillTrackerEntry[]): KillTrackerEntry[] {
  return [...tracker].sort((a, b) => byText(b.lastKilledAt, a.lastKilledAt) || a.name.localeCompare(b.name)).slice(0, recentLimit);
}

export function recentNotes(entries: readonly JournalEntry[], pins: RoomPins): RecentNote[] {
  const notes: RecentNote[] = entries.map((entry) => ({
    kind: "journal",
    label: entry.gameDate?.trim() || "Journal",
    preview: previewText(entry.body),
    updatedAt: entry.updatedAt,
    roomName: null,
    journalEntryId: entry.id,
    journalTag: entry.tag,
  }));
  for (const [room, pin] of pins.notes) {
    if (pin.note.trim() === "") continue;
    notes.push({ kind: "atlas", label: room, preview: previewText(pin.note), updatedAt: pin.updatedAt, roomName: room, journalEntryId: null, journalTag: null });
  }
  return notes.sort((a, b) => byText(b.updatedAt, a.updatedAt) || a.label.localeCompare(b.label)).slice(0, recentLimit);
}

// The newest kill or note time; else whether a room has been visited at all.
export function recentLastUpdated(map: MapState, rooms: readonly RecentRoom[], kills: readonly KillTrackerEntry[], notes: readonly RecentNote[]): { at: string } | "moved" | null {
  const times = [...kills.map((kill) => kill.lastKilledAt), ...notes.map((note) => note.updatedAt)];
  if (times.length > 0) return { at: times.reduce((newest, time) => (time > newest ? time : newest)) };
  return rooms.some((room) => (map.locations.get(room.roomName)?.lastVisitedStep ?? 0) > 0) ? "moved" : null;
}
