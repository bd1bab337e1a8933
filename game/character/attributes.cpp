// The new game's base values of the player record.
#include "character/attributes.h"

#include <string>

#include "world/player.h"
#include "world/worn_slot_members.h"

// Resets the player record to its starting numbers and empties the worn slots, overwriting
// whatever was there.
void new_game_base_values() {
  player.strength = player.dexterity = player.constitution = 10;
  player.intelligence = player.wisdom = player.charisma = 10;
  player.attack = 2;
  player.evasion = 1;
  player.armour = 0;
  // str_bonus is read here, not set, so it must already hold its starting value; a bonus of 0
  // gives damage 1.
  player.damage = player.str_bonus + 1;
  player.carryweight = 100;
  player.mana = 0;
  player.mana_max = 0;
  player.experience = 0;
  player.exp_for_next_level = 120;
  player.level = 1;
  player.stat_points = 20;
  player.jab_damage = player.jab_seconds = 1;
  player.slice_damage = player.slice_seconds = 1;
  player.chop_damage = player.chop_seconds = 1;
  player.thrust_damage = player.thrust_seconds = 1;
  player.ranged_damage = player.ranged_seconds = 0;
  player.satoshi = 0;
  // The table holds pointers to members, so a slot left out of it keeps its old item.
  for (const auto& slot : worn_slot_members) {
    player.*slot.item = "nothing";
    player.*slot.used = 0;
  }
  player.worn_back_container = "nothing";
}
