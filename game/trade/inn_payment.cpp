// The inn room's payment through the price on offer, and the stabled horses rested by the player's sleep.
#include "trade/prices.h"
#include "world/mounts.h"
#include "world/trade_state.h"

void pay_and_clear_current_price(std::int64_t room_price) {
  shop_prices.current_price = room_price;
  take_satoshi(shop_prices.current_price);
  shop_prices.current_price = 0;
}

void refresh_stabled_horses() {
  for (HorseRecord& horse : horses)
    if (horse.stabled == 2) horse.stamina = 120;
}
