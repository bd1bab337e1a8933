// Whole turns through the start area: the walk to Thornwick by both roads, refusals, darkness, looks and the ferry.
#include <string>

#include "character/character_state.h"
#include "locations/locations.h"
#include "mapper_link/room_file.h"
#include "platform/files.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "text/colours.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Tests begin either by calling a room function or by writing world.location directly, then feed
// typed lines to the real turn loop. State lasts from one play_turns call to the next within a
// test, and screen() hands over only the text printed since it was last called, so a bare screen()
// throws away what came before.
class RoomsStartArea : public harness::GameTest {
 protected:
  void SetUp() override {
    harness::GameTest::SetUp();
    player.health_max = player.health = 100;
    player.stamina_max = player.stamina = 100;
    character.character_created = 1;
  }

  // Plays whole turns until the typed lines run out.
  void play_turns(std::initializer_list<std::string_view> lines) {
    // Answers to questions come from the same queue as commands. A question that is not asked, or
    // an extra one, shifts the meaning of the lines after it.
    type(lines);
    run_until_input_ends([] { run_turn_loop(); });
  }

  // Minutes since midnight, so 3:05 gives 185. The value falls back at midnight, so two readings
  // can be compared only within one day.
  int total_minutes() const { return calendar.clock_hours * 60 + calendar.clock_minutes; }
};

// The mapper records a move by the words it ended with: the paradox trap's throw counts as north, and the
// portal's answer stands in place of the typed word.
TEST_F(RoomsStartArea, TheMapperRecordsTheTrapsThrowAsNorthAndThePortalByItsAnswer) {
  world.light = "normal";
  world.location = "paradox junction";
  // Emptied just before the move, so that the file has to begin with the move under test.
  reset_room_file();
  play_turns({"w"});
  EXPECT_EQ(world.location, "paradox management chamber");
  // A missing file turns into an empty string, which fails the check below instead of breaking off
  // the test.
  const std::string thrown = platform::read_file(std::string(room_file_name)).value_or("");
  EXPECT_TRUE(thrown.starts_with(">north\n")) << thrown;
  world.location = "dimensional time portal room";
  corvin_slate_records.pool[0].room = "dead";
  reset_room_file();
  // The "no" answers the portal's question, so the player stays where he is, yet the mapper still
  // gets an entry, headed by the answer.
  play_turns({"portal", "no"});
  EXPECT_EQ(world.location, "dimensional time portal room");
  const std::string declined = platform::read_file(std::string(room_file_name)).value_or("");
  EXPECT_TRUE(declined.starts_with(">no\n")) << declined;
}

TEST_F(RoomsStartArea, TheLongRoadLeadsFromTheAirlockThroughTheStationToTheVillageSquare) {
  mohrt.reputation = 15;                                         // the lift goes down
  creature_instance(CreatureFamily::troll, 0, 2).room = "dead";  // the way past the safety depths is free
  corvin_slate_records.pool[0].room = "dead";
  creature_instance(CreatureFamily::ork, 0, 4).room = "dead";    // no ambush in the research chamber
  creature_instance(CreatureFamily::troll, 0, 0).room = "dead";  // nor fights with the two ready trolls
  creature_instance(CreatureFamily::troll, 0, 1).room = "dead";
  world.light = "normal";
  room_airlock();
  screen();
  // The script is a single chain: the lift is entered, ridden down with two "d" lines and left
  // with "exit", and the last three lines enter the portal, agree to the crossing and move on from
  // its narration. One refused move on the way would leave the rest of the lines playing in the
  // wrong rooms.
  play_turns({"exit", "e",    "e", "e", "e",  "e", "e", "se", "s",  "sw", "w", "s",      "s",   "lift",    "d",
              "d",    "exit", "n", "n", "ne", "n", "w", "w",  "sw", "e",  "e", "portal", "yes", "continue"});
  const std::string shown = screen();
  EXPECT_EQ(world.location, "village square");
  EXPECT_NE(shown.find("[Docking Bay]"), std::string::npos);
  EXPECT_NE(shown.find("The lift moves with barely a whisper nor a sound.\n"), std::string::npos);
  EXPECT_NE(shown.find("[Dimensional Time Portal Room]"), std::string::npos);
  EXPECT_NE(shown.find("Do you wish to continue, yes or no?\n>"), std::string::npos);
  EXPECT_NE(shown.find("[The New Dimension]"), std::string::npos);
  EXPECT_NE(shown.find("All your equipment and most of your money were lost during the dimensional travel!\n"),
            std::string::npos);
  EXPECT_NE(shown.find("Welcome to Thornwick Village, your map has been reset.\n"), std::string::npos);
  EXPECT_NE(shown.find("[Thornwick Village - Village Square]"), std::string::npos);
  EXPECT_EQ(calendar.year_number, 950);
  EXPECT_EQ(locations_state.respawn_stable_index, 2);
  EXPECT_EQ(locations_state.on_space_station, 1);
  // Together with the welcome line above, the 0 shows that the map reset has been carried out and
  // is no longer waiting.
  EXPECT_EQ(locations_state.map_reset_pending, 0);
}

