// Scripted picks of the station cabinet, the cellar hatch and the mausoleum door, and the room traps' disarming.
#include <gtest/gtest.h>

#include <string>

#include "crime/search.h"
#include "locations/locations_state.h"
#include "locations/thornwick_state.h"
#include "magic/casting.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

class Lockpicking : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 20;
    player.stamina = player.stamina_max = 50;
    calendar.clock_hours = 12;
    calendar.clock_minutes = 5;
    world.light = "normal";
  }

  LockpickRecord& hold_simple_lockpick() {
    LockpickRecord& l = *find_by_id(lockpicks, "simple lockpick 1a");
    l.location = "in main hand";
    player.main_hand = "simple lockpick";
    player.main_hand_used = 1;
    return l;
  }

  std::string play_lines(std::string_view room, std::initializer_list<int> dice,
                         std::initializer_list<std::string_view> lines) {
    world.location = std::string(room);
    type({"look"});
    run_until_input_ends([] { run_turn_loop(); });
    screen();
    rolls(dice);
    type(lines);
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }
};

bool has(const std::string& text, std::string_view piece) { return text.find(piece) != std::string::npos; }

TEST_F(Lockpicking, ASimpleLockpickPicksTheStationCabinet) {
  LockpickRecord& pick = hold_simple_lockpick();
  // Time 15, roll 7 + quality 3 against 2 + armour 0, wear 2, timer 0 + 2.
  const std::string text = play_lines("corridor of secrets", {0, 7, 2, 0}, {"pick cabinet", "open cabinet"});
  EXPECT_TRUE(has(text, "2 seconds to pick the lock..\n")) << text;
  EXPECT_TRUE(has(text, "Click! You manage to unlock the cabinet.\n")) << text;
  EXPECT_TRUE(has(text, "Looking closer you see a ")) << text;
  EXPECT_EQ(station_cabinet_lock.lock, 1);
  EXPECT_EQ(pick.durability, 98);
}

TEST_F(Lockpicking, NoLockpickNoPickAndAnUnlockedCabinetSaysSo) {
  std::string text = play_lines("corridor of secrets", {}, {"pick cabinet"});
  EXPECT_TRUE(has(text, "You have no lockpick.\n")) << text;
  hold_simple_lockpick();
  station_cabinet_lock.lock = 1;
  text = play_lines("corridor of secrets", {}, {"pick cabinet"});
  EXPECT_TRUE(has(text, "The cabinet is not locked.\n")) << text;
}

TEST_F(Lockpicking, AWornOutLockpickGivesItsBonusAndSnaps) {
  LockpickRecord& pick = hold_simple_lockpick();
  pick.durability = 2;
  const std::string text = play_lines("corridor of secrets", {0, 0, 2, 0}, {"pick cabinet"});
  EXPECT_TRUE(has(text, "Click! You manage to unlock the cabinet.\n")) << text;  // 0 + 3 against 2
  EXPECT_TRUE(has(text, "Your lockpick has snapped!\n")) << text;
  EXPECT_EQ(pick.location, "nowhere");
  EXPECT_EQ(player.main_hand_used, 0);
}

TEST_F(Lockpicking, TheShadowsLastChargeEndsIt) {
  casting.shadow_helper_charges = 1;
  guilds.mage_rank = 2;
  player.skill_lockpick = 10;
  const std::string text = play_lines("ruintower room1", {0, 0, 0}, {"pick old cellar", "pick old cellar"});
  EXPECT_TRUE(has(text, "The shadow dissipates into the air, you will need to summon another.\n")) << text;
  EXPECT_TRUE(has(text, "You need a lockpick in your main hand to pick the cellar lock.\n")) << text;
  EXPECT_EQ(player.skill_lockpick, 8);
  EXPECT_EQ(casting.shadow_helper_charges, 0);
}

TEST_F(Lockpicking, ARogueCountsHisFullArmourAtTheMausoleum) {
  hold_simple_lockpick();
  player.class_name = "Rogue";
  guilds.rogue_rank = 5;
  player.armour = 4;
  // 9 + 5 + 3 = 17 against 14 + 4.
  std::string text = play_lines("esu trading post - esu cemetry", {0, 9, 0, 0}, {"pick mausoleum"});
  EXPECT_TRUE(has(text, "You fiddle with the mausoleom door but are unable to unlock it.\n")) << text;
  player.class_name = "Traveller";
  player.armour = 2;
  // 9 + 12 / 3 + 3 = 16 against 14 + 2 / 2.
  player.skill_lockpick = 12;
  text = play_lines("esu trading post - esu cemetry", {0, 9, 0, 0}, {"pick mausoleum"});
  EXPECT_TRUE(has(text, "Click! You manage to unlock the mausoleom door.\n")) << text;
  EXPECT_EQ(time_state.mausoleum_door_open, 2);
}

TEST_F(Lockpicking, ARoomTrapIsDisarmedOnlyOnceFound) {
  std::string text = play_lines("second hallway", {}, {"disarm trap"});
  EXPECT_TRUE(has(text, "There are no traps here.\n")) << text;
  search_state.hallway_trap_found = 2;
  // The hallway's own arrival draw, then the minutes, the seconds and the roll.
  text = play_lines("second hallway", {0, 0, 0, 1}, {"disarm trap"});
  EXPECT_TRUE(has(text, "2 seconds to disarm..\n")) << text;
  EXPECT_TRUE(has(text, "You have successfully disarmed the hallway trap.\n")) << text;
  EXPECT_EQ(locations_state.hallway_trap_state, 2);
}

}  // namespace
