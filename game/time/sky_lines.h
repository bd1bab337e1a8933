// The 168 sky lines of the seven weathers, one for each hour, with the codes the save file stores.
#pragma once

#include <span>
#include <string_view>

struct SkyLine {
  int weather;  // day_msg, 0 to 6
  int hour;     // 0 to 23
  std::string_view text;
};

inline constexpr int weather_count = 7;

// The save file's code of a weather's line for an hour; only valid for weather 0..6 and hour 0..23.
constexpr int sky_line_code(int weather, int hour) {
  if (weather == 5) return 242 + hour;
  if (weather == 6) return 269 + hour;
  return 48 * weather + 2 * hour + 2;
}

std::span<const SkyLine> sky_line_table();
// Null outside weather 0..6 or hour 0..23.
const SkyLine* sky_line_for(int weather, int hour);
// Null for a code that belongs to no line.
const SkyLine* sky_line_by_code(int code);
