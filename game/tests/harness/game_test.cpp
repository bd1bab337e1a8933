// The game test fixture and run_session.
#include "tests/harness/game_test.h"

#include "platform/files.h"
#include "platform/net.h"
#include "shell/game.h"
#include "world/reset.h"

namespace harness {
namespace {

std::optional<std::string> offline(const std::string&) { return std::nullopt; }

void install(ScriptedConsole& console, InstantSleeper& sleeper, const TempFolder& folder, unsigned seed) {
  platform::set_console(&console);
  platform::set_sleeper(&sleeper);
  platform::set_working_folder(folder.path());
  platform::set_fetcher(offline);
  platform::clear_rolls();
  platform::fix_time_seed(true, seed);
  platform::srand(seed);
  reset_world();
}

void uninstall() {
  platform::set_console(nullptr);
  platform::set_sleeper(nullptr);
  platform::set_working_folder({});
  platform::set_fetcher(nullptr);
  platform::clear_rolls();
  platform::fix_time_seed(false);
}

SessionResult run_game_with(ScriptedConsole& console, InstantSleeper& sleeper) {
  SessionResult result;
  result.exit_code = run_game();
  result.input_closed = console.lines_left() == 0;
  result.transcript = console.transcript();
  result.runs = console.runs();
  result.waited_ms = sleeper.total_ms;
  result.key_waits = console.key_waits;
  result.lines_left = console.lines_left();
  return result;
}

}  // namespace

void GameTest::SetUp() { install(console, sleeper, folder, 1); }

void GameTest::TearDown() { uninstall(); }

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
  install(console, sleeper, folder, seed);
  SessionResult result = run_game_with(console, sleeper);
  uninstall();
  return result;
}

}  // namespace harness
