// Every narration table, each defined in its family's and attack's own file, and the list of them all.
#pragma once

#include <span>

#include "combat/narration/narration_table.h"

std::span<const NarrationTable* const> narration_tables();
