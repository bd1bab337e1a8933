// Looking into containers: the container words, the worn and held pouches, packs and holders, and the fixed stores.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "alchemy/alchemy.h"
#include "items/containers.h"
#include "items/item_view.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/mounts.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Where an instance may lie to be looked into; `room` and `back` stand for the current room and the back slot.
enum class Place : std::uint8_t { waist, shoulder, back_worn, room, main_hand, off_hand, back_slot };

// Answers looking and rummaging by finding a container within the player's reach, printing an
// opening line and listing the contents. For carried kinds, a command word selects a function and
// the function a row, which says what places count, how to refuse and what follows the opening.
// The search yields an id, which list_id stores in containers_state for the listing to read. The
// fixed stores and caravans use no such row and go to list_id with an id of their own. The shared
// rummage_mode flag alters the wording of one opening line and is cleared as it is used.
bool at(const std::string& where, Place place) {
  switch (place) {
    case Place::waist: return where == "waist";
    case Place::shoulder: return where == "shoulder";
    case Place::back_worn: return where == "back";
    case Place::room: return where == world.location;
    case Place::main_hand: return where == "in main hand";
    case Place::off_hand: return where == "in off hand";
    // Unlike back_worn, which wants the fixed word "back", this compares with whatever
    // player.worn_back holds at the moment.
    case Place::back_slot: return where == player.worn_back;
  }
  return false;
}

// A look-in of one container kind: its instances, the places they qualify in (in test order), the refusal, and
// what follows the opening line.
struct LookRow {
  std::string_view kind;
  std::string_view opening_word;  // "the small pouch", "your backpack"
  int instances;
  // The array has five slots in every row; a row naming three places leaves the other two at the
  // enum's first value, which is waist.
  std::array<Place, 5> places;
  // Limits the search to the places written in the row. Without it the unused slots would count as
  // waist, and a backpack at the waist would qualify though its row names only the hands and the
  // back.
  int place_count;
  std::string_view refusal;
  void (*after_opening)(const std::string& id);
};

// The id has to be stored first, as list_container_contents takes no argument and reads it from
// there. It stays set after the listing.
void list_id(const std::string& id) {
  containers_state.listed_container = id;
  list_container_contents();
}

void list_small_pouch(const std::string& id) {
  list_id(id);
  const int* load = container_load(id);
  // The fluff line goes by the recorded load, not by what was listed, and is left out if the id
  // has no load place.
  if (load && *load == 0) print("Some fluff, nothing else is in here.\n");
}

// The id is dropped because the function called takes no argument; the wrapper only fits it to
// after_opening.
void list_forage(const std::string&) { list_forage_pouch(); }
void list_quiver(const std::string&) { show_quiver_contents(); }

using P = Place;
// clang-format off
constexpr LookRow small_pouch_look{"small pouch", "the small pouch", 3, {P::waist, P::main_hand, P::off_hand}, 3,
                                   "You need the small pouch on your waist or in a hand to look or rummage in it.\n",
                                   list_small_pouch};
constexpr LookRow large_pouch_look{"large pouch", "the large pouch", 3, {P::waist, P::main_hand, P::off_hand}, 3,
                                   "You need the large pouch on your waist or in a hand to look or rummage in it.\n",
                                   list_id};
// With room among its places, a foraging pouch lying in the current room can be looked into
// without being picked up, whereas the small and large pouches must be at the waist or in a hand.
constexpr LookRow foraging_pouch_look{"foraging pouch", "the foraging pouch", 3,
                                      {P::waist, P::room, P::main_hand, P::off_hand, P::back_slot}, 5,
                                      "There is no foraging pouch here.\n", list_forage};
constexpr LookRow quiver_look{"quiver", "the quiver", 3, {P::shoulder, P::room, P::main_hand, P::off_hand, P::back_slot},
                              5, "There is no quiver here.\n", list_quiver};
constexpr LookRow longsword_sheath_look{"longsword sheath", "the longsword sheath", 3,
                                        {P::waist, P::main_hand, P::off_hand}, 3,
                                        "There is no longsword sheath here.\n", list_id};
constexpr LookRow dagger_sheath_look{"dagger sheath", "the dagger sheath", 3, {P::waist, P::main_hand, P::off_hand}, 3,
                                     "You are not wearing a dagger sheath.\n", list_id};
constexpr LookRow small_axe_harness_look{"small axe harness", "the small axe harness", 3,
                                         {P::waist, P::room, P::main_hand, P::off_hand, P::back_slot}, 5,
                                         "There is no small axe harness here.\n", list_id};
// clang-format on
constexpr LookRow holster_look{
    "holster", "the holster", 1, {P::waist, P::room, P::main_hand, P::off_hand}, 4, "There is no holster here.\n",
    list_id};

// The first qualifying instance's id, or empty.
std::string qualifying(const LookRow& row) {
  // The order of instances decides before the order of places: if the first small pouch is in the
  // off hand and the second at the waist, the first is chosen although waist is tested earlier.
  const ItemView found = first_in_run({row.kind, row.instances}, [&](const std::string& where) {
    for (int p = 0; p < row.place_count; ++p)
      if (at(where, row.places[p])) return true;
    return false;
  });
  // Copies the id out of the view. The empty string is how callers learn that no instance
  // qualified.
  return found ? *found.id : std::string();
}

