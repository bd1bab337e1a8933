// The journal's reading, changes and backup, and the recent tab's rooms, kills and notes.
import assert from "node:assert/strict";
import { test } from "node:test";
import { emptyMapState, newLocation } from "../../src/map/map-state.ts";
import type { RoomPins } from "../../src/map/room-pins.ts";
import {
  addJournalEntry,
  applyJournalImport,
  buildJournalBackupPayload,
  currentJourneyStamp,
  deleteJournalEntry,
  emptyJournal,
  formatJournalTimestamp,
  type JournalEntry,
  journalFilterTags,
  newJournalEntryId,
  normaliseJournal,
  parseJournalImportPayload,
  readJournal,
  reorderJournalEntries,
  saveJournalState,
  shownJournalEntries,
  updateJournalEntryTag,
} from "../../src/panels/journal-model.ts";
import { previewText, recentKills, recentLastUpdated, recentNotes, recentRooms } from "../../src/panels/recent-model.ts";
import type { KillTrackerEntry } from "../../src/records.ts";
import { MemoryStore } from "./fakes.ts";

const fixedNow = () => "2026-03-01T10:00:00.000Z";
let counter = 0;
const clock = { now: fixedNow, id: () => `journal-${++counter}` };

function entry(id: string, updatedAt: string, extra: Partial<JournalEntry> = {}): JournalEntry {
  return { id, body: `body ${id}`, createdAt: updatedAt, updatedAt, gameDate: null, tag: null, ...extra };
}

test("stored journals are read field by field; faulty entries are dropped one by one", () => {
  assert.deepEqual(normaliseJournal("not an object"), emptyJournal());
  const journal = normaliseJournal(
    { draft: 3, draftTag: "gossip", filter: "stash", entries: [{ id: "a", body: "x", tag: "route" }, { id: "b" }, "c", { id: "d", body: "y", createdAt: "t1", tag: "nope", gameDate: "Lunaday" }] },
    fixedNow,
  );
  assert.deepEqual(journal, {
    draft: "",
    draftTag: "quest",
    filter: "stash",
    notice: "",
    entries: [
      { id: "a", body: "x", createdAt: fixedNow(), updatedAt: fixedNow(), gameDate: null, tag: "route" },
      { id: "d", body: "y", createdAt: "t1", updatedAt: "t1", gameDate: "Lunaday", tag: null },
    ],
  });
  const store = new MemoryStore({ "brv-app-journal-v1": "{broken" });
  assert.deepEqual(readJournal(store), emptyJournal());
  journal.notice = "kept out";
  saveJournalState(store, journal);
  assert.deepEqual(Object.keys(JSON.parse(store.getItem("brv-app-journal-v1")!)), ["draft", "draftTag", "filter", "entries"]);
});

test("adding: a blank draft does nothing, a draft is stored trimmed at the top with the game date", () => {
  const journal = emptyJournal();
  journal.entries.push(entry("old", "t0"));
  journal.draft = "   ";
  assert.equal(addJournalEntry(journal, null, clock), false);
  assert.equal(journal.entries.length, 1);
  journal.draft = "  found the key  ";
  journal.draftTag = "stash";
  assert.ok(addJournalEntry(journal, currentJourneyStamp({ dayName: "Solarday", dayNumber: "1", month: "Lux", year: "3500" }), clock));
  assert.deepEqual(journal.entries[0], { id: "journal-1", body: "found the key", createdAt: fixedNow(), updatedAt: fixedNow(), gameDate: "Solarday, day 1 of Lux, year 3500", tag: "stash" });
  assert.deepEqual([journal.draft, journal.draftTag, journal.notice], ["", "quest", "Entry added to your journal."]);
  assert.match(newJournalEntryId(1700000000000, () => 0.5), /^journal-1700000000000-[a-z0-9]{6}$/);
});

