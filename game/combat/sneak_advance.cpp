// A hidden player's advance: the stealth roll against the engaged creature's hearing, and the dots it takes.
#include <algorithm>
#include <array>

#include "combat/combat_actions.h"
#include "combat/creature_picks.h"
#include "combat/fight.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"

namespace {

// Settles whether a hidden player gets closer unseen. sneak_towards_creature builds the stealth
// roll from skill, class and armour, and only then picks the engaged creature, whose perception it
// must reach. Success advances the families, trains the skill and prints the names with their
// dots; failure ends the hiding and moves nobody.
void armour_sneak_share() {
  int& bonus = fight_state.armour_sneak_bonus;
  switch (world.armour_type) {
    case 2: bonus = player.skill_light_armour / 5; break;
    case 3: bonus = player.skill_medium_armour / 10; break;
    case 4: bonus = player.skill_heavy_armour / 20; break;
    case 5: bonus = player.skill_massive_armour / 30; break;
    default: break;
  }
  // The share stops at 20: a light armour skill of 120 would give 24, while the same skill in
  // heavy armour gives 6.
  bonus = std::clamp(bonus, 0, 20);
}

void sneak_pause() {
  const auto dot = [] { timed_pause(1, [] { print("."); }); };
  // Less skill means a longer wait. A skill of 50 is below 90 and 60, so it adds two dots before
  // the random one and the last.
  for (int below : {90, 60, 30})
    if (player.skill_sneak < below) dot();
  if (platform::rand() % 2 == 1) dot();
  timed_pause(1, [] { print(".\n"); });
}

void engaged_creature_name() {
  for (CreatureFamily family :
       {CreatureFamily::rat, CreatureFamily::goblin, CreatureFamily::ork, CreatureFamily::troll, CreatureFamily::undead,
        CreatureFamily::corvin_slate, CreatureFamily::cultist, CreatureFamily::mbeast, CreatureFamily::demon,
        CreatureFamily::humanoid, CreatureFamily::manimal})
    if (record_engaged(family)) {
      print(dye_light_green_string(current_name(family)));
      sneak_pause();
    }
}

bool sneaking_class() {
  return player.class_name == "Rogue" || player.class_name == "Master Thief" || player.class_name == "Assassin";
}

}  // namespace

void sneak_towards_creature() {
  int& roll = fight_state.stealth_roll;
  roll = platform::rand() % 10 + player.skill_sneak / 3 + player.dex_bonus;
  if (sneaking_class()) roll += static_cast<int>(guilds.rogue_rank);
  armour_sneak_share();
  roll += fight_state.armour_sneak_bonus;
  pick_engaged_creature();
  // With no creature picked, only the armour counts, and it counts double: perception 12 and
  // armour 3 need a roll of 18.
  fight_state.enemy_perception = (current_creature ? current_creature->perception : 0) + 2 * player.armour;
  // A tie goes to the player.
  if (roll >= fight_state.enemy_perception) {
    advance_all_families();
    fight_links().train_sneak();
    print("You sneak towards the ");
    engaged_creature_name();
    return;
  }
  print("You are spotted as you try to sneak closer.\n", dye_grey("You are forced out of hiding.\n"));
  world.hidden = 1;
  fight_state.hidden_turns = 0;
}
