// The day's weather and the hour's sky line: one set and one announce routine run over the line table.
#include "time/weather.h"

#include <array>

#include "locations/locations.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "time/sky_lines.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/listing.h"
#include "world/listing_state.h"

namespace {

bool indoors() { return player_is_indoors(); }

// Minutes of 60 or more mean that an hour is still to be carried, so clock_hours lags behind and
// no line is given; callers must accept null.
const SkyLine* line_of_this_hour(int weather) {
  if (calendar.clock_minutes >= 60) return nullptr;
  return sky_line_for(weather, calendar.clock_hours);
}

// The text and its code are stored together, so that restore_sky_text can later rebuild the same
// line. Indoors, or without a line, both keep their old values.
void set_sky(int weather) {
  if (indoors()) return;
  const SkyLine* line = line_of_this_hour(weather);
  if (line == nullptr) return;
  break_weather_line();
  world.sky_text = std::string(line->text);
  time_state.sky_text_code = sky_line_code(line->weather, line->hour);
}

// A value of 2 in sky_announced means this hour is dealt with. Indoors the function returns before
// setting it, so the hour stays open; a later step outdoors at minute 1 then closes it without
// printing.
void announce_sky(int weather) {
  if (indoors() || time_state.sky_announced == 2) return;
  const SkyLine* line = line_of_this_hour(weather);
  if (line != nullptr && calendar.clock_minutes == 0) {
    if (room_listing_line_open()) print("\n");
    world.sky_text = std::string(line->text);
    print_coloured(out, dye_grey_string(world.sky_text));
    listing_state.weather_line_printed = 2;
  }
  time_state.sky_announced = 2;
}

using WeatherOp = void (*)();
// The position is the weather number, so both tables must keep the order of the numbers passed to
// set_sky and announce_sky below.
constexpr std::array<WeatherOp, weather_count> set_ops{set_rain_sky,  set_clear_night_sky, set_windy_sky,   set_fog_sky,
                                                       set_storm_sky, set_drizzle_sky,     set_warm_dry_sky};
constexpr std::array<WeatherOp, weather_count> announce_ops{
    announce_rain_sky,  announce_clear_night_sky, announce_windy_sky,   announce_fog_sky,
    announce_storm_sky, announce_drizzle_sky,     announce_warm_dry_sky};

// A pending day's weather is rolled first; then the operation of the day's weather runs.
void run_weather_of_day(const std::array<WeatherOp, weather_count>& ops) {
  // The value 1 marks a weather still to be drawn and 2 one already drawn. Whichever of update_sky
  // and show_weather_of_day comes first makes the draw, and a roll of 25 gives weather 4.
  if (time_state.daily_refresh == 1) {
    time_state.day_msg = platform::rand() % 7;
    ops[static_cast<std::size_t>(time_state.day_msg)]();
    time_state.daily_refresh = 2;
    return;
  }
  // The draw yields 0 to 6 only, but a stored value outside that range would index past the table,
  // so it runs nothing.
  if (time_state.day_msg >= 0 && time_state.day_msg < weather_count)
    ops[static_cast<std::size_t>(time_state.day_msg)]();
}

}  // namespace

// The numbers 0 to 6 pick the row of the line table and match the slots in set_ops and
// announce_ops; changing one means changing all.
void set_rain_sky() { set_sky(0); }
void set_clear_night_sky() { set_sky(1); }
void set_windy_sky() { set_sky(2); }
void set_fog_sky() { set_sky(3); }
void set_storm_sky() { set_sky(4); }
void set_drizzle_sky() { set_sky(5); }
void set_warm_dry_sky() { set_sky(6); }
void announce_rain_sky() { announce_sky(0); }
void announce_clear_night_sky() { announce_sky(1); }
void announce_windy_sky() { announce_sky(2); }
void announce_fog_sky() { announce_sky(3); }
void announce_storm_sky() { announce_sky(4); }
void announce_drizzle_sky() { announce_sky(5); }
void announce_warm_dry_sky() { announce_sky(6); }

void update_sky() { run_weather_of_day(announce_ops); }

void show_weather_of_day() {
  // These values are printed before the draw, so a pending day shows its old weather number.
  if (world.gm_mode == 1) {
    end_open_listing_line();
    print("daily refresh = ", time_state.daily_refresh, "\n", "day msg = ", time_state.day_msg, "\n");
  }
  run_weather_of_day(set_ops);
}

// The newline depends on an open listing line, but the flag is set either way.
void break_weather_line() {
  if (room_listing_line_open()) print("\n");
  listing_state.weather_line_printed = 2;
}

void restore_sky_text() {
  if (const SkyLine* line = sky_line_by_code(time_state.sky_text_code)) world.sky_text = std::string(line->text);
}
