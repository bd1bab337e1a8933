// The chainmail armour's enchantment, applied once per fight round while the first chainmail armour is worn.
#include <algorithm>
#include <string>

#include "combat/combat_actions.h"
#include "text/coloured_text.h"
#include "world/fight.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

bool worn(const ArmourRecord* armour) { return armour != nullptr && armour->location == "on body"; }

}  // namespace

void chainmail_regeneration() {
  // The first piece is read whichever one chainmail_worn_check found, so wearing only 1b or 1c
  // ends at the next line.
  const ArmourRecord* armour = find_by_id(armour_pieces, "chainmail armour 1a");
  if (!worn(armour)) return;
  const int kind = armour->enchantments[0];
  const int amount = armour->enchantments[3];
  switch (kind) {
    case 2:
      // The bonus itself grows before it is added, so the gain speeds up: an amount of 3 gives 3
      // in the first round and 6 in the second.
      player.chainmail_balance_bonus += amount;
      combat_rolls.balance += player.chainmail_balance_bonus;
      break;
    case 14: player.health_max += 10 * amount; break;
    case 15: player.stamina_max += 10 * amount; break;
    case 16: player.mana_max += 10 * amount; break;
    case 17:
      if (player.health >= player.health_max) break;
      // Healing stops at the maximum, so 9 of 10 with an amount of 2 becomes 10, though the line
      // still names 2.
      player.health = std::min(player.health + amount, player.health_max);
      print(dye_light_yellow_string("Your chainmail armour regenerates your health by " + std::to_string(amount) +
                                    " points.\n"));
      break;
    default: break;
  }
}

void chainmail_worn_check() {
  for (const char* id : {"chainmail armour 1a", "chainmail armour 1b", "chainmail armour 1c"}) {
    if (worn(find_by_id(armour_pieces, id))) {
      chainmail_regeneration();
      // Stopping at the first worn piece keeps the enchantment to one use per call.
      return;
    }
  }
}
