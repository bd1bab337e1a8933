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

// A station corridor as the game prints it, its lines 90 columns wide, and a space rat coming into sight.
const corridorLines = [
  "The corridor narrows here and the air grows dimmer and cooler. Information screens flicker",
  "along the walls, marking the passage from the outer station to its inner rings.",
];
const corridor = `\r\n\x1b[0;94m[\x1b[0m\x1b[0;35mMiddle corridor - Docking Corridor\x1b[0m\x1b[0;94m]\r\n\x1b[0m${corridorLines.join("\r\n")}\r\n<Exits: east, west>\r\n`;
const ratArrives = "A \x1b[0;92mspace rat\x1b[0m scurries in from the shadows.\r\nAlso here is, a \x1b[0;92mspace rat\x1b[0m.\r\n\x1b[0;35m>\x1b[0m";

for (const viewport of [{ width: 1600, height: 900 }, { width: 1280, height: 720 }]) {
  test(`a creature in sight keeps the 90 columns at ${viewport.width}×${viewport.height}, and the text on screen whole`, { skip }, () =>
    withPage(async (page) => {
      await page.waitForSelector(".xterm");
      const before = await settledColumns(page);
      await emit(page, corridor);
      await page.waitForFunction((line) => [...document.querySelectorAll(".xterm-rows > div")].some((row) => row.textContent?.trimEnd() === line), corridorLines[0]);
      await emit(page, ratArrives);
      await page.waitForSelector(".terminal-shell:not(.encounter-idle) .encounter-label");
      await page.waitForTimeout(400);
      const cols = Number((await toldSize(page))?.cols);
      assert.ok(cols >= 90, `${cols} columns with the card shown`);
      const shown = (await rows(page)).map((row) => row.trimEnd());
      for (const line of corridorLines) assert.ok(shown.includes(line), `"${line}" is shown whole: ${JSON.stringify(shown)}`);
      assert.ok(before >= 90 && cols >= 90);
      const card = await page.locator(".encounter-panel").boundingBox();
      assert.ok(card && card.width >= 140, "the card has room for its picture");
      assert.ok(await page.locator(".travel-panel").isVisible(), "the Travel column stays");
    }, viewport),
  );
}
