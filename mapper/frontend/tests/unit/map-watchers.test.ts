// The map's output watchers and view arithmetic: relocations, the one automatic reset, the room poll with the real model, zoom and fit.
import assert from "node:assert/strict";
import { test } from "node:test";
import { createAppState } from "../../src/app-state.ts";
import { roomMapModel } from "../../src/map/map-model.ts";
import { fitView, panForZoom } from "../../src/map/map-view.ts";
import { AutoMapReset, isRelocationActive, maybeUpdateRelocationPendingFromOutput } from "../../src/map/relocation.ts";
import { RoomFilePoller } from "../../src/polling.ts";
import { fakeBackEnd, MemoryStore } from "./fakes.ts";

test("jail and caravan transfers start from the game's words and end when a room appears or time runs out", () => {
  const state = createAppState(null);
  state.map.currentLocation = "market";
  assert.equal(maybeUpdateRelocationPendingFromOutput(state, state.map, "The guards  notice you and apprehend you!", 1_000), true);
  assert.deepEqual([state.relocationMode, state.relocationFromLocation, state.relocationPendingUntil], ["forced", "market", 13_000]);
  assert.equal(isRelocationActive(state, 12_999), true);
  assert.equal(maybeUpdateRelocationPendingFromOutput(state, state.map, "[inside tenate passenger caravan - seat]\n<Exits: caravan door>", 2_000), false);
  assert.equal(maybeUpdateRelocationPendingFromOutput(state, state.map, "[town of tenate - jail]\n<Exits: door>", 2_000), true);
  assert.equal(state.relocationPending, false);

  assert.equal(maybeUpdateRelocationPendingFromOutput(state, state.map, "The caravan driver takes your payment of 20 satoshi.", 5_000), true);
  assert.equal(state.relocationMode, "caravan");
  assert.equal(state.map.suppressNextLink, true);
  assert.equal(isRelocationActive(state, 5_000 + 20 * 60_000 + 1), false);
  assert.equal(state.relocationPending, false, "a passed deadline ends the relocation");
});

test("the game's reset phrase resets the map once per run", () => {
  let resets = 0;
  const auto = new AutoMapReset(() => resets++);
  assert.equal(auto.maybeApplyAutoMapResetFromOutput("Welcome to Thornwick Village,  your map has been reset."), true);
  assert.equal(auto.maybeApplyAutoMapResetFromOutput("Welcome to Thornwick Village, your map has been reset."), false);
  assert.equal(new AutoMapReset(() => resets++).maybeApplyAutoMapResetFromOutput("Please make sure to click Reset Map"), true);
  assert.equal(new AutoMapReset(() => resets++).maybeApplyAutoMapResetFromOutput("your map is fine"), false);
  assert.equal(resets, 2);
});

test("the poll with the real model links a move, saves the map, and applies the same file again after a reset", async () => {
  const record = (move: string | null, header: string, exits: string) => `${move === null ? "" : `>${move}\n`}[${header}]\n(no description captured)\n<Exits: ${exits}>\n\n`;
  const file = { signature: "10:1", text: record(null, "w - square", "north") };
  const backEnd = fakeBackEnd({
    status_file_signatures: () => ({ "brv-map-room.txt": file.signature }),
    read_text_file: () => file.text,
    read_text_file_tail: () => file.text,
  });
  const store = new MemoryStore();
  const state = createAppState(null);
  const redraws: string[] = [];
  const poller = new RoomFilePoller(state, backEnd.safeInvoke, roomMapModel(store), {
    refreshMapView: () => redraws.push("map"),
    autoTravelActive: () => false,
    continueAutoTravel: () => undefined,
    stopAutoTravel: () => redraws.push("stop travel"),
    relocationEnded: () => undefined,
    currentRoomChanged: () => undefined,
    closeRoomPinEditor: () => undefined,
    redrawTab: () => undefined,
  });
  await poller.poll();
  assert.equal(state.map.currentLocation, "square");
  Object.assign(file, { signature: "20:2", text: file.text + record("north", "w - lane", "south") });
  await poller.poll();
  assert.deepEqual(Object.fromEntries(state.map.locations.get("square")!.links), { north: "lane" });
  assert.deepEqual(Object.fromEntries(state.map.locations.get("lane")!.links), { south: "square" });
  assert.ok(store.values.has("brv-app-map-state-v1"));
  poller.reset();
  await poller.poll();
  assert.equal(state.map.locations.get("lane")!.visitCount, 2);
  assert.ok(redraws.includes("stop travel"));
});

test("zooming keeps the map point under the pointer, and fitting frames the rooms within its bounds", () => {
  const pan = panForZoom({ x: 100, y: 50 }, 1, 2, { x: 300, y: 250 });
  const before = { x: (300 - 100) / 1, y: (250 - 50) / 1 };
  assert.deepEqual({ x: (300 - pan.x) / 2, y: (250 - pan.y) / 2 }, before);
  const fit = fitView([{ x: 1120, y: 720 }], { width: 900, height: 400 });
  assert.equal(fit.zoom, Math.min(1.25, Math.max(0.45, 0.92 * Math.min(900 / 420, 400 / 270))));
  assert.deepEqual(fit.pan, { x: 450 - 1120 * fit.zoom, y: 200 - 720 * fit.zoom });
  assert.equal(fitView([{ x: 0, y: 0 }, { x: 5000, y: 0 }], { width: 900, height: 400 }).zoom, 0.45);
});
