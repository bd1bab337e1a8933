// Stand-ins for the clock routines and state until the clock is built.
#include "time/clock.h"
#include "time/time.h"
#include "world/state.h"

BRV_STATE(TimeState, time_state)

void advance_calendar() {}
void advance_clock() {}
void collapse_from_exhaustion() {}
void update_bleeding() {}
void guard_chatter() {}
void warn_no_stamina() {}
void expire_prayers() {}
void show_weather_of_day() {}
void restore_sky_text() {}
