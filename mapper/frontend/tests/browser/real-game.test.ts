// The page against the real game: brv runs in a pseudo-terminal, its output reaches the page and the page's keys reach it.
import assert from "node:assert/strict";
import { type ChildProcess, spawn } from "node:child_process";
import { copyFileSync, existsSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { test } from "node:test";
import type { Page } from "playwright-core";
import { skip, withPage } from "./page.ts";

// Set by the build's test run, which has the game built; the front end's own test run leaves it out.
const game = process.env.BRV_GAME ?? "";
const locations = process.env.BRV_LOCATIONS ?? path.join(path.dirname(game), "locations");
const ready = game !== "" && existsSync(game) && existsSync(locations) && existsSync("/usr/bin/script");
const skipReal = skip || (ready ? false : "no built game (BRV_GAME) or no script(1)");

interface RealGame {
  folder: string;
  child: ChildProcess | null;
  output: string[];
}

function gameFolder(): RealGame {
  const folder = mkdtempSync(path.join(tmpdir(), "brv-real-"));
  copyFileSync(locations, path.join(folder, "locations"));
  return { folder, child: null, output: [] };
}

// The game starts when the page asks for it, as the mapper starts it, so none of its output is lost.
function startGame(page: Page, real: RealGame): void {
  // script(1) gives the game a terminal of its own, as the mapper's pseudo-console does.
  real.child = spawn("script", ["-qfec", `stty cols 100 rows 40; exec '${game}'`, "/dev/null"], { cwd: real.folder, env: { ...process.env, TERM: "xterm-256color" } });
  real.child.stdout?.on("data", (chunk: Buffer) => {
    const text = chunk.toString("utf8");
    real.output.push(text);
    void page.evaluate((payload) => (window as unknown as { __brv: { emit(n: string, p: unknown): void } }).__brv.emit("game-output", payload), text).catch(() => undefined);
  });
}

async function wireToGame(page: Page, real: RealGame): Promise<void> {
  await page.exposeFunction("__realStart", () => startGame(page, real));
  await page.exposeFunction("__realInput", (text: string) => void real.child?.stdin?.write(text));
  await page.exposeFunction("__realFile", (name: string) => {
    const file = path.join(real.folder, path.basename(name));
    if (!existsSync(file)) return null;
    const stat = statSync(file);
    return { signature: `${stat.size}:${stat.mtimeMs}`, text: readFileSync(file, "utf8") };
  });
  // The test runner names its functions through a helper the page lacks.
  await page.addInitScript("window.__name = (f) => f;");
  await page.addInitScript(() => {
    const scope = window as unknown as {
      __realStart(): Promise<void>;
      __realInput(text: string): Promise<void>;
      __realFile(name: string): Promise<{ signature: string; text: string } | null>;
      __brv: { reply(id: number, ok: boolean, value: unknown): void; emit(name: string, payload: unknown): void };
      __answerOverride: Record<string, (message: { id: number; args: Record<string, unknown> }) => void>;
    };
    const file = (ok: (found: { signature: string; text: string }) => unknown) => (message: { id: number; args: Record<string, unknown> }) =>
      void scope.__realFile(String(message.args.path)).then((found) => (found ? scope.__brv.reply(message.id, true, ok(found)) : scope.__brv.reply(message.id, false, "not found")));
    scope.__answerOverride = {
      start_game: (message) => {
        scope.__brv.reply(message.id, true, { running: true, path: "brv" });
        scope.__brv.emit("game-status", { running: true, message: "Connected to brv", path: "brv" });
        void scope.__realStart();
      },
      write_game_input: (message) => {
        scope.__brv.reply(message.id, true, null);
        void scope.__realInput(String(message.args.input));
      },
      resize_game_terminal: (message) => scope.__brv.reply(message.id, true, null),
      status_file_signatures: (message) => {
        const names = ["brv-map-room.txt", "brv-map-profile.txt", "brv-map-stats.txt", "brv-map-inventory.txt", "brv-map-skills.txt"];
        void Promise.all(names.map((name) => scope.__realFile(name))).then((found) =>
          scope.__brv.reply(message.id, true, Object.fromEntries(names.map((name, index) => [name, found[index]?.signature ?? null]))),
        );
      },
      read_text_file: file((found) => found.text),
      read_text_file_tail: file((found) => found.text.slice(-262_144)),
    };
  });
}

const allOutput = (real: RealGame) => real.output.join("").replace(/\x1b\[[0-9;?]*[A-Za-z]/g, "");

async function typeLine(page: Page, line: string): Promise<void> {
  await page.locator(".xterm").click();
  await page.keyboard.type(line, { delay: 10 });
  await page.keyboard.press("Enter");
}

test("the real game: the empty inventory hint, the Travel panel's exits after a walk, and a worn backpack opened", { skip: skipReal }, async () => {
  const real = gameFolder();
  try {
    await withPage(
      async (page) => {
        await page.waitForFunction(() => document.querySelector(".xterm-rows")?.textContent?.includes("New Game"), undefined, { timeout: 20_000 });
        await typeLine(page, "vtrax7");
        await page.waitForFunction(() => document.querySelector(".xterm-rows")?.textContent?.includes("Village Square"), undefined, { timeout: 20_000 });
        await page.locator('[data-tab="inventory"]').click();
        await page.waitForSelector(".inventory-empty", { timeout: 10_000 });
        assert.equal(await page.locator(".inventory-empty").innerText(), "You carry nothing yet.");
        await typeLine(page, "east");
        await page.waitForFunction(() => document.querySelector(".travel-panel")?.textContent?.includes("North"), undefined, { timeout: 20_000 });
        assert.deepEqual(await page.locator(".travel-panel .exit-button").allInnerTexts(), ["North", "West", "East", "South"]);
        await page.locator('.travel-panel .exit-button[data-command="west"]').click();
        await page.waitForFunction(() => document.querySelector(".xterm-rows")?.textContent?.includes("Village Square"), undefined, { timeout: 20_000 });
        assert.ok(allOutput(real).includes("[Thornwick Village - Village Path East]"), "the walk east reached the game");

        // The developer console straps a backpack on; the tab follows the game's file and opens the pack.
        await typeLine(page, "wz63");
        await typeLine(page, "giv bp");
        await typeLine(page, "look");
        await page.locator('[data-tab="profile"]').click();
        await page.locator('[data-tab="inventory"]').click();
        await page.waitForFunction(() => document.querySelector('.slot-card[data-slot="back"] .slot-item-name')?.textContent === "backpack", undefined, { timeout: 20_000 });
        await page.locator(".container-button", { hasText: "backpack" }).click();
        await page.waitForFunction(() => document.querySelector(".container-view")?.textContent?.includes("Your backpack is empty."), undefined, { timeout: 20_000 });
        assert.ok(allOutput(real).includes("You look in your backpack and see;"), "the look-in reached the game");
      },
      { width: 1500, height: 920 },
      (page) => wireToGame(page, real),
    );
  } finally {
    real.child?.kill();
    rmSync(real.folder, { recursive: true, force: true });
  }
});
