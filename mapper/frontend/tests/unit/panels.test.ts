// The character panels' readers: the profile and key-value parsers, tones, reputation, skills, calendar and pins.
import assert from "node:assert/strict";
import { test } from "node:test";
import { emptyMapState, newLocation } from "../../src/map/map-state.ts";
import { filterPinnedRooms, groupPinnedRooms, pinnedRoomEntries, readRoomPins, type RoomPins, savePinDraft, saveRoomPinsState } from "../../src/map/room-pins.ts";
import { emptyCalendarNotes } from "../../src/records.ts";
import { buildCalendarNoteKey, type CalendarPreview, calendarView, neighbourMonth, prepareCalendar } from "../../src/panels/calendar-model.ts";
import { parseKeyValues, parseProfile, profileConditionClass, profilePortraitPaths, reputationSummary, weatherKindFromText } from "../../src/panels/profile-text.ts";
import { parseMindStatus, parseSkillGroups, skillBadge, skillSlug } from "../../src/panels/skills-panel.ts";
import { formatName, formatShortTimestamp, titleCase } from "../../src/text-format.ts";
import { MemoryStore } from "./fakes.ts";

const gameProfile = [
  "Time: 6 to 8",
  "Sky info: Dawn breaks under a clear sky, the air warm and dry.",
  "It is a Solarday, day 1 in the month of Lux, of the year 3500.",
  "",
  "You see Newb Rhaz Ember. A Dragonkin Traveller.",
  "Rhaz has red eyes.",
  "He is wearing, nothing.",
  "He is at peak condition, showing no signs of injury or fatigue.",
  "He carries a small",
  "lantern.",
].join("\n");

test("the game's profile gives its date, sky, identity, race, gender and classified lines", () => {
  const profile = parseProfile(gameProfile);
  assert.deepEqual(profile.date, { dayName: "Solarday", dayNumber: "1", month: "Lux", year: "3500" });
  assert.equal(profile.skyTime, "6 to 8");
  assert.equal(profile.weatherKind, "sunny");
  assert.equal(profile.identity, "Newb Rhaz Ember. A Dragonkin Traveller.");
  assert.deepEqual([profile.race, profile.guild, profile.gender], ["dragonkin", "traveller", "male"]);
  assert.equal(profile.portraitAlt, "Male Dragonkin Traveller portrait");
  assert.deepEqual(profile.equipment, [", nothing"]);
  assert.deepEqual(profile.conditions, ["He is at peak condition, showing no signs of injury or fatigue."]);
  assert.deepEqual(profile.traits, ["Rhaz has red eyes."]);
  assert.deepEqual(profile.notes, ["He carries a small lantern."]);
  assert.deepEqual(profilePortraitPaths(profile), ["/portraits/dragonkin-traveller-male.webp", "/portraits/human-traveller-male.webp"]);
});

test("an empty profile, other date forms and a sky that cannot be seen", () => {
  const empty = parseProfile("");
  assert.deepEqual([empty.date, empty.identity, empty.guild, empty.gender], [null, "", "traveller", "unknown"]);
  const dates: Array<[string, string[]]> = [
    ["It is a Kyday, 5 of Rose, in the year 12.", ["Kyday", "5", "Rose", "12"]],
    ["It is a Fenday on day 9 of Troy in the year 900.", ["Fenday", "9", "Troy", "900"]],
    ["Notes say: in the month of Orion on day 3, a Larday, in the year 77.", ["Larday", "3", "Orion", "77"]],
    ["Somewhere: day 4 of Poppy, year 8.", ["Unknown", "4", "Poppy", "8"]],
  ];
  for (const [text, [dayName, dayNumber, month, year]] of dates) assert.deepEqual(parseProfile(text).date, { dayName, dayNumber, month, year }, text);
  assert.equal(parseProfile("Time: Can't see sky.").skyTime, "Can't see sky.");
  const waiting = parseProfile("Waiting for brv-map-profile.txt\n\nAsk the game to write the profile screen here.");
  assert.equal(waiting.notes.length, 2);
});

