// The farms' shared state: six fields, ninety crop slots, twelve weed patches, crop stock, supplies and rats.
#pragma once

#include <array>
#include <string_view>

inline constexpr int farm_count = 6;
inline constexpr int crop_count = 9;
inline constexpr int slots_per_crop = 10;
inline constexpr int area_count = 3;

// Farm keys in the fixed farm order every farm routine follows.
inline constexpr std::array<std::string_view, farm_count> farm_keys{"esora farm1", "esora farm2", "esora farm3",
                                                                    "yarom farm1", "yarom farm2", "yarom farm3"};

enum Crop { carrot, potato, lettuce, cabbage, tomato, onion, cucumber, herb, wheat };
inline constexpr int vegetable_count = 7;  // carrot to cucumber

// The two villages of the farmer trade, in trade order.
enum class Village { esora, yarom };
inline constexpr int village_count = 2;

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
  int current_crop_health = 1;
  int current_crop_days = 1;
  int selected_crop_area = 1;  // the area of the planting in progress, kept by the save
  int planting_health = 1;
  int harvest_yield = 0;
  // Completed sales per village and crop; Esora's wheat sales go to its wheat barrels instead.
  std::array<std::array<int, crop_count>, village_count> crop_sale_tally{
      {{1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}}};
  int market_price_modifier_vegetables_esora = 150;
  int yarom_wheat_sales = 1;                           // wheat sold to the Yarom farmer trader
  std::array<int, 7> farm_spare{1, 1, 1, 1, 1, 1, 1};  // kept by the save file; nothing reads them
  std::array<int, 2> wagon_cap_flags{2, 1};            // the wagon cap of 300 on, the cap of 500 off
};
extern FarmState farms;

// Slot `number` (1 to 10) of a crop.
CropSlot& crop_slot(Crop crop, int number);
// The crop a slot of the pool belongs to.
Crop slot_crop(const CropSlot& slot);

// The farm whose field is the current room (0..5), or -1.
int farm_here();
// The first slot in pool order planted on the farm in the area (1..3): the plot's slot, or null when it is empty.
CropSlot* plot_slot(int farm, int area);
// Every slot planted on the farm, in any area, in use or not.
template <typename Action>
void for_slots_planted_on(int farm, Action action) {
  for (CropSlot& slot : farms.crop_slots)
    if (slot.planted_on[static_cast<std::size_t>(farm)] == 2) action(slot);
}
// Every growing slot (in use), on any farm, owned or not.
template <typename Action>
void for_growing_slots(Action action) {
  for (CropSlot& slot : farms.crop_slots)
    if (slot.in_use == 2) action(slot);
}
FarmRecord& farm_field(int farm);
WeedPatch& weed_patch(int farm, WeedKind kind);
CropStock& stock_of(Crop crop);

// The developer's farm set-up: every field owned and a few crops and weeds growing on the first.
void reset_farm_settings();
