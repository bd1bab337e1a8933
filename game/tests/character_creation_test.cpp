// Whole character creations typed line by line: the screens, every kind of refusal, and the character they make.
#include <gmock/gmock.h>

#include <string>

#include "character/character.h"
#include "character/character_state.h"
#include "tests/harness/game_test.h"
#include "text/colours.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Feeds whole character creations to the console as typed lines and compares the transcript, the
// stored character and the time waited. The shared helper resets the base values, runs the
// creation to its end and returns everything printed. Other tests call the modifier and vitals
// functions directly, without any input, and the last one lets the input run dry in the middle of
// a question. Base values must be set before each run, because the modifiers add to whatever the
// attributes hold.
class CharacterCreationTest : public harness::GameTest {
 protected:
  // A false result means the creation finished by itself before the input ended, and no lines left
  // means it read every one. Together they make a script with a missing or a surplus answer fail,
  // even where the transcript looks right.
  std::string create() {
    new_game_base_values();
    EXPECT_FALSE(run_until_input_ends(character_creation));
    EXPECT_EQ(console.lines_left(), 0);
    return console.transcript();
  }
};

// Compared as the very start of the transcript, so nothing may be printed ahead of it.
constexpr const char* first_sheet =
    "\nYour current stats are;\n"
    "+~~~~~~~~~~~~~~~~~~~~~~~~~+\n"
    "|  1. Strength     =    10|\n"
    "|  2. Dexterity    =    10|\n"
    "|  3. Constitution =    10|\n"
    "|  4. Intelligence =    10|\n"
    "|  5. Wisdom       =    10|\n"
    "|  6. Charisma     =    10|\n"
    "+~~~~~~~~~~~~~~~~~~~~~~~~~+\n"
    "\nApart from choosing your name and surname use numbers to make your choices.\n"
    "For example, 1, 2, 3, etc.\n\n"
    "Choose your first name and then your surname.\n"
    "What is your first name?\n>";

// Ends with one refusal and a fresh prompt, so it matches only when the first answer to the race
// question was wrong and the menu was not drawn again.
constexpr const char* race_screen =
    "Depending upon your race you might receive a stat bonus.\n\n"
    "You bonus stats for race get added after you have finished your stat \n"
    "allocation at the end of character creation.\n\n"
    "Humans receive +1 charisma, -1 wisdom.\n"
    "Elves receive +1 intelligence, -1 constitution.\n"
    "Dwarves receive +1 strength, -1 intelligence.\n"
    "Halflings receive +1 dexterity, -1 strength.\n"
    "Gnomes receive +1 wisdom, -1 strength.\n"
    "Dragonkin receive +1 constitution, -1 charisma.\n\n"
    "Please choose the corresponding number;\n"
    "1 Human\n2 Elf\n3 Dwarf\n4 Halfling\n5 Gnome\n6 Dragonkin\n"
    ">Please choose race correctly.\n>";

