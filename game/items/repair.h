// Repair of held weapons, shields and armour where a smith works, and the armoury bot's blaster recharges.
#pragma once

#include <string_view>

struct RepairState {
  int repair_cost = 0;
  int repair_minutes = 0;
};
extern RepairState repair_state;

void repair_command(std::string_view item);
void recharge_blaster();
void recharge_heavy_blaster();
