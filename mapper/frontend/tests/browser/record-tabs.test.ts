// The record tabs in headless Chromium: recent rooms and kills, the journal and its backup, the quest board and the bestiary.
import assert from "node:assert/strict";
import { test } from "node:test";
import type { Page } from "playwright-core";
import { skip, withPage } from "./page.ts";

const record = (move: string | null, header: string, exits: string) => `${move === null ? "" : `>${move}\n`}[${header}]\n(no description captured)\n<Exits: ${exits}>\n\n`;
const walk =
  record(null, "thornwick village - village square", "east") +
  record("east", "thornwick village - mill lane", "west, north") +
  record("west", "thornwick village - village square", "east") +
  record("east", "thornwick village - mill lane", "west, north");

async function walkToMillLane(page: Page): Promise<void> {
  await page.waitForSelector(".xterm");
  await page.evaluate((text) => (window as unknown as { __standIn: { writeFile(p: string, t: string): void } }).__standIn.writeFile("brv-map-room.txt", text), walk);
  await page.waitForFunction(() => document.querySelector(".map-title h2")?.textContent === "Mill Lane");
}

test("the recent tab follows the walk, and a journal entry goes to the backup file and comes back", { skip }, () =>
  withPage(async (page) => {
    await walkToMillLane(page);
    await page.locator('[data-tab="recent"]').click();
    assert.deepEqual(await page.locator(".recent-card").first().locator("h4").allInnerTexts(), ["Mill Lane", "Village Square"]);
    assert.deepEqual(await page.locator(".recent-card").first().locator(".badge").allInnerTexts(), ["Current", "x2", "x2"]);
    assert.equal(await page.locator(".recent-chip strong").last().innerText(), "Updated from your latest room movement");
    await page.locator('.filter-chip[data-filter="kills"]').click();
    assert.deepEqual(await page.locator(".recent-card h3").allInnerTexts(), ["Recent Kills"]);
    assert.equal(await page.locator(".recent-card .empty-note").innerText(), "No recent kills yet.");

    await page.locator('[data-tab="journal"]').click();
    assert.equal(await page.locator(".journal-entries h4").innerText(), "No entries yet");
    assert.ok(await page.locator(".journal-backup").isDisabled());
    assert.ok(await page.locator(".journal-add").isDisabled());
    await page.locator(".journal-draft").fill("  hid <b>the key</b> under the mill  ");
    await page.locator(".journal-tag").first().selectOption("stash");
    await page.locator(".journal-add").click();
    assert.equal(await page.locator(".journal-notice").innerText(), "Entry added to your journal.");
    assert.equal(await page.locator(".journal-body").inputValue(), "hid <b>the key</b> under the mill");
    assert.equal(await page.locator(".journal-entry b").count(), 0, "the entry is text, not markup");
    assert.equal(await page.locator(".journal-entry h4").innerText(), "Undated journey entry");
    assert.deepEqual(await page.locator(".journal-filters .filter-chip").allInnerTexts(), ["All", "Stash"]);

    await page.locator(".journal-backup").click();
    await page.waitForSelector(".journal-notice:text('Backup saved to /stand-in/brv-journal-backup.json')");
    const backup = await page.evaluate(() => JSON.parse((window as unknown as { __standIn: { appFiles: Record<string, string> } }).__standIn.appFiles["brv-journal-backup.json"]));
    assert.deepEqual(backup.entries.map((entry: { body: string; tag: string }) => [entry.body, entry.tag]), [["hid <b>the key</b> under the mill", "stash"]]);
    await page.locator(".journal-remove").click();
    assert.equal(await page.locator(".journal-notice").innerText(), "Entry removed.");
    await page.locator(".journal-import").click();
    await page.waitForSelector(".journal-notice:text('Imported journal backup from brv-journal-backup.json')");
    assert.equal(await page.locator(".journal-body").inputValue(), "hid <b>the key</b> under the mill");
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem("brv-app-journal-v1") ?? "{}"));
    assert.equal(stored.entries.length, 1);

    await page.locator('[data-tab="recent"]').click();
    await page.locator('.filter-chip[data-filter="notes"]').click();
    assert.deepEqual(await page.locator(".recent-card .badge").allInnerTexts(), ["Journal", "Stash"]);
    await page.locator(".recent-card .panel-button", { hasText: "Open Journal" }).click();
    assert.equal(await page.locator(".tab-button.active").innerText(), "Journal");
    await page.waitForFunction(() => document.activeElement?.classList.contains("journal-body"));
  }),
);

