// Edited saves against the value limits: a line at its limit loads, one past it is refused, and a game loaded at
// every limit at once dies, buys, banks and saves a file that loads again.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "character/experience.h"
#include "character/stat_points.h"
#include "farming/farm_state.h"
#include "save/save_game.h"
#include "save/save_links.h"
#include "save/save_schema.h"
#include "save/save_test_files.h"
#include "save/slot_pages.h"
#include "tests/harness/game_test.h"
#include "trade/bank.h"
#include "trade/prices.h"
#include "trade/shop_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/purse.h"
#include "world/reset.h"
#include "world/skill_table.h"
#include "world/value_limits.h"
#include "world/wielded_weapon.h"

namespace {

using save_test::file_lines;
using save_test::joined;
using save_test::slot_text;

// The first line of the schema that holds this variable.
const SaveLine& line_of(const void* field) {
  // Fields are matched by address, so two variables that happen to hold equal values are never
  // confused. Only number and money rows are compared.
  for (const SaveLine& row : save_schema()) {
    const Holds held = holds(row.kind);
    if (held == Holds::number && &row.number(row.index) == field) return row;
    if (held == Holds::money && &row.money(row.index) == field) return row;
  }
  // Throwing stops a case whose field is on no such line from editing an unrelated line and
  // passing for the wrong reason.
  throw std::logic_error("no save line holds the field");
}

// The text a line holds for this value, as the writer would print it were the value allowed.
std::string line_text(const SaveLine& row, std::int64_t value) {
  // The loader divides by the same factor, so the value comes back unchanged: under a factor of 2,
  // 1001 is written as 2002 and read as 1001.
  return std::to_string(value * multiplier(row.field_kind));
}

// Each test starts from a character saved in slot 1, whose lines stay in memory as the pattern for
// edits. Edited files go to slot 2, and slots 3 and 4 take the saves made after loading or playing
// on.
class SaveLimits : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 40;
    player.stamina = player.stamina_max = 100;
    player.mana = player.mana_max = 100;
    player.strength = player.constitution = player.intelligence = 12;
    world.location = "medical bay";
    save_game(1);
    ASSERT_EQ(screen(), "Game saved.\n");
    good_ = file_lines(slot_text(1));
  }
  // Slot 2 holds the good file with these lines changed.
  void put_edited(const std::vector<std::pair<const void*, std::int64_t>>& edits) {
    // Working on a copy keeps one case's edit out of the next, so a refusal can only come from the
    // lines named in this call.
    std::vector<std::string> lines = good_;
    for (const auto& [field, value] : edits) {
      const SaveLine& row = line_of(field);
      lines[static_cast<std::size_t>(row.line)] = line_text(row, value);
    }
    // The file is written directly because save_game holds values within their lines first, and a
    // value past its limit would never reach the loader.
    ASSERT_TRUE(platform::write_file_atomic(save_file_name(2), joined(lines)));
  }
  std::vector<std::string> good_;
};

// A signed copy lets the purse limit, and one past it, stand in the same table column as negative
// values.
constexpr std::int64_t money = static_cast<std::int64_t>(money_limit);

