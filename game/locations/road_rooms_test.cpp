// The caravan roads: every route row walked and room reached, gates by the hour, refusals, night and meadow.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "crime/crime.h"
#include "crime/stealth.h"
#include "locations/exits.h"
#include "locations/gate_guards.h"
#include "locations/locations.h"
#include "locations/locations_state.h"
#include "locations/road_hooks.h"
#include "locations/room_model.h"
#include "locations/room_test_support.h"
#include "locations/route_checks.h"
#include "mapper_link/mapper_link.h"
#include "platform/dice.h"
#include "shell/shell_state.h"
#include "tests/harness/game_test.h"
#include "time/daily_refresh.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/trade_state.h"

namespace {

using room_text::exits_line;
using room_text::has;
using room_text::split;
using room_text::title_line;
using room_text::title_of;

// road_room compares a row's zone with these names as whole strings, so the spelling must match
// the rows exactly. A zone left out here drops its rooms from the sweeps that go through
// road_rooms, and the count of 417 below is what notices it.
constexpr std::array<std::string_view, 8> road_zones{"thornwick caravan route",    "tenate caravan route",
                                                     "orlan caravan route",        "orlan-yarom caravan route",
                                                     "yarom caravan route",        "orlan-dengin caravan route",
                                                     "tenate-esora caravan route", "tenate-alysi caravan route"};

bool road_room(const RoomRow& row) {
  return std::find(road_zones.begin(), road_zones.end(), row.zone) != road_zones.end();
}

std::vector<const RoomRow*> road_rooms() { return room_text::rooms_where(road_room); }

// The list holds pointers into the exit tables, not copies, so the tables have to outlive it.
// Going through exit_tables means that a new route row joins the sweeps below without being named
// in this file.
std::vector<const ExitRow*> route_rows() {
  std::vector<const ExitRow*> rows;
  for (const auto& table : exit_tables(Mover::routes))
    for (const ExitRow& row : table) rows.push_back(&row);
  return rows;
}

// Held as a string_view, so the tests wrap it in std::string where they join it to a reason: a
// refused move prints its reason first and this line after it.
constexpr std::string_view no_way = "You can't move in that direction.\n";

// The fixture starts from a player whom neither the hour nor a missing pass holds up. Noon lies
// outside the night encounter and the closed hours of the gates, and a pass value of 2 lets the
// player through where 1 brings the demand for the fee. Tests about refusals change just the value
// they need.
class RoadRooms : public room_text::RoomTest {
 protected:
  // The base set-up runs first, so that the hour and the passes written here are what the test
  // body finds.
  void SetUp() override {
    GameTest::SetUp();
    calendar.clock_hours = 12;
    route_passes.thornwick_route_pass = 2;
    route_passes.esu_route_pass = 2;
    route_passes.tenate_route_pass = 2;
    route_passes.orlan_route_pass = 2;
  }
};

// The title has to stand at position 0, so a room that prints anything ahead of it fails, even if
// the title follows. The fixed count makes a lost or added road row show up, which the loop alone
// would not do.
TEST_F(RoadRooms, ThereAre417RoomsAndEachShowsItsTitleExitsAndPlace) {
  const auto rooms = road_rooms();
  EXPECT_EQ(rooms.size(), 417u);
  for (const RoomRow* row : rooms) {
    const std::string text = show(row->key);
    EXPECT_EQ(text.find(title_line(title_of(*row))), 0u) << row->key << "\n" << text;
    EXPECT_TRUE(has(text, exits_line(row->exits))) << row->key << "\n" << text;
    EXPECT_EQ(world.location, row->key);
    EXPECT_EQ(world.zone, row->zone);
    // Mirrors register_row_exits: an empty registered list falls back to the printed exits. There
    // is no allowance here for the "-" mark, which registers nothing, so a road row using it would
    // need its own case.
    const std::vector<std::string> registered = split(row->registered.empty() ? row->exits : row->registered, ", ");
    EXPECT_EQ(mapper_link.registered_exits, registered) << row->key;
  }
}

// The words of a row are alternatives split at "|", and a direction is typed in its short form
// too, so one row can be walked several times. Each walk names its own starting room, so it does
// not depend on where the last one ended.
TEST_F(RoadRooms, EveryRouteRowLeadsToItsRoomByBothWordForms) {
  int walked = 0;
  for (const ExitRow* way : route_rows()) {
    const RoomRow* to = find_room(way->destination);
    // Rows without a destination, or with one that has no RoomRow, are passed over, since the
    // expected title and exits are read from that row.
    if (way->destination.empty() || !to) continue;
    for (const std::string& word : split(way->words, "|")) {
      std::vector<std::string> lines{word};
      // An empty short form means the word has none, as for a word that is no direction, and then
      // the full word alone is tried.
      if (!short_direction(word).empty()) lines.emplace_back(short_direction(word));
      for (const std::string& line : lines) {
        reset_vast_meadow();  // an earlier entry may have flooded it; the flood has its own test
        const std::string text = move(way->room, line);
        EXPECT_EQ(world.location, way->destination) << way->room << " / " << line << "\n" << text;
        EXPECT_TRUE(has(text, title_line(title_of(*to)))) << way->room << " / " << line << "\n" << text;
        EXPECT_TRUE(has(text, exits_line(to->exits))) << way->room << " / " << line;
        EXPECT_FALSE(has(text, no_way)) << way->room << " / " << line;
        ++walked;
      }
    }
  }
  // Counts typed lines rather than rows. The floor keeps the test from passing with little done,
  // should the skip above begin to swallow most rows.
  EXPECT_GT(walked, 1600);
}

// Rooms that no way of any mover enters: they are built, but the map leaves them without a way in.
const std::set<std::string_view> unreachable{
    "orlan caravan route - sweeping plains",         "orlan caravan route - southeastern expanses",
    "orlan caravan route - eastern expanses",        "orlan caravan route - rolling plains",
    "orlan caravan route - coastal approach",        "orlan caravan route - verdant sweep",
    "orlan caravan route - southern fields",         "orlan caravan route - wide sweep",
    "tenate-esora caravan route - grassland branch", "tenate-esora caravan route - northern plains",
    "tenate-esora caravan route - meadow crest"};

// The comparison works both ways: a room that loses its last way in fails, and so does a listed
// room that gains one. A new way into such a room therefore means taking its key off the
// unreachable list.
TEST_F(RoadRooms, EveryRoadRoomIsReachedFromTheEdgeOfTheWoods) {
  const auto seen = room_text::rooms_reached({"edge of thornwick woods"}, {Mover::routes});
  for (const RoomRow* row : road_rooms())
    EXPECT_EQ(seen.contains(row->key), !unreachable.contains(row->key)) << row->key;
}

// The printed exits and the rows were written apart; every printed way has a row of some mover, but for these.
TEST_F(RoadRooms, EveryPrintedWayHasARow) {
  // Pairs of room key and printed exit name. The check below is an equality, so when one of these
  // road exits gets a row its pair has to go from the list as well.
  const std::set<std::pair<std::string_view, std::string_view>> without_row{
      {"southeastern path", "south"},
      {"orlan caravan route - verdant sweep", "south"},
      {"orlan-dengin caravan route - coastal fields", "north"},
  };
  std::vector<const ExitRow*> rows;
  // A printed exit of a road room need not belong to the routes mover, so the rows of six movers
  // are pooled before the search. A row counts if it starts in the room and row_accepts takes the
  // printed name, which leaves the matching of alternatives to the same routine for all of them.
  for (Mover mover : {Mover::routes, Mover::doors, Mover::tenate, Mover::orlan, Mover::outlying, Mover::own})
    for (const auto& table : exit_tables(mover))
      for (const ExitRow& row : table) rows.push_back(&row);
  for (const RoomRow* row : road_rooms()) {
    for (const std::string& name : split(row->exits, ", ")) {
      const bool found = std::any_of(rows.begin(), rows.end(), [&](const ExitRow* way) {
        return way->room == row->key && row_accepts(*way, name);
      });
      EXPECT_EQ(found, !without_row.contains({row->key, name})) << row->key << " / " << name;
    }
  }
}

// The gate table and the route rows name the same passages to the same rooms.
TEST_F(RoadRooms, GateRowsAgreeWithTheGateTable) {
  // Counts words, not rows: a row with two alternatives that are both in the gate table adds two.
  // Words without a gate entry are skipped in silence, so the total of 26 is what reveals a
  // passage that has dropped out of either table.
  int gates = 0;
  for (const ExitRow* way : route_rows()) {
    for (const std::string& word : split(way->words, "|")) {
      const GatePassage* passage = find_gate_passage(way->room, word);
      if (!passage) continue;
      ++gates;
      EXPECT_EQ(passage->to, way->destination) << way->room << " / " << word;
    }
  }
  EXPECT_EQ(gates, 2 * 12 + 2);
}

// The printed list says "bridge" while the mapper is given "west", so this room needs a registered
// list apart from its printed exits. The two ways out also differ in cost: going east takes time,
// going to the bridge takes none.
TEST_F(RoadRooms, TheEdgeOfTheWoodsShowsTheBridgeAndRegistersWest) {
  const std::string text = move("thornwick bridge", "e");
  EXPECT_TRUE(has(text, "[Thornwick Caravan Route - Edge of Thornwick Woods]\n"));
  EXPECT_TRUE(has(text, "<Exits: bridge, east>\n"));
  EXPECT_EQ(mapper_link.registered_exits, (std::vector<std::string>{"west", "east"}));
  EXPECT_EQ(locations_state.inside_building, 1);
  move("edge of thornwick woods", "e");
  EXPECT_GT(waited_ms(), 0);
  show("edge of thornwick woods");
  // The waiting time so far is read after the room is shown and just before the move, so the
  // equality below speaks of the bridge alone.
  const long long waited = waited_ms();
  move("edge of thornwick woods", "bridge");
  EXPECT_EQ(world.location, "thornwick bridge");
  EXPECT_EQ(waited_ms(), waited);
  // The bridge answers to its bare word and not to "go bridge", unlike the Esu west gate, which
  // accepts "go gate".
  EXPECT_TRUE(has(move("edge of thornwick woods", "go bridge"), no_way));
}

struct GateCase {
  std::string_view room;
  int hour;
  // Chooses the expected guard post: the room's own key when true, "nowhere" when false.
  bool open;
  std::string_view line;  // a piece of the passage of the hour
};

// The hours sit on both sides of the changes, and these differ from gate to gate. Esu west is shut
// at 6 and open at 7; Tenate south is open at 21 and barred at 22, an hour at which Esu north
// still has its guards.
TEST_F(RoadRooms, GatesShowTheirPassageAndPlaceTheGuardByTheHour) {
  constexpr std::string_view esu_west = "thornwick caravan route - esu west gate";
  constexpr std::string_view tenate_south = "tenate caravan route - outside tenate south gate";
  // Ends with the start of the exits line, so the sign must come directly before the exits and not
  // merely somewhere in the text.
  constexpr std::string_view sign = "You see a caravan sign here. Maybe you can read it.\n<Exits: ";
  const GateCase cases[] = {
      {esu_west, 3, false, "its door shut tight for the night. You will have to try \nagain in the morning"},
      {esu_west, 6, false, "its door shut tight for the night."},
      {esu_west, 7, true, "A couple of guards stand by the main wooden \ngate waving people through.\n"},
      {esu_west, 14, true, "its door open."},
      {esu_west, 0, false, "its door shut tight"},
      {tenate_south, 21, true, "merchants shout greetings, and guards \nwave familiar traders"},
      {tenate_south, 22, false, "The gate is barred for the night, portcullis lowered"},
      {"tenate caravan route - esu north gate", 22, true, "stand by the main\nwooden gate waving people through.\n"},
      {"tenate-esora caravan route - outside tenate east gate", 23, true, "stands sentinel. A stone guardhouse with"},
      {"orlan caravan route - outside orlan north gate", 6, false, "coastal traders. A stone guardhouse is built"},
      {"orlan caravan route - outside orlan north gate", 7, true, "outside it.There are also two guards by the"},
      {"orlan-yarom caravan route - outside orlan east gate", 6, false, "are visible through the gate's bars. A stone"},
  };
  for (const GateCase& c : cases) {
    // Neither expected outcome is "somewhere", so the room has to write the post itself on each
    // visit. A value left by the case before could otherwise pass for the right one.
    locations_state.guard_post_room = "somewhere";
    const std::string text = show(c.room, c.hour);
    EXPECT_TRUE(has(text, c.line)) << c.room << " at " << c.hour << "\n" << text;
    EXPECT_EQ(locations_state.guard_post_room, c.open ? c.room : "nowhere") << c.room << " at " << c.hour;
    const bool esu = c.room.find(" esu ") != std::string_view::npos;
    EXPECT_EQ(has(text, sign), esu) << c.room << " at " << c.hour << "\n" << text;
  }
  // The loop ended in another room, so the gate is shown again before its colours, stable index
  // and jurisdiction are read.
  show(esu_west, 7);
  EXPECT_TRUE(has(console.text_in(3), "guards"));
  EXPECT_EQ(locations_state.respawn_stable_index, 3);
  show(tenate_south, 21);
  EXPECT_TRUE(has(console.text_in(9), "guards"));
  EXPECT_EQ(wanted_levels.jurisdiction, "town of tenate");
}

// The hours of passing are a separate rule from the hours of the passage text. At 0 and at 6 the
// text describes Esu west as shut, yet the move succeeds; at 3 it is refused. The field
// failed_move reads 2 after a refusal and 1 after a move that went through.
TEST_F(RoadRooms, TheGateIsPassedAtMidnightAndFromSixButNotBetween) {
  constexpr std::string_view gate = "thornwick caravan route - esu west gate";
  std::string text = move(gate, "gate", 3);
  EXPECT_EQ(text, "It is past midnight, the gates are closed, wait until the morning.\n" + std::string(no_way));
  EXPECT_EQ(locations_state.failed_move, 2);
  for (int hour : {0, 6}) {
    text = move(gate, "go gate", hour);
    EXPECT_FALSE(has(text, no_way)) << hour << "\n" << text;
    EXPECT_FALSE(has(text, "past midnight")) << hour;
    EXPECT_EQ(locations_state.failed_move, 1);
  }
  // The hour no longer stands in the way here, so a pass value of 1 brings out the demand for the
  // fee.
  route_passes.esu_route_pass = 1;
  EXPECT_TRUE(has(move(gate, "gate"), "without paying the guards fee"));
  EXPECT_TRUE(has(move(gate, "e"), no_way));
}

// The pass is asked for from either side of the tower, so a player cannot get round it by coming
// from the east. After a paid passage the guard post names the room just entered.
TEST_F(RoadRooms, TheTowerNeedsThePassBothWays) {
  route_passes.thornwick_route_pass = 1;
  std::string text = move("guard tower thornwick side", "e");
  EXPECT_TRUE(has(text, "You can not pass this way without paying the guards fee. \nType ")) << text;
  EXPECT_TRUE(has(text, no_way));
  EXPECT_TRUE(has(move("near guard tower", "west"), "You can not pass this way without paying the guards fee."));
  route_passes.thornwick_route_pass = 2;
  text = move("guard tower thornwick side", "east");
  EXPECT_EQ(world.location, "near guard tower");
  EXPECT_EQ(locations_state.guard_post_room, "near guard tower");
}

// A hidden value of 2 means in hiding and 1 means not. Being noticed sets it to 1, so it is put
// back to 2 before the next room is shown; otherwise the later rooms would have nobody to notice.
TEST_F(RoadRooms, HiddenPlayersAreSeenAtTheTowerAndTheGatesButNotAtEsuNorth) {
  // The tower's line has a space before its line break and the gate's line below has not, so the
  // two texts cannot share one constant.
  constexpr std::string_view seen_at_tower =
      "A guard notices you in the shadows and nudges his fellow guard whilst pointing at you. \n"
      "You are forced out of hiding.\n";
  world.hidden = 2;
  std::string text = show("guard tower thornwick side", 3);
  EXPECT_TRUE(has(text, "<Exits: west, east>\n" + std::string(seen_at_tower))) << text;
  EXPECT_EQ(world.hidden, 1);
  EXPECT_TRUE(has(console.text_in(8), "You are forced out of hiding."));
  world.hidden = 2;
  text = show("thornwick caravan route - esu west gate", 3);
  EXPECT_TRUE(has(text,
                  ">\nA guard notices you in the shadows and nudges his fellow guard whilst pointing at you.\n"
                  "You are forced out of hiding.\n"));
  EXPECT_EQ(world.hidden, 1);
  world.hidden = 2;
  show("tenate caravan route - esu north gate", 12);
  EXPECT_EQ(world.hidden, 2);
  // Esu north left the player hidden, and this move depends on it: the refusal is for sneaking,
  // and it comes at a gate that would otherwise let the player in.
  text = move("orlan caravan route - outside orlan north gate", "gate");
  EXPECT_EQ(text, "The guards are stationed at the gate, you cannot sneak past them.\n" + std::string(no_way));
  EXPECT_EQ(world.location, "orlan caravan route - outside orlan north gate");
}

// Three gates treat time differently. Entering Orlan adds no wait, leaving by the western wall
// takes ten minutes off the clock, from 30 to 20, and leaving by the southern wall keeps the clock
// at 30.
TEST_F(RoadRooms, OrlanLetsThePlayerStraightInAndTheWesternWallRefundsTheWayOut) {
  const long long waited = waited_ms();
  move("orlan caravan route - outside orlan north gate", "gate");
  EXPECT_EQ(waited_ms(), waited);
  calendar.clock_minutes = 30;
  move("esu trading post - western wall", "gate");
  EXPECT_EQ(world.location, "thornwick caravan route - esu west gate");
  EXPECT_EQ(calendar.clock_minutes, 20);
  calendar.clock_minutes = 30;
  move("esu trading post - southern wall", "gate");
  EXPECT_EQ(world.location, "orlan caravan route - esu south gate");
  EXPECT_EQ(calendar.clock_minutes, 30);
}

// The whole output is compared, not a piece of it: the reason, then the general refusal, and
// nothing else. No room is shown again after a blocked way.
TEST_F(RoadRooms, BlockedWaysPrintTheirReasonAndCostNothing) {
  struct Case {
    std::string_view room;
    std::string_view line;
    std::string expected;
  };
  const Case cases[] = {
      {"yarom caravan route - baelogs trap", "nw",
       "This way is blocked by a fallen tree. There is no possible way you can get past.\n"},
      {"orlan caravan route - orlan eastern fields", "northeast",
       "This area is currently inaccessible. You might be able to head this way in future expansions.\n"},
      {"orlan-dengin caravan route - dengin east entrance", "sw",
       "This way is blocked by a large boulder. You can't go that way.\n"},
      {"tenate caravan route - poppy's rise", "southwest",
       "You can't go southwest from here, as the path is blocked by a steep incline.\n"
       "Maybe in the future the path will open up.\n"},
      {"tenate-alysi caravan route - alysi east entrance", "nw",
       "The caravan route continues northwest, but the path is obscurred by a dense thicket of bushes and trees. \n"
       "Maybe in a future expansion you will be able to travel this way.\n"},
  };
  for (const Case& c : cases) {
    // Hiding is switched on so that the exact comparison also shows that sneaking adds no line of
    // its own to a blocked way.
    world.hidden = 2;
    calendar.clock_minutes = 30;
    EXPECT_EQ(move(c.room, c.line), c.expected + std::string(no_way)) << c.room;
    EXPECT_EQ(world.location, c.room);
    EXPECT_EQ(locations_state.failed_move, 2);
    EXPECT_EQ(calendar.clock_minutes, 30);
  }
  move("tenate-alysi caravan route - open slope", "n");
  EXPECT_TRUE(has(console.text_in(12), "The caravan route continues north, but"));
}

// Calls refused_way directly, so no hour, pass or hiding check can answer in its place. A row that
// uses this check without having a text would print nothing and fail. A new refusing row needs the
// count of ten raised.
TEST_F(RoadRooms, EveryRefusingRowHasItsText) {
  int refusals = 0;
  for (const ExitRow* way : route_rows()) {
    if (way->check != refused_way) continue;
    ++refusals;
    // Empties what has been printed so far, so that the next call returns the text of this row
    // alone.
    screen();
    EXPECT_EQ(refused_way(*way, way->words).result, ExitResult::refuse);
    EXPECT_FALSE(screen().empty()) << way->room << " / " << way->words;
  }
  EXPECT_EQ(refusals, 10);
}

// A way that leads back to its own room leaves the location as it was, just as a refusal does. The
// time spent and a failed_move of 1 are what tell the two apart.
TEST_F(RoadRooms, WaysBackIntoTheirOwnRoomAreMoves) {
  show("yarom caravan route - hill slope");
  const long long waited = waited_ms();
  const std::string text = move("yarom caravan route - hill slope", "nw");
  EXPECT_TRUE(has(text, "[Yarom Caravan Route - Hill Slope]\n"));
  EXPECT_GT(waited_ms(), waited);
  EXPECT_EQ(locations_state.failed_move, 1);
}

// The order of the visits matters, as the flags carry over from one room to the next. A value set
// by hand before a visit shows that the room leaves it alone: rest_allowed stays "no" in the open
// fields and inside_building stays 2 in the grassy field.
TEST_F(RoadRooms, RoomsThatSetFewFlagsKeepTheOthers) {
  show("tenate caravan route - outside tenate south gate");
  EXPECT_EQ(locations_state.unread_room_flag, "no");
  EXPECT_EQ(stealth.hide_allowed, "no");
  show("tenate caravan route - eastern reach");
  EXPECT_EQ(locations_state.unread_room_flag, "no");
  EXPECT_EQ(stealth.hide_allowed, "yes");
  locations_state.rest_allowed = "no";
  show("open fields");
  EXPECT_EQ(locations_state.rest_allowed, "no");
  locations_state.inside_building = 2;
  show("thornwick caravan route - grassy field");
  EXPECT_EQ(locations_state.inside_building, 2);
  EXPECT_EQ(locations_state.rest_allowed, "yes");
  show("yarom caravan route - yarom north entrance");
  EXPECT_EQ(locations_state.respawn_stable_index, 6);
  show("orlan-dengin caravan route - upland path");
  EXPECT_EQ(locations_state.respawn_stable_index, 7);
  show("tenate-esora caravan route - verge ridge");
  EXPECT_EQ(locations_state.respawn_stable_index, 8);
  wanted_levels.jurisdiction = "town of orlan";
  show("orlan-dengin caravan route - outside orlan west gate");
  EXPECT_EQ(wanted_levels.jurisdiction, "town of orlan");
  EXPECT_EQ(locations_state.respawn_stable_index, 3);
}

// Tests both edges of the lit hours: 21 and 8 are still lit, 20 and 9 are not. Midnight is
// included because the lit span runs across it.
TEST_F(RoadRooms, TheLighthouseIsLitByNight) {
  for (int hour : {8, 21, 0}) {
    EXPECT_TRUE(has(show("orlan-yarom caravan route - orlan coastal edge", hour),
                    "shore. To the southeast, over the darkness of\nthe sea you the bright light"))
        << hour;
  }
  for (int hour : {9, 20}) {
    EXPECT_TRUE(has(show("orlan-yarom caravan route - orlan coastal edge", hour),
                    "To the southeast you can see a \nlighthouse on a small rocky outcropping"))
        << hour;
  }
}

TEST_F(RoadRooms, TheNightEncounterRollsFromElevenUntilSix) {
  // Whether the encounter ran is read from the queue: one roll is put in, and it is gone if the
  // room took it. The value 7 lies beyond the six creatures, numbered 0 to 5, so a roll that is
  // taken brings nobody in.
  struct Case {
    int hour;
    bool rolls;
  };
  for (const Case c : {Case{22, false}, Case{23, true}, Case{5, true}, Case{6, false}}) {
    // At 22 and at 6 the roll is not taken and would stay queued, which would upset the count for
    // the following hour.
    platform::clear_rolls();
    rolls({7});
    show("rolling plains", c.hour);
    EXPECT_EQ(platform::queued_rolls(), c.rolls ? 0 : 1) << c.hour;
  }
}

// The first number picks the kind and the second decides whether a new one comes: 1 brings it, 0
// does not. In either case a creature of that kind standing in the room is raised to readiness 10.
TEST_F(RoadRooms, EachNightCaseSpawnsItsKindAndReadiesTheOneThere) {
  struct Case {
    int roll;
    std::string_view kind;
  };
  const Case cases[] = {{1, "dark dwarf"}, {2, "slaver"}, {3, "spectre"}, {4, "werewolf"}, {5, "ghoul"}};
  for (const Case& c : cases) {
    rolls({c.roll, 1});
    show("river glint", 23);
    const auto here = kind_instances(c.kind);
    EXPECT_EQ(here[0].room, "river glint") << c.kind;
    EXPECT_EQ(here[0].readiness, 10) << c.kind;
    // Slot 1 is placed here by hand, unready, and slot 0 is taken away. With the second roll at 0
    // the next visit must ready slot 1 and leave slot 2 at "dead".
    here[1].room = "river glint";
    here[1].readiness = 0;
    here[0].room = "dead";
    rolls({c.roll, 0});
    show("river glint", 23);
    EXPECT_EQ(here[1].readiness, 10) << c.kind << " already there";
    EXPECT_EQ(here[2].room, "dead") << c.kind;
    here[1].room = "dead";
  }
  // Case 0, the boar, is the exception: it comes into the room but is not brought to readiness 10.
  rolls({0, 1});
  show("river glint", 23);
  EXPECT_EQ(kind_instances("angry boar")[0].room, "river glint");
  EXPECT_LT(kind_instances("angry boar")[0].readiness, 10);
}

// A waterlogged value of 1 means dry and 2 means flooded. The flooding visit already prints the
// flooded title, so the roll has to be made before the title is chosen.
TEST_F(RoadRooms, TheVastMeadowFloodsOnARollOfNoughtAndDriesWithTheDay) {
  constexpr std::string_view meadow = "thornwick caravan route - vast meadow";
  rolls({1});
  std::string text = show(meadow, 23);
  EXPECT_EQ(text.find("[Thornwick Caravan Route - Vast Meadow]\n"), 0u);
  EXPECT_EQ(locations_state.vast_meadow_waterlogged, 1);
  // The 0 floods the meadow and the 6 goes to the night encounter, where it picks no creature.
  // Were the two taken the other way round, the 6 would leave the meadow dry.
  rolls({0, 6});
  text = show(meadow, 23);
  EXPECT_EQ(text.find("[Thornwick Caravan Route - Waterlogged Vast Meadow]\n"), 0u);
  EXPECT_TRUE(has(text, "\nThe meadow is waterlogged, you will have to swim to continue to the southeast."));
  EXPECT_EQ(locations_state.vast_meadow_waterlogged, 2);
  EXPECT_EQ(platform::queued_rolls(), 0) << "the night roll follows the flood roll";
  EXPECT_EQ(world.location, meadow);
  // A waiting 1 does not dry a flooded meadow; that takes the daily refresh. Until then the way
  // southeast leads back into the meadow.
  rolls({1, 7});
  text = show(meadow, 12);
  EXPECT_TRUE(has(text, "Waterlogged"));
  text = move(meadow, "se");
  EXPECT_EQ(world.location, meadow);
  EXPECT_TRUE(has(text, "Waterlogged Vast Meadow"));
  do_daily_refresh();
  EXPECT_EQ(locations_state.vast_meadow_waterlogged, 1);
  // After the refresh the meadow rolls again on entry, so a 1 is queued to keep it dry for the
  // title check.
  rolls({1});
  EXPECT_EQ(show(meadow).find("[Thornwick Caravan Route - Vast Meadow]\n"), 0u);
  move(meadow, "se");
  EXPECT_EQ(world.location, "thornwick caravan route - northeastern turn");
}

// Of the rolls tried, a 1 brings the creature and a 0 or 2 does not. The boar's step takes 2 % 5 =
// 2 and spawns nothing; the 0 behind it stays queued, because this room has no night encounter
// even at 23.
TEST_F(RoadRooms, TheHillBaseBoarTheClearingRatAndPoppysCultistsComeOnTheirRolls) {
  rolls({2, 0});
  show("hill base", 23);
  EXPECT_EQ(platform::queued_rolls(), 1) << "the boar's roll only, no night roll";
  platform::clear_rolls();
  EXPECT_EQ(kind_instances("angry boar")[0].room, "dead");
  rolls({1});
  show("hill base");
  EXPECT_EQ(kind_instances("angry boar")[0].room, "hill base");

  rolls({0});
  show("thornwick caravan route - northern clearing");
  EXPECT_EQ(kind_instances("forest rat")[0].room, "dead");
  rolls({1});
  show("thornwick caravan route - northern clearing");
  EXPECT_EQ(kind_instances("forest rat")[0].room, "thornwick caravan route - northern clearing");

  constexpr std::string_view rise = "tenate caravan route - poppy's rise";
  rolls({1});
  show(rise);
  EXPECT_EQ(kind_instances("initiate")[0].room, rise);
  // The rolls are taken in the order of the row's arrival steps: the 0 goes to the initiate, who
  // stays away, and the 1 to the follower, who comes. Swapping the steps would swap the results.
  rolls({0, 1});
  show(rise);
  EXPECT_EQ(kind_instances("initiate")[1].room, "dead");
  EXPECT_EQ(kind_instances("follower")[0].room, rise);
}

// The sweep over all rooms takes its expected list from the row itself and so cannot notice a
// wrong row. These lists are written out, and the comparison includes their order.
TEST_F(RoadRooms, RoomsWithMoreRegisterTheirOwnOrder) {
  struct Case {
    std::string_view room;
    std::vector<std::string> registered;
  };
  const Case cases[] = {
      {"thornwick caravan route - esu west gate", {"west", "northeast", "southeast", "east"}},
      {"tenate caravan route - esu north gate", {"north", "southwest", "south"}},
      {"orlan caravan route - esu south gate", {"northwest", "south", "north"}},
      {"tenate caravan route - outside tenate south gate", {"south", "east", "west", "north"}},
      {"orlan caravan route - outside orlan north gate", {"north", "east", "west", "south"}},
      {"orlan-yarom caravan route - coastal expanses", {"southwest", "east"}},
      {"yarom caravan route - yarom village seaview", {"west", "southeast", "north"}},
  };
  for (const Case& c : cases) {
    show(c.room);
    EXPECT_EQ(mapper_link.registered_exits, c.registered) << c.room;
  }
}

}  // namespace
