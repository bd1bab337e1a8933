// The clock's carries, one of each unit per step, with the calendar names; the upkeep of each carry is passed in.
#include "world/clock.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "world/calendar.h"
#include "world/player.h"

namespace {

// Moves the game clock on by carrying full units upwards, from seconds to minutes, hours, days,
// months and years, in the shared calendar record. Each carry moves at most one unit per call and
// then calls a routine from one shared ClockUpkeep, which other code fills in. The carries call
// these routines without checking them, so require_clock_upkeep has to pass before the first step.
// The weekday and month names are refreshed along with the date.
struct UpkeepSlot {
  std::string_view name;
  bool (*set)(const ClockUpkeep&);
};

// Pairs each routine's name with a test for it, so that a missing one can be reported by name. A
// routine added to ClockUpkeep needs a row here to be checked.
constexpr std::array<UpkeepSlot, 5> upkeep_slots{{
    {"minute_carried", [](const ClockUpkeep& u) { return u.minute_carried != nullptr; }},
    {"hour_carried", [](const ClockUpkeep& u) { return u.hour_carried != nullptr; }},
    {"hours_carried", [](const ClockUpkeep& u) { return u.hours_carried != nullptr; }},
    {"date_carried", [](const ClockUpkeep& u) { return u.date_carried != nullptr; }},
    {"step_done", [](const ClockUpkeep& u) { return u.step_done != nullptr; }},
}};

// Day 29 becomes day 1 of the next month. The weekday follows from the day alone: day 10 gives
// index 9 % 7 = 2, "Opulday". The range test keeps the index valid; a day still outside 1 to 28
// leaves the old name.
void carry_day_into_month() {
  if (calendar.day_of_month > days_in_month) {
    calendar.month_number += 1;
    calendar.day_of_month -= days_in_month;
  }
  if (calendar.day_of_month >= 1 && calendar.day_of_month <= days_in_month)
    calendar.weekday_name = calendar.weekday_names[static_cast<std::size_t>((calendar.day_of_month - 1) % 7)];
}

// Month 11 becomes month 1 of the next year; the name is looked up after the carry, so it matches
// the new month.
void carry_month_into_year() {
  if (calendar.month_number > months_in_year) {
    calendar.year_number += 1;
    calendar.month_number -= months_in_year;
  }
  if (calendar.month_number >= 1 && calendar.month_number <= months_in_year)
    calendar.month_name = calendar.month_names[static_cast<std::size_t>(calendar.month_number - 1)];
}

}  // namespace

// The single instance is created on the first call and handed out by reference, so setting a
// member through it takes effect for all the carries.
ClockUpkeep& clock_upkeep() {
  static ClockUpkeep upkeep;
  return upkeep;
}

// Gives the first unset routine in table order, or an empty view when all are set.
std::string_view missing_clock_upkeep() {
  for (const UpkeepSlot& slot : upkeep_slots)
    if (!slot.set(clock_upkeep())) return slot.name;
  return {};
}

void require_clock_upkeep() {
  const std::string_view missing = missing_clock_upkeep();
  if (missing.empty()) return;
  // The length is passed with %.*s because a string_view need not end in a null character.
  std::fprintf(stderr, "brv: the clock's upkeep routine %.*s is not set\n", static_cast<int>(missing.size()),
               missing.data());
  std::exit(EXIT_FAILURE);
}

// Takes off 60 rather than resetting to 0, so the excess is kept: 130 seconds become 70 and one
// minute, and the rest waits for the next call.
void carry_seconds() {
  if (calendar.clock_seconds < 60) return;
  calendar.clock_seconds -= 60;
  calendar.clock_minutes += 1;
  clock_upkeep().minute_carried();
}

// Also counts the hour in awake_for, so hours added directly to the clock do not count as time
// awake.
void carry_minutes() {
  if (calendar.clock_minutes < 60) return;
  calendar.clock_minutes -= 60;
  calendar.clock_hours += 1;
  calendar.awake_for += 1;
  clock_upkeep().hour_carried();
}

// Unlike the two carries above, this calls its routine on each call, and the flag tells whether
// midnight was passed. Hour 26 becomes hour 2 of the next day.
void carry_hours() {
  bool day_turned = false;
  if (calendar.clock_hours > 23) {
    calendar.clock_hours -= 24;
    calendar.day_of_month += 1;
    day_turned = true;
  }
  clock_upkeep().hours_carried(day_turned);
}

// The day goes first because it may raise the month that advance_month then carries. date_carried
// runs twice here, once inside advance_month and once after it.
void advance_calendar() {
  carry_day_into_month();
  advance_month();
  clock_upkeep().date_carried();
}

void advance_month() {
  carry_month_into_year();
  clock_upkeep().date_carried();
}

// Makes the same two carries as advance_calendar but calls date_carried once, after both.
void normalise_calendar() {
  carry_day_into_month();
  carry_month_into_year();
  clock_upkeep().date_carried();
}

// Smallest unit first, so a carry can run through the whole date in one step: 23:59:60 on day 28
// of month 10 becomes 0:00:00 on day 1 of month 1, a year later. It does not add the seconds
// itself.
void advance_clock() {
  carry_seconds();
  carry_minutes();
  carry_hours();
  advance_calendar();
  clock_upkeep().step_done();
}

void sleep_eight_hours() {
  player.meals_since_sleep = 0;
  calendar.awake_for = 0;
  // May leave the hour above 23; carry_hours brings it back on the next step, so 20 + 8 = 28
  // becomes hour 4 of the next day.
  calendar.clock_hours += 8;
}
