// Passes the fighters' rank, roars and dances and the level check into the fight loop.
#include "character/experience.h"
#include "world/guild_state.h"
#include "character/roars.h"
#include "character/sword_dances.h"
#include "combat/fight_links.h"

namespace {
const FightLinkSetter set([] {
  FightLinks& links = fight_links();
  links.fighter_rank = [] { return guilds.fighter_rank; };
  links.balance_roar_wears_off = balance_roar_wears_off;
  links.end_active_sword_dances = end_active_sword_dances;
  links.sword_dance_enemy_penalty = sword_dance_enemy_penalty;
  links.clear_last_combat_moves = clear_last_combat_moves;
  links.check_level_up = check_level_up;
});
}
