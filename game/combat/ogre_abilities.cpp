// The ogres' own steps: the rage of three kinds with the roars that stun, the warlord's potion and the mage's earth spells.
#include <array>
#include <string>

#include "combat/abilities.h"
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "combat/kind_hooks.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/creatures.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;

// Kind indices inside the humanoid family. The brute and warrior have no constant; their 5 and 6
// are written straight into the rage rows below.
constexpr int dark_elf = 3;
constexpr int ogre_mage = 7;
constexpr int ogre_warlord = 8;

// The roar of a rage that can stun the player: the difficulty, the stun's turns and its line.
struct Roar {
  // A save equal to the difficulty already resists, so the stun needs a strictly lower one.
  int difficulty;
  int turns;
  // When set, roar_stun returns before it draws, so a player already stunned costs no roll and
  // keeps the turns left.
  bool only_when_not_stunned;
  std::string_view debug_label;
  std::string_view line;
};

// One raging kind: reach, health divisor, roll, bonus and the roar after it, if any.
struct Rage {
  int kind_index;
  std::string_view name;
  int reach;
  // Integer divisor of health_max: with 60 and a divisor of 3 the rage opens at 20 health, and 21
  // is still too healthy.
  int divisor;
  // The rage breaks out on a roll of 0, so a die of 3 means one chance in three and a die of 2 an
  // even chance.
  int die;
  // Stored as the new buff, not added to the one already there.
  int bonus;
  // Null for a kind that rages without stunning; rage tests it before the call.
  const Roar* roar;
  std::string_view debug_label;
  std::string_view roll_label = "";  // the developer line with the rage roll, empty for none
};

// With no bonuses, rolls 0 to 4 of 0 to 8 stun. This roar also rolls against a player who is
// already stunned, and a failed save then sets the turns to 1.
constexpr Roar warrior_roar{5, 1, false, "OGRE WARRIOR STUN = ",
                            "The ogre warrior's roar is filled with such rage it causes you to be stunned!\n"};
// With no bonuses only an 8 resists. In exchange the roar leaves an already stunned player alone.
constexpr Roar warlord_roar{8, 2, true, "OGRE warlord STUN = ",
                            "The ogre warlord's roar makes your brain skip a beat, causing you to be stunned!\n"};
// Ends before roll_label, which keeps its empty default, so the brute's roll is not printed in gm
// mode.
constexpr Rage brute_rage{5, "ogre brute", 1, 3, 3, 6, nullptr, "OGRE BRUTE BUFFS\n"};
constexpr Rage warrior_rage{
    6, "ogre warrior", 1, 3, 3, 7, &warrior_roar, "OGRE WARRIOR BUFFS\n", "ROLLN OGRE WARRIOR BUFF = "};
// The easiest rage to trigger: distance 2 instead of 1, half health instead of a third, and an
// even roll.
constexpr Rage warlord_rage{
    ogre_warlord, "ogre warlord", 2, 2, 2, 10, &warlord_roar, "OGRE warlord BUFFS\n", "ROLLN OGRE warlord BUFF = "};

void roar_stun(const Roar& roar) {
  // In player_stunned 1 stands for free and 2 for stunned, so the test is against 1 and not
  // against zero.
  if (roar.only_when_not_stunned && fight_state.player_stunned != 1) return;
  const int save = platform::rand() % 9 + player.con_bonus + player.spirit_resistance;
  if (world.gm_mode == 1) print(dye_light_blue(roar.debug_label), dye_light_blue_int(save), "\n");
  if (save >= roar.difficulty) return;
  fight_state.player_stunned = 2;
  fight_state.stun_turns = roar.turns;
  print(dye_light_red(roar.line));
}

// Goes through the whole pool of the kind, so several ogres can rage in one call, each with its
// own roll and charge. The numbers and texts come from the row; a new raging kind needs a row and
// no new loop.
void rage(const Rage& k) {
  if (world.gm_mode == 1) print(dye_light_aqua(k.debug_label));
  for (CreatureRecord& r : kind_pool(F::humanoid, k.kind_index)) {
    // All gates come before the draw, so an ogre that cannot rage uses up no roll. Each rage costs
    // a spell charge, hence the check for at least one.
    if (r.turn_state != 5 || r.distance > k.reach || r.health > r.health_max / k.divisor || r.spell_charges < 1)
      continue;
    const int roll = platform::rand() % k.die;
    if (world.gm_mode == 1 && !k.roll_label.empty()) print(dye_light_red(k.roll_label), roll, "\n");
    if (roll != 0) continue;
    // The name is made a std::string first because a literal cannot be joined to a string_view
    // with plus.
    print(dye_light_red("The " + std::string(k.name) +
                        " roars in rage, his muscles bulging as he enters a berserk state, increasing his damage!\n"));
    // If a second ogre of the pool rages, it writes the same bonus again; the damage does not
    // stack.
    fight_state.monster_buff_damage = k.bonus;
    if (k.roar) roar_stun(*k.roar);
    // The charge goes once the rage has started, whether or not the roar stunned.
    --r.spell_charges;
  }
}

