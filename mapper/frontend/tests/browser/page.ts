// The front end in headless Chromium, served from dist/ with the stand-in back end, for the page tests.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium, type Page } from "playwright-core";

export const here = path.dirname(fileURLToPath(import.meta.url));
const dist = path.resolve(here, "../../dist");
export const screenshots = path.resolve(here, "../../test-results");
const origin = "http://brv.test";
const contentTypes: Record<string, string> = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".woff2": "font/woff2",
  ".txt": "text/plain",
  ".wav": "audio/wav",
};

function chromiumOnPath(): string | null {
  for (const folder of (process.env.PATH ?? "").split(path.delimiter)) {
    const candidate = path.join(folder, "chromium");
    if (folder && existsSync(candidate)) return candidate;
  }
  return null;
}

export interface Call {
  kind: string;
  command: string;
  args: Record<string, unknown>;
}

export const calls = (page: Page) => page.evaluate(() => (window as unknown as { __standIn: { calls: Call[] } }).__standIn.calls);
// The stand-in back end's own hands: a file of the game's folder written, and output of the game sent.
export const writeGameFile = (page: Page, file: string, text: string) =>
  page.evaluate(([name, body]) => (window as unknown as { __standIn: { writeFile(p: string, t: string): void } }).__standIn.writeFile(name, body), [file, text]);
export const emitOutput = (page: Page, text: string) =>
  page.evaluate((body) => (window as unknown as { __standIn: { emit(n: string, p: string): void } }).__standIn.emit("game-output", body), text);
export const terminalText = (page: Page) => page.locator(".xterm-rows").innerText();
export const waitForCall = (page: Page, command: string) =>
  page.waitForFunction((name) => (window as unknown as { __standIn: { calls: Call[] } }).__standIn.calls.some((call) => call.command === name), command);

const executable = chromiumOnPath();

export async function withPage(
  check: (page: Page, problems: string[]) => Promise<void>,
  viewport = { width: 1500, height: 920 },
  beforeLoad?: (page: Page) => Promise<void>,
): Promise<void> {
  const browser = await chromium.launch({
    executablePath: executable!,
    headless: true,
    chromiumSandbox: process.getuid?.() !== 0,
    args: ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  try {
    const page = await browser.newPage({ viewport });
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
    // No creature pictures or recorded effects ship with the mapper: each one asked for is a 404 the page expects.
    let missingArt = 0;
    page.on("response", (response) => {
      const where = new URL(response.url()).pathname;
      if (response.status() === 404 && (where.startsWith("/encounters/") || where.startsWith("/media/sfx/"))) missingArt += 1;
    });
    await page.addInitScript({ path: path.join(here, "stand-in-bridge.js") });
    await beforeLoad?.(page);
    await page.goto(`${origin}/index.html`);
    await check(page, problems);
    const unexpected = problems.filter((problem) => !problem.includes("status of 404") || missingArt-- <= 0);
    assert.deepEqual(unexpected, []);
  } finally {
    await browser.close();
  }
}

export const skip = executable ? false : "no chromium on PATH";
