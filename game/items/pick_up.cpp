// Picking up: the per-kind pick-up over a kind row, the generic routine of each category and the named pick-ups.
#include <array>
#include <stdexcept>
#include <string>

#include "items/floor.h"
#include "items/item_instances.h"
#include "items/shields.h"
#include "locations/locations_state.h"
#include "magic/magic.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/house_furniture.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Moves things lying in the player's room into a hand. A named pick-up turns its word into a kind
// row, pick_up_kind finds the first matching instance and makes it the category's current record,
// and the category's get routine moves that record into a hand. Shields, the paper wallet and the
// occult tome leave this path at the start. The record's two locations and the player's hand
// fields change together, and the result is 1 when nothing was picked up and 2 when the item was
// taken on the main path.
constexpr std::string_view house_main_room = "players house main room";

// A rack holds its item in the room it stands in; taking the item frees it.
struct RackPlace {
  std::string_view room;
  std::string_view rack_location;
  int HouseRacks::*occupied;
};

// Three rows share farmers_rack_occupied, so taking a weapon from one of those racks frees the
// same flag as the other two.
constexpr std::array<RackPlace, 4> weapon_rack_places{{
    {"players house bedroom", "thornwick house - weapon rack", &HouseRacks::weapon_rack_occupied},
    {"players house bedroom", "farmers rack 1", &HouseRacks::farmers_rack_occupied},
    {"esora farmhouse main room", "esora farmhouse - farmers rack", &HouseRacks::farmers_rack_occupied},
    {"yarom farmhouse main room", "yarom farmhouse - farmers rack", &HouseRacks::farmers_rack_occupied},
}};

// Room and rack must both match: a weapon on "farmers rack 1" is found only from the bedroom. Null
// means the weapon is not on a rack in this room.
const RackPlace* weapon_rack_here(const WeaponRecord& r) {
  for (const RackPlace& place : weapon_rack_places)
    if (world.location == place.room && r.location == place.rack_location) return &place;
  return nullptr;
}

// A weapon on a rack or an armour piece on the stand lies in the rack's room.
template <class Record>
bool on_house_furniture(const Record&) {
  return false;
}
// For weapons and armour these plain overloads win over the template above, which answers false
// for the other record types and lets lies_here call one name for all of them.
bool on_house_furniture(const WeaponRecord& r) { return weapon_rack_here(r) != nullptr; }
bool on_house_furniture(const ArmourRecord& r) {
  return world.location == house_main_room && r.location == house.armour_stand_location;
}

// Tells whether a record still waits in the special place its kind starts in, for places whose
// stored location differs from the room's name. The medical bay and the utility cabinet also
// require the player to be in the right room.
template <class Record>
bool at_start_place(StartPlace place, const Record& r) {
  switch (place) {
    case StartPlace::none: return false;
    case StartPlace::research_cupboard: return r.location == "cupboard";
    case StartPlace::crew_room: return r.second_location == "room";
    case StartPlace::medical_bay: return r.second_location == "medical bay" && world.location == "medical bay";
    case StartPlace::utility_cabinet:
      return r.location == "station utility cabinet" && world.location == "corridor of secrets";
  }
  return false;
}

template <class Record>
bool lies_here(const ItemKindRow& kind, const Record& r, int letter) {
  if (r.location == world.location || on_house_furniture(r)) return true;
  // Only the first instance, letter 0, may be found at its start place; later ones must lie in the
  // room or on its furniture.
  return letter == 0 && at_start_place(kind.start_place, r);
}

// The glow orb still in the closed station cabinet refuses before any search.
bool cabinet_closed_on(const ItemKindRow& kind) {
  // The tests run from the kind to the item to the room, and the message is printed only when all
  // of them hold. True tells pick_up_kind that the refusal has already been given.
  if (kind.start_place != StartPlace::utility_cabinet) return false;
  if (instance_location(kind, 0) != "station utility cabinet") return false;
  if (world.location != "corridor of secrets" || locations_state.station_cabinet_closed != 2) return false;
  print("The cabinet is closed.\n");
  return true;
}

// Needs a free hand on entry, since only the main hand is tested: if it is in use, the item goes
// to the off hand. Both location fields get the same text, which also ends any start place kept in
// second_location.
template <class Record>
void pick_up_into_hand(Record& r) {
  print("You pick up the ", r.name, ".\n");
  if (player.main_hand_used != 0) {
    r.location = r.second_location = "in off hand";
    player.off_hand = r.name;
    player.off_hand_used = 1;
  } else {
    r.location = r.second_location = "in main hand";
    player.main_hand = r.name;
    player.main_hand_used = 1;
  }
}

void take_current(ItemCategory category) {
  switch (category) {
    case ItemCategory::weapon: get_weapon(); break;
    case ItemCategory::armour: get_armour(); break;
    case ItemCategory::weapon_container: get_weapon_container(); break;
    case ItemCategory::container: get_container(); break;
    case ItemCategory::light_source: get_light_source(); break;
    case ItemCategory::healing_item: get_healing_item(); break;
    case ItemCategory::lockpick: get_lockpick(); break;
    case ItemCategory::junk: get_junk(); break;
    case ItemCategory::jewellery: get_jewellery(); break;
    case ItemCategory::clothes: get_clothes(); break;
    case ItemCategory::recipe: get_recipe(); break;
    case ItemCategory::chest: get_chest(); break;
    case ItemCategory::gemstone: get_gemstone(); break;
    // Nothing to do here, because pick_up_kind sends shields to pick_up_shield before a current
    // record is chosen.
    case ItemCategory::shield: break;
  }
}

