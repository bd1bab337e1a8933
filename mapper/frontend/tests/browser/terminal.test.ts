// The page in headless Chromium with a stand-in back end: the terminal shows the game's output and sends keys.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { type Call, calls, screenshots, skip, terminalText, waitForCall, withPage } from "./page.ts";

test("the terminal panel shows game output and sends typed keys to the game", { skip }, () =>
  withPage(async (page) => {
    await page.waitForFunction(() => document.querySelector(".xterm-rows")?.textContent?.includes("THE BRISVANE"));
    const shown = await terminalText(page);
    assert.match(shown, /1\. New game/);
    assert.match(shown, /<img src=x onerror=alert\(1\)>/, "markup from the game shows as text");
    assert.equal(await page.locator(".xterm img, .tab-content b").count(), 0);
    assert.equal(await page.title(), "The Brisvane Mapper");

    const start = (await calls(page)).find((call) => call.command === "start_game");
    assert.ok(start, "the game is started");
    assert.ok(Number(start.args.cols) >= 80 && Number(start.args.rows) >= 20);
    await waitForCall(page, "resize_game_terminal");

    await page.locator(".xterm").click();
    await page.keyboard.type("1");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.querySelector(".xterm-rows")?.textContent?.includes("You chose a new game."));
    const inputs = (await calls(page)).filter((call) => call.command === "write_game_input").map((call) => call.args.input);
    assert.deepEqual(inputs, ["1", "\r"]);

    await page.waitForFunction(() => document.querySelector(".hero-name")?.textContent?.includes("Aric"));
    assert.equal(await page.locator(".hero-name").innerText(), "<b>Aric</b> & co.");
    assert.equal(await page.locator(".hero-kind").innerText(), "A Human Fighter.");
    const named = (await calls(page)).filter((call) => typeof call.args.path === "string").map((call) => String(call.args.path));
    assert.ok(named.length > 0);
    assert.deepEqual(named.filter((name) => /[\\/]|^\.\.?$/.test(name)), [], "file commands name bare files only");
    await page.locator('[data-tab="skills"]').click();
    assert.equal(await page.locator(".character-file").innerText(), "Waiting for brv-map-skills.txt\n\nAsk the game to write the skills screen here.");
    await page.locator('[data-tab="profile"]').click();
    await page.locator(".profile-panel").click();
    assert.ok(await page.evaluate(() => !!document.activeElement?.closest(".xterm")), "the side panel and its tabs leave the focus in the terminal");

    mkdirSync(screenshots, { recursive: true });
    await page.screenshot({ path: path.join(screenshots, "mapper-page.png") });
  }),
);

test("the window frame drives the window, the splitters store their sizes and the rail's arrows wrap", { skip }, () =>
  withPage(async (page) => {
    await page.waitForSelector(".xterm");
    const names = await page.locator(".window-buttons button").evaluateAll((buttons) => buttons.map((button) => button.getAttribute("aria-label")));
    assert.deepEqual(names, ["Minimise", "Maximise", "Close"]);
    assert.equal(await page.locator(".resize-handle:visible").count(), 8);

    await page.locator(".resize-southeast").dispatchEvent("pointerdown", { button: 0 });
    await page.locator(".brand").dispatchEvent("pointerdown", { button: 0, detail: 1 });
    await page.locator('[aria-label="Minimise"]').click();
    await page.locator('[aria-label="Maximise"]').click();
    await page.waitForFunction(() => document.getElementById("app")?.classList.contains("window-maximized"));
    assert.equal(await page.locator(".resize-handle:visible").count(), 0, "no resize handles while maximised");
    const windowCalls = (await calls(page)).filter((call) => call.kind === "window" && call.command !== "is_maximized");
    assert.deepEqual(
      windowCalls.map((call) => [call.command, call.args.direction ?? null]),
      [["start_resize_dragging", "SouthEast"], ["start_dragging", null], ["minimize", null], ["toggle_maximize", null]],
    );

    const drag = async (selector: string, dx: number, dy: number) => {
      const box = (await page.locator(selector).boundingBox())!;
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      await page.mouse.down();
      await page.mouse.move(box.x + box.width / 2 + dx, box.y + box.height / 2 + dy, { steps: 4 });
      await page.mouse.up();
    };
    const resizesBefore = (await calls(page)).filter((call) => call.command === "resize_game_terminal").length;
    await drag(".terminal-splitter", 0, 100);
    await drag(".side-splitter", 500, 0);
    const stored = await page.evaluate(() => [localStorage.getItem("brv-terminal-height-v1"), localStorage.getItem("brv-sidebar-width-v1")]);
    assert.deepEqual(stored, ["420", "420"]);
    assert.equal(await page.locator(".terminal-shell").evaluate((shell) => shell.getBoundingClientRect().height), 420);
    await page.waitForFunction(
      (before) => (window as unknown as { __standIn: { calls: Call[] } }).__standIn.calls.filter((call) => call.command === "resize_game_terminal").length > before,
      resizesBefore,
    );

    await page.locator('[aria-label="Scroll tabs right"]').click();
    assert.equal(await page.locator(".tab-button.active").innerText(), "Atlas");
    await page.locator('[aria-label="Scroll tabs left"]').click();
    assert.equal(await page.locator(".tab-button.active").innerText(), "Calendar");
    await page.locator('[aria-label="Scroll tabs right"]').click();
    assert.equal(await page.locator(".tab-button.active").innerText(), "Atlas");
  }),
);
