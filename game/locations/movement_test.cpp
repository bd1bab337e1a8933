// The movement command's marks on the station, the after-move upkeep and the travel time of a move.
#include <string>
#include <tuple>

#include "character/character_state.h"
#include "crime/burglary.h"
#include "crime/stealth.h"
#include "locations/locations.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using harness::has;

class Movement : public harness::GameTest {
 protected:
  void SetUp() override {
    harness::GameTest::SetUp();
    // Current and maximum start equal at 100, so later figures read directly as losses: 96 health
    // means the move cost 4.
    player.health_max = player.health = 100;
    player.stamina_max = player.stamina = 100;
  }
  // The move as the movement block runs it, from `room`; `words` keeps what the move is recorded by.
  std::string move(std::string_view room, std::string_view line) {
    world.location = std::string(room);
    words = std::string(line);
    // Throws away whatever was printed before the move, so the returned text belongs to this move
    // alone.
    screen();
    move_player(words);
    return screen();
  }
  std::string words;
};

TEST_F(Movement, TheHallwayTrapHurtsOnEveryWayOutUntilDisarmed) {
  // The helper puts the player back in the second hallway each time, so the armed trap is met
  // three times, at 3 health a go: 100, 97, 94, 91.
  for (std::string_view way : {"n", "east", "s"}) {
    const int before = player.health;
    EXPECT_TRUE(has(move("second hallway", way), "spikes fly from the walls"));
    EXPECT_EQ(player.health, before - 3);
  }
  locations_state.hallway_trap_state = 2;
  const int before = player.health;
  move("second hallway", "n");
  EXPECT_EQ(player.health, before);
  EXPECT_EQ(world.location, "third hallway");
}

TEST_F(Movement, ATrapThatKillsLeavesThePlayerWhereHeWasAtZeroHealth) {
  // Exactly the trap's damage, so 3 - 3 lands on 0. The player stays put, yet the room's contents
  // are still listed.
  player.health = 3;
  const std::string shown = move("second hallway", "north");
  EXPECT_EQ(player.health, 0);
  EXPECT_EQ(world.location, "second hallway");
  EXPECT_TRUE(has(shown, "Also here is"));
}

TEST_F(Movement, TheParadoxTrapThrowsThePlayerNorthAndTheMoveCountsAsNorth) {
  move("paradox junction", "w");
  EXPECT_EQ(world.location, "paradox management chamber");
  // move_player takes the words by reference, and the trap rewrites the typed "w" to the direction
  // in which the player was really thrown.
  EXPECT_EQ(words, "north");
  EXPECT_EQ(player.health, 96);
  locations_state.paradox_trap_state = 2;
  move("paradox junction", "west");
  EXPECT_EQ(world.location, "dimension research chamber");
}

TEST_F(Movement, AFailedSneakPastTheParadoxTrapStaysAMoveWest) {
  world.hidden = 2;
  stealth.sneak_failed = "yes";  // as the sneak roll leaves it when the player stumbles
  const std::string shown = move("paradox junction", "w");
  EXPECT_TRUE(has(shown, "You hear a crunch and a rip in the air"));
  EXPECT_TRUE(has(shown, "[Paradox Junction]"));
  EXPECT_EQ(world.location, "paradox junction");
  // Unlike the sprung trap, a stumble leaves the typed word alone and the player in place, so the
  // move is still recorded as west.
  EXPECT_EQ(words, "w");
  EXPECT_EQ(stealth.sneak_failed, "no");
}

TEST_F(Movement, TheTemporalTrapDrainsMoreToTheNorth) {
  // A high countdown keeps stamina regeneration out of the after-move upkeep, so 90 and 50 are the
  // trap's pure drains of 10 and 50.
  locations_state.stamina_regen_countdown = 100;
  move("temporal control room entry", "sw");
  EXPECT_EQ(player.health, 95);
  EXPECT_EQ(player.stamina, 90);
  player.health = player.stamina = 100;
  move("temporal control room entry", "n");
  EXPECT_EQ(player.health, 92);
  EXPECT_EQ(player.stamina, 50);
}

