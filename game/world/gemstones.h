// The gemstones: record, pool of 24 kinds of five, the current gem, and picking up and dropping the small kinds.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct GemstoneRecord {
  int size = 1;
  int weight = 1;
  int value = 100;
  int placed = 0;  // 1 once a kill's loot has put this instance into a room
  int swap_mark = 0;
  int spare_int = 1;
  std::string name = "small sapphire";
  std::string location = "nowhere";
  std::string second_location = "nowhere";
  std::string third_location = "nowhere";
  std::string id = "gemstone 1a";
  std::string tap_text = "You tap the gemstone, it taps you back.\n";
  std::string hug_text = "You hug the gemstone, it loves you back.\n";
  std::string description = "This is a gemstone, it sparkles in the light.\n";
};

inline constexpr int gemstone_kind_count = 24;
inline constexpr int gemstones_per_kind = 5;
using GemstonePool = std::array<GemstoneRecord, gemstone_kind_count * gemstones_per_kind>;
extern GemstonePool gemstones;

struct CurrentGemstones {
  GemstoneRecord* gemstone1 = nullptr;
  GemstoneRecord* gemstone2 = nullptr;
};
extern CurrentGemstones current_gemstones;
inline GemstoneRecord*& gemstone1 = current_gemstones.gemstone1;
inline GemstoneRecord*& gemstone2 = current_gemstones.gemstone2;

void construct_gemstone(GemstoneRecord& r);

// Names, values, weights and ids of all 120 records.
void init_gemstone_catalogue();

// Result 1: nothing picked up (the not-here line printed); 2: picked up.
int pick_up_small_ruby(std::string_view typed);

// Moves `gemstone1` into the main hand, or the off hand when the main hand is in use.
void get_gemstone();

void drop_small_ruby();
void drop_small_diamond();

// Drops the held `gemstone1` into the current room.
void drop_gemstone();
