// The creature turn's shared steps, the enemy attack's rolls and damage, the player's retreat roll and the unseen refusals.
#include <algorithm>
#include <array>

#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/creature_picks.h"
#include "combat/fight.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "crime/stealth.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// There is no null check, so a creature must have been picked before any step that uses this; the
// two pick functions leave null when they find none.
CreatureRecord& me() { return *current_creature; }

// The hiding kinds in their order, with the bonuses of an attack from hiding.
struct HidingKind {
  CreatureFamily family;
  // The index counts within the family, so it names a kind only together with the family above.
  int kind_index;
  int roll_bonus;
  int damage_bonus;
};
constexpr std::array<HidingKind, 5> hiding_kinds{{{CreatureFamily::ork, 8, 7, 25},
                                                  {CreatureFamily::humanoid, 1, 3, 9},
                                                  {CreatureFamily::humanoid, 3, 6, 12},
                                                  {CreatureFamily::manimal, 2, 5, 14},
                                                  {CreatureFamily::manimal, 5, 6, 12}}};

// Returns the first match in table order, or null. `kind` is written only on a match, so callers
// may read it only when the result is not null.
template <class Test>
CreatureRecord* first_hiding(const HidingKind*& kind, Test test) {
  for (const HidingKind& k : hiding_kinds)
    for (CreatureRecord& r : kind_pool(k.family, k.kind_index))
      if (test(r)) {
        kind = &k;
        return &r;
      }
  return nullptr;
}

bool hidden_engaged_blocks(std::string_view line) {
  const HidingKind* kind = nullptr;
  if (!first_hiding(kind, [](const CreatureRecord& r) { return r.engaged == "yes" && r.hide_state == 2; }))
    return false;
  // The flag is raised only on a refusal and not cleared here.
  fight_state.unseen_target_refused = 2;
  print(line);
  return true;
}

}  // namespace

void pick_engaged_creature() {
  // Cleared first, so that finding nobody leaves null and not the creature of an earlier pick.
  current_creature = nullptr;
  for (CreatureFamily f : pool_order())
    if (CreatureRecord* r = first_engaged(f)) {
      current_creature = r;
      return;
    }
}

void pick_acting_creature() {
  current_creature = nullptr;
  for (CreatureFamily f : pool_order())
    if (CreatureRecord* r = first_acting(f)) {
      current_creature = r;
      return;
    }
}

// Turn state 5 is what pick_acting_creature and the bonuses for hidden attackers look for, so this
// has to come before them.
void begin_creature_turn() {
  fight_state.acting_creature_name = me().name;
  me().turn_state = 5;
  me().present = 1;
  // A released creature waits at distance 9, and this brings it back to 6 when it acts again.
  if (me().distance >= 8) me().distance = 6;
}

namespace {

bool aura_of_fear_on() { return god_ele.combat_prayer_active == 2 && god_ele.prayer_turns > 0; }

}  // namespace

// Two separate chances to make the creature flee: the aura first, then the player's weapon skill.
// 2 means that it flees, 0 that it stands.
int fear_retreat_test() {
  if (aura_of_fear_on()) {
    me().turn_state = 3;
    const int nerve = platform::rand() % 8;
    const int power = fight_links().aura_of_fear_power();
    // The nerve adds 0 to 7. Against a power of 20 a creature with 12 health always flees, since
    // 19 is the most it reaches, and one with 20 never does.
    if (me().health + nerve < power) {
      print(dye_light_yellow("The wave of terror from your aura of fear washes over your foe.\n"));
      me().fleeing = 2;
      return 2;
    }
    print(dye_light_yellow("Ele's aura of fear causes the monster to hesitate but it does not retreat.\n"));
    // This takes back an earlier flight, but the weapon skill below can still set it again.
    me().fleeing = 1;
  }
  // A level 3 monster is intimidated from a weapon skill of 18 on.
  if (player.weapon_skill < 6 * me().level) return 0;
  me().turn_state = 3;
  print(dye_light_green("Your weapon skill intimidates the monster and it tries to retreat.\n"));
  me().fleeing = 2;
  return 2;
}

namespace {

// A hiding kind that does not hide this turn can be spotted again.
int spot_cleared() {
  // An attempt to hide needs this value, so a spotted creature loses one turn here and may try
  // again on a later one.
  me().spotted = 1;
  return 1;
}

// The variant keeps quiet about a creature that is hidden, and it pauses even when the creature
// already stands at distance 1.
void approach(bool variant) {
  CreatureRecord& x = me();
  if (x.distance > 1 && (!variant || x.hide_state == 1)) {
    x.distance = std::min(x.distance, 6);
    constexpr std::array<std::string_view, 4> lines{
        " moves closer into melee range.\n", " is moving closer and almost in melee range.\n",
        " is a fair distance and moving closer.\n", " has focused on you, it is far away but moving closer.\n"};
    // Distances 2, 3 and 4 take the first three lines, 5 and 6 the last. The test for more than 1
    // keeps the index from going negative.
    print("The ", dye_light_green_string(x.name), lines[std::min(x.distance, 5) - 2]);
  }
  if (x.distance > 1 || variant) timed_pause(2);
  if (x.distance > 1) --x.distance;
  x.turn_state = 3;
}
}  // namespace

