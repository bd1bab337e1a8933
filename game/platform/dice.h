// The dice seam: the one shared generator, rand()-like, that every roll of the game takes.
#pragma once

#include <initializer_list>
#include <optional>

namespace platform {

inline constexpr int rand_max = 32767;

// A roll in 0..rand_max; a queued roll, when there is one, comes first.
int rand();
void srand(unsigned seed);
// Seeds from the wall clock, unless a test fixed the seed.
void srand_from_time();

// Test hooks.
void queue_rolls(std::initializer_list<int> rolls);
void clear_rolls();
int queued_rolls();
// While fixed, srand_from_time seeds with this value instead of the clock.
void fix_time_seed(bool fixed, unsigned seed = 1);
// The fixed seed, or nothing while the clock seeds.
std::optional<unsigned> fixed_time_seed();

}  // namespace platform
