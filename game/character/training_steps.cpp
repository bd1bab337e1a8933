// The named training steps: one row each of skill, reference and hooks, all run by the one training rule.
#include <array>
#include <string_view>

#include "alchemy/alchemy_state.h"
#include "character/training.h"
#include "character/training_rule.h"
#include "crime/stealth.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Defines the train_ functions from a table that pairs a skill with a reference function, band
// gains and optional hooks. The macro at the end looks up its row while compiling; at run time
// run_step reads the reference and hands everything to run_training_rule. Many references come
// from the shared training, stealth or alchemy state, so callers must set those values before the
// step. The hooks act on training.skill_gain while the rule is working on it.
bool in_combat() { return player.engaged_with != "no"; }

// Reads what was last stored and does not refresh it, unlike armour_reference;
// weapon_training_value_transfer has to run beforehand to match the present opponent.
int weapon_reference() { return training.weapon_training_value; }
// Fetches the acting creature's level first, so armour, shield, evasion and parry steps need no
// transfer by the caller. If no creature is found, the value stored earlier is returned.
int armour_reference() {
  armour_training_value_transfer();
  return training.armour_training_value;
}
// Shared by the plain magic steps and by backstab, so a caller of train_backstab sets
// magic_training_value too.
int magic_reference() { return training.magic_training_value; }
int spell_reference() { return training.spell_difficulty; }

// In combat half the hide_fail_total counts: 25 gives 12. Otherwise the armour penalty, the area's
// difficulty and half the armour are added: 2 + 10 + 15 / 2 gives 19, the fraction being dropped.
int hiding_reference() {
  if (in_combat()) return stealth.hide_fail_total / 2;
  return stealth.armour_stealth_penalty + stealth.hide_area_difficulty + player.armour / 2;
}

// Fighting makes the enemy's full perception the reference, not half a total as in hiding. The
// debug line comes before the choice, so it also appears out of combat, where the perception is
// not used.
int sneak_reference() {
  if (world.gm_mode == 1)
    print(dye_light_blue("enemy perception = "), dye_light_blue_int(stealth.enemy_perception), dye_light_blue("\n"));
  if (in_combat()) return stealth.enemy_perception;
  return stealth.armour_stealth_penalty + stealth.sneak_area_difficulty + player.armour / 2;
}

// Runs as after_reset, past the rule's checks for a full mind and a level of 3R. Its absence in
// gm_mode 1 therefore shows that the step was stopped early.
void climbing_trained() {
  if (world.gm_mode == 1) print(dye_aqua("DEBUG: climbing skill trained"), "\n");
}
// Runs as report, when a negative gain has already been raised to 0, so the number shown is the
// one added to progress.
void climbing_gained() {
  if (world.gm_mode == 1) print(dye_aqua("DEBUG: climbing skill GAINED = "), dye_aqua_int(training.skill_gain), "\n");
}

// Works once per mark: 2 costs the spell step 4 points and is set back to 1. A step stopped early
// by the rule does not reach this hook, so the mark waits for the next one. A gain of 3 becomes -1
// here, which the rule then raises to 0.
void spellbook_penalty() {
  if (training.spellbook_study_penalty != 2) return;
  training.skill_gain -= 4;
  training.spellbook_study_penalty = 1;
}

// The school is copied into a std::string because a string_view cannot be joined to a literal with
// +.
void report_spell_gain(std::string_view school) {
  if (world.gm_mode == 1)
    print(dye_red(std::string(school) + " skill gained = "), dye_red_int(training.skill_gain), dye_red("\n"));
}
void fire_gained() { report_spell_gain("fire"); }
void holy_gained() { report_spell_gain("holy"); }
void spirit_gained() { report_spell_gain("spirit"); }

// Holds a function for the reference instead of a number, so the value is read when the step runs
// and not when the table is built. Fields left out of a row mean the standard gains 0, 1, 2 and no
// hooks.
struct StepRow {
  std::string_view name;
  int PlayerRecord::*skill;
  int (*reference)();
  BandGains gains{};
  void (*after_reset)() = nullptr;
  void (*adjust)() = nullptr;
  void (*report)() = nullptr;
};

// One point above the standard gains in each band; the order is top, middle, low.
constexpr BandGains disarm_gains{1, 2, 3};
// Two points above the standard: with reference 10, a lockpick level of 5 adds 4 to the mind's
// gain where most skills add 2.
constexpr BandGains lockpick_gains{2, 3, 4};

