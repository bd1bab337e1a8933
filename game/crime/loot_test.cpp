// Placing loot from the fixed pools, the kill loot tables' rolls and outcome lists, and the chests' spawn, traps and
// contents.
#include <gtest/gtest.h>

#include <string>

#include "crime/chests.h"
#include "crime/loot.h"
#include "platform/dice.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/player.h"

namespace {

// Checks the loot and chest code by queueing dice, running a routine and comparing the printed
// text and the changed records. Queued rolls are used up in the order the routine asks for them,
// so each list also pins the order of the draws. Printed text gathers until screen() returns it
// and starts afresh, which is why some expectations hold several lines. The helpers prepare the
// shared pools: all_out exhausts a kind, engage marks a creature as fought and where looks up a
// chest's place.
class Loot : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.location = "thornwick - village square";
    screen();
  }
  // Moves the first count instances away, which makes the loot code treat them as used up. The
  // looked-up record is dereferenced unchecked, so count must not exceed the instances of the
  // kind; broken wiring passes 2.
  template <class Pool>
  static void all_out(Pool& pool, std::string_view kind, int count = 3) {
    for (int l = 0; l < count; ++l) find_by_id(pool, kind_instance_id(kind, l))->location = "elsewhere";
  }
  static void engage(CreatureFamily f, int kind) { family_records(f).engaged[kind] = "yes"; }
  // An id missing from the pool gives "?", so a mistyped one fails the comparison instead of
  // dereferencing null.
  static std::string where(std::string_view id) {
    for (const ChestRecord& c : chests)
      if (c.id == id) return c.location;
    return "?";
  }
};

TEST_F(Loot, ExhaustedEarringsSayTheModesNothingLineAndMoveNothing) {
  all_out(jewellery, "silver leaf earrings");
  loot_state.loot_mode = 2;
  loot_kind("silver leaf earrings");
  EXPECT_EQ(screen(), "You find nothing of value.\n");
  loot_state.loot_mode = 1;
  loot_kind("silver leaf earrings");
  EXPECT_EQ(screen(), "Nothing extra dropped.\n");
  EXPECT_EQ(player.main_hand_used, 0);
}

// The theft sets the off hand's name and counter as well as the item's location. Instance 1a then
// counts as out, so the drop that follows takes 1b and lays it in the room.
TEST_F(Loot, StealModeFillsTheOffHandWhenTheMainHandIsUsed) {
  player.main_hand_used = 1;
  loot_state.loot_mode = 2;
  loot_kind("silver leaf earrings");
  EXPECT_EQ(screen(), "You steal some silver leaf earrings.\n");
  const JewelleryRecord& e = *find_by_id(jewellery, "silver leaf earrings 1a");
  EXPECT_EQ(e.location, "in off hand");
  EXPECT_EQ(player.off_hand, "silver leaf earrings");
  EXPECT_EQ(player.off_hand_used, 1);
  loot_state.loot_mode = 1;
  loot_kind("silver leaf earrings");
  EXPECT_EQ(screen(), "And some silver leaf earrings.\n");
  EXPECT_EQ(find_by_id(jewellery, "silver leaf earrings 1b")->location, world.location);
}

TEST_F(Loot, APickerRunsItsEntryAndTriesNothingElse) {
  all_out(jewellery, "gem stud earrings");
  // 8 picks the gem studs, which are all out. A picker that went on to try another entry would use
  // up the 0, leaving no queued roll instead of one.
  rolls({8, 0});
  loot_random_earrings();
  EXPECT_EQ(platform::queued_rolls(), 1);  // the pick, and no second draw
  EXPECT_EQ(screen(), "Nothing extra dropped.\n");
}

