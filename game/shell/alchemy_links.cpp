// Passes the skill training alchemy runs: Forage against the area searched, Alchemy at the mortar and cauldron.
#include "alchemy/alchemy_links.h"
#include "character/training.h"

namespace {
const bool set = [] {
  alchemy_links().train_forage = [](int difficulty) {
    training.forage_chance_failure = difficulty;
    train_forage();
  };
  alchemy_links().train_alchemy = train_alchemy;
  return true;
}();
}  // namespace
