// The learning-load drain, the soul-buff and prayer countdowns, and the mausoleum door's closing.
#include "time/upkeep.h"

#include "character/soul_powers.h"
#include "locations/locations_state.h"
#include "magic/religion.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/clock.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"
#include "world/skill_table.h"

namespace {

// Adds a way to reach the upkeep through the clock itself, as well as by direct calls.
class UpkeepTest : public harness::GameTest {
 protected:
  // Sixty extra seconds make advance_clock() carry into a new minute, which runs the per-minute
  // countdowns.
  void minute_carry() {
    calendar.clock_seconds += 60;
    advance_clock();
  }
};

TEST_F(UpkeepTest, LearningLoadsDrainToZeroButFishingIsLeft) {
  player.skill_parry_learning = 2;
  player.skill_woodcrafting_learning = 100;
  player.skill_fishing_learning = 50;
  // The load of 2 is smaller than the step of 3 and must stop at 0 instead of going negative.
  tick_cooldowns(3);
  EXPECT_EQ(player.skill_parry_learning, 0);
  EXPECT_EQ(player.skill_woodcrafting_learning, 97);
  EXPECT_EQ(player.skill_fishing_learning, 50);
}

TEST_F(UpkeepTest, SoulBuffsRunDownAtTheirOwnPace) {
  souls.soul_combat_countdown = 5;
  souls.soul_stabber_countdown = 5;
  souls.soul_eyes_countdown = 1;
  minute_carry();
  // Listed twice among the minute buffs, the stabber falls from 5 to 3 while combat falls only to
  // 4.
  EXPECT_EQ(souls.soul_stabber_countdown, 3);
  EXPECT_EQ(souls.soul_combat_countdown, 4);
  minute_carry();
  EXPECT_EQ(souls.soul_stabber_countdown, 1);
  minute_carry();
  minute_carry();
  // Combat needs four minutes to go from 5 to 1.
  EXPECT_EQ(souls.soul_combat_countdown, 1);
  // A buff that begins at 1 is idle and stays there.
  EXPECT_EQ(souls.soul_eyes_countdown, 1);
  souls.soul_thief_countdown = 2;
  expire_soul_buffs();
  EXPECT_EQ(souls.soul_thief_countdown, 1);
}

TEST_F(UpkeepTest, TheOpulentusPrayerEndsAtItsSecondTick) {
  god_opulentus.field_prayer_active = 2;
  god_opulentus.prayer_turns = 3;
  religion.appraisal_boost_amount = 4;
  player.skill_appraisal = 24;
  // The first tick, from 3 to 2, prints nothing.
  expire_prayers();
  EXPECT_EQ(screen(), "");
  // The second tick comes through the clock, which shows that a new minute also runs the prayers.
  minute_carry();
  EXPECT_EQ(screen(), "\nYour Opulentus prayer has ended.\n");
  EXPECT_EQ(god_opulentus.field_prayer_active, 1);
  // The lent 4 points are taken back from 24.
  EXPECT_EQ(player.skill_appraisal, 20);
}

TEST_F(UpkeepTest, TheEliyentPrayerTakesBackByTheRankAtItsEnd) {
  god_eliyent.field_prayer_active = 2;
  god_eliyent.prayer_turns = 2;
  religion.eliyent_skill_amount = 3;
  // At this rank earth loses 6, twice the stored amount of 3, while the other four skills lose 3.
  guilds.cleric_rank = 15;
  player.skill_earth = player.skill_fire = player.skill_shadow = player.skill_wind = player.skill_spirit = 10;
  expire_prayers();
  EXPECT_EQ(screen(), "\nYour Eliyent prayer has ended.\n");
  EXPECT_EQ(player.skill_earth, 4);
  EXPECT_EQ(player.skill_fire, 7);
  EXPECT_EQ(player.skill_shadow, 7);
  EXPECT_EQ(player.skill_wind, 7);
  EXPECT_EQ(player.skill_spirit, 7);
}

TEST_F(UpkeepTest, TheMausoleumDoorClosesAtTheSecondHourAfterOpening) {
  calendar.clock_hours = 10;
  calendar.clock_minutes = 20;
  locations_state.mausoleum_door_open = 2;
  world.location = "esu trading post - esu cemetry";
  // Sixty minutes make the next clock step carry into a new hour. The door survives this first
  // one, as its countdown only drops to 1.
  calendar.clock_minutes = 60;
  advance_clock();
  EXPECT_EQ(locations_state.mausoleum_door_open, 2);
  // Empties the screen so that the closing line must come from the second hour.
  screen();
  calendar.clock_minutes = 60;
  advance_clock();
  EXPECT_EQ(calendar.clock_hours, 12);
  EXPECT_EQ(locations_state.mausoleum_door_open, 1);
  EXPECT_NE(screen().find("\nThe mausoleum door creaks closed and you hear an low click from it.\n"),
            std::string::npos);
  // Back at its starting value, ready for the next opening.
  EXPECT_EQ(locations_state.mausoleum_close_countdown, 2);
}

}  // namespace
