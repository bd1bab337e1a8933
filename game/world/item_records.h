// The fifteen item record types with their defaults; where an item is is told by its `location` text.
#pragma once

#include <array>
#include <string>

struct WeaponRecord {
  int size = 10;
  int weight = 10;
  int durability = 100;
  int max_durability = 100;
  int attack = 1;
  int jab_damage = 1;
  int jab_time = 10;
  int slice_damage = 1;
  int slice_time = 10;
  int chop_damage = 1;
  int chop_time = 10;
  int thrust_damage = 1;
  int thrust_time = 10;
  int feint_damage = 1;
  int feint_time = 10;
  int shoot_damage = 0;
  int shoot_time = 10;
  int value = 200;
  int coating_duration = 0;
  int coating_damage = 0;
  int coating_kind = 0;  // 0 never coated, 1 poison, 2 holy oil
  int charges = 0;
  int max_charges = 0;
  std::string name = "weapon";
  std::string id = "generic weapon";
  std::string skill = "weapon";
  std::string description = "It looks like a generic weapon.\n";
  std::string tap_text = "You tap the weapon, it makes a sound.\n";
  std::string hug_text = "You hug your weapon, were you expecting it to hug you back?\n";
  std::string location = "nowhere";
  std::string second_location = "nowhere";
  std::string third_location = "nowhere";
  std::string worn_text = "It is a weapon.";
  int swap_mark = 1;
  std::array<int, 6> spare_values{};
  std::array<int, 6> enchantments{1, 1, 1, 1, 1, 1};
};

struct ArmourRecord {
  int size = 3;
  int weight = 25;
  int armour = 3;
  int durability = 100;
  int max_durability = 100;
  int value = 1000;
  int evasion_penalty = 1;
  int swap_mark = 1;
  std::string location = "nowhere";
  std::string second_location = "nowwhere";
  std::string third_location = "nowhere";
  std::string name = "leather armour";
  std::string id = "leather armour 1a";
  std::string description = "It is well made leather armour body suit, providing good protection.\n";
  std::string tap_text = "You tap your leather armour and nothing happens.\n";
  std::string hug_text = "You hug your leather armour it hugs you back.\n";
  std::string worn_text = "some armour";
  std::array<int, 6> enchantments{1, 1, 1, 1, 1, 1};  // first: enchantment kind, fourth: its strength
};

struct ShieldRecord {
  int size = 3;
  int weight = 6;
  int armour = 2;
  int block = 1;
  int durability = 100;
  int max_durability = 100;
  int value = 350;
  int evasion_penalty = 1;
  int swap_mark = 1;
  std::string location = "nowhere";
  std::string second_location = "nowwhere";
  std::string third_location = "nowhere";
  std::string name = "small shield";
  std::string id = "small shield";
  std::string description = "It is a well made small shield, it offers decent protection against damage.\n";
  std::string tap_text = "You tap your small shield, it taps you back.\n";
  std::string hug_text =
      "You hug your small shield, an eye appears on it and it winks at you and then disappears.\n";
  std::string worn_text = "a shield";
  std::array<int, 6> enchantments{1, 1, 1, 1, 1, 1};
};

struct JewelleryRecord {
  int size = 1;
  int weight = 1;
  int durability = 100;
  int value = 200;
  int spare_value = 1;
  int swap_mark = 1;
  std::string location = "nowhere";
  std::string second_location = "nowhere";
  std::string third_location = "nowhere";
  std::string name = "worn clothing";
  std::string id = "A finger ring.";
  std::string description = "This is some worn clothing.\n";
  std::string tap_text = "You tap the item, it taps you back.\n";
  std::string worn_text = "It is a ring.\n";
  std::string hug_text = "You hug the item, it hugs you back.\n";
  std::array<int, 6> enchantments{1, 1, 1, 1, 1, 1};
};

struct ClothesRecord {
  int size = 1;
  int weight = 1;
  int durability = 100;
  int value = 200;
  int spare_value = 1;
  int swap_mark = 1;
  int magical = 1;
  std::string bonus_text = "none";
  std::string location = "nowhere";
  std::string second_location = "nowhere";
  std::string third_location = "nowhere";
  std::string name = "worn clothing";
  std::string id = "A finger ring.";
  std::string description = "This is some worn clothing.\n";
  std::string tap_text = "You tap the item, it taps you back.\n";
  std::string worn_text = "It is a ring.\n";
  std::string hug_text = "You hug the item, it hugs you back.\n";
  std::array<int, 6> enchantments{1, 1, 1, 1, 1, 1};
};

struct WeaponContainerRecord {
  int size = 2;
  int weight = 4;
  int load = 0;
  int capacity = 10;
  int value = 400;
  int swap_mark = 1;
  std::string location = "nowhere";
  std::string second_location = "nowhere";
  std::string third_location = "nowhere";
  std::string name = "longsword sheath";
  std::string id;
  std::string description = "It looks like a longsword sheath.\n";
  std::string tap_text = "You tap your longsword sheath.\n";
  std::string hug_text = "You give your longsword sheath a loving hug.\n";
  std::string worn_text = "a long dark brown longsword sheath made of sturdy leather";
};

