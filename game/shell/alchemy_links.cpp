// Passes the Forage skill's training into the forage search, against the difficulty of the area searched.
#include "alchemy/alchemy_links.h"
#include "character/training.h"

namespace {
const bool set = [] {
  alchemy_links().train_forage = [](int difficulty) {
    training.forage_chance_failure = difficulty;
    train_forage();
  };
  return true;
}();
}  // namespace
