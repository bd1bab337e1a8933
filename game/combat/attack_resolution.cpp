// The player's attack on the engaged family: the spell or weapon roll, the damage pipeline and the miss.
#include "alchemy/alchemy.h"
#include "combat/attack.h"
#include "combat/combat_actions.h"
#include "combat/creature_picks.h"
#include "combat/fight.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "combat/stat_transfers.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/attribute_bonus.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Resolves one player attack on a family's engaged creature, from the roll to the damage or the
// miss. The magic state picks the path: 2 casts a spell, 0 ends as a failed spell, and other
// values go on to the weapon unless the distance check stops them. Spell and weapon hits meet in
// apply_damage, and misses of both kinds in player_attack_missed. The steps pass values through
// combat_rolls and fight_state, with damage building up in damage_dealt, so their order decides
// which amounts are multiplied, reduced or clamped.
int magic_state() { return fight_links().magic_attack(); }
void set_magic_state(int value) { fight_links().set_magic_attack(value); }
bool elent_might() { return fight_links().elent_might_active(); }

// The elent might's share of a roll or a hit: 2, half the intelligence bonus and the capped earth bonus.
int elent_might_share() {
  // The stored bonus grows with each call until it reaches 5. With skill_earth 20, int_bonus 3 and
  // a stored 0, the first call gives 2 + 1 + 2 = 5 and the next 2 + 1 + 4 = 7.
  fight_state.earth_magic_bonus += static_cast<int>(player.skill_earth * 0.1);
  if (fight_state.earth_magic_bonus > 5) fight_state.earth_magic_bonus = 5;
  return 2 + player.int_bonus / 2 + fight_state.earth_magic_bonus;
}

// Stores the evasion roll, 0 to 7 plus the defense, for the caller to compare. The roll passed in
// is only printed, and the enemy's defense must be up to date before the call.
void evasion_roll_lines(CreatureFamily family, std::string_view lead, int roll) {
  combat_rolls.evasion_roll = platform::rand() % 8 + enemy_record(family).defense;
  print(lead, roll, "\n");
  print("The ", dye_light_green_string(current_name(family)), " evasion roll was ", combat_rolls.evasion_roll, "\n");
}

bool holds_crossbow() { return player.main_hand == "light crossbow" || player.main_hand == "heavy crossbow"; }

void spend_stamina(int loss) {
  // An attack costs at least 1 stamina: a weapon weight of 6 with a strength bonus of 5 gives 3 -
  // 5 = -2, which is charged as 1.
  fight_state.stamina_loss = loss < 1 ? 1 : loss;
  player.stamina -= fight_state.stamina_loss;
}

// The game-master trace of the pipeline: a few families show their intermediate values.
bool traces(CreatureFamily family, AttackTrace trace) {
  return world.gm_mode == 1 && attack_row(family).trace == trace;
}
void trace_value(CreatureFamily family, AttackTrace trace, std::string_view label, int value) {
  if (traces(family, trace)) print(label, value, "\n");
}
void trace_damage(CreatureFamily family, AttackTrace trace, std::string_view label) {
  trace_value(family, trace, label, combat_rolls.damage_dealt);
}

}  // namespace

void melee_attack_roll() {
  int& roll = combat_rolls.attack_roll;
  // The die adds 0 to 6. The attack roll is assigned afresh here, so bonuses from other steps must
  // be added after this call.
  roll = platform::rand() % 7 + player.attack + player.weapon_skill / 3;
  if (elent_might()) roll += elent_might_share();
  roll -= player.stamina_penalty;
  // This link is tested before it is called, so it may be left unset and then adds nothing.
  if (fight_links().fenimyr_prayer_hit_bonus) roll += fight_links().fenimyr_prayer_hit_bonus();
  // A blessing use is spent by making the roll with a ranged weapon, whether or not the shot then
  // hits.
  if (fight_state.ranged_weapon_wielded == "yes" && god_baelog.blessing_uses > 0) {
    print(dye_grey("Baelog's blessing empowers your attack, increasing your chance to hit.\n"));
    roll += god_baelog.devotion / 6;
    --god_baelog.blessing_uses;
  }
}

void weapon_damage_roll() {
  // Adds to damage_dealt instead of assigning it, so a value already there counts in the hit.
  // player_rng_damage and move_damage must have been set before.
  combat_rolls.damage_dealt +=
      fight_state.player_rng_damage + fight_state.move_damage + player.weapon_skill / 3 - player.stamina_penalty;
}

void earth_magic_buff() {
  if (!elent_might()) return;
  combat_rolls.damage_dealt += elent_might_share();
  print(dye_grey("You feel the power of earth magic flow through you, increasing your attack and damage.\n"));
}

