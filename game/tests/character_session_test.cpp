// Whole games from the title menu: a new character made and then looked at through the command chain.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "character/character.h"
#include "shell/command_chain.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Plays from the title menu through a finished creation into the game, then checks what the
// character commands print. Later tests skip the menu and hand single commands to the command
// chain, looking at both the returned outcome and the screen. Because reading the screen also
// empties it, each check sees only the text of the command just before it. State set in one step,
// such as the points left, carries over to the next within a test.
class CharacterSessionTest : public harness::GameTest {};

// The leading 1 answers the title menu; the other lines answer the creation's questions in order,
// and the twelve presses of 4 spend all 20 points.
std::vector<std::string> human_creation() {
  std::vector<std::string> lines = {"1", "Ada", "Lovelace", "2", "1", "30", "8", "5", "3", "8", "12", "1"};
  for (int i = 0; i < 12; ++i) lines.push_back("4");
  return lines;
}

TEST_F(CharacterSessionTest, NewGameThenTheCharacterScreens) {
  // Queued ahead of the commands passed to play, so the creation has used these lines up before
  // the first command is read.
  for (const auto& l : human_creation()) type(l);
  const auto result = play({"stats", "exp", "wealth", "skills", "4", "look self"});
  EXPECT_TRUE(result.input_closed);
  EXPECT_EQ(character.character_created, 1);
  EXPECT_THAT(result.transcript, HasSubstr("Creating new dimension........\n"));
  EXPECT_EQ(world.location, "airlock");
  // The same vitals as in the creation test, for constitution 11 and intelligence 22.
  EXPECT_THAT(result.transcript, HasSubstr("|| Health =       40    | Health Max =   40   ||\n"
                                           "|| Stamina =      105   | Stamina Max =  105  ||\n"
                                           "|| Mana =         107   | Mana Max =     107  ||\n"));
  EXPECT_THAT(result.transcript, HasSubstr("Current experience = 0\nNeeded for next level = 120\n"));
  EXPECT_THAT(result.transcript, HasSubstr("You have nothing, go kill or sell something.\n"));
  EXPECT_THAT(result.transcript, HasSubstr("Lore Skills"));
  EXPECT_THAT(result.transcript,
              HasSubstr("You see Newb Ada Lovelace. A Human Traveller.\nAda has blue eyes.\nHer skin is light.\n"
                        "She has long braided hair blonde hair, and is clean shaven.\n"
                        "At 30 years old she is a young Human.\n"
                        "She was born in the year 3470, in the month of Inferni on day 8, a Solarday.\n"));
}

// No creation runs here, so the vitals are those of untouched attributes, and the missing death
// message shows that the game did not start at zero health.
TEST_F(CharacterSessionTest, HiddenStartWordGivesTheBaseVitals) {
  const auto result = play({"vtrax7", "stats"});
  EXPECT_EQ(player.health, 40);
  EXPECT_EQ(player.stamina, 100);
  EXPECT_EQ(player.mana, 65);
  EXPECT_THAT(result.transcript, HasSubstr("|| Health =       40    | Health Max =   40   ||\n"));
  EXPECT_THAT(result.transcript, Not(HasSubstr("You died.")));
}

// One typed command through the chain, as the turn loop hands it over.
TurnOutcome command(std::string_view line) {
  // The chain receives the stored copy, so code that reads the world's command line sees the same
  // words as the argument.
  world.command_line = std::string(line);
  return run_command_chain(world.command_line);
}

TEST_F(CharacterSessionTest, RowsThatOnlyCountInTheirRooms) {
  new_game_base_values();
  recompute_vitals();
  world.location = "thornwick village square";
  EXPECT_EQ(command("talk to tattooist"), TurnOutcome::next_turn);
  EXPECT_EQ(screen(), "There is no tattooist here.\n");
  // Unmatched means that no row took the line in this room, unlike the tattooist command, which is
  // refused with a message and still ends the turn.
  EXPECT_EQ(command("read notice"), TurnOutcome::unmatched);
  EXPECT_EQ(command("tap panels"), TurnOutcome::next_turn);
  EXPECT_EQ(screen(), "You can't tap that.\n");

  world.location = "docking bay";
  // The stat screen reads its own answers from the console, so they must be queued before the
  // command that opens it.
  type({"1", "exit"});
  EXPECT_EQ(command("tap panels"), TurnOutcome::next_turn);
  const std::string t = screen();
  EXPECT_THAT(t, HasSubstr("Or type exit to leave.\n>"));
  EXPECT_THAT(t, HasSubstr("You boosted Strength\n"));
  EXPECT_EQ(player.strength, 11);
  // One point of the starting 20 is spent, as a boost from 10 to 11 costs 1.
  EXPECT_EQ(player.stat_points, 19);
  EXPECT_EQ(character.stat_screen_from_game, 1);  // left with points to spend

  EXPECT_EQ(command("stats"), TurnOutcome::next_turn);
  EXPECT_THAT(screen(), HasSubstr("|| Stat points to spend = 19                  ||\n"));
}

TEST_F(CharacterSessionTest, StatScreensWithNoPointsLeft) {
  new_game_base_values();
  player.stat_points = 0;
  world.location = "room5";
  EXPECT_EQ(command("char"), TurnOutcome::next_turn);
  std::string t = screen();
  EXPECT_THAT(t, HasSubstr("| To remove a point type remove char.\n"));
  EXPECT_THAT(t, HasSubstr("\nYou have no stat points left.\nPress any key"));

  world.location = "airlock";
  EXPECT_EQ(command("char"), TurnOutcome::next_turn);  // elsewhere the turn ends without a word
  EXPECT_EQ(screen(), "");

  world.location = "docking bay";
  // Cleared first, so that the check below can show that a visit with no points left does not set
  // it, unlike the visit with points to spend.
  character.stat_screen_from_game = 0;
  EXPECT_EQ(command("tap panels"), TurnOutcome::next_turn);
  t = screen();
  EXPECT_THAT(
      t,
      HasSubstr(
          "|  6. Charisma     =    10|\n+~~~~~~~~~~~~~~~~~~~~~~~~~+\nYou have used up your stat points.\nPress any key"));
  EXPECT_EQ(character.stat_screen_from_game, 0);
  // One wait for each of the two stat screens; the command in the airlock adds none.
  EXPECT_EQ(console.key_waits, 2);
}

}  // namespace