// clang-format off
constexpr std::array step_rows = std::to_array<StepRow>({
    {"backstab", &PlayerRecord::skill_backstab, magic_reference},
    {"blaster", &PlayerRecord::skill_blaster, weapon_reference},
    {"blunt", &PlayerRecord::skill_blunt, weapon_reference},
    {"daggers", &PlayerRecord::skill_daggers, weapon_reference},
    {"heavy_blaster", &PlayerRecord::skill_heavy_blaster, weapon_reference},
    {"heavy_crossbow", &PlayerRecord::skill_heavy_crossbow, weapon_reference},
    {"large_axe", &PlayerRecord::skill_large_axe, weapon_reference},
    {"light_crossbow", &PlayerRecord::skill_light_crossbow, weapon_reference},
    {"longbow", &PlayerRecord::skill_longbow, weapon_reference},
    {"one_handed_edged", &PlayerRecord::skill_one_handed_edged, weapon_reference},
    {"polearms", &PlayerRecord::skill_polearms, weapon_reference},
    {"shortbow", &PlayerRecord::skill_shortbow, weapon_reference},
    {"small_axe", &PlayerRecord::skill_small_axe, weapon_reference},
    {"unarmed", &PlayerRecord::skill_unarmed, weapon_reference},
    {"evasion", &PlayerRecord::skill_evasion, armour_reference},
    {"parry", &PlayerRecord::skill_parry, armour_reference},
    {"light_armour", &PlayerRecord::skill_light_armour, armour_reference},
    {"medium_armour", &PlayerRecord::skill_medium_armour, armour_reference},
    {"heavy_armour", &PlayerRecord::skill_heavy_armour, armour_reference},
    {"massive_armour", &PlayerRecord::skill_massive_armour, armour_reference},
    {"small_shield", &PlayerRecord::skill_small_shield, armour_reference},
    {"large_shield", &PlayerRecord::skill_large_shield, armour_reference},
    {"climbing", &PlayerRecord::skill_climbing, [] { return training.climbing_training_value; }, {}, climbing_trained, nullptr, climbing_gained},
    {"disarm", &PlayerRecord::skill_disarm, [] { return training.disarm_training_value; }, disarm_gains},
    {"first_aid", &PlayerRecord::skill_first_aid, [] { return training.first_aid_training_value; }},
    {"forage", &PlayerRecord::skill_forage, [] { return training.forage_chance_failure; }},
    {"hiding", &PlayerRecord::skill_hiding, hiding_reference},
    {"lockpick", &PlayerRecord::skill_lockpick, [] { return training.lockpick_training_value; }, lockpick_gains},
    {"perception", &PlayerRecord::skill_perception, [] { return training.perception_training_value; }},
    {"sneak", &PlayerRecord::skill_sneak, sneak_reference},
    {"stealing", &PlayerRecord::skill_stealing, [] { return stealth.enemy_perception; }},
    {"swimming", &PlayerRecord::skill_swimming, [] { return training.swimming_training_value; }},
    {"alchemy", &PlayerRecord::skill_alchemy, [] { return alchemy_state.potion_creation_difficulty; }},
    {"appraisal", &PlayerRecord::skill_appraisal, [] { return training.appraisal_training_value; }},
    {"scholarship", &PlayerRecord::skill_scholarship, [] { return training.scholarship_training_value; }},
    {"trading", &PlayerRecord::skill_trading, [] { return training.trading_training_value; }},
    {"farming", &PlayerRecord::skill_farming, [] { return training.farming_difficulty; }},
    {"animal_lore", &PlayerRecord::skill_animal_lore, [] { return training.animal_lore_training_value; }},
    {"fire_magic", &PlayerRecord::skill_fire, magic_reference},
    {"holy_magic", &PlayerRecord::skill_holy, magic_reference},
    {"earth_magic", &PlayerRecord::skill_earth, magic_reference},
    {"shadow_magic", &PlayerRecord::skill_shadow, magic_reference},
    {"wind_magic", &PlayerRecord::skill_wind, magic_reference},
    {"spirit_magic", &PlayerRecord::skill_spirit, magic_reference},
    {"fire_magic_spell", &PlayerRecord::skill_fire, spell_reference, {}, nullptr, spellbook_penalty, fire_gained},
    {"holy_magic_spell", &PlayerRecord::skill_holy, spell_reference, {}, nullptr, spellbook_penalty, holy_gained},
    {"earth_magic_spell", &PlayerRecord::skill_earth, spell_reference, {}, nullptr, spellbook_penalty},
    {"shadow_magic_spell", &PlayerRecord::skill_shadow, spell_reference, {}, nullptr, spellbook_penalty},
    {"wind_magic_spell", &PlayerRecord::skill_wind, spell_reference, {}, nullptr, spellbook_penalty},
    {"spirit_magic_spell", &PlayerRecord::skill_spirit, spell_reference, {}, nullptr, spellbook_penalty, spirit_gained},
});
// clang-format on
// The two trading steps on a price run their own variant of the rule.
static_assert(step_rows.size() == 50);

