// A move: the posture refusal, stamina, followers, the move, light, travel time, prayers, bleeding and the mapper.
#include "shell/movement_block.h"

#include "crime/crime.h"
#include "locations/locations.h"
#include "mapper_link/mapper_link.h"
#include "shell/shell_state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "time/time.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/world.h"

// Refuses a sitting or kneeling player before anything is charged. Otherwise the steps run in a
// fixed order around the move: followers are marked against the old room, while light, travel time
// and the mapper follow the outcome.
void movement_block(std::string_view line) {
  if (shell_state.sitting == 2 || world.kneeling == 2) {
    print("You can't do that while sitting or kneeling.\n");
    return;
  }
  if (player.stamina <= 0) warn_no_stamina();
  else time_state.moves_without_stamina = 0;
  mark_possible_followers();
  // Must come before the move, which changes the location.
  world.previous_room = world.location;
  // A copy, because move_player may rewrite it for the mapper.
  std::string words(line);
  move_player(words);
  burn_light_sources(locations_state.failed_move == 1);
  charge_travel_time();
  expire_prayers();
  timed_pause_ms(500);
  time_state.moved_this_turn = 2;
  update_bleeding();
  stop_stalk_command();
  update_mapper_room(words);
  show_weather_of_day();
}
