// The small location resets, the worn-slot clearing, the lockpick listing and a second armour pass.
#include <gtest/gtest.h>

#include "tests/harness/game_test.h"
#include "world/armour_catalogue.h"
#include "world/gear_catalogue.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Checks how far each gear reset reaches: what it must change and, just as much, what it must
// leave alone. The tests put records from the shared pools into unusual places, run one reset or
// listing, then read the same records or the printed text.
class GearResetsTest : public harness::GameTest {};

TEST_F(GearResetsTest, WeaponResetLeavesTheHeavyBlastersMarker) {
  WeaponRecord& heavy = *find_by_id(weapons, "heavy blaster 1a");
  heavy.location = "in main hand";
  find_by_id(weapons, "longsword 1c")->location = "armoury";
  find_by_id(weapons, "mithril dagger 1a")->location = "armoury";
  reset_weapon_locations();
  EXPECT_EQ(heavy.location, "nowhere");
  // The reset clears the main location only; the second location still holds a value the test
  // never wrote.
  EXPECT_EQ(heavy.second_location, "room");
  EXPECT_EQ(find_by_id(weapons, "longsword 1c")->location, "nowhere");
  // The mithril dagger is in the same pool as the longsword but outside the reset, so sweeping the
  // whole weapon pool would fail here.
  EXPECT_EQ(find_by_id(weapons, "mithril dagger 1a")->location, "armoury");
}

TEST_F(GearResetsTest, ChestResetTakesChestsPicksWeaponsAndSheaths) {
  find_by_id(chests, "dented chest 1c")->location = "cupboard";
  find_by_id(lockpicks, "master lockpick 1b")->location = "in off hand";
  // The dagger lies inside a sheath that is reset too, so both must go to "nowhere" in the one
  // call.
  find_by_id(weapons, "dagger 1b")->location = "dagger sheath 1a";
  find_by_id(weapon_containers, "longsword sheath 1b")->location = "waist";
  find_by_id(weapon_containers, "quiver 1a")->location = "shoulder";
  reset_chest_locations();
  EXPECT_EQ(find_by_id(chests, "dented chest 1c")->location, "nowhere");
  EXPECT_EQ(find_by_id(lockpicks, "master lockpick 1b")->location, "nowhere");
  EXPECT_EQ(find_by_id(weapons, "dagger 1b")->location, "nowhere");
  EXPECT_EQ(find_by_id(weapon_containers, "dagger sheath 1a")->location, "nowhere");
  EXPECT_EQ(find_by_id(weapon_containers, "longsword sheath 1b")->location, "nowhere");
  // The quiver shares the weapon container pool with the sheaths, yet must keep its place.
  EXPECT_EQ(find_by_id(weapon_containers, "quiver 1a")->location, "shoulder");
}

TEST_F(GearResetsTest, ClearingTheSlotsLeavesTheItemsWhereTheyAre) {
  ContainerRecord& pouch = *find_by_id(containers, "small pouch 1a");
  pouch.location = "waist";
  player.worn_waist2 = "small pouch";
  player.worn_waist2_used = 1;
  player.worn_waist2_text = "a small light brown leather pouch";
  player.worn_back = "backpack";
  player.worn_back_container = "backpack 1a";
  clear_worn_slots();
  EXPECT_EQ(player.worn_waist2, "nothing");
  EXPECT_EQ(player.worn_waist2_used, 0);
  EXPECT_EQ(player.worn_waist2_text, "nothing");
  EXPECT_EQ(player.worn_back_container, "nothing");
  // Clearing empties the player's side only. The pouch record still says "waist", so a caller who
  // wants the item gone has to move it separately.
  EXPECT_EQ(pouch.location, "waist");
}

TEST_F(GearResetsTest, LockpickLocationsInPoolOrder) {
  find_by_id(lockpicks, "apprentice lockpick 1a")->location = "tenate - thieves den";
  print_lockpick_locations();
  // One line is printed per lockpick, unplaced ones included; three records come before apprentice
  // lockpick 1a, so its place is on the fourth line.
  EXPECT_EQ(screen(), "nowhere\nnowhere\nnowhere\ntenate - thieves den\nnowhere\nnowhere\nnowhere\nnowhere\nnowhere\n");
}

TEST_F(GearResetsTest, ASecondArmourPassRestoresTheCatalogueAndKeepsState) {
  ArmourRecord& mail = *find_by_id(armour_pieces, "chainmail armour 1b");
  mail.location = "on body";
  mail.durability = 12;
  // The name is spoiled on purpose: a pass that looked its records up by name would miss this one.
  mail.name = "scrap";
  mail.enchantments[0] = 2;
  init_armour_stats();
  EXPECT_EQ(mail.name, "chainmail armour");
  // Catalogue values return, with durability starting at 105, below its maximum of 115, while the
  // location and enchantment set above survive.
  EXPECT_EQ(mail.durability, 105);
  EXPECT_EQ(mail.max_durability, 115);
  EXPECT_EQ(mail.location, "on body");
  EXPECT_EQ(mail.enchantments[0], 2);
}

}  // namespace
