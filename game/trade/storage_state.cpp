// The shops' rented and bought storage places and the house racks: their state with its start values.
#include "trade/trade.h"
#include "world/state.h"

BRV_STATE(StorageRentals, storage_rentals)
BRV_STATE(HouseRacks, house_racks)
