// Edited saves at the loader's edges, played on: a file with every number line the loader takes without a bound
// on that side at its highest (or lowest) value is loaded from the prompt, and a short visit of ordinary play
// follows (a fight, a lesson, a prayer, trade, a rest and a walk, a spell, a brew step), then a save that loads.
// Then each loaded value that picks a room, a row or a function by its number, out of range: play goes on, and a
// death leads out of the void. An overflow on the way fails the sanitizer build's run of these tests.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "alchemy/reagents.h"
#include "farming/farm_state.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "save/line_reach.h"
#include "save/location_codes.h"
#include "save/save_game.h"
#include "save/save_schema.h"
#include "save/save_test_files.h"
#include "tests/harness/turn_test.h"
#include "trade/contract_table.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"
#include "world/skill_table.h"
#include "world/trade_state.h"

namespace {

using save_test::file_lines;
using save_test::joined;
using save_test::slot_text;

// A number line whose bound leaves this end open: no bound at all, or one on the other side only.
bool open_at(const SaveLine& row, bool high) {
  if (row.kind != LineKind::scaled && row.kind != LineKind::raw && row.kind != LineKind::scaled_unsigned) return false;
  return high ? row.bound.high == Bound{}.high : row.bound.low == Bound{}.low;
}

std::int64_t factor_of(const SaveLine& row) { return row.kind == LineKind::raw ? 1 : multiplier(row.field_kind); }

// The highest or lowest value the loader reads on the line, as its text.
std::string end_text(const SaveLine& row, bool high) {
  const Bound reach = line_reach(row);
  return std::to_string((high ? reach.high : reach.low) * factor_of(row));
}

const SaveLine& line_holding(const std::string* field) {
  for (const SaveLine& row : save_schema()) {
    if (row.kind == LineKind::location && &row.text(row.index) == field) return row;
  }
  throw std::logic_error("no save line holds the place");
}

// Where a visit starts and what the player types there.
struct Visit {
  std::string_view name;
  std::string_view room;
  std::vector<std::string_view> lines;
  std::string_view shows;  // a text the visit's commands print whatever the values
  // Lines besides the gates that stay as saved in the gated cases, so that the visit's errand is still open.
  std::vector<const int*> (*kept)() = nullptr;
};

TradeContract& thorn1() { return contract_live(contract_index("thorn1")); }
const TradeContractTerms& thorn1_terms() {
  return trade_contract_terms()[static_cast<std::size_t>(contract_index("thorn1"))];
}

// The Thornwick herbs held for Tenate, aboard the caravan stabled there.
void hold_thorn1() {
  player.class_name = "Trader";
  trader_caravans[0].owned = 2;
  trader_caravans[0].location = "at tenate stables";
  trader_clerk.npc_room = "town of tenate - traders guild office";
  thorn1().state = 2;
  thorn1().days_left = thorn1_terms().days_allowed;
  cargo_count(thorn1_terms().cargo_kind) += thorn1_terms().count;
  trader_caravans[0].goods_load += thorn1_terms().load_weight;
}

// The Old Oak farm owned, with a wagon at it and carrot seeds and water to plant with.
void own_the_farm() {
  property_ownership.old_oak_farm_owned = 2;
  farmer_wagon1.owned = 2;
  farmer_wagon1.location = "esora farm1";
  farms.crop_stock[carrot].seed_count = 1;
  farms.crop_stock[carrot].seeds_owned = 2;
  farms.water_barrels = 2;
}

std::vector<const int*> farm_lines() {
  return {&property_ownership.old_oak_farm_owned, &farmer_wagon1.owned, &farms.crop_stock[carrot].seed_count,
          &farms.crop_stock[carrot].seeds_owned, &farms.water_barrels};
}

std::vector<const int*> thorn1_lines() {
  return {&thorn1().state,
          &thorn1().days_left,
          &cargo_count(thorn1_terms().cargo_kind),
          &trader_caravans[0].owned,
          &trader_caravans[0].goods_load,
          &trader_caravans[0].stabled};
}

// Lines that at either end stop a visit before its commands reach their systems: a clock at night shuts the bank,
// a player awake for ages collapses, one bleeding may not rest, a great weapon skill scares the rat away,
// a mount bars kneeling and planting, drink bars the ale. Each case
// is played with them at their ends too and, separately, with them as saved.
const std::vector<const int*>& gates() {
  static const std::vector<const int*> fields = {
      &calendar.clock_seconds, &calendar.clock_minutes, &calendar.clock_hours,           &calendar.awake_for,
      &world.bleeding_level,   &player.weapon_skill,    &locations_state.movement_speed, &player.drunk_counter};
  return fields;
}

bool is_one_of(const SaveLine& row, const std::vector<const int*>& fields) {
  if (holds(row.kind) != Holds::number) return false;
  for (const int* field : fields) {
    if (&row.number(row.index) == field) return true;
  }
  return false;
}

struct PlayCase {
  Visit visit;
  bool high;
  bool gates_as_saved;
};

void PrintTo(const PlayCase& c, std::ostream* out) {
  *out << c.visit.name << (c.high ? " high" : " low") << (c.gates_as_saved ? ", gates as saved" : "");
}

const std::vector<Visit>& visits() {
  static const std::vector<Visit> table = {
      {"fight",
       "whispering clearing",
       {"attack forest rat", "advance", "advance", "jab", "jab", "jab", "kick", "jab", "jab", "retreat", "stats"},
       "forest rat"},
      {"lesson", "village square", {"forage", "hide", "search", "skills", "inv"}, "forag"},
      {"prayer",
       "inside thornwick chapel",
       {"kneel", "pray to gods", "Kydral", "stand", "pray", "?devotion"},
       "devotion"},
      {"trade",
       "blacksmith interior",
       {"buy items", "dagger", "yes", "back", "get dagger", "sell dagger", "y", "inv"},
       "satoshi"},
      {"quiver", "blacksmith interior", {"buy items", "common arrow", "yes", "5", "back", "inv"}, "arrow"},
      {"bank", "town of tenate - bank", {"deposit", "5", "withdraw", "5", "balance"}, "bank"},
      {"rest and walk", "village square", {"rest", "wait", "n", "s", "look", "stats"}, "Village Square"},
      {"spell", "village square", {"cast spell", "lardyk", "cast spell", "ator phio", "?power"}, "You intone: "},
      {"brew",
       "alchemists workshop thornwick",
       {"use mortar", "thornwick herbs", "crush", "stop", "use cauldron", "wait", "thornwick herbs", "stop", "Red",
        "?potions"},
       "mortar"},
      {"contract",
       "town of tenate - traders guild office",
       {"complete contract", "1", "stats"},
       "contract",
       thorn1_lines},
      {"farm",
       "esora farm1",
       {"plant seeds", "1", "carrot", "tend crops", "1", "weed field", "harvest crop", "1", "check wagon", "farm"},
       "farm",
       farm_lines},
      {"inn and sleep",
       "thornwick inn",
       {"buy items", "3", "yes", "back", "rent a room", "yes", "up", "sleep", "look"},
       "inn"},
      {"pets and potions",
       "village square",
       {"pet small dog", "pet owl", "?potions", "use potion", "Red", "time", "score"},
       "potion"},
  };
  return table;
}

std::vector<PlayCase> cases() {
  std::vector<PlayCase> all;
  for (const Visit& visit : visits()) {
    for (const bool high : {false, true}) {
      for (const bool gates_as_saved : {false, true}) all.push_back({visit, high, gates_as_saved});
    }
  }
  return all;
}

std::string case_name(const testing::TestParamInfo<PlayCase>& info) {
  std::string name;
  for (const char c : info.param.visit.name) name += c == ' ' ? '_' : c;
  return name + (info.param.high ? "_highest" : "_lowest") + (info.param.gates_as_saved ? "_gates_as_saved" : "");
}

class EdgePlay : public harness::TurnTest, public testing::WithParamInterface<PlayCase> {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    player.mana_max = player.mana = 50;
    player.satoshi = 500;
    world.light = "normal";
    creature_instance(CreatureFamily::rat, 1, 0).room = "whispering clearing";
    bank_clerk.npc_room = "town of tenate - bank";
    hold_thorn1();
    own_the_farm();
    find_by_id(weapon_containers, "quiver 1a")->location = "shoulder";
    player.worn_shoulder1 = "quiver";
    find_by_id(containers, "foraging pouch 1a")->location = "waist";
    herb_set("thornwick herbs").form(HerbForm::raw).count = 2;
    save_game(1);
    ASSERT_EQ(screen(), "Game saved.\n");
  }

