// The profile file: the time band, the sky and the look-at-self description caught off the console.
#include "character/screens.h"
#include "locations/locations_state.h"
#include "mapper_link/captured_output.h"
#include "mapper_link/skills_file.h"
#include "mapper_link/status_files.h"
#include "world/calendar.h"
#include "world/globals.h"

std::string time_band_text() { return time_band_for(calendar.clock_hours, locations_state.inside_building == 2); }

void write_profile_snapshot() {
  std::string self = capture_output([] { look_self(); });
  while (!self.empty() && (self.back() == '\n' || self.back() == '\r')) self.pop_back();
  write_profile_file(time_band_text() + "\n" + "Sky info: " + world.sky_text + "\n" + self);
}

void write_mapper_status_files() {
  write_profile_snapshot();
  write_stats_snapshot();
  write_inventory_snapshot();
  write_stats_snapshot();
  write_skills_snapshot();
}
