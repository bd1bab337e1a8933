// The paper wallet's printed address and private key: a keepsake's text that controls no funds. The defaults are
// Base58 placeholders whose check sums fail, so no wallet software takes them.
#pragma once

#include <string_view>

inline constexpr std::string_view paper_wallet_address = "1BrisvaneFakeAddressNotRea1FundsXX";
inline constexpr std::string_view paper_wallet_private_key = "5BrisvaneFakePrivateKeyNotRea1FundsXXXXXXXXXXXXXXXX";
