// The page's work for one output payload once the output buffer is full: the session's chain with the watchers
// that run without a page (encounter card, battle state, nearby items, containers, workshop, game end) and the
// third column's readings of the buffer on a redraw. Prints the median time and bytes allocated per payload, for a
// room and for the echo of one typed key, the commonest payload of an evening.
import { readFileSync } from "node:fs";
import path from "node:path";
import { PerformanceObserver, performance } from "node:perf_hooks";
import { fileURLToPath } from "node:url";
import { getHeapStatistics } from "node:v8";
import { createAppState } from "../../src/app-state.ts";
import { combatPromptVisible, nextBattleState, sellConfirmationPromptVisible } from "../../src/combat/battle-state.ts";
import { EncounterWatcher } from "../../src/combat/encounter-card.ts";
import { ContainerInspector } from "../../src/inventory/container-inspection.ts";
import { latestRoomOutputBlock } from "../../src/map/route.ts";
import { KillDetector } from "../../src/output/kills.ts";
import { NearbyRooms } from "../../src/output/nearby-rooms.ts";
import { GameSessionControl } from "../../src/session.ts";
import { terminalOutputLimit } from "../../src/terminal-text.ts";
import { currentMountedTransportModeFromLatestBlock, newMountState } from "../../src/travel/mounts.ts";
import { maybeSyncNearbyItemsFromOutput } from "../../src/travel/nearby-watcher.ts";
import { WorkshopPanel } from "../../src/workshop/workshop.ts";
import { roomOfHeader } from "../../src/travel/room-match.ts";

const here = path.dirname(fileURLToPath(import.meta.url));
const fixture = (name: string) => readFileSync(path.join(here, "..", "fixtures", name), "utf8");

// A move in the station with a rat in sight, as the game prints it.
const payload =
  "\x1b[0;33m>\x1b[0meast\r\n\x1b[0;94m[\x1b[0m\x1b[0;35mSpace Station 1st Floor - Observation Junction\x1b[0m\x1b[0;94m]\r\n" +
  "\x1b[0mA bright crossroads with directional signs: east deeper into the core, north towards unknown views.\r\n" +
  "\x1b[0;94m<\x1b[0m\x1b[0;95mExits: \x1b[0m\x1b[0;33mnorth\x1b[0m\x1b[0;95m, \x1b[0m\x1b[0;33meast\x1b[0m\x1b[0;95m, \x1b[0m\x1b[0;33mwest\x1b[0m\x1b[0;94m>\r\n" +
  "\x1b[0mAlso here is, a \x1b[0;92mspace rat\x1b[0m.\r\n";

