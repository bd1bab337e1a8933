// The bonus rule, levels and their thresholds, milestone stat points and the penalties of death.
#include <gmock/gmock.h>

#include <cstdint>

#include "character/character.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;

// Checks the rules of growth and loss by setting the global player and world directly, calling one
// rule and comparing fields or screen text. The fixture's tests work on that shared state, and
// most begin with new_game_base_values so that the numbers start from a known point. The two plain
// TEST cases need no fixture, as they call functions that work from their arguments alone.
class ProgressionTest : public harness::GameTest {};

// The rows pin the edges: the bonus stays at -7 for 1 and below, including negative values, and at
// 11 from 32 up. Pairs such as 24 and 25, both 7, show where two neighbouring values share a
// bonus.
TEST(AttributeBonus, FollowsTheTable) {
  const struct {
    int value, bonus;
  } cases[] = {{-5, -7}, {0, -7}, {1, -7}, {2, -6}, {5, -3}, {6, -2}, {7, -2},  {8, -1},  {9, -1},  {10, 0},
               {11, 0},  {12, 1}, {19, 4}, {24, 7}, {25, 7}, {26, 8}, {31, 10}, {32, 11}, {33, 11}, {1000, 11}};
  for (const auto& c : cases) EXPECT_EQ(attribute_bonus(c.value), c.bonus) << c.value;
}

// The bonus is a stored value: raising strength to 12 leaves it at 0 until the update is run.
TEST_F(ProgressionTest, BonusChangesOnlyWhenAnUpdateRuns) {
  new_game_base_values();
  player.strength = 12;
  EXPECT_EQ(player.str_bonus, 0);
  update_strength_bonus();
  EXPECT_EQ(player.str_bonus, 1);
}

TEST_F(ProgressionTest, ThresholdsFromANewGame) {
  new_game_base_values();
  const struct {
    int level;
    std::int64_t needed, next;
  } table[] = {{2, 120, 240},   {3, 240, 456},   {4, 456, 866},    {5, 866, 1645},    {6, 1645, 2961},
               {7, 2961, 5329}, {8, 5329, 9592}, {9, 9592, 17265}, {10, 17265, 29350}};
  // The rows build on each other, so their order matters: each needed value is the previous row's
  // next. For the first row, 119 experience leaves level 1, and 120 gives level 2 with 240 as the
  // next goal.
  for (const auto& row : table) {
    player.experience = static_cast<int>(row.needed) - 1;
    check_level_up();
    EXPECT_EQ(player.level, row.level - 1);
    player.experience = static_cast<int>(row.needed);
    check_level_up();
    EXPECT_EQ(player.level, row.level);
    EXPECT_EQ(player.exp_for_next_level, row.next) << "reaching level " << row.level;
  }
}

TEST(LevelThreshold, ComputedIn64BitsPastLevel34) {
  std::int64_t threshold = 120;
  for (int level = 2; level <= 60; ++level) {
    // Each result feeds the next call, so a wrapped value would show up as a threshold that fails
    // to grow.
    const std::int64_t next = next_level_threshold(threshold, level);
    EXPECT_GT(next, threshold) << level;
    threshold = next;
  }
  EXPECT_GT(threshold, std::int64_t{1} << 40);
}

TEST_F(ProgressionTest, OneLevelPerCall) {
  new_game_base_values();
  // 500 is past the thresholds 120, 240 and 456 but below 866, so there are exactly three levels
  // to gain, one for each call.
  player.experience = 500;
  check_level_up();
  EXPECT_EQ(player.level, 2);
  EXPECT_EQ(player.exp_for_next_level, 240);
  check_level_up();
  EXPECT_EQ(player.level, 3);
  EXPECT_EQ(player.exp_for_next_level, 456);
  check_level_up();
  EXPECT_EQ(player.level, 4);
  EXPECT_EQ(player.exp_for_next_level, 866);
  EXPECT_EQ(player.stat_points, 21);  // the one of level 3 only
}

TEST_F(ProgressionTest, LevelThreeGrantsItsStatPointOnce) {
  new_game_base_values();
  player.level = 2;
  player.exp_for_next_level = 240;
  player.experience = 240;
  check_level_up();
  EXPECT_EQ(screen(),
            "\nYou have gained a level, congratulations!\n"
            "You have gained a stat point, congratulations! Find a trainer to boost a stat.\n");
  EXPECT_EQ(player.stat_points, 21);
  // At level 3 the next goal is 456, so the same 240 experience must neither print nor grant
  // anything again.
  check_level_up();
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(player.stat_points, 21);
}

TEST_F(ProgressionTest, LevelGrowsTheMaxima) {
  new_game_base_values();
  player.constitution = 15;
  player.intelligence = 11;
  update_attribute_bonuses();
  // With the maxima at zero, the values checked below are the level's gains themselves.
  player.health_max = player.stamina_max = player.mana_max = 0;
  player.experience = 120;
  check_level_up();
  EXPECT_EQ(player.health_max, 12);
  EXPECT_EQ(player.stamina_max, 32);
  EXPECT_EQ(player.mana_max, 15);
  EXPECT_EQ(player.health, 0);  // the current values stay
}

TEST_F(ProgressionTest, DebugLinesInDeveloperMode) {
  new_game_base_values();
  world.gm_mode = 1;
  player.experience = 7;
  check_level_up();
  EXPECT_EQ(screen(), "DEBUG: Checking experience and levels...\nDEBUG: Current experience: 7\n");
}

// Money shows the rounding: 1005 / 10 * 8 is 800, and the last digit 5 adds 4, giving 804. Stamina
// 99 and mana 9 come back as 9 and 0, a tenth of the maximum rounded down.
TEST_F(ProgressionTest, DeathTakesVitalsSkillsAndMoney) {
  player.health_max = 45;
  player.stamina_max = 99;
  player.mana_max = 9;
  player.skill_parry = 5;
  player.skill_parry_progress = 40;
  player.skill_fire = 1;
  player.satoshi = 1005;
  player.level = 7;
  player.experience = 3000;
  death_penalties();
  EXPECT_EQ(player.health, 27);
  EXPECT_EQ(player.stamina, 9);
  EXPECT_EQ(player.mana, 0);
  EXPECT_EQ(world.bleeding_level, 6);
  EXPECT_EQ(player.skill_parry, 4);
  EXPECT_EQ(player.skill_parry_progress, 40);
  EXPECT_EQ(player.skill_fire, 0);
  EXPECT_EQ(player.satoshi, 804u);
  EXPECT_EQ(player.level, 7);
  EXPECT_EQ(player.experience, 3000);

  // The largest balance also ends in 5, hence the same 4. Multiplying by 8 before dividing would
  // overflow 64 bits.
  player.satoshi = UINT64_MAX;
  death_penalties();
  EXPECT_EQ(player.satoshi, UINT64_MAX / 10 * 8 + 4);
}

TEST_F(ProgressionTest, DeathScreenWaitsThenTakesAKey) {
  death_screen();
  // Kept in a variable because reading the screen also empties it, and three checks need the same
  // text.
  const std::string t = screen();
  EXPECT_EQ(t.substr(0, 2), "\n\n");
  EXPECT_THAT(t, HasSubstr("@@@"));
  EXPECT_THAT(t, HasSubstr("\n                 You died.\n\n"));
  EXPECT_EQ(waited_ms(), 3000);
  EXPECT_EQ(console.key_waits, 1);
}

}  // namespace
