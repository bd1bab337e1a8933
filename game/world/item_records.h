// The fifteen item record types with their defaults; where an item is is told by its `location` text.
#pragma once

#include <array>
#include <string>
#include <string_view>

// What every portable item record starts with: its size, weight, value, names and texts.
struct ItemStart {
  // Texts are views of string literals, which lets a start be a constexpr object; each record then
  // makes its own strings from them.
  int size;
  int weight;
  int value;
  std::string_view name;
  std::string_view id;
  std::string_view description;
  std::string_view tap_text;
  std::string_view hug_text;
  // Used by the starts that do not name a second location themselves.
  std::string_view second_location = "nowhere";
};

// The fields that twelve item records share, each record with its own start values (a chest has no value).
template <const ItemStart& start>
struct ItemCommon {
  // Each start object makes a separate base type, so weapons and armour share field names but no
  // common base class. Code meant for several item types has to be a template.
  int size = start.size;
  int weight = start.weight;
  int value = start.value;
  int swap_mark = 1;
  std::string location = "nowhere";
  // The only one of the three places that a start can choose; the other two always begin as
  // "nowhere".
  std::string second_location = std::string(start.second_location);
  std::string third_location = "nowhere";
  std::string name = std::string(start.name);
  std::string id = std::string(start.id);
  std::string description = std::string(start.description);
  std::string tap_text = std::string(start.tap_text);
  std::string hug_text = std::string(start.hug_text);
};

// A template argument bound by reference needs an object with static storage, and `inline` makes
// it the same object in all files, so that ItemCommon<weapon_start> is one type throughout the
// program.
inline constexpr ItemStart weapon_start{
    .size = 10,
    .weight = 10,
    .value = 200,
    .name = "weapon",
    .id = "generic weapon",
    .description = "It looks like a generic weapon.\n",
    .tap_text = "You tap the weapon, it makes a sound.\n",
    .hug_text = "You hug your weapon, were you expecting it to hug you back?\n",
};

// The default id already looks like one instance's id, and all 111 armour records begin with it.
// Until they get their own ids, a lookup for "leather armour 1a" returns the first record.
inline constexpr ItemStart armour_start{
    .size = 3,
    .weight = 25,
    .value = 1000,
    .name = "leather armour",
    .id = "leather armour 1a",
    .description = "It is well made leather armour body suit, providing good protection.\n",
    .tap_text = "You tap your leather armour and nothing happens.\n",
    .hug_text = "You hug your leather armour it hugs you back.\n",
    .second_location = "nowwhere",
};

inline constexpr ItemStart shield_start{
    .size = 3,
    .weight = 6,
    .value = 350,
    .name = "small shield",
    .id = "small shield",
    .description = "It is a well made small shield, it offers decent protection against damage.\n",
    .tap_text = "You tap your small shield, it taps you back.\n",
    .hug_text = "You hug your small shield, an eye appears on it and it winks at you and then disappears.\n",
    .second_location = "nowwhere",
};

// Holds the same values as the clothes start below, but as a separate object it gives jewellery
// its own base type, and either can change without the other.
inline constexpr ItemStart jewellery_start{
    .size = 1,
    .weight = 1,
    .value = 200,
    .name = "worn clothing",
    .id = "A finger ring.",
    .description = "This is some worn clothing.\n",
    .tap_text = "You tap the item, it taps you back.\n",
    .hug_text = "You hug the item, it hugs you back.\n",
};

inline constexpr ItemStart clothes_start{
    .size = 1,
    .weight = 1,
    .value = 200,
    .name = "worn clothing",
    .id = "A finger ring.",
    .description = "This is some worn clothing.\n",
    .tap_text = "You tap the item, it taps you back.\n",
    .hug_text = "You hug the item, it hugs you back.\n",
};

inline constexpr ItemStart weapon_container_start{
    .size = 2,
    .weight = 4,
    .value = 400,
    .name = "longsword sheath",
    .id = "",
    .description = "It looks like a longsword sheath.\n",
    .tap_text = "You tap your longsword sheath.\n",
    .hug_text = "You give your longsword sheath a loving hug.\n",
};

