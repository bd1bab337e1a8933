// Repair: the price with its discounts, the refusals, the wait of the missing points, and the blaster recharge.
#include "items/repair.h"

#include "locations/locations_state.h"
#include "tests/harness/game_test.h"
#include "tests/harness/turn_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Drives repair_command and the blaster recharge directly, and then once more through played
// turns. The fixture puts the player and the smith in the same room with 1000 satoshi, and hold
// places a chosen weapon in the main hand at a chosen durability. Answers are queued with type
// before the command that asks for them. The checks then read the printed text, the purse, the
// durability, the waited time and the game clock.
class RepairTest : public harness::GameTest {
 protected:
  void SetUp() override {
    harness::GameTest::SetUp();
    world.location = "blacksmith interior";
    world.zone = "thornwick village";
    blacksmith.npc_room = world.location;
    player.satoshi = 1000;
  }

  WeaponRecord& hold(std::string_view id, int durability) {
    WeaponRecord& w = *find_by_id(weapons, id);
    w.location = "in main hand";
    w.durability = durability;
    player.main_hand = w.name;
    return w;
  }
};

// Every case spends from the same purse, so the balance and the waited time are read afresh before
// each repair and only their differences are compared. The rusty dagger's price comes to 0, and it
// is still restored in full after its wait.
TEST_F(RepairTest, ThePriceIsAShareOfTheValueAndThePointsLessTheDiscount) {
  struct Case {
    const char* id;
    int durability;
    int cost;
  };
  const Case cases[] = {{"dagger 1a", 89, 13}, {"dagger 1a", 90, 27}, {"rusty dagger 1a", 79, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.durability));
    WeaponRecord& w = hold(c.id, c.durability);
    const std::uint64_t before = player.satoshi;
    const long long waited = waited_ms();
    type("yes");
    repair_command(w.name);
    EXPECT_EQ(repair_state.repair_cost, c.cost);
    EXPECT_EQ(before - player.satoshi, static_cast<std::uint64_t>(c.cost));
    EXPECT_EQ(w.durability, w.max_durability);
    EXPECT_EQ(waited_ms() - waited, 1000LL * (w.max_durability - c.durability)) << "a second for every missing point";
    // Takes the weapon out of the hand, so that the next case starts with its own weapon as the
    // one held.
    w.location = "nowhere";
  }
  // Read once after the loop, so it holds the output of all the cases. The texts searched for are
  // those of the first: a dagger at 89 of 100 lacks 11 points, hence 11 seconds and 11 minutes.
  const std::string text = screen();
  EXPECT_NE(text.find("It will cost 13 satoshi to repair this item.\nAnd it will take 11 seconds to repair and 11 "
                      "minutes ingame time.\nDo you wish to continue repairs? Type yes or no.\n>"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Mara takes your dagger from you and starts work on it.\nThe repairs take 11 seconds to "
                      "complete.\nIn that time, 11 minutes will have passed ingame.\nMara hands you your dagger, fully "
                      "repaired.\n"),
            std::string::npos)
      << text;
}

// A capital letter is enough to turn "Yes" into a refusal, and the durability stays at 50. In the
// second half the queued answer is "no", yet the line about too little satoshi is expected, which
// shows that the purse decides before the answer does.
TEST_F(RepairTest, TheAnswerMustBeExactlyYesAndTheMoneyIsTestedFirst) {
  WeaponRecord& w = hold("dagger 1b", 50);
  type("Yes");
  repair_command("dagger");
  EXPECT_NE(screen().find("You decide not to repair.\n"), std::string::npos);
  EXPECT_EQ(w.durability, 50);
  player.satoshi = 10;
  type("no");
  repair_command("dagger");
  EXPECT_NE(screen().find("You do not have enough satoshi to repair the dagger.\n"), std::string::npos);
  EXPECT_EQ(player.satoshi, 10u);
}

// One refusal after another, each provoked by changing one condition: a weapon at full durability,
// a word that is no repairable kind, a known kind that is not held, an absent smith, and the
// armoury. Comparing the whole screen each time also proves that nothing else was printed since
// the last look.
TEST_F(RepairTest, TheRefusals) {
  WeaponRecord& sword = hold("longsword 1a", 0);
  sword.durability = sword.max_durability;
  repair_command("longsword");
  EXPECT_EQ(screen(), "The longsword does not need repairs.\n");
  repair_command("katana");
  EXPECT_EQ(screen(), "You can't repair that item.\n");
  repair_command("war axe");
  EXPECT_EQ(screen(), "You are not holding any war axe that need repairs.\n");
  blacksmith.npc_room = "sleeping";
  repair_command("longsword");
  EXPECT_EQ(screen(), "There is no one here who can repair that.\n");
  // The smith is moved along with the player, so the refusal comes from the repair bot and not
  // from an empty room.
  world.location = "armoury";
  blacksmith.npc_room = "armoury";
  repair_command("longsword");
  EXPECT_EQ(screen(), "The repair bot is still broken, you can not repair that item here yet.\n");
}

// A blaster in the off hand is enough. Below state 2 the bot refuses; at 2 it fills 35 charges up
// to 40, takes 300 of the 1000 satoshi and lets one minute pass.
TEST_F(RepairTest, TheFixedBotRechargesUpToTheMaximum) {
  world.location = "armoury";
  WeaponRecord& blaster = *find_by_id(weapons, "blaster 1a");
  blaster.location = "in off hand";
  recharge_blaster();
  EXPECT_EQ(screen(), "You need to have the repair bot fully upgraded to recharge your blasters.\n");
  locations_state.repair_bot_state = 2;
  blaster.charges = 35;
  type("yes");
  recharge_blaster();
  EXPECT_EQ(blaster.charges, 40);
  EXPECT_EQ(player.satoshi, 700u);
  EXPECT_EQ(calendar.clock_minutes, 1);
  type("no");
  recharge_heavy_blaster();
  EXPECT_NE(screen().find("You need to have the heavy blaster in your main or off hand to recharge it.\n"),
            std::string::npos);
}

}  // namespace

namespace {

// Does not inherit the set-up of RepairTest, so the test sets the room, the purse and the dagger
// itself.
class RepairSession : public harness::TurnTest {};

// The smith's room starts as "nowhere", so the played turns have to bring her to the smithy before
// the repair can succeed. The price is the 13 satoshi of a dagger at 89, leaving 87 of 100. The
// clock must show exactly the 11 repair minutes, so the turns themselves may add none.
TEST_F(RepairSession, MaraRepairsAWornDaggerInHerSmithy) {
  world.location = "blacksmith interior";
  blacksmith.npc_room = "nowhere";
  player.satoshi = 100;
  WeaponRecord& dagger = harness::hold_in_main_hand("dagger 1c");
  dagger.durability = 89;
  const std::string text = play_turns({"look", "repair my dagger", "yes"});
  EXPECT_NE(text.find("Mara takes your dagger from you and starts work on it.\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Mara hands you your dagger, fully repaired.\n"), std::string::npos);
  EXPECT_EQ(dagger.durability, dagger.max_durability);
  EXPECT_EQ(player.satoshi, 87u);
  EXPECT_EQ(calendar.clock_minutes, 11);
}

}  // namespace
