// Whole games in which the game puts the player somewhere by no move: the room file names that room at once,
// in a record without a move line, so the mapper shows it and links it with no other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "tests/harness/game_test.h"
#include "world/reset.h"

namespace {

class MapperLinkPlacement : public harness::GameTest {
 protected:
  std::string room_file() { return platform::read_file("brv-map-room.txt").value_or("<missing>"); }
  // The file's last record, with its move line if it has one.
  std::string last_record() {
    const std::string text = room_file();
    const auto end = text.size() < 2 ? std::string::npos : text.rfind("\n\n", text.size() - 3);
    return end == std::string::npos ? text : text.substr(end + 2);
  }
  // A game from the title in a clean world and an empty room file.
  harness::SessionResult play_lines(const std::vector<std::string_view>& lines) {
    reset_world();
    std::filesystem::remove(folder.path() / "brv-map-room.txt");
    for (std::string_view line : lines) type(line);
    return play({});
  }
};

std::string record(std::string_view move, std::string_view header, std::string_view exits) {
  std::string text = move.empty() ? "" : ">" + std::string(move) + "\n";
  return text + "[" + std::string(header) + "]\n(no description captured)\n<Exits: " + std::string(exits) + ">\n\n";
}

const std::string square = record("", "thornwick village - village square", "north, east, south, west");
const std::string cemetery = record("", "thornwick village - cemetery", "west");

// The developer console takes the new character's health below nothing; the next turn finds the player dead.
std::vector<std::string_view> dying() {
  std::vector<std::string_view> lines{"vtrax7"};
  for (int i = 0; i < 8; ++i) lines.insert(lines.end(), {"wz63", "lower health"});
  lines.push_back("look");
  return lines;
}

TEST_F(MapperLinkPlacement, TheVoidTheRespawnAndAWalkFromItEachNameTheirRoom) {
  std::vector<std::string_view> lines = dying();
  lines.insert(lines.end(), {"respawn", "west", "end", "yes"});
  const auto game = play_lines(lines);
  ASSERT_NE(game.transcript.find("You died."), std::string::npos);
  ASSERT_NE(game.transcript.find("[Thornwick Village - Cemetery]"), std::string::npos);
  EXPECT_EQ(room_file(), square + record("", "deaths domain - the void", "respawn, end") + cemetery +
                             record("west", "thornwick village - village outskirts", "southwest, east"));
}

// The dark without a light shows no exits: a teleport there writes nothing, as a move there does, rather than
// a record of that room with the exits of the room left.
TEST_F(MapperLinkPlacement, ATeleportIntoTheDarkWithoutALightWritesNothing) {
  play_lines({"vtrax7", "north", "north", "mgvwl7 ruintower cellar1", "end", "yes"});
  EXPECT_EQ(last_record(), record("north", "thornwick village - village path north", "north, south"));
}

TEST_F(MapperLinkPlacement, EachDeveloperTeleportNamesTheRoomItShows) {
  struct Case {
    std::vector<std::string_view> lines;
    std::string record;
  };
  const Case cases[] = {
      {{"wz63", "teleport"}, square},
      {{"wz63", "tele inn"}, record("", "thornwick village - inn front", "door, north, south, northeast")},
      {{"wz63", "gmlift"}, record("", "space station - lift - lift nexus 3rd floor", "north, up")},
      {{"wz63", "gmair"}, record("", "space station 1st floor - airlock", "exit")},
      {{"mgvwl7 cemetery"}, cemetery},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    // Two rooms north of the square, so that a record of the room left would show.
    std::vector<std::string_view> lines{"vtrax7", "north", "north"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    lines.insert(lines.end(), {"end", "yes"});
    play_lines(lines);
    EXPECT_EQ(last_record(), c.record);
  }
}

// Where the player ends up in no room, or the game ends, the file keeps the room it named last.
TEST_F(MapperLinkPlacement, ATeleportToNoRoomAndATitleLeftByExitWriteNothing) {
  const std::string path_north = record("north", "thornwick village - village path north", "north, south");
  const std::vector<std::string_view> cases[] = {{"mgvwl7 no such room", "end", "yes"}, {"wz63", "intro", "3"}};
  for (const auto& ending : cases) {
    SCOPED_TRACE(ending.front());
    std::vector<std::string_view> lines{"vtrax7", "north", "north"};
    lines.insert(lines.end(), ending.begin(), ending.end());
    play_lines(lines);
    EXPECT_EQ(last_record(), path_north);
  }
}

// The title menu run from the developer console loads a game there; play goes on in the loaded room.
TEST_F(MapperLinkPlacement, ALoadFromTheTitleOfTheDeveloperConsoleNamesTheLoadedRoom) {
  play_lines({"vtrax7", "3axgz9", "north", "wz63", "intro", "2", "5", "end", "yes"});
  EXPECT_EQ(last_record(), square);
}

}  // namespace
