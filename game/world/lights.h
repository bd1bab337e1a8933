// The light burn-down after each move: lit lanterns lose oil, magical light counts down.
#pragma once

struct LightState {
  int magic_light_moves = 0;  // moves of magical light left; 0 none
};
extern LightState lights;

inline int& magic_light_moves = lights.magic_light_moves;

struct LightSourceRecord;
// Glow orb 1a, whose `lit` (1 unlit, 2 lit) the station's temporal rooms read.
LightSourceRecord& glow_orb();
int& glow_orb_lit();

// Runs after every movement command; nothing burns unless the move happened.
void burn_light_sources(bool moved);
// Puts out the lantern `light_source1` points to.
void put_out_lantern();
