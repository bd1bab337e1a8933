// The game session in the page: start-up size, typed lines at the start menu, output fan-out and the game-end close.
import assert from "node:assert/strict";
import { test } from "node:test";
import { createAppState, type MapperAppState } from "../../src/app-state.ts";
import { GameSessionControl, type GameTerminal } from "../../src/session.ts";
import { fakeBackEnd, type Handler } from "./fakes.ts";

class FakeTerminal implements GameTerminal {
  written: string[] = [];
  resets = 0;
  scrolls = 0;
  focused = false;
  constructor(public cols = 60, public rows = 15) {}
  write(text: string) {
    this.written.push(text);
  }
  reset() {
    this.resets++;
  }
  scrollToBottom() {
    this.scrolls++;
  }
  hasFocus() {
    return this.focused;
  }
}

function harness(handlers: Record<string, Handler> = {}) {
  const state: MapperAppState = createAppState(null);
  const terminal = new FakeTerminal();
  const backEnd = fakeBackEnd(handlers);
  const timers: Array<{ ms: number; callback: () => void }> = [];
  const listeners = new Map<string, (payload: unknown) => void>();
  const log: string[] = [];
  let clock = 1_000;
  const session = new GameSessionControl({
    state,
    terminal,
    safeInvoke: backEnd.safeInvoke,
    listen: (event, handler) => void listeners.set(event, handler),
    closeWindow: () => log.push("close"),
    focusTerminalSoon: (forced) => log.push(`focus ${forced}`),
    requestRefocus: () => log.push("refocus"),
    scheduleTerminalResize: (tell) => log.push(`resize ${tell}`),
    resetRoomSourceTracking: () => log.push("reset tracking"),
    scheduleRoomFileBootstrap: () => log.push("bootstrap"),
    setTimer: (callback, ms) => void timers.push({ callback, ms }),
    now: () => clock,
  });
  const advance = (ms: number) => {
    clock += ms;
  };
  return { state, terminal, session, calls: backEnd.calls, timers, listeners, log, advance };
}

test("a small terminal asks the game for at least 80 by 20, then sends its fitted size", async () => {
  const h = harness({ start_game: () => ({ running: true, path: "/opt/brv/brv" }) });
  h.state.terminalOutputBuffer = "old";
  h.state.sessionUnlockStage = "awaiting_world";
  await h.session.startGameSession();
  assert.deepEqual(h.calls[0], { command: "start_game", args: { cols: 80, rows: 20 } });
  assert.equal(h.state.gameRunning, true);
  assert.equal(h.state.gamePath, "/opt/brv/brv");
  assert.equal(h.state.terminalOutputBuffer, "");
  assert.equal(h.state.sessionUnlockStage, "initial");
  assert.equal(h.terminal.resets, 1);
  assert.deepEqual(h.log, ["resize true"]);
});

test("a game that cannot be started leaves the session not running", async () => {
  const h = harness();
  h.terminal.cols = 132;
  h.terminal.rows = 40;
  await h.session.startGameSession();
  assert.deepEqual(h.calls[0].args, { cols: 132, rows: 40 });
  assert.equal(h.state.gameRunning, false);
  assert.equal(h.state.gamePath, null);
  assert.deepEqual(h.log, []);
});

test("keystrokes go to the game unchanged while the start menu is followed", () => {
  const h = harness();
  h.session.handleTerminalInput("n");
  h.session.handleTerminalInput("\x7f");
  h.session.handleTerminalInput("2\r");
  assert.deepEqual(h.calls.map((call) => call.args.input), ["n", "\x7f", "2\r"]);
  assert.equal(h.state.sessionUnlockStage, "awaiting_load_slot");
  h.state.characterSignatures.stats = "1:2";
  h.session.handleTerminalInput("3\r");
  assert.equal(h.state.sessionUnlockStage, "awaiting_world");
  assert.equal(h.state.loadingSaveGame, true);
  assert.equal(h.state.characterSignatures.stats, null);
  assert.deepEqual(h.log.filter((entry) => entry !== "refocus"), ["reset tracking", "bootstrap"]);
  h.session.handleTerminalInput("1\r");
  assert.equal(h.state.sessionUnlockStage, "awaiting_world");
});

test("the start menu's lines move the stage only forward", () => {
  const cases: Array<{ lines: string[]; prompt?: string; stage: string; effects: string[]; loading: boolean }> = [
    { lines: ["load", "3"], stage: "awaiting_world", effects: ["reset tracking", "bootstrap"], loading: true },
    { lines: ["3"], stage: "initial", effects: [], loading: false },
    { lines: ["3"], prompt: "Please enter the corresponding number to load one of your saves.", stage: "awaiting_world", effects: ["reset tracking", "bootstrap"], loading: true },
    { lines: ["new game"], stage: "awaiting_world", effects: ["reset tracking"], loading: false },
    { lines: ["1", "2"], stage: "awaiting_world", effects: ["reset tracking"], loading: false },
    { lines: ["load game", "6"], stage: "awaiting_load_slot", effects: [], loading: false },
    { lines: ["quit"], stage: "initial", effects: [], loading: false },
  ];
  for (const example of cases) {
    const h = harness();
    if (example.prompt) h.state.terminalOutputBuffer = example.prompt;
    for (const line of example.lines) h.session.handleTerminalInput(`${line}\r`);
    const label = example.lines.join(" / ");
    assert.equal(h.state.sessionUnlockStage, example.stage, label);
    assert.deepEqual(h.log.filter((entry) => entry !== "refocus"), example.effects, label);
    assert.equal(h.state.loadingSaveGame, example.loading, label);
  }
});

