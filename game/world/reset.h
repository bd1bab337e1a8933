// One call that restores a new game's whole world state.
#pragma once

// Every state struct and pool back to its start values, then the catalogues refilled in start-up order.
void reset_world();

// The fifteen start-up tables, filled in their fixed order at every start.
void fill_start_up_tables();
