// The page's text fields in headless Chromium: what the player types there stays there, while the game's
// output goes on and while the panel that holds the field is drawn again.
import assert from "node:assert/strict";
import { test } from "node:test";
import type { Page } from "playwright-core";
import { calls, emitOutput, skip, withPage, writeGameFile } from "./page.ts";

type StandIn = { writeFile(path: string, text: string): void; emit(name: string, payload: unknown): void };

const profileOn = (weekday: string, day: number) =>
  `Time: 6 to 8\nIt is a ${weekday}, day ${day} in the month of Lux, of the year 950.\n\nYou see Newb Aric Stone. A Human Fighter.\n`;
const stats = (health: number) => `Health = ${health} | Health Max = 50\nStamina = 90 | Stamina Max = 100\nLevel = 3\n`;
const record = (move: string | null, room: string, exits: string) => `${move === null ? "" : `>${move}\n`}[thornwick village - ${room}]\n(no description captured)\n<Exits: ${exits}>\n\n`;
// A walk back and forth between the square and the lane, one more step a record.
const walk = (steps: number) =>
  record(null, "village square", "east") +
  Array.from({ length: steps }, (_, step) => (step % 2 === 0 ? record("east", "mill lane", "west") : record("west", "village square", "east"))).join("");

// A lane of four rooms walked to its end and back, and the steps of an auto travel to its end again.
const lane = ["village square", "mill lane", "mill yard", "far gate"];
const laneRecord = (index: number, move: string | null) => record(move, lane[index], [index > 0 && "west", index < lane.length - 1 && "east"].filter(Boolean).join(", "));
const laneWalked = ([[0, null], [1, "east"], [2, "east"], [3, "east"], [2, "west"], [1, "west"], [0, "west"]] as const).map(([index, move]) => laneRecord(index, move)).join("");
const laneTravelled = (steps: number) => laneWalked + [1, 2, 3].slice(0, steps).map((index) => laneRecord(index, "east")).join("");

// What an earlier run left in local storage: a kill, a pin at the lane's end, a quest card and a journal entry.
const stored: Record<string, string> = {
  "brv-app-room-pins-v1": JSON.stringify({ notes: { "far gate": { note: "the toll keeper", updatedAt: "2026-01-01T00:00:00.000Z" } } }),
  "brv-app-kill-tracker-v1": JSON.stringify([{ name: "forest rat", count: 2, firstKilledAt: "2026-01-01T00:00:00.000Z", lastKilledAt: "2026-01-02T00:00:00.000Z", lastLocation: null, lastRegion: null, regionsSeen: [], notes: "" }]),
  "brv-app-quest-board-v1": JSON.stringify({ quests: [{ id: "quest-mill", title: "", status: "active", summary: "", nextStep: "", clues: [], roomLinks: [], journalLinks: [], createdAt: "2026-01-01T00:00:00.000Z", updatedAt: "2026-01-01T00:00:00.000Z" }], selectedQuestId: null, filter: "all" }),
  "brv-app-journal-v1": JSON.stringify({ draft: "", draftTag: "quest", filter: "all", entries: [{ id: "journal-1", body: "", createdAt: "2026-01-01T00:00:00.000Z", updatedAt: "2026-01-01T00:00:00.000Z", gameDate: null, tag: "quest" }] }),
};

