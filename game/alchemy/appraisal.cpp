// Appraising a satchel reagent's quality and a potion's properties in tiers, over the shared appraisal roll.
#include "alchemy/appraisal.h"

#include <string>
#include <string_view>

#include "alchemy/alchemy_links.h"
#include "alchemy/alchemy_state.h"
#include "alchemy/appraisal_roll.h"
#include "alchemy/listings.h"
#include "alchemy/reagents.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/item_pools.h"

namespace {

// The shared appraisal roll with the alchemy terms.
int roll() {
  // Must be raised before every roll, because appraisal_roll_calc() sets it back to 1 once it has
  // added the alchemy terms.
  appraisal.alchemy_appraisal = 2;
  appraisal_roll_calc();
  return appraisal.appraisal_roll;
}
void timing(int tier) {
  // appraisal_timing() takes no argument and reads the tier from the shared state, so the tier is
  // stored first. It stays there after the wait.
  appraisal.appraisal_tier = tier;
  appraisal_timing();
}
void failed() { appraisal_failed(); }
void train(int reference) { alchemy_links().train_appraisal(reference); }

// Compares the typed line exactly, number included, and goes herb by herb, crushed slots before
// powdered ones. A slot is returned whether or not the player holds it, so the caller must test
// that. The pointer leads into forage_items, so changes through it last. Null means no slot has
// that name.
ForageItemRecord* slot_by_full_name(const std::string& line) {
  for (HerbMortarSet& set : forage_items.herbs)
    for (auto* slots : {&set.crushed_slots, &set.powdered_slots})
      for (ForageItemRecord& slot : *slots)
        if (slot.full_name == line) return &slot;
  return nullptr;
}

std::string yes_no(bool yes) { return yes ? "Yes" : "No"; }

// The readouts, one per property, each opening its own line.
struct Readout {
  std::string_view label;
  // A plain function pointer: the lambdas capture nothing, so they convert to it and the tables
  // can be constexpr.
  std::string (*value)(const PotionRecord&);
};

constexpr Readout tier1_readouts[] = {
    {"\nHealth restored = ", [](const PotionRecord& p) { return std::to_string(p.health_restored); }},
    {"\nStamina restored = ", [](const PotionRecord& p) { return std::to_string(p.stamina_restored); }},
    {"\nMana restored = ", [](const PotionRecord& p) { return std::to_string(p.mana_restored); }},
    {"\nAntidote = ", [](const PotionRecord& p) { return yes_no(p.antidote == 2); }},
};
constexpr Readout tier2_readouts[] = {
    {"\nPoison = ", [](const PotionRecord& p) { return yes_no(p.poison == 2); }},
    {"\nPoison damage = ", [](const PotionRecord& p) { return std::to_string(p.coating_damage); }},
    {"\nHoly Oil = ", [](const PotionRecord& p) { return yes_no(p.holy_oil == 2); }},
    {"\nHoly Oil Damage = ",
     [](const PotionRecord& p) {
       // This value ends its own line, because the tier 3 heading that may follow opens without a
       // newline.
       return p.holy_oil == 2 ? std::to_string(p.coating_damage) + "\n" : std::string("N/A\n");
     }},
};
constexpr Readout tier3_readouts[] = {
    {"\nQuality = ", [](const PotionRecord& p) { return std::to_string(p.quality); }},
    {"\nDuration = ", [](const PotionRecord& p) { return std::to_string(p.duration); }},
    {"\nCharges = ", [](const PotionRecord& p) { return std::to_string(p.charges); }},
    {"\nValue = ", [](const PotionRecord& p) { return std::to_string(p.value); }},
};

// N comes from the table itself, so a row can be added without changing a count.
template <std::size_t N>
void readouts(const PotionRecord& p, const Readout (&rows)[N]) {
  for (const Readout& r : rows) print(r.label, r.value(p));
}

// The bands above 3 % of the value: the tier's upper bound and its training share.
struct TierRow {
  double upper;  // share of the value; the last tier has none
  double training_share;
};
// Row n - 1 belongs to tier n. The 0.0 is never compared, since the tier search stops at 4 before
// reading it.
constexpr TierRow tier_rows[] = {{0.05, 0.05}, {0.07, 0.07}, {0.09, 0.09}, {0.0, 0.09}};

// Readouts are cumulative: a tier prints its own block after those of the lower tiers. Training
// comes first and takes the value share divided by 2.5 and cut to a whole number: a potion worth
// 200 at tier 2 gives 14, then 5.
void tier_text(const PotionRecord& p, int tier, int training_value) {
  train(static_cast<int>(training_value / 2.5));
  print(dye_light_yellow("You appraise the "), p.name, dye_light_yellow(" and discover the following;"));
  readouts(p, tier1_readouts);
  print("\n");
  if (tier < 2) return;
  print(dye_light_yellow("\nWith your higher appraisal skill you can also determine the following;"));
  readouts(p, tier2_readouts);
  if (tier < 3) return;
  print(dye_light_yellow("With your high appraisal skill you have determined the best you can from the item;"));
  readouts(p, tier3_readouts);
  if (tier < 4) return;
  print(dye_light_yellow("\nYou can not determine more yet, wait for a future expansion.\n"));
}

// For a value of 200 the bounds are 6, 10, 14 and 18: a roll of 6 fails, 7 to 10 reach tier 1, 11
// to 14 tier 2, 15 to 18 tier 3, and 19 or more tier 4. A roll equal to a bound stays below it.
// With a value of 0 the bounds all fall to 0, so a roll of 1 reaches tier 4.
void potion_appraisal_tiers(const PotionRecord& p) {
  const int r = roll();
  const double v = p.value;
  if (r <= v * 0.03) return failed();
  int tier = 1;
  while (tier < 4 && r > v * tier_rows[tier - 1].upper) ++tier;
  // The wait runs before the findings are printed, and both use the same tier.
  timing(tier);
  tier_text(p, tier, static_cast<int>(v * tier_rows[tier - 1].training_share));
}

void appraise_reagent(ForageItemRecord& slot) {
  // A slot marked as owned has its location brought into line before the test below, so an owned
  // reagent is not refused for an outdated location.
  if (slot.owned == 2) slot.location = "in satchel";
  if (slot.location != "in satchel") return print("You do not have this item in your alchemy satchel.\n");
  // The roll is made here, after the satchel test, so a refusal uses no die and leaves the alchemy
  // flag alone. Quality 47 gives 18.8: a roll of 18 fails and 19 succeeds.
  if (slot.quality * 0.4 >= roll()) return failed();
  // Reagents have no ladder of their own, so a success uses the waiting time of tier 2.
  timing(2);
  train(static_cast<int>(slot.quality * 0.2));
  print(dye_light_yellow("You appraise the item and discover the following;\n"), "Quality = ", slot.quality, "\n");
}

}  // namespace

