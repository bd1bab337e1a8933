// The item pools, constructed with the type defaults, and the current item references.
#include "world/item_pools.h"

#include "platform/state.h"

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
