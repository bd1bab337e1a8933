// Loads, sizes, the move, puts and gets, the listing, the sweep, quivers, the waist and the removal times.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "combat/combat.h"
#include "items/container_lists.h"
#include "items/containers.h"
#include "items/items.h"
#include "items/items_state.h"
#include "tests/harness/game_test.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/mounts.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Drives the container code through the game's global state and checks what it leaves behind:
// record locations, loads, hand and waist fields, and printed text. A test places pool records by
// id, sets the player's hand fields where the action reads them, calls the action and compares the
// results. Reading screen() also empties it, so each expectation sees only what was printed since
// the last read. console.text_in() gives the pieces printed in one colour, joined by bars, and is
// not emptied by screen().
class ContainersTest : public harness::GameTest {
 protected:
  // Moves an existing record and returns it by reference, so a test can go on to set its load or
  // watch its location. The id must exist in the pool, because the lookup result is dereferenced
  // at once. The player's hand fields are not touched.
  template <class Pool>
  auto& item(Pool& pool, const char* id, const char* where) {
    auto& r = *find_by_id(pool, id);
    r.location = where;
    return r;
  }
  // Sets only the player's side of holding something. The record has its own location, so a test
  // of a put calls item() with "in main hand" as well; with just one of the two, the state is a
  // mismatch.
  void hold_main(const char* name) {
    player.main_hand = name;
    player.main_hand_used = 1;
  }
  void hold_off(const char* name) {
    player.off_hand = name;
    player.off_hand_used = 1;
  }
  ContainerRecord& worn_backpack() { return item(containers, "backpack 1a", "back"); }
};

// Every instance a list names exists in its category's pool, and the list's kinds are the kind table's.
template <class Runs, class Run>
int count_instances(const Runs& runs, Run run_of) {
  // The count is returned for lists with a known length. Callers that ignore it still get the
  // checks on the kind and on each instance.
  int n = 0;
  for (const auto& row : runs) {
    // The scan and listing rows wrap their run in a larger row, while other lists hold bare runs.
    // run_of hides that difference.
    const KindRun& run = run_of(row);
    EXPECT_NE(find_kind(run.kind), nullptr) << run.kind;
    for (int i = 0; i < run.count; ++i) {
      // A run of length one isolates a single instance, and the predicate accepts whatever it is
      // given, so only existence is tested. A run with count 3 is probed at first, first + 1 and
      // first + 2, and a gap is reported with its own number.
      bool found = any_in_run({run.kind, 1, run.first + i}, [](const ItemView&) { return true; });
      EXPECT_TRUE(found) << run.kind << " instance " << run.first + i;
      ++n;
    }
  }
  return n;
}

TEST_F(ContainersTest, TheOrderedListsReadTheKindTableAndHoldTheirCounts) {
  auto same = [](const KindRun& r) -> const KindRun& { return r; };
  EXPECT_EQ(count_instances(move_scan_rows(), [](const ScanRow& r) -> const KindRun& { return r.run; }),
            move_scan_length);
  EXPECT_EQ(count_instances(container_listing_rows(), [](const ListingRow& r) -> const KindRun& { return r.run; }),
            listing_order_length);
  // The sweep list has 14 kinds, all built with the default count, so 42 means three instances of
  // each. Adding a kind to the list means changing this number.
  EXPECT_EQ(count_instances(sweep_runs(), same), 42);
  count_instances(get_from_search_runs(), same);
  std::set<std::string_view> searched;
  // insert() reports false for a kind already in the set, so this also proves that no kind is
  // searched twice. The set must be complete before the listing rows are checked against it.
  for (const KindRun& run : get_from_search_runs()) EXPECT_TRUE(searched.insert(run.kind).second) << run.kind;
  for (const ListingRow& row : container_listing_rows())
    EXPECT_TRUE(searched.contains(row.run.kind)) << row.run.kind << " is listed but cannot be taken out";
}

