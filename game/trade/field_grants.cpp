// The four extra farm fields of the Esora and Yarom farmers guilds: the flag set and the reminder to save.
#include "trade/field_grants.h"

#include "text/coloured_text.h"
#include "world/trade_state.h"

namespace {

void grant_field(int PropertyOwnership::*owned) {
  property_ownership.*owned = 2;
  print(dye_light_red("Please make sure to save your game after purchasing a field.\n"));
}

}  // namespace

void grant_field_1() { grant_field(&PropertyOwnership::straw_scarecrow_farm_owned); }
void grant_field_2() { grant_field(&PropertyOwnership::stonehaven_farm_owned); }
void grant_field_3() { grant_field(&PropertyOwnership::willowshade_farm_owned); }
void grant_field_4() { grant_field(&PropertyOwnership::sunbeam_farm_owned); }

void offer_field_1() { grant_field_1(); }
