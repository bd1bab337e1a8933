// Plugs the pets' looks into the rooms' look-at command.
#include "locations/look_at.h"
#include "people/people.h"

namespace {
const PetLookPlug plug({look_at_small_dog, look_at_kitten, look_at_rabbit, look_at_squirrel, look_at_chicken,
                        look_at_owl});
}  // namespace
