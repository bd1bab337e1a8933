// Routines of shops, contracts and housing that other subsystems call before they are built.
#include "trade/trade.h"

void reset_shop_item_pointers() {}
void furniture_defaults() {}
