// The trader caravans, riding horses and farmer wagons the player can own (flags: 1 no, 2 yes).
#pragma once

#include <array>
#include <string>

struct TraderCaravanRecord {
  std::string tier = "basic";
  std::string full_name = "basic trader caravan";
  int goods_load = 0;
  int goods_capacity = 50;
  int retreat_bonus = 2;
  int condition = 150;
  int spare_condition = 150;
  int price = 1000;
  std::string spare_text;
  std::string location;  // "" while not owned
  int stabled = 1;
  int owned = 1;
  int selected = 1;
  int driven = 1;
  int stable_fee = 1;
  int days_away = 1;
  int cargo_load = 0;
  int cargo_capacity = 30;
};

struct HorseRecord {
  std::string tier = "basic";
  int spare_int1 = 0;
  int spare_int2 = 0;
  int retreat_bonus = 4;
  int stamina = 120;
  int price = 2000;
  std::string spare_text1;
  std::string location;
  std::string name = "basic horse";
  std::string kind_word = "horse";
  std::array<std::string, 6> spare_texts;
  int stabled = 1;
  int owned = 1;
  int selected = 1;
  int ridden = 1;
  int days_away = 1;
  int stable_fee = 1;
  int saddlebag_load = 0;
  int saddlebag_capacity = 15;
};

struct FarmerWagonRecord {
  std::string tier = "farmer";
  std::string full_name = "farmer caravan";
  int spare_load = 0;
  int spare_capacity = 20;
  int retreat_bonus = 1;
  int condition = 100;
  int price = 2000;
  std::string spare_text1;
  std::string location;
  std::string model_name = "basic farmer wagon";
  std::array<std::string, 6> spare_texts;
  int stabled = 1;
  int owned = 1;
  int selected = 1;
  int driven = 1;
  int days_away = 1;
  int stable_fee = 1;
};

void construct_trader_caravan(TraderCaravanRecord& r);
void construct_reinforced_caravan(TraderCaravanRecord& r);
void construct_armoured_caravan(TraderCaravanRecord& r);
void construct_horse(HorseRecord& r);
void construct_farmer_wagon(FarmerWagonRecord& r);

// "caravan 1" (basic), "caravan 2" (reinforced), "caravan 3" (armoured).
using TraderCaravanPool = std::array<TraderCaravanRecord, 3>;
using HorsePool = std::array<HorseRecord, 3>;
using FarmerWagonPool = std::array<FarmerWagonRecord, 3>;
extern TraderCaravanPool trader_caravans;
extern HorsePool horses;
extern FarmerWagonPool farmer_wagons;

// Times a caravan, the farmer wagon or a horse was sent back to the stables of the respawn town.
struct MountReturns {
  int caravan_returned_count = 0;
  int wagon_returned_count = 0;
  int horse_returned_count = 0;
};
extern MountReturns mount_returns;

inline HorseRecord& horse1 = horses[0];
inline HorseRecord& horse2 = horses[1];
inline HorseRecord& horse3 = horses[2];
inline FarmerWagonRecord& farmer_wagon1 = farmer_wagons[0];
inline FarmerWagonRecord& farmer_wagon2 = farmer_wagons[1];
inline FarmerWagonRecord& farmer_wagon3 = farmer_wagons[2];
