// Shared room fixtures: the caravan sign, stable map and notice, wall clock, repair and vault notices, the shop footer.
#pragma once

void caravan_route_sign();
void mention_caravan_sign();
void mention_stable_map();
void mention_stable_notice();
void mention_clock();
void repair_help();
void vault_help();
void sell_harvest_dialogue();
