// The console text read by colour, the room's "Also here is" listing, item name forms and the creature catalogue.
import assert from "node:assert/strict";
import { test } from "node:test";
import { extractAlsoHereLine, extractColouredText, extractCurrentRoomOutput, extractCurrentRoomRawOutput } from "../../src/output/coloured-text.ts";
import { creatureArtPaths, creatureCatalogue } from "../../src/output/creature-catalogue.ts";
import { cleanupItemName, containerCommandItemName } from "../../src/output/item-names.ts";
import { isLikelyPickupItem, isPlausibleItemPhrase, listedItems, nearbyItemKeyVariants, nearbyItemsMatch, normalizeNearbyCommandItem, parseAlsoHereItemsFromLatestBlock } from "../../src/output/nearby-items.ts";

const sgr = (code: string) => `\x1b[${code}m`;
const reset = sgr("0");
// Words coloured one by one, as the game's listing prints them.
const coloured = (code: string, text: string) => text.split(" ").map((word) => `${sgr(code)}${word}${reset}`).join(" ");
const yellow = (text: string) => coloured("93", text);

test("colour runs: each SGR form turns the wanted colour on or off, and a line break ends a run", () => {
  const cases: Array<[string, string, Parameters<typeof extractColouredText>[1], string]> = [
    ["16 colours", `plain ${sgr("33")}sword${reset} and ${sgr("93")}axe${reset}`, "yellow", "swordaxe"],
    ["another colour ends it", `${sgr("33")}gold${sgr("32")}grass`, "yellow", "gold"],
    ["39 ends it", `${sgr("33")}gold${sgr("39")}after`, "yellow", "gold"],
    ["an empty SGR ends it", `${sgr("33")}gold${sgr("")}after`, "yellow", "gold"],
    ["256-colour index in the row", `${sgr("38;5;220")}lamp${reset}`, "yellow", "lamp"],
    ["256-colour index outside", `${sgr("33")}a${sgr("38;5;21")}b${reset}`, "yellow", "a"],
    ["true colour yellow", `${sgr("38;2;200;180;40")}coin${reset}`, "yellow", "coin"],
    ["true colour green", `${sgr("38;2;10;200;30")}rat${reset}`, "green", "rat"],
    ["cyan counts as blue", `${sgr("96")}horse${reset}`, "blue", "horse"],
    ["dark", `${sgr("90")}shade${reset}`, "dark", "shade"],
    ["runs end at line breaks", `${sgr("33")}one\ntwo${reset}`, "yellow", "one\ntwo"],
  ];
  for (const [label, raw, colour, expected] of cases) assert.equal(extractColouredText(raw, colour), expected, label);
  assert.equal(extractColouredText(`${sgr("33")}keep${reset}\n${sgr("33")}drop${reset}`, "yellow", (run) => run !== "drop"), "keep");
});

test("the current room's output and its listing line", () => {
  const text = "[town - square]\nold\n>north\n[town - north road]\nA road.\nAlso here is, a lantern,\na rope.\n<Exits: south>";
  assert.equal(extractCurrentRoomOutput(text), "[town - north road]\nA road.\nAlso here is, a lantern,\na rope.\n<Exits: south>");
  assert.equal(extractCurrentRoomOutput("no header"), "no header");
  assert.equal(extractCurrentRoomRawOutput(`x\n${sgr("36")}[town - square]${reset}  \nhere`), `${sgr("36")}[town - square]${reset}  \nhere`);
  assert.equal(extractAlsoHereLine(text), "Also here is, a lantern, a rope.");
  assert.equal(extractAlsoHereLine("Also here is nothing.\nmore"), "Also here is nothing.");
  assert.equal(extractAlsoHereLine("nothing listed"), "");
});