void appraise_herbs() {
  print("Which herbs do you want to appraise? They must be in your alchemy satchel.\n", dye_grey("Type "),
        dye_yellow("crushed <herb type> <number>"), dye_grey(".\n"), dye_grey("Or "),
        dye_yellow("powdered <herb type> <number>"), dye_grey(".\n"), dye_light_purple(">"));
  const std::string line = platform::console().read_line();
  if (ForageItemRecord* slot = slot_by_full_name(line)) return appraise_reagent(*slot);
  print("You did not appraise a herb.\n");
  // Reached just for a line that names no slot. An empty slot's refusal and a failed roll leave
  // the clock as it is.
  --calendar.clock_minutes;
}

void appraise_potion() {
  // No exit of this function lowers the flag again; the command row does so after the return.
  alchemy_state.in_potion_appraisal = 2;
  print("Which potion do you want to appraise?", "\nType in the ", dye_yellow("<potions name>"), ". Type ",
        dye_yellow("?potions"), " to see your available potions.\n", "Type ", dye_yellow("cancel"),
        " if you do not want to appraise a potion.\n");
  // An unknown name or a look at the pouch asks again. Cancel, or a name that belongs to a slot,
  // ends the dialogue, even when that slot is empty.
  for (;;) {
    print(dye_yellow(">"));
    const std::string line = platform::console().read_line();
    if (line == "cancel") return;
    if (line == "?potions") {
      list_potion_pouch();
      continue;
    }
    // The first slot with the typed name decides. If it is empty, a later slot of the same name is
    // not looked at.
    for (const PotionRecord& p : potion_slots) {
      if (p.name != line) continue;
      if (p.slot_state == 2) return potion_appraisal_tiers(p);
      return print("This item is not in your inventory.\n");
    }
    print("You do not have a potion named that.\n");
  }
}
