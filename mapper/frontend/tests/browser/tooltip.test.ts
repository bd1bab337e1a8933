// The page's own hints in headless Chromium: a hint shows for the control under the pointer and goes with that control.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import type { Page } from "playwright-core";
import { here, skip, withPage } from "./page.ts";

const transcript = readFileSync(path.join(here, "../fixtures/rat-hollow-fight.txt"), "utf8");
const chunks = transcript.split(/(?=\x1b\[0;35m>)/);
const emit = (page: Page, text: string) => page.evaluate((payload) => (window as unknown as { __standIn: { emit(n: string, p: string): void } }).__standIn.emit("game-output", payload), text);
const hints = (page: Page) => page.locator(".tooltip").allInnerTexts();

test("a hint goes with its button when the panel replaces the button", { skip }, () =>
  withPage(async (page) => {
    await page.waitForSelector(".xterm");
    await emit(page, chunks[0]);
    await page.locator('.travel-panel .exit-button[data-command="south"]').hover();
    await page.waitForSelector(".tooltip");
    assert.deepEqual(await hints(page), ["South"]);
    assert.equal(await page.locator('.travel-panel .exit-button[data-command="south"]').getAttribute("title"), null, "no hint of the webview's own");

    for (const chunk of chunks.slice(1)) await emit(page, chunk);
    await page.waitForSelector(".battle-panel .column-button");
    assert.deepEqual(await hints(page), [], "the travel buttons are gone, and so is their hint");

    await page.locator('.battle-panel [data-command="parry"]').hover();
    await page.waitForFunction(() => document.querySelector(".tooltip")?.textContent === "Parry");
    await page.mouse.move(5, 5);
    assert.deepEqual(await hints(page), [], "and it goes when the pointer leaves");
  }),
);

test("a disabled button still shows why it is disabled", { skip }, () =>
  withPage(async (page) => {
    await page.waitForSelector(".xterm");
    await page.evaluate(() =>
      (window as unknown as { __standIn: { writeFile(p: string, t: string): void } }).__standIn.writeFile("brv-map-inventory.txt", "head = leather helm\nmain hand = longsword\noff hand = wooden buckler\n"),
    );
    await page.locator('[data-tab="inventory"]').click();
    const wear = page.locator('.slot-card[data-slot="head"] .item-action').first();
    await wear.waitFor();
    assert.equal(await wear.isDisabled(), true);
    const box = (await wear.boundingBox())!;
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForSelector(".tooltip");
    assert.deepEqual(await hints(page), ["Both hands are full."]);
  }),
);
