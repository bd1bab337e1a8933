// The map feature wired together: the room poll with the model, auto travel, the view, pins, resets and output watchers.
import type { MapperAppState } from "../app-state.ts";
import type { SafeInvoke } from "../app-data-store.ts";
import { type FileSignatures, RoomFilePoller, scheduleRoomFileBootstrap } from "../polling.ts";
import type { SessionHooks } from "../session.ts";
import type { TextStore } from "../storage.ts";
import { gameLoadedIn } from "../terminal-text.ts";
import { roomMapModel } from "./map-model.ts";
import { emptyMapState, type MapState, removeStoredMap } from "./map-state.ts";
import { MapView } from "./map-view.ts";
import { renderRoomPinEditor } from "./pin-editor.ts";
import { AutoMapReset, endRelocation, isRelocationActive, maybeUpdateRelocationPendingFromOutput } from "./relocation.ts";
import type { RoomBlock } from "./room-blocks.ts";
import { readRoomPins, type RoomPins, saveRoomPinsState } from "./room-pins.ts";
import { AutoTravel } from "./route.ts";

export interface MapControllerDeps {
  root: HTMLElement;
  state: MapperAppState;
  store: TextStore | null;
  safeInvoke: SafeInvoke;
  sendGameCommand(command: string): void;
  render(): void;
  redrawTab(tab: MapperAppState["activeTab"]): void;
  setTimer(callback: () => void, ms: number): void;
  now(): number;
}

// What other panels hook into the map's redraw: the atlas follows the player, the sky follows the clock.
export interface MapRedrawHooks {
  afterRefresh: Array<() => void>;
  // The room file has moved the map to another room: panels that fell back on the map's room draw again.
  roomChanged: Array<() => void>;
  sceneLayer: (() => HTMLElement | null) | null;
  afterDraw: (() => void) | null;
  collapseAtlasRow: (room: string) => void;
}

export class MapController {
  readonly pins: RoomPins;
  readonly travel: AutoTravel;
  readonly view: MapView;
  readonly poller: RoomFilePoller<MapState, RoomBlock>;
  readonly redraw: MapRedrawHooks = { afterRefresh: [], roomChanged: [], sceneLayer: null, afterDraw: null, collapseAtlasRow: () => undefined };
  private readonly autoReset: AutoMapReset;

  constructor(private readonly deps: MapControllerDeps) {
    const { state, store } = deps;
    this.pins = readRoomPins(store);
    this.travel = new AutoTravel(state, { refreshMapView: () => this.refreshMapView(), sendCommand: (command) => deps.sendGameCommand(command) });
    this.view = new MapView(deps.root, state, this.pins, {
      startAutoTravel: (room) => this.travel.startAutoTravel(room),
      openRoomPinEditor: (room) => this.openRoomPinEditor(room),
      pinEditor: () => this.pinEditor(),
      relocation: () => this.relocation(),
      sceneLayer: () => this.redraw.sceneLayer?.() ?? null,
      afterDraw: () => this.redraw.afterDraw?.(),
      afterRefresh: () => {
        if (state.activeTab === "atlas" || state.activeTab === "recent") deps.redrawTab(state.activeTab);
        for (const hook of this.redraw.afterRefresh) hook();
      },
      renderWindow: () => deps.render(),
    });
    this.poller = new RoomFilePoller(state, deps.safeInvoke, roomMapModel(store), {
      refreshMapView: () => this.refreshMapView(),
      autoTravelActive: () => this.travel.active,
      continueAutoTravel: () => this.travel.continueAutoTravel(),
      stopAutoTravel: () => this.travel.stopAutoTravel(),
      relocationEnded: () => endRelocation(state),
      currentRoomChanged: () => {
        for (const hook of this.redraw.roomChanged) hook();
      },
      closeRoomPinEditor: () => {
        this.pins.selectedRoom = null;
        this.pins.draft = "";
      },
      redrawTab: (tab) => deps.redrawTab(tab),
    });
    this.autoReset = new AutoMapReset(() => this.performMapReset());
  }

  relocation(): { active: boolean; caravan: boolean } {
    return { active: isRelocationActive(this.deps.state, this.deps.now()), caravan: this.caravanRelocation() };
  }

  private caravanRelocation(): boolean {
    const { state } = this.deps;
    if (state.relocationMode === "caravan") return true;
    const named = (room: string | null) => {
      const location = room === null ? undefined : state.map.locations.get(room);
      return /caravan/i.test(`${room ?? ""} ${location?.region ?? ""}`);
    };
    return named(state.relocationFromLocation) || named(state.map.currentLocation);
  }

  refreshMapView(): void {
    this.view.refreshMapView();
  }

  pollRoomFiles(signatures?: FileSignatures): Promise<void> {
    return this.poller.poll(signatures);
  }

  resetRoomSourceTracking(): void {
    this.poller.reset();
  }

  scheduleRoomFileBootstrap(): void {
    scheduleRoomFileBootstrap(() => this.pollRoomFiles(), this.deps.setTimer);
  }

  performMapReset(): void {
    this.travel.stopAutoTravel();
    this.deps.state.map = emptyMapState();
    removeStoredMap(this.deps.store);
    this.resetRoomSourceTracking();
    this.scheduleRoomFileBootstrap();
    this.deps.render();
  }

  // A Travel-panel button that acts in the game drops a highlight of another room and its pin editor.
  clearOtherRoomHighlight(): void {
    const { state } = this.deps;
    if (state.highlightedMapRoomName === null || state.highlightedMapRoomName === state.map.currentLocation) return;
    state.highlightedMapRoomName = null;
    this.pins.selectedRoom = null;
    this.pins.draft = "";
    this.refreshMapView();
  }

  openRoomPinEditor(room: string): void {
    this.deps.state.skipNextMapAutoCenter = true;
    this.pins.selectedRoom = room;
    this.pins.draft = this.pins.notes.get(room)?.note ?? "";
    this.refreshMapView();
  }

  private pinEditor(): HTMLElement | null {
    const { state } = this.deps;
    const redraw = () => {
      state.skipNextMapAutoCenter = true;
      this.refreshMapView();
    };
    return renderRoomPinEditor(state.map, this.pins, {
      pinsChanged: () => {
        saveRoomPinsState(this.deps.store, this.pins);
        redraw();
      },
      closed: redraw,
      clearHighlight: () => (state.highlightedMapRoomName = null),
      collapseAtlasRow: (room) => this.redraw.collapseAtlasRow(room),
    });
  }

  // The relocation, "Game loaded." and map-reset watchers, in that order before the gameplay buffer.
  registerWatchers(hooks: SessionHooks): void {
    const { state } = this.deps;
    hooks.beforeGameplayBuffer.push(
      (_payload, stripped) => {
        if (maybeUpdateRelocationPendingFromOutput(state, state.map, stripped, this.deps.now())) this.refreshMapView();
      },
      (_payload, stripped) => {
        if (!gameLoadedIn(stripped)) return;
        state.map.suppressNextLink = true;
        state.map.lastDirection = null;
      },
      (_payload, stripped) => void this.autoReset.maybeApplyAutoMapResetFromOutput(stripped),
    );
    hooks.gameStopped.push(() => this.travel.stopAutoTravel());
  }
}