TEST_F(Movement, TheLiftGoesDownOnlyOnceMohrtTrustsThePlayer) {
  // One below the mark: 14 leaves the lift broken and 15 makes it run.
  mohrt.reputation = 14;
  const std::string broken = move("lift nexus 2nd floor", "d");
  EXPECT_EQ(broken, "Broken, maybe an engineer could fix it?\n");
  EXPECT_EQ(locations_state.broken_lift_seen, 1);
  EXPECT_EQ(world.location, "lift nexus 2nd floor");
  mohrt.reputation = 15;
  // The waited time is compared as a difference, so that earlier waits do not count; the ride
  // itself takes 3000 ms.
  const long long before = waited_ms();
  EXPECT_TRUE(has(move("lift nexus 2nd floor", "down"), "The lift moves with barely a whisper nor a sound.\n"));
  EXPECT_EQ(world.location, "lift nexus 3rd floor");
  EXPECT_EQ(waited_ms() - before, 3000);
}

TEST_F(Movement, TheAirlockWaitsForACharacter) {
  const std::string refused = move("airlock", "exit");
  EXPECT_TRUE(has(refused, "Please choose your character & stats.\nAlso here is"));
  EXPECT_EQ(world.location, "airlock");
  character.character_created = 1;
  move("airlock", "exit");
  EXPECT_EQ(world.location, "docking bay");
}

TEST_F(Movement, CorvinSlateBarsThePortalBeforeTheHidingTest) {
  // The player is hidden from the start, yet the first attempt names Corvin Slate, which proves
  // that he is tested first. Once his record's room is "dead", the same hidden player reaches the
  // hiding refusal.
  world.hidden = 2;
  EXPECT_EQ(move("dimensional time portal room", "portal"), "Corvin Slate stands in your way.\n");
  corvin_slate_records.pool[0].room = "dead";
  EXPECT_EQ(move("dimensional time portal room", "go portal"),
            "You need to come out hiding to go through the portal.\n");
}

TEST_F(Movement, TheTrollBlocksTheWayUnlessTheDeveloperHopsPast) {
  CreatureRecord& troll = creature_instance(CreatureFamily::troll, 0, 2);
  // An assertion that stops the test, because everything after it depends on this troll standing
  // in the room the player leaves.
  ASSERT_EQ(troll.room, "chronal safety depths");
  EXPECT_TRUE(has(move("chronal safety depths", "sw"), "The troll blocks your way!\n"));
  EXPECT_EQ(troll.present, 1);
  EXPECT_EQ(world.location, "chronal safety depths");
  world.gm_mode = 1;
  EXPECT_TRUE(has(move("chronal safety depths", "sw"), "You hop past the troll!\n"));
  EXPECT_EQ(troll.room, "nowhere");
  EXPECT_EQ(world.location, "security junction");
}

TEST_F(Movement, LeaveWorksOnlyDuringABurglary) {
  // With no burglary under way "leave" gets no special handling; it runs through the exit tables,
  // matches nothing and ends as a failed move.
  EXPECT_EQ(move("docking bay", "leave"), "You can't move in that direction.\n");
  EXPECT_EQ(locations_state.failed_move, 2);
  burglary.in_burglary = 2;
  // The way back leads to this stored room and not to a neighbour of alley1. The clock starts at
  // 0, so the 10 read below is the price of leaving.
  burglary.burglary_entry_room = "docking bay";
  calendar.clock_minutes = 0;
  EXPECT_TRUE(has(move("alley1", "leave"), "You make your way back to where you started.\n[Docking Bay]"));
  EXPECT_EQ(world.location, "docking bay");
  EXPECT_EQ(calendar.clock_minutes, 10);
  EXPECT_EQ(burglary.in_burglary, 1);
}

TEST_F(Movement, AFailedSneakShowsTheRoomAgainAndCountsAsAMove) {
  world.hidden = 2;
  stealth.sneak_failed = "yes";  // as the sneak roll leaves it when the player stumbles
  const std::string shown = move("docking corridor", "n");
  EXPECT_EQ(world.location, "docking corridor");
  EXPECT_EQ(stealth.sneak_failed, "no");
  EXPECT_TRUE(has(shown, "[Docking Corridor]"));
  EXPECT_TRUE(has(shown, "Also here is"));
  EXPECT_FALSE(has(shown, "You can't move"));
  // The countdown is a mark of the after-move upkeep, which a stumble goes through although the
  // room has not changed.
  EXPECT_EQ(locations_state.stamina_regen_countdown, 1);
}

TEST_F(Movement, HouseWordsOutsideAGardenAreRefusedWithoutAMove) {
  EXPECT_EQ(move("docking bay", "pine door"), "There is no pine door to go into.\n");
  // The house-word branch of move_player returns before the general refusal, so failed_move keeps
  // its value of 1 even though nobody moved.
  EXPECT_EQ(locations_state.failed_move, 1);
}

