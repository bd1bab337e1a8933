// "data.dat", the encrypted copy of the four records: reading, writing and the start-up merge with local storage.
import type { MapperAppState } from "./app-state.ts";
import {
  type CalendarNotesState,
  calendarNotesHaveContent,
  type Clock,
  isoNow,
  isPlainObject,
  type KillTrackerEntry,
  normaliseKillTracker,
  normaliseQuestBoard,
  type QuestBoardState,
  readCalendarNotes,
  storedCalendarNotes,
  storedQuestBoard,
} from "./records.ts";
import { storageKeys, type TextStore, writeFlag, writeJson } from "./storage.ts";

export type SafeInvoke = <T = unknown>(command: string, args?: Record<string, unknown>) => Promise<T | null>;

export const appDataFile = "data.dat";

export interface AppDataStore {
  killTracker: KillTrackerEntry[];
  safeSaleEnabled: boolean | null;
  calendarNotes: CalendarNotesState | null;
  questBoard: QuestBoardState | null;
}

export interface StoreRecords {
  killTracker: KillTrackerEntry[];
  safeSaleEnabled: boolean;
  calendarNotes: CalendarNotesState;
  questBoard: QuestBoardState;
}

// Null is "no store": not JSON, or a JSON value that is neither an object nor the older bare array.
export function parseAppDataStore(text: string | null, now: Clock = isoNow): AppDataStore | null {
  if (text === null) return null;
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return null;
  }
  if (Array.isArray(value)) {
    return { killTracker: normaliseKillTracker(value, now), safeSaleEnabled: null, calendarNotes: null, questBoard: null };
  }
  if (!isPlainObject(value)) return null;
  return {
    killTracker: normaliseKillTracker(value.killTracker, now),
    safeSaleEnabled: typeof value.safeSaleEnabled === "boolean" ? value.safeSaleEnabled : null,
    calendarNotes: readCalendarNotes(value.calendarNotes),
    questBoard: isPlainObject(value.questBoard) ? normaliseQuestBoard(value.questBoard, now) : null,
  };
}

export function serialiseAppDataStore(records: StoreRecords): string {
  return JSON.stringify({
    killTracker: [...records.killTracker],
    safeSaleEnabled: records.safeSaleEnabled,
    calendarNotes: storedCalendarNotes(records.calendarNotes),
    questBoard: storedQuestBoard(records.questBoard),
  });
}

export async function readAppDataStore(safeInvoke: SafeInvoke, now: Clock = isoNow): Promise<AppDataStore | null> {
  const text = await safeInvoke<unknown>("read_encrypted_app_file", { path: appDataFile });
  return parseAppDataStore(typeof text === "string" ? text : null, now);
}

export async function writeAppDataStore(safeInvoke: SafeInvoke, records: StoreRecords): Promise<void> {
  await safeInvoke("write_encrypted_app_file", { path: appDataFile, content: serialiseAppDataStore(records) });
}

export function saveAppDataStore(safeInvoke: SafeInvoke, state: MapperAppState): void {
  void writeAppDataStore(safeInvoke, state);
}

function worthKeeping(state: MapperAppState): boolean {
  return state.killTracker.length > 0 || state.safeSaleEnabled || calendarNotesHaveContent(state.calendarNotes) || state.questBoard.quests.length > 0;
}

export async function hydrateAppDataStore(state: MapperAppState, safeInvoke: SafeInvoke, store: TextStore | null, now: Clock = isoNow): Promise<void> {
  const localCalendar = state.calendarNotes;
  const localBoard = state.questBoard;
  const data = await readAppDataStore(safeInvoke, now);
  if (!data) {
    if (worthKeeping(state)) await writeAppDataStore(safeInvoke, state);
    return;
  }
  state.killTracker = data.killTracker;
  writeJson(store, storageKeys.killTracker, state.killTracker);
  if (data.safeSaleEnabled !== null) {
    state.safeSaleEnabled = data.safeSaleEnabled;
    writeFlag(store, storageKeys.safeSale, state.safeSaleEnabled);
  }
  if (data.calendarNotes) {
    state.calendarNotes = data.calendarNotes;
    writeJson(store, storageKeys.calendarNotes, storedCalendarNotes(state.calendarNotes));
  } else if (calendarNotesHaveContent(localCalendar)) {
    await writeAppDataStore(safeInvoke, state);
  }
  if (data.questBoard) {
    state.questBoard = data.questBoard;
    writeJson(store, storageKeys.questBoard, storedQuestBoard(state.questBoard));
  } else if (localBoard.quests.length > 0) {
    await writeAppDataStore(safeInvoke, state);
  }
}