// Each question gets its wrong answers before the right one, so the order of the typed lines has
// to follow the order of the screens exactly.
TEST_F(CharacterCreationTest, FemaleHumanRefusedAtEveryStepThenMade) {
  // clang-format off
  type({"Ada", "Lovelace",
        "Female", "2",                       // the word is not the number
        " 1 ", "1",                          // nor is a number with spaces
        "17", "81", "thirty", "30 years",    // out of range twice, no number, then 30 with the rest of its line
        "0", "29", "8",                      // day 8 is the first weekday again
        "5", "3", "8",                       // Inferni, blue eyes, blonde hair
        "13", "12",                          // a man's style refused, then braided
        "5", "1",                            // scales are for a Dragonkin only
        "remove wis", "Remove wis", "1", "remove str"});
  // clang-format on
  for (int i = 0; i < 12; ++i) type("4");  // 20 points on intelligence: 10 to 22
  // The twelve presses use up exactly 20 points: eight at 1 point go from 10 to 18, two at 2
  // points reach 20 and two at 4 points reach 22, so 8 + 4 + 8 = 20. The strength point bought
  // before them was given back, otherwise the last press could not be paid for.
  const std::string t = create();

  EXPECT_EQ(t.substr(0, std::string(first_sheet).size()), first_sheet);
  EXPECT_THAT(
      t, HasSubstr(
             "Now choose your gender;\n1. Male\n2. Female\n>Choose your gender or you will be stuck here forever!\n>"));
  EXPECT_THAT(t, HasSubstr(race_screen));
  // The answers 17 and 81 bring the range refusal and repeat the question, while the word thirty
  // brings the number refusal and only a bare prompt. The line "30 years" is then accepted for its
  // leading number.
  EXPECT_THAT(
      t,
      HasSubstr("Young humans are aged between 18 to 30\nand receive + 1 constitution, +1 dexterity and -1 wisdom.\n"
                "Middle-aged humans are aged between 31 to 60\nand receive + 1 to wisdom.\n"
                "Elder humans are aged between 61 to 80\nand receive +1 intelligence, +1 wisdom and -1 constitution.\n"
                "Please choose an age from 18 to 80.\n"
                "Choose your age.\n>Please enter a number in the correct age range.\n"
                "Choose your age.\n>Please enter a number in the correct age range.\n"
                "Choose your age.\n>Please enter a valid number.\n>\n"));
  EXPECT_THAT(t, HasSubstr("Your age = 30. This makes you Young.\n"));
  // Two refusals in a row, for 0 and 29, the first values outside either end of the range; each
  // one repeats the question.
  EXPECT_THAT(
      t,
      HasSubstr(
          "Please choose the number of the day you were born;\nChoose from 1 to 28.\n>Please choose day correctly.\n"
          "Please choose the number of the day you were born;\nChoose from 1 to 28.\n>Please choose day correctly.\n"));
  // The birth year and the age add up to 3500: 3470 + 30 here, and 3459 + 41 for the Dragonkin.
  EXPECT_THAT(t, HasSubstr("You were born in the year 3470, on day 8, a Solarday, in the month of Inferni.\n"));
  EXPECT_THAT(
      t, HasSubstr("11. Bald\n12. Long braided hair\n>Choose your hair style or you will be stuck here forever!\n>"));
  // The beard styles must not be offered to a woman; her list ends at 12, which is why 13 was
  // refused.
  EXPECT_THAT(t, Not(HasSubstr("goatee")));
  // A human is offered four tones, so 5 is refused, and here the refusal draws the whole menu
  // again.
  EXPECT_THAT(
      t,
      HasSubstr(
          "4. Dark\n>Choose your skin tone or you will be stuck here forever!\nNow choose your skin tone;\n1. Light\n"));
  // The eyes, hair, style and skin lines follow each other directly, with no line about a chin or
  // beard between them.
  EXPECT_THAT(
      t, HasSubstr(
             "You have blue eyes.\nYou have blonde hair.\nYour hair is long braided hair.\nYour skin is light.\n\n"));

  // The allocation screen, first drawn with all 20 points.
  EXPECT_THAT(
      t,
      HasSubstr("|  1. Strength     =    10| damage & stamina loss in combat | To remove a point type remove str.\n"
                "|  2. Dexterity    =    10| accuracy to hit and evasion | To remove a point type remove dex.\n"
                "|  3. Constitution =    10| increases health and stamina | To remove a point type remove con.\n"
                "|  4. Intelligence =    10| mana pool, spell power, spell hit | To remove a point type remove int.\n"
                "|  5. Wisdom       =    10| memory drain and prayers | To remove a point type remove wis.\n"
                "|  6. Charisma     =    10| trading and buying or selling | To remove a point type remove char.\n"
                "+~~~~~~~~~~~~~~~~~~~~~~~~~+\n\n"
                "Every stat also affects other random buy relevant things during your story.\n"
                "You chose Human. Humans, so you receive +1 charisma and -1 wisdom from your race.\n"
                "You chose a young human, so you receive +1 constitution, +1 dexterity and -1 wisdom.\n"
                "The race & age bonus stats get added after you have allocated all your stat points.\n\n"
                "You have 20 stat points to spend. Pick wisely!\n\n"
                "Please note - boosting stats above 18 will cost you 2 stat points.\n"
                "Boosting over 20 points will cost you 4 stat points!\n"
                "Please choose a number from 1 to 6 to boost the corresponding stat.\n"
                "Character race & age will also affect your stats.\n>"
                "You cannot lower this stat below 10.\n\nYour current stats are;\n"));
  // Answers the capitalised "Remove wis": the same words in small letters were understood one line
  // earlier, so the case of the command counts.
  EXPECT_THAT(t, HasSubstr("Character race & age will also affect your stats.\n>Please choose stats correctly.\n>"));
  EXPECT_THAT(t, HasSubstr("Character race & age will also affect your stats.\nYou boosted Strength\n>"));
  // Taking the point back returns strength to 10, which the final sheet confirms.
  EXPECT_THAT(t, HasSubstr("Character race & age will also affect your stats.\nYou removed 1 Strength\n>"));
  EXPECT_THAT(t, HasSubstr("You boosted Intelligence\n\nYou have no stat points left.\n"));

  EXPECT_THAT(t, HasSubstr("Adding bonus stats from race and age.......\nYour current stats are;\n"));
  // Allocation plus both bonuses: dexterity 10 + 1 and constitution 10 + 1 from the age, charisma
  // 10 + 1 from the race, and wisdom 10 - 1 - 1 = 8, which loses a point to each. Intelligence
  // keeps the 22 that was bought.
  EXPECT_THAT(t, HasSubstr("|  1. Strength     =    10|\n|  2. Dexterity    =    11|\n|  3. Constitution =    11|\n"
                           "|  4. Intelligence =    22|\n|  5. Wisdom       =     8|\n|  6. Charisma     =    11|\n"));
  EXPECT_THAT(t, HasSubstr("Your bonus stats from your race and age have been applied.\n"));
  EXPECT_THAT(t, HasSubstr("Congratulations on bringing your character to life!\n"
                           "When you are back in the world you can type look self to see your character.\n\n"
                           "Now, let's get you into the world.\nCreating new dimension........\n"));

  EXPECT_EQ(player.first_name, "Ada");
  EXPECT_EQ(player.gender, "female");
  EXPECT_EQ(character.race, "Human");
  EXPECT_EQ(character.age, 30);
  EXPECT_EQ(player.age_band, "Young");
  EXPECT_EQ(birthday.birth_month, "Inferni");
  EXPECT_EQ(birthday.birth_weekday, "Solarday");
  // For a woman the menu number is stored as it was typed; the man's test below shows a choice
  // that is stored under another code.
  EXPECT_EQ(looks.hair_style_code, 12);
  EXPECT_EQ(player.stat_points, 0);
  EXPECT_EQ(character.character_created, 1);
  // Constitution 11 and intelligence 22 at level 1.
  EXPECT_EQ(player.health_max, 40);
  EXPECT_EQ(player.health, 40);
  // Constitution 11 lifts stamina from the base 100 to 105, while health stays at the base 40.
  EXPECT_EQ(player.stamina_max, 105);
  EXPECT_EQ(player.stamina, 105);
  EXPECT_EQ(player.mana_max, 107);
  EXPECT_EQ(player.mana, 107);
  // Both bonuses fit half the distance from 10: (22 - 10) / 2 = 6 and (8 - 10) / 2 = -1.
  EXPECT_EQ(player.int_bonus, 6);
  EXPECT_EQ(player.wis_bonus, -1);

  // Menu numbers are yellow and the prompt purple.
  EXPECT_THAT(console.text_in(colour_code_to_attribute("y")), HasSubstr("1|2|3|4|5|6"));
  EXPECT_THAT(console.text_in(colour_code_to_attribute("p")), HasSubstr(">"));
  EXPECT_THAT(console.text_in(colour_code_to_attribute("lg")), HasSubstr("Creating new dimension........\n"));
  // One second a dot, 6 + 7 = 13; the exact match also proves that no other screen of the creation
  // waits.
  EXPECT_EQ(waited_ms(), 13000);  // six dots while the bonuses are added, seven for the new dimension
}

