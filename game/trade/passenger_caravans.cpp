// The passenger caravan and its driver: where they wait in the service hours, the driver's answers and boarding.
#include <string>

#include "locations/locations.h"
#include "locations/room_model.h"
#include "mapper_link/room_file.h"
#include "people/speech.h"
#include "text/coloured_text.h"
#include "trade/mount_commands.h"
#include "trade/passenger_journeys.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/trade_state.h"

namespace {

// Caravan and driver are moved together, because talking checks the driver's room while boarding
// checks the caravan's.
void place_caravan(std::string_view room) {
  passenger_caravan.npc_room = std::string(room);
  caravan_driver.npc_room = std::string(room);
}

// From 7 to 15 inclusive nothing happens. Outside those hours the pair is sent to "nowhere", which
// makes the caller's own room check refuse the boarding.
void passenger_caravan_absent() {
  if (calendar.clock_hours >= 7 && calendar.clock_hours <= 15) return;
  print("There is no passenger caravan here at this time.\n");
  place_caravan("nowhere");
}

void tell_caravan_destination() {
  if (const PassengerStop* stop = passenger_stop(world.location)) print(stop->destination_answer, "\n");
}

void tell_caravan_travel_time() {
  const PassengerStop* stop = passenger_stop(world.location);
  if (stop == nullptr) return;
  print("This caravans journey will take ", stop->announced_hours, " hours ", dye_grey(stop->real_time), ".\n");
}

}  // namespace

// Appearing here is what places the caravan for the talk and boarding commands. New arrivals end
// after hour 13, but one already placed can still be boarded through hour 15.
void show_passenger_caravan() {
  if (calendar.clock_hours < 7 || calendar.clock_hours > 13) return;
  print("You also see a passenger ", dye_light_purple("caravan"), " and a ", dye_light_blue("caravan driver."), "\n",
        dye_grey("Try "), dye_yellow("ask driver about caravan"), dye_grey("."), "\n");
  place_caravan(world.location);
}

void talk_to_caravan_driver() {
  if (caravan_driver.npc_room != world.location) {
    print("There is no caravan driver here.\n");
    return;
  }
  print(dye_light_aqua("Hello there traveller! How can I help you?\n"), dye_grey("You can ask about "),
        dye_yellow("caravan destination"), dye_grey(" or "), dye_yellow("caravan travel time"), dye_grey(" or "),
        dye_yellow("ride caravan"), dye_grey("."), "\n");
  // The reply must match a topic exactly, capitals included; any other reply gets no answer.
  const std::string reply = player_said();
  if (reply == "caravan destination") tell_caravan_destination();
  else if (reply == "caravan travel time") tell_caravan_travel_time();
  else if (reply == "ride caravan")
    print(dye_light_aqua("To ride the caravan use the command "), dye_yellow("pay driver"), ".\n");
}

// The hour is settled first, since it may move the caravan away before the room is compared.
void board_passenger_caravan() {
  passenger_caravan_absent();
  if (passenger_caravan.npc_room != world.location) {
    print("There is no passenger caravan here.\n");
    return;
  }
  // A speed of 1 is walking, the value dismounting restores; 2 or more means the player is
  // mounted.
  if (current_movement_speed() >= 2) {
    print("You must be on foot to use a passenger caravan.\n");
    return;
  }
  if (world.hidden == 2) {
    print("You can not use a passenger caravan while hidden.\n");
    return;
  }
  // Looked up before the ride, which runs the interior room and so leaves the boarding room
  // behind.
  const PassengerStop* stop = passenger_stop(world.location);
  if (stop == nullptr) {
    print(dye_red("error in caravan rides commads\n"));
    return;
  }
  print("and you climb aboard the caravan and take a a seat.\n");
  ride_passenger_caravan(*stop);
  // If the arrival room cannot be run, the player is put back at the boarding stop instead of
  // staying in the interior.
  if (!run_room(stop->arrival)) run_room(stop->stop);
  record_room_without_move();
}
