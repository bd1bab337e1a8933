// The 53 skills in their five groups, in the order the screens list them, with the three values of each.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "world/player.h"

enum class SkillSet { weapon, defensive, general, lore, magic };

struct SkillEntry {
  SkillSet group;
  std::string_view label;  // as the skill screens print it
  int PlayerRecord::*level;
  int PlayerRecord::*progress;
  int PlayerRecord::*learning;
};

inline constexpr size_t skill_count = 53;
extern const std::array<SkillEntry, skill_count> skill_table;

// The rows of one group, in screen order.
std::span<const SkillEntry> skills_of(SkillSet group);
// The entry whose level is this field, or nullptr.
const SkillEntry* skill_by_level(int PlayerRecord::*level);
// Drains every skill's learning load but Fishing's by `step`, stopping each at 0.
void tick_cooldowns(int step);

inline int& skill_level(const SkillEntry& s) { return player.*s.level; }
inline int& skill_progress(const SkillEntry& s) { return player.*s.progress; }
inline int& skill_learning(const SkillEntry& s) { return player.*s.learning; }
