// Passes the clock into the fight loop: a round's seconds and their carry.
#include "combat/fight_links.h"
#include "time/clock.h"
#include "world/calendar.h"

namespace {
const FightLinkSetter set([] {
  fight_links().advance_clock = advance_clock;
  fight_links().add_seconds = [](int seconds) { calendar.clock_seconds += seconds; };
});
}
