// The training rule, the class tier bonuses, the weapon and armour reference transfers and the group totals.
#include "character/training.h"

#include <array>
#include <string_view>

#include "character/character_state.h"
#include "character/mind.h"
#include "character/training_rule.h"
#include "combat/creature_picks.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"
#include "world/skill_table.h"

// Turns practice into skill levels. A step brings a skill and a reference R to run_training_rule,
// which adds learning load, builds the gain in the shared training.skill_gain, adds the class
// bonus and passes the result to add_skill_gain. Because the gain and bonus live in shared state,
// hooks can change them between steps and the order matters. Trading on a price runs a variant
// measured against the player's level.
BRV_STATE(TrainingState, training)

namespace {

// The numeric value of SkillSet indexes the bonus array, so both must keep the same order. Lore
// for a Trader reads bonus[3], which is 2.
struct ClassTiers {
  std::string_view class_name;
  std::array<int, 5> bonus;  // weapon, defensive, general, lore, magic
};

constexpr std::array class_tiers = std::to_array<ClassTiers>({
    {"Fighter", {3, 1, 0, -1, -2}},
    {"Paladin", {2, 4, -1, 0, -1}},
    {"Rogue", {1, -1, 2, 0, -2}},
    {"Mage", {-2, -1, 0, 1, 2}},
    {"Sorcerer", {-3, -2, 0, 1, 3}},
    {"Archmage", {-3, -3, 0, 1, 4}},
    {"Cleric", {-1, 2, -2, 0, 1}},
    {"Trader", {-1, 0, 1, 2, -2}},
    {"Farmer", {-2, -1, 2, 1, 0}},
    {"Traveller", {-2, -2, -2, -2, -2}},
    {"Assassin", {3, -2, 2, 1, -1}},
});
static_assert(class_tiers.size() == 11);

// A class outside the table keeps the bonus the last step left.
void set_tier_bonus(SkillSet group) {
  for (const auto& row : class_tiers) {
    if (row.class_name == player.class_name) training.skill_tier_bonus = row.bonus[static_cast<size_t>(group)];
  }
}

int group_total(SkillSet group) {
  int total = 0;
  for (const auto& s : skills_of(group)) total += skill_level(s);
  return total;
}

}  // namespace

void weapon_skill_tier_bonus() {
  set_tier_bonus(SkillSet::weapon);
  if (world.gm_mode == 1)
    print(dye_aqua_on_red("skill tier bonus = "), dye_aqua_on_red_int(training.skill_tier_bonus),
          dye_aqua_on_red("\n"));
}
// The extra point depends on the paladin rank and not on the class name: a Paladin of rank 5 gets
// 4 + 1 = 5.
void defensive_skill_tier_bonus() {
  set_tier_bonus(SkillSet::defensive);
  if (guilds.paladin_rank >= 5u) training.skill_tier_bonus += 1;
}
void general_skill_tier_bonus() { set_tier_bonus(SkillSet::general); }
void lore_skill_tier_bonus() { set_tier_bonus(SkillSet::lore); }
void magic_skill_tier_bonus() { set_tier_bonus(SkillSet::magic); }

// Goes through the named functions instead of set_tier_bonus, so the paladin's extra point and the
// debug line are kept.
void run_tier_bonus(SkillSet group) {
  switch (group) {
    case SkillSet::weapon: weapon_skill_tier_bonus(); break;
    case SkillSet::defensive: defensive_skill_tier_bonus(); break;
    case SkillSet::general: general_skill_tier_bonus(); break;
    case SkillSet::lore: lore_skill_tier_bonus(); break;
    case SkillSet::magic: magic_skill_tier_bonus(); break;
  }
}

namespace {

// Carries the remainder over: progress 98 with a gain of 5 makes 103, so the level rises by one
// and 3 stays. One call grants at most one level.
void add_skill_gain(const SkillEntry& skill) {
  int& progress = skill_progress(skill);
  progress += training.skill_gain;
  if (progress >= 100) {
    skill_level(skill) += 1;
    progress -= 100;
  }
  int& load = skill_learning(skill);
  if (load > character.learning_load_cap) load = character.learning_load_cap;
}

bool mind_too_full() {
  update_mind_status();
  return mind.mind_used >= mind.mind_capacity;
}

}  // namespace

