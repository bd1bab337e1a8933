// The orks' own steps: the scouts' damage, the berserker's rage, the shaman's heal, the warlock's spells, the assassin's hiding.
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
#include "text/prompts.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;

// Indices inside the ork family, matching the order of the rows in ork_kinds.cpp. The two hell
// kinds count inside the demon family, which is why scout and hell_hound can both be 2.
constexpr int scout = 2;
constexpr int berserker = 4;
constexpr int shaman = 6;
constexpr int warlock = 9;
constexpr int hell_hound = 2;
constexpr int hell_stalker = 5;

// A shaman's or warlock's turn ends after a cast, whoever left the flag at 2.
int end_turn_after_cast() {
  if (fight_state.monster_spell_cast != 2) return 1;
  current_creature->turn_state = 3;
  // Cleared here so that the next caster's steps do not take this cast for their own.
  fight_state.monster_spell_cast = 1;
  return 2;
}

// Hands out a reference into the pool, so what arrive writes changes the demon itself.
CreatureRecord& demon(int kind_index, int instance) { return kind_pool(F::demon, kind_index)[instance]; }
bool here(const CreatureRecord& r) { return r.room == world.location; }
// Two hounds and one stalker are the most a warlock can have beside it. ork_warlock_spells uses
// this to roll again when a summon could bring nobody.
bool all_summons_here() {
  return here(demon(hell_hound, 0)) && here(demon(hell_hound, 1)) && here(demon(hell_stalker, 0));
}

void debug_warlock_charges() {
  if (world.gm_mode == 1)
    print(dye_red("charges for warlock 1a = "), dye_red_int(kind_pool(F::ork, warlock)[0].spell_charges), "\n");
}

void debug_charges_before_cast() {
  if (world.gm_mode == 1)
    print(dye_aqua("WARLOCK CASTING - SPELL CHARGES (before cast) = "),
          dye_aqua_int(kind_pool(F::ork, warlock)[0].spell_charges), "\n");
}

void incantation() {
  print(dye_light_blue(
      "The ork warlock utters a guttural incantation, summoning a demonic entity to aid them in battle."));
  for (int i = 0; i < 3; ++i) {
    timed_pause(1);
    print(".");
  }
  print("\n");
}

// Moving the demon into the player's room is what marks it as summoned, since here() compares
// rooms. The cast flag set last stops ork_warlock_spells and then lets end_turn_after_cast close
// the turn.
void arrive(CreatureRecord& summoned, int charges, const ColouredText& line) {
  incantation();
  print(line);
  summoned.room = world.location;
  summoned.readiness = 20;
  spend_charges(F::ork, warlock, charges);
  fight_state.monster_special_done = 2;
  fight_state.monster_spell_cast = 2;
}

// A summon that draws leaves its own draw in `roll`: a failed one hands it on to pick the next spell.
void ork_warlock_summon(int& roll) {
  if (all_summons_here()) return;
  if (world.gm_mode == 1) print(dye_aqua("WARLOCK CASTING - DEMON SUMMON SPELL\n"));
  debug_warlock_charges();
  if (!acting_caster(F::ork, warlock, 2)) return;
  // Overwrites the caller's roll. A 0 or 1 asks for a hound, a 2 for the stalker; if that demon is
  // already here, a 2 goes on to be a chaos bolt, while a 0 or 1 ends the attempt.
  roll = platform::rand() % 3;
  if (roll <= 1 && (!here(demon(hell_hound, 0)) || !here(demon(hell_hound, 1)))) {
    debug_charges_before_cast();
    if (!acting_caster(F::ork, warlock, 1)) return;
    // Slot 0 is filled first. The condition above guarantees that one of the two is away, so a
    // hound already present is never summoned again.
    CreatureRecord& hound = here(demon(hell_hound, 0)) ? demon(hell_hound, 1) : demon(hell_hound, 0);
    arrive(hound, 1,
           dye_light_red("A terrifying hell hound materializes beside the ork warlock, ready to wreak havoc on its "
                         "enemies!\n"));
  } else if (roll == 2 && !here(demon(hell_stalker, 0))) {
    debug_charges_before_cast();
    if (!acting_caster(F::ork, warlock, 2)) return;
    arrive(demon(hell_stalker, 0), 2,
           dye_red("A midnight black portal oozing blood appears beside the warlock and a monstrous hell stalker steps "
                   "through!\n"));
  }
}

