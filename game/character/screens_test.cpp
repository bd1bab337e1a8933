// The skill screens and the statistics box, line for line.
#include <gmock/gmock.h>

#include "character/character.h"
#include "tests/harness/game_test.h"
#include "text/colours.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Drives the skill screens, the skills command and the statistics box against a scripted console
// and compares the printed text, mostly character for character. Each ScreensTest case starts from
// new-game values with the attribute bonuses worked out, then sets a few player fields, queues
// answers with type() and calls the screen. A call to screen() yields what was printed since the
// previous call, so one test can check several screens in turn. The word table for learning loads
// needs no game state and is tested without the fixture.
class ScreensTest : public harness::GameTest {
 protected:
  void SetUp() override {
    harness::GameTest::SetUp();
    new_game_base_values();
    update_attribute_bonuses();
  }
};

// A row appears when level or progress is above zero. Unarmed has level 0 but progress 35, so it
// is listed as 0.35, while the load of 100 on daggers does not earn it a row.
TEST_F(ScreensTest, WeaponScreenRows) {
  player.skill_backstab = 4;
  player.skill_one_handed_edged = 12;
  player.skill_one_handed_edged_progress = 5;
  player.skill_one_handed_edged_learning = 210;
  player.skill_unarmed_progress = 35;
  player.skill_unarmed_learning = 29;
  player.skill_daggers_learning = 100;  // level and progress 0: not listed
  show_weapon_skills();
  EXPECT_EQ(screen(),
            "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n"
            "||                 Weapon Skills                    ||\n"
            "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n"
            "|| Backstab _________   4.00 _____ Clear            ||\n"
            "|| One-handed Edged _  12.05 _____ Mind frozen      ||\n"
            "|| Unarmed __________   0.35 _____ Learning         ||\n"
            "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n");
}

// A group with nothing trained still prints its title between borders and a closing border, hence
// the two equal lines at the end. The General title opens with a single bar where the other groups
// have two, and the expected text pins that.
TEST_F(ScreensTest, EmptyGroupsAndTheGeneralTitle) {
  show_general_skills();
  EXPECT_EQ(screen(),
            "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n"
            "|                 General Skills                  ||\n"
            "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n"
            "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n");
  player.skill_massive_armour = 1;
  player.skill_massive_armour_learning = 180;
  show_defensive_skills();
  EXPECT_THAT(screen(), HasSubstr("||               Defensive Skills                 ||\n"
                                  "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n"
                                  "|| Massive Armour _   1.00 _____ Mind foggy       ||\n"));
  player.skill_animal_lore = 2;
  show_lore_skills();
  EXPECT_THAT(screen(), HasSubstr("|| Animal_lore ____   2.00 _____ Clear            ||\n"));
}

// The loads sit on both sides of several limits: 210 is frozen and 209 foggy, 150 is hazy and 149
// is not, 1 is still learning and 0 is clear.
TEST(LearningWord, ByLoad) {
  const struct {
    int load;
    const char* word;
  } cases[] = {{225, "Mind frozen"},     {210, "Mind frozen"},  {209, "Mind foggy"},   {150, "Hazy"},
               {149, "Deep in thought"}, {90, "Concentrating"}, {60, "Contemplating"}, {30, "Thoughtful"},
               {29, "Learning"},         {1, "Learning"},       {0, "Clear"}};
  for (const auto& c : cases) EXPECT_EQ(learning_status_word(c.load), c.word) << c.load;
}

constexpr const char* skills_menu =
    "Which skill set do you want to display?\n"
    "1. Weapons        6. All\n"
    "2. Defensive      7. Back\n"
    "3. General\n4. Lore\n5. Magic\n>";

