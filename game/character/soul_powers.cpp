// The soul powers over one table: the use tests and activation, each buff's end, and the "?soul" and "?wanted" reports.
#include "character/soul_powers.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "character/guild_table.h"
#include "crime/crime.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

// Switches the rogue's soul powers on and off from one table that holds, for each power, its rank,
// its state fields, its duration and the fields it raises. The public functions only pass a
// power's word to use_power() or wears_off(), which find the row and do the work. Activation
// stores the strength in souls, and the end of the buff works out the same amounts from that
// stored strength. In the state, 2 means active, learned or used today and 1 means not. The two
// reports at the end read this state, the guild ranks and the wanted levels.
BRV_STATE(SoulState, souls)

namespace {

using P = PlayerRecord;
using S = SoulState;

// A field the buff raises by an amount worked out from the stored power.
struct Boost {
  // Null marks an unused slot; both loops over the boosts skip it.
  int P::*field;
  // Called once to add and once to take away with the same stored power, so it must depend on
  // nothing else.
  int (*amount)(int power);
  bool skill;  // a skill gives back at most what it holds
};

// Only charges is told apart in the code: it counts uses down in soul_stabber_charges, while the
// other kinds go by the used_today flag.
enum class Limit { daily, charges, none };

struct SoulPowerRow {
  std::string_view word;       // "silence", as the lines name the power
  std::string_view listed;     // "Soul Silence", as "?soul" lists it active
  std::string_view used_name;  // as "?soul" names its spent daily use
  unsigned rank;               // 0: no command uses it
  int S::*active;
  int S::*used_today;
  // Kept from activation to the end of the buff, so a change of rank in between does not alter
  // what is taken back.
  int S::*power;
  int S::*learned;
  int SoulState::*countdown;
  // Gives the starting value of the countdown from the rogue rank at activation.
  int (*counter_at)(int rank);
  // Turns the rank into the stored power, from which the boosts are then worked out.
  int (*power_at)(int rank);
  // Room for eight, the number soul combat needs; shorter lists leave the rest null.
  std::array<Boost, 8> boosts;
  std::string_view focus;
  Limit limit;
};

constexpr std::string_view hiding_focus = "You focus your soul energy into improving your hiding and sneaking skills.";

// Makes the amount a plain function that the table can point to. Silence used at rank 3 stores
// power 3 and so adds 3 + 6 = 9 to hiding and to sneak.
template <int N>
int power_plus(int power) {
  return power + N;
}
// The division drops the remainder: power 15 gives 7 + 1 = 8.
int half_plus_one(int power) { return power / 2 + 1; }
int same(int power) { return power; }
int rank_itself(int rank) { return rank; }
// Used where the power grows at half the pace: stabber at rank 16 stores 8, and backstab rises by
// 8 + 8 = 16.
int half_rank(int rank) { return rank / 2; }
// Ignores the rank; it exists so that constant durations fit the same column as computed ones.
template <int N>
int fixed(int) {
  return N;
}
// Each comparison counts as 0 or 1, so the result is 3, then 4 from rank 18 and 5 from rank 27.
int disguise_counter(int rank) { return 3 + (rank >= 18) + (rank >= 27); }
// At rank 12 this is 5 + 4 = 9; at 18 it is 5 + 6 + 5 = 16, as the extra 5 comes on top of the
// steady growth.
int resist_counter(int rank) { return 5 + rank / 3 + (rank >= 18 ? 5 : 0) + (rank >= 28 ? 5 : 0); }
int resist_power(int rank) { return 1 + (rank >= 18) + (rank >= 28); }
// Rank 14 gives 2 + 2 = 4; the cap of 5 is reached at rank 15.
int thief_counter(int rank) { return std::min(2 + rank / 5, 5); }
// Rank 17 gives 2 + 2 = 4; the cap of 6 is reached at rank 32.
int shadow_counter(int rank) { return std::min(2 + rank / 8, 6); }
int combat_counter(int rank) { return 5 + rank / 4; }

// In the order the wear-offs, "?soul" and end_all_soul_buffs walk them.
// clang-format off
constexpr std::array<SoulPowerRow, 11> soul_rows{{
    {"silence", "Soul Silence", "Soul Silence", 3, &S::soul_silence_active, &S::soul_silence_used_today, &S::soul_silence_power,
     &S::soul_silence_learned, &SoulState::soul_silence_countdown, fixed<4>, rank_itself,
     {{{&P::skill_hiding, power_plus<6>, true}, {&P::skill_sneak, power_plus<6>, true}}}, hiding_focus, Limit::daily},
    {"tinkerer", "Soul Tinkerer", "Soul Tinkerer", 5, &S::soul_tinkerer_active, &S::soul_tinkerer_used_today, &S::soul_tinkerer_power,
     &S::soul_tinkerer_learned, &SoulState::soul_tinkerer_countdown, fixed<3>, rank_itself,
     {{{&P::skill_lockpick, power_plus<6>, true}, {&P::skill_disarm, power_plus<6>, true}}},
     "You focus your soul energy into improving your lockpick and disarm skills.", Limit::daily},
    {"alchemy", "Soul Alchemy", "Soul Alchemy", 10, &S::soul_alchemy_active, &S::soul_alchemy_used_today, &S::soul_alchemy_power,
     &S::soul_alchemy_learned, &SoulState::soul_alchemy_countdown, fixed<5>, rank_itself, {{{&P::skill_alchemy, power_plus<10>, true}}},
     hiding_focus, Limit::daily},
    {"thief", "Soul Thief", "Soul Thief", 14, &S::soul_thief_active, &S::soul_thief_used_today, &S::soul_thief_power,
     &S::soul_thief_learned, &SoulState::soul_thief_countdown, thief_counter, rank_itself,
     {{{&P::skill_stealing, power_plus<6>, true}, {&P::skill_sneak, half_plus_one, true}, {&P::skill_hiding, half_plus_one, true}}},
     hiding_focus, Limit::daily},
    {"stabber", "Soul Stabber", "Soul Stabber", 16, &S::soul_stabber_active, &S::soul_stabber_used_today, &S::soul_stabber_power,
     &S::soul_stabber_learned, &SoulState::soul_stabber_countdown, fixed<5>, half_rank, {{{&P::skill_backstab, power_plus<8>, true}}},
     "You focus your soul energy into improving your backstab skills.", Limit::charges},
    {"chef", "Soul Alchemist", "Soul Chef", 0, &S::soul_chef_active, &S::soul_chef_used_today, &S::soul_chef_power, &S::soul_chef_learned,
     &SoulState::soul_chef_countdown, fixed<1>, rank_itself, {{{&P::skill_alchemy, power_plus<4>, true}}}, "", Limit::none},
    {"combat", "Soul Combat", "Soul Combat", 20, &S::soul_combat_active, &S::soul_combat_used_today, &S::soul_combat_power,
     &S::soul_combat_learned, &SoulState::soul_combat_countdown, combat_counter, rank_itself,
     {{{&P::skill_evasion, power_plus<4>, true},
       {&P::skill_daggers, power_plus<2>, true},
       {&P::skill_one_handed_edged, power_plus<2>, true},
       {&P::skill_two_handed_edged, power_plus<2>, true},
       {&P::skill_light_crossbow, power_plus<2>, true},
       {&P::skill_heavy_crossbow, power_plus<2>, true},
       {&P::skill_shortbow, power_plus<2>, true},
       {&P::skill_longbow, power_plus<2>, true}}},
     "You focus your soul energy into improving your combat skills.", Limit::daily},
    {"eyes", "Soul Eyes", "Soul Eyes", 11, &S::soul_eyes_active, &S::soul_eyes_used_today, &S::soul_eyes_power, &S::soul_eyes_learned,
     &SoulState::soul_eyes_countdown, fixed<20>, rank_itself, {{{&P::skill_perception, power_plus<5>, true}}},
     "You focus your soul energy into improving your perception.", Limit::daily},
    {"shadow", "Soul Shadow", "Soul Shadow", 17, &S::soul_shadow_active, &S::soul_shadow_used_today, &S::soul_shadow_power,
     &S::soul_shadow_learned, &SoulState::soul_shadow_countdown, shadow_counter, half_rank, {{{&P::skill_shadow, power_plus<3>, true}}},
     hiding_focus, Limit::daily},
    {"disguise", "Soul Disguise", "Soul Disguise", 9, &S::soul_disguise_active, &S::soul_disguise_used_today, &S::soul_disguise_power,
     &S::soul_disguise_learned, &SoulState::soul_disguise_countdown, disguise_counter, rank_itself, {}, hiding_focus, Limit::daily},
    {"resist", "Soul Resist", "Soul Resist", 12, &S::soul_resist_active, &S::soul_resist_used_today, &S::soul_resist_power,
     &S::soul_resist_learned, &SoulState::soul_resist_countdown, resist_counter, resist_power,
     {{{&P::lightning_resistance, same, false},
       {&P::shadow_resistance, same, false},
       {&P::poison_resistance, same, false},
       {&P::spirit_resistance, same, false}}},
     hiding_focus, Limit::daily},
}};
// clang-format on

const SoulPowerRow& row_of(std::string_view word) {
  for (const auto& row : soul_rows) {
    if (row.word == word) return row;
  }
  // An unknown word silently ends up at soul silence, so the words passed in must match the table
  // exactly.
  return soul_rows.front();
}

// The steps add up: rank 9 gives 3 + 1 = 4, rank 18 gives 6 + 1 + 3 = 10 and rank 27 gives 9 + 1 +
// 3 + 6 = 19.
int disguise_amount(int rank) { return rank / 3 + 1 + (rank >= 18 ? 3 : 0) + (rank >= 27 ? 6 : 0); }

void add_bonus(const SoulPowerRow& row, int power) {
  for (const Boost& b : row.boosts) {
    if (b.field != nullptr) player.*b.field += b.amount(power);
  }
  // Disguise has no boosts in the table, because its level lives in souls and not in the player
  // record. Its stored power is the rank, so disguise_amount() can be fed with it here and again
  // at the end.
  if (row.word == "disguise") souls.disguise_level += disguise_amount(power);
  if (row.word == "eyes") world.light = "soul eyes";
}

// As a title's removal: a skill that lost points since gives back only what it holds.
void take_bonus(const SoulPowerRow& row, int power) {
  for (const Boost& b : row.boosts) {
    if (b.field == nullptr) continue;
    int& value = player.*b.field;
    const int amount = b.amount(power);
    // If a skill raised by 9 has since dropped to 7, it ends at 0. Resistances are not skills and
    // get the full subtraction, so they may go below zero.
    value = b.skill && value < amount ? 0 : value - amount;
  }
  if (row.word == "disguise") souls.disguise_level -= disguise_amount(power);
}

bool spent(const SoulPowerRow& row) {
  // Stabber may be used several times a day, so its count decides and its daily flag is not looked
  // at.
  if (row.limit == Limit::charges) return souls.soul_stabber_charges <= 0;
  return souls.*row.used_today == 2;
}

void use_power(std::string_view word) {
  const SoulPowerRow& row = row_of(word);
  const int rank = static_cast<int>(guilds.rogue_rank);
  // The tests run from rank to learning, and the first that fails gives the only message. Nothing
  // is spent or changed in souls until all have passed.
  if (guilds.rogue_rank < row.rank) {
    print("You need to be at least rank ", row.rank, " in the rogue guild to use soul ", row.word, ".\n");
    return;
  }
  // A value of 1 means not hidden.
  if (row.word == "shadow" && world.hidden == 1) {
    print("You must be hidden to use soul shadow.\n");
    return;
  }
  // Refusing a second use keeps the bonus from being added twice when it would be taken back once.
  if (souls.*row.active == 2) {
    print("Soul ", row.word, " is already active.\n");
    return;
  }
  if (spent(row)) {
    if (row.limit == Limit::charges) {
      print("You have no soul stabber charges left.\n");
    } else {
      print("You have used soul ", row.word, " today, you will need to wait until the next day to use it again.\n");
    }
    return;
  }
  // Reached only with a sufficient rank, so this catches another class or a power not yet learned,
  // such as after unlearn_soul_powers().
  if (player.class_name != "Rogue" || souls.*row.learned != 2) {
    print("You need to be a high enough ranked Rogue to use this ability.\n");
    calendar.clock_seconds -= 15;  // the use was never made
    return;
  }
  print(dye_light_yellow(row.focus));
  // The pause comes before the state changes, so the countdown is set when the focusing is over.
  soul_power_pause();
  souls.*row.active = 2;
  souls.*row.countdown = row.counter_at(rank);
  if (row.limit == Limit::charges) {
    souls.soul_stabber_charges -= 1;
  } else {
    souls.*row.used_today = 2;
  }
  // Must be stored before add_bonus(), which works from the stored value just as the wear-off
  // will.
  souls.*row.power = row.power_at(rank);
  if (row.word == "tinkerer" && world.gm_mode == 1) {
    print(dye_light_yellow("Your rogue bonus for this ability is currently "),
          dye_yellow(std::to_string(souls.*row.power)), dye_light_yellow(".\n"));
  }
  add_bonus(row, souls.*row.power);
}

void wears_off(std::string_view word) {
  const SoulPowerRow& row = row_of(word);
  // Makes the call harmless for a power that is off: no message, and no bonus taken that was never
  // given.
  if (souls.*row.active == 1) return;
  print(dye_light_red("\nYour soul " + std::string(row.word) + " buff has worn off.\n"));
  souls.*row.active = 1;
  // Uses the power stored at activation; the countdown and the daily flag are left as they are, so
  // ending a buff does not give the use back.
  take_bonus(row, souls.*row.power);
}

}  // namespace

