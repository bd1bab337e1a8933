// Lines 3208 to 3525: the town reputations, the herb contract, the 56 trade contracts, the caravan cargo, the last
// contract's working values, the two bounties and the pending-Enter flag.
#include <stdexcept>
#include <string>

#include "combat/contract_kills.h"
#include "save/save_blocks.h"
#include "save/save_state.h"
#include "save/schema_rows.h"
#include "text/prompts.h"
#include "trade/bounties.h"
#include "trade/caravans.h"
#include "trade/contract_completion.h"
#include "trade/contract_table.h"
#include "world/trade_state.h"

namespace {

using enum FieldKind;

// The file keeps an empty cargo triple between the hunting equipment and the resin.
constexpr int cargo_triples = static_cast<int>(cargo_kind_count) + 1;
constexpr int empty_triple = static_cast<int>(Cargo::hunting_equipment) + 1;

int& contract_spare(int at) { return save_spares.contract_spares[static_cast<std::size_t>(at)]; }
int& cargo_spare(int at) { return save_spares.cargo_spares[static_cast<std::size_t>(at)]; }

}  // namespace

// Turns the negative index of an unknown id into an exception, so a caller never gets an index it
// must check before using it on a table.
int trade_contract_at(std::string_view id) {
  const int index = contract_index(id);
  if (index < 0) throw std::logic_error("save schema: no trade contract " + std::string(id));
  return index;
}

void reputation_contract_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 3208);
  // The towns are spelled out in file order, so the lines do not depend on how the enum is
  // ordered.
  for (Town town :
       {Town::thornwick, Town::esu, Town::tenate, Town::orlan, Town::yarom, Town::dengin, Town::esora, Town::alysi}) {
    r.scaled(
        K30, [](int at) -> int& { return town_reputations.*town_row(static_cast<Town>(at)).reputation; },
        static_cast<int>(town));
  }
  r.scaled(K30, BRV_INT(herb_contract.herb_contract_wait))
      .scaled(K30, BRV_INT(save_spares.herb_contract_spare))
      .scaled(K30, BRV_INT(herb_contract.herb_contract_state));
  for (int c = 0; c < static_cast<int>(contract_count); ++c) {
    r.scaled(
         K30, [](int at) -> int& { return contract_live(at).state; }, c)
        .scaled(
            K30, [](int at) -> int& { return contract_live(at).days_left; }, c)
        .scaled(K30, contract_spare, c);
  }
  for (int i = 0; i < static_cast<int>(save_spares.contract_board_spares.size()); ++i) {
    r.scaled(K30, BRV_INT_AT(save_spares.contract_board_spares[static_cast<std::size_t>(at)]), i);
  }
  // Runs through the cargo spares without gaps. A triple with a cargo kind uses two and the empty
  // one three: triple 35 takes spares 70 and 71, the empty triple 72 to 74, and triple 37 goes on
  // at 75.
  int spare = 0;
  for (int triple = 0; triple < cargo_triples; ++triple) {
    if (triple == empty_triple) {
      r.scaled(K30, cargo_spare, spare++);
    } else {
      const int kind = triple < empty_triple ? triple : triple - 1;
      r.scaled(
          K30, [](int at) -> int& { return cargo_count(static_cast<Cargo>(at)); }, kind);
    }
    r.scaled(K30, cargo_spare, spare);
    r.scaled(K30, cargo_spare, spare + 1);
    spare += 2;
  }
  r.scaled(K30, BRV_INT(caravan_checks.contract_load_weight))
      .scaled(K30, BRV_INT(caravan_checks.caravan_load_refused))
      .scaled(K30, BRV_INT(contract_pay.trading_skill_third))
      .scaled(K30, BRV_INT(contract_pay.contract_reward))
      .scaled(K30, BRV_INT(contract_pay.contract_payout))
      .scaled(K30, BRV_INT(bounty_state.elder_bounty_state))
      .scaled(K30, BRV_INT(contract_kills.goblin_contract_kills))
      .scaled(K30, BRV_INT(contract_kills.ork_contract_kills))
      .scaled(K30, BRV_INT(bounty_state.chief_bounty_state))
      .reserved(K30, 1)
      .scaled(K30, BRV_INT(text_state.injected_enter));
  r.at(3526);
}
