// The start-up check that every run-time link a lower folder calls has been passed in by its owner.
#pragma once

#include "platform/links.h"

// "<group>.<name>" of every unset link, empty when all are set.
UnsetLinks unset_links();

// Throws UnsetLinksError naming every unset link; start-up runs it before anything else.
void check_links();