// Covers the branches a human woman cannot reach: another set of age bands, beards in the hair
// menu and the scaled skin tones.
TEST_F(CharacterCreationTest, MaleDragonkinWithALongBeard) {
  type({"Rhaz", "Ember", "1", "6", "24",
        "  41 and some words",  // too young, then middle-aged with the rest of the line thrown away
        "28", "10", "7", "1",
        "12",  // bald with a long, neatly groomed beard
        "7"});
  // Costs the same as the intelligence in the test above: 8 x 1, 2 x 2 and 2 x 4 points.
  for (int i = 0; i < 12; ++i) type("3");  // 20 points on constitution: 10 to 22
  const std::string t = create();

  // The age limits depend on the race: 24 would pass for a human but lies under the 41 at which
  // the Dragonkin bands start. The blank line after the second prompt follows the accepted age.
  EXPECT_THAT(t,
              HasSubstr("Middle-aged dragonkinds are aged between 41 to 70\n"
                        "and receive +2 strength, +1 constitution, -1 wisdom and charisma.\n"
                        "Elder dragonkinds are aged between 71 to 100\n"
                        "and receive +3 strength, +1 constitution, -1 intelligence, wisdom and charisma.\n"
                        "Choose your age.\n>Please enter a number in the correct age range.\nChoose your age.\n>\n"));
  EXPECT_THAT(t, Not(HasSubstr("Please choose an age from")));
  EXPECT_THAT(t, HasSubstr("Your age = 41. This makes you Middle-aged.\n"));
  // Day 28 closes the fourth week of seven days, so it falls on the last weekday, just as day 8
  // falls on the first.
  EXPECT_THAT(t, HasSubstr("You were born in the year 3459, on day 28, a Naejday, in the month of Tenebris.\n"));
  // The same number means different things by gender: 12 is braided hair in the woman's list and a
  // bald head with a beard in this one.
  EXPECT_THAT(t, HasSubstr("11. Bald\n12. Bald with a long, neatly groomed beard\n"
                           "13. Long and wavy hair with a neatly styled goatee beard\n"
                           "14. Short with shaved sides hair with a neatly styled goatee beard\n>"));
  EXPECT_THAT(t, HasSubstr("You have red eyes.\nYou have black hair.\n"
                           "Your chin is decorated with a long, neatly groomed beard.\nYour hair is bald.\n"));
  // The three scaled tones are added after the four common ones, so 7 is valid only in this longer
  // list.
  EXPECT_THAT(t,
              HasSubstr("4. Dark\n5. Fair with a few tinted green scales\n6. Light brown with a few tinted red scales\n"
                        "7. Dark with a few tinted golden scales\n>"));
  EXPECT_THAT(t, HasSubstr("Your skin is dark with a few tinted gold scales.\n"));
  EXPECT_THAT(
      t,
      HasSubstr(
          "You chose Dragonkin, so you receive +1 constitution and -1 charisma from your race.\n"
          "You chose a middle-aged dragonkin, so you receive +2 strength, +1 constitution, -1 wisdom and -1 charisma.\n"));

  EXPECT_EQ(player.gender, "male");
  EXPECT_EQ(character.race, "Dragonkin");
  EXPECT_EQ(player.age_band, "Middle-aged");
  // The chosen 12 is split in two: 11, the plain bald style, is kept as the hair, and the beard
  // goes into fields of its own. That is why the summary has one line for the chin and another for
  // the hair.
  EXPECT_EQ(looks.hair_style_code, 11);
  EXPECT_EQ(looks.long_beard_style, 19);
  EXPECT_EQ(character.beard_text, "with a long, neatly groomed beard");
  EXPECT_EQ(player.hair_style, "bald");
  // 22 + 1 (race) + 1 (age) constitution, strength +2, charisma -2, wisdom -1.
  EXPECT_EQ(player.constitution, 24);
  EXPECT_EQ(player.strength, 12);
  EXPECT_EQ(player.charisma, 8);
  EXPECT_EQ(player.wisdom, 9);
  // (24 - 10) / 2 = 7, taken from the constitution after the race and age points, not from the 22
  // that was bought.
  EXPECT_EQ(player.con_bonus, 7);
  // Here the constitution does raise health, from the base 40 to 54, so the vitals must be worked
  // out after the bonuses are added.
  EXPECT_EQ(player.health_max, 54);
  EXPECT_EQ(player.health, 54);
  EXPECT_EQ(player.stamina_max, 177);
  EXPECT_EQ(player.stamina, 177);
  EXPECT_EQ(player.mana_max, 65);
  EXPECT_EQ(player.mana, 65);
}

