// The "Also here is" line as a look shows it: order, articles, colours, riding, hidden creatures and the wrap.
#include <string>

#include "locations/locations.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "text/colours.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/mounts.h"
#include "world/player.h"

namespace {

// A record counts as being in the room when its location string equals the player's, so a test has
// to settle world.location before it puts anything there. Placing the record prints nothing; the
// look that follows does the showing, and the test compares the tail of the screen.
class RoomsListing : public harness::GameTest {
 protected:
  void SetUp() override {
    harness::GameTest::SetUp();
    player.health_max = player.health = 100;
  }
  // The loop stops when the one typed line is used up, which is after the next prompt has been
  // printed. That is why the expected strings below end in ">".
  void look_here() {
    type({"look"});
    run_until_input_ends([] { run_turn_loop(); });
  }
  // A template, because weapons, armour and junk live in pools of different record types.
  // ASSERT_NE leaves only this helper when the id is unknown; the calling test goes on and then
  // fails on its listing too.
  template <class Pool>
  void put(Pool& pool, std::string_view id) {
    auto* record = find_by_id(pool, id);
    ASSERT_NE(record, nullptr) << id;
    record->location = world.location;
  }
  // Takes the last listing on the screen, so one printed earlier does not disturb the comparison.
  // With no listing it gives an empty string, which fails against the expected line.
  static std::string listing_of(const std::string& shown) {
    const auto at = shown.rfind("Also here is");
    return at == std::string::npos ? std::string() : shown.substr(at);
  }
};

TEST_F(RoomsListing, NamesEverythingInItsFixedOrderWithArticleAndColour) {
  room_docking_bay();
  horses[1].location = world.location;
  horses[1].ridden = 2;
  // The sword is put down last but listed first, and the longbow stands between the two shortbows,
  // so the listing follows neither the order of placing nor groups of equal names.
  put(weapons, "shortbow 1b");
  put(weapons, "longbow 1a");
  put(weapons, "shortbow 1a");
  put(weapons, "electrified longsword 1a");
  creature_instance(CreatureFamily::rat, 0, 0).room = world.location;
  creature_instance(CreatureFamily::rat, 0, 3).room = world.location;
  corvin_slate_records.pool[0].room = world.location;
  creature_instance(CreatureFamily::humanoid, 1, 0).room = world.location;  // a brigand, hidden
  creature_instance(CreatureFamily::humanoid, 1, 0).hide_state = 2;
  look_here();
  const std::string line = listing_of(screen());
  EXPECT_EQ(line,
            "Also here is, a horse which you are riding, an electrified longsword, a shortbow, a longbow, a \n"
            "shortbow, Corvin Slate, a space rat, a space rat.\n>");
  EXPECT_NE(console.text_in(colour_code_to_attribute("a")).find("horse"), std::string::npos);
  EXPECT_NE(console.text_in(colour_code_to_attribute("lg")).find("space"), std::string::npos);
  EXPECT_NE(console.text_in(colour_code_to_attribute("g")).find("Corvin"), std::string::npos);
}

TEST_F(RoomsListing, MountsAreNamedOnceAndCraftedWeaponsByTheirOwnName) {
  room_docking_bay();
  // Two riderless horses stand here, yet "a horse" is expected once. Rats and shortbows are
  // repeated instead, as the test above shows.
  horses[0].location = horses[2].location = world.location;
  farmer_wagons[1].location = world.location;
  farmer_wagons[1].driven = 2;
  WeaponRecord* sword = find_by_id(weapons, "player sword 1a");
  ASSERT_NE(sword, nullptr);
  sword->location = world.location;
  // The listing must show the record's name, which can change, and not the id it was found by.
  sword->name = "gleaming blade";
  creature_instance(CreatureFamily::humanoid, 1, 2).room = world.location;  // a brigand in plain sight
  look_here();
  EXPECT_EQ(listing_of(screen()),
            "Also here is, a horse, a wagon which you are driving, a gleaming blade, a brigand.\n>");
}

// The wallet's record is "bitcoin paper wallet 1a" while its entry reads "paper wallet": the reward that lays it
// down says so, and the room must show it.
TEST_F(RoomsListing, TheRewardsWalletLyingHereIsListed) {
  room_docking_bay();
  put(junk_items, "bitcoin paper wallet 1a");
  look_here();
  EXPECT_EQ(listing_of(screen()), "Also here is, a paper wallet.\n>");
}

TEST_F(RoomsListing, AnEmptyOrDarkRoomListsNothingAndEndsTheLine) {
  room_docking_bay();
  look_here();
  EXPECT_EQ(listing_of(screen()), "Also here is nothing.\n>");
  world.location = "temporal corridor";
  creature_instance(CreatureFamily::troll, 0, 0).room = "dead";  // the ready troll would start a fight
  // The sword really lies in this room, so only the darkness can account for the "nothing" below.
  put(weapons, "longsword 1a");
  world.light = "none";
  look_here();
  EXPECT_EQ(listing_of(screen()), "Also here is nothing.\n>");
}

// The first expected line is 101 characters long before its trailing space, so ninety is not
// counted from the screen's left edge. Without the 13 characters of "Also here is," it holds 88,
// and " plate" would bring it to 94. The space before the break stays on the upper line.
TEST_F(RoomsListing, ALongLineBreaksBeforeTheWordThatPassesColumnNinety) {
  room_docking_bay();
  put(armour_pieces, "dwarven full plate gauntlets 1a");
  put(armour_pieces, "dwarven full plate gauntlets 1b");
  put(armour_pieces, "dwarven full plate gauntlets 1c");
  look_here();
  EXPECT_EQ(listing_of(screen()),
            "Also here is, some dwarven full plate gauntlets, some dwarven full plate gauntlets, some dwarven full \n"
            "plate gauntlets.\n>");
}

}  // namespace
