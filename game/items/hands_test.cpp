// Weapons in holders, the weapon flags, swapping hands and "get my" in both its shapes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "combat/fight_state.h"
#include "items/held_weapons.h"
#include "items/retrieval/get_my.h"
#include "items/shields.h"
#include "items/swap_hands.h"
#include "tests/harness/game_test.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/guards.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/player.h"
#include "world/reset.h"

namespace {

// Checks how weapons and other items move between hands, holders and containers through the
// sheath, holster, draw, swap and "get my" commands. An item's place is kept twice, as the
// location in its record and as the name and used flag of a player's hand, and the fixture's
// helpers set one or both. A test arranges records, runs commands, then compares the joined screen
// text with what the commands should have printed, in order. Reading screen() also empties it, so
// some tests call it just to drop earlier lines. Loads are set by hand and need not match what a
// holder contains.
class HeldItemsTest : public harness::GameTest {
 protected:
  // Moves the record alone and leaves the player's hands untouched. The id has to exist in the
  // pool, since the result of the lookup is used unchecked.
  template <class Pool>
  auto& put(Pool& pool, const std::string& id, const std::string& where) {
    auto& r = *find_by_id(pool, id);
    r.location = where;
    return r;
  }
  // Sets both halves of a held item, the record's location and the hand's name and flag. It does
  // not add side values, such as the block of a shield.
  template <class Pool>
  auto& hold(Pool& pool, const std::string& id, bool main = true) {
    auto& r = put(pool, id, main ? "in main hand" : "in off hand");
    (main ? player.main_hand : player.off_hand) = r.name;
    (main ? player.main_hand_used : player.off_hand_used) = 1;
    return r;
  }
  WeaponContainerRecord& worn_holder(const std::string& id) { return put(weapon_containers, id, "waist"); }
};

TEST_F(HeldItemsTest, AFullSheathStopsTheSheathingThoughALaterOneIsEmpty) {
  // The first sheath is filled by hand. The search stops at this worn sheath and refuses, without
  // trying the empty second one.
  worn_holder("dagger sheath 1a").load = 4;
  put(weapons, "dagger 1b", "dagger sheath 1a");
  WeaponContainerRecord& second = worn_holder("dagger sheath 1b");
  WeaponRecord& held = hold(weapons, "dagger 1a");
  sheath_command("dagger");
  EXPECT_EQ(screen(), "Your dagger sheath is too full, empty something from it.\n");
  EXPECT_EQ(held.location, "in main hand");
  EXPECT_EQ(second.load, 0);
}

TEST_F(HeldItemsTest, ADrawTakesTheFirstInstanceOfAWornHolderAndWaitsASecond) {
  worn_holder("dagger sheath 1a");
  WeaponContainerRecord& b = worn_holder("dagger sheath 1b");
  b.load = 4;
  // The first worn sheath is empty and the dagger lies in the second, yet the draw finds it:
  // daggers are looked for beyond the first sheath.
  WeaponRecord& dagger = put(weapons, "dagger 1c", "dagger sheath 1b");
  draw_command("dagger");
  EXPECT_EQ(screen(), "You draw your dagger.\n");
  EXPECT_EQ(dagger.location, "in main hand");
  EXPECT_EQ(b.load, 0);
  EXPECT_EQ(waited_ms(), 1000);
  // With a full hand even a word that cannot be drawn gets the hand's refusal, so the hand is
  // checked before the word. Once the hand is cleared, the same word gets its own refusal.
  draw_command("glow orb");
  EXPECT_EQ(screen(), "Your mainhand has something in it, empty it first.\n");
  clear_main_hand();
  draw_command("glow orb");
  worn_holder("small axe harness 1a");
  worn_holder("small axe harness 1b");
  // Unlike the dagger, an axe in the second harness is not found while the first is worn, and the
  // refusal names the harness.
  put(weapons, "hand axe 1a", "small axe harness 1b");
  draw_command("hand axe");
  EXPECT_EQ(screen(), "You can't draw that.\nYou do not have a hand axe in your small axe harness.\n");
}

TEST_F(HeldItemsTest, TheElectrifiedLongswordInSheathOneIsDrawnForAnyLongsword) {
  worn_holder("longsword sheath 1a");
  worn_holder("longsword sheath 1b");
  // Both swords are within reach, and the plain word "longsword" still brings the electrified one
  // from sheath 1a. Sheathing it again needs its full name.
  WeaponRecord& sparks = put(weapons, "electrified longsword 1a", "longsword sheath 1a");
  put(weapons, "longsword 1a", "longsword sheath 1b");
  draw_command("longsword");
  EXPECT_EQ(screen(), "You draw your electrified longsword.\n");
  EXPECT_EQ(sparks.location, "in main hand");
  sheath_command("electrified longsword");
  EXPECT_EQ(screen(), "You sheath your electrified longsword.\n");
  EXPECT_EQ(sparks.location, "longsword sheath 1a");
}

TEST_F(HeldItemsTest, OnlyBlasterOneAndHolsterOneAreHolstered) {
  // A holster that is not worn does not count, so the first command is refused. Moving it to the
  // waist makes the same command work.
  WeaponContainerRecord& holster = put(weapon_containers, "holster 1a", "armoury");
  hold(weapons, "blaster 1a");
  holster_command("blaster");
  holster.location = "waist";
  holster_command("blaster");
  EXPECT_EQ(holster.load, find_by_id(weapons, "blaster 1a")->weight);
  EXPECT_EQ(fight_state.ranged_weapon_wielded, "no");
  // The holster already carries the first blaster's weight, so the second is refused and stays in
  // the hand. That is why the draw below finds the hand full.
  hold(weapons, "blaster 1b");
  holster_command("blaster");
  holster_command("glow orb");
  draw_command("blaster");
  EXPECT_EQ(screen(),
            "You have nothing suitable to holster your blaster in.\nYou holster your blaster.\n"
            "Your holster is too full, empty something from it.\nYou can't holster that.\n"
            "Your mainhand has something in it, empty it first.\n");
  // Emptying the player's hand is enough for the draw to go ahead. The wielded flag then returns
  // to "yes", the reverse of what holstering did.
  clear_main_hand();
  draw_command("blaster");
  EXPECT_EQ(screen(), "You draw your blaster.\n");
  EXPECT_EQ(fight_state.ranged_weapon_wielded, "yes");
}

TEST_F(HeldItemsTest, TheClassCoversEveryInstanceAndAnEmptyHandIsUnarmed) {
  struct Case {
    const char* id;
    const char* word;
  };
  for (const Case c :
       {Case{"farming tools 1b", "polearm"}, Case{"heavy blaster 1c", "heavy blaster"},
        Case{"electrified longsword 1c", "one handed sword"}, Case{"player mace 1a", "one handed blunt"}}) {
    // Without a fresh world the weapon of the previous row would still be in the hand when the
    // next one is classed.
    reset_world();
    hold(weapons, c.id);
    held_weapon_class();
    EXPECT_EQ(fight_state.wielded_weapon_class, c.word) << c.id;
  }
  // The record and the player's hand are separate state, so both are cleared before the unarmed
  // case.
  put(weapons, "player mace 1a", "nowhere");
  clear_main_hand();
  held_weapon_class();
  EXPECT_EQ(fight_state.wielded_weapon_class, "unarmed");
}

TEST_F(HeldItemsTest, TheSwapListWalksFiveHundredAndSeventyEightInstances) {
  int n = 0;
  for (const KindRun& run : swap_list()) {
    // An unknown kind ends the test here, before its instances are looked up.
    ASSERT_NE(find_kind(run.kind), nullptr) << run.kind;
    // Asks for a run of one instance at a time. The predicate accepts whatever it gets, so a false
    // result means that the record does not exist. The counter n runs on across the runs to give
    // the total.
    for (int i = 0; i < run.count; ++i, ++n)
      EXPECT_TRUE(any_in_run({run.kind, 1, run.first + i}, [](const ItemView&) { return true; })) << run.kind;
  }
  EXPECT_EQ(n, 578);
}

TEST_F(HeldItemsTest, TheFourSwapsAndTheirLines) {
  // The four cases follow in order: both hands empty, main hand filled, off hand filled, both
  // filled.
  swap_hands();
  EXPECT_EQ(screen(), "You have nothing in your hands to swap.\n");
  WeaponRecord& a = hold(weapons, "dagger 1a");
  swap_hands();
  EXPECT_EQ(screen(), "You swap the contents of your hands.\nSwapped dagger from main hand to offhand.\n");
  EXPECT_EQ(a.location, "in off hand");
  EXPECT_EQ(player.main_hand, "nothing");
  swap_hands();
  EXPECT_EQ(a.location, "in main hand");
  EXPECT_EQ(player.off_hand_used, 0);
  GemstoneRecord& gem = hold(gemstones, "small ruby 1a", false);
  // Drops the text of the second swap, so the next comparison sees the third alone.
  screen();
  swap_hands();
  EXPECT_EQ(screen(),
            "You swap the contents of your hands.\nSwapped dagger from main hand to offhand.\n"
            "Swapped small ruby from offhand to main hand.\n");
  EXPECT_EQ(gem.location, "in main hand");
  EXPECT_EQ(player.off_hand, "dagger");
  // Both records carry the mark after a swap in which both moved.
  EXPECT_EQ(a.swap_mark, 1);
  EXPECT_EQ(gem.swap_mark, 1);
}

TEST_F(HeldItemsTest, AShieldTakesItsBlockAlongAndAnUnlistedOffHandItemStopsTheSwap) {
  ShieldRecord& kite = hold(shields, "dragonscale kite shield 1a");
  hold(weapons, "dagger 1a", false);
  swap_hands();
  EXPECT_EQ(kite.location, "in off hand");
  // The block follows the shield's hand: it is gained on the way to the off hand and is 0 again
  // after the swap back.
  EXPECT_EQ(player.block, kite.block);
  swap_hands();
  EXPECT_EQ(player.block, 0);
  EXPECT_EQ(player.main_hand, "dragonscale kite shield");
  clear_off_hand();
  put(weapons, "dagger 1a", "nowhere");
  // This lantern is outside the swap list. The opening line is still printed, but no item line
  // follows and the shield stays where it was.
  hold(light_sources, "lantern 1b", false);
  screen();
  swap_hands();
  EXPECT_EQ(screen(), "You swap the contents of your hands.\n");
  EXPECT_EQ(kite.location, "in main hand");
  EXPECT_EQ(player.main_hand, "dragonscale kite shield");
  EXPECT_EQ(player.off_hand, "lantern");
}

TEST_F(HeldItemsTest, GetMyHas170DistinctWords) {
  std::set<std::string_view> words;
  for (const GetMyFamily* f : get_my_families()) {
    for (int i = 0; i < f->count; ++i) {
      // A word or alias shared by two entries would make the request ambiguous. An entry without
      // an alias gives an empty one, which is skipped.
      for (std::string_view w : {f->word(i), f->alias(i)}) {
        if (!w.empty()) {
          EXPECT_TRUE(words.insert(w).second) << w;
        }
      }
    }
  }
  EXPECT_EQ(words.size(), 170u);
}

TEST_F(HeldItemsTest, GetMyRefusesBeforeAnySearch) {
  hold(weapons, "dagger 1a");
  put(weapons, "dagger 1b", "dagger sheath 1a");
  get_my_function("dagger");
  // An empty hand holds the name "nothing", so asking for it counts as already held. The next
  // request uses a record id, which is not a word the command knows.
  get_my_function("nothing");
  get_my_function("dagger 1a");
  hold(weapons, "hand axe 1a", false);
  // With both hands full the refusal comes before the word is looked at, so an unknown word gets
  // the same line.
  get_my_function("anything");
  EXPECT_EQ(screen(),
            "You are already holding that.\nYou are already holding that.\nYou don't have that item.\n"
            "Your hands are full, drop or put away whatever you are holding.\n");
}

TEST_F(HeldItemsTest, ShapeANeedsAWornContainerAndShapeBOnlyTheItemsPlace) {
  // The pouch is out of reach on purpose. The salve is refused because of that, while the ring
  // comes out all the same and lowers the pouch's load by its weight.
  ContainerRecord& pouch = put(containers, "small pouch 1a", "a room far away");
  pouch.load = 2;
  put(healing_items, "healing salve 1a", "small pouch 1a");
  get_my_function("healing salve");
  EXPECT_EQ(screen(), "The healing salve is not directly accessible, or you do not have one.\n");
  JewelleryRecord& ring = put(jewellery, "plain silver ring 1a", "small pouch 1a");
  get_my_function("plain silver ring");
  EXPECT_EQ(screen(), "You get your plain silver ring from your small pouch.\n");
  EXPECT_EQ(ring.location, "in main hand");
  EXPECT_EQ(pouch.load, 2 - ring.weight);
  EXPECT_EQ(retrieval_state.get_my_found, 2);
}

TEST_F(HeldItemsTest, ALoadFallsByTheWeightAndANegativeLoadIsClampedAfterTheCommand) {
  ContainerRecord& pack = put(containers, "backpack 1a", "back");
  // The filled main hand sends the skull to the off hand.
  hold(weapons, "longsword 1a");
  JunkRecord& skull = put(junk_items, "human skull 1a", "backpack 1a");
  get_my_function("human skull");
  EXPECT_EQ(skull.location, "in off hand");
  // The load was not raised when the skull was put in, so taking it out leaves the load below
  // zero. The command does not correct this; the separate clamp does.
  EXPECT_EQ(pack.load, -skull.weight);
  clamp_counters_at_zero();
  EXPECT_EQ(pack.load, 0);
  clear_off_hand();
  get_my_function("medipack");
  // The same request gets a different refusal once the pack is no longer worn: first the item is
  // missing, then it cannot be reached.
  put(containers, "backpack 1a", "nowhere");
  get_my_function("medipack");
  EXPECT_EQ(screen(),
            "You get your human skull from your backpack.\nYou do not have a medipack.\n"
            "The medipack is not directly accessible, or you do not have one.\n");
}

TEST_F(HeldItemsTest, GetMyFromHoldersSaysWhyNothingCame) {
  get_my_function("hand axe");
  // A sheath in the hand is not a worn one, so its sword stays out of reach. The longsword's
  // refusal has a comma that the axe's lacks, and the comparison depends on it.
  put(weapon_containers, "longsword sheath 1a", "in off hand");
  put(weapons, "longsword 1c", "longsword sheath 1a");
  get_my_function("longsword");
  WeaponContainerRecord& harness = worn_holder("small axe harness 1a");
  harness.load = 6;
  put(weapons, "hand axe 1c", "small axe harness 1a");
  get_my_function("hand axe");
  EXPECT_EQ(screen(),
            "You either don't have a hand axe or it is inaccessible.\n"
            "You either don't have a longsword, or it is inaccessible.\n"
            "You get your hand axe from your small axe harness.\n");
  EXPECT_EQ(harness.load, 0);
}

}  // namespace
