// Selecting an item word's record, the check that it is in a hand, and the look, tap and hug printers.
#include "items/held_items.h"

#include <string>

#include "items/item_instances.h"
#include "text/coloured_text.h"
#include "world/player.h"

namespace {

// Turns a typed item word into a current record and prints that record's look, tap or hug text if
// the player holds the item. The word's table row gives a category and an id stem; selection
// points the category's global pointer at the first record, and the check and the printers read it
// from there. Selection therefore has to come before the check.
const ItemWordRow* find_word(std::string_view word) {
  for (const ItemWordRow& row : item_word_table()) {
    if (row.word == word) return &row;
  }
  return nullptr;
}

// Calls f with the record the category's current-item pointer designates; false when it is unset.
template <class F>
bool with_current(ItemCategory category, F&& f) {
  using item_detail::call_on;
  // Each category has its own record type, so f must accept all of them. It is not called when the
  // pointer is unset.
  switch (category) {
    case ItemCategory::weapon: return call_on(weapon1, f);
    case ItemCategory::armour: return call_on(armour1, f);
    case ItemCategory::shield: return call_on(shield1, f);
    case ItemCategory::weapon_container: return call_on(weapon_containers1, f);
    case ItemCategory::container: return call_on(container1, f);
    case ItemCategory::light_source: return call_on(light_source1, f);
    case ItemCategory::healing_item: return call_on(healing_item1, f);
    case ItemCategory::lockpick: return call_on(lockpick1, f);
    case ItemCategory::junk: return call_on(junk1, f);
    case ItemCategory::jewellery: return call_on(jewellery1, f);
    case ItemCategory::clothes: return call_on(clothes1, f);
    case ItemCategory::recipe: return call_on(recipe1, f);
    case ItemCategory::chest: return call_on(chest1, f);
    case ItemCategory::gemstone: return call_on(gemstone1, f);
  }
  return false;
}

enum class Verb { look, tap, hug };

void print_held(ItemCategory category, Verb verb, std::string_view typed) {
  // The check has already printed its refusal, so there is nothing to add here.
  if (held_item_check(category, typed) != 2) return;
  with_current(category, [verb](const auto& record) {
    switch (verb) {
      // The description gets its newline here, while tap and hug texts are printed as they stand.
      case Verb::look: print(record.description, "\n"); break;
      case Verb::tap: print(record.tap_text); break;
      case Verb::hug: print(record.hug_text); break;
    }
  });
}

}  // namespace

std::optional<ItemCategory> select_item_record(std::string_view word) {
  const ItemWordRow* row = find_word(word);
  if (!row) return std::nullopt;
  // Builds a kind with a single instance from the row, so that words without an entry among the
  // item kinds can use the same lookup.
  const ItemKindRow kind{row->word, {}, row->item_name(), row->stem(), row->category, 1, false};
  // Letter 0 is the first record: "dagger" selects "dagger 1a" whichever dagger is held.
  with_instance(kind, 0, [](auto& record) { set_current(&record); });
  return row->category;
}

int held_item_check(ItemCategory category, std::string_view typed) {
  // Stays false when the category has no current record, which then ends in the refusal.
  bool held = false;
  with_current(category, [&held](const auto& record) {
    // Compares names, not records, so holding another instance of the same kind passes.
    held = player.main_hand == record.name || player.off_hand == record.name;
  });
  if (held) return 2;
  print("There is no " + std::string(typed) + " in your hands.\n");
  return 1;
}

void describe_held_item(ItemCategory category, std::string_view typed) { print_held(category, Verb::look, typed); }
void tap_held_item(ItemCategory category, std::string_view typed) { print_held(category, Verb::tap, typed); }
void hug_held_item(ItemCategory category, std::string_view typed) { print_held(category, Verb::hug, typed); }

void tap_item(std::string_view word) {
  // An unknown word gets the refusal below; a known word that is not held gets the one from the
  // check.
  if (const auto category = select_item_record(word)) {
    tap_held_item(*category, word);
  } else {
    print("You can't tap that.\n");
  }
}

void hug_item(std::string_view word) {
  if (const auto category = select_item_record(word)) {
    hug_held_item(*category, word);
  } else {
    print("You can't hug that.\n");
  }
}
