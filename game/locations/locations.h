// What the rest of the game calls of room navigation and the start area: moving, looking, travel time and rooms.
#pragma once

#include <optional>
#include <string>

#include "locations/locations_state.h"
#include "locations/start_area_rooms.h"
#include "locations/thornwick_rooms.h"
#include "world/listing.h"

// The movement command: the first exit row for the words at `location`, then the after-move upkeep. The
// words come back as the move is to be recorded: a trap or the portal's question may have replaced them.
void move_player(std::string& words);

// After-move upkeep.
void regen_stamina_on_move();
void regen_mana_on_move();
void regen_health_on_move();
void move_mount_with_player();
void horse_ambience();
void tire_ridden_horse();

// "look": the current room's function, then the contents listing; nothing for an unknown key.
void show_current_room();

// Travel time: charged once after every movement command; the narrated pause of a caravan-route step.
void charge_travel_time();
void travel_delay();
void walking_narration();
void driving_narration();
void riding_narration();
void refund_route_travel_time();
bool on_caravan_route_zone();

// The time portal out of the space station: asks, rewrites the world for the new one, shows the new dimension.
// Returns the answer when the question was asked (a skip goes through unasked).
std::optional<std::string> through_portal_1();

// The room state as the clock, weather and rest read it.
bool player_is_indoors();
bool room_listing_line_open();
// True once after a move into a direction with no exit; the clock step takes the mark.
bool take_failed_move();
// 1 on foot, 2 driving, 3 riding.
int current_movement_speed();
void set_movement_speed(int speed);
// The day change dries the vast meadow: it may flood again at the next showing.
void reset_vast_meadow();

// Commands of the start area that the main loop answers in their rooms.
void skip_command();      // "skip" in the airlock
void reset_command();     // "reset" in the airlock
void go_ferry_command();  // "go ferry" in room3 and on the god shoreline
void stay_command();      // "stay" aboard a ferry

// The respawn town's room, shown: where a death wakes the player.
void show_respawn_room();

// The respawn rooms of the towns and villages.
void room_cemetery();
void room_esu_trading_post_esu_cemetry();
void room_town_of_tenate_cemetery();
void room_town_of_orlan_cemetery();
void room_yarom_village_inside_sea_facing_chapel();
void room_dengin_village_cemetery();
void room_esora_village_cemetery();
void room_alysi_village_cemetery();
