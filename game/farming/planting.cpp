// "plant seeds" and "seeds": the area and seed questions, the first free slot of the crop, narration and cost.
#include "farming/farm_state.h"
#include "farming/farming.h"

#include "character/training.h"
#include "farming/crop_texts.h"
#include "farming/farm_work.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/answer_line.h"
#include "world/calendar.h"
#include "world/player.h"

namespace {

// Plants one seed in a chosen area, passing the choice along through shared marks instead of
// arguments. plant_seeds clears the area_selected marks and sets one to 2, and choose_seed loops
// until an answer settles the matter. crop_plant then sets the first free slot's reserved mark to
// 2, and crop_planting_store joins the two marks by filling the reserved slot for the selected
// area. The health roll and set_selected_crop_area must run before that store, which copies their
// results out of farms.
CropSlot* first_free_slot(Crop crop) {
  for (int number = 1; number <= slots_per_crop; ++number)
    if (CropSlot& slot = crop_slot(crop, number); slot.in_use == 1) return &slot;
  return nullptr;
}

void planting_narration(const CropRow& row) {
  print("You kneel down and begin planting ", row.planting_word, " seeds.");
  dotted_pauses(5);
  print("You carefully press each seed into the warm soil.");
  dotted_pauses(5);
  print("You cover the seeds with a light layer of earth and pat it down gently.");
  dotted_pauses(5);
  print("The fresh smell of turned soil fills the air as you finish.\n");
}

void roll_planting_health() {
  // Skill 60 gives 3, and the roll adds 1 to 3, so such a crop starts at 4 to 6. The cap of 15
  // begins to matter at skill 260, where 13 + 3 would make 16.
  farms.planting_health = player.skill_farming / 20;
  farms.planting_health += platform::rand() % 3 + 1;
  if (farms.planting_health > 15) farms.planting_health = 15;
}

// The last area marked for planting, in farm order, decides.
void set_selected_crop_area() {
  for (const FarmRecord& field : farms.farm_fields)
    for (int area = 1; area <= area_count; ++area)
      if (field.area_selected[static_cast<std::size_t>(area - 1)] == 2) farms.selected_crop_area = area;
}

// Looks for the slot that crop_plant reserved and writes it for the farm whose area is marked 2.
// Setting reserved back to 1 ends the hand-over, so a slot is stored once even if a second mark
// were met. days_grown starts at 1, which leaves seven more days to reach the 8 that a harvest
// asks for.
void crop_planting_store(Crop crop) {
  for (int farm = 0; farm < farm_count; ++farm) {
    for (int flag : farm_field(farm).area_selected) {
      if (flag != 2) continue;
      for (int number = 1; number <= slots_per_crop; ++number) {
        CropSlot& slot = crop_slot(crop, number);
        if (slot.reserved != 2) continue;
        slot.health = farms.planting_health;
        slot.days_grown = 1;
        slot.in_use = 2;
        slot.planted_on[static_cast<std::size_t>(farm)] = 2;
        slot.area = farms.selected_crop_area;
        slot.reserved = 1;
      }
    }
  }
}

// Plants one seed; false when the planting is refused at no cost.
bool crop_plant(const CropRow& row) {
  if (player.stamina < 100) {
    print("You do not have enough stamina to complete this task.\n");
    return true;
  }
  CropStock& stock = stock_of(row.crop);
  // Planting the last seed leaves seeds_owned at 2. The next try lands here and sets it to 0,
  // after which seed_of no longer matches the crop and list_seeds leaves it out.
  if (stock.seed_count <= 0) {
    stock.seeds_owned = 0;
    print("You do not have any ", row.planting_word, " seeds.\n");
    return true;
  }
  CropSlot* slot = first_free_slot(row.crop);
  if (slot == nullptr) {
    print("You have no free ", row.planting_word, " plot left, harvest some first.\n");
    return false;
  }
  slot->reserved = 2;
  planting_narration(row);
  stock.seed_count -= 1;
  roll_planting_health();
  set_selected_crop_area();
  crop_planting_store(row.crop);
  train_farming_against(farms.planting_health * 2);
  return true;
}

// Null covers both an unknown word and a crop whose seeds are not owned; choose_seed answers both
// with the same line and asks again.
const CropRow* seed_of(std::string_view word) {
  for (const CropRow& row : crop_rows())
    if (row.plant_word == word && stock_of(row.crop).seeds_owned == 2) return &row;
  return nullptr;
}

// Asks until a seed is planted or "back"; false when the planting is refused at no cost.
bool choose_seed() {
  for (;;) {
    print("What would you like to plant? You can type ", dye_yellow("?seeds"), " to see what seeds you have.\n",
          "You only need to type the main type of the seed, e.g. ", dye_yellow("carrot"), ".\n", "Or type ",
          dye_yellow("back"), ".\n", dye_purple(">"));
    const std::string& answer = read_command_answer();
    if (answer == "?seeds" || answer == "seeds") {
      list_seeds();
      continue;
    }
    if (answer == "back") return true;
    if (const CropRow* row = seed_of(answer)) return crop_plant(*row);
    print("You don't have any \"", answer, "\" seeds in your satchel.\n");
  }
}

void planting_cost() {
  wear_farming_tools();
  player.stamina -= 100;
  calendar.clock_hours += 4;
  calendar.awake_for += 4;
}

void used_area_hint() {
  print("This crop area is already used, you will have to ", dye_yellow("harvest crop"),
        " to plant something else here.\n", "If the crop you planted doesn't appear at first, try /look again.\n");
}

}  // namespace

void plant_seeds() {
  if (player.stamina < 100) {
    print("You do not have enough stamina to plant anything.\n");
    return;
  }
  // Planting may start from 7:00 to 17:59. It takes four hours, so a late start ends after dark.
  if (calendar.clock_hours >= 18 || calendar.clock_hours < 7) {
    print("It is too late and dark to plant anything, try tomorrow.\n");
    return;
  }
  if (!farming_tools_in_main_hand()) {
    print("You need farming tools in your main hand to plant anything.\n");
    return;
  }
  if (farms.water_barrels < 1) print("You need at least one barrel of water per crop.\n");
  const std::string answer = ask_crop_area("use");
  const int farm = farm_here();
  const int area = area_answer(answer);
  if (farm < 0 || area == 0) return;
  FarmRecord& field = farm_field(farm);
  const int used = field.area_used[static_cast<std::size_t>(area - 1)];
  if (used == 2) {
    used_area_hint();
    return;
  }
  if (used != 1) return;
  // tend_crops also leaves areas marked 2. Without this reset an old mark on an earlier farm would
  // take the reserved slot in crop_planting_store, and the area chosen now would get nothing.
  for (FarmRecord& each : farms.farm_fields) each.area_selected = {1, 1, 1};
  field.area_selected[static_cast<std::size_t>(area - 1)] = 2;
  if (choose_seed()) planting_cost();
}

void list_seeds() {
  print(dye_bright_white("\nSeeds in your satchel:\n"));
  bool any = false;
  for (const CropRow& row : crop_rows()) {
    const CropStock& stock = stock_of(row.crop);
    if (stock.seeds_owned != 2) continue;
    // The closing bracket is printed here, so seed_line has to supply the opening one.
    print(row.seed_line, stock.seed_count, ")\n");
    any = true;
  }
  if (!any) print("  (none)\n");
  print("\n");
}
