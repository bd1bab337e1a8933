// The undead's own steps: banishment, the death knight's aura, the skeleton mage's spells, the drains on a hit.
#include <algorithm>
#include <array>

#include "combat/abilities.h"
#include "combat/attack.h"
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "combat/kind_hooks.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;

// These numbers pick a kind within the undead family's pools, so they must keep step with the
// order of kinds there; a shifted number would give one kind's powers to another.
constexpr int vampire_spawn = 4;
constexpr int skeleton_archer = 6;
constexpr int skeleton_mage = 7;
constexpr int mummy = 8;
constexpr int death_knight = 9;

// clang-format off
constexpr BoltRow fire_bolt{6, 4, 5, &PlayerRecord::fire_resistance,
                            "The skeleton mage hurls a fire bolt at you from its staff, dealing ",
                            "skeleton mage fire bolt spell_save = "};
// The member pointer names the resistance that belongs to this bolt, so both bolts can go through
// the same creature_bolt call.
constexpr BoltRow shadow_bolt{8, 3, 5, &PlayerRecord::shadow_resistance,
                              "The skeleton mage raises a clawed hand and hurls a swirling black shadow bolt at you, "
                              "dealing ",
                              "skeleton mage shadow bolt spell_save = "};
// clang-format on

void skeleton_mage_pushback() {
  if (world.gm_mode == 1) print(dye_yellow("GM - PUSHBACK SPELLBLOCK\n"));
  for (CreatureRecord& r : kind_pool(F::undead, skeleton_mage)) {
    // A push costs two charges and reaches only to distance 2, unlike the bolts, which are asked
    // for with a single charge.
    if (r.turn_state != 5 || r.spell_charges < 2 || r.distance > 2) continue;
    // Masking with 9 yields 0, 1, 8 or 9; without bonuses the player resists on 8 and 9.
    fight_state.spell_save = (platform::rand() & 9) + player.str_bonus + player.wind_resistance;
    if (fight_state.spell_save > 5) {
      print(
          dye_light_blue("The skeleton mage chants archaic words and weaves a hand at you, wind blasts forth but you "
                         "resist being pushed back.\n"));
    } else {
      r.distance += 2;
      // The player's own distance is kept equal to the mage's after the push. A resisted push
      // changes neither distance and costs no charges.
      player.distance = r.distance;
      r.spell_charges -= 2;
      print(dye_light_blue(
          "The skeleton mage chants archaic words and weaves a hand at you, wind blasts forth and pushes you back.\n"));
      combat_rolls.balance -= 2;
    }
    // Set for both outcomes, so a resisted push still counts as a spell cast.
    fight_state.monster_spell_cast = 2;
    if (world.gm_mode == 1) print("DISTANCE = ", player.distance, "\n");
  }
}

void skeleton_mage_spells() {
  const int roll = platform::rand() % 6;
  if (world.gm_mode == 1) print(dye_red_on_blue("rolln for SPELL CAST = "), dye_red_on_blue_int(roll), "\n");
  // Looked up once before any spell. Of the six rolls, 1 is the shadow bolt, 2 the fire bolt, 3
  // and 4 the push, and 0 and 5 cast nothing.
  const bool charged = acting_caster(F::undead, skeleton_mage, 1) != nullptr;
  if (roll == 1 && charged) creature_bolt(shadow_bolt, F::undead, skeleton_mage);
  if (roll == 2 && charged) creature_bolt(fire_bolt, F::undead, skeleton_mage);
  if (roll == 3 || roll == 4) skeleton_mage_pushback();
  if (fight_state.monster_spell_cast != 2 && world.gm_mode == 1) print(dye_red_on_blue("NO SPELL WAS CAST"), "\n");
}

void death_knight_aura() {
  if (!acting_caster(F::undead, death_knight, 0, 2)) return;
  player.health -= 3;
  player.stamina -= 3;
  player.mana -= 3;
  // The losses above are taken without a limit, so stamina 2 drops to -1 and has to be brought
  // back to 0 here.
  clamp_stamina_and_mana();
  print(dye_light_red("The death knight's aura of death saps your life, stamina and mana!\n"));
}

void vampire_spawn_drain() {
  const int drained = platform::rand() % 3 + 1;
  // The player loses 1 to 3 health before a wounded spawn is looked for. When none is found the
  // loss stands, but there is no healing and no message.
  player.health -= drained;
  CreatureRecord* spawn =
      acting_caster(F::undead, vampire_spawn, [](const CreatureRecord& r) { return r.health < r.health_max; });
  if (!spawn) return;
  // Healing stops at the maximum, so a spawn one point short gains 1 even from a drain of 3.
  spawn->health = std::min(spawn->health_max, spawn->health + drained);
  print("The vampire spawn drains life from you to heal itself!\n");
}

