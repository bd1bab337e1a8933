// Passes the skill training alchemy runs: Forage against the area searched, Alchemy at the mortar and cauldron,
// Appraisal after a herb or potion appraisal, and whether a fight runs for the grey potions.
#include "alchemy/alchemy_links.h"
#include "character/training.h"
#include "combat/fight_state.h"

namespace {
const bool set = [] {
  alchemy_links().train_forage = [](int difficulty) {
    training.forage_chance_failure = difficulty;
    train_forage();
  };
  alchemy_links().train_alchemy = train_alchemy;
  alchemy_links().in_combat = [] { return fight_state.in_combat_state != 1; };
  alchemy_links().train_appraisal = [](int reference) {
    training.appraisal_training_value = reference;
    train_appraisal();
  };
  return true;
}();
}  // namespace
