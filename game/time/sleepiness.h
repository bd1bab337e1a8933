// Growing tired while awake, and the effects of drink and of sobering up.
#pragma once

void update_sleepiness();
void sleepiness_message();
// After a drink raised the drink counter: the level's line and its attribute losses.
void drink_effects();
// Gives back exactly what the drinks took and clears the drink state.
void sober_up();
// After a load: the drunk level and what it took, worked out from the saved drink counter.
void derive_drunk_state();
