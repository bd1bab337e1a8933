// The base qualities of every herb form, written at start-up.
#pragma once

void init_reagent_qualities();
