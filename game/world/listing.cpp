// The "Also here is" line: its frame, the entry tests run over the records, the 90-column printer.
#include "world/listing.h"

#include <string>

#include "people/people.h"
#include "text/coloured_text.h"
#include "world/creatures.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/listing_state.h"
#include "world/listing_tests.h"
#include "world/mounts.h"
#include "world/people.h"

namespace {

constexpr int wrap_column = 90;

// The record a test looks at: where it lies and, for the crafted weapons, its name.
struct Listed {
  const std::string* where = nullptr;
  const std::string* name = nullptr;
  bool hidden = false;
};

std::string instance_id(const ListingTest& test, int letter) {
  return kind_instance_id(test.id_base.empty() ? test.name : test.id_base, letter);
}

template <class Pool>
Listed find_item(Pool& pool, const std::string& id) {
  for (auto& record : pool) {
    if (record.id == id) return {&record.location, &record.name};
  }
  return {};
}

Listed find_townsperson(std::string_view kind) {
  for (TownsfolkRecord& t : townsfolk) {
    if (t.townsfolk_kind == kind) return {&t.townsfolk_room};
  }
  return {};
}

Listed find_creature_instance(std::string_view kind, int letter) {
  auto instances = kind_instances(kind);
  if (letter >= static_cast<int>(instances.size())) return {};
  CreatureRecord& c = instances[static_cast<std::size_t>(letter)];
  return {&c.room, &c.name, c.hide_state != 1};
}

Listed find_listed(const ListingTest& test, int letter) {
  const std::string id = instance_id(test, letter);
  switch (test.pool) {
    case ListedPool::weapon: return find_item(weapons, id);
    case ListedPool::armour: return find_item(armour_pieces, id);
    case ListedPool::shield: return find_item(shields, id);
    case ListedPool::clothes: return find_item(clothes, id);
    case ListedPool::jewellery: return find_item(jewellery, id);
    case ListedPool::gem: return find_item(gemstones, id);
    case ListedPool::container: return find_item(containers, id);
    case ListedPool::weapon_container: return find_item(weapon_containers, id);
    case ListedPool::light: return find_item(light_sources, id);
    case ListedPool::lockpick: return find_item(lockpicks, id);
    case ListedPool::healing: return find_item(healing_items, id);
    case ListedPool::junk: return find_item(junk_items, id);
    case ListedPool::recipe: return find_item(recipes, id);
    case ListedPool::chest: return find_item(chests, id);
    case ListedPool::quest_item: return {&quest_item.quest_item_place};
    case ListedPool::townsfolk: return find_townsperson(test.name);
    case ListedPool::farmer_trader: return {&farmer_trader.npc_room};
    case ListedPool::dragon: return {&dragon.npc_room};
    case ListedPool::creature: return find_creature_instance(test.name, letter);
    case ListedPool::villain: return {&corvin_slate_records.pool[0].room};
    case ListedPool::horse:
    case ListedPool::caravan:
    case ListedPool::wagon: break;
  }
  return {};
}

template <class Pool, class InUse>
void list_mount(Listing& listing, const Pool& pool, std::string_view name, std::string_view suffix, InUse in_use) {
  bool here = false;
  bool used = false;
  for (const auto& mount : pool) {
    here = here || mount.location == world.location;
    used = used || in_use(mount);
  }
  if (!here) return;
  listing_state.listing_line_open = 2;
  add_plain_listing_entry(listing, ", a ");
  add_coloured_listing_entry(listing, std::string(name), "a");
  if (used) add_plain_listing_entry(listing, std::string(suffix));
}

void run_test(Listing& listing, const ListingTest& test) {
  switch (test.pool) {
    case ListedPool::horse:
      list_mount(listing, horses, "horse", " which you are riding", [](const HorseRecord& h) { return h.ridden == 2; });
      return;
    case ListedPool::caravan:
      list_mount(listing, trader_caravans, "caravan", " which you are driving",
                 [](const TraderCaravanRecord& c) { return c.driven == 2; });
      return;
    case ListedPool::wagon:
      list_mount(listing, farmer_wagons, "wagon", " which you are driving",
                 [](const FarmerWagonRecord& w) { return w.driven == 2; });
      return;
    default: break;
  }
  for (int letter = 0; letter < test.count; ++letter) {
    const Listed found = find_listed(test, test.first + letter);
    if (!found.where || *found.where != world.location) continue;
    if (test.hidden_test && found.hidden) continue;
    listing_state.listing_line_open = 2;
    add_plain_listing_entry(listing, std::string(test.separator));
    const std::string name = test.own_name && found.name ? *found.name : std::string(test.name);
    add_coloured_listing_entry(listing, name, test.colour);
  }
}

}  // namespace

void add_plain_listing_entry(Listing& listing, const std::string& text) {
  if (text.empty()) return;
  listing.push_back({text, no_colour, false});
}

void add_coloured_listing_entry(Listing& listing, const std::string& text, std::string_view colour_code) {
  listing.push_back({text, colour_code_to_attribute(colour_code), true});
}

void print_listing(const Listing& listing) {
  int column = 0;
  for (const ListingEntry& entry : listing) {
    std::string_view rest = entry.text;
    while (!rest.empty()) {
      const auto blank = rest.find(' ');
      const std::string_view word = rest.substr(0, blank);
      if (column > 0 && column + static_cast<int>(word.size()) > wrap_column) {
        print("\n");
        column = 0;
      }
      if (entry.coloured && entry.attribute != no_colour) {
        print(ColouredText(std::string(word), entry.attribute));
      } else {
        print(word);
      }
      column += static_cast<int>(word.size());
      if (blank == std::string_view::npos) break;
      print(" ");
      ++column;
      rest.remove_prefix(blank + 1);
    }
  }
}

void print_listing_entries(const Listing& listing) { print_listing(listing); }

void list_room_contents() {
  ambient_townsfolk_trigger();
  print("Also here is");
  if (world.dark_room == "yes" && world.light == "none") {
    print(" nothing.\n");
    return;
  }
  Listing listing;
  for (const ListingTest& test : listing_tests()) run_test(listing, test);
  if (listing_state.listing_line_open == 2) {
    print_listing_entries(listing);
    print(".");
  } else {
    print(" nothing.\n");
  }
}

void finish_listing_line() {
  if (listing_state.listing_line_open == 2) print("\n");
  if (listing_state.left_combat_line_state == 2 && listing_state.listing_line_open == 1 &&
      listing_state.weather_line_printed == 1) {
    print("\n");
  }
  listing_state.weather_line_printed = 1;
  listing_state.listing_line_open = 1;
  listing_state.left_combat_line_state = 1;
}
