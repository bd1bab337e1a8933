// What the rest of the game calls of the alchemy subsystems: the herb names, the listings and the potions.
#pragma once

#include <string_view>

void init_reagent_names();
// Every active grey-potion boost gives back its hiding, sneak and backstab points, with its line.
void grey_potion_wear_off();

// The raw count of a herb carried ("meadowcress"), and taking some of it away (never below none).
int raw_herb_count(std::string_view herb);
void take_raw_herbs(std::string_view herb, int count);

// The framed table of the forage items carried, with their counts.
void list_forage_pouch();
// One more of a forage herb in the foraging pouch ("thornwick herbs", "medium dried pinewort" ...).
void add_forage_herb(std::string_view herb);

// The alchemy equipment of the current room: 5 in the Thornwick workshop, 0 where there is none.
struct AlchemyStationState {
  int alchemy_station_level = 0;
  int alchemy_workshop_here = 1;  // 2 in a workshop, 1 in the rooms around it
};
extern AlchemyStationState alchemy_station;

// The potion dialogue, from the main prompt and, with its own pouch hint, from the fight's prompt.
void use_potion();
void use_potion_in_fight();
// A landed weapon hit: the main-hand weapon's poison or holy oil adds to the hit's damage and counts down.
void weapon_coating_on_hit();
// The count of a carried forage item by name ("lightly dried crimson vine"), and one of it used up.
int forage_item_count(std::string_view item);
void use_forage_item(std::string_view item);
