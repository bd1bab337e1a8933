// Passes the clock and the stamina phrase into the fight loop: a round's seconds, their carry and the balance line's end.
#include "combat/fight_links.h"
#include "world/clock.h"
#include "time/rest.h"
#include "world/calendar.h"

namespace {
const FightLinkSetter set([] {
  fight_links().advance_clock = advance_clock;
  fight_links().add_seconds = [](int seconds) { calendar.clock_seconds += seconds; };
  fight_links().stamina_status = stamina_status;
});
}
