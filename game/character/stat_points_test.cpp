// The cost rule of raising and lowering an attribute, the allocation screen's removal words, and the sheet's edge lines.
#include <gmock/gmock.h>

#include <string>

#include "character/character.h"
#include "character/character_state.h"
#include "character/creation_tables.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Gives each test the base values of a new game, so a test sets just the attributes and points it
// is about.
class StatPointsTest : public harness::GameTest {
 protected:
  void SetUp() override {
    harness::GameTest::SetUp();
    new_game_base_values();
  }
};

TEST_F(StatPointsTest, LoweringGivesBackWhatTheRaiseCost) {
  // The values sit on both sides of the cost steps: 21 and 20 around the change from 4 to 2, 19
  // and 18 around the change from 2 to 1.
  const struct { int from, refund; } cases[] = {{21, 4}, {20, 2}, {19, 2}, {18, 1}, {11, 1}};
  for (const auto& c : cases) {
    player.strength = c.from;
    player.stat_points = 0;  // a refund needs no points held
    lower_strength();
    EXPECT_EQ(player.strength, c.from - 1) << c.from;
    EXPECT_EQ(player.stat_points, c.refund) << c.from;
    EXPECT_EQ(character.strength_change_mark, 3);
    raise_strength();  // and the raise back costs the same
    EXPECT_EQ(player.strength, c.from) << c.from;
    EXPECT_EQ(player.stat_points, 0) << c.from;
    EXPECT_EQ(character.strength_change_mark, 2);
  }
  screen();
  // The loop leaves the mark at 2, so it is put back to rest to show that the refused removal does
  // not touch it.
  character.strength_change_mark = 1;
  player.strength = 10;
  lower_strength();
  EXPECT_EQ(screen(), "You cannot lower this stat below 10.\n");
  EXPECT_EQ(player.strength, 10);
  EXPECT_EQ(character.strength_change_mark, 1);
  // Covers the whole test: neither the paid raises nor the refusal at 10 may pause.
  EXPECT_EQ(waited_ms(), 0);
}

TEST_F(StatPointsTest, RaisesThePointsDoNotCoverPauseOnTheCreationScreen) {
  player.strength = 18;
  player.stat_points = 1;
  raise_strength();
  EXPECT_EQ(screen(), "You need 2 stat points to boost this stat.\n");
  // The waited time adds up over the test, so the second refusal below brings it to 6000.
  EXPECT_EQ(waited_ms(), 3000);
  EXPECT_EQ(player.strength, 18);
  EXPECT_EQ(player.stat_points, 1);

  player.charisma = 20;
  player.stat_points = 3;
  raise_charisma();
  EXPECT_EQ(screen(), "You need 4 stat points to boost this stat.\n");
  EXPECT_EQ(waited_ms(), 6000);
  EXPECT_EQ(player.charisma, 20);
  // Exactly the cost is enough: 20 to 21 takes the 4 points and leaves 0.
  player.stat_points = 4;
  raise_charisma();
  EXPECT_EQ(player.charisma, 21);
  EXPECT_EQ(player.stat_points, 0);
}

TEST_F(StatPointsTest, RemovalWordsOfTheAllocationScreen) {
  player.charisma = 12;
  player.stat_points = 2;
  // From charisma 12 with 2 points, two removals lead to 10 and 4 points. The trailing space and
  // the capital are then refused, the next removal meets the floor, and four raises at 1 point
  // each end at 14 with none left.
  type({"rem cha", "remove char", "remove char ", "Remove char", "remove char", "6", "6", "6", "6"});
  char_command();
  const std::string t = screen();
  EXPECT_THAT(t, HasSubstr("Character race & age will also affect your stats.\nYou removed 1 Charisma\n>"));
  // Two prompts follow each other with no box between them, which shows that an unknown line does
  // not redraw the screen.
  EXPECT_THAT(t, HasSubstr(">Please choose stats correctly.\n>Please choose stats correctly.\n>"));
  EXPECT_THAT(t, HasSubstr("You cannot lower this stat below 10.\n"));
  EXPECT_THAT(t, HasSubstr("You boosted Charisma\n\nYou have no stat points left.\n"));
  EXPECT_EQ(player.charisma, 14);
  EXPECT_EQ(player.stat_points, 0);
  // The screen has to end by itself on the last raise, with the typed lines used up.
  EXPECT_EQ(console.lines_left(), 0);
}

TEST_F(StatPointsTest, SheetWithAnEmptyNameAndTheBirthYear) {
  // Chosen, yet empty: the sheet has to go by the flag and still print the line.
  character.first_name_chosen = 1;
  player.first_name = "";
  character.age = 25;
  character.birth_day_chosen = 1;
  character.birth_day_answer = "3";
  birthday.birth_weekday = "Opulday";
  creation_summary();
  std::string t = screen();
  EXPECT_THAT(t, HasSubstr("\nYour first name is .\n"));
  EXPECT_THAT(t, Not(HasSubstr("born")));  // the month is not chosen yet

  character.birth_month_chosen = 1;
  birthday.birth_month = "Rose";
  creation_summary();
  EXPECT_THAT(screen(), HasSubstr("You were born in the year 3475, on day 3, a Opulday, in the month of Rose.\n"));
  EXPECT_EQ(birthday.birth_year, 3475);
}

// Checks the bounds as inclusive: a human of 18 is Young and one of 80 is Elder, while 17 and 81
// find no band. The table differs by race, as the Dwarf limit of 300 shows. No game state is
// needed, so it runs without the fixture.
TEST(AgeBands, BoundsOfTheBands) {
  const struct {
    const char* race;
    int age;
    const char* band;  // nullptr: refused
  } cases[] = {{"Human", 17, nullptr},       {"Human", 18, "Young"},     {"Human", 30, "Young"},
               {"Human", 31, "Middle-aged"}, {"Human", 80, "Elder"},     {"Human", 81, nullptr},
               {"Dragonkin", 24, nullptr},   {"Dragonkin", 25, "Young"}, {"Dwarf", 300, "Elder"},
               {"Dwarf", 301, nullptr},      {"Elf", 400, "Elder"},      {"Gnome", 120, "Elder"}};
  for (const auto& c : cases) {
    const RaceRow* race = find_race(c.race);
    ASSERT_NE(race, nullptr) << c.race;
    const AgeBand* band = find_age_band(*race, c.age);
    if (c.band == nullptr) {
      EXPECT_EQ(band, nullptr) << c.race << " " << c.age;
    } else {
      // Stops the test on a missing band, since the next line reads through the pointer.
      ASSERT_NE(band, nullptr) << c.race << " " << c.age;
      EXPECT_EQ(band->band, c.band) << c.race << " " << c.age;
    }
  }
}

// Race and age changes add up on the same attributes, so the expected values are the sum of both
// calls. Wisdom ends at its starting 10 because the two cancel out.
TEST_F(StatPointsTest, ElderHumanModifiers) {
  character.race = "Human";
  character.age = 80;
  apply_race_modifiers();
  apply_age_modifiers();
  EXPECT_EQ(player.intelligence, 11);
  EXPECT_EQ(player.wisdom, 10);  // -1 for the race, +1 for the age
  EXPECT_EQ(player.constitution, 9);
  EXPECT_EQ(player.charisma, 11);
}

}  // namespace
