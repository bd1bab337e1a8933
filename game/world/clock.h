// The game clock: the once-a-turn carry of the calendar's units and a night's jump, below every subsystem that calls it.
#pragma once

#include <string_view>

#include "world/calendar.h"

// What the time subsystem runs at each carry. Its owner sets every routine before the game starts; the program
// will not start with one missing.
struct ClockUpkeep {
  void (*minute_carried)() = nullptr;
  void (*hour_carried)() = nullptr;
  void (*hours_carried)(bool day_turned) = nullptr;  // after every hours carry, whether a day turned or not
  void (*date_carried)() = nullptr;                  // after the day or month carry: the birthday
  void (*step_done)() = nullptr;                     // the end of a whole clock step
};
ClockUpkeep& clock_upkeep();
// The name of the first routine not set, or "" when every one is.
std::string_view missing_clock_upkeep();
// Stops the program, naming the routine, when one is missing.
void require_clock_upkeep();

// The clock step at the head of every turn and after the long actions that add time themselves.
void advance_clock();
void carry_seconds();
void carry_minutes();
void carry_hours();
void advance_calendar();
void advance_month();
// The day and month carries with one birthday check, for direct changes of the date.
void normalise_calendar();
// Eight hours on the clock, hours awake back to 0 and the meals counted again; nothing is carried here.
void sleep_eight_hours();