// All containers begin as "small pouch 1a", so lookups by id, such as the one that clamps loads,
// reach the intended record only after the ids have been set.
inline constexpr ItemStart container_start{
    .size = 1,
    .weight = 2,
    .value = 200,
    .name = "small pouch",
    .id = "small pouch 1a",
    .description =
        "It looks like a small leather pouch, a string of leather is laced into the top for you to pull the "
        "pouch close.\n",
    .tap_text = "You tap your small pouch.\n",
    .hug_text = "You hug your small pouch.\n",
};

inline constexpr ItemStart light_source_start{
    .size = 2,
    .weight = 4,
    .value = 200,
    .name = "lantern",
    .id = "lantern 1a",
    .description = "It is a pretty lantern.\n",
    .tap_text = "You tap your lantern and it wobbles like jelly.\n",
    .hug_text = "You hug your lantern, don't burn yourself!\n",
};

// The medipack row of the healing catalogue writes ids only, so the name, value and texts given
// here are the ones it leaves on those records.
inline constexpr ItemStart healing_item_start{
    .size = 1,
    .weight = 2,
    .value = 200,
    .name = "medipack",
    .id = "medipack",
    .description = ".\n",
    .tap_text = ".\n",
    .hug_text = ".\n",
};

inline constexpr ItemStart lockpick_start{
    .size = 1,
    .weight = 1,
    .value = 50,
    .name = "lockpick",
    .id = "lockpick",
    .description = "This is a lockpick.\n",
    .tap_text = "You tap the lockpick.\n",
    .hug_text = "You hug the lockpick, it wiggles.\n",
};

inline constexpr ItemStart recipe_start{
    .size = 2,
    .weight = 2,
    .value = 50,
    .name = "recipe",
    .id = "recipe",
    .description = "This is a recipe.\n",
    .tap_text = "You tap the recipe, it taps you back.\n",
    .hug_text = "You hug the recipe, it hugs you back.\n",
};

inline constexpr ItemStart junk_start{
    .size = 1,
    .weight = 1,
    .value = 50,
    .name = "Junk loot",
    .id = "Mostly only good for selling",
    .description = "Just sell it.\n",
    .tap_text = "You tap the junk.\n",
    .hug_text = "You hug the junk, it hugs you back.\n",
};

// Adds a damage and a time for each way of striking, so one weapon can be strong at one blow and
// weak at another.
struct WeaponRecord : ItemCommon<weapon_start> {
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
  // The only blow that starts at 0 damage; the others start at 1.
  int shoot_damage = 0;
  int shoot_time = 10;
  int coating_duration = 0;
  int coating_damage = 0;
  // Tells which coating was applied, while the two fields above hold how long it lasts and how
  // much it adds, so the three belong together when a coating is set.
  int coating_kind = 0;  // 0 never coated, 1 poison, 2 holy oil
  int charges = 0;
  int max_charges = 0;
  std::string skill = "weapon";
  std::string worn_text = "It is a weapon.";
  std::array<int, 6> spare_values{};
  // All six ones are written out because {1} would set only the first and leave the rest at 0. The
  // spare values above use empty braces to get zeros.
  std::array<int, 6> enchantments{1, 1, 1, 1, 1, 1};
};

struct ArmourRecord : ItemCommon<armour_start> {
  int armour = 3;
  int durability = 100;
  int max_durability = 100;
  int evasion_penalty = 1;
  std::string worn_text = "some armour";
  // The kind is at index 0 and the strength at index 3. Both start at 1, so a test for non-zero
  // does not show that a piece is enchanted.
  std::array<int, 6> enchantments{1, 1, 1, 1, 1, 1};  // first: enchantment kind, fourth: its strength
};

// Like armour with a block value added, but it starts with 2 points of armour where armour starts
// with 3.
struct ShieldRecord : ItemCommon<shield_start> {
  int armour = 2;
  int block = 1;
  int durability = 100;
  int max_durability = 100;
  int evasion_penalty = 1;
  std::string worn_text = "a shield";
  std::array<int, 6> enchantments{1, 1, 1, 1, 1, 1};
};

