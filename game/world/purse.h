// The player's purse: money comes into it whole or not at all.
#pragma once

#include <cstdint>

// Whether the purse takes this much more without passing the money limit.
bool purse_holds(std::uint64_t amount);
// Adds the whole amount and answers true, or, when the purse cannot hold it, changes nothing and answers false:
// the caller then leaves the money where it was and says why.
[[nodiscard]] bool credit_satoshi(std::uint64_t amount);
