// Passes the wielded weapon's class, values and wear into the fight loop.
#include "combat/fight_links.h"
#include "items/gear_wear.h"
#include "items/held_weapons.h"
#include "world/wielded_weapon.h"

namespace {
const FightLinkSetter set([] {
  fight_links().held_weapon_class = held_weapon_class;
  fight_links().evaluate_weapon = [] { evaluate_wielded_weapon(); };
  fight_links().weapon_wear = weapon_wear_by_name;
});
}
