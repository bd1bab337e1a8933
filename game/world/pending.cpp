// Stand-ins for the world routines until they are built.
#include "world/wielded_weapon.h"

void evaluate_wielded_weapon() {}