void use_soul_silence() { use_power("silence"); }
void use_soul_tinkerer() { use_power("tinkerer"); }
void use_soul_disguise() { use_power("disguise"); }
void use_soul_alchemy() { use_power("alchemy"); }
void use_soul_eyes() { use_power("eyes"); }
void use_soul_resist() { use_power("resist"); }
void use_soul_thief() { use_power("thief"); }
void use_soul_stabber() { use_power("stabber"); }
void use_soul_shadow() { use_power("shadow"); }
void use_soul_combat() { use_power("combat"); }

// Five steps, each a pause followed by a dot; the last dot also ends the line begun by the focus
// text.
void soul_power_pause() {
  for (int i = 1; i <= 5; ++i) {
    timed_pause(1);
    print(dye_light_yellow(i == 5 ? ".\n" : "."));
  }
}

void soul_silence_wears_off() { wears_off("silence"); }
void soul_tinkerer_wears_off() { wears_off("tinkerer"); }
void soul_alchemy_wears_off() { wears_off("alchemy"); }
void soul_thief_wears_off() { wears_off("thief"); }
void soul_stabber_wears_off() { wears_off("stabber"); }
// Chef can end here like the others, though no use function starts it: its table row has rank 0
// and an empty focus line.
void soul_chef_wears_off() { wears_off("chef"); }
void soul_combat_wears_off() { wears_off("combat"); }
void soul_eyes_wears_off() { wears_off("eyes"); }
void soul_shadow_wears_off() { wears_off("shadow"); }
void soul_disguise_wears_off() { wears_off("disguise"); }
void soul_resist_wears_off() { wears_off("resist"); }

