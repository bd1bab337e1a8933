// The reagent pool's state, its names and base qualities, and the counts other subsystems take from it.
#include "alchemy/reagents.h"

#include <stdexcept>

#include "alchemy/alchemy.h"
#include "platform/state.h"

namespace {

// Indexed by HerbForm, so the order must match the enum. The trailing spaces let a herb's name be
// joined on directly or cut off again.
constexpr std::array<std::string_view, herb_form_count> form_words{"", "lightly dried ", "medium dried ",
                                                                   "heavily dried "};

// The fresh pool must come first, as it would wipe the names and qualities. The two init calls
// write to forage_items and not through the parameter, so pool has to be that same object.
void build_forage_items(ForageItemPool& pool) {
  pool = ForageItemPool{};
  init_reagent_qualities();
  init_reagent_names();
}

// The form record a name like "lightly dried crimson vine" names, or none.
ForageItemRecord* form_by_name(std::string_view item) {
  for (int f = 0; f < herb_form_count; ++f) {
    const std::string_view word = form_words[f];
    // The raw form's word is empty and fits any item, so the whole text is first tried as a herb.
    // "lightly dried crimson vine" fails there, then matches the second word and leaves "crimson
    // vine" to look up.
    if (!item.starts_with(word)) continue;
    const int herb = herb_index(item.substr(word.size()));
    if (herb >= 0) return &forage_items.herbs[herb].forms[f];
  }
  return nullptr;
}

}  // namespace

BRV_STATE_INIT(ForageItemPool, forage_items, build_forage_items)

int herb_index(std::string_view name) {
  for (int i = 0; i < herb_count; ++i)
    if (herb_rows[i].name == name) return i;
  return -1;
}

// For names that must exist: an unknown herb throws, where the count routines below treat it as
// none held.
HerbMortarSet& herb_set(std::string_view name) {
  const int i = herb_index(name);
  if (i < 0) throw std::logic_error("unknown herb: " + std::string(name));
  return forage_items.herbs[i];
}

// Picks the flag through member pointers listed in HerbForm order, and returns a reference so that
// callers can set it.
int& HerbMortarSet::placed(HerbForm f) {
  constexpr std::array<int HerbMortarSet::*, herb_form_count> flags{
      &HerbMortarSet::placed_fresh, &HerbMortarSet::placed_lightly_dried, &HerbMortarSet::placed_medium_dried,
      &HerbMortarSet::placed_heavily_dried};
  return this->*flags[static_cast<int>(f)];
}

std::string_view herb_form_word(HerbForm form) { return form_words[static_cast<int>(form)]; }

// Each step of drying adds 10 to the herb's raw quality, so a raw 10 gives 10, 20, 30 and 40.
void init_reagent_qualities() {
  for (int h = 0; h < herb_count; ++h)
    for (int f = 0; f < herb_form_count; ++f)
      forage_items.herbs[h].forms[f].base_quality = herb_rows[h].raw_quality + 10 * f;
}

// Numbers run from 1 while indices run from 0, so the last of the eleven slots ends in " 11".
void init_crush_slot_names() {
  for (int h = 0; h < herb_count; ++h) {
    HerbMortarSet& set = forage_items.herbs[h];
    const std::string herb(herb_rows[h].name);
    for (int s = 0; s < slots_per_form; ++s) {
      set.crushed_slots[s].full_name = "crushed " + herb + " " + std::to_string(s + 1);
      set.powdered_slots[s].full_name = "powdered " + herb + " " + std::to_string(s + 1);
    }
  }
}

// All slots of one form share the short name; only the full name carries the number. The roses are
// not named here and keep the default text.
void init_reagent_names() {
  init_crush_slot_names();
  for (int h = 0; h < herb_count; ++h) {
    HerbMortarSet& set = forage_items.herbs[h];
    const std::string herb(herb_rows[h].name);
    for (int f = 0; f < herb_form_count; ++f) set.forms[f].name = std::string(form_words[f]) + herb;
    for (ForageItemRecord& slot : set.crushed_slots) slot.name = "crushed " + herb;
    for (ForageItemRecord& slot : set.powdered_slots) slot.name = "powdered " + herb;
  }
}

// Location is worked out from owned alone, so whatever it held before, such as "in mortar", is
// replaced.
void place_reagent_slots_after_load() {
  for (HerbMortarSet& set : forage_items.herbs) {
    for (auto* slots : {&set.crushed_slots, &set.powdered_slots})
      for (ForageItemRecord& slot : *slots) slot.location = slot.owned == 2 ? "in satchel" : "nowhere";
  }
}

int forage_item_count(std::string_view item) {
  const ForageItemRecord* record = form_by_name(item);
  return record ? record->count : 0;
}

// Does nothing for an unknown name or an empty stock, so the count does not drop below zero.
void use_forage_item(std::string_view item) {
  ForageItemRecord* record = form_by_name(item);
  if (record && record->count > 0) --record->count;
}

// The name may carry a drying word, in which case that form's count goes up and not the raw one's.
void add_forage_herb(std::string_view herb) {
  if (ForageItemRecord* record = form_by_name(herb)) ++record->count;
}

int raw_herb_count(std::string_view herb) { return forage_item_count(herb); }

// Taking more than is held empties the stock: 3 held and 5 taken leaves 0.
void take_raw_herbs(std::string_view herb, int count) {
  if (ForageItemRecord* record = form_by_name(herb)) record->count = record->count > count ? record->count - count : 0;
}
