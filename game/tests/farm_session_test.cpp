// A farmer's week in whole turns: plant carrots on the Old Oak farm, tend them, harvest them and sell them in Esora.
#include <string>

#include "farming/farm_state.h"
#include "tests/harness/text_checks.h"
#include "tests/harness/turn_test.h"
#include "world/calendar.h"
#include "world/clock.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"
#include "world/words_of_power.h"

namespace {

using harness::has;

// Drives farm commands through whole turns and checks the returned text against the shared world
// state. The fixture puts Ann on a farm she owns in the morning, with tools in hand, a wagon
// beside her, one lot of carrot seed, water and ample stamina. The longest test follows a crop
// from seed through growth and harvest into the wagon and on to a sale, each step relying on the
// state left by the one before. The others cover the gate, peering, refusals while hidden and the
// weed spell.
class FarmSession : public harness::TurnTest {
 protected:
  void SetUp() override {
    harness::TurnTest::SetUp();
    player.first_name = "Ann";
    // Ownership is 2 for a bought farm and 1 for one that is not; later tests rely on both values.
    property_ownership.old_oak_farm_owned = 2;
    world.location = "esora farm1";
    world.zone = "esora village outskirts";
    harness::hold_in_main_hand("farming tools 1a");
    farmer_wagon1.owned = 2;
    farmer_wagon1.location = "esora farm1";
    farms.crop_stock[carrot].seed_count = 1;
    farms.crop_stock[carrot].seeds_owned = 2;
    farms.water_barrels = 2;
    // Planting takes the stamina from 200 to 100 and the harvest ends at 20, so a much smaller
    // supply would not carry the first test through.
    player.stamina_max = player.stamina = 200;
    calendar.clock_hours = 9;
  }
};

TEST_F(FarmSession, CarrotsPlantedTendedHarvestedAWeekLaterAndSoldInEsora) {
  // The waited time is a running total, so each step is measured as a difference from a reading
  // taken just before it.
  long long before = waited_ms();
  std::string text = play_turns({"plant seeds", "1", "carrot"});
  EXPECT_TRUE(has(text, "You kneel down and begin planting carrot seeds......\n")) << text;
  EXPECT_TRUE(has(text, "The fresh smell of turned soil fills the air as you finish.\n")) << text;
  EXPECT_EQ(waited_ms() - before, 30000);
  EXPECT_EQ(player.stamina, 100);
  // Planting moves the clock four hours on from the fixture's 9, and tending later adds one more
  // to reach 14.
  EXPECT_EQ(calendar.clock_hours, 13);
  EXPECT_EQ(farms.crop_stock[carrot].seed_count, 0);
  EXPECT_LT(find_by_id(weapons, "farming tools 1a")->durability, 100) << "the work wears the tools";
  // This is a reference to the live slot, so the checks after tending, growth and harvest see the
  // current values without fetching it again.
  const CropSlot& slot = crop_slot(carrot, 1);
  EXPECT_EQ(slot.in_use, 2);
  EXPECT_EQ(slot.planted_on[0], 2);

  // Looking is a needed step, not just a check: the area is marked as used when the field is
  // shown, not when it is planted.
  text = play_turns({"look"});
  EXPECT_TRUE(has(text, "[Old Oak Farm of Ann]\n")) << text;
  EXPECT_TRUE(has(text, "they have just sprouted.\n")) << text;
  EXPECT_EQ(farm_field(0).area_used[0], 2);

  before = waited_ms();
  const int health = slot.health;
  text = play_turns({"tend crops", "1"});
  EXPECT_TRUE(has(text, "You walk the lines of your crop and carefully tend the areas they are planted.....\n"))
      << text;
  EXPECT_EQ(waited_ms() - before, 24000);
  EXPECT_EQ(farms.water_barrels, 1);
  EXPECT_EQ(calendar.clock_hours, 14);
  // Tending may still cost the crop one point of health, but no more.
  EXPECT_GE(slot.health, health - 1);

  // The clock is advanced once per added day, so that each day's change is worked through in turn
  // instead of in one jump of a week.
  for (int day = 0; day < 7; ++day) {
    calendar.clock_hours += 24;
    advance_clock();
  }
  // Seven passes ending at 8 fit a count that already stood at 1 before the loop.
  EXPECT_EQ(slot.days_grown, 8);
  calendar.clock_hours = 10;
  text = play_turns({"harvest crop", "1"});
  EXPECT_TRUE(has(text, "You roll up your sleeves and begin harvesting the entire carrot bed........\n")) << text;
  // The yield is not fixed by the test, so the wagon listing, the offer and the payment below are
  // all worked out from this number.
  const int carrots = farms.crop_stock[carrot].wagon_count;
  EXPECT_GT(carrots, 0);
  EXPECT_EQ(slot.in_use, 1);
  EXPECT_EQ(farm_field(0).area_used[0], 1);
  EXPECT_EQ(player.stamina, 20);

  text = play_turns({"check wagon"});
  EXPECT_TRUE(has(text, "\n=== Farmer Wagon Contents === \n  Carrots     x" + std::to_string(carrots) + "\n")) << text;

  // Player, wagon and trader are put in the same room together, since the sale brings all three
  // into play.
  world.location = farmer_wagon1.location = farmer_trader.npc_room = "esora village - market place";
  world.zone = "esora village";
  player.satoshi = 5;
  text = play_turns({"sell harvest", "carrots", "yes"});
  EXPECT_TRUE(has(text, "Carrots    - 2 sats each. You have " + std::to_string(carrots) + ".\n")) << text;
  EXPECT_TRUE(has(text, "I see you have " + std::to_string(carrots) + " to sell me.\nI can pay you " +
                            std::to_string(2 * carrots) + " sats for them all.\n"))
      << text;
  // At 2 sats each, a yield of 30 carrots would bring 60 sats and leave the player with 65.
  EXPECT_EQ(player.satoshi, 5u + 2u * static_cast<unsigned>(carrots));
  EXPECT_EQ(farms.crop_stock[carrot].wagon_count, 0);
  EXPECT_EQ(farms.crop_sale_tally[0][carrot], 2);
}

TEST_F(FarmSession, TheFarmGateJoinsTheFieldToItsView) {
  // The refusal comes first, at a farm the player does not own; the same command at the owned farm
  // then moves the player into the field.
  world.location = "esora outskirts - straw scarecrow view";
  std::string text = play_turns({"farm"});
  EXPECT_TRUE(text.find("You do not own the straw scarecrow farm.\n") != std::string::npos) << text;
  world.location = "esora outskirts - old oak view";
  text = play_turns({"farm"});
  EXPECT_EQ(world.location, "esora farm1");
  EXPECT_TRUE(text.find("[Old Oak Farm of Ann]\n") != std::string::npos) << text;
  EXPECT_TRUE(text.find("<Exits: farm gate>\n") != std::string::npos) << text;
  play_turns({"farm gate"});
  EXPECT_EQ(world.location, "esora outskirts - old oak view");
}

// Peering shows a field whether it is bought or not, and the gate shows the view; the player stays put.
TEST_F(FarmSession, PeerFarmShowsTheFieldFromItsViewAndPeerFarmGateTheView) {
  struct Peer {
    std::string_view from;
    std::string_view line;
    std::string_view shown;
  };
  // The rows mix bought and unbought farms, both directions through the gate, and the forms with
  // and without "go".
  const Peer peers[] = {
      {"esora outskirts - straw scarecrow view", "peer farm", "[Straw Scarecrow Farm of Ann]\n"},
      {"yarom outskirts - sunbeam view", "peer go farm", "[Sunbeam Farm of Ann]\n"},
      {"esora outskirts - old oak view", "peer farm", "[Old Oak Farm of Ann]\n"},
      {"esora farm1", "peer farm gate", "[Esora Outskirts - Old Oak View]\n"},
      {"yarom farm2", "peer go farm gate", "[Yarom Outskirts - Near Willowshade Farm]\n"},
  };
  for (const Peer& peer : peers) {
    world.location = std::string(peer.from);
    const int before = calendar.clock_seconds + 60 * calendar.clock_minutes;
    const std::string text = play_turns({peer.line});
    // Cuts off the command to leave the thing peered at: "peer go farm" loses 8 characters and
    // gives "farm", "peer farm gate" loses 5 and gives "farm gate".
    const std::string_view word = peer.line.substr(peer.line.starts_with("peer go ") ? 8 : 5);
    EXPECT_TRUE(has(text, "You peer " + std::string(word) + " and see.")) << text;
    EXPECT_TRUE(has(text, std::string(peer.shown))) << text;
    EXPECT_FALSE(has(text, "Computer says no.")) << text;
    EXPECT_EQ(world.location, peer.from) << peer.line;
    // Only minutes and seconds are compared, so the sum wraps at the hour: from 3595 to 5 gives 5
    // - 3595 + 3600 = 10, the ten seconds a peer costs.
    EXPECT_EQ((calendar.clock_seconds + 60 * calendar.clock_minutes - before + 3600) % 3600, 10) << peer.line;
  }
  EXPECT_EQ(property_ownership.straw_scarecrow_farm_owned, 1);
}

// An unbought field is shown from what it holds, like a bought one, and the showing marks the planted area.
TEST_F(FarmSession, PeerFarmShowsAnUnboughtFieldAsItStands) {
  // The crop has to be planted while the farm is still owned; ownership is withdrawn afterwards to
  // get an unbought field with something growing in it.
  play_turns({"plant seeds", "1", "carrot"});
  property_ownership.old_oak_farm_owned = 1;
  // The area must still be unmarked here, or the 2 expected at the end would not prove that
  // peering did the marking.
  ASSERT_EQ(farm_field(0).area_used[0], 1);
  world.location = "esora outskirts - old oak view";
  const std::string text = play_turns({"peer farm"});
  EXPECT_TRUE(has(text, "[Old Oak Farm of Ann]\nYou stand in a large field")) << text;
  int empty_areas = 0;
  // Counts each place the phrase occurs, starting one character past the last match; two are
  // expected because the planted area is not described as empty.
  for (std::size_t at = text.find("empty of any crops"); at != std::string::npos;
       at = text.find("empty of any crops", at + 1))
    ++empty_areas;
  EXPECT_EQ(empty_areas, 2) << text;
  EXPECT_TRUE(has(text, "<Exits: farm gate>\n")) << text;
  EXPECT_EQ(farm_field(0).area_used[0], 2);
  EXPECT_EQ(world.location, "esora outskirts - old oak view");
}

TEST_F(FarmSession, FarmWorkWaitsUntilThePlayerIsOnFootAndInTheOpen) {
  world.hidden = 2;
  // Each command must be refused at once, without asking a question; otherwise it would take the
  // next command as its answer and the count would fall short of five.
  std::string text = play_turns({"plant seeds", "tend crops", "weed field", "apply weed killer", "harvest crop"});
  std::size_t refusals = 0;
  for (std::size_t at = text.find("You need to unhide first.\n"); at != std::string::npos;
       at = text.find("You need to unhide first.\n", at + 1))
    ++refusals;
  EXPECT_EQ(refusals, 5u) << text;
  EXPECT_EQ(player.stamina, 200);
  world.hidden = 1;
  text = play_turns({"seeds"});
  // The seed count is still 1, so the refused planting used nothing up.
  EXPECT_TRUE(text.find("\nSeeds in your satchel:\n  - Carrot    seeds  (1)\n\n") != std::string::npos) << text;
}

TEST_F(FarmSession, TheWordsAtorReostCastTheWeedSpellOnTheField) {
  magic_words.word_ator_known = magic_words.word_reost_known = 2;
  player.mana_max = player.mana = 50;
  player.skill_earth = 60;  // a roll of 21 or more against 14: the spell cannot fail
  // The patch belongs to field 0, the Old Oak farm where the fixture puts the player. The
  // reference lets the check after the cast read the same patch.
  WeedPatch& weeds = farms.weed_patches[0][normal_weeds];
  weeds.present = 2;
  // Health is kept low so that a single cast destroys the weeds, which turns present from 2 to 1.
  weeds.health = 5;
  weeds.damage = 1;
  const std::string text = play_turns({"cast spell", "ator reost", "normal"});
  EXPECT_TRUE(text.find("Which weeds do you want to cast your spell on? normal weeds?\n") != std::string::npos) << text;
  EXPECT_TRUE(text.find("Casting spell.....\n") != std::string::npos) << text;
  // The cast costs 30 stamina, from 200 to 170, and half of the 50 mana.
  EXPECT_EQ(player.stamina, 170);
  EXPECT_TRUE(text.find("You have destroyed the weeds, good job!\n") != std::string::npos) << text;
  EXPECT_EQ(weeds.present, 1);
  EXPECT_EQ(player.mana, 25);
}

}  // namespace