async function seedStorage(page: Page): Promise<void> {
  await page.addInitScript((entries) => {
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, stored);
}

// The game's talk goes on, a line every few milliseconds, until told to stop.
const talk = (page: Page) =>
  page.evaluate(() => {
    const shared = window as unknown as { __standIn: StandIn; __talk: number };
    shared.__talk = window.setInterval(() => shared.__standIn.emit("game-output", "The wind stirs the leaves.\r\n>"), 15);
  });
const stopTalking = (page: Page) => page.evaluate(() => window.clearInterval((window as unknown as { __talk: number }).__talk));
const gameInputs = async (page: Page) => (await calls(page)).filter((call) => call.command === "write_game_input").map((call) => String(call.args.input));

async function openTab(page: Page, tab: string | null): Promise<void> {
  if (tab === null || (await page.locator(`.tab-button.active[data-tab="${tab}"]`).count())) return;
  await page.locator(`[data-tab="${tab}"]`).click();
}

// Each way to a field leaves it on screen; a second call finds it there and does nothing more.
const fields: Array<{ id: string; tab: string | null; open?: string; field: string }> = [
  { id: "the calendar's note", tab: "calendar", open: ".calendar-notes > .panel-button", field: ".calendar-note" },
  { id: "a pin's note", tab: null, open: '.room-node[data-room="village square"] .room-pin', field: ".pin-editor-note" },
  { id: "the bestiary's notes", tab: "bestiary", open: ".bestiary-summary", field: ".bestiary-note" },
  { id: "a quest's title", tab: "quests", open: ".quest-card", field: '.quest-field[aria-label="Title"]' },
  { id: "a quest's next step", tab: "quests", open: ".quest-card", field: '.quest-field[aria-label="Next Step"]' },
  { id: "a quest's summary", tab: "quests", open: ".quest-card", field: '.quest-field[aria-label="Summary"]' },
  { id: "a quest's clue", tab: "quests", open: ".quest-card", field: ".quest-clue-draft" },
  { id: "a quest's room", tab: "quests", open: ".quest-card", field: ".quest-room-draft" },
  { id: "the journal's new entry", tab: "journal", field: ".journal-draft" },
  { id: "a journal entry's text", tab: "journal", field: ".journal-body" },
  { id: "the atlas search", tab: "atlas", field: ".atlas-search" },
];

async function showField(page: Page, row: (typeof fields)[number]): Promise<void> {
  await openTab(page, row.tab);
  if (row.open && !(await page.locator(row.field).isVisible())) await page.locator(row.open).first().click();
  await page.locator(row.field).waitFor({ state: "visible" });
}

const fieldValue = (page: Page, selector: string) => page.locator(selector).inputValue();
const fieldHasFocus = (page: Page, selector: string) => page.evaluate((at) => document.activeElement === document.querySelector(at), selector);

async function startPage(page: Page): Promise<void> {
  await page.waitForSelector(".xterm");
  await writeGameFile(page, "brv-map-profile.txt", profileOn("Solarday", 1));
  await writeGameFile(page, "brv-map-room.txt", walk(0));
  await page.waitForSelector('.room-node[data-room="village square"]');
}

test("while the game's output goes on, keys typed in a field the player clicked into stay in it", { skip }, () =>
  withPage(
    async (page) => {
      await startPage(page);
      const found: Array<{ id: string; kept: boolean; focused: boolean; reachedGame: string }> = [];
      for (const row of fields) {
        await showField(page, row);
        await page.locator(".xterm").click();
        await page.keyboard.type("look");
        await page.keyboard.press("Enter");
        const sent = (await gameInputs(page)).length;
        await page.locator(row.field).click();
        await talk(page);
        await page.keyboard.type("keys for the field", { delay: 25 });
        await stopTalking(page);
        await page.waitForTimeout(100);
        const kept = (await fieldValue(page, row.field)).includes("keys for the field");
        found.push({ id: row.id, kept, focused: await fieldHasFocus(page, row.field), reachedGame: (await gameInputs(page)).slice(sent).join("") });
      }
      assert.deepEqual(found, fields.map((row) => ({ id: row.id, kept: true, focused: true, reachedGame: "" })));
    },
    undefined,
    seedStorage,
  ),
);

// A redraw of the field's panel, and how to tell that it came: the panel's element is a new one.
// A case may first set the scene, and name what the page itself types into the game meanwhile.
const redraws: Array<{ id: string; row: string; panel: string; start?: (page: Page) => Promise<void>; redraw: (page: Page, step: number) => Promise<void>; sends?: string }> = [
  {
    id: "the calendar while the date changes",
    row: "the calendar's note",
    panel: ".tab-panel",
    redraw: (page, step) => writeGameFile(page, "brv-map-profile.txt", profileOn(["Kyday", "Opulday", "Eliday"][step], [2, 3, 27][step])),
  },
  { id: "the atlas while the player moves", row: "the atlas search", panel: ".tab-panel", redraw: (page, step) => writeGameFile(page, "brv-map-room.txt", walk(step + 1)) },
  {
    id: "the atlas while auto travel walks the player",
    row: "the atlas search",
    panel: ".tab-panel",
    start: async (page) => {
      await writeGameFile(page, "brv-map-room.txt", laneWalked);
      await page.waitForSelector('.room-node.current[data-room="village square"]');
      await page.waitForSelector('.room-node[data-room="far gate"]');
      await openTab(page, "atlas");
      await page.locator(".atlas-row", { hasText: "Far Gate" }).locator('[aria-label="Navigate"]').click();
    },
    redraw: (page, step) => writeGameFile(page, "brv-map-room.txt", laneTravelled(step + 1)),
    sends: "east\r".repeat(3),
  },
  { id: "the map while the player moves", row: "a pin's note", panel: ".pin-editor", redraw: (page, step) => writeGameFile(page, "brv-map-room.txt", walk(step + 1)) },
  { id: "the bestiary while the statistics change", row: "the bestiary's notes", panel: ".tab-panel", redraw: (page, step) => writeGameFile(page, "brv-map-stats.txt", stats(20 + step)) },
  { id: "the window, for a quest, at each Reset Map", row: "a quest's next step", panel: ".tab-panel", redraw: (page) => page.locator('[aria-label="Reset Map"]').click() },
  { id: "the window, for a journal entry, at each Reset Map", row: "a journal entry's text", panel: ".tab-panel", redraw: (page) => page.locator('[aria-label="Reset Map"]').click() },
  {
    id: "the window, for the journal, when the game resets the map",
    row: "the journal's new entry",
    panel: ".tab-panel",
    redraw: async (page, step) => {
      if (step === 0) await emitOutput(page, "Welcome to Thornwick village, your map has been reset.\r\n");
      else await page.locator('[aria-label="Reset Map"]').click();
    },
  },
];

async function redrawn(page: Page, panel: string, redraw: () => Promise<void>): Promise<void> {
  await page.evaluate((at) => void ((document.querySelector(at) as unknown as { __drawn?: boolean }).__drawn = true), panel);
  await redraw();
  await page.waitForFunction((at) => {
    const shown = document.querySelector(at) as unknown as { __drawn?: boolean } | null;
    return shown !== null && shown.__drawn !== true;
  }, panel);
}

test("a panel drawn again while the player types in its field keeps the field, its text, its caret and its focus", { skip }, async () => {
  const found: Array<{ id: string; text: string; focused: boolean; reachedGame: string }> = [];
  for (const redraw of redraws) {
    await withPage(
      async (page) => {
        await startPage(page);
        await redraw.start?.(page);
        const row = fields.find((field) => field.id === redraw.row)!;
        await showField(page, row);
        await page.locator(row.field).click();
        await page.keyboard.type("north");
        await redrawn(page, redraw.panel, () => redraw.redraw(page, 0));
        await page.keyboard.type(" gate");
        await redrawn(page, redraw.panel, () => redraw.redraw(page, 1));
        for (let i = 0; i < 4; i++) await page.keyboard.press("ArrowLeft");
        await redrawn(page, redraw.panel, () => redraw.redraw(page, 2));
        await page.keyboard.type("old ");
        found.push({ id: redraw.id, text: await fieldValue(page, row.field), focused: await fieldHasFocus(page, row.field), reachedGame: (await gameInputs(page)).join("") });
      },
      undefined,
      seedStorage,
    );
  }
  assert.deepEqual(found, redraws.map((redraw) => ({ id: redraw.id, text: "north old gate", focused: true, reachedGame: redraw.sends ?? "" })));
});
