// The inventory tab's controller: its inputs, what its buttons type into the game, and the container watchers in the output chain.
import type { MapperAppState } from "../app-state.ts";
import { saveAppDataStore, type SafeInvoke } from "../app-data-store.ts";
import type { SessionHooks } from "../session.ts";
import { storageKeys, type TextStore, writeFlag } from "../storage.ts";
import { ContainerInspector, emptyInspection, isContainerInspectionBlockedByPrompt, promptTail, shouldSkipContainerReinspect } from "./container-inspection.ts";
import { isShopkeeperNpc, type ItemButton, latestRoomNpc } from "./inventory-model.ts";
import { renderInventory } from "./inventory-panel.ts";

export interface InventoryTabDeps {
  state: MapperAppState;
  store: TextStore | null;
  safeInvoke: SafeInvoke;
  sendRawInput(text: string): void;
  focusTerminal(): void;
  roomFileText(): string;
  awaitingWaitHours(): boolean;
  redrawIfShown(): void;
  setTimer(callback: () => void, ms: number): number;
  clearTimer(id: number): void;
  nowMs(): number;
}

export class InventoryTab {
  readonly inspector: ContainerInspector;

  constructor(private readonly deps: InventoryTabDeps) {
    this.inspector = new ContainerInspector({
      state: deps.state,
      sendRawInput: deps.sendRawInput,
      focusTerminal: deps.focusTerminal,
      redraw: deps.redrawIfShown,
      awaitingWaitHours: deps.awaitingWaitHours,
      setTimer: deps.setTimer,
      clearTimer: deps.clearTimer,
      nowMs: deps.nowMs,
    });
  }

  showsContainer(): boolean {
    const view = this.deps.state.containerInspection;
    return view.activeContainer !== null || view.items.length > 0;
  }

  render(): HTMLElement {
    const { state } = this.deps;
    return renderInventory(
      {
        inventoryText: state.characterFiles.inventory,
        profileText: state.characterFiles.profile,
        statsText: state.characterFiles.stats,
        terminalTail: state.output.tail(60_000),
        inspection: state.containerInspection,
        lookInPending: this.inspector.lookInPending,
        safeSaleEnabled: state.safeSaleEnabled,
        sellerPresent: isShopkeeperNpc(latestRoomNpc(this.deps.roomFileText())),
      },
      {
        run: (button, after) => this.run(button, after),
        toggleContainer: (name) => this.toggleContainer(name),
        safeSale: (value) => this.safeSaleToggleClick(value),
      },
    );
  }

  private run(button: ItemButton, after?: { kind: "get" | "sell" | "stow"; item: string; container: string }): void {
    if (button.disabledHint) return;
    if (this.deps.state.gameRunning) this.deps.sendRawInput(button.commands.map((command) => `${command}\r`).join(""));
    if (after) {
      if (shouldSkipContainerReinspect(after.container) || /pouch/i.test(after.container)) {
        if (after.kind !== "stow") this.inspector.applyOptimisticContainerItemRemoval(after.item, after.container);
      } else this.deps.setTimer(() => this.inspector.inspectContainer(after.container), after.kind === "sell" ? 180 : 140);
    }
    this.deps.focusTerminal();
  }

  private toggleContainer(name: string): void {
    const { state } = this.deps;
    const view = state.containerInspection;
    if (this.inspector.lookInPending) return;
    if (isContainerInspectionBlockedByPrompt(state.output.tail(promptTail), this.deps.awaitingWaitHours())) {
      Object.assign(view, { activeContainer: null, response: "", items: [] });
      this.deps.redrawIfShown();
      this.deps.focusTerminal();
      return;
    }
    const active = view.activeContainer !== null && view.activeContainer.toLowerCase() === name.toLowerCase();
    if (active && (view.items.length > 0 || view.response !== "")) this.inspector.closeContainerInspection();
    else this.inspector.inspectContainer(name);
  }

  safeSaleToggleClick(value: "on" | "off"): void {
    const { state } = this.deps;
    state.safeSaleEnabled = value === "on";
    writeFlag(this.deps.store, storageKeys.safeSale, state.safeSaleEnabled);
    saveAppDataStore(this.deps.safeInvoke, state);
    this.deps.redrawIfShown();
    if (state.gameRunning) this.deps.sendRawInput(`safe sale ${value}\r`);
  }

  registerWatchers(hooks: SessionHooks): void {
    const { inspector } = this;
    hooks.sessionReset.push(() => Object.assign(this.deps.state.containerInspection, { ...emptyInspection(), selectedStowContainer: this.deps.state.containerInspection.selectedStowContainer }));
    hooks.afterScroll.containers.push((_raw, stripped) => {
      inspector.maybeRefreshActiveContainerFromOutput(stripped);
      inspector.maybeApplyForagingPouchDeltaFromOutput(stripped);
    });
    hooks.afterScroll.manualLookIn.push(() => inspector.maybeSyncContainerInspectionFromManualLook());
    hooks.afterScroll.stowContainer.push((raw) => inspector.updateSelectedStowContainerFromOutput(raw));
    hooks.afterScroll.lookInCompletion.push((raw) => inspector.scheduleContainerInspectionFinalize(raw));
  }
}
