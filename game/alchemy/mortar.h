// The mortar: placing a herb form, the crush loop over the herb's set, finishing, discarding and clearing slots.
#pragma once

#include <string>
#include <string_view>

#include "alchemy/reagents.h"

// "use mortar": the herb question with its listings, then the chosen herb's crush loop.
void use_mortar();
void crush_loop(HerbMortarSet& set);
// Reserves the first free slot of the placed kind; false (with the refusal line) when all eleven are taken.
bool mortar_add(HerbMortarSet& set);
void crush_quality_step_apply(HerbMortarSet& set);
void crush_success(HerbMortarSet& set);
void mortar_empty(HerbMortarSet& set);
// The developer console's "clear herbs": thornwick herbs' powdered slots 1 to 3 freed, whatever they held.
void clear_herbs();

std::string mortar_placement_line(std::string_view herb, HerbForm form);
