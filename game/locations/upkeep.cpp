// After-move upkeep: regeneration counted by moves and the ridden or driven mount following the player.
#include <array>
#include <string_view>

#include "locations/locations.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/player.h"

namespace {

// Restores stamina, mana and health as the player moves and keeps the mount or vehicle in the
// player's room. The three regeneration routines share one helper, each with its own countdown in
// locations_state. move_mount_with_player moves the first ridden horse, failing that the first
// driven wagon, failing that the first driven caravan; only a horse also brings ambience and loses
// stamina.
bool on_station_floor() {
  return world.zone == "space station 1st floor" || world.zone == "space station 2nd floor" ||
         world.zone == "space station 3rd floor";
}

// One gain when the countdown runs out: 1 point, 2 on the station's floors, capped at the maximum.
void gain_on_countdown(int& countdown, int reset_to, int& value, int maximum) {
  countdown -= 1;
  // The test is for exactly zero, so a countdown must start at 1 or more. With a reset of 2, a
  // gain comes on every second call.
  if (countdown != 0) return;
  value += on_station_floor() ? 2 : 1;
  countdown = reset_to;
  // At 9 of 10 on a station floor the gain makes 11, which is cut back to 10.
  if (value > maximum) value = maximum;
}

}  // namespace

void regen_stamina_on_move() {
  gain_on_countdown(locations_state.stamina_regen_countdown, 2, player.stamina, player.stamina_max);
}

void regen_mana_on_move() { gain_on_countdown(locations_state.mana_regen_countdown, 2, player.mana, player.mana_max); }

void regen_health_on_move() {
  if (player.health <= 0) {
    player.health = 0;
    return;
  }
  // Below half health a move neither heals nor runs the countdown. The division drops the
  // remainder: with a maximum of 25 the bound is 12, so 12 can heal and 11 can not.
  if (player.health < player.health_max / 2) return;
  gain_on_countdown(locations_state.health_regen_countdown, 12, player.health, player.health_max);
}

void move_mount_with_player() {
  for (HorseRecord& horse : horses) {
    if (horse.ridden != 2) continue;
    horse.location = world.location;
    horse_ambience();
    tire_ridden_horse();
    return;
  }
  for (FarmerWagonRecord& wagon : farmer_wagons) {
    if (wagon.driven != 2) continue;
    wagon.location = world.location;
    return;
  }
  for (TraderCaravanRecord& caravan : trader_caravans) {
    if (caravan.driven != 2) continue;
    caravan.location = world.location;
    return;
  }
}

void horse_ambience() {
  switch (platform::rand() % 25) {
    case 2: print(dye_grey("Your horse whinnies quietly as you ride along.\n")); break;
    case 4: print(dye_grey("Your horse snorts and shakes its mane in the wind.\n")); break;
    case 6: print(dye_grey("Your horse trots steadily, hooves clipping the path.\n")); break;
    case 12: print(dye_grey("Your horse nickers softly, ears flicking at distant sounds.\n")); break;
    default: break;
  }
}

void tire_ridden_horse() {
  for (HorseRecord& horse : horses) {
    if (horse.ridden != 2) continue;
    horse.stamina -= 1;
    // Stamina is held at 0, so a further move takes it to -1, back to 0, and repeats the message
    // and the outdoor delay.
    if (horse.stamina <= 0) {
      horse.stamina = 0;
      print(dye_grey("Your horse is out of stamina, it moves slower.\n"));
      if (locations_state.inside_building == 1) calendar.clock_minutes += 2;
    }
    return;
  }
}