test("weather kinds: codes first, then phrases in the table's order", () => {
  const cases: Array<[string, string | null]> = [
    ["weather 4", "stormy"],
    ["type3", "foggy"],
    ["a soft rain pattering in the cool darkness", "rainy"],
    ["midnight blankets the sky in heavy clouds, a soft rain", "rainy"],
    ["thunder over a starry sky", "stormy"],
    ["scattered clouds", "partly-cloudy"],
    ["oppressively hot", "arid"],
    ["", null],
    ["nothing to say", null],
  ];
  for (const [text, kind] of cases) assert.equal(weatherKindFromText(text), kind, text);
});

test("key-value pairs, the condition tone and reputation", () => {
  const stats = parseKeyValues("Strength = 12 | Intelligence = 10\nHealth = 45 | Health Max = 50\nNote: x : y\nbroken line\nThornwick Reputation = abc\nEsu Reputation = 150");
  assert.equal(stats.get("strength"), "12");
  assert.equal(stats.get("intelligence"), "10");
  assert.equal(stats.get("note"), "x : y");
  const peak = ["He is at peak condition, showing no signs of injury or fatigue."];
  assert.equal(profileConditionClass(peak, "Health = 45 | Health Max = 50"), "healthy");
  assert.equal(profileConditionClass(peak, ""), "healthy");
  assert.equal(profileConditionClass(["He is bleeding from deep cuts."], ""), "warning");
  assert.equal(profileConditionClass(["He is near death."], ""), "danger");
  assert.equal(profileConditionClass([], "Health = 10 | Health Max = 50"), "danger");
  const reputation = reputationSummary(stats);
  assert.deepEqual(reputation.entries.map((e) => [e.faction, e.rawValue, e.cappedValue, e.tone]), [["thornwick", "abc", 0, "danger"], ["esu", "150", 150, "healthy"]]);
  assert.deepEqual([reputation.total, reputation.max, reputation.average, reputation.averageTone], [150, 400, 75, "warning"]);
});

test("skills: groups as the game writes them, the mind state and the icons", () => {
  const text = "Mind Status\nMind Status -------- Near Locked\n\nWeapon Skills\nOne-handed Edged ---- 12.05 ---- Mind frozen\n+---+\nDefensive Skills\n\n";
  assert.deepEqual(parseSkillGroups(text), [{ title: "Weapon Skills", rows: [{ name: "One-handed Edged", value: "12.05", status: "Mind frozen" }] }, { title: "Defensive Skills", rows: [] }]);
  assert.deepEqual(parseMindStatus(text), { label: "Near Locked", description: "Mind is close to locking up.", percent: 92, tone: "danger" });
  assert.equal(parseMindStatus("Mind Status -------- Totally Clear")?.percent, 8);
  assert.equal(parseMindStatus("Mind Status -------- Locked")?.label, "Mind Frozen");
  assert.equal(parseMindStatus("Waiting for brv-map-skills.txt"), null);
  assert.equal(skillSlug("One-handed Edged"), "one-handed-edged");
  assert.equal(skillSlug("Dagger"), "daggers");
  assert.deepEqual([skillBadge("Swimming"), skillBadge("animal lore")], ["SW", "AL"]);
});

test("the calendar: day keys, weekdays, paging across years and months outside the list", () => {
  assert.equal(buildCalendarNoteKey(" 950 ", "Lux", 5), "950-lux-5");
  assert.equal(buildCalendarNoteKey(950, "Lux", 40), "950-lux-28");
  assert.equal(buildCalendarNoteKey(950, "Lux", "x"), "950-lux-1");
  const date = { dayName: "Larday", dayNumber: "5", month: "Lux", year: "950" };
  const view = calendarView(date, { month: "Lux", year: "950" }, emptyCalendarNotes());
  assert.deepEqual([1, 8, 15, 22].map((day) => view.days[day - 1].weekday), ["Solarday", "Solarday", "Solarday", "Solarday"]);
  assert.equal(view.days.find((day) => day.today)?.day, 5);
  assert.equal(view.title, "Larday, Lux, Year 950");
  assert.deepEqual(neighbourMonth({ month: "Lux", year: "950" }, -1), { month: "Tenebris", year: "949" });
  assert.deepEqual(neighbourMonth({ month: "Tenebris", year: "949" }, 1), { month: "Lux", year: "950" });
  assert.deepEqual(neighbourMonth({ month: "Leonis", year: "950" }, 1), { month: "Lux", year: "950" });
  assert.deepEqual(neighbourMonth({ month: "Leonis", year: "950" }, -1), { month: "Tenebris", year: "949" });
});

