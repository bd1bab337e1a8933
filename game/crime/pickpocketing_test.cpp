// Stalking and pickpocketing townsfolk: the alert refusal, the two rolls' outcome bands, the satoshi and the
// reputation.
#include <gtest/gtest.h>

#include <string>

#include "crime/crime.h"
#include "crime/pickpocketing.h"
#include "crime/stalking.h"
#include "crime/townsfolk_kinds.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Runs the stalk and the steal with queued dice and checks the text, the person's record and the
// player's state. The setup takes the other terms out of the sum: a warrior without skill,
// dexterity bonus or armour, at noon in a village, so a result is the roll less the villager's
// perception, alertness and the wanted level. The player starts hidden, as stalking demands. The
// last screen() call discards text printed during setup.
class Pickpocketing : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.location = "thornwick - village square";
    world.zone = "thornwick village";
    wanted_levels.jurisdiction.clear();
    world.hidden = 2;
    calendar.clock_hours = 12;
    player.class_name = "Warrior";
    player.skill_sneak = player.skill_stealing = player.dex_bonus = player.armour = 0;
    villager = townsperson_of_kind("elderly male villager");
    villager->townsfolk_room = world.location;
    villager->alertness = 1;
    screen();
  }
  TownsfolkRecord* villager = nullptr;
};

TEST_F(Pickpocketing, AnExtremelyAlertPersonRefusesAtFourTimesThePerception) {
  TownsfolkRecord& noble = *townsperson_of_kind("nobleman");
  noble.townsfolk_room = world.location;
  // The nobleman's perception is 38, so 152 is exactly four times it and already refused. 160 is
  // refused as well and cut back to 152, while 151 lets the attempt go ahead and use two rolls,
  // one for the stalk and one for the pace.
  noble.alertness = 152;
  EXPECT_TRUE(stalk_townsperson_command("nobleman"));
  EXPECT_EQ(screen(), "Your target is extremely alert! You can't stalk the nobleman anymore until tomorrow.\n");
  noble.alertness = 160;
  stalk_townsperson_command("nobleman");
  EXPECT_EQ(noble.alertness, 152);
  screen();
  noble.alertness = 151;
  rolls({0, 0});
  stalk_townsperson_command("nobleman");
  EXPECT_NE(screen().find("Attempting to move closer."), std::string::npos);
}

TEST_F(Pickpocketing, TheStalkRollsBandsAtTwelveAndSeven) {
  struct Case {
    int roll;  // the roll less the villager's perception 2 and alertness 1
    std::string_view line;
    int stalked;
  };
  // Less 3, the rolls give 12, 11, 7 and 6, the values on either side of the two limits. The
  // wanted level of 1 is halved to 0 and does not show.
  for (const Case& c : {Case{15, "You silently move close to the elderly male villager.\n", 2},
                        Case{14, "You fail to move closer, but were not noticed.\n", 1},
                        Case{10, "You fail to move closer, but were not noticed.\n", 1},
                        Case{9, "You were noticed trying to move closer!\n", 1}}) {
    villager->stalked = 1;
    villager->alertness = 1;
    world.hidden = 2;
    rolls({c.roll, 0});
    stalk_townsperson_command("elderly male villager");
    const std::string text = screen();
    EXPECT_NE(text.find(c.line), std::string::npos) << c.roll << text;
    EXPECT_EQ(villager->stalked, c.stalked) << c.roll;
  }
  // Only the last row is noticed, so these hold its effects: hiding lost and alertness up from 1
  // to 3.
  EXPECT_EQ(world.hidden, 1);
  EXPECT_EQ(villager->alertness, 3);
  EXPECT_FALSE(stalk_townsperson_command("small dog"));
}

TEST_F(Pickpocketing, TheStealRollsBandsAtSixteenNineFiveAndFour) {
  player.skill_stealing = 10;  // +10 less half of it for a warrior
  stalk_state.stalk_target_name = "elderly male villager";
  struct Case {
    int roll;  // the roll + 5 - 2 - 1 - the wanted level 1
    std::string_view line;
  };
  // Each roll gains 5 and loses 4, so the results are 16, 15, 9, 8, 5 and 4, the edges of the four
  // bands.
  for (const Case& c :
       {Case{15, "You successfully steal "}, Case{14, "You fail to steal anything, but were not caught\n"},
        Case{8, "You fail to steal anything, but were not caught\n"}, Case{7, "\"Eh, what you tryin' to do?\"\n"},
        Case{4, "\"Eh, what you tryin' to do?\"\n"}, Case{3, "\"Thief! Guards!\"\n"}}) {
    villager->stalked = 2;
    villager->alertness = 1;
    villager->townsfolk_room = world.location;
    world.hidden = 2;
    // A failed theft never draws the third roll, the amount, which would otherwise be left over as
    // the next row's first roll.
    platform::clear_rolls();
    rolls({c.roll, 0, 0});
    steal_from_townsperson();
    const std::string text = screen();
    EXPECT_NE(text.find(c.line), std::string::npos) << c.roll << text;
  }
  EXPECT_EQ(villager->townsfolk_room, "nowhere");
  EXPECT_EQ(world.hidden, 1);
}

