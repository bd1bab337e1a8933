// What every appraisal shares, items and herbs alike: the roll, the tier ladder, the waiting texts and the result.
#pragma once

// The values of the appraisal in progress; the result fields live for one appraise command.
struct AppraisalState {
  int appraisal_roll = 0;
  int appraisal_tier = 0;     // 0 none, 1 to 4
  int alchemy_appraisal = 1;  // 2: the next roll takes the alchemy terms
  int appraised_value = 0;
  int appraised_size = 0;
  int appraised_weight = 0;
  int appraised_capacity = 0;
  int appraised_max = 0;
  int appraised_is_container = 0;  // 2 while a container, a healing item or a lockpick is appraised
  int appraised_is_healing = 0;
  int appraised_is_lockpick = 0;
};
extern AppraisalState appraisal;

// Leaves the roll in appraisal_roll and sets alchemy_appraisal back to 1.
void appraisal_roll_calc();
int appraisal_ring_bonus();
// The failure's dots and lines; trains nothing.
void appraisal_failed();
// The success's dots for appraisal_tier (1 to 4); trains nothing and prints no result.
void appraisal_timing();
void appraisal_reset();

// The tier a roll reaches against an item's value, 0 for a failure, with the training reference of that tier;
// `top_tier` cuts the ladder for the families with fewer tiers.
struct AppraisalTier {
  int tier = 0;
  int training_reference = 0;
};
AppraisalTier appraisal_tier_ladder(int roll, int value, int top_tier = 4);
