// The cauldron: wait and stir over five stages, placing reagents, the outcome's roll, the recipes and the kinds.
#include "alchemy/cauldron.h"

#include <gtest/gtest.h>

#include <string>

#include "alchemy/alchemy.h"
#include "alchemy/alchemy_state.h"
#include "alchemy/potion_kinds.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Drives use_cauldron with typed lines and scripted dice, then checks the printed text, the potion
// slots, the herb counts and the clock. SetUp resets the cauldron after the base fixture's own
// set-up. A test puts its reagents and its rolls in place first, because brew_lines queues the
// lines, runs the cauldron until they are used up and hands back the screen. Two tests go past the
// full run and call find_cauldron_ingredient or name_potion directly.
class Cauldron : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    cauldron_reset();
  }
  std::string brew_lines(std::initializer_list<std::string_view> lines) {
    type(lines);
    run_until_input_ends(use_cauldron);
    return screen();
  }
};

using harness::has;

// Pins the two extremes of a brew without reagents: five waits give the easiest brew with 7
// charges, five stirs raise difficulty to 21 and quality to 19 but take charges down to -3.
TEST_F(Cauldron, FiveWaitsOrFiveStirsFromTheReset) {
  struct Case {
    std::string_view word;
    std::string_view values;
  };
  const Case cases[] = {
      {"wait", "potion_creation_difficulty = 1\npotion quality = 0\npotion charges = 7\n"},
      {"stir", "potion_creation_difficulty = 21\npotion quality = 19\npotion charges = -3\n"},
  };
  world.gm_mode = 1;
  for (const Case& c : cases) {
    // The second case must not start from the values the first one left behind.
    cauldron_reset();
    rolls({0});
    const std::string text = brew_lines({c.word, c.word, c.word, c.word, c.word, "Brew"});
    // Cuts the text at the outcome's first value line, so values printed during the stages cannot
    // satisfy the check. If that line were absent, substr would throw and end the test.
    const std::string outcome = text.substr(text.find("alchemy_success_chance = "));
    EXPECT_NE(outcome.find(c.values), std::string::npos) << c.word << ": " << outcome;
  }
  // Waits add up over both runs: 2 cases of 5 stages at 8000 ms each, so 80000 ms. A stir takes as
  // long as a wait.
  EXPECT_EQ(waited_ms(), 2 * 5 * 8000);
  EXPECT_EQ(alchemy_state.cauldron_stage_inputs[4], "nothing");
}

// The stage words are case-sensitive: "Stop" is refused and the stage asks again, while "stop"
// ends the run. Three minutes pass on the clock even though nothing was brewed and no pause was
// made.
TEST_F(Cauldron, StopAtTheFirstStageMakesNothing) {
  const std::string text = brew_lines({"Stop", "stop"});
  EXPECT_TRUE(has(text,
                  "You can't add that.\n>You stop the process and step back from the cauldron.\n"
                  "The fire sputters and goes out. You made nothing this time.\n"))
      << text;
  EXPECT_EQ(calendar.clock_minutes, 3);
  EXPECT_EQ(waited_ms(), 0);
}

TEST_F(Cauldron, AChanceEqualToTheDifficultyFails) {
  alchemy_station.alchemy_station_level = 0;
  herb_set("thornwick herbs").form(HerbForm::raw).count = 1;
  // wait, thornwick herbs, stop: difficulty 5 at the outcome.
  rolls({5});
  std::string text = brew_lines({"wait", "thornwick herbs", "stop"});
  EXPECT_TRUE(has(text, "Failure.. The liquid in the cauldron disperses")) << text;
  // The failed run used up the herb, so the second run needs a new one.
  herb_set("thornwick herbs").form(HerbForm::raw).count = 1;
  // One above the difficulty of 5 succeeds where 5 failed, so the chance must be strictly greater.
  // Only this run types a name, since a failure asks for none.
  rolls({6});
  text = brew_lines({"wait", "thornwick herbs", "stop", "Red"});
  EXPECT_TRUE(has(text, "The colour is a deep red.\nName your potion.\n")) << text;
  const PotionRecord& p = potion_slots[0];
  EXPECT_EQ(p.slot_state, 2);
  EXPECT_EQ(p.value, 80);
  EXPECT_EQ(p.charges, 4);
  EXPECT_EQ(p.health_restored, 4);
  EXPECT_EQ(p.stamina_restored, 1);
  EXPECT_EQ(p.quality, 2);
  EXPECT_EQ(p.name, "Red");
}