TEST_F(Pickpocketing, TheSuccessLineNamesTheSatoshiTaken) {
  player.skill_stealing = 10;
  stalk_state.stalk_target_name = "elderly male villager";
  for (const int amount_roll : {0, 5}) {
    villager->stalked = 2;
    // The success before this raised alertness by 2. Without the reset the second theft would
    // reach only 14 and fail.
    villager->alertness = 1;
    const auto before = player.satoshi;
    platform::clear_rolls();
    rolls({15, 0, amount_roll});
    steal_from_townsperson();
    const std::string text = screen();
    const std::string taken = std::to_string(player.satoshi - before);
    EXPECT_NE(text.find("You successfully steal " + taken + " satoshi.\n"), std::string::npos) << text;
    EXPECT_GE(player.satoshi - before, 1u + static_cast<unsigned>(amount_roll));
  }
}

TEST_F(Pickpocketing, TheMaximumWantedLevelRefusesTheTheft) {
  stalk_state.stalk_target_name = "elderly male villager";
  villager->stalked = 2;
  wanted_levels.wanted_level_global = 140;
  // The theft is refused, but its roll is drawn before the wanted level is looked at, so one has
  // to be queued.
  rolls({0});
  steal_from_townsperson();
  EXPECT_EQ(wanted_levels.wanted_level_global, 100);
  EXPECT_NE(screen().find("Your wanted level is at the maximum"), std::string::npos);
}

TEST_F(Pickpocketing, ANoblemansPocketInOrlanAndTheReputationACryCosts) {
  world.zone = "town of orlan";
  stalk_state.stalk_target_name = "nobleman";
  TownsfolkRecord& noble = *townsperson_of_kind("nobleman");
  noble.townsfolk_room = world.location;
  noble.stalked = 2;
  noble.alertness = 1;
  player.class_name = "Rogue";
  player.skill_stealing = 60;
  player.satoshi = 0;
  rolls({19, 0, 5, 3});  // the roll, the dots, the satoshi, the town's extra
  steal_from_townsperson();
  // A roll of 5 counts as 6, the town adds 3, and the perception of 38 adds 38 / 4 = 9.
  EXPECT_EQ(player.satoshi, 6u + 3u + 9u);

  world.zone = "thornwick village";
  town_reputations.thornwick_reputation = 5;
  town_reputations.orlan_reputation = 1;
  // Only the current zone loses standing: the village drops from 5 to 3, while Orlan, where the
  // theft took place, keeps its 1.
  theft_reputation_loss();
  EXPECT_EQ(town_reputations.thornwick_reputation, 3);
  EXPECT_EQ(town_reputations.orlan_reputation, 1);
  EXPECT_EQ(town_reputations.esu_reputation, 1);
}

TEST_F(Pickpocketing, AnAbsentPersonCannotBeStalkedAndEndsTheStalkOfASteal) {
  villager->townsfolk_room = "nowhere";
  stalk_townsperson_command("elderly male villager");
  EXPECT_EQ(screen(), "That NPC is not here.\n");
  villager->stalked = 2;
  stalk_state.stalk_target_name = "elderly male villager";
  steal_from_townsperson();
  EXPECT_EQ(screen(), "That NPC is not here.\n");
  EXPECT_EQ(villager->stalked, 1);
  villager->townsfolk_room = world.location;
  // The villager is back, but the steal from an empty room ended the stalk, so this attempt gets
  // the error line instead of a roll.
  steal_from_townsperson();
  EXPECT_EQ(screen(), "You typed something crazy, or this is an error.\n");
  world.hidden = 1;
  stalk_townsperson_command("elderly male villager");
  EXPECT_EQ(screen(), "You are not hidden.\n");
}

}  // namespace
