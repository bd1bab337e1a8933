// The soul powers on fixtures: the refusals, the bonuses and their end, the stabber charges and the two reports.
#include <gmock/gmock.h>

#include <string>

#include "character/character.h"
#include "character/soul_powers.h"
#include "crime/crime.h"
#include "tests/harness/game_test.h"
#include "time/time.h"
#include "time/upkeep.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/reset.h"

namespace {

using ::testing::HasSubstr;

// Runs each test on a fresh rogue with a chosen guild rank, calls the powers straight and compares
// printed lines and changed state. Reading the screen also empties it, so an exact comparison sees
// just the text printed since the last read. Buffs are ended by stepping the upkeep counters, by
// calling a wear-off or by ending them together.
class SoulPowers : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.class_name = "Rogue";
    screen();
  }
  // Sets the rank alone. A power also has to be marked as taught with 2, so most tests set its
  // learned field next to this call.
  void rogue_of_rank(unsigned rank) { guilds.rogue_rank = rank; }
};

TEST_F(SoulPowers, TheRankLineAndTheNotTaughtLineWithTheSecondsGivenBack) {
  rogue_of_rank(2);
  calendar.clock_seconds = 15;
  use_soul_silence();
  EXPECT_EQ(screen(), "You need to be at least rank 3 in the rogue guild to use soul silence.\n");
  // The rank refusal comes before the clock is touched, so the 15 seconds stay.
  EXPECT_EQ(calendar.clock_seconds, 15);
  rogue_of_rank(3);
  use_soul_silence();
  EXPECT_EQ(screen(), "You need to be a high enough ranked Rogue to use this ability.\n");
  // Rank 3 passes the rank check, but the power is still at 1, not taught. This refusal sets the
  // seconds from 15 to 0.
  EXPECT_EQ(calendar.clock_seconds, 0);
  rogue_of_rank(16);
  use_soul_stabber();
  EXPECT_EQ(screen(), "You need to be a high enough ranked Rogue to use this ability.\n");
}

// Rank 12 adds 18 to both skills, 10 to 28 and 5 to 23, and the same 18 has to come off when the
// third step ends the buff.
TEST_F(SoulPowers, SilenceAtRankTwelveLastsThreeHourSteps) {
  rogue_of_rank(12);
  souls.soul_silence_learned = 2;
  player.skill_hiding = 10;
  player.skill_sneak = 5;
  use_soul_silence();
  EXPECT_EQ(screen(), "You focus your soul energy into improving your hiding and sneaking skills......\n");
  EXPECT_EQ(player.skill_hiding, 28);
  EXPECT_EQ(player.skill_sneak, 23);
  expire_soul_buffs();
  // Two steps must leave the bonus in place; the third one prints the line and takes it away.
  expire_soul_buffs();
  EXPECT_EQ(player.skill_hiding, 28);
  expire_soul_buffs();
  EXPECT_EQ(screen(), "\nYour soul silence buff has worn off.\n");
  EXPECT_EQ(player.skill_hiding, 10);
  EXPECT_EQ(player.skill_sneak, 5);
  use_soul_silence();
  EXPECT_EQ(screen(), "You have used soul silence today, you will need to wait until the next day to use it again.\n");
  use_soul_silence();
  // Clears the daily mark so that the refusal for an active buff can be reached. The screen still
  // holds the line of the use before, hence the substring match.
  souls.soul_silence_used_today = 1;
  souls.soul_silence_active = 2;
  use_soul_silence();
  EXPECT_THAT(screen(), HasSubstr("Soul silence is already active.\n"));
}

TEST_F(SoulPowers, AWearOffTakesNoSkillBelowZero) {
  rogue_of_rank(12);
  souls.soul_silence_learned = 2;
  use_soul_silence();
  // Drops the skill below the 18 points the buff gave, so a plain subtraction would end at -13.
  // The wear-off has to stop at 0.
  player.skill_hiding = 5;
  soul_silence_wears_off();
  EXPECT_EQ(player.skill_hiding, 0);
}

// One use of a power at a rank, with pointers to the members it should change: the countdown it
// starts and one player value with its gain.
struct PowerCase {
  void (*use)();
  unsigned rank;
  int SoulState::*learned;
  int SoulState::*countdown;
  int counter;
  int PlayerRecord::*field;
  int gain;
};

