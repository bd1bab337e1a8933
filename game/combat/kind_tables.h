// The kind rows of the later families, one table to a file.
#pragma once

#include <span>

#include "combat/families.h"

std::span<const FightKindRow> ork_kind_rows();
std::span<const FightKindRow> undead_kind_rows();
std::span<const FightKindRow> cultist_kind_rows();
std::span<const FightKindRow> manimal_kind_rows();
std::span<const FightKindRow> humanoid_kind_rows();
std::span<const FightKindRow> mbeast_kind_rows();
std::span<const FightKindRow> demon_kind_rows();
