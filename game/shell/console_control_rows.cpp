// The console's control and tool words: the game-master modes, the time line, the title menu, the version check, jumps.
#include "character/guild_talks.h"
#include "locations/locations.h"
#include "mapper_link/mapper_link.h"
#include "shell/gm_console.h"
#include "shell/settings.h"
#include "shell/shell_state.h"
#include "shell/title_menu.h"
#include "shell/version_check.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/listing.h"
#include "world/people.h"

namespace {

constexpr auto G = ConsoleGroup::control;

void check_version() {
  const int result = check_game_version(built_in_game_version);
  print("Version check returned: ", result, "\n", "Enter another command: ");
}

// A jump runs the room's function, which makes it the current room and shows it, then lists what is here.
template <void (*Room)()>
void jump() {
  Room();
  list_room_contents();
  record_room_without_move();
}

constexpr ConsoleRow rows[] = {
    {"vtraxoff", G, "gm mode off.\n", [] { world.gm_mode = 0; }},
    {"vtrax", G, "gm mode on.\n", [] { world.gm_mode = 1; }},
    {"vtrax3", G, "gm mode3 on.\n", [] { world.gm_mode = 3; }},
    {"time on", G, "time showing\n", [] { world.console_time_display = 2; }},
    {"time off", G, "time not showing\n", [] { world.console_time_display = 1; }},
    {"xtime", G, "", print_time},
    {"disp modes", G, "modes = ", [] { print(text_state.modes); }},
    // A new game or a load from the title puts the player in a room no move led to.
    {"intro", G, "",
     [] {
       show_title_menu();
       if (shell_state.quit_flag != 2) record_room_without_move();
     }},
    {"check version", G, "", check_version},
    {"?map godzone", G, "", print_god_zone_map},
    {"rep", G, "", show_reputations},
    {"teleport", G, "teleported\n",
     [] {
       world.location = "village square";
       show_current_room();
       record_room_without_move();
     }},
    {"tele inn", G, "", jump<room_inn_front>},
    {"gmlift", G, "", jump<room_lift_nexus_3rd_floor>},
    {"gmair", G, "", jump<room_airlock>},
    {"creator", G,
     "Brisvane was written by the Brisvane team.\n"
     "The game and its world belong to the Brisvane team.\n"
     "Thank you for playing.\n"},
};

}  // namespace

std::span<const ConsoleRow> control_console_rows() { return rows; }
