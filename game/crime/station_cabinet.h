// The station cabinet's key flag; its lock is the cabinet's chest record, its open flag the rooms'.
#pragma once

struct CabinetState {
  int station_cabinet_key_used = 2;  // 1 once the key unlocked it
};
extern CabinetState cabinet_state;
