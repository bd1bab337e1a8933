// The recent tab: chips, filters and the cards of recent rooms, kills and notes, with shortcuts to the map and the journal.
import { button, el } from "../dom.ts";
import type { MapState } from "../map/map-state.ts";
import type { RoomPins } from "../map/room-pins.ts";
import type { KillTrackerEntry } from "../records.ts";
import { formatName, formatShortTimestamp } from "../text-format.ts";
import { type JournalEntry, tagLabel } from "./journal-model.ts";
import { type RecentFilter, recentFilters, recentKills, recentLastUpdated, recentNotes, recentRooms } from "./recent-model.ts";

export interface RecentSources {
  map: MapState;
  killTracker: readonly KillTrackerEntry[];
  journal: readonly JournalEntry[];
  pins: RoomPins;
  filter: RecentFilter;
}

export interface RecentHooks {
  setFilter(filter: RecentFilter): void;
  showRoomOnMap(room: string): void;
  openJournalEntry(id: string): void;
}

const filterLabels: Record<RecentFilter, string> = { all: "All", rooms: "Rooms", kills: "Kills", notes: "Notes" };

function action(label: string, run: () => void): HTMLButtonElement {
  const control = button(label, label, "panel-button");
  control.addEventListener("mousedown", (event) => event.preventDefault());
  control.addEventListener("click", run);
  return control;
}

const chip = (label: string, value: string) => el("div", { className: "recent-chip" }, [el("span", { text: label }), el("strong", { text: value })]);
const card = (title: string, note: string | null, rows: HTMLElement[], empty: string) =>
  el("section", { className: "panel-card recent-card" }, [
    el("div", { className: "card-head" }, [el("h3", { text: title }), ...(note ? [el("span", { className: "card-subtitle", text: note })] : [])]),
    ...(rows.length > 0 ? rows : [el("p", { className: "empty-note", text: empty })]),
  ]);

export function renderRecent(sources: RecentSources, hooks: RecentHooks): HTMLElement {
  const rooms = recentRooms(sources.map);
  const kills = recentKills(sources.killTracker);
  const notes = recentNotes(sources.journal, sources.pins);
  const updated = recentLastUpdated(sources.map, rooms, kills, notes);
  const updatedText = updated === null ? "Waiting for activity" : updated === "moved" ? "Updated from your latest room movement" : formatShortTimestamp(updated.at);
  const filters = recentFilters.map((filter) => {
    const control = button(filterLabels[filter], filterLabels[filter], `filter-chip${filter === sources.filter ? " active" : ""}`, { "aria-pressed": String(filter === sources.filter), "data-filter": filter });
    control.addEventListener("mousedown", (event) => event.preventDefault());
    control.addEventListener("click", () => hooks.setFilter(filter));
    return control;
  });
  const panel = el("div", { className: "recent-panel" }, [
    el("section", { className: "panel-card recent-head" }, [
      el("h3", { text: "Recent" }),
      el("p", { className: "card-subtitle", text: "A quick look at your latest journey" }),
      el("div", { className: "recent-chips" }, [chip("Rooms", String(rooms.length)), chip("Kills", String(kills.length)), chip("Notes", String(notes.length)), chip("Last Updated", updatedText)]),
      el("div", { className: "filter-chips" }, filters),
    ]),
  ]);
  if (rooms.length + kills.length + notes.length === 0) {
    panel.append(el("section", { className: "panel-card recent-card" }, [el("h3", { text: "No recent activity yet" }), el("p", { text: "Recent rooms, kills, and notes will appear as you play." })]));
    return panel;
  }
  const shows = (filter: RecentFilter) => sources.filter === "all" || sources.filter === filter;
  if (shows("rooms")) {
    const rows = rooms.map((room) =>
      el("div", { className: "recent-row" }, [
        el("div", { className: "recent-row-text" }, [
          el("h4", { text: formatName(room.roomName) }),
          ...(room.isCurrent ? [el("span", { className: "badge", text: "Current" })] : []),
          ...(room.visitCount > 1 ? [el("span", { className: "badge", text: `x${room.visitCount}` })] : []),
          el("p", { className: "card-subtitle", text: room.region }),
        ]),
        action("Show On Map", () => hooks.showRoomOnMap(room.roomName)),
      ]),
    );
    panel.append(card("Recent Rooms", "Collapsed repeat hops", rows, "No recent rooms yet."));
  }
  if (shows("kills")) {
    const rows = kills.map((kill) => {
      const place = `${kill.lastLocation ?? "Unknown room"}${kill.lastRegion ? ` (${kill.lastRegion})` : ""}`;
      return el("div", { className: "recent-row" }, [
        el("div", { className: "recent-row-text" }, [el("h4", { text: formatName(kill.name) }), el("span", { className: "badge", text: String(kill.count) }), el("p", { text: place }), el("p", { className: "card-subtitle", text: formatShortTimestamp(kill.lastKilledAt) })]),
      ]);
    });
    panel.append(card("Recent Kills", null, rows, "No recent kills yet."));
  }
  if (shows("notes")) {
    const rows = notes.map((note) => {
      const atlas = note.kind === "atlas";
      const badges = [el("span", { className: "badge", text: atlas ? "Atlas" : "Journal" }), ...(note.journalTag ? [el("span", { className: "badge", text: tagLabel(note.journalTag) })] : [])];
      const go = atlas ? action("Show On Map", () => hooks.showRoomOnMap(note.roomName!)) : action("Open Journal", () => hooks.openJournalEntry(note.journalEntryId!));
      return el("div", { className: "recent-row" }, [
        el("div", { className: "recent-row-text" }, [el("h4", { text: atlas ? formatName(note.label) : note.label }), ...badges, el("p", { text: note.preview }), el("p", { className: "card-subtitle", text: formatShortTimestamp(note.updatedAt) })]),
        go,
      ]);
    });
    panel.append(card("Recent Notes", null, rows, "No recent notes yet."));
  }
  return panel;
}
