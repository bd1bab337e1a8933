// "look self", the money and experience lines, the worn list's wrapping and the hair and beard codes.
#include <gmock/gmock.h>

#include "character/character.h"
#include "character/character_state.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Checks the printed looks and the decoded texts by setting the global records, calling the real
// commands and comparing what reached the screen. The fixture's make_character supplies one
// complete, known character, which tests then alter field by field. screen() hands back the output
// since the last call, so a test can run several commands in turn and judge each alone. The
// wrapping test stands outside the fixture and brings its own console.
class LooksTest : public harness::GameTest {
 protected:
  // The base values come first so that the fields set below them are not overwritten. The title
  // "Newb", the Traveller class, the full health and the date's day and year are not set here, yet
  // the full description relies on them.
  void make_character() {
    new_game_base_values();
    recompute_vitals();
    character.character_created = 1;
    player.first_name = "Rhaz";
    player.surname = "Ember";
    player.gender = "male";
    character.race = "Dragonkin";
    character.age = 41;
    player.age_band = "Middle-aged";
    player.eye_colour = "red";
    player.skin_tone = "dark";
    player.hair_colour = "black";
    player.hair_style = "short and wavy";
    player.birth_day = 28;
    birthday.birth_year = 3459;
    birthday.birth_month = "Tenebris";
    birthday.birth_weekday = "Naejday";
    calendar.weekday_name = "Solarday";
    calendar.month_name = "Lux";
  }
};

// The growth starts at 0 to show that look_self raises it to 1 even on the path that returns
// early.
TEST_F(LooksTest, BeforeCreationABallOfLight) {
  looks.beard_growth = 0;
  look_self();
  EXPECT_EQ(screen(), "You see a glowing white ethereal ball of nothingness with misty tendrils drifting off it.\n");
  EXPECT_EQ(looks.beard_growth, 1);
}

// Compares the entire screen, so it also pins the order of the sentences and the blank lines
// between them. Any change of wording in look_self has to be made here too.
TEST_F(LooksTest, TheWholeDescription) {
  make_character();
  look_self();
  EXPECT_EQ(screen(),
            "It is a Solarday, day 1 in the month of Lux, of the year 3500.\n\n"
            "You see Newb Rhaz Ember. A Dragonkin Traveller.\n"
            "Rhaz has red eyes.\n"
            "His skin is dark.\n"
            "He has short and wavy black hair, and is clean shaven.\n"
            "At 41 years old he is a middle-aged Dragonkin.\n"
            "He was born in the year 3459, in the month of Tenebris on day 28, a Naejday.\n"
            "\n"
            "He is wearing, nothing.\n"
            "\n"
            "He is at peak condition, showing no signs of injury or fatigue.\n");
}

TEST_F(LooksTest, RankTattooHandsAndABaldHead) {
  make_character();
  // Turns the pronouns in the sentences checked below to "She" and "Her".
  player.gender = "female";
  player.class_name = "Rogue";
  guilds.rogue_rank = 7;
  player.hair_style = "bald";
  looks.tattoo_code = 12;
  player.off_hand = "buckler";
  // Just the offhand is filled, which is the one case where the sentence names the offhand.
  player.off_hand_used = 1;
  player.worn_head_text = "a silver chainmail coif";
  player.worn_head_used = 1;
  player.worn_feet_text = "leather boots";
  player.worn_feet_used = 1;
  player.health = player.health_max * 9 / 10;
  player.health_max = 40;
  // Exactly nine tenths of 40: 36 times 10 equals 9 times 40, so the band for 9 must be chosen and
  // not the one for 8.
  player.health = 36;
  look_self();
  const std::string t = screen();
  EXPECT_THAT(t, HasSubstr("A Dragonkin rank 7 Rogue.\n"));
  EXPECT_THAT(t, HasSubstr("Her skin is dark.\nShe is bald and is clean shaven.\n"));
  EXPECT_THAT(
      t, HasSubstr(
             "She has a tattoo of a sleek, realistic cheetah in mid-leap, spotting across the forearm and bicep.\n\n"));
  EXPECT_THAT(
      t, HasSubstr(
             "She is wearing, a silver chainmail coif, leather boots.\n\nAnd holding a buckler in her offhand.\n\n"));
  EXPECT_THAT(t, HasSubstr("She has minor injuries, superficial"));
}

