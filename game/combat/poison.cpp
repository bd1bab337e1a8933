// The player's poison: one round of it per fight round or game minute, and all of it at once after a collapse.
#include <algorithm>

#include "combat/combat.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/listing.h"
#include "world/player.h"

namespace {

// Stops at zero, so resistance above the damage cannot heal: damage 2 against resistance 5 costs
// nothing.
int poison_round_damage() { return std::max(0, fight.player_poison_damage - player.poison_resistance); }

// Marks the player as 1, not poisoned, and ends the turns. The damage value stays, so a new poison
// has to set its own.
void shake_off_poison() {
  fight.player_poisoned = 1;
  fight.player_poison_turns = 0;
  print(dye_light_green("You manage to shake off the poison!\n"));
}

}  // namespace

int player_poison_turns_left() { return fight.player_poison_turns; }

// The health is taken before the countdown and the end test, so a poison with one turn left still
// hurts once before it is shaken off.
void player_poison_tick() {
  if (fight.player_poisoned != 2) return;
  end_open_listing_line();
  player.health -= poison_round_damage();
  if (world.gm_mode == 1) {
    print(dye_light_blue("PLAYER POISON DAMAGE = "), dye_light_blue_int(fight.player_poison_damage), "\n");
    print(dye_blue("PLAYER POISON TURNS = "), dye_blue_int(fight.player_poison_turns), "\n");
  }
  --fight.player_poison_turns;
  print(dye_light_red("The poison in your body courses through your veins, dealing damage over time!\n"));
  if (fight.player_poison_turns <= 0) shake_off_poison();
}

// Does not test whether the player is poisoned; the caller has to. The turns are multiplied in
// before shake_off_poison clears them: damage 4, resistance 1 and 3 turns cost 9 health.
void poison_while_sleeping() {
  print(dye_light_red("Poison coursed through your veins while you were sleeping, you took all the damage!\n"));
  player.health -= poison_round_damage() * fight.player_poison_turns;
  shake_off_poison();
}
