// Passes the clock and the stamina phrase into the fight loop: the round's carry and the balance line's end.
#include "combat/fight_links.h"
#include "time/rest.h"
#include "world/clock.h"

namespace {
const FightLinkSetter set([] {
  fight_links().advance_clock = advance_clock;
  fight_links().stamina_status = stamina_status;
});
}