TEST_F(SaveLimits, ALineAtItsLimitLoadsAndOnePastItIsRefusedAsDamaged) {
  // The value is the one the game would hold, before the line's factor, and the field is only an
  // address for line_of to look up.
  struct Case {
    std::string_view what;
    const void* field;
    std::int64_t value;
    bool loads;
  };
  // Most limits are tried as a pair, the last value that loads and the first that does not.
  // Current vitals may lie below 0 while their maxima may not. The value 1073741823 is 2147483647
  // halved and rounded down: on a line of factor 2 it is written as 2147483646, which still
  // parses, so the refusal has to come from the bound.
  const Case cases[] = {
      {"strength at its limit", &player.strength, 1000, true},
      {"strength one past it", &player.strength, 1001, false},
      {"strength as large as its line holds", &player.strength, 1073741823, false},
      {"strength 0", &player.strength, 0, true},
      {"wisdom below 0 when drunk", &player.wisdom, -3, true},
      {"charisma at the low limit", &player.charisma, -1000, true},
      {"charisma one below it", &player.charisma, -1001, false},
      {"health maximum 1", &player.health_max, 1, true},
      {"health maximum 0", &player.health_max, 0, false},
      {"health maximum below 0", &player.health_max, -40, false},
      {"health maximum at its limit", &player.health_max, 1000000, true},
      {"health maximum one past it", &player.health_max, 1000001, false},
      {"health 0 in the void", &player.health, 0, true},
      {"health after a death blow", &player.health, -35, true},
      {"health at the low limit", &player.health, -1000000, true},
      {"health one below it", &player.health, -1000001, false},
      {"health drained past its maximum", &player.health, 1000000, true},
      {"health one past the limit", &player.health, 1000001, false},
      {"mana as low as its line holds", &player.mana, -1073741824, false},
      {"mana drained below 0", &player.mana, -4, true},
      {"mana maximum below 0", &player.mana_max, -1, false},
      {"stamina one past the limit", &player.stamina, 1000001, false},
      {"stamina maximum at its limit", &player.stamina_max, 1000000, true},
      {"armour -1 after a lost tattoo", &player.armour, -1, true},
      {"armour at its limit", &player.armour, 10000, true},
      {"armour one past it", &player.armour, 10001, false},
      {"level 0", &player.level, 0, true},
      {"level below 0", &player.level, -1, false},
      {"level at its limit", &player.level, 10000, true},
      {"level one past it", &player.level, 10001, false},
      {"stat points below 0", &player.stat_points, -1, false},
      {"daggers at the skills' limit", &player.skill_daggers, 1000000, true},
      {"daggers one past it", &player.skill_daggers, 1000001, false},
      {"evasion below 0 after a prayer", &player.skill_evasion, -1, true},
      {"blunt one below the low limit", &player.skill_blunt, -1000001, false},
      {"experience at its limit", &player.experience, 2000000000, true},
      {"experience one past it", &player.experience, 2000000001, false},
      {"experience below 0 after a lost payout", &player.experience, -5, true},
      {"satoshi at the money limit", &player.satoshi, money, true},
      {"satoshi one past it", &player.satoshi, money + 1, false},
      {"satoshi 0", &player.satoshi, 0, true},
      {"an Orlan balance at the limit", &bank_accounts.bank_balance_orlan, money, true},
      {"a Tenate balance one past it", &bank_accounts.bank_balance_tenate, money + 1, false},
      {"the first day of a month", &calendar.day_of_month, 1, true},
      {"the last day of a month", &calendar.day_of_month, 28, true},
      {"day 0", &calendar.day_of_month, 0, false},
      {"a day before the first", &calendar.day_of_month, -5, false},
      {"day 60 after a long jail sentence, carried on over the next turns", &calendar.day_of_month, 60, true},
      {"the last month", &calendar.month_number, 10, true},
      {"month 0", &calendar.month_number, 0, false},
      {"month 11", &calendar.month_number, 11, false},
      {"the last crop area chosen for planting", &farms.selected_crop_area, 3, true},
      {"crop area 0 chosen for planting", &farms.selected_crop_area, 0, false},
      {"a free crop slot in no area", &farms.crop_slots[0].area, 0, true},
      {"a crop in the last area", &farms.crop_slots[0].area, 3, true},
      {"a crop in area 4, which no field shows or harvests", &farms.crop_slots[0].area, 4, false},
      {"a crop in area -1", &farms.crop_slots[0].area, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what));
    put_edited({{c.field, c.value}});
    // The name marks whether the load touched the world: a sound file brings back "Bob", while a
    // refused one must leave this value standing, since all checks come before the reset.
    player.first_name = "Unchanged";
    const int result = load_game(2);
    if (c.loads) {
      EXPECT_EQ(result, 0) << screen();
      EXPECT_EQ(player.first_name, "Bob");
    } else {
      EXPECT_EQ(result, 1);
      EXPECT_EQ(screen(), damaged_save_text);
      EXPECT_EQ(player.first_name, "Unchanged");
    }
  }
}

// The lines of every variable the file holds on lines of different factors, by the variable.
std::map<const void*, std::vector<const SaveLine*>> lines_of_different_factors() {
  // Grouping by address brings together the rows that save one variable several times, whatever
  // their place in the schema.
  std::map<const void*, std::vector<const SaveLine*>> by_variable;
  for (const SaveLine& row : save_schema()) {
    if (row.kind == LineKind::scaled || row.kind == LineKind::raw) by_variable[&row.number(row.index)].push_back(&row);
    if (row.kind == LineKind::scaled_unsigned) by_variable[&row.uint(row.index)].push_back(&row);
  }
  // Comparing with the first row also drops variables that have a single line. Rows with factors 2
  // and 2 go, rows with 2 and 5 stay.
  std::erase_if(by_variable, [](const auto& entry) {
    const auto& rows = entry.second;
    return std::all_of(rows.begin(), rows.end(), [&](const SaveLine* row) {
      return multiplier(row->field_kind) == multiplier(rows[0]->field_kind);
    });
  });
  return by_variable;
}

// What the line itself holds at one end, its factor aside.
std::int64_t own_end(const SaveLine& row, bool high) {
  // Dividing towards zero gives the furthest value whose product still fits the line: with a
  // factor of 2, 1073741823 at the top and -1073741824 at the bottom. An unsigned line ends at 0
  // because the parser takes no minus sign there.
  const std::int64_t factor = multiplier(row.field_kind);
  if (row.kind == LineKind::scaled_unsigned) return high ? std::numeric_limits<std::uint32_t>::max() / factor : 0;
  return (high ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min()) / factor;
}