test("filters, tags, reordering and removing", () => {
  const journal = emptyJournal();
  journal.entries = [entry("one", "t1", { tag: "route" }), entry("two", "t2"), entry("three", "t3", { tag: "stash" })];
  assert.deepEqual(journalFilterTags(journal), ["route", "stash"]);
  journal.filter = "quest";
  assert.deepEqual(shownJournalEntries(journal), [], "an untagged entry is not under Quest until a tag is chosen");
  updateJournalEntryTag(journal, "two", null, fixedNow);
  assert.deepEqual(shownJournalEntries(journal).map((e) => e.id), ["two"]);
  assert.ok(reorderJournalEntries(journal, "three", "one", "before"));
  assert.deepEqual(journal.entries.map((e) => e.id), ["three", "one", "two"]);
  assert.ok(reorderJournalEntries(journal, "three", "two", "after"));
  assert.deepEqual(journal.entries.map((e) => e.id), ["one", "two", "three"]);
  assert.equal(reorderJournalEntries(journal, "one", "one", "after"), false);
  assert.equal(reorderJournalEntries(journal, "one", "missing", "after"), false);
  assert.ok(deleteJournalEntry(journal, "two"));
  assert.equal(journal.notice, "Entry removed.");
  assert.equal(formatJournalTimestamp("not a time"), "Unknown time");
});

test("a backup lists the entries oldest first, and importing it replaces the entries in the file's order", () => {
  const journal = emptyJournal();
  journal.entries = [entry("new", "2026-02-02T00:00:00.000Z"), entry("old", "2026-01-01T00:00:00.000Z")];
  const text = buildJournalBackupPayload(journal, fixedNow);
  const written = JSON.parse(text);
  assert.deepEqual(Object.keys(written), ["draft", "draftTag", "exportedAt", "entries"]);
  assert.deepEqual(written.entries.map((e: JournalEntry) => e.id), ["old", "new"]);
  assert.ok(text.includes('\n  "draft"'), "indented with two spaces");
  const imported = parseJournalImportPayload(text)!;
  applyJournalImport(journal, imported);
  assert.deepEqual(journal.entries.map((e) => e.id), ["old", "new"]);
  assert.equal(journal.notice, "Imported journal backup from brv-journal-backup.json");
  assert.deepEqual(parseJournalImportPayload('{"entries":[{"id":"x"}]}')!.entries, [], "an entry without a body is dropped");
  assert.equal(parseJournalImportPayload("not json"), null);
});

test("recent rooms collapse repeat hops and count visits in the collapsed path", () => {
  const map = emptyMapState();
  for (const name of ["one", "two", "three"]) map.locations.set(name, newLocation(name, name === "two" ? "" : "vale", 1));
  map.recentPath = ["one", "two", "two", "one", "three"];
  map.currentLocation = "three";
  assert.deepEqual(recentRooms(map), [
    { roomName: "three", region: "vale", isCurrent: true, visitCount: 1 },
    { roomName: "one", region: "vale", isCurrent: false, visitCount: 2 },
    { roomName: "two", region: "Unknown Region", isCurrent: false, visitCount: 1 },
  ]);
  assert.equal(recentLastUpdated(map, recentRooms(map), [], []), "moved");
});

test("recent kills and notes: newest first, ties by name, eight at most, previews cut at 110", () => {
  const kill = (name: string, at: string): KillTrackerEntry => ({ name, count: 1, firstKilledAt: at, lastKilledAt: at, lastLocation: null, lastRegion: null, regionsSeen: [], notes: "" });
  assert.deepEqual(recentKills([kill("rat", "t1"), kill("ork", "t2"), kill("bat", "t2")]).map((k) => k.name), ["bat", "ork", "rat"]);
  const pins: RoomPins = { notes: new Map([["mill", { note: "grain here", updatedAt: "2026-01-05" }], ["blank", { note: "  ", updatedAt: "2026-01-09" }]]), selectedRoom: null, draft: "" };
  const same = recentNotes([entry("j", "2026-01-05", { gameDate: "  " })], pins);
  assert.deepEqual(same.map((n) => [n.kind, n.label]), [["journal", "Journal"], ["atlas", "mill"]]);
  const many = Array.from({ length: 9 }, (_, i) => entry(`e${i}`, `2026-02-0${i + 1}`));
  const twelve = recentNotes(many, { ...pins, notes: new Map([["a", { note: "x", updatedAt: "2026-01-01" }], ["b", { note: "y", updatedAt: "2026-01-02" }], ["c", { note: "z", updatedAt: "2026-01-03" }]]) });
  assert.deepEqual(twelve.map((n) => n.journalEntryId), ["e8", "e7", "e6", "e5", "e4", "e3", "e2", "e1"]);
  const preview = previewText("word ".repeat(40));
  assert.equal(preview.length, 107 + 3);
  assert.ok(preview.endsWith("..."));
  assert.equal(previewText(" a \n\t b "), "a b");
  assert.deepEqual(recentLastUpdated(emptyMapState(), [], [kill("rat", "2026-01-01")], same), { at: "2026-01-05" });
});