TEST_F(Movement, WalkingRegeneratesByMoveCountsTwiceAsFastOnTheStation) {
  player.stamina = player.mana = 10;
  // SetUp leaves mana alone, so its ceiling is raised here to give the three gains of 2 room to
  // show.
  player.mana_max = 100;
  player.health = 50;
  int stamina_gains = 0;
  for (int i = 1; i <= 12; ++i) {
    const int before = player.stamina;
    // Odd steps go east from the docking bay and even steps go west from the corridor, making
    // twelve valid moves on the station.
    move(i % 2 ? "docking bay" : "docking corridor", i % 2 ? "e" : "w");
    if (player.stamina > before) ++stamina_gains;
  }
  // Stamina gains 2 on six of the twelve moves, ending at 22, while mana gains 2 on three and ends
  // at 16. Health starts at exactly half of 100, which is enough for its single gain of 2.
  EXPECT_EQ(player.stamina, 10 + 6 * 2);
  EXPECT_EQ(player.mana, 10 + 3 * 2);  // moves 8, 10 and 12
  EXPECT_EQ(player.health, 52);        // the 12th move
  EXPECT_EQ(stamina_gains, 6);
}

TEST_F(Movement, HealthBelowHalfGainsNothingByWalking) {
  // An odd maximum shows the rounding: half of 51 counts as 25, so 24 gains nothing and 25 does.
  // The countdown also stays at 1 for the first call, so the waiting gain is not used up.
  player.health_max = 51;
  player.health = 24;
  locations_state.health_regen_countdown = 1;
  regen_health_on_move();
  EXPECT_EQ(player.health, 24);
  EXPECT_EQ(locations_state.health_regen_countdown, 1);
  player.health = 25;
  regen_health_on_move();
  EXPECT_EQ(player.health, 26);
}

TEST_F(Movement, TheRiddenHorseFollowsAndTires) {
  horses[1].ridden = 2;
  // The last point of stamina, so this one step brings the out-of-stamina line. The horse at index
  // 0 is not ridden and must keep its empty location.
  horses[1].stamina = 1;
  locations_state.inside_building = 1;
  world.location = "village square";
  calendar.clock_minutes = 0;
  rolls({2});
  move_mount_with_player();
  EXPECT_EQ(horses[1].location, "village square");
  EXPECT_EQ(horses[0].location, "");
  EXPECT_EQ(screen(),
            "Your horse whinnies quietly as you ride along.\nYour horse is out of stamina, it moves slower.\n");
  EXPECT_EQ(calendar.clock_minutes, 2);
}

struct ChargeCase {
  std::string_view zone;
  int inside;
  // Takes the same values as locations_state.movement_speed, from 1 on foot up to 3 in these
  // cases.
  int speed;
  int minutes;
};

TEST_F(Movement, TravelMinutesByPlaceAndSpeed) {
  // Each row differs from a neighbour in one thing where possible: on the Thornwick route at speed
  // 1, changing inside from 1 to 2 lowers the charge from 16 to 11, and speed 2 instead of 1
  // lowers it from 16 to 10.
  constexpr ChargeCase cases[] = {
      {"thornwick caravan route", 1, 1, 16},
      {"thornwick caravan route", 1, 2, 10},
      {"tenate-alysi caravan route", 1, 3, 6},
      {"thornwick caravan route", 2, 1, 11},
      {"western woods", 1, 1, 6},
      {"western woods", 1, 3, 3},
      {"space station 1st floor", 2, 3, 1},
      {"western woods", 5, 1, 0},
  };
  for (const ChargeCase& c : cases) {
    world.zone = std::string(c.zone);
    locations_state.inside_building = c.inside;
    locations_state.movement_speed = c.speed;
    calendar.clock_minutes = 0;
    charge_travel_time();
    EXPECT_EQ(calendar.clock_minutes, c.minutes) << c.zone << " " << c.inside << " " << c.speed;
    // The clock is not reset before this second charge, so finding the same minutes again proves
    // that a failed move added none. The flag goes back to 1 afterwards, or the next row would not
    // be charged.
    locations_state.failed_move = 2;
    charge_travel_time();
    EXPECT_EQ(calendar.clock_minutes, c.minutes) << "a failed move costs nothing";
    locations_state.failed_move = 1;
  }
  world.gm_mode = 1;
  charge_travel_time();
  EXPECT_EQ(calendar.clock_minutes, 0);
}

