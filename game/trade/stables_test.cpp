// The caravans and the stables: buying and upgrading, driving, the cargo, stabling, retrieval, dismounting and death.
#include <gmock/gmock.h>

#include <string>

#include "locations/locations.h"
#include "locations/locations_state.h"
#include "tests/harness/game_test.h"
#include "time/daily_refresh.h"
#include "trade/contract_table.h"
#include "trade/mount_commands.h"
#include "trade/stables_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/mounts.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Plays the mount commands through typed answers and compares the screen text, the money and the
// records. The fixture puts a Trader into the Tenate stables, and the tests then set just the
// fields they need, often going round the purchase by marking a record as owned. Steps within a
// test build on each other, since money, fees and places carry over from one command to the next.
class Stables : public harness::GameTest {
 protected:
  // The harness is set up first, so that the values given here are laid over its starting state.
  void SetUp() override {
    GameTest::SetUp();
    player.class_name = "Trader";
    world.location = "town of tenate - inside stables";
    world.zone = "town of tenate";
  }

  // The answers are typed before the command starts, because it reads them while it runs. Exact
  // comparisons of the result count on screen() giving just the output since it was last read.
  std::string run(void (*command)(), std::initializer_list<std::string_view> answers = {}) {
    type(answers);
    command();
    return screen();
  }

  // Tier 0 is the basic caravan, 1 the reinforced and 2 the armoured one. Everything but owner and
  // place keeps its start value.
  static void own(std::size_t tier, std::string_view where) {
    trader_caravans[tier].owned = 2;
    trader_caravans[tier].location = std::string(where);
  }
};

// Rank 6 is offered the basic caravan alone, so "2" is no valid choice, although it names a
// caravan that rank 7 can buy in the next test.
TEST_F(Stables, TheRankDecidesTheOfferAndUnofferedChoicesAreTurnedAway) {
  guilds.trader_rank = 6;
  const std::string t = run(buy_caravan, {"2"});
  EXPECT_THAT(t, HasSubstr("The available caravans to buy are as follows;\n1. Basic caravan.\nRespond with"));
  EXPECT_THAT(t, HasSubstr("The stablehand shakes his head at you and turns away.\n"));
  player.class_name = "Fighter";
  EXPECT_EQ(run(buy_caravan), "You need to be the Trader class to buy a trader caravan.\n");
}

// Having the basic caravan brings the price of the reinforced one to 1000, so 1500 leaves 500. The
// old record has to end as unowned and "nowhere", or the player would hold two caravans.
TEST_F(Stables, AnUpgradeCostsTheDifferenceAndLeadsTheOldCaravanAway) {
  guilds.trader_rank = 7;
  player.satoshi = 1500;
  own(0, "at tenate stables");
  const std::string t = run(buy_caravan, {"2", "yes"});
  EXPECT_THAT(
      t,
      HasSubstr(
          "Other stablehands come and lead your old caravan away and others bring your new reinforced caravan into the stables.\n"));
  EXPECT_EQ(player.satoshi, 500u);
  EXPECT_EQ(trader_caravans[0].location, "nowhere");
  EXPECT_EQ(trader_caravans[0].owned, 1);
  EXPECT_EQ(trader_caravans[1].location, "town of tenate - inside stables");
  EXPECT_EQ(trader_caravans[1].condition, 220);
  EXPECT_THAT(run(buy_caravan, {"1"}),
              HasSubstr("The stablehand tilts his head at you: You have a better caravan, you can't downgrade.\n"));
  EXPECT_THAT(run(buy_caravan, {"2"}),
              HasSubstr(" You already own this caravan. Check the magic board to see where it is.\n"));
  // Choosing the lower tier must stop before a price is named.
  EXPECT_THAT(run(buy_caravan, {"1"}), Not(HasSubstr("will cost you")));
}

// 3999 is one short of the full price and must leave the record unowned; 4000 is just enough. With
// no older caravan there is nothing to lead away, so that sentence must be missing.
TEST_F(Stables, AnArmouredCaravanWithoutAnOldOneCostsTheFullPriceAndShortMoneyIsRefused) {
  guilds.trader_rank = 15;
  player.satoshi = 3999;
  EXPECT_THAT(run(buy_caravan, {"3", "yes"}),
              HasSubstr("The stablehand shakes his head at you: You ain't got enough coin.\n"));
  EXPECT_EQ(trader_caravans[2].owned, 1);
  player.satoshi = 4000;
  const std::string t = run(buy_caravan, {"3", "yes"});
  EXPECT_THAT(t, HasSubstr(" Congrats on your new armoured caravan!\n"));
  EXPECT_THAT(t, Not(HasSubstr("Other stablehands")));
  EXPECT_EQ(player.satoshi, 0u);
  EXPECT_THAT(run(buy_caravan, {"3", "no"}), HasSubstr(" You already own this caravan."));
}

