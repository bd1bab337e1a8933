// The lasting state of the Thornwick region's rooms and ways: the bridge scout, the tower's hatch and vampire, the mill trap.
#pragma once

struct ThornwickState {
  int ork_at_bridge = 2;            // 2 while the ork scout guards the bridge approach; 1 once he is killed there
  int deep_cellar_vampire_due = 2;  // 2 until the deep cellar is first shown
  int old_cellar_found = 1;         // 2 once a search of the tower's ground floor has found the hatch
  int cellar_hatch_picked = 1;      // 2 once the hatch's lock is picked
  int mill_trap_state = 1;          // 1 armed, 2 disarmed
};
extern ThornwickState thornwick_state;
