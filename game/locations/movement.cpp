// The movement command: burglary words first, then the six exit tables in order, then the after-move tail.
#include <array>
#include <string_view>

#include "crime/burglary.h"
#include "crime/crime.h"
#include "locations/exits.h"
#include "locations/locations.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

void after_move_tail() {
  regen_stamina_on_move();
  regen_mana_on_move();
  regen_health_on_move();
  move_mount_with_player();
  list_room_contents();
  if (player.health <= 0) player.health = 0;
}

// Outside a burglary a house word that names a door of the room (the church hallway's pine door) is that door.
bool house_word_is_a_door(std::string_view line) {
  if (burglary.in_burglary == 2) return false;
  for (Mover mover : {Mover::routes, Mover::doors, Mover::tenate, Mover::orlan, Mover::outlying, Mover::own})
    for (const auto& rows : exit_tables(mover))
      for (const ExitRow& row : rows)
        if (row.room == world.location && row_accepts(row, line)) return true;
  return false;
}

bool region_table_moved() { return locations_state.move_handled == 2 || locations_state.region_move_done == 2; }

}  // namespace

void move_on_routes_and_wilds() { run_exit_table(Mover::routes); }
void move_through_doors() { run_exit_table(Mover::doors); }
void move_in_tenate() { run_exit_table(Mover::tenate); }
void move_in_orlan() { run_exit_table(Mover::orlan); }
void move_in_outlying_regions() { run_exit_table(Mover::outlying); }

void move_player() {
  const std::string& line = world.command_line;
  if (is_alley_word(line)) {
    enter_alleyway();
    return;
  }
  if (is_entry_word(line) && !house_word_is_a_door(line)) {
    enter_house();
    return;
  }
  if (line == "leave" && burglary.in_burglary == 2) {
    leave_burglary();
    return;
  }
  move_on_routes_and_wilds();
  if (locations_state.move_handled == 2) {
    locations_state.move_handled = 1;
    after_move_tail();
    return;
  }
  constexpr std::array<void (*)(), 4> region_movers{move_through_doors, move_in_tenate, move_in_orlan,
                                                    move_in_outlying_regions};
  bool moved = false;
  for (auto mover : region_movers) {
    mover();
    if (region_table_moved()) {
      moved = true;
      break;
    }
  }
  if (!moved) {
    switch (run_exit_table(Mover::own)) {
      case ExitTableResult::tail: after_move_tail(); return;
      case ExitTableResult::no_tail: return;
      case ExitTableResult::no_match:
      case ExitTableResult::refused: break;
    }
  }
  if (locations_state.move_handled == 2 || locations_state.region_move_done == 2) {
    locations_state.move_handled = 1;
    locations_state.region_move_done = 1;
    after_move_tail();
    return;
  }
  print(dye_light_red("You can't move in that direction.\n"));
  locations_state.failed_move = 2;
}
