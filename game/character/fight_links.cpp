// Passes the fighters' start balance, the mages' shield, roars and dances, the level check and the training
// of a hit or a hiding into the fight loop.
#include "combat/fight_links.h"
#include "character/experience.h"
#include "character/roars.h"
#include "character/sword_dances.h"
#include "character/titles.h"
#include "character/training.h"
#include "world/fight.h"

namespace {
// Fills the table returned by fight_links() with the character routines, so the fight reaches them
// through pointers. Nothing refers to `set` by name; its construction does the registering. Most
// entries are the plain functions, but the balance bonus is wrapped to act on the shared
// combat_rolls.balance.
const FightLinkSetter set([] {
  FightLinks& links = fight_links();
  links.balance_roar_wears_off = balance_roar_wears_off;
  links.defence_roar_reduction = defence_roar_wears_off;
  links.fighter_balance_bonus = [] { fighter_balance_bonus(combat_rolls.balance); };
  links.mage_shield_bonus = mage_shield_bonus;
  links.train_hiding = train_hiding;
  links.end_active_sword_dances = end_active_sword_dances;
  links.sword_dance_enemy_penalty = sword_dance_enemy_penalty;
  links.clear_last_combat_moves = clear_last_combat_moves;
  links.check_level_up = check_level_up;
  links.sword_dance_hit_bonus = sword_dance_hit_bonus;
  links.sword_dance_damage_bonus = sword_dance_damage_bonus;
  links.check_sword_dances = check_sword_dances;
  links.record_combat_move = record_combat_move;
  links.train_wielded_weapon_skill = train_wielded_weapon_skill;
  links.train_backstab = train_backstab;
  links.train_evasion = train_evasion;
  links.train_parry = train_parry;
  links.train_sneak = train_sneak;
  links.train_armour = [](int armour_type) {
    constexpr void (*by_type[])() = {train_light_armour, train_medium_armour, train_heavy_armour, train_massive_armour};
    // Armour types 2 to 5 map to indexes 0 to 3, so 2 trains light and 5 massive armour. Other
    // types train nothing, and the test must change together with the array.
    if (armour_type >= 2 && armour_type <= 5) by_type[armour_type - 2]();
  };
});
}
