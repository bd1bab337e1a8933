// The stables' own counters: the fee on offer, the last retrieval's find and the mounts sent to the respawn stables.
#pragma once

struct StablesState {
  unsigned stable_fee_due = 0;
  int retrieve_result = 1;  // 2 from finding a stabled mount here until it is brought out, else 1
  int caravans_sent_to_respawn = 0;
  int horses_sent_to_respawn = 0;
  int wagons_sent_to_respawn = 0;
};
extern StablesState stables_state;
