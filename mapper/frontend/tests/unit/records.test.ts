// Reading the four shared records back from storage: faulty fields take their defaults, faulty entries drop.
import assert from "node:assert/strict";
import { test } from "node:test";
import { normaliseKillTracker, normaliseQuestBoard, readCalendarNotes, storedQuestBoard } from "../../src/records.ts";
import { fixedClock } from "./fakes.ts";

test("kill tracker entries keep good fields and default the rest", () => {
  const counts: Array<[unknown, number]> = [[3.7, 3], [0, 1], [-2, 1], ["5", 1], [Number.NaN, 1], [12, 12]];
  for (const [count, expected] of counts) {
    const [entry] = normaliseKillTracker([{ name: "rat", count }], fixedClock);
    assert.equal(entry.count, expected, `count ${String(count)}`);
  }
  const [entry] = normaliseKillTracker(
    [{ name: "goblin", lastKilledAt: "2025-05-05T00:00:00.000Z", regionsSeen: ["Woods", " ", 4, "Esu"], lastLocation: 3, notes: 7 }],
    fixedClock,
  );
  assert.deepEqual(entry, {
    name: "goblin",
    count: 1,
    firstKilledAt: "2025-05-05T00:00:00.000Z",
    lastKilledAt: "2025-05-05T00:00:00.000Z",
    lastLocation: null,
    lastRegion: null,
    regionsSeen: ["Woods", "Esu"],
    notes: "",
  });
  assert.equal(normaliseKillTracker([{ count: 2 }, "rat", null, { name: 5 }, { name: "ork" }], fixedClock).length, 1);
  assert.deepEqual(normaliseKillTracker({ name: "rat" }), []);
  assert.equal(normaliseKillTracker([{ name: "troll" }], fixedClock)[0].firstKilledAt, fixedClock());
});

test("the quest board reader fixes cards, selection and filter", () => {
  const board = normaliseQuestBoard(
    {
      quests: [
        { id: "quest-1", title: "  ", status: "weird", clues: [" a ", "a", "", 3, "b"], createdAt: "2025-01-01T00:00:00.000Z" },
        { id: "  " },
        "nope",
        { id: "quest-2", status: "done", title: "Keys", summary: 5 },
      ],
      selectedQuestId: "quest-9",
    },
    fixedClock,
  );
  assert.deepEqual(board.quests.map((quest) => quest.id), ["quest-1", "quest-2"]);
  assert.equal(board.quests[0].title, "Untitled Quest");
  assert.equal(board.quests[0].status, "active");
  assert.deepEqual(board.quests[0].clues, ["a", "b"]);
  assert.equal(board.quests[0].updatedAt, "2025-01-01T00:00:00.000Z");
  assert.equal(board.quests[1].summary, "");
  assert.equal(board.quests[1].createdAt, fixedClock());
  assert.equal(board.selectedQuestId, "quest-1");
  assert.equal(board.filter, "active");
  assert.equal(normaliseQuestBoard("x").filter, "all");
  assert.equal(normaliseQuestBoard({ quests: [], filter: "done" }).filter, "done");
  assert.equal(normaliseQuestBoard({ quests: [] }).selectedQuestId, null);
});

test("a stored quest selection is written only when it names a card", () => {
  const board = normaliseQuestBoard({ quests: [{ id: "quest-1" }], selectedQuestId: "quest-1", filter: "all" }, fixedClock);
  assert.equal(storedQuestBoard(board).selectedQuestId, "quest-1");
  assert.equal(storedQuestBoard({ ...board, selectedQuestId: "gone" }).selectedQuestId, null);
});

test("calendar notes keep well-formed entries", () => {
  assert.equal(readCalendarNotes("notes"), null);
  assert.equal(readCalendarNotes([]), null);
  assert.equal(readCalendarNotes({ notes: [] }), null);
  assert.deepEqual(readCalendarNotes({}), { notes: {}, selectedKey: null, draft: "" });
  assert.deepEqual(
    readCalendarNotes({
      notes: { "1-Lux-3": { note: "Market day", updatedAt: "2025-01-01T00:00:00.000Z" }, bad: { note: 3, updatedAt: "x" }, worse: "x" },
      selectedKey: 4,
      draft: null,
    }),
    { notes: { "1-Lux-3": { note: "Market day", updatedAt: "2025-01-01T00:00:00.000Z" } }, selectedKey: null, draft: "" },
  );
});