// With R = 10, levels 0 to 9 use the low gain and load 5, 10 to 19 the middle gain and load 4, 20
// to 29 the top gain and load 3, and 30 stops. With R = 0 a skill of level 0 or more learns
// nothing. An early return leaves the previous skill_gain in place.
void run_training_rule(const TrainingRule& rule, int reference) {
  const SkillEntry& skill = *rule.skill;
  if (mind_too_full()) return;
  const int level = skill_level(skill);
  if (level >= 3 * reference) return;
  training.skill_gain = 0;
  if (rule.after_reset) rule.after_reset();
  int& load = skill_learning(skill);
  int band_load = 5;
  int band_gain = rule.gains.low;
  if (level >= 2 * reference) {
    band_load = 3;
    band_gain = rule.gains.top;
  } else if (level >= reference) {
    band_load = 4;
    band_gain = rule.gains.middle;
  }
  load += mind.learning_load_step + band_load;
  // At or above the limit the base gain stays 0, but the class bonus and the adjust hook still
  // count.
  if (load < character.learning_load_limit) training.skill_gain = mind.mind_gain + band_gain;
  run_tier_bonus(skill.group);
  training.skill_gain += training.skill_tier_bonus;
  if (rule.adjust) rule.adjust();
  // Keeps practice from lowering progress when a class penalty outweighs the gain.
  if (training.skill_gain < 0) training.skill_gain = 0;
  if (rule.report) rule.report();
  add_skill_gain(skill);
}

namespace {

// At player level 5 the base gain is 2 below skill 20 and 1 from 20 to 30; above 30 nothing is
// learnt. A high price adds 1 to the gain and 2 to the load.
void run_trading_on_price(bool price_high) {
  const SkillEntry& trading = *skill_by_level(&PlayerRecord::skill_trading);
  if (mind_too_full()) return;
  training.skill_gain = 0;
  const int level = skill_level(trading);
  const int limit = 4 * player.level;
  if (level > 6 * player.level) return;
  skill_learning(trading) += mind.learning_load_step + (price_high ? 7 : 5);
  training.skill_gain = mind.mind_gain + (level < limit ? 2 : 1) + (price_high ? 1 : 0);
  lore_skill_tier_bonus();
  training.skill_gain += training.skill_tier_bonus;
  if (training.skill_gain < 0) training.skill_gain = 0;
  add_skill_gain(trading);
}

}  // namespace

void train_trading_on_buy(std::int64_t price) { run_trading_on_price(price >= 1000); }
void train_trading_on_sell(std::int64_t price) { run_trading_on_price(price >= 1000); }

void weapon_training_value_transfer() {
  pick_engaged_creature();
  // Without a creature the earlier reference value stays in force.
  if (current_creature == nullptr) return;
  training.weapon_training_value = current_creature->level;
  if (world.gm_mode == 1) print(dye_red("weapon_training_value transfer done\n"));
}

void armour_training_value_transfer() {
  pick_acting_creature();
  if (current_creature == nullptr) return;
  training.armour_training_value = current_creature->level;
  if (world.gm_mode == 1) print(dye_red("armour_training_value transfer done\n"));
}

void sum_weapon_skills() { training.weapon_skills_total = group_total(SkillSet::weapon); }
void sum_defensive_skills() { training.defensive_skills_total = group_total(SkillSet::defensive); }
void sum_general_skills() { training.general_skills_total = group_total(SkillSet::general); }
void sum_lore_skills() { training.lore_skills_total = group_total(SkillSet::lore); }
void sum_magic_skills() { training.magic_skills_total = group_total(SkillSet::magic); }

// The totals are snapshots: a level gained later shows up after the next sum.
void sum_skill_groups() {
  sum_weapon_skills();
  sum_defensive_skills();
  sum_general_skills();
  sum_lore_skills();
  sum_magic_skills();
}
