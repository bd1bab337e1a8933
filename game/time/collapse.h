// The forced sleep of a player who stayed awake too long.
#pragma once

void collapse_from_exhaustion();
