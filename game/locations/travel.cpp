// Travel time: the game minutes of each move and the narrated real-time pause of a caravan-route step.
#include <array>
#include <string_view>

#include "locations/locations.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/skill_table.h"

namespace {

// Charges game minutes for a move and slows a caravan-route step with a drawn line and one-second
// dots. Both depend on world.zone being in this list and on movement_speed, where 1 is on foot, 2
// driving and 3 riding. charge_travel_time adds the minutes and takes them back when failed_move
// is 2, so the outcome of the move must be known before it runs. travel_delay prints and waits
// first and ticks the cooldowns last. With gm_mode at 1 both return at once.
constexpr std::array<std::string_view, 8> caravan_route_zones{
    "thornwick caravan route",    "tenate caravan route",      "orlan caravan route",
    "orlan-yarom caravan route",  "yarom caravan route",       "orlan-dengin caravan route",
    "tenate-esora caravan route", "tenate-alysi caravan route"};

constexpr std::array<std::string_view, 8> walking_lines{"You walk along the caravan route.",
                                                        "Your boots crunch on the dusty caravan trail.",
                                                        "The wind carries fallen leaves across the caravan route.",
                                                        "Wheel ruts mark the ancient caravan path.",
                                                        "The caravan route stretches endlessly ahead.",
                                                        "Dry grass borders the well-trodden caravan trail.",
                                                        "Faded signs point along the caravan route.",
                                                        "You follow the winding caravan road."};

constexpr std::array<std::string_view, 8> riding_lines{
    "You trot along the caravan route atop your steed.",
    "Your horse's hooves clop on the dusty caravan trail.",
    "The wind rushes past as you ride along the caravan route.",
    "Wheel ruts mark the ancient caravan path as you ride.",
    "The caravan route stretches endlessly ahead as you canter along.",
    "Dry grass borders the well-trodden caravan trail as you ride.",
    "Faded signs point along the caravan route as you journey.",
    "You follow the winding caravan road atop your horse."};

constexpr std::array<std::string_view, 8> caravan_lines{"You drive your horse-drawn caravan along the well used route.",
                                                        "The wheels creak as they turn on the well-worn path.",
                                                        "Dust kicks up behind the caravan as it moves.",
                                                        "The sound of hooves echoes on the road.",
                                                        "You spot other caravans in the distance.",
                                                        "The scent of spices fills the air.",
                                                        "You hear the chatter of travelers in the distance.",
                                                        "The road ahead seems quiet and peaceful."};

constexpr std::array<std::string_view, 8> wagon_lines{"You drive your ox-drawn wagon along the well used route.",
                                                      "The wheels creak as they turn on the well-worn path.",
                                                      "Dust kicks up behind the wagon as it moves.",
                                                      "The sound of hooves echoes on the road.",
                                                      "You spot other wagons in the distance.",
                                                      "The scent of hay fills the air.",
                                                      "You hear the chatter of travelers in the distance.",
                                                      "The road ahead seems quiet and peaceful."};

void print_drawn(const std::array<std::string_view, 8>& lines) {
  // The 8 is the array size in the parameter type. If the lists grow, both have to change, or the
  // added lines are never drawn.
  print(lines[static_cast<std::size_t>(platform::rand() % 8)]);
}

// One-second dots, the last one ending the line.
void dots(int count) {
  // A count of 4 waits four seconds and leaves "...." on the line; a count of 0 prints nothing,
  // not even the line end.
  for (int i = 1; i <= count; ++i) {
    timed_pause(1);
    print(i == count ? ".\n" : ".");
  }
}

// Route minutes, then the outdoor minutes or the indoor minute; `sign` -1 takes them back.
void add_travel_minutes(int sign) {
  const int speed = locations_state.movement_speed;
  auto by_speed = [speed](int foot, int driving, int riding) {
    // A speed outside 1 to 3 adds no minutes.
    return speed == 1 ? foot : speed == 2 ? driving : speed == 3 ? riding : 0;
  };
  // Route and outdoor minutes add up: outdoors on a route a move takes 10 + 6 = 16 minutes on
  // foot, 6 + 4 = 10 driving and 3 + 3 = 6 riding.
  if (on_caravan_route_zone()) calendar.clock_minutes += sign * by_speed(10, 6, 3);
  if (locations_state.inside_building == 1) calendar.clock_minutes += sign * by_speed(6, 4, 3);
  // Indoors the speed does not matter.
  if (locations_state.inside_building == 2) calendar.clock_minutes += sign * 1;
}

}  // namespace

bool on_caravan_route_zone() {
  // The whole zone name has to match; a zone that only contains a route's name is not a route.
  for (std::string_view z : caravan_route_zones) {
    if (world.zone == z) return true;
  }
  return false;
}

void charge_travel_time() {
  if (world.gm_mode == 1) return;
  add_travel_minutes(1);
  // The second pass repeats the same sums with the sign turned, so 16 minutes added are 16 taken
  // off. This holds because zone, speed and building flag do not change between the two calls.
  if (locations_state.failed_move == 2) add_travel_minutes(-1);
}

void walking_narration() { print_drawn(walking_lines); }
void riding_narration() { print_drawn(riding_lines); }

void driving_narration() {
  // Caravans are searched before wagons, and the first one driven decides the list. With neither
  // driven no line is printed, though travel_delay still adds its dots.
  for (const TraderCaravanRecord& c : trader_caravans) {
    if (c.driven == 2) {
      print_drawn(caravan_lines);
      return;
    }
  }
  for (const FarmerWagonRecord& w : farmer_wagons) {
    if (w.driven == 2) {
      print_drawn(wagon_lines);
      return;
    }
  }
}

void travel_delay() {
  if (world.gm_mode == 1) return;
  const int speed = locations_state.movement_speed;
  // Off the routes, or at an unlisted speed, there is no pause and this routine does not tick the
  // cooldowns.
  if (!on_caravan_route_zone() || speed < 1 || speed > 3) return;
  if (speed == 1) {
    walking_narration();
    dots(4);
  } else if (speed == 2) {
    driving_narration();
    dots(3);
  } else {
    riding_narration();
    for (const HorseRecord& horse : horses) {
      // A spent horse costs one more second, one more dot and two more game minutes. It has to
      // come before dots(2), which ends the line: the step then shows "..." instead of "..".
      if (horse.ridden == 2 && horse.stamina <= 0) {
        timed_pause(1);
        print(".");
        calendar.clock_minutes += 2;
      }
    }
    dots(2);
  }
  // One tick for each narrated step, however many seconds it waited.
  tick_cooldowns(1);
}

void refund_route_travel_time() {
  switch (locations_state.movement_speed) {
    case 1: calendar.clock_minutes -= 10; break;
    case 2: calendar.clock_minutes -= 6; break;
    case 3: calendar.clock_minutes -= 4; break;
    default: break;
  }
}
