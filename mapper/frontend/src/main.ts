// The front end's entry module: builds the state and the window, starts the game session and the polling.
import "@xterm/xterm/css/xterm.css";
import "./fonts.css";
import "./styles.css";
import "./map.css";
import "./panels.css";
import "./sky.css";
import "./columns.css";
import { createAppState, type TabId } from "./app-state.ts";
import { hydrateAppDataStore } from "./app-data-store.ts";
import { appWindow, listen, safeInvoke } from "./bridge.ts";
import { MapController } from "./map/map-controller.ts";
import { repairStoredMap } from "./map/map-model.ts";
import { SkyController } from "./map/sky-view.ts";
import { registerKillWatcher } from "./panels/kill-watcher.ts";
import { SidePanels } from "./panels/side-panels.ts";
import { pollCharacterFile, pollMapperFiles, PollSchedule } from "./polling.ts";
import { trackPageVisibility } from "./page-visibility.ts";
import { installHints } from "./tooltips.ts";
import { GameSessionControl } from "./session.ts";
import { browserStore } from "./storage.ts";
import { browserSoundFacility, CombatSfx } from "./sound/combat-sfx.ts";
import { MusicPlayer } from "./sound/music.ts";
import { InventoryTab } from "./inventory/inventory-tab.ts";
import { idleWorkshop, WorkshopPanel } from "./workshop/workshop.ts";
import { TerminalColumns } from "./terminal-columns.ts";
import { TerminalPanel } from "./terminal-panel.ts";
import { WindowFrame } from "./window-frame.ts";

// Start-up steps on the page's console, which scripts/mapper-launch-time.sh reads when the back end writes it out.
const noteStep = (step: string) => console.info(`brv-mapper: ${step} at ${Date.now()}`);
noteStep("the page's script runs");

const root = document.getElementById("app");
if (!root) throw new Error("Missing app root");

trackPageVisibility();
installHints();
const store = browserStore();
const state = createAppState(store);
repairStoredMap(state.map, store);
const terminal = new TerminalPanel(
  (cols, rows) => void safeInvoke("resize_game_terminal", { cols, rows }),
  () => state.terminalOutputBuffer,
);
window.addEventListener("contextmenu", (event) => event.preventDefault());

const frame = new WindowFrame(root, state, store, terminal);

const session = new GameSessionControl({
  state,
  terminal,
  safeInvoke,
  listen,
  closeWindow: () => void appWindow.close(),
  focusTerminalSoon: (forced) => terminal.focusSoon(forced),
  requestRefocus: () => {
    terminal.refocusRequested = true;
  },
  scheduleTerminalResize: (tellGame) => terminal.scheduleResize(tellGame),
  resetRoomSourceTracking: () => map.resetRoomSourceTracking(),
  scheduleRoomFileBootstrap: () => map.scheduleRoomFileBootstrap(),
  setTimer: (callback, ms) => void setTimeout(callback, ms),
  now: () => Date.now(),
});

