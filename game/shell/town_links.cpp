// Passes the armour shop's contract reset to the town rooms.
#include "locations/town_links.h"
#include "trade/armour_contracts.h"

namespace {
const bool set = [] {
  town_links().armour_offers_withdrawn = clear_armour_contract_signers;
  return true;
}();
}  // namespace
