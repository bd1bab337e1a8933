// Scripted turns of a trader's round: a caravan bought and stabled in Thornwick, a contract taken, read and delivered.
#include <gmock/gmock.h>

#include <string>

#include "character/attributes.h"
#include "character/mind.h"
#include "character/stat_points.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "trade/contract_table.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;

// Fixture for a trader with 2000 satoshi at noon. Its turns() can be called several times in one
// test: each call puts the player in a room and plays a batch of lines, while purse, caravans and
// contracts carry over from the call before. That lets a test take a contract in one town and
// deliver it in another.
class TradeSession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    new_game_base_values();
    // Runs after the base values are set, so the vitals are worked out from them. The class, purse
    // and hour come last so that they stand whatever the base values hold.
    recompute_vitals();
    player.class_name = "Trader";
    player.satoshi = 2000;
    calendar.clock_hours = 12;
  }

  // Plays the typed lines through the turn loop from a room whose clerk, if any, stands there.
  std::string turns(std::string_view room, std::string_view zone, std::initializer_list<std::string_view> lines) {
    world.location = std::string(room);
    world.zone = std::string(zone);
    // The clerk follows the player into the starting room of each call, so clerk commands work
    // there without walking to the clerk's usual place.
    trader_clerk.npc_room = world.location;
    // Discards what earlier calls printed; the text returned at the end then belongs to this batch
    // only.
    screen();
    type(lines);
    // The lines must be queued before the loop starts, since running out of input is what ends it.
    // EXPECT is used because ASSERT would need a function that returns void.
    EXPECT_TRUE(run_until_input_ends([] { run_turn_loop(); }));
    return screen();
  }
};

TEST_F(TradeSession, ABasicCaravanCarriesThornwickHerbsToTenate) {
  // Commands and answers to prompts share one list, so the order is strict. After buy caravan, the
  // 1 picks the caravan and yes agrees to the price; after rent stable, caravan and yes do the
  // same. Dropping one word would hand every later one to the wrong prompt.
  std::string t = turns("eastern woods edge", "thornwick village",
                        {"stables", "buy caravan", "1", "yes", "rent stable", "caravan", "yes", "read stable map",
                         "outside", "west", "north", "door", "available contracts", "1", "?contracts", "1", "back"});
  EXPECT_THAT(t, HasSubstr("The available caravans to buy are as follows;\n1. Basic caravan.\n"));
  EXPECT_THAT(t, HasSubstr("This caravan will cost you 1000 satoshi. Would you like it?\n"));
  EXPECT_THAT(t, HasSubstr("The stablehand shakes your hand: Congrats on your new caravan!\n"
                           "Other stablehands arrive leading your new traders caravan into the stables.\n"));
  EXPECT_THAT(t, HasSubstr("You can leave your caravan here, you will be charged 40 satoshi per day,\n"
                           "which is payable when you pick it up, starting with a 30 satoshi initial fee.\n"));
  EXPECT_THAT(t, HasSubstr("You pay the initial fee of 30 satoshi and climb off your caravan. \n"
                           "The stablehand leads your horses and caravan away.\n"));
  EXPECT_THAT(t, HasSubstr("|| Your caravan location is  |   at thornwick stables"));
  EXPECT_THAT(t, HasSubstr("Contract accepted: Transport 5 barrels of thornwick herbs to Tenate within 5 days.\n"));
  EXPECT_THAT(
      t,
      HasSubstr("||   Thornwick Contract     | 5 barrels of thornwick herbs     |  Tenate         |  5          ||\n"));
  EXPECT_EQ(world.location, "inside general store thornwick");
  // From 2000, the caravan takes 1000 and the stable 30, leaving 970. The rest of the round costs
  // a further 250 net, which gives 720.
  EXPECT_EQ(player.satoshi, 720u);

  // Moves the caravan to Tenate by assignment instead of driving it there. The delivery needs it
  // in the town where the contract is completed.
  trader_caravans[0].location = "at tenate stables";
  player.skill_trading = 0;
  t = turns("town of tenate - traders guild office", "town of tenate - inside traders guild",
            {"complete contract", "1"});
  EXPECT_THAT(t, HasSubstr("Thank you, 5 barrels of thornwick herbs from Thornwick Village.\n"
                           "Just sign here and the contract is complete.\n"));
  EXPECT_THAT(t, HasSubstr("The office clerk smiles and hands you "));
  // The exact reward is left open and only its floor is tested: the purse must end above 1220, the
  // 720 carried over plus 500.
  EXPECT_GT(player.satoshi, 720u + 500u);
  // Looks the contract up by its key, so the check doesn't depend on its place in the table.
  EXPECT_EQ(contract_live(contract_index("thorn1")).state, 1);
}

}  // namespace
