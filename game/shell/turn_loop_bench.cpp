// How long a whole turn takes: the player walks east and west between two rooms through the turn loop.
#include <benchmark/benchmark.h>

#include <string>

#include "locations/locations.h"
#include "shell/turn_loop.h"
#include "tests/harness/bench_game.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

void walk_back_and_forth(benchmark::State& state) {
  harness::BenchGame game;
  if (!game.ready()) return state.SkipWithError("no temporary folder");
  bool east = false;
  game.console.lines = [&east] {
    east = !east;
    return std::string(east ? "east" : "west");
  };
  room_village_square();
  LoopExit exit = LoopExit::quit;
  run_one_turn(exit);
  const bool walked = world.location == "village path east";
  run_one_turn(exit);
  if (!walked || world.location != "village square") return state.SkipWithError("the walk did not move the player");
  for (auto _ : state) {
    // Walking tires and the woods wound: a walker at health 0 stands in the void, where every move fails.
    player.health = player.health_max;
    player.stamina = player.stamina_max;
    benchmark::DoNotOptimize(run_one_turn(exit));
  }
  const std::string before = world.location;
  run_one_turn(exit);
  if (world.location == before || (world.location != "village square" && world.location != "village path east"))
    state.SkipWithError("the last turn did not move the player");
}

BENCHMARK(walk_back_and_forth);

}  // namespace
