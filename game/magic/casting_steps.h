// The steps every spell is built from: word and rank tests, costs, casting time, the mana test, roll, fizzle and close.
#pragma once

#include <string_view>

#include "magic/casting.h"

// The spell hooks of the table, one per phrase.
// clang-format off
#define BRV_SPELLS(X)                                                                                         \
  X(ignis) X(ignis_fulmen) X(lardyk) X(aegert) X(myr_fulmen) X(ator_aegert) X(ator_fulmen) X(ilnum) X(capimao) \
  X(gonif) X(luc) X(tasin) X(tasin_rosal) X(tasin_lardyk) X(sircas_lardyk) X(ator_reost) X(epoh_capimao)      \
  X(esor_halos_epoh) X(elent) X(ator_phio) X(vexar) X(mortas) X(ator)
// clang-format on
#define BRV_DECLARE_SPELL(name) void cast_##name(const SpellRow& row);
BRV_SPELLS(BRV_DECLARE_SPELL)
#undef BRV_DECLARE_SPELL

inline constexpr std::string_view no_word = "You do not know this word of power.\n";
inline constexpr std::string_view no_words_all = "You do not know one or all of these words of power.\n";
inline constexpr std::string_view no_words_both = "You do not know one or both of these words of power.\n";
inline constexpr std::string_view no_words_one = "You do not know one of these words of power.\n";

using Word = int MagicWordsState::*;

bool engaged();
// Each test prints its refusal and answers true when the spell stops there.
bool lacks_word(Word word, std::string_view refusal);
bool lacks_either(Word a, Word b, std::string_view refusal);
bool lacks_both(Word a, Word b, std::string_view refusal);
bool lacks_rank(const SpellRow& row);

// The cost and roll bonus of the row.
void set_costs(const SpellRow& row);
// "Casting spell, " and the like, then one-second pauses each followed by ".", the last by ".\n".
void casting_time(std::string_view opening, int pauses);
// One-second pauses each followed by "." with no line break, for a text that goes on.
void trailing_dots(int pauses);

// A failed spell leaves 0 for the fight's attack resolution; outside a fight nothing reads it.
void spell_failed();
// The usual two-colour want of mana, with the failure; true when mana is below `cost`.
bool lacks_mana(int cost);
void refuse_for_mana();
// The plain want of mana: "You try to focus your mana, but you do not have enough and nothing happens."
void plain_lacks_mana();

// Base and difficulty (with the casters' armour share: Mages and Sorcerers armour / 2, Archmages armour / 4),
// then the roll: a d`sides` plus `share` plus the intelligence bonus, and the armour penalty.
struct Roll {
  int base;
  int share;
  bool armour = true;
  int sides = 8;
  bool caster_share = false;
};
void casting_roll(const Roll& roll);
// The usual fizzle: true when the roll fell short, with half the cost (or `mana_loss`) taken and the failure set.
bool fizzles(int mana_loss, bool fail = true);

enum class Training { plain, spell_step, none };
// How a spell brings the player out of hiding: the usual line, the same in grey, or not at all.
enum class Hiding { usual, grey, stays };
// The closing steps: school, move, difficulty back to base, training, leaving hiding and the balance.
void close_spell(School school, Training training, int balance_loss, Hiding hiding = Hiding::usual);
void set_school(School school);
void train_school(School school, Training training);
void leave_hiding(Hiding hiding = Hiding::usual);
int mage_rank();
int cleric_rank();
