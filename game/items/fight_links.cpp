// Passes the wielded weapon's class and wear into the fight loop.
#include "combat/fight_links.h"
#include "items/gear_wear.h"
#include "items/held_weapons.h"

namespace {
const FightLinkSetter set([] {
  fight_links().held_weapon_class = held_weapon_class;
  fight_links().weapon_wear = weapon_wear_by_name;
});
}
