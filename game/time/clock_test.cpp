// The clock's carries at every boundary, the calendar names, the birthday raise, a night's jump and the printed time.
#include "world/clock.h"

#include "character/character_state.h"
#include "magic/magic.h"
#include "tests/harness/game_test.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/player.h"
#include "world/reset.h"
#include "world/trade_state.h"
#include "world/wielded_weapon.h"

namespace {

// Drives the shared calendar through advance_clock and checks what a step carries, refreshes and
// prints. A test writes the clock fields directly, often right at a boundary or past it, takes one
// or more steps and then reads the global records and the text from screen(). Reading the screen
// also empties it, so a later read shows only newer output. Dice results are queued with rolls()
// before the step that draws them. Tests that loop over a table call reset_world() for each row,
// because the calendar, player and time records are shared.
class ClockTest : public harness::GameTest {
 protected:
  // Sets only the numbers; the weekday and month names, the year and the hours awake keep their
  // old values until a step or the test itself changes them.
  void set_clock(int day, int month, int hours, int minutes, int seconds) {
    calendar.day_of_month = day;
    calendar.month_number = month;
    calendar.clock_hours = hours;
    calendar.clock_minutes = minutes;
    calendar.clock_seconds = seconds;
  }
};

struct CarryCase {
  const char* name;
  int day, month, hours, minutes, seconds, add_seconds;
  int want_day, want_month, want_year, want_hours, want_minutes, want_seconds;
  const char* weekday;
  const char* month_name;
};

TEST_F(ClockTest, CarriesOneUnitOfEachKindAtEveryBoundary) {
  // A month has 28 days and a year 10 months, so one second after 23:59:59 on day 28 of month 10
  // comes day 1 of month 1 in 3501. Day 1 is Solarday in both rollover rows, since the weekday
  // follows the day of the month.
  const CarryCase cases[] = {
      {"59 seconds", 3, 2, 10, 20, 59, 1, 3, 2, 3500, 10, 21, 0, "Opulday", "Mystrel"},
      {"59 minutes", 3, 2, 10, 59, 59, 1, 3, 2, 3500, 11, 0, 0, "Opulday", "Mystrel"},
      {"hour 23", 3, 2, 23, 59, 59, 1, 4, 2, 3500, 0, 0, 0, "Fenday", "Mystrel"},
      {"day 28", 28, 2, 23, 59, 59, 1, 1, 3, 3500, 0, 0, 0, "Solarday", "Rose"},
      {"month 10", 28, 10, 23, 59, 59, 1, 1, 1, 3501, 0, 0, 0, "Solarday", "Lux"},
      {"nothing to carry", 7, 4, 5, 6, 7, 1, 7, 4, 3500, 5, 6, 8, "Naejday", "Troy"},
  };
  for (const CarryCase& c : cases) {
    SCOPED_TRACE(c.name);
    reset_world();
    set_clock(c.day, c.month, c.hours, c.minutes, c.seconds);
    calendar.clock_seconds += c.add_seconds;
    advance_clock();
    EXPECT_EQ(calendar.day_of_month, c.want_day);
    EXPECT_EQ(calendar.month_number, c.want_month);
    EXPECT_EQ(calendar.year_number, c.want_year);
    EXPECT_EQ(calendar.clock_hours, c.want_hours);
    EXPECT_EQ(calendar.clock_minutes, c.want_minutes);
    EXPECT_EQ(calendar.clock_seconds, c.want_seconds);
    EXPECT_EQ(calendar.weekday_name, c.weekday);
    EXPECT_EQ(calendar.month_name, c.month_name);
  }
}

TEST_F(ClockTest, LargeAdditionIsCarriedOverSeveralStepsWithoutLoss) {
  set_clock(1, 1, 10, 59, 30);
  // 30 + 150 makes 180 seconds. A step carries a single minute, which takes 10:59 to 11:00 and
  // leaves 120; the two later steps bring over the remaining two minutes.
  calendar.clock_seconds += 150;
  advance_clock();
  EXPECT_EQ(calendar.clock_hours, 11);
  EXPECT_EQ(calendar.clock_minutes, 0);
  EXPECT_EQ(calendar.clock_seconds, 120);
  EXPECT_EQ(calendar.awake_for, 1);
  EXPECT_EQ(time_state.minute_passed, 2);
  advance_clock();
  advance_clock();
  EXPECT_EQ(calendar.clock_minutes, 2);
  EXPECT_EQ(calendar.clock_seconds, 0);
}

TEST_F(ClockTest, TheDayChangeRunsOneRefreshAndCountsTowardTheSweep) {
  // Second 60 is already a full minute, so this one step carries the minute, the hour and the day
  // in turn.
  set_clock(5, 1, 23, 59, 60);
  route_passes.esu_route_pass = 2;
  advance_clock();
  EXPECT_EQ(time_state.sweep_day_counter, 2);
  EXPECT_EQ(route_passes.esu_route_pass, 1);
  EXPECT_EQ(time_state.daily_refresh, 2) << "the new day's weather is drawn at the end of the same step";
}

TEST_F(ClockTest, ANightsSleepAtElevenIsSevenOfTheNextDayAfterOneStep) {
  set_clock(5, 1, 23, 0, 0);
  calendar.awake_for = 20;
  player.meals_since_sleep = 1;
  sleep_eight_hours();
  // The hours stand unwrapped at 23 + 8 = 31 until the next step takes off 24.
  EXPECT_EQ(calendar.clock_hours, 31);
  EXPECT_EQ(calendar.awake_for, 0);
  EXPECT_EQ(player.meals_since_sleep, 0);
  advance_clock();
  EXPECT_EQ(calendar.clock_hours, 7);
  EXPECT_EQ(calendar.day_of_month, 6);
  // No minute was carried in this step, so the day's upkeep has to run for hours added straight to
  // the clock as well.
  EXPECT_EQ(time_state.sweep_day_counter, 2);
}

TEST_F(ClockTest, BirthdayRaisesOneAttributeForTheDayOnly) {
  player.birth_day = 5;
  birthday.birth_month = "Rose";
  player.wisdom = 10;
  character.age = 30;
  set_clock(5, 3, 8, 0, 0);
  // Roll 4 selects the fifth row of the raises, wisdom.
  rolls({4});
  advance_clock();
  EXPECT_NE(
      screen().find("Congratulations it is your birthday today!\nThe wisdom of the gods shines upon you today.\n"),
      std::string::npos);
  EXPECT_EQ(player.wisdom, 15);
  EXPECT_EQ(character.age, 31);
  // A second step on the birthday must change nothing: birthday_done holds back another raise,
  // another year of age and another greeting.
  advance_clock();
  EXPECT_EQ(player.wisdom, 15);
  EXPECT_EQ(screen(), "");
  // Hour 24 makes the next step turn the day, which takes the 5 points back.
  calendar.clock_hours = 24;
  advance_clock();
  EXPECT_EQ(calendar.day_of_month, 6);
  EXPECT_EQ(player.wisdom, 10);
  EXPECT_EQ(time_state.birthday_bonus_wisdom, 1);
}

// The raised strength is carried at once, and the day after no longer: the fighting values follow the attribute
// as a load would derive them, so a save on either day loads into the same character.
TEST_F(ClockTest, ABirthdayStrengthRaiseReachesTheCarryWeightAndTheDamageForTheDayOnly) {
  player.birth_day = 5;
  birthday.birth_month = "Rose";
  player.strength = 18;
  // Strength was written directly, so the derived values are computed once here to give the
  // baseline, 18 * 4 + 20 = 92.
  derive_fighting_values();
  ASSERT_EQ(player.carryweight, 92);
  const int damage = player.damage;
  set_clock(5, 3, 8, 0, 0);
  rolls({0});
  advance_clock();
  ASSERT_EQ(player.strength, 23);
  EXPECT_EQ(player.carryweight, 23 * 4 + 20);
  EXPECT_EQ(player.str_bonus, 6);
  EXPECT_GT(player.damage, damage);
  calendar.clock_hours = 24;
  advance_clock();
  ASSERT_EQ(player.strength, 18);
  EXPECT_EQ(player.carryweight, 92);
  EXPECT_EQ(player.damage, damage);
}

TEST_F(ClockTest, BirthdayOfTheFifthMonthComesInLeonis) {
  player.birth_day = 9;
  // The stored birth month and the calendar's name for month 5 differ, yet the birthday must still
  // fall in that month. Roll 0 then picks strength.
  birthday.birth_month = "Inferni";
  set_clock(9, 5, 8, 0, 0);
  rolls({0});
  advance_clock();
  EXPECT_EQ(calendar.month_name, "Leonis");
  EXPECT_EQ(time_state.birthday_bonus_strength, 2);
}

TEST_F(ClockTest, NoBirthdayOnTheSameDayOfAnotherMonth) {
  player.birth_day = 5;
  birthday.birth_month = "Rose";
  set_clock(5, 4, 8, 0, 0);
  advance_clock();
  EXPECT_EQ(time_state.birthday_done, 0);
  EXPECT_EQ(screen().find("birthday"), std::string::npos);
}

TEST_F(ClockTest, PrintTimePadsMinutesAndSeconds) {
  set_clock(1, 1, 7, 5, 9);
  print_time();
  EXPECT_EQ(screen(), "Time = 7:05:09\n");
  set_clock(1, 1, 12, 30, 45);
  print_time();
  EXPECT_EQ(screen(), "Time = 12:30:45\n");
}

TEST_F(ClockTest, NormaliseCalendarCarriesDirectDateChanges) {
  // Two days past the end of the last month: 30 - 28 leaves day 2, and month 11 wraps to 1 while
  // the year goes up.
  calendar.day_of_month = 30;
  calendar.month_number = 10;
  normalise_calendar();
  EXPECT_EQ(calendar.day_of_month, 2);
  EXPECT_EQ(calendar.month_number, 1);
  EXPECT_EQ(calendar.year_number, 3501);
  EXPECT_EQ(calendar.weekday_name, "Kyday");
  EXPECT_EQ(calendar.month_name, "Lux");
}

struct ShieldCase {
  const char* name;
  int cast_hour;       // the spell's end hour is this plus 1, unwrapped
  int hours_added;     // added straight to the clock before the step, as a sleep or wait does
  int seconds_added;   // or a second that carries the minute and hour
  int minutes_before;  // minutes on the clock before the step
  bool worn_off;
};

TEST_F(ClockTest, TheEarthShieldWearsOffAtItsHourAndAShieldOfHourTwentyFourAtMidnight) {
  // A shield cast in hour 23 ends at hour 24, which becomes 0 when the day turns, so it is over at
  // any hour of the new day. One cast in hour 22 ends at 23, which is not shifted, and 22 + 8
  // wraps to hour 6, still below it.
  const ShieldCase cases[] = {
      {"inside the casting hour", 10, 0, 1, 20, false},
      {"the next hour", 10, 0, 1, 59, true},
      {"cast in hour 23, the carry into midnight", 23, 0, 1, 59, true},
      {"cast in hour 23, a sleep past midnight", 23, 8, 0, 0, true},
      {"cast in hour 22, a sleep past midnight lasts to hour 23", 22, 8, 0, 0, false},
  };
  for (const ShieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    reset_world();
    player.armour = 10;
    set_clock(3, 2, c.cast_hour, c.minutes_before, 59);
    advance_clock();
    set_clock(calendar.day_of_month, calendar.month_number, c.cast_hour, c.minutes_before, 59);
    earth_shield = {2, c.cast_hour + 1, 4};
    // The shield is set up by hand, so the armour must rise by the same 4 that wearing off takes
    // away.
    player.armour += 4;
    screen();
    calendar.clock_hours += c.hours_added;
    calendar.clock_seconds += c.seconds_added;
    advance_clock();
    const std::string text = screen();
    const bool printed = text.find("\nYour earth shield buff has worn off.\n") != std::string::npos;
    EXPECT_EQ(printed, c.worn_off);
    EXPECT_EQ(earth_shield.earth_shield_active, c.worn_off ? 1 : 2);
    EXPECT_EQ(player.armour, c.worn_off ? 10 : 14);
  }
}

}  // namespace
