// The drying oven: the stage answers, the short "herbs" answer of the first fifteen herbs, burning, refusals.
#include "alchemy/oven.h"

#include <gtest/gtest.h>

#include <string>

#include "alchemy/reagents.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "world/calendar.h"
#include "world/player.h"

namespace {

// Types a herb and the stage answers, runs use_oven until it returns or the input ends, and checks
// the text, the counts, the clock and the time waited. Since a stage takes three game minutes and
// five seconds of waiting, the totals show how many stages ran.
class Oven : public harness::GameTest {
 protected:
  std::string oven(std::initializer_list<std::string_view> lines) {
    type(lines);
    run_until_input_ends(use_oven);
    return screen();
  }
};

using harness::has;

// Pinewort still takes the short answer and stonebloom no longer does, which pins the limit from
// both sides.
TEST_F(Oven, HerbsAtTheFirstStageOnlyForTheFirstFifteenHerbs) {
  herb_set("pinewort").form(HerbForm::raw).count = 1;
  herb_set("stonebloom").form(HerbForm::raw).count = 1;
  EXPECT_TRUE(has(oven({" PINEWORT ", "herbs"}), "You get some pinewort from the drying oven.\n"));
  // Taken out at the first stage, the portion comes back as raw: 1, 0, then 1 again.
  EXPECT_EQ(herb_set("pinewort").form(HerbForm::raw).count, 1);
  // Four answers follow the name, one per stage. The second "herbs" and the "x" get the later
  // wording, and after the fourth stage the herbs burn.
  const std::string text = oven({"stonebloom", "herbs", "herbs", "wait", "x"});
  EXPECT_TRUE(has(text, "Invalid input. Please enter 'get stonebloom from oven' or 'wait'.\n")) << text;
  EXPECT_TRUE(
      text.ends_with("Please enter 'get stonebloom from oven' or 'wait', meanwhile your herbs continue to dry.\n"
                     "Your herbs have been over heated and crumble to dust inside the oven, falling through the "
                     "waste cracks.\n"))
      << text;
  EXPECT_EQ(herb_set("stonebloom").form(HerbForm::raw).count, 0);
  // One stage for pinewort and four for stonebloom: 3 + 12 minutes, and five waits.
  EXPECT_EQ(calendar.clock_minutes, 3 + 12);
  EXPECT_EQ(waited_ms(), 5 * 5000);
}

TEST_F(Oven, RefusalsPlaceNothing) {
  EXPECT_EQ(oven({"exit"}), "Which herbs do you want to place in the drying oven?\n>");
  EXPECT_TRUE(has(oven({"nettle"}),
                  "Invalid herb name. Choose valid herbs, such as thornwick herbs, meadowcress, or "
                  "valebloom.\n"));
  EXPECT_TRUE(has(oven({"valebloom"}), "You do not have any valebloom.\n"));
  herb_set("valebloom").form(HerbForm::raw).count = 1;
  // Both hands must be in use for the refusal, and the raw count has to stay at 1.
  player.main_hand_used = player.off_hand_used = 1;
  EXPECT_TRUE(has(oven({"valebloom"}), "Your hands are full, drop or put away whatever you are holding.\n"));
  EXPECT_EQ(herb_set("valebloom").form(HerbForm::raw).count, 1);
}

// The input ends inside a stage, after the portion has gone into the oven, so the count stays at
// 0.
TEST_F(Oven, AnEndOfInputInAStageEndsTheCommandOnTheMainThread) {
  herb_set("valebloom").form(HerbForm::raw).count = 1;
  type({"valebloom"});
  EXPECT_TRUE(run_until_input_ends(use_oven));
  EXPECT_EQ(herb_set("valebloom").form(HerbForm::raw).count, 0);
}

}  // namespace
