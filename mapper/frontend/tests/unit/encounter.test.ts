// The encounter card from the game's text: listed creatures, kills, notices, focus, scenes and the space-station art.
import assert from "node:assert/strict";
import { test } from "node:test";
import { type HoldsOutput, holdingOutput } from "../../src/game-output.ts";
import { EncounterWatcher, type EncounterState, idleCard, tileArt } from "../../src/combat/encounter-card.ts";
import { detectFocusedEncounter, detectSceneMatch, encounterCreaturesFromAlsoHereLine, latestStealthTransition } from "../../src/combat/encounter-text.ts";
import { creatureEntry } from "../../src/output/creature-catalogue.ts";

const green = (text: string) => `\x1b[92m${text}\x1b[0m`;

interface Harness {
  state: EncounterState & HoldsOutput;
  watcher: EncounterWatcher;
  feed(chunk: string): boolean;
  clock: { now: number };
  kills: string[][];
}

function harness(room = "rat hollow", inSpace = false): Harness {
  const state: EncounterState & HoldsOutput = Object.assign(holdingOutput(), {
    encounterCard: idleCard(),
    battleState: { inBattle: false, actionStateChanged: false },
    terminalOutputTotal: 0,
    pendingHostileAttackCountsByRoom: new Map(),
    engagedHostileAttackCountsByRoom: new Map(),
  });
  const clock = { now: 1_000 };
  const kills: string[][] = [];
  const watcher = new EncounterWatcher(state, {
    currentRoom: () => room,
    inSpaceStation: () => inSpace,
    acceptKills: (raw) => {
      const names = [...raw.matchAll(/Well done you killed the ([a-z ]+)\./g)].map((match) => match[1]);
      kills.push(names);
      return names;
    },
    nowMs: () => clock.now,
  });
  const feed = (chunk: string) => {
    state.terminalOutputBuffer += chunk;
    state.terminalOutputTotal += chunk.length;
    return watcher.update(chunk);
  };
  return { state, watcher, feed, clock, kills };
}

const hollow = (listing: string) => `[Western Woods - Rat Hollow]\nThe ground dips into a hollow.\n<Exits: climb hole, south>\nAlso here is, ${listing}.\n>`;

test("listed creatures: priorities, repeats and names held in longer ones", () => {
  const names = (line: string) => encounterCreaturesFromAlsoHereLine(line).map((entry) => entry.name);
  assert.deepEqual(names("Also here is, a forest rat, a forest rat."), ["Forest Rat", "Forest Rat"]);
  assert.deepEqual(names("Also here is, a feral rat, a rat."), ["Feral Rat"], "a plain rat beside a feral one is read as part of it");
  assert.deepEqual(names("Also here is, a zombie, a forest goblin, a zombie."), ["Forest Goblin", "Zombie", "Zombie"]);
  assert.deepEqual(names("Also here is, a forest rat."), ["Forest Rat"], "rat is held in forest rat");
  assert.deepEqual(names("Also here is, a town guard."), []);
});

test("two forest rats make two tiles, and killing one takes one away", () => {
  const h = harness();
  assert.equal(h.feed(hollow("a forest rat, a forest rat")), true);
  assert.equal(h.state.encounterCard.label, "2 Encounters");
  assert.deepEqual(h.state.encounterCard.galleryItems.map((tile) => tile.slug), ["forest-rat-1", "forest-rat-2"]);
  h.state.battleState.inBattle = true;
  h.feed("Your attack roll was 9\nThe forest rat evasion roll was 3\nWell done you killed the forest rat.\n");
  assert.equal(h.state.encounterCard.mode, "creature");
  assert.deepEqual(h.state.encounterCard.galleryItems.map((tile) => tile.label), ["Forest Rat"]);
  assert.equal(h.state.encounterCard.label, "Forest Rat");
  h.state.battleState.inBattle = false;
  h.feed("Well done you killed the forest rat.\nYou are out of combat.\n");
  h.feed(hollow("nothing").replace("Also here is, nothing.", "Also here is nothing."));
  assert.equal(h.state.encounterCard.mode, "idle");
});