TEST_F(ContainersTest, EachIdKeepsItsOwnLoad) {
  trader_caravans[1].cargo_load = 0;
  // The target id alone picks which load changes. Caravan 2 is index 1, so index 0 and the pine
  // chest must stay at 0.
  containers_state.target_container = "caravan 2";
  containers_state.moved_item_size = 4;
  add_to_container_load();
  EXPECT_EQ(trader_caravans[1].cargo_load, 4);
  EXPECT_EQ(trader_caravans[0].cargo_load, 0);
  EXPECT_EQ(containers_state.pine_chest_load, 0);
  // One id from each sort of carrier goes through the same lookup. The moved size is still 4 and
  // these loads start at 0, so each ends at 4.
  for (const char* id : {"longsword sheath 1b", "quiver 1b", "saddlebag 2a", "small pouch 1c", "backpack 1b"}) {
    containers_state.target_container = id;
    add_to_container_load();
    EXPECT_EQ(*container_load(id), 4) << id;
  }
  // The sibling "1a" sheath must stay at 0 although "1b" was just loaded, which shows that ids are
  // not matched by kind alone.
  EXPECT_EQ(find_by_id(weapon_containers, "longsword sheath 1a")->load, 0);
  EXPECT_EQ(horses[1].saddlebag_load, 4);
  // The target is still "backpack 1b", the last id of the loop, so its load goes from 4 back to 0.
  remove_from_container_load();
  EXPECT_EQ(find_by_id(containers, "backpack 1b")->load, 0);
  // Adding to a holster leaves its load field alone.
  containers_state.target_container = "holster 1a";
  add_to_container_load();
  EXPECT_EQ(find_by_id(weapon_containers, "holster 1a")->load, 0);
  // A foraging pouch has no load at all, so the lookup gives null and a caller must test for that
  // before using the pointer.
  EXPECT_EQ(container_load("foraging pouch 1a"), nullptr);
  EXPECT_EQ(*container_capacity("caravan 3"), 50);
  EXPECT_EQ(*container_capacity("orlan bank vault"), 200);
}

TEST_F(ContainersTest, SizeClassesOfTheWords) {
  struct Case {
    const char* word;
    int size;
  };
  const Case cases[] = {{"glow orb", 1},
                        {"wallet", 1},
                        {"gem stud earrings", 1},
                        {"black robes", 1},
                        {"dagger", 2},
                        {"pdagger", 2},
                        {"large pouch", 2},
                        {"worn chest", 2},
                        {"longsword", 3},
                        {"thornwick spellbook", 3},
                        {"war axe", 4},
                        {"spear", 5},
                        {"steel kite shield", 6},
                        {"chainmail armour", 8},
                        {"plate mail armour", 10},
                        {"full plate armour", 12},
                        {"dwarven full plate armour", 14},
                        {"dragonplate armour", 15}};
  for (const Case& c : cases) {
    // The size comes back twice, as the return value and in containers_state.item_size, and both
    // must agree.
    EXPECT_EQ(lookup_item_size(c.word), c.size) << c.word;
    EXPECT_EQ(containers_state.item_size, c.size) << c.word;
  }
  EXPECT_EQ(screen(), "");
  // An unknown word returns 0 but leaves item_size alone. It still holds 15 from the dragonplate
  // armour, the last row of the table above, so only the return value tells a failure from a
  // success. A new last row would change the 15 expected here.
  for (const char* unknown : {"shortbow", "backpack", "player crafted dagger"}) {
    EXPECT_EQ(lookup_item_size(unknown), 0) << unknown;
    EXPECT_EQ(containers_state.item_size, 15) << "a failed lookup keeps the last size";
    EXPECT_EQ(screen(), "Error: item size check failed. Item not found.\n");
  }
  // The coloured piece ends before the line break, so the newline seen on screen is not part of
  // it. All three failures are still there although screen() was read after each.
  const std::string red_line = "Error: item size check failed. Item not found.";
  EXPECT_EQ(console.text_in(4), red_line + "|" + red_line + "|" + red_line);
}

