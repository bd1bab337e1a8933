// The routines of higher folders that crime runs, passed in by their owners so that crime never includes them.
#pragma once

#include <cstdint>
#include <string_view>

struct CrimeLinks {
  int (*movement_speed)() = nullptr;   // 1 on foot, 2 driving, 3 riding
  int (*inside_building)() = nullptr;  // 1 outdoors, 2 indoors
  void (*train_hiding)() = nullptr;
  void (*train_sneak)() = nullptr;
  void (*train_perception)() = nullptr;
  void (*set_perception_reference)(int) = nullptr;
  int (*perception_reference)() = nullptr;
  // A flag the rooms keep that a search reads or sets ("old_cellar_found", "mill_trap_disarmed"), or none.
  int* (*room_flag)(std::string_view name) = nullptr;
  std::uint64_t (*bank_balance_orlan)() = nullptr;
  std::uint64_t (*bank_balance_tenate)() = nullptr;
};
CrimeLinks& crime_links();

// Sets links from the owner's folder at start-up: `const CrimeLinkSetter set([] { crime_links().x = y; });`.
struct CrimeLinkSetter {
  explicit CrimeLinkSetter(void (*set)()) { set(); }
};
