// The routines of higher folders that alchemy runs, passed in by their owners so that alchemy never includes them.
#pragma once

struct AlchemyLinks {
  void (*train_forage)(int difficulty) = nullptr;  // the Forage skill, trained against this difficulty
  void (*train_alchemy)() = nullptr;               // the Alchemy skill, against the brew's difficulty
  bool (*in_combat)() = nullptr;                   // a fight is running
};

AlchemyLinks& alchemy_links();
