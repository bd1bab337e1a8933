// Whole games in the station armoury: taking the dagger and the blaster, the full-hands refusal, the inventory,
// dropping and taking the dagger again, and the dagger sheathed in the worn sheath, taken back with "get my"
// and swapped into the off hand.
#include <gmock/gmock.h>

#include <string>

#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;

// Plays from character creation onwards through typed input, then compares both what was printed
// and what the records and the player hold at the end.
class ItemsSession : public harness::GameTest {
 protected:
  // A middle-aged dragonkin, then the walk from the airlock to the armoury.
  void new_game_to_the_armoury() {
    // The answers are matched to the questions by order alone, so a question added to or removed
    // from character creation shifts every answer after it, and the walk that follows goes astray.
    type({"1", "Rhaz", "Ember", "1", "6", "41", "28", "10", "7", "1", "12", "7"});
    for (int i = 0; i < 12; ++i) type("3");
    type({"exit", "e", "north"});
  }
};

// The third "get" is the refused one: the dagger and the blaster already fill both hands. Dropping
// the dagger frees the main hand, and taking it again must fill that same hand while the blaster
// stays put.
TEST_F(ItemsSession, TheArmouryGivesTwoHandsFullAndTheDaggerGoesDownAndUpAgain) {
  new_game_to_the_armoury();
  const auto game = play({"get dagger", "get blaster", "get dagger sheath", "inv", "drop dagger", "look", "get dagger",
                          "inv", "end", "yes"});
  const std::string& t = game.transcript;
  // Cuts off character creation and the walk. If the armoury was never reached, find gives npos
  // and substr throws, which fails the test.
  const auto from_armoury = t.substr(t.find("[Armoury]"));
  // Typed commands do not show in the transcript, so each reply follows directly on the ">" of its
  // prompt.
  EXPECT_THAT(from_armoury, HasSubstr(">You pick up the dagger.\n>You pick up the blaster.\n"
                                      ">Your hands are full, drop or put away whatever you are holding.\n"
                                      ">In your main hand you have - dagger\nIn your off hand you have - blaster\n"
                                      ">You drop your dagger.\n"));
  // Checked apart from the first stretch because the output of "look" lies between the two.
  EXPECT_THAT(from_armoury, HasSubstr(">You pick up the dagger.\n>In your main hand you have - dagger\n"
                                      "In your off hand you have - blaster\n>Do you wish to end the game?"));
  EXPECT_EQ(player.main_hand, "dagger");
  EXPECT_EQ(player.off_hand, "blaster");
  // What is held is recorded twice, by name in the player and by location in the item record; both
  // must agree.
  EXPECT_EQ(find_by_id(weapons, "dagger 1a")->location, "in main hand");
  EXPECT_EQ(find_by_id(weapons, "blaster 1a")->location, "in off hand");
  EXPECT_EQ(find_by_id(weapon_containers, "dagger sheath 1a")->location, "armoury");
}

TEST_F(ItemsSession, TheDroppedDaggerLiesInTheRoomListing) {
  new_game_to_the_armoury();
  const auto game = play({"get dagger", "drop dagger", "look", "end", "yes"});
  const std::string& t = game.transcript;
  // The search begins at the drop because the room may already have listed the dagger before it
  // was taken.
  const auto after_drop = t.substr(t.find("You drop your dagger."));
  EXPECT_THAT(after_drop, HasSubstr("a dagger"));
  EXPECT_EQ(find_by_id(weapons, "dagger 1a")->location, "armoury");
  // After a drop the second location still names the hand the dagger came from, while the hand
  // itself is free again.
  EXPECT_EQ(find_by_id(weapons, "dagger 1a")->second_location, "in main hand");
  EXPECT_EQ(player.main_hand_used, 0);
}

TEST_F(ItemsSession, TheDaggerGoesIntoTheWornSheathAndBackIntoTheOffHand) {
  new_game_to_the_armoury();
  // Wearing the sheath frees one hand and sheathing the dagger the other, so "inv" lists nothing
  // held. "get my" brings the dagger to the main hand, and the swap moves it to the off hand,
  // leaving the main hand empty.
  const auto game = play({"get dagger", "get dagger sheath", "wear dagger sheath", "sheath dagger", "inv",
                          "get my dagger", "swap", "inv", "end", "yes"});
  const std::string& t = game.transcript;
  const auto from_armoury = t.substr(t.find("[Armoury]"));
  EXPECT_THAT(from_armoury,
              HasSubstr(">You pick up the dagger.\n>You pick up the dagger sheath.\n"
                        ">You attach the dagger sheath to your waist.\n>You sheath your dagger.\n"
                        ">On your waist you are wearing - dagger sheath\n"
                        "  - Your dagger sheath contains: - dagger\n"
                        ">You get your dagger from your dagger sheath.\n"
                        ">You swap the contents of your hands.\nSwapped dagger from main hand to offhand.\n"
                        ">In your off hand you have - dagger\n"));
  EXPECT_EQ(find_by_id(weapons, "dagger 1a")->location, "in off hand");
  EXPECT_EQ(find_by_id(weapon_containers, "dagger sheath 1a")->location, "waist");
  // Taking the dagger out must also undo the load it added to the sheath.
  EXPECT_EQ(find_by_id(weapon_containers, "dagger sheath 1a")->load, 0);
  EXPECT_EQ(player.off_hand, "dagger");
  EXPECT_EQ(player.main_hand_used, 0);
}

TEST_F(ItemsSession, ADrawnDaggerMakesTheSheathsRemovalASecondLonger) {
  new_game_to_the_armoury();
  // The drawn dagger takes one hand and the removed sheath the other, so the last "get my dagger"
  // meets full hands. The backpack is refused for another reason: it is not being held.
  const auto game = play({"get dagger", "get dagger sheath", "wear dagger sheath", "sheath dagger", "draw dagger",
                          "remove dagger sheath", "wear my backpack", "get my dagger", "end", "yes"});
  const std::string& t = game.transcript;
  const auto from_armoury = t.substr(t.find("[Armoury]"));
  EXPECT_THAT(from_armoury, HasSubstr(">You draw your dagger.\n>You remove your dagger sheath.\n"
                                      "The dagger sheath takes 3 seconds to remove.\n>You are not holding a backpack.\n"
                                      ">Your hands are full, drop or put away whatever you are holding.\n"));
  EXPECT_EQ(find_by_id(weapon_containers, "dagger sheath 1a")->location, "in off hand");
  // The total is more than the removal alone: the printed 3 seconds make 3000 ms, and the game as
  // a whole must reach 4000.
  EXPECT_GE(game.waited_ms, 4000);
}

}  // namespace
