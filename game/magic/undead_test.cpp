// Turning undead on fixtures: preparing, the round's resolution, the push cap, banishing, destroying and daily uses.
#include <gmock/gmock.h>

#include "magic/magic.h"
#include "magic/undead.h"
#include "tests/harness/game_test.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;

// Checks how preparing and resolving the three undead abilities change the records, the screen
// text and the daily uses. A test typically puts a zombie in front of the player, marks an ability
// as prepared, queues dice with rolls and then resolves the round. Dice are taken in the order
// queued, so the attempt's number comes before the damage number. Reading screen() also empties
// it, so each expectation sees just the text printed since the last read.
class UndeadTest : public harness::GameTest {
 protected:
  CreatureRecord& zombie(int letter = 0) { return family_records(CreatureFamily::undead).instances()[letter]; }
  // Both levels have to be set: the instance takes part in the round, while the family's current
  // record says that some undead is faced. Calling it for two letters engages two zombies.
  void face(CreatureRecord& undead, int health) {
    undead.engaged = "yes";
    undead.health = health;
    undead.distance = 1;
    family_records(CreatureFamily::undead).current.engaged = "yes";
    family_records(CreatureFamily::undead).current_name = "zombie";
  }
  // A prayer_used of 2 marks the ability as prepared, and resolving puts it back to 1. Five uses
  // leave room for one to be spent.
  void prepared(PrayerRecord& ability) {
    ability.prayer_uses = 5;
    ability.prayer_used = 2;
  }
};

TEST_F(UndeadTest, PreparingNeedsAnUndeadFacedAndAUseLeft) {
  turn_undead_command();
  EXPECT_EQ(screen(), "You need to be facing an undead to use this ability.\n");
  face(zombie(), 9);
  turn_undead_command();
  EXPECT_EQ(screen(),
            "You prepare to turn undead, but you have already used this ability as much as you can today.\nYou will "
            "need to rest before you can use it again.\n");
  // Being refused for lack of uses must leave the ability unprepared.
  EXPECT_EQ(prayer_turn_undead.prayer_used, 1);
  prayer_banish_undead.prayer_uses = 2;
  banish_undead_command();
  EXPECT_EQ(screen(), "You prepare to banish undead.\n");
  EXPECT_EQ(prayer_banish_undead.prayer_used, 2);
}

TEST_F(UndeadTest, NineHealthNeedsAboveFourToDestroyAndAboveNineToTurn) {
  player.wis_bonus = 0;
  player.skill_holy = 0;
  player.class_name = "Fighter";
  face(zombie(), 9);
  prepared(prayer_destroy_undead);
  // The 5 passes the destroy attempt and the 0 still deals 1 damage, taking health from 9 to 8.
  rolls({5, 0});
  resolve_prepared_undead_abilities();
  EXPECT_THAT(screen(), HasSubstr("Your destroy undead attempt is successful!\n"));
  EXPECT_EQ(zombie().health, 8);
  EXPECT_EQ(prayer_destroy_undead.prayer_uses, 4);
  EXPECT_EQ(prayer_destroy_undead.prayer_used, 1);

  prepared(prayer_turn_undead);
  rolls({7});
  resolve_prepared_undead_abilities();
  EXPECT_THAT(screen(), HasSubstr("Your turn undead attempt fails."));
}

TEST_F(UndeadTest, AFailedDestroyHalvesItsDamageWithoutTheSizeLine) {
  player.class_name = "Fighter";
  face(zombie(), 20);
  prepared(prayer_destroy_undead);
  // The 0 fails the attempt, and the 5 comes out as 3 damage after halving, so health goes from 20
  // to 17.
  rolls({0, 5});
  resolve_prepared_undead_abilities();
  const std::string t = screen();
  EXPECT_THAT(t, HasSubstr("Your destroy undead partially fails and only does half damage.\nThe zombie resists your "
                           "destroy undead spell, taking only half damage.\nYou did 3 damage to the zombie.\n"));
  EXPECT_THAT(t, testing::Not(HasSubstr("amount of damage!")));
  EXPECT_EQ(zombie().health, 17);
}

