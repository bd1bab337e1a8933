// The room state the room functions set, the movement flags, the start area's flags and the listing's turn flags.
#pragma once

#include <string>

struct LocationsState {
  // Room state: what the last room shown set; a room that does not set one keeps the previous value.
  int inside_building = 1;       // 1 outdoors, 2 indoors
  int on_space_station = 1;      // 2 while on the station
  int respawn_stable_index = 1;  // 1 docking bay, 2 Thornwick ... 9 Alysi
  int save_allowed = 1;
  int thornwick_store_visit_mark = 1;  // 0 once the player stood outside the Thornwick general store; nothing reads it
  int map_reset_pending = 0;           // 1: the village square resets the mapper's room file once
  int vast_meadow_waterlogged = 1;     // 2 once the meadow has flooded, until the day changes; not saved

  // Movement.
  int movement_speed = 1;  // 1 on foot, 2 driving, 3 riding
  int move_handled = 1;
  int region_move_done = 1;
  int failed_move = 1;  // 2 after "You can't move in that direction." until the next clock update

  // Regeneration by moves; these carry on through loading and saving.
  int stamina_regen_countdown = 2;
  int mana_regen_countdown = 8;
  int health_regen_countdown = 12;

  // The start area.
  int hallway_trap_state = 1;  // 1 armed, 2 disarmed
  int temporal_trap_state = 1;
  int security_trap_state = 1;
  int paradox_trap_state = 1;
  int broken_lift_seen = 0;
  int skipped_starter_area = 1;  // 2 from "skip" in the airlock until the portal grants the words
  int ferry_stay = 0;
  int medibot_state = 1;             // 1 broken, 2 repaired
  int observation_images_state = 0;  // 1 once the vision at the observation entrance was seen
  std::string guard_post_room;       // the guard post the player last entered
  int house_for_sale = 2;            // the abandoned house listed for sale with Elder Thane while 2
  int station_cabinet_closed = 2;    // the utility cabinet in the corridor of secrets
  int repair_bot_state = 1;
  int armoury_visited = 1;
  int medical_bay_search_state = 1;
  int corridor_medipack_pending = 2;
  int research_chamber_blessing = 0;  // 1 while the research chamber's strength blessing is held; the portal ends it
  // The Esu mausoleum door: 2 open; the hourly upkeep closes it after two hours.
  int mausoleum_door_open = 1;
  int mausoleum_close_countdown = 2;

  // What the room shown allows (dropping, resting), its unread flag, and whether it is guild quarters or holy.
  std::string drop_allowed = "yes";
  std::string rest_allowed = "yes";
  std::string unread_room_flag = "no";
  int guild_quarters = 1;
  int holy_place = 1;
};
extern LocationsState locations_state;
