// What the rest of the game calls of the world records and the room listing: derived values, lights, followers.
#pragma once

#include "world/lights.h"
#include "world/listing.h"
#include "world/people.h"
#include "world/wielded_weapon.h"
