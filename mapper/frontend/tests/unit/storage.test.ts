// Local-storage reading rules: numbers clamped to their bounds, on/off flags, and a store that refuses.
import assert from "node:assert/strict";
import { test } from "node:test";
import { createAppState } from "../../src/app-state.ts";
import { readFlag, readJson, sidebarWidthBounds, storageKeys, terminalHeightBounds, writeNumber, writeFlag } from "../../src/storage.ts";
import { brokenStore, MemoryStore } from "./fakes.ts";

test("stored pixel sizes are read as numbers, defaulted and clamped", () => {
  const cases: Array<[string | undefined, number, number]> = [
    ["900", 520, 820],
    ["100", 180, 420],
    ["1000", 520, 820],
    ["300", 300, 420],
    ["abc", 520, 560],
    ["", 520, 560],
    ["  ", 520, 560],
    ["Infinity", 520, 560],
    ["400.6", 400.6, 420],
    [undefined, 520, 560],
  ];
  for (const [stored, height, width] of cases) {
    const store = new MemoryStore(stored === undefined ? {} : { [storageKeys.terminalHeight]: stored, [storageKeys.sidebarWidth]: stored });
    const state = createAppState(store);
    assert.equal(state.terminalHeight, height, `height from ${stored}`);
    assert.equal(state.sidebarWidth, width, `width from ${stored}`);
  }
  assert.deepEqual([terminalHeightBounds.fallback, sidebarWidthBounds.fallback], [520, 560]);
});

test("flags are on exactly for \"1\" and a missing key gives the default", () => {
  const store = new MemoryStore({ a: "1", b: "0", c: "true", d: "" });
  assert.equal(readFlag(store, "a", false), true);
  assert.equal(readFlag(store, "b", true), false);
  assert.equal(readFlag(store, "c", true), false);
  assert.equal(readFlag(store, "d", true), false);
  assert.equal(readFlag(store, "missing", true), true);
});

test("numbers and flags are written in their fixed forms", () => {
  const store = new MemoryStore();
  writeNumber(store, storageKeys.terminalHeight, 333.4, 0);
  writeNumber(store, storageKeys.sfxVolume, 0.456, 2);
  writeFlag(store, storageKeys.safeSale, true);
  assert.equal(store.getItem(storageKeys.terminalHeight), "333");
  assert.equal(store.getItem(storageKeys.sfxVolume), "0.46");
  assert.equal(store.getItem(storageKeys.safeSale), "1");
});

test("a store that throws gives every default and swallows writes", () => {
  const state = createAppState(brokenStore);
  assert.equal(state.terminalHeight, 520);
  assert.equal(state.sidebarWidth, 560);
  assert.equal(state.safeSaleEnabled, false);
  assert.deepEqual(state.killTracker, []);
  assert.equal(state.questBoard.filter, "all");
  assert.doesNotThrow(() => writeFlag(brokenStore, storageKeys.safeSale, true));
  assert.equal(readJson(brokenStore, storageKeys.journal), undefined);
});

test("a fresh state starts as the page expects", () => {
  const state = createAppState(null);
  assert.equal(state.activeTab, "profile");
  assert.equal(state.sessionUnlockStage, "initial");
  assert.equal(state.terminalFontSize, 14);
  assert.equal(state.gameRunning, false);
  assert.equal(state.gamePath, null);
  assert.deepEqual(state.characterFiles, { profile: "", stats: "", inventory: "", skills: "" });
  assert.equal(Object.keys(state.tabScrollTop).length, 10);
});