TEST_F(RoomsStartArea, SkipInTheAirlockTakesTheShortRoadWithTheTwoWordsOfPower) {
  room_airlock();
  screen();
  // No "yes" is typed, because the short road must not ask the portal's question; the check on "Do
  // you wish to continue" below holds it to that.
  play_turns({"skip", "continue"});
  const std::string shown = screen();
  EXPECT_EQ(world.location, "village square");
  EXPECT_NE(shown.find("Skipping the starter stage...\n"), std::string::npos);
  EXPECT_EQ(shown.find("Do you wish to continue"), std::string::npos);
  EXPECT_NE(shown.find("Since you skipped you automatically gain the power words ignis and elent.\n"),
            std::string::npos);
  EXPECT_EQ(locations_state.skipped_starter_area, 1);
  EXPECT_NE(shown.find("[The New Dimension]"), std::string::npos);
  EXPECT_NE(shown.find("Welcome to Thornwick Village, your map has been reset.\n"), std::string::npos);
  // The crossing narration waits its 93 seconds, not slept.
  EXPECT_GE(waited_ms(), 93000);
}

TEST_F(RoomsStartArea, ANewGameWalksFromTheAirlockToTheVillageSquare) {
  // A middle-aged dragonkin with twenty points on constitution, then the airlock.
  type({"1", "Rhaz", "Ember", "1", "6", "41", "28", "10", "7", "1", "12", "7"});
  // These go into the queue behind the creation answers above, one line for each "3".
  for (int i = 0; i < 12; ++i) type("3");
  const auto game = play({"w", "reset", "skip", "continue", "look", "end", "yes"});
  const std::string& shown = game.transcript;
  // Each search starts where the one before it matched, so the finds prove the order of events as
  // well as their presence. A failed find gives npos, and a search from npos fails as well, so a
  // gap early in the chain shows in the later positions too.
  const auto airlock = shown.find("[Airlock]");
  const auto refused = shown.find("You can't move in that direction.\n", airlock);
  const auto skipped = shown.find("Skipping the starter stage...\n", refused);
  const auto square = shown.find("[Thornwick Village - Village Square]", skipped);
  ASSERT_NE(airlock, std::string::npos);
  EXPECT_NE(refused, std::string::npos);
  EXPECT_NE(
      shown.find("The reset technology is currently out of order, you will have to start a new game to reset your "
                 "stats.\n",
                 refused),
      std::string::npos);
  ASSERT_NE(skipped, std::string::npos);
  // Has to stop the test here: npos + 1 wraps round to 0, and the last search would then run from
  // the start of the transcript.
  ASSERT_NE(square, std::string::npos);
  EXPECT_NE(shown.find("Welcome to Thornwick Village, your map has been reset.\n", skipped), std::string::npos);
  // The first heading comes from the arrival, so a second one after it has to come from the typed
  // "look".
  EXPECT_NE(shown.find("[Thornwick Village - Village Square]", square + 1), std::string::npos);
}

TEST_F(RoomsStartArea, ARefusedDirectionChargesNoTimeAndLeavesTheRoomAsItWas) {
  room_docking_bay();
  screen();
  // With no lines queued the loop still does its work up to the first prompt. Whatever that does
  // to the clock is over before the starting time is read.
  play_turns({});
  const int before = total_minutes();
  play_turns({"n", "look"});
  const std::string shown = screen();
  EXPECT_NE(shown.find("You can't move in that direction.\n"), std::string::npos);
  EXPECT_NE(console.text_in(colour_code_to_attribute("lr")).find("You can't move in that direction.\n"),
            std::string::npos);
  EXPECT_EQ(world.location, "docking bay");
  EXPECT_EQ(total_minutes(), before);
}

TEST_F(RoomsStartArea, AnIndoorMoveCostsOneMinute) {
  room_docking_bay();
  play_turns({});
  const int before = total_minutes();
  // The total over both lines is one minute, so the move is charged and the look is free.
  play_turns({"e", "look"});
  EXPECT_EQ(world.location, "docking corridor");
  EXPECT_EQ(total_minutes(), before + 1);
}

