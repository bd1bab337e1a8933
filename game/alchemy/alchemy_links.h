// The routines of higher folders that alchemy runs, passed in by their owners so that alchemy never includes them.
#pragma once

#include "platform/links.h"

struct AlchemyLinks {
  void (*train_forage)(int difficulty) = nullptr;  // the Forage skill, trained against this difficulty
  void (*train_alchemy)() = nullptr;               // the Alchemy skill, against the brew's difficulty
  bool (*in_combat)() = nullptr;                   // a fight is running
  void (*train_appraisal)(int reference) = nullptr;
};

AlchemyLinks& alchemy_links();
// Appends the name of each link no owner has passed in; start-up stops on any.
void note_unset_alchemy_links(UnsetLinks& unset);
