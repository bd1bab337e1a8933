// Passes the mode of travel, the line spacing around a fight and the bridge scout's end into the fight loop.
#include "combat/fight_links.h"
#include "locations/locations.h"
#include "locations/thornwick_state.h"
#include "text/coloured_text.h"
#include "world/listing_state.h"

namespace {
const FightLinkSetter set([] {
  fight_links().movement_speed = current_movement_speed;
  fight_links().left_combat = [] { listing_state.left_combat_line_state = 2; };
  fight_links().round_line_spacing = [] {
    if (listing_state.weather_line_printed == 2 && listing_state.listing_line_open == 1 &&
        listing_state.left_combat_line_state == 1)
      print("\n");
  };
  fight_links().bridge_scout_killed = [] { thornwick_state.ork_at_bridge = 1; };
});
}