  // Slot 2: the saved game with every line open at one end at that end, standing in the visit's room.
  void write_edge_file(const PlayCase& c) {
    std::vector<std::string> lines = file_lines(slot_text(1));
    std::vector<const int*> as_saved;
    if (c.gates_as_saved) {
      as_saved = gates();
      const std::vector<const int*> kept = c.visit.kept != nullptr ? c.visit.kept() : std::vector<const int*>{};
      as_saved.insert(as_saved.end(), kept.begin(), kept.end());
    }
    for (const SaveLine& row : save_schema()) {
      if (open_at(row, c.high) && !is_one_of(row, as_saved))
        lines[static_cast<std::size_t>(row.line)] = end_text(row, c.high);
    }
    const SaveLine& place = line_holding(&world.location);
    lines[static_cast<std::size_t>(place.line)] =
        std::to_string(std::int64_t{location_code_of(c.visit.room)} * factor_of(place));
    ASSERT_TRUE(platform::write_file_atomic(save_file_name(2), joined(lines)));
  }
};

TEST_P(EdgePlay, AVisitOfOrdinaryPlayOnAFileAtTheLoadersEdgeSavesASlotThatLoads) {
  const PlayCase& c = GetParam();
  write_edge_file(c);
  type({"load", "2"});
  for (const std::string_view line : c.visit.lines) type(line);
  ASSERT_TRUE(run_until_input_ends([] { run_turn_loop(); }));
  const std::string shown = screen();
  ASSERT_NE(shown.find("Game loaded.\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find(c.visit.shows), std::string::npos) << shown;
  save_test::saves_a_slot_that_loads([this] { return screen(); });
}

INSTANTIATE_TEST_SUITE_P(Visits, EdgePlay, testing::ValuesIn(cases()), case_name);

// A case's value that stands for as high as the loader reads on the line.
constexpr std::int64_t line_top = std::numeric_limits<std::int64_t>::max();

// Every line that holds this number; the loader takes the last.
std::vector<const SaveLine*> lines_holding(const void* field) {
  std::vector<const SaveLine*> rows;
  for (const SaveLine& row : save_schema()) {
    if (holds(row.kind) == Holds::number && &row.number(row.index) == field) rows.push_back(&row);
    if (holds(row.kind) == Holds::uint && &row.uint(row.index) == field) rows.push_back(&row);
  }
  if (rows.empty()) throw std::logic_error("no save line holds the number");
  return rows;
}

// The file's lines with every line of the number holding this value; line_top for as high as the lines hold.
void put_number(std::vector<std::string>& lines, const void* field, std::int64_t value) {
  for (const SaveLine* row : lines_holding(field)) {
    const std::int64_t put = value == line_top ? line_reach(*row).high : value;
    lines[static_cast<std::size_t>(row->line)] = std::to_string(put * factor_of(*row));
  }
}

// A loaded number out of its table's range (none: the room alone is out of the rooms), where the player stands (on
// the station or not), what is played there before a death, a text that play prints before it, and the room the
// respawn wakes the player in.
struct PickCase {
  std::string_view what;
  const void* field;
  std::int64_t value;
  std::string_view room;
  bool on_station;
  std::vector<std::string_view> lines;
  std::string_view shows;
  std::string_view wakes_in;
};

void PrintTo(const PickCase& c, std::ostream* out) { *out << c.what; }

constexpr std::string_view orlan_bank = "town of orlan - bank interior";
constexpr std::string_view bank_title = "[Town of Orlan - Bank Interior]";
constexpr std::string_view cemetery_title = "[Thornwick Village - Cemetery]";

const std::vector<PickCase>& pick_cases() {
  const int* respawn_town = &locations_state.respawn_stable_index;
  // clang-format off
  static const std::vector<PickCase> table = {
      {"respawn town 0 in the Orlan bank", respawn_town, 0, orlan_bank, false, {"look"}, bank_title, "cemetery"},
      {"respawn town -1 in the Orlan bank", respawn_town, -1, orlan_bank, false, {"look"}, bank_title, "cemetery"},
      {"respawn town 10 in the Orlan bank", respawn_town, 10, orlan_bank, false, {"look"}, bank_title, "cemetery"},
      {"respawn town as high as its line holds", respawn_town, line_top, orlan_bank, false, {"look"}, bank_title,
       "cemetery"},
      {"respawn town 0 on the station", respawn_town, 0, "medical bay", true, {"look"}, "[Medical bay]",
       "docking bay"},
      {"trader rank 0 at the trainer", &guilds.trader_rank, 0, "town of tenate - traders guild guildmaster office",
       false, {"ask about rank", "yes"}, "A trade route in Esu has opened up for you.", "cemetery"},
      {"a room nowhere", nullptr, 0, "nowhere", false, {"n", "look"}, cemetery_title, "cemetery"},
      {"a room that is a worn slot", nullptr, 0, "on body", false, {"look"}, cemetery_title, "cemetery"},
      {"a room the places hold but no room has", nullptr, 0, "town of tenate - tenate cemetery", false, {"look"},
       cemetery_title, "cemetery"},
  };
  // clang-format on
  return table;
}

std::string pick_name(const testing::TestParamInfo<PickCase>& info) {
  std::string name;
  for (const char c : info.param.what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

class PickPlay : public harness::TurnTest, public testing::WithParamInterface<PickCase> {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    player.health = 5;
    player.satoshi = 5000;
    player.class_name = "Trader";
    guilds.trader_rank = 1;
    for (const SkillEntry& skill : skill_table) skill_level(skill) = 200;
    locations_state.respawn_stable_index = 2;
    save_game(1);
    ASSERT_EQ(screen(), "Game saved.\n");
  }

  // Slot 2: the saved game with the case's number edited, standing in its room.
  void write_edited_file(const PickCase& c) {
    std::vector<std::string> lines = file_lines(slot_text(1));
    if (c.field != nullptr) put_number(lines, c.field, c.value);
    put_number(lines, &locations_state.on_space_station, c.on_station ? 2 : 1);
    const SaveLine& place = line_holding(&world.location);
    lines[static_cast<std::size_t>(place.line)] =
        std::to_string(std::int64_t{location_code_of(c.room)} * factor_of(place));
    ASSERT_TRUE(platform::write_file_atomic(save_file_name(2), joined(lines)));
  }
};

TEST_P(PickPlay, AnOutOfRangeNumberPlaysOnAndADeathLeadsOutOfTheVoid) {
  const PickCase& c = GetParam();
  write_edited_file(c);
  type({"load", "2"});
  for (const std::string_view line : c.lines) type(line);
  type({"wz63", "lower health", "look", "respawn", "look"});
  ASSERT_TRUE(run_until_input_ends([] { run_turn_loop(); }));
  const std::string shown = screen();
  ASSERT_NE(shown.find("Game loaded.\n"), std::string::npos) << shown;
  const std::size_t died = shown.find("You died.");
  ASSERT_NE(died, std::string::npos) << shown;
  EXPECT_LT(shown.find(c.shows), died) << shown;
  EXPECT_EQ(world.location, c.wakes_in) << shown;
  EXPECT_NE(find_room(world.location), nullptr);
  save_test::saves_a_slot_that_loads([this] { return screen(); });
}

INSTANTIATE_TEST_SUITE_P(Picks, PickPlay, testing::ValuesIn(pick_cases()), pick_name);

}  // namespace