TEST_F(Stables, DrivingTheCaravanAndLookingAtItsLoad) {
  own(0, world.location);
  EXPECT_EQ(run(look_at_trader_caravan), "You see a trader caravan, but it is empty.\n");
  EXPECT_EQ(run(inspect_cargo), "You inspect the cargo: nothing but your caravan storage chest.\n");
  // cargo_count() gives access to the count itself, so the load can be set without buying goods.
  cargo_count(Cargo::thornwick_herbs) = 5;
  cargo_count(Cargo::duskfern) = 4;
  EXPECT_EQ(run(inspect_cargo), "You inspect the cargo: 5 barrels of Thornwick herbs, 4 barrels of duskfern.\n");
  EXPECT_EQ(run(mount_caravan), "You climb onto the driver's seat and take the reins. The mules flick their ears.\n");
  EXPECT_EQ(current_movement_speed(), 2);
  EXPECT_EQ(player.mount_retreat_bonus, 2);
  // Mounting again while already driving prints nothing, yet 20 seconds pass.
  const int seconds = calendar.clock_seconds;
  EXPECT_EQ(run(mount_caravan), "");
  EXPECT_EQ(calendar.clock_seconds, seconds + 20);
  // No answer is typed for this call: the refusal comes before the question about the kind of
  // mount.
  EXPECT_EQ(run(rent_stable), "You must dismount your horse, caravan or wagon to stable it.\n");
  EXPECT_EQ(run(dismount_caravan), "You dismount your caravan.\n");
  EXPECT_EQ(run(dismount_caravan), "You are not riding a caravan.\n");
  // The load shown is read from goods_load, which is set here apart from the barrel counts above.
  trader_caravans[0].goods_load = 10;
  EXPECT_EQ(
      run(look_at_trader_caravan),
      "You see a trader caravan with some goods loaded in it. Its current capacity is 10.\nIts max capacity is 50.\n");
  EXPECT_EQ(run(caravan_tap), "You tap the wooden side of the caravan. It echoes solidly, good craftsmanship.\n");
  // The player walks away and the caravan stays behind, so the commands must miss it although it
  // is still owned.
  world.location = "town of tenate - market";
  EXPECT_EQ(run(caravan_tap), "The trader caravan is not here.\n");
  EXPECT_EQ(run(mount_caravan), "You do not have a caravan here to mount.\n");
}

// Tries both sides of the fee of 40: 39 is refused and 40 is taken down to 0. The second attempt
// works because the first left the caravan's place and its stabled flag untouched.
TEST_F(Stables, StablingTheReinforcedCaravanNeedsItsInitialFee) {
  own(1, world.location);
  player.satoshi = 39;
  const std::string t = run(rent_stable, {"caravan", "yes"});
  EXPECT_THAT(t, HasSubstr("You can leave your reinforced Caravan here, you will be charged 50 satoshi per day,\n"
                           "which is payable when you pick it up, starting with a 40 satoshi initial fee.\n"));
  EXPECT_THAT(t, HasSubstr("You do not have enough for the initial fee.\n"));
  player.satoshi = 40;
  run(rent_stable, {"caravan", "yes"});
  EXPECT_EQ(player.satoshi, 0u);
  EXPECT_EQ(trader_caravans[1].location, "at tenate stables");
  EXPECT_EQ(trader_caravans[1].stabled, 2);
  // An unknown kind and a kind that isn't here get different answers, and neither goes on to the
  // yes or no question.
  EXPECT_THAT(run(rent_stable, {"mule"}),
              HasSubstr("You must use the proper commands or the internet gods will be angry.\n"));
  EXPECT_THAT(run(rent_stable, {"horse"}), HasSubstr("Your horse needs to be here to be stabled.\n"));
}

