// The lines of an attack the player dodged or parried, with the defence's training and the weapon's wear.
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "text/coloured_text.h"
#include "world/fight.h"
#include "world/globals.h"

namespace {

using F = CreatureFamily;

// The name a defence line gives the acting creature of a family.
ColouredText acting_name(F family) {
  if (family == F::corvin_slate) return dye_green("Corvin Slate");
  // All cultist kinds share this one word, while the remaining families show their current name.
  if (family == F::cultist) return dye_light_green("cultist");
  return dye_light_green_string(current_name(family));
}

// Calls line once for each family that has an acting creature, in pool order. Several acting
// creatures of one family still give one line, and none at all gives no output.
template <class Line>
void each_acting_family(Line line) {
  for (F family : pool_order())
    if (first_acting(family)) line(family);
}

void debug_balance(bool dodged) {
  if (world.gm_mode != 1) return;
  if (dodged) print(dye_light_aqua("balance = "), combat_rolls.balance, ".\n");
  else print("balance = ", combat_rolls.balance, ".\n");
}

}  // namespace

void dodge_messages() {
  each_acting_family([](F family) {
    if (family == F::corvin_slate) print("You dodged the attack from ", acting_name(family), ".\n");
    else print("The ", acting_name(family), dye_aqua(" missed"), " you.\n");
  });
  // The stance is used up by this one attack; parry_messages does the same with its own.
  fight_state.dodge_stance = "no";
  balance_description();
  fight_links().train_evasion();
  fight_state.enemy_turns_done = 1;
  debug_balance(true);
}

void parry_messages() {
  each_acting_family([](F family) {
    // Corvin Slate is a proper name, so his line goes without "the".
    const std::string_view lead =
        family == F::corvin_slate ? "You parried the attack from " : "You parried the attack from the ";
    print(dye_aqua(lead), acting_name(family), ".\n");
  });
  // Only a parry wears the weapon; dodge_messages has no such step.
  fight_links().weapon_wear();
  fight_state.parry_stance = "no";
  balance_description();
  fight_links().train_parry();
  // Set on both defence paths, so a dodge and a parry leave the same mark.
  fight_state.enemy_turns_done = 1;
  debug_balance(false);
}
