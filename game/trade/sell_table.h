// What the buyers take: one row per category of held item, with its buyers, price terms and item words.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The seven buyers, as bits of a row's buyer set.
enum Buyer : std::uint8_t {
  buyer_mohrt = 1,
  buyer_blacksmith = 2,
  buyer_general_store = 4,
  buyer_weapons_shop = 8,
  buyer_armour_shop = 16,
  buyer_jewellery_store = 32,
  buyer_clothes_store = 64,
};

struct SellCategory {
  std::string_view name;
  std::uint8_t buyers;
  bool wear_penalty;
  bool confirms;
  bool refuses_loaded;       // holders and containers must be empty
  std::uint8_t bonus_buyer;  // the specialty shop that pays `bonus` over the cap
  int bonus;
  std::span<const std::string_view> words;
};

std::span<const SellCategory> sell_categories();
// The row selling that word, or none.
const SellCategory* sell_category(std::string_view word);
// The word's own buyers: the category's, or its exception's.
std::uint8_t buyers_of(const SellCategory& category, std::string_view word);
