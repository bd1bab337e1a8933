// One turn: the mapper files, death, pending combat rounds, the world checks, then the prompt and the chain.
#include "shell/turn_loop.h"
#include "locations/locations_state.h"

#include <array>
#include <string_view>

#include "character/character.h"
#include "combat/combat.h"
#include "combat/fight_state.h"
#include "crime/burglary.h"
#include "crime/crime.h"
#include "items/items.h"
#include "locations/gate_guards.h"
#include "locations/locations.h"
#include "mapper_link/mapper_link.h"
#include "platform/console.h"
#include "shell/command_chain.h"
#include "shell/shell_state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "time/time.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/value_limits.h"
#include "world/wielded_weapon.h"
#include "world/world.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A guard of the kind stands in the player's room.
bool guard_of_kind_here(std::string_view kind) {
  for (const TownsfolkRecord& t : townsfolk)
    if (t.townsfolk_kind == kind && t.townsfolk_room == world.location) return true;
  return false;
}

bool in_guarded_place() {
  constexpr std::array<std::string_view, 4> towns{"town of tenate", "town of orlan", "town of orlan - inside castle",
                                                  "town of tenate - inside castle"};
  for (std::string_view z : towns)
    if (world.zone == z) return true;
  return guard_of_kind_here("town guard") || guard_of_kind_here("night watchman") || guard_of_kind_here("castle guard");
}

// Death outside the void; true when a god's blessing saved the player and the turn restarts.
bool handle_death() {
  if (world.location == "the void" || player.health > 0) return false;
  if (eloj_death_save() == 1) return true;
  death_screen();
  room_the_void();
  record_room_without_move();
  disengage_all_and_reset();
  clear_player_conditions();
  return false;
}

// The checks before the prompt; false when the turn restarts without one.
bool world_checks() {
  // Whatever the last command's formulas ran past a limit is saturated before play goes on.
  keep_player_within_limits();
  time_state.moved_this_turn = 1;
  write_mapper_status_files();
  if (handle_death()) return false;
  if (fight_state.combat_continues == 2) {
    fight_state.combat_continues = 1;
    combat_round_by_family();
  }
  if (fight_state.combat_round_pending == 2) {
    fight_state.combat_round_pending = 1;
    uni_com();
    return false;
  }
  readiness_tick_all();
  if (time_state.collapse_pending == 2) {
    collapse_from_exhaustion();
    time_state.collapse_pending = 1;
    return false;
  }
  clear_player_holds();
  advance_clock();
  if (time_state.sweep_day_counter == 3) {
    sweep_lost_items();
    time_state.sweep_day_counter = 1;
  }
  if (time_state.minute_passed == 2) {
    time_state.minute_passed = 1;
    player_poison_tick();
    update_bleeding();
  }
  finish_listing_line();
  if (world.location == locations_state.guard_post_room) guard_chatter();
  if (burglary.alarm_triggered == 2) night_watchman_arrives();
  if (garden_net_holds()) {
    escape_net();
    return false;
  }
  swim_stamina_cost();
  swim_struggle();
  check_stalked_townsperson();
  if (in_guarded_place() && guard_check() == 2) return false;
  return true;
}

}  // namespace

std::string normalise_command_line(std::string line) {
  size_t start = 0;
  while (start < line.size() && is_blank(line[start])) ++start;
  size_t end = line.size();
  while (end > start && is_blank(line[end - 1])) --end;
  line = line.substr(start, end - start);
  for (char& c : line)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return line;
}

bool run_one_turn(LoopExit& exit) {
  // A fight's turns run in the checks and derive the values at the fight's own prompt.
  if (!world_checks()) return false;
  // What the fight or the checks took from a hand is not fought, nor saved, with at this prompt.
  refresh_if_hands_changed();
  show_prompt();
  const std::string line = normalise_command_line(platform::console().read_line());
  world.command_line = line;
  switch (run_command_chain(line)) {
    // A loop left for a load derives the values in the outer loop's preparation.
    case TurnOutcome::reload: exit = LoopExit::reload; return true;
    case TurnOutcome::quit: exit = LoopExit::quit; return true;
    case TurnOutcome::next_turn: break;
    case TurnOutcome::unmatched:
      if (text_state.injected_enter == 2) text_state.injected_enter = 1;
      else print(dye_red("Computer says no.\n"));
      break;
  }
  // Many commands move an item into or out of a hand and some derive nothing after it.
  refresh_if_hands_changed();
  return false;
}

LoopExit run_turn_loop() {
  LoopExit exit = LoopExit::quit;
  while (!run_one_turn(exit)) {
  }
  return exit;
}