// Follows the money through one day: 100 less the initial 30 leaves 70, the daily refresh adds 40
// to the counter, and paying that leaves 30. The counter ends at 1, not 0.
TEST_F(Stables, AStabledCaravanIsFetchedForItsGrownFee) {
  own(0, world.location);
  player.satoshi = 100;
  run(rent_stable, {"caravan", "yes"});
  world.location = "thornwick village square";
  do_daily_refresh();
  world.location = "town of tenate - inside stables";
  std::string t = run(retrieve_caravan, {"no"});
  EXPECT_THAT(t, HasSubstr("The stablehand says to you: That will be 40 to return your caravan.\n"
                           "Do you want to pay the fee?\nType yes or no.\n"));
  EXPECT_EQ(trader_caravans[0].stabled, 2);
  // Declining keeps the find on record, so the result stays at 2 until the caravan is really
  // brought out.
  EXPECT_EQ(stables_state.retrieve_result, 2);
  t = run(retrieve_caravan, {"yes"});
  EXPECT_THAT(t, HasSubstr("After a few minutes a stablehand brings basic trader caravan to you.\n"));
  EXPECT_EQ(player.satoshi, 30u);
  EXPECT_EQ(trader_caravans[0].stable_fee, 1);
  EXPECT_EQ(trader_caravans[0].location, world.location);
  EXPECT_EQ(stables_state.retrieve_result, 1);
  EXPECT_EQ(run(retrieve_caravan), "You have no caravan at these stables.\n");
}

// The horse is owned and stabled, so only its place can rule it out: the word for Orlan differs
// from that of the Tenate row.
TEST_F(Stables, AHorseStabledInOrlanIsNotInTenate) {
  horses[0].owned = 2;
  horses[0].stabled = 2;
  horses[0].location = "at orlan stables";
  EXPECT_EQ(run(retrieve_horse), "You have no horse at these stables.\n");
}

TEST_F(Stables, ADeathWhileRidingSendsTheHorseToTheRespawnStables) {
  horses[0].owned = 2;
  horses[0].ridden = 2;
  // 35 less 30 would be 5, so this value shows the floor of 10 at work.
  horses[0].stamina = 35;
  horses[0].location = "esu trading post - north road";
  // Index 8 belongs to the Esora row, whose word the horse must then carry as its place.
  locations_state.respawn_stable_index = 8;
  send_horse_to_respawn_stables();
  // No caravan is driven, so this call must change nothing and its counter stays at 0.
  send_caravan_to_respawn_stables();
  EXPECT_EQ(horses[0].location, "at esora stables");
  EXPECT_EQ(horses[0].stable_fee - 1, 149);
  EXPECT_EQ(horses[0].stamina, 10);
  EXPECT_EQ(horses[0].stabled, 2);
  EXPECT_EQ(stables_state.horses_sent_to_respawn, 1);
  EXPECT_EQ(stables_state.caravans_sent_to_respawn, 0);
}

// Sets the flag and the speed by hand in place of mounting. The first dismount clears both, which
// is why the second finds nothing to leave.
TEST_F(Stables, ThePlainDismountLeavesTheFirstMountAndThenNothing) {
  own(2, world.location);
  trader_caravans[2].driven = 2;
  set_movement_speed(2);
  EXPECT_EQ(run(dismount), "You dismount your armoured traders caravan.\n");
  EXPECT_EQ(current_movement_speed(), 1);
  EXPECT_EQ(run(dismount), "You are not riding or mounted on anything.\n");
}

// Compares whole rows with their padding, so a changed cell width shows up here. The row for
// buying ends in a blank after its bar, unlike the others.
TEST_F(Stables, TheNoticeAndTheMapKeepTheirBoxes) {
  own(0, "tenate road - crossing");
  std::string t = run(read_stable_map);
  EXPECT_THAT(t, HasSubstr("As you touch the map words begin to form.\n+" + std::string(83, '~') +
                           "+\n"
                           "|| Your caravan location is  |   tenate road - crossing                            ||\n"));
  t = run(read_stable_notice);
  EXPECT_THAT(t, HasSubstr("|| Commands for mounts               ||\n|| ?horse                            ||\n"));
  EXPECT_THAT(t, HasSubstr("|| buy horse / caravan / wagon       || \n"));
  // The market has no stables row, so the notice, the map and the purchase check must all refuse.
  world.location = "town of tenate - market";
  EXPECT_EQ(run(read_stable_notice), "There is no stable notice here.\n");
  EXPECT_EQ(run(read_stable_map), "There is no stable map here.\n");
  EXPECT_FALSE(in_stables_room());
  EXPECT_EQ(screen(), "You must be inside a stables to purchase this item.\n");
}

