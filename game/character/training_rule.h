// The shared training rule that every named training step runs with its own skill, reference and hooks.
#pragma once

#include "world/skill_table.h"

// Gains added to the mind's gain in the bands 2R to 3R, R to 2R and below R.
struct BandGains {
  int top = 0;
  int middle = 1;
  int low = 2;
};

struct TrainingRule {
  const SkillEntry* skill;
  BandGains gains;
  void (*after_reset)() = nullptr;  // once the gain is cleared, before the band
  void (*adjust)() = nullptr;       // after the class bonus, before a negative gain is raised to 0
  void (*report)() = nullptr;       // once the gain is final
};

void run_training_rule(const TrainingRule& rule, int reference);
void run_tier_bonus(SkillSet group);
