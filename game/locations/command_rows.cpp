// The command chain's rows that the rooms answer: looking, the airlock's skip and reset, the god zone's ferry.
#include "commands/command_registry.h"
#include "locations/locations.h"
#include "world/globals.h"

namespace {

// Compares the whole key, case included, so "airlock" matches neither "Airlock" nor a longer key
// that starts with it. The location is read on each call, so the answer follows the player from
// room to room.
bool in_room(std::string_view key) { return world.location == key; }

// The match goes unused because the look depends only on where the player is.
RowResult look_row(const ChainMatch&) {
  show_current_room();
  return RowResult::done;
}

// Calls the void's own routine directly instead of going through show_current_room, and serves two
// bindings below.
RowResult void_look_row(const ChainMatch&) {
  room_the_void();
  return RowResult::done;
}

// Does not check the room itself; the condition on its binding limits it to the airlock.
RowResult skip_row(const ChainMatch&) {
  skip_command();
  return RowResult::done;
}

// Like skip_row, it leaves the room check to its binding.
RowResult reset_row(const ChainMatch&) {
  reset_command();
  return RowResult::done;
}

// Reports done whatever go_ferry_command did, since that call's outcome is not passed on.
RowResult go_ferry_row(const ChainMatch&) {
  go_ferry_command();
  return RowResult::done;
}

// The binding, not this handler, restricts it to the two ferry rooms.
RowResult stay_row(const ChainMatch&) {
  stay_command();
  return RowResult::done;
}

// The one binding here without a room condition.
const CommandBinding bind_look("look_448", look_row);
// The lambda captures nothing and reads the location when it is called, not when the binding is
// built at start-up.
const CommandBinding bind_void_look("look_54", void_look_row, [] { return in_room("the void"); });
// Repeats the condition of the row above, so a change to one of the two should be made to both.
const CommandBinding bind_void_l("l", void_look_row, [] { return in_room("the void"); });
// The key must stay spelled exactly as the room's own key, or the condition is false everywhere.
const CommandBinding bind_skip("skip", skip_row, [] { return in_room("airlock"); });
const CommandBinding bind_reset("reset", reset_row, [] { return in_room("airlock"); });
// Either of two rooms will do; in any other the condition is false.
const CommandBinding bind_go_ferry("go_ferry", go_ferry_row,
                                   [] { return in_room("room3") || in_room("god shoreline"); });
// The two ferry keys are separate rooms to in_room, so each has to be named.
const CommandBinding bind_stay("stay", stay_row,
                               [] { return in_room("mystical ferry") || in_room("mystical ferry return"); });

}  // namespace
