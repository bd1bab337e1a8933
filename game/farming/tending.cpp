// "tend crops": the refusals, the area, the once-a-day mark, the tending roll with the tools' bonus, and its cost.
#include "farming/farm_state.h"
#include "farming/farming.h"

#include <string>

#include "character/training.h"
#include "farming/farm_work.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Tends one planted area, at most once until its tended mark is cleared. tend_crops runs the
// refusals and asks for the area, tend_crop_area checks the mark and finds the slot, and
// apply_tending rolls a quality from -1 to 3 that is added to the crop's health. The roll comes
// before the tools are worn, so the bonus counts their condition at the start. finish_tending then
// trains farming and takes the water and the hour.
void tending_narration() {
  for (std::string_view sentence :
       {"You walk the lines of your crop and carefully tend the areas they are planted.",
        "You carefully water your crop up and down, making sure to spread the water evenly.",
        "After checking the growth, the earth, the vegetables, you stop and rest.."}) {
    print(sentence);
    dotted_pauses(4);
  }
}

// Both bounds are strict: durability 81 gives 2, 80 gives 1 and 60 gives nothing. A held tool at
// 60 or less does not end the search, so the next id is still tried.
int tending_tool_bonus() {
  for (std::string_view id : {"farming tools 1a", "farming tools 1b", "farming tools 1c"}) {
    const WeaponRecord* tools = find_by_id(weapons, id);
    if (tools == nullptr || tools->location != "in main hand") continue;
    if (tools->durability > 80) return 2;
    if (tools->durability > 60) return 1;
  }
  return 0;
}

// The roll is 0 to 24. A roll of 12 with skill 50 and tools at durability 85 scores 12 + 10 + 2 =
// 24, which is quality 1. From skill 50 on the score cannot fall below 10, so tending no longer
// harms the crop.
int roll_tend_quality() {
  const int roll = platform::rand() % 25;
  const int score = roll + player.skill_farming / 5 + tending_tool_bonus();
  if (score >= 40) return 3;
  if (score >= 30) return 2;
  if (score >= 20) return 1;
  if (score >= 10) return 0;
  return -1;
}

void finish_tending(int quality) {
  // train_farming takes no argument and is given its difficulty through this shared field, which
  // is set back to 0 afterwards. Quality -1 gives 15, 0 gives 30 and 3 gives 75.
  training.farming_difficulty = (quality + 2) * 15;
  if (world.gm_mode == 1) print(dye_aqua("farming_difficulty after tending = "), training.farming_difficulty, "\n");
  train_farming();
  training.farming_difficulty = 0;
  farms.water_barrels -= 1;
  calendar.clock_hours += 1;
}

void apply_tending(CropSlot& slot, FarmRecord& field, int area) {
  tending_narration();
  const int quality = roll_tend_quality();
  wear_farming_tools();
  // A quality of -1 lowers the health; the limit of 30 bounds it from above.
  slot.health += quality;
  if (slot.health > 30) slot.health = 30;
  field.area_tended[static_cast<std::size_t>(area - 1)] = 2;
  finish_tending(quality);
}

// "esora farm1" is written "esora farm 1".
std::string spaced_farm_name(int farm) {
  // Just the last character is split off, so this relies on keys that end in a single digit.
  const std::string_view key = farm_keys[static_cast<std::size_t>(farm)];
  return std::string(key.substr(0, key.size() - 1)) + " " + std::string(key.substr(key.size() - 1));
}

void tend_crop_area(int farm, int area) {
  FarmRecord& field = farm_field(farm);
  if (field.area_tended[static_cast<std::size_t>(area - 1)] == 2) {
    print("You have already tended this crop area for the day.\n");
    return;
  }
  CropSlot* slot = plot_slot(farm, area);
  // The area's used mark and the crop slots are separate records. If they disagree, this reports
  // it and returns before water, time or the day's tending is spent.
  if (slot == nullptr) {
    print(dye_red("error: "), dye_grey("crop tending function for " + spaced_farm_name(farm) + " crop area " +
                                       std::to_string(area) + " called, but the crop is not planted.\n"));
    return;
  }
  apply_tending(*slot, field, area);
}

}  // namespace

void tend_crops() {
  if (calendar.clock_hours < 7 || calendar.clock_hours > 17) {
    print("It is too dark to tend to anything, try tomorrow.\n");
    return;
  }
  if (player.stamina < 60) {
    print("You do not have enough stamina to tend to anything.\n");
    return;
  }
  if (wagon_refused("You need to own a farmers wagon and have it here to tend to any crop.\n",
                    "You need your farmers wagon here to tend your crops.\n"))
    return;
  if (!farming_tools_in_main_hand()) {
    print("You need farming tools in your main hand to tend to your crops.\n");
    return;
  }
  if (farms.water_barrels <= 0) {
    print("You need at least 1 barrel of water to tend your crops with.\n");
    return;
  }
  const std::string answer = ask_crop_area("care for");
  const int farm = farm_here();
  const int area = area_answer(answer);
  if (farm < 0 || area == 0) return;
  FarmRecord& field = farm_field(farm);
  const int used = field.area_used[static_cast<std::size_t>(area - 1)];
  if (used == 1) {
    print("This crop area is empty, there is nothing to tend to.\n");
  } else if (used == 2) {
    field.area_selected[static_cast<std::size_t>(area - 1)] = 2;
    tend_crop_area(farm, area);
  }
}
