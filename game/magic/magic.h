// What the rest of the game calls of magic and religion.
#pragma once

#include "world/words_of_power.h"

// The daily renewals of magic and religion, in the places the daily refresh runs them.
void reset_spell_study_flags();
void daily_prayer_reset();
void reset_preaching_day();
void reset_epoh_capimao_day();
// The day's uses of turning, banishing and destroying undead, by the clerics and paladin ranks and the class.
void refresh_undead_uses();

// The stone skin of the earth shield spell: 1 off, 2 on until the hour of the day reaches `until_hour`.
struct EarthShieldState {
  int earth_shield_active = 1;
  int earth_shield_until_hour = 0;
  int earth_shield_amount = 0;
};
extern EarthShieldState earth_shield;

// "get occult tome": reads an occult tome lying in the room, which may teach a word of power, and dissolves it.
void read_occult_tome();

// What a fight calls of magic and religion.
void opulentus_coin_blessing();
void COMBAT_PRAYER_charging();
void DEACTIVATE_COMBAT_PRAYERS();
void elent_fades();
void cast_spell_command();
void combat_pray_command();
void turn_undead_command();
void banish_undead_command();
void destroy_undead_command();
