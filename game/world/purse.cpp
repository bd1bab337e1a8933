// The player's purse: money comes into it whole or not at all.
#include "world/purse.h"

#include "world/player.h"
#include "world/value_limits.h"

bool purse_holds(std::uint64_t amount) { return money_fits(player.satoshi, amount); }

bool credit_satoshi(std::uint64_t amount) {
  if (!purse_holds(amount)) return false;
  player.satoshi += amount;
  return true;
}
