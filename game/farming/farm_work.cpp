// The dotted pauses, the crop-area question and the farming tools that planting, tending, weeding and harvests share.
#include "farming/farm_work.h"

#include <array>

#include "character/training.h"
#include "farming/farm_links.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/answer_line.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/mounts.h"
#include "world/player.h"

// Supplies the steps that farm commands run before and around their own work: paced dots, a
// question with its parsed answer, checks on tools and wagon, and the training and wear calls. The
// checks only read state and report back, so the caller must stop on a refusal or a null pointer.
void dotted_pauses(int count, int seconds) {
  for (int i = 1; i <= count; ++i) timed_pause(seconds, [i, count] { print(i == count ? ".\n" : "."); });
}

std::string ask_crop_area(std::string_view verb) {
  print("You have three crop areas, which area would you like to ", verb, "? ", dye_yellow("1"), ", ", dye_yellow("2"),
        " or ", dye_yellow("3"), "?\n", "Or type ", dye_yellow("back"), ".\n", dye_purple(">"));
  return read_command_answer();
}

int area_answer(std::string_view answer) {
  if (answer == "1") return 1;
  if (answer == "2") return 2;
  if (answer == "3") return 3;
  return 0;
}

bool farming_tools_in_main_hand() { return player.main_hand == "farming tools"; }

// Searches by id and tests each record's location, so it yields the record itself, where the check
// above compares only the name in the player's hand.
WeaponRecord* held_farming_tools() {
  for (std::string_view id : {"farming tools 1a", "farming tools 1b", "farming tools 1c"}) {
    WeaponRecord* tools = find_by_id(weapons, id);
    if (tools && tools->location == "in main hand") return tools;
  }
  return nullptr;
}

void train_farming_against(int difficulty) {
  // Must be set before the training step runs, which would otherwise rate against the previous
  // difficulty.
  training.farming_difficulty = difficulty;
  train_farming();
}

void wear_farming_tools() { farm_links().tools_wear(); }

bool wagon_refused(std::string_view not_owned_line, std::string_view elsewhere_line) {
  if (farmer_wagon1.owned == 1) {
    print(not_owned_line);
    return true;
  }
  if (farmer_wagon1.location != world.location) {
    print(elsewhere_line);
    return true;
  }
  return false;
}
