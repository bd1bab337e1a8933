// The shell's own rows of the chain: the hidden words, the developer's steps, the void and respawn, moving and ending.
#include <string>

#include "character/character.h"
#include "crime/crime.h"
#include "crime/stalking.h"
#include "locations/locations.h"
#include "locations/room_model.h"
#include "mapper_link/mapper_link.h"
#include "shell/game.h"
#include "shell/movement_block.h"
#include "shell/shell_row_binding.h"
#include "shell/shell_state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "time/time.h"
#include "world/calendar.h"
#include "world/guards.h"
#include "world/trade_state.h"

namespace {

using R = RowResult;

RowResult display_1(const ChainMatch&) {
  print("display 1 has been turned on.\n");
  text_state.modes = 2;
  return R::done;
}
RowResult display_2(const ChainMatch&) {
  print("display 2 has been turned on.\n");
  text_state.modes = 3;
  return R::done;
}
RowResult noon(const ChainMatch&) {
  calendar.clock_hours = 12;
  calendar.clock_minutes = 0;
  calendar.clock_seconds = 0;
  print("Time set to 12:00:00.\n");
  return R::done;
}
RowResult gm_mode_skip(const ChainMatch&) { return world.gm_mode == 3 ? R::skip_to_move : R::pass_on; }
RowResult void_step(const ChainMatch&) {
  if (!player_at("the void")) return R::pass_on;
  print("You can only ", dye_yellow("respawn"), " or ", dye_yellow("end"), ".\n");
  return R::done;
}
// The rest of the line is a room key, which the row keeps as the stalk target's name.
RowResult teleport(const ChainMatch& m) {
  stalk_state.stalk_target_name = std::string(m.rest);
  teleport_to(stalk_state.stalk_target_name);
  show_current_room();
  // A key that names no room shows nothing; the map keeps the room it has rather than gain one that is not.
  if (find_room(world.location)) record_room_without_move();
  return R::done;
}
// Waking from the void twelve hours later, one death more, in the respawn town's room.
RowResult respawn(const ChainMatch& m) {
  shell_state.mohrt_has_helped = 0;
  add_command_cost(m.row->cost);
  calendar.awake_for += 12;
  shell_state.death_count += 1;
  death_penalties();
  sober_up();
  send_horse_to_respawn_stables();
  send_caravan_to_respawn_stables();
  send_wagon_to_respawn_stables();
  swim_state.in_pond = 1;  // a drowned player wakes on dry land
  show_respawn_room();
  record_room_without_move();
  return R::done;
}
RowResult move(const ChainMatch& m) {
  movement_block(m.line);
  return R::done;
}
RowResult end(const ChainMatch&) { return end_game_question() ? R::quit : R::done; }

constexpr ShellRow rows[] = {
    {"display_1", display_1},
    {"display_2", display_2},
    {"qkoj8", noon},
    {"mgvwl7_", teleport},
    {"step_gm_mode_skip", gm_mode_skip},
    {"move", move},
    {"end_53", end},
    {"respawn", respawn, [] { return player_at("the void"); }},
    {"step_void", void_step},
    {"end_280", end},
};
const bool bound = bind_shell_rows(rows);

}  // namespace
