// The shops' saved state with its start values.
#include "trade/shop_state.h"

#include "platform/state.h"

BRV_STATE(ShopStock, shop_stock)
BRV_STATE(BankAccounts, bank_accounts)
