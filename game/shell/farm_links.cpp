// Passes the farming tools' wear, a sale's trading gain and the spell roll into the farms.
#include "farming/farm_links.h"
#include "items/gear_wear.h"
#include "magic/casting.h"
#include "trade/contract_completion.h"

namespace {

const FarmLinkSetter set([] {
  farm_links().tools_wear = farming_tools_wear;
  farm_links().sale_trading_gain = trading_contract_skill_gained;
  farm_links().spell_roll = [] { return &casting.spell_roll; };
});

}  // namespace
