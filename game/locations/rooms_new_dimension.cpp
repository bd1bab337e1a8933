// The new dimension: the green where the player wakes after the portal, the one way on to Thornwick.
#include <array>

#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "text/coloured_text.h"

namespace {

// Sets up the player's first stop after the portal, as one row with two hooks. The state hook
// moves the respawn index to 2 and on_space_station to 1, where the airlock sets 1 and 2. The
// special hook runs after the exits line, prints the closing message of the opening stage and
// registers the way on.
void new_dimension_state() {
  locations_state.respawn_stable_index = 2;
  locations_state.on_space_station = 1;
}

bool arrival_message() {
  print(dye_grey("Well done, you have completed the opening stage of the game!\n"
                 "The wider world is now open to you and what you make of it is yours to shape.\n"
                 "It would be wise to save your progress at the local inn.\n"),
        dye_red("All your equipment and most of your money were lost during the dimensional travel!\n"),
        dye_grey("Explore the village, learn your surroundings, maybe find the inn and "), dye_green("save your game"),
        dye_grey("!\n"), dye_grey("Don't go into combat before saving!\n"));
  // The row's `registered` is "-", so show_room registers nothing and the printed exit is
  // registered by this call alone.
  register_exit_list("continue");
  // Set at each showing of the room, not only the first.
  locations_state.map_reset_pending = 1;
  return false;
}

constexpr std::array<RoomRow, 1> rows{{
    {.key = "the new dimension",
     .zone = "thornwick village dimension",
     .title = "The New Dimension",
     .flags = "----n",
     .exits = "continue",
     .registered = "-",
     .description = "You wake lying on short green grass beneath a clear blue sky, the sun standing high above\n"
                    "you and birds wheeling overhead. Everything you carried is gone. Around a circular green\n"
                    "stand buildings of wood and stone, smoke curling lazily from their chimneys, and somewhere\n"
                    "nearby a dog barks. You get up, brush the grass from your clothes and take in this strange\n"
                    "new world.\n",
     .state = new_dimension_state,
     .special = arrival_message},
}};

const RoomRegion region{rows};

}  // namespace
