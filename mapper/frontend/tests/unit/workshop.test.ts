// The workshop panel following the game's questions, its lists, and what its buttons type.
import assert from "node:assert/strict";
import { test } from "node:test";
import { idleWorkshop, parseAlchemyChoices, WorkshopPanel } from "../../src/workshop/workshop.ts";

const room = "[Thornwick Village - Alchemist's Workshop]\nShelves of jars.\n<Exits: out>\nTry the command use oven, or use mortar, or use cauldron.\n>";

function workshop() {
  const state = idleWorkshop();
  let buffer = "";
  const sent: string[] = [];
  const synced: string[][] = [];
  const asked: Array<number | undefined> = [];
  const panel = new WorkshopPanel({
    workshop: state,
    terminalOutputBuffer: (count) => {
      asked.push(count);
      return count === undefined ? buffer : buffer.slice(-count);
    },
    mapRoomText: () => "alchemist's workshop thornwick village",
    inBattle: () => false,
    sendRawInput: (text) => sent.push(text),
    focusTerminal: () => undefined,
    redrawColumn: () => undefined,
    foragingPouchShown: () => false,
    openForagingPouch: () => undefined,
    closeForagingPouch: () => undefined,
    exitButtons: () => ({}) as HTMLElement,
    syncPouch: (lists) => synced.push(lists.forage.map((choice) => `${choice.name} x${choice.qty}`)),
  });
  const feed = (chunk: string) => {
    buffer += chunk;
    panel.maybeUpdateAlchemyWorkshopState(chunk);
  };
  return { state, sent, synced, panel, feed, asked };
}

test("following the output in the workshop reads only the end of the buffer, never all of it", () => {
  const h = workshop();
  h.feed("x".repeat(300_000));
  h.feed(room);
  h.panel.alchemyButtonClick("use oven");
  h.feed("?forage\n| Forage Items | Amount |\n| windreed | 2 |\n>use oven\nWhich herbs do you want to place in the drying oven?\n>");
  h.feed("You wait.\n>");
  assert.equal(h.state.visible, true);
  assert.ok(h.asked.length > 0);
  assert.deepEqual(h.asked.filter((count) => count === undefined || count > 120_000), []);
});

test("the oven: the forage listing goes first, and a herb typed in the terminal still reaches the wait", () => {
  const h = workshop();
  h.feed(room);
  assert.equal(h.state.visible, true);
  h.panel.alchemyButtonClick("use oven");
  assert.deepEqual(h.sent, ["?forage\ruse oven\r"]);
  h.feed("?forage\n| Forage Items | Amount |\n| windreed | 2 |\n>use oven\nWhich herbs do you want to place in the drying oven?\n>");
  assert.deepEqual(h.state.ovenChoices, [{ name: "windreed", qty: 2 }]);
  assert.deepEqual(h.synced.at(-1), ["windreed x2"], "an open foraging pouch is kept in step with the lists read");
  h.feed("windreed\nDo you want to get windreed from oven or wait.\n>");
  assert.deepEqual([h.state.mode, h.state.activeHerb], ["oven_wait", "windreed"]);
  h.feed("You get some windreed from the drying oven.\n>");
  assert.equal(h.state.mode, "idle");
});

test("the mortar resets when another room is shown; the cauldron counts herbs out", () => {
  const h = workshop();
  h.feed(room);
  h.panel.alchemyButtonClick("use mortar");
  assert.equal(h.state.mode, "mortar_pick");
  h.feed("out\n[Thornwick Village - Outside Alchemist's]\nA lane.\n<Exits: in>\n>");
  assert.deepEqual([h.state.mode, h.state.visible], ["idle", false]);

  const c = workshop();
  c.feed(room);
  c.feed("?satchel\nSome crushed thornwick herbs 1.\n>What do you want to place in the cauldron?\n>");
  assert.equal(c.state.mode, "cauldron_mix");
  assert.deepEqual(c.state.cauldronSatchelChoices, [{ name: "crushed thornwick herbs", qty: 1 }]);
  c.feed("You place some crushed thornwick herbs into the cauldron.\n>");
  assert.deepEqual(c.state.cauldronSatchelChoices, []);
  assert.deepEqual(parseAlchemyChoices(["duskfern x2", "Duskfern", "windreed ×"]), [
    { name: "duskfern", qty: 3 },
    { name: "windreed", qty: 1 },
  ]);
});