function setUp() {
  const state = createAppState(null);
  state.map.currentLocation = "space station 1st floor - observation junction";
  const terminal = { cols: 90, rows: 30, write() {}, reset() {}, scrollToBottom() {}, hasFocus: () => false };
  const session = new GameSessionControl({
    state,
    terminal,
    safeInvoke: (async () => null) as never,
    listen() {},
    closeWindow() {},
    focusTerminalSoon() {},
    requestRefocus() {},
    scheduleTerminalResize() {},
    resetRoomSourceTracking() {},
    scheduleRoomFileBootstrap() {},
    setTimer() {},
    now: () => 0,
  });
  const kills = new KillDetector();
  const encounter = new EncounterWatcher(state, {
    currentRoom: () => state.map.currentLocation,
    inSpaceStation: () => true,
    acceptKills: (raw) => kills.accept(raw, state.battleState.inBattle, 0).map((event) => event.name),
    nowMs: () => 0,
  });
  const inspector = new ContainerInspector({
    state,
    sendRawInput() {},
    focusTerminal() {},
    redraw() {},
    awaitingWaitHours: () => false,
    setTimer: () => 0,
    clearTimer() {},
    nowMs: () => 0,
  });
  const nearby = new NearbyRooms();
  const mounts = newMountState();
  const thirdColumnReads = () => {
    const block = state.output.shared("latestRoomOutputBlock", (output) => latestRoomOutputBlock(output.tail(20_000)));
    state.output.shared("battleShown", (output) => {
      const tail = output.tail(20_000);
      return combatPromptVisible(tail, block) && !sellConfirmationPromptVisible(tail);
    });
    currentMountedTransportModeFromLatestBlock(state.output.currentRoomRaw(), mounts.horseRidingState);
  };
  const workshop = new WorkshopPanel({
    workshop: state.alchemyWorkshop,
    terminalOutputBuffer: (count) => (count === undefined ? state.terminalOutputBuffer : state.output.tail(count)),
    mapRoomText: () => "observation junction space station 1st floor",
    inBattle: () => state.battleState.inBattle,
    sendRawInput() {},
    focusTerminal() {},
    redrawColumn() {},
    foragingPouchShown: () => false,
    openForagingPouch() {},
    closeForagingPouch() {},
    exitButtons: () => ({}) as HTMLElement,
    syncPouch() {},
  });
  const { afterScroll } = session.hooks;
  afterScroll.workshop.push((_raw, stripped) => workshop.maybeUpdateAlchemyWorkshopState(stripped));
  afterScroll.containers.push((_raw, stripped) => inspector.maybeRefreshActiveContainerFromOutput(stripped));
  afterScroll.manualLookIn.push(() => inspector.maybeSyncContainerInspectionFromManualLook());
  afterScroll.stowContainer.push((raw) => inspector.updateSelectedStowContainerFromOutput(raw));
  afterScroll.nearbyItems.push((_raw, stripped) => {
    const deps = { nearby, mounts, terminalOutputBuffer: () => state.output.tail(stripped.length + 20_000), roomOf: (header: string | null) => roomOfHeader(header, state.map), nowMs: () => 0 };
    if (maybeSyncNearbyItemsFromOutput(deps, stripped)) thirdColumnReads();
  });
  afterScroll.battleState.push((raw) => nextBattleState(state.battleState, { chunk: raw, gameplayTail: session.gameplayOutputBuffer, terminalOutputBuffer: state.output.tail(8_000) }));
  afterScroll.encounterCard.push((raw) => {
    if (encounter.update(raw)) thirdColumnReads();
  });
  afterScroll.lookInCompletion.push((raw) => inspector.scheduleContainerInspectionFinalize(raw));
  return { state, session };
}

let collections = 0;
new PerformanceObserver((list) => (collections += list.getEntries().length)).observe({ entryTypes: ["gc"] });

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function benchOne(name: string, sent: (run: number) => string, runs: number): void {
  const { state, session } = setUp();
  const history = fixture("station-lift-ride.txt") + fixture("rat-hollow-fight.txt");
  while (state.output.length < terminalOutputLimit) session.handleGameOutput(history);
  const times: number[] = [];
  const bytes: number[] = [];
  for (let i = 0; i < runs; i++) {
    const text = sent(i);
    const gcBefore = collections;
    const heapBefore = getHeapStatistics().used_heap_size;
    const start = performance.now();
    session.handleGameOutput(text);
    times.push((performance.now() - start) * 1000);
    const grown = getHeapStatistics().used_heap_size - heapBefore;
    // A collection in between hides what was allocated: such a run counts for time only.
    if (gcBefore === collections && grown >= 0) bytes.push(grown);
  }
  const kib = bytes.length > 0 ? `${(median(bytes) / 1024).toFixed(1)} KiB` : "unknown (a collection in every run)";
  console.log(`${name} at a full ${terminalOutputLimit.toLocaleString("en")}-character buffer: runs ${runs}  median ${median(times).toFixed(0)} µs  allocated ${kib} (${bytes.length} runs)`);
}

// The keys of a move typed one at a time, each echoed alone, then the room the move shows.
const typed = ["e", "a", "s", "t", "\r\n"];

export function benchOutputPayload(runs = 200): void {
  benchOne("output payload", () => payload, runs);
  benchOne("typed key's echo", (run) => (run % (typed.length + 1) === typed.length ? payload : typed[run % (typed.length + 1)]), runs);
}
