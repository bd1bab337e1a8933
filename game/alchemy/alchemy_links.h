// The routines of higher folders that alchemy runs, passed in by their owners so that alchemy never includes them.
#pragma once

struct AlchemyLinks {
  void (*train_forage)(int difficulty) = nullptr;  // the Forage skill, trained against this difficulty
  void (*train_alchemy)() = nullptr;               // the Alchemy skill, against the brew's difficulty
  bool (*in_combat)() = nullptr;                   // a fight is running
  // The appraisal roll, with the alchemy bonus when asked; its wait by tier; the failure's wait and lines.
  int (*appraisal_roll)(bool alchemy_bonus) = nullptr;
  void (*appraisal_timing)(int tier) = nullptr;
  void (*appraisal_failed)() = nullptr;
  void (*train_appraisal)(int reference) = nullptr;
};

AlchemyLinks& alchemy_links();
