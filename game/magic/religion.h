// The gods and the player's devotion, place powers, prayers, preaching, the priests' services and the Book of the Gods.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "world/people.h"
#include "world/player.h"

// The religion's state between actions; flags 1 off, 2 on.
struct ReligionState {
  // The god acted on and its opponents, for the length of one preaching or donation.
  GodRecord* gods1 = nullptr;
  GodRecord* gods2 = nullptr;
  GodRecord* gods3 = nullptr;
  int player_devotion_cap = 100;
  int place_god_power = 1;
  int turn_undead_distance = 1;  // how far a successful turn undead pushes the undead back
  int rolln = 1;                 // the last roll of a preaching, prayer or spell

  int preached_today = 1;
  int preaching_difficulty = 1;
  int preaching_failed = 2;  // the next place effect moves 1 point
  int preaching_place_gain = 1;

  int prayed_today = 1;
  int farming_blessing_active = 1;
  int holy_blessing_active = 1;
  int holy_blessing_days = 1;
  int eloj_blessing_active = 1;

  int eliyent_skill_amount = 1;
  int appraisal_boost_amount = 1;
  int strike_true_bonus = 0;
  int self_fear_bonus = 0;
  int poison_cleanse_target = 0;
  int curse_cleanse_target = 0;
  int fear_aura_power = 0;
  int curse_removal_cost = 0;
  int prayer_bonus = 10;  // the last prayer's bonus from the devotion and a held amulet
};
extern ReligionState religion;

// One god: the word that names it, its labels and lines, its three opposition relations and its preaching boost.
struct GodRow {
  std::string_view key;
  std::string_view label;  // "?devotion"
  std::string_view pray_line;
  std::string_view preach_line;
  std::array<int, 2> devotion_opponents;  // god numbers 1..11; 0 none
  std::array<int, 2> place_opponents;
  int difficulty_rival;
  int PlayerRecord::*boost_first;
  int PlayerRecord::*boost_second;  // null when the boost raises one skill
  std::string_view boost_line;
};

inline constexpr int god_count = 11;
// The gods' numbers in their fixed order.
namespace god {
enum : int { naej_cul = 1, kydral, ori, opulentus, fenimyr, eliyent, baelog, laros, ele, eloj, sacri };
}
// The god's number (1..11) by its key, compared exactly; 0 for no god.
int god_number(std::string_view key);
GodRecord& god_by_number(int number);
const GodRow& god_row(int number);

// Devotion and place powers.
void update_devotion_cap();
void clamp_devotions();
void clamp_place_god_powers();
// The place power of god number `god` at the current zone into the religion record; kept where it has none.
void place_god_power_lookup(int god);
// The slot (0..7) whose place-effect key is the current zone, or -1.
int place_effect_slot();
void show_devotion();

// The Eliyent prayer's magic skills by the clerics rank tiers, raised or lowered by `amount`.
void change_eliyent_skills(int amount);

// Prayers.
void pray_dispatch();
void shrine_prayer();
void field_prayer();
// The god named for a prayer or a sermon, with its line printed; returns the answer.
std::string pray_to_text();
std::string preach_of_text();
void reset_god_preach_flags();
void prayer_pause_long();
void prayer_pause_short();
// The sermon's skill boost from god number `g` (none for 0).
void prayer_skill_boost(int g);
// Ends every active preaching skill boost, at the day change and at a Cleric's rank enquiry.
void end_preaching_boosts();

// Preaching.
void preach_command();

// The Book of the Gods.
void read_book_of_gods();

// The priests' services and donations.
void remove_curse_command();
void heal_wounds_service();
void donate_command();
void donate_help();

// The combat prayers and the fight's hooks into them.
void combat_pray_command();
void COMBAT_PRAYER_charging();
void COMBAT_PRAYER_damage_buffs();
void DEACTIVATE_COMBAT_PRAYERS();
void opulentus_coin_blessing();
// The prayers' help to a melee roll and to a retreat roll, with their lines; each gives its bonus and spends one use.
int fenimyr_prayer_hit_bonus();
int ele_retreat_bonus();

// The shared cleansing and hiding prayers, with the field or combat constants.
enum class PrayerForm { field, combat };
void baelog_cleansing(PrayerForm form);
void sacri_cleansing();
void laros_hiding(PrayerForm form);
