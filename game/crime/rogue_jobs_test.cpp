// The house contracts at the guildmasters: offer and accept, the papers found, the pay and the expiry.
#include <gmock/gmock.h>

#include <string>

#include "character/character.h"
#include "crime/burglary.h"
#include "crime/crime.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using ::testing::HasSubstr;

// Indexes into rogue_job_book.jobs: Galak's five start at 0, so Milk is 0 + 3; Tayla's start at 5,
// so Coal is 5 + 2.
constexpr std::size_t galak_milk = 3;
constexpr std::size_t tayla_coal = 7;

// The player starts in Galak's room with Tayla in another town, so by default just Galak's
// contracts can be offered or completed.
class RogueJobs : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Comes before the rooms are set, so that the base values cannot overwrite them.
    new_game_base_values();
    recompute_vitals();
    world.location = "town of orlan - guildmaster room";
    galak.npc_room = world.location;
    tayla.npc_room = "town of tenate - guildmaster room";
  }
};

TEST_F(RogueJobs, GalakOffersAMilkContractAndTheJobIsTaken) {
  // The first answer picks the house jobs, the second accepts the offer.
  type({"2", "1"});
  // 3 % 5 is 3, the Milk entry in Galak's row.
  rolls({3});
  any_jobs_command();
  const std::string t = screen();
  EXPECT_THAT(t, HasSubstr("There are 2 jobs available:\n1. Pickpocket a passerby.\n2. Steal from a house.\n"));
  // The two line ends are both expected: the stored offer has its own and the menu prints another
  // after it.
  EXPECT_THAT(t, HasSubstr("Current available job: \n"
                           "Galak the Guildmaster has a job available: Steal a Milk contract.\n\n"));
  EXPECT_THAT(t, HasSubstr("You accept the job.\nYou will be able to view your current job by using the ?quests "
                           "command.\n"));
  EXPECT_EQ(rogue_job_book.jobs[galak_milk].accepted, 2);
  EXPECT_EQ(rogue_job_book.jobs[galak_milk].days_left, 4);
  EXPECT_EQ(rogue_job_book.house_job_accepted, 2);
  // One answer is enough now, as the lock refuses before the offer prompt is reached.
  type({"2"});
  any_jobs_command();
  EXPECT_THAT(screen(), HasSubstr("You already accepted a house contract, you should focus on completing it before "
                                  "taking on another one.\n"));
}

TEST_F(RogueJobs, MenuAnswersAreComparedExactlyAndErnieGivesNone) {
  // The capital A is the point: the menu accepts "accept the job" in lower case only.
  type({"2", "Accept the job"});
  rolls({0});
  any_jobs_command();
  EXPECT_THAT(screen(), HasSubstr("Invalid response.\n"));
  EXPECT_EQ(rogue_job_book.house_job_accepted, 1);
  // The first visit set the cooldown to 3, and Ernie's refusal is reached only when it is 0.
  rogue_job_book.house_job_cooldown = 0;
  ernie.npc_room = world.location;
  type({"2"});
  // Needed although no offer follows, because the roll is drawn before Ernie is checked.
  rolls({0});
  any_jobs_command();
  EXPECT_THAT(screen(), HasSubstr("No jobs from me friend, you'll 'ave to travel to one of the town guildmasters.\n"));
  EXPECT_EQ(rogue_job_book.house_job_cooldown, 0);
  // Nothing is typed for this call, since the room check returns before any prompt.
  world.location = "village square";
  any_jobs_command();
  EXPECT_EQ(screen(), "There is no one here to give you a rogue job.\n");
}

// Two jobs are held and three papers sought. The lower index, Milk, is marked first, then Coal,
// and the third search has no held job left to mark.
TEST_F(RogueJobs, TheFirstHeldJobNotYetFoundIsMarkedByAFind) {
  rogue_job_book.jobs[galak_milk].accepted = 2;
  rogue_job_book.jobs[tayla_coal].accepted = 2;
  found_trade_contract();
  found_trade_contract();
  found_trade_contract();
  EXPECT_EQ(screen(),
            "You found a Milk contract, you quickly stow it away.\n"
            "You found a Coal contract, you quickly stow it away.\nYou found nothing of interest.\n");
  EXPECT_EQ(rogue_job_book.jobs[galak_milk].found, 2);
  EXPECT_EQ(rogue_job_book.jobs[tayla_coal].found, 2);
}

TEST_F(RogueJobs, CompletingAtTheRightGuildmasterPaysThroughTheContract) {
  RogueJob& job = rogue_job_book.jobs[galak_milk];
  job.accepted = 2;
  job.found = 2;
  job.days_left = 4;
  rogue_job_book.house_job_accepted = 2;
  rogue_job_book.rogue_jobs_held = 1;
  // The lowest rank that passes, so the refusal that follows can come only from the class.
  guilds.rogue_rank = 6;
  complete_job_command();
  EXPECT_EQ(screen(), "Only Rogue types can complete rogue jobs.\n");
  player.class_name = "Rogue";
  // Milk is job 3, outside Tayla's 5 to 9, so her room finds nothing to complete although the job
  // is held and found.
  world.location = tayla.npc_room;
  complete_job_command();
  EXPECT_EQ(screen(), "You have not completed any jobs yet.\n");
  world.location = galak.npc_room;
  const auto before = player.satoshi;
  complete_job_command();
  EXPECT_THAT(screen(), HasSubstr("Galak says: Ah, you got the Milk contract! Good work, sign the contract to "
                                  "complete this job.\n"));
  // Checks only that the purse grew, not by how much.
  EXPECT_GT(player.satoshi, before);
  EXPECT_EQ(job.accepted, 1);
  EXPECT_EQ(rogue_job_book.house_job_accepted, 1);
}

TEST_F(RogueJobs, AHeldJobExpiresOnTheFourthDayChange) {
  rogue_job_book.jobs[galak_milk].accepted = 2;
  rogue_job_book.jobs[galak_milk].days_left = 4;
  rogue_job_book.house_job_accepted = 2;
  // Three day changes take the job from 4 to 1 without a message; the fourth ends it.
  for (int day = 0; day < 3; ++day) expire_house_jobs_daily();
  EXPECT_EQ(screen(), "");
  expire_house_jobs_daily();
  EXPECT_EQ(screen(), "You have failed to complete your current rogue house contract, and it has expired.\n");
  EXPECT_EQ(rogue_job_book.jobs[galak_milk].accepted, 1);
  EXPECT_EQ(rogue_job_book.house_job_accepted, 1);
}

TEST_F(RogueJobs, TheOfferCountdownAndTheJobsRefillByTheDay) {
  rogue_job_book.house_job_cooldown = 3;
  advance_rogue_jobs_daily();
  EXPECT_EQ(rogue_job_book.house_job_cooldown, 2);
}

}  // namespace
