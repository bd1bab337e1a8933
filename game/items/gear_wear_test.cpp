// Wear and breakage: the lines by durability, the break's emptied hand and values, the block and the worn pieces.
#include "items/gear_wear.h"

#include "combat/combat_actions.h"
#include "tests/harness/game_test.h"
#include "tests/harness/turn_test.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Drives wear and breakage with scripted random rolls and checks the durability, screen text and
// player values that result. A test puts item records in place, queues numbers with rolls(), calls
// a wear function, then reads the records, the player and screen(). A screen() call hands over the
// text printed since the one before it, so the order of calls within a test matters. The records,
// the player, the guild ranks and current-item pointers such as weapon1 are shared globals, and
// the tests count on finding them in their starting state.
class GearWearTest : public harness::GameTest {};

// Each class adds its own rank term to the shield block; the rank is divided whole, and other classes add nothing.
TEST_F(GearWearTest, TheClassBlockTermsFollowTheClassAndItsRank) {
  // The rank is a pointer to a GuildState member, so one loop can set a different field for each
  // row.
  struct Case {
    std::string_view class_name;
    unsigned GuildState::*rank;
    unsigned value;
    int term;
  };
  const Case cases[] = {
      {"Fighter", &GuildState::fighter_rank, 7, 2},
      {"Paladin", &GuildState::paladin_rank, 6, 3},
      {"Berserker", &GuildState::berserker_rank, 9, 2},
      {"Cleric", &GuildState::cleric_rank, 2, 2},
      {"Holy Sentinel", &GuildState::holy_sentinel_rank, 5, 4},
      {"Preacher", &GuildState::preacher_rank, 8, 4},
      {"Rogue", &GuildState::rogue_rank, 20, 0},
  };
  for (const Case& c : cases) {
    player.class_name = std::string(c.class_name);
    // Ranks set by earlier rows stay set. By the Rogue row six other ranks are above zero, so its
    // 0 has to come from the class name.
    guilds.*c.rank = c.value;
    EXPECT_EQ(class_shield_block_chance(), c.term) << c.class_name;
  }
}

TEST_F(GearWearTest, TheLinesFollowTheDurabilityAfterTheLoss) {
  struct Case {
    int before;
    const char* screen;
  };
  // The rows sit on both sides of two limits, compared after a loss of one: 62 becomes 61 and
  // prints nothing, 61 becomes 60 and is a bit worn, 31 becomes 30 and still is, 30 becomes 29 and
  // is pretty damaged.
  const Case cases[] = {
      {62, ""},
      {61, "Your dagger is looking a bit worn.\n"},
      {31, "Your dagger is looking a bit worn.\n"},
      {30, "Your dagger is looking pretty damaged.\n"},
  };
  // Holding 1b instead of 1a shows that the wear finds the record in the hand, not the first of
  // its kind, and leaves weapon1 on it.
  WeaponRecord& dagger = harness::hold_in_main_hand("dagger 1b");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    dagger.durability = c.before;
    rolls({1});
    weapon_wear_by_name();
    EXPECT_EQ(dagger.durability, c.before - 1);
    EXPECT_EQ(screen(), c.screen);
    EXPECT_EQ(weapon1, &dagger);
  }
  rolls({0});
  weapon_wear_by_name();
  EXPECT_EQ(dagger.durability, 29) << "three uses in four leave the weapon be";
}

TEST_F(GearWearTest, ABreakEmptiesTheHandAndTakesTheWeaponsValuesBack) {
  WeaponRecord& sword = harness::hold_in_main_hand("longsword 1a");
  // One point left makes the next loss the break. The player values set below differ from 1 and 0,
  // so a reset shows.
  sword.durability = 1;
  player.attack = 9;
  player.weapon_skill = 30;
  player.str_bonus = 0;
  player.jab_damage = player.chop_seconds = player.thrust_damage = 7;
  player.feint_damage = player.ranged_damage = 5;
  player.weapon_weight = 4;
  rolls({1});
  weapon_wear_by_name();
  // A durability of 0 is also under the limit for the damage line, so one use prints that line
  // first and the break line after it.
  EXPECT_EQ(screen(),
            "Your longsword is looking pretty damaged.\nWith a noisy crack your longsword breaks into many pieces.\n");
  EXPECT_EQ(sword.location, "nowhere");
  EXPECT_EQ(sword.second_location, "nowhere");
  EXPECT_EQ(sword.third_location, "nowhere");
  EXPECT_EQ(sword.durability, 0);
  EXPECT_EQ(player.main_hand, "nothing");
  EXPECT_EQ(player.main_hand_used, 0);
  EXPECT_EQ(player.attack, 2);
  EXPECT_EQ(player.weapon_skill, 0);
  EXPECT_EQ(player.damage, 1);
  EXPECT_EQ(player.jab_damage, 1);
  EXPECT_EQ(player.chop_seconds, 1);
  EXPECT_EQ(player.thrust_damage, 1);
  EXPECT_EQ(player.feint_damage, 5) << "the fifth pair and the ranged pair stay";
  EXPECT_EQ(player.ranged_damage, 5);
  EXPECT_EQ(player.weapon_weight, 1);
}