test("listings give the room's items: yellow items, creatures and people left out, a mount alone gives none", () => {
  const cases: Array<[string, string, string[]]> = [
    ["two items", `Also here is, a ${yellow("longsword")}, a ${yellow("rusty spoon")}.\n`, ["longsword", "rusty spoon"]],
    ["a rat is a creature", `Also here is, a ${coloured("92", "rat")}, a ${yellow("longsword")}.\n`, ["longsword"]],
    ["a town guard is a person", `Also here is, a ${coloured("96", "town guard")}, a ${yellow("lantern")}.\n`, ["lantern"]],
    ["the horse alone", `Also here is, a ${coloured("96", "horse")}, a fine saddle.\n`, []],
    ["nothing", "Also here is nothing.\n", []],
    ["two lanterns", `Also here is, a ${yellow("lantern")}, a ${yellow("lantern")}.\n`, ["lantern", "lantern"]],
    ["wrapped over two lines", `Also here is, a ${yellow("gleaming blade")}, a \n${yellow("shortbow")}.\n>`, ["gleaming blade", "shortbow"]],
  ];
  for (const [label, raw, expected] of cases) assert.deepEqual(parseAlsoHereItemsFromLatestBlock(raw), expected, label);
});

test("listing text is split at its article-led phrases, else at commas", () => {
  assert.deepEqual(listedItems("Also here is, a lantern, some rope, the old map."), ["lantern", "rope", "old map"]);
  assert.deepEqual(listedItems("Also here is, bread, cheese."), ["bread", "cheese"]);
  assert.deepEqual(listedItems("Also here is, a bag of salt, pepper and thyme. More words."), ["bag of salt, pepper and thyme"]);
});

test("item names: cleaning, command names, key variants and the pick-up tests", () => {
  assert.equal(cleanupItemName("  - simplee  lockpick;"), "simple lockpick");
  assert.equal(cleanupItemName("* old\tboot."), "old boot");
  assert.equal(containerCommandItemName("some arrows x12"), "arrows");
  assert.equal(containerCommandItemName("a torch (3)"), "torch");
  assert.equal(normalizeNearbyCommandItem("rope from saddlebag"), "rope");
  assert.equal(normalizeNearbyCommandItem("apple in your backpack"), "apple");
  assert.deepEqual([...nearbyItemKeyVariants("the lanterns")].sort(), ["lantern", "lanterns", "the lantern", "the lanterns"]);
  assert.ok(nearbyItemsMatch("lanterns", "a lantern"));
  assert.ok(!isLikelyPickupItem("Horse  which you are riding"));
  assert.ok(!isLikelyPickupItem("forest-goblin"));
  assert.ok(!isLikelyPickupItem("cultist initiate"));
  assert.ok(isLikelyPickupItem("goblin"), "no catalogue name is the bare word");
  assert.ok(isLikelyPickupItem("ratchet"));
  assert.ok(isPlausibleItemPhrase("brass key"));
  assert.ok(!isPlausibleItemPhrase("you see nothing"));
  assert.ok(!isPlausibleItemPhrase("candles burning low"));
});

test("the creature catalogue: 87 names with their slugs, fallbacks and priorities", () => {
  assert.equal(creatureCatalogue.length, 87);
  const entry = (name: string) => creatureCatalogue.find((row) => row.name === name)!;
  assert.equal(entry("Forest Goblin").slug, "forest-goblin");
  assert.equal(entry("BTC Troll").slug, "btc-troll");
  assert.equal(entry("Goblin Archer").fallbackSlug, "space-goblin");
  assert.deepEqual(["Rat", "Boss Rat", "Ork", "Ork Warlock"].map((name) => entry(name).priority), [15, 21, 21, 21]);
  assert.deepEqual(creatureArtPaths(" Forest Goblin "), { imagePath: "/encounters/forest-goblin.webp", profilePath: "/bestiary-profiles/forest-goblin.webp" });
  assert.equal(creatureArtPaths("goblin").profilePath, "/bestiary-profiles/space-goblin.webp", "the first goblin of the catalogue");
  assert.deepEqual(creatureArtPaths("wyvern"), { imagePath: null, profilePath: null });
});
