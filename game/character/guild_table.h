// The five guilds as rows: ranks, fees, flags, seats, masters, minima, gains, and the hooks where a talk differs.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "character/guild_lessons.h"
#include "character/guild_ranks.h"
#include "character/training.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

// What a minimum compares: one of the group totals or one skill level.
struct Measure {
  int TrainingState::*total = nullptr;
  int PlayerRecord::*skill = nullptr;
};

struct Minimum {
  Measure what;
  int at_least;
  std::string_view line;
};

struct Gains {
  int health, stamina, mana;
};

// A master: the record in `npcs`, the name printed before a line, the opening words of a training.
struct Master {
  int npc;
  std::string_view name;
  std::string_view opening;
};

struct GuildRow;

// Where a guild's talk differs from the pattern; a hook that returns false ends the talk, a null hook does nothing.
struct GuildHooks {
  bool (*join_talk)() = nullptr;      // the joining talk before the requirements
  bool (*check_opening)() = nullptr;  // the first step of the requirements
  void (*join_refusal)() = nullptr;
  void (*join_offer)() = nullptr;
  void (*join_scoff)() = nullptr;
  void (*no_coin)() = nullptr;
  void (*join_lecture)() = nullptr;
  void (*after_join)() = nullptr;
  void (*welcome)() = nullptr;
  bool (*before_rank_check)() = nullptr;
  bool (*after_rank_check)() = nullptr;
  void (*rank_refusal)() = nullptr;
  void (*training_offer)() = nullptr;
  void (*training_scoff)() = nullptr;
  bool (*training_gate)() = nullptr;
  void (*training_name)() = nullptr;
  void (*too_poor)() = nullptr;
  void (*lesson)(unsigned rank) = nullptr;
};

struct GuildRow {
  std::string_view word;        // "fighters", as the maximum-rank sentence names the guild
  std::string_view class_name;  // "Fighter"
  unsigned GuildState::*rank;
  unsigned GuildState::*join_fee;
  int GuildState::*requirements_unmet;
  int GuildState::*title_novice;
  int seat;  // the receiving seat's record in `npcs`
  std::span<const Master> masters;
  std::span<const Minimum> join_minima;
  const RankTable* ranks;
  bool row_20_only_at_20;  // the fighters and mages test the rank-20 row at exactly 20
  bool takes_ok;           // the joining offer also takes "ok"
  bool hours_in_training;  // the training itself adds the three hours (the fighters' scene adds them)
  Gains join_gains;
  Gains rank_gains;
  const GuildHooks* hooks;
};

enum class Guild { fighters, mages, rogues, traders, clerics };
const GuildRow& guild_row(Guild guild);

// Each guild's hooks, beside its talks.
extern const GuildHooks fighter_hooks;
extern const GuildHooks mage_hooks;
extern const GuildHooks rogue_hooks;
extern const GuildHooks trader_hooks;
extern const GuildHooks cleric_hooks;

// The engine over a row.
NpcRecord& guild_seat(const GuildRow& guild);
bool seat_is_here(const GuildRow& guild);
// The name of each master of the guild who is in the player's room, in the row's order.
void print_master_name(const GuildRow& guild);
// The first master of the guild who is in the player's room, or nullptr.
const Master* master_here(const GuildRow& guild);
void check_minima(const GuildRow& guild, std::span<const Minimum> minima);
void rank_up_check(const GuildRow& guild);
void join_guild(const GuildRow& guild);
// The joining from the requirements on, without the talk before them.
void join_guild_check(const GuildRow& guild);
void ask_about_rank(const GuildRow& guild);
void train_guild_rank(const GuildRow& guild);
unsigned training_fee(const GuildRow& guild);
// The rank + 1 and the per-rank gains to the three maxima.
void gain_guild_rank(const GuildRow& guild);
// The reply line: "You can reply yes or no." with the given agreeing word.
void reply_line(std::string_view agree = "yes");
bool answered(std::string_view word);
void guild_pause();
// The lesson of `rank` from the guild's table, the rank line (when given), the rank and the lesson's grant.
void give_lesson(const GuildRow& guild, std::span<const Lesson> lessons, unsigned rank, std::string_view rank_line);
// The red line of a rank training never produces, a pause, and health 0.
void impossible_rank();
// The opening words of the master in the room.
void print_master_opening(const GuildRow& guild);

// Lines several guilds' masters share.
// False, with the line, when the player already has the guild's class.
bool not_yet_member(const GuildRow& guild);
void guildmaster_scoffs();
void guildmaster_needs_training();
void guildmaster_states_refusal();
void guildmaster_raises_eyebrow();
void stares_too_poor();
void joining_warning();
void novice_title_line();
void welcome_to_guild();
