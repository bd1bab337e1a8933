// The inventory tab's reading of the files and the game's look-in answers, and the commands its buttons type.
import assert from "node:assert/strict";
import { test } from "node:test";
import { type HoldsOutput, holdingOutput } from "../../src/game-output.ts";
import { ContainerInspector, emptyInspection, isContainerInspectionBlockedByPrompt, type InspectorState } from "../../src/inventory/container-inspection.ts";
import { parseContainerInspectionResponse, parseForagingPouchInspectionResponse } from "../../src/inventory/container-parsers.ts";
import {
  containerItemButtons,
  equipmentSlots,
  findInventoryItem,
  handItemButtons,
  holderContents,
  isShopkeeperNpc,
  latestRoomNpc,
  wornItemButtons,
} from "../../src/inventory/inventory-model.ts";

const slot = (id: string) => equipmentSlots.find((candidate) => candidate.id === id)!;

test("slots from the inventory file: keys in order, empties skipped, prose forms", () => {
  const file = "head = leather helm\nwaist 1 = small pouch\nwaist 2 = dagger sheath\nears = nothing\nmain hand = longsword\noff hand = wooden buckler\ndagger sheath = dagger\n";
  assert.equal(findInventoryItem(file, slot("head")), "leather helm");
  assert.equal(findInventoryItem(file, slot("waist")), "small pouch, dagger sheath");
  assert.equal(findInventoryItem(file, slot("ears")), null);
  assert.equal(findInventoryItem("On your left finger you are wearing - plain iron ring.", slot("ring 1")), "plain iron ring");
  assert.equal(findInventoryItem("You are wearing a leather helm, and boots.", slot("head")), "leather helm");
  assert.deepEqual([...holderContents(file)], [["dagger sheath", ["dagger"]]]);
  assert.equal(equipmentSlots.length, 19);
});

test("buttons: a longsword and a buckler fill both hands", () => {
  const labels = (buttons: ReturnType<typeof handItemButtons>) => buttons.map((b) => b.label);
  assert.deepEqual(labels(handItemButtons("longsword")), ["Sheath", "Drop"]);
  assert.deepEqual(labels(handItemButtons("wooden buckler")), ["Wear", "Drop"]);
  assert.deepEqual(labels(handItemButtons("blaster")), ["Holster", "Drop"]);
  assert.deepEqual(labels(handItemButtons("rusty spoon")), ["Stow", "Drop"]);
  assert.deepEqual(labels(handItemButtons("leather bag")), ["Drop"], "a container is not stowed");
  assert.deepEqual(handItemButtons("rusty spoon")[0].commands, ["store rusty spoon"]);
  const worn = wornItemButtons("leather helm", true);
  assert.deepEqual(worn.map((b) => [b.commands, b.disabledHint]), [
    [["remove leather helm"], "Both hands are full."],
    [["remove leather helm", "drop leather helm"], "Both hands are full."],
  ]);
  const sell = containerItemButtons("lantern", "backpack", false, false)[1];
  assert.deepEqual([sell.commands, sell.disabledHint], [["get lantern from my backpack", "sell lantern"], "You must be in a shop with a seller present."]);
  assert.equal(isShopkeeperNpc(latestRoomNpc("[a - b]\n<NPC: x>\n[thornwick village - smithy]\n<NPC: Blacksmith>\n")), true);
  assert.equal(isShopkeeperNpc(latestRoomNpc("[thornwick village - square]\n")), false);
});

test("look-in answers: items, an empty pouch, a bar table and the foraging pouch's four sections", () => {
  assert.deepEqual(parseContainerInspectionResponse("backpack", ">look in my backpack\nYou look in your backpack and see;\na lantern, a rope.\n>"), { response: "", items: ["a lantern", "a rope"] });
  assert.deepEqual(parseContainerInspectionResponse("small pouch", "You look in your small pouch and see;\n>"), { response: "Your small pouch is empty.", items: [] });
  const pouch = [
    "You look in your foraging pouch and see;",
    "| Forage Items | Amount |",
    "| windreed | 3 |",
    "| windreed | 1 |",
    "Type the different commands to see your other alchemical reagents, ?dried, ?satchel, ?potions",
    ">?dried",
    "| Dried Alchemy Items | Amount |",
    ">?satchel",
    "Some crushed duskfern 2.",
    ">?potions",
    "Inside your potion pouch you have",
    "A healing potion, A healing potion.",
    ">",
  ].join("\n");
  assert.deepEqual(parseForagingPouchInspectionResponse("foraging pouch", pouch).items, [
    "Forage Herbs:",
    "- windreed x4",
    "Dried: no items yet",
    "Satchel:",
    "- crushed duskfern x2",
    "Potions:",
    "- healing potion x2",
  ]);
});

