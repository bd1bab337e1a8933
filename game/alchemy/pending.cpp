// Routines of the alchemy subsystem that other subsystems call before it is built.
#include "alchemy/alchemy.h"
#include "world/state.h"

void init_reagent_qualities() {}

void init_reagent_names() {}

void list_forage_pouch() {}
void add_forage_herb(std::string_view) {}
int raw_herb_count(std::string_view) { return 0; }
void take_raw_herbs(std::string_view, int) {}
void grey_potion_wear_off() {}

int forage_item_count(std::string_view) { return 0; }

void use_forage_item(std::string_view) {}

BRV_STATE(AlchemyStationState, alchemy_station)

void use_potion() {}