test("output is buffered, written unchanged and passed through the watchers in order", () => {
  const h = harness();
  const seen: string[] = [];
  h.session.hooks.beforeGameplayBuffer.push((_payload, stripped) => seen.push(`before:${stripped}:${h.session.gameplayOutputBuffer}`));
  h.session.hooks.afterGameplayBuffer.push((_payload, stripped) => seen.push(`after:${h.session.gameplayOutputBuffer.endsWith(stripped)}`));
  h.session.hooks.afterScroll.encounterCard.push(() => seen.push(`card:${h.terminal.scrolls}`));
  h.session.hooks.afterScroll.battleState.push(() => seen.push(`battle:${h.terminal.scrolls}`));
  h.session.handleGameOutput("\x1b[92mHello\x1b[0m\r\n");
  h.session.handleGameOutput("");
  assert.deepEqual(h.terminal.written, ["\x1b[92mHello\x1b[0m\r\n"]);
  assert.equal(h.state.terminalOutputBuffer, "\x1b[92mHello\x1b[0m\r\n");
  assert.equal(h.session.gameplayOutputBuffer, "Hello\n");
  assert.deepEqual(seen, ["before:Hello\n:", "after:true", "battle:1", "card:1"]);
  h.session.handleGameOutput("x".repeat(260_000));
  assert.equal(h.state.terminalOutputBuffer.length, 250_000);
  assert.equal(h.session.gameplayOutputBuffer.length, 8_000);
});

test("the goodbye and the pause prompt close the window once, 900 ms later", () => {
  const h = harness();
  h.session.handleGameOutput("Thank you for playing. \r\nCome ");
  h.session.handleGameOutput("back soon!\r\nPress any key to continue . . . ");
  h.session.handleGameOutput("Press any key to continue . . . ");
  assert.equal(h.timers.length, 1);
  assert.equal(h.timers[0].ms, 900);
  assert.ok(!h.log.includes("close"));
  h.timers[0].callback();
  assert.ok(h.log.includes("close"));
});

test("typing holds the terminal's focus for two seconds of output", () => {
  const h = harness();
  h.session.handleGameOutput("quiet\r\n");
  assert.ok(!h.log.includes("focus true"));
  h.session.handleTerminalInput("l");
  h.session.handleGameOutput("after typing\r\n");
  assert.equal(h.log.filter((entry) => entry === "focus true").length, 1);
  h.advance(2_001);
  h.session.handleGameOutput("later\r\n");
  assert.equal(h.log.filter((entry) => entry === "focus true").length, 1);
  h.terminal.focused = true;
  h.session.handleGameOutput("focused\r\n");
  assert.equal(h.log.filter((entry) => entry === "focus true").length, 2);
});

test("typed commands reach the command watchers and status events update the state", () => {
  const h = harness();
  const commands: string[] = [];
  let stopped = 0;
  h.session.hooks.gameplayCommands.push((command) => commands.push(command));
  h.session.hooks.gameStopped.push(() => stopped++);
  h.session.wireEvents();
  h.session.wireEvents();
  h.session.handleTerminalInput(" Wait \r\r");
  assert.deepEqual(commands, ["wait"]);
  h.listeners.get("game-output")?.(undefined);
  assert.deepEqual(h.terminal.written, []);
  h.listeners.get("game-status")?.({ running: true, message: "Connected to /g/brv", path: "/g/brv" });
  assert.equal(h.state.gameRunning, true);
  assert.equal(h.state.gamePath, "/g/brv");
  h.listeners.get("game-status")?.({ running: false, message: "Game session stopped.", path: null });
  assert.equal(h.state.gameRunning, false);
  assert.equal(h.state.gamePath, "/g/brv");
  assert.equal(stopped, 1);
  h.listeners.get("game-status")?.("nonsense");
  assert.equal(h.state.gameRunning, false);
});

test("a control's command is typed with Enter and the terminal takes the keyboard back", () => {
  const h = harness();
  h.session.sendGameCommand("advance");
  assert.deepEqual(h.calls, [{ command: "write_game_input", args: { input: "advance\r" } }]);
  assert.deepEqual(h.log, ["focus false"]);
  assert.equal(h.state.sessionUnlockStage, "initial", "a sent command is not a typed menu line");
});

test("after an evening of payloads the buffer is the output's last 250,000 characters and the terminal got each", () => {
  const h = harness();
  const payloads = ["\x1b[0;31mThe boss rat hit you\x1b[0m, acid\u2019s burn.\r\n", ".", ".", "\r\n", "\x1b[0;9", "4m[Thornwick]\x1b[0m\r\n", "x".repeat(9_000)];
  let all = "";
  for (let round = 0; round < 60; round++) {
    for (const payload of payloads) {
      h.session.handleGameOutput(payload);
      all += payload;
      assert.ok(h.state.terminalOutputBuffer.length <= 250_000, `round ${round}`);
    }
  }
  assert.ok(all.length > 500_000);
  assert.equal(h.state.terminalOutputBuffer, all.slice(-250_000));
  assert.equal(h.state.terminalOutputTotal, all.length);
  assert.equal(h.terminal.written.join(""), all);
  assert.equal(h.terminal.written.length, payloads.length * 60);
});
