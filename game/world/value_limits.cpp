// The limits of the player's counted values and the pass that holds the record within them.
#include "world/value_limits.h"

#include <array>

#include "world/skill_table.h"

namespace {

using P = PlayerRecord;

// One table serves both the lookup of a single limit and the pass that clamps the whole record, so
// a field added here is covered by both. Skill levels and money are held outside it.
constexpr std::array<PlayerLimitRow, 16> rows = {{
    {&P::strength, attribute_limit},
    {&P::dexterity, attribute_limit},
    {&P::constitution, attribute_limit},
    {&P::intelligence, attribute_limit},
    {&P::wisdom, attribute_limit},
    {&P::charisma, attribute_limit},
    {&P::level, level_limit},
    {&P::stat_points, stat_points_limit},
    {&P::armour, armour_limit},
    {&P::health_max, health_max_limit},
    {&P::health, vital_limit},
    {&P::stamina_max, vital_max_limit},
    {&P::stamina, vital_limit},
    {&P::mana_max, vital_max_limit},
    {&P::mana, vital_limit},
    {&P::experience, experience_limit},
}};

}  // namespace

std::span<const PlayerLimitRow> player_limits() { return rows; }

// Null means the field has no limit, so a caller tests before use. Otherwise the pointer is to
// constant data and stays valid.
const ValueLimit* player_limit(int PlayerRecord::*field) {
  for (const PlayerLimitRow& row : rows) {
    if (row.field == field) return &row.limit;
  }
  return skill_by_level(field) != nullptr ? &skill_limit : nullptr;
}

void gain_experience(std::int64_t amount) {
  // Summing in 64 bits keeps the int from overflowing before the cut: 1,999,999,990 plus 100 gives
  // 2,000,000,000.
  player.experience = saturated(std::int64_t{player.experience} + amount, experience_limit);
}

// Each value is cut on its own, so health may still stand above health_max afterwards.
void keep_player_within_limits() {
  for (const PlayerLimitRow& row : rows) player.*row.field = saturated(player.*row.field, row.limit);
  for (const SkillEntry& skill : skill_table) skill_level(skill) = saturated(skill_level(skill), skill_limit);
  player.satoshi = saturated_money(player.satoshi);
}