TEST_F(Loot, DroppedGearLiesWornToFourFifthsAndLockpicksGetTheirQuality) {
  WeaponRecord& d = *find_by_id(weapons, "rusty dagger 1a");
  // 99 shows the rounding: four fifths of it is 79.2, kept as 79, while the 100 below gives
  // exactly 80.
  d.max_durability = 99;
  loot_kind("rusty dagger");
  EXPECT_EQ(screen(), "A rusty dagger.\n");
  EXPECT_EQ(d.durability, 79);
  EXPECT_EQ(d.location, world.location);
  find_by_id(weapons, "rusty dagger 1b")->max_durability = 100;
  loot_kind("rusty dagger");
  EXPECT_EQ(find_by_id(weapons, "rusty dagger 1b")->durability, 80);
  LockpickRecord& pick = *find_by_id(lockpicks, "master lockpick 1a");
  pick.quality = 2;
  loot_kind("master lockpick");
  EXPECT_EQ(screen(), "A rusty dagger.\nA master lockpick dropped.\n");
  EXPECT_EQ(pick.quality, 10);
  loot_kind("apprentice lockpick");
  EXPECT_EQ(screen(), "A apprentice lockpick dropped.\n");
}

TEST_F(Loot, BrokenWiringFallsBackToThePipesByTheMode) {
  // With both wirings out, each call falls back to the pipes and the mode decides where they go.
  // The stolen and the dropped pipes exhaust the fallback too, so the third call finds nothing.
  all_out(junk_items, "broken wiring", 2);
  loot_state.loot_mode = 2;
  loot_broken_wiring();
  EXPECT_EQ(screen(), "You steal some broken pipes.\n");
  EXPECT_EQ(find_by_id(junk_items, "broken pipes 1a")->location, "in main hand");
  loot_state.loot_mode = 1;
  loot_broken_wiring();
  EXPECT_EQ(screen(), "And some broken pipes.\n");
  loot_broken_wiring();
  EXPECT_EQ(screen(), "Nothing extra dropped.\n");
}

TEST_F(Loot, EveryWornQuiverBelowItsCapacityTakesAnArrow) {
  for (int q = 0; q < 2; ++q) find_by_id(weapon_containers, kind_instance_id("quiver", q))->location = "shoulder";
  // 25 common arrows leave quiver 1b no room for an elven one, so different kinds count towards
  // one capacity. With 3 in it both quivers have room, and a single quarrel find fills each and
  // prints twice.
  common_arrow.count_in_quiver_1b = 25;
  loot_elven_arrow();
  EXPECT_EQ(screen(), "An elven arrow.\n");
  EXPECT_EQ(elven_arrow.count_in_quiver_1a, 1);
  EXPECT_EQ(elven_arrow.count_in_quiver_1b, 0);
  common_arrow.count_in_quiver_1b = 3;
  loot_dwarven_quarrel();
  EXPECT_EQ(screen(), "An dwarven quarrel.\nAn dwarven quarrel.\n");
}

TEST_F(Loot, FetidRootAndHerbsNeedAPouchAtTheWaist) {
  // A pouch in the hand does not count as worn. Fetid root then gives the nothing line, while the
  // herb search stores its roll but stays silent; the same roll of 1 yields pinewort once the
  // pouch is worn.
  find_by_id(containers, "foraging pouch 1a")->location = "in main hand";
  loot_fetid_root();
  EXPECT_EQ(screen(), "Nothing extra dropped.\n");
  rolls({1});
  found_herbs_forest();
  EXPECT_EQ(loot_state.herb_find_roll, 1);
  EXPECT_EQ(screen(), "");
  find_by_id(containers, "foraging pouch 1a")->location = "waist";
  rolls({1});
  found_herbs_forest();
  EXPECT_EQ(screen(), "You found some pinewort, you put it in your foraging pouch.\n");
}

