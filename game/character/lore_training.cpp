// The lore skills' training that the study commands use, plugged into them from here.
#include "character/training.h"
#include "combat/study.h"

namespace {

// Maps a lore skill to its stored training value and to its training function, so the study
// commands can work by skill alone; scholarship is also the fallback of the reference lookup.
int& reference_of(LoreSkill skill) {
  switch (skill) {
    case LoreSkill::animal_lore: return training.animal_lore_training_value;
    case LoreSkill::appraisal: return training.appraisal_training_value;
    case LoreSkill::scholarship: break;
  }
  return training.scholarship_training_value;
}

void set_reference(LoreSkill skill, int difficulty) { reference_of(skill) = difficulty; }

void train(LoreSkill skill) {
  switch (skill) {
    case LoreSkill::animal_lore: train_animal_lore(); return;
    case LoreSkill::appraisal: train_appraisal(); return;
    case LoreSkill::scholarship: train_scholarship(); return;
  }
}

// Constructing this object hands both functions over, in the order set_reference, then train.
const LoreTrainingPlug plug({set_reference, train});

}  // namespace
