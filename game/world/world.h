// What the rest of the game calls of the world records and the room listing: derived values, lights, followers.
#pragma once

#include "world/lights.h"
#include "world/people.h"
#include "world/wielded_weapon.h"

void finish_listing_line();
void mark_possible_followers();
