// Bleeding by the health fraction, its ticks, and tending with First Aid, bandages and Sacri's blessing.
#include "time/bleeding.h"

#include "tests/harness/game_test.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Starts every test with a maximum health of 100, a full bleeding count, no blessing and nine
// named bandage records.
class BleedingTest : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health_max = 100;
    world.bleeding_level = 7;
    god_sacri.blessing_uses = 0;
    const char* names[] = {"common bandages", "expert bandages", "elven bandages"};
    const int uses[] = {2, 2, 3};
    for (int kind = 0; kind < 3; ++kind) {
      for (int i = 0; i < 3; ++i) {
        // Three records for each kind from index 9 on, the same layout that the bandage table in
        // bleeding.cpp expects.
        HealingItemRecord& bandage = healing_items[static_cast<std::size_t>(9 + 3 * kind + i)];
        bandage.name = names[kind];
        bandage.uses = uses[kind];
      }
    }
  }
  // Returns the number of the update at which health first changed, or 0 if ten updates bring no
  // tick.
  int updates_until_tick() {
    const int start = player.health;
    for (int n = 1; n <= 10; ++n) {
      update_bleeding();
      if (player.health != start) return n;
    }
    return 0;
  }
  // Sets both the record's location and the name in the hand: the bonuses look at the hand, while
  // using up charges looks at the location.
  void hold(std::size_t bandage, bool main_hand) {
    HealingItemRecord& record = healing_items[bandage];
    record.location = main_hand ? "in main hand" : "in off hand";
    (main_hand ? player.main_hand : player.off_hand) = record.name;
  }
};

TEST_F(BleedingTest, AtHalfHealthOrMoreThereIsNoBleeding) {
  player.health_max = 20;
  player.health = 10;
  world.bleeding_level = 3;
  update_bleeding();
  EXPECT_EQ(world.bleeding_level, 7);
  // Raising the maximum by one puts health 10 below the half of 10.5, so the same health now
  // bleeds and the count goes from 7 to 6.
  player.health_max = 21;
  update_bleeding();
  EXPECT_EQ(world.bleeding_level, 6);
}

TEST_F(BleedingTest, TheTickComesSoonerTheLowerTheHealth) {
  struct Case {
    int health, updates;
  };
  // The values sit on and beside the band edges. Health 31 loses 1 an update and needs 7; health
  // 30 loses 2, going 5, 3, 1, -1, and needs 4; health 10 loses 3, going 4, 1, -2, and needs 3.
  for (const Case& c : {Case{40, 7}, Case{31, 7}, Case{30, 4}, Case{25, 4}, Case{10, 3}}) {
    SCOPED_TRACE(c.health);
    player.health = c.health;
    world.bleeding_level = 7;
    EXPECT_EQ(updates_until_tick(), c.updates);
    EXPECT_EQ(player.health, c.health - 1);
    EXPECT_EQ(world.bleeding_level, 7);
  }
}

TEST_F(BleedingTest, ATickAfterAMoveCostsTwoAndSaysWhy) {
  player.health = 40;
  world.bleeding_level = 1;
  time_state.moved_this_turn = 2;
  update_bleeding();
  EXPECT_EQ(screen(),
            "\nYou are bleeding and lose health.\n"
            "You have moved since the last time you checked your bleeding, so you lose more health.\n");
  // One point for the tick and one for the move.
  EXPECT_EQ(player.health, 38);
  EXPECT_EQ(time_state.moved_this_turn, 1);
  world.bleeding_level = 1;
  update_bleeding();
  // The move flag was cleared by the first tick, so the second costs a single point.
  EXPECT_EQ(player.health, 37);
}

TEST_F(BleedingTest, TicksNeverTakeHealthBelowZeroAndHintOnTheStation) {
  player.health = 1;
  world.bleeding_level = 1;
  world.zone = "space station 1st floor";
  // Tick and move together would take health from 1 to -1; the floor brings it back to 0.
  time_state.moved_this_turn = 2;
  update_bleeding();
  EXPECT_EQ(player.health, 0);
  EXPECT_NE(screen().find("Type tend wounds to recover some health and maybe stop the bleeding.\n"), std::string::npos);
}

TEST_F(BleedingTest, TendingIsRefusedAtHalfHealthAndGivesTheMinutesBack) {
  player.health = 50;
  world.hidden = 2;
  calendar.clock_minutes = 2;
  tend_wounds();
  EXPECT_EQ(screen(), "Your wounds are not bad enough to require tending.\n");
  // The two minutes set beforehand are taken off again.
  EXPECT_EQ(calendar.clock_minutes, 0);
  // The refusal comes before the step that ends hiding.
  EXPECT_EQ(world.hidden, 2);
}

