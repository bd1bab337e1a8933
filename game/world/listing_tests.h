// The fixed order of the listing's entry tests: which records, with which separator, name and colour.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

enum class ListedPool {
  horse,
  caravan,
  wagon,
  weapon,
  armour,
  shield,
  clothes,
  jewellery,
  gem,
  container,
  weapon_container,
  light,
  lockpick,
  healing,
  junk,
  recipe,
  chest,
  quest_item,
  townsfolk,
  farmer_trader,
  dragon,
  creature,
  villain
};

// `count` records from letter `first` (0 = 1a) of the kind `id_base` (the record ids are "<id_base> 1a" ...);
// creatures are found by kind name.
struct ListingTest {
  ListedPool pool;
  std::string_view name;
  int count = 3;
  std::string_view separator = ", a ";
  std::string_view colour = "y";
  int first = 0;
  std::string_view id_base = {};  // when it differs from the name
  bool own_name = false;          // prints the record's name
  bool hidden_test = false;       // a hidden creature is not listed
};

std::span<const ListingTest> listing_tests();

// The pools whose records a test finds by a key (an item id, a townsperson's or creature's kind) rather than
// as the one record it names.
constexpr bool listed_by_key(ListedPool pool) {
  switch (pool) {
    case ListedPool::horse:
    case ListedPool::caravan:
    case ListedPool::wagon:
    case ListedPool::quest_item:
    case ListedPool::farmer_trader:
    case ListedPool::dragon:
    case ListedPool::villain: return false;
    default: return true;
  }
}

// Each letter of each test has a slot, numbered through the table in its order.
inline constexpr int listing_slot_count = 1023;
// The slot of letter `first` of the test at this place in the table.
int listing_first_slot(std::size_t test);

// A test that finds its records by a key: the item id without its " 1a" letter, a townsperson's kind, or a
// creature's kind (whose letter is the instance's place among the kind's instances).
struct ListingKey {
  ListedPool pool;
  std::string_view key;
  int first;
  int count;
  int slot;  // the slot of letter `first`
};
// The tests of the pool that look for records with this key, in table order.
std::span<const ListingKey> listing_keys(ListedPool pool, std::string_view key);