function inspector(running = true) {
  const state: InspectorState & HoldsOutput = Object.assign(holdingOutput(), { containerInspection: emptyInspection(), terminalOutputTotal: 0, gameRunning: running });
  const sent: string[] = [];
  const timers: Array<{ ms: number; run(): void }> = [];
  let now = 10_000;
  const subject = new ContainerInspector({
    state,
    sendRawInput: (text) => sent.push(text),
    focusTerminal: () => undefined,
    redraw: () => undefined,
    awaitingWaitHours: () => false,
    setTimer: (run, ms) => timers.push({ ms, run }) - 1,
    clearTimer: () => undefined,
    nowMs: () => now,
  });
  const output = (text: string) => {
    state.terminalOutputBuffer += text;
    state.terminalOutputTotal += text.length;
  };
  const runTimers = () => {
    while (timers.length > 0) timers.shift()!.run();
  };
  return { state, sent, timers, subject, output, runTimers, advance: (ms: number) => (now += ms) };
}

test("a look-in: one request within 700 ms, the answer read after it, optimistic removal and foraged herbs", () => {
  const h = inspector();
  h.output("old text that went before\n");
  h.subject.inspectContainer("small pouch");
  h.advance(300);
  h.subject.inspectContainer("small pouch");
  assert.deepEqual(h.sent, ["look in my small pouch\r"]);
  h.output(">look in my small pouch\nYou look in your small pouch and see;\n>");
  h.subject.scheduleContainerInspectionFinalize("You look in your small pouch and see;\n>");
  h.runTimers();
  assert.deepEqual(h.state.containerInspection, { activeContainer: "small pouch", response: "Your small pouch is empty.", items: [], selectedStowContainer: null });

  const b = inspector();
  b.subject.inspectContainer("backpack");
  b.output(">look in my backpack\nYou look in your backpack and see;\na lantern, a rope.\n>");
  b.subject.scheduleContainerInspectionFinalize("a lantern, a rope.\n>");
  b.runTimers();
  b.subject.applyOptimisticContainerItemRemoval("lantern", "backpack");
  assert.deepEqual(b.state.containerInspection.items, ["a rope"]);

  const f = inspector();
  f.state.containerInspection = { activeContainer: "foraging pouch", response: "", items: ["Forage Herbs:", "- duskfern x2", "Dried: no items yet"], selectedStowContainer: null };
  f.subject.maybeApplyForagingPouchDeltaFromOutput("You foraged some windreed.\nYou place some duskfern into the mortar.\n");
  assert.deepEqual(f.state.containerInspection.items, ["Forage Herbs:", "- duskfern x1", "- windreed x1", "Dried: no items yet"]);

  f.subject.syncForagingPouch({ forage: ["windreed x3"], dried: [], satchel: ["crushed duskfern x1"], potions: null });
  assert.deepEqual(f.state.containerInspection.items, ["Forage Herbs:", "- windreed x3", "Dried: no items yet", "Satchel:", "- crushed duskfern x1", "Potions: no items yet"]);
  assert.equal(f.state.containerInspection.response, "Foraging pouch details updated (foraging pouch).");

  assert.equal(isContainerInspectionBlockedByPrompt("How many hours?\nFor how long?\n>", false), true);
  assert.equal(isContainerInspectionBlockedByPrompt("Do you want to draw a weapon, advance, cast spell or retreat?\n> ", false), true);
  assert.equal(isContainerInspectionBlockedByPrompt("All is quiet.\n>", false), false);
});
