// The enemy turn pass, the turn slot over a kind row, the melee, ranged and stalking act steps and the family attack turn.
#include <algorithm>

#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "combat/stat_transfers.h"
#include "crime/stealth.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/guards.h"
#include "world/player.h"

namespace {

// The acting creature's name as its family's messages print it.
ColouredText acting_name(CreatureFamily family) {
  // The villain's name is fixed and takes no article. The other families print current_name, which
  // run_slot sets before the act.
  if (family == CreatureFamily::corvin_slate) return dye_green("Corvin Slate");
  return concat_text_coloured("The ", dye_light_green_string(current_name(family)));
}

// State 5 marks the attacker while the attack is resolved, because enemy_attack_transfer finds its
// attack value through first_acting. State 3 then keeps enemy_turn_pass from running the creature
// again, and resetting the flag stops a shot from carrying over to the next attacker.
void attack_with_flag(CreatureFamily family, bool ranged) {
  CreatureRecord& x = *current_creature;
  x.turn_state = 5;
  fight_state.ranged_enemy_attack = ranged ? "yes" : "no";
  enemy_attack_turn(family);
  x.turn_state = 3;
  fight_state.ranged_enemy_attack = "no";
}

// Steps 1 to 3 of a search for the hidden player; true when the player stayed hidden.
bool search_fails(const CreatureRecord& x) {
  print("The ", dye_light_green_string(x.name), " searches the area.\n");
  timed_pause(2);
  mob_perception_roll();
  // A tie favours the player: with a perception of 6, a stealth roll of 6 stays hidden and 5 is
  // found.
  if (fight_state.stealth_roll < x.perception) return false;
  current_creature->turn_state = 3;
  ++fight_state.hidden_turns;
  fight_links().train_hiding();
  return true;
}

// A flyer closes in one more step, silently, when it moved and is still beyond melee range.
void fly_one_more(CreatureFamily family, CreatureRecord& x) {
  if (x.distance > 1) --x.distance;
  current_name(family) = "nothing";
}

void flying_act(CreatureFamily family, CreatureRecord& x) {
  // Distance and hiding are noted first because melee_act can change both.
  const int before = x.distance;
  const bool searching = world.hidden == 2;
  if (melee_act(family) != 2) {
    creature_approach();
    fly_one_more(family, x);
  } else if (searching && world.hidden == 1 && before >= 2) {
    // Reached when this very search ended the hiding from distance 2 or more, so the flyer gets a
    // further step beyond what melee_act did.
    fly_one_more(family, x);
  }
}

void run_slot(CreatureFamily family, CreatureRecord& x, const FightKindRow& kind) {
  // Set before anything else, since the acts and attack code find the creature through this
  // pointer.
  current_creature = &x;
  if (kind.own_turn) {
    kind.own_turn();
    return;
  }
  current_name(family) = x.name;
  begin_creature_turn();
  // The step hook comes before the fear test, so a creature that then retreats has already used
  // its aura or spell. A return of 2 ends the turn here.
  if (kind.own_steps && kind.own_steps() == 2) return;
  if (fear_retreat_test() == 2) {
    enemy_retreat_attempt(family);
    x.fleeing = 1;
    return;
  }
  // Melee and stalking acts return 2 when the turn is spent. A 1 means that the player is in the
  // open but out of reach, and the approach follows.
  switch (kind.shape) {
    case SlotShape::ranged: ranged_act(family); break;
    case SlotShape::stalking:
      if (stalking_act(family) != 2) creature_approach_variant();
      break;
    case SlotShape::flying: flying_act(family, x); break;
    case SlotShape::melee:
    case SlotShape::own:
      if (melee_act(family) != 2) creature_approach();
      break;
  }
}

// The line of an attack: one of the kind's lines, picked by a roll when it has more; red from hiding.
void attack_line(const FightKindRow& kind, bool shot) {
  const Lines lines = shot ? kind.ranged_lines : kind.melee_lines;
  if (lines.empty()) return;
  // A kind with a single line takes no roll, so the dice sequence does not move for it.
  const std::size_t v = lines.size() > 1 ? static_cast<std::size_t>(platform::rand()) % lines.size() : 0;
  // The index comes from the melee list, so a shorter hidden list is allowed: an index past its
  // end falls back to the plain line.
  const bool from_hiding =
      !shot && current_creature && current_creature->hide_state == 2 && v < kind.hidden_lines.size();
  if (from_hiding) print(dye_red(kind.hidden_lines[v]));
  else print(lines[v]);
}

// The combat distance from the engaged creature, leaving the acting one current.
void refresh_distance() {
  // player_distance_transfer can point current_creature at the engaged creature. Without the
  // restore, enemy_hit could use another creature's kind and hooks.
  CreatureRecord* acting = current_creature;
  player_distance_transfer();
  current_creature = acting;
}

}  // namespace

