// The two furniture records of the player's house and the texts of what lies on the house racks.
#pragma once

#include <string>

struct FurnitureRecord {
  std::string name;
  std::string kind;
  std::string location;
  int price = 0;
  int delivered = 1;  // 2 once sold and delivered
  int owned = 1;      // 2 once bought
  int spare_int1 = 0;
  int spare_int2 = 1;
};

struct HouseState {
  FurnitureRecord house_bed{.name = "basic bed", .kind = "bed", .location = "nowhere", .price = 500};
  FurnitureRecord house_storage_chest{
      .name = "pine storage chest", .kind = "storage chest", .location = "nowhere", .price = 600};
  std::string weapon_rack_item_name;
  std::string armour_stand_item_name;
  std::string farmers_rack_item_name;
  std::string weapon_rack_location = "thornwick house - weapon rack";
  std::string armour_stand_location = "thornwick house - armour stand";
  std::string farmers_rack_location = "farmers rack 1";
  int house_fireplace = 2;  // 2: the main room has a fireplace
  int house_fire_lit = 1;   // 2 while its fire burns
  // Furnishings no rule of play sets yet: 1 no, 2 yes.
  int house_pine_chair = 1;
  int house_sleep_bonus = 1;
  int house_flower_vase = 1;
  int house_vase_rose = 1;
  int house_vase_slot = 1;
  int house_welcome_mat = 1;  // 2: a mat by the owned house's front door reads 'Welcome'
};
extern HouseState house;

inline FurnitureRecord& house_bed = house.house_bed;
inline FurnitureRecord& house_storage_chest = house.house_storage_chest;
