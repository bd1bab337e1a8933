// The fight chain's rows that hand the turn to potions, searching and riding, and the combat bar settings.
#include <array>

#include "alchemy/alchemy.h"
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_chain.h"
#include "combat/fight_state.h"
#include "crime/crime.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/trade_state.h"

namespace {

// Adapts lines of the fight chain to routines that live elsewhere and turns their results into
// fight endings. Potions and dismounting go through the shared turn helper, while searching looks
// up the engaged family and ends the round itself. The bar settings write straight to the fight
// state and prompt again, so changing one costs no turn. The table at the end joins each handler
// to its row id.
FightEnd potion_row(std::string_view) { return take_turn(use_potion_in_fight, false); }

// With nobody engaged the line goes on down the chain and no search is made. A result of 3 prompts
// again without a round end, so the creatures do not act; any other result gives the engaged
// family its round end.
FightEnd search_row(std::string_view) {
  const FamilyTraits* family = engaged_family();
  if (!family) return FightEnd::pass_on;
  if (search_command() == 3) return FightEnd::prompt;
  round_end(family->family);
  return FightEnd::turn;
}

FightEnd dismount_row(std::string_view line) {
  if (line == "dismount caravan") return take_turn(dismount_caravan, false);
  if (line == "dismount wagon") return take_turn(dismount_wagon, false);
  return take_turn(dismount_horse, false);
}

// A bar setting: which bars it sets, to what, and its line.
struct BarWord {
  // Compared with the whole line, so each setting has one exact wording.
  std::string_view word;
  bool health, stamina, mana;
  // 2 switches a bar on and 1 switches it off.
  int value;
  std::string_view line;
};
constexpr std::array<BarWord, 8> bar_words{{
    {"combat bars on", true, true, true, 2, "Combat bars have been turned on.\n"},
    {"combat bars off", true, true, true, 1, "Combat bars have been turned off.\n"},
    {"health bar on", true, false, false, 2, "Health bar has been turned on.\n"},
    {"health bar off", true, false, false, 1, "Health bar has been turned off.\n"},
    {"stamina bar on", false, true, false, 2, "Stamina bar has been turned on.\n"},
    {"stamina bar off", false, true, false, 1, "Stamina bar has been turned off.\n"},
    {"mana bar on", false, false, true, 2, "Mana bar has been turned on.\n"},
    {"mana bar off", false, false, true, 1, "Mana bar has been turned off.\n"},
}};

// "stamina bar off" matches one entry, sets the stamina bar to 1 and leaves the other two as they
// were. A line that matches no entry changes and prints nothing but still prompts.
FightEnd bars_row(std::string_view line) {
  for (const BarWord& b : bar_words) {
    if (b.word != line) continue;
    if (b.health) fight_state.health_bar_on = b.value;
    if (b.stamina) fight_state.stamina_bar_on = b.value;
    if (b.mana) fight_state.mana_bar_on = b.value;
    print(b.line);
  }
  return FightEnd::prompt;
}

const FightBinding rows[] = {
    {"use_potion", potion_row},
    {"search", search_row},
    {"dismount_ride", dismount_row},
    {"combat_bars", bars_row},
};

}  // namespace
