/*
 * Checks the shared fixture texts by setting globals, calling the fixture functions and comparing
 * what reached the console. Output is read in two ways: screen() gives the plain text printed
 * since the read before it, and the console helpers give pieces of text by colour number. The
 * functions take no arguments, so the player's room, the help setting, the balance and the people
 * records are their inputs, and a test must set those it depends on before the call.
 */
#include "locations/fixtures.h"

#include <gtest/gtest.h>

#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using harness::Segment;

class Fixtures : public harness::GameTest {};

TEST_F(Fixtures, CaravanSignAtEachKindOfStop) {
  world.location = "town of orlan - north gate";
  caravan_route_sign();
  EXPECT_EQ(screen(),
            "The caravan sign reads: 'Welcome, this caravan is from the Town of Orlan to Esu Trading Post.\n"
            "It will be here between 7 am and 4 pm every day.\n"
            "The price for a ride to Esu is 0.0004 BSV.\n");
  world.location = "eastern woods edge";
  caravan_route_sign();
  EXPECT_EQ(screen(),
            "The caravan sign reads: 'Welcome, this caravan is from Thornwick to the Trading Post of Esu.\n"
            "It will be here between 7 am and 4 pm every day.\n"
            "The price for a ride to Esu is 0.0006 BSV.\n");
  world.location = "village square";
  caravan_route_sign();
  EXPECT_EQ(screen(), "There is no sign here.\n");
}

TEST_F(Fixtures, StableMapAndNoticeShareALine) {
  mention_stable_map();
  mention_stable_notice();
  // Neighbouring pieces of one colour come back as a single run, which is why the end of the first
  // call and the start of the second show up as one segment.
  EXPECT_EQ(console.runs(), (std::vector<Segment>{{"A ", 7},
                                                  {"stable map", 1},
                                                  {" is attached to one wall. And a ", 7},
                                                  {"stable notice", 1},
                                                  {" is attached to another wall.\n", 7}}));
}

TEST_F(Fixtures, TheClockHangsWhereItWasLastMentioned) {
  world.location = "thornwick inn";
  mention_clock();
  EXPECT_EQ(wall_clock.npc_room, "thornwick inn");
  world.location = "tenate bank";
  mention_clock();
  EXPECT_EQ(wall_clock.npc_room, "tenate bank");
  EXPECT_EQ(console.text_in(9), "clock|clock");
}

TEST_F(Fixtures, HintsFollowTheHelpSetting) {
  // Nothing is set first, so this half relies on the harness starting with the help setting at 2.
  // Reading the screen afterwards also clears it, which the empty comparison at the end needs.
  repair_help();
  EXPECT_NE(screen().find("repair <item>"), std::string::npos);
  world.help_text = 1;
  repair_help();
  EXPECT_EQ(screen(), "");
}

TEST_F(Fixtures, ShopFooterWithAndWithoutTheFarmerTrader) {
  world.help_text = 1;
  player.satoshi = 0;
  world.location = "esora market";
  sell_harvest_dialogue();
  EXPECT_EQ(screen(),
            "--------------------\nSay back to end this dialogue.\nEnd dialogue and type sell <item> to sell an item.\n"
            "You have 0 Satoshi.\n");
  // Pieces in one colour are joined by a bar, so this checks which words stand out, in printed
  // order, including the balance.
  EXPECT_EQ(console.text_in(6), "back|sell <item>|0");
  world.help_text = 2;
  farmer_trader.npc_room = "esora market";
  sell_harvest_dialogue();
  std::string shown = screen();
  EXPECT_NE(shown.find("End dialogue and type sell harvest to sell any harvest you have.\n"), std::string::npos);
  EXPECT_NE(shown.find("Type your choice exactly as shown or type the corresponding number(e.g., 'lantern', '1').\n"),
            std::string::npos);
}

TEST_F(Fixtures, VaultNotice) {
  vault_help();
  EXPECT_EQ(screen(),
            "It reads:\nUse the commands put <item> in vault or get <item> from vault.\n"
            "And then type the name of the item you want to get.\n");
}

}  // namespace
