// Level-ups with their growth of the maxima and threshold, milestone stat points, the death screen and death's penalties.
#include "character/experience.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "platform/console.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/skill_table.h"
#include "world/value_limits.h"

// Turns experience into levels and stat points, and handles the display and the cost of dying.
// check_level_up raises the level, gets the next goal from next_level_threshold, then settles
// milestones through the flags in `progression`, which must outlive the call so that each
// milestone pays once. death_screen just draws and waits; death_penalties changes the player,
// leaving level and experience alone.
BRV_STATE(ProgressionState, progression)

namespace {

// Rows must stay in ascending order of from_level, because the lookup keeps the last row that
// matches.
struct ThresholdBand {
  int from_level;
  double factor;
};

// The band of the level just reached; the last band whose start it reaches applies.
constexpr std::array threshold_bands = std::to_array<ThresholdBand>({
    {1, 2.0},
    {3, 1.9},
    {6, 1.8},
    {10, 1.7},
    {20, 1.6},
    {30, 1.5},
});

// clang-format off
constexpr std::array<std::string_view, 17> skull = {
    "            @@@@@@@@@@@@@@@",
    "          @@@@@@@@@@@@@@@@@@@",
    "        @@@@@@@@@@@@@@@@@@@@@@@",
    "       @@@@@     @@@@@     @@@@@",
    "       @@@@       @@@       @@@@",
    "       @@@@@     @@@@@     @@@@@",
    "        @@@@@@@@@@   @@@@@@@@@@",
    "          @@@@@@@@@ @@@@@@@@@",
    "            @@@@@@@@@@@@@@@",
    "            @@@ @@@ @@@ @@@",
    "   @@@@      @@@@@@@@@@@@@      @@@@",
    "   @@@@@@@                   @@@@@@@",
    "       @@@@@@@@         @@@@@@@@",
    "            @@@@@@@@@@@@@@@",
    "       @@@@@@@@         @@@@@@@@",
    "   @@@@@@@                   @@@@@@@",
    "   @@@@                         @@@@",
};
// clang-format on

}  // namespace

// Multiplies the old threshold by the factor of the level just reached and drops any fraction:
// 1000 becomes 2000 at level 2, and 1001 becomes 1501 at level 30.
std::int64_t next_level_threshold(std::int64_t threshold, int new_level) {
  double factor = threshold_bands.front().factor;
  for (const auto& band : threshold_bands) {
    // There is no early exit: level 12 passes the rows for 1, 3, 6 and 10 and ends with 1.7.
    if (new_level >= band.from_level) factor = band.factor;
  }
  const double next = static_cast<double>(threshold) * factor;
  // The largest 64-bit value rounds up to 2^63 as a double, which no longer fits the integer type,
  // so the test needs >= to keep the cast below defined.
  if (next >= static_cast<double>(std::numeric_limits<std::int64_t>::max()))
    return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(next);
}

void check_level_up() {
  if (world.gm_mode == 1) {
    print(dye_light_yellow("DEBUG: Checking experience and levels...\n"));
    print(dye_light_yellow("DEBUG: Current experience: "), dye_light_yellow_i64(player.experience),
          dye_light_yellow("\n"));
  }
  // Gains at most one level per call and does not spend experience, so a large surplus is worked
  // off by later calls.
  if (player.experience >= player.exp_for_next_level) {
    player.level = saturated(std::int64_t{player.level} + 1, level_limit);
    print(dye_light_purple("\nYou have gained a level, congratulations!\n"));
    player.health_max = saturated(std::int64_t{player.health_max} + player.con_bonus + 10, health_max_limit);
    // The product is cut to a whole number first: constitution 13 adds 19 + 10 = 29.
    player.stamina_max =
        saturated(player.stamina_max + std::int64_t{static_cast<int>(1.5 * player.constitution)} + 10, vital_max_limit);
    player.mana_max =
        saturated(player.mana_max + std::int64_t{static_cast<int>(0.5 * player.intelligence)} + 10, vital_max_limit);
    using Threshold = decltype(player.exp_for_next_level);
    // Must follow the level increase, since the factor belongs to the new level.
    const std::int64_t next = next_level_threshold(player.exp_for_next_level, player.level);
    player.exp_for_next_level =
        static_cast<Threshold>(std::min<std::int64_t>(next, std::numeric_limits<Threshold>::max()));
  }
  const int level = player.level;
  // The bounds keep the index inside the flags: level 3 uses 0 and level 99 uses 32.
  if (level >= 3 && level <= 3 * stat_point_milestones && level % 3 == 0) {
    int& given = progression.stat_point_given_level[static_cast<size_t>(level / 3 - 1)];
    if (given == 1) {
      // Marked at once, so further calls at this level grant nothing more.
      given = 2;
      progression.stat_point_pending = 2;
    }
  }
  if (progression.stat_point_pending == 2) {
    print(dye_light_aqua("You have gained a stat point, congratulations! Find a trainer to boost a stat.\n"));
    player.stat_points += 1;
    progression.stat_point_pending = 1;
  }
}

void death_screen() {
  print("\n\n");
  for (auto line : skull) print(dye_red(std::string(line) + "\n"));
  print(dye_red("\n                 You died.\n\n"));
  timed_pause(3);
  platform::console().wait_key();
}

void death_penalties() {
  // Never below 1: six tenths of a maximum under 2 would be a death again on the next line.
  player.health = std::max(player.health_max * 6 / 10, 1);
  // Whole-number division: a maximum below 10 leaves 0.
  player.stamina = player.stamina_max / 10;
  player.mana = player.mana_max / 10;
  world.bleeding_level = 6;
  // Rounds down, so a skill of 5 drops to 4 and a skill of 1 to 0.
  for (const auto& s : skill_table) skill_level(s) = skill_level(s) * 9 / 10;
  // Eight tenths without the product overflowing for a large purse.
  player.satoshi = player.satoshi / 10 * 8 + player.satoshi % 10 * 8 / 10;
}
