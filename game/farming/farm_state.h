// The farms' shared state: six fields, ninety crop slots, twelve weed patches, crop stock, supplies and rats.
#pragma once

#include <array>
#include <string_view>

inline constexpr int farm_count = 6;
inline constexpr int crop_count = 9;
inline constexpr int slots_per_crop = 10;

// Farm keys in the fixed farm order every farm routine follows.
inline constexpr std::array<std::string_view, farm_count> farm_keys{
    "esora farm1", "esora farm2", "esora farm3", "yarom farm1", "yarom farm2", "yarom farm3"};

enum Crop { carrot, potato, lettuce, cabbage, tomato, onion, cucumber, herb, wheat };

struct FarmRecord {
  int owned = 1;
  std::array<int, 3> area_selected{1, 1, 1};
  std::array<int, 3> area_used{1, 1, 1};
  std::array<int, 3> area_tended{1, 1, 1};
};

struct CropSlot {
  int spare_1 = 1;
  int spare_2 = 1;
  int area = 1;
  int days_grown = 1;
  int health = 1;
  int in_use = 1;
  int reserved = 1;
  std::array<int, farm_count> planted_on{1, 1, 1, 1, 1, 1};
};

struct WeedPatch {
  int present = 1;
  int age = 1;  // unread by the farm code; the developer test setup writes it
  int spare_2 = 1;
  int damage = 1;
  int health = 1;
  std::array<int, 8> spare_3_to_10{1, 1, 1, 1, 1, 1, 1, 1};
};

struct CropStock {
  int wagon_count = 0;
  int wagon_spare = 2;
  int seed_count = 0;
  int seeds_owned = 1;
};

enum WeedKind { normal_weeds, exoria_weeds };

struct FarmState {
  std::array<FarmRecord, farm_count> farm_fields{};
  std::array<CropSlot, crop_count * slots_per_crop> crop_slots{};
  std::array<std::array<WeedPatch, 2>, farm_count> weed_patches{};
  std::array<CropStock, crop_count> crop_stock{};
  int water_barrels = 0;
  int water_spare = 1;
  int weed_killer_count = 1;
  std::array<int, farm_count> rats_present{1, 1, 1, 1, 1, 1};
  int farming_difficulty = 1;
  int current_crop_health = 1;
  int current_crop_days = 1;
};
extern FarmState farms;

// Slot `number` (1 to 10) of a crop.
CropSlot& crop_slot(Crop crop, int number);

// The developer's farm set-up: every field owned and a few crops and weeds growing on the first.
void reset_farm_settings();
