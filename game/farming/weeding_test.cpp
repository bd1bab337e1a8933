// Weeding by hand and by the spell: the strokes and what they leave, the casting dots, the roll and the backlash.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "character/training.h"
#include "farming/farm_state.h"
#include "farming/farming.h"
#include "tests/harness/text_checks.h"
#include "tests/harness/turn_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

using harness::has;

// Plays the weeding commands through typed lines and compares the screen text and the shared game
// state with expected values. SetUp puts the player on the third farm with coatable tools in hand,
// full stamina and mana, no mage rank and daylight. A test then grows a patch, scripts the random
// rolls if it casts the spell, and passes the command to run. State carries over between runs
// inside one test, which is why several tests check totals such as 80 minutes after two actions.
class Weeding : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.location = "esora farm3";
    tools = &harness::hold_in_main_hand("farming tools 1b");
    player.stamina_max = player.stamina = 300;
    player.mana_max = player.mana = 100;
    guilds.mage_rank = 0;
    calendar.clock_hours = 10;
  }
  // Lines the command did not read are drained, so that an answer left over after a refusal cannot
  // feed the next run in the same test.
  std::string run(const std::function<void()>& command, std::initializer_list<std::string_view> lines) {
    type(lines);
    run_until_input_ends(command);
    while (console.lines_left() > 0) console.read_line();
    return screen();
  }
  // Farm index 2 is "esora farm3", the location set in SetUp, so weed_field and the spell tests
  // meet the same patch. The reference points at the live record and shows later changes.
  static WeedPatch& grow(WeedKind kind, int health, int damage) {
    WeedPatch& patch = weed_patch(2, kind);
    patch.present = 2;
    patch.health = health;
    patch.damage = damage;
    return patch;
  }
  // Points at the shared weapon record that SetUp places in the main hand; the fixture does not
  // own it.
  WeaponRecord* tools = nullptr;
};

