// The mind's tiers: the first row whose share of the capacity the used load reaches sets status, gain and load step.
#include "character/mind.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "character/character_state.h"
#include "platform/state.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/skill_table.h"

BRV_STATE(MindState, mind)

namespace {

struct MindTier {
  double share;  // of the capacity; the first row compares whole numbers
  std::string_view status;
  int gain;
  int load_step;
};

constexpr std::array mind_tiers = std::to_array<MindTier>({
    {1.0, "Locked", -1, 7},
    {0.9, "Near Locked", -1, 6},
    {0.8, "Overwhelmed", 0, 5},
    {0.7, "Very Sluggish", 0, 4},
    {0.6, "Sluggish", 1, 3},
    {0.5, "Cloudy", 1, 3},
    {0.4, "Burdened", 2, 2},
    {0.3, "Slightly Burdened", 2, 2},
    {0.2, "Thoughtful", 3, 1},
    {0.1, "Flowing", 3, 1},
    {0.0, "Totally Clear", 4, 0},
});
static_assert(mind_tiers.size() == 11);

bool reaches(const MindTier& tier) {
  if (tier.share == 1.0) return mind.mind_used >= mind.mind_capacity;
  if (tier.share == 0.0) return mind.mind_used >= 0;
  return mind.mind_used >= mind.mind_capacity * tier.share;
}

}  // namespace

void sum_learning_loads() {
  // Summed wide: an edited save may hold loads whose sum passes the int range; such a mind is simply full.
  std::int64_t used = 0;
  for (const auto& s : skill_table) used += skill_learning(s);
  mind.mind_used = static_cast<int>(
      std::clamp<std::int64_t>(used, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  mind.mind_capacity = 1700 + 140 * player.int_bonus + 140 * player.wis_bonus;
}

void update_mind_status() {
  sum_learning_loads();
  for (const auto& tier : mind_tiers) {
    if (!reaches(tier)) continue;
    character.mind_status = std::string(tier.status);
    mind.mind_gain = tier.gain;
    mind.learning_load_step = tier.load_step;
    return;
  }
}
