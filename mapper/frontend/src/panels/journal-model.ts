// The journal: its entries and tags, reading and saving it, its changes, and the backup file's form.
import { type Clock, isoNow, isPlainObject } from "../records.ts";
import { readJson, storageKeys, type TextStore, writeJson } from "../storage.ts";

export const journalTags = ["quest", "warning", "merchant", "stash", "route", "recipe", "training", "reminder"] as const;
export type JournalTag = (typeof journalTags)[number];
export type JournalFilter = "all" | JournalTag;
export const journalBackupFile = "brv-journal-backup.json";

export interface JournalEntry {
  id: string;
  body: string;
  createdAt: string;
  updatedAt: string;
  gameDate: string | null;
  tag: JournalTag | null;
}

export interface JournalState {
  draft: string;
  draftTag: JournalTag | null;
  filter: JournalFilter;
  entries: JournalEntry[];
  notice: string;
}

const isTag = (value: unknown): value is JournalTag => typeof value === "string" && (journalTags as readonly string[]).includes(value);

export function emptyJournal(): JournalState {
  return { draft: "", draftTag: "quest", filter: "all", entries: [], notice: "" };
}

// Entries that are not objects with a text id and body are dropped one by one.
export function readJournalEntries(value: unknown, now: Clock = isoNow): JournalEntry[] {
  if (!Array.isArray(value)) return [];
  const entries: JournalEntry[] = [];
  for (const item of value) {
    if (!isPlainObject(item) || typeof item.id !== "string" || typeof item.body !== "string") continue;
    const createdAt = typeof item.createdAt === "string" ? item.createdAt : now();
    entries.push({
      id: item.id,
      body: item.body,
      createdAt,
      updatedAt: typeof item.updatedAt === "string" ? item.updatedAt : createdAt,
      gameDate: typeof item.gameDate === "string" ? item.gameDate : null,
      tag: isTag(item.tag) ? item.tag : null,
    });
  }
  return entries;
}

export function normaliseJournal(value: unknown, now: Clock = isoNow): JournalState {
  if (!isPlainObject(value)) return emptyJournal();
  return {
    draft: typeof value.draft === "string" ? value.draft : "",
    draftTag: isTag(value.draftTag) ? value.draftTag : "quest",
    filter: value.filter === "all" || isTag(value.filter) ? value.filter : "all",
    entries: readJournalEntries(value.entries, now),
    notice: "",
  };
}

export const readJournal = (store: TextStore | null, now: Clock = isoNow) => normaliseJournal(readJson(store, storageKeys.journal), now);

export function saveJournalState(store: TextStore | null, journal: JournalState): void {
  const { draft, draftTag, filter, entries } = journal;
  writeJson(store, storageKeys.journal, { draft, draftTag, filter, entries });
}

export function tagLabel(tag: string): string {
  return tag.replace(/\b\w/g, (letter) => letter.toUpperCase());
}

export function newJournalEntryId(nowMs: number, random: () => number = Math.random): string {
  const letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  return `journal-${nowMs}-${Array.from({ length: 6 }, () => letters[Math.floor(random() * letters.length)]).join("")}`;
}

export interface JournalClock {
  now: Clock;
  id(): string;
}

// A blank draft adds nothing; the entry goes first, trimmed, with the game date of the moment.
export function addJournalEntry(journal: JournalState, gameDate: string | null, clock: JournalClock): boolean {
  const body = journal.draft.trim();
  if (body === "") return false;
  const at = clock.now();
  journal.entries.unshift({ id: clock.id(), body, createdAt: at, updatedAt: at, gameDate, tag: journal.draftTag ?? "quest" });
  Object.assign(journal, { draft: "", draftTag: "quest", notice: "Entry added to your journal." });
  return true;
}

export function updateJournalEntry(journal: JournalState, id: string, body: string, now: Clock = isoNow): JournalEntry | null {
  const entry = journal.entries.find((item) => item.id === id);
  if (!entry) return null;
  Object.assign(entry, { body, updatedAt: now() });
  journal.notice = "";
  return entry;
}

export function updateJournalEntryTag(journal: JournalState, id: string, tag: JournalTag | null, now: Clock = isoNow): boolean {
  const entry = journal.entries.find((item) => item.id === id);
  if (!entry) return false;
  Object.assign(entry, { tag: tag ?? "quest", updatedAt: now() });
  journal.notice = "";
  return true;
}

export function deleteJournalEntry(journal: JournalState, id: string): boolean {
  const before = journal.entries.length;
  journal.entries = journal.entries.filter((entry) => entry.id !== id);
  if (journal.entries.length === before) return false;
  journal.notice = "Entry removed.";
  return true;
}

export function reorderJournalEntries(journal: JournalState, draggedId: string, targetId: string, place: "before" | "after"): boolean {
  const dragged = journal.entries.find((entry) => entry.id === draggedId);
  if (draggedId === targetId || !dragged || !journal.entries.some((entry) => entry.id === targetId)) return false;
  const rest = journal.entries.filter((entry) => entry !== dragged);
  const at = rest.findIndex((entry) => entry.id === targetId) + (place === "after" ? 1 : 0);
  rest.splice(at, 0, dragged);
  journal.entries = rest;
  journal.notice = "Journal order updated.";
  return true;
}

export function shownJournalEntries(journal: JournalState): JournalEntry[] {
  return journal.filter === "all" ? journal.entries : journal.entries.filter((entry) => entry.tag === journal.filter);
}

// The filter row's tags: those some entry carries, in the order they first occur.
export function journalFilterTags(journal: JournalState): JournalTag[] {
  return [...new Set(journal.entries.flatMap((entry) => (entry.tag === null ? [] : [entry.tag])))];
}

export function buildJournalBackupPayload(journal: JournalState, now: Clock = isoNow): string {
  const entries = [...journal.entries]
    .sort((a, b) => (a.createdAt < b.createdAt ? -1 : a.createdAt > b.createdAt ? 1 : 0))
    .map(({ id, body, createdAt, updatedAt, gameDate, tag }) => ({ id, body, createdAt, updatedAt, gameDate, tag }));
  return JSON.stringify({ draft: journal.draft, draftTag: journal.draftTag, exportedAt: now(), entries }, null, 2);
}

// A backup file's entries, draft and draft tag; null when its text is not JSON.
export function parseJournalImportPayload(text: string, now: Clock = isoNow): { entries: JournalEntry[]; draft: string; draftTag: JournalTag } | null {
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return null;
  }
  const object = isPlainObject(value) ? value : {};
  return { entries: readJournalEntries(object.entries, now), draft: typeof object.draft === "string" ? object.draft : "", draftTag: isTag(object.draftTag) ? object.draftTag : "quest" };
}

export function applyJournalImport(journal: JournalState, imported: { entries: JournalEntry[]; draft: string; draftTag: JournalTag }): void {
  Object.assign(journal, { entries: imported.entries, draft: imported.draft, draftTag: imported.draftTag, notice: `Imported journal backup from ${journalBackupFile}` });
}

export function formatJournalTimestamp(iso: string): string {
  const date = new Date(iso);
  if (Number.isNaN(date.getTime())) return "Unknown time";
  return date.toLocaleString(undefined, { year: "numeric", month: "short", day: "numeric", hour: "2-digit", minute: "2-digit" });
}

export function currentJourneyStamp(date: { dayName: string; dayNumber: string; month: string; year: string } | null): string | null {
  return date ? `${date.dayName}, day ${date.dayNumber} of ${date.month}, year ${date.year}` : null;
}
