// The game clock and calendar: the once-a-turn carry, the calendar names, birthdays and a night's jump.
#pragma once

#include "world/calendar.h"

// The clock step at the head of every turn and after the long actions that add time themselves.
void advance_clock();
void carry_seconds();
void carry_minutes();
void carry_hours();
void advance_calendar();
void advance_month();
// The day and month carries with one birthday check, for direct changes of the date.
void normalise_calendar();
void birthday_check();
// Eight hours on the clock, hours awake back to 0 and the meals counted again; nothing is carried here.
void sleep_eight_hours();