int aura_of_fear_tick(int roll) {
  if (!aura_of_fear_on()) return roll;
  // The bonus is added before the round is counted off, so the aura's last round still helps the
  // roll.
  roll += god_ele.prayer_power;
  god_ele.prayer_turns -= 1;
  if (god_ele.prayer_turns <= 0) {
    god_ele.combat_prayer_active = 1;
    print(dye_grey("Your prayer of aura of fear has worn off.\n"));
  }
  return roll;
}

int creature_hide_step(int die, std::string_view hidden_line) {
  CreatureRecord& x = me();
  // A creature that is near, already hidden or spotted is turned away before any dice are used.
  if (x.hide_state != 1 || x.distance <= 2 || x.spotted != 1) return spot_cleared();
  // With a die of 4 the attempt goes ahead on 1, 2 and 3. The die must be at least 1, and with 1
  // the creature would never hide.
  if (platform::rand() % die == 0) return spot_cleared();
  x.turn_state = 5;
  // The sum has to be greater, not equal: a perception of 40 counts as 10, so a hide skill of 3
  // needs a roll of 8 or 9.
  if (x.hide_skill + platform::rand() % 10 > player.skill_perception / 4) {
    print("The ", dye_light_green_string(x.name), hidden_line);
    x.hide_state = 2;
  } else {
    print("The ", dye_light_green_string(x.name), " tries to hide but fails.\n");
    x.hide_state = 1;
  }
  // Success and failure both use up the turn.
  x.turn_state = 3;
  return 2;
}

void creature_approach() { approach(false); }
void creature_approach_variant() { approach(true); }

void found_hidden_player_attacks() {
  print("The ", dye_light_green_string(me().name), " has found you and attacks.\n",
        dye_grey("You are forced out of hiding.\n"));
  world.hidden = 1;
  fight_state.hidden_turns = 0;
  me().distance = 1;
  // The creature stays in the acting state, whereas the version that closes in ends with 3.
  me().turn_state = 5;
}

void found_hidden_player_closes_in() {
  print("The ", dye_light_green_string(me().name), " has found you and moves closer.\n",
        dye_grey("You are forced out of hiding.\n"));
  world.hidden = 1;
  fight_state.hidden_turns = 0;
  // Unlike the approach, this does not stop at 1, so it is meant for a creature that is further
  // away.
  --me().distance;
  me().turn_state = 3;
}

void mob_perception_roll() {
  // Each turn spent hidden lowers the roll: a 5 after 4 hidden turns with a hiding skill of 12
  // gives 5 - 4 + 4 = 5, before the armour penalty.
  fight_state.stealth_roll = platform::rand() % 8 - fight_state.hidden_turns + player.skill_hiding / 3;
  armour_hide_penalty();
}

void release_current_creature() {
  CreatureRecord& x = me();
  x.engaged = "no";
  x.present = 0;
  // Readiness never falls below 1 through this: 4 becomes 1, while 3 and less stay as they are.
  if (x.readiness > 3) x.readiness -= 3;
  x.distance = 9;
}

void fleeing_creature_escapes() {
  // Nearer than 6 the creature only gains ground and stays engaged.
  if (me().distance < 6) {
    print("The ", dye_light_green_string(me().name), " successfully retreats from you.\n");
    return;
  }
  release_current_creature();
  // The release resets the record but leaves current_creature pointing at it, so the name can
  // still be read.
  print("A ", dye_light_green_string(me().name), " has successfully disengaged from you.\n");
}

void enemy_attack_and_evasion_rolls() {
  fight_state.enemy_attack_roll = fight_state.enemy_attack + platform::rand() % 8;
  int evasion = player.evasion / 3 + platform::rand() % 8 - player.stamina_penalty;
  // A parry skill of 20 adds 4 + 2, or only 4 against a ranged attack.
  if (fight_state.parry_stance == "yes")
    evasion += player.skill_parry / 5 + 2 - (fight_state.ranged_enemy_attack == "yes" ? 2 : 0);
  if (fight_state.dodge_stance == "yes") evasion += player.skill_evasion / 9 + 1;
  // The roll is overwritten, so the balance and armour changes, which add to it, have to come
  // afterwards.
  combat_rolls.evasion_roll = evasion;
}