TEST_F(GearWearTest, FarmingToolsWearEveryTimeAndLoseTheirExtraRoll) {
  WeaponRecord& tools = harness::hold_in_main_hand("farming tools 1a");
  // A single use takes all three points, so the tools break on this call and leave the hand as a
  // broken weapon does.
  tools.durability = 3;
  rolls({2});
  farming_tools_wear();
  EXPECT_EQ(tools.durability, 0);
  EXPECT_EQ(tools.location, "nowhere");
  EXPECT_EQ(player.main_hand, "nothing");
}

TEST_F(GearWearTest, AnOffHandWeaponAndTheNeverWearingKindsStayWhole) {
  WeaponRecord& dagger = *find_by_id(weapons, "dagger 1a");
  dagger.location = "in off hand";
  WeaponRecord* katana = nullptr;
  for (WeaponRecord& w : weapons)
    if (w.name == "katana" && katana == nullptr) katana = &w;
  ASSERT_NE(katana, nullptr);
  katana->location = "in main hand";
  player.main_hand = "katana";
  // A roll of 1 costs a wearing weapon a point, so unchanged durability here means that neither
  // weapon was worn.
  rolls({1});
  weapon_wear_by_name();
  EXPECT_EQ(dagger.durability, dagger.max_durability);
  EXPECT_EQ(katana->durability, katana->max_durability);
  EXPECT_EQ(screen(), "");
}

TEST_F(GearWearTest, AFightersBlockTakesOneMoreAndTheShieldMayWearTwice) {
  ShieldRecord& buckler = *find_by_id(shields, "wooden buckler 1a");
  buckler.location = "in off hand";
  buckler.durability = 50;
  player.class_name = "Fighter";
  player.block = 3;
  combat_rolls.player_damage_taken = 10;
  // Block roll 2 less the Fighter's term 1 is below 3; the silent wear; the wear tick.
  rolls({2, 1, 2});
  shield_damage();
  // The block of 3 and the Fighter's one more take 4 from the damage: 10 - 4 = 6. The Mage below
  // gets the plain 3, and 10 - 3 = 7.
  EXPECT_EQ(combat_rolls.player_damage_taken, 6);
  EXPECT_EQ(buckler.durability, 48);
  EXPECT_EQ(screen(),
            "You managed to block more damage with your shield.\nYour wooden buckler is looking a bit worn.\n");

  player.class_name = "Mage";
  // The first block lowered this field in place, so it has to be filled again.
  combat_rolls.player_damage_taken = 10;
  rolls({2, 0, 0});
  shield_damage();
  EXPECT_EQ(combat_rolls.player_damage_taken, 7);
}

TEST_F(GearWearTest, EveryWornPieceRollsAndABrokenOneLeavesItsSlot) {
  ArmourRecord& helm = *find_by_id(armour_pieces, "leather helm 1a");
  ArmourRecord& gloves = *find_by_id(armour_pieces, "leather gloves 1c");
  helm.location = "on head";
  // The player's own hands slot is left unset, and the gloves still wear because of the location
  // in their record.
  gloves.location = "hands";
  helm.durability = 1;
  player.worn_head = "leather helm";
  player.worn_head_used = 1;
  player.armour = 10;
  player.evasion = 4;
  // One roll goes to the helm and one to the gloves.
  rolls({2, 2});
  armour_piece_damage();
  EXPECT_EQ(helm.location, "nowhere");
  EXPECT_EQ(player.worn_head, "nothing");
  EXPECT_EQ(player.worn_head_used, 0);
  EXPECT_EQ(player.armour, 10 - helm.armour);
  EXPECT_EQ(player.evasion, 4 + helm.evasion_penalty);
  EXPECT_EQ(gloves.durability, gloves.max_durability - 1);
  // The pointer stays on the piece handled last, so the hands come after the head.
  EXPECT_EQ(armour1, &gloves);
}

}  // namespace
