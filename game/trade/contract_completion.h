// Completing delivery contracts: the player's completion, the report run, and the reward's shared steps.
#pragma once

#include <string_view>

#include "trade/contract_table.h"

// The working values of the last completion.
struct ContractPay {
  int contract_reward = 0;
  int contract_payout = 0;
  int late_delivery_flag = 1;  // 2 between a late payout and the first town step
  int reputation_bonus = 0;
  int trading_skill_third = 0;
};
extern ContractPay contract_pay;

// The player's completion of a held contract, from the completion menu.
void complete_trade_contract(std::string_view id);
// The same run for a report that another trader completed the contract: it wakes a waiting prompt.
void report_trade_contract(std::string_view id);

void trading_contract_skill_gained();
void town_delivery_reputation(Town town);
void clamp_town_reputation();
// Finishes the payout with its bonuses, gives its experience and says what was paid; the completion has moved
// the money already.
void pay_contract_reward();
