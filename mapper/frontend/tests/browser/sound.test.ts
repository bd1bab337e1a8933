// The made sounds rendered offline in Chromium, and the audio settings popover storing what it sets.
import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import * as esbuild from "esbuild";
import { here, skip, withPage } from "./page.ts";

async function recipesScript(): Promise<string> {
  const built = await esbuild.build({
    entryPoints: [path.join(here, "../../src/sound/effect-recipes.ts")],
    bundle: true,
    write: false,
    format: "iife",
    globalName: "__recipes",
  });
  return built.outputFiles[0].text;
}

interface Rendered {
  name: string;
  seconds: number;
  peak: number;
  lastSound: number;
  mutedPeak: number;
}

test("every made effect sounds, ends at its last time, and is silent through a muted gain", { skip }, () =>
  withPage(async (page) => {
    // Evaluated through the debugging protocol, which the page's script policy does not cover.
    await page.evaluate(`${await recipesScript()}; window.__recipes = __recipes; window.__name = (f) => f;`);
    const rendered: Rendered[] = await page.evaluate(async () => {
      const recipes = (window as unknown as { __recipes: typeof import("../../src/sound/effect-recipes.ts") }).__recipes;
      const rate = 22_050;
      const render = async (name: keyof typeof recipes.effectRecipes, gainValue: number) => {
        const seconds = recipes.recipeSeconds(name);
        const context = new OfflineAudioContext(1, Math.ceil((seconds + 0.2) * rate), rate);
        const master = context.createGain();
        master.gain.value = gainValue;
        master.connect(context.destination);
        recipes.playRecipe(context, master, name, 0);
        return (await context.startRendering()).getChannelData(0);
      };
      const out: Rendered[] = [];
      for (const name of Object.keys(recipes.effectRecipes) as Array<keyof typeof recipes.effectRecipes>) {
        const data = await render(name, 0.45);
        let peak = 0;
        let last = 0;
        data.forEach((value, i) => {
          peak = Math.max(peak, Math.abs(value));
          if (Math.abs(value) > 1e-6) last = i;
        });
        const muted = await render(name, 0);
        out.push({ name, seconds: recipes.recipeSeconds(name), peak, lastSound: last / rate, mutedPeak: Math.max(...muted.map(Math.abs)) });
      }
      return out;
    });
    assert.equal(rendered.length, 13);
    for (const effect of rendered) {
      assert.ok(effect.peak > 0.001, `${effect.name} is not silent`);
      assert.ok(effect.lastSound <= effect.seconds + 0.005, `${effect.name} stops at ${effect.seconds}s, heard until ${effect.lastSound}s`);
      assert.equal(effect.mutedPeak, 0, `${effect.name} muted`);
    }
  }),
);

test("the audio popover opens, stores the volumes it sets and closes with Escape", { skip }, () =>
  withPage(async (page) => {
    await page.waitForSelector(".audio-toggle");
    await page.locator(".audio-toggle").click();
    assert.equal(await page.locator(".audio-popover").isVisible(), true);
    assert.deepEqual(await page.locator(".audio-popover h4").allInnerTexts(), ["Music", "SFX"]);
    await page.locator('[aria-label="Sound effects volume"]').fill("0.2");
    await page.locator(".audio-check", { hasText: "Mute Music" }).locator("input").check();
    const stored = await page.evaluate(() => ["brv-sfx-volume", "brv-theme-muted", "brv-music-play-pref-v1"].map((key) => localStorage.getItem(key)));
    assert.deepEqual(stored, ["0.20", "1", "0"]);
    await page.keyboard.press("Escape");
    assert.equal(await page.locator(".audio-popover").isVisible(), false);
  }),
);
