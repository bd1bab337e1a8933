// The kill rewards: the table against the kinds, the dispatch's lines and take-out, and the kinds' own steps.
#include <gtest/gtest.h>

#include "combat/combat_actions.h"
#include "combat/families.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "combat/kill_rewards.h"
#include "tests/harness/fight_setup.h"
#include "tests/harness/game_test.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using F = CreatureFamily;

class KillRewards : public harness::GameTest {
 protected:
  CreatureRecord& engage(std::string_view kind, int letter) { return harness::engaged_kind(kind, letter); }
  void SetUp() override {
    GameTest::SetUp();
    // Any place but "bridge approach" keeps the ork scout's note off the screen.
    world.location = "whispering clearing";
  }
};

TEST_F(KillRewards, EveryKindHasOneRowInItsFamilysOrder) {
  std::size_t at = 0;
  for (F family : {F::rat, F::goblin, F::ork, F::troll, F::undead, F::cultist, F::mbeast, F::demon, F::humanoid,
                   F::manimal, F::corvin_slate})
    for (std::string_view kind : family_kind_names(family)) {
      // An assertion that ends the test, because the next line would read past the end of the rows
      // if the table were too short.
      ASSERT_LT(at, reward_rows().size());
      EXPECT_EQ(reward_rows()[at++].kind, kind);
    }
  // Catches surplus rows at the end of the table, which the loop alone would miss.
  EXPECT_EQ(at, reward_rows().size());
}

TEST_F(KillRewards, ADispatchWithNoEngagedRecordDoesNothing) {
  player.experience = 5;
  kill_dispatch();
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(player.experience, 5);
}

TEST_F(KillRewards, ASpaceRatPaysAndLeavesTheMovesItRemembered) {
  CreatureRecord& rat = engage("space rat", 1);
  rat.health = -2;
  // The instance must come back with this base value, not with the -2 it died with.
  rat.health_base = 9;
  fight_state.move_1_turn_before = "jab";
  rolls({3});
  kill_dispatch();
  EXPECT_EQ(screen(),
            "Well done you killed the space rat.\nThe rat dropped 5 satoshi.\n"
            "Don't ask how a rat has money, it just does.\n");
  EXPECT_EQ(player.experience, 10);
  EXPECT_EQ(player.satoshi, 5u);
  EXPECT_EQ(fight_state.move_1_turn_before, "jab");
  EXPECT_EQ(rat.room, "dead");
  EXPECT_EQ(rat.distance, 9);
  EXPECT_EQ(rat.health, 9);
  EXPECT_EQ(rat.health_max, 9);
  EXPECT_EQ(player.engaged_with, "no");
  EXPECT_EQ(enemy_record(F::rat).engaged, "no");
  // The family's record goes back to its blank, so its 8 differs from the 9 of the rat itself.
  EXPECT_EQ(enemy_record(F::rat).health_max, 8);
}

// The feral rat is engaged first, yet the forest rat is taken out: the search goes by table order
// and ends at the first match.
TEST_F(KillRewards, TheFirstKindInTableOrderIsTakenOutAndTheOtherStaysEngaged) {
  CreatureRecord& feral = engage("feral rat", 0);
  CreatureRecord& forest = engage("forest rat", 1);
  rolls({0});
  kill_dispatch();
  EXPECT_EQ(player.experience, 23);
  EXPECT_EQ(forest.room, "dead");
  EXPECT_EQ(feral.engaged, "yes");
}

TEST_F(KillRewards, ABanditPaysBackWhatItStoleAndOthersClearTheMoves) {
  CreatureRecord& bandit = engage("bandit", 0);
  bandit.stolen_satoshi = 12;
  bandit.spell_charges = 4;
  fight_state.move_1_turn_before = "jab";
  rolls({2});
  kill_dispatch();
  // The roll makes 7 and the stolen 12 come on top, so 19 also shows that the theft is added after
  // the roll.
  EXPECT_NE(screen().find("The humanoid dropped 19 satoshi.\n"), std::string::npos);
  EXPECT_EQ(bandit.stolen_satoshi, 0);
  EXPECT_EQ(bandit.spell_charges, 0);
  // The counterpart of the rat test, where "jab" survives.
  EXPECT_EQ(fight_state.move_1_turn_before, "none");
}

TEST_F(KillRewards, AnEngagedRecordWithNoEngagedInstancePaysNoStaleDrop) {
  enemy_record(F::goblin).engaged = "yes";
  current_name(F::goblin) = "forest goblin";
  // Left over as if from an earlier kill; it must be neither printed nor credited.
  fight.loot_satoshi = 40;
  kill_dispatch();
  EXPECT_EQ(screen(), "Well done you killed the forest goblin.\n");
  EXPECT_EQ(player.satoshi, 0u);
  EXPECT_EQ(enemy_record(F::goblin).engaged, "no");
}

