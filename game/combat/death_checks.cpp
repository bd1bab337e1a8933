// The checks after a blow the player takes: death, Mohrt's rescue in the villain's fight, and Eloj's death save.
#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_links.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/listing.h"
#include "world/people.h"
#include "world/player.h"

namespace {

void three_dots() {
  // The lambda copies i, so each pause prints for its own step; the last dot also ends the line.
  for (int i = 0; i < 3; ++i) timed_pause(1, [i] { print(i == 2 ? ".\n" : "."); });
}

bool mohrt_may_help() {
  const double health = player.health;
  const double most = player.health_max;
  const int helped = *fight_links().mohrt_has_helped();
  // Both health bounds are strict: with a maximum of 100, help comes from 11 to 49. The helped
  // count limits it to one rescue.
  return health < 0.5 * most && health > 0.1 * most && helped == 0 && mohrt.reputation >= 30 &&
         enemy_record(CreatureFamily::corvin_slate).engaged == "yes";
}

}  // namespace

void mohrt_intervenes() {
  print("Mohrt suddenly appears in the doorway, a large cannon looking laser in his hands pointing at you;\n");
  print(dye_light_aqua("Mohrt shouts"), ": I've got your back!");
  print(dye_grey("\nHe shoots a blast of purple energy at you.\n"));
  platform::console().wait_key();
  print(
      dye_grey("The purple energy hits you square on and forms a shimmering halo around you. \n"
               "You have gained 35 shield energy and your balance has improved.\n"));
  print("Mohrt quickly backs off out of sight.\n");
  // Added to the shields the player already has; health is left alone.
  player.shields += 35;
  combat_rolls.balance += 10;
  *fight_links().mohrt_has_helped() = 1;
}

int player_damage_taken_check() {
  if (world.gm_mode == 1) print("Player damage taken = ", combat_rolls.player_damage_taken, "\n");
  // Death is checked before the rescue, so a result of 2 leaves without Mohrt appearing. Both
  // paths return 0, so the result tells the caller nothing.
  if (player_death_check() == 2) return 0;
  if (mohrt_may_help()) mohrt_intervenes();
  return 0;
}

int eloj_death_save() {
  // Only a value of 2 saves. The 0 returned here means no rescue, against the 1 at the end.
  if (god_eloj.field_prayer_active != 2) return 0;
  end_open_listing_line();
  three_dots();
  print(dye_light_blue(
      "The God Eloj grips your heart as you fall to deaths embrace, bringing your back from death's door.\n"));
  // Spends the prayer, so a second fall is not saved unless it is set to 2 again.
  god_eloj.field_prayer_active = 1;
  // Replaces the health instead of adding to it, so how far it had fallen does not matter.
  player.health = god_eloj.revive_health;
  combat_rolls.balance += 22;
  return 1;
}
