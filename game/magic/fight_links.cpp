// Passes the end of the preaching boosts to the clerics, and the combat prayers, the coin blessing, elent's might, the
// undead actions' resolution, the spell steps of an attack and the prayers that help a roll into the fight loop.
#include "combat/fight_links.h"
#include "magic/casting.h"
#include "magic/religion.h"
#include "magic/undead.h"

namespace {
const bool preaching_wired = [] {
  end_preaching_boosts_hook = end_preaching_boosts;
  return true;
}();

const FightLinkSetter set([] {
  FightLinks& links = fight_links();
  links.combat_prayer_charging = COMBAT_PRAYER_charging;
  links.deactivate_combat_prayers = DEACTIVATE_COMBAT_PRAYERS;
  links.opulentus_coin_blessing = opulentus_coin_blessing;
  links.elent_fades = elent_fades;
  links.undead_destroyed = [] {
    resolve_prepared_undead_abilities();
    if (undead_state.undead_destroy_tag != 2) return false;
    undead_state.undead_destroy_tag = 1;
    return true;
  };
  links.magic_attack = [] { return casting.magic_attack; };
  links.set_magic_attack = [](int value) { casting.magic_attack = value; };
  links.magic_attack_roll = [] {
    magic_attack_roll_calc();
    return casting.magic_attack_roll;
  };
  links.magic_damage = magic_damage;
  links.combat_prayer_damage = COMBAT_PRAYER_damage_buffs;
  links.magic_resistances = apply_magic_resistances;
  links.clear_magic_attack = clear_magic_attack;
  links.elent_might_active = [] { return casting.elent_might_active == 2; };
  links.elent_might_damage = [] { return casting.elent_might_damage; };
  links.fenimyr_prayer_hit_bonus = fenimyr_prayer_hit_bonus;
  links.retreat_prayer_bonus = ele_retreat_bonus;
  links.aura_of_fear_power = [] { return religion.fear_aura_power; };
});
}  // namespace