TEST_F(ContainersTest, TheMoveTakesTheFirstListedRecordThatCarriesTheHandWord) {
  containers_state.target_container = "backpack 1a";
  // No record lies in either hand yet, so both moves fail with a message and return false.
  EXPECT_FALSE(move_main_hand_item_to_container());
  EXPECT_EQ(screen(), "You are not holding that item in your main hand.\n");
  EXPECT_FALSE(move_off_hand_item_to_container());
  EXPECT_EQ(screen(), "You are not holding that item in your off hand.\n");

  // Two records claim the main hand at once. Only the one that comes first in the scan order
  // moves, so the helm stays where it is.
  WeaponRecord& dagger = item(weapons, "dagger 1b", "in main hand");
  ArmourRecord& helm = item(armour_pieces, "leather helm 1a", "in main hand");
  EXPECT_TRUE(move_main_hand_item_to_container());
  EXPECT_EQ(dagger.location, "backpack 1a");
  EXPECT_EQ(helm.location, "in main hand");
  EXPECT_EQ(find_by_id(containers, "backpack 1a")->load, dagger.weight);

  ContainerRecord& pouch = item(containers, "small pouch 1b", "in off hand");
  // A pouch takes its contents along: the backpack gains the pouch's weight plus 5 on top of the
  // dagger. The pouch's own load stays 5, since its contents are still inside it.
  pouch.load = 5;
  EXPECT_TRUE(move_off_hand_item_to_container());
  EXPECT_EQ(find_by_id(containers, "backpack 1a")->load, dagger.weight + pouch.weight + 5);
  EXPECT_EQ(pouch.load, 5);

  WeaponContainerRecord& holster = item(weapon_containers, "holster 1a", "in off hand");
  holster.load = 4;
  containers_state.target_container = "storage box thornwick";
  EXPECT_TRUE(move_off_hand_item_to_container());
  EXPECT_EQ(containers_state.storage_box_load, holster.weight) << "a holster's contents are not added";

  // These instances are outside the move's scan list, so the move refuses them even though their
  // location is right.
  for (const char* unlisted : {"backpack 1b", "lantern 1b"}) {
    auto* c = find_by_id(containers, unlisted);
    auto* l = find_by_id(light_sources, unlisted);
    // The two ids live in different pools, so one of the lookups is null and the location is taken
    // from the other.
    std::string& where = c ? c->location : l->location;
    where = "in off hand";
    EXPECT_FALSE(move_off_hand_item_to_container()) << unlisted;
    EXPECT_EQ(where, "in off hand");
    // Drops the refusal text so that it does not build up between rounds.
    screen();
  }
}

TEST_F(ContainersTest, VaultRentAndFullLinesAndTheLoadPastFull) {
  world.location = "town of orlan - bank vault";
  item(weapons, "dagger 1a", "in main hand");
  hold_main("dagger");
  // No rent days have been set, so the put stops at the rent before looking at the load.
  put_main_hand_item_in_bank_vault();
  EXPECT_EQ(screen(), "This bank vault rental fee has ran out, you will need to pay for it to use it.\n");
  storage_rentals.orlan_vault_rent_days = 7;
  // A load equal to the capacity of 200 already counts as full.
  containers_state.orlan_vault_load = 200;
  put_main_hand_item_in_bank_vault();
  EXPECT_EQ(screen(), "The Orlan bank vault is full. You cannot put any more items in here.\n");
  // Fullness is judged by the load before the put. At 199 the vault still takes the dagger, and
  // its whole weight is added even where that passes 200.
  containers_state.orlan_vault_load = 199;
  put_main_hand_item_in_bank_vault();
  EXPECT_EQ(screen(), "You put your dagger in the vault.\n");
  EXPECT_EQ(containers_state.orlan_vault_load, 199 + find_by_id(weapons, "dagger 1a")->weight);
  EXPECT_EQ(player.main_hand, "nothing");
  EXPECT_EQ(player.main_hand_used, 0);
  // Away from a vault the put returns without a word, although a dagger is held and rent is paid.
  world.location = "thornwick inn";
  item(weapons, "dagger 1b", "in main hand");
  hold_main("dagger");
  put_main_hand_item_in_bank_vault();
  EXPECT_EQ(screen(), "");
}

TEST_F(ContainersTest, ABackpackAt44Of45TakesOneMoreAndIsThenFull) {
  ContainerRecord& pack = worn_backpack();
  // The capacity is compared with the load before the put: 44 is under 45, so the axe goes in
  // whatever it weighs. The next put then finds the pack full and leaves the dagger in the hand.
  pack.load = 44;
  WeaponRecord& axe = item(weapons, "hand axe 1a", "in main hand");
  hold_main("hand axe");
  put_main_hand_item_in_backpack();
  EXPECT_EQ(screen(), "You put your hand axe in your backpack.\n");
  EXPECT_EQ(pack.load, 44 + axe.weight);
  // The put leaves container1 on the pack it used.
  EXPECT_EQ(container1, &pack);
  item(weapons, "dagger 1a", "in off hand");
  hold_off("dagger");
  put_off_hand_item_in_backpack();
  EXPECT_EQ(screen(), "Your backpack is full.\n");
  EXPECT_EQ(player.off_hand, "dagger");
  // The pack is still full here, yet the message is about size, so the size test must come before
  // the fullness test.
  item(weapons, "longsword 1a", "in main hand");
  hold_main("longsword");
  put_main_hand_item_in_backpack();
  EXPECT_EQ(screen(), "This item is too big to fit in your backpack.\n");
}

