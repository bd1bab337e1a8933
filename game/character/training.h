// Skill training: the one rule every practised skill runs, its named steps, the class tier bonus and the group totals.
#pragma once

#include <cstdint>

struct TrainingState {
  int skill_gain = 0;
  int skill_tier_bonus = 0;
  // Reference difficulties that exist only to feed training; callers set them just before a step.
  int weapon_training_value = 0;
  int armour_training_value = 0;
  int magic_training_value = 0;
  int climbing_training_value = 0;
  int disarm_training_value = 0;
  int first_aid_training_value = 0;
  int lockpick_training_value = 0;
  int perception_training_value = 0;
  int swimming_training_value = 0;
  int appraisal_training_value = 0;
  int animal_lore_training_value = 0;
  int trading_training_value = 0;
  int scholarship_training_value = 0;
  // Difficulties other routines leave here for the step that follows them.
  int forage_chance_failure = 0;
  int farming_difficulty = 1;
  int spell_difficulty = 0;
  int weapon_training_skip = 1;     // 2: the next landed hit trains nothing (a spell was cast)
  int spellbook_study_penalty = 1;  // 2: the next spell training yields 4 less
  int weapon_skills_total = 0;
  int defensive_skills_total = 0;
  int general_skills_total = 0;
  int lore_skills_total = 0;
  int magic_skills_total = 0;
};
extern TrainingState training;

void weapon_skill_tier_bonus();
void defensive_skill_tier_bonus();
void general_skill_tier_bonus();
void lore_skill_tier_bonus();
void magic_skill_tier_bonus();

void weapon_training_value_transfer();
void armour_training_value_transfer();
void train_wielded_weapon_skill();

void train_backstab();
void train_blaster();
void train_blunt();
void train_daggers();
void train_heavy_blaster();
void train_heavy_crossbow();
void train_large_axe();
void train_light_crossbow();
void train_longbow();
void train_one_handed_edged();
void train_polearms();
void train_shortbow();
void train_small_axe();
void train_unarmed();
void train_evasion();
void train_parry();
void train_light_armour();
void train_medium_armour();
void train_heavy_armour();
void train_massive_armour();
void train_small_shield();
void train_large_shield();
void train_climbing();
void train_disarm();
void train_first_aid();
void train_forage();
void train_hiding();
void train_lockpick();
void train_perception();
void train_sneak();
void train_stealing();
void train_swimming();
void train_alchemy();
void train_appraisal();
void train_scholarship();
void train_trading();
// Practice after a purchase or a sale, sized by the price (a sale of exactly 1000 counts with the dear ones).
void train_trading_on_buy(std::int64_t price);
void train_trading_on_sell(std::int64_t price);
void train_farming();
void train_animal_lore();
void train_fire_magic();
void train_holy_magic();
void train_earth_magic();
void train_shadow_magic();
void train_wind_magic();
void train_spirit_magic();
void train_fire_magic_spell();
void train_holy_magic_spell();
void train_earth_magic_spell();
void train_shadow_magic_spell();
void train_wind_magic_spell();
void train_spirit_magic_spell();

void sum_weapon_skills();
void sum_defensive_skills();
void sum_general_skills();
void sum_lore_skills();
void sum_magic_skills();
void sum_skill_groups();
