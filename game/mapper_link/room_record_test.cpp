// The record appended for the current room: direction from the typed line, exits, fallback and shop person.
#include "mapper_link/mapper_link.h"

#include "locations/locations_state.h"
#include "mapper_link/room_file.h"
#include "platform/files.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"

namespace {

// Each test places the player with stand_in, sets up exits and people, passes the typed line to
// the record functions and compares the room file's whole text. Records are appended, so a test
// that makes several sees them one after another in call order. The text "<missing>" stands for a
// file that was never created, which is how a suppressed record is told from an empty one.
class RoomRecordTest : public harness::GameTest {
 protected:
  std::string room_file() { return platform::read_file(room_file_name).value_or("<missing>"); }
  void stand_in(std::string_view zone, std::string_view room, std::string_view line, std::string_view left) {
    // The line is only kept in typed here; nothing is recorded until a test passes it on.
    world.zone = zone, world.location = room, typed = line, world.previous_room = left;
  }
  std::string typed;  // the line the move was made by
};

TEST_F(RoomRecordTest, DirectionExitsAndTheLastShopPerson) {
  stand_in("esu trading post", "esu trading post - blacksmiths workshop", "door",
           "esu trading post - inside blacksmiths");
  // The direction becomes "east" through the previous room, while the exit list keeps the word as
  // registered, "door".
  register_room_exits({"door"});
  npcs[8].npc_room = world.location;
  // Persons 8 and 1 both stand here. The shop table names 1 last, so "mohrt" overwrites
  // "blacksmith".
  npcs[1].npc_room = world.location;
  npcs[13].npc_room = "sleeping";
  update_room_record(typed);
  EXPECT_EQ(room_record_state.last_move_direction, "east");
  EXPECT_EQ(room_record_state.room_file_npc, "mohrt");
  EXPECT_EQ(room_file(),
            ">east\n[esu trading post - esu trading post - blacksmiths workshop]\n(no description captured)\n"
            "<NPC: mohrt>\n<Exits: door>\n\n");
}

TEST_F(RoomRecordTest, BeforeAnyCommandTheRecordHasNoDirection) {
  stand_in("space station", "airlock", "", "nowhere");
  register_room_exits({"exit"});
  // An empty line leaves the direction empty, and the record then starts at its room line without
  // a ">" line.
  update_room_record(typed);
  EXPECT_EQ(room_file(), "[space station - airlock]\n(no description captured)\n<Exits: exit>\n\n");
}

TEST_F(RoomRecordTest, ARoomThatRegistersNothingKeepsTheStreetsExits) {
  stand_in("thornwick village", "village street", "s", "village square");
  register_room_exits({"north", "south"});
  update_room_record(typed);
  // No exits are registered for this room, so the list still holds the street's two. Being
  // non-empty, it also keeps the fallback to the room source from running. "go house" is no
  // recognised direction and is written as typed.
  stand_in("thornwick village - players house", "players house main room", "go house", "village street");
  update_room_record(typed);
  EXPECT_EQ(room_file(),
            ">south\n[thornwick village - village street]\n(no description captured)\n<Exits: north, south>\n\n"
            ">go house\n[thornwick village - players house - players house main room]\n(no description captured)\n"
            "<Exits: north, south>\n\n");
}

TEST_F(RoomRecordTest, EmptyRegistryFallsBackOnTheRoomSource) {
  // The registry is left empty in this test, so the exits must come from this file's entry for
  // "cellar".
  platform::write_file_atomic(locations_file_name,
                              locations_source_text(std::vector<LocationsEntry>{{"cellar", {"up", "climb hole"}}}));
  stand_in("woods", "cellar", "climb down", "hut");
  update_room_record(typed);
  EXPECT_EQ(room_file(), ">climb down\n[woods - cellar]\n(no description captured)\n<Exits: up, climb hole>\n\n");
}

TEST_F(RoomRecordTest, NormalisingLeavesAnUnknownLineAlone) {
  room_record_state.last_move_direction = "kept";
  // No direction is recognised, so the earlier value stays instead of being cleared.
  normalise_move_direction("go tavern");
  EXPECT_EQ(room_record_state.last_move_direction, "kept");
  normalise_move_direction("nw");
  EXPECT_EQ(room_record_state.last_move_direction, "northwest");
}

TEST_F(RoomRecordTest, NormalisingWritesARecognisedLongFormToo) {
  // The differing start value proves that "north" is really assigned, though its short and long
  // forms need no conversion.
  room_record_state.last_move_direction = "kept";
  normalise_move_direction("north");
  EXPECT_EQ(room_record_state.last_move_direction, "north");
}

TEST_F(RoomRecordTest, ATypedLineOfControlCodesGivesNoDirectionLine) {
  stand_in("space station", "airlock", "\x1b[a", "airlock");
  register_room_exits({"exit"});
  update_room_record(typed);
  // After the escape character is dropped nothing remains of this line, so no ">" line appears;
  // the first line still left "[a".
  stand_in("space station", "airlock", "\x1b", "airlock");
  update_room_record(typed);
  EXPECT_EQ(room_file(),
            ">[a\n[space station - airlock]\n(no description captured)\n<Exits: exit>\n\n"
            "[space station - airlock]\n(no description captured)\n<Exits: exit>\n\n");
}

TEST_F(RoomRecordTest, NoRecordAfterAFailedMoveOrInTheDarkWithoutALightMovedOrNot) {
  stand_in("rat den", "rat hollow", "climb hole", "rat den entrance");
  register_room_exits({"climb hole"});
  locations_state.failed_move = 2;
  update_mapper_room(typed);
  // A value of 1 passes the failed-move check, so from here on it is the darkness that holds the
  // record back.
  locations_state.failed_move = 1;
  world.dark_room = "yes";
  update_mapper_room(typed);
  EXPECT_EQ(room_file(), "<missing>");
  record_room_without_move();
  EXPECT_EQ(room_file(), "<missing>");
  // Any light other than "none" lifts the block, even though the room stays dark.
  world.light = "normal";
  update_mapper_room(typed);
  EXPECT_EQ(room_file(), ">south\n[rat den - rat hollow]\n(no description captured)\n<Exits: climb hole>\n\n");
  record_room_without_move();
  // The blank line directly before the room line shows that the direction was cleared; otherwise
  // ">south" would stand between them.
  EXPECT_TRUE(room_file().ends_with("\n\n[rat den - rat hollow]\n(no description captured)\n<Exits: climb hole>\n\n"));
}

TEST_F(RoomRecordTest, TimeBandFromTheClockAndTheRoom) {
  calendar.clock_hours = 9;
  locations_state.inside_building = 1;
  EXPECT_EQ(time_band_text(), "Time: 9 to 10");
  // The value 1 above still gave the band of the clock; 2 hides the sky, whatever the hour.
  locations_state.inside_building = 2;
  EXPECT_EQ(time_band_text(), "Time: Can't see sky.");
}

}  // namespace
