// Studying creatures, townsfolk and pets: the command, its name table, the assessments and the verdict.
#pragma once

#include <string_view>

#include "platform/links.h"

// The last study's grades, one per assessment in the verdict (0 not assessed, else 1 to 6), and its depth 0 to 3.
struct StudyState {
  int speed_grade = 0;
  int accuracy_grade = 0;
  int damage_grade = 0;
  int toughness_grade = 0;
  int retreat_grade = 0;
  int hide_grade = 0;
  int study_depth = 0;
};
extern StudyState study_state;

// The lore skills' training, which the character folder plugs in: the reference difficulty, then the step.
enum class LoreSkill { animal_lore, appraisal, scholarship };
struct LoreTraining {
  void (*set_reference)(LoreSkill skill, int difficulty) = nullptr;
  void (*train)(LoreSkill skill) = nullptr;
};
struct LoreTrainingPlug {
  explicit LoreTrainingPlug(LoreTraining training);
};
// Appends the name of each training step the character folder has not plugged in; start-up stops on any.
void note_unset_lore_plug(UnsetLinks& unset);
void set_lore_reference(LoreSkill skill, int difficulty);
void train_lore(LoreSkill skill);

// "study <name>": the name table, then the study it leads to; "That is not here to study." for any other name.
void study_command(std::string_view name);
void study_help();
// The study of the first instance of a kind, `name` as typed.
void study_animal(std::string_view name);
void study_monster(std::string_view name);
void study_red_dragon();
void study_npc();
void study_petable_animal(std::string_view name);

// The shared pieces of every study.
void clear_assessment_flags();
// One dot a second: below 105, 70 and 35 of the gates, then the last dot and the line break.
void study_dots(int first_gate, int later_gate);
// 0 failure, then 1 to 3 at d, 2d and 3d.
int study_grade(int roll, int difficulty);

void assess_opponent_speed();
void assess_opponent_accuracy();
void assess_opponent_damage();
void assess_opponent_toughness();
void assess_retreat_chance();
void assess_hide_chance();
void assess_steal_chance();
void threat_verdict();
