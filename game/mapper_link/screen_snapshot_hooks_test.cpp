// The character screens refresh the status file of what they showed, and only that one.
#include <filesystem>

#include "character/screens.h"
#include "mapper_link/skills_file.h"
#include "mapper_link/status_files.h"
#include "platform/files.h"
#include "shell/command_registry.h"
#include "tests/harness/game_test.h"

namespace {

// Runs each character screen with all three status files deleted and checks that its own file
// alone comes back.
class ScreenSnapshotHooksTest : public harness::GameTest {};

TEST_F(ScreenSnapshotHooksTest, EachScreenWritesItsOwnFile) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*show)();
    std::string_view file;
  };
  const Case cases[] = {
      {"skills", [] { skills_command(); }, skills_file_name},
      {"stats", [] { show_stats(); }, stats_file_name},
      {"look self", [] { command_handlers(command_index("look_self")).action(ChainMatch{}); }, profile_file_name},
  };
  for (const auto& c : cases) {
    // Deleting the files also makes the status writer write again, since it skips a file only
    // while that is still on disk as last written.
    for (auto name : {skills_file_name, stats_file_name, profile_file_name}) std::filesystem::remove(platform::working_path(name));
    type("7");
    c.show();
    for (auto name : {skills_file_name, stats_file_name, profile_file_name}) {
      // Comparing two truth values covers both sides: the screen's own file must exist and the
      // other two must not.
      EXPECT_EQ(platform::read_file(name).has_value(), name == c.file) << c.name << ": " << name;
    }
    screen();
  }
}

}  // namespace
