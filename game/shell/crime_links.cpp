// Passes the mover's speed, the room's indoor flag and the stealth and perception training into crime.
#include "character/training.h"
#include "crime/crime_links.h"
#include "locations/locations.h"
#include "locations/locations_state.h"

namespace {
const CrimeLinkSetter set([] {
  crime_links().movement_speed = current_movement_speed;
  crime_links().inside_building = [] { return locations_state.inside_building; };
  crime_links().train_hiding = train_hiding;
  crime_links().train_sneak = train_sneak;
  crime_links().train_perception = train_perception;
  crime_links().set_perception_reference = [](int value) { training.perception_training_value = value; };
});
}
