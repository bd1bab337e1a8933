// Routines of the alchemy subsystem that other subsystems call before it is built.
#include "alchemy/alchemy.h"

void grey_potion_wear_off() {}

void use_potion() {}
