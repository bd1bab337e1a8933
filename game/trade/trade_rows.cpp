// The trade rows of the command chain: buying, selling and the banks.
#include "shell/command_registry.h"
#include "trade/trade.h"
#include "world/wielded_weapon.h"

namespace {

template <void (*Routine)()>
RowResult run(const ChainMatch&) {
  Routine();
  return RowResult::done;
}

RowResult sell_row(const ChainMatch& m) {
  sell_item(m.rest);
  standard3();
  return RowResult::done;
}

const CommandBinding rows[] = {
    {"buy_items", run<buy_items>},
    {"sell_my_", sell_row},
    {"sell_", sell_row},
};

}  // namespace
