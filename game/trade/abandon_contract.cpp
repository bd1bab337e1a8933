// "abandon contract": one held contract given up for good, its goods discarded and its town's standing lowered.
#include <string>

#include "text/coloured_text.h"
#include "trade/caravans.h"
#include "trade/contract_commands.h"
#include "trade/contract_table.h"
#include "world/answer_line.h"

namespace {

// The same label is shown in the list, compared with the answer and printed at the end, so what
// the player reads is what has to be typed.
std::string label(const TradeContractTerms& t) {
  return std::string(town_row(t.origin).name) + " " + std::to_string(t.board_number);
}

// Only A to Z are changed. The answer itself is not lowered here, so a match needs it in lower
// case already.
std::string lowered(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

bool is_held(int index) { return contract_live(index).state == static_cast<int>(ContractState::held); }

}  // namespace

void abandon_contract() {
  print("Which contract do you want to abandon? Type in the yellow text of the one you want to abandon.\n");
  const auto terms = trade_contract_terms();
  for (std::size_t i = 0; i < terms.size(); ++i)
    if (is_held(static_cast<int>(i))) print(dye_yellow(label(terms[i]) + "\n"));
  print(dye_blue(">"));
  const std::string answer = read_command_answer();
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const TradeContractTerms& t = terms[i];
    // Being held is tested again, so the label of a contract that is not in the list ends at the
    // invalid choice.
    if (!is_held(static_cast<int>(i)) || lowered(label(t)) != answer) continue;
    TradeContract& live = contract_live(static_cast<int>(i));
    live.state = static_cast<int>(ContractState::abandoned);
    live.days_left = 0;
    cargo_count(t.cargo_kind) -= t.count;
    int& rep = town_reputations.*town_row(t.origin).reputation;
    rep -= 15;
    // remove_contract_goods takes no argument, so the weight is put into the shared caravan checks
    // before the call; keep this order.
    caravan_checks.contract_load_weight = t.load_weight;
    remove_contract_goods();
    // The loss of 15 stops at zero: a standing of 10 falls to -5 and is then set to 0.
    if (rep < 0) rep = 0;
    print("You have abandoned the ", label(t), " contract. ", t.count, " ", t.goods, " have been discarded.\n");
    return;
  }
  print(dye_light_red("Invalid choice. No such contract is active.\n"));
}
