// Remove-all: slots, items, money and fighting values after the portal's clean start.
#include <gtest/gtest.h>

#include "character/attributes.h"
#include "tests/harness/game_test.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"
#include "world/remove_all.h"

namespace {

// Checks that remove_all strips an equipped player, leaves certain records alone and can be run
// again without further change. The fixture sets the player's slots and the item records side by
// side, because the two are stored apart and remove_all clears them in separate steps. Each test
// equips the player first, then calls remove_all and reads the global player, world and pools. The
// second test also steps through game master modes to see when the debug line appears.
class RemoveAllTest : public harness::GameTest {
 protected:
  // A player at the portal: blaster in hand, body suit worn, bow slung, pouch and a gem carried, lit orb.
  void equip_for_the_portal() {
    find_by_id(weapons, "blaster 1a")->location = "in main hand";
    player.main_hand = "blaster";
    player.main_hand_used = 1;
    player.main_hand_text = "a small energy blaster";
    find_by_id(armour_pieces, "light body suit 1a")->location = "on body";
    player.worn_body1 = "light body suit";
    player.worn_body1_used = 1;
    // Starts at 4 so that the later check for 0 proves a reset.
    player.armour = 4;
    find_by_id(weapons, "shortbow 1a")->location = "shoulder";
    player.worn_shoulder2 = "shortbow";
    player.worn_shoulder2_used = 1;
    ContainerRecord& pouch = *find_by_id(containers, "small pouch 1b");
    pouch.location = "waist";
    // A load of 3 shows that the pouch is emptied as well as sent away.
    pouch.load = 3;
    player.worn_waist1 = "small pouch";
    player.worn_waist1_used = 1;
    find_by_id(gemstones, "small ruby 1c")->location = "small pouch 1b";
    find_by_id(jewellery, "plain iron ring 1a")->location = "finger";
    find_by_id(clothes, "thornwick cloak 1a")->location = "back cloak";
    find_by_id(containers, "backpack 1a")->location = "back";
    player.worn_back = "backpack";
    player.worn_back_container = "backpack 1a";
    LightSourceRecord& orb = *find_by_id(light_sources, "glow orb 1a");
    orb.location = "in off hand";
    // Lit state and world light both start away from the 1 and "none" expected afterwards.
    orb.lit = 2;
    world.light = "magical";
    player.satoshi = 9000;
    // Strength and dexterity differ, so the attack check against attribute_bonus(12) can tell
    // which of them was used.
    player.strength = 10;
    player.dexterity = 12;
  }
};

TEST_F(RemoveAllTest, StripsThePlayerAndSendsTheEarlyGearOutOfTheWorld) {
  equip_for_the_portal();
  EXPECT_EQ(remove_all(), 0);
  EXPECT_EQ(screen(), "");
  for (const std::string* slot :
       {&player.main_hand, &player.off_hand, &player.worn_body1, &player.worn_shoulder2, &player.worn_waist1,
        &player.worn_back, &player.worn_back_container, &player.main_hand_text}) {
    EXPECT_EQ(*slot, "nothing");
  }
  // The fixture set each of these four flags to 1, so one flag left uncleared would make the sum
  // 1.
  EXPECT_EQ(player.main_hand_used + player.worn_body1_used + player.worn_shoulder2_used + player.worn_waist1_used, 0);
  EXPECT_EQ(find_by_id(weapons, "blaster 1a")->location, "nowhere");
  EXPECT_EQ(find_by_id(armour_pieces, "light body suit 1a")->location, "nowhere");
  EXPECT_EQ(find_by_id(containers, "small pouch 1b")->location, "nowhere");
  EXPECT_EQ(find_by_id(containers, "small pouch 1b")->load, 0);
  EXPECT_EQ(find_by_id(gemstones, "small ruby 1c")->location, "nowhere");
  EXPECT_EQ(find_by_id(jewellery, "plain iron ring 1a")->location, "nowhere");
  EXPECT_EQ(find_by_id(light_sources, "glow orb 1a")->location, "nowhere");
  EXPECT_EQ(find_by_id(light_sources, "glow orb 1a")->lit, 1);
  EXPECT_EQ(world.light, "none");
  // Left alone: the cloak, the backpack, the slung bow's record.
  EXPECT_EQ(find_by_id(clothes, "thornwick cloak 1a")->location, "back cloak");
  // Only the small pouches are sent away from this pool, so the backpack's record stays on the
  // back although the player's back slot now reads "nothing".
  EXPECT_EQ(find_by_id(containers, "backpack 1a")->location, "back");
  // The shortbow is not among the ids that reset_weapon_locations walks.
  EXPECT_EQ(find_by_id(weapons, "shortbow 1a")->location, "shoulder");
  EXPECT_EQ(player.satoshi, 250u);
  EXPECT_EQ(player.armour, 0);
  EXPECT_EQ(player.attack, attribute_bonus(12));
  EXPECT_EQ(player.weapon_weight, 1);
  EXPECT_EQ(world.shield_class, 1);
  EXPECT_EQ(player.carryweight, 60);
}

TEST_F(RemoveAllTest, TwiceIsOnceAndOnlyGameMasterModePrintsTheDebugLine) {
  equip_for_the_portal();
  remove_all();
  // A copy, so the second call cannot alter the values it is compared with.
  const PlayerRecord once = player;
  remove_all();
  EXPECT_EQ(player.satoshi, once.satoshi);
  EXPECT_EQ(player.worn_body1, once.worn_body1);
  // Evasion would drift here if the fighting values were added up again on each call instead of
  // worked out afresh.
  EXPECT_EQ(player.evasion, once.evasion);

  // Mode 3 is not zero and still prints nothing, since the debug line asks for exactly 1.
  world.gm_mode = 3;
  remove_all();
  EXPECT_EQ(screen(), "");
  world.gm_mode = 1;
  remove_all();
  EXPECT_EQ(screen(), "DEBUG: remove_all() called\n");
  // The newline is passed to print outside dye_yellow, so the coloured text ends without it.
  EXPECT_EQ(console.text_in(6), "DEBUG: remove_all() called");
}

}  // namespace