void say_opening(std::string_view what) {
  if (containers_state.rummage_mode == 1) {
    print("You rummage in ", what, " and see;\n");
    // The flag is good for one opening line; left at 1, it would make the next plain look read as
    // a rummage.
    containers_state.rummage_mode = 0;
  } else {
    print("You look in ", what, " and see;\n");
  }
}

void look_in(const LookRow& row) {
  const std::string id = qualifying(row);
  if (id.empty()) {
    print(row.refusal);
    // A refused rummage never reaches say_opening, so the flag has to be cleared here as well.
    containers_state.rummage_mode = 0;
    return;
  }
  say_opening(row.opening_word);
  row.after_opening(id);
}

constexpr LookRow backpack_look{"backpack", "your backpack",
                                3,          {P::main_hand, P::off_hand, P::back_worn},
                                3,          "You need to be holding or wearing a backpack to do this.\n",
                                list_id};

struct ContainerWord {
  std::string_view word;
  void (*look)(std::string_view line);
};

// The backpack alone tells a rummage from a look by the whole line.
template <void (*Look)()>
void by_word(std::string_view) {
  // Each use of the template makes a separate function with the signature ContainerWord needs, and
  // drops the line the look function has no use for.
  Look();
}

// A word must equal an entry in full. A new container kind needs an entry here, besides its row
// and look function, before the command can reach it.
constexpr ContainerWord container_words[] = {
    {"longsword sheath", by_word<look_in_my_longsword_sheath>},
    {"dagger sheath", by_word<look_in_my_dagger_sheath>},
    {"small axe harness", by_word<look_in_my_small_axe_harness>},
    {"backpack", look_in_my_backpack},
    {"small pouch", by_word<look_in_my_small_pouch>},
    {"large pouch", by_word<look_in_my_large_pouch>},
    {"holster", by_word<look_in_my_holster>},
    {"foraging pouch", by_word<look_in_foraging_pouch>},
    {"quiver", by_word<look_in_quiver>},
};

void print_store_hints(std::string_view get_words, std::string_view put_words) {
  print(dye_grey("To get an item type "), dye_yellow(get_words), dye_grey(".\n"),
        dye_grey("And then type the name of the item you want to get.\n"));
  // An empty put_words leaves out this hint and keeps the two about getting items.
  if (!put_words.empty()) print(dye_grey("To put an item in here type "), dye_yellow(put_words), dye_grey(".\n"));
}

}  // namespace

void look_in_container_command(std::string_view word, std::string_view line) {
  if (world.gm_mode == 1) print("item = ", word, "\n");
  for (const ContainerWord& c : container_words) {
    if (c.word == word) {
      c.look(line);
      return;
    }
  }
  print("You can't look in that.\n");
}

// The caller passes no line, so the stored command line stands in for it; the backpack entry needs
// one to tell a rummage from a look.
void look_in_container_in_combat(std::string_view word) { look_in_container_command(word, world.command_line); }

void look_in_my_small_pouch() { look_in(small_pouch_look); }
void look_in_my_large_pouch() { look_in(large_pouch_look); }
void look_in_foraging_pouch() { look_in(foraging_pouch_look); }
void look_in_quiver() { look_in(quiver_look); }
void look_in_my_longsword_sheath() { look_in(longsword_sheath_look); }
void look_in_my_dagger_sheath() { look_in(dagger_sheath_look); }
void look_in_my_small_axe_harness() { look_in(small_axe_harness_look); }
void look_in_my_holster() { look_in(holster_look); }

void look_in_my_backpack(std::string_view line) {
  const std::string id = qualifying(backpack_look);
  if (id.empty()) {
    print(backpack_look.refusal);
    return;
  }
  // No other wording of the line sets the flag here. It is raised after the refusal exit and used
  // up by say_opening just below.
  if (line == "rummage my backpack") containers_state.rummage_mode = 1;
  // Time is added only once a backpack has been found; a refusal leaves the clock alone.
  calendar.clock_seconds += 5;
  say_opening(backpack_look.opening_word);
  list_id(id);
}

void look_in_storage_box() {
  // Called ahead of the listing with no result tested, so the contents and the remaining days are
  // printed in either case.
  say_storage_box_rent_expired();
  list_id("storage box thornwick");
  print(dye_grey("To get an item from the storage box type "), dye_yellow("get item from storage box"), dye_grey(".\n"),
        dye_grey("And then type the name of the item you want to get.\n"), dye_grey("This storage box has "),
        dye_grey_int(storage_rentals.storage_box_rent_days), dye_grey(" days on it.\n"));
}

void look_in_pine_chest() {
  // The id must be spelt as in the load table and in the items' locations, even though the hints
  // call this store a storage chest.
  list_id("pine chest thornwick");
  print_store_hints("get <item> from storage chest", "put <item> in storage chest");
}

void show_caravan_storage() {
  int here = 0;
  // Counts down so that the lowest number wins: with caravans 1 and 3 both at the player's
  // location, here becomes 3 and then 1. Numbers start at 1, which leaves 0 free to mean that none
  // was found.
  for (int n = static_cast<int>(trader_caravans.size()); n >= 1; --n)
    if (trader_caravans[n - 1].location == world.location) here = n;
  if (here == 0) {
    print(dye_grey("There is no caravan here.\n"));
    return;
  }
  // Rebuilds the id from the number: 2 gives "caravan 2", the spelling in the load table, and the
  // listing matches item locations against it.
  list_id("caravan " + std::to_string(here));
  print_store_hints("get item from caravan", "put <item> in caravan");
}
