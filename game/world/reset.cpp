// reset_world: registered states first, then the start-up tables.
#include "world/reset.h"

#include "platform/state.h"

void reset_world() {
  world_state::reset_all_states();
  fill_start_up_tables();
}