// The sixth line still gets an answer at the cauldron although there are only five stages, which
// shows that refused lines leave the stage open.
TEST_F(Cauldron, PlacingTakesCountsAndSatchelSlots) {
  HerbMortarSet& valebloom = herb_set("valebloom");
  valebloom.form(HerbForm::heavily_dried).count = 2;
  herb_set("thornwick herbs").powdered_slots[2].owned = 2;
  herb_set("thornwick herbs").powdered_slots[2].quality = 17;
  const std::string text =
      brew_lines({"meadowcress", "thornwick herbs 1", "powdered thornwick herbs 0", "heavily dried valebloom",
                  "powdered thornwick herbs 3", "powdered thornwick herbs 3", "wait", "stop"});
  EXPECT_TRUE(has(text,
                  "You do not have any meadowcress.\n>You can't add that.\n>You can't add that.\n"
                  ">You place some heavily dried valebloom into the cauldron.\n"))
      << text;
  EXPECT_TRUE(has(text, "You place some powdered thornwick herbs into the cauldron.\n"));
  EXPECT_TRUE(has(text, "You do not have that item in your alchemy satchel.\n"));
  EXPECT_EQ(valebloom.form(HerbForm::heavily_dried).count, 1);
  // Placing takes a satchel slot from 2 to 1, so the second try at slot 3 is refused. Slot numbers
  // are typed from 1: slot 3 is index 2, and 11 below is index 10.
  EXPECT_EQ(herb_set("thornwick herbs").powdered_slots[2].owned, 1);
  EXPECT_EQ(find_cauldron_ingredient("crushed peakroot 11").record, &herb_set("peakroot").crushed_slots[10]);
  EXPECT_EQ(find_cauldron_ingredient("crushed peakroot").record, nullptr);
}

TEST_F(Cauldron, RecipeSevenRaisesQualityAndChargesAndAFullKindStillTrains) {
  herb_set("duskfern").form(HerbForm::lightly_dried).count = 1;
  player.skill_alchemy = 0;
  alchemy_station.alchemy_station_level = 27;
  rolls({0});
  std::string text = brew_lines({"stir", "lightly dried duskfern", "stop", "Blue"});
  EXPECT_TRUE(has(text, "The colour is dark blue.\n")) << text;
  // stir then the fixed change of stage 2: quality 2*3/2 + 1 = 4, +9 = 13; charges 1 + 1 = 2.
  EXPECT_EQ(potion_slots[10].mana_restored, 13 / 4 + 3);
  EXPECT_EQ(potion_slots[10].charges, 2 + 0 + 1);

  // Fills the five slots of the first kind, so the next brew succeeds but has nowhere to go;
  // training must still move the progress.
  for (int i = 0; i < 5; ++i) potion_slots[i].slot_state = 2;
  herb_set("thornwick herbs").form(HerbForm::raw).count = 1;
  const int progress = player.skill_alchemy_progress;
  rolls({0});
  text = brew_lines({"wait", "thornwick herbs", "stop"});
  EXPECT_TRUE(has(text, "You can not make anymore potions of this type. The max is 5 of a kind.\n")) << text;
  EXPECT_NE(player.skill_alchemy_progress, progress);
}

// The first name has 21 characters; the second is short enough but holds an escape character. Both
// are asked for again, and exactly 20 characters pass.
TEST_F(Cauldron, NamesAreTwentyCharactersAtMostWithoutControlCharacters) {
  potion_slots[0].slot_state = 1;
  type({"123456789012345678901", "bad\x1b[31m", "12345678901234567890"});
  run_until_input_ends([] { name_potion(potion_slots[0]); });
  const std::string text = screen();
  EXPECT_EQ(potion_slots[0].name, "12345678901234567890");
  EXPECT_NE(text.find("Name must be 20 characters or less."), std::string::npos);
}

}  // namespace
