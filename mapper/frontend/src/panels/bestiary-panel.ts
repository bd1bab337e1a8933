// The bestiary tab: the kill tracker's rows with their badges, the one expanded row with its places and notes, and reset.
import { button, el } from "../dom.ts";
import { leftByPlayer, nameField } from "../kept-field.ts";
import { creatureEntry } from "../output/creature-catalogue.ts";
import type { KillTrackerEntry } from "../records.ts";
import { formatShortTimestamp, titleCase } from "../text-format.ts";

export interface BestiaryHooks {
  tracker(): KillTrackerEntry[];
  setTracker(list: KillTrackerEntry[]): void;
  save(): void;
  rebuild(keepScroll: boolean): void;
}

export class BestiaryPanel {
  expandedKillTrackerName: string | null = null;
  readonly bestiaryNoteDrafts = new Map<string, string>();
  bestiarySavedNoticeName: string | null = null;

  constructor(private readonly hooks: BestiaryHooks) {}

  render(): HTMLElement {
    const list = this.hooks.tracker();
    const total = list.reduce((sum, entry) => sum + entry.count, 0);
    const reset = button("Reset", "Reset", "panel-button bestiary-reset");
    reset.addEventListener("click", () => {
      this.hooks.setTracker([]);
      this.expandedKillTrackerName = null;
      this.bestiaryNoteDrafts.clear();
      this.bestiarySavedNoticeName = null;
      this.hooks.save();
      this.hooks.rebuild(true);
    });
    return el("div", { className: "bestiary-panel" }, [
      el("section", { className: "panel-card" }, [
        el("div", { className: "card-head" }, [
          el("div", {}, [el("h3", { text: "Bestiary" }), el("p", { className: "card-subtitle", text: "A record of enemies you have defeated" })]),
          el("strong", { className: "bestiary-total", text: `${total} total` }),
        ]),
        ...(list.length === 0 ? [el("p", { className: "empty-note", text: "Your defeated enemies will start appearing here after the first kill." })] : list.map((entry) => this.row(entry))),
      ]),
      reset,
    ]);
  }

  // Our own badge stands for the creature: its first letter on its group's colour.
  private portrait(entry: KillTrackerEntry): HTMLElement {
    const name = titleCase(entry.name);
    const known = creatureEntry(entry.name);
    return el("span", { className: `creature-badge${known ? ` group-${known.group}` : ""}`, text: name.trim().charAt(0), attrs: { role: "img", "aria-label": name } });
  }

  private row(entry: KillTrackerEntry): HTMLElement {
    const expanded = this.expandedKillTrackerName === entry.name;
    const row = el("div", { className: `bestiary-row${expanded ? " expanded" : ""}`, attrs: { "data-creature": entry.name } }, [
      el("div", { className: "bestiary-summary" }, [this.portrait(entry), el("h4", { text: titleCase(entry.name) }), el("span", { className: "badge", text: String(entry.count) })]),
    ]);
    row.addEventListener("click", (event) => {
      if ((event.target as Element).closest(".bestiary-notes")) return;
      this.bestiarySavedNoticeName = null;
      this.expandedKillTrackerName = expanded ? null : entry.name;
      this.hooks.rebuild(true);
    });
    if (expanded) row.append(this.details(entry));
    return row;
  }

  private details(entry: KillTrackerEntry): HTMLElement {
    const place = el("dd", { text: entry.lastLocation ?? "Unknown" });
    if (entry.lastRegion) place.append(" ", el("em", { text: `(${entry.lastRegion})` }));
    const regions = entry.lastRegion ? Math.max(entry.regionsSeen.length, 1) : 0;
    const notes = nameField(el("textarea", { className: "bestiary-note", attrs: { placeholder: "Add your own notes for this creature...", "aria-label": "Notes" } }), `bestiary-note:${entry.name}`);
    notes.value = this.bestiaryNoteDrafts.get(entry.name) ?? entry.notes;
    const saveButton = button("Save notes", this.bestiarySavedNoticeName === entry.name ? "Saved" : "Save notes", "panel-button bestiary-save");
    notes.addEventListener("input", () => {
      this.bestiaryNoteDrafts.set(entry.name, notes.value);
      this.bestiarySavedNoticeName = null;
      saveButton.textContent = "Save notes";
    });
    notes.addEventListener("blur", () => {
      if (leftByPlayer(notes)) this.saveNotes(entry.name, saveButton);
    });
    saveButton.addEventListener("click", () => {
      this.saveNotes(entry.name, saveButton);
      this.hooks.rebuild(true);
    });
    return el("div", { className: "bestiary-details" }, [
      el("dl", {}, [
        el("dt", { text: "First kill" }),
        el("dd", { text: formatShortTimestamp(entry.firstKilledAt || entry.lastKilledAt) }),
        el("dt", { text: "Last kill" }),
        el("dd", { text: formatShortTimestamp(entry.lastKilledAt) }),
        el("dt", { text: "Last room" }),
        place,
        el("dt", { text: "Regions seen" }),
        el("dd", { text: String(regions) }),
      ]),
      el("label", { className: "bestiary-notes", text: "Notes" }, [notes, saveButton]),
    ]);
  }

  private saveNotes(name: string, saveButton: HTMLElement): void {
    const list = this.hooks.tracker();
    const entry = list.find((item) => item.name === name);
    if (!entry) return;
    const text = (this.bestiaryNoteDrafts.get(name) ?? entry.notes).trim();
    this.hooks.setTracker(list.map((item) => (item === entry ? { ...item, notes: text } : item)));
    this.bestiaryNoteDrafts.set(name, text);
    this.bestiarySavedNoticeName = name;
    saveButton.textContent = "Saved";
    this.hooks.save();
  }
}
