// The room feature looks with their own tests or effects, which rows of the feature table run as hooks.
#pragma once

void look_sundial();
void look_clock();
void look_artifact();   // teaches "ator" once
void look_hologram();   // the canteen's dance, or "ignis" in the western corridor
void look_phenomena();  // teaches "elent"
void look_images();     // the vision once, then the damaged viewer
void look_repair_bot();
void look_medibot();
void look_poster();    // the clearing contracts with their counts
void look_signpost();  // the house for sale becomes known
void look_storage_chest();
void look_weapon_rack();
void look_farming_rack();
void look_armour_stand();
