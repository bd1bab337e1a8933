// The player's house: its two rooms as rows described by the furnishing, the racks, and Elder Thane's grant.
#include <array>
#include <string>
#include <string_view>

#include "commands/command_registry.h"
#include "locations/room_model.h"
#include "text/coloured_text.h"
#include "trade/housing.h"
#include "trade/rack_ids.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/house_furniture.h"
#include "world/item_pools.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// A furnishing shows only when it is owned and also placed; 2 means yes in both fields.
bool both(int owned, int placed) { return owned == 2 && placed == 2; }

void house_rug_text() {
  print(
      " A large sheepskin rug covers the middle of the floor, its wool white and \nfluffy, a type of rug that retains "
      "warmth.");
}

void house_table_text() {
  print(" At the side wall is a large unvarnished pinewood \ntable underneath a window, on the table is ",
        "nothing.\n");
}

void house_chest_text() {
  print(" In the corner of the room is a small ", dye_light_yellow("storage chest"),
        " made of \npinewood banded with polished brass, ", " its varnished surface giving off a beautiful sheen.");
}

void house_bed_text() {
  print(
      " A simple looking bed is against the far wall, \nits backend touching the wall, its front reaching into the "
      "center of the room.\n");
}

// The rack's item name, derived from the stored id; an id not in the table leaves the name as it was.
void name_from_id(std::span<const RackId> table, int id, std::string& name) {
  for (const RackId& row : table) {
    if (row.rack_id != id) continue;
    // The table gives only the name of an instance, so it is looked up among weapons and armour
    // alike. If neither has it, the name stays unchanged.
    if (const WeaponRecord* w = find_by_id(weapons, row.instance)) name = w->name;
    if (const ArmourRecord* a = find_by_id(armour_pieces, row.instance)) name = a->name;
    return;
  }
}

// Writes the name again from the stored id, so the id is what counts and the text in house follows
// it. The two routines after this do the same for the armour stand and the farmers rack.
void weapon_rack_item_record() {
  name_from_id(weapon_rack_ids(), house_racks.weapon_rack_item_id, house.weapon_rack_item_name);
}
void armour_stand_item_record() {
  name_from_id(armour_stand_ids(), house_racks.armour_stand_item_id, house.armour_stand_item_name);
}
void farmers_rack_item_record() {
  name_from_id(farmers_rack_ids(), house_racks.farmers_rack_item_id, house.farmers_rack_item_name);
}

// The words in "some" are the article before the name, "a " for a weapon and "some " for armour or
// tools. An empty rack prints the same opening with "nothing on it." and ignores the name.
void rack_line(int occupied, std::string_view opening, std::string_view some, const std::string& name) {
  if (occupied == 2) {
    print(opening, some, dye_yellow_string(name), " on it.");
  } else {
    print(opening, "nothing on it.");
  }
}

void weapon_rack_text() {
  // The name must be refreshed before rack_line prints it. An empty rack skips this, as its name
  // is not shown.
  if (house_racks.weapon_rack_occupied == 2) weapon_rack_item_record();
  rack_line(house_racks.weapon_rack_occupied, "A simple weapon rack made of oak is in the corner of the room, it has ",
            "a ", house.weapon_rack_item_name);
}

void armour_stand_text() {
  if (house_racks.armour_stand_occupied == 2) armour_stand_item_record();
  rack_line(house_racks.armour_stand_occupied,
            "\nA polished armour stand made of oak is in the corner of the room, it has ", "some ",
            house.armour_stand_item_name);
}

void farmers_rack_text() {
  if (house_racks.farmers_rack_occupied == 2) farmers_rack_item_record();
  rack_line(house_racks.farmers_rack_occupied,
            "\nA simple farming tools rack made of pine is in the corner of the room, it has ", "some ",
            house.farmers_rack_item_name);
}

