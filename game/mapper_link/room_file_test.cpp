// The room file's record format, its appending and its reset, and the exit registry.
#include "mapper_link/room_file.h"

#include <filesystem>

#include "platform/files.h"
#include "tests/harness/game_test.h"

namespace {

// Checks the exact text of room records, what appending and resetting do to the file, and the exit
// registry. Records are first composed in memory, then appended and compared with the whole file.
// The helper reads a missing file as "<missing>", because a reset can leave either no file or an
// empty one and the tests must tell these apart.
class RoomFileTest : public harness::GameTest {
 protected:
  std::string room_file() { return platform::read_file(room_file_name).value_or("<missing>"); }
};

TEST_F(RoomFileTest, RecordLinesInOrder) {
  struct Case {
    RoomRecord record;
    std::string text;
  };
  // An empty direction or shop person drops its line, while an empty description gets the
  // placeholder and an empty exit list still prints "<Exits: >".
  const Case cases[] = {
      {{"north", "thornwick village", "village square", "", "", {"north", "east", "south"}},
       ">north\n[thornwick village - village square]\n(no description captured)\n<Exits: north, east, south>\n\n"},
      {{"", "town of tenate", "town of tenate - south gate", "", "", {"gate"}},
       "[town of tenate - town of tenate - south gate]\n(no description captured)\n<Exits: gate>\n\n"},
      {{"go tavern", "z", "r", "", "mohrt", {}},
       ">go tavern\n[z - r]\n(no description captured)\n<NPC: mohrt>\n<Exits: >\n\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(room_record_text(c.record), c.text);
}

TEST_F(RoomFileTest, RecordsAppendOldestFirst) {
  EXPECT_TRUE(append_room_record("", "space station", "airlock", "", "", {"exit"}));
  EXPECT_TRUE(append_room_record("east", "space station", "corridor", "", "", {"west"}));
  // Each block ends in its own blank line, so the second follows with no separator added by the
  // append.
  EXPECT_EQ(room_file(),
            "[space station - airlock]\n(no description captured)\n<Exits: exit>\n\n"
            ">east\n[space station - corridor]\n(no description captured)\n<Exits: west>\n\n");
}

TEST_F(RoomFileTest, ResetDeletesTheFileOrCreatesItEmpty) {
  append_room_record("north", "a", "b", "", "", {"south"});
  // Removal succeeds only if there was a file to delete. This first reset therefore leaves none,
  // and the next one goes on to create an empty file.
  EXPECT_TRUE(reset_room_file());
  EXPECT_EQ(room_file(), "<missing>");
  // Nothing to delete: the file is made anew, empty.
  EXPECT_TRUE(reset_room_file());
  EXPECT_EQ(room_file(), "");
  // Appending after a reset must give this record alone, with nothing left of the earlier one.
  append_room_record("continue", "thornwick village", "village square", "", "", {"north"});
  EXPECT_EQ(room_file(),
            ">continue\n[thornwick village - village square]\n(no description captured)\n<Exits: north>\n\n");
}

TEST_F(RoomFileTest, AnUnwritableRoomFileIsSkipped) {
  // A folder under the file's name makes the append fail without any change of permissions; the
  // failure must come back as false.
  std::filesystem::create_directory(platform::working_path(room_file_name));
  EXPECT_FALSE(append_room_record("north", "a", "b", "", "", {}));
}

TEST_F(RoomFileTest, RegistrationReplacesTheWholeList) {
  EXPECT_TRUE(get_registered_exits().empty());
  // The registry is given a braced list, then an array, then an empty vector. Each call replaces
  // what was there, so the last one clears it.
  register_room_exits({"north", "south", "east"});
  constexpr std::string_view door[] = {"door"};
  register_room_exits(door);
  EXPECT_EQ(get_registered_exits(), std::vector<std::string>{"door"});
  register_room_exits(std::vector<std::string>{});
  EXPECT_TRUE(get_registered_exits().empty());
}

TEST_F(RoomFileTest, TrimAndPlaceholder) {
  // Covers all six blank characters at the front; the space inside the name must stay.
  EXPECT_EQ(trim_copy(" \t\n\v\f\rnorth gate \r\n"), "north gate");
  EXPECT_EQ(trim_copy(" \t \n"), "");
  EXPECT_EQ(description_or_placeholder(""), "(no description captured)");
  EXPECT_EQ(description_or_placeholder("x"), "x");
}

}  // namespace
