// "check wagon": the farmers wagon's crops, weed killer and water, with the wagon's crop caps applied.
#include "farming/crop_texts.h"
#include "farming/farm_state.h"
#include "farming/farming.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/mounts.h"

namespace {

// Lists what the farmers wagon holds, provided it stands where the player is. The caps are applied
// first and change the stored counts, so the crops printed are what is really left. When both
// flags are 2, the cap of 300 comes first and 500 then changes nothing.
void cap_wagon_crop_counts() {
  for (auto [flag, cap] : {std::pair{0, 300}, std::pair{1, 500}}) {
    if (farms.wagon_cap_flags[static_cast<std::size_t>(flag)] != 2) continue;
    for (CropStock& stock : farms.crop_stock)
      if (stock.wagon_count > cap) stock.wagon_count = cap;
  }
}

bool print_count(std::string_view text, int count) {
  if (count <= 0) return false;
  print(text, count, "\n");
  return true;
}

}  // namespace

void check_wagon() {
  if (farmer_wagon1.location != world.location) {
    print("Your farmers wagon needs to be in the same location as you.\n");
    return;
  }
  print(dye_light_yellow("\n=== "), dye_light_blue("Farmer Wagon Contents"), dye_light_yellow(" === \n"));
  cap_wagon_crop_counts();
  bool any = false;
  // print_count prints nothing for a count of 0 or less and returns false. The |= always evaluates
  // its right side, so later lines are still printed once one has been found.
  for (const CropRow& row : crop_rows()) any |= print_count(row.wagon_line, stock_of(row.crop).wagon_count);
  any |= print_count("  Weed Killer       x", farms.weed_killer_count);
  any |= print_count("  Barrels of Water       x", farms.water_barrels);
  if (!any) print("Your farmers wagon is empty.\n");
  print(dye_light_yellow("=============================\n\n"));
}
