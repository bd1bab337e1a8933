// The title box, the two version checks, the seed and the base values, then the choice read until one leads on.
#include "shell/title_menu.h"

#include <string>
#include <string_view>

#include "character/character.h"
#include "locations/locations.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "save/slot_pages.h"
#include "shell/settings.h"
#include "shell/shell_state.h"
#include "shell/version_check.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// One line of the box: left frame, the text padded on the right to the field width, right frame.
struct BoxLine {
  std::string_view left;
  std::string_view digit;  // a yellow choice digit before the text, or empty
  std::string_view text;
  int width;
  std::string_view right;
};

std::string padded(std::string_view text, int width) {
  std::string s(text);
  if (static_cast<int>(s.size()) < width) s.append(width - s.size(), ' ');
  return s;
}

void frame(std::string_view left, int tildes, std::string_view right) {
  print(dye_light_yellow(std::string(left) + std::string(tildes, '~') + std::string(right)), "\n");
}

void box_line(const BoxLine& line) {
  print(dye_light_yellow(line.left));
  if (!line.digit.empty()) print(dye_yellow(line.digit));
  print(dye_bright_white_string(padded(line.text, line.width)), dye_light_yellow(line.right), "\n");
}

void show_title_box() {
  const std::string website = "Website - " + std::string(web_page_address);
  const BoxLine upper[] = {
      {"] ", "", "", 86, "["},
      {"[ ", "", "A single-player MUD style game with multi-player/echo elements.", 87, "]"},
      {"] ", "", "Serverless, no P2P connections, turn-based play style.", 87, "["},
      {"[ ", "", "", 86, "]"},
      {"] ", "", "Play as the hero in your world yet feel the actions of all other players.", 85, "["},
      {"[ ", "", "Free-roam style, magic, combat, classes, 50+ different Skills.", 86, "]"},
      {"] ", "", "Own a house, a farm, go questing, explore or change the world.", 84, "["},
      {"[ ", "", "", 83, "]"},
  };
  const BoxLine lower[] = {
      {"[ ", "", "Please type in the corresponding number.", 81, "]"},
      {"] ", "1", " New Game.", 78, "["},
      {"[ ", "2", " Load Game.", 77, "]"},
      {"] ", "3", " Exit Game.", 76, "["},
      {"[ ", "", "", 77, "]"},
      {"] ", "", website, 76, "["},
      {"[ ", "", chat_invitation_line, 75, "]"},
  };
  frame("[", 88, "]");
  print(dye_light_yellow("]"), dye_light_yellow(std::string(30, ' ')), dye_light_aqua("The Brisvane Chronicles"),
        dye_light_yellow(std::string(88 - 31 - 23, ' ') + "["), "\n");
  frame("[", 88, "]");
  for (const BoxLine& line : upper) box_line(line);
  frame("]", 83, "[");
  for (const BoxLine& line : lower) box_line(line);
  frame("]", 76, "[");
  print(dye_light_aqua("Game version = "), built_in_game_version, "\n");
}

enum class Next { read_again, show_again, leave };

Next take_choice(const std::string& choice) {
  if (choice == "1" || choice == "New Game" || choice == "new game") {
    shell_state.new_game_chosen = 0;
    character_creation();
    return Next::leave;
  }
  if (choice == "2" || choice == "Load Game" || choice == "load game") {
    shell_state.new_game_chosen = 1;
    load_menu();
    // Left without a load, play would begin nowhere, where no room exists: the title comes back instead.
    return world.location == "nowhere" && shell_state.quit_flag != 2 ? Next::show_again : Next::leave;
  }
  if (choice == "3") {
    shell_state.quit_flag = 2;
    return Next::leave;
  }
  if (choice == "vtrax7") {
    // No character is made on this road: the base values' vitals keep the player alive.
    recompute_vitals();
    room_village_square();
    return Next::leave;
  }
  if (choice == "probez91") {
    world.gm_mode = 1;
    print(dye_red("DEBUG MODE ACTIVATED\n"));
    return Next::read_again;
  }
  print("Please enter 1, 2 or 3.\n");
  return Next::read_again;
}

}  // namespace

void title_menu() {
  for (;;) {
    platform::console().clear_screen();
    show_title_box();
    check_save_version(built_in_save_version);
    check_game_version(built_in_game_version);
    platform::srand_from_time();
    new_game_base_values();
    world.help_text = 2;
    Next next = Next::read_again;
    while (next == Next::read_again) {
      print(dye_yellow(">"));
      next = take_choice(platform::console().read_line());
    }
    if (next == Next::leave) return;
  }
}

int show_title_menu() {
  title_menu();
  return 0;
}
