// The fight's look at the room.
#include "combat/fight_chain.h"
#include "locations/locations.h"
#include "text/coloured_text.h"

namespace {
const FightBinding look("look", [](std::string_view) {
  show_current_room();
  print("\n");
  return FightEnd::prompt;
});
}
