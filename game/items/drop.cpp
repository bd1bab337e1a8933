// Dropping: the per-kind drop over a kind row, the generic drop of each category and the named drops.
#include <string>

#include "items/floor.h"
#include "items/item_instances.h"
#include "locations/locations_state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/hands.h"

namespace {

// Works for an item in either hand or in neither, in which case no hand is cleared. The last line
// is an ordinary if, so each record type used here needs second_location and third_location even
// when its category does not move them.
template <class Record>
void put_down(Record& r, bool all_locations) {
  print("You drop your ", r.name, ".\n");
  // The hand is told from the old location, so this must run before the location is overwritten.
  if (r.location == "in main hand") {
    clear_main_hand();
  } else if (r.location == "in off hand") {
    clear_off_hand();
  }
  r.location = world.location;
  if (all_locations) r.second_location = r.third_location = world.location;
}

// The pointer is followed without a test, so a current record of the category must have been set
// before a drop such as drop_weapon is called. drop_kind does this through set_current.
template <class Record>
void put_down_current(Record* r, ItemCategory category) {
  put_down(*r, drop_moves_all_locations(category));
}

// Goes through the category's own drop and not straight to put_down, because a light source has
// more to do than change place. The chest has no such routine and is put down directly, with its
// second and third locations left alone.
void drop_current(ItemCategory category) {
  switch (category) {
    case ItemCategory::weapon: drop_weapon(); break;
    case ItemCategory::armour: drop_armour(); break;
    case ItemCategory::shield: drop_shield(); break;
    case ItemCategory::weapon_container: drop_weapon_container(); break;
    case ItemCategory::container: drop_container(); break;
    case ItemCategory::light_source: drop_light_source(); break;
    case ItemCategory::healing_item: drop_healing_item(); break;
    case ItemCategory::lockpick: drop_lockpick(); break;
    case ItemCategory::junk: drop_junk(); break;
    case ItemCategory::jewellery: drop_jewellery(); break;
    case ItemCategory::clothes: drop_clothes(); break;
    case ItemCategory::recipe: drop_recipe(); break;
    case ItemCategory::gemstone: drop_gemstone(); break;
    case ItemCategory::chest: put_down(*chest1, false); break;
  }
}

// A chest is dropped only where dropping is allowed; its refusal names the kind with its article.
bool chest_refused() {
  if (locations_state.drop_allowed != "no") return false;
  say_cannot_drop_here();
  return true;
}

// Recipes and chests are named from the kind row with its article. Other categories use the
// caller's word after a fixed "a", so "wallet" gives "You do not have a wallet in your hand to
// drop."
void say_not_held(const ItemKindRow& kind, std::string_view item_word) {
  switch (kind.category) {
    case ItemCategory::recipe: print("You do not have ", kind.article, " ", kind.word, " to drop.\n"); break;
    case ItemCategory::chest:
      print("You do not have ", kind.article, " ", kind.word, " in your hands to drop.\n");
      break;
    default: print("You do not have a ", item_word, " in your hand to drop.\n"); break;
  }
}

}  // namespace

// Turns a kind into one particular record, makes it current and lets the category's drop act on
// it. The chest's refusal comes before the search, so where dropping is forbidden it is given even
// to a player who holds no chest.
void drop_kind(const ItemKindRow& kind, std::string_view item_word) {
  if (kind.hook == KindHook::cabinet_key) {
    drop_cabinet_key();
    return;
  }
  if (kind.category == ItemCategory::chest && chest_refused()) return;
  const int letter = first_held_instance(kind);
  // A negative letter means that no instance of the kind is held.
  if (letter < 0) {
    clear_current(kind.category);
    say_not_held(kind, item_word);
    return;
  }
  // The category drops take no argument and read the current record, so it has to be set first.
  // The lambda is generic because the record type differs between categories.
  with_instance(kind, letter, [](auto& record) { set_current(&record); });
  drop_current(kind.category);
}

void drop_weapon() { put_down_current(weapon1, ItemCategory::weapon); }
void drop_armour() { put_down_current(armour1, ItemCategory::armour); }
void drop_shield() { put_down_current(shield1, ItemCategory::shield); }
void drop_weapon_container() { put_down_current(weapon_containers1, ItemCategory::weapon_container); }
void drop_container() { put_down_current(container1, ItemCategory::container); }
void drop_healing_item() { put_down_current(healing_item1, ItemCategory::healing_item); }
void drop_lockpick() { put_down_current(lockpick1, ItemCategory::lockpick); }
void drop_junk() { put_down_current(junk1, ItemCategory::junk); }
void drop_jewellery() { put_down_current(jewellery1, ItemCategory::jewellery); }
void drop_clothes() { put_down_current(clothes1, ItemCategory::clothes); }
void drop_recipe() { put_down_current(recipe1, ItemCategory::recipe); }

// A lit light is put out as it is laid down; the player's light goes with it, whatever else still shines.
void drop_light_source() {
  LightSourceRecord& light = *light_source1;
  // A lit value of 2 is burning and 1 is out. A light that is not burning leaves world.light
  // unchanged.
  if (light.lit == 2) {
    print("You drop your ", light.name, " and its light goes out\n");
    light.lit = 1;
    world.light = "none";
  }
  put_down_current(light_source1, ItemCategory::light_source);
}

// Finds the key by the name in the hand and then moves the single record "cabinet key 1a". It
// bypasses put_down, so the current junk record is not consulted and the second and third
// locations stay as they were.
void drop_cabinet_key() {
  if (!hand_named("cabinet key")) {
    print("You do not have a cabinet key to drop.\n");
    return;
  }
  print("You drop your cabinet key.\n");
  JunkRecord* key = find_by_id(junk_items, "cabinet key 1a");
  if (key == nullptr) return;
  if (key->location == "in main hand") {
    key->location = world.location;
    clear_main_hand();
  } else if (key->location == "in off hand") {
    key->location = world.location;
    clear_off_hand();
  }
}

// These named drops follow find_kind's result without a test, so their kinds must remain in the
// kind table.
void drop_backpack() { drop_kind(*find_kind("backpack"), "backpack"); }
void drop_foraging_pouch() { drop_kind(*find_kind("foraging pouch"), "foraging pouch"); }
void drop_glow_orb() { drop_kind(*find_kind("glow orb"), "glow orb"); }
void drop_paper_wallet() { drop_kind(*find_kind("wallet"), "wallet"); }
