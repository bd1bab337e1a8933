// The terminal's right-hand column: the battle panel during a fight, the workshop in the alchemist's, else the Travel panel.
import type { MapperAppState } from "./app-state.ts";
import { combatActionsForDisplay, combatPromptVisible, extractBattleActions, meleeMoves, sellConfirmationPromptVisible } from "./combat/battle-state.ts";
import { changeCount, countKey } from "./combat/encounter-card.ts";
import { collectHostiles, type HostileOptions, type HostileRow } from "./combat/hostiles.ts";
import { button, el } from "./dom.ts";
import { latestRoomOutputBlock } from "./map/route.ts";
import { containerCommandItemName } from "./output/item-names.ts";
import type { NearbyRooms } from "./output/nearby-rooms.ts";
import { stripTerminalCodes } from "./terminal-text.ts";
import { titleCase } from "./text-format.ts";

// A narrow compass cell cut "Northeast" and "Northwest" to the same "Nort…": the label may break after its
// first half instead, and stays whole where the cell is wide enough.
const diagonalExit = /^(north|south)(east|west)$/;
import { currentMountedTransportModeFromLatestBlock, type MountMode, mountedTransportActions, type MountState } from "./travel/mounts.ts";
import { chooseNearbyItems, layoutExits, travelExits } from "./travel/travel-lists.ts";
import { extractCurrentRoomRawOutput } from "./output/coloured-text.ts";

// The latest room's output, the prompts and the sell question lie in the output's last 20,000 characters.
const roomTail = 20_000;
const battleRows: ReadonlyArray<readonly string[]> = [
  ["advance", "retreat", "snipe", "charge", "loose", "shoot"],
  ["backstab", "jab", "slice", "chop", "thrust"],
  ["punch", "kick", "hand chop", "front kick"],
  ["feint", "parry", "dodge"],
  ["cast spell", "potion", "medipack"],
];
const itemActions: Record<string, { label: string; command: string }> = { potion: { label: "Potion", command: "use potion" }, medipack: { label: "Medipack", command: "use medipack" } };
const closeMoves = new Set<string>([...meleeMoves, "punch"]);

export interface ThirdColumnDeps {
  state: MapperAppState;
  nearby: NearbyRooms;
  mounts: MountState;
  // Types the command and a carriage return into the game and hands the keyboard back to the terminal.
  sendGameCommand(command: string): void;
  sendRawInput(text: string): void;
  playCommandSfx(command: string): void;
  stopAutoTravel(): boolean;
  clearOtherRoomHighlight(): void;
  refreshMapView(): void;
  workshop: { shown(): boolean; render(): HTMLElement };
}

export function battleButtonRows(actions: readonly string[]): Array<Array<{ label: string; command: string }>> {
  const offered = new Set(actions.map((action) => action.replace(/\?$/, "")));
  const hideAdvance = [...offered].some((action) => closeMoves.has(action));
  return battleRows
    .map((row) =>
      row
        .filter((action) => offered.has(action) && !(action === "advance" && hideAdvance))
        .map((action) => itemActions[action] ?? { label: titleCase(action), command: action }),
    )
    .filter((row) => row.length > 0);
}

export class ThirdColumn {
  private drawnMarkup = "";
  private lastNearby: string[] = [];
  private lastHostileCount = 0;

  constructor(
    private readonly root: HTMLElement,
    private readonly deps: ThirdColumnDeps,
  ) {}

  forgetDrawn(): void {
    this.drawnMarkup = "";
  }

  private get block(): string {
    return this.deps.state.output.shared("latestRoomOutputBlock", (output) => latestRoomOutputBlock(output.tail(roomTail)));
  }

  private hostileSources() {
    const { state } = this.deps;
    return {
      block: this.block,
      card: state.encounterCard,
      room: state.map.currentLocation ?? "",
      pending: state.pendingHostileAttackCountsByRoom,
      engaged: state.engagedHostileAttackCountsByRoom,
    };
  }

  hostiles(options: HostileOptions = {}): HostileRow[] {
    return collectHostiles(this.hostileSources(), options);
  }

