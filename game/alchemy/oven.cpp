// The drying oven: one raw herb through up to four heat stages, each on a joined thread that reads its own answer.
#include "alchemy/oven.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "alchemy/joined_thread.h"
#include "alchemy/reagents.h"
#include "platform/console.h"
#include "platform/sleep.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/player.h"

namespace {

// Dries one raw portion step by step. use_oven reads the herb and checks the stock, oven_place
// checks the hands and takes the portion, and oven_stage runs up to four times, each time waiting,
// showing one of these texts and reading an answer. The stage number picks both the text and the
// form handed back, so stage 0 returns the raw herb and stage 3 the heavily dried one. If no stage
// ends with the herbs taken out, the portion is lost.
constexpr std::array<std::string_view, 4> heat_texts{
    "There is a faint warmth radiating from the oven.\n",
    "There is a light shimmer of heat radiating from the oven.\n",
    "A steady heat radiates from the oven.\n",
    "Heat waves shimmer from the oven.\n",
};

// Herbs 1 to 15 of the herb order also take "herbs" at the first stage.
constexpr int herbs_taking_short_answer = 15;

// Trims blanks at both ends and lowers the case, so " PINEWORT " matches pinewort. The casts to
// unsigned char are needed because the character functions are undefined for negative values.
std::string read_normalised() {
  std::string line = platform::console().read_line();
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  line.erase(line.begin(), std::find_if_not(line.begin(), line.end(), blank));
  line.erase(std::find_if_not(line.rbegin(), line.rend(), blank).base(), line.end());
  for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return line;
}

// One heat stage (0 to 3); true when the herbs were taken out.
bool oven_stage(int herb, int stage) {
  platform::sleep_ms(5000);
  calendar.clock_minutes += 3;
  const std::string name(herb_rows[herb].name);
  const std::string take = "get " + name + " from oven";
  print(heat_texts[stage], dye_grey("Do you want to "), dye_yellow_string(take), dye_grey(" or "), dye_yellow("wait"),
        dye_grey(".\n"), dye_light_yellow(">"));
  const std::string line = read_normalised();
  if (line == take || (stage == 0 && herb < herbs_taking_short_answer && line == "herbs")) {
    ForageItemRecord& form = forage_items.herbs[herb].forms[stage];
    print("You get some ", form.name, " from the drying oven.\n");
    ++form.count;
    return true;
  }
  if (line == "wait") return false;
  if (stage == 0) {
    print("Invalid input. Please enter '", take, "' or 'wait'.\n");
  } else {
    print("Please enter '", take, "' or 'wait', meanwhile your herbs continue to dry.\n");
  }
  // An answer that isn't understood counts as waiting: the stage is over and the herbs go on to
  // the next heat.
  return false;
}

void oven_place(int herb) {
  // Tested before the count goes down, so full hands cost no herbs. One free hand is enough.
  if (player.main_hand_used == 1 && player.off_hand_used == 1) return say_hands_full();
  ForageItemRecord& raw = forage_items.herbs[herb].form(HerbForm::raw);
  --raw.count;
  print("You light the coals under the drying oven and place some ", herb_rows[herb].name, " inside.\n");
  bool taken = false;
  run_joined([herb, &taken] {
    // The flag is shared by reference, and each stage is joined before the loop tests it again.
    for (int stage = 0; stage < 4 && !taken; ++stage)
      run_joined([herb, stage, &taken] { taken = oven_stage(herb, stage); });
  });
  if (!taken) {
    print("Your herbs have been over heated and crumble to dust inside the oven, falling through the waste cracks.\n");
  }
}

}  // namespace

void use_oven() {
  print("Which herbs do you want to place in the drying oven?\n", dye_light_yellow(">"));
  const std::string line = read_normalised();
  if (line == "exit") return;
  const int herb = herb_index(line);
  if (herb < 0) {
    print("Invalid herb name. Choose valid herbs, such as thornwick herbs, meadowcress, or valebloom.\n");
    return;
  }
  if (forage_items.herbs[herb].form(HerbForm::raw).count <= 0) {
    print("You do not have any ", line, ".\n");
    return;
  }
  oven_place(herb);
}
