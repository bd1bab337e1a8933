// The kind rows of the rats, goblins, trolls and Corvin Slate, and the lookup of any kind's row.
#include <array>

#include "combat/combat.h"
#include "combat/families.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "combat/kind_hooks.h"
#include "combat/kind_tables.h"
#include "platform/dice.h"
#include "world/player.h"

namespace {

using S = SlotShape;
using L = std::array<std::string_view, 1>;

// Gives each creature kind a row with its attack lines and optional hooks, and finds that row from
// a kind's name. The name is first resolved to a family and an index, then the index picks the row
// from that family's table, so the order of rows must follow the order of kinds. The hooks at the
// end look at which creature is acting and change the shared extra damage or the damage the player
// takes. They do nothing when their creature is not the one acting.
constexpr L rat_bite{"It snarls and lunges at you, giant teeth gnashing"};
constexpr L rat_spit{"It snarls and spits acid at you"};
// Shared by all four goblin rows; the melee lines differ by kind.
constexpr L goblin_arrow{"With a scream it looses an arrow directly at you!"};
constexpr L troll_spit{"It growls and spits a ball of gunk and acid directly at you."};
constexpr L space_goblin_stab{"It cackles and stabs a photon edged dagger at you!"};
constexpr L forest_goblin_swing{"It cackles and swings a saw tooth edged dagger at you!"};
constexpr L goblin_archer_slice{"It cackles and slices a serrated dagger at you!"};
constexpr L undead_goblin_swing{"With a low moan it swings a rusted short sword at you!"};
constexpr L btc_troll_swing{"It snarls and swings a club enfused with photons at you."};
constexpr L cave_troll_swing{"It growls and swings a spiked club at you."};
constexpr L swamp_troll_swing{"It snarls and swings a large crooked staff at you."};
constexpr L mountain_troll_swing{"It snarls and swings huge club st you."};
constexpr L corvin_sword{"He growls unintelligently and swings a short phase sword at you."};
constexpr L corvin_pistol{"He aims a small phase pistol at you."};

// clang-format off
constexpr std::array<FightKindRow, 4> rats{{
    {"space rat", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, rat_bite, rat_spit, {}, ""},
    {"forest rat", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, rat_bite, rat_spit, {}, ""},
    {"feral rat", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, rat_bite, rat_spit, {}, ""},
    {"boss rat", S::own, nullptr, boss_rat_1a_turn, boss_rat_extra_damage, boss_rat_bite_bonus, nullptr, rat_bite,
     rat_spit, {}, ""},
}};

// Order matters: the archer stands at index 2, and its melee hook asks the goblin pool for kind 2.
// It is the one ranged row here, and the one with hooks and a closing phrase.
constexpr std::array<FightKindRow, 4> goblins{{
    {"space goblin", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, space_goblin_stab, goblin_arrow, {}, ""},
    {"forest goblin", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, forest_goblin_swing, goblin_arrow, {}, ""},
    {"goblin archer", S::ranged, nullptr, nullptr, goblin_archer_extra_damage, goblin_archer_melee_penalty, nullptr,
     goblin_archer_slice, goblin_arrow, {}, " It looses an arrow at you."},
    {"undead goblin", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, undead_goblin_swing, goblin_arrow, {}, ""},
}};

// The swamp troll has to stay at index 2, the number its hooks pass to the troll pool. It has its
// own steps, where the other three share one routine.
constexpr std::array<FightKindRow, 4> trolls{{
    {"btc troll", S::melee, troll_steps, nullptr, nullptr, nullptr, nullptr, btc_troll_swing, troll_spit, {}, ""},
    {"cave troll", S::melee, troll_steps, nullptr, nullptr, nullptr, nullptr, cave_troll_swing, troll_spit, {}, ""},
    {"swamp troll", S::ranged, swamp_troll_steps, nullptr, swamp_troll_extra_damage, swamp_troll_melee_penalty,
     nullptr, swamp_troll_swing, troll_spit, {}, " It spits a ball of gunk and acid at you."},
    {"mountain troll", S::melee, troll_steps, nullptr, nullptr, nullptr, nullptr, mountain_troll_swing, troll_spit, {},
     ""},
}};

// A family of one: the attack command names him with kind 0, which is this row.
constexpr std::array<FightKindRow, 1> villain{{
    {"corvin slate", S::own, nullptr, corvin_slate_1a_turn, corvin_slate_pistol_drain, corvin_slate_sword_bonus,
     nullptr, corvin_sword, corvin_pistol, {}, ""},
}};
// clang-format on

constexpr FightKindRow plain{"", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, {}, {}, {}, ""};

}  // namespace

