// Registration of the world's state structs, so that one reset_world() puts every one back to its start values.
#pragma once

namespace world_state {

using ResetFn = void (*)();

// Adds a reset to the list reset_world() runs before it refills the catalogues.
struct Registration {
  explicit Registration(ResetFn reset);
};

void reset_all_states();

}  // namespace world_state

// Defines the global instance of a state struct and registers its reset to a default-constructed value.
#define BRV_STATE(Type, name) \
  Type name; \
  namespace { \
  const world_state::Registration name##_registration([] { name = Type{}; }); \
  }

// Same, for a state whose start values are built by a function (pools with their instance ids).
#define BRV_STATE_INIT(Type, name, init) \
  Type name; \
  namespace { \
  const world_state::Registration name##_registration([] { init(name); }); \
  }
