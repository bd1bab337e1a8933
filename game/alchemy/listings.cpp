// The reagent listings: the foraging pouch, the dried herbs, the alchemy satchel and the potion pouch.
#include "alchemy/listings.h"

#include <array>
#include <string>

#include "alchemy/alchemy.h"
#include "alchemy/alchemy_state.h"
#include "alchemy/reagents.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/item_pools.h"

namespace {

// A value filled with spaces on its right up to `width`, never cut.
std::string fill(std::string s, std::size_t width) {
  // The test is needed because the sizes are unsigned: for a string longer than the width the
  // subtraction would wrap to a huge count.
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

// The padding is coloured together with the bar, so a cell's width counts the bar and the spaces
// after it.
ColouredText frame(std::string_view s, std::size_t width) {
  return dye_light_yellow_string(fill(std::string(s), width));
}

// The three other listings' words, left out while the mortar asks for its herb.
void other_listings_hint(std::string_view first) {
  if (alchemy_state.in_mortar_dialogue != 1) return;
  print(dye_grey("Type the different commands to see your other alchemical reagents, "), dye_yellow(first),
        dye_grey(", "), dye_yellow("?satchel"), dye_grey(", "), dye_yellow("?potions"), dye_grey(".\n"));
}

constexpr std::string_view forage_frame = "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n";
constexpr std::string_view dried_frame = "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n";
// Both sizes include the newline, so the pouch frame is 41 characters wide on screen.
static_assert(forage_frame.size() == 42 && dried_frame.size() == 48);

void forage_row(std::string_view label, int count) {
  if (count <= 0) return;
  // The cells add up to the frame's 41 characters: 7 + 18 + 8 + 7 + 1. Since fill never cuts, a
  // label longer than 18 would push the bars out of line; the longest herb name has 15.
  print(frame("|", 7), dye_light_blue_string(fill(std::string(label), 18)), frame("||", 8),
        fill(std::to_string(count), 7), dye_light_yellow("|\n"));
}

// The satchel names the slots in this order: duskfern third, not eighth as in the herb order.
constexpr std::array<std::string_view, herb_count> satchel_herb_order{
    "thornwick herbs", "meadowcress", "duskfern",    "valebloom",    "sunthistle",  "gloomwort",    "moldspike",
    "fetid root",      "barkmallow",  "starpetal",   "crimson vine", "mistbloom",   "saffron moss", "frostneedle",
    "pinewort",        "stonebloom",  "seaspume",    "tidekelp",     "brineshroom", "coralwort",    "grasswhistle",
    "plainsage",       "windreed",    "steppebloom", "cliffmoss",    "ridgepine",   "cragthistle",  "peakroot"};

// One index serves both this list and forage_items.roses, so these names must keep the order of
// the rose records.
constexpr std::array<std::string_view, 4> listed_roses{"red rose", "white rose", "blue rose", "black rose"};

// The colour codes of the potion pouch's eleven groups of five slots.
constexpr std::array<std::string_view, 11> potion_group_colours{"r", "lr", "b", "lb", "g", "lg",
                                                                "y", "ly", "p", "lp", "e"};
// Ties the colour list to the pool size, so that dividing a slot index by the slots per kind
// cannot run past the last colour.
static_assert(potion_group_colours.size() * potion_slots_per_kind == std::tuple_size_v<PotionPool>);

// A line of help and the test that decides whether it is shown. The test is called each time the
// pouch is listed, so the hints follow the dialogue the player is in.
struct PotionHint {
  bool (*shown)();
  std::string_view lead;
  std::string_view word;
};

// Needs both dialogue flags at 1, so the general hints cannot appear beside the appraisal or
// combat hint, which each need their own flag at 2.
bool outside_dialogues() {
  return world.help_text == 2 && alchemy_state.in_potion_appraisal == 1 && alchemy_state.combat_potion_dialogue == 1;
}

constexpr PotionHint potion_hints[] = {
    {outside_dialogues, "To use a potion type ", "use potion"},
    {outside_dialogues, "To appraise a potion ensure you are at the main (purple) prompt and then type ",
     "appraise potion"},
    {[] { return alchemy_state.in_potion_appraisal == 2; }, "To appraise a potion type in the ", "<potion name>"},
    {[] { return alchemy_state.combat_potion_dialogue == 2; }, "To use a potion type in the ", "<potion name>"},
};

}  // namespace

void list_forage_pouch() {
  print(dye_light_yellow(forage_frame), frame("|", 7), fill("Forage Items", 18), frame("||", 6), fill("Amount", 9),
        dye_light_yellow("|\n"), dye_light_yellow(forage_frame), frame("|", 25), frame("||", 15),
        dye_light_yellow("|\n"));
  // The same index reads the name and the count, so the herb records must stand in the order of
  // herb_rows. Only the raw form is listed here; the dried forms have their own listing.
  for (int h = 0; h < herb_count; ++h) forage_row(herb_rows[h].name, forage_items.herbs[h].form(HerbForm::raw).count);
  for (std::size_t r = 0; r < listed_roses.size(); ++r) forage_row(listed_roses[r], forage_items.roses[r].count);
  print(dye_light_yellow(forage_frame));
  other_listings_hint("?dried");
}

void list_dried_alchemy_items() {
  print(dye_light_yellow(dried_frame), frame("||", 7), fill("Dried Alchemy Items", 28), frame("|", 3),
        fill("Amount", 8), dye_light_yellow("||\n"), dye_light_yellow(dried_frame), frame("||", 35), frame("|", 11),
        dye_light_yellow("||\n"));
  // Rows are grouped by herb, from lightly to heavily dried, and forms with a count of zero or
  // less are left out. The label is the form's own name, not the herb's.
  for (const HerbMortarSet& set : forage_items.herbs) {
    for (HerbForm f : {HerbForm::lightly_dried, HerbForm::medium_dried, HerbForm::heavily_dried}) {
      const ForageItemRecord& form = set.form(f);
      if (form.count <= 0) continue;
      print(frame("||", 5), dye_light_blue_string(fill(form.name, 30)), frame("|", 6),
            fill(std::to_string(form.count), 5), dye_light_yellow("||\n"));
    }
  }
  print(dye_light_yellow(dried_frame));
  other_listings_hint("?forage");
}

void list_alchemy_satchel() {
  // Looks each herb up by name because this order differs from the one the records are stored in.
  // Within a herb the output goes slot by slot, crushed before powdered: crushed 1, powdered 1,
  // crushed 2 and so on.
  for (std::string_view herb : satchel_herb_order) {
    const HerbMortarSet& set = herb_set(herb);
    for (int s = 0; s < slots_per_form; ++s) {
      for (const ForageItemRecord* slot : {&set.crushed_slots[s], &set.powdered_slots[s]})
        if (slot->owned == 2) print(dye_yellow_string(slot->full_name), ".\n");
    }
  }
  print("\n");
}

void list_potion_pouch() {
  print(dye_default("Inside your potion pouch you have;\n"));
  for (const PotionHint& hint : potion_hints)
    if (hint.shown()) print(dye_grey(hint.lead), dye_yellow(hint.word), dye_grey(".\n"));
  for (std::size_t i = 0; i < potion_slots.size(); ++i) {
    const PotionRecord& slot = potion_slots[i];
    // Only slots in state 2 are listed. The colour follows from the position, not from the potion:
    // slot 12 gives 12 / 5 = 2, the third code, "b". A potion must therefore stay within its
    // kind's group of five.
    if (slot.slot_state == 2) print(coloured(slot.name, potion_group_colours[i / potion_slots_per_kind]), ".\n");
  }
  print("\n");
}
