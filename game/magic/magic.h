// What the rest of the game calls of magic and religion.
#pragma once

// The daily renewals of magic and religion, in the places the daily refresh runs them.
void reset_spell_study_flags();
void daily_prayer_reset();
void reset_preaching_day();
void reset_epoh_capimao_day();

// Words of power: 1 unknown, 2 known.
struct MagicWordsState {
  int word_ignis_known = 1;
  int word_ator_known = 1;
  int word_ilnum_known = 1;
  int word_myr_known = 1;
  int word_rosal_known = 1;
  int word_syium_known = 1;
  int word_fulmen_known = 1;
  int word_lardyk_known = 1;
  int word_aegert_known = 1;
  int word_elent_known = 1;
  int word_tasin_known = 1;
  int word_ilor_known = 1;
  int word_reost_known = 1;
  int word_phio_known = 1;
  int word_vores_known = 1;
  int word_esor_known = 1;
  int word_halos_known = 1;
  int word_gonif_known = 1;
  int word_epoh_known = 1;
  int word_lanrete_known = 1;
  int word_jori_known = 1;
  int word_luc_known = 1;
  int word_sircas_known = 1;
  int word_capimao_known = 1;
};
extern MagicWordsState magic_words;

// The spellbook's one-day study bonuses: 2 from a page read today until the daily refresh sets them back to 1.
struct SpellStudyState {
  int ignis_studied_today = 1;
  int lardyk_studied_today = 1;
  int fulmen_studied_today = 1;
  int tasin_studied_today = 1;
  int sircas_studied_today = 1;
  int studied_gonif = 1;
  int studied_luc = 1;
  int studied_rosal = 1;
  int studied_ignis_fulmen = 1;
  int studied_flame_strike = 1;
};
extern SpellStudyState spell_study;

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
void no_undead_text();
void elent_fades();
void cast_spell_command();
void combat_pray_command();
void turn_undead_command();
void banish_undead_command();
void destroy_undead_command();
