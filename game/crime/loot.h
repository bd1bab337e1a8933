// The loot layer: placing one item of a kind into a hand or the room, the outcome lists every loot table runs, and the
// kill loot.
#pragma once

#include <span>
#include <string_view>

#include "world/creatures.h"

struct LootState {
  int loot_mode = 1;  // 2 steal mode: the mode-driven placements go into a hand; else into the room
  int loot_roll = 0;  // the roll of every loot table; a chest spawn leaves its own roll in it
  int junk_roll = 1;
  int herb_find_roll = 1;
};
extern LootState loot_state;

// One outcome of a loot table: a placement of a kind, or one of the few routines that are not.
enum class LootStep {
  none,
  nothing_extra_dropped,
  nothing_extra_stolen,
  place,  // `loot_kind` of the outcome's kind
  drop_random_junk,
  steal_random_extra,
  broken_wiring,
  broken_pipes_or_wiring,
  fetid_root,
  elven_arrow,
  dwarven_quarrel,
  herbs_forest,
  herbs_coast,
  chest_spawn,
  iron_banded_chest,
};
struct LootOutcome {
  LootStep step = LootStep::none;
  std::string_view kind;
};
// The short names the loot tables are written in.
namespace loot_outcomes {
constexpr LootOutcome place(std::string_view kind) { return {LootStep::place, kind}; }
inline constexpr LootOutcome none{};
inline constexpr LootOutcome nothing{LootStep::nothing_extra_dropped, {}};
inline constexpr LootOutcome junk{LootStep::drop_random_junk, {}};
inline constexpr LootOutcome wiring{LootStep::broken_wiring, {}};
inline constexpr LootOutcome pipes_or_wiring{LootStep::broken_pipes_or_wiring, {}};
inline constexpr LootOutcome fetid_root{LootStep::fetid_root, {}};
inline constexpr LootOutcome elven_arrows{LootStep::elven_arrow, {}};
inline constexpr LootOutcome dwarven_quarrels{LootStep::dwarven_quarrel, {}};
inline constexpr LootOutcome herbs_forest{LootStep::herbs_forest, {}};
inline constexpr LootOutcome herbs_coast{LootStep::herbs_coast, {}};
inline constexpr LootOutcome chest{LootStep::chest_spawn, {}};
inline constexpr LootOutcome iron_chest{LootStep::iron_banded_chest, {}};
}  // namespace loot_outcomes

void run_outcome(const LootOutcome& outcome);
// Each entry whose number equals `loot_roll` at its turn runs, in ascending order; a chest spawn's roll can fire a
// later one.
void run_outcome_list(std::span<const LootOutcome> list);

// Places one free instance of the kind ("silver leaf earrings", "rusty dagger", "small ruby") by its group's rule.
void loot_kind(std::string_view kind);
bool loot_kind_known(std::string_view kind);
// A stolen extra of the kind straight into a free hand ("rusty dagger", "common bandages", "broken pipes or wiring").
void steal_extra(std::string_view kind);

void loot_nothing();
void nothing_extra_dropped();
void nothing_extra_stolen();
void drop_random_junk();
void steal_random_extra();
void loot_random_earrings();
void loot_random_necklace();
void loot_random_ring();
void loot_random_jewellery();
void loot_random_top();
void loot_random_legwear();
void loot_random_footwear();
void loot_random_robes();
void loot_random_clothes();
void loot_broken_wiring();
void loot_broken_pipes_or_wiring();
void loot_fetid_root();
void loot_elven_arrow();
void loot_dwarven_quarrel();
void found_herbs_forest();
void found_herbs_coast();

// The family's kill loot table, once after each kill.
void kill_loot(CreatureFamily family);