// Builds the text piece by piece in a fixed order. For most furnishings 1 in the owned field gives
// the bare spot and placed at 2 gives the piece; one that is owned but not placed adds nothing.
void house_main_room_text() {
  const PropertyOwnership& p = property_ownership;
  print("The room is a large stone room, with two windows at the front of the house either side of\n",
        "the oak wood door.");
  if (p.rug_owned == 1) {
    print(" The stone floor is bare, large flagstones go from wall to wall with\n",
          "hardened cement between the cracks.");
  } else if (p.rug_placed == 2) {
    house_rug_text();
  }
  if (p.pine_table_owned == 1) {
    print(" At the side wall is another window. Through the window \nyou can see more cottages and trees.");
  } else if (p.pine_table_placed == 2) {
    house_table_text();
  }
  // Without a fireplace neither sentence appears. With one, house_fire_lit picks between them: 1
  // for the cold hearth, 2 for the burning fire that light_fireplace sets.
  if (house.house_fireplace == 2 && house.house_fire_lit == 1)
    print(" A fireplace is nestled in the middle of the east wall, \na stack of wood by its side.");
  if (house.house_fireplace == 2 && house.house_fire_lit == 2)
    print(" A fireplace in the middle of the east wall hosts a cozy fire spreading warmth.\n");
  if (storage_rentals.storage_chest_owned == 1) {
    print(" One corner of the room look cold and dusty, it is clear that \nno one has lived here",
          " for some time as the spiderwebs can attest to.");
  } else if (storage_rentals.storage_chest_placed == 2) {
    house_chest_text();
  }
  if (house_racks.armour_stand_owned == 1) {
    print("\nThe furthest corner of the room is empty, dust and cobwebs gather there.");
  } else if (house_racks.armour_stand_placed == 2) {
    armour_stand_text();
  }
  print("\n");
}

// Works as the main room's text does and reads the same rug fields, so one rug shows in both
// rooms.
void house_bedroom_text() {
  const PropertyOwnership& p = property_ownership;
  print("A smaller room than the main room, it has a single door leading to the main and two windows\n",
        "on the far wall.");
  if (p.rug_owned == 1) {
    print(" The stone floor is bare, large flagstones go from wall to wall with hardened\n",
          "cement between the cracks.");
  } else if (p.rug_placed == 2) {
    house_rug_text();
  }
  if (p.bed_owned == 1) {
    print(
        " At the far wall is spacing for a bed, though at the moment the \nspace is empty, just bare cold stone floor.");
  } else if (p.bed_placed == 2) {
    house_bed_text();
  }
  if (house_racks.weapon_rack_owned == 1) {
    print(" The corner of the room by the bed is empty, \ndust and cobwebs gather there.");
  } else if (house_racks.weapon_rack_placed == 2) {
    weapon_rack_text();
  }
  // The farmers rack has no sentence for an empty corner, so until it is owned and placed the room
  // says nothing about it.
  if (both(house_racks.farmers_rack_owned, house_racks.farmers_rack_placed)) farmers_rack_text();
  print("\n");
}

// The titles are put together at each call, so they follow the player's current first name. The
// fixed title in a room's row holds just the part before the name.
std::string main_room_title() { return "Main Room - House of " + player.first_name; }
std::string bedroom_title() { return "Bedroom - House of " + player.first_name; }
std::string farmhouse_main_room_title() { return "Main Room - Farmhouse of " + player.first_name; }
std::string farmhouse_bedroom_title() { return "Bedroom - Farmhouse of " + player.first_name; }

// The three houses share one furnishing: every main room and bedroom describes it alike, and each allows saving.
constexpr RoomRow house_room(std::string_view key, std::string_view zone, std::string_view title,
                             std::string_view flags, bool main_room, RoomTitle title_for) {
  return {.key = key,
          .zone = zone,
          .title = title,
          .inside = 2,
          .flags = flags,
          .exits = main_room ? "outside, bedroom" : "main room",
          .describe = main_room ? house_main_room_text : house_bedroom_text,
          .title_for = title_for,
          .save_allowed = 2};
}

constexpr std::string_view thornwick_house = "thornwick village - players house";
constexpr std::string_view esora_farmhouse = "esora village - players farmhouse";
constexpr std::string_view yarom_farmhouse = "yarom village - players farmhouse";

// The keys are compared as plain text with world.location, for example in by_the_fireplace and
// farmers_rack_rooms, so a renamed key must be changed there too.
constexpr std::array<RoomRow, 6> rows{{
    house_room("players house main room", thornwick_house, "Main Room - House of", "ynnn-", true, main_room_title),
    house_room("players house bedroom", thornwick_house, "Bedroom - House of", "ynnn-", false, bedroom_title),
    house_room("esora farmhouse main room", esora_farmhouse, "Main Room - House of", "ynnn-", true, main_room_title),
    house_room("esora farmhouse bedroom", esora_farmhouse, "Bedroom - House of", "ynnn-", false, bedroom_title),
    house_room("yarom farmhouse main room", yarom_farmhouse, "Main Room - Farmhouse of", "ynyn-", true,
               farmhouse_main_room_title),
    house_room("yarom farmhouse bedroom", yarom_farmhouse, "Bedroom - Farmhouse of", "ynyn-", false,
               farmhouse_bedroom_title),
}};

const RoomRegion region{rows};