// The month on show before a drawing, the date it is drawn with, and the selection and draft it found.
const pastPortal = { dayName: "Opulday", dayNumber: "3", month: "Troy", year: "951" };
const luxOn = (dayName: string, dayNumber: number) => ({ dayName, dayNumber: String(dayNumber), month: "Lux", year: "950" });
const following = (month: string, year: string): CalendarPreview => ({ month, year, chosen: false });
const chosen = (month: string, year: string): CalendarPreview => ({ month, year, chosen: true });
const preparedCalendarCases = [
  { id: "the first drawing selects today", preview: null, date: luxOn("Solarday", 1), selectedKey: null, draft: "", shown: following("Lux", "950"), selected: "950-lux-1", note: "" },
  { id: "the next day the selection moves along, with that day's note", preview: following("Lux", "950"), date: luxOn("Kyday", 2), selectedKey: "950-lux-1", draft: "", shown: following("Lux", "950"), selected: "950-lux-2", note: "market day" },
  { id: "and on to day 27, leaving day 2's note behind", preview: following("Lux", "950"), date: luxOn("Eliday", 27), selectedKey: "950-lux-2", draft: "market day", shown: following("Lux", "950"), selected: "950-lux-27", note: "" },
  { id: "after a restart a day kept from another month gives way to today", preview: null, date: luxOn("Kyday", 2), selectedKey: "950-mauri-9", draft: "", shown: following("Lux", "950"), selected: "950-lux-2", note: "market day" },
  { id: "after a restart a day kept in today's month gives way too", preview: null, date: luxOn("Eliday", 27), selectedKey: "950-lux-9", draft: "", shown: following("Lux", "950"), selected: "950-lux-27", note: "" },
  { id: "after a restart today's unsaved draft stays", preview: null, date: luxOn("Kyday", 2), selectedKey: "950-lux-2", draft: "half typed", shown: following("Lux", "950"), selected: "950-lux-2", note: "half typed" },
  { id: "after a restart a half-typed note of another day keeps that day and its month", preview: null, date: luxOn("Kyday", 2), selectedKey: "950-mauri-9", draft: "pay the smith", shown: chosen("Mauri", "950"), selected: "950-mauri-9", note: "pay the smith" },
  { id: "after a restart a draft that only holds its day's stored note gives way", preview: null, date: luxOn("Kyday", 2), selectedKey: "951-troy-3", draft: "sell furs", shown: following("Lux", "950"), selected: "950-lux-2", note: "market day" },
  { id: "the undated default gives way to the date, and its day to today", preview: following("Lux", "1"), date: pastPortal, selectedKey: "1-lux-1", draft: "", shown: following("Troy", "951"), selected: "951-troy-3", note: "sell furs" },
  { id: "through the portal the selection goes to today, with its note", preview: following("Lux", "3500"), date: pastPortal, selectedKey: "3500-lux-12", draft: "", shown: following("Troy", "951"), selected: "951-troy-3", note: "sell furs" },
  { id: "a day the player picked stays while the date moves on", preview: chosen("Lux", "950"), date: luxOn("Eliday", 27), selectedKey: "950-lux-12", draft: "", shown: chosen("Lux", "950"), selected: "950-lux-12", note: "" },
  { id: "a month paged to stays, with the selection and its draft", preview: chosen("Mystrel", "3500"), date: pastPortal, selectedKey: "3500-mystrel-12", draft: "half typed", shown: chosen("Mystrel", "3500"), selected: "3500-mystrel-12", note: "half typed" },
  { id: "a profile without a date keeps the month and the day", preview: following("Lux", "3500"), date: null, selectedKey: "3500-lux-12", draft: "", shown: following("Lux", "3500"), selected: "3500-lux-12", note: "" },
];

