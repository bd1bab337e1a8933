// The farmer trade's completion, which also stands for another farmer's sale seen at the market.
#pragma once

#include "farming/farm_state.h"

// A completed sale of the crop in the village: the player's own pays out, or, when the purse cannot hold the sum,
// leaves the crops and the market as they were; another farmer's is only seen.
void crop_sale_completion(Village village, Crop crop, bool by_player);
