// The daily refresh at every day change: everything in the world that is counted in days.
#pragma once

void do_daily_refresh();
// Every god's active utility prayer gives back the points it added, silently.
void prayer_boosts_wear_off();
