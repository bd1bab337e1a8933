// Whole games from the title menu: a new character made and then looked at through the command chain.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "character/character.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class CharacterSessionTest : public harness::GameTest {};

std::vector<std::string> human_creation() {
  std::vector<std::string> lines = {"1", "Ada", "Lovelace", "2", "1", "30", "8", "5", "3", "8", "12", "1"};
  for (int i = 0; i < 12; ++i) lines.push_back("4");
  return lines;
}

TEST_F(CharacterSessionTest, NewGameThenTheCharacterScreens) {
  for (const auto& l : human_creation()) type(l);
  const auto result = play({"stats", "exp", "wealth", "skills", "4", "look self"});
  EXPECT_TRUE(result.input_closed);
  EXPECT_EQ(character.character_created, 1);
  EXPECT_THAT(result.transcript, HasSubstr("Creating new dimension........\n"));
  EXPECT_THAT(result.transcript, HasSubstr("|| Health =       40    | Health Max =   40   ||\n"
                                           "|| Stamina =      105   | Stamina Max =  105  ||\n"
                                           "|| Mana =         107   | Mana Max =     107  ||\n"));
  EXPECT_THAT(result.transcript, HasSubstr("Current experience = 0\nNeeded for next level = 120\n"));
  EXPECT_THAT(result.transcript, HasSubstr("You have nothing, go kill or sell something.\n"));
  EXPECT_THAT(result.transcript, HasSubstr("Lore Skills"));
  EXPECT_THAT(result.transcript, HasSubstr("You see Newb Ada Lovelace. A Human Traveller.\nAda has blue eyes.\nHer skin is light.\n"
                                           "She has long braided hair blonde hair, and is clean shaven.\n"
                                           "At 30 years old she is a young Human.\n"
                                           "She was born in the year 3470, in the month of Inferni on day 8, a Solarday.\n"));
}

TEST_F(CharacterSessionTest, HiddenStartWordGivesTheBaseVitals) {
  const auto result = play({"vtrax7", "stats"});
  EXPECT_EQ(player.health, 40);
  EXPECT_EQ(player.stamina, 100);
  EXPECT_EQ(player.mana, 65);
  EXPECT_THAT(result.transcript, HasSubstr("|| Health =       40    | Health Max =   40   ||\n"));
  EXPECT_THAT(result.transcript, Not(HasSubstr("You died.")));
}

}  // namespace