TEST_F(Weeding, AStrokeWithFreshKillerLeavesItsLine) {
  struct Case {
    int health;
    std::string_view line;
  };
  // Each stroke takes 7, so the cases sit on the edges of the bands: 38 leaves 31, 37 leaves 30,
  // 23 leaves 16, 22 leaves 15 and 7 leaves nothing. The case of 7 must stay last, because the
  // checks after the loop expect destroyed weeds.
  const Case cases[] = {
      {38, "You did some damage but there are a lot more weeds.\n"},
      {37, "You did some damage but there are plenty more weeds.\n"},
      {23, "You did some damage but there are plenty more weeds.\n"},
      {22, "You did a lot of damage, there is only a small amount of weeds left.\n"},
      {7, "You have destroyed the weeds, good job!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    WeedPatch& patch = grow(normal_weeds, c.health, 3);
    // Coating and stamina are refilled for each case, since a stroke uses up one coating and 35
    // stamina.
    tools->coating_duration = 4;
    tools->coating_damage = 7;
    player.stamina = 300;
    const std::string text = run(weed_field, {"normal"});
    EXPECT_TRUE(has(text, "Do you want to weed out the normal weeds?\nOr type back.\n>")) << text;
    EXPECT_TRUE(has(text, "You attack the weeds with no remorse........\n")) << text;
    EXPECT_TRUE(has(text, c.line)) << text;
    EXPECT_EQ(patch.health, std::max(c.health - 7, 0));
    EXPECT_EQ(tools->coating_duration, 3);
    EXPECT_EQ(player.stamina, 265);
  }
  EXPECT_EQ(weed_patch(2, normal_weeds).present, 1);
  EXPECT_EQ(weed_patch(2, normal_weeds).damage, 0);
}

TEST_F(Weeding, TheExoriaStrokeRebandsAndTrainsAgainstFifteen) {
  WeedPatch& patch = grow(exoria_weeds, 22, 3);
  tools->coating_duration = 1;
  tools->coating_damage = 7;
  // The spaces and the capital letter check that the answer is tidied before it is compared with
  // the weeds' word.
  const std::string text = run(weed_field, {" Exoria "});
  EXPECT_TRUE(has(text, "Do you want to weed out the exoria weeds?\n")) << text;
  EXPECT_TRUE(has(text, "You did a lot of damage, there is only a small amount of exoria weeds left.\n")) << text;
  EXPECT_EQ(patch.health, 15);
  EXPECT_EQ(patch.damage, 1);
  EXPECT_EQ(training.farming_difficulty, 15);
  // The single coating is spent by the first stroke. This one leaves the health at 15 but still
  // takes its 40 minutes, which makes 80 in all.
  EXPECT_TRUE(has(run(weed_field, {"exoria"}),
                  "There is no poison on your farming tools, without this the exoria weeds grow back.\n"));
  EXPECT_EQ(patch.health, 15);
  EXPECT_EQ(calendar.clock_minutes, 80);
}

TEST_F(Weeding, WeedingRefusesTheDarkAndTheEmptyField) {
  grow(normal_weeds, 5, 1);
  calendar.clock_hours = 19;
  calendar.clock_minutes = 59;
  // Position 0 means that the question is the first thing on the screen, so 19:59 passed without a
  // refusal; one minute later the dark refuses.
  EXPECT_EQ(run(weed_field, {"back"}).find("Do you want to weed out the "), 0u);
  calendar.clock_hours = 20;
  calendar.clock_minutes = 0;
  EXPECT_EQ(run(weed_field, {"back"}), "It is too dark to tend to anything, try tomorrow.\n");
  calendar.clock_hours = 10;
  // One below the 35 that a stroke costs.
  player.stamina = 34;
  EXPECT_EQ(run(weed_field, {"back"}), "You do not have enough stamina to tend to anything.\n");
  player.stamina = 300;
  weed_patch(2, normal_weeds).present = 1;
  EXPECT_EQ(run(weed_field, {"back"}), "There are no weeds here.\n");
}

TEST_F(Weeding, WeedKillerNeedsTwoDosesAndIsNeverUsedUp) {
  EXPECT_EQ(run(apply_weed_killer, {}), "You do not have any weed killer.\n");
  // Two is the smallest count that is accepted, and it is still 2 afterwards. The coating goes
  // from 2 strokes back to 4.
  farms.weed_killer_count = 2;
  tools->coating_duration = 2;
  EXPECT_EQ(run(apply_weed_killer, {}), "You apply some weed killer to your farming tools.\n");
  EXPECT_EQ(tools->coating_duration, 4);
  EXPECT_EQ(tools->coating_damage, 7);
  EXPECT_EQ(farms.weed_killer_count, 2);
  EXPECT_EQ(calendar.clock_minutes, 5);
}

TEST_F(Weeding, TheSpellShowsOneDotASecondBySkill) {
  struct Case {
    int skill;
    std::string_view dots;
  };
  // Skill 90 is below none of the thresholds and gets the two closing dots after the opening one.
  // Skill 89 adds one dot, and skill 14 adds all six.
  for (Case c :
       {Case{89, "Casting spell....\n"}, Case{90, "Casting spell...\n"}, Case{14, "Casting spell.........\n"}}) {
    SCOPED_TRACE(c.skill);
    grow(normal_weeds, 60, 4);
    player.skill_earth = c.skill;
    const long long before = waited_ms();
    // At health 60 the difficulty is 12 + 30 = 42, out of reach for a cast roll of 0 at these
    // skills. The second roll of 1 misses the 0 that starts a backlash in normal weeds.
    rolls({0, 1});  // a failed cast without a backlash
    const std::string text = run([] { weed_spell_choice(2); }, {"normal"});
    EXPECT_TRUE(has(text, c.dots)) << text;
    // "Casting spell." and the newline make 15 characters, so what remains is the number of dots
    // that came after a pause of one second each.
    EXPECT_EQ(waited_ms() - before, 1000 * static_cast<long long>(c.dots.size() - 15));
  }
}

TEST_F(Weeding, ExoriaAtThirtySevenFallsToAFortyRollAndStandsAThirtyNine) {
  player.skill_earth = 60;  // a third is 20
  player.int_bonus = 8;
  WeedPatch& patch = grow(exoria_weeds, 37, 3);
  rolls({11, 0});  // 11 + 8 + 20 = 39: fails, no backlash
  std::string text = run([] { weed_spell_choice(2); }, {"exoria"});
  EXPECT_TRUE(has(text, "You feel the energy start to form, and then it fades and nothing happens.\n")) << text;
  EXPECT_EQ(training.spell_difficulty, 40);
  EXPECT_EQ(patch.health, 37);
  EXPECT_EQ(player.mana, 88);
  // One more point turns 39 into 40, which equals the difficulty and therefore succeeds. No second
  // roll is scripted because a success draws none.
  player.int_bonus = 9;
  rolls({11});
  text = run([] { weed_spell_choice(2); }, {"exoria"});
  EXPECT_TRUE(has(text, "The weeds start to wither and die, you have successfully damaged them.\n")) << text;
  EXPECT_EQ(patch.health, 37 - (60 / 9 + 2));
  EXPECT_EQ(player.mana, 63);
  EXPECT_EQ(training.magic_training_value, 12);
  EXPECT_EQ(calendar.clock_minutes, 80);
}

TEST_F(Weeding, ABacklashIsCappedAtSixty) {
  WeedPatch& normal = grow(normal_weeds, 55, 4);
  // The growth is 5 + 10 = 15, and 55 + 15 = 70 is cut to 60.
  rolls({0, 0, 5});  // fails, backlash, +15
  std::string text = run([] { weed_spell_choice(2); }, {"normal"});
  EXPECT_TRUE(has(text, "The magic seems to have had a negative effect and made the weeds grow!\n")) << text;
  EXPECT_EQ(normal.health, 60);
  EXPECT_EQ(normal.damage, 4);
  // Exoria can stand above the cap before the cast. The backlash makes 82 + 15 = 97, and the cut
  // to 60 then leaves the patch lower than it was, in band 5 instead of 6.
  WeedPatch& exoria = grow(exoria_weeds, 82, 6);
  rolls({0, 1, 0});
  run([] { weed_spell_choice(2); }, {"exoria"});
  EXPECT_EQ(exoria.health, 60);
  EXPECT_EQ(exoria.damage, 5);
}

TEST_F(Weeding, TooLittleManaCostsNothing) {
  grow(normal_weeds, 5, 1);
  // One below the 25 required. The refusal comes before the labour, so stamina and clock stay as
  // they were.
  player.mana = 24;
  EXPECT_TRUE(has(run([] { weed_spell_choice(2); }, {"normal"}),
                  "You try to focus your mana, but you do not have enough mana and nothing happens.\n"));
  EXPECT_EQ(player.stamina, 300);
  EXPECT_EQ(calendar.clock_minutes, 0);
}

}  // namespace
