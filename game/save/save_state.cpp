// The save file's own spare values.
#include "save/save_state.h"

#include "platform/state.h"

BRV_STATE(SaveSpares, save_spares)
