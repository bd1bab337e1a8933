// Picking up and dropping on a small fixture room: both word lists against the kind table, and the refusals,
// instance order, hands and location fields of the per-kind operations.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "items/floor.h"
#include "items/item_instances.h"
#include "items/item_words.h"
#include "locations/locations_state.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Runs the get and drop commands, and some per-kind routines directly, against item records that
// each test places by writing their location strings. A test sets the hands, room and flags it
// needs, calls a command, then compares the return code, the record's fields and the printed text.
// The screen() call hands back what was printed since it was last called, so its place in a test
// decides which lines a comparison covers. Pick-ups return 2 for taken and 1 for nothing taken.
constexpr const char* fixture_room = "fixture room";

class FloorTest : public harness::GameTest {
 protected:
  // The base set-up must run first, since the room is written over the state it prepares.
  void SetUp() override {
    harness::GameTest::SetUp();
    world.location = fixture_room;
  }

  // Gives a reference into the pool, so tests can both set up and check the live record. An
  // unknown id throws, which fails the test with the id in the message instead of going on with a
  // null pointer.
  template <class Pool>
  auto& item(Pool& pool, const std::string& id) {
    auto* record = find_by_id(pool, id);
    if (record == nullptr) throw std::runtime_error("no item " + id);
    return *record;
  }

  // The letter counts from zero, so 0 is instance 1a. The lambda is generic because the record
  // type differs between kinds, and it writes location alone, leaving the second and third
  // locations as they were.
  void place(const ItemKindRow& kind, int letter, const std::string& where) {
    with_instance(kind, letter, [&](auto& r) { r.location = where; });
  }
};

// The sets hold kind pointers, so several words for one kind count once. Comparing their sizes
// with the kind table shows whether a kind has no word at all. A new word changes the fixed
// totals, and the occult tome accounts for the single kind missing from the drop side.
TEST_F(FloorTest, EveryWordOfBothListsNamesAKindAndEveryKindCanBeAskedFor) {
  std::set<const ItemKindRow*> asked, dropped;
  for (std::string_view w : pick_up_words()) {
    // An ASSERT stops the test here, so a null kind cannot slip into the set and upset the size
    // checks.
    ASSERT_NE(find_kind(w), nullptr) << w;
    asked.insert(find_kind(w));
  }
  for (std::string_view w : drop_words()) {
    ASSERT_NE(find_kind(w), nullptr) << w;
    dropped.insert(find_kind(w));
  }
  EXPECT_EQ(pick_up_words().size(), 198u);
  EXPECT_EQ(drop_words().size(), 197u);
  EXPECT_EQ(asked.size(), item_kinds().size());
  EXPECT_EQ(dropped.size(), item_kinds().size() - 1);
  EXPECT_EQ(dropped.count(find_kind("occult tome")), 0u);
}

// Each kind's first instance, laid in the fixture room, is taken by its word into the main hand and dropped
// back by the same word; the shields are picked up by wearing and the tome is only read.
TEST_F(FloorTest, EveryWordTakesItsKindFromTheRoomAndDropsItAgain) {
  for (std::string_view w : pick_up_words()) {
    const ItemKindRow& kind = *find_kind(w);
    if (kind.hook == KindHook::occult_tome || kind.category == ItemCategory::shield) continue;
    world.location = fixture_room;
    place(kind, 0, fixture_room);
    ASSERT_EQ(get_item_command(w), 2) << w;
    ASSERT_EQ(player.main_hand_used, 1) << w;
    EXPECT_EQ(instance_location(kind, 0), "in main hand") << w;
    drop_item_command(w);
    EXPECT_EQ(instance_location(kind, 0), fixture_room) << w;
    EXPECT_EQ(player.main_hand, "nothing") << w;
    // Takes the item out of the room again, so nothing left over from this pass can be picked up
    // in a later one.
    place(kind, 0, "nowhere");
  }
  // Reads and discards the lines printed by the whole loop.
  screen();
}

