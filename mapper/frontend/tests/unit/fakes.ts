// Stand-ins for local storage and the back end, for tests that run without a page.
import type { SafeInvoke } from "../../src/app-data-store.ts";
import { emptyMapState, type MapState, newLocation } from "../../src/map/map-state.ts";
import type { TextStore } from "../../src/storage.ts";

export class MemoryStore implements TextStore {
  readonly values = new Map<string, string>();
  constructor(initial: Record<string, string> = {}) {
    for (const [key, value] of Object.entries(initial)) this.values.set(key, value);
  }
  getItem(key: string): string | null {
    return this.values.get(key) ?? null;
  }
  setItem(key: string, value: string): void {
    this.values.set(key, value);
  }
  removeItem(key: string): void {
    this.values.delete(key);
  }
}

export const brokenStore: TextStore = {
  getItem() {
    throw new Error("storage refused");
  },
  setItem() {
    throw new Error("storage refused");
  },
  removeItem() {
    throw new Error("storage refused");
  },
};

export interface Call {
  command: string;
  args: Record<string, unknown>;
}

export type Handler = (args: Record<string, unknown>) => unknown;

// Answers each command from its handler; a missing handler or a throwing one is a failed call (null).
export function fakeBackEnd(handlers: Record<string, Handler> = {}): { safeInvoke: SafeInvoke; calls: Call[] } {
  const calls: Call[] = [];
  const safeInvoke = (async (command: string, args: Record<string, unknown> = {}) => {
    calls.push({ command, args });
    await Promise.resolve();
    const handler = handlers[command];
    if (!handler) return null;
    try {
      return (await handler(args)) ?? null;
    } catch {
      return null;
    }
  }) as SafeInvoke;
  return { safeInvoke, calls };
}

export const fixedClock = () => "2026-01-02T03:04:05.000Z";

export type RoomSpec = [name: string, region: string, exits: string[], links: Array<[string, string]>];

// A map of the given rooms with their exits and links, the player in the first room named.
export function mapWithRooms(current: string | null, ...rooms: RoomSpec[]): MapState {
  const map = emptyMapState();
  for (const [name, region, exits, links] of rooms) {
    const room = newLocation(name, region, 0);
    room.exits = exits;
    for (const [exit, target] of links) room.links.set(exit, target);
    map.locations.set(name, room);
  }
  map.currentLocation = current;
  return map;
}