const map = new MapController({
  root,
  state,
  store,
  safeInvoke,
  sendGameCommand: (command) => session.sendGameCommand(command),
  render: () => frame.render(),
  redrawTab: () => frame.renderRightPanel(true),
  setTimer: (callback, ms) => void setTimeout(callback, ms),
  now: () => Date.now(),
});
map.registerWatchers(session.hooks);
const sky = new SkyController({
  root,
  state,
  relocation: () => map.relocation(),
  clearGameplayOutput: () => {
    session.gameplayOutputBuffer = "";
  },
  gameplayOutput: () => session.gameplayOutputBuffer,
  now: () => Date.now(),
});
sky.registerWatchers(session.hooks);
const sfx = new CombatSfx(browserSoundFacility);
const inSpaceStation = () => {
  const key = state.map.currentLocation;
  const room = key === null ? undefined : state.map.locations.get(key);
  return [room?.region, room?.name, key].some((text) => (text ?? "").toLowerCase().includes("space station"));
};
const music = new MusicPlayer({ store, sfx, root, inSpaceStation });
let lastRoomForHorse = state.map.currentLocation;
map.redraw.afterRefresh.push(() => {
  music.mapRefreshed();
  if (state.map.currentLocation !== lastRoomForHorse && sfx.ridingSoundActive) sfx.triggerHorseLoopMotion(1_400);
  lastRoomForHorse = state.map.currentLocation;
});
session.hooks.afterScroll.sounds.push((_raw, stripped) => sfx.processPotionAndSpellSfxFromOutput(stripped));
session.hooks.gameplayCommands.push((command) => {
  if (/^(?:advance|retreat|shoot|snipe|jab|slice|thrust|chop|feint|parry|dodge|cast spell)\b/.test(command)) sfx.noteTypedCombatCommand(command);
});
session.hooks.sessionReset.push(() => {
  sfx.ridingSoundActive = false;
  sfx.stopHorseLoop();
});
let columnsRef: TerminalColumns | null = null;
const workshop = new WorkshopPanel({
  workshop: state.alchemyWorkshop,
  terminalOutputBuffer: (count) => (count === undefined ? state.terminalOutputBuffer : state.output.tail(count)),
  mapRoomText: () => {
    const key = state.map.currentLocation;
    const room = key === null ? undefined : state.map.locations.get(key);
    return `${room?.name ?? key ?? ""} ${room?.region ?? ""}`;
  },
  inBattle: () => state.battleState.inBattle,
  sendRawInput: (text) => session.sendRawInput(text),
  focusTerminal: () => terminal.focusSoon(false),
  redrawColumn: () => columnsRef?.column.refreshBattlePanelView(),
  exitButtons: (exits) => columnsRef?.column.exitButtons(exits) ?? document.createElement("div"),
  foragingPouchShown: () => state.activeTab === "inventory" && (state.containerInspection.activeContainer ?? "").toLowerCase().includes("foraging pouch"),
  openForagingPouch: () => {
    frame.selectTab("inventory");
    inventory.inspector.inspectContainer("foraging pouch");
  },
  closeForagingPouch: () => inventory.inspector.closeContainerInspection(),
  syncPouch: (lists, potionsOnly) => {
    const rows = (choices: ReadonlyArray<{ name: string; qty: number }>) => choices.map((choice) => `${choice.name} x${choice.qty}`);
    if (potionsOnly) inventory.inspector.syncForagingPouchPotions(rows(lists.potions));
    else inventory.inspector.syncForagingPouch({ forage: rows(lists.forage), dried: rows(lists.dried), satchel: rows(lists.satchel), potions: lists.potions.length > 0 ? rows(lists.potions) : null });
  },
});
session.hooks.afterScroll.workshop.push((_raw, stripped) => workshop.maybeUpdateAlchemyWorkshopState(stripped));
session.hooks.gameplayCommands.push((command) => workshop.commandTyped(command));
session.hooks.sessionReset.push(() => Object.assign(state.alchemyWorkshop, idleWorkshop()));
const acceptKills = registerKillWatcher(session.hooks, { state, store, safeInvoke, nowMs: () => Date.now() });
const columns = new TerminalColumns({
  root,
  state,
  gameplayTail: () => session.gameplayOutputBuffer,
  inSpaceStation,
  acceptKills,
  sendGameCommand: (command) => session.sendGameCommand(command),
  sendRawInput: (text) => session.sendRawInput(text),
  playCommandSfx: (command) => sfx.playCommandSfx(command),
  stopAutoTravel: () => {
    const active = map.travel.active;
    map.travel.stopAutoTravel();
    return active;
  },
  clearOtherRoomHighlight: () => map.clearOtherRoomHighlight(),
  refreshMapView: () => map.refreshMapView(),
  workshop: { shown: () => workshop.shown(), render: () => workshop.renderAlchemyWorkshopPanelContent() },
  layoutChanged: () => terminal.scheduleResize(true),
  nowMs: () => Date.now(),
});
columnsRef = columns;
columns.registerWatchers(session.hooks);
map.redraw.roomChanged.push(() => columns.column.refreshBattlePanelView());
map.redraw.sceneLayer = () => sky.sceneLayer();
map.redraw.afterDraw = () => sky.updateRenderedMapSky();
const inventory = new InventoryTab({
  state,
  store,
  safeInvoke,
  sendRawInput: (text) => session.sendRawInput(text),
  focusTerminal: () => terminal.focusSoon(false),
  roomFileText: () => map.poller.tracking.activeRoomSourceText ?? "",
  awaitingWaitHours: () => sky.wait.expectingHours,
  redrawIfShown: () => {
    if (state.activeTab === "inventory") frame.renderRightPanel(true);
  },
  setTimer: (callback, ms) => window.setTimeout(callback, ms),
  clearTimer: (id) => window.clearTimeout(id),
  nowMs: () => Date.now(),
});
inventory.registerWatchers(session.hooks);
const panels = new SidePanels({
  state,
  inventory,
  store,
  safeInvoke,
  map,
  sendGameCommand: (command) => session.sendGameCommand(command),
  renderRightPanel: (keepScroll) => frame.renderRightPanel(keepScroll),
  selectTab: (tab) => frame.selectTab(tab),
});
Object.assign(frame.hooks, {
  renderTab: (tab: TabId, container: HTMLElement) => panels.renderTab(tab, container),
  mountMap: () => map.view.mount(),
  mountColumns: () => {
    columns.mount();
    music.wireThemeAudioControls();
  },
  resetMap: () => map.performMapReset(),
  fitMap: () => {
    state.userMovedMap = false;
    map.view.fitMapToView();
  },
});

