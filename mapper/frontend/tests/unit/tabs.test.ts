// Side-panel tabs: the rail's arrows and the text the character panels are handed.
import assert from "node:assert/strict";
import { test } from "node:test";
import { createAppState, railTabs, tabIds } from "../../src/app-state.ts";
import { characterPanelText, railStep, tabLabel } from "../../src/tabs.ts";

test("the rail's arrows wrap and enter from either end", () => {
  assert.deepEqual(railTabs, ["atlas", "recent", "bestiary", "quests", "journal", "calendar"]);
  assert.equal(railStep("calendar", 1), "atlas");
  assert.equal(railStep("atlas", -1), "calendar");
  assert.equal(railStep("recent", 1), "bestiary");
  assert.equal(railStep("profile", 1), "atlas");
  assert.equal(railStep("profile", -1), "calendar");
  assert.equal(railStep("atlas", 1, ["atlas"]), null);
  assert.deepEqual(tabIds.map(tabLabel).slice(0, 5), ["Profile", "Stats", "Inventory", "Skills", "Atlas"]);
});

test("an empty character file shows the waiting text; the inventory borrows the profile", () => {
  const state = createAppState(null);
  assert.equal(characterPanelText(state, "skills"), "Waiting for brv-map-skills.txt\n\nAsk the game to write the skills screen here.");
  assert.equal(characterPanelText(state, "inventory"), "Waiting for brv-map-inventory.txt\n\nAsk the game to write the inventory screen here.");
  state.characterFiles.profile = "Time: 6 to 8\n";
  assert.equal(characterPanelText(state, "inventory"), "Time: 6 to 8\n");
  assert.equal(characterPanelText(state, "stats"), "Waiting for brv-map-stats.txt\n\nAsk the game to write the stats screen here.");
});
