// The stables' own counters: the fee on offer and the mounts a death sent to the respawn stables.
#pragma once

struct StablesState {
  unsigned stable_fee_due = 0;
  int caravans_sent_to_respawn = 0;
  int horses_sent_to_respawn = 0;
  int wagons_sent_to_respawn = 0;
};
extern StablesState stables_state;