  battleShown(): boolean {
    return this.deps.state.output.shared("battleShown", (output) => {
      const tail = output.tail(roomTail);
      return combatPromptVisible(tail, this.block) && !sellConfirmationPromptVisible(tail);
    });
  }

  battleActions(): string[] {
    const { availableActions } = this.deps.state.battleState;
    const weak = availableActions.every((action) => action === "potion" || action === "medipack" || action === "draw a weapon");
    if (!combatPromptVisible(this.deps.state.output.tail(roomTail), this.block) || !weak) return availableActions;
    const fromBlock = extractBattleActions(this.block);
    if (fromBlock.length > availableActions.length) return fromBlock;
    const fromTail = extractBattleActions(stripTerminalCodes(this.deps.state.output.tail(8_000)));
    return fromTail.length > availableActions.length ? fromTail : availableActions;
  }

  refreshBattlePanelView(): void {
    const host = this.root.querySelector<HTMLElement>(".terminal-side-panel");
    if (!host) return;
    let nearbyNow: string[] = [];
    let hostileCount = 0;
    let content: HTMLElement | null;
    if (this.battleShown()) content = this.battlePanel();
    else if (this.deps.workshop.shown()) content = this.deps.workshop.render();
    else {
      const travel = this.travelPanel();
      content = travel.panel;
      nearbyNow = travel.nearby;
      hostileCount = travel.hostiles;
    }
    const markup = content?.outerHTML ?? "";
    if (markup === this.drawnMarkup && host.childElementCount === (content ? 1 : 0)) return;
    const nearTop = host.scrollTop;
    const nearBottom = host.scrollHeight - host.clientHeight - host.scrollTop <= 24;
    const nearbyJump = this.lastNearby.length > 0 && nearbyNow.length > 0 && differing(this.lastNearby, nearbyNow) + differing(nearbyNow, this.lastNearby) > 1;
    const grew = nearbyNow.length > this.lastNearby.length || hostileCount > this.lastHostileCount;
    host.replaceChildren(...(content ? [content] : []));
    this.drawnMarkup = markup;
    this.lastNearby = nearbyNow;
    this.lastHostileCount = hostileCount;
    if (nearbyJump) host.scrollTop = 0;
    else if (grew || nearBottom) host.scrollTop = host.scrollHeight;
    else host.scrollTop = nearTop;
  }

  private commandButton(label: string, command: string, onClick: () => void, className = "column-button"): HTMLButtonElement {
    const control = button(label, label, className, { "data-command": command });
    control.addEventListener("mousedown", (event) => event.preventDefault());
    control.addEventListener("click", onClick);
    return control;
  }

  private battlePanel(): HTMLElement | null {
    const actions = combatActionsForDisplay(this.battleActions());
    const rows = battleButtonRows(actions);
    if (rows.length === 0) return el("div", { className: "battle-panel battle-empty" });
    const panel = el("div", { className: "battle-panel" }, [el("h3", { text: "Battle" })]);
    for (const row of rows) panel.appendChild(el("div", { className: "battle-row" }, row.map((action) => this.commandButton(action.label, action.command, () => this.battleButtonClick(action.command)))));
    const threats = this.hostiles({ excludeFocused: true, applyPending: true });
    if (threats.length > 0) panel.appendChild(this.hostileSection("Other Threats", threats));
    return panel;
  }

  private hostileSection(heading: string, rows: readonly HostileRow[]): HTMLElement {
    return el("section", { className: "hostiles" }, [
      el("h4", { text: heading }),
      ...rows.map((row) =>
        el("div", { className: "hostile-row" }, [
          el("span", { className: "hostile-name", text: row.quantity > 1 ? `${row.label} x${row.quantity}` : row.label }),
          this.commandButton("Attack", `attack ${row.label.toLowerCase()}`, () => this.utilityButtonClick(`attack ${row.label.toLowerCase()}`)),
        ]),
      ),
    ]);
  }