TEST_F(Loot, EachGemIsPlacedFiveTimesARunAndALoadedGemIsLeftAlone) {
  find_by_id(gemstones, "small ruby 1a")->location = "small pouch 1a";  // a loaded game's gem, not marked
  for (int i = 0; i < 4; ++i) loot_kind("small ruby");
  EXPECT_EQ(screen(), "A small ruby.\nA small ruby.\nA small ruby.\nA small ruby.\n");
  EXPECT_EQ(find_by_id(gemstones, "small ruby 1a")->location, "small pouch 1a");
  // Sending the four rubies back to "nowhere" does not free them: that they were placed in this
  // run is remembered apart from their location, so the next find comes up empty.
  for (int l = 1; l < 5; ++l) find_by_id(gemstones, kind_instance_id("small ruby", l))->location = "nowhere";
  loot_kind("small ruby");
  EXPECT_EQ(screen(), "Nothing extra dropped.\n");
}

TEST_F(Loot, StolenExtrasGoIntoAHandWithOneLine) {
  steal_extra("rusty dagger");
  EXPECT_EQ(screen(), "You also stole a rusty dagger.\n");
  EXPECT_EQ(find_by_id(weapons, "rusty dagger 1a")->location, "in main hand");
  all_out(healing_items, "common bandages");
  rolls({3});
  steal_extra("common bandages");
  EXPECT_EQ(screen(), "You also stole some animal teeth.\n");
}

TEST_F(Loot, EveryPickerAndTableKindIsAKnownKindWithInstances) {
  for (std::string_view kind : {"gem stud earrings", "hooded grey robes", "fur-lined black boots", "occult tome",
                                "bitcoin paper wallet", "light body suit", "small diamond"})
    EXPECT_TRUE(loot_kind_known(kind)) << kind;
  EXPECT_FALSE(loot_kind_known("dragon egg"));
}

TEST_F(Loot, ABossRatWithAForestRatDrawsOnceMoreAndLeavesAChestAndADiamond) {
  engage(CreatureFamily::rat, 1);
  engage(CreatureFamily::rat, 3);
  rolls({4, 13, 0, 0, 0});  // forest rat, boss rat, then the chest's trap, lock and trap difficulty
  kill_loot(CreatureFamily::rat);
  EXPECT_EQ(loot_state.loot_roll, 13);
  EXPECT_EQ(family_records(CreatureFamily::rat).engaged[1], "no");
  EXPECT_EQ(family_records(CreatureFamily::rat).engaged[3], "no");
  EXPECT_EQ(screen(), "And a iron banded chest.\nA small diamond.\nA small topaz.\n");
}

TEST_F(Loot, NoEngagedKindRunsTheSharedListOnTheLastRollOrRollsNothing) {
  // No goblin is engaged and no dice are queued, so the value already in loot_roll decides. 8
  // reaches an item for the goblins; 9 for the rats and 13 for the undead reach the nothing line.
  loot_state.loot_roll = 8;
  kill_loot(CreatureFamily::goblin);
  EXPECT_EQ(screen(), "And some broken pipes.\n");
  loot_state.loot_roll = 9;
  kill_loot(CreatureFamily::rat);
  EXPECT_EQ(screen(), "Nothing extra dropped.\n");
  loot_state.loot_roll = 13;
  kill_loot(CreatureFamily::undead);
  EXPECT_EQ(screen(), "Nothing extra dropped.\n");
}

TEST_F(Loot, AChestOutcomeRollsOnIntoALaterOutcome) {
  engage(CreatureFamily::goblin, 1);
  rolls({1, 3, 0, 0, 0});  // shared 1 a chest, the chest's roll 3 a dented chest, its three rolls
  // The chest's 3 takes the place of the 1 while the outcomes are still being gone through, so the
  // later outcome for 3 matches as well and adds the wiring.
  kill_loot(CreatureFamily::goblin);
  EXPECT_EQ(screen(), "And a dented chest.\nAnd some broken wiring.\n");
}

