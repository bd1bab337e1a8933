// The nine vehicle and mount records with their tier defaults.
#include "world/mounts.h"

#include "platform/state.h"

namespace {

void build_caravans(TraderCaravanPool& pool) {
  construct_trader_caravan(pool[0]);
  construct_reinforced_caravan(pool[1]);
  construct_armoured_caravan(pool[2]);
}

void build_horses(HorsePool& pool) {
  for (HorseRecord& horse : pool) construct_horse(horse);
}

void build_wagons(FarmerWagonPool& pool) {
  for (FarmerWagonRecord& wagon : pool) construct_farmer_wagon(wagon);
}

TraderCaravanRecord caravan_of_tier(const char* tier, int goods, int retreat, int condition, int price, int cargo) {
  TraderCaravanRecord r;
  r.tier = tier;
  r.full_name = std::string(tier) + " trader caravan";
  r.goods_capacity = goods;
  r.retreat_bonus = retreat;
  r.condition = condition;
  r.spare_condition = condition;
  r.price = price;
  r.cargo_capacity = cargo;
  return r;
}

}  // namespace

void construct_trader_caravan(TraderCaravanRecord& r) { r = caravan_of_tier("basic", 50, 2, 150, 1000, 30); }
void construct_reinforced_caravan(TraderCaravanRecord& r) { r = caravan_of_tier("reinforced", 85, 4, 220, 3000, 40); }
void construct_armoured_caravan(TraderCaravanRecord& r) { r = caravan_of_tier("armoured", 120, 6, 300, 7000, 50); }
void construct_horse(HorseRecord& r) { r = HorseRecord{}; }
void construct_farmer_wagon(FarmerWagonRecord& r) { r = FarmerWagonRecord{}; }

BRV_STATE_INIT(TraderCaravanPool, trader_caravans, build_caravans)
BRV_STATE_INIT(HorsePool, horses, build_horses)
BRV_STATE_INIT(FarmerWagonPool, farmer_wagons, build_wagons)
BRV_STATE(MountReturns, mount_returns)
