// The completion data of each contract: the shortage and offloading words, the office test and the market after-effects.
#pragma once

#include <array>
#include <string_view>

#include "trade/contract_table.h"

// Whether the destination's office is told by the room alone or by the clerk standing in it.
enum class Office : std::uint8_t { room, clerk };

// One other contract's factor and one demand raised, each capped at 200.
struct MarketRaise {
  std::string_view contract;
  int contract_by;
  Demand demand;
  int demand_by;
};

// What the delivery tally gains on every run; a threshold of 0 means none, a cap of 0 no cap.
struct TallyStep {
  int add;
  int cap;
  int threshold;
  int loss;
};

// A supply raised at the threshold; a cap below 0 means none; `every_run` applies the cap on every run.
struct Production {
  Supply supply = Supply::none;
  int amount = 0;
  int cap = -1;
  bool every_run = false;
};

struct CompletionRow {
  std::string_view id;
  std::string_view refusal;
  std::string_view offloading;
  Office office;
  int own;  // change of the contract's own factor: a fall stops at 50; a rise is kept within 50..200
  MarketRaise raise;
  TallyStep tally;
  std::array<Production, 3> productions;
  void (*every_run)() = nullptr;  // after-effects outside the table's columns
  void (*produce)() = nullptr;    // production outside the supplies, at the threshold
};

// The row of a contract by its index in the contract table.
const CompletionRow& completion_row(int contract);
