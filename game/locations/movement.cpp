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
  // Runs after regeneration, so a player driven below zero is brought back to exactly 0 by the end
  // of the move.
  if (player.health <= 0) player.health = 0;
}

// Outside a burglary a house word that names a door of the room (the church hallway's pine door) is that door.
bool house_word_is_a_door(std::string_view line) {
  // During a burglary the word keeps its house meaning, even where the room has an exit of that
  // name.
  if (burglary.in_burglary == 2) return false;
  for (Mover mover : {Mover::routes, Mover::doors, Mover::tenate, Mover::orlan, Mover::outlying, Mover::own})
    for (const auto& rows : exit_tables(mover))
      for (const ExitRow& row : rows)
        if (row.room == world.location && row_accepts(row, line)) return true;
  return false;
}

bool region_table_moved() { return locations_state.move_handled == 2 || locations_state.region_move_done == 2; }

}  // namespace

void move_player(std::string& words) {
  if (is_alley_word(words)) {
    enter_alleyway(words);
    return;
  }
  if (is_entry_word(words) && !house_word_is_a_door(words)) {
    enter_house(words);
    return;
  }
  if (words == "leave" && burglary.in_burglary == 2) {
    leave_burglary();
    return;
  }
  run_exit_table(Mover::routes, words);
  if (locations_state.move_handled == 2) {
    // Back to 1 at once, or the next move would read this one's success as its own.
    locations_state.move_handled = 1;
    after_move_tail();
    return;
  }
  constexpr std::array<Mover, 4> region_movers{Mover::doors, Mover::tenate, Mover::orlan, Mover::outlying};
  bool moved = false;
  for (Mover mover : region_movers) {
    run_exit_table(mover, words);
    // Stop at the first table that moves the player; a later one would try the same words against
    // the new room.
    if (region_table_moved()) {
      moved = true;
      break;
    }
  }
  if (!moved) {
    // This table also answers by return value: tail and no_tail end the command here, while the
    // other two results go on to the flag check.
    switch (run_exit_table(Mover::own, words)) {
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
  // Marks the attempt as failed so that charge_travel_time adds no minutes for it.
  locations_state.failed_move = 2;
}
