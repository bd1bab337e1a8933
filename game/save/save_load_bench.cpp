// How long a save and a load of slot 1 take, in a new game's village square.
#include <benchmark/benchmark.h>

#include "locations/locations.h"
#include "save/save_game.h"
#include "save/save_schema.h"
#include "tests/harness/bench_game.h"

namespace {

void save_a_game(benchmark::State& state) {
  harness::BenchGame game;
  if (!game.ready()) return state.SkipWithError("no temporary folder");
  room_village_square();
  for (auto _ : state) save_game(1);
}

void load_a_game(benchmark::State& state) {
  harness::BenchGame game;
  if (!game.ready()) return state.SkipWithError("no temporary folder");
  room_village_square();
  save_game(1);
  for (auto _ : state) benchmark::DoNotOptimize(load_game(1));
}

// What the first load of a run pays before it reads a line.
// The schema names its records by id, so the pools are filled first, as at start-up.
void build_the_save_schema(benchmark::State& state) {
  harness::BenchGame game;
  if (!game.ready()) return state.SkipWithError("no temporary folder");
  for (auto _ : state) benchmark::DoNotOptimize(build_save_schema());
}

BENCHMARK(save_a_game);
BENCHMARK(load_a_game);
BENCHMARK(build_the_save_schema);

}  // namespace