// Goes through wears_off(), so each active buff prints its own line and gives its bonus back,
// while the others stay silent.
void end_all_soul_buffs() {
  for (const auto& row : soul_rows) wears_off(row.word);
}

// Clears only the learned flags. A buff already running goes on until it wears off, with its
// stored power intact.
void unlearn_soul_powers() {
  for (const auto& row : soul_rows) souls.*row.learned = 1;
}

// Also refills the stabber's four charges, since those are not covered by the daily flag. Active
// buffs are not touched.
void reset_soul_powers_daily() {
  for (const auto& row : soul_rows) souls.*row.used_today = 1;
  souls.soul_stabber_charges = 4;
}

void check_soul_powers() {
  if (guilds.rogue_rank < 6u) {
    print(dye_light_red("You need to be at least rank 6 in the rogue guild to check your soul powers.\n"));
    return;
  }
  print("Your current soul power that you have activated is;\n");
  bool any_active = false;
  for (const auto& row : soul_rows) {
    // Active wins over used: a running power is listed by name, and only after it has ended does
    // the line about the spent use appear.
    if (souls.*row.active == 2) {
      any_active = true;
      print(dye_light_yellow(std::string(row.listed) + "\n"));
    } else if (souls.*row.used_today == 2) {
      print(dye_light_yellow("You have used your daily " + std::string(row.used_name) + " boost.\n"));
    }
  }
  // Spent uses do not count as active, so "None" can follow lines about used boosts.
  if (!any_active) {
    print(dye_light_yellow("None\n"));
  } else {
    print(dye_grey("Note: When you talk to rogue guild masters all your soul abilities will turn off.\n"));
  }
}

