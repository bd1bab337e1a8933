// Stand-ins for the soul powers until the rogues' powers are built.
#include "character/soul_powers.h"

void end_all_soul_buffs() {}
void unlearn_soul_powers() {}
