// The carried gear that is neither weapon, armour nor wearable: pouches, backpacks, lights, healing items,
// chests, lockpicks, recipes, junk and the thornwick cloak; the station's first placements and the small resets.
#pragma once

// The small pouch marker in the medical bay, the armoury's dagger sheath, the cabinet's glow orb and its lock.
void place_station_items();
void init_foraging_pouch_bonus();
void init_healing_salve_stats();
// Everything above in one pass, beginning with the pouch stats.
void init_container_catalogue();
void init_pouch_stats();
// The steps of the container catalogue after the pouches, in its order.
void init_light_catalogue();
void init_healing_catalogue();
void init_chest_and_lockpick_catalogue();
void init_recipe_catalogue();
void init_junk_catalogue();
void init_thornwick_cloak();

// The early weapons, the dagger and longsword sheaths, and the chests and lockpicks back to "nowhere".
void reset_weapon_locations();
void reset_sheath_locations();
void reset_chest_locations();

// Every worn slot and both hands of the player emptied; the item records are not touched.
void clear_worn_slots();

void print_lockpick_locations();

// Worn foraging pouch: one more foraging skill.
void add_foraging_pouch_bonus();
