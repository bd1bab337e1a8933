// The search flags: their one instance, their lookup by name and their daily renewal.
#include <array>

#include "crime/crime.h"
#include "crime/crime_links.h"
#include "crime/search.h"
#include "platform/state.h"

// Keeps the single set of search flags and hands out pointers into it by name, so a caller that
// knows a flag only as text can read or write it in place. A name is looked up in the table here
// first and then among the room flags. The daily renewal works on the same shared instance.
BRV_STATE(SearchState, search_state)

namespace {

struct FlagRow {
  std::string_view name;
  // A pointer to member, so the table can be built at compile time and meets the instance only
  // when a row matches.
  int SearchState::*flag;
};

constexpr auto flag_rows = std::to_array<FlagRow>({
    {"medipack_found", &SearchState::medipack_found},
    {"station_footprints_found", &SearchState::station_footprints_found},
    {"human_footprints_found", &SearchState::human_footprints_found},
    {"research_note_found", &SearchState::research_note_found},
    {"menhirs_found", &SearchState::menhirs_found},
    {"rat_boss_lair_searched", &SearchState::rat_boss_lair_searched},
    {"ghostfen_searched", &SearchState::ghostfen_searched},
    {"barrel_passage_found", &SearchState::barrel_passage_found},
    {"giant_lair_searched", &SearchState::giant_lair_searched},
    {"mausoleum_lever_found", &SearchState::mausoleum_lever_found},
    {"rubble_gap_found", &SearchState::rubble_gap_found},
    {"black_grave_searched", &SearchState::black_grave_searched},
    {"hallway_trap_found", &SearchState::hallway_trap_found},
    {"paradox_trap_found", &SearchState::paradox_trap_found},
    {"temporal_trap_found", &SearchState::temporal_trap_found},
    {"security_trap_found", &SearchState::security_trap_found},
    {"mill_trap_found", &SearchState::mill_trap_found},
});

}  // namespace

int* search_flag(std::string_view name) {
  for (const FlagRow& row : flag_rows)
    if (row.name == name) return &(search_state.*row.flag);
  // The cabinet code tests a room_flag result for null, so test this result too before writing
  // through it.
  return crime_links().room_flag(name);
}

// The lever must be found again each day, the rubble gap too; finds grow likelier again.
void reset_crime_finds_daily() {
  search_state.mausoleum_lever_found = 1;
  search_state.rubble_gap_found = 1;
  // Stops at 1: a value of 3 falls to 2, then to 1, and stays there.
  if (search_state.satoshi_finds > 1) --search_state.satoshi_finds;
}