const characterHooks = {
  profileChanged: (text: string) => {
    sky.profileChanged(text);
    panels.profileChanged(text);
  },
  redrawTab: (tab: TabId) => panels.redrawForChangedFile(tab, root.querySelector<HTMLElement>(".tab-content")),
};

function pollOnce(): Promise<void> {
  return pollMapperFiles(safeInvoke, {
    pollRoomFiles: (signatures) => map.pollRoomFiles(signatures),
    pollCharacterFile: (key, signatures) => pollCharacterFile(state, safeInvoke, key, characterHooks, signatures),
  });
}
const polls = new PollSchedule(
  () => void pollOnce(),
  { setInterval: (callback, ms) => window.setInterval(callback, ms), clearInterval: (id) => window.clearInterval(id), now: () => Date.now() },
  () => state.gameRunning,
);
listen("game-output", () => polls.wake());
listen("game-status", () => polls.wake());

// The game's first screen on the page: sound starts after it, and scripts/mapper-launch-time.sh reads its time.
function awaitFirstScreen(): void {
  const stop = listen("game-output", () => {
    stop();
    terminal.terminal.write("", () =>
      requestAnimationFrame(() => {
        noteStep("the game's first screen is drawn");
        music.startAudio();
      }),
    );
  });
}

async function wireGameEvents(): Promise<void> {
  session.wireEvents();
  terminal.terminal.onData((text) => session.handleTerminalInput(text));
  terminal.installCopyKey();
  window.addEventListener("resize", () => terminal.scheduleResize(true));
  listen("window-resized", () => {
    void frame.readMaximized();
    terminal.scheduleResize(true);
  });
  terminal.mount(false);
  awaitFirstScreen();
  await session.startGameSession();
}

async function startMapperApp(): Promise<void> {
  await hydrateAppDataStore(state, safeInvoke, store);
  noteStep("the stored records are read");
  frame.render();
  noteStep("the window's page is built");
  await wireGameEvents();
  noteStep("the game is started");
  if (!state.gameRunning) music.startAudio();
  await pollOnce();
  polls.start();
}

void startMapperApp();
