// The two columns beside the terminal: the encounter card on the left and the third column on the right, with their watchers.
import type { MapperAppState } from "./app-state.ts";
import { nextBattleState } from "./combat/battle-state.ts";
import { EncounterWatcher } from "./combat/encounter-card.ts";
import { renderEncounterPanel } from "./combat/encounter-panel.ts";
import { NearbyRooms } from "./output/nearby-rooms.ts";
import type { SessionHooks } from "./session.ts";
import { ThirdColumn, type ThirdColumnDeps } from "./third-column.ts";
import { newMountState } from "./travel/mounts.ts";
import { maybeSyncNearbyItemsFromOutput } from "./travel/nearby-watcher.ts";
import { roomOfHeader } from "./travel/room-match.ts";

// The most of the output's end these watchers read past the payload itself: the nearby watcher's room block
// and the battle state's recent text. A tail that long gives them what the whole buffer would.
const nearbyTail = 20_000;
const battleTail = 8_000;

export interface TerminalColumnsDeps {
  root: HTMLElement;
  state: MapperAppState;
  gameplayTail(): string;
  // Whether the map's current room lies in the space station, by its region or name.
  inSpaceStation(): boolean;
  acceptKills(raw: string): string[];
  sendGameCommand(command: string): void;
  sendRawInput(text: string): void;
  playCommandSfx(command: string): void;
  stopAutoTravel(): boolean;
  clearOtherRoomHighlight(): void;
  refreshMapView(): void;
  workshop?: ThirdColumnDeps["workshop"];
  // The encounter column folded or opened: the terminal beside it has a new width.
  layoutChanged?(): void;
  nowMs(): number;
}

export class TerminalColumns {
  readonly nearby = new NearbyRooms();
  readonly mounts = newMountState();
  readonly encounter: EncounterWatcher;
  readonly column: ThirdColumn;
  private firstBattleCall = true;

  constructor(private readonly deps: TerminalColumnsDeps) {
    const { state } = deps;
    const currentRoom = () => state.map.currentLocation;
    this.encounter = new EncounterWatcher(state, {
      currentRoom,
      inSpaceStation: deps.inSpaceStation,
      acceptKills: deps.acceptKills,
      nowMs: deps.nowMs,
    });
    this.column = new ThirdColumn(deps.root, {
      state,
      nearby: this.nearby,
      mounts: this.mounts,
      sendGameCommand: deps.sendGameCommand,
      sendRawInput: deps.sendRawInput,
      playCommandSfx: deps.playCommandSfx,
      stopAutoTravel: deps.stopAutoTravel,
      clearOtherRoomHighlight: deps.clearOtherRoomHighlight,
      refreshMapView: deps.refreshMapView,
      workshop: deps.workshop ?? { shown: () => false, render: () => document.createElement("div") },
    });
  }

  registerWatchers(hooks: SessionHooks): void {
    const { state } = this.deps;
    hooks.sessionReset.push(() => {
      this.encounter.reset();
      Object.assign(this.mounts, newMountState());
      state.battleState.inBattle = false;
      state.battleState.availableActions = [];
      this.firstBattleCall = true;
    });
    hooks.afterScroll.nearbyItems.push((_raw, stripped) => {
      const changed = maybeSyncNearbyItemsFromOutput(
        { nearby: this.nearby, mounts: this.mounts, terminalOutputBuffer: () => state.output.tail(stripped.length + nearbyTail), roomOf: (header) => roomOfHeader(header, state.map), nowMs: this.deps.nowMs },
        stripped,
      );
      if (changed) this.column.refreshBattlePanelView();
    });
    hooks.afterScroll.battleState.push((raw) => this.updateBattleStateFromOutput(raw));
    hooks.afterScroll.encounterCard.push((raw) => {
      if (!this.encounter.update(raw)) return;
      this.drawEncounterPanel();
      this.column.refreshBattlePanelView();
    });
  }

  updateBattleStateFromOutput(raw: string): void {
    const { state } = this.deps;
    const visibleBefore = this.column.battleShown();
    const result = nextBattleState(state.battleState, { chunk: raw, gameplayTail: this.deps.gameplayTail(), terminalOutputBuffer: state.output.tail(battleTail) });
    if (result.entered) this.encounter.clearNoticeTimes();
    const visibleAfter = this.column.battleShown();
    if (result.changed || visibleBefore !== visibleAfter || this.firstBattleCall) this.column.refreshBattlePanelView();
    this.firstBattleCall = false;
  }

  drawEncounterPanel(): void {
    const panel = this.deps.root.querySelector<HTMLElement>(".encounter-panel");
    if (!panel) return;
    renderEncounterPanel(panel, this.deps.state.encounterCard);
    const shell = panel.closest(".terminal-shell");
    const idle = this.deps.state.encounterCard.mode === "idle";
    if (shell && shell.classList.contains("encounter-idle") !== idle) {
      shell.classList.toggle("encounter-idle", idle);
      this.deps.layoutChanged?.();
    }
  }

  // After the window is rebuilt both columns are empty elements again.
  mount(): void {
    this.drawEncounterPanel();
    this.column.forgetDrawn();
    this.column.refreshBattlePanelView();
  }
}