void ghoul_stun() {
  // One chance in six; a miss changes nothing and prints nothing.
  if (platform::rand() % 6 != 1) return;
  print(dye_light_red("The ghouls paralytic claws manage to infect you with their venom, you are stunned.\n"));
  fight_state.player_stunned = 2;
  fight_state.stun_turns = 1;
}

// The drains by kind; the kinds without one only have their losses clamped.
struct Drain {
  std::string_view kind;
  // A plain function pointer is enough because the lambdas capture nothing, and it lets them share
  // the table with named functions.
  void (*apply)();
};
constexpr std::array<Drain, 5> drains{{
    {"shadow",
     [] {
       player.stamina -= 1;
       print("You feel like some of your stamina has been drained.\n");
     }},
    {"spectre",
     [] {
       player.stamina -= 2;
       player.mana -= 1;
       print("You feel like some of your stamina and mana has been drained.\n");
     }},
    {"ghoul", ghoul_stun},
    {"vampire spawn", vampire_spawn_drain},
    {"mummy", mummy_curse_roll},
}};

}  // namespace

int undead_banishment_check() {
  CreatureRecord& x = *current_creature;
  // Returns 1 when the creature may act and 2 when its turn is lost. With two banished turns left,
  // the first call leaves 1, the second reaches 0, prints the breaking-free line and still returns
  // 2, and the third returns 1.
  if (x.banished_turns <= 0) return 1;
  print(dye_aqua("The "), dye_light_green_string(x.name), dye_aqua(" is banished and cannot do anything.\n"));
  --x.banished_turns;
  x.turn_state = 3;
  if (x.banished_turns == 0)
    print(dye_aqua("The "), dye_light_green_string(x.name), dye_aqua(" is breaking free of its banishment.\n"));
  return 2;
}

int skeleton_mage_steps() {
  if (undead_banishment_check() == 2) return 2;
  if (world.hidden == 1) {
    // Must be set before the spells, since the push passes over any mage that is not in turn state
    // 5.
    current_creature->turn_state = 5;
    skeleton_mage_spells();
  }
  return 1;
}

int death_knight_steps() {
  // The aura comes before the banishment check, so a banished knight still saps the player
  // although it loses its turn.
  death_knight_aura();
  return undead_banishment_check();
}

void undead_drain_by_type() {
  const std::string& kind = current_name(F::undead);
  if (world.gm_mode == 1) print(dye_red("undead type = "), dye_red_string(kind), "\n");
  for (const Drain& d : drains)
    if (d.kind == kind) d.apply();
  // Runs for every kind, and catches stamina or mana that a drain has pushed below its limit.
  clamp_stamina_and_mana();
}

void undead_ranged_extra_damage() {
  // The archer adds 0 to 2 and the mage 2 to 7; if neither is acting, the earlier value is left
  // alone.
  if (acting_caster(F::undead, skeleton_archer)) fight_state.monster_extra_damage = platform::rand() % 3;
  else if (acting_caster(F::undead, skeleton_mage)) fight_state.monster_extra_damage = 2 + platform::rand() % 6;
}

void undead_ranged_melee_penalty() {
  if (acting_caster(F::undead, skeleton_archer, 0, 1)) combat_rolls.player_damage_taken -= 3;
}

void mummy_curse_roll() {
  // The ceiling of 6 is enforced here, not in mummy_curse_stack_up, so a direct call to that
  // function can go beyond it.
  if (fight.mummy_curse_stack >= 6) return;
  if (!acting_caster(F::undead, mummy, 0, 1)) return;
  const int curse = platform::rand() % 7;
  if (world.gm_mode == 1) print(dye_red("rolln for MUMMY CURSE = "), dye_red_int(curse), "\n");
  if (curse != 1) return;
  const int save = platform::rand() % 9 + player.con_bonus + player.shadow_resistance;
  // The roll gives 0 to 8, so with a constitution bonus of 4 and no resistance only an 8 reaches
  // 12 and resists.
  if (save < 12) mummy_curse_stack_up();
  else print("You resist the mummy's curse.\n");
}

void mummy_curse_stack_up() {
  ++fight.mummy_curse_stack;
  if (fight.mummy_curse_stack == 2) print(dye_light_purple("You feel a dark curse upon you, sapping your strength!\n"));
  else print(dye_light_purple("The dark curse on you grows in strength!\n"));
  if (world.gm_mode == 1) print(dye_red("mummy_curse_stack = "), dye_red_int(fight.mummy_curse_stack), "\n");
}

void mummy_curse_damage_reduction() {
  // A stack of 1 means no curse and changes nothing; each step above it takes one more point. At
  // 4, damage of 2 becomes -1, with no floor applied here.
  combat_rolls.damage_dealt += 1 - fight.mummy_curse_stack;
  if (world.gm_mode == 1)
    print(dye_red("enemy_2_damage_taken after mummy curse reduction = "), dye_red_int(combat_rolls.damage_dealt), "\n");
}
