// The game test fixture and run_session.
#include "tests/harness/game_test.h"

#include "shell/game.h"
#include "tests/harness/seams.h"

namespace harness {
namespace {

// The caller must have installed the seams for this same console and sleeper, since run_game()
// takes no arguments.
SessionResult run_game_with(ScriptedConsole& console, InstantSleeper& sleeper) {
  SessionResult result;
  result.exit_code = run_game();
  // Judged by the script being used up, so a game that quits on its very last line counts too.
  result.input_closed = console.lines_left() == 0;
  result.transcript = console.transcript();
  result.runs = console.runs();
  result.waited_ms = sleeper.total_ms;
  result.key_waits = console.key_waits;
  result.lines_left = console.lines_left();
  return result;
}

}  // namespace

void GameTest::SetUp() { install_seams(console, sleeper, folder.path(), 1); }

void GameTest::TearDown() { uninstall_seams(); }

// True means the body ran out of lines, false that it returned by itself; other exceptions pass
// through.
bool GameTest::run_until_input_ends(const std::function<void()>& body) {
  try {
    body();
    return false;
  } catch (const platform::InputClosed&) {
    return true;
  }
}

SessionResult GameTest::play(std::initializer_list<std::string_view> lines) {
  console.type(lines);
  return run_game_with(console, sleeper);
}

SessionResult run_session(const std::vector<std::string>& lines, unsigned seed) {
  ScriptedConsole console;
  InstantSleeper sleeper;
  TempFolder folder;
  for (const auto& l : lines) console.type(l);
  install_seams(console, sleeper, folder.path(), seed);
  SessionResult result = run_game_with(console, sleeper);
  // Done before the local console, sleeper and folder are destroyed, so the seams do not outlast
  // them.
  uninstall_seams();
  return result;
}

}  // namespace harness