// Answers are trimmed and matched without regard to case, but the whole word must fit: "weapon" is
// not "weapons" and leaves with the exit line. "back" prints nothing after the menu.
TEST_F(ScreensTest, SkillsCommandAnswers) {
  type(" Lore ");
  skills_command();
  std::string t = screen();
  EXPECT_EQ(t.substr(0, std::string(skills_menu).size()), skills_menu);
  EXPECT_THAT(t, HasSubstr(">\n+~~~"));
  EXPECT_THAT(t, HasSubstr("Lore Skills"));
  EXPECT_THAT(t, HasSubstr("+\nYour Mind is Totally Clear\n"));

  type("LORE");
  skills_command();
  EXPECT_THAT(screen(), HasSubstr("Lore Skills"));

  type("weapon");
  skills_command();
  EXPECT_EQ(screen(), std::string(skills_menu) + "Exited showing skills.\n");

  type("back");
  skills_command();
  EXPECT_EQ(screen(), skills_menu);

  type("6");
  skills_command();
  t = screen();
  // With "all" the boxes follow each other directly, one closing border above the next opening
  // one.
  EXPECT_THAT(t,
              HasSubstr("~+\n+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n||               Defensive Skills"));
  EXPECT_THAT(t, HasSubstr("Magic Skills"));
}

// The warning starts when the load reaches the capacity, not when it passes it: 1700 prints it and
// 1699 does not.
TEST_F(ScreensTest, TooFullMindLine) {
  player.skill_fishing_learning = 1700;
  type("1");
  skills_command();
  EXPECT_THAT(screen(), HasSubstr("Your mind is too full, rest or sleep to gain more skill.\nYour Mind is Locked\n"));
  player.skill_fishing_learning = 1699;
  type("1");
  skills_command();
  EXPECT_THAT(screen(), Not(HasSubstr("too full")));
}

TEST_F(ScreensTest, StatisticsBox) {
  recompute_vitals();
  player.experience = 55;
  player.stat_points = 3;
  player.satoshi = 1234;
  show_stats();
  EXPECT_EQ(screen(),
            "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n"
            "|| Strength =     10    | Intelligence = 10   ||\n"
            "|| Dexterity =    10    | Wisdom =       10   ||\n"
            "|| Constitution = 10    | Charisma =     10   ||\n"
            "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n"
            "|| Health =       40    | Health Max =   40   ||\n"
            "|| Stamina =      100   | Stamina Max =  100  ||\n"
            "|| Mana =         65    | Mana Max =     65   ||\n"
            "|| Carryweight =  60    +~~~~~~~~~~~~~~~~~~~~~~+\n"
            "|| Level =        1                           ||\n"
            "|| Experience =   55                          ||\n"
            "|| Exp for next level = 120                   ||\n"
            "|| Stat points to spend = 3                   ||\n"
            "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n"
            "|| Weapon equipped = nothing                  ||\n"
            "|| Money / Satoshi = 1234                     ||\n"
            "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n");
  // The line for unspent points has a colour of its own, which the plain transcript above cannot
  // show.
  EXPECT_THAT(console.text_in(colour_code_to_attribute("lg")), HasSubstr(" Stat points to spend"));
}

TEST_F(ScreensTest, StatisticsHealthColourAndDeveloperLines) {
  recompute_vitals();
  player.stat_points = 0;
  // A maximum of 10 keeps the colour steps easy to read: 6 is still white, 5 and 4 are light red,
  // and 3 or less, negative values included, is red.
  player.health_max = 10;
  const struct {
    int health;
    const char* colour;
  } cases[] = {{6, "w"}, {5, "lr"}, {4, "lr"}, {3, "r"}, {0, "r"}, {-2, "r"}};
  for (const auto& c : cases) {
    // A new console for each case keeps the coloured text of earlier boxes out of the search.
    harness::ScriptedConsole fresh;
    platform::set_console(&fresh);
    player.health = c.health;
    show_stats();
    // The number is padded to six characters as in the box, so -2 is sought with four spaces after
    // it.
    const std::string value = std::to_string(c.health) + std::string(6 - std::to_string(c.health).size(), ' ');
    EXPECT_THAT(fresh.text_in(colour_code_to_attribute(c.colour)), HasSubstr(value)) << c.health;
    EXPECT_THAT(fresh.transcript(), Not(HasSubstr("Stat points")));
    // The local console dies at the end of each pass, so the fixture's own must be back in place
    // before anything else prints.
    platform::set_console(&console);
  }
  // With gm_mode at 1 the attribute bonuses are printed below the closing border.
  world.gm_mode = 1;
  show_stats();
  EXPECT_THAT(screen(), HasSubstr("+\n| Str bonus = 0         Int bonus = 0\n| Dex bonus = 0         Wis bonus = 0\n"
                                  "| Con bonus = 0      Char bonus = 0\n"));
}

}  // namespace
