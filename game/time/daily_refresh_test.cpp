// The daily refresh: its order, forage regrowth, mounts fetched back to the stables, calmer townsfolk and the passes.
#include "time/daily_refresh.h"

#include "locations/locations_state.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Sets up world records by hand, runs do_daily_refresh one or more times and checks what a change
// of day does to them. The tests write straight into the global records and read the same records
// back, so what one refresh leaves behind is the start of the next. Random results are queued with
// rolls before the refresh, and printed text is read with screen afterwards. Several states in
// these records are held as 2 for on and 1 for off.
class DailyRefreshTest : public harness::GameTest {};

TEST_F(DailyRefreshTest, ForageRegrowsTwoADayUpToItsMaximum) {
  ForageAreaRecord* route = find_forage_area("thornwick caravan route");
  ForageAreaRecord* castle = find_forage_area("town of orlan - castle");
  ASSERT_NE(route, nullptr);
  ASSERT_NE(castle, nullptr);
  route->forage_left = 1;
  castle->forage_left = 1;
  std::vector<int> days;
  for (int day = 0; day < 3; ++day) {
    do_daily_refresh();
    days.push_back(route->forage_left);
  }
  // Each day adds two, and the last step from 5 stops at 6 instead of 7. The castle also starts at
  // 1 but ends at 4, so the ceiling belongs to the area.
  EXPECT_EQ(days, (std::vector<int>{3, 5, 6}));
  EXPECT_EQ(castle->forage_left, 4);
}

TEST_F(DailyRefreshTest, AHorseLeftBehindIsFetchedOnTheThirdDayAway) {
  HorseRecord& horse = horses[0];
  horse.owned = 2;
  horse.stabled = 1;
  horse.location = "alysi village - market";
  horse.stamina = 100;
  world.location = "alysi village - east entrance";
  do_daily_refresh();
  // The count stands at 1 while a mount is not away, so the first day apart makes it 2 and the
  // second refresh fetches the horse.
  EXPECT_EQ(horse.days_away, 2);
  do_daily_refresh();
  EXPECT_EQ(horse.stabled, 2);
  EXPECT_EQ(horse.stamina, 40);
  EXPECT_EQ(horse.days_away, 1);
  EXPECT_EQ(horse.stable_fee, 1 + 100 + 30);
  EXPECT_EQ(horse.location, "alysi village - market") << "no respawn town known yet";
  horse.stabled = 1;
  horse.days_away = 3;
  // With days_away set to 3 and a stable index known, a single refresh both fetches the horse and
  // moves it; the fee grows by another 130, to 261.
  locations_state.respawn_stable_index = 9;
  do_daily_refresh();
  EXPECT_EQ(horse.location, "at alysi stables");
  EXPECT_EQ(horse.stable_fee, 1 + 100 + 30 + 100 + 30);
  for (int day = 0; day < 30; ++day) do_daily_refresh();
  EXPECT_EQ(horse.stable_fee, 450);
}

TEST_F(DailyRefreshTest, ARiddenHorseOrAWagonAtAFarmStableNeverCountsDaysAway) {
  horses[1].owned = 2;
  horses[1].location = "yarom village - market";
  world.location = "yarom village - market";
  farmer_wagons[0].owned = 2;
  farmer_wagons[0].location = "esora farm stable";
  // The horse shares the player's location and the wagon stands at a farm stable elsewhere, so
  // five days leave both counts at 1.
  for (int day = 0; day < 5; ++day) do_daily_refresh();
  EXPECT_EQ(horses[1].days_away, 1);
  EXPECT_EQ(farmer_wagons[0].days_away, 1);
  EXPECT_EQ(farmer_wagons[0].stabled, 1);
}

TEST_F(DailyRefreshTest, TownsfolkCalmDownByTheirKind) {
  TownsfolkRecord* boy = nullptr;
  TownsfolkRecord* elder = nullptr;
  for (TownsfolkRecord& person : townsfolk) {
    if (person.townsfolk_kind == "teenage boy") boy = &person;
    if (person.townsfolk_kind == "elderly male villager") elder = &person;
  }
  ASSERT_NE(boy, nullptr);
  ASSERT_NE(elder, nullptr);
  boy->alertness = 5;
  elder->alertness = 5;
  elder->times_studied = 9;
  do_daily_refresh();
  EXPECT_EQ(boy->alertness, 5);
  EXPECT_EQ(elder->alertness, 1);
  EXPECT_EQ(elder->times_studied, 3);
}

TEST_F(DailyRefreshTest, TheOrderOfTheDay) {
  world.gm_mode = 1;
  route_passes.thornwick_route_pass = 2;
  route_passes.orlan_route_pass = 2;
  locations_state.mausoleum_door_open = 2;
  god_ele.skill_boost_active = 2;
  god_ele.skill_boost_amount = 7;
  player.skill_hiding = 10;
  player.skill_sneak = 10;
  player.gender = "male";
  // One drift roll for Thornwick, then two for each of the eight towns, then one for the market walk.
  for (int i = 0; i < 17; ++i) rolls({i});
  // The 1 is the eighteenth and last roll used. The 12345 is a marker that must still be queued at
  // the end, which catches a refresh that draws too many rolls or too few.
  rolls({1, 12345});
  do_daily_refresh();
  EXPECT_EQ(screen(), "DAILY REFRESH\n");
  EXPECT_EQ(platform::queued_rolls(), 1);
  EXPECT_EQ(player.skill_hiding, 7);
  EXPECT_EQ(player.skill_sneak, 7);
  EXPECT_EQ(god_ele.skill_boost_active, 1);
  EXPECT_EQ(prayer_turn_undead.prayer_uses, 5);
  EXPECT_EQ(prayer_banish_undead.prayer_uses, 3);
  EXPECT_EQ(prayer_destroy_undead.prayer_uses, 2);
  EXPECT_EQ(route_passes.thornwick_route_pass, 1);
  EXPECT_EQ(route_passes.orlan_route_pass, 1);
  EXPECT_EQ(locations_state.mausoleum_door_open, 1);
  EXPECT_EQ(dragon.npc_room, "nowhere");
}

}  // namespace
