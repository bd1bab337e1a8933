// The quest board's changes: new cards, selection fitted to the filter, distinct lists, deleting, and a card as a journal entry.
import assert from "node:assert/strict";
import { test } from "node:test";
import { emptyQuestBoard, normaliseQuestBoard, type QuestBoardState } from "../../src/records.ts";
import { emptyJournal } from "../../src/panels/journal-model.ts";
import {
  addDistinct,
  addNewQuest,
  createJournalEntryForQuest,
  deleteSelectedQuest,
  fitQuestSelectionToFilter,
  journalLinkParagraphs,
  journalLinkTitle,
  newQuest,
  questJournalText,
  randomUuid,
  selectedQuest,
  shownQuests,
  updateSelectedQuest,
} from "../../src/panels/quest-model.ts";

const at = (minute: number) => `2026-03-01T10:${String(minute).padStart(2, "0")}:00.000Z`;

function board(): QuestBoardState {
  const state = emptyQuestBoard();
  state.quests = [{ ...newQuest("q1", at(1)), status: "done" }, newQuest("q2", at(2)), { ...newQuest("q3", at(3)), status: "blocked" }];
  return state;
}

test("a new card goes first and is selected, the filter shows all, the drafts are cleared", () => {
  const state = board();
  Object.assign(state, { filter: "done", draftClue: "x" });
  addNewQuest(state, "q9", at(9));
  assert.deepEqual([state.quests[0].id, state.selectedQuestId, state.filter, state.draftClue], ["q9", "q9", "all", ""]);
  assert.equal(state.quests[0].title, "New Quest");
});

test("the selection is fitted to the filter, and deleting opens the first card the filter shows", () => {
  const state = board();
  state.filter = "active";
  state.selectedQuestId = "q3";
  fitQuestSelectionToFilter(state);
  assert.equal(state.selectedQuestId, "q2");
  assert.ok(updateSelectedQuest(state, (quest) => void (quest.status = "done"), () => at(30)));
  state.selectedQuestId = null;
  assert.deepEqual(shownQuests(state), [], "a card marked done leaves the active list");
  state.filter = "all";
  state.selectedQuestId = "q1";
  assert.ok(deleteSelectedQuest(state));
  assert.equal(state.selectedQuestId, "q2");
  assert.equal(updateSelectedQuest({ ...state, selectedQuestId: null }, () => assert.fail("nothing is selected"), () => at(0)), false);
});

test("cards are listed newest changed first, and a changed title moves its card up", () => {
  const state = board();
  state.selectedQuestId = "q1";
  updateSelectedQuest(state, (quest) => void (quest.title = "Lux Gate"), () => at(40));
  assert.deepEqual(shownQuests(state).map((quest) => quest.id), ["q1", "q3", "q2"]);
});

test("clues, rooms and links stay distinct and trimmed", () => {
  const list: string[] = [];
  assert.ok(addDistinct(list, " rusted lock "));
  assert.equal(addDistinct(list, "rusted lock"), false);
  assert.equal(addDistinct(list, "   "), false);
  assert.deepEqual(list, ["rusted lock"]);
});

test("a card becomes a quest-tagged journal entry in place of the draft, and is linked to it", () => {
  const state = board();
  state.selectedQuestId = "q2";
  updateSelectedQuest(state, (quest) => Object.assign(quest, { title: "Find the key", summary: " a key \n", roomLinks: ["mill"], clues: ["under a stone"] }), () => at(5));
  const journal = emptyJournal();
  journal.draft = "unsaved thoughts";
  assert.ok(createJournalEntryForQuest(state, journal, null, { now: () => at(6), id: () => "journal-1" }));
  assert.equal(journal.entries[0].body, "Quest: Find the key\n\nStatus: Active\n\nSummary:\na key\n\nLinked Rooms:\n- mill\n\nClues:\n- under a stone");
  assert.equal(journal.entries[0].tag, "quest");
  assert.equal(journal.draft, "");
  assert.deepEqual(selectedQuest(state)?.journalLinks, ["journal-1"]);
  assert.equal(questJournalText({ ...newQuest("q", at(0)), title: "" }), "Quest: Untitled Quest\n\nStatus: Active");
});

test("linked journal entries are titled by time and the first 48 characters, and show four paragraphs", () => {
  const entry = { id: "j", body: `${"word ".repeat(12)}\n\ntwo\n\nthree\n\nfour\n\nfive`, createdAt: at(0), updatedAt: at(0), gameDate: null, tag: null };
  assert.equal(journalLinkTitle(entry, () => "T"), `T - ${"word ".repeat(12).trim().slice(0, 48)}`);
  assert.equal(journalLinkTitle({ ...entry, body: " " }, () => "T"), "T");
  assert.deepEqual(journalLinkParagraphs(entry).slice(1), ["two", "three", "four"]);
});

test("a stored board without a filter opens active; a selection naming no card selects the first", () => {
  const stored = normaliseQuestBoard({ quests: [{ id: "a" }, { id: "b" }], selectedQuestId: "gone" });
  assert.deepEqual([stored.filter, stored.selectedQuestId], ["active", "a"]);
});

test("quest ids carry a version-4 UUID", () => {
  assert.equal(randomUuid(new Uint8Array(16).fill(255)), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  assert.match(randomUuid(), /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
});
