// The terminal's width in headless Chromium: the game's 90 columns at 1280×720 and up, and word breaks below that.
import assert from "node:assert/strict";
import { test } from "node:test";
import type { Page } from "playwright-core";
import { type Call, skip, withPage } from "./page.ts";

const emit = (page: Page, text: string) => page.evaluate((payload) => (window as unknown as { __standIn: { emit(n: string, p: string): void } }).__standIn.emit("game-output", payload), text);
const rows = (page: Page) => page.locator(".xterm-rows > div").allInnerTexts();
const toldSize = (page: Page) =>
  page.evaluate(() => (window as unknown as { __standIn: { calls: Call[] } }).__standIn.calls.filter((call) => call.command === "resize_game_terminal").at(-1)?.args);

const menuLine = `] 1 New Game.${" ".repeat(76)}[`;
const roomText =
  "stands an old, worn stone statue of a tall adventurer, one hand raised to the stars; the hand has only three fingers.";

async function settledColumns(page: Page): Promise<number> {
  await page.waitForFunction(() => (window as unknown as { __standIn: { calls: Call[] } }).__standIn.calls.some((call) => call.command === "resize_game_terminal"));
  await page.waitForTimeout(400);
  return Number((await toldSize(page))?.cols);
}

for (const viewport of [{ width: 1600, height: 900 }, { width: 1280, height: 720 }]) {
  test(`the terminal holds the game's 90 columns at ${viewport.width}×${viewport.height}`, { skip }, () =>
    withPage(async (page) => {
      await page.waitForSelector(".xterm");
      const cols = await settledColumns(page);
      assert.ok(cols >= 90, `${cols} columns`);
      const started = await page.evaluate(() => (window as unknown as { __standIn: { calls: Call[] } }).__standIn.calls.find((call) => call.command === "start_game")?.args);
      assert.ok(Number(started?.cols) >= 90, "the game starts at the width it is shown at, before its title arrives");
      assert.equal(await page.locator(".xterm-rows").evaluate((rowsBox) => rowsBox.getBoundingClientRect().right <= window.innerWidth), true);
      await emit(page, `\r\n${menuLine}\r\n`);
      await page.waitForFunction((line) => [...document.querySelectorAll(".xterm-rows > div")].some((row) => row.textContent?.trimEnd() === line), menuLine);
      assert.ok(await page.locator(".travel-panel, .terminal-side-panel").first().isVisible(), "the Travel column stays");
    }, viewport),
  );
}

test("below that, the game's long lines break between words", { skip }, () =>
  withPage(async (page) => {
    await page.waitForSelector(".xterm");
    const cols = await settledColumns(page);
    assert.ok(cols < roomText.length, `${cols} columns`);
    await emit(page, `\r\n${roomText}\r\n> `);
    await page.waitForFunction(() => document.querySelector(".xterm-rows")?.textContent?.includes("fingers."));
    const shown = (await rows(page)).map((row) => row.trimEnd()).filter((row) => row !== "");
    const start = shown.findIndex((row) => row.startsWith("stands an old"));
    const end = shown.findIndex((row) => row.endsWith("fingers."));
    assert.ok(start >= 0 && end > start, JSON.stringify(shown));
    const lines = shown.slice(start, end + 1);
    assert.equal(lines.join(" "), roomText, "every break falls on a space");
    for (const line of lines) assert.ok(line.length <= cols);
  }, { width: 1100, height: 720 }),
);