// A variable on lines of different factors reaches no further than its narrowest line: one of its lines past that
// is refused, where it was taken and then cut down by the next save without a word; at it on every line, the file
// loads and saves back the same.
TEST_F(SaveLimits, AVariableOnLinesOfDifferentFactorsIsHeldToItsNarrowestLine) {
  const auto variables = lines_of_different_factors();
  // The fixed count keeps the loop from passing on an empty or shrunken map, and has to be changed
  // along with the schema when such a variable is added or removed.
  EXPECT_EQ(variables.size(), 61u);
  for (const auto& [variable, rows] : variables) {
    for (const bool high : {false, true}) {
      SCOPED_TRACE("line " + std::to_string(rows.back()->line) + (high ? " high" : " low"));
      // The narrowest line has the smallest top and the largest bottom. For factors 2 and 5 the
      // tops are 1073741823 and 429496729, so the variable may reach 429496729.
      std::int64_t narrowest = own_end(*rows[0], high);
      for (const SaveLine* row : rows) {
        narrowest = high ? std::min(narrowest, own_end(*row, high)) : std::max(narrowest, own_end(*row, high));
      }
      std::vector<std::string> lines = good_;
      // All of the variable's lines get the same value, because the loader applies its rows one
      // after another and a differing later line would overwrite the earlier one.
      for (const SaveLine* row : rows) lines[static_cast<std::size_t>(row->line)] = line_text(*row, narrowest);
      ASSERT_TRUE(platform::write_file_atomic(save_file_name(2), joined(lines)));
      ASSERT_EQ(load_game(2), 0) << screen();
      save_game(3);
      ASSERT_EQ(screen(), "Game saved.\n");
      // Comparing the whole text shows that loading and saving again changed neither the edited
      // lines nor any other.
      EXPECT_EQ(slot_text(3), joined(lines));
      for (const SaveLine* row : rows) {
        // On a line that ends exactly here, one more would already be too wide for the parser.
        // Only the wider lines can show that the limit shared between the lines is what refuses
        // the value.
        if (own_end(*row, high) == narrowest) continue;
        SCOPED_TRACE("one past it on line " + std::to_string(row->line));
        // Starting again from the good lines leaves this one line as the only one out of reach.
        lines = good_;
        lines[static_cast<std::size_t>(row->line)] = line_text(*row, narrowest + (high ? 1 : -1));
        ASSERT_TRUE(platform::write_file_atomic(save_file_name(2), joined(lines)));
        EXPECT_EQ(load_game(2), 1);
        EXPECT_EQ(screen(), damaged_save_text);
      }
    }
  }
}

// Every limited line of the schema carries its field's limit, so that none is left unbounded by a slip.
TEST_F(SaveLimits, EveryLimitedFieldsLinesCarryItsLimit) {
  for (const SaveLine& row : save_schema()) {
    if (holds(row.kind) != Holds::number) continue;
    const int* field = &row.number(row.index);
    // The limit is looked up by address, first among the player's limited fields and then among
    // the skills, which share one limit. A number found in neither list has no limit to compare
    // and is skipped.
    const ValueLimit* limit = nullptr;
    for (const PlayerLimitRow& limited : player_limits()) {
      if (&(player.*limited.field) == field) limit = &limited.limit;
    }
    for (const SkillEntry& skill : skill_table) {
      if (&skill_level(skill) == field) limit = &skill_limit;
    }
    if (limit == nullptr) continue;
    SCOPED_TRACE("line " + std::to_string(row.line));
    EXPECT_EQ(row.bound.low, limit->low);
    EXPECT_EQ(row.bound.high, limit->high);
  }
}

