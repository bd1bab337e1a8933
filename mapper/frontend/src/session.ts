// The game session as the page sees it: starting the game, fanning its output out, and forwarding keystrokes.
import type { MapperAppState } from "./app-state.ts";
import type { SafeInvoke } from "./app-data-store.ts";
import { trackSessionInput } from "./session-input.ts";
import { appendBounded, feedTypedText, gameEndIn, gameEndTail, gameplayOutputLimit, stripTerminalCodes } from "./terminal-text.ts";

// What the session needs of the terminal widget; the page supplies xterm, tests a fake.
export interface GameTerminal {
  readonly cols: number;
  readonly rows: number;
  write(text: string): void;
  reset(): void;
  scrollToBottom(): void;
  hasFocus(): boolean;
}

export interface StartGameResult {
  running: boolean;
  path: string;
}

export interface GameStatusPayload {
  running: boolean;
  message: string;
  path: string | null;
}

export type OutputWatcher = (payload: string, stripped: string) => void;
export type CommandWatcher = (command: string) => void;

// The watchers that run after the terminal scrolled, in the chain's fixed order; later ones read what earlier ones wrote.
export const afterScrollSteps = [
  "inventoryViewport",
  "containers",
  "sounds",
  "manualLookIn",
  "workshop",
  "stowContainer",
  "nearbyItems",
  "battleState",
  "encounterCard",
  "lookInCompletion",
] as const;
export type AfterScrollStep = (typeof afterScrollSteps)[number];

// Other panels hook in here; each list runs in order at its fixed place in the output chain.
export interface SessionHooks {
  beforeGameplayBuffer: OutputWatcher[];
  afterGameplayBuffer: OutputWatcher[];
  afterScroll: Record<AfterScrollStep, OutputWatcher[]>;
  gameplayCommands: CommandWatcher[];
  sessionReset: Array<() => void>;
  gameStopped: Array<() => void>;
}

export interface SessionDeps {
  state: MapperAppState;
  terminal: GameTerminal;
  safeInvoke: SafeInvoke;
  listen(event: string, handler: (payload: unknown) => void): void;
  closeWindow(): void;
  focusTerminalSoon(forced: boolean): void;
  requestRefocus(): void;
  scheduleTerminalResize(tellGame?: boolean): void;
  resetRoomSourceTracking(): void;
  scheduleRoomFileBootstrap(): void;
  setTimer(callback: () => void, ms: number): void;
  now(): number;
}

export const gameEndCloseDelayMs = 900;
export const focusHoldMs = 2_000;
export const minimumStartSize = { cols: 80, rows: 20 };

export function emptyHooks(): SessionHooks {
  const afterScroll = Object.fromEntries(afterScrollSteps.map((step) => [step, []])) as unknown as Record<AfterScrollStep, OutputWatcher[]>;
  return { beforeGameplayBuffer: [], afterGameplayBuffer: [], afterScroll, gameplayCommands: [], sessionReset: [], gameStopped: [] };
}

function isGameStatus(value: unknown): value is GameStatusPayload {
  return typeof value === "object" && value !== null && typeof (value as GameStatusPayload).running === "boolean";
}

function isStartResult(value: unknown): value is StartGameResult {
  return typeof value === "object" && value !== null && typeof (value as StartGameResult).path === "string";
}

export class GameSessionControl {
  readonly hooks: SessionHooks = emptyHooks();
  gameplayOutputBuffer = "";
  gameplayInput = { buffer: "" };
  focusDeadline = 0;
  private closeScheduled = false;
  private wired = false;

  constructor(private readonly deps: SessionDeps) {}

  handleGameOutput(payload: string): void {
    if (payload === "") return;
    const { state, terminal } = this.deps;
    state.output.append(payload);
    state.terminalOutputTotal += payload.length;
    terminal.write(payload);
    const stripped = stripTerminalCodes(payload);
    for (const watcher of this.hooks.beforeGameplayBuffer) watcher(payload, stripped);
    this.gameplayOutputBuffer = appendBounded(this.gameplayOutputBuffer, stripped, gameplayOutputLimit);
    for (const watcher of this.hooks.afterGameplayBuffer) watcher(payload, stripped);
    terminal.scrollToBottom();
    for (const step of afterScrollSteps) for (const watcher of this.hooks.afterScroll[step]) watcher(payload, stripped);
    this.watchForGameEnd();
    // The terminal's later focus leaves the keyboard with a field of the page the player clicked into.
    if (terminal.hasFocus() || this.deps.now() < this.focusDeadline) this.deps.focusTerminalSoon(true);
  }

  private watchForGameEnd(): void {
    if (this.closeScheduled || !gameEndIn(this.deps.state.output.strippedTail(gameEndTail))) return;
    this.closeScheduled = true;
    this.deps.setTimer(() => this.deps.closeWindow(), gameEndCloseDelayMs);
  }

  private holdFocus(): void {
    this.focusDeadline = this.deps.now() + focusHoldMs;
    this.deps.requestRefocus();
  }

  trackGameplayInput(text: string): void {
    for (const event of feedTypedText(this.gameplayInput, text)) {
      this.holdFocus();
      if (event.kind !== "line") continue;
      for (const watcher of this.hooks.gameplayCommands) watcher(event.line);
      this.deps.setTimer(() => this.deps.terminal.scrollToBottom(), 0);
    }
  }

  handleTerminalInput(text: string): void {
    trackSessionInput(this.deps.state, text, this.deps);
    this.trackGameplayInput(text);
    void this.deps.safeInvoke("write_game_input", { input: text });
  }

  // Every control that acts in the game types its command this way, then hands the keyboard back to the terminal.
  sendGameCommand(command: string): void {
    this.sendRawInput(`${command}\r`);
  }

  // Several commands typed as one input, each already ending in its carriage return.
  sendRawInput(text: string): void {
    void this.deps.safeInvoke("write_game_input", { input: text });
    this.deps.focusTerminalSoon(false);
  }

  handleGameStatus(payload: unknown): void {
    if (!isGameStatus(payload)) return;
    const { state } = this.deps;
    state.gameRunning = payload.running;
    if (!payload.running) for (const hook of this.hooks.gameStopped) hook();
    if (typeof payload.path === "string") state.gamePath = payload.path;
  }

  // Subscribes once per run; the terminal's own input and resize wiring is the caller's.
  wireEvents(): void {
    if (this.wired) return;
    this.wired = true;
    this.deps.listen("game-output", (payload) => this.handleGameOutput(typeof payload === "string" ? payload : ""));
    this.deps.listen("game-status", (payload) => this.handleGameStatus(payload));
  }

  async startGameSession(): Promise<void> {
    const { state, terminal } = this.deps;
    state.output.replace("");
    state.terminalOutputTotal = 0;
    state.sessionUnlockStage = "initial";
    state.sessionInputBuffer = "";
    this.gameplayInput.buffer = "";
    this.gameplayOutputBuffer = "";
    this.closeScheduled = false;
    for (const hook of this.hooks.sessionReset) hook();
    terminal.reset();
    const result = await this.deps.safeInvoke<unknown>("start_game", {
      cols: Math.max(terminal.cols, minimumStartSize.cols),
      rows: Math.max(terminal.rows, minimumStartSize.rows),
    });
    if (!isStartResult(result)) {
      state.gameRunning = false;
      return;
    }
    state.gameRunning = result.running;
    state.gamePath = result.path;
    this.deps.scheduleTerminalResize(true);
  }
}
