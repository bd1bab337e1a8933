// The lower folders' hand-on points reach the mapper link: each screen refreshes its own file, a fresh map empties the room file.
#include <filesystem>

#include "character/screens.h"
#include "commands/command_registry.h"
#include "mapper_link/room_file.h"
#include "mapper_link/skills_file.h"
#include "mapper_link/status_files.h"
#include "platform/files.h"
#include "tests/harness/game_test.h"
#include "world/room_exits.h"

namespace {

// Drives the hand-on points from the player's side. One test shows each character screen and looks
// at which snapshot file appears; the other writes a room record and then resets the map. Neither
// test sets a hook itself, so both rely on the wiring having been done before the tests start.
class GameHooksTest : public harness::GameTest {};

TEST_F(GameHooksTest, EachScreenWritesItsOwnFile) {
  struct Case {
    const char* name;
    void (*show)();
    std::string_view file;
  };
  const Case cases[] = {
      {"skills", [] { skills_command(); }, skills_file_name},
      {"stats", [] { show_stats(); }, stats_file_name},
      {"look self", [] { command_handlers(command_index("look_self")).action(ChainMatch{}); }, profile_file_name},
  };
  for (const auto& c : cases) {
    // All three files go before each case, so one left by an earlier screen can't pass for this
    // screen's work.
    for (auto name : {skills_file_name, stats_file_name, profile_file_name})
      std::filesystem::remove(platform::working_path(name));
    type("7");
    c.show();
    for (auto name : {skills_file_name, stats_file_name, profile_file_name}) {
      // Comparing two truth values checks both ways: after "stats" the stats file must exist and
      // the other two must not.
      EXPECT_EQ(platform::read_file(name).has_value(), name == c.file) << c.name << ": " << name;
    }
    screen();
  }
}

TEST_F(GameHooksTest, AFreshMapRemovesTheRoomFile) {
  // The record has to exist first: with nothing to delete, the reset would create an empty file
  // and the last check would fail.
  ASSERT_TRUE(append_room_record("north", "zone", "room", "text", "", {"south"}));
  ASSERT_TRUE(platform::read_file(room_file_name).has_value());
  reset_map();
  EXPECT_FALSE(platform::read_file(room_file_name).has_value());
}

}  // namespace
