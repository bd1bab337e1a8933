// Talking to the farmer trader, who buys the farm's harvest wherever he stands.
#include "shell/shell_row_binding.h"
#include "text/coloured_text.h"
#include "world/people.h"

namespace {

RowResult farmer_trader_talk(const ChainMatch&) {
  if (farmer_trader.npc_room == world.location) {
    print("Arrrh, I can buy ya harvest if you have any.\n", dye_grey("Type "), dye_yellow("sell harvest"),
          dye_grey(" to sell your farm harvest.\n"));
  } else {
    print("There is no farmer trader here to talk to.\n");
  }
  return RowResult::done;
}

const CommandBinding bind_farmer_trader_talk("talk_to_farmer_trader", farmer_trader_talk);

}  // namespace
