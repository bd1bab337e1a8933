// Lanterns burn oil and magical light counts down with every move that happened.
#include "world/lights.h"

#include <stdexcept>

#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/item_pools.h"

// Wears down light after a successful move. Each lit lantern loses one unit of oil, and one that
// runs dry is handed to put_out_lantern through the shared light_source1 pointer. Magical light
// has its own counter of moves, and when either source ends the world's light becomes "none".
BRV_STATE(LightState, lights)

namespace {
constexpr int lantern_count = 3;  // the first three light records; glow orbs have no oil
}

LightSourceRecord& glow_orb() {
  LightSourceRecord* orb = find_by_id(light_sources, "glow orb 1a");
  if (orb == nullptr) throw std::logic_error("no glow orb 1a");
  return *orb;
}

int& glow_orb_lit() { return glow_orb().lit; }

void burn_light_sources(bool moved) {
  if (!moved) return;
  for (int i = 0; i < lantern_count; ++i) {
    LightSourceRecord& lantern = light_sources[i];
    if (lantern.lit != 2) continue;
    --lantern.oil;
    if (lantern.oil <= 0) {
      // put_out_lantern takes no argument, so the pointer must be set first; it stays on this
      // lantern afterwards.
      light_source1 = &lantern;
      put_out_lantern();
    }
  }
  if (magic_light_moves >= 1) {
    --magic_light_moves;
    if (magic_light_moves <= 0) {
      print("Your magical light goes out.\n");
      magic_light_moves = 0;
      world.light = "none";
    }
  }
}

// Needs light_source1 to point to a record. The message appears only if the lantern is in the room
// or in a hand, but it goes out regardless.
void put_out_lantern() {
  LightSourceRecord& lantern = *light_source1;
  if (lantern.location == world.location || lantern.location == "in main hand" || lantern.location == "in off hand") {
    print(dye_light_red("Your lantern sputters and goes out.\n"));
  }
  lantern.lit = 1;
  world.light = "none";
}
