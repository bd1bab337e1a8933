// How long a worn piece takes to put on and to take off, said and then waited in real time.
#include <array>

#include "items/containers.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/player.h"

namespace {

struct RemoveBand {
  int up_to_weight;
  int seconds;
};

// Tested from the lightest up; heavier than the last band takes 7.
constexpr std::array<RemoveBand, 5> remove_bands{{{5, 2}, {10, 3}, {20, 4}, {40, 5}, {60, 6}}};

}  // namespace

void say_put_on_time(std::string_view typed) {
  print("The ", typed, " takes ", containers_state.put_on_seconds, " seconds to put on.\n");
  timed_pause(containers_state.put_on_seconds);
}

void compute_remove_time(int weight) {
  int seconds = 7;
  for (const RemoveBand& band : remove_bands) {
    if (weight <= band.up_to_weight) {
      seconds = band.seconds;
      break;
    }
  }
  containers_state.remove_seconds = seconds + (player.main_hand_used != 0 ? 1 : 0);
}

void say_remove_time(std::string_view typed) {
  print("The ", typed, " takes ", containers_state.remove_seconds, " seconds to remove.\n");
  timed_pause(containers_state.remove_seconds);
}
