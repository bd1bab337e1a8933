// How long a whole turn takes: the player walks east and west between two rooms through the turn loop.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "character/attributes.h"
#include "character/stat_points.h"
#include "locations/locations.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/sleep.h"
#include "shell/turn_loop.h"
#include "world/globals.h"
#include "world/reset.h"

namespace {

// Takes the two words in turn and throws the screen away.
class PacingConsole final : public platform::Console {
 public:
  void write(std::string_view) override {}
  void set_attribute(int a) override { attribute_ = a; }
  int attribute() const override { return attribute_; }
  std::string read_line() override {
    east_ = !east_;
    return east_ ? "east" : "west";
  }
  void wait_key() override {}
  void clear_screen() override {}
  void wake_input() override {}

 private:
  int attribute_ = 7;
  bool east_ = false;
};

class NoWait final : public platform::Sleeper {
 public:
  void sleep_ms(long long) override {}
};

void walk_back_and_forth(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "brv-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  PacingConsole console;
  NoWait no_wait;
  platform::set_console(&console);
  platform::set_sleeper(&no_wait);
  platform::set_working_folder(folder);
  reset_world();
  new_game_base_values();
  recompute_vitals();
  room_village_square();
  LoopExit exit = LoopExit::quit;
  run_one_turn(exit);
  const bool walked = world.location == "village path east";
  run_one_turn(exit);
  if (!walked || world.location != "village square") state.SkipWithError("the walk did not move the player");
  for (auto _ : state) benchmark::DoNotOptimize(run_one_turn(exit));
  platform::set_console(nullptr);
  platform::set_sleeper(nullptr);
  platform::set_working_folder({});
  std::filesystem::remove_all(folder);
}

BENCHMARK(walk_back_and_forth);

}  // namespace
