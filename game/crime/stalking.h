// Stalking a humanoid creature to creep up on it and rob it: the stalked record and the last steal roll.
#pragma once

struct CreatureRecord;

struct StalkState {
  CreatureRecord* stalked_creature = nullptr;  // the last creature chosen by "stalk"; none at start
  int stalking_creature = 1;                   // 2 while stalking one
  int creature_steal_roll = 0;
  int stolen_item_value = 1;
};
extern StalkState stalk_state;
