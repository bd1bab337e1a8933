// The bridge's wire protocol: one message per call, answers matched by id, events fanned out.
import assert from "node:assert/strict";
import { test } from "node:test";
import { createBridge, deliverReply } from "../../src/bridge.ts";

test("calls carry an id, kind, command and arguments, and are answered by id", async () => {
  const sent: Array<{ id: number; kind: string; command: string; args: unknown }> = [];
  const bridge = createBridge((message) => sent.push(JSON.parse(message)));
  const first = bridge.invoke("file_signature", { path: "brv-map-room.txt" });
  const second = bridge.windowCall("start_resize_dragging", { direction: "NorthEast" });
  assert.deepEqual(sent.map(({ kind, command, args }) => ({ kind, command, args })), [
    { kind: "invoke", command: "file_signature", args: { path: "brv-map-room.txt" } },
    { kind: "window", command: "start_resize_dragging", args: { direction: "NorthEast" } },
  ]);
  assert.notEqual(sent[0].id, sent[1].id);
  bridge.reply(sent[1].id, true, null);
  bridge.reply(sent[0].id, true, "12:34");
  bridge.reply(sent[0].id, true, "late answers are dropped");
  assert.equal(await first, "12:34");
  assert.equal(await second, null);
});

test("a failed call rejects with its error text, and safeInvoke turns every failure into null", async () => {
  const sent: Array<{ id: number }> = [];
  const bridge = createBridge((message) => sent.push(JSON.parse(message)));
  const failing = bridge.invoke("write_game_input", { input: "x" });
  bridge.reply(sent[0].id, false, "Game session is not running.");
  await assert.rejects(failing, /Game session is not running\./);
  const safe = bridge.safeInvoke("write_game_input", { input: "x" });
  bridge.reply(sent[1].id, false, "Game session is not running.");
  assert.equal(await safe, null);

  const unconnected = createBridge(() => {
    throw new Error("no back end");
  });
  assert.equal(await unconnected.safeInvoke("start_game", {}), null);
});

test("events reach every listener of their name until it stops listening", () => {
  const bridge = createBridge(() => undefined);
  const seen: unknown[] = [];
  const stop = bridge.listen("game-output", (payload) => seen.push(payload));
  bridge.listen("game-status", () => seen.push("status"));
  bridge.emit("game-output", "Hello");
  bridge.emit("unknown", 1);
  stop();
  bridge.emit("game-output", "gone");
  assert.deepEqual(seen, ["Hello"]);
});

test("a message's own reply answers its call; a reply that is not one is dropped", async () => {
  const sent: Array<{ id: number }> = [];
  const bridge = createBridge((message) => sent.push(JSON.parse(message)));
  const read = bridge.invoke("read_text_file", { path: "brv-map-room.txt" });
  const refused = bridge.invoke("write_game_input", { input: "x" });
  for (const stray of [undefined, null, 7, "not json", "null", '"text"', `{"id":"${sent[0].id}","ok":true,"value":"a string id"}`, `{"id":${sent[0].id},"value":"no ok"}`])
    deliverReply(bridge, stray);
  deliverReply(bridge, JSON.stringify({ id: sent[1].id, ok: false, value: "Game session is not running." }));
  deliverReply(bridge, JSON.stringify({ id: sent[0].id, ok: true, value: "[a - b]\n" }));
  assert.equal(await read, "[a - b]\n");
  await assert.rejects(refused, /Game session is not running\./);
});