TEST_F(ContainersTest, APutThatFindsNoRecordKeepsTheHand) {
  worn_backpack();
  // The word "small pouch" has a known size, so the put gets as far as the move, which does not
  // find instance 1d. The hand may be cleared only after the move succeeds; otherwise the player
  // would lose the pouch.
  ContainerRecord& other = item(containers, "small pouch 1d", "in main hand");
  hold_main("small pouch");
  put_main_hand_item_in_backpack();
  EXPECT_EQ(screen(), "You are not holding that item in your main hand.\n");
  EXPECT_EQ(player.main_hand, "small pouch");
  EXPECT_EQ(other.location, "in main hand");
  // The shortbow has no size, so this put ends one step earlier, at the size lookup, and prints
  // that error instead. The hand again stays as it was.
  item(weapons, "shortbow 1a", "in off hand");
  hold_off("shortbow");
  put_off_hand_item_in_backpack();
  EXPECT_EQ(screen(), "Error: item size check failed. Item not found.\n");
  EXPECT_EQ(player.off_hand, "shortbow");
}

TEST_F(ContainersTest, AGlowOrbGoesDarkInAPackButNotInTheStorageBox) {
  LightSourceRecord& orb = item(light_sources, "glow orb 1a", "in main hand");
  // A value of 2 is a burning orb and 1 is one that has gone out. The storage box must leave the 2
  // alone.
  orb.lit = 2;
  world.light = "normal";
  world.location = "thornwick inn";
  storage_rentals.storage_box_rent_days = 3;
  hold_main("glow orb");
  put_main_hand_item_in_storage_box();
  EXPECT_EQ(screen(), "You put your glow orb in the storage box.\n");
  EXPECT_EQ(orb.lit, 2);
  // The same orb, still lit, is put back in the hand by restoring both the record's location and
  // the player's fields.
  orb.location = "in main hand";
  hold_main("glow orb");
  item(containers, "small pouch 1a", "waist");
  put_main_hand_item_in_small_pouch();
  EXPECT_EQ(screen(), "You put your glow orb in your small pouch.\nYour glow orb light goes out.\n");
  EXPECT_EQ(console.text_in(13), "Your glow orb light goes out.\n");
  // Stowing the lit orb in a pouch changes two things together: the orb's own state and the light
  // of the world.
  EXPECT_EQ(orb.lit, 1);
  EXPECT_EQ(world.light, "none");
}

TEST_F(ContainersTest, TheFirstWornPouchOrHorseHereIsTheOneTried) {
  // The first pouch is full at 9 and the second is empty. The put tries just the first one worn
  // and does not fall through to the next.
  item(containers, "small pouch 1a", "waist").load = 9;
  item(containers, "small pouch 1b", "waist");
  item(gemstones, "small ruby 1a", "in main hand");
  hold_main("small ruby");
  put_main_hand_item_in_small_pouch();
  EXPECT_EQ(screen(), "Your small pouch is full.\n");
  world.location = "stable yard";
  // The refused ruby is still in the hand, so it can be used again here. Only the second horse
  // stands in this yard, which is why the ruby lands in "saddlebag 2a".
  horses[1].location = "stable yard";
  put_main_hand_item_in_saddlebag();
  EXPECT_EQ(screen(), "You put your small ruby in your saddlebag.\n");
  EXPECT_EQ(find_by_id(gemstones, "small ruby 1a")->location, "saddlebag 2a");
  EXPECT_EQ(horses[1].saddlebag_load, 1);
}

TEST_F(ContainersTest, APouchOfGemsGoesIntoTheBackpackAndOutWithItsWholeWeight) {
  ContainerRecord& pack = worn_backpack();
  ContainerRecord& pouch = item(containers, "small pouch 1a", "in main hand");
  for (const char* id : {"small ruby 1a", "small ruby 1b", "small topaz 1a", "small diamond 1a", "small emerald 1c"})
    item(gemstones, id, "small pouch 1a");
  // The gems were placed by setting their locations, which adds nothing to the pouch's load, so
  // the 5 is set by hand.
  pouch.load = 5;
  hold_main("small pouch");
  put_main_hand_item_in_backpack();
  // The 7 is the 5 inside plus 2 for the pouch itself. Taking the pouch out must subtract the same
  // 7 to bring the pack back to 0.
  EXPECT_EQ(pack.load, 7);
  screen();
  get_from_my_backpack("small pouch");
  EXPECT_EQ(screen(), "You get your small pouch from the backpack.\n");
  EXPECT_EQ(pouch.location, "in main hand");
  EXPECT_EQ(pack.load, 0);
  // Gems point at the pouch's id, not at the pack, so they travel with the pouch without being
  // changed themselves.
  EXPECT_EQ(find_by_id(gemstones, "small ruby 1b")->location, "small pouch 1a");
}

