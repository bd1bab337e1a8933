// The eight towns' contract boards: one routine lists a town's seven contracts and accepts one.
#include <string>

#include "text/coloured_text.h"
#include "trade/caravans.h"
#include "trade/contract_table.h"
#include "trade/prices.h"
#include "world/answer_line.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Shows a town's seven contracts and lets the player take one. The board routine first checks the
// caravan, then prints each contract with its state and reads one answer. An open choice goes on
// to acceptance, which tests availability, money and caravan load in that order before it takes
// payment and marks the contract held. The terms are fixed data, while state and days left sit in
// the live record found by origin and board number.
void list_contract(const TradeContractTerms& t) {
  const TradeContract& live = contract_live(contract_index(t.origin, t.board_number));
  if (live.state == static_cast<int>(ContractState::abandoned)) return;
  print(dye_yellow(std::to_string(t.board_number)),
        dye_light_yellow(". To " + std::string(town_row(t.destination).name) + " - " + std::to_string(t.count) + " " +
                         std::string(t.goods) + " within " + days_words(t.days_allowed) + "\n"),
        "Contract offer: ", t.offer, " sats, base reward ", t.base_reward, " sats. ");
  if (live.state == static_cast<int>(ContractState::held)) print(dye_light_red("incomplete\n"));
  else if (contract_available(t)) print(dye_light_green("available\n"));
  else print(dye_light_purple("not available\n"));
}

int accept_contract(const TradeContractTerms& t) {
  TradeContract& live = contract_live(contract_index(t.origin, t.board_number));
  // The price goes into shared state because pay_current_price takes no amount; it must be set
  // before that call.
  shop_prices.current_price = t.offer;
  if (!contract_available(t)) {
    print("This contract is not available to you.\n");
    return 0;
  }
  if (!can_pay(shop_prices.current_price)) {
    print(dye_light_red("You don't have enough sats to accept this contract.\n"));
    return 0;
  }
  // The loading routine takes no arguments, so the weight has to be stored before it runs.
  caravan_checks.contract_load_weight = t.load_weight;
  load_caravan_goods();
  // A refusal is signalled by 2 and put back to 1 here, so it does not linger into the next
  // attempt. Leaving now means no payment, cargo count or supply has been touched by this routine.
  if (caravan_checks.caravan_load_refused == 2) {
    caravan_checks.caravan_load_refused = 1;
    return 0;
  }
  pay_current_price();
  live.state = static_cast<int>(ContractState::held);
  live.days_left = t.days_allowed;
  print("Contract accepted: Transport ", t.count, " ", t.goods, " to ", town_row(t.destination).name, " within ",
        days_words(t.days_allowed), ".\n");
  cargo_count(t.cargo_kind) += t.count;
  if (t.supply_gate != Supply::none) supply(t.supply_gate) -= t.supply_taken;
  return t.board_number;
}

int run_contract_board(Town town) {
  require_caravan_at_local_stables();
  if (caravan_checks.caravan_stable_check == 2) return 0;
  if (town != Town::orlan)
    print("The general store keeper smiles at you and asks: ", "Which contract listings would you like to view?\n");
  // The terms lie seven to a town in Town order, so the town with value 2 owns entries 14 to 20.
  const auto board = trade_contract_terms().subspan(static_cast<std::size_t>(town) * 7, 7);
  for (const TradeContractTerms& t : board) list_contract(t);
  print(dye_grey("Select a contract listing, or type "), dye_yellow("back"), dye_grey(" to leave.\n"),
        dye_light_blue(">"));
  const std::string& answer = read_command_answer();
  // The length test keeps answers such as "12" from being read as contract 1. A digit whose
  // contract is not open falls through to the refusal at the end.
  if (answer.size() == 1 && answer[0] >= '1' && answer[0] <= '7') {
    const TradeContractTerms& t = board[static_cast<std::size_t>(answer[0] - '1')];
    if (contract_live(contract_index(t.origin, t.board_number)).state == static_cast<int>(ContractState::open))
      return accept_contract(t);
  } else if (answer == "back") {
    print("You decide not to accept any contracts right now.\n");
    return 0;
  }
  print(dye_light_red("You can't choose that.\n"));
  return 0;
}

}  // namespace

void contract_board_thornwick() { run_contract_board(Town::thornwick); }
void contract_board_tenate() { run_contract_board(Town::tenate); }
void contract_board_orlan() { run_contract_board(Town::orlan); }
void contract_board_yarom() { run_contract_board(Town::yarom); }
void contract_board_dengin() { run_contract_board(Town::dengin); }
void contract_board_esora() { run_contract_board(Town::esora); }
void contract_board_alysi() { run_contract_board(Town::alysi); }
void contract_board_esu() { run_contract_board(Town::esu); }