void damage_additions() {
  int& damage = combat_rolls.damage_dealt;
  const bool spell = magic_state() == 2;
  if (spell) fight_links().magic_damage();
  earth_magic_buff();
  fight_links().combat_prayer_damage();
  fight_links().magic_resistances();
  // Has to run before str_bonus is read in the next step, so that the hit uses the refreshed
  // bonus.
  update_strength_bonus();
  if (!holds_crossbow()) damage += player.str_bonus;
  ranged_damage_additions();
  fight_state.attack_made = 1;
  // A spell gets the share from earth_magic_buff but not this further elent damage, which is kept
  // for weapon hits.
  if (elent_might() && !spell) {
    damage += fight_links().elent_might_damage();
    if (world.gm_mode == 1) print("elent dmg added\n");
  }
  mummy_curse_damage_reduction();
  // Added after the mummy curse step, so that step works on the damage without the snipe bonus.
  if (fight_state.snipe_shot == 2) damage += guilds.rogue_rank >= 20 ? 3 : 2;
  if (damage < 0) damage = 0;
}

// Charges weapon attacks only: a spell is in state 2 and leaves at once.
void attack_stamina_loss() {
  if (magic_state() != 1) return;
  spend_stamina(player.weapon_weight / 2 - player.str_bonus);
  if (world.gm_mode != 1) return;
  print("stamina loss = ", fight_state.stamina_loss, "\n");
  print("stamina current = ", player.stamina, "\n");
}

void backstab_damage_multiplier() {
  int& damage = combat_rolls.damage_dealt;
  const bool rogue = player.class_name == "Rogue";
  if (fight_state.attack_from_hiding == "yes") {
    if (fight_state.backstab_attack == "yes" && rogue)
      damage = static_cast<int>(damage * 1.6) + player.skill_backstab / 4 + 1;
    if (fight_state.backstab_attack == "no" && rogue) damage = static_cast<int>(damage * 1.6);
    else damage = static_cast<int>(damage * 1.3);
    // Cleared once used, so the hiding multiplier does not carry over to the next attack.
    fight_state.attack_from_hiding = "no";
  }
  if (fight_state.backstab_attack == "yes" && rogue) {
    fight_links().train_backstab();
    fight_state.backstab_attack = "no";
  }
}

// Trains the weapon skill even when the hit does nothing. On zero damage it also prints the
// balance and clears the magic state, the same closing steps as after_hit_balance, so a caller
// that gets 1 must return without calling that.
int no_damage_message() {
  fight_links().train_wielded_weapon_skill();
  if (combat_rolls.damage_dealt > 0) return 0;
  print(dye_blue("You hit it, but you did no damage.\n"));
  balance_description();
  fight_links().clear_magic_attack();
  return 1;
}

void after_hit_balance() {
  balance_description();
  fight_links().clear_magic_attack();
}

void player_attack_missed() {
  const bool spell = magic_state() == 2;
  // A missed spell is charged the stamina_loss already stored, while a missed weapon attack works
  // out its own from weight and strength.
  if (!spell) fight_state.stamina_loss = player.weapon_weight / 2 - player.str_bonus;
  spend_stamina(fight_state.stamina_loss);
  // A miss uses up the advantage of hiding: the next attack gets no multiplier unless it starts
  // from hiding again.
  fight_state.backstab_attack = fight_state.attack_from_hiding = "no";
  fight_state.attack_made = 1;
  if (spell) {
    print("Your spell ", dye_aqua("missed"), ".\n");
    set_magic_state(1);
  } else {
    print("Your attack ", dye_aqua("missed"), ".\n");
  }
  balance_description();
}

void apply_damage(CreatureFamily family) {
  int& damage = combat_rolls.damage_dealt;
  damage_additions();
  trace_damage(family, AttackTrace::ork, "dmg after added damage = ");
  run_family_hook(attack_row(family).after_additions);
  // The family's step may push the damage below zero, and subtracting a negative amount would add
  // health.
  if (damage < 0) damage = 0;
  trace_damage(family, AttackTrace::ork, "damage after all additions and reductions = ");
  // Each record of the family that is engaged loses the full damage, not a share of it.
  for (CreatureRecord& r : family_records(family).instances())
    if (r.engaged == "yes") r.health -= damage;
  trace_damage(family, AttackTrace::rat, "dmg AFTER ENEMY dmg TAKEN = ");
  // no_damage_message has already closed the attack, so the health transfer and the hit text are
  // skipped.
  if (no_damage_message() == 1) return;
  transfer_health(family);
  if (traces(family, AttackTrace::rat) || traces(family, AttackTrace::goblin))
    print("You did ", damage, " damage to it.\n", current_name(family), " health = ", enemy_record(family).health,
          ".\n");
  hit_description(family);
  after_hit_balance();
}