TEST_F(Loot, AMummyInTheSanctumAlwaysYieldsAChestAndTheChestsRollsOutcome) {
  world.location = "esu catacombs - forgotten sanctum";
  engage(CreatureFamily::undead, 8);
  // 16 is the mummy's roll and 1 the chest's, which picks the rusty chest. The skull also comes
  // from that 1, not from the 16. The zeros are the chest's trap, lock and trap difficulty.
  rolls({16, 1, 0, 0, 0});
  kill_loot(CreatureFamily::undead);
  EXPECT_EQ(screen(), "And a rusty chest.\nA human skull.\n");
  EXPECT_EQ(where("rusty chest 1a"), world.location);
}

TEST_F(Loot, TheVillainsTenIsThePaperWallet) {
  corvin_slate_engaged = "yes";
  rolls({10});
  kill_loot(CreatureFamily::corvin_slate);
  EXPECT_EQ(screen(), "A paper wallet.\n");
  EXPECT_EQ(corvin_slate_engaged, "no");
}

TEST_F(Loot, AnAnimalAlwaysEndsWithACoastFindAndAHighRollWithAChest) {
  find_by_id(containers, "foraging pouch 1a")->location = "waist";
  engage(CreatureFamily::manimal, 2);
  rolls({7, 0, 2});  // the roll, its coast find, the closing coast find
  kill_loot(CreatureFamily::manimal);
  EXPECT_EQ(screen(),
            "You found some cliffmoss, you put it in your foraging pouch.\n"
            "You found some starpetal, you put it in your foraging pouch.\n");
  engage(CreatureFamily::manimal, 9);
  // 20 is the animal's roll and 1 its closing coast find, the tidekelp. The next 0 picks the worn
  // chest, and the last three set its trap, lock and trap difficulty.
  rolls({20, 1, 0, 0, 0, 0});
  kill_loot(CreatureFamily::manimal);
  EXPECT_EQ(screen(), "You found some tidekelp, you put it in your foraging pouch.\nAnd a worn chest.\n");
}

TEST_F(Loot, EveryRecordOutGivesTheNothingLine) {
  all_out(weapons, "dagger");
  engage(CreatureFamily::ork, 0);
  rolls({2});
  kill_loot(CreatureFamily::ork);
  EXPECT_EQ(screen(), "Nothing extra dropped.\n");
}

TEST_F(Loot, AChestKindWithEveryRecordOutDropsNothingAndTriesNoOther) {
  all_out(chests, "worn chest");
  // 0 picks the worn chest, and no other kind is tried in its place. With chest_to_hand at 2 the
  // same failure is told as a chest crumbling in the hands.
  rolls({0});
  chest_spawn();
  EXPECT_EQ(screen(), "Nothing extra dropped.\n");
  chest_state.chest_to_hand = 2;
  rolls({0});
  chest_spawn();
  EXPECT_EQ(screen(), "The chest crumbled in your hands.\n");
}

// Each roll is paired with the value it must give at that tier. The rolls are queued as trap,
// difficulty, lock to match the calls in the loop, whereas a spawned chest draws its lock before
// the trap difficulty.
struct TierCase {
  int tier;
  int trap_roll, trap, difficulty_roll, difficulty, lock_roll, lock;
};

// For the trap, a roll of 0 gives 1, 3 and 5 on tiers 1 to 3, yet 3 on tier 3 gives 7, not the 8
// that adding 5 would make. For the difficulty, tier 1 turns 14 into 10 and 4 into 1 rather than
// 0, while tier 3 turns 14 into 20. The lock rows add 12, 14 and 16 to the roll.
TEST_F(Loot, TheTiersRaiseTrapsDifficultiesAndLocks) {
  player.skill_lockpick = 30;
  for (const TierCase& c :
       {TierCase{1, 0, 1, 4, 1, 0, 12}, TierCase{1, 6, 7, 14, 10, 11, 23}, TierCase{2, 0, 3, 0, 1, 0, 14},
        TierCase{3, 0, 5, 0, 6, 0, 16}, TierCase{3, 3, 7, 14, 20, 11, 27}}) {
    chest_state.chest_tier = c.tier;
    rolls({c.trap_roll, c.difficulty_roll, c.lock_roll});
    chest_trap_roll();
    chest_trap_difficulty();
    chest_lock_difficulty();
    EXPECT_EQ(chest_state.chest_trap, c.trap) << c.tier << " " << c.trap_roll;
    EXPECT_EQ(chest_state.chest_trap_difficulty, c.difficulty) << c.tier << " " << c.difficulty_roll;
    EXPECT_EQ(chest_state.chest_lock, c.lock) << c.tier << " " << c.lock_roll;
  }
}

