// The "Also here is" line: its frame, the entry tests run over the records, the 90-column printer.
#include "world/listing.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/coloured_text.h"
#include "world/creature_kinds.h"
#include "world/creatures.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/listing_state.h"
#include "world/listing_tests.h"
#include "world/mounts.h"
#include "world/people.h"

namespace {

// Builds and prints the line that names what else is in the player's room. One pass over each pool
// marks the slots of the tests that look for its records; the tests then run in table order and
// turn marked slots into entries, so the table and not the pools decides the order of the line.
// Mounts and single figures skip the slots and are checked by location directly. Adding an entry
// sets listing_line_open to 2, and the two functions at the end use that state to close the line
// with the right number of line breaks.
constexpr int wrap_column = 90;

// A keyed slot whose record lies in the player's room, with that record's name (none for townsfolk).
struct Seen {
  bool here = false;
  bool hidden = false;
  // Points into the pool record, so the slots are good only for the listing being built.
  const std::string* name = nullptr;
};
using SeenSlots = std::array<Seen, listing_slot_count>;

// What a record is known by in its tests: an item id split into its kind and letter, or a townsperson's kind.
struct RecordKey {
  // A view into the record's own id or kind text, valid while that text is unchanged.
  std::string_view key;
  int letter = 0;
};

// Townsfolk keep their room and kind in fields of other names. The plain overloads here and below
// win over the templates for them, which lets mark_seen treat all pools alike.
const std::string& where(const TownsfolkRecord& t) { return t.townsfolk_room; }
template <class Record>
const std::string& where(const Record& r) {
  return r.location;
}

const std::string& key_text(const TownsfolkRecord& t) { return t.townsfolk_kind; }
template <class Record>
const std::string& key_text(const Record& r) {
  return r.id;
}

const std::string* own_name(const TownsfolkRecord&) { return nullptr; }
template <class Record>
const std::string* own_name(const Record& r) {
  return &r.name;
}

// "longsword 1b" is the longsword's letter 1; an id without a letter answers to no test.
std::optional<RecordKey> record_key(const TownsfolkRecord& t) { return RecordKey{t.townsfolk_kind, 0}; }
template <class Record>
std::optional<RecordKey> record_key(const Record& r) {
  const std::string_view id = r.id;
  // The length test must come first, as size() - 3 would wrap round on a shorter id. For
  // "longsword 1b", 12 characters, the two at position 9 are " 1", leaving the key "longsword" and
  // 'b' - 'a' = 1.
  if (id.size() < 3 || id.substr(id.size() - 3, 2) != " 1") return std::nullopt;
  return RecordKey{id.substr(0, id.size() - 3), id.back() - 'a'};
}

// A test covers count letters starting at first, in consecutive slots. With first 1, count 3 and
// slot 40, letter 2 has offset 1 and marks slot 41, while letters 0 and 4 fall outside and mark
// nothing.
void mark_slots(SeenSlots& seen, std::span<const ListingKey> tests, int letter, const Seen& record) {
  for (const ListingKey& test : tests) {
    const int offset = letter - test.first;
    if (offset >= 0 && offset < test.count) seen[static_cast<std::size_t>(test.slot + offset)] = record;
  }
}

// One pass over a pool: each record here marks the slots of the tests that look for it. A test looks at the
// first record with its key only, so a later record with the same key marks nothing.
template <class Pool>
void mark_seen(SeenSlots& seen, ListedPool which, const Pool& pool) {
  for (auto record = pool.begin(); record != pool.end(); ++record) {
    if (where(*record) != world.location) continue;
    const auto key = record_key(*record);
    if (!key) continue;
    const auto tests = listing_keys(which, key->key);
    if (tests.empty()) continue;
    const auto same_key = [&](const auto& other) { return key_text(other) == key_text(*record); };
    // Earlier records count wherever they are: if the first townsperson of a kind is in another
    // room, a second of that kind standing here is not marked. The scan comes last because it is
    // the costliest check.
    if (std::any_of(pool.begin(), record, same_key)) continue;
    mark_slots(seen, tests, key->letter, {true, false, own_name(*record)});
  }
}

// A creature answers to its kind's test by its place: kind k's instances are records 5k to 5k+4 of the pool.
void mark_creatures_seen(SeenSlots& seen) {
  for (int f = 0; f < creature_family_count; ++f) {
    const auto kinds = family_kinds(static_cast<CreatureFamily>(f));
    const auto all = creatures.families[static_cast<std::size_t>(f)].instances();
    for (std::size_t i = 0; i < all.size(); ++i) {
      const CreatureRecord& c = all[i];
      // Record 12 of a family gives kind 2 and letter 2, with five instances to a kind. Records
      // beyond the last named kind are skipped below, before kinds is indexed.
      const std::size_t kind = i / instances_per_kind;
      if (c.room != world.location || kind >= kinds.size()) continue;
      const int letter = static_cast<int>(i % instances_per_kind);
      // Any hide_state other than 1 counts as hidden, but that keeps a creature off the line only
      // where its test asks for it.
      const Seen creature{true, c.hide_state != 1, &c.name};
      mark_slots(seen, listing_keys(ListedPool::creature, kinds[kind].name), letter, creature);
    }
  }
}

void mark_all_seen(SeenSlots& seen) {
  mark_seen(seen, ListedPool::weapon, weapons);
  mark_seen(seen, ListedPool::armour, armour_pieces);
  mark_seen(seen, ListedPool::shield, shields);
  mark_seen(seen, ListedPool::clothes, clothes);
  mark_seen(seen, ListedPool::jewellery, jewellery);
  mark_seen(seen, ListedPool::gem, gemstones);
  mark_seen(seen, ListedPool::container, containers);
  mark_seen(seen, ListedPool::weapon_container, weapon_containers);
  mark_seen(seen, ListedPool::light, light_sources);
  mark_seen(seen, ListedPool::lockpick, lockpicks);
  mark_seen(seen, ListedPool::healing, healing_items);
  mark_seen(seen, ListedPool::junk, junk_items);
  mark_seen(seen, ListedPool::recipe, recipes);
  mark_seen(seen, ListedPool::chest, chests);
  mark_seen(seen, ListedPool::townsfolk, townsfolk);
  mark_creatures_seen(seen);
}

// Where the one record of a test that names a single figure or thing lies.
const std::string* place_of(ListedPool pool) {
  // Null means the pool has no single place, and run_test then reads the slots instead.
  switch (pool) {
    case ListedPool::quest_item: return &quest_item.quest_item_place;
    case ListedPool::farmer_trader: return &farmer_trader.npc_room;
    case ListedPool::dragon: return &dragon.npc_room;
    case ListedPool::villain: return &corvin_slate_records.pool[0].room;
    default: return nullptr;
  }
}

template <class Pool, class InUse>
void list_mount(Listing& listing, const Pool& pool, std::string_view name, std::string_view suffix, InUse in_use) {
  // One entry stands for the whole pool, so two horses in the room are still listed as one.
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

// Returns true for a mount pool even when nothing was added, which tells run_test that the test is
// dealt with.
bool list_mounts(Listing& listing, const ListingTest& test) {
  switch (test.pool) {
    case ListedPool::horse:
      list_mount(listing, horses, "horse", " which you are riding", [](const HorseRecord& h) { return h.ridden == 2; });
      return true;
    case ListedPool::caravan:
      list_mount(listing, trader_caravans, "caravan", " which you are driving",
                 [](const TraderCaravanRecord& c) { return c.driven == 2; });
      return true;
    case ListedPool::wagon:
      list_mount(listing, farmer_wagons, "wagon", " which you are driving",
                 [](const FarmerWagonRecord& w) { return w.driven == 2; });
      return true;
    default: return false;
  }
}

void add_entry(Listing& listing, const ListingTest& test, const std::string* name) {
  listing_state.listing_line_open = 2;
  add_plain_listing_entry(listing, std::string(test.separator));
  // The record's own name is used only if the test wants it and there is one; townsfolk have none
  // and fall back to the test's name.
  add_coloured_listing_entry(listing, test.own_name && name ? *name : std::string(test.name), test.colour);
}

// Tries the mounts, then a single place, then the slots. The slots of this test begin at
// first_slot, which must match the numbering used when they were marked.
void run_test(Listing& listing, const ListingTest& test, int first_slot, const SeenSlots& seen) {
  if (list_mounts(listing, test)) return;
  const std::string* place = listed_by_key(test.pool) ? nullptr : place_of(test.pool);
  for (int letter = 0; letter < test.count; ++letter) {
    if (place) {
      if (*place == world.location) add_entry(listing, test, nullptr);
      continue;
    }
    const Seen& s = seen[static_cast<std::size_t>(first_slot + letter)];
    if (s.here && !(test.hidden_test && s.hidden)) add_entry(listing, test, s.name);
  }
}

}  // namespace

void add_plain_listing_entry(Listing& listing, const std::string& text) {
  // Keeps empty separators and suffixes out of the listing.
  if (text.empty()) return;
  listing.push_back({text, no_colour, false});
}

void add_coloured_listing_entry(Listing& listing, const std::string& text, std::string_view colour_code) {
  listing.push_back({text, colour_code_to_attribute(colour_code), true});
}

// Prints word by word, carrying the column across entries. At column 88 a two-letter word ends
// exactly at 90 and stays, while a three-letter word would reach 91 and starts a new line.
void print_listing(const Listing& listing) {
  int column = 0;
  for (const ListingEntry& entry : listing) {
    std::string_view rest = entry.text;
    while (!rest.empty()) {
      const auto blank = rest.find(' ');
      const std::string_view word = rest.substr(0, blank);
      // The column test keeps a word longer than the limit from causing an empty line when it
      // already stands at the start of one.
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
      // The last word gets no blank after it, so the next entry joins on directly, as the comma
      // does after a name.
      if (blank == std::string_view::npos) break;
      print(" ");
      ++column;
      rest.remove_prefix(blank + 1);
    }
  }
}

void print_listing_entries(const Listing& listing) { print_listing(listing); }

// Has to be set before list_room_contents runs, which calls it without a null test.
void (*ambient_townsfolk_hook)() = nullptr;

void list_room_contents() {
  // Runs before the slots are marked, so whatever it changes in the records already shows in this
  // listing.
  ambient_townsfolk_hook();
  print("Also here is");
  // Darkness ends the line here with its own line break and leaves the listing state untouched.
  if (world.dark_room == "yes" && world.light == "none") {
    print(" nothing.\n");
    return;
  }
  SeenSlots seen{};
  mark_all_seen(seen);
  Listing listing;
  const auto tests = listing_tests();
  for (std::size_t i = 0; i < tests.size(); ++i) run_test(listing, tests[i], listing_first_slot(i), seen);
  if (listing_state.listing_line_open == 2) {
    print_listing_entries(listing);
    // No line break is printed here; the line stays open until one of the two functions below ends
    // it.
    print(".");
  } else {
    print(" nothing.\n");
  }
}

void end_open_listing_line() {
  if (listing_state.listing_line_open != 2) return;
  print("\n");
  listing_state.listing_line_open = 1;
  // Tells finish_listing_line that the break has been printed, so it does not add the spacing
  // line.
  listing_state.listing_line_ended = 2;
}

void finish_listing_line() {
  // This break and the spacing line below exclude each other, since one needs the open state to be
  // 2 and the other 1.
  if (listing_state.listing_line_open == 2) print("\n");
  // A line ended early was this turn's one line ending; the fight's spacing line is not added to it.
  if (listing_state.left_combat_line_state == 2 && listing_state.listing_line_open == 1 &&
      listing_state.listing_line_ended == 1 && listing_state.weather_line_printed == 1) {
    print("\n");
  }
  // All four states return to 1 whichever path was taken, so nothing carries over into the next
  // listing.
  listing_state.weather_line_printed = 1;
  listing_state.listing_line_open = 1;
  listing_state.left_combat_line_state = 1;
  listing_state.listing_line_ended = 1;
}
