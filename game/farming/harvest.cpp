// "harvest crop" and the plot harvest: the refusals, the area, the narration or the discard, the yield and its cost.
#include "farming/farm_state.h"
#include "farming/farming.h"

#include <string>

#include "character/training.h"
#include "farming/crop_texts.h"
#include "farming/farm_work.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/player.h"

namespace {

// Harvests one crop area of the farm the player stands on. harvest_crop runs the refusals, asks
// for an area and goes on when its used mark is 2. harvest_plot then finds the slot and either
// pays a ripe crop into its wagon stock or discards an unripe one, and free_slot clears both the
// slot and the area mark. The yield has to be worked out before free_slot, which zeroes the health
// and growth it depends on. Wear, stamina and time are charged last.
void crop_harvest_text(Crop crop) {
  const auto& sentences = harvest_narration(crop);
  for (std::size_t i = 0; i < 3; ++i) {
    print(sentences[i]);
    dotted_pauses(5);
  }
  print(sentences[3]);
}

void harvest_cost() {
  wear_farming_tools();
  player.stamina -= 80;
  calendar.clock_hours += 2;
  calendar.awake_for += 2;
}

// In these marks 1 means free and 2 means taken; in_use back at 1 is what first_free_slot looks
// for at the next planting. Farms count from 0 but areas from 1, hence area - 1, and 0 in
// slot.area stands for no area.
void free_slot(CropSlot& slot, int farm, int area) {
  slot.in_use = 1;
  slot.health = 0;
  slot.days_grown = 0;
  slot.reserved = 1;
  slot.planted_on[static_cast<std::size_t>(farm)] = 1;
  slot.area = 0;
  farm_field(farm).area_used[static_cast<std::size_t>(area - 1)] = 1;
}

}  // namespace

void harvest_plot(int farm, int area) {
  CropSlot* slot = plot_slot(farm, area);
  if (slot == nullptr) return;
  if (slot->days_grown >= 8) {
    const Crop crop = slot_crop(*slot);
    crop_harvest_text(crop);
    // A roll of 4 with skill 30 and health 5 gives 4 + 10 + 10 = 24, and the training below then
    // runs against 8.
    farms.harvest_yield = platform::rand() % 10 + player.skill_farming / 3 + 2 * slot->health;
    // A crop worn below nothing yields nothing; it never takes from the wagon.
    if (farms.harvest_yield > 0) stock_of(crop).wagon_count += farms.harvest_yield;
    train_farming_against(farms.harvest_yield / 3);
  } else {
    print("These are not fully grown, you harvest them and discard them.");
    dotted_pauses(3);
  }
  free_slot(*slot, farm, area);
}

void harvest_crop() {
  if (player.stamina < 80) {
    print("You do not have enough stamina to harvest anything.\n");
    return;
  }
  if (calendar.clock_hours >= 20 || calendar.clock_hours < 7) {
    print("It is too late and dark to harvest anything, try tomorrow.\n");
    return;
  }
  if (wagon_refused("You need to own a farmers wagon and have it here to harvest any crop.\n",
                    "You need your farmers wagon here to harvest any crop.\n"))
    return;
  if (!farming_tools_in_main_hand()) {
    print("You need farming tools in your main hand to do any harvesting.\n");
    return;
  }
  const std::string answer = ask_crop_area("harvest");
  const int farm = farm_here();
  const int area = area_answer(answer);
  if (farm < 0 || area == 0) return;
  const int used = farm_field(farm).area_used[static_cast<std::size_t>(area - 1)];
  if (used == 2) {
    harvest_plot(farm, area);
    harvest_cost();
  } else if (used == 1) {
    print("This crop area is empty, if you want to plant something use the command ", dye_yellow("plant seeds"), ".\n");
  }
}