TEST_F(Movement, ARouteStepNarratesAndWaitsBySpeed) {
  world.zone = "thornwick caravan route";
  // Followed through the whole test: three route steps take it from 5 to 4, 3 and 2, and the last
  // step, in the western woods, must leave it at 2.
  player.skill_parry_learning = 5;
  rolls({3});
  travel_delay();
  EXPECT_EQ(screen(), "Wheel ruts mark the ancient caravan path.....\n");
  EXPECT_EQ(waited_ms(), 4000);
  EXPECT_EQ(player.skill_parry_learning, 4) << "each route step drains the loads by 1";

  locations_state.movement_speed = 2;
  travel_delay();
  EXPECT_EQ(screen(), "...\n");

  locations_state.movement_speed = 3;
  horses[0].ridden = 2;
  // A ridden horse with no stamina left costs extra time, and the clock set to 0 below shows it as
  // 2 minutes.
  horses[0].stamina = 0;
  calendar.clock_minutes = 0;
  rolls({7});
  travel_delay();
  EXPECT_EQ(screen(), "You follow the winding caravan road atop your horse....\n");
  EXPECT_EQ(calendar.clock_minutes, 2);

  world.zone = "western woods";
  travel_delay();
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(player.skill_parry_learning, 2) << "off the routes nothing drains";
}

TEST_F(Movement, AGatePassageRefundsRouteMinutes) {
  // The refund shrinks as speed rises, so from 20 minutes the clock falls to 10, 14 and 16.
  for (auto [speed, refund] : {std::pair{1, 10}, {2, 6}, {3, 4}}) {
    locations_state.movement_speed = speed;
    calendar.clock_minutes = 20;
    refund_route_travel_time();
    EXPECT_EQ(calendar.clock_minutes, 20 - refund);
  }
}

TEST_F(Movement, LookShowsTheRoomOnceOrNothingForAnUnknownKey) {
  world.location = "observation area";
  show_current_room();
  const std::string shown = screen();
  // The first and the last position of the heading coincide when it is printed once; a second
  // showing would pull them apart.
  EXPECT_EQ(shown.find("[Observation Area]"), shown.rfind("[Observation Area]"));
  EXPECT_TRUE(has(shown, "Mohrt"));
  EXPECT_EQ(mohrt.npc_room, "observation area");
  // Room keys are case-sensitive: the capital O alone makes this an unknown room, for which
  // nothing is printed.
  world.location = "Observation area";
  show_current_room();
  EXPECT_EQ(screen(), "");
  world.location = "nowhere";
  show_current_room();
  EXPECT_EQ(screen(), "");
}

TEST_F(Movement, ThePortalAsksAndADeclineChangesOnlyTheRespawnTown) {
  // The capital letter matters. "Yes" is taken as a decline, while the next test goes through with
  // "yes".
  type({"Yes"});
  world.location = "dimensional time portal room";
  through_portal_1();
  EXPECT_TRUE(has(screen(), "You decide not to proceed through the portal for now.\n"));
  // The respawn town changes although the player declined, whereas the year still reads 3500.
  EXPECT_EQ(locations_state.respawn_stable_index, 2);
  EXPECT_EQ(calendar.year_number, 3500);
}

TEST_F(Movement, ThePortalHealsToHalfAndTakesTheBlessingBack) {
  // Each entry is health before, maximum and health after. Below half, the result is the
  // rounded-down half plus 2: 30 gives 15 + 2 = 17, and 31 gives 17 too. A player at exactly half,
  // 15 of 30, stays at 15.
  for (auto [health, max, after] : {std::tuple{5, 30, 17}, {15, 30, 15}, {3, 31, 17}}) {
    player.health = health;
    player.health_max = max;
    // Strength and the blessing are set again on each pass, because going through takes the
    // blessing's 2 points back, from 12 to 10.
    player.strength = 12;
    locations_state.research_chamber_blessing = 1;
    type({"yes"});
    through_portal_1();
    EXPECT_EQ(player.health, after);
    EXPECT_EQ(player.strength, 10);
    EXPECT_EQ(calendar.clock_hours, 12);
    EXPECT_EQ(world.bleeding_level, 7);
    EXPECT_EQ(world.location, "the new dimension");
    EXPECT_EQ(locations_state.map_reset_pending, 1);
  }
}

}  // namespace
