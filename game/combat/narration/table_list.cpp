// The list of every narration table, for the checks that run over them all.
#include "combat/narration/narration_tables.h"

#include <array>

namespace {

// Gathers the addresses of forty narration tables, five families by eight attacks, into a
// compile-time array that one function exposes as a span. The array's length comes from the list
// itself, so a new table needs one more line and no count to update.
constexpr auto tables = std::to_array<const NarrationTable*>({
    &cultist_melee,
    &cultist_blaster,
    &cultist_arrow,
    &cultist_quarrel,
    &cultist_fire,
    &cultist_wind,
    &cultist_holy,
    &cultist_shadow,
    &mbeast_melee,
    &mbeast_blaster,
    &mbeast_arrow,
    &mbeast_quarrel,
    &mbeast_fire,
    &mbeast_wind,
    &mbeast_holy,
    &mbeast_shadow,
    &demon_melee,
    &demon_blaster,
    &demon_arrow,
    &demon_quarrel,
    &demon_fire,
    &demon_wind,
    &demon_holy,
    &demon_shadow,
    &humanoid_melee,
    &humanoid_blaster,
    &humanoid_arrow,
    &humanoid_quarrel,
    &humanoid_fire,
    &humanoid_wind,
    &humanoid_holy,
    &humanoid_shadow,
    &manimal_melee,
    &manimal_blaster,
    &manimal_arrow,
    &manimal_quarrel,
    &manimal_fire,
    &manimal_wind,
    &manimal_holy,
    &manimal_shadow,
});

}  // namespace

// The array has static storage, so the span stays valid for the whole run and the caller frees
// nothing.
std::span<const NarrationTable* const> narration_tables() { return tables; }
