// The trader caravans as the contracts use them: the local-stables test, loading and unloading goods, the stables rooms.
#pragma once

#include <optional>
#include <string_view>

#include "trade/contract_table.h"

struct CaravanChecks {
  int caravan_stable_check = 1;  // 1 passed, 2 refused
  int caravan_load_refused = 1;  // 2 when the last load did not fit
  int contract_load_weight = 0;  // load units of the goods being loaded or removed
  int caravan_purchase_choice = 0;
};
extern CaravanChecks caravan_checks;

// A town's stables room and the location word of a mount stabled there.
struct StablesRow {
  Town town;
  std::string_view room;
  std::string_view word;
  int respawn_index;
};
std::span<const StablesRow> stables_rows();
// The stables row of the current room, if the player is in one.
const StablesRow* current_stables();

// Refuses (and sets caravan_stable_check to 2) unless a caravan is owned and, in a contract office, stabled locally.
void require_caravan_at_local_stables();
// Adds contract_load_weight to every owned caravan, or refuses the first that cannot take it.
void load_caravan_goods();
// Takes contract_load_weight off every owned caravan, with the workers' notice.
void unload_caravan_goods();
void remove_contract_goods();