TEST_F(BleedingTest, ASuccessfulTendingWithBandagesInBothHands) {
  player.health = 30;
  player.level = 1;
  player.skill_first_aid = 40;
  hold(9, true);    // common bandages 1a
  hold(15, false);  // elven bandages 1a
  // A single use left, so this tending empties the off hand while the common bandages merely go
  // from 2 uses to 1.
  healing_items[15].uses = 1;
  world.hidden = 2;
  // In the order they are drawn: the tending roll, the bandage's extra die and the health
  // restored. The roll is 10 + 40 / 2 + 10 + 0 = 40 before any wisdom bonus, against a difficulty
  // of 50 - 30 - 1 = 19.
  rolls({10, 0, 4});
  tend_wounds();
  EXPECT_EQ(screen(),
            "You come out of hiding to tend your wounds.\n"
            "You try to tend to your wounds.....\n"
            "You tend to your wounds successfully and restore some health...\n"
            "You use some of your common bandages.\n"
            "You have used up all of your elven bandages.\n"
            "The bleeding has stopped.\n");
  // The old health, the die, the fixed 2, a quarter of skill 40, then common and elven bandages:
  // 69, which is past half.
  EXPECT_EQ(player.health, 30 + 4 + 2 + 10 + 6 + 17);
  EXPECT_EQ(world.bleeding_level, 7);
  // Four dots at skill 40 and two more after the result, a second each.
  EXPECT_EQ(waited_ms(), 6000);
  EXPECT_EQ(calendar.clock_seconds, 10);
  EXPECT_EQ(healing_items[15].location, "nowhere");
  EXPECT_EQ(player.off_hand, "nothing");
  EXPECT_EQ(healing_items[9].uses, 1);
  // Records are visited in index order, so the elven bandage is the last one used.
  EXPECT_EQ(healing_item1, &healing_items[15]);
}

TEST_F(BleedingTest, AFailedTendingCanMakeItWorse) {
  player.health = 5;
  player.health_max = 100;
  player.level = 1;
  world.bleeding_level = 5;
  god_sacri.blessing_uses = 1;
  // The blessing adds only 9 / 3 = 3 to the roll, far short of the difficulty of 50 - 5 - 1 = 44.
  god_sacri.devotion = 9;
  // The 0 is the tending roll; the 1 hits the one case in five that makes the wound worse.
  rolls({0, 1});
  tend_wounds();
  const std::string text = screen();
  EXPECT_NE(text.find("You feel the blessing of the goddess Sacri as you tend to your wounds.\n"), std::string::npos);
  EXPECT_NE(text.find("You fail to tend your wounds properly, and they continue to bleed...\n"
                      "You did a bad job and made it worse and causing you to lose some health.\n"),
            std::string::npos);
  EXPECT_EQ(player.health, 4);
  EXPECT_EQ(world.bleeding_level, 4);
  // The blessing is spent although the tending failed.
  EXPECT_EQ(god_sacri.blessing_uses, 0);
  EXPECT_EQ(calendar.clock_seconds, 30);
}

TEST_F(BleedingTest, ASuccessShortOfHalfOnlySlowsTheBleeding) {
  player.health_max = 200;
  player.health = 10;
  // Half of 200 adds 100 to the roll, more than a difficulty that starts from 100 - 10 = 90.
  player.skill_first_aid = 200;
  world.bleeding_level = 3;
  rolls({0, 0});
  tend_wounds();
  EXPECT_NE(screen().find("The bleeding has lessened but not stopped.\n"), std::string::npos);
  // Gives 62, still under the half of 100, so the level rises from 3 to 5 instead of going back to
  // 7.
  EXPECT_EQ(player.health, 10 + 2 + 50);
  EXPECT_EQ(world.bleeding_level, 5);
}

TEST_F(BleedingTest, AClericsRankHelpsAndExactlyHalfStopsTheBleeding) {
  struct Case {
    const char* name;
    const char* class_name;
    int health;
    bool stopped;
    int level_after;
  };
  // With rank 9 the cleric rolls 9 against 4 or 5 and regains 2 + 9 / 3 = 5, so health 45 reaches
  // the half of 50 and 44 stops at 49. The fighter has no rank bonus and fails on the same dice.
  const Case cases[] = {
      {"a cleric reaching exactly half", "Cleric", 45, true, 7},
      {"a cleric one point short", "Cleric", 44, false, 5},
      {"a fighter with the same roll fails", "Fighter", 45, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.class_name = c.class_name;
    guilds.cleric_rank = 9;
    player.level = 1;
    player.health = c.health;
    world.bleeding_level = 3;
    // Makes the tending print its difficulty and the health restored, which the checks below read.
    world.gm_mode = 1;
    // The second die sets the health restored on a success; on a failure a 0 means that nothing
    // gets worse, so the fighter's level stays at 3.
    rolls({0, 0});
    tend_wounds();
    const std::string text = screen();
    const int difficulty = 50 - c.health - 1;
    EXPECT_NE(text.find("Tend difficulty: " + std::to_string(difficulty) + "\n"), std::string::npos);
    // Compared as std::string, because comparing the char pointers would test addresses and not
    // text.
    if (std::string(c.class_name) == "Cleric") {
      EXPECT_NE(text.find("Health restored: 5\n"), std::string::npos) << "2 and a third of the rank";
      EXPECT_EQ(player.health, c.health + 5);
      EXPECT_NE(text.find(c.stopped ? "The bleeding has stopped.\n" : "The bleeding has lessened but not stopped.\n"),
                std::string::npos);
    } else {
      EXPECT_NE(text.find("You fail to tend your wounds properly"), std::string::npos);
      EXPECT_EQ(text.find("Health restored: "), std::string::npos);
    }
    EXPECT_EQ(world.bleeding_level, c.level_after);
  }
}

}  // namespace
