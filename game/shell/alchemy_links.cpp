// Passes the skill training alchemy runs: Forage against the area searched, Alchemy at the mortar and cauldron,
// whether a fight runs for the grey potions, and the appraisal roll the herb and potion appraisals take.
#include "alchemy/alchemy_links.h"
#include "character/training.h"
#include "combat/fight_state.h"
#include "alchemy/appraisal_roll.h"

namespace {
const bool set = [] {
  alchemy_links().train_forage = [](int difficulty) {
    training.forage_chance_failure = difficulty;
    train_forage();
  };
  alchemy_links().train_alchemy = train_alchemy;
  alchemy_links().in_combat = [] { return fight_state.in_combat_state != 1; };
  alchemy_links().appraisal_roll = [](bool alchemy_bonus) {
    appraisal.alchemy_appraisal = alchemy_bonus ? 2 : 1;
    appraisal_roll_calc();
    return appraisal.appraisal_roll;
  };
  alchemy_links().appraisal_timing = [](int tier) {
    appraisal.appraisal_tier = tier;
    appraisal_timing();
  };
  alchemy_links().appraisal_failed = appraisal_failed;
  alchemy_links().train_appraisal = [](int reference) {
    training.appraisal_training_value = reference;
    train_appraisal();
  };
  return true;
}();
}  // namespace
