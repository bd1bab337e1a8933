// The shared generator: a linear congruential generator with rand()'s range, and a queue of exact rolls for tests.
#include "platform/dice.h"

#include <chrono>
#include <deque>
#include <mutex>

namespace platform {
namespace {

// Hands out the game's rolls from one process-wide state, which each function reaches through
// dice() and locks for itself. A roll takes the front of the queue as it stands, with no range
// check, and steps the generator only when the queue is empty, so queued rolls leave the seeded
// sequence where it was. Seeding in turn leaves the queue alone.
struct DiceState {
  std::mutex lock;
  unsigned long state = 1;
  std::deque<int> queue;
  bool time_fixed = false;
  unsigned fixed_seed = 1;
};

DiceState& dice() {
  static DiceState d;
  return d;
}

}  // namespace

int rand() {
  auto& d = dice();
  std::lock_guard guard(d.lock);
  if (!d.queue.empty()) {
    int r = d.queue.front();
    d.queue.pop_front();
    return r;
  }
  // The mask keeps the state to 32 bits where unsigned long is wider. From state 1 the new state
  // is 2745024, and its bits 16 to 30 give the roll 41.
  d.state = (d.state * 214013UL + 2531011UL) & 0xffffffffUL;
  return static_cast<int>((d.state >> 16) & 0x7fff);
}

void srand(unsigned seed) {
  auto& d = dice();
  std::lock_guard guard(d.lock);
  d.state = seed;
}

void srand_from_time() {
  auto& d = dice();
  unsigned seed;
  {
    // Released before srand, which takes the same non-recursive mutex.
    std::lock_guard guard(d.lock);
    seed = d.time_fixed ? d.fixed_seed
                        : static_cast<unsigned>(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
  }
  srand(seed);
}

void queue_rolls(std::initializer_list<int> rolls) {
  auto& d = dice();
  std::lock_guard guard(d.lock);
  d.queue.insert(d.queue.end(), rolls.begin(), rolls.end());
}

void clear_rolls() {
  auto& d = dice();
  std::lock_guard guard(d.lock);
  d.queue.clear();
}

int queued_rolls() {
  auto& d = dice();
  std::lock_guard guard(d.lock);
  return static_cast<int>(d.queue.size());
}

void fix_time_seed(bool fixed, unsigned seed) {
  auto& d = dice();
  std::lock_guard guard(d.lock);
  d.time_fixed = fixed;
  d.fixed_seed = seed;
}

std::optional<unsigned> fixed_time_seed() {
  auto& d = dice();
  std::lock_guard guard(d.lock);
  if (!d.time_fixed) return std::nullopt;
  return d.fixed_seed;
}

}  // namespace platform
