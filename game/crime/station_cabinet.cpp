// The station utility cabinet in the corridor of secrets: locked at every start, opened by its key or a pick.
#include <string_view>

#include "commands/command_registry.h"
#include "crime/crime_links.h"
#include "crime/station_cabinet.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/item_pools.h"

// Runs the cabinet in one room: unlocking needs the key in a hand, opening needs the lock undone,
// and looking inside needs the cabinet open. These are three separate steps kept in separate
// places, the lock in the chest record, the open state in a room flag and the key's use in this
// file's state. Whether a glow orb is seen depends on where the orb's own record says it lies.
BRV_STATE(CabinetState, cabinet_state)

namespace {

constexpr std::string_view cabinet_room = "corridor of secrets";

// 2 closed, 1 open; the rooms keep it.
int* cabinet_flag() { return crime_links().room_flag("station_cabinet_closed"); }
// A missing flag counts as closed, so the contents are not shown when the state is unknown.
bool cabinet_closed() {
  const int* flag = cabinet_flag();
  return !flag || *flag == 2;
}

// Asked anew each time, so once the orb's location changes the cabinet reads as empty without any
// update here.
bool orb_inside() {
  const LightSourceRecord* orb = find_by_id(light_sources, "glow orb 1a");
  return orb && orb->location == "station utility cabinet";
}

void orb_flicker() {
  print(
      "The cabinet looks empty, but before you turn away a slight flicker of light \ncatches your eye. Looking closer "
      "you see a ",
      dye_yellow("glow orb"), ".\n");
}

// The key must be in the main or off hand; one lying or carried elsewhere does not count.
bool key_held() {
  for (const JunkRecord& j : junk_items)
    if (j.name == "cabinet key" && (j.location == "in main hand" || j.location == "in off hand")) return true;
  return false;
}

void open_station_cabinet() {
  // A lock value of 1 means unlocked and anything above it locked. The lock is not touched here.
  if (station_cabinet_lock.lock > 1) {
    print("The cabinet is locked.\n");
    return;
  }
  if (int* flag = cabinet_flag()) *flag = 1;
  if (orb_inside()) orb_flicker();
  else print("You open the cabinet, inside it is empty, abandoned like the rest of the station.\n");
}

void station_cabinet_text() {
  if (world.location != cabinet_room) {
    print("There is no cabinet here to look in.\n");
    return;
  }
  if (cabinet_closed()) {
    print("The cabinet is closed.\n");
    return;
  }
  if (orb_inside()) orb_flicker();
  else print("You look inside the cabinet, it is empty, abandoned like the rest of the station.\n");
}

// Leaves the cabinet closed: the player still has to open it. The key's record is not changed, so
// the key stays in the hand.
void unlock_station_cabinet() {
  if (!key_held()) {
    print("Unlock it with what? Hold the correct key in one of your hands.\n");
    return;
  }
  print("You unlock the cabinet.\n");
  station_cabinet_lock.lock = 1;
  cabinet_state.station_cabinet_key_used = 1;
}

bool in_cabinet_room() { return world.location == cabinet_room; }

RowResult open_row(const ChainMatch&) {
  open_station_cabinet();
  return RowResult::done;
}

RowResult unlock_row(const ChainMatch&) {
  unlock_station_cabinet();
  return RowResult::done;
}

// A closed cabinet costs a second to look at, an open one four.
RowResult look_in_row(const ChainMatch& m) {
  if (cabinet_closed()) {
    add_command_cost(m.row->cost);
    print("It it closed.\n");
    return RowResult::done;
  }
  // Keeps the row's unit and timing and replaces only the amount.
  add_command_cost({4, m.row->cost.unit, m.row->cost.timing});
  station_cabinet_text();
  return RowResult::done;
}

const CommandBinding bind_open("open_cabinet", open_row, in_cabinet_room);
const CommandBinding bind_unlock("unlock_cabinet", unlock_row, in_cabinet_room);
// Bound without the room condition the other two have, so station_cabinet_text checks the room
// itself.
const CommandBinding bind_look_in("look_in_cabinet", look_in_row);

}  // namespace
