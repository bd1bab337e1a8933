// The atlas tab: pinned rooms grouped by region, with search, filters, travel, showing on the map and unpinning.
import { button, el } from "../dom.ts";
import { nameField } from "../kept-field.ts";
import type { MapState } from "../map/map-state.ts";
import { type AtlasFilter, filterPinnedRooms, groupPinnedRooms, isPinned, type PinnedRoomEntry, pinnedRoomEntries, type RoomPins } from "../map/room-pins.ts";
import { formatName, formatShortTimestamp } from "../text-format.ts";

export interface AtlasHooks {
  map(): MapState;
  target(): string | null;
  openRoomPinEditor(room: string): void;
  showRoomOnMap(room: string): void;
  startAutoTravel(room: string): void;
  pinsChanged(): void;
  rebuild(keepScroll: boolean): void;
}

const filters: ReadonlyArray<[AtlasFilter, string]> = [["all", "All"], ["current-region", "Current Region"], ["recent", "Recent"]];

function keepFocus(control: HTMLElement): HTMLElement {
  control.addEventListener("mousedown", (event) => event.preventDefault());
  return control;
}

export class AtlasPanel {
  atlasSearch = "";
  atlasFilter: AtlasFilter = "all";
  expandedPinnedRoomName: string | null = null;

  constructor(
    private readonly pins: RoomPins,
    private readonly hooks: AtlasHooks,
  ) {}

  collapse(room: string): void {
    if (this.expandedPinnedRoomName === room) this.expandedPinnedRoomName = null;
  }

  private action(label: string, run: () => void): HTMLElement {
    const control = keepFocus(button(label, label, "panel-button"));
    control.addEventListener("click", (event) => {
      event.stopPropagation();
      run();
    });
    return control;
  }

  render(): HTMLElement {
    const map = this.hooks.map();
    const current = map.currentLocation;
    const panel = el("div", { className: "atlas-panel" });
    const pinCurrent = this.action("Pin Current Room", () => current && this.hooks.openRoomPinEditor(current)) as HTMLButtonElement;
    pinCurrent.disabled = current === null;
    // The rebuild gives the new search field the keyboard and the caret at once, before the next key.
    const search = nameField(el("input", { className: "atlas-search", attrs: { type: "search", placeholder: "Search pinned rooms or notes..." } }), "atlas-search");
    search.value = this.atlasSearch;
    search.addEventListener("input", () => {
      this.atlasSearch = search.value;
      this.hooks.rebuild(true);
    });
    const chips = filters.map(([filter, label]) => {
      const chip = keepFocus(button(label, label, `filter-chip${filter === this.atlasFilter ? " active" : ""}`));
      chip.addEventListener("click", () => {
        if (filter === this.atlasFilter) return;
        this.atlasFilter = filter;
        this.hooks.rebuild(false);
      });
      return chip;
    });
    panel.append(
      el("section", { className: "panel-card atlas-head" }, [
        el("div", { className: "card-head" }, [el("div", {}, [el("h3", { text: "Atlas" }), el("p", { className: "card-subtitle", text: "Pinned rooms and travel notes" })]), pinCurrent]),
        search,
        el("div", { className: "filter-chips" }, chips),
      ]),
      this.currentCard(map),
    );
    const entries = filterPinnedRooms(pinnedRoomEntries(map, this.pins, this.hooks.target()), this.atlasSearch, this.atlasFilter, current === null ? null : (map.locations.get(current)?.region ?? null));
    const groups = groupPinnedRooms(entries, this.atlasFilter);
    if (groups.length === 0) {
      const empty: HTMLElement[] = [el("h3", { text: "No pinned rooms yet" }), el("p", { text: "Build your atlas by pinning useful places from the map." }), el("p", { text: "Good first pins: bank, shop, trainer, stash point, safe rest area." })];
      if (current !== null) empty.push(this.action("Pin Current Room", () => this.hooks.openRoomPinEditor(current)));
      panel.append(el("section", { className: "panel-card atlas-empty" }, empty));
    }
    for (const group of groups) {
      panel.append(
        el("section", { className: "panel-card atlas-group" }, [
          el("div", { className: "card-head" }, [el("h3", { text: group.region }), el("span", { className: "pill", text: String(group.entries.length) })]),
          ...group.entries.map((entry) => this.row(entry)),
        ]),
      );
    }
    return panel;
  }

  private currentCard(map: MapState): HTMLElement {
    const current = map.currentLocation;
    const room = current === null ? undefined : map.locations.get(current);
    const children: Node[] = [
      el("h3", { text: "Current Location" }),
      el("p", { className: "atlas-current-name", text: current === null ? "Unknown Room" : formatName(current) }),
      el("p", { className: "card-subtitle", text: room?.region || "Waiting for a mapped region." }),
    ];
    if (current !== null) {
      if (isPinned(this.pins, current)) {
        children.push(el("span", { className: "badge", text: "Pinned" }), this.action("Show On Map", () => this.hooks.showRoomOnMap(current)), this.action("Edit Note", () => this.hooks.openRoomPinEditor(current)));
      } else {
        children.push(el("p", { text: "This room is not in your atlas yet." }), this.action("Pin This Room", () => this.hooks.openRoomPinEditor(current)));
      }
    }
    return el("section", { className: "panel-card atlas-current" }, children);
  }

  private row(entry: PinnedRoomEntry): HTMLElement {
    const expanded = this.expandedPinnedRoomName === entry.roomName;
    const navigate = () => {
      this.hooks.startAutoTravel(entry.roomName);
      this.hooks.rebuild(true);
    };
    const badge = entry.isCurrent ? "You are here" : entry.isRouteActive ? "Route active" : null;
    const head: Node[] = [el("span", { className: "atlas-room", text: formatName(entry.roomName) })];
    if (badge) head.push(el("span", { className: "badge", text: badge }));
    const children: Node[] = [el("div", { className: "atlas-row-head" }, head)];
    if (!expanded) {
      const go = entry.isCurrent ? (button("Current", "Current", "panel-button") as HTMLButtonElement) : this.action("Navigate", navigate);
      if (entry.isCurrent) (go as HTMLButtonElement).disabled = true;
      children.push(el("p", { className: "atlas-note", text: entry.note }), el("p", { className: "atlas-updated", text: `Updated ${formatShortTimestamp(entry.updatedAt)}` }), go);
    } else {
      children.push(
        el("p", { className: "atlas-note expanded", text: entry.note }),
        el("p", { text: `Region: ${entry.region}` }),
        el("p", { className: "atlas-updated", text: `Updated: ${formatShortTimestamp(entry.updatedAt)}` }),
      );
      const actions = [this.action("Show On Map", () => this.hooks.showRoomOnMap(entry.roomName)), this.action("Edit Note", () => this.hooks.openRoomPinEditor(entry.roomName)), this.action("Unpin", () => this.unpin(entry.roomName))];
      if (!entry.isCurrent) actions.unshift(this.action("Navigate", navigate));
      children.push(el("div", { className: "atlas-actions" }, actions));
    }
    const row = el("article", { className: `atlas-row${expanded ? " expanded" : ""}` }, children);
    row.addEventListener("click", () => {
      this.expandedPinnedRoomName = expanded ? null : entry.roomName;
      this.hooks.rebuild(true);
    });
    return row;
  }

  private unpin(room: string): void {
    this.pins.notes.delete(room);
    if (this.pins.selectedRoom === room) {
      this.pins.selectedRoom = null;
      this.pins.draft = "";
    }
    this.collapse(room);
    this.hooks.pinsChanged();
    this.hooks.rebuild(true);
  }
}
