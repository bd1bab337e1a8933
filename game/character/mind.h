// The mind: learning loads summed against the capacity from intelligence and wisdom, and the state that sets a step's yield.
#pragma once

// The mind's status text is the world's `mind_status`.
struct MindState {
  int mind_used = 0;
  int mind_capacity = 0;
  int mind_gain = 0;
  int learning_load_step = 0;
};
extern MindState mind;

void sum_learning_loads();
void update_mind_status();
