// The game's calendar as the front end shows it: ten months of 28 days, day keys for notes, and paging.
import type { CalendarNotesState } from "../records.ts";
import type { ProfileDate } from "./profile-text.ts";

export const calendarMonthNames = ["Lux", "Mystrel", "Rose", "Troy", "Inferni", "Poppy", "Mauri", "Sailad", "Orion", "Tenebris"] as const;
export const calendarWeekdayNames = ["Solarday", "Kyday", "Opulday", "Fenday", "Larday", "Eliday", "Naejday"] as const;
export const daysInMonth = 28;

export function dayOfMonth(value: unknown): number {
  const day = Math.trunc(Number(value));
  return Number.isFinite(day) ? Math.min(daysInMonth, Math.max(1, day)) : 1;
}

// The part of a day key that names the month: keys of one month share it.
export const monthKey = (year: string | number, month: string): string => `${String(year).trim()}-${month.trim().toLowerCase()}`;

export function buildCalendarNoteKey(year: string | number, month: string, day: string | number): string {
  return `${monthKey(year, month)}-${dayOfMonth(day)}`;
}

export function weekdayOf(day: number): string {
  return calendarWeekdayNames[(day - 1) % calendarWeekdayNames.length];
}

export interface ShownMonth {
  month: string;
  year: string;
}

// Passing the first or last month changes the year; a month name outside the list leads to Lux or Tenebris.
export function neighbourMonth(shown: ShownMonth, step: 1 | -1): ShownMonth {
  const index = calendarMonthNames.findIndex((name) => name.toLowerCase() === shown.month.trim().toLowerCase());
  const year = Math.trunc(Number(shown.year)) || 0;
  if (step > 0) return index >= 0 && index < calendarMonthNames.length - 1 ? { month: calendarMonthNames[index + 1], year: shown.year } : { month: calendarMonthNames[0], year: String(index < 0 ? year : year + 1) };
  return index > 0 ? { month: calendarMonthNames[index - 1], year: shown.year } : { month: calendarMonthNames[calendarMonthNames.length - 1], year: String(year - 1) };
}

export const undatedProfile: ProfileDate = { dayName: "Unknown", dayNumber: "1", month: "Lux", year: "1" };

export interface CalendarView {
  shown: ShownMonth;
  todayKey: string;
  selectedKey: string;
  selectedNote: string;
  title: string;
  days: Array<{ day: number; key: string; weekday: string; today: boolean; hasNote: boolean; selected: boolean }>;
}

export function dayFromKey(key: string): number | null {
  const day = Number(key.slice(key.lastIndexOf("-") + 1));
  return Number.isInteger(day) && day >= 1 && day <= daysInMonth ? day : null;
}

export function calendarView(date: ProfileDate, shown: ShownMonth, notes: CalendarNotesState): CalendarView {
  const year = Number.isFinite(Number(shown.year)) && shown.year.trim() !== "" ? String(Math.trunc(Number(shown.year))) : date.year;
  const today = dayOfMonth(date.dayNumber);
  const todayKey = buildCalendarNoteKey(date.year, date.month, today);
  const ownMonth = shown.month.toLowerCase() === date.month.toLowerCase() && year === date.year;
  const selectedKey = notes.selectedKey ?? buildCalendarNoteKey(year, shown.month, ownMonth ? today : 1);
  const selectedNote = selectedKey === notes.selectedKey ? notes.draft : (notes.notes[selectedKey]?.note ?? "");
  const selectedDay = dayFromKey(selectedKey);
  const days = Array.from({ length: daysInMonth }, (_, index) => {
    const day = index + 1;
    const key = buildCalendarNoteKey(year, shown.month, day);
    return { day, key, weekday: weekdayOf(day), today: key === todayKey, hasNote: key in notes.notes, selected: key === selectedKey };
  });
  const title = `${selectedDay === null ? date.dayName : weekdayOf(selectedDay)}, ${shown.month}, Year ${year}`;
  return { shown: { month: shown.month, year }, todayKey, selectedKey, selectedNote, title, days };
}

// The month on show. Until the player pages or works in the calendar in this run it is the date's month
// and its selected day is today, both moving with the date; what he chose stays for the run.
export interface CalendarPreview extends ShownMonth {
  chosen: boolean;
}

export const chosenMonth = (shown: ShownMonth): CalendarPreview => ({ month: shown.month, year: shown.year, chosen: true });

export const sameDate = (a: ProfileDate | null, b: ProfileDate | null): boolean =>
  a === b || (a !== null && b !== null && a.dayName === b.dayName && a.dayNumber === b.dayNumber && a.month === b.month && a.year === b.year);

// A note an earlier run left half typed on a day other than today is the player's work on that day: the
// day and its month stay on show, as if he had picked them in this run, so that the text is not dropped.
function unsavedDraftMonth(notes: CalendarNotesState, date: ProfileDate): CalendarPreview | null {
  const key = notes.selectedKey;
  if (key === null || notes.draft.trim() === "" || notes.draft === (notes.notes[key]?.note ?? "")) return null;
  if (key === buildCalendarNoteKey(date.year, date.month, date.dayNumber)) return null;
  const parts = /^(.*?)-(.+)-\d+$/.exec(key);
  if (!parts) return null;
  const listed = calendarMonthNames.find((name) => name.toLowerCase() === parts[2]);
  return chosenMonth({ month: listed ?? parts[2].charAt(0).toUpperCase() + parts[2].slice(1), year: parts[1] });
}

// The month on show and the selection it starts from, each time the tab is drawn. While the calendar
// follows the date the selection is today, whatever an earlier run or an earlier day left; a chosen month
// keeps its day. Without a date a month already on show stays, with its day, and the undated default
// waits for one. A selection that moves takes its day's stored note as the draft.
export function prepareCalendar(preview: CalendarPreview | null, profileDate: ProfileDate | null, notes: CalendarNotesState): CalendarPreview {
  const date = profileDate ?? undatedProfile;
  const unsaved = preview === null && profileDate !== null ? unsavedDraftMonth(notes, profileDate) : null;
  if (unsaved) return unsaved;
  const follows = preview === null || (!preview.chosen && profileDate !== null);
  const shown = follows ? { month: date.month, year: date.year, chosen: false } : preview;
  const view = calendarView(date, shown, { ...notes, selectedKey: null });
  const kept = notes.selectedKey;
  const inShownMonth = kept !== null && kept.startsWith(`${monthKey(view.shown.year, view.shown.month)}-`);
  const selected = follows ? view.todayKey : kept !== null && inShownMonth ? kept : view.selectedKey;
  if (selected !== kept) {
    notes.selectedKey = selected;
    notes.draft = notes.notes[selected]?.note ?? "";
  } else if (notes.draft === "") {
    notes.draft = notes.notes[selected]?.note ?? "";
  }
  return shown;
}
