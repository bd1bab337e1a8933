// The game session through a real pseudo-terminal, with a small fake game in place of brv.
#include "game_session.h"

#include <sys/wait.h>
#include <cerrno>
#include <cstdlib>

#include <gtest/gtest.h>

#include "encrypted_file.h"
#include "testing/event_log.h"
#include "testing/file_helpers.h"
#include "testing/temp_folder.h"

namespace mapper {
namespace {
namespace fs = std::filesystem;

// Runs the session functions against a real child process and checks the replies, the events and
// the reaping. Each test gets two fresh folders, with a link to the fake game in the working
// folder, and calls start to launch it. Output arrives from the detached reader, so tests wait on
// the log before they compare. TearDown stops a game still running and waits for the readers to
// end, because they may still be sending into the log. The folders must be declared before the
// members that are built from their paths.
class GameSessionTest : public ::testing::Test {
 protected:
  testing::TempFolder mapper_folder;
  testing::TempFolder working_folder;
  AppPaths paths{mapper_folder.path(), working_folder.path()};
  GameSessionState state;
  testing::EventLog log;
  fs::path game = working_folder.path() / "brv";

  void SetUp() override { fs::create_symlink(BRV_FAKE_GAME, game); }
  void TearDown() override {
    stop_session(state);
    EXPECT_TRUE(log.wait_for_every_end());
  }

