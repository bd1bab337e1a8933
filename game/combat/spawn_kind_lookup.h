// Where a creature kind's five instances sit in its family pool.
#pragma once

#include <span>
#include <string_view>

#include "world/creatures.h"

// The kind's instances in pool order (1a to 1e); empty for an unknown kind.
std::span<CreatureRecord> kind_instances(std::string_view kind);