// Several causes for refusal are set at once and then lifted one by one, so each expected line
// shows which check comes first. Full hands win over hiding, and hiding wins over an unknown word.
TEST_F(FloorTest, RefusalsComeInTheirOrder) {
  player.main_hand_used = player.off_hand_used = 1;
  world.hidden = 2;
  EXPECT_EQ(get_item_command("dagger"), 1);
  EXPECT_EQ(screen(), "Your hands are full, drop or put away whatever you are holding.\n");
  player.off_hand_used = 0;
  EXPECT_EQ(get_item_command("dagger"), 1);
  EXPECT_EQ(screen(), "You are hidden, you can't pick up items unless you unhide.\n");
  world.hidden = 1;
  EXPECT_EQ(get_item_command("sword"), 1);
  EXPECT_EQ(screen(), "That item is not here.\n");
  // The command does not strip "my" from its word, so "my dagger" is as unknown to it as "sword".
  EXPECT_EQ(get_item_command("my dagger"), 1);
  EXPECT_EQ(screen(), "That item is not here.\n");
  world.gm_mode = 1;
  get_item_command("sword");
  EXPECT_EQ(screen(), "END OF - PICK_UP_ITEM_FUNCTION\nThat item is not here.\n");
  world.gm_mode = 0;
  // A known word with no instance in the room gets the kind's own refusal, which names the item,
  // unlike the general line for unknown words.
  EXPECT_EQ(get_item_command("longsword"), 1);
  EXPECT_EQ(screen(), "There is no longsword here.\n");
  EXPECT_EQ(get_item_command("simple lockpick"), 1);
  EXPECT_EQ(screen(), "There is no simple lockpick here.\n");
}

// Instance 1a is not placed, so the search moves on to 1b for the main hand and then 1c for the
// off hand. The shared weapon1 pointer must follow the record just taken.
TEST_F(FloorTest, InstancesAreTakenInIdOrderIntoTheFreeHand) {
  item(weapons, "dagger 1b").location = fixture_room;
  item(weapons, "dagger 1c").location = fixture_room;
  EXPECT_EQ(get_item_command("dagger"), 2);
  EXPECT_EQ(item(weapons, "dagger 1b").location, "in main hand");
  EXPECT_EQ(weapon1, &item(weapons, "dagger 1b"));
  EXPECT_EQ(get_item_command("dagger"), 2);
  EXPECT_EQ(item(weapons, "dagger 1c").location, "in off hand");
  EXPECT_EQ(item(weapons, "dagger 1c").second_location, "in off hand");
  EXPECT_EQ(screen(), "You pick up the dagger.\nYou pick up the dagger.\n");
  // Instance 1d lies in the room and is still not found, which pins that this kind's pick-up does
  // not search that far. The main hand is cleared first so that full hands cannot be the cause of
  // the refusal.
  item(containers, "small pouch 1d").location = fixture_room;
  clear_main_hand();
  EXPECT_EQ(get_item_command("small pouch"), 1);
  EXPECT_EQ(screen(), "There is no small pouch here.\n");
}

TEST_F(FloorTest, StartPlacesOfTheStationAndTheHouseRack) {
  // Neither weapon is placed by the test and the room name is invented, so both pick-ups succeed
  // from the start places regardless of the room.
  world.location = "anywhere at all";
  EXPECT_EQ(get_item_command("electrified longsword"), 2);
  clear_main_hand();
  EXPECT_EQ(get_item_command("heavy blaster"), 2);
  clear_main_hand();
  screen();

  world.location = "corridor of secrets";
  // Orb 1b lies openly in the corridor, yet the cabinet's refusal comes first. Once the flag is 1,
  // it is 1a that is taken, ahead of 1b.
  item(light_sources, "glow orb 1b").location = "corridor of secrets";
  EXPECT_EQ(get_item_command("glow orb"), 1);
  EXPECT_EQ(screen(), "The cabinet is closed.\n");
  locations_state.station_cabinet_closed = 1;
  EXPECT_EQ(get_item_command("glow orb"), 2);
  EXPECT_EQ(item(light_sources, "glow orb 1a").location, "in main hand");
  clear_main_hand();

  // The weapon rack stands in the bedroom, where the room's text shows it.
  world.location = "players house main room";
  // The value 2 marks the rack as owned and occupied. Taking the sword must set the occupied field
  // back to 1, and that works from the bedroom but not from the main room.
  house_racks.weapon_rack_owned = house_racks.weapon_rack_occupied = 2;
  item(weapons, "longsword 1b").location = "thornwick house - weapon rack";
  EXPECT_EQ(get_item_command("longsword"), 1);
  screen();
  world.location = "players house bedroom";
  EXPECT_EQ(get_item_command("longsword"), 2);
  EXPECT_EQ(item(weapons, "longsword 1b").location, "in main hand");
  EXPECT_EQ(house_racks.weapon_rack_occupied, 1);
}

