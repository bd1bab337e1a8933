// The calendar tab: one month of the game's calendar, the current day, and a note for any day.
import { button, el } from "../dom.ts";
import { nameField } from "../kept-field.ts";
import type { CalendarNotesState } from "../records.ts";
import {
  buildCalendarNoteKey,
  type CalendarPreview,
  calendarView,
  calendarWeekdayNames,
  chosenMonth,
  dayFromKey,
  neighbourMonth,
  prepareCalendar,
  sameDate,
  undatedProfile,
} from "./calendar-model.ts";
import type { ProfileDate } from "./profile-text.ts";

export interface CalendarHooks {
  // Writes the notes to local storage and "data.dat".
  save(): void;
  rebuild(): void;
  now(): string;
}

export class CalendarPanel {
  calendarPreview: CalendarPreview | null = null;
  private drawnDate: ProfileDate | null = null;
  // The day whose note editor the player opened: a redraw for that day draws it open.
  private editorOpenFor: string | null = null;

  // The notes are read through a getter: start-up replaces them with those of "data.dat".
  constructor(
    private readonly notesOf: () => CalendarNotesState,
    private readonly hooks: CalendarHooks,
  ) {}

  private get notes(): CalendarNotesState {
    return this.notesOf();
  }

  // Any move of the date, a day's too, changes what is marked as today, and may change the month on show.
  drawnForAnotherDate(profileDate: ProfileDate | null): boolean {
    return !sameDate(this.drawnDate, profileDate);
  }

  // The player working in the calendar keeps the month on show there, and the day he works on.
  private keepChoice(): void {
    if (this.calendarPreview) this.calendarPreview = chosenMonth(this.calendarPreview);
  }

  private select(key: string): void {
    this.keepChoice();
    this.notes.selectedKey = key;
    this.notes.draft = this.notes.notes[key]?.note ?? "";
    this.hooks.save();
    this.hooks.rebuild();
  }

  render(profileDate: ProfileDate | null): HTMLElement {
    const date = profileDate ?? undatedProfile;
    this.drawnDate = profileDate;
    const shown = (this.calendarPreview = prepareCalendar(this.calendarPreview, profileDate, this.notes));
    const view = calendarView(date, shown, this.notes);
    const arrow = (label: string, text: string, step: 1 | -1) => {
      const control = button(label, text, "calendar-arrow");
      control.addEventListener("click", () => {
        const next = neighbourMonth(view.shown, step);
        this.calendarPreview = chosenMonth(next);
        const selectedDay = this.notes.selectedKey === null ? null : dayFromKey(this.notes.selectedKey);
        if (selectedDay !== null) {
          this.select(buildCalendarNoteKey(next.year, next.month, selectedDay));
        } else {
          this.hooks.save();
          this.hooks.rebuild();
        }
      });
      return control;
    };
    const grid = el("div", { className: "calendar-grid" }, [
      ...calendarWeekdayNames.map((name) => el("span", { className: "calendar-weekday", text: name.slice(0, 3) })),
      ...view.days.map((day) => {
        const classes = ["calendar-day", day.today && "today", day.hasNote && "has-note", day.selected && "selected"].filter(Boolean).join(" ");
        const control = el("button", { className: classes, text: String(day.day), attrs: { type: "button", "data-tip": day.weekday } });
        control.addEventListener("click", () => this.select(day.key));
        return control;
      }),
    ]);
    return el("section", { className: "panel-card calendar-card" }, [
      el("h3", { text: "Calendar" }),
      el("div", { className: "calendar-head" }, [arrow("Previous month", "\u2039", -1), el("h4", { className: "calendar-title", text: view.title }), arrow("Next month", "\u203a", 1)]),
      grid,
      this.notesCard(view.selectedKey, view.selectedNote),
    ]);
  }

  private notesCard(key: string, text: string): HTMLElement {
    const stored = this.notes.notes[key]?.note ?? "";
    const editor = el("div", { className: "calendar-editor" });
    editor.hidden = this.editorOpenFor !== key;
    const area = nameField(el("textarea", { className: "calendar-note", attrs: { placeholder: "Add a note for this date...", rows: "4" } }), `calendar-note:${key}`);
    area.value = text;
    // A day whose note the player is in stays selected while the date moves on.
    area.addEventListener("focus", () => this.keepChoice());
    area.addEventListener("input", () => {
      this.keepChoice();
      this.notes.draft = area.value;
      this.hooks.save();
    });
    const save = button("Save Note", "Save Note", "panel-button", { "data-key": key });
    const remove = button("Delete Note", "Delete Note", "panel-button", { "data-key": key });
    remove.disabled = !(key in this.notes.notes);
    save.addEventListener("click", () => {
      this.keepChoice();
      this.editorOpenFor = null;
      const note = this.notes.draft.trim();
      if (note === "") delete this.notes.notes[key];
      else this.notes.notes[key] = { note, updatedAt: this.hooks.now() };
      this.hooks.save();
      this.hooks.rebuild();
    });
    remove.addEventListener("click", () => {
      this.keepChoice();
      this.editorOpenFor = null;
      delete this.notes.notes[key];
      this.notes.draft = "";
      this.hooks.save();
      this.hooks.rebuild();
    });
    editor.append(area, el("div", { className: "calendar-actions" }, [save, remove]));
    const openEditor = button(stored ? "Edit Notes" : "Add Notes", stored ? "Edit Notes" : "Add Notes", "panel-button");
    openEditor.addEventListener("click", () => {
      this.editorOpenFor = key;
      editor.hidden = false;
      area.focus();
    });
    return el("div", { className: "calendar-notes" }, [
      el("h4", { text: "Notes for this day" }),
      el("p", { className: "calendar-note-text", text: stored.trim() === "" ? "No notes for this day yet." : stored }),
      editor,
      openEditor,
    ]);
  }
}
