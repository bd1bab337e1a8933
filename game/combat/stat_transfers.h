// The stat transfers: a value of the acting, engaged or searching instance copied where the shared fight code reads
// it; with no such instance the old value stays, and developer mode says so.
#pragma once

#include "world/creatures.h"

// The acting instance's damage into the family's current-enemy record.
void transfer_damage(CreatureFamily family);
// The engaged instance's health, and its defense and armour, into the record.
void transfer_health(CreatureFamily family);
void transfer_defense_and_armour(CreatureFamily family);
// The searching instance's perception into the shared enemy perception.
void transfer_perception(CreatureFamily family);