TEST_F(UndeadTest, TheDestroyingBlowTagsTheRound) {
  face(zombie(), 2);
  prepared(prayer_destroy_undead);
  rolls({7, 5});
  resolve_prepared_undead_abilities();
  EXPECT_THAT(screen(), HasSubstr("zombie has been destroyed by your destroy undead ability.\n"));
  // The tag is still 2 here because no fight runs in this test to reset it.
  EXPECT_EQ(undead_state.undead_destroy_tag, 2);
}

TEST_F(UndeadTest, APushIsAtMostFiveAndReleasesAtSix) {
  player.class_name = "Holy Sentinel";
  guilds.cleric_rank = 20;
  player.skill_holy = 200;
  god_ele.devotion = 100;
  face(zombie(0), 1);
  face(zombie(1), 5);
  prepared(prayer_turn_undead);
  rolls({7});
  resolve_prepared_undead_abilities();
  EXPECT_EQ(zombie(0).distance, 9);
  EXPECT_EQ(zombie(0).engaged, "no");
  EXPECT_THAT(screen(), HasSubstr("A zombie has successfully disengaged from you.\nThe zombie successfully retreats "
                                  "from you.\n"));
  EXPECT_EQ(god_ele.devotion, 91);
}

TEST_F(UndeadTest, OrisDevotionCountsTwiceInABanishment) {
  player.class_name = "Fighter";
  god_ori.devotion = 50;
  face(zombie(), 1);
  prepared(prayer_banish_undead);
  rolls({7});
  resolve_prepared_undead_abilities();
  // The sum gives 4 turns, and the banishment takes 10 from the 50 devotion.
  EXPECT_EQ(zombie().banished_turns, 1 + 2 + 1);
  EXPECT_EQ(god_ori.devotion, 40);
}

TEST_F(UndeadTest, APreparedAbilityWaitsForAnUndeadAndAnEmptyRecordActsOnNothing) {
  prepared(prayer_destroy_undead);
  resolve_prepared_undead_abilities();
  EXPECT_EQ(screen(), "There are no undead to turn at the moment.\n");
  EXPECT_EQ(prayer_destroy_undead.prayer_used, 2);
  // Just the family record is engaged now, with no instance behind it, so resolving prints nothing
  // and spends no use.
  family_records(CreatureFamily::undead).current.engaged = "yes";
  resolve_prepared_undead_abilities();
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(prayer_destroy_undead.prayer_uses, 5);
}

TEST_F(UndeadTest, TheDaysUsesByRankAndClass) {
  struct Case {
    std::string_view class_name;
    unsigned cleric, paladin;
    int turn, banish, destroy;
  };
  // The Fighter row is the baseline of 5, 3 and 2. Cleric rank 21 adds 3 to each, paladin rank 12
  // adds 2 to each, and the Holy Sentinel row adds 2, 1 and 1.
  for (const Case& c : {Case{"Fighter", 1, 1, 5, 3, 2}, Case{"Cleric", 21, 1, 8, 6, 5}, Case{"Paladin", 1, 12, 7, 5, 4},
                        Case{"Holy Sentinel", 5, 1, 7, 4, 3}}) {
    player.class_name = std::string(c.class_name);
    guilds.cleric_rank = c.cleric;
    guilds.paladin_rank = c.paladin;
    refresh_undead_uses();
    EXPECT_EQ(prayer_turn_undead.prayer_uses, c.turn) << c.class_name;
    EXPECT_EQ(prayer_banish_undead.prayer_uses, c.banish) << c.class_name;
    EXPECT_EQ(prayer_destroy_undead.prayer_uses, c.destroy) << c.class_name;
  }
}

}  // namespace