TEST_F(Loot, AResistanceAsHighAsThePoisonLeavesTheStaminaAlone) {
  player.level = 1;
  player.stamina = 20;
  player.poison_resistance = 10;
  chest_state.trap_effect_kind = 2;
  chest_state.trap_effect_bonus = 3;
  rolls({6});
  chest_trap_effects();
  EXPECT_EQ(screen(), "Poison gas shoots into your face!\nYou suffer 0 damage to your stamina.\n");
  EXPECT_EQ(player.stamina, 20);
}

TEST_F(Loot, AManaTrapOnNoManaDrainsStaminaAndThenLife) {
  player.level = 2;
  // The drain of 8 finds no mana and only 5 stamina. Stamina stops at 0, and life then loses the
  // full 8, not just the 3 that stamina could not cover: 30 - 8 = 22.
  player.mana = 0;
  player.stamina = 5;
  player.health = 30;
  chest_state.trap_effect_kind = 7;
  chest_state.trap_effect_bonus = 2;
  rolls({0});
  chest_trap_effects();
  EXPECT_EQ(screen(),
            "A glow of black energy emanates from the chest!\nYour mana gets drained for 8.\n"
            "Since you have no mana left, the black energy drains your stamina instead!\n"
            "Since you have no mana left, and no stamima the black energy drains your life instead!\n");
  EXPECT_EQ(player.stamina, 0);
  EXPECT_EQ(player.health, 22);
}

TEST_F(Loot, KnockOutGasPassesHoursInElevenSeconds) {
  chest_state.trap_effect_kind = 5;
  // The bonus of 2 and the roll of 3 make five hours, from 3 to 8, while the player waits one
  // second for each of the eleven dots.
  chest_state.trap_effect_bonus = 2;
  calendar.clock_hours = 3;
  const long long before = waited_ms();
  rolls({3});
  chest_trap_effects();
  EXPECT_EQ(calendar.clock_hours, 8);
  EXPECT_EQ(waited_ms() - before, 11000);
  const std::string text = screen();
  EXPECT_NE(text.find("The gas knocks you out." + std::string(11, '.') + "\n"), std::string::npos) << text;
}

TEST_F(Loot, AnOpenedChestGivesItsDrawsTheSatoshiAndCrumbles) {
  player.level = 9;
  player.satoshi = 0;
  rolls({0, 1, 24});  // the draw, a further-draw bound of 1 that ends the draws, the satoshi
  EXPECT_TRUE(chest_contents("old oak chest"));
  EXPECT_EQ(screen(), "Nothing extra dropped.\nYou also found 39 satoshi.\nThe chest breaks apart and crumbles.\n");
  EXPECT_EQ(player.satoshi, 39u);
  player.level = 10;
  // The bound of 2 lets in a second draw, so 5 gives the sapphire and 1 the amethyst. The satoshi
  // roll of 0 pays 15 where 24 paid 39 above, the roll plus 15 both times.
  rolls({5, 2, 1, 0, 0});
  chest_contents("worn chest");
  EXPECT_EQ(screen(),
            "A small sapphire.\nA small amethyst.\nYou also found 15 satoshi.\n"
            "The chest breaks apart and crumbles.\n");
  EXPECT_FALSE(chest_contents("pine chest"));
}

}  // namespace
