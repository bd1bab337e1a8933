// The shops' own saved state: stock counters, the sale question and the bank balances.
#pragma once

#include <cstdint>

struct ShopStock {
  int elven_arrow_stock = 10;  // the Thornwick blacksmith's elven arrows
  int full_plate_armour_stock = 1;
  int full_plate_gauntlets_stock = 1;
  int full_plate_helm_stock = 1;
  // 2 from a paid full plate order until its grant has handed the piece over.
  int armour_contract_signer = 1;
  int gauntlets_contract_signer = 1;
  int helm_contract_signer = 1;
  int safe_sale = 2;  // 2: every sale asks first; 1: sells at once
  // The herbs for sale, by town: Tenate and Orlan share the thornwick herbs and the duskfern.
  int thornwick_herbs_stock_thornwick = 0;
  int thornwick_herbs_stock_tenate = 0;
  int gloomwort_stock_thornwick = 0;
  int gloomwort_stock_tenate = 0;
  int gloomwort_stock_orlan = 0;
  int duskfern_stock_thornwick = 0;
  int duskfern_stock_tenate = 0;
  int coralwort_stock = 0;
  int tomato_seed_stock = 0;  // the shopkeeper's tomato seed pouches
  int alchemist_pinewort_stock = 0;
  int alchemist_mistbloom_stock = 0;
};
extern ShopStock shop_stock;

struct BankAccounts {
  std::uint64_t bank_balance_tenate = 0;
  std::uint64_t bank_balance_orlan = 0;
};
extern BankAccounts bank_accounts;