TEST_F(ContainersTest, EachWornPouchIsSearchedInTurn) {
  item(containers, "small pouch 1a", "waist");
  item(containers, "small pouch 1b", "waist");
  // The ruby is in the second pouch, so the first one reports a miss and the search goes on.
  item(gemstones, "small ruby 1c", "small pouch 1b");
  get_from_my_small_pouch("small ruby");
  EXPECT_EQ(screen(), "That item is not in the small pouch.\nYou get your small ruby from the small pouch.\n");
  // Now both pouches hold a ruby and the main hand is already taken by the one from before. The
  // first pouch fills the off hand, and the second is then stopped by full hands, so its ruby
  // stays put.
  item(gemstones, "small ruby 1a", "small pouch 1a");
  item(gemstones, "small ruby 1b", "small pouch 1b");
  get_from_my_small_pouch("small ruby");
  EXPECT_EQ(player.off_hand, "small ruby");
  EXPECT_EQ(screen(),
            "You get your small ruby from the small pouch.\n"
            "Your hands are full, drop or put away whatever you are holding.\n");
  EXPECT_EQ(find_by_id(gemstones, "small ruby 1b")->location, "small pouch 1b");
}

TEST_F(ContainersTest, GetsOutsideTheirPlaceDoNothing) {
  world.location = "thornwick inn";
  item(weapons, "dagger 1a", "orlan bank vault");
  // The dagger is in the vault, but the player is at the inn, so both gets end silently.
  get_from_vault("dagger");
  get_from_caravan("dagger");
  EXPECT_EQ(screen(), "");
  world.location = "town of orlan - bank vault";
  // In the right place, a word that matches nothing there does get a message.
  get_from_vault("backpack");
  EXPECT_EQ(screen(), "That item is not in the bank vault.\n");
  get_from_vault("dagger");
  EXPECT_EQ(screen(), "You get your dagger from the bank vault.\n");
}

TEST_F(ContainersTest, TheListingFollowsTheTableOrderAndWrapsAtColumnNinety) {
  containers_state.listed_container = "storage box thornwick";
  list_container_contents();
  // An empty container still prints the closing line break.
  EXPECT_EQ(screen(), "\n");
  // The placing order is armour, 1c, 1a, while the output has the daggers first: order comes from
  // the listing table, not from when things were put in.
  item(armour_pieces, "leather armour 1a", "storage box thornwick");
  item(weapons, "dagger 1c", "storage box thornwick");
  item(weapons, "dagger 1a", "storage box thornwick");
  list_container_contents();
  EXPECT_EQ(screen(), "A dagger. A dagger. Some leather armour. \n");
  // A name is printed word by word, so "leather" and "armour" are separate pieces. That is what
  // allows a line to break inside a name.
  EXPECT_EQ(console.text_in(6), "dagger|dagger|leather|armour");

  containers_state.listed_container = "small pouch 1a";
  // The silver ring takes 31 columns and the first gold ring 32, which makes 63. "A gold amethyst
  // solitaire " adds 26 to reach 89, and "ring" would end at 93, past the limit of 90, so it moves
  // to the next line.
  for (const char* id : {"gold amethyst solitaire ring 1a", "gold amethyst solitaire ring 1b",
                         "gold amethyst solitaire ring 1c", "silver topaz solitaire ring 1a"})
    item(jewellery, id, "small pouch 1a");
  list_container_contents();
  // "A silver topaz solitaire ring. " is 31 columns; the third gold ring's name ends in column 90 and its stop wraps.
  EXPECT_EQ(screen(),
            "A silver topaz solitaire ring. A gold amethyst solitaire ring. A gold amethyst solitaire \n"
            "ring. A gold amethyst solitaire ring. \n");
}