void class_evasion_penalty() {
  struct Share {
    std::string_view classes[3];
    int divisor;
  };
  constexpr std::array<Share, 5> shares{{{{"Trader", "Shadow Broker", "Master Trader"}, 1},
                                         {{"Mage", "Archmage", "Sorcerer"}, 2},
                                         {{"Rogue", "Assassin", "Thief"}, 4},
                                         {{"Cleric", "Holy Sentinel", "Preacher"}, 6},
                                         {{"Fighter", "Paladin", "Berserker"}, 8}}};
  for (const Share& s : shares)
    for (std::string_view c : s.classes)
      if (player.class_name == c) combat_rolls.evasion_roll -= player.armour / s.divisor;
  if (world.gm_mode == 1) print("EVASION roll AFTER armour penalty = ", combat_rolls.evasion_roll, "\n");
}

void extra_melee_rng_damage_roll() {
  // From 0 to 2, kept for monster_damage_additions, which must run later.
  fight_state.extra_rng_damage = platform::rand() % 3;
  if (world.gm_mode != 1) return;
  print(dye_red_on_white("ROLLN = "), fight_state.extra_rng_damage, "\n");
  print(dye_red_on_white("EXTRA MELEE RNG damage = "), fight_state.extra_rng_damage, "\n");
}

// The creature's hide state is left alone here, because monster_damage_additions still needs it
// for the damage bonus.
void hidden_attacker_roll_bonus() {
  const HidingKind* kind = nullptr;
  if (first_hiding(kind, [](const CreatureRecord& r) { return r.turn_state == 5 && r.hide_state == 2; }))
    fight_state.enemy_attack_roll += kind->roll_bonus;
}

void monster_damage_additions() {
  const HidingKind* kind = nullptr;
  if (CreatureRecord* r =
          first_hiding(kind, [](const CreatureRecord& c) { return c.turn_state == 5 && c.hide_state == 2; })) {
    combat_rolls.player_damage_taken += kind->damage_bonus;
    // The blow reveals the attacker, so the bonus counts once for each time it hides.
    r->hide_state = 1;
  }
  int& taken = combat_rolls.player_damage_taken;
  taken += fight_state.extra_rng_damage + fight_state.monster_extra_damage + fight_state.monster_buff_damage;
  if (world.gm_mode == 1) print(dye_light_purple("monster buff damage = "), fight_state.monster_buff_damage, "\n");
  // Armour comes off after the bonuses: 10 + 2 + 3 with 6 armour leaves 9. The result can drop to
  // 0 or below, which take_damage later turns into 1.
  taken -= player.armour;
  fenimyr_blessing_reduction();
  fight_links().defence_roar_reduction();
}

void fenimyr_blessing_reduction() {
  if (god_fenimyr.blessing_uses <= 0) return;
  print(dye_light_blue("Fenimyr's blessing reduces the damage you take.\n"));
  god_fenimyr.blessing_uses -= 1;
  int& taken = combat_rolls.player_damage_taken;
  taken -= god_fenimyr.devotion / 3;
  // A devotion of 9 takes off 3, so 2 damage would become -1 and is lifted to 1.
  if (taken < 1) taken = 1;
}

void clear_monster_buff_damage() {
  fight_state.monster_buff_damage = 0;
  if (world.gm_mode == 1) print(dye_purple("monster buff damage XafterX = "), dye_purple_int(0), "\n");
}

// Both stances end even when the player has no shield. Strength is not lowered here but in
// shield_takes_hit.
void shield_check() {
  fight_state.dodge_stance = "no";
  fight_state.parry_stance = "no";
  if (player.shields <= 0) return;
  print("Your shield took the damage.\n");
  fight_state.shield_hit = "yes";
}

void shield_takes_hit() {
  --player.shields;
  fight_state.shield_hit = "reset";
  print("Your shield strength = ", player.shields, "\n");
}

void take_damage() {
  if (combat_rolls.player_damage_taken <= 0) combat_rolls.player_damage_taken = 1;
  player.health -= combat_rolls.player_damage_taken;
  balance_wear(2);
}

void take_minimal_damage() {
  // Replaces whatever damage was worked out before.
  combat_rolls.player_damage_taken = 1;
  player.health -= 1;
  balance_wear(1);
}

int player_death_check() {
  if (player.health > 0) return 0;
  // Health below zero is brought up to 0, and 2 reports the death.
  player.health = 0;
  return 2;
}

// The same test as hidden_engaged_blocks, but silent and for one family; a family without hiding
// kinds gives false.
bool engaged_hidden_in(CreatureFamily family) {
  for (const HidingKind& k : hiding_kinds) {
    if (k.family != family) continue;
    for (const CreatureRecord& r : kind_pool(k.family, k.kind_index))
      if (r.engaged == "yes" && r.hide_state == 2) return true;
  }
  return false;
}

// The returned value is dropped in both, so a refusal is seen only through unseen_target_refused.
void hidden_target_blocks_advance() { hidden_engaged_blocks("You can not advance on what you can not see.\n"); }
void hidden_target_blocks_attack() { hidden_engaged_blocks("You can not attack what you can not see.\n"); }