const ItemKindRow& kind_of(std::string_view word) {
  const ItemKindRow* kind = find_kind(word);
  // The words come from the fixed calls at the end of the file, so an unknown one is a programming
  // mistake and not something the player typed.
  if (kind == nullptr) throw std::logic_error("no item kind " + std::string(word));
  return *kind;
}

int pick_up_by_word(std::string_view word) { return pick_up_kind(kind_of(word), word); }

}  // namespace

int pick_up_kind(const ItemKindRow& kind, std::string_view item_word) {
  if (kind.hook == KindHook::paper_wallet) return pick_up_paper_wallet();
  if (kind.hook == KindHook::occult_tome) {
    read_occult_tome();
    // Reading the tome puts nothing in a hand, so it reports 1 like a refusal.
    return 1;
  }
  if (kind.category == ItemCategory::shield) return pick_up_shield(kind.word, item_word);
  if (cabinet_closed_on(kind)) return 1;
  // Runs before the search, so it also takes effect when no instance is found.
  clear_current(kind.category);
  const int letter = first_instance_where(kind, [&](const auto& record, int l) { return lies_here(kind, record, l); });
  if (letter < 0) {
    print("There is no ", refusal_names_item_word(kind.category) ? item_word : kind.word, " here.\n");
    return 1;
  }
  // Must come before take_current: the get routines take no argument and dereference the
  // category's current pointer without a null check.
  with_instance(kind, letter, [](auto& record) { set_current(&record); });
  take_current(kind.category);
  return 2;
}

void get_weapon() {
  // The rack is looked up while the weapon still carries its rack location; pick_up_into_hand
  // overwrites that location, and the flag to free could no longer be found.
  if (const RackPlace* rack = weapon_rack_here(*weapon1)) house_racks.*rack->occupied = 1;
  pick_up_into_hand(*weapon1);
}

void get_armour() {
  // As with the weapon rack, the stand has to be freed before the location changes.
  if (on_house_furniture(*armour1)) house_racks.armour_stand_occupied = 1;
  pick_up_into_hand(*armour1);
}

void get_weapon_container() { pick_up_into_hand(*weapon_containers1); }
void get_container() { pick_up_into_hand(*container1); }
void get_light_source() { pick_up_into_hand(*light_source1); }
void get_healing_item() { pick_up_into_hand(*healing_item1); }
void get_lockpick() { pick_up_into_hand(*lockpick1); }
void get_junk() { pick_up_into_hand(*junk1); }
void get_jewellery() { pick_up_into_hand(*jewellery1); }
void get_clothes() { pick_up_into_hand(*clothes1); }
void get_recipe() { pick_up_into_hand(*recipe1); }
void get_chest() { pick_up_into_hand(*chest1); }

// The wallet is found by its fixed id and keeps its own wording. It must lie in the room itself,
// and the hands are checked only after it has been found, so a missing wallet is reported first.
int pick_up_paper_wallet() {
  JunkRecord* wallet = find_by_id(junk_items, "bitcoin paper wallet 1a");
  if (wallet == nullptr || wallet->location != world.location) {
    print("There is no wallet here to pick up.\n");
    return 1;
  }
  if (both_hands_used()) {
    say_hands_full();
    return 1;
  }
  print("You pick up the paper wallet.\n");
  // At least one hand is free by now, so a used main hand means the off hand can take the wallet.
  if (player.main_hand_used == 1) {
    wallet->location = wallet->second_location = "in off hand";
    player.off_hand = wallet->name;
    player.off_hand_used = 1;
    return 2;
  }
  wallet->location = wallet->second_location = "in main hand";
  player.main_hand = wallet->name;
  player.main_hand_used = 1;
  if (world.gm_mode == 1) print("paper wallet location = ", world.location, "\n");
  return 2;
}

int pick_up_longsword() { return pick_up_by_word("longsword"); }
int pick_up_elven_longsword() { return pick_up_by_word("elven longsword"); }
int pick_up_hand_axe() { return pick_up_by_word("hand axe"); }
int pick_up_dagger() { return pick_up_by_word("dagger"); }
int pick_up_mithril_dagger() { return pick_up_by_word("mithril dagger"); }
int pick_up_rusty_dagger() { return pick_up_by_word("rusty dagger"); }
int pick_up_spear() { return pick_up_by_word("spear"); }
int pick_up_adamantine_spear() { return pick_up_by_word("adamantine spear"); }
int pick_up_quarterstaff() { return pick_up_by_word("quarterstaff"); }
int pick_up_mage_staff() { return pick_up_by_word("mage staff"); }
int pick_up_war_axe() { return pick_up_by_word("war axe"); }
int pick_up_dwarven_greataxe() { return pick_up_by_word("dwarven greataxe"); }
int pick_up_blaster() { return pick_up_by_word("blaster"); }
int pick_up_medipack() { return pick_up_by_word("medipack"); }
int pick_up_glow_orb() { return pick_up_by_word("glow orb"); }
int pick_up_foraging_pouch() { return pick_up_by_word("foraging pouch"); }
int pick_up_cabinet_key() { return pick_up_by_word("cabinet key"); }