  Outcome start(StartRequest request = {}) { return start_game(paths, state, log.sink(), request); }
};

TEST_F(GameSessionTest, StreamsOutputTakesInputAndReportsTheEnd) {
  ::setenv(data_key_variable, "0123456789012345678901234567890123456789", 1);
  // The key variable is set only around the start, where the child's environment is built. If it
  // were passed on, the fake game's "data key unseen" line below would differ.
  const Outcome started = start();
  ::unsetenv(data_key_variable);
  ASSERT_TRUE(started.ok) << started.value;
  EXPECT_EQ(started.value, (Json{{"running", true}, {"path", game.string()}}));
  // Comparing the dumped text also fixes the order of the keys and the spacing.
  EXPECT_EQ(started.value.dump(), "{\"running\":true,\"path\":\"" + game.string() + "\"}");

  ASSERT_TRUE(log.wait_for_output("ready"));
  const std::string out = log.output();
  // The game reports its own current folder, so the expected path is resolved through links too.
  EXPECT_NE(out.find("fake game in " + fs::canonical(working_folder.path()).string()), std::string::npos) << out;
  // No extra arguments, no open descriptors beyond the standard ones, and the default 120x18 since
  // the request gave no size.
  EXPECT_NE(out.find("args 0 fds 0 size 120x18 data key unseen"), std::string::npos) << out;
  EXPECT_NE(out.find("caf\xC3\xA9 ready"), std::string::npos) << "a character split across reads stays whole";
  // These bytes are U+FFFD, which a decoder puts in place of a broken character.
  EXPECT_EQ(out.find("\xEF\xBF\xBD"), std::string::npos);

  ASSERT_TRUE(write_game_input(state, "look\r").ok);
  ASSERT_TRUE(log.wait_for_output("got [look]"));
  ASSERT_TRUE(log.wait_for_status("Game session ended."));

  const auto events = log.events();
  EXPECT_EQ(events.front().name, "game-status");
  EXPECT_EQ(events.front().payload,
            (Json{{"running", true}, {"message", "Connected to " + game.string()}, {"path", game.string()}}));
  EXPECT_EQ(events.back().payload,
            (Json{{"running", false}, {"message", "Game session ended."}, {"path", game.string()}}));
  EXPECT_EQ(events.back().payload.dump(),
            "{\"running\":false,\"message\":\"Game session ended.\",\"path\":\"" + game.string() + "\"}");

  // The ended game was reaped; its session stays stored until it is stopped.
  errno = 0;
  // With no child left at all, not even an exited one waiting to be collected, waitpid fails with
  // ECHILD. A zombie would return its id instead.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  const Outcome after = write_game_input(state, "x");
  // Only the "not running" text is ruled out: the session is still stored, so the write is really
  // tried on its terminal.
  EXPECT_NE(after.error(), "Game session is not running.");
  // The stored master is still open, and 0x0 is raised to 1x1 before the call.
  EXPECT_TRUE(resize_game_terminal(state, 0, 0).ok);
}

TEST_F(GameSessionTest, StartWhileRunningStopsTheFirstGame) {
  ASSERT_TRUE(start({std::uint16_t{90}, std::uint16_t{30}, std::nullopt}).ok);
  ASSERT_TRUE(log.wait_for_output("size 90x30"));
  ASSERT_TRUE(start().ok);
  // The sizes differ, 90x30 and then 120x18, so the output shows which game is speaking.
  ASSERT_TRUE(log.wait_for_status("Game session ended."));  // the first one's reader, after its kill
  ASSERT_TRUE(log.wait_for_output("size 120x18"));
  int connected = 0;
  for (const auto& e : log.events()) {
    if (e.name == "game-status" && e.payload["running"] == true) ++connected;
  }
  // Two starts give two running events; the first game's end must not add or replace one.
  EXPECT_EQ(connected, 2);
  EXPECT_TRUE(resize_game_terminal(state, 100, 40).ok);
}

TEST_F(GameSessionTest, StopReportsWhetherAGameWasRunning) {
  ASSERT_TRUE(start().ok);
  ASSERT_TRUE(stop_game(state, log.sink()).ok);
  ASSERT_TRUE(stop_game(state, log.sink()).ok);
  std::vector<Json> stops;
  for (const auto& e : log.events()) {
    // Only stop_game sends a null path, so this leaves out the end event of the reader, which may
    // arrive in between.
    if (e.name == "game-status" && e.payload["path"].is_null()) stops.push_back(e.payload);
  }
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_EQ(stops[0], (Json{{"running", false}, {"message", "Game session stopped."}, {"path", nullptr}}));
  EXPECT_EQ(stops[1], (Json{{"running", false}, {"message", "No running game session."}, {"path", nullptr}}));
  EXPECT_EQ(write_game_input(state, "x").error(), "Game session is not running.");
  EXPECT_EQ(resize_game_terminal(state, 80, 20).error(), "Game session is not running.");
  // The reader sends this after its reaping step, so the check for remaining children has to wait
  // for it.
  ASSERT_TRUE(log.wait_for_status("Game session ended."));
  errno = 0;
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(GameSessionTest, AGameThatStopsReadingCannotHoldTheCallerForever) {
  testing::put_file(working_folder.path() / "stall", "");
  ASSERT_TRUE(start().ok);
  ASSERT_TRUE(log.wait_for_output("stalled"));
  const auto begun = std::chrono::steady_clock::now();
  // 1 MiB is more than the terminal holds for a game that does not read, so the write fills it and
  // then waits out the 2-second limit.
  const Outcome flood = write_game_input(state, std::string(1 << 20, 'x'));
  EXPECT_FALSE(flood.ok);
  EXPECT_EQ(flood.error(), "Connection timed out");
  // 6 seconds leaves room for a slow machine above the 2-second limit, yet still catches a write
  // that hangs.
  EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(6));
  EXPECT_TRUE(resize_game_terminal(state, 80, 24).ok) << "the session still answers";
}

TEST_F(GameSessionTest, RunsOnlyBrvInItsTwoPlacesAndRefusesEveryOtherPath) {
  testing::TempFolder elsewhere;
  fs::create_directory(elsewhere.path() / "deeper");
  fs::create_symlink(BRV_FAKE_GAME, elsewhere.path() / "brv");
  // Through this link the system would resolve sub/../brv to the brv in elsewhere, while reading
  // it as plain text gives the one in the working folder.
  fs::create_directory_symlink(elsewhere.path() / "deeper", working_folder.path() / "sub");
  const std::string refused[] = {"/bin/sh", "../brv", "sub/../brv", "./brv", (elsewhere.path() / "brv").string(), ""};
  for (const std::string& path : refused) {
    EXPECT_EQ(start({std::nullopt, std::nullopt, path}).error(), "Access to this path is not allowed: " + path);
  }
  // A refused path must stop start_game before anything is launched, stored or announced.
  EXPECT_TRUE(log.events().empty());
  EXPECT_FALSE(state.session.has_value());

  // By its name or its full path in one of the two folders; a full path with nothing there falls back to the search.
  EXPECT_EQ(find_game_program(paths, std::string("brv")), game);
  EXPECT_EQ(find_game_program(paths, game.string()), game);
  // An allowed path with nothing there yet, so the search goes on and finds the game in the
  // working folder.
  EXPECT_EQ(find_game_program(paths, (mapper_folder.path() / "brv").string()), game);
  // A folder named brv beside the mapper is skipped by the search, but taken when asked for by name.
  fs::create_directory(mapper_folder.path() / "brv");
  EXPECT_EQ(find_game_program(paths, std::nullopt), game);
  const Outcome folder = start({std::nullopt, std::nullopt, std::string("brv")});
  EXPECT_EQ(folder.error(), "Failed to launch " + (mapper_folder.path() / "brv").string() + ": Permission denied");
  EXPECT_FALSE(state.session.has_value());

  // Removes only the link. The folder named brv beside the mapper remains, but the search does not
  // accept it.
  fs::remove(game);
  EXPECT_EQ(start().error(), "Could not find brv, beside the mapper or in the working folder.");
  EXPECT_TRUE(log.events().empty());
}

TEST_F(GameSessionTest, AStartThatCannotRunLeavesTheRunningGameAlone) {
  ASSERT_TRUE(start().ok);
  ASSERT_TRUE(log.wait_for_output("ready"));
  EXPECT_EQ(start({std::nullopt, std::nullopt, std::string("/bin/sh")}).error(),
            "Access to this path is not allowed: /bin/sh");
  fs::create_directory(mapper_folder.path() / "brv");
  EXPECT_EQ(start({std::nullopt, std::nullopt, std::string("brv")}).error(),
            "Failed to launch " + (mapper_folder.path() / "brv").string() + ": Permission denied");
  fs::remove(mapper_folder.path() / "brv");
  testing::put_file(mapper_folder.path() / "brv", "not a program");
  // The search prefers the mapper's folder, so this file hides the working game. It has no execute
  // bit and is refused before a fork.
  EXPECT_EQ(start().error(), "Failed to launch " + (mapper_folder.path() / "brv").string() + ": Permission denied");
  // Executable by its mode bits, so only the exec itself can tell that it does not run.
  fs::permissions(mapper_folder.path() / "brv", fs::perms::owner_all);
  // This passes launch_refusal, so the error comes from the child's execve, sent back through the
  // report pipe.
  EXPECT_EQ(start().error(), "Failed to launch " + (mapper_folder.path() / "brv").string() + ": Exec format error");
  fs::remove(mapper_folder.path() / "brv");
  fs::remove(game);
  EXPECT_EQ(start().error(), "Could not find brv, beside the mapper or in the working folder.");

  // After all the failed starts the first game must still answer on the same session.
  ASSERT_TRUE(write_game_input(state, "still here\r").ok);
  EXPECT_TRUE(log.wait_for_output("got [still here]"));
  EXPECT_EQ(log.events().front().payload["running"], true);
}

}  // namespace
}  // namespace mapper
