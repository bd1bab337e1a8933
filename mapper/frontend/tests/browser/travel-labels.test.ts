// The Travel column's compass in headless Chromium: every exit's label whole and told apart, at 1280×720 and up.
import assert from "node:assert/strict";
import { test } from "node:test";
import type { Page } from "playwright-core";
import { skip, withPage } from "./page.ts";

const emit = (page: Page, text: string) => page.evaluate((payload) => (window as unknown as { __standIn: { emit(n: string, p: string): void } }).__standIn.emit("game-output", payload), text);
const writeFile = (page: Page, name: string, text: string) =>
  page.evaluate(([file, body]) => (window as unknown as { __standIn: { writeFile(p: string, t: string): void } }).__standIn.writeFile(file, body), [name, text]);

const compass = ["northwest", "north", "northeast", "west", "east", "southwest", "south", "southeast"];
const crossroads = `\r\n\x1b[0;94m[\x1b[0m\x1b[0;35mEastern Woods - Crossroads\x1b[0m\x1b[0;94m]\r\n\x1b[0mPaths meet under old oaks.\r\n<Exits: ${compass.join(", ")}>\r\n\x1b[0;35m>\x1b[0m`;

for (const viewport of [{ width: 1280, height: 720 }, { width: 1600, height: 900 }, { width: 1920, height: 1080 }]) {
  test(`the compass labels read whole and apart at ${viewport.width}×${viewport.height}`, { skip }, () =>
    withPage(async (page) => {
      await page.waitForSelector(".xterm");
      await writeFile(page, "brv-map-room.txt", `[eastern woods - crossroads]\n(no description captured)\n<Exits: ${compass.join(", ")}>\n\n`);
      await emit(page, crossroads);
      await page.waitForFunction(() => document.querySelectorAll(".travel-panel .compass .exit-button").length === 8);
      const buttons = await page.locator(".travel-panel .compass .exit-button").evaluateAll((all) =>
        all.map((button) => {
          const range = document.createRange();
          range.selectNodeContents(button);
          const text = range.getBoundingClientRect();
          const box = button.getBoundingClientRect();
          return {
            command: (button as HTMLElement).dataset.command ?? "",
            shown: (button as HTMLElement).innerText.replace(/\s+/g, " ").trim(),
            fits: text.left >= box.left - 0.5 && text.right <= box.right + 0.5 && button.scrollWidth <= button.clientWidth,
          };
        }),
      );
      for (const button of buttons) {
        assert.ok(button.fits, `${button.command} is cut: ${JSON.stringify(button)}`);
        assert.equal(button.shown.replace(/ /g, "").toLowerCase(), button.command, button.command);
      }
      assert.deepEqual(buttons.map((button) => button.command).sort(), [...compass].sort());
    }, viewport),
  );
}
