// The Thornwick house in whole turns: Elder Thane's grant, the bare rooms, the bed, and the racks.
#include <string>

#include "locations/locations_state.h"
#include "tests/harness/turn_test.h"
#include "trade/housing.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/house_furniture.h"
#include "world/item_pools.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Names the character, because the room titles compared below carry the name, as in "House of
// Ada".
class HouseSession : public harness::TurnTest {
 protected:
  void SetUp() override {
    harness::TurnTest::SetUp();
    player.first_name = "Ada";
  }
};

// Searched for as one piece, so every space and line break must match the printed text.
constexpr std::string_view grant_lines =
    "Elder Thane takes your hand and shakes it: Welcome to the neighbourhood friend.\nYour purchase secures the "
    "house as yours. He hands you the key.\nYou will now be able to enter the house. Check the general storekeeper "
    "for furniture.\nPlease make sure to save your game after purchasing a house!\n";

// Some lines here end in a space before the break. The comparison needs those spaces, so an editor
// that trims them would make the test fail.
constexpr std::string_view bare_main_room =
    "[Main Room - House of Ada]\n"
    "The room is a large stone room, with two windows at the front of the house either side of\nthe oak wood door."
    " The stone floor is bare, large flagstones go from wall to wall with\nhardened cement between the cracks."
    " At the side wall is another window. Through the window \nyou can see more cottages and trees."
    " A fireplace is nestled in the middle of the east wall, \na stack of wood by its side."
    " One corner of the room look cold and dusty, it is clear that \nno one has lived here for some time as the "
    "spiderwebs can attest to."
    "\nThe furthest corner of the room is empty, dust and cobwebs gather there.\n"
    "<Exits: outside, bedroom>\n";