// Gives each ready creature in the player's room its turn, family by family. Control runs from
// run_slot through the act for the kind's shape to enemy_attack_turn, and from there to enemy_hit
// or to a dodge or parry line. An attack leaves turn_state at 3, so repeated passes do not repeat
// it until the states are reset.
void enemy_turn_pass() {
  if (any_present()) {
    if (world.gm_mode == 1) print(dye_purple("multi sorting space rat 1a\n"));
    for (CreatureFamily f : pool_order()) {
      for (CreatureRecord& x : family_records(f).instances()) {
        // Tested as each record is reached, so a creature called into the room earlier in the pass
        // can still act in it.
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
  // Nothing has been spent yet, so 1 hands the turn back to the caller for an approach.
  if (x.distance > 1) return 1;
  attack_with_flag(family, false);
  return 2;
}

void ranged_act(CreatureFamily family) {
  CreatureRecord& x = *current_creature;
  if (world.hidden == 2) {
    if (x.hide_state == 2) print(x.name, " comes out of the shadows to find you.\n");
    if (search_fails(x)) return;
    // A find from a distance reveals the player and is followed by a shot at once; the return
    // keeps the attacks at the end from running as well.
    if (x.distance >= 2) {
      const FightKindRow& kind = fight_kind(x.name);
      if (!kind.finds_silently) print("The ", dye_light_green_string(x.name), " has found you!", kind.found_text, "\n");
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

// Resolves one attack in a fixed order: announcement, transfer of the attack value, rolls,
// adjustments and spells, then the comparison. The adjustments have to come before the comparison
// to count.
void enemy_attack_turn(CreatureFamily family) {
  const FamilyTraits& row = traits(family);
  if (row.sets_training_value) player.training_value = 2;
  if (world.gm_mode == 1 && !row.attack_debug.empty()) print(dye_red(row.attack_debug));
  const bool shot = fight_state.ranged_enemy_attack == "yes";
  // A family without wording for shots uses its ordinary turn suffix.
  const std::string_view suffix = shot && !row.shot_suffix.empty() ? row.shot_suffix : row.turn_suffix;
  if (family == CreatureFamily::corvin_slate) {
    // Gives 1 or 2, kept in fight_state until enemy_hit takes it from the player's stamina.
    fight_state.stamina_drain = platform::rand() % 2 + 1;
    print("\nIt is ", dye_green("Corvin Slate"), suffix);
  } else {
    print("\nIt is the ", dye_light_green_string(current_name(family)), suffix);
  }
  attack_line(fight_kind(current_creature ? current_creature->name : ""), shot);
  if (row.refreshes_distance) refresh_distance();
  dotted_pause();
  enemy_attack_transfer();
  enemy_attack_and_evasion_rolls();
  balance_dodge();
  fight_links().sword_dance_enemy_penalty();
  enemy_spells();
  hidden_attacker_roll_bonus();
  class_evasion_penalty();
  // A special such as the sorcerer's portal replaces the strike. The flag goes back to 1 so that
  // it does not cancel the next attacker's strike too.
  if (row.special_exit && fight_state.monster_special_done == 2) {
    fight_state.monster_special_done = 1;
    fight_state.enemy_turns_done = 2;
    return;
  }
  print(acting_name(family), " attack roll was ", fight_state.enemy_attack_roll, "\n", "Your evasion roll was ",
        combat_rolls.evasion_roll, "\n");
  // Only a lower attack roll misses: 12 against 12 hits. On a miss the parry stance is checked
  // first and wins if both stances are set.
  if (fight_state.enemy_attack_roll < combat_rolls.evasion_roll) {
    if (fight_state.parry_stance == "yes") parry_messages();
    else dodge_messages();
    return;
  }
  enemy_hit(family);
}

void enemy_hit(CreatureFamily family) {
  const FightKindRow& kind = fight_kind(current_creature ? current_creature->name : "");
  CreatureRecord& record = enemy_record(family);
  // Has to run before the next line, which reads the damage from the family's shared record, not
  // from the creature instance.
  transfer_damage(family);
  combat_rolls.player_damage_taken = record.damage;
  extra_melee_rng_damage_roll();
  if (kind.extra_damage) kind.extra_damage();
  armour_piece_damage();
  if (kind.close_range) kind.close_range();
  ork_berserker_buffs_step();
  monster_damage_additions();
  shield_check();
  const ColouredText name = acting_name(family);
  bool reached_health = false;
  // Decided after armour, hooks and additions, so a blow reduced to zero or below takes the
  // minimal damage path instead.
  if (combat_rolls.player_damage_taken > 0) {
    if (world.gm_mode == 1) print(dye_red(std::string(traits(family).name_part) + " HIT PLAYER block\n"));
    class_armour_damage_reduction();
    if (fight_state.shield_hit == "yes") {
      shield_takes_hit();
      return;
    }
    train_worn_armour_skill();
    take_damage();
    if (family == CreatureFamily::corvin_slate) {
      print(dye_grey("You feel some of your stamina being drained.\n"));
      // The drain stops at zero: 1 stamina less a drain of 2 leaves 0.
      player.stamina = std::max(0, player.stamina - fight_state.stamina_drain);
    }
    print(name, dye_red(" hit you "));
    if (family == CreatureFamily::troll) --combat_rolls.balance;
    player_hit_mode1_a();
    // Any remaining player.shields suppress the kind's on-hit effect.
    if (kind.on_hit && player.shields <= 0) kind.on_hit();
    reached_health = true;
  } else {
    print(name, dye_light_red(" hit you but barely hurt you.\n"));
    if (kind.on_hit && player.shields <= 0) kind.on_hit();
    if (fight_state.shield_hit == "yes") {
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
  // Rage ends only on a blow with positive damage that no shield stopped, not on one that barely
  // hurt.
  if (reached_health && traits(family).landed_hit_ends_rage) clear_monster_buff_damage();
  player_death_check();
}

int stalking_act(CreatureFamily family) {
  CreatureRecord& x = *current_creature;
  if (world.hidden != 2) {
    if (x.distance > 1) return 1;
    attack_with_flag(family, false);
    return 2;
  }
  if (x.hide_state == 2) print("You sense that something is searching for you.\n");
  else print("The ", dye_light_green_string(x.name), " searches the area.\n");
  timed_pause(2);
  // The roll gives 0 to 7 plus a third of the hiding skill, rounded down. With a roll of 4, skill
  // 10, two hidden turns and an armour penalty of 1, the total is 4 + 3 - 3 = 4, which escapes
  // perception 4 but not 5.
  fight_state.stealth_roll = platform::rand() % 8 + player.skill_hiding / 3;
  armour_hide_penalty();
  fight_state.stealth_roll -= fight_state.hidden_turns + stealth.armour_stealth_penalty;
  if (fight_state.stealth_roll >= x.perception) {
    x.turn_state = 3;
    ++fight_state.hidden_turns;
    fight_links().train_hiding();
    return 2;
  }
  if (x.distance < 2) {
    found_hidden_player_attacks();
    enemy_attack_turn(family);
    x.turn_state = 3;
    return 2;
  }
  if (x.hide_state == 2) print("It has found you and moves closer.\n", dye_grey("You are forced out of hiding.\n"));
  else
    print("The ", dye_light_green_string(x.name), " has found you and moves closer.\n",
          dye_grey("You are forced out of hiding.\n"));
  world.hidden = 1;
  fight_state.hidden_turns = 0;
  // The distance is at least 2 here, so the step cannot take it below 1.
  --x.distance;
  x.turn_state = 3;
  return 2;
}