// Compares each pair of names once. A repeated name would hide its second row, because step
// returns the first match.
constexpr bool names_unique() {
  for (size_t i = 0; i < step_rows.size(); ++i) {
    for (size_t j = i + 1; j < step_rows.size(); ++j) {
      if (step_rows[i].name == step_rows[j].name) return false;
    }
  }
  return true;
}
static_assert(names_unique());

// The macro calls this in a constant expression, where reaching the throw is a compile error; a
// misspelt step name thus stops the build instead of failing in play. The reference returned
// points into the static table and stays valid.
constexpr const StepRow& step(std::string_view name) {
  for (const auto& row : step_rows) {
    if (row.name == name) return row;
  }
  throw "unknown training step";
}

// The reference function is called before the rule does its checks, so the armour transfer and the
// sneak debug line happen even if a full mind then stops the training.
void run_step(const StepRow& row) {
  // The values follow the member order of TrainingRule. The three hooks have the same type, so
  // swapping two would compile and run them at the wrong moment.
  const TrainingRule rule{skill_by_level(row.skill), row.gains, row.after_reset, row.adjust, row.report};
  run_training_rule(rule, row.reference());
}

}  // namespace

// Builds the function name and the table key from one word: forage gives train_forage and looks up
// "forage". The static constexpr reference forces the lookup at compile time, so no search of the
// rows is done in play.
#define BRV_TRAINING_STEP(name) \
  void train_##name() { \
    static constexpr const StepRow& row = step(#name); \
    run_step(row); \
  }

BRV_TRAINING_STEP(backstab)
BRV_TRAINING_STEP(blaster)
BRV_TRAINING_STEP(blunt)
BRV_TRAINING_STEP(daggers)
BRV_TRAINING_STEP(heavy_blaster)
BRV_TRAINING_STEP(heavy_crossbow)
BRV_TRAINING_STEP(large_axe)
BRV_TRAINING_STEP(light_crossbow)
BRV_TRAINING_STEP(longbow)
BRV_TRAINING_STEP(one_handed_edged)
BRV_TRAINING_STEP(polearms)
BRV_TRAINING_STEP(shortbow)
BRV_TRAINING_STEP(small_axe)
BRV_TRAINING_STEP(unarmed)
BRV_TRAINING_STEP(evasion)
BRV_TRAINING_STEP(parry)
BRV_TRAINING_STEP(light_armour)
BRV_TRAINING_STEP(medium_armour)
BRV_TRAINING_STEP(heavy_armour)
BRV_TRAINING_STEP(massive_armour)
BRV_TRAINING_STEP(small_shield)
BRV_TRAINING_STEP(large_shield)
BRV_TRAINING_STEP(climbing)
BRV_TRAINING_STEP(disarm)
BRV_TRAINING_STEP(first_aid)
BRV_TRAINING_STEP(forage)
BRV_TRAINING_STEP(hiding)
BRV_TRAINING_STEP(lockpick)
BRV_TRAINING_STEP(perception)
BRV_TRAINING_STEP(sneak)
BRV_TRAINING_STEP(stealing)
BRV_TRAINING_STEP(swimming)
BRV_TRAINING_STEP(alchemy)
BRV_TRAINING_STEP(appraisal)
BRV_TRAINING_STEP(scholarship)
BRV_TRAINING_STEP(trading)
BRV_TRAINING_STEP(farming)
BRV_TRAINING_STEP(animal_lore)
BRV_TRAINING_STEP(fire_magic)
BRV_TRAINING_STEP(holy_magic)
BRV_TRAINING_STEP(earth_magic)
BRV_TRAINING_STEP(shadow_magic)
BRV_TRAINING_STEP(wind_magic)
BRV_TRAINING_STEP(spirit_magic)
BRV_TRAINING_STEP(fire_magic_spell)
BRV_TRAINING_STEP(holy_magic_spell)
BRV_TRAINING_STEP(earth_magic_spell)
BRV_TRAINING_STEP(shadow_magic_spell)
BRV_TRAINING_STEP(wind_magic_spell)
BRV_TRAINING_STEP(spirit_magic_spell)

#undef BRV_TRAINING_STEP
