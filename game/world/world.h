// What the rest of the game calls of the world records and the room listing: derived values, lights, followers.
#pragma once

void evaluate_wielded_weapon();
void burn_light_sources();
void init_townsfolk_traits();
void finish_listing_line();
void mark_possible_followers();
