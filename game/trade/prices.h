// Shop prices: the list price, the price on offer, who serves, the one price rule with its variants, offers and payment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct ShopPrices {
  std::int64_t base_price = 0;
  std::int64_t current_price = 0;
  std::int64_t sale_price = 0;
  std::string shopkeeper_title = "someone";  // who serves; outlives the menu that set it
};
extern ShopPrices shop_prices;

// How a family applies the trading skill: once and again for a Trader; once after the ceiling for a Trader only
// (the alchemist's herbs put the second subtraction there); only a Trader, once; or not at all.
enum class TradingTerms : std::uint8_t { once_twice_for_trader, second_after_ceiling, trader_only, none };
// What happens to a price above twice the list price.
enum class Ceiling : std::uint8_t { none, back_to_base, at_twice_base, base_when_above_base };

struct PriceRule {
  bool charisma = true;
  bool reputation = true;
  TradingTerms trading = TradingTerms::once_twice_for_trader;
  Ceiling ceiling = Ceiling::none;
  std::int64_t floor = -1;  // -1: seven tenths of the list price, truncated in double precision
};

inline constexpr PriceRule item_rule{.ceiling = Ceiling::back_to_base};
inline constexpr PriceRule store_rule{.ceiling = Ceiling::at_twice_base};
inline constexpr PriceRule wearable_rule{};

// The rule run on a list price; nothing is printed.
std::int64_t rule_price(std::int64_t base, const PriceRule& rule);
// The reputation of the town `zone` names (0 elsewhere).
int zone_reputation();

inline constexpr std::string_view offer_tail = " satoshi. Would you like it? ";
inline constexpr std::string_view rent_tail = " satoshi to rent for 7 days. Would you like it? ";
// "<speaker>" in light aqua, "That will cost " + current_price + tail and the coloured yes/no; then the answer.
[[nodiscard]] std::string say_offer(std::string_view speaker, std::string_view tail = offer_tail);
// The rule with the item ceiling, the offer in the title's voice, the answer.
[[nodiscard]] std::string offer_item_price();
// The same with the store ceiling.
[[nodiscard]] std::string offer_store_price();
// True when `answer` is exactly "yes".
bool said_yes(std::string_view answer);
// After the offer answered `answer`: "<speaker> nods and says: maybe something else?" unless the answer was yes, then "<speaker> shakes
// their head: You don't have enough Satoshi for that." (or "his head") unless the money is there; true when the sale
// goes on.
bool offer_taken(std::string_view answer, std::string_view speaker, std::string_view head = "their");

// Whether the player carries at least the price.
bool can_pay(std::int64_t price);
// Money out, never below 0.
void take_satoshi(std::int64_t amount);
// A payout that may run below 0: taken when it does, else credited whole; false, with the purse as it was, when
// the purse cannot hold it.
[[nodiscard]] bool settle_satoshi(std::int64_t amount);
void pay_current_price();
void pay_store_price();