TEST_F(ContainersTest, BackpacksNameTheCampingSuppliesInLots) {
  containers_state.listed_container = "backpack 1b";
  // The lots named are one fewer than the count: 4 gives three lots, and 1 gives none.
  items_state.camping_supplies_count = 4;
  list_container_contents();
  EXPECT_EQ(screen(), "Three lots of camping supplies. \n");
  items_state.camping_supplies_count = 1;
  list_container_contents();
  EXPECT_EQ(screen(), "\n");
  items_state.camping_supplies_count = 2;
  // A count of 2 would be worth a lot in a backpack, but a pouch does not mention camping
  // supplies.
  containers_state.listed_container = "small pouch 1a";
  list_container_contents();
  EXPECT_EQ(screen(), "\n");
}

TEST_F(ContainersTest, TheSweepKeepsReachablePlacesAndClearsTheRest) {
  world.location = "western woods";
  // Kept only because the player is standing in the same woods; the place is not in the fixed
  // list.
  JunkRecord& here = item(junk_items, "human skull 1a", "western woods");
  JunkRecord& home = item(junk_items, "human skull 1b", "players house bedroom");
  // A weapon sheath is not among the kept places, so what lies in it is cleared like loot on open
  // ground.
  JunkRecord& sheathed = item(junk_items, "worn out boot 1a", "dagger sheath 1a");
  JunkRecord& boxed = item(junk_items, "worn out boot 1b", "storage box thornwick");
  ChestRecord& vaulted = item(chests, "dented chest 1c", "tenate bank vault");
  WeaponRecord& away = item(weapons, "rusty dagger 1b", "eastern woods");
  // Shares its place with the rusty dagger but is not a swept kind, so it must stay. The
  // apprentice lockpick checks the same for lockpicks.
  WeaponRecord& dagger = item(weapons, "dagger 1a", "eastern woods");
  LockpickRecord& held = item(lockpicks, "simple lockpick 1a", "in off hand");
  LockpickRecord& apprentice = item(lockpicks, "apprentice lockpick 1a", "eastern woods");
  sweep_lost_items();
  EXPECT_EQ(here.location, "western woods");
  EXPECT_EQ(home.location, "players house bedroom");
  EXPECT_EQ(sheathed.location, "nowhere");
  EXPECT_EQ(boxed.location, "storage box thornwick");
  EXPECT_EQ(vaulted.location, "tenate bank vault");
  EXPECT_EQ(away.location, "nowhere");
  EXPECT_EQ(dagger.location, "eastern woods");
  EXPECT_EQ(held.location, "in off hand");
  EXPECT_EQ(apprentice.location, "eastern woods");
  // The walk makes each instance current in turn, so the lockpick pointer ends on the last one,
  // 1c.
  EXPECT_EQ(lockpick1, find_by_id(lockpicks, "simple lockpick 1c"));
  EXPECT_EQ(screen(), "");
}

TEST_F(ContainersTest, StorageBoxRentCountsDownToZero) {
  storage_rentals.storage_box_rent_days = 1;
  count_down_storage_box_rent();
  EXPECT_EQ(storage_rentals.storage_box_rent_days, 0);
  count_down_storage_box_rent();
  EXPECT_EQ(storage_rentals.storage_box_rent_days, 0);
}

TEST_F(ContainersTest, TheQuiverTableByteForByte) {
  // Quiver 1a is packed away and 1b is on the shoulder, so the table must show the counts of 1b.
  // The nine elven arrows in 1a must not appear.
  item(weapon_containers, "quiver 1a", "backpack 1a");
  item(weapon_containers, "quiver 1b", "shoulder");
  common_arrow.count_in_quiver_1b = 12;
  dwarven_quarrel.count_in_quiver_1b = 3;
  elven_arrow.count_in_quiver_1a = 9;
  // Choice 2 marks the common arrow row. With choice 3, set further down, neither row shown is
  // marked.
  ammunition_choice.arrow_choice = 2;
  show_quiver_contents();
  EXPECT_EQ(screen(),
            "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n"
            "|        Common Quiver          ||    Amount   |\n"
            "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n"
            "|                               ||             |\n"
            "|        common arrow           ||      12     | <- selected\n"
            "|        dwarven quarrel        ||      3      |\n"
            "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n");
  EXPECT_EQ(console.text_in(2), " <- selected\n");
  EXPECT_EQ(console.text_in(6), "common arrow           |dwarven quarrel        ");

  // Showing the table also corrects the stored count: 30 is cut to 25 in the record itself, not
  // just in the text.
  common_arrow.count_in_quiver_1b = 30;
  ammunition_choice.arrow_choice = 3;
  show_quiver_contents();
  EXPECT_EQ(common_arrow.count_in_quiver_1b, 25);
  EXPECT_EQ(screen().find("selected"), std::string::npos);
  // With 1b on the ground, only the packed 1a is left near the player, and that counts as neither
  // worn nor held.
  item(weapon_containers, "quiver 1b", "western woods");
  show_quiver_contents();
  EXPECT_EQ(screen(), "You are not wearing or holding a quiver.\n");
}

