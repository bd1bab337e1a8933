// The Tenate full plate contracts: the player's piece on the table, the echo, and the stock's floors.
#include "trade/armour_contracts.h"
#include "trade/shop_state.h"

#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/item_pools.h"

namespace {

// Runs the grants against the shop stock and the pool of armour pieces, then compares the screen,
// the placed piece, the signer mark and the stock. One test signs as the player, the other plays a
// stranger's signing inside and outside the shop.
class ArmourContractsTest : public harness::GameTest {};

TEST_F(ArmourContractsTest, TheSignedPieceLiesOnTheTableWhole) {
  world.location = "town of tenate - inside armour shop";
  shop_stock.armour_contract_signer = 2;
  shop_stock.full_plate_armour_stock = 5;
  ArmourRecord& first = *find_by_id(armour_pieces, "full plate armour 1a");
  // With 1a taken, the grant has to pass over it and place 1b, whose durability of 3 shows that
  // the piece is made whole.
  first.location = "in main hand";
  ArmourRecord& second = *find_by_id(armour_pieces, "full plate armour 1b");
  second.durability = 3;
  armour_contract_full_plate_armour();
  EXPECT_EQ(screen(),
            "You sign the contract the clerk presented to you.\nThe shop clerk places some full plate armour "
            "on a table before you: That should help you on your adventures.\n");
  EXPECT_EQ(second.location, world.location);
  EXPECT_EQ(second.durability, second.max_durability);
  EXPECT_EQ(shop_stock.armour_contract_signer, 1);
  EXPECT_EQ(shop_stock.full_plate_armour_stock, 4);
}

TEST_F(ArmourContractsTest, SomeoneElsesSigningEchoesAndTheStocksStopAtTheirFloors) {
  world.location = "town of tenate - inside armour shop";
  shop_stock.full_plate_armour_stock = 1;
  shop_stock.full_plate_gauntlets_stock = 1;
  armour_contract_full_plate_gauntlets();
  EXPECT_EQ(screen(), "Someone just signed the contract for some full plate gauntlets.");
  armour_contract_full_plate_armour();
  // The first call took the gauntlets from 1 to 0, their floor, so this one must leave 0; the
  // armour above stays at its floor of 1.
  armour_contract_full_plate_gauntlets();
  EXPECT_EQ(shop_stock.full_plate_armour_stock, 1);
  EXPECT_EQ(shop_stock.full_plate_gauntlets_stock, 0);
  // Empties the captured text, so that the next comparison sees the helm call alone.
  screen();
  world.location = "village square";
  shop_stock.full_plate_helm_stock = 5;
  armour_contract_full_plate_helm();
  EXPECT_EQ(screen(), "") << "the echo is heard in the shop only";
  EXPECT_EQ(shop_stock.full_plate_helm_stock, 4);
}

}  // namespace
