// The fight read from the game's text: offered actions, the battle state per chunk, the prompts, the threats and the buttons.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { type BattleState } from "../../src/app-state.ts";
import { combatPromptVisible, extractBattleActions, isCombatActive, nextBattleState, sellConfirmationPromptVisible } from "../../src/combat/battle-state.ts";
import { idleCard } from "../../src/combat/encounter-card.ts";
import { collectHostiles } from "../../src/combat/hostiles.ts";
import { stripTerminalCodes } from "../../src/terminal-text.ts";
import { battleButtonRows } from "../../src/third-column.ts";

const rangePrompt = "Do you want to draw a weapon, advance, cast spell or retreat?\nIf you have a potion you can use potion and then type in the potion name.\n";
const meleePrompt = "You can punch, kick, hand chop, front kick, feint, parry, dodge, cast spell, or retreat.\nIf you have a potion you can use potion and then type in the potion name.\n";
const armedPrompt = "You can jab, slice, chop, thrust, shoot, feint, parry, dodge, cast spell, or retreat.\n";
const room = "[Western Woods - Rat Hollow]\nThe ground dips into a hollow.\n<Exits: climb hole, south>\nAlso here is, a forest rat, a feral rat.\n";

test("actions offered by each of the game's prompts", () => {
  const cases: Array<[string, string, string[]]> = [
    ["range", rangePrompt, ["draw a weapon", "advance", "cast spell", "retreat", "potion"]],
    ["unarmed melee", meleePrompt, ["punch", "kick", "hand chop", "front kick", "feint", "parry", "dodge", "cast spell", "retreat", "potion"]],
    ["armed melee drops advance", `${rangePrompt}${armedPrompt}`, ["jab", "slice", "chop", "thrust", "shoot", "feint", "parry", "dodge", "cast spell", "retreat", "potion"]],
    ["shooting at range", "Do you want to draw a weapon, shoot, advance, cast spell or retreat?\n", ["draw a weapon", "shoot", "advance", "cast spell", "retreat"]],
    ["medipack hint", `${rangePrompt}If you have a medipack you can also get my medipack and use medipack.\n`, ["draw a weapon", "advance", "cast spell", "retreat", "potion", "medipack"]],
    ["help text off", "It is your turn, what will you do?\n", []],
  ];
  for (const [label, text, expected] of cases) assert.deepEqual(extractBattleActions(text), expected, label);
});

test("combat activity and the prompts that show on screen", () => {
  assert.equal(isCombatActive("The forest rat has focused on you, it is far away but moving closer.\n"), false);
  assert.equal(isCombatActive(`${rangePrompt}`), true);
  assert.equal(isCombatActive(`${meleePrompt}Well done you killed the forest rat.\nYou are out of combat.\n`), false);
  assert.equal(isCombatActive("The forest rat moves closer into melee range.\n"), true);
  assert.equal(combatPromptVisible(`${room}${meleePrompt}>`), true);
  assert.equal(combatPromptVisible(`${room}${meleePrompt}You are out of combat.\n>`), false);
  assert.equal(combatPromptVisible("It is your turn, what will you do?\n>"), false);
  const sell = "The blacksmith says: I will give you 40 satoshi. Are you sure you want to sell this item? (yes/no)\n";
  assert.equal(sellConfirmationPromptVisible(sell), true);
  assert.equal(sellConfirmationPromptVisible(`${sell}>yes\nYou sold it.\n`), false);
  assert.equal(combatPromptVisible(`${meleePrompt}${sell}`), false);
});

function battle(): BattleState {
  return { inBattle: false, availableActions: [], actionStateChanged: false };
}

// Feeds the chunks as the session does: the gameplay tail and the buffer grow before the watcher runs.
function play(state: BattleState, chunks: readonly string[]): boolean[] {
  let buffer = "";
  return chunks.map((chunk) => {
    buffer += chunk;
    nextBattleState(state, { chunk, gameplayTail: buffer.slice(-8_000), terminalOutputBuffer: buffer });
    return state.inBattle;
  });
}

test("a fight's chunks move the battle state in and out", () => {
  const state = battle();
  const seen = play(state, [
    room,
    ">attack rat\nThe forest rat has focused on you, it is far away but moving closer.\n",
    rangePrompt,
    "The forest rat moves closer into melee range.\n",
    meleePrompt,
    "Your attack roll was 9\nThe forest rat evasion roll was 4\nWell done you killed the forest rat.\nYou are out of combat.\n",
  ]);
  assert.deepEqual(seen, [false, false, true, true, true, false]);
  const again = battle();
  play(again, [rangePrompt, meleePrompt]);
  assert.deepEqual(again.availableActions, ["punch", "kick", "hand chop", "front kick", "feint", "parry", "dodge", "cast spell", "retreat", "potion"]);
  const left = battle();
  assert.deepEqual(play(left, [rangePrompt, room]), [true, false], "a room view after the fight ends it");
  const prompted = battle();
  assert.deepEqual(play(prompted, [rangePrompt, "For how long?\n"]), [true, false], "another prompt ends it");
  const quiet = battle();
  assert.deepEqual(play(quiet, ["It is your turn, what will you do?\n"]), [false], "the short prompt alone opens nothing");
});

