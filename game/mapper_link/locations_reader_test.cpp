// The fallback reader of the room source file, on hand-made sources and on what the generator writes.
#include "mapper_link/locations_reader.h"

#include "platform/files.h"
#include "tests/harness/game_test.h"

namespace {

using Names = std::vector<std::string>;

// Tries the reader on source text built in memory, then on a file, then on the generator's output.
// Most cases go through room_source, which wraps the given pieces in a room function so that only
// the literals after the heading vary. The tests cover cleaning of tokens, matching of keys, the
// limits on names and distance, and the round trip.
class LocationsReaderTest : public harness::GameTest {};

// One room of the source as a room function prints it, with pieces of our own choosing.
std::string room_source(std::string_view key, std::string_view pieces) {
  // The zone line puts another quoted string between key and exits, which the reader must pass
  // over.
  return "void room_x() {\n  location = \"" + std::string(key) + "\";\n  zone = \"z\";\n" +
         "  print_coloured(std::cout, dye::yellow(\"<\") + dye::white(\"Exits: \")" + std::string(pieces) + ");\n}\n";
}

TEST_F(LocationsReaderTest, TokensOfTheExitsLine) {
  struct Case {
    std::string_view pieces;
    Names names;
  };
  // The separator may be a literal of its own or sit inside a name's token. The first token
  // holding '>' ends the list, even as "> ", so "beyond" is not read.
  const Case cases[] = {
      {R"( + dye::light_blue("north") + dye::white(", ") + dye::light_blue("south") + dye::yellow(">"))",
       {"north", "south"}},
      {R"( + dye::light_blue("north, east.") + dye::yellow(">"))", {"north", "east"}},
      {R"( + dye::light_blue("gate") + dye::light_blue("gate") + dye::yellow(">"))", {"gate"}},
      {R"( + dye::light_blue(" oak door!? ") + dye::yellow(">"))", {"oak door"}},
      {R"( + dye::light_blue("123") + dye::light_blue("") + dye::light_blue("west") + dye::yellow(">"))", {"west"}},
      {R"( + dye::yellow(">"))", {}},
      {R"( + dye::light_blue("north") + dye::yellow(">") + dye::light_blue("beyond"))", {"north"}},
      {R"( + dye::light_blue("up") + dye::yellow("> "))", {"up"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(exits_from_locations_text(room_source("hall", c.pieces), "hall"), c.names) << c.pieces;
  }
}

TEST_F(LocationsReaderTest, FindsTheRoomByItsWholeKey) {
  std::string source = room_source("hall", R"( + dye::light_blue("north") + dye::yellow(">"))") +
                       room_source("hall of kings", R"( + dye::light_blue("south") + dye::yellow(">"))");
  EXPECT_EQ(exits_from_locations_text(source, "hall of kings"), Names{"south"});
  EXPECT_EQ(exits_from_locations_text(source, "hall"), Names{"north"});
  EXPECT_EQ(exits_from_locations_text(source, "cellar"), Names{});
  // The key is found here but no "Exits:" follows it, which gives an empty list just as an unknown
  // key does.
  EXPECT_EQ(exits_from_locations_text("location = \"hall\";\n", "hall"), Names{});
}

TEST_F(LocationsReaderTest, AnEarlierExitsWordSkipsTheOpeningAndTheExitsPieces) {
  std::string source = "location = \"hall\";\n// Exits: printed below\n" +
                       room_source("other", R"( + dye::light_blue("east") + dye::yellow(">"))");
  // The scan starts at the comment, so it meets the pieces "<" and "Exits: " as tokens. The first
  // is dropped for having no letter, the second for its word, and "east" is left.
  EXPECT_EQ(exits_from_locations_text(source, "hall"), Names{"east"});
}

TEST_F(LocationsReaderTest, StopsAtTwelveNamesAfterAWholeToken) {
  std::string pieces;
  // These names hold "exit" in lower case, so the check for "Exits" doesn't drop them.
  for (int i = 1; i <= 11; ++i) pieces += " + dye::light_blue(\"exit" + std::to_string(i) + "\")";
  // After 11 names the limit isn't reached, so "a, b" is read whole and makes 13; the loop then
  // ends before "never".
  pieces += R"( + dye::light_blue("a, b") + dye::light_blue("never") + dye::yellow(">"))";
  Names names = exits_from_locations_text(room_source("r", pieces), "r");
  ASSERT_EQ(names.size(), 13u);
  EXPECT_EQ(names[11], "a");
  EXPECT_EQ(names[12], "b");
}

TEST_F(LocationsReaderTest, NamesBeyondTheWindowAreNotTaken) {
  // The window ends 1,200 characters after "Exits:"; a closing quote exactly there still counts.
  const std::string head = "location = \"r\";\nExits:";
  auto source_with_pad = [&](size_t pad) {
    return head + std::string(pad, ' ') + "dye::c(\"near\")" + " dye::c(\">\")";
  };
  // The closing quote of "near" lies pad + 18 characters after "Exits:".
  EXPECT_EQ(exits_from_locations_text(source_with_pad(1200 - 18), "r"), Names{"near"});
  // One more space puts the closing quote at 1201. The token is lost although its opening quote,
  // at 1196, is still inside.
  EXPECT_EQ(exits_from_locations_text(source_with_pad(1200 - 17), "r"), Names{});
}

TEST_F(LocationsReaderTest, ReadsTheFileInTheWorkingFolder) {
  // Asked before the file is written, so this covers the missing file, which must give an empty
  // list.
  EXPECT_EQ(exits_from_locations_header("hall"), Names{});
  platform::write_file_atomic(locations_file_name,
                              room_source("hall", R"( + dye::light_blue("door") + dye::yellow(">"))"));
  EXPECT_EQ(exits_from_locations_header("hall"), Names{"door"});
}

TEST_F(LocationsReaderTest, GeneratedSourceReadsBack) {
  // "village" comes after "village square", so a match on the start of a key would return the
  // wrong exits. "cell" has none and must stop at its own '>' instead of running on into the next
  // room.
  const std::vector<LocationsEntry> rooms = {
      {"village square", {"north", "east", "south", "west", "go tavern"}},
      {"town of tenate - south gate", {"north", "gate"}},
      {"cell", {}},
      {"village", {"up"}},
  };
  std::string source = locations_source_text(rooms);
  for (const auto& room : rooms) EXPECT_EQ(exits_from_locations_text(source, room.key), room.exits) << room.key;
}

}  // namespace
