// "weed field" and "apply weed killer": the refusals, the question, a stroke with the coated tools and its result.
#include "farming/weeding.h"

#include "farming/farm_state.h"
#include "farming/farm_work.h"
#include "farming/farming.h"
#include "text/coloured_text.h"
#include "world/answer_line.h"
#include "world/calendar.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Fights the weeds of a field with the held farming tools. weed_field runs the refusals and asks
// for the kind, and weed_attack spends the labour and then strikes with whatever coating
// apply_weed_killer has left on the tools. weed_result turns the remaining health into a message,
// a new damage band and training; the spell shares it along with ask_which_weeds. In a patch,
// present is 2 while weeds grow and 1 once they are gone.
bool has_weeds(int farm) {
  return weed_patch(farm, normal_weeds).present == 2 || weed_patch(farm, exoria_weeds).present == 2;
}

void weeding_labour() {
  dotted_pauses(7);
  calendar.clock_minutes += 40;
  player.stamina -= 35;
  if (player.stamina < 0) player.stamina = 0;
}

void weed_attack(int farm, const WeedKindRow& row) {
  print(row.stroke_line);
  weeding_labour();
  WeaponRecord* tools = held_farming_tools();
  if (tools == nullptr) return;
  // A stroke without coating has already cost its 40 minutes and 35 stamina, but takes nothing
  // from the weeds.
  if (tools->coating_duration <= 0) {
    print(row.no_coating_line);
    tools->coating_damage = 0;
    return;
  }
  weed_patch(farm, row.kind).health -= tools->coating_damage;
  tools->coating_duration -= 1;
  weed_result(farm, row.kind);
}

}  // namespace

const WeedKindRow* ask_which_weeds(int farm, std::string_view opening) {
  const bool normal = weed_patch(farm, normal_weeds).present == 2;
  const bool exoria = weed_patch(farm, exoria_weeds).present == 2;
  print(opening);
  if (normal) print(dye_yellow("normal"), " weeds?");
  // The exoria line brings its own newline, so this one is needed when normal weeds stand alone.
  // With both kinds the question reads "normal weeds? Or exoria weeds?" on one line.
  if (normal && !exoria) print("\n");
  if (normal && exoria) print(" Or ");
  if (exoria) print(dye_yellow("exoria"), " weeds?\n");
  print(dye_grey("Or type "), dye_yellow("back"), dye_grey(".\n"), dye_purple(">"));
  return weed_kind_for(read_command_answer());
}

// Expects the health to be lowered already. Weeds at 0 or less are cleared and the method returns
// before any training; otherwise 31 and up, 16 to 30, and 1 to 15 each have their own line. Weeds
// at 38 struck for 7 are left at 31 and still count as a lot.
void weed_result(int farm, WeedKind kind) {
  WeedPatch& patch = weed_patch(farm, kind);
  if (patch.health <= 0) {
    patch.health = 0;
    patch.damage = 0;
    patch.present = 1;
    print("You have destroyed the weeds, good job!\n");
    return;
  }
  const WeedKindRow& row = weed_kind_row(kind);
  if (patch.health >= 31) {
    print("You did some damage but there are a lot more weeds.\n");
  } else if (patch.health >= 16) {
    print("You did some damage but there are plenty more weeds.\n");
  } else {
    print(row.small_amount_line);
  }
  band_weed_damage(patch, kind);
  train_farming_against(row.farming_difficulty);
}

void weed_field() {
  if (calendar.clock_hours >= 20 || calendar.clock_hours < 7) {
    print("It is too dark to tend to anything, try tomorrow.\n");
    return;
  }
  if (player.stamina < 35) {
    print("You do not have enough stamina to tend to anything.\n");
    return;
  }
  if (!farming_tools_in_main_hand()) {
    print("You need farming tools in your main hand to do some weeding.\n");
    return;
  }
  const int farm = farm_here();
  if (farm < 0) return;
  if (!has_weeds(farm)) {
    print("There are no weeds here.\n");
    return;
  }
  if (const WeedKindRow* row = ask_which_weeds(farm, "Do you want to weed out the ")) weed_attack(farm, *row);
}

void apply_weed_killer() {
  if (!farming_tools_in_main_hand()) {
    print("You need farming tools in your main hand to apply weed killer.\n");
    return;
  }
  if (farms.weed_killer_count <= 1) {
    print("You do not have any weed killer.\n");
    return;
  }
  print("You apply some weed killer to your farming tools.\n");
  for (std::string_view id : {"farming tools 1a", "farming tools 1b", "farming tools 1c"}) {
    WeaponRecord* tools = find_by_id(weapons, id);
    if (tools == nullptr || tools->location != "in main hand") continue;
    // The values are set, not added, so coating tools that still have 2 strokes left gives 4, not
    // 6. Each coated stroke then takes 7 health.
    tools->coating_duration = 4;
    tools->coating_damage = 7;
  }
  calendar.clock_minutes += 5;
}
