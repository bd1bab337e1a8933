// The mortar command and the crush loop: one routine over the chosen herb's set for all 28 herbs.
#include "alchemy/mortar.h"

#include "alchemy/alchemy.h"
#include "alchemy/alchemy_links.h"
#include "alchemy/alchemy_state.h"
#include "alchemy/listings.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Turns a typed herb form into a crushed or powdered reagent. use_mortar finds the form, sets its
// placed flag to 2 and takes one portion; crush_loop then reserves a slot and adds to the batch
// quality with every "crush" until the player stops or the herbs are ruined. The placed flag
// decides which slot array the helpers work on, so it has to be set before mortar_add and cleared
// after crush_success. A slot's location moves from "nowhere" to "in mortar" and on to "in
// satchel", or back to "nowhere".
constexpr HerbForm all_forms[] = {HerbForm::raw, HerbForm::lightly_dried, HerbForm::medium_dried,
                                  HerbForm::heavily_dried};

// The index comes from pointer distance, so the set must be an element of forage_items.herbs and
// not a copy, and herb_rows must keep the same order as that array.
const HerbRow& row_of(const HerbMortarSet& set) { return herb_rows[&set - forage_items.herbs.data()]; }

std::string_view label_of(const HerbMortarSet& set) {
  const HerbRow& row = row_of(set);
  return row.label.empty() ? row.name : row.label;
}

// The slots the placed form fills: crushed for a fresh herb (tested first), powdered for any dried form; none when
// nothing is placed.
std::array<ForageItemRecord, slots_per_form>* placed_slots(HerbMortarSet& set) {
  if (set.placed_fresh == 2) return &set.crushed_slots;
  if (set.dried_placed()) return &set.powdered_slots;
  return nullptr;
}

void powdered_developer_lines(const HerbMortarSet& set) {
  if (world.gm_mode != 1) return;
  const std::string label(label_of(set));
  for (int s = 0; s < 3; ++s) {
    print(dye_purple_string(label + " powdered 1" + static_cast<char>('a' + s) + " = "), set.powdered_slots[s].location,
          "\n");
  }
}

// A flag is 2 while its form is in the mortar and 1 once it is out. The three dried flags are
// reset together, so the caller needn't know which one was set.
void clear_placed_flags(HerbMortarSet& set) {
  if (set.placed_fresh == 2) {
    set.placed_fresh = 1;
  } else if (set.dried_placed()) {
    set.placed_lightly_dried = set.placed_medium_dried = set.placed_heavily_dried = 1;
  }
}

void give_portion_back(HerbMortarSet& set) {
  print("You empty out the mortar and put the pestle down.\n");
  const std::string herb(row_of(set).name);
  for (HerbForm f : all_forms) {
    // mortar_choice must still hold the name typed in use_mortar, because it picks the form whose
    // count goes back up.
    if (set.form(f).name != alchemy_state.mortar_choice) continue;
    ++set.form(f).count;
    const std::string_view word = f == HerbForm::raw ? "uncrushed " : herb_form_word(f);
    print("You retrieve some ", word, herb, ".\n");
    break;
  }
  mortar_empty(set);
  clear_placed_flags(set);
}

void finish_batch(HerbMortarSet& set) {
  print("You empty out the mortar and put the pestle down.\n");
  // This must come before the quality is zeroed and the flags are cleared, since it copies the
  // batch quality into the slot and finds the slot array by the flags.
  crush_success(set);
  set.mortar_batch.quality = 0;
  const std::string herb(row_of(set).name);
  if (set.placed_fresh == 2) {
    print("You retrieve some crushed ", herb, ".\n");
    set.placed_fresh = 1;
  } else if (set.dried_placed()) {
    clear_placed_flags(set);
    print("You retrieve some powdered ", herb, ".\n");
  }
}

// One "crush"; true when the herbs were ruined and the run ends.
bool crush_once(HerbMortarSet& set) {
  print("You grind down on the herbs with the pestle.");
  ++calendar.clock_minutes;
  timed_pause(1, [] { print("."); });
  timed_pause(1, [] { print("."); });
  timed_pause(1, [] { print(".\n"); });
  // Each term is divided as an integer by itself, so a skill of 4 adds nothing and 5 adds 1. A
  // roll of 7 with no skill, station or wisdom gives 7 + 1 = 8.
  alchemy_state.crush_quality_step = platform::rand() % 8 + player.skill_alchemy / 5 +
                                     alchemy_station.alchemy_station_level / 5 + player.wis_bonus / 2 + 1;
  if (world.gm_mode == 1) print(dye_purple("crush quality step added = "), alchemy_state.crush_quality_step, "\n");
  crush_quality_step_apply(set);
  // crush_quality_step_apply signals ruined herbs with a 2. It has freed the slot but left the
  // placed flags, so both the signal and the flags are reset here for the next batch.
  if (alchemy_state.herbs_mushed != 2) return false;
  alchemy_state.herbs_mushed = 1;
  clear_placed_flags(set);
  return true;
}

// The placed form and its herb for a typed name, or none.
struct Placed {
  HerbMortarSet* set = nullptr;
  HerbForm form = HerbForm::raw;
};

// The name must match exactly, capitals included. With no match the set pointer stays null, and
// the form then means nothing.
Placed form_named(std::string_view answer) {
  for (HerbMortarSet& set : forage_items.herbs)
    for (HerbForm f : all_forms)
      if (set.form(f).name == answer) return {&set, f};
  return {};
}

bool has_free_slot(const std::array<ForageItemRecord, slots_per_form>& slots) {
  for (const ForageItemRecord& slot : slots)
    if (slot.location == "nowhere") return true;
  return false;
}

constexpr std::string_view slots_full_line =
    "You can't crush anymore herbs of this type at this time, you need to use some up.\n";

}  // namespace

