// The fight chain's magic rows: casting a spell, a combat prayer and the three undead actions.
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_chain.h"
#include "combat/fight_state.h"
#include "magic/magic.h"

namespace {

// Runs the player's magic commands as turns of the fight. Casting drives its own round, from the
// spell through attack resolution to the round's end, and passes the line on when no family is
// engaged. The prayer and undead rows leave those steps to take_turn.
FightEnd cast_row(std::string_view) {
  const FamilyTraits* family = engaged_family();
  if (!family) return FightEnd::pass_on;
  fight_state.attack_made = 2;
  cast_spell_command();
  attack_resolution(family->family);
  round_end(family->family);
  return FightEnd::turn;
}

FightEnd pray_row(std::string_view) { return take_turn(combat_pray_command); }

FightEnd undead_row(std::string_view line) {
  if (line == "turn undead") return take_turn(turn_undead_command);
  if (line == "banish undead") return take_turn(banish_undead_command);
  // A line that matches neither text above is taken as destroying undead.
  return take_turn(destroy_undead_command);
}

const FightBinding rows[] = {
    {"cast_spell", cast_row},
    {"pray", pray_row},
    {"undead", undead_row},
};

}  // namespace
