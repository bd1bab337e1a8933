// The weapons and schools of magic that hurt the undead more: the bonus of the weapon in hand, its line, holy and shadow.
#include <array>

#include "combat/attack.h"
#include "combat/combat.h"
#include "combat/fight.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/fight.h"
#include "world/guild_state.h"
#include "world/player.h"

namespace {

// A weapon's bonus against the undead and its line; a die of 0 prints the line on every hit, none: no line.
struct UndeadWeapon {
  std::string_view name;
  int bonus;
  std::string_view line;
  int die;
  bool stops;  // the magic adjustment does not follow
};

constexpr std::array<UndeadWeapon, 7> undead_weapons{{
    {"mithril dagger", 4, "The mithril dagger shines with a silvery light as it strikes the ", 6, true},
    {"elven longsword", 2, "The elven longsword glows faintly as it hits the ", 10, true},
    {"elven arrows", 2, "The elven arrow glimmers with a soft light as it pierces the ", 2, true},
    {"blessed blade", 4, "The blessed blade radiates a holy light as it strikes the ", 0, false},
    {"mace of holy smiting", 5, {}, 0, false},
    {"warhammer of the righteous", 5, {}, 0, false},
    {"axe of the devout", 4, {}, 0, false},
}};

bool in_hand(const UndeadWeapon& w) {
  if (w.name == "elven arrows")
    return ammunition_choice.arrow_choice == 3 && (player.main_hand == "longbow" || player.main_hand == "shortbow");
  return player.main_hand == w.name;
}

void flavour(const UndeadWeapon& w) {
  if (w.line.empty()) return;
  if (w.die > 0 && platform::rand() % w.die != 1) return;
  print(dye_light_yellow(w.line), dye_light_green_string(current_name(CreatureFamily::undead)), ".\n");
}

void holy_or_shadow_magic_bonus() {
  if (!fight_links().magic_attack || fight_links().magic_attack() != 2) return;
  const int cleric = player.class_name == "Cleric" ? 1 + static_cast<int>(guilds.cleric_rank) / 3 : 0;
  if (fight_state.school_of_magic == "holy") combat_rolls.damage_dealt += 2 + cleric;
  if (fight_state.school_of_magic == "shadow") combat_rolls.damage_dealt += -2 + cleric;
}

}  // namespace

void special_weapon_undead_bonus() {
  for (const UndeadWeapon& w : undead_weapons) {
    if (!in_hand(w)) continue;
    combat_rolls.damage_dealt += w.bonus;
    flavour(w);
    if (w.stops) return;
    break;
  }
  holy_or_shadow_magic_bonus();
}