// The lower instance is put in the off hand on purpose: the drop goes by instance order, so 1a
// leaves the off hand while 1b stays in the main hand.
TEST_F(FloorTest, DropsFollowInstanceOrderAndTheirCategorysFields) {
  item(weapons, "longsword 1a").location = "in off hand";
  item(weapons, "longsword 1b").location = "in main hand";
  player.main_hand = player.off_hand = "longsword";
  player.main_hand_used = player.off_hand_used = 1;
  drop_item_command("longsword");
  EXPECT_EQ(item(weapons, "longsword 1a").location, fixture_room);
  EXPECT_EQ(player.off_hand, "nothing");
  EXPECT_EQ(player.main_hand, "longsword");
  clear_main_hand();

  ContainerRecord& pouch = item(containers, "small pouch 1b");
  pouch.location = fixture_room;
  get_item_command("small pouch");
  EXPECT_EQ(container1, &pouch);
  // The room changes between pick-up and drop, so the three location fields can only match if the
  // drop writes the current room into all of them.
  world.location = "another room";
  drop_item_command("small pouch");
  EXPECT_EQ(pouch.location, "another room");
  EXPECT_EQ(pouch.second_location, "another room");
  EXPECT_EQ(pouch.third_location, "another room");
  EXPECT_EQ(screen(), "You drop your longsword.\nYou pick up the small pouch.\nYou drop your small pouch.\n");
}

// Nothing is held at first, yet the room's ban is what gets reported, because it is checked before
// the hands.
TEST_F(FloorTest, TheDropCommandsRefusals) {
  locations_state.drop_allowed = "no";
  drop_item_command("dagger");
  EXPECT_EQ(screen(), "You can not drop items here.\n");
  locations_state.drop_allowed = "yes";
  item(weapons, "hand axe 1a").location = "in main hand";
  player.main_hand = "hand axe";
  player.main_hand_used = 1;
  // Words must match in full: "axe" is neither a drop word nor the name in the hand, although a
  // hand axe is held.
  drop_item_command("axe");
  EXPECT_EQ(screen(), "You are not holding axe.\n");
  // The name is written straight into the hand. The first check then finds it held, but no kind
  // answers to "potion", which leads to the second, shorter refusal.
  player.off_hand = "potion";
  player.off_hand_used = 1;
  drop_item_command("potion");
  EXPECT_EQ(screen(), "You are not holding that.\n");
}

// The pouch is dropped by the word it was asked for and the boots by the name shown in the hand,
// so both ways through the drop lookup are covered.
TEST_F(FloorTest, ThighPouchesBootsAndTheWalletDropByWordOrHeldName) {
  item(clothes, "brown leather thigh pouch 1a").location = fixture_room;
  item(clothes, "fur-lined black boots 1a").location = fixture_room;
  get_item_command("brown leather pouch");
  get_item_command("fur lined black leather boots");
  EXPECT_EQ(player.main_hand, "brown leather thigh pouch");
  EXPECT_EQ(player.off_hand, "fur-lined black boots");
  drop_item_command("brown leather pouch");
  drop_item_command("fur-lined black boots");
  EXPECT_EQ(item(clothes, "brown leather thigh pouch 1a").location, fixture_room);
  EXPECT_EQ(item(clothes, "fur-lined black boots 1a").location, fixture_room);
  screen();

  item(junk_items, "bitcoin paper wallet 1a").location = fixture_room;
  EXPECT_EQ(get_item_command("wallet"), 2);
  EXPECT_EQ(player.main_hand, "bitcoin paper wallet");
  // This word differs from the one used to take the wallet and from the name in the hand, so it
  // has to match as an entry in the drop list.
  drop_item_command("paper wallet");
  EXPECT_EQ(screen(), "You pick up the paper wallet.\nYou drop your bitcoin paper wallet.\n");
}

