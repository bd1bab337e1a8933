// "data.dat" at start-up: the file wins over local storage, and local records seed a missing file.
import assert from "node:assert/strict";
import { test } from "node:test";
import { parseAppDataStore, hydrateAppDataStore, serialiseAppDataStore } from "../../src/app-data-store.ts";
import { createAppState } from "../../src/app-state.ts";
import { storageKeys } from "../../src/storage.ts";
import { fakeBackEnd, fixedClock, MemoryStore } from "./fakes.ts";

const rat = { name: "rat", count: 2, firstKilledAt: "a", lastKilledAt: "b", lastLocation: null, lastRegion: null, regionsSeen: [], notes: "" };
const quest = { id: "quest-1", title: "Find the key", status: "active", summary: "", nextStep: "", clues: [], roomLinks: [], journalLinks: [], createdAt: "c", updatedAt: "c" };
const localRecords = {
  [storageKeys.killTracker]: JSON.stringify([rat]),
  [storageKeys.safeSale]: "1",
  [storageKeys.calendarNotes]: JSON.stringify({ notes: { "1-Lux-1": { note: "hi", updatedAt: "d" } }, selectedKey: "1-Lux-1", draft: "" }),
  [storageKeys.questBoard]: JSON.stringify({ quests: [quest], selectedQuestId: "quest-1", filter: "all" }),
};

function dataFile(content: unknown) {
  const written: string[] = [];
  const backEnd = fakeBackEnd({
    read_encrypted_app_file: (args) => {
      assert.equal(args.path, "data.dat");
      return content === undefined ? null : typeof content === "string" ? content : JSON.stringify(content);
    },
    write_encrypted_app_file: (args) => {
      assert.equal(args.path, "data.dat");
      written.push(String(args.content));
      return { path: "/opt/mapper/data.dat" };
    },
  });
  return { ...backEnd, written };
}

test("the file's text is read as a store, an older bare array, or no store", () => {
  assert.equal(parseAppDataStore(null), null);
  assert.equal(parseAppDataStore("not json"), null);
  assert.equal(parseAppDataStore("42"), null);
  assert.equal(parseAppDataStore('"text"'), null);
  const older = parseAppDataStore(JSON.stringify([rat]), fixedClock);
  assert.deepEqual(older, { killTracker: [rat], safeSaleEnabled: null, calendarNotes: null, questBoard: null });
  const store = parseAppDataStore(JSON.stringify({ killTracker: "x", safeSaleEnabled: "yes", calendarNotes: { notes: 1 }, questBoard: [] }));
  assert.deepEqual(store, { killTracker: [], safeSaleEnabled: null, calendarNotes: null, questBoard: null });
});

test("the store is written compactly in its fixed order", () => {
  const state = createAppState(new MemoryStore(localRecords), fixedClock);
  state.questBoard.selectedQuestId = "quest-404";
  const text = serialiseAppDataStore(state);
  assert.ok(!text.includes("\n"));
  const value = JSON.parse(text);
  assert.deepEqual(Object.keys(value), ["killTracker", "safeSaleEnabled", "calendarNotes", "questBoard"]);
  assert.deepEqual(Object.keys(value.calendarNotes), ["notes", "selectedKey", "draft"]);
  assert.deepEqual(Object.keys(value.questBoard), ["quests", "selectedQuestId", "filter"]);
  assert.equal(value.questBoard.selectedQuestId, null);
  assert.equal(value.safeSaleEnabled, true);
});

test("a readable file replaces the local records and rewrites their keys", async () => {
  const store = new MemoryStore(localRecords);
  const state = createAppState(store, fixedClock);
  const file = dataFile({ killTracker: [], safeSaleEnabled: false, calendarNotes: { notes: {}, selectedKey: null, draft: "x" }, questBoard: { quests: [], filter: "done" } });
  await hydrateAppDataStore(state, file.safeInvoke, store, fixedClock);
  assert.deepEqual(state.killTracker, []);
  assert.equal(store.getItem(storageKeys.killTracker), "[]");
  assert.equal(state.safeSaleEnabled, false);
  assert.equal(store.getItem(storageKeys.safeSale), "0");
  assert.equal(state.calendarNotes.draft, "x");
  assert.equal(JSON.parse(store.getItem(storageKeys.calendarNotes)!).draft, "x");
  assert.equal(state.questBoard.filter, "done");
  assert.deepEqual(file.written, []);
});

test("a bare-array file brings the kill tracker and keeps the other local records, writing the file once per kept record", async () => {
  const store = new MemoryStore(localRecords);
  const state = createAppState(store, fixedClock);
  const file = dataFile([{ name: "ork", count: 4 }]);
  await hydrateAppDataStore(state, file.safeInvoke, store, fixedClock);
  assert.deepEqual(state.killTracker.map((entry) => entry.name), ["ork"]);
  assert.equal(state.safeSaleEnabled, true);
  assert.equal(state.calendarNotes.selectedKey, "1-Lux-1");
  assert.equal(state.questBoard.quests.length, 1);
  assert.equal(file.written.length, 2);
  assert.equal(JSON.parse(file.written[1]).killTracker[0].name, "ork");
});

test("without a file, local records worth keeping seed it and an empty state writes nothing", async () => {
  const notesOnly = new MemoryStore({ [storageKeys.calendarNotes]: localRecords[storageKeys.calendarNotes] });
  const seeded = dataFile(undefined);
  await hydrateAppDataStore(createAppState(notesOnly, fixedClock), seeded.safeInvoke, notesOnly, fixedClock);
  assert.equal(seeded.written.length, 1);
  assert.equal(JSON.parse(seeded.written[0]).calendarNotes.notes["1-Lux-1"].note, "hi");

  for (const content of [undefined, "garbage", "17"]) {
    const empty = new MemoryStore();
    const file = dataFile(content);
    await hydrateAppDataStore(createAppState(empty, fixedClock), file.safeInvoke, empty, fixedClock);
    assert.deepEqual(file.written, [], `nothing written for ${String(content)}`);
    assert.equal(empty.values.size, 0);
  }
});
