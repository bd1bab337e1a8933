// The daily refresh at every day change: everything in the world that is counted in days.
#pragma once

void do_daily_refresh();
