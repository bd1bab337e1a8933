// The save file's own spare values.
#include "save/save_state.h"

#include "world/state.h"

BRV_STATE(SaveSpares, save_spares)
