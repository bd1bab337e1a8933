// The item pools in construction order, the current reference of each category and lookup by instance id.
#pragma once

#include <array>
#include <string_view>

#include "world/item_records.h"

using WeaponPool = std::array<WeaponRecord, 90>;
using JewelleryPool = std::array<JewelleryRecord, 93>;
using ClothesPool = std::array<ClothesRecord, 139>;
using HealingItemPool = std::array<HealingItemRecord, 18>;
using ChestPool = std::array<ChestRecord, 19>;
using LockpickPool = std::array<LockpickRecord, 9>;
using WeaponContainerPool = std::array<WeaponContainerRecord, 22>;
using AmmunitionPool = std::array<AmmunitionRecord, 4>;
using ContainerPool = std::array<ContainerRecord, 19>;
using LightSourcePool = std::array<LightSourceRecord, 6>;
using PotionPool = std::array<PotionRecord, 55>;
using RecipePool = std::array<RecipeRecord, 7>;
using JunkPool = std::array<JunkRecord, 26>;
using ShieldPool = std::array<ShieldRecord, 24>;
using ArmourPool = std::array<ArmourRecord, 111>;

// Each pool is a fixed array that lasts the whole run, so its records never change address and
// pointers to them stay valid. An item moves by a change of its location text, not of its place in
// the array.
extern WeaponPool weapons;
extern JewelleryPool jewellery;
extern ClothesPool clothes;
extern HealingItemPool healing_items;
// Loops over the whole pool also meet the last record, which is the cabinet's lock and not a
// chest.
extern ChestPool chests;
extern LockpickPool lockpicks;
extern WeaponContainerPool weapon_containers;
// One record per kind of ammunition, not per arrow. The names below are bound by position, so the
// order must not change.
extern AmmunitionPool ammunition;
extern ContainerPool containers;
extern LightSourcePool light_sources;
// Eleven kinds of five slots fill the 55 places, so the group at index k starts at slot 5 * k: the
// third group is slots 10 to 14.
extern PotionPool potion_slots;
extern RecipePool recipes;
extern JunkPool junk_items;
extern ShieldPool shields;
extern ArmourPool armour_pieces;

// The ammunition kinds, by position.
inline AmmunitionRecord& common_arrow = ammunition[0];
inline AmmunitionRecord& common_quarrel = ammunition[1];
inline AmmunitionRecord& elven_arrow = ammunition[2];
inline AmmunitionRecord& dwarven_quarrel = ammunition[3];

// The nineteenth chest record: the lock of the station utility cabinet.
inline ChestRecord& station_cabinet_lock = chests[18];

// Potion slots come in eleven groups of five by kind.
inline constexpr int potion_slots_per_kind = 5;

// The current item of each category (none when unset), and the partner found in the off hand during a hand swap.
struct CurrentItems {
  // These pointers refer to pool records and own nothing, so they must not be deleted. Any of them
  // may be null, so test before use.
  WeaponRecord* weapon1 = nullptr;
  WeaponRecord* weapon2 = nullptr;
  ArmourRecord* armour1 = nullptr;
  ArmourRecord* armour2 = nullptr;
  ShieldRecord* shield1 = nullptr;
  ShieldRecord* shield2 = nullptr;
  // Points to one record despite the plural; the pool is `weapon_containers`, without a number.
  WeaponContainerRecord* weapon_containers1 = nullptr;
  WeaponContainerRecord* weapon_containers2 = nullptr;
  HealingItemRecord* healing_item1 = nullptr;
  HealingItemRecord* healing_item2 = nullptr;
  ContainerRecord* container1 = nullptr;
  ContainerRecord* container2 = nullptr;
  LockpickRecord* lockpick1 = nullptr;
  LockpickRecord* lockpick2 = nullptr;
  LightSourceRecord* light_source1 = nullptr;
  LightSourceRecord* light_source2 = nullptr;
  RecipeRecord* recipe1 = nullptr;
  RecipeRecord* recipe2 = nullptr;
  ChestRecord* chest1 = nullptr;
  ChestRecord* chest2 = nullptr;
  JunkRecord* junk1 = nullptr;
  JunkRecord* junk2 = nullptr;
  JewelleryRecord* jewellery1 = nullptr;
  JewelleryRecord* jewellery2 = nullptr;
  ClothesRecord* clothes1 = nullptr;
  ClothesRecord* clothes2 = nullptr;
};
extern CurrentItems current_items;

// A reference to the pointer itself, not a copy: assigning to `weapon1` changes
// `current_items.weapon1`, and resetting the struct is seen through this name at once. The same
// holds for the names below.
inline WeaponRecord*& weapon1 = current_items.weapon1;
inline WeaponRecord*& weapon2 = current_items.weapon2;
inline ArmourRecord*& armour1 = current_items.armour1;
inline ArmourRecord*& armour2 = current_items.armour2;
inline ShieldRecord*& shield1 = current_items.shield1;
inline ShieldRecord*& shield2 = current_items.shield2;
inline WeaponContainerRecord*& weapon_containers1 = current_items.weapon_containers1;
inline WeaponContainerRecord*& weapon_containers2 = current_items.weapon_containers2;
inline HealingItemRecord*& healing_item1 = current_items.healing_item1;
inline HealingItemRecord*& healing_item2 = current_items.healing_item2;
inline ContainerRecord*& container1 = current_items.container1;
inline ContainerRecord*& container2 = current_items.container2;
inline LockpickRecord*& lockpick1 = current_items.lockpick1;
inline LockpickRecord*& lockpick2 = current_items.lockpick2;
inline LightSourceRecord*& light_source1 = current_items.light_source1;
inline LightSourceRecord*& light_source2 = current_items.light_source2;
inline RecipeRecord*& recipe1 = current_items.recipe1;
inline RecipeRecord*& recipe2 = current_items.recipe2;
inline ChestRecord*& chest1 = current_items.chest1;
inline ChestRecord*& chest2 = current_items.chest2;
inline JunkRecord*& junk1 = current_items.junk1;
inline JunkRecord*& junk2 = current_items.junk2;
inline JewelleryRecord*& jewellery1 = current_items.jewellery1;
inline JewelleryRecord*& jewellery2 = current_items.jewellery2;
inline ClothesRecord*& clothes1 = current_items.clothes1;
inline ClothesRecord*& clothes2 = current_items.clothes2;

// The first instance of a pool whose id is `id` ("longsword 1b"), or none.
template <class Pool>
auto* find_by_id(Pool& pool, std::string_view id) {
  // Walks the pool from the front, so with duplicate ids the lowest position wins. That matters
  // for records still carrying their type's default id, which they all share. Potions and
  // ammunition have no id field, so this template does not compile for their pools.
  for (auto& record : pool) {
    // The whole id must match, letter case included; "longsword" does not find "longsword 1b".
    if (record.id == id) return &record;
  }
  // The cast gives both returns the same pointer type, which the deduced return type needs; a bare
  // nullptr would not compile. Callers must be ready for null.
  return static_cast<typename Pool::value_type*>(nullptr);
}