TEST_F(RoomsStartArea, ADarkRoomWithoutLightShowsNothingButStillRollsItsArrivals) {
  world.location = "lift nexus 3rd floor";
  world.light = "none";
  play_turns({});  // the first turn draws the day's weather
  // The third floor's ambush roll 0, then the temporal corridor: the ork roll 1, floor, health, jitter, line.
  rolls({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  play_turns({"exit", "n"});
  const std::string shown = screen();
  // The heading still appears in the dark, while the description and the exits are replaced. This
  // text belongs to the room outside the lift; the ork arrives one move later, in the temporal
  // corridor, where its arrival line is printed although that room is dark too.
  EXPECT_NE(shown.find("[Outside Lift Nexus 3rd Floor]\nIt is really dark in this area, you can not see a thing.\n"
                       "<Exits: You can't see>\nAlso here is nothing.\n"),
            std::string::npos);
  EXPECT_NE(console.text_in(colour_code_to_attribute("e")).find("You can't see"), std::string::npos);
  EXPECT_NE(shown.find("A deep grunt and the clang of metal, a space ork stomps into view, choppa raised.\n"),
            std::string::npos);
  EXPECT_EQ(creature_instance(CreatureFamily::ork, 0, 0).room, "temporal corridor");
}

TEST_F(RoomsStartArea, LookRollsTheArrivalsAgain) {
  room_western_corridor();
  play_turns({});  // the first turn draws the day's weather
  // Drops the text of entering the corridor, so that the two arrivals counted below can come only
  // from the two looks.
  screen();
  // Each look: the rat roll 1, the readiness floor, health, five jitters and the line.
  rolls({1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
  play_turns({"look", "look"});
  const std::string shown = screen();
  const std::string arrival = "A metallic clang echoes as a space rat scuttles from a vent, eyes glowing!\n";
  const auto first = shown.find(arrival);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(shown.find(arrival, first + 1), std::string::npos);
  // Two rats in the listing show that the second arrival brought another rat and did not move the
  // first one again.
  EXPECT_NE(shown.find("Also here is, a space rat, a space rat."), std::string::npos);
}

TEST_F(RoomsStartArea, TheFerryVoyageWaitsItsStagesInOrder) {
  world.location = "room3";
  world.light = "normal";
  play_turns({"go ferry"});
  const std::string shown = screen();
  const auto boarding = shown.find("You climb aboard the mystical ferry");
  const auto singing = shown.find("singing");
  const auto test_line = shown.find("function in a thread\n");
  const auto sighting = shown.find("glittering sand");
  const auto landing = shown.find(
      "With a bump the ferry stops, you have arrived at the far shoreline.\n"
      "Do you want to exit the ferry?\n<Exits: exit, stay>\n");
  // Asserting the last stage is enough for the chain below. An earlier stage that is missing has
  // position npos, which is greater than any real position, so the comparison with the stage after
  // it fails.
  ASSERT_NE(landing, std::string::npos);
  EXPECT_LT(boarding, singing);
  EXPECT_LT(singing, test_line);
  EXPECT_LT(test_line, sighting);
  EXPECT_LT(sighting, landing);
  EXPECT_EQ(world.location, "mystical ferry");
  // The three waits make 30000 ms. They are added to a counter and not slept through, so the test
  // itself runs without the delay.
  EXPECT_GE(waited_ms(), 5000 + 10000 + 15000);

  // The counter keeps growing through the test, so the return leg is measured as a difference,
  // which must come to at least 33000 ms.
  const long long before_stay = waited_ms();
  play_turns({"stay"});
  const std::string stayed = screen();
  // The boarding text belongs to the first leg, already taken by the earlier screen(). Seeing it
  // again would mean that "stay" had started the voyage from its beginning.
  EXPECT_EQ(stayed.find("You climb aboard"), std::string::npos);
  EXPECT_NE(stayed.find("You stay on the ferry. It soon starts to move again, drifting into the thick mist.\n"),
            std::string::npos);
  EXPECT_EQ(stayed.find("function in a thread"), std::string::npos);
  EXPECT_NE(stayed.find("unknown shore with glistening black sand.\n<Exits: exit, stay>\n"), std::string::npos);
  EXPECT_EQ(world.location, "mystical ferry return");
  EXPECT_GE(waited_ms() - before_stay, 3000 + 5000 + 10000 + 15000);
}

}  // namespace