test("until the player picks a day in this run, the calendar's month and selection are today's", () => {
  const stored = { "950-lux-2": "market day", "951-troy-3": "sell furs" };
  const dated = Object.fromEntries(Object.entries(stored).map(([key, note]) => [key, { note, updatedAt: "2026-01-01T00:00:00.000Z" }]));
  const found = preparedCalendarCases.map((row) => {
    const notes = { ...emptyCalendarNotes(), notes: dated, selectedKey: row.selectedKey, draft: row.draft };
    const shown = prepareCalendar(row.preview, row.date, notes);
    return { id: row.id, shown, selected: notes.selectedKey, note: notes.draft };
  });
  assert.deepEqual(found, preparedCalendarCases.map((row) => ({ id: row.id, shown: row.shown, selected: row.selected, note: row.note })));
});

test("pins: a blank save removes the pin, space-station pins hide once Thornwick is mapped, search, filters and groups", () => {
  const store = new MemoryStore({ "brv-app-room-pins-v1": '{"notes":{"bad":{"note":1},"armoury":{"note":"guns","updatedAt":"2026-01-01T00:00:00.000Z"}}}' });
  const pins: RoomPins = readRoomPins(store);
  assert.deepEqual([...pins.notes.keys()], ["armoury"]);
  assert.equal(savePinDraft(pins, "inn", "  rest here, at the inn ", () => "2026-01-03T00:00:00.000Z"), "saved");
  assert.equal(savePinDraft(pins, "bank", "gold", () => "2026-01-02T00:00:00.000Z"), "saved");
  assert.equal(savePinDraft(pins, "bank", "   "), "removed");
  savePinDraft(pins, "smithy", "repairs", () => "2026-01-04T00:00:00.000Z");
  saveRoomPinsState(store, pins);
  assert.deepEqual(Object.keys(JSON.parse(store.values.get("brv-app-room-pins-v1")!).notes), ["armoury", "inn", "smithy"]);

  const map = emptyMapState();
  map.locations.set("armoury", newLocation("armoury", "space station 1st floor", 0));
  assert.equal(pinnedRoomEntries(map, pins, null).length, 3);
  map.locations.set("square", newLocation("square", "thornwick village", 0));
  map.locations.set("smithy", newLocation("smithy", "thornwick village", 0));
  map.currentLocation = "square";
  const entries = pinnedRoomEntries(map, pins, "inn");
  assert.deepEqual(entries.map((e) => [e.roomName, e.region, e.isRouteActive]), [["inn", "Unknown Region", true], ["smithy", "thornwick village", false]]);
  assert.deepEqual(filterPinnedRooms(entries, "INN", "all", null).map((e) => e.roomName), ["inn"]);
  assert.deepEqual(filterPinnedRooms(entries, "", "current-region", "Thornwick Village ").map((e) => e.roomName), ["smithy"]);
  assert.equal(filterPinnedRooms(entries, "", "current-region", null).length, 2);
  assert.deepEqual(groupPinnedRooms(filterPinnedRooms(entries, "", "recent", null), "recent").map((g) => g.region), ["thornwick village", "Unknown Region"]);
  assert.deepEqual(groupPinnedRooms(entries, "all").map((g) => g.region), ["thornwick village", "Unknown Region"]);
});

test("display forms of names and times", () => {
  assert.equal(formatName("  outside   alchemist'S shop "), "Outside Alchemist's Shop");
  assert.equal(titleCase("enter_old-mill"), "Enter Old Mill");
  assert.equal(formatShortTimestamp(""), "Unknown");
  assert.equal(formatShortTimestamp("not a time"), "not a time");
  assert.match(formatShortTimestamp("2026-01-02T03:04:05.000Z"), /^\d\d\/\d\d\/2026 \d\d:\d\d$/);
});