// Both lights start lit with the value 2. The drop must put out the lantern alone, print the line
// about its light before the ordinary drop line, and leave the orb's own field unchanged.
TEST_F(FloorTest, ALitLanternGoesOutAsItIsDropped) {
  LightSourceRecord& lantern = item(light_sources, "lantern 1a");
  LightSourceRecord& orb = item(light_sources, "glow orb 1a");
  lantern.location = "in main hand";
  lantern.lit = orb.lit = 2;
  orb.location = "in off hand";
  player.main_hand = "lantern";
  player.main_hand_used = 1;
  world.light = "normal";
  drop_item_command("lantern");
  EXPECT_EQ(screen(), "You drop your lantern and its light goes out\nYou drop your lantern.\n");
  EXPECT_EQ(lantern.lit, 1);
  EXPECT_EQ(world.light, "none");
  EXPECT_EQ(orb.lit, 2);
  EXPECT_EQ(lantern.third_location, fixture_room);
}

// Calling drop_kind directly skips the checks in drop_item_command, which would otherwise answer
// for items not held. That is how the refusals belonging to each kind are reached, articles
// included.
TEST_F(FloorTest, RecipesChestsKeyAndWalletHaveTheirOwnLines) {
  drop_kind(*find_kind("thornwick spellbook"), "thornwick spellbook");
  drop_kind(*find_kind("old alchemy recipe"), "old alchemy recipe");
  EXPECT_EQ(screen(),
            "You do not have a thornwick spellbook to drop.\nYou do not have an old alchemy recipe to drop.\n");
  EXPECT_EQ(recipe1, nullptr);

  item(chests, "worn chest 1b").location = fixture_room;
  item(chests, "worn chest 1c").location = fixture_room;
  EXPECT_EQ(get_item_command("worn chest"), 2);
  EXPECT_EQ(chest1, &item(chests, "worn chest 1b"));
  EXPECT_EQ(get_item_command("rusty chest"), 1);
  drop_kind(*find_kind("iron banded chest"), "iron banded chest");
  drop_kind(*find_kind("old oak chest"), "old oak chest");
  // The command is bypassed here, so the refusal shows that the chest's own drop routine also
  // looks at drop_allowed.
  locations_state.drop_allowed = "no";
  drop_kind(*find_kind("worn chest"), "worn chest");
  EXPECT_EQ(screen(),
            "You pick up the worn chest.\nThere is no rusty chest here.\n"
            "You do not have a iron banded chest in your hands to drop.\n"
            "You do not have an old oak chest in your hands to drop.\nYou can not drop items here.\n");

  // Dropping is still forbidden at this point, but the missing key is what gets reported.
  drop_cabinet_key();
  EXPECT_EQ(screen(), "You do not have a cabinet key to drop.\n");
  locations_state.drop_allowed = "yes";
  JunkRecord& key = item(junk_items, "cabinet key 1a");
  key.location = fixture_room;
  // A marker value: it must survive both the pick-up and the drop, since the key's routines leave
  // the third location alone, unlike the pouch's.
  key.third_location = "kept";
  player.main_hand_used = 0;
  EXPECT_EQ(pick_up_cabinet_key(), 2);
  world.location = "elsewhere";
  drop_cabinet_key();
  EXPECT_EQ(key.location, "elsewhere");
  EXPECT_EQ(key.third_location, "kept");

  EXPECT_EQ(pick_up_paper_wallet(), 1);
  drop_paper_wallet();
  EXPECT_EQ(screen(),
            "You pick up the cabinet key.\nYou drop your cabinet key.\nThere is no wallet here to pick up.\n"
            "You do not have a wallet in your hand to drop.\n");
}

}  // namespace
