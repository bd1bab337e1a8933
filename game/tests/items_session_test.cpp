// Whole games in the station armoury: taking the dagger and the blaster, the full-hands refusal, the inventory,
// and dropping and taking the dagger again.
#include <gmock/gmock.h>

#include <string>

#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;

class ItemsSession : public harness::GameTest {
 protected:
  // A middle-aged dragonkin, then the walk from the airlock to the armoury.
  void new_game_to_the_armoury() {
    type({"1", "Rhaz", "Ember", "1", "6", "41", "28", "10", "7", "1", "12", "7"});
    for (int i = 0; i < 12; ++i) type("3");
    type({"exit", "e", "north"});
  }
};

TEST_F(ItemsSession, TheArmouryGivesTwoHandsFullAndTheDaggerGoesDownAndUpAgain) {
  new_game_to_the_armoury();
  const auto game = play({"get dagger", "get blaster", "get dagger sheath", "inv", "drop dagger", "look", "get dagger",
                          "inv", "end", "yes"});
  const std::string& t = game.transcript;
  const auto from_armoury = t.substr(t.find("[Armoury]"));
  EXPECT_THAT(from_armoury, HasSubstr(">You pick up the dagger.\n>You pick up the blaster.\n"
                                      ">Your hands are full, drop or put away whatever you are holding.\n"
                                      ">In your main hand you have - dagger\nIn your off hand you have - blaster\n"
                                      ">You drop your dagger.\n"));
  EXPECT_THAT(from_armoury, HasSubstr(">You pick up the dagger.\n>In your main hand you have - dagger\n"
                                      "In your off hand you have - blaster\n>Do you wish to end the game?"));
  EXPECT_EQ(player.main_hand, "dagger");
  EXPECT_EQ(player.off_hand, "blaster");
  EXPECT_EQ(find_by_id(weapons, "dagger 1a")->location, "in main hand");
  EXPECT_EQ(find_by_id(weapons, "blaster 1a")->location, "in off hand");
  EXPECT_EQ(find_by_id(weapon_containers, "dagger sheath 1a")->location, "armoury");
}

TEST_F(ItemsSession, TheDroppedDaggerLiesInTheRoomListing) {
  new_game_to_the_armoury();
  const auto game = play({"get dagger", "drop dagger", "look", "end", "yes"});
  const std::string& t = game.transcript;
  const auto after_drop = t.substr(t.find("You drop your dagger."));
  EXPECT_THAT(after_drop, HasSubstr("a dagger"));
  EXPECT_EQ(find_by_id(weapons, "dagger 1a")->location, "armoury");
  EXPECT_EQ(find_by_id(weapons, "dagger 1a")->second_location, "in main hand");
  EXPECT_EQ(player.main_hand_used, 0);
}

}  // namespace
