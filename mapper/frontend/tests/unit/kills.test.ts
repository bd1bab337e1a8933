// Kills in the game's output: found once across chunks and repeats, with the cool-downs, and recorded in the tracker.
import assert from "node:assert/strict";
import { test } from "node:test";
import { extractKillEventsWithOffsets, KillDetector, killCooldownMs, killNameKey, recordKill } from "../../src/output/kills.ts";
import type { KillTrackerEntry } from "../../src/records.ts";

const fight = (name: string, attack: number, evasion: number) =>
  `Your attack roll was ${attack}.\nThe ${name} evasion roll was ${evasion}.\nWell done you killed the ${name}.\nThe goblin dropped 12 satoshi.\nNothing extra dropped.\n`;

test("a kill line with its rolls gives one event with its signature and fingerprint", () => {
  const [event] = extractKillEventsWithOffsets(`\x1b[32m${fight("Forest Goblin", 14, 9)}\x1b[0m`);
  assert.equal(event.name, "forest goblin");
  assert.equal(event.signature, "forest goblin::atk14::eva9");
  assert.equal(event.fingerprint, "forest goblin::atk14::eva9::well done you killed the forest goblin.||the goblin dropped 12 satoshi.||nothing extra dropped.");
  assert.equal(extractKillEventsWithOffsets("Well done you killed Corvin Slate.").length, 0, "the villain's line has no 'the'");
  assert.equal(extractKillEventsWithOffsets("Your spell casting roll was 20.\nWell done you killed the rat!")[0].signature, "rat::atk20::evax");
});

test("the detector counts a kill once: no rolls, repeats, split lines and the two cool-downs", () => {
  // Times are milliseconds since 1970, as the page's clock gives them.
  const at = (ms: number) => 1_767_000_000_000 + ms;
  const cases: Array<[string, (detector: KillDetector) => number]> = [
    ["no roll, no kill", (d) => d.accept("Well done you killed the rat.\n", true, at(1_000)).length],
    ["the same output again, however late", (d) => d.accept(fight("rat", 5, 3), true, at(1_000)).length + d.accept(fight("rat", 5, 3), true, at(900_000)).length],
    [
      "a line split across chunks",
      (d) => d.accept("Your attack roll was 5.\nThe rat evasion roll was 3.\nWell done you killed the ", true, at(1_000)).length + d.accept("rat.\nThe rat dropped 2 satoshi.\n", true, at(1_100)).length,
    ],
    ["same rolls within 1,800 ms", (d) => d.accept(`${fight("rat", 5, 3)}A`, true, at(1_000)).length + d.accept(`${fight("rat", 5, 3)}Don't ask how a rat has money, it just does.\n`, true, at(1_000 + killCooldownMs.inFight - 1)).length],
    ["different rolls", (d) => d.accept(fight("rat", 5, 3), true, at(1_000)).length + d.accept(fight("rat", 6, 3), true, at(1_100)).length],
    [
      "out of battle with a room shown, 15,000 ms",
      (d) => d.accept(`${fight("rat", 5, 3)}`, false, at(10_000)).length + d.accept(`[vale - road]\n${fight("rat", 5, 3)}You are out of combat.\n`, false, at(10_000 + killCooldownMs.inFight + 1)).length,
    ],
  ];
  const expected = [0, 1, 1, 1, 2, 1];
  cases.forEach(([label, run], index) => assert.equal(run(new KillDetector()), expected[index], label));
});

test("recording: one entry per name key, counts, places and regions in the order first seen", () => {
  const at = (n: number) => `2026-01-0${n}T00:00:00.000Z`;
  let list: KillTrackerEntry[] = [];
  list = recordKill(list, "forest goblin", at(1), { location: "old mill", region: "vale" });
  list = recordKill(list, "The  Forest Goblin!", at(2), { location: " ", region: null });
  list = recordKill(list, "forest goblin", at(3), { location: "ford", region: "hills" });
  list = recordKill(list, "rat", at(4), { location: null, region: null });
  assert.equal(list.length, 2);
  assert.deepEqual(list[0], { name: "forest goblin", count: 3, firstKilledAt: at(1), lastKilledAt: at(3), lastLocation: "ford", lastRegion: "hills", regionsSeen: ["vale", "hills"], notes: "" });
  assert.deepEqual([list[1].name, list[1].lastLocation, list[1].regionsSeen], ["rat", null, []]);
  assert.equal(killNameKey("  The Forest   Goblin. "), "forest goblin");
  assert.deepEqual(recordKill(list, " ! ", at(5), { location: null, region: null }), list);
});