// The real game's output, as its terminal printed it: a boss rat summoned in the village square wins the
// fight, the death screen waits for a key, the Void, "respawn" at the cemetery, then a walk west.
const lostFight = readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), "..", "fixtures", "boss-rat-death-respawn.txt"), "utf8");

// The output cut where the game waits for the player, as it reaches the page: after each prompt and the key wait.
function turnChunks(text: string): string[] {
  return text.split(/(?<=\x1b\[0;35m>\x1b\[0m|Press any key to continue \. \. \. )/);
}

test("a lost fight ends in the panel at the death, through the Void, the respawn and a walk", () => {
  const state = battle();
  let buffer = "";
  const seen = new Map<string, { inBattle: boolean; promptShown: boolean }>();
  const steps: Array<[id: string, shows: string]> = [
    ["before the fight", "Also here is, a \x1b[0;32mboss"],
    ["the fight's prompt", "or \x1b[0;33mretreat\x1b[0m?"],
    ["the death screen", "You died."],
    ["the void", "The Void"],
    ["the respawn", "Thornwick Village - Cemetery"],
    ["the walk west", "Thornwick Village - Village Outskirts"],
  ];
  let afterDeath = false;
  for (const chunk of turnChunks(lostFight)) {
    buffer += chunk;
    nextBattleState(state, { chunk, gameplayTail: stripTerminalCodes(buffer).slice(-8_000), terminalOutputBuffer: buffer });
    const now = { inBattle: state.inBattle, promptShown: combatPromptVisible(buffer) };
    for (const [id, shows] of steps) if (chunk.includes(shows)) seen.set(id, now);
    afterDeath ||= chunk.includes("You died.");
    if (afterDeath) assert.deepEqual(now, { inBattle: false, promptShown: false }, `after the death: ${JSON.stringify(stripTerminalCodes(chunk).slice(-80))}`);
  }
  const expected: Array<[string, boolean]> = [
    ["before the fight", false],
    ["the fight's prompt", true],
    ["the death screen", false],
    ["the void", false],
    ["the respawn", false],
    ["the walk west", false],
  ];
  for (const [id, fighting] of expected) assert.deepEqual(seen.get(id), { inBattle: fighting, promptShown: fighting }, id);
});

test("a death's words in other text end no fight", () => {
  const state = battle();
  const told = "The old soldier says: you would have been sure you died. Be careful out there.\n";
  assert.deepEqual(play(state, [rangePrompt, told]), [true, true]);
  assert.equal(combatPromptVisible(`${rangePrompt}${told}`), true);
});

test("battle buttons: rows in order, advance hidden by melee moves, items labelled", () => {
  assert.deepEqual(
    battleButtonRows(["draw a weapon", "advance", "cast spell", "retreat", "potion"]).map((row) => row.map((b) => b.label)),
    [["Advance", "Retreat"], ["Cast Spell", "Potion"]],
  );
  const melee = battleButtonRows(["punch", "kick", "hand chop", "front kick", "feint", "parry", "dodge", "advance?", "cast spell", "medipack"]);
  assert.deepEqual(
    melee.map((row) => row.map((b) => b.command)),
    [["punch", "kick", "hand chop", "front kick"], ["feint", "parry", "dodge"], ["cast spell", "use medipack"]],
  );
});

test("threats: listed creatures less those fighting, the focused one and pending attacks", () => {
  const pending = new Map<string, Map<string, number>>();
  const engaged = new Map<string, Map<string, number>>();
  const sources = (block: string) => ({ block, card: idleCard(), room: "rat hollow", pending, engaged });
  assert.deepEqual(collectHostiles(sources(room)), [
    { label: "Forest Rat", quantity: 1 },
    { label: "Feral Rat", quantity: 1 },
  ]);
  const fighting = `${room}>attack forest rat\nThe forest rat has focused on you, it is far away but moving closer.\n`;
  assert.deepEqual(collectHostiles(sources(fighting)), [{ label: "Feral Rat", quantity: 1 }]);
  const two = "[Western Woods - Rat Hollow]\nAlso here is, a forest rat, a forest rat.\n";
  pending.set("rat hollow", new Map([["forest rat", 1]]));
  assert.deepEqual(collectHostiles(sources(two), { applyPending: true }), [{ label: "Forest Rat", quantity: 1 }], "an Attack press lowers the row");
  assert.deepEqual(collectHostiles(sources(`${room}Well done you killed the forest rat.\n`)), [], "a kill after the listing clears it");
  assert.deepEqual(collectHostiles(sources("[Woods - Hollow]\nAlso here is nothing.\n")), []);
  assert.deepEqual(collectHostiles(sources(`${two}Out of the corner of your eye you notice a feral rat.\n`)), [
    { label: "Forest Rat", quantity: 2 },
    { label: "Feral Rat", quantity: 1 },
  ]);
});
