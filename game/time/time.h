// Time, fatigue and rest: everything the rest of the game calls of the clock, upkeep, sleep, bleeding and the guards.
#pragma once

#include "time/bleeding.h"
#include "time/collapse.h"
#include "time/daily_refresh.h"
#include "time/rest.h"
#include "time/signposts.h"
#include "time/sleepiness.h"
#include "time/sleeping.h"
#include "time/time_state.h"
#include "time/upkeep.h"
#include "time/waiting.h"
#include "time/weather.h"
#include "world/clock.h"
