// The list of every narration table, for the checks that run over them all.
#include "combat/narration/narration_tables.h"

#include <array>

namespace {

constexpr std::array<const NarrationTable*, 0> tables{};

}  // namespace

std::span<const NarrationTable* const> narration_tables() { return tables; }
