// What the rest of the game calls of the farms.
#pragma once

// The farms' daily pass: rats, weeds, tended flags and crop growth.
void farm_daily_update();