// Follows one purchase through: the grant, a second try that is turned down, the way in, and the
// bedroom without and then with a bed. Each step builds on the state the one before it left.
TEST_F(HouseSession, ElderThaneGrantsTheHouseAndItsRoomsStandBare) {
  world.location = "elders cottage interior";
  std::string text = play_turns({"buy house"});
  EXPECT_NE(text.find(grant_lines), std::string::npos) << text;
  // The grant moves this flag to 2; in a new game it is 1, as the next test checks.
  EXPECT_EQ(property_ownership.thornwick_house_owned, 2);
  EXPECT_EQ(property_ownership.thornwick_house_bought, 2);
  text = play_turns({"buy house"});
  EXPECT_NE(text.find("You already own the house. Feel free to enter it anytime.\n"), std::string::npos);

  // The character is set down at the door directly, so the road from the elder's cottage plays no
  // part.
  world.location = "outside abandoned house thornwick";
  text = play_turns({"door"});
  // An assertion that stops the test, since the room texts below mean nothing if the door did not
  // let the player in.
  ASSERT_EQ(world.location, "players house main room");
  EXPECT_NE(text.find(bare_main_room), std::string::npos) << text;
  EXPECT_EQ(locations_state.save_allowed, 2) << "the player may save in their own house";

  // Both turns are checked in one text: the move prints the bare room, then the sleep is refused
  // for want of a bed.
  text = play_turns({"bedroom", "sleep"});
  EXPECT_NE(text.find("[Bedroom - House of Ada]\nA smaller room than the main room, it has a single door leading to "
                      "the main and two windows\non the far wall. The stone floor is bare, large flagstones go from "
                      "wall to wall with hardened\ncement between the cracks. At the far wall is spacing for a bed, "
                      "though at the moment the \nspace is empty, just bare cold stone floor. The corner of the room "
                      "by the bed is empty, \ndust and cobwebs gather there.\n<Exits: main room>\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("You need a bed to be able to sleep here.\n"), std::string::npos) << text;

  // The bed comes from its two flags, with no shop visited; the next look must then describe it.
  property_ownership.bed_owned = property_ownership.bed_placed = 2;
  text = play_turns({"look"});
  EXPECT_NE(text.find(" A simple looking bed is against the far wall, \nits backend touching the wall, its front "
                      "reaching into the center of the room.\n"),
            std::string::npos)
      << text;
}

// Tries the door and the purchase from outside the house; neither may let the player in or change
// the owner flag.
TEST_F(HouseSession, ANewGameFindsTheHouseAbandoned) {
  world.location = "outside abandoned house thornwick";
  const std::string text = play_turns({"door", "buy house"});
  EXPECT_NE(text.find("This house is abandoned, you can not enter it.\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Elder Thane takes your hand"), std::string::npos) << "the grant is the elder's own";
  EXPECT_EQ(property_ownership.thornwick_house_owned, 1);
}

// Covers a put that works, a second one refused because the rack is full, and the bedroom text
// when only the number of the racked item is left.
TEST_F(HouseSession, TheWeaponRackKeepsTheIdAndGivesTheNameBack) {
  WeaponRecord& sword = harness::hold_in_main_hand("longsword 1a");
  std::string text = play_turns({"put longsword on weapon rack"});
  EXPECT_NE(text.find("You put your longsword on the weapon rack.\n"), std::string::npos) << text;
  EXPECT_EQ(sword.location, "thornwick house - weapon rack");
  // The rack records the instance as a number, 105 for "longsword 1a", apart from the name that is
  // cleared further down.
  EXPECT_EQ(house_racks.weapon_rack_item_id, 105);
  EXPECT_EQ(house_racks.weapon_rack_occupied, 2);
  EXPECT_EQ(player.main_hand, "nothing");

  // Puts the dagger straight into the hand without a turn, so that the next line tests only the
  // full rack.
  harness::hold_in_main_hand("dagger 1a");
  text = play_turns({"put dagger on weapon rack"});
  EXPECT_NE(text.find("There is already something on this weapon rack.\n"), std::string::npos) << text;
  // A refused put must leave the weapon where it was, or the player would lose it.
  EXPECT_EQ(player.main_hand, "dagger");

  // After a reload only the id is known: the line names the instance it stands for.
  house.weapon_rack_item_name.clear();
  // The puts above went through before the test set any of these flags. They are set now for the
  // walk into the bedroom and for the rack in its description.
  house_racks.weapon_rack_owned = house_racks.weapon_rack_placed = 2;
  property_ownership.thornwick_house_owned = 2;
  world.location = "players house main room";
  text = play_turns({"bedroom"});
  EXPECT_NE(text.find("A simple weapon rack made of oak is in the corner of the room, it has a longsword on it."),
            std::string::npos)
      << text;
}

TEST_F(HouseSession, TheArmourStandTakesBodyArmourOnly) {
  // Both pieces come from armour_pieces, just like the suit below, so being in that pool is not
  // enough for the stand.
  for (std::string_view id : {"leather helm 1a", "leather gloves 1a"}) {
    ArmourRecord& piece = *find_by_id(armour_pieces, id);
    // hold_in_main_hand looks only among weapons, so for armour the record's place and the
    // player's hand are set here, and the two must agree.
    piece.location = "in main hand";
    player.main_hand = piece.name;
    const std::string text = play_turns({"put " + piece.name + " on armour stand"});
    EXPECT_NE(text.find("That is not armour, you can't place it on the armour stand."), std::string::npos) << text;
    EXPECT_EQ(piece.location, "in main hand");
    // Moves the refused piece away, so that just the next one is recorded as being in the main
    // hand.
    piece.location = "nowhere";
  }
  ArmourRecord& suit = *find_by_id(armour_pieces, "leather armour 1b");
  suit.location = "in main hand";
  player.main_hand = suit.name;
  play_turns({"put leather armour on armour stand"});
  EXPECT_EQ(suit.location, "thornwick house - armour stand");
  // As with the weapon rack, the stand keeps a number for the instance: 582 for "leather armour
  // 1b".
  EXPECT_EQ(house_racks.armour_stand_item_id, 582);
}

// Types the same command in two places with the same tools in hand: refused in the village square,
// accepted in the bedroom of an owned house.
TEST_F(HouseSession, TheFarmersRackIsOnlyWhereItStands) {
  WeaponRecord& tools = harness::hold_in_main_hand("farming tools 1b");
  world.location = "village square";
  std::string text = play_turns({"ptools"});
  EXPECT_NE(text.find("There is no farmers rack here.\n"), std::string::npos) << text;
  EXPECT_EQ(tools.location, "in main hand");
  // Still 1, the value of a free rack, so the refusal has not taken the place up.
  EXPECT_EQ(house_racks.farmers_rack_occupied, 1);
  property_ownership.thornwick_house_owned = 2;
  world.location = "players house bedroom";
  play_turns({"ptools"});
  // The tools were still held after the refusal, so no second hold_in_main_hand is needed before
  // this put.
  EXPECT_EQ(tools.location, "farmers rack 1");
  EXPECT_EQ(house_racks.farmers_rack_item_id, 1256);
}

}  // namespace

namespace {

// The first try has no lit lantern and must fail with the hint; the second differs only in the
// lantern's state.
TEST_F(HouseSession, TheFireplaceTakesALitLantern) {
  property_ownership.thornwick_house_owned = 2;
  world.location = "players house main room";
  std::string text = play_turns({"light fireplace"});
  EXPECT_NE(text.find("You can light the fireplace with a lit lantern or with the correct magic.\n"), std::string::npos)
      << text;
  // The value stays 1 after the refusal: the hint alone must not start the fire.
  EXPECT_EQ(house.house_fire_lit, 1);
  // One lit lantern is enough, so the loop stops at the first record of that name.
  for (LightSourceRecord& source : light_sources)
    if (source.name == "lantern") {
      source.lit = 2;
      break;
    }
  // The look in the same call shows that the fire also reaches the room's description, not just
  // the message of the command.
  text = play_turns({"light fireplace", "look"});
  EXPECT_NE(text.find("You add some wood to the fireplace and light it with you lantern.\n"), std::string::npos);
  EXPECT_NE(text.find(" A fireplace in the middle of the east wall hosts a cozy fire spreading warmth.\n"),
            std::string::npos)
      << text;
}

}  // namespace

namespace {

// Puts the tools away and takes them back, checking both sides: the tools' own place and the
// rack's flag.
TEST_F(HouseSession, TakingTheToolsBackFreesTheirRack) {
  property_ownership.thornwick_house_owned = 2;
  world.location = "players house bedroom";
  WeaponRecord& tools = harness::hold_in_main_hand("farming tools 1a");
  play_turns({"ptools"});
  // Stops here if the put failed, because the tools would then still be in hand and the check
  // after the get would pass without proving anything.
  ASSERT_EQ(tools.location, "farmers rack 1");
  play_turns({"get farming tools"});
  EXPECT_EQ(tools.location, "in main hand");
  // Back to 1, so the rack can take tools again.
  EXPECT_EQ(house_racks.farmers_rack_occupied, 1);
}

}  // namespace

namespace {

// The farmhouse has an owner flag of its own but reads the same bed flags as the Thornwick house,
// so one bed shows in both.
TEST_F(HouseSession, TheFarmhousesShowTheSameFurnishing) {
  property_ownership.yarom_farmhouse_owned = 2;
  property_ownership.bed_owned = property_ownership.bed_placed = 2;
  world.location = "yarom outskirts - farmhouse";
  // Two moves, in through the main room and on to the bedroom, so the text holds both
  // descriptions.
  const std::string text = play_turns({"farmhouse", "bedroom"});
  EXPECT_EQ(world.location, "yarom farmhouse bedroom") << text;
  // Only the title differs from the Thornwick house; the description opens with the same words.
  EXPECT_NE(text.find("[Main Room - Farmhouse of Ada]\nThe room is a large stone room"), std::string::npos) << text;
  EXPECT_NE(text.find("[Bedroom - Farmhouse of Ada]\n"), std::string::npos);
  EXPECT_NE(text.find(" A simple looking bed is against the far wall, \n"), std::string::npos);
}

}  // namespace