// A power that raises two values has a row for each, such as soul thief with 20 stealing and 8
// sneak at rank 14. Soul resist has two ranks, where the counter goes from 9 to 16.
TEST_F(SoulPowers, CountersAndBonusesByRank) {
  const PowerCase cases[] = {
      {use_soul_shadow, 20, &SoulState::soul_shadow_learned, &SoulState::soul_shadow_countdown, 4,
       &PlayerRecord::skill_shadow, 13},
      {use_soul_stabber, 20, &SoulState::soul_stabber_learned, &SoulState::soul_stabber_countdown, 5,
       &PlayerRecord::skill_backstab, 18},
      {use_soul_thief, 14, &SoulState::soul_thief_learned, &SoulState::soul_thief_countdown, 4,
       &PlayerRecord::skill_stealing, 20},
      {use_soul_thief, 14, &SoulState::soul_thief_learned, &SoulState::soul_thief_countdown, 4,
       &PlayerRecord::skill_sneak, 8},
      {use_soul_resist, 12, &SoulState::soul_resist_learned, &SoulState::soul_resist_countdown, 9,
       &PlayerRecord::poison_resistance, 1},
      {use_soul_resist, 18, &SoulState::soul_resist_learned, &SoulState::soul_resist_countdown, 16,
       &PlayerRecord::spirit_resistance, 2},
      {use_soul_eyes, 11, &SoulState::soul_eyes_learned, &SoulState::soul_eyes_countdown, 20,
       &PlayerRecord::skill_perception, 16},
  };
  for (const PowerCase& c : cases) {
    // Puts every row back on default state, which also drops the class, so the lines below set up
    // the rogue again.
    reset_world();
    player.class_name = "Rogue";
    // Soul shadow refuses a player who is not hidden. The other rows simply run with this set.
    world.hidden = 2;
    souls.soul_stabber_charges = 4;
    rogue_of_rank(c.rank);
    souls.*c.learned = 2;
    // Read after the reset and before the use, so the rows hold gains and do not depend on the
    // default values.
    const int before = player.*c.field;
    c.use();
    EXPECT_EQ(souls.*c.countdown, c.counter) << c.rank;
    EXPECT_EQ(player.*c.field, before + c.gain) << c.rank;
    end_all_soul_buffs();
    EXPECT_EQ(player.*c.field, before) << c.rank;
  }
  // Looks at the state left by the last row, so soul eyes has to stay last in the table for this
  // check to mean anything.
  EXPECT_EQ(souls.soul_combat_countdown, 1) << "soul eyes leaves soul combat's counter alone";
}

// At rank 20 the level goes up by 10, from 1 to 11, and the wear-off brings it back to 1.
TEST_F(SoulPowers, DisguiseRaisesTheDisguiseLevel) {
  rogue_of_rank(20);
  souls.soul_disguise_learned = 2;
  use_soul_disguise();
  EXPECT_EQ(souls.disguise_level, 11);
  soul_disguise_wears_off();
  EXPECT_EQ(souls.disguise_level, 1);
}

TEST_F(SoulPowers, TheFifthStabberOfADayHasNoCharge) {
  rogue_of_rank(16);
  souls.soul_stabber_learned = 2;
  // Grants the four charges once, before the loop, so the four uses empty them.
  reset_soul_powers_daily();
  for (int i = 0; i < 4; ++i) {
    use_soul_stabber();
    // At rank 16 two minute steps end the buff, so the next use meets no active stabber and is
    // limited by charges alone.
    expire_minute_buffs();
    expire_minute_buffs();
    EXPECT_EQ(souls.soul_stabber_active, 1) << i;
  }
  screen();
  use_soul_stabber();
  EXPECT_EQ(screen(), "You have no soul stabber charges left.\n");
}

// The buff is marked active and the power is not taught, yet the hiding line is the one printed,
// so that check has to come first.
TEST_F(SoulPowers, ShadowNeedsHidingEvenWhenActive) {
  rogue_of_rank(17);
  souls.soul_shadow_active = 2;
  use_soul_shadow();
  EXPECT_EQ(screen(), "You must be hidden to use soul shadow.\n");
}

TEST_F(SoulPowers, TheSoulListing) {
  rogue_of_rank(5);
  check_soul_powers();
  EXPECT_EQ(screen(), "You need to be at least rank 6 in the rogue guild to check your soul powers.\n");
  rogue_of_rank(6);
  check_soul_powers();
  EXPECT_EQ(screen(), "Your current soul power that you have activated is;\nNone\n");
  // Marks the state directly instead of using the powers, which lets the listing show one active
  // buff beside two spent ones.
  souls.soul_silence_active = 2;
  souls.soul_alchemy_used_today = 2;
  souls.soul_chef_used_today = 2;
  check_soul_powers();
  EXPECT_EQ(
      screen(),
      "Your current soul power that you have activated is;\nSoul Silence\nYou have used your daily Soul Alchemy boost.\n"
      "You have used your daily Soul Chef boost.\n"
      "Note: When you talk to rogue guild masters all your soul abilities will turn off.\n");
}

TEST_F(SoulPowers, TheWantedReport) {
  // The room matches but nobody stands in it yet, so the missing guildmaster is reported before
  // rank is looked at.
  world.location = "town of tenate - rogues guild guildmasters office";
  rogue_guildmaster_wanted_check();
  EXPECT_EQ(screen(), "No Rogue Guildmaster is here to check your wanted level.\n");
  rogue_trainer.npc_room = world.location;
  tayla.npc_room = world.location;
  rogue_of_rank(2);
  rogue_guildmaster_wanted_check();
  EXPECT_EQ(screen(), "You are not high enough ranked in the Rogues guild to ask about this.\n");
  rogue_of_rank(3);
  wanted_levels.wanted_tenate = 4;
  rogue_guildmaster_wanted_check();
  EXPECT_EQ(screen(),
            "Tayla looks at a notice on her notice board;\nYour current wanted level is;\n"
            "Globally: 1, Tenate: 4, Orlan: 1, Capital City: 1.\n");
}

TEST_F(SoulPowers, LeavingTheRoguesEndsTheBuffsAndForgetsThePowers) {
  rogue_of_rank(12);
  souls.soul_silence_learned = 2;
  // Soul eyes is taught but not used: it must be forgotten as well, yet print no wear-off line.
  souls.soul_eyes_learned = 2;
  use_soul_silence();
  screen();
  leave_current_guild();
  EXPECT_EQ(screen(), "\nYour soul silence buff has worn off.\n");
  EXPECT_EQ(souls.soul_silence_learned, 1);
  EXPECT_EQ(souls.soul_eyes_learned, 1);
  EXPECT_EQ(guilds.rogue_rank, 0u);
}

}  // namespace
