// The shops' own saved state: stock counters, the sale question and the bank balances.
#pragma once

#include <cstdint>

struct ShopStock {
  int elven_arrow_stock = 10;  // the Thornwick blacksmith's elven arrows
  int full_plate_armour_stock = 1;
  int full_plate_gauntlets_stock = 1;
  int full_plate_helm_stock = 1;
  int safe_sale = 2;  // 2: every sale asks first; 1: sells at once
};
extern ShopStock shop_stock;

struct BankAccounts {
  std::uint64_t bank_balance_tenate = 0;
  std::uint64_t bank_balance_orlan = 0;
};
extern BankAccounts bank_accounts;
