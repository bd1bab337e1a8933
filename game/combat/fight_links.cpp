// The one table of passed-in routines; it is wiring, set once at start-up, not game state.
#include "combat/fight_links.h"

FightLinks& fight_links() {
  static FightLinks links;
  return links;
}
