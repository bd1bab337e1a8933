// The movement command: burglary words first, then the six exit tables in order, then the after-move tail.
#include <array>
#include <string_view>

#include "crime/crime.h"
#include "locations/exits.h"
#include "locations/locations.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

constexpr std::array<std::string_view, 12> alleyway_words{
    "go dark alleyway",  "dark alleyway",  "go narrow alleyway", "narrow alleyway",
    "go secluded alleyway", "secluded alleyway", "go quiet alleyway", "quiet alleyway",
    "go shady alleyway", "shady alleyway", "go hidden alleyway", "hidden alleyway"};
constexpr std::array<std::string_view, 9> house_words{"barred window", "oaken door",   "old wooden door",
                                                      "large window",  "small window", "weathered door",
                                                      "pine door",     "go pine door", "old oak door"};

template <std::size_t N>
bool is_one_of(const std::array<std::string_view, N>& words, std::string_view line) {
  for (std::string_view w : words) {
    if (w == line) return true;
  }
  return false;
}

void after_move_tail() {
  regen_stamina_on_move();
  regen_mana_on_move();
  regen_health_on_move();
  move_mount_with_player();
  list_room_contents();
  if (player.health <= 0) player.health = 0;
}

void leave_burglary() {
  print("You make your way back to where you started.\n");
  locations_state.burglary_in_progress = 1;
  world.location = locations_state.burglary_start_room;
  calendar.clock_minutes += 10;
  burglary_reset_all();
  show_current_room();
}

// Outside a burglary a house word that a town mover knows in this room is that room's door.
bool town_door_here() {
  if (locations_state.burglary_in_progress == 2) return false;
  for (Mover mover : {Mover::tenate, Mover::orlan})
    for (const auto& rows : exit_tables(mover))
      for (const ExitRow& row : rows)
        if (row.room == world.location && row_accepts(row, world.command_line)) return true;
  return false;
}

bool region_table_moved() {
  return locations_state.move_handled == 2 || locations_state.region_move_done == 2;
}

}  // namespace

void move_on_routes_and_wilds() { run_exit_table(Mover::routes); }
void move_through_doors() { run_exit_table(Mover::doors); }
void move_in_tenate() { run_exit_table(Mover::tenate); }
void move_in_orlan() { run_exit_table(Mover::orlan); }
void move_in_outlying_regions() { run_exit_table(Mover::outlying); }

void move_player() {
  const std::string& line = world.command_line;
  if (is_one_of(alleyway_words, line)) {
    enter_alleyway();
    return;
  }
  if (is_one_of(house_words, line) && !town_door_here()) {
    enter_house();
    return;
  }
  if (line == "leave" && locations_state.burglary_in_progress == 2) {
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
