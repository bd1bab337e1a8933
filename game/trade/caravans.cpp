// The caravans' contract side: the stables words, the local-stables test of the offices and the goods load.
#include "trade/caravans.h"

#include <array>

#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/mounts.h"

// Tests whether the player's caravan is stabled in the right town and books contract goods on and
// off it. Results come back through caravan_checks instead of return values: a caller sets
// contract_load_weight before loading or unloading, and afterwards reads caravan_stable_check or
// caravan_load_refused. Two tables link each town to its stables and to the clerk's room.
BRV_STATE(CaravanChecks, caravan_checks)

namespace {

constexpr std::array<StablesRow, 8> stables{{
    {Town::thornwick, "thornwick village - inside stables", "at thornwick stables", 2},
    {Town::esu, "esu trading post - inside stables", "at esu stables", 3},
    {Town::tenate, "town of tenate - inside stables", "at tenate stables", 4},
    {Town::orlan, "town of orlan - inside stables", "at orlan stables", 5},
    {Town::yarom, "yarom village - inside stables", "at yarom stables", 6},
    {Town::dengin, "dengin village - inside stables", "at dengin stables", 7},
    {Town::esora, "esora village - inside stables", "at esora stables", 8},
    {Town::alysi, "alysi village - inside stables", "at alysi stables", 9},
}};

// The rooms where the trader clerk keeps each town's board.
struct ContractOffice {
  std::string_view room;
  Town town;
};

constexpr std::array<ContractOffice, 8> offices{{
    {"inside general store thornwick", Town::thornwick},
    {"esu trading post - traders guild office", Town::esu},
    {"town of tenate - traders guild office", Town::tenate},
    {"town of orlan - traders guild contracts room", Town::orlan},
    {"yarom village - inside traders post", Town::yarom},
    {"esora village - market place", Town::esora},
    {"alysi village - inside traders post", Town::alysi},
    {"dengin village - inside traders post", Town::dengin},
}};

// A town without a row would get Thornwick's, the first one; every town in the offices table has
// its own row.
const StablesRow& stables_of(Town town) {
  for (const StablesRow& row : stables)
    if (row.town == town) return row;
  return stables[0];
}

TraderCaravanRecord* owned_caravan() {
  for (TraderCaravanRecord& c : trader_caravans)
    if (c.owned == 2) return &c;
  return nullptr;
}

}  // namespace

std::span<const StablesRow> stables_rows() { return stables; }

const StablesRow* current_stables() {
  for (const StablesRow& row : stables)
    if (row.room == world.location) return &row;
  return nullptr;
}

void require_caravan_at_local_stables() {
  const TraderCaravanRecord* caravan = owned_caravan();
  if (caravan == nullptr) {
    print("You do not own a caravan.\n");
    caravan_checks.caravan_stable_check = 2;
    return;
  }
  // In a room that is no contract office the loop finds nothing, and owning a caravan is enough to
  // pass.
  for (const ContractOffice& office : offices) {
    if (office.room != world.location) continue;
    const StablesRow& local = stables_of(office.town);
    // The caravan's location must equal the stables word, such as "at esu stables". The key of the
    // stables room is a different text and doesn't count.
    if (caravan->location == local.word) break;
    print("Your caravan is not at ", town_row(office.town).name,
          " Stables, you need to stable it locally before you can accept or complete contracts.\n");
    caravan_checks.caravan_stable_check = 2;
    return;
  }
  // Written on success too, so that a refusal from an earlier call doesn't linger.
  caravan_checks.caravan_stable_check = 1;
}

void load_caravan_goods() {
  for (TraderCaravanRecord& c : trader_caravans) {
    if (c.owned != 2) continue;
    // A load that fills the caravan exactly still fits: with capacity 10 and load 6, a weight of 4
    // passes and 5 is refused.
    if (c.goods_capacity < c.goods_load + caravan_checks.contract_load_weight) {
      print(
          dye_light_red("Your caravan cannot carry that much weight, you need to upgrade it or remove some goods.\n"));
      // A load that fits leaves this flag alone, so a 2 stays until other code resets it.
      caravan_checks.caravan_load_refused = 2;
      return;
    }
    print(dye_grey("Trader guild workers load your caravan with the goods.\n"));
    c.goods_load += caravan_checks.contract_load_weight;
  }
}

void unload_caravan_goods() {
  for (TraderCaravanRecord& c : trader_caravans) {
    if (c.owned != 2) continue;
    print(dye_grey("Trader guild workers remove the goods from your caravan.\n"));
    // The weight must be the one that was loaded, as nothing here stops the load from falling
    // below zero.
    c.goods_load -= caravan_checks.contract_load_weight;
  }
}

void remove_contract_goods() { unload_caravan_goods(); }
