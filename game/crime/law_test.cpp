// The guards' rolls, the fine from person then banks, and the jail term with its waits.
#include <gtest/gtest.h>

#include "crime/burglary.h"
#include "crime/crime.h"
#include "shell/shell_state.h"
#include "tests/harness/game_test.h"
#include "trade/shop_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Drives the wanted level code through its public calls with queued dice, then checks the printed
// text, money, levels, clock and place. The fixture puts the player in Orlan's market with Orlan
// as jurisdiction, so every roll carries the town's -1 and fines draw on the Orlan bank first.
// Tests set levels and dice before calling guard_check, since it reads them at once.
class Law : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    wanted_levels.jurisdiction = "town of orlan";
    world.zone = "town of orlan";
    world.location = "town of orlan - market";
    screen();
  }
  // Sets the stored Orlan level and not wanted_zone, which guard_check copies from it. This holds
  // only while the jurisdiction is Orlan.
  void wanted(int zone, int global) {
    wanted_levels.wanted_orlan = zone;
    wanted_levels.wanted_level_global = global;
  }
};

TEST_F(Law, AFinePaidFromThePersonThenTheLocalBankClearsTheLevels) {
  wanted(20, 10);
  player.satoshi = 100;
  bank_accounts.bank_balance_orlan = 500;
  bank_accounts.bank_balance_tenate = 70;
  calendar.clock_hours = 12;
  rolls({19, 19});  // 19 - 1 (the area) - 1 (the disguise at its start) + 30 against 30, twice
  EXPECT_EQ(guard_check(), 2);
  const std::string text = screen();
  // Two dots come from the message itself and two from dots(2).
  EXPECT_NE(text.find("Guards are looking at you....\n"), std::string::npos) << text;
  EXPECT_NE(text.find("The guards notice you and apprehend you!\n"), std::string::npos) << text;
  EXPECT_NE(text.find("you must pay a fine of 400 satoshi.\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Taken from your person: 100 satoshi.\nTaken from local bank: 300 satoshi.\n"
                      "You pay a fine of 400 satoshi to the magistrate for your crimes.\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(player.satoshi, 0u);
  // The fine is 20 * 20 = 400; the player's 100 goes first, so Orlan gives 300 of its 500 and
  // Tenate's 70 is not needed.
  EXPECT_EQ(bank_accounts.bank_balance_orlan, 200u);
  EXPECT_EQ(bank_accounts.bank_balance_tenate, 70u);
  EXPECT_EQ(wanted_levels.wanted_orlan, 0);
  EXPECT_EQ(wanted_levels.wanted_level_global, 0);
  EXPECT_EQ(calendar.clock_hours, 18);
  EXPECT_EQ(world.location, "town of orlan - castle dungeon cell");
}

// The fine of 15 * 20 = 300 exceeds the 150 at hand, which leads to the dungeon. The bank is named
// here, where a paid fine would say local bank.
TEST_F(Law, AnUnpaidFineTakesEverythingAndServesTheDays) {
  wanted(15, 25);
  player.satoshi = 100;
  bank_accounts.bank_balance_orlan = 50;
  calendar.day_of_month = 3;
  rolls({19, 19});
  const long long before = waited_ms();
  EXPECT_EQ(guard_check(), 2);
  const std::string text = screen();
  EXPECT_NE(text.find("fine of 300 satoshi"), std::string::npos) << text;
  EXPECT_NE(text.find("Taken from your person: 100 satoshi.\nTaken from Orlan bank: 50 satoshi.\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("19 days have passed while you were in the dungeon.\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("You lose track of time"), std::string::npos) << text;
  // Two seconds of dots before the arrest, thirteen before the magistrate, and six lines of 30
  // seconds. At 19 days the longer texts are not reached.
  EXPECT_EQ(waited_ms() - before, (2 + 13 + 6 * 30) * 1000);
  EXPECT_EQ(calendar.day_of_month, 22);
  EXPECT_EQ(calendar.clock_hours, 10);
  EXPECT_EQ(calendar.clock_minutes, 0);
  EXPECT_EQ(player.satoshi, 0u);
  EXPECT_EQ(bank_accounts.bank_balance_orlan, 0u);
  EXPECT_EQ(wanted_levels.wanted_orlan, 0);
}

TEST_F(Law, TheRollsThresholdsAndTheAlarm) {
  struct Case {
    int zone, global, first, second, alarm, result;
    bool warned;
  };
  constexpr Case cases[] = {
      {10, 9, 19, 19, 1, 1, false},   // 19 in all: no roll at all
      {11, 10, 11, 19, 1, 1, false},  // 11 - 2 + 21 = 30: no warning
      {11, 10, 12, 10, 1, 1, true},   // 31 warns; the second 29 lets go
      {11, 10, 12, 11, 1, 2, true},   // a second roll of exactly 30 arrests
      {11, 10, 0, 0, 2, 2, true},     // the alarm adds 40 and 35
  };
  for (const Case& c : cases) {
    wanted(c.zone, c.global);
    burglary.alarm_triggered = c.alarm;
    // Enough for any fine in the table, so an arrest ends in payment and not in the jail waits.
    player.satoshi = 1000000;
    rolls({c.first, c.second});
    EXPECT_EQ(guard_check(), c.result) << c.zone << "/" << c.first;
    EXPECT_EQ(screen().find("Guards are looking") != std::string::npos, c.warned) << c.first;
    // Only an arrest silences a ringing alarm; in the other cases the value must come through
    // unchanged.
    EXPECT_EQ(burglary.alarm_triggered, c.result == 2 ? 1 : c.alarm);
    // The first two cases return before using both queued dice, and the leftovers would otherwise
    // feed the next case.
    platform::clear_rolls();
    // An arrest moves the zone to the dungeons, which would drop the town's -1 from the following
    // sums.
    world.zone = "town of orlan";
  }
}

// Levels of 100 in total are far above the threshold, so hiding alone explains the result.
TEST_F(Law, AHiddenPlayerMeetsNoGuardRoll) {
  wanted(50, 50);
  world.hidden = 2;
  EXPECT_EQ(guard_check(), 1);
  EXPECT_EQ(platform::queued_rolls(), 0);
  EXPECT_EQ(screen(), "");
}

TEST_F(Law, CrimesRaiseTheJurisdictionAndTheGlobalLevelAndFallDaily) {
  wanted_levels.crime_severity = 0;
  add_crime();
  EXPECT_EQ(wanted_levels.wanted_orlan, 2);
  EXPECT_EQ(wanted_levels.wanted_level_global, 2);
  wanted_levels.jurisdiction.clear();
  wanted_levels.crime_severity = 12;
  add_crime();
  EXPECT_EQ(wanted_levels.wanted_orlan, 2);
  // The empty jurisdiction keeps Orlan at 2 while the global level goes from 2 to 14.
  EXPECT_EQ(wanted_levels.wanted_level_global, 14);
  lower_wanted_levels(3);
  // 2 - 3 falls below zero and is brought back to 1, while Tenate, already at 1, is not lowered.
  EXPECT_EQ(wanted_levels.wanted_orlan, 1);
  EXPECT_EQ(wanted_levels.wanted_level_global, 11);
  EXPECT_EQ(wanted_levels.wanted_tenate, 1);
}

}  // namespace
