// The 44 words of power the player may know: 1 unknown, 2 known; set by their teachers all over the world.
#pragma once

#include <array>
#include <string_view>

// Holds one flag for each word in a single global record, and pairs each flag with its spelling in
// power_words, so code can walk the table from a word to its flag without naming the field. A new
// word needs a field here, a row in the table and a larger array size. A row too many does not
// compile, but a row too few does: the array then ends in an entry with an empty word and a null
// member pointer. The spellbook's day bonuses live in a second record that the table does not
// reach.
struct MagicWordsState {
  // Unknown is 1 and not 0, so a plain truth test would take an unknown word for a known one;
  // compare with 2.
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
  int word_nyxar_known = 1;
  int word_vulth_known = 1;
  int word_thrynn_known = 1;
  int word_kalor_known = 1;
  int word_sylph_known = 1;
  int word_draek_known = 1;
  int word_mortas_known = 1;
  int word_aether_known = 1;
  int word_ryndor_known = 1;
  int word_ferath_known = 1;
  int word_umbryl_known = 1;
  int word_quorix_known = 1;
  int word_vexar_known = 1;
  int word_lyther_known = 1;
  int word_gravis_known = 1;
  int word_zephyr_known = 1;
  int word_nekros_known = 1;
  int word_solara_known = 1;
  int word_voiden_known = 1;
  int word_mentis_known = 1;
};
// The definition comes from BRV_STATE in words_of_power.cpp; this line only declares it, so each
// file that includes the header shares the same flags.
extern MagicWordsState magic_words;

// One row of the table. The spelling is a view of a string literal, so it stays valid for the
// whole run and needs no copy.
struct PowerWord {
  std::string_view word;
  // A pointer to member names the field but no record, so it has to be applied to one: for the
  // "luc" row, magic_words.*row.known is magic_words.word_luc_known. This is also what lets the
  // table be a compile-time constant while the flags change.
  int MagicWordsState::*known;
};

// The words in their fixed order, the order of "?power" and of the developer switches.
inline constexpr std::array<PowerWord, 44> power_words{{
    {"ignis", &MagicWordsState::word_ignis_known},   {"ator", &MagicWordsState::word_ator_known},
    {"ilnum", &MagicWordsState::word_ilnum_known},   {"myr", &MagicWordsState::word_myr_known},
    {"rosal", &MagicWordsState::word_rosal_known},   {"syium", &MagicWordsState::word_syium_known},
    {"fulmen", &MagicWordsState::word_fulmen_known}, {"lardyk", &MagicWordsState::word_lardyk_known},
    {"aegert", &MagicWordsState::word_aegert_known}, {"elent", &MagicWordsState::word_elent_known},
    {"tasin", &MagicWordsState::word_tasin_known},   {"ilor", &MagicWordsState::word_ilor_known},
    {"reost", &MagicWordsState::word_reost_known},   {"phio", &MagicWordsState::word_phio_known},
    {"vores", &MagicWordsState::word_vores_known},   {"esor", &MagicWordsState::word_esor_known},
    {"halos", &MagicWordsState::word_halos_known},   {"gonif", &MagicWordsState::word_gonif_known},
    {"epoh", &MagicWordsState::word_epoh_known},     {"lanrete", &MagicWordsState::word_lanrete_known},
    {"jori", &MagicWordsState::word_jori_known},     {"luc", &MagicWordsState::word_luc_known},
    {"sircas", &MagicWordsState::word_sircas_known}, {"capimao", &MagicWordsState::word_capimao_known},
    {"nyxar", &MagicWordsState::word_nyxar_known},   {"vulth", &MagicWordsState::word_vulth_known},
    {"thrynn", &MagicWordsState::word_thrynn_known}, {"kalor", &MagicWordsState::word_kalor_known},
    {"sylph", &MagicWordsState::word_sylph_known},   {"draek", &MagicWordsState::word_draek_known},
    {"mortas", &MagicWordsState::word_mortas_known}, {"aether", &MagicWordsState::word_aether_known},
    {"ryndor", &MagicWordsState::word_ryndor_known}, {"ferath", &MagicWordsState::word_ferath_known},
    {"umbryl", &MagicWordsState::word_umbryl_known}, {"quorix", &MagicWordsState::word_quorix_known},
    {"vexar", &MagicWordsState::word_vexar_known},   {"lyther", &MagicWordsState::word_lyther_known},
    {"gravis", &MagicWordsState::word_gravis_known}, {"zephyr", &MagicWordsState::word_zephyr_known},
    {"nekros", &MagicWordsState::word_nekros_known}, {"solara", &MagicWordsState::word_solara_known},
    {"voiden", &MagicWordsState::word_voiden_known}, {"mentis", &MagicWordsState::word_mentis_known},
}};

// The spellbook's one-day study bonuses: 2 from a page read today until the daily refresh sets them back to 1.
struct SpellStudyState {
  // As with the known flags, the resting value is 1 and not 0, so test for 2 to see whether the
  // page was read today.
  int ignis_studied_today = 1;
  int lardyk_studied_today = 1;
  int fulmen_studied_today = 1;
  int tasin_studied_today = 1;
  int sircas_studied_today = 1;
  int studied_gonif = 1;
  int studied_luc = 1;
  int studied_rosal = 1;
  // A bonus of its own: setting it leaves ignis_studied_today and fulmen_studied_today as they
  // are, and the other way round.
  int studied_ignis_fulmen = 1;
  // There is no word of this name in power_words, so a loop over that table cannot stand in for
  // resetting these fields one by one.
  int studied_flame_strike = 1;
};
extern SpellStudyState spell_study;

// Ends every active preaching skill boost; magic wires it in, for the clerics' rank enquiry.
inline void (*end_preaching_boosts_hook)() = nullptr;