// The placed flag must already be set, otherwise this returns false without a message. A single
// slot is reserved per batch.
bool mortar_add(HerbMortarSet& set) {
  auto* slots = placed_slots(set);
  if (!slots) return false;
  bool reserved = false;
  for (ForageItemRecord& slot : *slots) {
    if (slot.location != "nowhere") continue;
    slot.location = "in mortar";
    reserved = true;
    break;
  }
  if (!reserved) print(slots_full_line);
  if (slots == &set.powdered_slots) powdered_developer_lines(set);
  return reserved;
}

void crush_quality_step_apply(HerbMortarSet& set) {
  if (!placed_slots(set)) return;
  int& batch = set.mortar_batch.quality;
  batch += alchemy_state.crush_quality_step;
  if (world.gm_mode == 1) print(dye_purple("quality = "), batch, "\n");
  // The perfect crush needs a base quality below skill minus 10. For a base of 10, skill 21 gives
  // 11 and succeeds, while skill 20 gives 10 and doesn't.
  const int perfect_below = player.skill_alchemy - 10;
  for (HerbForm f : all_forms) {
    if (set.placed(f) == 2 && set.form(f).base_quality < perfect_below) {
      // The batch is set to the base whatever the sum was, and the return skips the check for
      // mushed herbs, so a perfect crush can't overshoot.
      batch = set.form(f).base_quality;
      print("You have crushed the herbs perfectly.\n");
      return;
    }
  }
  for (HerbForm f : all_forms) {
    // Reaching the base exactly is still good: with a base of 10, 8 + 2 is kept and 8 + 3 is
    // mushed.
    if (set.placed(f) == 2 && batch > set.form(f).base_quality) {
      print("You have mushed the herbs too much, it is useless like this. You discard the herbs.\n");
      mortar_empty(set);
      alchemy_state.herbs_mushed = 2;
    }
  }
  if (alchemy_state.herbs_mushed != 2) alchemy_links().train_alchemy();
}

void crush_success(HerbMortarSet& set) {
  auto* slots = placed_slots(set);
  if (!slots) {
    print(dye_red("error in crushed success"), "\n");
    return;
  }
  for (ForageItemRecord& slot : *slots) {
    if (slot.location != "in mortar") continue;
    slot.location = "in satchel";
    slot.owned = 2;
    // Wisdom counts twice here, on top of its share in every step: a perfect batch of 10 with a
    // bonus of 2 is stored as 14.
    slot.quality = set.mortar_batch.quality + 2 * player.wis_bonus;
    if (world.gm_mode == 1) print("quality = ", slot.quality, "\n");
  }
  if (slots == &set.powdered_slots) powdered_developer_lines(set);
}

// Goes through both arrays without looking at the placed flags, and leaves finished reagents in
// the satchel alone.
void mortar_empty(HerbMortarSet& set) {
  for (auto* slots : {&set.crushed_slots, &set.powdered_slots})
    for (ForageItemRecord& slot : *slots)
      if (slot.location == "in mortar") slot.location = "nowhere";
}

void clear_herbs() {
  for (int s = 0; s < 3; ++s) forage_items.herbs[0].powdered_slots[s].location = "nowhere";
  print("herbs cleared\n");
}

void crush_loop(HerbMortarSet& set) {
  set.mortar_batch.quality = 0;
  mortar_add(set);
  for (;;) {
    print("Do you wish to ", dye_yellow("crush"), " the herbs or ", dye_yellow("stop"), "?\n", dye_light_yellow(">"));
    const std::string line = platform::console().read_line();
    if (line == "stop") {
      // A batch still at zero has not been worked, so the portion goes back to the pouch; anything
      // above zero becomes a reagent.
      if (set.mortar_batch.quality <= 0) {
        give_portion_back(set);
      } else {
        finish_batch(set);
      }
      return;
    }
    if (line == "crush") {
      if (crush_once(set)) return;
      continue;
    }
    if (world.gm_mode != 1) continue;
    if (line == "loc test") print(set.crushed_slots[0].location, "\n");
    return;
  }
}

void use_mortar() {
  // Makes the dried listing leave out its own hint while this question is open.
  alchemy_state.in_mortar_dialogue = 2;
  for (;;) {
    print("Which herbs do you want to place in the mortar?\n",
          dye_grey("Type the different commands to see your other alchemical reagents, "), dye_yellow("?forage"),
          dye_grey(", "), dye_yellow("?dried"), dye_grey(".\n"), dye_light_yellow(">"));
    alchemy_state.mortar_choice = platform::console().read_line();
    // Every answer costs 30 seconds and a listing 6 more, so one listing followed by a herb name
    // takes 36 + 30 = 66.
    calendar.clock_seconds += 30;
    if (alchemy_state.mortar_choice == "?forage" || alchemy_state.mortar_choice == "?dried") {
      calendar.clock_seconds += 6;
      alchemy_state.mortar_choice == "?forage" ? list_forage_pouch() : list_dried_alchemy_items();
      continue;
    }
    break;
  }
  const Placed placed = form_named(alchemy_state.mortar_choice);
  if (!placed.set) return;
  ForageItemRecord& form = placed.set->form(placed.form);
  if (form.count <= 0) {
    print("You do not have any ", form.name, ".\n");
    return;
  }
  const bool fresh = placed.form == HerbForm::raw;
  // Checked before the flag is set and the portion taken, so a refusal changes neither.
  if (!has_free_slot(fresh ? placed.set->crushed_slots : placed.set->powdered_slots)) {
    print(slots_full_line);
    return;
  }
  placed.set->placed(placed.form) = 2;
  --form.count;
  print(mortar_placement_line(row_of(*placed.set).name, placed.form), "\n");
  crush_loop(*placed.set);
}