void ork_warlock_chaos_bolt() {
  // A reference, so the halving below also reaches the shared spell damage field.
  int& damage = fight_state.monster_spell_damage;
  damage = platform::rand() % 9 + 10;
  // Dexterity and a dodge help, but armour is subtracted and makes the bolt harder to evade.
  fight_state.spell_save = platform::rand() % 11 + player.dex_bonus - player.armour + (dodging_this_round() ? 2 : 0);
  fight_state.spell_save_difficulty = 8;
  // An 8 fails; it takes a 9. The 8 stands here and in spell_save_difficulty, so the two must
  // change together.
  const bool saved = fight_state.spell_save > 8;
  // Integer halving: a draw of 5 makes 15 damage, and a save brings it to 7.
  if (saved) damage /= 2;
  print(dye_light_blue("The ork warlock hurls a bolt of chaotic energy at you, it ignores your armour dealing "),
        dye_red_int(damage), dye_red(" damage!\n"));
  if (saved) print("You managed to evade some of the damage!\n");
  // Taken straight from health, so the player's shields neither absorb the bolt nor lose points.
  player.health -= damage;
  fight_state.monster_spell_cast = 2;
  fight_state.monster_special_done = 2;
  spend_charges(F::ork, warlock, 1);
}

// Drains 9 to 16, or 4 to 8 after a save. A saved drain therefore cannot reach the 10 that earns
// the warlock a charge.
void ork_warlock_mana_drain() {
  int drain = platform::rand() % 8 + 9;
  fight_state.spell_save = platform::rand() % 11 + player.int_bonus + player.wis_bonus;
  fight_state.spell_save_difficulty = 8;
  const bool saved = fight_state.spell_save > 8;
  if (saved) drain /= 2;
  print(dye_light_blue("The ork warlock casts a draining spell, siphoning and draining "), dye_red_int(drain),
        dye_red(" mana!\n"));
  if (saved) print("Due to your intelligence and wisdom, you managed to block some of the mana drain.\n");
  if (drain > 9) {
    // A negative cost gives a charge back: 2 becomes 3. The test uses the rolled drain, not the
    // mana the player really had.
    spend_charges(F::ork, warlock, -1);
    print(dye_light_green(
        "The ork warlock feels revitalized as some of its mana is restored, gaining an additional spell charge!\n"));
  }
  // The caller asks for at least 10 mana, but the drain can be 16, so the result is held at zero.
  player.mana = std::max(0, player.mana - drain);
  fight_state.monster_spell_cast = 2;
  fight_state.monster_special_done = 2;
}

// Heals the first match, by kind from 1 to 9 and then by instance; kind 0 is not searched. The
// outcome goes back through shared state: the cast flag at 2 means someone was healed, and
// initiator_type_name holds who. Without a match neither is touched.
void ork_shaman_heal(int heal) {
  for (int k = 1; k < 10; ++k)
    for (CreatureRecord& r : kind_pool(F::ork, k)) {
      if (!here(r) || r.present != 1 || r.health > r.health_max / 2) continue;
      // Not capped at the maximum: 10 of 20 health plus 4 and a bonus of 8 gives 22.
      r.health += heal + fight_state.heal_bonus;
      world.initiator_type_name = r.name;
      fight_state.monster_spell_cast = 2;
      return;
    }
}

}  // namespace

void ork_scout_extra_damage() {
  if (!acting_caster(F::ork, scout)) return;
  fight_state.monster_extra_damage = platform::rand() % 4;
  if (world.gm_mode == 1)
    print(dye_light_purple("rng RANGED damage = "), dye_light_purple_int(fight_state.monster_extra_damage), "\n");
}