// The first warlord in pool order that qualifies drinks, and the return stops the others from
// drinking in the same call.
void ogre_warlord_potion() {
  const auto warlords = kind_pool(F::humanoid, ogre_warlord);
  for (std::size_t i = 0; i < warlords.size(); ++i) {
    CreatureRecord& r = warlords[i];
    if (r.turn_state != 5 || r.potions < 1 || r.health > r.health_max / 3) continue;
    print(dye_light_aqua(
        "The Ogre Warlord takes a potion from a grubby pouch and drinks it all down, restoring health.\n"));
    // The first instance draws for 10 to 16 points, while the others get a flat 15 and draw
    // nothing. Queued rolls in a test therefore depend on which instance drinks.
    r.health += i == 0 ? 10 + platform::rand() % 7 : 15;
    --r.potions;
    return;
  }
}

// A roll of the player's against a spell of the mage's; true when the player resisted.
bool resists(int roll_bonus, int difficulty, std::string_view debug_label) {
  const int save = platform::rand() % 9 + roll_bonus;
  if (world.gm_mode == 1) print(dye_light_blue(debug_label), dye_light_blue_int(save), "\n");
  // Meeting the difficulty counts as resisting, the same boundary roar_stun uses.
  return save >= difficulty;
}

// Shared by the tremor and the bolt when the save fails. It replaces any stun turns left instead
// of adding to them.
void stun_and_hurt(int turns, int damage) {
  fight_state.player_stunned = 2;
  fight_state.stun_turns = turns;
  player.health -= damage;
}

// The developer's view of the tremor: the first mage's charges and distance, and whether a spell went off.
void tremor_debug(std::string_view label, int value) {
  if (world.gm_mode == 1) print(dye_light_aqua(label), dye_light_aqua_int(value), "\n");
}

// Returns true only when the spell went off. On false nothing was spent or hurt, and
// ogre_mage_spells ends its attempt with the no-spell line.
bool ogre_mage_tremor() {
  if (world.gm_mode == 1) print(dye_light_aqua("OGRE MAGE TREMOR\n"));
  // Read for the developer lines alone; whether the spell is cast depends on the lookup below, not
  // on this record.
  const CreatureRecord& first = creature_instance(F::humanoid, ogre_mage, 0);
  tremor_debug("OGRE MAGE-1a CHARGES = ", first.spell_charges);
  tremor_debug("OGRE MAGE-1a DISTANCE = ", first.distance);
  if (!acting_caster(F::humanoid, ogre_mage, 0, 3)) {
    fight_state.monster_spell_cast = 1;
    tremor_debug("OGRE MAGE SPELL WAS CAST = ", fight_state.monster_spell_cast);
    return false;
  }
  spend_charges(F::humanoid, ogre_mage, 1);
  fight_state.monster_spell_cast = 2;
  tremor_debug("OGRE MAGE SPELL WAS CAST = ", fight_state.monster_spell_cast);
  print(dye_light_red(
      "The ogre mage slams his staff into the ground, causing a violent tremor and earth spikes under you!\n"));
  // With no bonuses a 7 or 8 resists, two rolls in nine. Resisting still costs 2 health; failing
  // costs 4 and two turns of stun.
  if (resists(player.con_bonus + player.dex_bonus + player.earth_resistance, 7, "OGRE MAGE TREMBOR STUN = ")) {
    player.health -= 2;
    print(dye_light_red("The tremor was strong enough to damage you but you manage to keep your footing!\n"));
  } else {
    stun_and_hurt(2, 4);
    print(dye_light_red("The tremor was strong enough to stun and damage you!\n"));
  }
  return true;
}

