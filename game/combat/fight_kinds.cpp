// The kind rows of the rats, goblins, trolls and Corvin Slate: turn shapes, own steps, damage hooks and lines.
#include <array>

#include "combat/combat.h"
#include "combat/families.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "combat/kind_hooks.h"
#include "platform/dice.h"
#include "world/player.h"

namespace {

using S = SlotShape;

constexpr std::string_view rat_bite = "It snarls and lunges at you, giant teeth gnashing";
constexpr std::string_view rat_spit = "It snarls and spits acid at you";
constexpr std::string_view troll_spit = "It growls and spits a ball of gunk and acid directly at you.";

constexpr std::array<FightKindRow, 13> rows{{
    {"space rat", S::melee, nullptr, nullptr, nullptr, nullptr, rat_bite, rat_spit, ""},
    {"forest rat", S::melee, nullptr, nullptr, nullptr, nullptr, rat_bite, rat_spit, ""},
    {"feral rat", S::melee, nullptr, nullptr, nullptr, nullptr, rat_bite, rat_spit, ""},
    {"boss rat", S::own, nullptr, boss_rat_1a_turn, boss_rat_extra_damage, boss_rat_bite_bonus, rat_bite, rat_spit,
     ""},
    {"space goblin", S::melee, nullptr, nullptr, nullptr, nullptr,
     "It cackles and stabs a photon edged dagger at you!", "With a scream it looses an arrow directly at you!", ""},
    {"forest goblin", S::melee, nullptr, nullptr, nullptr, nullptr,
     "It cackles and swings a saw tooth edged dagger at you!", "With a scream it looses an arrow directly at you!",
     ""},
    {"goblin archer", S::ranged, nullptr, nullptr, goblin_archer_extra_damage, goblin_archer_melee_penalty,
     "It cackles and slices a serrated dagger at you!", "With a scream it looses an arrow directly at you!",
     " It looses an arrow at you."},
    {"undead goblin", S::melee, nullptr, nullptr, nullptr, nullptr,
     "With a low moan it swings a rusted short sword at you!", "With a scream it looses an arrow directly at you!",
     ""},
    {"btc troll", S::melee, troll_regeneration, nullptr, nullptr, nullptr,
     "It snarls and swings a club enfused with photons at you.", troll_spit, ""},
    {"cave troll", S::melee, troll_regeneration, nullptr, nullptr, nullptr, "It growls and swings a spiked club at you.",
     troll_spit, ""},
    {"swamp troll", S::ranged, swamp_troll_steps, nullptr, swamp_troll_extra_damage, swamp_troll_melee_penalty,
     "It snarls and swings a large crooked staff at you.", troll_spit, " It spits a ball of gunk and acid at you."},
    {"mountain troll", S::melee, troll_regeneration, nullptr, nullptr, nullptr, "It snarls and swings huge club st you.",
     troll_spit, ""},
    {"corvin slate", S::own, nullptr, corvin_slate_1a_turn, corvin_slate_pistol_drain, corvin_slate_sword_bonus,
     "He growls unintelligently and swings a short phase sword at you.", "He aims a small phase pistol at you.", ""},
}};

constexpr FightKindRow plain{"", S::melee, nullptr, nullptr, nullptr, nullptr, "", "", ""};

}  // namespace

std::span<const FightKindRow> fight_kind_rows() { return rows; }

const FightKindRow& fight_kind(std::string_view kind) {
  for (const FightKindRow& row : rows)
    if (row.kind == kind) return row;
  return plain;
}

void goblin_archer_extra_damage() {
  if (first_acting(CreatureFamily::goblin) && first_acting(CreatureFamily::goblin)->name == "goblin archer")
    fight_state.monster_extra_damage = platform::rand() % 3 + 1;
}

void goblin_archer_melee_penalty() {
  for (CreatureRecord& r : kind_pool(CreatureFamily::goblin, 2)) {
    if (r.turn_state == 5 && r.distance <= 1) {
      combat_rolls.player_damage_taken -= 3;
      return;
    }
  }
}

void boss_rat_extra_damage() {
  if (kind_pool(CreatureFamily::rat, 3)[0].turn_state == 5) fight_state.monster_extra_damage = platform::rand() % 3;
}

void boss_rat_bite_bonus() {
  const CreatureRecord& boss = kind_pool(CreatureFamily::rat, 3)[0];
  if (boss.turn_state == 5 && boss.distance <= 1) combat_rolls.player_damage_taken += 2;
}

void swamp_troll_extra_damage() {
  for (const CreatureRecord& r : kind_pool(CreatureFamily::troll, 2))
    if (r.turn_state == 5) {
      fight_state.monster_extra_damage = platform::rand() % 3;
      return;
    }
}

void swamp_troll_melee_penalty() {
  for (const CreatureRecord& r : kind_pool(CreatureFamily::troll, 2))
    if (r.turn_state == 5 && r.distance <= 1) {
      combat_rolls.player_damage_taken -= 3;
      return;
    }
}

void corvin_slate_sword_bonus() {
  const CreatureRecord& corvin = corvin_slate_records.pool[0];
  if (corvin.turn_state == 5 && corvin.distance <= 1) combat_rolls.player_damage_taken += 1;
}
