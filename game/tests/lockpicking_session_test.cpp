// Scripted picks of the station cabinet, the cellar hatch and the mausoleum door, and the room traps' disarming.
#include <gtest/gtest.h>

#include <string>

#include "crime/search.h"
#include "locations/locations_state.h"
#include "locations/thornwick_state.h"
#include "magic/casting.h"
#include "tests/crime_session.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

using crime_tests::has;

// Scripted lockpicking and trap disarming are played here against the game's global state, with
// the random draws fixed in advance. Each test arranges the player, the lockpick record and the
// lock or trap, then hands play_in a room, a list of draws and the commands to type. The text that
// comes back and the changed globals are checked together. State carries over between two play_in
// calls of one test, so what the first play leaves behind, or what is set between them, shapes the
// second.
class Lockpicking : public crime_tests::CrimeSession {
 protected:
  // The base goes first, so that the light set here has the last word over whatever the base puts
  // in place.
  void SetUp() override {
    CrimeSession::SetUp();
    world.light = "normal";
  }

  // Holding a lockpick takes three matching changes: the record's location, the name in the
  // player's hand and the hand's used flag. The reference is to the live record, so a test can set
  // its durability before play and read it afterwards.
  LockpickRecord& hold_simple_lockpick() {
    LockpickRecord& l = *find_by_id(lockpicks, "simple lockpick 1a");
    l.location = "in main hand";
    player.main_hand = "simple lockpick";
    player.main_hand_used = 1;
    return l;
  }
};

TEST_F(Lockpicking, ASimpleLockpickPicksTheStationCabinet) {
  LockpickRecord& pick = hold_simple_lockpick();
  // Time 15, roll 7 + quality 3 against 2 + armour 0, wear 2, timer 0 + 2.
  const std::string text = play_in("corridor of secrets", {0, 7, 2, 0}, {"pick cabinet", "open cabinet"});
  EXPECT_TRUE(has(text, "2 seconds to pick the lock..\n")) << text;
  EXPECT_TRUE(has(text, "Click! You manage to unlock the cabinet.\n")) << text;
  EXPECT_TRUE(has(text, "Looking closer you see a ")) << text;
  // 1 is the unlocked state; the next test sets the same value to get the "not locked" answer.
  EXPECT_EQ(station_cabinet_lock.lock, 1);
  // The wear draw of 2 comes off the record's durability, 100 - 2 = 98.
  EXPECT_EQ(pick.durability, 98);
}

// The first play refuses for want of a lockpick while the cabinet is still locked. The second
// holds one and finds the lock at 1. No draws are scripted for either refusal.
TEST_F(Lockpicking, NoLockpickNoPickAndAnUnlockedCabinetSaysSo) {
  std::string text = play_in("corridor of secrets", {}, {"pick cabinet"});
  EXPECT_TRUE(has(text, "You have no lockpick.\n")) << text;
  hold_simple_lockpick();
  station_cabinet_lock.lock = 1;
  text = play_in("corridor of secrets", {}, {"pick cabinet"});
  EXPECT_TRUE(has(text, "The cabinet is not locked.\n")) << text;
}

TEST_F(Lockpicking, AWornOutLockpickGivesItsBonusAndSnaps) {
  LockpickRecord& pick = hold_simple_lockpick();
  // With wear 2 drawn, 2 - 2 = 0 snaps the lockpick, yet its quality of 3 has already counted in
  // the roll.
  pick.durability = 2;
  const std::string text = play_in("corridor of secrets", {0, 0, 2, 0}, {"pick cabinet"});
  EXPECT_TRUE(has(text, "Click! You manage to unlock the cabinet.\n")) << text;  // 0 + 3 against 2
  EXPECT_TRUE(has(text, "Your lockpick has snapped!\n")) << text;
  // Snapping undoes what the helper set up: the record leaves the hand and the hand is free again.
  EXPECT_EQ(pick.location, "nowhere");
  EXPECT_EQ(player.main_hand_used, 0);
}

TEST_F(Lockpicking, TheShadowsLastChargeEndsIt) {
  // One charge covers the first attempt with no lockpick in hand. The second attempt finds none
  // left and asks for a lockpick, and the skill falls from 10 to 8.
  casting.shadow_helper_charges = 1;
  guilds.mage_rank = 2;
  player.skill_lockpick = 10;
  const std::string text = play_in("ruintower room1", {0, 0, 0}, {"pick old cellar", "pick old cellar"});
  EXPECT_TRUE(has(text, "The shadow dissipates into the air, you will need to summon another.\n")) << text;
  EXPECT_TRUE(has(text, "You need a lockpick in your main hand to pick the cellar lock.\n")) << text;
  EXPECT_EQ(player.skill_lockpick, 8);
  EXPECT_EQ(casting.shadow_helper_charges, 0);
}

TEST_F(Lockpicking, ARogueCountsHisFullArmourAtTheMausoleum) {
  hold_simple_lockpick();
  player.class_name = "Rogue";
  guilds.rogue_rank = 5;
  // Armour 4 is chosen so that the rule decides the outcome: 17 fails against the full 14 + 4 =
  // 18, but would beat 14 + 2 = 16 if the armour were halved.
  player.armour = 4;
  // 9 + 5 + 3 = 17 against 14 + 4.
  std::string text = play_in("esu trading post - esu cemetry", {0, 9, 0, 0}, {"pick mausoleum"});
  EXPECT_TRUE(has(text, "You fiddle with the mausoleom door but are unable to unlock it.\n")) << text;
  player.class_name = "Traveller";
  player.armour = 2;
  // 9 + 12 / 3 + 3 = 16 against 14 + 2 / 2.
  player.skill_lockpick = 12;
  text = play_in("esu trading post - esu cemetry", {0, 9, 0, 0}, {"pick mausoleum"});
  EXPECT_TRUE(has(text, "Click! You manage to unlock the mausoleom door.\n")) << text;
  EXPECT_EQ(locations_state.mausoleum_door_open, 2);
}

TEST_F(Lockpicking, ARoomTrapIsDisarmedOnlyOnceFound) {
  std::string text = play_in("second hallway", {}, {"disarm trap"});
  EXPECT_TRUE(has(text, "There are no traps here.\n")) << text;
  // The trap is there in both plays; the value 2 here, for found, is what lets the command reach
  // it. Disarming then sets the trap's own state to 2.
  search_state.hallway_trap_found = 2;
  // The hallway's own arrival draw, then the minutes, the seconds and the roll.
  text = play_in("second hallway", {0, 0, 0, 1}, {"disarm trap"});
  EXPECT_TRUE(has(text, "2 seconds to disarm..\n")) << text;
  EXPECT_TRUE(has(text, "You have successfully disarmed the hallway trap.\n")) << text;
  EXPECT_EQ(locations_state.hallway_trap_state, 2);
}

}  // namespace