TEST_F(LooksTest, HealthBandsAtTheirBounds) {
  make_character();
  // With a maximum of 10 each point of health is one band. The cases reach past both ends: 11 must
  // stay in the top band, and -1 and -40 in the lowest.
  player.health_max = 10;
  const struct {
    int health;
    const char* start;
  } cases[] = {{11, "is at peak"},    {10, "is at peak"},         {9, "has minor"},          {7, "has injuries"},
               {5, "is at half"},     {3, "is getting critical"}, {1, "is at the absolute"}, {0, "is near death"},
               {-1, "is near death"}, {-40, "is near death"}};
  for (const auto& c : cases) {
    player.health = c.health;
    look_self();
    // The line break and "He" tie the match to the start of a sentence, and the health is printed
    // on failure to tell which case broke.
    EXPECT_THAT(screen(), HasSubstr(std::string("\nHe ") + c.start)) << c.health;
  }
}

TEST(PrintWrapped, CutsAtBlanksAndCommas) {
  harness::ScriptedConsole console;
  // Kept so that it can be put back at the end. The local console dies with this test, and later
  // tests must not be left pointing at it.
  platform::Console* const found = platform::installed_console();
  platform::set_console(&console);
  // Exactly the width, so it has to stay on one line with the full stop as character 91.
  const std::string ninety(90, 'a');
  print_wrapped(ninety, 90);
  EXPECT_EQ(console.take_new(), ninety + ".\n");
  // The blank at index 86 is the last one within reach, so the first line keeps its comma and the
  // second starts at the b's.
  const std::string words = std::string(85, 'a') + ", bbbbbbbbbb";
  print_wrapped(words, 90);
  EXPECT_EQ(console.take_new(), std::string(85, 'a') + ",\nbbbbbbbbbb.\n");
  // Neither blank nor comma, which forces the hard cut: 90 letters, then 5.
  print_wrapped(std::string(95, 'c'), 90);
  EXPECT_EQ(console.take_new(), std::string(90, 'c') + "\nccccc.\n");
  platform::set_console(found);
}

TEST_F(LooksTest, MoneyAndExperience) {
  show_money();
  EXPECT_EQ(screen(), "You have nothing, go kill or sell something.\n");
  player.gold = 3;
  show_money();
  // The two line ends are gold's own and the closing one. In the next case copper follows gold, so
  // it starts a new row.
  EXPECT_EQ(screen(), "You have;\n3 gold.\n\n");
  player.satoshi = 250;
  player.copper = 2;
  show_money();
  EXPECT_EQ(screen(), "You have;\n250 satoshi. 3 gold.\n2 copper. \n");
  show_satoshi();
  EXPECT_EQ(screen(), "You have 250 satoshi.\n");
  player.experience = 17;
  player.exp_for_next_level = 120;
  show_experience();
  EXPECT_EQ(screen(), "Current experience = 17\nNeeded for next level = 120\n");
}

// Each row sets the three beard numbers and gives the text and the growth expected after decoding.
// A goatee wins over a long beard, as 15 against 27 shows. A styled beard can pull the growth
// down: 90 becomes 16 with a goatee at 2 and 32 with a long beard at 5, while growth without a
// style stays as it was.
TEST_F(LooksTest, BeardTexts) {
  const struct {
    int growth, goatee, long_beard;
    const char* text;
    int growth_after;
  } cases[] = {{1, 1, 1, "and is clean shaven", 1},
               {4, 1, 1, "with barely noticeable stubble", 4},
               {162, 1, 1, "with a wild flowing beard and enormous bristly moustache", 162},
               {250, 1, 1, "with a savage flowing beard and savage bristly moustache", 250},
               {1, 27, 1, "with a perfectly styled goatee beard", 1},
               {1, 15, 27, "with a tidy goatee beard", 1},
               {1, 1, 19, "with a long, neatly groomed beard", 1},
               {90, 2, 1, "with an unkempt goatee beard and thin moustache", 16},
               {90, 1, 5, "with a long, unkempt beard and thin moustache", 32}};
  for (const auto& c : cases) {
    looks.beard_growth = c.growth;
    looks.goaty_hair = c.goatee;
    looks.long_beard_style = c.long_beard;
    beard_decode();
    EXPECT_EQ(character.beard_text, c.text) << c.growth << " " << c.goatee << " " << c.long_beard;
    EXPECT_EQ(looks.beard_growth, c.growth_after);
  }
}

TEST_F(LooksTest, CodesOutsideTheTablesLeaveTheText) {
  player.hair_style = "kept";
  player.hair_colour = "kept";
  // One past the last style, and below the first colour on the next line: both must leave the old
  // text untouched.
  looks.hair_style_code = 16;
  looks.hair_colour_code = 0;
  appearance_decode_load();
  EXPECT_EQ(player.hair_style, "kept");
  EXPECT_EQ(player.hair_colour, "kept");
  // The highest codes that the two tables still hold, 15 for the style and 14 for the colour.
  looks.hair_style_code = 15;
  looks.hair_colour_code = 14;
  appearance_decode_load();
  EXPECT_EQ(player.hair_style, "mohawk style");
  EXPECT_EQ(player.hair_colour, "raven black");
}

}  // namespace