// The names that count as weapons for the rack. Farming tools are among them, so they fit the
// weapon rack as well as the farmers rack. The size must match the list: a missing entry would be
// an empty name.
constexpr std::array<std::string_view, 20> weapon_names{
    "dagger",           "longsword",        "hand axe",       "spear",          "electrified longsword",
    "blaster",          "heavy blaster",    "rusty dagger",   "war axe",        "shortbow",
    "longbow",          "light crossbow",   "heavy crossbow", "mithril dagger", "elven longsword",
    "dwarven greataxe", "adamantine spear", "quarterstaff",   "mage staff",     "farming tools"};

// These pieces are listed by id and not by name; is_weapon_name reads the name each record has at
// that moment.
constexpr std::array<std::string_view, 6> crafted_ids{"player dagger 1a",    "player sword 1a",   "player small axe 1a",
                                                      "player large axe 1a", "player polearm 1a", "player mace 1a"};

constexpr std::array<std::string_view, 11> body_armours{
    "leather armour",    "studded leather armour", "chainmail armour",          "scale mail armour",
    "plate mail armour", "full plate armour",      "dwarven full plate armour", "elven leather armour",
    "mithril armour",    "adamantine armour",      "dragonplate armour"};

// The array's length is worked out from the argument, so the same search serves lists of different
// sizes. The whole name must match.
template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

// The first instance of the table in the main hand goes onto the rack; its id is kept.
template <class Pool>
void store_on_rack(Pool& pool, std::span<const RackId> table, std::string_view rack_location, int& stored_id) {
  for (const RackId& row : table) {
    auto* record = find_by_id(pool, row.instance);
    // Several instances can share a name, so the one to move is found by its place in the main
    // hand. If no listed instance is there, neither a location nor the stored id changes.
    if (record == nullptr || record->location != "in main hand") continue;
    record->location = std::string(rack_location);
    stored_id = row.rack_id;
    return;
  }
}

struct FarmersRackRoom {
  std::string_view room;
  std::string_view rack_location;
};

// Links a room to the place name its rack uses. In the Thornwick house the rack stands in the
// bedroom, in the two farmhouses in the main room.
constexpr std::array<FarmersRackRoom, 3> farmers_rack_rooms{{
    {"players house bedroom", "farmers rack 1"},
    {"esora farmhouse main room", "esora farmhouse - farmers rack"},
    {"yarom farmhouse main room", "yarom farmhouse - farmers rack"},
}};

template <void (*Routine)()>
RowResult run(const ChainMatch&) {
  Routine();
  return RowResult::done;
}

bool in_elders_cottage() { return world.location == "elders cottage interior"; }
// The fireplace must exist as well, and it is tested only here: light_fireplace relies on this and
// does not look again.
bool by_the_fireplace() { return world.location == "players house main room" && house.house_fireplace == 2; }

}  // namespace

// Tries the fixed names first and then the current names of the crafted pieces. A crafted record
// that is missing is passed over.
bool is_weapon_name() {
  const std::string& name = player.main_hand;
  if (listed(weapon_names, name)) return true;
  for (std::string_view id : crafted_ids) {
    const WeaponRecord* first = find_by_id(weapons, id);
    if (first != nullptr && first->name == name) return true;
  }
  return false;
}

bool is_armour_name() { return listed(body_armours, player.main_hand); }

namespace {

// A rack of the Thornwick house that takes one kind of item from the main hand.
struct HouseRack {
  // These point to members of house_racks and house, not to values, so one put_on_rack can work on
  // the fields of whichever rack it is given.
  int HouseRacks::*occupied;
  int HouseRacks::*item_id;
  std::string HouseState::*item_name;
  // Judges what is in the main hand by name and takes no argument, so it must be called while the
  // hand still holds the item.
  bool (*accepts)();
  std::string_view taken_line;
  std::string_view wrong_kind_line;
  std::string_view rack_words;
  std::string_view rack_location;
};

constexpr HouseRack weapon_rack{&HouseRacks::weapon_rack_occupied,
                                &HouseRacks::weapon_rack_item_id,
                                &HouseState::weapon_rack_item_name,
                                is_weapon_name,
                                "There is already something on this weapon rack.\n",
                                "That is not a weapon, you can't place it on the weapon rack.\n",
                                " on the weapon rack.\n",
                                "thornwick house - weapon rack"};
constexpr HouseRack armour_stand{&HouseRacks::armour_stand_occupied,
                                 &HouseRacks::armour_stand_item_id,
                                 &HouseState::armour_stand_item_name,
                                 is_armour_name,
                                 "There is already something on this armour stand.",
                                 "That is not armour, you can't place it on the armour stand.",
                                 " on the armour stand.\n",
                                 "thornwick house - armour stand"};

template <class Pool>
void put_on_rack(const HouseRack& rack, Pool& pool, std::span<const RackId> ids) {
  // The dot binds before .*, so this reads the field that rack.occupied points to. A taken rack is
  // reported before the kind of item is looked at.
  if (house_racks.*rack.occupied == 2) {
    print(rack.taken_line);
    return;
  }
  if (!rack.accepts()) {
    print(rack.wrong_kind_line);
    return;
  }
  print("You put your ", player.main_hand, rack.rack_words);
  house.*rack.item_name = player.main_hand;
  // Moves the item's own record and keeps its id, from which the room text later works out the
  // name again.
  store_on_rack(pool, ids, rack.rack_location, house_racks.*rack.item_id);
  house_racks.*rack.occupied = 2;
  // Comes last because the printed line, the stored name and the kind check all read main_hand.
  clear_main_hand();
}

}  // namespace

