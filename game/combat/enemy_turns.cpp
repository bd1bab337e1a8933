// The enemy turn pass, the turn slot over a kind row, the melee and ranged act steps and the family attack turn.
#include <algorithm>

#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/guards.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// The acting creature's name as its family's messages print it.
ColouredText acting_name(CreatureFamily family) {
  if (family == CreatureFamily::corvin_slate) return dye_green("Corvin Slate");
  return concat_text_coloured("The ", dye_light_green_string(current_name(family)));
}

void attack_with_flag(CreatureFamily family, bool ranged) {
  CreatureRecord& x = *current_creature;
  x.turn_state = 5;
  world.ranged_enemy_attack = ranged ? "yes" : "no";
  enemy_attack_turn(family);
  x.turn_state = 3;
  world.ranged_enemy_attack = "no";
}

// Steps 1 to 3 of a search for the hidden player; true when the player stayed hidden.
bool search_fails(const CreatureRecord& x) {
  print("The ", dye_light_green_string(x.name), " searches the area.\n");
  timed_pause(2);
  mob_perception_roll();
  if (fight_state.stealth_roll < x.perception) return false;
  current_creature->turn_state = 3;
  ++fight_state.hidden_turns;
  run_link(fight_links().train_hiding);
  return true;
}

void run_slot(CreatureFamily family, CreatureRecord& x, const FightKindRow& kind) {
  current_creature = &x;
  if (kind.own_turn) {
    kind.own_turn();
    return;
  }
  current_name(family) = x.name;
  begin_creature_turn();
  if (kind.own_steps) kind.own_steps();
  if (fear_retreat_test() == 2) {
    enemy_retreat_attempt(family);
    x.fleeing = 1;
    return;
  }
  switch (kind.shape) {
    case SlotShape::ranged: ranged_act(family); break;
    case SlotShape::stalking:
      if (melee_act(family) != 2) creature_approach_variant();
      break;
    case SlotShape::giant: melee_act(family); break;
    case SlotShape::melee:
    case SlotShape::own:
      if (melee_act(family) != 2) creature_approach();
      break;
  }
}

}  // namespace

void enemy_turn_pass() {
  if (any_present()) {
    if (world.gm_mode == 1) print(dye_purple("multi sorting space rat 1a\n"));
    for (CreatureFamily f : pool_order()) {
      for (CreatureRecord& x : family_records(f).instances()) {
        if (x.turn_state == 3 || x.room != world.location || x.readiness < 10) continue;
        run_slot(f, x, fight_kind(x.name));
      }
    }
  }
  if (world.gm_mode == 1) print(dye_purple("multi sorting END\n"));
}

int melee_act(CreatureFamily family) {
  CreatureRecord& x = *current_creature;
  if (world.hidden == 2) {
    if (search_fails(x)) return 2;
    if (x.distance < 2) {
      found_hidden_player_attacks();
      enemy_attack_turn(family);
      x.turn_state = 3;
    } else {
      found_hidden_player_closes_in();
    }
    return 2;
  }
  if (x.distance > 1) return 1;
  attack_with_flag(family, false);
  return 2;
}

void ranged_act(CreatureFamily family) {
  CreatureRecord& x = *current_creature;
  if (world.hidden == 2) {
    if (search_fails(x)) return;
    if (x.distance >= 2) {
      print("The ", dye_light_green_string(x.name), " has found you!", fight_kind(x.name).found_text, "\n");
      print(dye_grey("You are forced out of hiding.\n"));
      world.hidden = 1;
      fight_state.hidden_turns = 0;
      attack_with_flag(family, true);
      return;
    }
  }
  if (x.distance > 1) attack_with_flag(family, true);
  if (x.distance <= 1) attack_with_flag(family, false);
}

void enemy_attack_turn(CreatureFamily family) {
  const FamilyTraits& row = traits(family);
  if (row.sets_training_value) player.training_value = 2;
  if (world.gm_mode == 1 && row.sets_training_value) print(dye_red(std::string(row.word) + " attack block.\n"));
  const FightKindRow& kind = fight_kind(current_creature ? current_creature->name : "");
  const std::string_view line = world.ranged_enemy_attack == "yes" ? kind.ranged_line : kind.melee_line;
  if (family == CreatureFamily::corvin_slate) {
    fight_state.stamina_drain = platform::rand() % 2 + 1;
    print("\nIt is ", dye_green("Corvin Slate"), row.turn_suffix, line);
  } else {
    print("\nIt is the ", dye_light_green_string(current_name(family)), row.turn_suffix, line);
  }
  dotted_pause();
  enemy_attack_transfer();
  enemy_attack_and_evasion_rolls();
  balance_dodge();
  run_link(fight_links().sword_dance_enemy_penalty);
  enemy_spells();
  hidden_attacker_roll_bonus();
  class_evasion_penalty();
  if (row.special_exit && fight_state.monster_special_done == 2) {
    fight_state.monster_special_done = 1;
    fight_state.enemy_turns_done = 2;
    return;
  }
  print(acting_name(family), " attack roll was ", fight_state.enemy_attack_roll, "\n", "Your evasion roll was ",
        combat_rolls.evasion_roll, "\n");
  if (fight_state.enemy_attack_roll < combat_rolls.evasion_roll) {
    if (world.parry_stance == "yes") parry_messages();
    else dodge_messages();
    return;
  }
  enemy_hit(family);
}

void enemy_hit(CreatureFamily family) {
  const FightKindRow& kind = fight_kind(current_creature ? current_creature->name : "");
  CreatureRecord& record = enemy_record(family);
  if (const CreatureRecord* acting = first_acting(family)) record.damage = acting->damage;
  combat_rolls.player_damage_taken = record.damage;
  extra_melee_rng_damage_roll();
  if (kind.extra_damage) kind.extra_damage();
  armour_piece_damage();
  if (kind.close_range) kind.close_range();
  ork_berserker_buffs_step();
  monster_damage_additions();
  shield_check();
  const ColouredText name = acting_name(family);
  if (combat_rolls.player_damage_taken > 0) {
    if (world.gm_mode == 1) print(dye_red(std::string(traits(family).name_part) + " HIT PLAYER block\n"));
    class_armour_damage_reduction();
    if (world.shield_hit == "yes") {
      shield_takes_hit();
      return;
    }
    train_worn_armour_skill();
    take_damage();
    if (family == CreatureFamily::corvin_slate) {
      print(dye_grey("You feel some of your stamina being drained.\n"));
      player.stamina = std::max(0, player.stamina - fight_state.stamina_drain);
    }
    print(name, dye_red(" hit you "));
    if (family == CreatureFamily::troll) --combat_rolls.balance;
    player_hit_mode1_a();
  } else {
    print(name, dye_light_red(" hit you but barely hurt you.\n"));
    if (world.shield_hit == "yes") {
      shield_takes_hit();
      return;
    }
    train_worn_armour_skill();
    take_minimal_damage();
    if (family == CreatureFamily::corvin_slate) {
      print(dye_grey("You feel some of your stamina being drained.\n"));
      player.stamina -= fight_state.stamina_drain;
    }
  }
  health_bar();
  balance_description();
  player_death_check();
}
