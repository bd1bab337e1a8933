// The page at rest in headless Chromium: no sound engine before a sound, and no endless animation that cannot be seen.
import assert from "node:assert/strict";
import { test } from "node:test";
import type { Page } from "playwright-core";
import { pollIntervalMs, pollQuietAfterMs, pollRestIntervalMs } from "../../src/polling.ts";
import { calls, skip, withPage } from "./page.ts";

const writeFile = (page: Page, file: string, text: string) =>
  page.evaluate(([name, body]) => (window as unknown as { __standIn: { writeFile(p: string, t: string): void } }).__standIn.writeFile(name, body), [file, text]);

// The names of the endless animations running now, but for the terminal's cursor, which is always in sight.
const endless = (page: Page) =>
  page.evaluate(() =>
    document
      .getAnimations()
      .filter((animation) => animation.playState === "running" && animation.effect?.getTiming().iterations === Infinity)
      .filter((animation) => !(animation.effect as KeyframeEffect).target?.closest(".xterm"))
      .map((animation) => (animation as CSSAnimation).animationName)
      .sort(),
  );

const countAudioContextsOnAClock = async (page: Page) => {
  await page.clock.install();
  await page.addInitScript(() => {
    const host = window as unknown as { AudioContext: typeof AudioContext; __audioContexts: number };
    const Real = host.AudioContext;
    host.__audioContexts = 0;
    host.AudioContext = class extends Real {
      constructor(options?: AudioContextOptions) {
        super(options);
        host.__audioContexts += 1;
      }
    };
  });
};

test("at rest the page starts no sound engine and runs only the animations that show", { skip }, () =>
  withPage(
    async (page) => {
      await page.waitForSelector(".xterm");
      await writeFile(page, "brv-map-room.txt", "[thornwick village - village square]\n(no description captured)\n<Exits: east>\n\n");
      await page.waitForFunction(() => document.querySelector(".map-title h2")?.textContent === "Village Square");
      await page.waitForSelector(".map-stage.sky-visible .sky-layer");
      await page.waitForTimeout(300);
      assert.deepEqual(await endless(page), [], "a clear sky has no rain to fall and no storm to flash");
      assert.equal(await page.evaluate(() => (window as unknown as { __audioContexts: number }).__audioContexts), 0, "no sound, no engine");

      await writeFile(page, "brv-map-profile.txt", "Time: 6 to 8\nSky info: a steady rain soaks the fields\nYou see Aric.\n");
      await page.waitForSelector(".map-stage.weather-rainy");
      assert.ok(Number(await page.evaluate(() => document.querySelector<HTMLElement>(".sky-rain")!.style.opacity)) > 0, "the rain shows");
      assert.deepEqual(await endless(page), [], "and its streaks lie still, as they always looked");

      await writeFile(page, "brv-map-profile.txt", "Time: 6 to 8\nSky info: a fierce storm with rain falling\nYou see Aric.\n");
      await page.waitForSelector(".map-stage.weather-stormy");
      await page.waitForFunction(() => document.getAnimations().length > 0);
      assert.deepEqual(await endless(page), ["sky-storm-flash"], "a storm flashes");

      await page.evaluate(() => {
        Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
      });
      assert.deepEqual(await endless(page), [], "a hidden window animates nothing");
      await page.evaluate(() => {
        Object.defineProperty(document, "visibilityState", { value: "visible", configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
      });
      assert.deepEqual(await endless(page), ["sky-storm-flash"], "and takes up the sky again when shown");

      const cursorBlinks = () => page.evaluate(() => document.getAnimations().some((animation) => !!(animation.effect as KeyframeEffect).target?.closest(".xterm")));
      await page.locator(".xterm").click();
      assert.equal(await cursorBlinks(), true);
      await page.clock.fastForward(11_000);
      await page.clock.runFor(500);
      assert.equal(await cursorBlinks(), false, "the cursor rests when nothing happens");
      assert.deepEqual(await endless(page), [], "and the storm's lightning rests with it");
      const input = () =>
        page.evaluate(() => {
          const field = document.querySelector<HTMLTextAreaElement>(".xterm-helper-textarea");
          return { readOnly: field?.readOnly, focused: !!field && document.activeElement === field };
        });
      assert.deepEqual(await input(), { readOnly: true, focused: true }, "the input field rests too, keeping the focus but no blinking caret");
      await page.keyboard.type("l");
      await page.waitForFunction(() => document.getAnimations().some((animation) => !!(animation.effect as KeyframeEffect).target?.closest(".xterm")));
      assert.deepEqual(await input(), { readOnly: false, focused: true }, "a key wakes the input field");
      assert.deepEqual(await endless(page), ["sky-storm-flash"], "and the lightning");
      const typed = (await calls(page)).filter((call) => call.command === "write_game_input").map((call) => call.args.input);
      assert.deepEqual(typed, ["l"], "and the key that woke it reaches the game");
    },
    undefined,
    countAudioContextsOnAClock,
  ),
);

test("a quiet game is polled now and then, and its next output brings back the half-second pass", { skip }, () =>
  withPage(
    async (page) => {
      await page.waitForSelector(".xterm");
      await page.clock.runFor(2_000);
      const passesIn = async (ms: number) => {
        const before = (await calls(page)).filter((call) => call.command === "status_file_signatures").length;
        await page.clock.runFor(ms);
        return (await calls(page)).filter((call) => call.command === "status_file_signatures").length - before;
      };
      const print = () => page.evaluate(() => (window as unknown as { __standIn: { emit(name: string, payload: unknown): void } }).__standIn.emit("game-output", "\r\n> "));
      const printing = pollQuietAfterMs - pollIntervalMs;
      const fullPace = (passes: number) => Math.abs(passes - printing / pollIntervalMs) <= 1;
      await print();
      assert.ok(fullPace(await passesIn(printing)), "the game has just printed");
      await page.clock.runFor(pollRestIntervalMs);
      assert.equal(await passesIn(4 * pollRestIntervalMs), 4, "quiet: a pass now and then");
      await print();
      assert.ok(fullPace(await passesIn(printing)), "printing again");
      await page.evaluate(() => (window as unknown as { __standIn: { writeFile(p: string, t: string): void } }).__standIn.writeFile("brv-map-profile.txt", "Time: 9 to 10\nSky info: clear\n"));
      await print();
      await page.clock.runFor(pollIntervalMs);
      const reads = (await calls(page)).filter((call) => call.command === "read_text_file" && call.args.path === "brv-map-profile.txt");
      assert.equal(reads.length, 2, "a file the game writes before its prompt is read within the half second");
    },
    undefined,
    (page) => page.clock.install(),
  ),
);
