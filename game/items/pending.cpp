// Routines of the items subsystems that other subsystems call before they are built.
#include "items/appraisal.h"
#include "world/state.h"

BRV_STATE(AppraisalRolls, appraisal_rolls)

void appraisal_roll_calc() { appraisal_rolls.herb_appraisal_mode = 1; }
void appraisal_timing() {}
void appraisal_failed() {}
