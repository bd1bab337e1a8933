// The small shared helpers over a kind's instances: where one lies, and clearing a category's pointer.
#include "items/item_instances.h"

// Finds where instances of a kind lie by way of with_instance, which picks the pool from the row's
// category, and resets the global current-item pointers one category at a time.
std::string instance_location(const ItemKindRow& kind, int letter) {
  // Stays as the answer when the pool has no such id, since the lambda then never runs.
  std::string place = "nowhere";
  with_instance(kind, letter, [&](const auto& record) { place = record.location; });
  return place;
}

// Tests both hands in one pass, so the lowest letter wins: letter 2 in the main hand and letter 0
// in the off hand give 0.
int first_held_instance(const ItemKindRow& kind) {
  return first_instance_where(kind, [](const auto& record, int) {
    return record.location == "in main hand" || record.location == "in off hand";
  });
}

// Drops the pointer only; the record stays in its pool. With no default branch, a new category
// needs its own case here.
void clear_current(ItemCategory category) {
  switch (category) {
    case ItemCategory::weapon: weapon1 = nullptr; break;
    case ItemCategory::armour: armour1 = nullptr; break;
    case ItemCategory::shield: shield1 = nullptr; break;
    case ItemCategory::weapon_container: weapon_containers1 = nullptr; break;
    case ItemCategory::container: container1 = nullptr; break;
    case ItemCategory::light_source: light_source1 = nullptr; break;
    case ItemCategory::healing_item: healing_item1 = nullptr; break;
    case ItemCategory::lockpick: lockpick1 = nullptr; break;
    case ItemCategory::junk: junk1 = nullptr; break;
    case ItemCategory::jewellery: jewellery1 = nullptr; break;
    case ItemCategory::clothes: clothes1 = nullptr; break;
    case ItemCategory::recipe: recipe1 = nullptr; break;
    case ItemCategory::chest: chest1 = nullptr; break;
    case ItemCategory::gemstone: gemstone1 = nullptr; break;
  }
}
