// The save and load pages: a slot chosen exactly as typed, then the writer or the loader of that slot.
#include "save/slot_pages.h"

#include <string>
#include <string_view>

#include "character/attributes.h"
#include "crime/crime.h"
#include "locations/locations.h"
#include "locations/room_model.h"
#include "platform/console.h"
#include "save/save_game.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"

void (*derive_after_load_in_play)() = nullptr;

namespace {

struct PageChoice {
  std::string_view digit;
  std::string_view save_text;
  std::string_view load_text;
  std::string_view word;  // the load page also takes the number word
};

constexpr PageChoice choices[] = {
    {"1", ". Save to save game 1.\n", ". Load save game 1.\n", "one"},
    {"2", ". Save to save game 2.\n", ". Load save game 2.\n", "two"},
    {"3", ". Save to save game 3.\n", ". Load save game 3.\n", "three"},
    {"4", ". Save to save game 4.\n", ". Load save game 4.\n", "four"},
    {"5", ". Use this save when transfering to new game versions.\n",
     ". Use this load when transfering to new game versions.\n", "five"},
    {"6", ". Exit save page.\n", ". Exit load page.\n", "six"},
};
constexpr int exit_choice = 6;

constexpr std::string_view wrong_choice = "Please enter a correct number, 1, 2, 3, 4, 5 or 6.\n";

std::string read_choice() {
  print(dye_yellow(">"));
  return platform::console().read_line();
}

// The slot 1 to 6 the line names, or 0.
int chosen(const std::string& line, bool words) {
  for (int i = 0; i < exit_choice; ++i) {
    if (line == choices[i].digit || (words && line == choices[i].word)) return i + 1;
  }
  return 0;
}

}  // namespace

void save_menu() {
  print("Please enter the corresponding number to save your game.\n");
  for (const PageChoice& c : choices) print(dye_yellow(c.digit), c.save_text);
  for (;;) {
    const int slot = chosen(read_choice(), false);
    if (slot == exit_choice) return;
    if (slot != 0) {
      save_game(slot);
      return;
    }
    print(wrong_choice);
  }
}

bool load_menu() {
  print("Please enter the corresponding number to load one of your saves.\n");
  for (const PageChoice& c : choices) print(dye_yellow(c.digit), c.load_text);
  return read_load_choice();
}

bool read_load_choice() {
  for (;;) {
    const int slot = chosen(read_choice(), true);
    if (slot == exit_choice) return false;
    if (slot == 0) {
      print(wrong_choice);
    } else if (load_game(slot) == 0) {
      after_load();
      return true;
    }
  }
}

int after_load() {
  print("Game loaded.\n");
  print(dye_green("Loading two dimensional universe"));
  timed_pause(1, [] { print(dye_green(".")); });
  timed_pause(1, [] { print(dye_green(".")); });
  timed_pause(1, [] { print(dye_green(".\n")); });
  platform::console().clear_screen();
  update_attribute_bonuses();
  swim_state.in_pond = 1;  // not saved: a water room's own function puts the player back afloat
  // A room line that names no room (an edited save) would leave the player where no exit leads out.
  if (find_room(world.location)) {
    show_current_room();
  } else {
    show_respawn_room();
  }
  return 0;
}