  private travelPanel(): { panel: HTMLElement | null; nearby: string[]; hostiles: number } {
    const { state } = this.deps;
    const block = this.block;
    const sellQuestion = sellConfirmationPromptVisible(state.output.tail(roomTail));
    const exits = travelExits(block, state.map);
    if (exits.length === 0 && !sellQuestion) return { panel: null, nearby: [], hostiles: 0 };
    const panel = el("div", { className: "travel-panel" }, [el("h3", { text: "Travel" })]);
    if (sellQuestion) panel.appendChild(el("div", { className: "sell-question" }, ["yes", "no"].map((answer) => this.commandButton(answer, answer, () => this.utilityButtonClick(answer)))));
    panel.appendChild(this.exitButtons(exits));
    const hostiles = this.hostiles();
    if (hostiles.length > 0) panel.appendChild(this.hostileSection("Hostiles", hostiles));
    const rawBlock = extractCurrentRoomRawOutput(state.output.tail(roomTail));
    const items = chooseNearbyItems(rawBlock, block, state.map, this.deps.nearby, hostiles);
    const mode = currentMountedTransportModeFromLatestBlock(state.output.currentRoomRaw(), this.deps.mounts.horseRidingState);
    const nearby = this.nearbySection(items, mode);
    if (nearby) panel.appendChild(nearby);
    return { panel, nearby: items, hostiles: hostiles.length };
  }

  exitButtons(exits: readonly string[]): HTMLElement {
    const layout = layoutExits(exits);
    const exitButton = (exit: string) => {
      const control = this.commandButton(titleCase(exit), exit, () => this.utilityButtonClick(exit), "exit-button");
      const halves = diagonalExit.exec(exit.toLowerCase());
      if (halves) control.replaceChildren(titleCase(halves[1]), document.createElement("wbr"), halves[2]);
      return control;
    };
    const section = el("section", { className: "exits" });
    if (layout.compass.some((cell) => cell !== null)) section.appendChild(el("div", { className: "compass" }, layout.compass.map((cell) => (cell ? exitButton(cell) : el("span", { className: "compass-empty" })))));
    for (const [name, list] of [["vertical", layout.vertical], ["doorways", layout.doorways], ["others", layout.others]] as const) {
      if (list.length > 0) section.appendChild(el("div", { className: `exit-row exit-${name}` }, list.map(exitButton)));
    }
    return section;
  }

  private nearbySection(items: readonly string[], mode: MountMode | null): HTMLElement | null {
    const { mounts } = this.deps;
    const stored = mounts.saddlebagPanelOpen ? mounts.saddlebagItems : [];
    if (items.length === 0 && mode === null && stored.length === 0) return null;
    const section = el("section", { className: "nearby-items" }, [el("h4", { text: "Nearby" })]);
    const actions = mode ? mountedTransportActions[mode] : null;
    if (actions) {
      section.appendChild(
        el("div", { className: "mount-controls" }, [
          this.commandButton(actions.actionLabel, actions.actionCommand, () => this.utilityButtonClick(actions.actionCommand)),
          this.commandButton(mounts.saddlebagPanelOpen ? `Hide ${actions.storageLabel}` : actions.openLabel, actions.lookCommand, () => this.utilityMountedStorageToggle()),
        ]),
      );
    }
    for (const group of groupByCommandName(items)) {
      const name = containerCommandItemName(group.name);
      const row = el("div", { className: "nearby-row" }, [el("span", { className: "nearby-name", text: group.count > 1 ? `${group.name} x${group.count}` : group.name })]);
      if (actions) row.appendChild(this.commandButton(actions.itemLabel, actions.putCommand(name), () => this.utilityMountedStorageItemClick(name)));
      row.append(this.commandButton("Get", `get ${name}`, () => this.utilityButtonClick(`get ${name}`)), this.commandButton("Stow", `stow ${name}`, () => this.utilityButtonClick(`stow ${name}`)));
      section.appendChild(row);
    }
    if (actions && mounts.saddlebagPanelOpen) {
      const storage = el("div", { className: "mount-storage" }, [el("h5", { text: actions.storageLabel })]);
      const groups = groupByCommandName(mounts.saddlebagItems);
      if (groups.length === 0) storage.appendChild(el("div", { className: "nearby-row", text: `${actions.storageLabel} is empty.` }));
      for (const group of groups) {
        const name = containerCommandItemName(group.name);
        storage.appendChild(
          el("div", { className: "nearby-row" }, [
            el("span", { className: "nearby-name", text: group.count > 1 ? `${group.name} x${group.count}` : group.name }),
            this.commandButton("Get", actions.getCommand(name), () => this.utilityMountedStorageGetClick(name)),
          ]),
        );
      }
      section.appendChild(storage);
    }
    return section;
  }

