// The one table of passed-in routines; it is wiring, set once at start-up, not game state.
#include "combat/fight_links.h"

// Holds the one table through which the fight calls routines of higher folders, and reports the
// entries nobody filled. The table is built on the first call, so a setter that runs during
// start-up finds it ready whatever order the source files are initialised in. Each entry starts as
// null and is written by its owner's setter. The fight calls them without a null test, so the
// report has to run after the setters and before the first fight.
FightLinks& fight_links() {
  static FightLinks links;
  return links;
}

// Every field is a routine: a new one that is not listed here fails to build.
static_assert(sizeof(FightLinks) == 49 * sizeof(void (*)()));

// The list is kept by hand. A new link needs its field, its entry here and the count in the
// assertion raised: a fiftieth pointer makes the table 50 pointers wide and stops the build. The
// assertion counts fields and not entries, so raising the number alone would leave the new link
// unchecked.
void note_unset_fight_links(UnsetLinks& unset) {
  const FightLinks& links = fight_links();
  note_unset("fight_links",
             {
                 BRV_LINK(links, before_prompt),
                 BRV_LINK(links, held_weapon_class),
                 BRV_LINK(links, movement_speed),
                 BRV_LINK(links, sitting_or_kneeling),
                 BRV_LINK(links, stand_up),
                 BRV_LINK(links, dismount),
                 BRV_LINK(links, advance_clock),
                 BRV_LINK(links, stamina_status),
                 BRV_LINK(links, bridge_scout_killed),
                 BRV_LINK(links, mohrt_has_helped),
                 BRV_LINK(links, retreat_prayer_bonus),
                 BRV_LINK(links, fenimyr_prayer_hit_bonus),
                 BRV_LINK(links, aura_of_fear_power),
                 BRV_LINK(links, round_line_spacing),
                 BRV_LINK(links, left_combat),
                 BRV_LINK(links, balance_roar_wears_off),
                 BRV_LINK(links, end_active_sword_dances),
                 BRV_LINK(links, sword_dance_enemy_penalty),
                 BRV_LINK(links, fighter_balance_bonus),
                 BRV_LINK(links, mage_shield_bonus),
                 BRV_LINK(links, check_level_up),
                 BRV_LINK(links, train_hiding),
                 BRV_LINK(links, defence_roar_reduction),
                 BRV_LINK(links, clear_last_combat_moves),
                 BRV_LINK(links, combat_prayer_charging),
                 BRV_LINK(links, deactivate_combat_prayers),
                 BRV_LINK(links, opulentus_coin_blessing),
                 BRV_LINK(links, elent_fades),
                 BRV_LINK(links, undead_destroyed),
                 BRV_LINK(links, magic_attack),
                 BRV_LINK(links, set_magic_attack),
                 BRV_LINK(links, magic_attack_roll),
                 BRV_LINK(links, magic_damage),
                 BRV_LINK(links, combat_prayer_damage),
                 BRV_LINK(links, magic_resistances),
                 BRV_LINK(links, clear_magic_attack),
                 BRV_LINK(links, elent_might_active),
                 BRV_LINK(links, elent_might_damage),
                 BRV_LINK(links, sword_dance_hit_bonus),
                 BRV_LINK(links, sword_dance_damage_bonus),
                 BRV_LINK(links, check_sword_dances),
                 BRV_LINK(links, record_combat_move),
                 BRV_LINK(links, train_wielded_weapon_skill),
                 BRV_LINK(links, train_backstab),
                 BRV_LINK(links, train_evasion),
                 BRV_LINK(links, train_parry),
                 BRV_LINK(links, train_sneak),
                 BRV_LINK(links, train_armour),
                 BRV_LINK(links, weapon_wear),
             },
             unset);
}
