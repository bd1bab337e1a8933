// Passes the main-hand weapon's poison or holy oil into the fight's landed hits.
#include "alchemy/alchemy.h"
#include "combat/fight_links.h"

namespace {
const FightLinkSetter set([] { fight_links().weapon_coating_on_hit = weapon_coating_on_hit; });
}  // namespace
