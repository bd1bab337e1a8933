// The signposts' texts and the consortium notice's progress.
#include "time/signposts.h"

#include "tests/harness/game_test.h"
#include "time/time_state.h"

namespace {

// Calls the readable fixtures and compares the text they print. The notice is read once on a fresh
// world and once with counters set by hand.
class SignpostTest : public harness::GameTest {};

TEST_F(SignpostTest, NoticeShowsTheKillsThatCount) {
  mining_consortium_notice();
  EXPECT_EQ(screen(),
            "Mining Consortium Notice:\nHunters needed for dangerous beast extermination.\n"
            "For every 20 slimes or 5 cave trolls you will be rewarded.\n"
            "Type complete slimes quest or complete cave troll quest to receive rewards.\n"
            "You have killed 0 out of 20 slimes and 0 out of 5 cave trolls.\n");
  // Each counter is one more than the kills to be shown: 6 gives 5. The 30 gives 29, past the goal
  // of 5, which pins down that the notice does not cap the number.
  time_state.slime_contract_kills = 6;
  time_state.cave_troll_contract_kills = 30;
  mining_consortium_notice();
  EXPECT_NE(screen().find("You have killed 5 out of 20 slimes and 29 out of 5 cave trolls.\n"), std::string::npos);
}

TEST_F(SignpostTest, SignpostsReadTheirText) {
  read_alysi_signpost();
  read_swamp_signpost();
  EXPECT_EQ(screen(),
            "The signpost reads - Welcome to Alysi Village, home of the kingdoms fishing champions!\n"
            "Though the signpost is badly damaged, you can make out the words - D*ng*r Yekom S**mp!\n");
}

}  // namespace
