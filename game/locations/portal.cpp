// The time portal out of the space station: the question, the world rewritten for the new one, the crossing.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "locations/locations.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/remove_all.h"
#include "world/wielded_weapon.h"
#include "world/words_of_power.h"

namespace {

// One printed piece of the crossing and the seconds to wait after it.
struct CrossingStep {
  // Each piece brings its own line breaks, so dots from separate steps can build up on one line.
  std::string_view text;
  int wait_seconds;
};

// The waits add up to 93 seconds. The size must follow the number of steps, since a spare entry
// would print an empty piece.
constexpr std::array<CrossingStep, 21> crossing{{
    {"\nYou step into the portal and its surface closes around you like cool water.\n"
     "The front of your body seems to pull the rest of you forward, and though you are\n"
     "walking ahead you feel as if you were diving downwards.\n",
     15},
    {"\nYou fall through a sea of stars and clouds of space dust in every colour,\n"
     "while bells echo towards you from every direction at once,\n"
     "ringing on and on as you fall.\n",
     15},
    {"\nBut something does not feel right", 1},
    {".", 1},
    {".", 1},
    {".\n", 3},
    {"\nYour body is pulled one way,\nand your mind is pulled another.\n", 12},
    {"\nThe pull grows stronger and stronger, you are being torn apart\nwhile the bells ring on and on.\n", 12},
    {"\nWith one last loud ring the bells fall silent, your mind and body snap back\n"
     "together and you dive forward, faster than before.\n",
     12},
    {"Diving.", 1},
    {".", 1},
    {".", 1},
    {".diving", 1},
    {".", 1},
    {".", 1},
    {".diving", 1},
    {".", 1},
    {".", 1},
    {".", 1},
    {".", 1},
    {".\n", 10},
}};

void narrate_crossing() {
  for (const CrossingStep& step : crossing) {
    print(dye_light_yellow(step.text));
    timed_pause(step.wait_seconds);
  }
}

// The answer as typed; "yes" goes through.
std::string player_confirms() {
  // The text ends with the prompt sign and no line break, so the answer is typed on the same line.
  print(dye_grey("Going through the portal will finish the space station part of the game.\n"),
        dye_grey("Do you wish to continue, "), dye_yellow("yes"), dye_grey(" or "), dye_yellow("no"), dye_grey("?"),
        "\n", dye_purple(">"));
  // Only the exact text "yes" passes; "Yes", "y" or an empty line declines.
  std::string answer = platform::console().read_line();
  if (answer != "yes") print("You decide not to proceed through the portal for now.\n");
  return answer;
}

}  // namespace

// Returns the typed answer, or nullopt when the question was not asked. The world is rewritten
// first, then the crossing is told, and the new room comes last so that it is shown with the new
// date, health and clock already set.
std::optional<std::string> through_portal_1() {
  // Entry 2 of the respawn list is room_cemetery.
  locations_state.respawn_stable_index = 2;
  std::optional<std::string> answer;
  // The value 2 means the starter area was skipped and the crossing has not been made yet; such a
  // player goes through without being asked.
  if (locations_state.skipped_starter_area != 2) {
    answer = player_confirms();
    // This return comes before the calendar, health and clock are touched.
    if (*answer != "yes") return answer;
  }
  if (world.gm_mode == 1) {
    print(dye_grey("DEBUG: BEFORE through_portal_1\n"), dye_grey("DEBUG: through_portal_1\n"));
  }
  calendar.year_number -= 2550;
  // Takes back the two points of strength tied to the blessing. The derived values are worked out
  // after the subtraction, and clearing the flag keeps the points from being taken twice.
  if (locations_state.research_chamber_blessing == 1) {
    player.strength -= 2;
    derive_fighting_values();
    locations_state.research_chamber_blessing = 0;
  }
  // Lifts a badly hurt player to just over half: 30 of 100 becomes 52, while 50 of 100 is left
  // alone.
  if (player.health < player.health_max / 2) player.health = player.health_max / 2 + 2;
  world.bleeding_level = 7;
  // The player arrives at noon, whatever the hour was on the station.
  calendar.clock_hours = 12;
  calendar.clock_minutes = 0;
  remove_all();
  if (locations_state.skipped_starter_area == 2) {
    print(dye_grey("Since you skipped you automatically gain the power words "), dye_yellow("ignis"), dye_grey(" and "),
          dye_yellow("elent"), dye_grey(".\n"));
    magic_words.word_ignis_known = 2;
    magic_words.word_elent_known = 2;
    // Moving from 2 to 1 makes the grant happen once; a later call would ask the question like any
    // other.
    locations_state.skipped_starter_area = 1;
  }
  narrate_crossing();
  print("\n");
  room_the_new_dimension();
  return answer;
}