// weapon_attack calls this for melee attacks as well, so the creature pick and the balance
// modifier happen for each weapon attack, not just for shots.
void fire_ranged_weapon() {
  pick_engaged_creature();
  fire_energy_weapon();
  balance_attack();
  if (world.gm_mode == 1) print("DEBUG: end of RANGED STACK\n");
}

void weapon_attack(CreatureFamily family) {
  const AttackRow& row = attack_row(family);
  fire_ranged_weapon();
  // fire_ranged_weapon has applied the balance once, so these families get it a second time, still
  // before the roll is compared.
  if (row.balance_twice) balance_attack();
  // Done again after the creature pick in fire_ranged_weapon; the evasion roll and the armour step
  // below read the enemy record.
  transfer_defense_and_armour(family);
  evasion_roll_lines(family, "Your attack roll was ", combat_rolls.attack_roll);
  // A tie goes to the creature: 12 against 12 misses, 13 against 12 hits. Spells follow the same
  // rule.
  if (combat_rolls.evasion_roll >= combat_rolls.attack_roll) {
    player_attack_missed();
    return;
  }
  attack_stamina_loss();
  fight_links().weapon_wear();
  fight_state.player_rng_damage = platform::rand() % 3;
  trace_value(family, AttackTrace::ork, "rng dmg = ", fight_state.player_rng_damage);
  weapon_damage_roll();
  trace_damage(family, AttackTrace::rat, "dmg AFTER RNG DMG = ");
  // Armour comes off before the backstab multiplier: with 12 damage and 4 armour, 8 is what gets
  // multiplied. The result may be negative until damage_additions clamps it.
  combat_rolls.damage_dealt -= enemy_record(family).armour;
  trace_damage(family, AttackTrace::rat, "dmg AFTER ARMOUR REDUCTION = ");
  trace_damage(family, AttackTrace::ork, "total dmg before stuff = ");
  backstab_damage_multiplier();
  trace_damage(family, AttackTrace::ork, "dmg after backstab - works = ");
  // Taken off after the multiplier, so the penalty for shooting at melee range counts at its plain
  // value.
  if (player.distance == 1 && fight_state.ranged_weapon_wielded == "yes")
    combat_rolls.damage_dealt -= row.ranged_close_penalty;
  trace_damage(family, AttackTrace::ork, "dmg after xbow check = ");
  fight_links().sword_dance_damage_bonus();
  trace_damage(family, AttackTrace::ork, "dmg after sword dance = ");
  weapon_coating_on_hit();
  trace_damage(family, AttackTrace::ork, "dmg after poison = ");
  apply_damage(family);
}

void attack_resolution(CreatureFamily family) {
  mark_engaged_type(family);
  transfer_defense_and_armour(family);
  // Read once for choosing the path. The state itself must stay 2 through apply_damage, because
  // damage_additions asks for it again to add the spell's damage.
  const int magic = magic_state();
  if (magic == 2) {
    const int roll = fight_links().magic_attack_roll();
    evasion_roll_lines(family, "Your spell casting roll was ", roll);
    if (combat_rolls.evasion_roll < roll) apply_damage(family);
    else player_attack_missed();
    return;
  }
  if (magic == 0) {
    // The failed spell uses up the attack, and state 1 lets the next one take the weapon path.
    set_magic_state(1);
    fight_state.attack_made = 1;
    print(dye_red("spell failed\n"));
    return;
  }
  if (traces(family, AttackTrace::rat) || traces(family, AttackTrace::corvin_slate)) print("step after magic attack\n");
  // Ends the attack without a weapon roll, resetting both values to 1, when the player is not at
  // distance 0 and attack_made is 2.
  if (player.distance >= 1 && fight_state.attack_made == 2) {
    set_magic_state(1);
    fight_state.attack_made = 1;
    return;
  }
  if (traces(family, AttackTrace::corvin_slate))
    print("player attack = ", player.attack, " || player weapon skill = ", player.weapon_skill / 3,
          " || player stamina penalty = ", player.stamina_penalty, "\n");
  melee_attack_roll();
  // Has to come between the fresh attack roll and weapon_attack, which compares that roll with the
  // evasion.
  fight_links().sword_dance_hit_bonus();
  weapon_attack(family);
  trace_damage(family, AttackTrace::rat, "dmg at the end of PLAYER ATTACKS RAT block = ");
}
