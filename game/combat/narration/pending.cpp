// Stand-ins for the later families' hit dispatchers still to come.
#include "combat/narration/dispatchers.h"

void cultist_2_fight_attack_mode1_a() {}
void mbeast_2_fight_attack_mode1_a() {}
void demon_2_fight_attack_mode1_a() {}
void humanoid_2_fight_attack_mode1_a() {}
void manimal_2_fight_attack_mode1_a() {}