TEST_F(KillRewards, TheBossRatSendsTheFeralRatsToTheDen) {
  CreatureRecord& boss = engage("boss rat", 0);
  rolls({0});
  kill_dispatch();
  EXPECT_NE(screen().find("inciting the other rats in the tunnel for vengeance.\n"), std::string::npos);
  const auto ferals = kind_instances("feral rat");
  // Instances 1 and 2 lie on either side of the split, since only the first two go to the chamber.
  EXPECT_EQ(ferals[1].room, "rat den chamber");
  EXPECT_EQ(ferals[2].room, "rat den drop");
  EXPECT_EQ(ferals[4].readiness, 11);
  EXPECT_EQ(boss.room, "dead");
  EXPECT_EQ(boss.health, 32);
  EXPECT_EQ(player.experience, 200);
}

TEST_F(KillRewards, TheKindsOwnCountsAndTheReputationStopAtTheirLimits) {
  world.zone = "space station 2nd floor";
  mohrt.reputation = 199;
  player.char_bonus = 2;
  space_ork_reputation();
  // 199 is below the limit, so the full gain of 3 is added. The second call finds 202 and adds
  // nothing.
  EXPECT_EQ(mohrt.reputation, 202);
  space_ork_reputation();
  EXPECT_EQ(mohrt.reputation, 202);
  world.zone = "inside dengin mines";
  // One below the limit: the first call reaches 30 and the second must leave it there.
  kill_counts.dengin_cave_trolls_killed = 29;
  dengin_cave_troll_count();
  dengin_cave_troll_count();
  EXPECT_EQ(kill_counts.dengin_cave_trolls_killed, 30);
}

TEST_F(KillRewards, CorvinSlateGivesOneExperience) {
  enemy_record(F::corvin_slate).engaged = "yes";
  corvin_slate_records.pool[0].engaged = "yes";
  // 50 % 100 + 200 gives the 250 on the screen.
  rolls({50});
  kill_dispatch();
  EXPECT_EQ(screen(), "Well done you killed Corvin Slate.\nCorvin Slate dropped 250 satoshi.\n");
  EXPECT_EQ(player.experience, 1);
  EXPECT_EQ(corvin_slate_records.pool[0].health, 50);
}

}  // namespace

// The developer lines of the after-kill sequence: the family's own first line, then the engaged family twice.
TEST_F(KillRewards, TheAfterKillDebugLinesFollowTheFamilysRow) {
  struct Case {
    std::string_view kind;
    std::string_view first;
  };
  const Case cases[] = {
      {"slime", "killed_a_mbeast AFTER creature_dead - in multi_combat_mbeast\n"},
      {"imp", "killed_a_demon AFTER creature_dead - in multi_combat_demon.h\n"},
      {"zombie", "engaged mode = no\n"},
  };
  for (const Case& c : cases) {
    // The framework sets the fixture up once per test, so the loop does it by hand to give every
    // case a fresh world. The set-up of the last round is left for the framework to tear down.
    TearDown();
    SetUp();
    world.gm_mode = 1;
    CreatureRecord& r = engage(c.kind, 0);
    r.health = -1;
    // Read before after_kill, because the dispatch sets engaged_with to "no" and the family could
    // no longer be looked up from it.
    const CreatureFamily family = family_by_word(player.engaged_with)->family;
    rolls({1, 1, 1, 1, 1, 1});
    after_kill(family);
    const std::string shown = screen();
    EXPECT_NE(shown.find(std::string(c.first)), std::string::npos) << c.kind;
    std::size_t count = 0;
    for (std::size_t at = shown.find("engaged mode = no\n"); at != std::string::npos;
         at = shown.find("engaged mode = no\n", at + 1))
      ++count;
    // Two lines come from the later steps. The zombie's own first line is the engaged line as
    // well, which makes three.
    EXPECT_EQ(count, c.first.starts_with("engaged") ? 3u : 2u) << c.kind;
  }
  TearDown();
  SetUp();
  engage("initiate", 0).health = -1;
  rolls({1, 1, 1, 1, 1, 1});
  world.gm_mode = 1;
  after_kill(CreatureFamily::cultist);
  // Developer mode is on, so the silence comes from the cultists' empty debug text, which switches
  // off all three steps.
  EXPECT_EQ(screen().find("engaged mode"), std::string::npos);
}