// A game loaded with every value at its limit plays on through the formulas that overflowed before, and saves.
TEST_F(SaveLimits, AGameAtEveryLimitDiesBuysBanksAndSavesAFileThatLoads) {
  // Maxima and money sit at their top while health, mana and evasion sit at their bottom, so sums
  // and differences are both pushed to their extremes.
  const std::vector<std::pair<const void*, std::int64_t>> edits = {
      {&player.strength, 1000},         {&player.constitution, 1000},
      {&player.intelligence, 1000},     {&player.level, 10000},
      {&player.health_max, 1000000},    {&player.health, -1000000},
      {&player.stamina_max, 1000000},   {&player.mana_max, 1000000},
      {&player.mana, -1000000},         {&player.armour, 10000},
      {&player.skill_daggers, 1000000}, {&player.skill_evasion, -1000000},
      {&player.satoshi, money},         {&bank_accounts.bank_balance_orlan, money},
      {&player.experience, 2000000000},
  };
  put_edited(edits);
  ASSERT_EQ(load_game(2), 0) << screen();
  after_load();
  evaluate_wielded_weapon();
  // Strength 1000 gives 1000 * 4 + 20 = 4020.
  EXPECT_EQ(player.carryweight, 1000 * 4 + 20);
  death_penalties();
  // Health climbs from -1000000 to six tenths of the 1000000 maximum.
  EXPECT_EQ(player.health, 600000);
  gain_experience(250);
  EXPECT_EQ(player.experience, experience_limit.high);
  // Meeting the threshold exactly makes a level due, so the checks below show that level and
  // health maximum stay at their limits when one is earned.
  player.experience = player.exp_for_next_level;
  check_level_up();
  EXPECT_EQ(player.level, level_limit.high);
  EXPECT_EQ(player.health_max, health_max_limit.high);
  recompute_vitals();
  EXPECT_EQ(player.stamina_max, vital_max_limit.high);
  shop_prices.current_price = 150;
  pay_current_price();
  // The purchase left room in the purse. Filling exactly that gap is accepted, and a single
  // satoshi more is refused without changing the purse.
  EXPECT_TRUE(credit_satoshi(money_limit - player.satoshi));
  EXPECT_FALSE(credit_satoshi(1));
  EXPECT_EQ(player.satoshi, money_limit);
  world.zone = "town of orlan";
  world.location = bank_clerk.npc_room;
  // The amount is typed before the call because bank_deposit reads it as the player's answer. The
  // account is already full, so its balance must not move.
  type("1000");
  bank_deposit();
  EXPECT_EQ(bank_accounts.bank_balance_orlan, money_limit);
  // Reading the screen here discards what the shop and the bank printed, so the next check sees
  // the save's message alone.
  screen();
  save_game(3);
  ASSERT_EQ(screen(), "Game saved.\n");
  const std::string saved = slot_text(3);
  ASSERT_EQ(load_game(3), 0) << screen();
  save_game(4);
  // An equal second save shows that the first one held values the loader takes back without
  // altering them.
  EXPECT_EQ(slot_text(4), saved);
}

// A formula run past a limit in play is saturated before the save, so the game can always save.
TEST_F(SaveLimits, AValuePlayRanPastItsLimitIsSavedAtTheLimit) {
  // Plain assignments go round the routines that would stop at a limit, leaving the save itself to
  // bring the values back.
  player.skill_daggers = 1000005;
  player.health = -1000020;
  player.satoshi = money_limit + 7;
  player.stat_points = -1;
  save_game(3);
  ASSERT_EQ(screen(), "Game saved.\n");
  ASSERT_EQ(load_game(3), 0) << screen();
  // The values are read after a load, so they come from the file: 1000005 became 1000000, -1000020
  // became -1000000 and -1 stat points became 0.
  EXPECT_EQ(player.skill_daggers, skill_limit.high);
  EXPECT_EQ(player.health, vital_limit.low);
  EXPECT_EQ(player.satoshi, money_limit);
  EXPECT_EQ(player.stat_points, 0);
}

// Every number, count and money line at once run past both ends of what its line holds, as a counter counted on
// in play would: the save goes through, each value held at its line's end, and the file loads.
TEST_F(SaveLimits, EveryValuePlayRanPastItsLineIsSavedAtTheLinesEnd) {
  for (const bool high : {false, true}) {
    SCOPED_TRACE(high ? "past the top" : "past the bottom");
    for (const SaveLine& row : save_schema()) {
      // The product line stays as it is, because the loader compares it with a marker and takes a
      // mismatch for another version's file.
      if (row.kind == LineKind::product) continue;
      // Unsigned variables cannot go below 0, so 0 is their bottom. Rows of texts and other kinds
      // keep their values.
      switch (holds(row.kind)) {
        case Holds::number: row.number(row.index) = high ? INT_MAX : INT_MIN; break;
        case Holds::uint: row.uint(row.index) = high ? UINT_MAX : 0; break;
        case Holds::money: row.money(row.index) = high ? UINT64_MAX : 0; break;
        default: break;
      }
    }
    save_game(3);
    ASSERT_EQ(screen(), "Game saved.\n");
    ASSERT_EQ(load_game(3), 0) << screen();
    // The death count is expected at the end of its line's own width, 1073741823 under a factor of
    // 2, whereas health and money below stop at their tighter limits.
    const SaveLine& deaths = line_of(save_links().death_count());
    const std::int64_t factor = multiplier(deaths.field_kind);
    EXPECT_EQ(*save_links().death_count(), high ? INT_MAX / factor : INT_MIN / factor);
    EXPECT_EQ(player.health_max, high ? health_max_limit.high : health_max_limit.low);
    EXPECT_EQ(player.satoshi, high ? money_limit : 0);
  }
}

}  // namespace
