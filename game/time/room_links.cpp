// Passes the weather of the day to the rooms' look at the sky.
#include "locations/room_links.h"
#include "time/weather.h"

namespace {
const bool set = [] {
  room_links().show_weather_of_day = show_weather_of_day;
  return true;
}();
}  // namespace