void rogue_guildmaster_wanted_check() {
  // The seat is tested before the rank, so away from the guild a low-ranked player hears only that
  // nobody is here.
  if (!seat_is_here(guild_row(Guild::rogues))) {
    print("No Rogue Guildmaster is here to check your wanted level.\n");
    return;
  }
  if (guilds.rogue_rank < 3u) {
    print("You are not high enough ranked in the Rogues guild to ask about this.\n");
    return;
  }
  // Picks the opening line by which guild master is in the player's room. If none of the three
  // matches, the levels are still printed, just without it.
  if (galak.npc_room == world.location) {
    print("Galak looks down and checks some notes in a desk drawer;\n");
  } else if (tayla.npc_room == world.location) {
    print("Tayla looks at a notice on her notice board;\n");
  } else if (ernie.npc_room == world.location) {
    print("Ernie looks around and checks some papers under his table;\n");
  }
  print("Your current wanted level is;\n", dye_light_blue("Globally: "), wanted_levels.wanted_level_global, ", ",
        dye_light_blue("Tenate: "), wanted_levels.wanted_tenate, ", ", dye_light_blue("Orlan: "),
        wanted_levels.wanted_orlan, ", ", dye_light_blue("Capital City: "), wanted_levels.wanted_capital, ".\n");
}