  battleButtonClick(command: string): void {
    this.deps.playCommandSfx(command);
    this.deps.sendGameCommand(command);
  }

  utilityButtonClick(raw: string): void {
    const command = raw.trim();
    if (command === "") return;
    this.deps.clearOtherRoomHighlight();
    if (this.deps.stopAutoTravel()) this.deps.refreshMapView();
    const attack = /^attack (.+)$/i.exec(command);
    if (attack) {
      const { state } = this.deps;
      changeCount(state.pendingHostileAttackCountsByRoom, state.map.currentLocation ?? "", countKey(attack[1]), 1);
      state.battleState.actionStateChanged = true;
      this.refreshBattlePanelView();
    }
    this.deps.sendGameCommand(command);
  }

  private mountActions(item: string | null): ReturnType<typeof mountActionsOf> {
    if (item !== null && item.trim() === "") return null;
    if (this.deps.stopAutoTravel()) this.deps.refreshMapView();
    return mountActionsOf(this.deps.state.terminalOutputBuffer, this.deps.mounts);
  }

  utilityMountedStorageItemClick(item: string): void {
    const actions = this.mountActions(item);
    if (!actions) return;
    let input = `get ${item}\r${actions.putCommand(item)}\r`;
    if (this.deps.mounts.saddlebagPanelOpen) {
      input += `${actions.lookCommand}\r`;
      this.deps.mounts.awaitingSaddlebagPayload = true;
    }
    this.deps.sendRawInput(input);
  }

  utilityMountedStorageGetClick(item: string): void {
    const actions = this.mountActions(item);
    if (!actions) return;
    if (actions.storageLabel === "Saddlebag") {
      if (this.deps.mounts.saddlebagPanelOpen) this.deps.mounts.awaitingSaddlebagPayload = true;
      this.deps.sendRawInput(`${actions.getCommand(item)}\r${actions.lookCommand}\r`);
    } else this.deps.sendRawInput(`${actions.getCommand(item)}\r`);
  }

  utilityMountedStorageToggle(): void {
    const actions = this.mountActions(null);
    const { mounts } = this.deps;
    if (!actions || mounts.saddlebagPanelOpen) {
      mounts.saddlebagPanelOpen = false;
      this.refreshBattlePanelView();
      return;
    }
    mounts.saddlebagPanelOpen = true;
    mounts.awaitingSaddlebagPayload = true;
    this.deps.sendRawInput(`${actions.lookCommand}\r`);
    this.refreshBattlePanelView();
  }
}

function mountActionsOf(buffer: string, mounts: MountState) {
  const mode = currentMountedTransportModeFromLatestBlock(buffer, mounts.horseRidingState);
  return mode ? mountedTransportActions[mode] : null;
}

function differing(a: readonly string[], b: readonly string[]): number {
  const left = [...a];
  let extra = 0;
  for (const item of b) {
    const at = left.indexOf(item);
    if (at >= 0) left.splice(at, 1);
    else extra += 1;
  }
  return extra;
}

function groupByCommandName(items: readonly string[]): Array<{ name: string; count: number }> {
  const groups = new Map<string, { name: string; count: number }>();
  for (const item of items) {
    const key = containerCommandItemName(item).toLowerCase();
    const group = groups.get(key);
    if (group) group.count += 1;
    else groups.set(key, { name: item, count: 1 });
  }
  return [...groups.values()];
}