// Four families have their tables here and the others fetch theirs from their own routines. A new
// family needs a case, or its kinds fall back to the plain row.
std::span<const FightKindRow> family_kind_rows(CreatureFamily family) {
  switch (family) {
    case CreatureFamily::rat: return rats;
    case CreatureFamily::goblin: return goblins;
    case CreatureFamily::ork: return ork_kind_rows();
    case CreatureFamily::troll: return trolls;
    case CreatureFamily::undead: return undead_kind_rows();
    case CreatureFamily::corvin_slate: return villain;
    case CreatureFamily::cultist: return cultist_kind_rows();
    case CreatureFamily::manimal: return manimal_kind_rows();
    case CreatureFamily::humanoid: return humanoid_kind_rows();
    case CreatureFamily::mbeast: return mbeast_kind_rows();
    case CreatureFamily::demon: return demon_kind_rows();
    // An empty span has size 0, so any index looked up in it gives the plain row.
    default: return {};
  }
}

// Never fails: an unknown name, a family without rows and an index past the table all give the
// plain melee row, which has no hooks and no text. Callers must therefore test a hook for null
// before they run it.
const FightKindRow& fight_kind(std::string_view kind) {
  CreatureFamily family;
  int index = 0;
  if (!find_kind(kind, family, index)) return plain;
  const auto rows = family_kind_rows(family);
  // In a table of four rows index 3 is the last good one and 4 gives the plain row. The cast also
  // turns a negative index into a huge one, which is caught here too.
  if (static_cast<std::size_t>(index) >= rows.size()) return plain;
  return rows[static_cast<std::size_t>(index)];
}

// Looks only at the first acting goblin, which may be null and is tested before its name is read.
// The roll gives 1 to 3 and replaces the extra damage instead of adding to it.
void goblin_archer_extra_damage() {
  if (first_acting(CreatureFamily::goblin) && first_acting(CreatureFamily::goblin)->name == "goblin archer")
    fight_state.monster_extra_damage = platform::rand() % 3 + 1;
}

// An archer caught at melee range hits 3 points softer: 8 becomes 5. It returns at the first
// acting archer, so several of them still take off 3 once.
void goblin_archer_melee_penalty() {
  for (CreatureRecord& r : kind_pool(CreatureFamily::goblin, 2)) {
    if (r.turn_state == 5 && r.distance <= 1) {
      combat_rolls.player_damage_taken -= 3;
      return;
    }
  }
}

// Rolls 0 to 2, whatever the distance, so an acting boss can also set the extra damage to nothing.
// When it is not acting the old value stays.
void boss_rat_extra_damage() {
  if (kind_pool(CreatureFamily::rat, 3)[0].turn_state == 5) fight_state.monster_extra_damage = platform::rand() % 3;
}

// The bite needs contact: 2 points are added at distance 1 or less and none from farther away.
void boss_rat_bite_bonus() {
  const CreatureRecord& boss = kind_pool(CreatureFamily::rat, 3)[0];
  if (boss.turn_state == 5 && boss.distance <= 1) combat_rolls.player_damage_taken += 2;
}

void swamp_troll_extra_damage() {
  for (const CreatureRecord& r : kind_pool(CreatureFamily::troll, 2))
    if (r.turn_state == 5) {
      fight_state.monster_extra_damage = platform::rand() % 3;
      // One roll is enough for the round; without the return each further acting swamp troll would
      // roll again and overwrite it.
      return;
    }
}

// Takes off 3 once, at melee range only; from farther away the troll's damage is left alone.
void swamp_troll_melee_penalty() {
  for (const CreatureRecord& r : kind_pool(CreatureFamily::troll, 2))
    if (r.turn_state == 5 && r.distance <= 1) {
      combat_rolls.player_damage_taken -= 3;
      return;
    }
}

// Reads the single record of his family, adding 1 point when he acts at distance 1 or less.
void corvin_slate_sword_bonus() {
  const CreatureRecord& corvin = corvin_slate_records.pool[0];
  if (corvin.turn_state == 5 && corvin.distance <= 1) combat_rolls.player_damage_taken += 1;
}
