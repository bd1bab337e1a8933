// The creature abilities' shared routines: finding the acting caster, spending charges, the bolt and the losses.
#include <algorithm>

#include "combat/abilities.h"
#include "combat/fight_state.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"

// Gives creature abilities their common steps, working on the shared `player`, `world` and
// `fight_state`. The bolt writes its damage and save into `fight_state`, and the armour bonus and
// the shield read or change them there, so both must be set before those helpers run. Acting
// creatures are the ones with turn state 5.
CreatureRecord* acting_caster(CreatureFamily family, int kind_index, int charges, int max_distance) {
  return acting_caster(family, kind_index, [&](const CreatureRecord& r) {
    return r.spell_charges >= charges && r.distance <= max_distance;
  });
}

void spend_charges(CreatureFamily family, int kind_index, int n) {
  for (CreatureRecord& r : kind_pool(family, kind_index))
    if (r.turn_state == 5) r.spell_charges -= n;
}

void clamp_stamina_and_mana() {
  if (player.stamina < 1) player.stamina = 0;
  if (player.mana < 1) player.mana = 0;
}

// Shields above zero take the whole blow, however small they are: 3 shields against 7 damage end
// at 0 and health is untouched.
void shield_absorbs_special_damage() {
  if (player.shields > 0) {
    print(dye_blue("Your shield absorbs the damage.\n"));
    player.shields = std::max(0, player.shields - fight_state.monster_spell_damage);
    return;
  }
  player.health -= fight_state.monster_spell_damage;
}

// Adds to the save already rolled. The division drops the remainder, so massive armour skill 29
// gives 1 and 30 gives 2.
void armour_skill_save_bonus() {
  switch (world.armour_type) {
    case 2: fight_state.spell_save += player.skill_light_armour / 8; break;
    case 3: fight_state.spell_save += player.skill_medium_armour / 10; break;
    case 4: fight_state.spell_save += player.skill_heavy_armour / 12; break;
    case 5: fight_state.spell_save += player.skill_massive_armour / 15; break;
    default: break;
  }
}

bool dodging_this_round() { return fight_state.combat_input_line == "dodge"; }

void creature_bolt(const BoltRow& bolt, CreatureFamily family, int kind_index) {
  int& damage = fight_state.monster_spell_damage;
  damage = platform::rand() % bolt.die + bolt.base;
  fight_state.spell_save = platform::rand() % 11 + player.dex_bonus - player.armour;
  fight_state.spell_save_difficulty = bolt.difficulty;
  armour_skill_save_bonus();
  if (dodging_this_round()) fight_state.spell_save += 2;
  if (world.gm_mode == 1) print(dye_red_on_blue(bolt.debug_label), dye_red_on_blue_int(fight_state.spell_save), "\n");
  // A save equal to the difficulty fails.
  const bool saved = fight_state.spell_save > fight_state.spell_save_difficulty;
  if (saved) damage /= 2;
  // Resistance comes off after the halving: 7 becomes 3, and a resistance of 1 leaves 2. The floor
  // of 0 keeps a high resistance from healing the player.
  damage = std::max(0, damage - player.*bolt.resistance);
  print(dye_light_blue(bolt.lead_in), dye_red_int(damage), dye_red(" damage!\n"));
  if (saved) print("You managed to evade some of the damage!\n");
  shield_absorbs_special_damage();
  fight_state.monster_spell_cast = 2;
  spend_charges(family, kind_index, 1);
}
