// The steps the hoe and the weed spell share: the question which weeds, and what a blow leaves of them.
#pragma once

#include <string_view>

#include "farming/weeds.h"

// Prints the opening and the kinds growing on the field, then reads the answer; the chosen kind, or null.
const WeedKindRow* ask_which_weeds(int farm, std::string_view opening);
// After a patch's health fell: destroys the weeds, or reports what is left, re-bands and trains farming.
void weed_result(int farm, WeedKind kind);
