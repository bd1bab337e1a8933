// Opening fights from the main prompt: the attack words, the prompt's lists, a kill, and the stance words.
#include <gtest/gtest.h>

#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/families.h"
#include "combat/fight_state.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/reset.h"

namespace {

// Starts each test in the whispering clearing with ample health and stamina, then either plays
// lines through the turn loop or calls an attack command directly. The helpers return references
// to the live creature records, so what a test writes there is what the fight sees.
class AttackWords : public harness::GameTest {
 protected:
  CreatureRecord& forest_rat() { return creature_instance(CreatureFamily::rat, 1, 0); }
  CreatureRecord& at(std::string_view kind, int letter) {
    // The letter counts from 0 and is not checked against the number of instances, so it must name
    // one that exists.
    return kind_instances(kind)[static_cast<std::size_t>(letter)];
  }
  std::string play_lines(std::initializer_list<std::string_view> lines) {
    type(lines);
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 60;
    player.stamina = player.stamina_max = 40;
    world.location = "whispering clearing";
    world.zone = "eastern woods";
  }
};

TEST_F(AttackWords, TheSpaceRatWordsTakeAForestRatAndTheFightEndsInItsKill) {
  forest_rat().room = world.location;
  forest_rat().distance = 3;
  // With 1 health left, the first blow that does damage kills; the script holds three jabs, so the
  // kill need not come from the first.
  forest_rat().health = 1;
  forest_rat().defense = -20;  // every attack roll beats its evasion
  player.strength = 20;
  const std::string shown = play_lines({"attack space rat", "advance", "advance", "jab", "jab", "jab"});
  EXPECT_NE(shown.find("Do you want to draw a weapon, advance, cast spell or retreat?\n"), std::string::npos);
  EXPECT_EQ(shown.find("It is your turn, what will you do?"), std::string::npos);
  EXPECT_NE(shown.find("If you have a potion you can use potion and then type in the potion name.\n"),
            std::string::npos);
  // This is the list for empty hands; the dagger in the next test brings up jab, slice, chop and
  // thrust instead.
  EXPECT_NE(shown.find("You can punch, kick, hand chop, front kick, feint, parry, dodge, cast spell, or retreat.\n"),
            std::string::npos);
  EXPECT_NE(shown.find("Well done you killed the forest rat.\n"), std::string::npos);
  EXPECT_NE(shown.find("Don't ask how a rat has money, it just does.\n"), std::string::npos);
  EXPECT_NE(shown.find("You are out of combat.\n"), std::string::npos);
  EXPECT_EQ(player.experience, 23);
}

TEST_F(AttackWords, TheArmourysDaggerKillsAForestRatInTheWoods) {
  world.location = "armoury";
  world.zone = "space station 1st floor";
  // Runs the loop until its one line is used up. The dagger stays in the player's hand, and the
  // second script starts the loop afresh with it.
  play_lines({"get dagger"});
  // Stops the test here if the dagger was not taken, as the weapon list expected later depends on
  // it.
  ASSERT_EQ(player.main_hand, "dagger");
  // The player is moved by writing the state, not by walking, so the room and the zone must both
  // be changed to match.
  world.location = "whispering clearing";
  world.zone = "eastern woods";
  forest_rat().room = world.location;
  forest_rat().distance = 4;
  forest_rat().health = 1;
  forest_rat().defense = -20;  // every attack roll beats its evasion
  player.strength = 20;
  const std::string shown = play_lines({"attack forest rat", "advance", "advance", "jab", "jab", "jab"});
  EXPECT_NE(shown.find("Do you want to draw a weapon, advance, cast spell or retreat?\n"), std::string::npos);
  EXPECT_NE(shown.find("You can jab, slice, chop, thrust, feint, parry, dodge, cast spell, or retreat.\n"),
            std::string::npos);
  EXPECT_NE(shown.find("Well done you killed the forest rat.\n"), std::string::npos);
  EXPECT_NE(shown.find("You are out of combat.\n"), std::string::npos);
  EXPECT_GT(player.experience, 0);
}

TEST_F(AttackWords, AKindWordNamesTheKindAndTheFamilyLineFollows) {
  // The bloodeye wolf in the room is not what "wolf" asks for: the answer speaks of a werewolf,
  // then of the family, and nobody is engaged.
  at("bloodeye wolf", 0).room = world.location;
  EXPECT_NE(play_lines({"att wolf"})
                .find("There is no werewolf here not in combat, try face werewolf.\n"
                      "There is no magical beast here.\n"),
            std::string::npos);
  EXPECT_EQ(player.engaged_with, "no");
}

TEST_F(AttackWords, TheVillainElsewhereGetsOneLine) {
  const std::string shown = play_lines({"attack corvin slate"});
  const auto line = shown.find("There is no corvin here.\n");
  // Must stop the test when the line is missing: npos + 1 wraps round to 0, and the second search
  // would then run from the start, find nothing and pass.
  ASSERT_NE(line, std::string::npos);
  EXPECT_EQ(shown.find("There is no corvin here.", line + 1), std::string::npos);
}

TEST_F(AttackWords, TheVillainInTheRoomIsEngagedByHisFamilyWordAndTheCultWordsScanEveryCultist) {
  CreatureRecord& corvin = corvin_slate_records.pool[0];
  corvin.room = world.location;
  corvin.readiness = 3;
  // Called directly and not through the loop, so no turn runs between the attack and the checks,
  // and readiness is seen just as the command left it.
  attack_corvin_slate_command();
  EXPECT_EQ(player.engaged_with, "corvin");
  // From 3 to 20, more than the rat's rule further down would give, which adds ten.
  EXPECT_EQ(corvin.readiness, 20);
  EXPECT_EQ(corvin.engaged, "yes");
  CreatureRecord& fanatic = at("fanatic", 0);
  fanatic.room = world.location;
  // The villain is still engaged at this point, and that does not keep the cult words from
  // engaging the fanatic as well.
  attack_family_command(CreatureFamily::cultist, "att cult");
  EXPECT_EQ(fanatic.engaged, "yes");
}

TEST_F(AttackWords, OrkWordsScanOnlyTheSpaceOrks) {
  // A thug in the same room is passed over: the reply says there is no ork, and his record stays
  // unengaged.
  at("ork thug", 0).room = world.location;
  EXPECT_NE(play_lines({"attack ork"}).find("There is no ork here.\n"), std::string::npos);
  EXPECT_EQ(at("ork thug", 0).engaged, "no");
}

TEST_F(AttackWords, EngagingRaisesReadinessToAtLeastTen) {
  // Ten is added and the result is lifted to at least ten: -5 + 10 = 5 becomes 10, and 7 + 10 = 17
  // stays.
  const int cases[][2] = {{-5, 10}, {7, 17}};
  for (const auto& c : cases) {
    // Clears the engagement left by the previous case; the room and the rat's values are then set
    // again.
    reset_world();
    world.location = "whispering clearing";
    CreatureRecord& rat = forest_rat();
    rat.room = world.location;
    rat.distance = 5;
    rat.readiness = c[0];
    attack_family_command(CreatureFamily::rat, "attack forest rat");
    EXPECT_EQ(rat.readiness, c[1]);
    EXPECT_EQ(rat.engaged, "yes");
    EXPECT_EQ(player.engaged_with, "rat");
  }
}

TEST_F(AttackWords, TheStanceWordsOutsideAFightOnlyTakeThreeSeconds) {
  const std::string shown = play_lines({"par", "dodge"});
  EXPECT_NE(shown.find("You take a parry stance, ready for any sudden attacks...\n"), std::string::npos);
  EXPECT_NE(shown.find("You prepare to dodge, ready for any sudden attacks...\n"), std::string::npos);
  // Outside a fight the words print their line and cost time, but neither stance is recorded.
  EXPECT_EQ(fight_state.parry_stance, "no");
  EXPECT_EQ(fight_state.dodge_stance, "no");
  // Two stance words at three seconds each.
  EXPECT_GE(waited_ms(), 6000);
}

}  // namespace
