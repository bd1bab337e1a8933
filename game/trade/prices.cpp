// The price rule and its variants, the reputation discount, the offer sentence and the two payments.
#include "trade/prices.h"

#include <array>
#include <limits>

#include "mapper_link/status_files.h"
#include "people/speech.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/purse.h"
#include "world/trade_state.h"

// Turns a list price into a price on offer and moves the satoshi for it. An offer runs the rule on
// base_price, stores the result in current_price and returns the player's answer; offer_taken then
// tests the answer and the purse, and a payment takes whatever current_price holds by then.
// Nothing may change that field between offer and payment. The payments do not test the purse
// themselves, so a sale has to go through offer_taken or can_pay first.
BRV_STATE(ShopPrices, shop_prices)

namespace {

struct TownZone {
  std::string_view zone;
  int TownReputations::*reputation;
};

constexpr std::array<TownZone, 7> town_zones{{
    {"esora village", &TownReputations::esora_reputation},
    {"yarom village", &TownReputations::yarom_reputation},
    {"thornwick village", &TownReputations::thornwick_reputation},
    {"alysi village", &TownReputations::alysi_reputation},
    {"dengin village", &TownReputations::dengin_reputation},
    {"town of tenate", &TownReputations::tenate_reputation},
    {"town of orlan", &TownReputations::orlan_reputation},
}};

bool is_trader() { return player.class_name == "Trader"; }

// The double arithmetic is part of the price: 90 * 0.7 lands just under 63 and is cut to 62, where
// whole-number arithmetic would give 63.
std::int64_t seventy_per_cent(std::int64_t base) { return static_cast<std::int64_t>(static_cast<double>(base) * 0.7); }

std::int64_t apply_ceiling(std::int64_t price, std::int64_t base, Ceiling ceiling) {
  // With a list price of 100, a price of 215 becomes 100, 200 or 100 under the three ceilings in
  // order; 150 is cut by the last one alone, to 100.
  switch (ceiling) {
    case Ceiling::none: return price;
    case Ceiling::back_to_base: return price > 2 * base ? base : price;
    case Ceiling::at_twice_base: return price > 2 * base ? 2 * base : price;
    case Ceiling::base_when_above_base: return price > base ? base : price;
  }
  return price;
}

}  // namespace

int zone_reputation() {
  for (const TownZone& t : town_zones)
    if (world.zone == t.zone) return town_reputations.*t.reputation;
  return 0;
}

std::int64_t rule_price(std::int64_t base, const PriceRule& rule) {
  std::int64_t price = base;
  // A negative bonus raises the price: 100 at -7 gives 135. Multiplying before dividing keeps the
  // small percentages from being lost.
  if (rule.charisma) price -= base * player.char_bonus * 5 / 100;
  if (rule.reputation) price -= zone_reputation();
  const std::int64_t skill = player.skill_trading;
  switch (rule.trading) {
    case TradingTerms::once_twice_for_trader: price -= is_trader() ? 2 * skill : skill; break;
    case TradingTerms::second_after_ceiling: price -= skill; break;
    case TradingTerms::trader_only: price -= is_trader() ? skill : 0; break;
    case TradingTerms::none: break;
  }
  price = apply_ceiling(price, base, rule.ceiling);
  // Taken off after the ceiling so that it still counts when the price was cut: list price 25,
  // bonus -7 and skill 4 run 33, 29, 25 and end at 21 for a Trader.
  if (rule.trading == TradingTerms::second_after_ceiling && is_trader()) price -= skill;
  // The floor comes last and outranks the ceiling, so a fixed floor above the list price sets the
  // price.
  const std::int64_t floor = rule.floor < 0 ? seventy_per_cent(base) : rule.floor;
  return price <= floor ? floor : price;
}

std::string say_offer(std::string_view speaker, std::string_view tail) {
  print(dye_light_aqua(speaker), "That will cost ", shop_prices.current_price, tail, dye_grey("Respond with"),
        dye_yellow(" yes "), dye_grey("or"), dye_yellow(" no"), dye_grey(".\n"));
  return player_said();
}

namespace {

std::string offer_by_rule(const PriceRule& rule) {
  shop_prices.current_price = rule_price(shop_prices.base_price, rule);
  return say_offer("The " + shop_prices.shopkeeper_title + " says: ");
}

}  // namespace

std::string offer_item_price() { return offer_by_rule(item_rule); }
std::string offer_store_price() { return offer_by_rule(store_rule); }

bool said_yes(std::string_view answer) { return answer == "yes"; }

bool offer_taken(std::string_view answer, std::string_view speaker, std::string_view head) {
  const std::string who(speaker);
  if (!said_yes(answer)) {
    print(dye_light_aqua(who + " nods and says: "), "maybe something else?\n");
    return false;
  }
  if (!can_pay(shop_prices.current_price)) {
    print(dye_light_aqua(who + " shakes " + std::string(head) + " head"),
          ": You don't have enough Satoshi for that.\n");
    return false;
  }
  return true;
}

// Prices of 0 or less are settled before the cast, which would turn a negative one into a huge
// unsigned number.
bool can_pay(std::int64_t price) { return price <= 0 || player.satoshi >= static_cast<std::uint64_t>(price); }

void take_satoshi(std::int64_t amount) {
  if (amount <= 0) return;
  const auto cost = static_cast<std::uint64_t>(amount);
  // The purse is unsigned, so it is compared before the subtraction; a cost above it leaves 0.
  player.satoshi = player.satoshi < cost ? 0 : player.satoshi - cost;
}

bool settle_satoshi(std::int64_t amount) {
  if (amount >= 0) return credit_satoshi(static_cast<std::uint64_t>(amount));
  take_satoshi(-amount);
  return true;
}

void pay_current_price() { take_satoshi(shop_prices.current_price); }

void pay_store_price() {
  if (world.gm_mode == 1) print("buy value =", shop_prices.current_price, "\n");
  take_satoshi(shop_prices.current_price);
  write_stats_snapshot();
}
