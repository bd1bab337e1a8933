// The time subsystem's rows of the command chain: rests, sleeping, camping, tending, waiting, guards and signs.
#include <string_view>

#include "commands/command_registry.h"
#include "locations/gate_guards.h"
#include "locations/locations_state.h"
#include "time/time.h"
#include "world/globals.h"
#include "world/people.h"

namespace {

// Ties command names to the time subsystem's routines. The template wraps a routine without
// arguments as a row handler that ignores the chain match and reports the row as done, whatever
// the routine did. Some rows also carry a condition on the player's whereabouts, read from the
// world state when it is called.
template <void (*Routine)()>
RowResult run(const ChainMatch&) {
  Routine();
  return RowResult::done;
}

bool in_mohrts_room() { return world.location == mohrt.npc_room; }
bool in_house_bedroom() { return world.location == "players house bedroom"; }
bool in_guild_quarters() { return locations_state.guild_quarters == 2; }
bool at_alysi_entrance() { return world.location == "alysi village - east entrance"; }
bool at_swamp_path() { return world.location == "alysi village - southern path"; }
bool in_consortium() { return world.location == "dengin village - inside mining consortium"; }

// The first three sleep rows are bound to a place, while sleep_276 has no condition and serves as
// the general sleep; the sign and notice rows are bound to their locations too.
const CommandBinding rows[] = {
    {"short_rest", run<short_rest>},
    {"long_rest", run<long_rest>},
    {"camp", run<camp_command>},
    {"rent_a_room", run<innkeeper_dialogue>},
    {"tend_wounds", run<tend_wounds>},
    {"wait", run<wait_command>},
    {"talk_to_guards", run<gate_guard_info>},
    {"pay_guards", run<pay_guards_dispatch>},
    {"sleep_273", run<sleep_on_station>, in_mohrts_room},
    {"sleep_274", run<sleep_in_house_bedroom>, in_house_bedroom},
    {"sleep_275", run<refuse_lounge_sleep>, in_guild_quarters},
    {"sleep_276", run<sleep_command>},
    {"read_signpost_133", run<read_alysi_signpost>, at_alysi_entrance},
    {"read_signpost_134", run<read_swamp_signpost>, at_swamp_path},
    {"read_notice_105", run<mining_consortium_notice>, in_consortium},
};

}  // namespace
