// The fixed order of the listing's entry tests: which records, with which separator, name and colour.
#pragma once

#include <span>
#include <string_view>

enum class ListedPool {
  horse, caravan, wagon, weapon, armour, shield, clothes, jewellery, gem, container, weapon_container, light,
  lockpick, healing, junk, recipe, chest, quest_item, townsfolk, farmer_trader, dragon, creature, villain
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
// How many single-record tests the table makes (the mounts count once each).
int listing_test_count();
