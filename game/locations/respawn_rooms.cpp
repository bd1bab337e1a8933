// The room a death wakes the player in: the respawn town's, by its index.
#include <iterator>

#include "locations/locations.h"

namespace {

// By respawn_stable_index, from 1.
constexpr void (*respawn_rooms[])() = {
    room_docking_bay,
    room_cemetery,
    room_esu_trading_post_esu_cemetry,
    room_town_of_tenate_cemetery,
    room_town_of_orlan_cemetery,
    room_yarom_village_inside_sea_facing_chapel,
    room_dengin_village_cemetery,
    room_esora_village_cemetery,
    room_alysi_village_cemetery,
};

}  // namespace

void show_respawn_room() {
  const int index = locations_state.respawn_stable_index;
  constexpr int towns = static_cast<int>(std::size(respawn_rooms));
  // An index no town has (an edited save) wakes the player where a new game would: in the docking bay while on
  // the station, in Thornwick once through the portal.
  constexpr int docking_bay = 1;
  constexpr int thornwick = 2;
  const int town = index >= 1 && index <= towns            ? index
                   : locations_state.on_space_station == 2 ? docking_bay
                                                           : thornwick;
  respawn_rooms[town - 1]();
}