TEST_F(ContainersTest, TheQuiverCountAgainstItsCapacity) {
  // 20 + 4 makes 24, one below full, so the total is spoken. One elven arrow more makes 25, and
  // the full message replaces it.
  common_arrow.count_in_quiver_1c = 20;
  common_quarrel.count_in_quiver_1c = 4;
  count_quiver_1c();
  EXPECT_EQ(screen(), "You have 24 total arrows & quarrels in your quiver.\n");
  elven_arrow.count_in_quiver_1c = 1;
  count_quiver_1c();
  EXPECT_EQ(screen(), "Your quiver is full.\n");
  EXPECT_EQ(containers_state.quiver_1c_total, 25);
}

TEST_F(ContainersTest, WearingTakesTheFirstFreeWaistSlot) {
  // Only the first slot is free. The dagger in the main hand is there to show that wearing from
  // the off hand clears that hand alone.
  player.worn_waist2_used = player.worn_waist3_used = 1;
  item(containers, "small pouch 1a", "in off hand");
  item(gemstones, "small ruby 1a", "small pouch 1a").second_location = "not on player";
  hold_main("dagger");
  hold_off("small pouch");
  wear_small_pouch();
  EXPECT_EQ(screen(), "You attach the small pouch to your waist.\n");
  EXPECT_EQ(player.worn_waist1, "small pouch");
  EXPECT_EQ(player.worn_waist1_used, 1);
  EXPECT_EQ(player.worn_waist1_text, "a small light brown leather pouch");
  EXPECT_EQ(player.off_hand, "nothing");
  EXPECT_EQ(player.main_hand, "dagger");
  EXPECT_EQ(find_by_id(gemstones, "small ruby 1a")->second_location, "on player");
  item(weapon_containers, "holster 1a", "in main hand");
  hold_main("holster");
  // Selecting a holster goes straight on to the search for a slot. All three are taken now, so the
  // attaching stops before the hand is cleared.
  select_held_holster();
  EXPECT_EQ(screen(), "All your waist spaces are full, you will need to remove something first.\n");
  EXPECT_EQ(player.main_hand, "holster");
  // Both sheaths are held and one slot is freed. 1a is worn although it is in the off hand,
  // because the id letter decides and not the hand.
  item(weapon_containers, "dagger sheath 1b", "in main hand");
  item(weapon_containers, "dagger sheath 1a", "in off hand");
  player.worn_waist3_used = 0;
  wear_dagger_sheath();
  EXPECT_EQ(find_by_id(weapon_containers, "dagger sheath 1a")->location, "waist");
  EXPECT_EQ(find_by_id(weapon_containers, "dagger sheath 1b")->location, "in main hand");
  wear_large_pouch();
  EXPECT_EQ(screen(), "You attach the dagger sheath to your waist.\nYou are not holding a large pouch.\n");
}

TEST_F(ContainersTest, TheForagingPointHoldsOnceAndGoesWithThePouch) {
  player.skill_forage = 4;
  item(containers, "foraging pouch 1a", "in main hand");
  hold_main("foraging pouch");
  wear_foraging_pouch();
  EXPECT_EQ(player.skill_forage, 5);
  item(containers, "foraging pouch 1b", "in main hand");
  // The second pouch takes another slot, but the bonus flag is already set, so the skill stays at
  // 5.
  wear_foraging_pouch();
  EXPECT_EQ(player.skill_forage, 5) << "a second pouch gives no second point";
  // The first call takes the point back and clears the flag. The second finds the flag clear and
  // changes nothing.
  take_back_foraging_pouch_bonus();
  EXPECT_EQ(player.skill_forage, 4);
  take_back_foraging_pouch_bonus();
  EXPECT_EQ(player.skill_forage, 4);
  // With no free slot the attaching ends before the bonus is given, so the skill stays at 4.
  player.worn_waist1_used = player.worn_waist2_used = player.worn_waist3_used = 1;
  item(containers, "foraging pouch 1c", "in main hand");
  wear_foraging_pouch();
  EXPECT_EQ(player.skill_forage, 4);
}