test("a quest card takes a clue and the current room, becomes a journal entry, and leaves the active list when done", { skip }, () =>
  withPage(async (page) => {
    await walkToMillLane(page);
    await page.locator('[data-tab="quests"]').click();
    assert.equal(await page.locator(".quest-list h4").innerText(), "No quests in this view");
    await page.locator(".quest-new").click();
    await page.locator('.quest-field[aria-label="Title"]').fill("Find the <i>key</i>");
    await page.locator('.quest-field[aria-label="Title"]').blur();
    await page.locator(".quest-clue-draft").fill("under the mill");
    await page.locator(".quest-add-clue").click();
    await page.locator(".quest-link-current").click();
    assert.deepEqual(await page.locator(".quest-row span").allInnerTexts(), ["under the mill", "mill lane"]);
    assert.equal(await page.locator(".quest-card h4").innerText(), "Find the <i>key</i>");
    await page.locator(".quest-new-journal").click();
    assert.match(await page.locator(".quest-journal-link h5").innerText(), / - Quest: Find the <i>key<\/i> Status: Active/);
    const journal = await page.evaluate(() => JSON.parse(localStorage.getItem("brv-app-journal-v1") ?? "{}"));
    assert.equal(journal.entries[0].tag, "quest");
    await page.locator('.filter-chip[data-filter="active"]').click();
    assert.equal(await page.locator(".quest-card.selected").count(), 1, "the open card stays open under its own status");
    await page.locator(".quest-done").click();
    assert.equal(await page.locator(".quest-list h4").innerText(), "No quests in this view");
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem("brv-app-quest-board-v1") ?? "{}"));
    assert.deepEqual([stored.quests[0].status, stored.quests[0].clues, stored.quests[0].roomLinks], ["done", ["under the mill"], ["mill lane"]]);
  }),
);

test("a fight in the game's output is counted once in the recent tab and saved beside the game", { skip }, () =>
  withPage(async (page) => {
    await page.waitForSelector(".xterm");
    const fight = "Your attack roll was \x1b[93m14\x1b[0m.\r\nThe forest goblin evasion roll was 9.\r\nWell done you killed the \x1b[92mforest goblin\x1b[0m.\r\nThe goblin dropped 4 satoshi.\r\n";
    const emit = (text: string) => page.evaluate((payload) => (window as unknown as { __standIn: { emit(n: string, p: string): void } }).__standIn.emit("game-output", payload), text);
    await emit(fight);
    await emit(fight);
    await page.locator('[data-tab="recent"]').click();
    await page.locator('.filter-chip[data-filter="kills"]').click();
    assert.deepEqual(await page.locator(".recent-card h4").allInnerTexts(), ["Forest Goblin"]);
    assert.equal(await page.locator(".recent-card .badge").innerText(), "1");
    assert.equal(await page.locator(".recent-card p").first().innerText(), "Unknown room");
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem("brv-app-kill-tracker-v1") ?? "[]"));
    assert.deepEqual(stored.map((entry: { name: string; count: number }) => [entry.name, entry.count]), [["forest goblin", 1]]);
    const writes = await page.evaluate(() => (window as unknown as { __standIn: { calls: Array<{ command: string }> } }).__standIn.calls.filter((c) => c.command === "write_encrypted_app_file").length);
    assert.ok(writes > 0, "data.dat is written");

    await page.locator('[data-tab="bestiary"]').click();
    assert.equal(await page.locator(".bestiary-total").innerText(), "1 total");
    assert.equal(await page.locator(".creature-badge.group-goblins").getAttribute("aria-label"), "Forest Goblin");
    await page.locator(".bestiary-row").click();
    assert.deepEqual((await page.locator(".bestiary-details dd").allInnerTexts()).slice(2), ["Unknown", "0"], "no room was known at the kill");
    await page.locator(".bestiary-note").fill("  weak to <fire>  ");
    await page.locator(".bestiary-save").click();
    assert.equal(await page.locator(".bestiary-save").innerText(), "Saved");
    assert.equal(await page.locator(".bestiary-note").inputValue(), "weak to <fire>");
    await page.locator(".bestiary-reset").click();
    assert.equal(await page.locator(".bestiary-panel .empty-note").innerText(), "Your defeated enemies will start appearing here after the first kill.");
    assert.deepEqual(await page.evaluate(() => JSON.parse(localStorage.getItem("brv-app-kill-tracker-v1") ?? "null")), []);
  }),
);
