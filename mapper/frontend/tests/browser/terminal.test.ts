// The page in headless Chromium with a stand-in back end: the terminal shows the game's output and sends keys.
import assert from "node:assert/strict";
import { existsSync, mkdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { chromium, type Page } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const dist = path.resolve(here, "../../dist");
const screenshots = path.resolve(here, "../../test-output");
const origin = "http://brv.test";
const contentTypes: Record<string, string> = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".woff2": "font/woff2",
  ".txt": "text/plain",
};

function chromiumOnPath(): string | null {
  for (const folder of (process.env.PATH ?? "").split(path.delimiter)) {
    const candidate = path.join(folder, "chromium");
    if (folder && existsSync(candidate)) return candidate;
  }
  return null;
}

interface Call {
  kind: string;
  command: string;
  args: Record<string, unknown>;
}

const calls = (page: Page) => page.evaluate(() => (window as unknown as { __standIn: { calls: Call[] } }).__standIn.calls);
const terminalText = (page: Page) => page.locator(".xterm-rows").innerText();

const executable = chromiumOnPath();

test("the terminal panel shows game output and sends typed keys to the game", { skip: executable ? false : "no chromium on PATH" }, async () => {
  const browser = await chromium.launch({
    executablePath: executable!,
    headless: true,
    chromiumSandbox: process.getuid?.() !== 0,
    args: ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  try {
    const page = await browser.newPage({ viewport: { width: 1500, height: 920 } });
    const problems: string[] = [];
    page.on("pageerror", (error) => problems.push(error.message));
    page.on("console", (message) => {
      if (message.type() === "error") problems.push(message.text());
    });
    page.on("dialog", (dialog) => {
      problems.push(`dialog: ${dialog.message()}`);
      void dialog.dismiss();
    });
    await page.route("**/*", (route) => {
      const url = new URL(route.request().url());
      if (url.origin !== origin) return route.abort();
      const file = path.join(dist, decodeURIComponent(url.pathname === "/" ? "/index.html" : url.pathname));
      if (!file.startsWith(dist) || !existsSync(file)) return route.fulfill({ status: 404, body: "" });
      return route.fulfill({ status: 200, contentType: contentTypes[path.extname(file)] ?? "application/octet-stream", body: readFileSync(file) });
    });
    await page.addInitScript({ path: path.join(here, "stand-in-bridge.js") });
    await page.goto(`${origin}/index.html`);

    await page.waitForFunction(() => document.querySelector(".xterm-rows")?.textContent?.includes("THE BRISVANE"));
    const shown = await terminalText(page);
    assert.match(shown, /1\. New game/);
    assert.match(shown, /<img src=x onerror=alert\(1\)>/, "markup from the game shows as text");
    assert.equal(await page.locator(".xterm img, .character-file b").count(), 0);
    assert.equal(await page.title(), "The Brisvane Mapper");

    const start = (await calls(page)).find((call) => call.command === "start_game");
    assert.ok(start, "the game is started");
    assert.ok(Number(start.args.cols) >= 80 && Number(start.args.rows) >= 20);
    await page.waitForFunction(() =>
      (window as unknown as { __standIn: { calls: Call[] } }).__standIn.calls.some((call) => call.command === "resize_game_terminal"),
    );

    await page.locator(".xterm").click();
    await page.keyboard.type("1");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.querySelector(".xterm-rows")?.textContent?.includes("You chose a new game."));
    const inputs = (await calls(page)).filter((call) => call.command === "write_game_input").map((call) => call.args.input);
    assert.deepEqual(inputs, ["1", "\r"]);

    await page.waitForFunction(() => document.querySelector(".character-file")?.textContent?.includes("Sky info: clear"));
    assert.match(await page.locator(".character-file").innerText(), /You see <b>Aric<\/b> & co\./);
    await page.locator('[data-tab="skills"]').click();
    assert.equal(
      await page.locator(".character-file").innerText(),
      "Waiting for brv-map-skills.txt\n\nAsk the game to write the skills screen here.",
    );
    await page.locator('[data-tab="profile"]').click();

    const names = await page.locator(".window-buttons button").evaluateAll((buttons) => buttons.map((button) => button.getAttribute("aria-label")));
    assert.deepEqual(names, ["Minimise", "Maximise", "Close"]);
    assert.equal(await page.locator(".resize-handle").count(), 8);

    mkdirSync(screenshots, { recursive: true });
    await page.screenshot({ path: path.join(screenshots, "mapper-page.png") });
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});
