// Which lines of the game's look at self land in the Profile's Condition card, tied to the game's own band table.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { healthBandTexts, parseProfile } from "../../src/panels/profile-text.ts";

const here = path.dirname(fileURLToPath(import.meta.url));

// The texts of the game's health band table, in its order, without their line breaks.
function gameHealthBands(): string[] {
  const source = readFileSync(path.resolve(here, "../../../../game/character/look_self.cpp"), "utf8");
  const table = /\bhealth_bands\s*=[^;]*?\(\{([\s\S]*?)\}\);/.exec(source);
  assert.ok(table, "the health band table is found in look_self.cpp");
  return [...table[1].matchAll(/\{\s*\d+\s*,\s*"((?:[^"\\]|\\.)*)"\s*\}/g)].map((row) => row[1].replace(/\\n$/, ""));
}

// A profile file as the game writes it, ending with the given health line.
function profileEndingWith(healthLine: string): string {
  return [
    "Time: 9 to 10",
    "Sky info: A soft rain falls over the rooftops.",
    "",
    "It is a Larday, day 5 in the month of Lux, of the year 950.",
    "",
    "You see Newb Ysolde Fenn. An Elven rank 2 Mage.",
    "Ysolde has grey eyes.",
    "Her skin is pale.",
    "She has long braided black hair, and is clean shaven.",
    "At 25 years old she is a young Elf.",
    "She was born in the year 925, in the month of Rose on day 3, a Kyday.",
    "She has a tattoo of a hooded mage casting a spell, with swirling magical runes and a crystal-tipped staff ",
    "emerging from the shoulder blade.",
    "",
    "She is wearing, a worn leather jerkin, a gold ring set with a stunning purple amethyst.",
    "",
    "And holding a dagger and a wooden shield.",
    "",
    healthLine,
  ].join("\n");
}

test("the front end's health bands are the game's, in the game's order", () => {
  const bands = gameHealthBands();
  assert.ok(bands.length > 0);
  assert.deepEqual([...healthBandTexts], bands);
});

test("every health band the game prints lands in the Condition card, and nothing else does", () => {
  const bands = gameHealthBands();
  const notConditions: Array<[string, "traits" | "notes" | "equipment"]> = [
    ["Ysolde has grey eyes.", "traits"],
    ["She has long braided black hair, and is clean shaven.", "traits"],
    ["She was born in the year 925, in the month of Rose on day 3, a Kyday.", "traits"],
    ["At 25 years old she is a young Elf.", "notes"],
    ["She has a tattoo of a hooded mage casting a spell, with swirling magical runes and a crystal-tipped staff emerging from the shoulder blade.", "notes"],
    ["And holding a dagger and a wooden shield.", "notes"],
    [", a worn leather jerkin, a gold ring set with a stunning purple amethyst", "equipment"],
  ];
  for (const subject of ["He ", "She "]) {
    for (const band of bands) {
      const line = subject + band;
      const profile = parseProfile(profileEndingWith(line));
      assert.deepEqual(profile.conditions, [line], line);
      for (const [kept, list] of notConditions) assert.ok(profile[list].includes(kept), `${kept} stays in ${list} beside: ${line}`);
    }
  }
});

test("lines that only sound like a condition are not taken for one", () => {
  const cases = [
    "Congratulations it is your birthday today!",
    "He is bleeding from deep cuts.",
    "She is at peak condition",
    "He has several deep cuts and noticeably staggers with labored breathing. And more.",
    "She",
  ];
  for (const line of cases) assert.deepEqual(parseProfile(profileEndingWith(line)).conditions, [], line);
});
