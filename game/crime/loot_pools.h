// The item pools the loot layer places from, reached by instance id whatever the record type.
#pragma once

#include <string_view>

#include "world/item_pools.h"

enum class LootPool { weapon, armour, shield, weapon_holder, healing_item, lockpick, junk, jewellery, clothes, recipe };

// Calls f with the pool's record of that id; nothing when the pool has none.
template <class F>
void with_loot_record(LootPool pool, std::string_view id, F&& f) {
  auto call = [&](auto* r) {
    if (r != nullptr) f(*r);
  };
  switch (pool) {
    case LootPool::weapon: return call(find_by_id(weapons, id));
    case LootPool::armour: return call(find_by_id(armour_pieces, id));
    case LootPool::shield: return call(find_by_id(shields, id));
    case LootPool::weapon_holder: return call(find_by_id(weapon_containers, id));
    case LootPool::healing_item: return call(find_by_id(healing_items, id));
    case LootPool::lockpick: return call(find_by_id(lockpicks, id));
    case LootPool::junk: return call(find_by_id(junk_items, id));
    case LootPool::jewellery: return call(find_by_id(jewellery, id));
    case LootPool::clothes: return call(find_by_id(clothes, id));
    case LootPool::recipe: return call(find_by_id(recipes, id));
  }
}

// The category's current-item pointer, which a placement points at the instance it takes.
inline void set_loot_current(WeaponRecord& r) { weapon1 = &r; }
inline void set_loot_current(ArmourRecord& r) { armour1 = &r; }
inline void set_loot_current(ShieldRecord& r) { shield1 = &r; }
inline void set_loot_current(WeaponContainerRecord& r) { weapon_containers1 = &r; }
inline void set_loot_current(HealingItemRecord& r) { healing_item1 = &r; }
inline void set_loot_current(LockpickRecord& r) { lockpick1 = &r; }
inline void set_loot_current(JunkRecord& r) { junk1 = &r; }
inline void set_loot_current(JewelleryRecord& r) { jewellery1 = &r; }
inline void set_loot_current(ClothesRecord& r) { clothes1 = &r; }
inline void set_loot_current(RecipeRecord& r) { recipe1 = &r; }
