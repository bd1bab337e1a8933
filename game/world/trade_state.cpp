// The trade state other folders read: properties, the workshop, reputations, rented storage, the herb contract and the house racks.
#include "world/trade_state.h"
#include "platform/state.h"

BRV_STATE(StorageRentals, storage_rentals)
BRV_STATE(VegetableMarkets, vegetable_markets)
BRV_STATE(SupplyDrift, supply_drift)
BRV_STATE(OrlanNailStock, orlan_nail_stock)
BRV_STATE(HouseRacks, house_racks)
BRV_STATE(PropertyOwnership, property_ownership)
BRV_STATE(WorkshopRental, workshop_rental)
BRV_STATE(TownReputations, town_reputations)
BRV_STATE(RoutePasses, route_passes)
BRV_STATE(DenginKills, kill_counts)