// Has no caster check of its own and spends a charge at once, so it relies on ogre_mage_spells
// having turned away a mage without charges.
void ogre_mage_earth_grab() {
  if (world.gm_mode == 1) print(dye_light_aqua("OGRE MAGE EARTH GRAB\n"));
  spend_charges(F::humanoid, ogre_mage, 1);
  fight_state.monster_spell_cast = 2;
  fight_state.monster_special_done = 2;
  print(
      dye_light_red("The ogre mage casts earth grab, causing the ground around you to erupt and hold you in place!\n"));
  if (resists(player.str_bonus + player.dex_bonus + player.earth_resistance, 7,
              "OGRE MAGE EARTH GRAB ESCAPE ROLL = ")) {
    print(dye_light_green("You manage to break free from the earth's grasp!\n"));
    // Both outcomes write both fields, so breaking free also ends a hold from an earlier cast.
    // Here 1 is free and 2 is held.
    fight_state.player_held = 1;
    fight_state.held_turns = 0;
  } else {
    print(dye_light_red("You struggle against the earth but fail to break free!\n"));
    fight_state.player_held = 2;
    fight_state.held_turns = 3;
  }
}

void ogre_mage_earth_bolt() {
  if (world.gm_mode == 1) print(dye_light_aqua("OGRE MAGE EARTH BOLT\n"));
  spend_charges(F::humanoid, ogre_mage, 1);
  fight_state.monster_spell_cast = 2;
  print(dye_light_red("The ogre mage hurls a chunk of earth at you!\n"));
  // The easiest of the three saves at difficulty 6, but it counts fewer bonuses: with none, rolls
  // 6 to 8 resist.
  if (resists(player.dex_bonus + player.earth_resistance, 6, "OGRE MAGE EARTH BOLT STUN = ")) {
    player.health -= 2;
    print(dye_light_red("The earth bolt hits you but you manage to resist the stun!\n"));
  } else {
    stun_and_hurt(1, 4);
    print(dye_light_red("The earth bolt hits you and stuns you!\n"));
  }
}

// Draws 0 to 5: 1 is the tremor, 2 the earth grab, 3 and 4 the bolt, 0 and 5 nothing.
void ogre_mage_spells() {
  if (world.gm_mode == 1) print(dye_light_aqua("OGRE MAGE SPELLS\n"));
  if (acting_caster(F::humanoid, ogre_mage, [](const CreatureRecord& r) { return r.spell_charges <= 0; })) return;
  for (;;) {
    const int roll = platform::rand() % 6;
    if (world.gm_mode == 1) print(dye_red_on_blue("rolln for SPELL CAST = "), dye_red_on_blue_int(roll), "\n");
    if (roll == 1 && ogre_mage_tremor()) return;
    // Grab and bolt need a visible player, so against a hidden one they are rolled again. The
    // tremor is tested above this line and can still strike. The loop ends because 0, 1 and 5 all
    // lead to a return.
    if (roll >= 2 && roll <= 4 && world.hidden == 2) continue;
    if (roll == 2) return ogre_mage_earth_grab();
    if (roll == 3 || roll == 4) return ogre_mage_earth_bolt();
    if (world.gm_mode == 1) print(dye_red_on_blue("NO SPELL WAS CAST"), "\n");
    return;
  }
}

}  // namespace

int ogre_brute_steps() {
  rage(brute_rage);
  return 1;
}

int ogre_warrior_steps() {
  rage(warrior_rage);
  return 1;
}

// The potion comes first and can call off the rage. With 60 maximum health, a first warlord at 20
// who drinks for 16 stands at 36, above the limit of 30; one who drinks for 10 stands at 30 and
// may still rage.
int ogre_warlord_steps() {
  ogre_warlord_potion();
  rage(warlord_rage);
  return 1;
}

int ogre_mage_steps() {
  ogre_mage_spells();
  return 1;
}

int dark_elf_hide_step() { return creature_hide_step(4); }

// The dark elf is looked up first and wins if both kinds are found: 2 to 6 extra damage against
// the mage's 1 to 3. With neither, the old value stays as it was.
void humanoid_extra_damage() {
  if (acting_caster(F::humanoid, dark_elf)) fight_state.monster_extra_damage = platform::rand() % 5 + 2;
  else if (acting_caster(F::humanoid, ogre_mage)) fight_state.monster_extra_damage = platform::rand() % 3 + 1;
}

// Lowers a damage figure already stored in combat_rolls, so it has to run after that figure is
// set.
void dark_elf_melee_penalty() {
  if (acting_caster(F::humanoid, dark_elf, 0, 1)) combat_rolls.player_damage_taken -= 4;
}