void ork_scout_melee_penalty() {
  if (acting_caster(F::ork, scout, 0, 1)) combat_rolls.player_damage_taken -= 3;
}

// Follows the same pattern as the ogres' rage: next to the player, at a third of health or less,
// with a charge left and an even roll. The charge check stands apart, so the developer line
// appears even for a berserker that has none.
void ork_berserker_buffs() {
  for (CreatureRecord& r : kind_pool(F::ork, berserker)) {
    if (r.turn_state != 5 || r.distance > 1 || r.health > r.health_max / 3) continue;
    if (world.gm_mode == 1) print(dye_light_aqua("BERSERKER BUFFS\n"));
    if (r.spell_charges < 1) continue;
    if (platform::rand() % 2 != 0) continue;
    print(
        dye_light_red("The ork berserker roars in fury, his muscles bulging as he enters a berserk state, increasing "
                      "his damage!\n"));
    fight_state.monster_buff_damage = 6;
    --r.spell_charges;
  }
}

void ork_berserker_buffs_step() { ork_berserker_buffs(); }

int ork_berserker_steps() {
  ork_berserker_buffs();
  return 1;
}

void ork_shaman_spells() {
  // One chance in six, drawn before the shaman is looked up, so the roll is used even when nobody
  // can cast.
  if (platform::rand() % 6 != 0) return;
  if (world.gm_mode == 1)
    print(dye_aqua("SHAMAN CASTING - SPELL CHARGES (before cast) = "),
          dye_aqua_int(kind_pool(F::ork, shaman)[0].spell_charges), "\n");
  if (!acting_caster(F::ork, shaman, 1)) return;
  // Must be set before the heal, which adds it to the draw of 0 to 4 for a total of 8 to 12.
  fight_state.heal_bonus = 8;
  ork_shaman_heal(platform::rand() % 5);
  if (fight_state.monster_spell_cast != 2) return;
  print(dye_light_blue("The ork shaman growls and waves a hand at the " + world.initiator_type_name +
                       ", a green glow heals some of its wounds.\n"));
  spend_charges(F::ork, shaman, 1);
  fight_state.monster_special_done = 2;
  fight_state.heal_bonus = 1;
}

int ork_shaman_steps() {
  ork_shaman_spells();
  return end_turn_after_cast();
}

// Draws 0 to 5: 0 and 1 try a summon, 2 and 3 the bolt, 4 the drain, 5 nothing. The blocks are
// separate ifs and not a chain, so that a summon that brought nobody can fall into the bolt with
// its new roll.
void ork_warlock_spells() {
  for (;;) {
    int roll = platform::rand() % 6;
    if (world.gm_mode == 1) print(dye_red("rolln for SPELL CAST = "), dye_red_int(roll), "\n");
    if (roll <= 1) {
      const CreatureRecord* caster = acting_caster(F::ork, warlock);
      // Summoning is for a warlock with at least 3 charges and a demon still to bring; otherwise
      // another spell is rolled.
      if (all_summons_here() || !caster || caster->spell_charges <= 2) continue;
      ork_warlock_summon(roll);
      if (fight_state.monster_spell_cast == 2) return;
    }
    if (roll == 2 || roll == 3) {
      // A hidden player ends the attempt here without a new roll. Summons come earlier and are
      // still possible.
      if (world.hidden == 2) return;
      if (acting_caster(F::ork, warlock, 1)) ork_warlock_chaos_bolt();
      if (fight_state.monster_spell_cast == 2) return;
    }
    if (roll != 4) return;
    const CreatureRecord* caster = acting_caster(F::ork, warlock);
    // A warlock with 6 or more charges has no need of the drain and rolls again.
    if (caster && caster->spell_charges >= 6) continue;
    if (world.hidden == 2 || player.mana < 10) return;
    if (acting_caster(F::ork, warlock, 1)) ork_warlock_mana_drain();
    debug_warlock_charges();
    return;
  }
}

int ork_warlock_steps() {
  ork_warlock_spells();
  return end_turn_after_cast();
}

int ork_assassin_hide_step() { return creature_hide_step(4); }
