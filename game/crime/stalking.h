// Stalking a humanoid creature to creep up on it and rob it: the stalked record, the name typed and the last steal
// roll.
#pragma once

#include <string>

struct CreatureRecord;

struct StalkState {
  CreatureRecord* stalked_creature = nullptr;  // the last creature chosen by "stalk"; none at start
  int stalking_creature = 1;                   // 2 while stalking one
  int creature_steal_roll = 0;
  int stolen_item_value = 1;
  // The name typed after the last "stalk": "steal target", "stop stalk" and the goblin's loot read it on later
  // turns. The hidden teleport word leaves its room key here too.
  std::string stalk_target_name;
};
extern StalkState stalk_state;
