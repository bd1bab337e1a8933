// Reaching the instance records of a kind in their pools, whatever the record type, and each category's pointer.
#pragma once

#include <string>
#include <utility>

#include "items/item_kinds.h"
#include "world/gemstones.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace item_detail {
template <class Record, class F>
bool call_on(Record* record, F& f) {
  if (record == nullptr) return false;
  f(*record);
  return true;
}
}  // namespace item_detail

// Calls f with the typed record of instance `letter` (0 = "1a") of the kind; false when its pool has no such id.
template <class F>
bool with_instance(const ItemKindRow& kind, int letter, F&& f) {
  const std::string id = kind_instance_id(kind.id_stem, letter);
  using item_detail::call_on;
  switch (kind.category) {
    case ItemCategory::weapon: return call_on(find_by_id(weapons, id), f);
    case ItemCategory::armour: return call_on(find_by_id(armour_pieces, id), f);
    case ItemCategory::shield: return call_on(find_by_id(shields, id), f);
    case ItemCategory::weapon_container: return call_on(find_by_id(weapon_containers, id), f);
    case ItemCategory::container: return call_on(find_by_id(containers, id), f);
    case ItemCategory::light_source: return call_on(find_by_id(light_sources, id), f);
    case ItemCategory::healing_item: return call_on(find_by_id(healing_items, id), f);
    case ItemCategory::lockpick: return call_on(find_by_id(lockpicks, id), f);
    case ItemCategory::junk: return call_on(find_by_id(junk_items, id), f);
    case ItemCategory::jewellery: return call_on(find_by_id(jewellery, id), f);
    case ItemCategory::clothes: return call_on(find_by_id(clothes, id), f);
    case ItemCategory::recipe: return call_on(find_by_id(recipes, id), f);
    case ItemCategory::chest: return call_on(find_by_id(chests, id), f);
    case ItemCategory::gemstone: return call_on(find_by_id(gemstones, id), f);
  }
  return false;
}

// The first of the kind's searched instances for which test(record, letter) holds, as a letter; -1 when none does.
template <class Test>
int first_instance_where(const ItemKindRow& kind, Test&& test) {
  for (int letter = 0; letter < kind.instances; ++letter) {
    bool hit = false;
    with_instance(kind, letter, [&](auto& record) { hit = test(record, letter); });
    if (hit) return letter;
  }
  return -1;
}

// The first searched instance held in either hand, as a letter; -1 when none is.
int first_held_instance(const ItemKindRow& kind);

// The location text of instance `letter`, or "nowhere" when the pool lacks it.
std::string instance_location(const ItemKindRow& kind, int letter);

// The category's current-item pointer set to the record (or cleared).
inline void set_current(WeaponRecord* r) { weapon1 = r; }
inline void set_current(ArmourRecord* r) { armour1 = r; }
inline void set_current(ShieldRecord* r) { shield1 = r; }
inline void set_current(WeaponContainerRecord* r) { weapon_containers1 = r; }
inline void set_current(ContainerRecord* r) { container1 = r; }
inline void set_current(LightSourceRecord* r) { light_source1 = r; }
inline void set_current(HealingItemRecord* r) { healing_item1 = r; }
inline void set_current(LockpickRecord* r) { lockpick1 = r; }
inline void set_current(JunkRecord* r) { junk1 = r; }
inline void set_current(JewelleryRecord* r) { jewellery1 = r; }
inline void set_current(ClothesRecord* r) { clothes1 = r; }
inline void set_current(RecipeRecord* r) { recipe1 = r; }
inline void set_current(ChestRecord* r) { chest1 = r; }
inline void set_current(GemstoneRecord* r) { gemstone1 = r; }

// Clears the current-item pointer of the kind's category.
void clear_current(ItemCategory category);
