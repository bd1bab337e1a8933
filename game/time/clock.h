// The game clock and calendar.
#pragma once

void advance_calendar();
