// A fight from the real game replayed into the page: the battle buttons, the threats, the encounter card and the bestiary.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import type { Page } from "playwright-core";
import { calls, here, skip, withPage } from "./page.ts";

const transcript = readFileSync(path.join(here, "../fixtures/rat-hollow-fight.txt"), "utf8");
// The game's prompt marks where each answer to a typed line begins.
const chunks = transcript.split(/(?=\x1b\[0;35m>)/);
const kill =
  "\x1b[0;35m>\x1b[0mpunch\r\nYou snap a straight punch at their nose.\r\nYour attack roll was 9\r\nThe feral rat evasion roll was 3\r\nWell done you killed the \x1b[0;92mferal rat\x1b[0m.\r\nThe rat dropped 2 satoshi.\r\nYou are out of combat.\r\n";

const emit = (page: Page, text: string) => page.evaluate((payload) => (window as unknown as { __standIn: { emit(n: string, p: string): void } }).__standIn.emit("game-output", payload), text);
const texts = (page: Page, selector: string) => page.locator(selector).allInnerTexts();

test("a replayed fight drives the battle panel, the threats, the encounter card and the bestiary", { skip }, () =>
  withPage(async (page) => {
    await page.waitForSelector(".xterm");
    await emit(page, chunks[0]);
    await page.waitForSelector(".travel-panel");
    assert.deepEqual(await texts(page, ".travel-panel .exit-button"), ["South", "Climb Hole"]);
    assert.deepEqual(await texts(page, ".travel-panel .hostile-name"), ["Feral Rat"]);
    assert.equal(await page.locator(".encounter-label").innerText(), "Feral Rat");
    await page.waitForSelector(".encounter-no-art");
    assert.equal(await page.locator(".encounter-no-art p").first().innerText(), "No local art yet for this match");

    for (const chunk of chunks.slice(1)) await emit(page, chunk);
    await page.waitForSelector(".battle-panel .column-button");
    const rows = await page.locator(".battle-panel .battle-row").evaluateAll((all) => all.map((row) => [...row.querySelectorAll("button")].map((b) => b.textContent)));
    assert.deepEqual(rows, [["Retreat"], ["Punch", "Kick", "Hand Chop", "Front Kick"], ["Feint", "Parry", "Dodge"], ["Cast Spell", "Potion"]]);
    assert.deepEqual(await texts(page, ".battle-panel .hostile-name"), ["Feral Rat"], "the noticed rat is the other threat");
    assert.equal(await page.locator(".encounter-label").innerText(), "2 Encounters");

    await page.locator('.battle-panel [data-command="punch"]').click();
    const typed = (await calls(page)).filter((call) => call.command === "write_game_input").map((call) => call.args.input);
    assert.deepEqual(typed.slice(-1), ["punch\r"]);

    await emit(page, kill);
    await page.waitForSelector(".travel-panel");
    assert.equal(await page.locator(".encounter-label").innerText(), "Feral Rat", "the kill takes one tile away");
    await page.locator('[data-tab="bestiary"]').click();
    assert.equal(await page.locator(".bestiary-total").innerText(), "1 total");
  }),
);
