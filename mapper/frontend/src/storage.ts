// Preferences and records in the webview's local storage: the keys and their shared reading and writing rules.

export interface TextStore {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

export const storageKeys = {
  mapState: "brv-app-map-state-v1",
  journal: "brv-app-journal-v1",
  calendarNotes: "brv-app-calendar-notes-v1",
  killTracker: "brv-app-kill-tracker-v1",
  questBoard: "brv-app-quest-board-v1",
  roomPins: "brv-app-room-pins-v1",
  safeSale: "brv-safe-sale-v1",
  themeVolume: "brv-theme-volume-v1",
  musicPlayPref: "brv-music-play-pref-v1",
  themeMuted: "brv-theme-muted",
  sfxVolume: "brv-sfx-volume",
  sfxMuted: "brv-sfx-muted",
  terminalHeight: "brv-terminal-height-v1",
  sidebarWidth: "brv-sidebar-width-v1",
} as const;

export interface Bounds {
  fallback: number;
  min: number;
  max: number;
}

export const terminalHeightBounds: Bounds = { fallback: 520, min: 180, max: 520 };
export const sidebarWidthBounds: Bounds = { fallback: 560, min: 420, max: 820 };

export function clamp(value: number, min: number, max: number): number {
  return Math.min(max, Math.max(min, value));
}

export function readText(store: TextStore | null, key: string): string | null {
  try {
    return store ? store.getItem(key) : null;
  } catch {
    return null;
  }
}

export function writeText(store: TextStore | null, key: string, value: string): void {
  try {
    store?.setItem(key, value);
  } catch {
    // A full or refused store keeps the value in the state for this run only.
  }
}

export function removeText(store: TextStore | null, key: string): void {
  try {
    store?.removeItem(key);
  } catch {
    // A refused store keeps the old value; the next write replaces it.
  }
}

export function parseStoredNumber(text: string | null, bounds: Bounds): number {
  if (text === null || text.trim() === "") return bounds.fallback;
  const value = Number(text);
  if (!Number.isFinite(value)) return bounds.fallback;
  return clamp(value, bounds.min, bounds.max);
}

export function readNumber(store: TextStore | null, key: string, bounds: Bounds): number {
  return parseStoredNumber(readText(store, key), bounds);
}

export function writeNumber(store: TextStore | null, key: string, value: number, decimals: number): void {
  writeText(store, key, value.toFixed(decimals));
}

export function readFlag(store: TextStore | null, key: string, fallback: boolean): boolean {
  const text = readText(store, key);
  return text === null ? fallback : text === "1";
}

export function writeFlag(store: TextStore | null, key: string, on: boolean): void {
  writeText(store, key, on ? "1" : "0");
}

export function readJson(store: TextStore | null, key: string): unknown {
  const text = readText(store, key);
  if (text === null) return undefined;
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

export function writeJson(store: TextStore | null, key: string, value: unknown): void {
  writeText(store, key, JSON.stringify(value));
}

export function browserStore(): TextStore | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}