TEST_F(ContainersTest, RemovingTheLargePouchFreesOneSlot) {
  remove_large_pouch();
  EXPECT_EQ(screen(), "You are not wearing a large pouch.\n");
  ContainerRecord& first = item(containers, "large pouch 1a", "waist");
  item(containers, "large pouch 1c", "waist");
  // Two worn pouches share one name. Removing 1a must free the first slot and leave the third one
  // used.
  player.worn_waist1 = player.worn_waist3 = "large pouch";
  player.worn_waist1_used = player.worn_waist3_used = 1;
  item(gemstones, "small ruby 1a", "large pouch 1a").second_location = "on player";
  // An occupied main hand sends the pouch to the off hand.
  hold_main("dagger");
  remove_large_pouch();
  EXPECT_EQ(screen(), "You remove your large pouch.\n");
  EXPECT_EQ(first.location, "in off hand");
  EXPECT_EQ(player.off_hand, "large pouch");
  EXPECT_EQ(player.worn_waist1_used, 0);
  EXPECT_EQ(player.worn_waist3_used, 1);
  EXPECT_EQ(find_by_id(gemstones, "small ruby 1a")->second_location, "not on player");
  EXPECT_EQ(first.load, 0);
}

TEST_F(ContainersTest, RemovalTimesByWeightAndTheMainHand) {
  struct Case {
    int weight, empty_hand, held;
  };
  // Pairs around the band edges: 5 still falls in the first band and 6 in the second, 60 in the
  // last and 61 beyond them all. The held column is one second more in each row.
  const Case cases[] = {{-3, 2, 3}, {5, 2, 3}, {6, 3, 4}, {20, 4, 5}, {40, 5, 6}, {60, 6, 7}, {61, 7, 8}};
  for (const Case& c : cases) {
    player.main_hand_used = 0;
    compute_remove_time(c.weight);
    EXPECT_EQ(containers_state.remove_seconds, c.empty_hand) << c.weight;
    player.main_hand_used = 1;
    compute_remove_time(c.weight);
    EXPECT_EQ(containers_state.remove_seconds, c.held) << c.weight;
  }
  // The loop's last round leaves 7 + 1 = 8 seconds stored, and that is the time spoken and waited.
  say_remove_time("leather gloves");
  EXPECT_EQ(screen(), "The leather gloves takes 8 seconds to remove.\n");
  EXPECT_EQ(waited_ms(), 8000);
  // Zero seconds is still announced but adds no waiting, so the total stays at 8000.
  containers_state.put_on_seconds = 0;
  say_put_on_time("leather gloves");
  EXPECT_EQ(screen(), "The leather gloves takes 0 seconds to put on.\n");
  EXPECT_EQ(waited_ms(), 8000);
}

TEST_F(ContainersTest, SlippingNeedsHidingARogueAndTheRoll) {
  slip_item("small ruby");
  EXPECT_EQ(screen(), "You are not hidden, you can just stow items normally without slipping them.\n");
  // The value 2 means hidden and 1 means not; a failed slip sets it back to 1.
  world.hidden = 2;
  player.class_name = "Fighter";
  guilds.rogue_rank = 2;
  slip_item("small ruby");
  EXPECT_EQ(screen(), "You are not a high enough ranked Rogue to slip items while hidden.\n");
  // The class is still Fighter, so it is the guild rank of 3 that opens the way here.
  guilds.rogue_rank = 3;
  containers_state.stow_container = "small pouch";
  item(containers, "small pouch 1a", "waist");
  item(gemstones, "small ruby 1a", "in main hand");
  hold_main("small ruby");
  player.skill_sneak = 60;
  // The queued roll fixes the outcome: 19 against a sneak skill of 60 succeeds, and 0 against a
  // skill of 2 further down fails.
  rolls({19});
  slip_item("small ruby");
  EXPECT_EQ(screen(), "Slipping small ruby into your small pouch....\nYou put your small ruby in your small pouch.\n");
  EXPECT_EQ(waited_ms(), 3000);
  player.skill_sneak = 2;
  rolls({0});
  // The hand is empty after the first slip, yet the text is about noise, so the roll is settled
  // before the item is looked for.
  slip_item("small ruby");
  EXPECT_EQ(screen(),
            "You fail to slip the item into your container without making a sound. You are no longer hidden.\n");
  EXPECT_EQ(world.hidden, 1);
}

}  // namespace
