// The fight's item words: healing items, the glow orb, the bare sheath, swapping hands, the inventory and containers.
#include <string>

#include "combat/fight_chain.h"
#include "items/containers.h"
#include "items/floor.h"
#include "items/held_weapons.h"
#include "items/retrieval/get_my.h"
#include "items/swap_hands.h"
#include "items/things.h"
#include "text/coloured_text.h"
#include "world/guards.h"
#include "world/hands.h"
#include "world/wielded_weapon.h"

namespace {

// Both hands full: the shared refusal, and the prompt again at no cost.
bool hands_full() {
  if (!hands_free()) return false;
  say_hands_full();
  return true;
}

// The hand test comes before take_turn, so a refusal does not spend the turn.
FightEnd get_my_medipack_row(std::string_view) {
  if (hands_full()) return FightEnd::prompt;
  return take_turn(get_my_medipack);
}

FightEnd get_medipack_row(std::string_view) {
  if (hands_full()) return FightEnd::prompt;
  return take_turn([] { pick_up_medipack(); });
}

FightEnd use_medipack_row(std::string_view) { return take_turn(use_medipack); }

FightEnd use_healing_salve_row(std::string_view) {
  return take_turn([] { use_healing_salve(); });
}

// Returns new_round itself instead of going through take_turn, and does not evaluate the wielded
// weapon.
FightEnd get_glow_orb_row(std::string_view) {
  if (hands_full()) return FightEnd::prompt;
  pick_up_glow_orb();
  return FightEnd::new_round;
}

// The glow orb leaves the weapon as it was.
FightEnd light_glow_orb_row(std::string_view) { return take_turn(light_glow_orb, false); }

// Answers the word given without an item, and changes nothing.
FightEnd sheath_what_row(std::string_view) {
  print("Sheath what?\n");
  return FightEnd::prompt;
}

FightEnd get_my_glow_orb_row(std::string_view) {
  if (hands_full()) return FightEnd::prompt;
  take_glow_orb_on_player();
  return FightEnd::new_round;
}

// Unlike picking the orb up, dropping it returns to the prompt and starts no new round.
FightEnd drop_glow_orb_row(std::string_view) {
  drop_glow_orb();
  return FightEnd::prompt;
}

// The hands are swapped first because the ranged check and the weapon evaluation must both work
// from the new main hand. Swapping returns to the prompt.
FightEnd swap_row(std::string_view) {
  swap_hands();
  is_ranged_weapon_held();
  evaluate_wielded_weapon();
  return FightEnd::prompt;
}

FightEnd inventory_row(std::string_view) {
  show_inventory();
  return FightEnd::prompt;
}

// The rummage mode is shared state and must be set before look_in_quiver runs. It is left at 1
// afterwards.
FightEnd quiver_row(std::string_view) {
  containers_state.rummage_mode = 1;
  look_in_quiver();
  evaluate_wielded_weapon();
  return FightEnd::prompt;
}

// The one routine here that uses the rest of the line, passing it on as the container to look in.
// The others leave the parameter unnamed but keep it to fit the binding's signature.
FightEnd look_in_row(std::string_view rest) {
  look_in_container_in_combat(rest);
  return FightEnd::prompt;
}

const FightBinding rows[] = {
    {"get_my_medipack", get_my_medipack_row},
    {"get_medipack", get_medipack_row},
    {"use_medipack", use_medipack_row},
    {"use_healing_salve", use_healing_salve_row},
    {"get_glow_orb", get_glow_orb_row},
    {"get_my_glow_orb", get_my_glow_orb_row},
    {"light_glow_orb", light_glow_orb_row},
    {"drop_glow_orb", drop_glow_orb_row},
    {"swap", swap_row},
    {"inv", inventory_row},
    {"look_in_quiver", quiver_row},
    {"sheath_what", sheath_what_row},
    {"look_in", look_in_row},
};

}  // namespace
