// The item pools, constructed with the type defaults, and the current item references.
#include "world/item_pools.h"

#include "platform/state.h"

void construct_weapon(WeaponRecord& r) { r = WeaponRecord{}; }
void construct_armour(ArmourRecord& r) { r = ArmourRecord{}; }
void construct_shield(ShieldRecord& r) { r = ShieldRecord{}; }
void construct_jewellery(JewelleryRecord& r) { r = JewelleryRecord{}; }
void construct_clothes(ClothesRecord& r) { r = ClothesRecord{}; }
void construct_weapon_container(WeaponContainerRecord& r) { r = WeaponContainerRecord{}; }
void construct_container(ContainerRecord& r) { r = ContainerRecord{}; }
void construct_ammunition(AmmunitionRecord& r) { r = AmmunitionRecord{}; }
void construct_light_source(LightSourceRecord& r) { r = LightSourceRecord{}; }
void construct_healing_item(HealingItemRecord& r) { r = HealingItemRecord{}; }
void construct_lockpick(LockpickRecord& r) { r = LockpickRecord{}; }
void construct_chest(ChestRecord& r) { r = ChestRecord{}; }
void construct_recipe(RecipeRecord& r) { r = RecipeRecord{}; }
void construct_junk(JunkRecord& r) { r = JunkRecord{}; }
void construct_potion(PotionRecord& r) { r = PotionRecord{}; }

BRV_STATE(WeaponPool, weapons)
BRV_STATE(JewelleryPool, jewellery)
BRV_STATE(ClothesPool, clothes)
BRV_STATE(HealingItemPool, healing_items)
BRV_STATE(ChestPool, chests)
BRV_STATE(LockpickPool, lockpicks)
BRV_STATE(WeaponContainerPool, weapon_containers)
BRV_STATE(AmmunitionPool, ammunition)
BRV_STATE(ContainerPool, containers)
BRV_STATE(LightSourcePool, light_sources)
BRV_STATE(PotionPool, potion_slots)
BRV_STATE(RecipePool, recipes)
BRV_STATE(JunkPool, junk_items)
BRV_STATE(ShieldPool, shields)
BRV_STATE(ArmourPool, armour_pieces)
BRV_STATE(CurrentItems, current_items)
