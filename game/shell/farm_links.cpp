// Passes the farming tools' wear, a sale's trading gain and the spell roll into the farms.
#include "character/training.h"
#include "farming/farm_links.h"
#include "items/gear_wear.h"
#include "magic/casting.h"

namespace {

const FarmLinkSetter set([] {
  farm_links().tools_wear = farming_tools_wear;
  farm_links().sale_trading_gain = train_trading;
  farm_links().spell_roll = [] { return &casting.spell_roll; };
});

}  // namespace