test("art paths: the station's own creatures and their fallbacks", () => {
  const rat = creatureEntry("Rat")!;
  assert.deepEqual(tileArt(rat, true), { slug: "space-rat", imagePath: "/encounters/space-rat.webp", fallbackPaths: ["/encounters/rat.webp", "/encounters/combat-scene.webp"] });
  assert.deepEqual(tileArt(creatureEntry("Feral Rat")!, false).fallbackPaths, ["/encounters/rat.webp", "/encounters/combat-scene.webp"]);
  assert.deepEqual(tileArt(rat, false).fallbackPaths, ["/encounters/combat-scene.webp"]);
});

test("notices in a fight add a tile once: the same creature within 75 ms, the same place within 10 s", () => {
  const h = harness();
  h.feed(hollow("a forest rat"));
  h.state.battleState.inBattle = true;
  h.feed("Out of the corner of your eye you notice a feral rat.\n");
  assert.deepEqual(h.state.encounterCard.galleryItems.map((tile) => tile.slug), ["forest-rat-1", "feral-rat-1"]);
  h.clock.now += 50;
  h.feed("Out of the corner of your eye you notice a feral rat.\n");
  assert.equal(h.state.encounterCard.galleryItems.length, 2, "within 75 ms");
  h.clock.now += 100;
  h.feed("Out of the corner of your eye you notice a feral rat.\n");
  assert.equal(h.state.encounterCard.galleryItems.length, 3, "a new notice later on");
});

test("notice positions keep counting when the buffer drops its oldest text", () => {
  const h = harness();
  h.state.battleState.inBattle = true;
  h.feed("Out of the corner of your eye you notice a feral rat.\n");
  assert.equal(h.state.encounterCard.galleryItems.length, 1);
  // The buffer is cut to its tail: the old notice moves to offset 0 but its running position stays behind us.
  h.state.terminalOutputBuffer = h.state.terminalOutputBuffer.slice(-60);
  h.clock.now += 20_000;
  h.feed("The feral rat attack roll was 5\n");
  assert.equal(h.state.encounterCard.galleryItems.length, 1, "an old notice is never applied twice");
});

test("the focused creature, a pending attack turning engaged, and scenes", () => {
  assert.equal(detectFocusedEncounter("The forest rat has focused on you, it is far away but moving closer.")?.name, "Forest Rat");
  assert.equal(detectFocusedEncounter(">attack feral rat\nnothing else")?.name, "Feral Rat");
  const h = harness();
  h.state.pendingHostileAttackCountsByRoom.set("rat hollow", new Map([["forest rat", 1]]));
  h.feed("The forest rat has focused on you, it is far away but moving closer.\n");
  assert.equal(h.state.pendingHostileAttackCountsByRoom.has("rat hollow"), false);
  assert.equal(h.state.engagedHostileAttackCountsByRoom.get("rat hollow")?.get("forest rat"), 1);
  assert.equal(h.state.encounterCard.galleryItems[0]?.label, "Forest Rat", "the action shows the focused creature");
  h.feed("You are out of combat.\n");
  assert.equal(h.state.engagedHostileAttackCountsByRoom.has("rat hollow"), false);

  assert.equal(latestStealthTransition("You hide in the shadows.\nYou stop hiding."), "exit");
  assert.equal(latestStealthTransition("You are hidden."), "enter");
  assert.equal(detectSceneMatch(">pick chest\nYou attempt to pick the lock of the chest.\n", [], "")?.slug, "lockpicking-scene");
  assert.equal(detectSceneMatch(">attack rat\n", [">attack rat", ""], "")?.slug, undefined, "combat needs green text");
  assert.equal(detectSceneMatch("You attack.\n", [">attack rat", ""], "rat")?.slug, "combat-scene");
  const s = harness();
  s.feed(">hide\nYou hide in the shadows.\n");
  assert.equal(s.state.encounterCard.label, "Stealth Attempt");
  s.feed(">unhide\nYou stop hiding.\n");
  assert.equal(s.state.encounterCard.mode, "idle");
  assert.equal(green("x").length > 1, true);
});