TEST_F(Stables, AHorseIsGrantedStabledAndNamedAndFetchedForNothing) {
  player.skill_animal_lore = 2;
  EXPECT_THAT(run(buy_horse), HasSubstr("You do not have the required animal lore skill to buy a horse.\n"));
  player.skill_animal_lore = 3;
  // The control character is dropped and the rest cut to 40 characters, which ends the name at the
  // "p" of "plains". The blank after \x01 also ends the escape, so no letter is read into it.
  const std::string t = run(buy_horse, {"yes", "Ash\x01 of the long road and the wide grey plains beyond"});
  EXPECT_THAT(t, HasSubstr("You've brought a horse, congratulations! May it serve you well.\n"));
  EXPECT_THAT(t, HasSubstr("You have named your horse Ash of the long road and the wide grey p\n"));
  EXPECT_EQ(horses[0].name, "Ash of the long road and the wide grey p");
  EXPECT_EQ(horses[0].location, "at tenate stables");
  EXPECT_EQ(run(buy_horse), "You already own a horse.\n");
  // The new horse is handed over already stabled, but no day has passed, so the fee is 0. It still
  // has to be retrieved before it can be mounted.
  EXPECT_THAT(run(retrieve_horse, {"yes"}), HasSubstr("That will be 0 to return your horse.\n"));
  EXPECT_EQ(horses[0].location, world.location);
  EXPECT_EQ(run(mount_horse), "You mount your horse.\n");
  EXPECT_EQ(current_movement_speed(), 3);
  EXPECT_EQ(run(dismount_horse), "You dismount your horse.\n");
  EXPECT_EQ(run(dismount_horse), "You are not riding a horse.\n");
}

// 49 is one short of the price and must leave the old name in place; 50 pays for the change
// exactly.
TEST_F(Stables, RenamingCostsFiftyAndTheHorseShowsItsStamina) {
  horses[0].owned = 2;
  horses[0].name = "Ash";
  horses[0].location = world.location;
  horses[0].stamina = 20;
  player.satoshi = 49;
  EXPECT_THAT(run(rename_horse, {"yes"}), HasSubstr("You do not have enough satoshi.\n"));
  EXPECT_EQ(horses[0].name, "Ash");
  player.satoshi = 50;
  EXPECT_THAT(run(rename_horse, {"yes", "Birch"}), HasSubstr("Your horse has been renamed to Birch\n"));
  EXPECT_EQ(player.satoshi, 0u);
  EXPECT_THAT(run(look_at_horse),
              HasSubstr("The horse looks a bit tired, but still seems capable of carrying you.\nits name is Birch.\n"));
  EXPECT_EQ(run(pet_horse), "You pet your chestnut horse. It whinnies happily, tail swishing.\n");
  // The same listing opens with "look in" or "rummage in" depending on the words of the command,
  // so both forms are tried.
  EXPECT_THAT(run([] { rummage_saddlebag("rummage saddlebag"); }),
              HasSubstr("You look in your horses saddlebag and see;\n"));
  EXPECT_THAT(run([] { rummage_saddlebag("rummage my saddlebag"); }),
              HasSubstr("You rummage in your horses saddlebag and see;\n"));
  world.location = "town of tenate - market";
  EXPECT_EQ(run(pet_horse), "There is no horse nearby to pet.\n");
  EXPECT_EQ(run(rename_horse), "You need to be in a stable to rename your horse.\n");
}

// Unlike the horse, the wagon is put straight into the room, so it can be driven without being
// retrieved.
TEST_F(Stables, TheWagonCostsEightHundredAndIsDrivenAtOnce) {
  player.satoshi = 800;
  const std::string t = run(buy_wagon, {"yes"});
  EXPECT_THAT(t, HasSubstr(" Congratulations on your new farmers wagon!\n"));
  EXPECT_EQ(player.satoshi, 0u);
  EXPECT_EQ(farmer_wagons[0].location, world.location);
  EXPECT_THAT(run(buy_wagon), HasSubstr(" You already own one.\n"));
  // Climbing on takes 40 seconds; the silent repeat below takes 30.
  int seconds = calendar.clock_seconds;
  EXPECT_EQ(run(mount_wagon), "You climb onto the wagon seat and grab the reins. The mules wait patiently.\n");
  EXPECT_EQ(calendar.clock_seconds, seconds + 40);
  seconds = calendar.clock_seconds;
  EXPECT_EQ(run(mount_wagon), "");
  EXPECT_EQ(calendar.clock_seconds, seconds + 30);
  // Riding is tested by kind: leaving a horse is refused while the wagon is driven, and the wagon
  // can still be left afterwards.
  EXPECT_EQ(run(dismount_horse), "You are not riding a horse.\n");
  EXPECT_EQ(run(dismount_wagon), "You dismount your wagon.\n");
}

}  // namespace