struct ContainerRecord {
  int size = 1;
  int weight = 2;
  int load = 0;
  int capacity = 9;
  int value = 200;
  int swap_mark = 1;
  std::string location = "nowhere";
  std::string second_location = "nowhere";
  std::string third_location = "nowhere";
  std::string name = "small pouch";
  std::string id = "small pouch 1a";
  std::string bonus_text = "none";
  std::string description =
      "It looks like a small leather pouch, a string of leather is laced into the top for you to pull the pouch "
      "close.\n";
  std::string tap_text = "You tap your small pouch.\n";
  std::string hug_text = "You hug your small pouch.\n";
  std::string worn_text = "a small light brown leather pouch";
};

struct AmmunitionRecord {
  int spare_value = 0;
  int count_in_quiver_1a = 0;
  int count_in_quiver_1b = 0;
  int count_in_quiver_1c = 0;
};

struct LightSourceRecord {
  int size = 2;
  int weight = 4;
  int oil = 0;
  int max_oil = 100;
  int value = 200;
  int swap_mark = 1;
  int lit = 0;  // 1 unlit, 2 lit (0 only before the catalogue)
  std::string location = "nowhere";
  std::string second_location = "nowhere";
  std::string third_location = "nowhere";
  std::string name = "lantern";
  std::string id = "lantern 1a";
  std::string description = "It is a pretty lantern.\n";
  std::string tap_text = "You tap your lantern and it wobbles like jelly.\n";
  std::string hug_text = "You hug your lantern, don't burn yourself!\n";
  std::string worn_text = "a pretty lantern with a sturdy handle and a glass casing to protect the flame";
};

struct HealingItemRecord {
  int size = 1;
  int weight = 2;
  int value = 200;
  int issued = 0;  // 1 while a dispensed medipack is in the world unused
  int health_restored = 20;
  int stamina_restored = 5;
  int swap_mark = 1;
  int uses = 1;
  int max_uses = 1;
  std::string location = "nowhere";
  std::string second_location = "nowhere";
  std::string third_location = "nowhere";
  std::string name = "medipack";
  std::string id = "medipack";
  std::string description = ".\n";
  std::string tap_text = ".\n";
  std::string hug_text = ".\n";
};

struct LockpickRecord {
  int size = 1;
  int weight = 1;
  int value = 50;
  int durability = 100;
  int max_durability = 100;
  int quality = 1;
  int swap_mark = 1;
  std::string location = "nowhere";
  std::string second_location = "nowhere";
  std::string third_location = "nowhere";
  std::string name = "lockpick";
  std::string id = "lockpick";
  std::string description = "This is a lockpick.\n";
  std::string tap_text = "You tap the lockpick.\n";
  std::string hug_text = "You hug the lockpick, it wiggles.\n";
};

struct ChestRecord {
  int size = 2;
  int weight = 4;
  int trap_kind = 1;  // 1 none, 2 poison gas, 3 acid, 4 mini-fireball, 5 knock-out gas, 6 lightning, 7 mana
  int lock = 2;       // 1 or less unlocked; above 1 the lock's difficulty
  int trap_difficulty = 2;
  int trap_search_roll = 2;
  int swap_mark = 1;
  int trap_found = 1;
  std::string location = "nowhere";
  std::string second_location = "nowhere";
  std::string third_location = "nowhere";
  std::string name = "chest";
  std::string id = "chest";
  std::string description = "This is a typical small treasure chest, used to store valuables in.\n";
  std::string tap_text = "You tap the treasure chest.\n";
  std::string hug_text = "You hug the treasure chest, it feels solid and secure.\n";
};

struct RecipeRecord {
  int size = 2;
  int weight = 2;
  int value = 50;
  int swap_mark = 1;
  std::string location = "nowhere";
  std::string second_location = "nowhere";
  std::string third_location = "nowhere";
  std::string name = "recipe";
  std::string id = "recipe";
  std::string description = "This is a recipe.\n";
  std::string tap_text = "You tap the recipe, it taps you back.\n";
  std::string hug_text = "You hug the recipe, it hugs you back.\n";
};

struct JunkRecord {
  int size = 1;
  int weight = 1;
  int value = 50;
  int swap_mark = 1;
  int placed = 1;
  std::string location = "nowhere";
  std::string second_location = "nowhere";
  std::string third_location = "nowhere";
  std::string name = "Junk loot";
  std::string id = "Mostly only good for selling";
  std::string description = "Just sell it.\n";
  std::string tap_text = "You tap the junk.\n";
  std::string hug_text = "You hug the junk, it hugs you back.\n";
};

struct PotionRecord {
  int value = 200;
  int brewed = 1;
  int health_restored = 0;
  int stamina_restored = 0;
  int mana_restored = 0;
  int quality = 4;
  int charges = 0;
  int duration = 0;
  int poison = 1;
  int coating_damage = 0;
  int holy_oil = 1;
  int boost_1 = 1;
  int boost_2 = 1;
  int boost_3 = 1;
  int antidote = 1;
  int slot_state = 1;  // 2 holds a potion
  std::string name = "apple";
};

void construct_weapon(WeaponRecord& r);
void construct_armour(ArmourRecord& r);
void construct_shield(ShieldRecord& r);
void construct_jewellery(JewelleryRecord& r);
void construct_clothes(ClothesRecord& r);
void construct_weapon_container(WeaponContainerRecord& r);
void construct_container(ContainerRecord& r);
void construct_ammunition(AmmunitionRecord& r);
void construct_light_source(LightSourceRecord& r);
void construct_healing_item(HealingItemRecord& r);
void construct_lockpick(LockpickRecord& r);
void construct_chest(ChestRecord& r);
void construct_recipe(RecipeRecord& r);
void construct_junk(JunkRecord& r);
void construct_potion(PotionRecord& r);
