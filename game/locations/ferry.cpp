// The ferry voyage: boarding or staying, then the singing, sighting and landing stages on worker threads.
#include "locations/ferry.h"

#include <semaphore>
#include <string_view>
#include <thread>

#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "platform/sleep.h"
#include "text/coloured_text.h"
#include "text/prompts.h"

namespace {

// Each stage sleeps its own delay from the start of its thread; the stages also hand on to one another in
// order, so their lines never interleave whatever the waiting seam does with the delays.
struct Voyage {
  std::binary_semaphore singing_done{0};
  std::binary_semaphore sighting_done{0};
};

void ferry_singing() {
  print("Faint, ethereal noises drift through the mist, as if someone, or something, were singing.\n");
}

void ferry_singing_first_voyage() {
  ferry_singing();
  thread_test_line();
}

void ferry_sand_sighted() {
  print("The mist thins for a moment and, far ahead, glittering sand shows in the distance.\n");
}

void ferry_wall_sighted() {
  print("The mist thins for a moment and, far ahead, a shimmering wall shows in the distance.\n");
}

void ferry_arrives_far_shore() {
  print("With a bump the ferry stops, you have arrived at the far shoreline.\n", "Do you want to exit the ferry?\n");
  print_exits_line("exit, stay");
}

void ferry_arrives_black_shore() {
  print(
      "The ferry passes through the shimmering wall and with a gentle bump stops at an \nunknown shore with "
      "glistening black sand.\n");
  print_exits_line("exit, stay");
}

}  // namespace

void thread_test_line() { print(dye_red("function in a thread\n")); }

void sail_mystical_ferry(bool return_voyage) {
  const bool staying = locations_state.ferry_stay == 1;
  if (!staying) {
    print("You climb aboard the mystical ferry and it starts moving across the sea of mist into the unknown.\n");
  }
  register_exit_list("exit, stay");
  Voyage voyage;
  std::thread landing([&voyage, return_voyage] {
    platform::sleep_ms(15000);
    voyage.sighting_done.acquire();
    if (return_voyage) {
      ferry_arrives_black_shore();
    } else {
      ferry_arrives_far_shore();
    }
  });
  if (staying) {
    print("You stay on the ferry. ");
    timed_pause(3);
    print("It soon starts to move again, drifting into the thick mist.\n");
    locations_state.ferry_stay = 0;
  }
  const bool first_voyage = !staying && !return_voyage;
  std::thread singing([&voyage, first_voyage] {
    platform::sleep_ms(5000);
    if (first_voyage) {
      ferry_singing_first_voyage();
    } else {
      ferry_singing();
    }
    voyage.singing_done.release();
  });
  std::thread sighting([&voyage, return_voyage] {
    platform::sleep_ms(10000);
    voyage.singing_done.acquire();
    if (return_voyage) {
      ferry_wall_sighted();
    } else {
      ferry_sand_sighted();
    }
    voyage.sighting_done.release();
  });
  sighting.join();
  singing.join();
  landing.join();
}