// Pool and id table must belong together: weapons are searched with weapon ids, armour pieces with
// armour ids. A mixed pair would find nothing to move.
void put_on_weapon_rack() { put_on_rack(weapon_rack, weapons, weapon_rack_ids()); }
void put_on_armour_stand() { put_on_rack(armour_stand, armour_pieces, armour_stand_ids()); }

// Does the same work as put_on_rack but stands apart, because the place the tools go to depends on
// the room. The checks run in order: occupied, tools in hand, then a room that has a rack.
void put_on_farmers_rack() {
  if (house_racks.farmers_rack_occupied == 2) {
    print("There is already something on this farmers rack.\n");
    return;
  }
  if (player.main_hand != "farming tools") {
    print("You can only place farming tools on the farmers rack.\n");
    return;
  }
  const FarmersRackRoom* here = nullptr;
  for (const FarmersRackRoom& room : farmers_rack_rooms)
    if (room.room == world.location) here = &room;
  // Elsewhere the tools would stay in the hand while the rack counted them.
  if (here == nullptr) {
    print("There is no farmers rack here.\n");
    return;
  }
  print("You put your ", player.main_hand, " on the farmers rack.\n");
  house.farmers_rack_item_name = player.main_hand;
  // The tools are kept among the weapons, so that pool is searched. The rack's place comes from
  // the row of this room, such as "farmers rack 1" in the players house bedroom.
  store_on_rack(weapons, farmers_rack_ids(), here->rack_location, house_racks.farmers_rack_item_id);
  house_racks.farmers_rack_occupied = 2;
  clear_main_hand();
}

void light_fireplace() {
  bool lantern_lit = false;
  // One lantern with lit at 2 is enough; other light sources do not count, even when lit.
  for (const LightSourceRecord& source : light_sources)
    if (source.name == "lantern" && source.lit == 2) lantern_lit = true;
  if (!lantern_lit) {
    print("You can light the fireplace with a lit lantern or with the correct magic.\n");
    // A failed try still costs 2 seconds, against 15 for lighting the fire.
    calendar.clock_seconds += 2;
    return;
  }
  print("You add some wood to the fireplace and light it with you lantern.\n");
  house.house_fire_lit = 2;
  calendar.clock_seconds += 15;
}

void grant_thornwick_house() {
  print("Elder Thane takes your hand and shakes it: ", dye_light_aqua("Welcome to the neighbourhood friend.\n"),
        dye_light_aqua("Your purchase secures the house as yours."), dye_grey(" He hands you the key.\n"),
        dye_grey("You will now be able to enter the house. Check the general storekeeper for furniture.\n"),
        dye_light_red("Please make sure to save your game after purchasing a house!\n"));
  // The owned field at 2 is what the furniture shop and buy_house_command read. Both fields are
  // set here together, so they stay in step.
  property_ownership.thornwick_house_owned = 2;
  property_ownership.thornwick_house_bought = 2;
}

void buy_house_command() {
  // Guards the grant, so a repeated command prints one line and does not go through the handing
  // over of the key again.
  if (property_ownership.thornwick_house_owned == 2) {
    print("You already own the house. Feel free to enter it anytime.\n");
    return;
  }
  grant_thornwick_house();
}

namespace {

// Buying the house and lighting the fire are limited by place. The rack commands carry no such
// test in their rows, so the farmers rack looks up the room in its own routine.
const CommandBinding house_rows[] = {
    {"buy_house", run<buy_house_command>, in_elders_cottage},
    {"light_fireplace", run<light_fireplace>, by_the_fireplace},
    {"put_main_on_weapon_rack", run<put_on_weapon_rack>},
    {"put_main_on_armour_stand", run<put_on_armour_stand>},
    {"put_main_on_farming_rack", run<put_on_farmers_rack>},
};

}  // namespace
