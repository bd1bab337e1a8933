// The monstrous beasts' own steps: the minotaur's roar, the medusa's stare, the werewolf's wolf and the giants' rocks.
#include "combat/abilities.h"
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

// Each number is the kind's index inside its own family's pool, so 4 can be both the medusa among
// the mbeasts and the bloodeye wolf among the manimals.
constexpr int minotaur = 2;
constexpr int medusa = 4;
constexpr int werewolf = 6;
constexpr int hill_giant = 8;
constexpr int mountain_giant = 9;
constexpr int bloodeye_wolf = 4;

// The roll gives 0 to 8 before the bonuses. Without bonuses the minotaur's roar, which needs more
// than 4, is resisted on 5 to 8.
int spirit_save() {
  fight_state.spell_save = platform::rand() % 9 + player.con_bonus + player.spirit_resistance;
  return fight_state.spell_save;
}

void minotaur_roar() {
  if (platform::rand() % 2 != 1) return;
  print(dye_blue("The minotaur roars loudly, making your head vibrate and ears sting.\n"));
  // Looked up only after the roar is printed, so a minotaur without a charge still makes its noise
  // but forces no save.
  CreatureRecord* caster = acting_caster(F::mbeast, minotaur, 1);
  if (!caster) return;
  fight_state.spell_save_difficulty = 4;
  if (spirit_save() > 4) {
    print("You resisted the minotaurs roar.\n");
  } else {
    print("The minotaurs roar makes you brace yourself, you are forced to dodge on your next turn.\n");
    fight_state.forced_dodge = 2;
    fight_state.forced_dodge_turns = 1;
  }
  // The charge is spent whether or not the player resisted.
  --caster->spell_charges;
}

void medusa_stare() {
  // Tested before the dice, so a hidden or already stunned player costs no roll and sees no stare.
  if (world.hidden == 2 || fight_state.player_stunned == 2) return;
  if (platform::rand() % 6 != 1) return;
  print("The medusa snakes on its head hiss and stare at you!\n");
  // The last argument limits the reach: at distance 4 the snakes hiss, but no save follows and no
  // charge is spent.
  CreatureRecord* caster = acting_caster(F::mbeast, medusa, 1, 3);
  if (!caster) return;
  fight_state.spell_save_difficulty = 6;
  if (spirit_save() > 6) {
    print("You resisted the medusa stare.\n");
  } else {
    print(dye_blue("The medusa's stare partially petrifies you, you are stunned for "), dye_red("two turns"),
          dye_blue(" and take some damage.\n"));
    fight_state.player_stunned = 2;
    fight_state.stun_turns = 2;
    // Taken straight from health, so armour and shields do not lessen it.
    player.health -= 2;
  }
  --caster->spell_charges;
}

void werewolf_summon() {
  CreatureRecord& wolf = kind_pool(F::manimal, bloodeye_wolf)[0];
  // Only the pool's first wolf is ever called, and while it is in the room the werewolf does not
  // roll for another.
  if (wolf.room == world.location) return;
  if (platform::rand() % 4 != 0) return;
  if (world.gm_mode == 1)
    print(dye_aqua("WEREWOLF CASTING - SPELL CHARGES (before cast) = "),
          dye_aqua_int(kind_pool(F::mbeast, werewolf)[0].spell_charges), "\n");
  if (!acting_caster(F::mbeast, werewolf, 1)) return;
  print(dye_red("A snarling bloodeye wolf comes forward to fight with the werewolf.\n"));
  // Room and readiness together let the wolf take its own turn in the same enemy pass.
  wolf.room = world.location;
  wolf.readiness = 20;
  spend_charges(F::mbeast, werewolf, 1);
  fight_state.monster_special_done = 2;
  fight_state.monster_spell_cast = 2;
}

}  // namespace

int minotaur_steps() {
  minotaur_roar();
  return 1;
}

int medusa_steps() {
  medusa_stare();
  return 1;
}

int werewolf_steps() {
  werewolf_summon();
  return 1;
}

void mbeast_giant_extra_damage() {
  // One acting giant of either kind is enough; for any other creature nothing is rolled or
  // changed.
  if (!acting_caster(F::mbeast, hill_giant) && !acting_caster(F::mbeast, mountain_giant)) return;
  const int r = platform::rand() % 6 + 1;
  fight_state.monster_extra_damage = r;
  combat_rolls.player_damage_taken -= r;
}