// Pins the starting point that the other expected numbers build on: every attribute at 10, no
// bonuses, and vitals of 40, 100 and 65.
TEST_F(CharacterCreationTest, BaseAttributesGiveTheStartVitals) {
  new_game_base_values();
  EXPECT_EQ(player.damage, 1);
  EXPECT_EQ(player.str_bonus, 0);
  recompute_vitals();
  EXPECT_EQ(player.health, 40);
  EXPECT_EQ(player.stamina, 100);
  EXPECT_EQ(player.mana, 65);
}

// The allocation screen refuses to go under 10, but the race and age modifiers may. For the Elf,
// constitution loses 1 to race and 2 to age, 10 - 1 - 2 = 7, and intelligence gains 1 and 2 to
// reach 13.
TEST_F(CharacterCreationTest, ModifiersHaveNoFloor) {
  new_game_base_values();
  character.race = "Elf";
  character.age = 300;
  apply_race_modifiers();
  apply_age_modifiers();
  EXPECT_EQ(player.constitution, 7);
  EXPECT_EQ(player.intelligence, 13);
  EXPECT_EQ(player.charisma, 12);

  // A reset is needed here, or the Dwarf's changes would be added on top of the Elf's.
  new_game_base_values();
  character.race = "Dwarf";
  character.age = 300;
  // The race modifiers are left out, so the whole change is the age's: strength 12 does not
  // contain the Dwarf's own +1.
  apply_age_modifiers();
  EXPECT_EQ(player.strength, 12);
  EXPECT_EQ(player.constitution, 12);
  EXPECT_EQ(player.dexterity, 8);
  EXPECT_EQ(player.wisdom, 9);

  // A race that neither function knows must leave strength at its base value.
  new_game_base_values();
  character.race = "angel";
  apply_race_modifiers();
  apply_age_modifiers();
  EXPECT_EQ(player.strength, 10);
}

// The 3 is no valid gender, so the question is asked again and finds no more input. The true
// result shows that the creation was cut short, and the gender stays unchosen.
TEST_F(CharacterCreationTest, EndOfInputUnwindsFromAQuestion) {
  new_game_base_values();
  type({"Ada", "Lovelace", "3"});
  EXPECT_TRUE(run_until_input_ends(character_creation));
  EXPECT_EQ(character.gender_chosen, 0);
}

}  // namespace
