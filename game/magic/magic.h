// What the rest of the game calls of magic and religion.
#pragma once

// The clock's hourly test of the earth shield; when the day turned, an end hour past midnight moves into the new day.
void earth_shield_hour_check(bool day_turned);
// The daily renewals of magic and religion, in the places the daily refresh runs them.
void reset_spell_study_flags();
void daily_prayer_reset();
void reset_preaching_day();
void reset_epoh_capimao_day();

// Words of power: 1 unknown, 2 known.
struct MagicWordsState {
  int word_ignis_known = 1;
  int word_elent_known = 1;
};
extern MagicWordsState magic_words;
