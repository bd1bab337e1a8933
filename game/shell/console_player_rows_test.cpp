// The console's player, skill, time and world words: their lines and what they leave set.
#include <gtest/gtest.h>

#include <string>

#include "farming/farm_state.h"
#include "shell/command_chain.h"
#include "shell/console_word_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"
#include "world/reset.h"

namespace {

using ConsolePlayerWords = ConsoleWordTest;

// Table test: every row starts from a reset world, applies its optional start value, runs one
// console word, then compares both the printed text and a number read back from the globals.
// Checking the number as well catches a word that prints its line but changes nothing.
TEST_F(ConsolePlayerWords, EachWordPrintsItsLineAndLeavesItsField) {
  // start may be null when the reset world is already a good starting point, as with "be trader".
  // field returns one number, so a row that must check two values packs them together, the first
  // multiplied by 10 or 100.
  struct Case {
    std::string_view word;
    void (*start)();
    std::string_view text;
    long long (*field)();
    long long after;
  };
  // Packed results read back by digits: 52 is seed_count 5 and seeds_owned 2, 1101 is minute 11 on
  // day 1, 204 is month 2, day 4. Some words come twice to pin a rule: "add car" raises carrot
  // from 3 to 8 but leaves potato at 3, and "rem money" takes 100000, so 100250 leaves 250 while
  // 99999 stops at 0.
  const Case cases[] = {
      {"giv seeds", [] { farms.crop_stock[potato].seed_count = 9; }, "All seed types granted (5 each)!\n",
       []() -> long long { return farms.crop_stock[potato].seed_count; }, 5},
      {"give seeds", [] { farms.crop_stock[wheat].seed_count = 0; }, "All seed types granted (5 each)!\n",
       []() -> long long { return farms.crop_stock[wheat].seed_count * 10 + farms.crop_stock[wheat].seeds_owned; }, 52},
      {"add car", [] { farms.crop_stock[carrot].seed_count = 3; }, "carrot seeds added\n",
       []() -> long long { return farms.crop_stock[carrot].seed_count; }, 8},
      {"add car", [] { farms.crop_stock[potato].seed_count = 3; }, "carrot seeds added\n",
       []() -> long long { return farms.crop_stock[potato].seed_count; }, 3},
      {"gm repair", [] { player.satoshi = 5000; }, "repairs done\n",
       []() -> long long { return static_cast<long long>(player.satoshi); }, 1000},
      {"1min", [] { calendar.clock_minutes = 10; }, "1 day gone by\n",
       []() -> long long { return calendar.clock_minutes * 100 + calendar.day_of_month; }, 1101},
      {"nomana", [] { player.mana = 30; }, "mana removed\n", []() -> long long { return player.mana; }, 2},
      {"givemana", [] { player.mana = 30; }, "mana removed\n", []() -> long long { return player.mana; }, 50},
      {"be trader", nullptr, "become trader\n", []() -> long long { return guilds.trader_rank; }, 10},
      {"be mage", nullptr, "become mage\n", []() -> long long { return guilds.mage_rank; }, 1},
      {"slayer", [] { guilds.title_ork_slayer = 2; }, "slayer title given\n",
       []() -> long long { return guilds.title_ork_slayer; }, 1},
      {"days5", [] { calendar.day_of_month = 26; }, "+5 days\n", []() -> long long { return calendar.day_of_month; },
       31},
      {"days", [] { calendar.day_of_month = 26; }, "6 days gone by\n",
       []() -> long long { return calendar.month_number * 100 + calendar.day_of_month; }, 204},
      {"hours-5", [] { calendar.clock_hours = 3, calendar.awake_for = 2; }, "-5 hours\n",
       []() -> long long { return calendar.clock_hours * 100 + calendar.awake_for; }, -200},
      {"rem money", [] { player.satoshi = 99999; }, "",
       []() -> long long { return static_cast<long long>(player.satoshi); }, 0},
      {"rem money", [] { player.satoshi = 100250; }, "",
       []() -> long long { return static_cast<long long>(player.satoshi); }, 250},
      {"ph", [] { player.level = 3, player.con_bonus = 2; }, "done", []() -> long long { return player.health; }, 31},
  };
  for (const Case& c : cases) {
    // Without the reset, a value left by one row, such as a day of 31, would carry into the next
    // row's result.
    reset_world();
    if (c.start) c.start();
    // The word has to run before field is read. Both checks are EXPECT, so one failing row still
    // lets the others run, and the word is added to the message to tell the rows apart.
    EXPECT_EQ(word(c.word), c.text) << c.word;
    EXPECT_EQ(c.field(), c.after) << c.word;
  }
}

// word() also fails when no console row matches, so an empty result here means the word was found
// and ran silently. The words share one world with no reset between them, so each runs on what the
// earlier ones left.
TEST_F(ConsolePlayerWords, TheSilentWordsPrintNothing) {
  for (std::string_view w :
       {"giv money", "giv stats", "giv str", "giv shield", "giv hide", "giv hide1", "expn", "clear h", "boost climb",
        "boost swim", "show h", "unshow h", "r2", "r21", "shore", "glight", "glight off"})
    EXPECT_EQ(word(w), "") << w;
}

// Values out of their ranges stay as set, and the turns after them run without a fault.
TEST_F(ConsolePlayerWords, MoneyAndOutOfRangeValuesSurviveTheNextTurns) {
  // Each console word in the script has its own lead-in line before it, while ordinary commands
  // such as ?money are given directly. The three ?money lines sample the balance at the start,
  // after "giv money" and after "rem money".
  std::vector<std::string_view> lines = {"vtrax7",    "?money", "wz63", "giv money", "?money", "wz63",
                                         "rem money", "?money", "wz63", "-1day",     "wz63",   "hours-10"};
  // Forty rounds push the skill far below zero, to the -120 checked at the end, which is 3 a round
  // from a start of 0.
  for (int i = 0; i < 40; ++i) {
    lines.push_back("wz63");
    lines.push_back("lower longsword");
  }
  for (std::string_view l : {"look", "wz63", "xtime", "skills", "look"}) lines.push_back(l);
  const auto game = harness::run_session(std::vector<std::string>(lines.begin(), lines.end()));
  EXPECT_TRUE(game.input_closed);
  const std::string& t = game.transcript;
  const size_t first = t.find("You have ");
  // This must stop the test: npos + 9 would wrap round to 8 and the number would be read from
  // unrelated text.
  ASSERT_NE(first, std::string::npos);
  // "You have " is 9 characters long, so the number starts at first + 9, and stoll stops at the
  // first character that isn't part of it.
  const long long start = std::stoll(t.substr(first + 9));
  // Starting one past the first match keeps find from returning the same line again.
  const size_t second = t.find("You have ", first + 1);
  ASSERT_NE(second, std::string::npos);
  // The gain is measured against the balance read earlier, so the test doesn't depend on how much
  // a new game starts with.
  EXPECT_EQ(std::stoll(t.substr(second + 9)), start + 150);
  EXPECT_NE(t.find("You have 0 satoshi."), std::string::npos);
  EXPECT_NE(t.find("1 day removed\n"), std::string::npos);
  EXPECT_EQ(player.skill_one_handed_edged, -120);
  // Day 0 is kept as it is, with no step back into the previous month.
  EXPECT_EQ(calendar.day_of_month, 0);
  EXPECT_LT(calendar.clock_hours, 0);
}

}  // namespace
