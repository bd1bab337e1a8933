// The fighters' roars: the two uses at the fight loop's prompt and the steps that apply and end their effects.
#pragma once

// The fight loop's "defence roar" and "balance roar".
void defence_roar();
void balance_roar();
// Once per enemy hit, after armour and before the damage is applied.
void defence_roar_wears_off();
// Once at the upkeep at the start of every fight round.
void balance_roar_wears_off();