struct JewelleryRecord : ItemCommon<jewellery_start> {
  // There is no stored maximum here, unlike weapons, armour and shields, so shared repair code
  // cannot read a limit from the record.
  int durability = 100;
  int spare_value = 1;
  // Ends in a newline, while the weapon, armour and shield texts do not, so code that prints worn
  // texts of several types must allow for both.
  std::string worn_text = "It is a ring.\n";
  std::array<int, 6> enchantments{1, 1, 1, 1, 1, 1};
};

struct ClothesRecord : ItemCommon<clothes_start> {
  int durability = 100;
  int spare_value = 1;
  int magical = 1;
  std::string bonus_text = "none";
  std::string worn_text = "It is a ring.\n";
  std::array<int, 6> enchantments{1, 1, 1, 1, 1, 1};
};

struct WeaponContainerRecord : ItemCommon<weapon_container_start> {
  // A stored number, not worked out from the items' locations: moving something in or out has to
  // update both the item's location and this load.
  int load = 0;
  int capacity = 10;
  std::string worn_text = "a long dark brown longsword sheath made of sturdy leather";
};

struct ContainerRecord : ItemCommon<container_start> {
  // Signed, so subtracting too much gives a negative load and does not wrap;
  // clamp_counters_at_zero relies on this to find such loads and raise them to 0.
  int load = 0;
  int capacity = 9;
  std::string bonus_text = "none";
  std::string worn_text = "a small light brown leather pouch";
};

// Has no id, name or location, because single arrows are not tracked. A kind is spread over three
// quivers as counts, and its total is the sum of the three.
struct AmmunitionRecord {
  int spare_value = 0;
  int count_in_quiver_1a = 0;
  int count_in_quiver_1b = 0;
  int count_in_quiver_1c = 0;
};

struct LightSourceRecord : ItemCommon<light_source_start> {
  int oil = 0;
  int max_oil = 100;
  // Compare with 2 and do not test for non-zero, since an unlit lantern holds 1 and would pass as
  // lit.
  int lit = 0;  // 1 unlit, 2 lit (0 only before the catalogue)
  std::string worn_text = "a pretty lantern with a sturdy handle and a glass casing to protect the flame";
};

struct HealingItemRecord : ItemCommon<healing_item_start> {
  int issued = 0;  // 1 while a dispensed medipack is in the world unused
  int health_restored = 20;
  int stamina_restored = 5;
  // The catalogue sets this and the maximum to the same number, so elven bandages start with 3 of
  // 3 uses.
  int uses = 1;
  int max_uses = 1;
};

struct LockpickRecord : ItemCommon<lockpick_start> {
  int durability = 100;
  int max_durability = 100;
  int quality = 1;
};

// Written out in full because ItemCommon would bring a value field. The shared fields keep the
// same names, so templates such as find_by_id, which needs only `id`, work on chests too.
struct ChestRecord {
  int size = 2;
  int weight = 4;
  int trap_kind = 1;  // 1 none, 2 poison gas, 3 acid, 4 mini-fireball, 5 knock-out gas, 6 lightning, 7 mana
  // The defaults make a new chest locked at difficulty 2 but without a trap, as trap_kind starts
  // at 1.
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

// Adds no fields, but being a type of its own keeps recipe pools and pointers from being mixed
// with other items.
struct RecipeRecord : ItemCommon<recipe_start> {};

struct JunkRecord : ItemCommon<junk_start> {
  int placed = 1;
};

// Describes a slot and not a portable item: there is no id or location, so a potion is found by
// its position in the pool.
struct PotionRecord {
  int value = 200;
  int brewed = 1;
  int health_restored = 0;
  int stamina_restored = 0;
  int mana_restored = 0;
  int quality = 4;
  int charges = 0;
  int duration = 0;
  // This mark and the holy oil, boost and antidote marks start at 1, while the amounts start at 0,
  // so non-zero does not mean that an effect is present.
  int poison = 1;
  int coating_damage = 0;
  int holy_oil = 1;
  int boost_1 = 1;
  int boost_2 = 1;
  int boost_3 = 1;
  int antidote = 1;
  // Test this before reading the other fields: an empty slot still carries a name, a value and a
  // quality from the defaults.
  int slot_state = 1;  // 2 holds a potion
  std::string name = "apple";
};
