// A blow that lands on the player: a shot hands over to its missile's text, a melee blow gets its banded description.
#include <array>

#include "combat/attack.h"
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"
#include "world/globals.h"

namespace {

struct ShotText {
  std::array<std::string_view, 2> kinds;
  void (*text)();
  bool names_attacker;  // the acid texts print the spitting kind's name
};

// In the order they are tested; any other shooting kind looses an arrow or a quarrel.
constexpr std::array<ShotText, 10> shot_texts{{
    {{"boss rat", ""}, player_acid_attack_messages, true},
    {{"corvin slate", ""}, player_phase_pistol_attack_messages, false},
    {{"skeleton mage", ""}, player_necrotic_attack_messages, false},
    {{"swamp troll", ""}, player_acid_attack_messages, true},
    {{"venom serpent", ""}, player_acid_attack_messages, true},
    {{"leader", ""}, player_chaos_attack, false},
    {{"puppet master", ""}, player_chaos_attack, false},
    {{"hill giant", "mountain giant"}, uni_dmg_ranged_boulder, false},
    {{"inferno mage", "abyss sorcerer"}, uni_dmg_ranged_hellfire, false},
    {{"ogre mage", ""}, player_energy_attack_messages, false},
}};

bool kind_acting(std::string_view kind) {
  if (kind.empty()) return false;
  if (kind == "corvin slate") return corvin_slate_records.pool[0].turn_state == 5;
  for (const CreatureRecord& r : kind_instances(kind))
    if (r.turn_state == 5) return true;
  return false;
}

}  // namespace

void player_hit_mode1_a() {
  if (fight_state.ranged_enemy_attack == "yes") {
    for (const ShotText& row : shot_texts)
      if (kind_acting(row.kinds[0]) || kind_acting(row.kinds[1])) {
        if (row.names_attacker) narration.attacker_type_name = row.kinds[0];
        row.text();
        return;
      }
    uni_dmg_ranged();
    return;
  }
  narrate(player_melee);
  player_damage_taken_check();
}
