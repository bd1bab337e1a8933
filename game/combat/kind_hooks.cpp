// The own turns of the boss rat and Corvin Slate, the trolls' regeneration and gas, and the villain's pistol drain.
#include <algorithm>
#include <array>

#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "combat/kind_hooks.h"
#include "combat/stat_transfers.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// The search of a hidden player by the boss rat or the villain; true when the turn ended in it.
bool own_search(CreatureFamily family, CreatureRecord& x, const ColouredText& name) {
  if (world.hidden != 2) return false;
  print("The ", name, " searches the area.\n");
  timed_pause(2);
  // From 0 to 7, less the turns already spent hidden, so staying hidden gets harder with each
  // success.
  fight_state.stealth_roll = platform::rand() % 8 - fight_state.hidden_turns;
  x.turn_state = 4;
  const int penalty = player.armour * 3 / 2;
  // Whole numbers throughout: a skill of 30 gives 10, a roll of 5 after 2 hidden turns gives 3,
  // and an armour of 5 costs 7, which leaves 6. A tie with the perception keeps the player hidden.
  fight_state.stealth_roll = player.skill_hiding / 3 + fight_state.stealth_roll - penalty;
  transfer_perception(family);
  if (fight_state.stealth_roll >= fight_state.enemy_perception) {
    x.turn_state = 3;
    ++fight_state.hidden_turns;
    fight_links().train_hiding();
    return true;
  }
  // Too close for a shot: the false result sends own_turn on to its strike.
  if (x.distance < 2) return false;
  print("The ", name, " has found you! .\n", dye_grey("You are forced out of hiding.\n"));
  world.hidden = 1;
  fight_state.hidden_turns = 0;
  x.turn_state = 5;
  fight_state.ranged_enemy_attack = "yes";
  enemy_attack_turn(family);
  fight_state.ranged_enemy_attack = "no";
  x.turn_state = 3;
  return true;
}

// The rest of an own turn: flight by weapon skill, the search, then a shot from afar or a strike at melee range.
void own_turn(CreatureFamily family, CreatureRecord& x, const ColouredText& name) {
  x.present = 1;
  // A creature of level 3 turns to flight once the player's weapon skill is 18 or more.
  if (player.weapon_skill >= 6 * x.level) {
    x.turn_state = 3;
    // Set only around the attempt, which looks for this value together with turn state 3 to find
    // who is fleeing.
    x.fleeing = 2;
    enemy_retreat_attempt(family);
    x.fleeing = 1;
    return;
  }
  if (own_search(family, x, name)) return;
  x.turn_state = 5;
  fight_state.ranged_enemy_attack = x.distance >= 2 ? "yes" : "no";
  enemy_attack_turn(family);
  x.turn_state = 3;
  fight_state.ranged_enemy_attack = "no";
}

}  // namespace

void boss_rat_1a_turn() {
  CreatureRecord& boss = kind_pool(CreatureFamily::rat, 3)[0];
  current_creature = &boss;
  fight_state.acting_creature_name = boss.name;
  if (boss.distance > 7) boss.distance = 6;
  own_turn(CreatureFamily::rat, boss, dye_green("boss rat"));
}

void corvin_slate_1a_turn() {
  CreatureRecord& corvin = corvin_slate_records.pool[0];
  current_creature = &corvin;
  current_name(CreatureFamily::corvin_slate) = "corvin slate";
  own_turn(CreatureFamily::corvin_slate, corvin, dye_green("corvin slate"));
}

void troll_regeneration() {
  constexpr std::array<std::string_view, 4> lines{
      "The troll regenerates some health!\n", "The cave troll regenerates some health!\n",
      "The swamp troll regenerates some health!\n", "The mountain troll regenerates some health!\n"};
  for (int k = 0; k < 4; ++k) {
    for (CreatureRecord& r : kind_pool(CreatureFamily::troll, k)) {
      if (r.turn_state != 5 || r.health >= r.health_max) continue;
      // The amount grows with the kind's place, from 1 for the plain troll to 4 for the mountain
      // troll, and stops at full health: 28 of 30 becomes 30. Only one troll heals per call.
      r.health = std::min(r.health_max, r.health + k + 1);
      print(dye_light_green(lines[k]));
      return;
    }
  }
}

int troll_steps() {
  troll_regeneration();
  return 1;
}

int swamp_troll_steps() {
  troll_regeneration();
  for (CreatureRecord& r : kind_pool(CreatureFamily::troll, 2)) {
    // Rolled before the other conditions are looked at, so a troll that could not release gas
    // still uses up a roll.
    const int roll = platform::rand() % 4;
    if (roll != 0 || r.turn_state != 5 || r.effect_turns > 0 || r.spell_charges <= 0 || r.distance > 3) continue;
    print(dye_green("The swamp troll farts grotesquely, releasing a cloud of poisonous gas that envelops it!\n"));
    // From 3 to 6 turns. The loop below runs in the same call, so a new cloud already uses its
    // first turn now.
    r.effect_turns = platform::rand() % 4 + 3;
    --r.spell_charges;
    fight_state.monster_spell_cast = 2;
    fight_state.monster_special_done = 2;
    break;
  }
  for (CreatureRecord& r : kind_pool(CreatureFamily::troll, 2)) {
    if (r.turn_state != 5 || r.effect_turns <= 0) continue;
    if (r.distance <= 1) {
      // Between 2 and 5 less the resistance, never below zero; the line is printed even for 0
      // damage.
      const int damage = std::max(0, platform::rand() % 4 + 2 - player.poison_resistance);
      print(dye_green("You are enveloped in a cloud of poisonous gas, taking "), dye_red_int(damage),
            dye_green(" poison damage!\n"));
      player.health -= damage;
    }
    // Counts down whether or not the player stands within reach of the cloud.
    if (--r.effect_turns == 0) print(dye_green("The poisonous gas dissipates.\n"));
  }
  return 1;
}

void corvin_slate_pistol_drain() {
  const CreatureRecord& corvin = corvin_slate_records.pool[0];
  if (corvin.turn_state != 5 || corvin.distance <= 1) return;
  fight_state.monster_extra_damage -= 2;
  // Shields stop only the stamina loss; the change to the extra damage has already been made.
  if (player.shields > 0) return;
  print(dye_grey("His pistol does extra stamina damage to you.\n"));
  player.stamina -= 2;
}
