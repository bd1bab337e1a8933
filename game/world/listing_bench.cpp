// How long the "Also here is" listing takes in a room full of things.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "locations/locations.h"
#include "tests/harness/bench_game.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/listing.h"

namespace {

void listing_in_a_full_room(benchmark::State& state) {
  harness::BenchGame game;
  if (!game.ready()) return state.SkipWithError("no temporary folder");
  room_village_square();
  // A dozen weapons and as many pieces of junk dropped in the square.
  for (std::size_t i = 0; i < std::min<std::size_t>(12, weapons.size()); ++i) weapons[i].location = world.location;
  for (std::size_t i = 0; i < std::min<std::size_t>(12, junk_items.size()); ++i)
    junk_items[i].location = world.location;
  for (auto _ : state) list_room_contents();
}

BENCHMARK(listing_in_a_full_room);

}  // namespace
