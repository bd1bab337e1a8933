// The intro book in the airlock and its copy at the Dengin tattooist: the mission's story in three pages and its last words.
#include <array>
#include <string>
#include <string_view>

#include "commands/command_registry.h"
#include "crime/crime_links.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/listing.h"
#include "world/player.h"

namespace {

// Prints a three-page story one key press at a time, follows it with timed closing lines, and then
// shows the player's room again. Two command bindings lead to the same row function, each guarded
// by an exact match on world.location. The code here writes no player or mission state itself; its
// one hand-over is the room entry at the end.
constexpr auto pages = std::to_array<std::string_view>({
    "Welcome Traveller, you have been chosen by the Watchers to fix the broken timeline,\n"
    "to make sure events are steered back on track. This will be a perilous mission,\n"
    "you will face many foes and many tasks. You need to unravel how the adversary\n"
    "has managed to take hold and fracture the timelines.\n"
    "*** page end ***\n",
    "We have sent heroes from our past with you on your journey, they are to be held in stasis fields\n"
    "until they are needed. And they will not be needed until the past becomes the present and the\n"
    "future becomes the past. They will be there on your journey when it is needed, when they are needed.\n"
    "You will not make this journey alone, the eyes of the future and past will be upon you.\n"
    "*** page end ***\n",
    "Your starship auto-pilot has taken you to the star-station where the gravimetric time dilation is\n"
    "one of the strongest in our area of control. From there you will plot your course to the distant past.\n"
    "Once you are in the correct time-space point you must unravel the mystery of what went wrong.\n"
    "How did bitcoin & the world computer go off track?\n"
    "What and who are the forces playing against us?\n",
});

void read_book() {
  print(dye_grey("The pages read as follows;\n"));
  // A key press is needed after the last page too. That page has no page end marker, since the
  // closing lines still follow it.
  for (std::string_view page : pages) {
    print(page);
    platform::console().wait_key();
  }
  print("And then ..");
  timed_pause(2);
  print(dye_light_yellow("you must fix the timeline"));
  timed_pause(1);
  print(".\nGood luck Commander ", player.first_name, ". The present, future and past is counting on you!\n");
  platform::console().wait_key();
  // The book ends by showing the room it was read in: the airlock, or the Dengin tattooist's copy stays where it is.
  const std::string here = world.location;
  // The name was copied out of world.location first, so the argument stays fixed even if entering
  // the room rewrites that global.
  crime_links().enter_room(here);
  list_room_contents();
}

// The match is left unnamed because the text does not depend on the words typed.
RowResult read_book_row(const ChainMatch&) {
  read_book();
  return RowResult::done;
}

bool in_airlock() { return world.location == "airlock"; }
bool at_the_tattooist() { return world.location == "dengin village - inside tattooist"; }

// The guard is passed as a function, not as a result, so the location can be tested at command
// time rather than once at construction.
const CommandBinding bind_read_book("read_book_130", read_book_row, in_airlock);
const CommandBinding bind_read_book_again("read_book_325", read_book_row, at_the_tattooist);

}  // namespace
