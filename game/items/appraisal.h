// The appraisal roll and its waits, shared by every appraisal: of items, herbs and potions.
#pragma once

struct AppraisalRolls {
  int herb_appraisal_mode = 1;  // 2 asks the next roll for the alchemy bonus
  int appraisal_roll = 0;
  int appraisal_tier = 1;  // the length of the wait of appraisal_timing
};
extern AppraisalRolls appraisal_rolls;

void appraisal_roll_calc();
void appraisal_timing();
void appraisal_failed();
