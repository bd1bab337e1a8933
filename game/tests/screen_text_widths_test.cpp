// The help pages, the players' manual and the character creation screens fit the 90 columns of the listing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "character/character.h"
#include "character/creation_tables.h"
#include "shell/help.h"
#include "tests/harness/game_test.h"
#include "tests/harness/line_widths.h"

namespace {

// Given to the game word for word, though wider than the listing.
constexpr std::string_view given_help_lines[] = {
    "Things that are blue mean that you can type >look blue-thing to get a better description of it.",
    "Not everything is colour coded. For example, you might see stairs, or a ladder in the description of an "
    "area, ",
    "You can use the cursor up key on your keyboard to scroll through previous commands you have typed.",
    "Strength contributes and helps towards damage you cause and the amount of weight you can carry.",
};

// The same exemption for the age table. The first line, for one, is 100 characters long. The test
// also demands that these lines turn up, so rewording one in the table means changing it here word
// for word.
constexpr std::string_view given_age_lines[] = {
    "You chose a young elf, so you receive +1 intelligence, +1 charisma, -1 constitution and -1 strength.",
    "You chose a middle-aged elf, so you receive +1 intelligence, +2 charisma, -1 constitution and -1 strength.",
    "You chose an elder elf, so you receive +2 intelligence, +2 charisma, -2 constitution and -1 strength.",
    "You chose a middle-aged dwarf, so you receive +2 strength, +1 constitution, -1 dexterity and -1 wisdom.",
    "You chose an elder dwarf, so you receive +2 strength, +2 constitution, -2 dexterity and -1 wisdom.",
    "You chose a middle-aged halfling, so you receive +2 dexterity, +1 wisdom, -1 strength and -1 constitution.",
    "You chose an elder halfling, so you receive +2 dexterity, +1 intelligence and +1 wisdom, -1 strength and -2 "
    "constitution.",
    "You chose a middle-aged gnome, so you receive +1 intelligence, +2 wisdom, -1 strength and -1 constitution.",
    "You chose an elder gnome, so you receive +1 intelligence, +3 wisdom, -1 strength and -2 constitution.",
    "You chose a middle-aged dragonkin, so you receive +2 strength, +1 constitution, -1 wisdom and -1 charisma.",
    "You chose an elder dragonkin, so you receive +3 strength, +1 constitution, -1 intelligence, -1 wisdom and -1 "
    "charisma.",
};

// The allocation screen's attribute rows are put together from given pieces, the removal hint behind the box.
bool allocation_row(std::string_view line) {
  // Both conditions must hold on the same line. A row of the box without the hint behind it is
  // still measured like other text.
  return line.starts_with("|  ") && line.find("| To remove a point type remove ") != std::string_view::npos;
}

// The creation below: its age line, and the first room's hint shown as creation hands over to the game.
constexpr std::string_view given_creation_lines[] = {
    "You chose a middle-aged dragonkin, so you receive +2 strength, +1 constitution, -1 wisdom and -1 charisma.",
    "If you would like to skip the space station starter stage type skip, this command will only work here.",
};

// Adds nothing to the game fixture; it only gives these tests a suite name of their own.
class ScreenTextWidths : public harness::GameTest {};

TEST_F(ScreenTextWidths, EveryHelpPageAndTheManualFit) {
  // Answers for the manual, queued before either screen is called. They step through its pages,
  // with an empty line among them, and finish with "exit".
  type({"1", "1", "", "2", "back", "3", "exit"});
  help_screen();
  players_manual();
  harness::WidthSweep sweep(given_help_lines);
  // The transcript has no line break where the player presses Enter, so a prompt and the text
  // after it would stand on one line and be measured together. The sweep therefore takes the text
  // with those breaks added.
  sweep.collect(harness::with_typed_line_ends(screen()), "help");
  // Seven waits belong to the help pages and one to the manual. A lower count would mean that a
  // page was not shown and so not measured.
  EXPECT_EQ(console.key_waits, 8);
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
  // Keeps the exemptions honest: one whose line is no longer shown fails here and has to be
  // removed from the list.
  for (std::string_view line : given_help_lines) EXPECT_TRUE(sweep.seen(line)) << line;
}

TEST_F(ScreenTextWidths, EveryRaceAndAgeLineFits) {
  harness::WidthSweep sweep(given_age_lines);
  // Reads the tables directly, so lines for races and ages that no scripted creation picks are
  // measured too. The race passed as the label tells which row a fault came from.
  for (const RaceRow& race : race_rows) {
    sweep.collect(race.race_line, race.race);
    sweep.collect(race.bonus_text, race.race);
    for (const AgeBand& band : race.bands) {
      sweep.collect(band.prompt_line, race.race);
      sweep.collect(band.bonus_line, race.race);
      sweep.collect(band.age_line, race.race);
    }
  }
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
  for (std::string_view line : given_age_lines) EXPECT_TRUE(sweep.seen(line)) << line;
}

TEST_F(ScreenTextWidths, WholeCreationsFitButTheAllocationRows) {
  type({"Rhaz", "Ember", "1", "6", "24", "41", "28", "10", "7", "1", "12", "7"});
  for (int i = 0; i < 12; ++i) type("3");
  // Creation is called here without the title menu, so the base values have to be set by hand
  // first.
  new_game_base_values();
  EXPECT_FALSE(run_until_input_ends(character_creation));
  const std::string shown = console.transcript();
  // Proves that the allocation screen was reached. Without it the sweep could pass with those rows
  // never shown.
  EXPECT_NE(shown.find("| To remove a point type remove str."), std::string::npos);
  // Two kinds of exemption work together: the list matches whole lines, while the function accepts
  // rows whose text varies with the attribute.
  harness::WidthSweep sweep(given_creation_lines, allocation_row);
  sweep.collect(harness::with_typed_line_ends(shown), "creation");
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
  for (std::string_view line : given_creation_lines) EXPECT_TRUE(sweep.seen(line)) << line;
}

}  // namespace
