// Routines of the alchemy subsystem that other subsystems call before it is built.
#include "alchemy/reagent_qualities.h"

void init_reagent_qualities() {}
