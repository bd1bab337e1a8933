// The one join, check and train pattern every guild runs over its row, calling the row's hooks where it differs.
#include <string>

#include "alchemy/alchemy.h"
#include "character/guild_table.h"
#include "character/titles.h"
#include "people/speech.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/clock.h"
#include "world/globals.h"

namespace {

// Runs joining and training for a guild described by a GuildRow, whose member pointers say which
// fields of guilds, player and training to use. join_guild leads to join_guild_check, which tests
// minima, takes the answer and the fee, then commits the new class. ask_about_rank tests the rank
// row and, on a yes, hands over to train_guild_rank, whose lesson hook normally ends in
// give_lesson and the rank gain. Checks report failure through the guild's requirements_unmet
// field: 2 means something fell short, and the caller puts it back to 1.
constexpr unsigned fee_cap = 32000;

// A group total wins when both pointers are set. When total is null, skill must point to a member,
// since it is then followed without a test.
int measured(const Measure& m) { return m.total != nullptr ? training.*m.total : player.*m.skill; }

// The order here, the words in group_words and the five totals of each RankRow share one index.
// Swapping entries in one of them would test one group against another's minimum or name the wrong
// group.
constexpr std::array<int TrainingState::*, 5> group_totals{
    &TrainingState::weapon_skills_total, &TrainingState::defensive_skills_total, &TrainingState::general_skills_total,
    &TrainingState::lore_skills_total, &TrainingState::magic_skills_total};
constexpr std::array<std::string_view, 5> group_words{"weapon", "defensive", "general", "lore", "magic"};

// Prints and marks but does not stop the check, so a player short in three places sees three lines
// before the single refusal.
void unmet(const GuildRow& guild, std::string_view line) {
  print(line);
  guilds.*guild.requirements_unmet = 2;
}

const RankRow* rank_row(const GuildRow& guild, unsigned rank) {
  for (const RankRow& row : guild.ranks->rows) {
    if (row.rank == rank) return &row;
  }
  return nullptr;
}

void test_rank_row(const GuildRow& guild, const RankRow& row) {
  for (size_t i = 0; i < group_totals.size(); ++i) {
    if (training.*group_totals[i] >= row.totals[i]) continue;
    unmet(guild, "You need more total " + std::string(group_words[i]) + " skills to rank up in the " +
                     std::string(guild.word) + " guild.\n");
  }
  for (const RankNeed& need : row.further) {
    // A negative column marks an unused slot. The test must come before the cast, which would turn
    // -1 into a huge index.
    if (need.column < 0) continue;
    const RankColumn& column = guild.ranks->columns[static_cast<size_t>(need.column)];
    if (player.*column.skill < need.at_least) unmet(guild, column.line);
  }
}

// A missing hook counts as consent, so a guild only supplies the questions it really asks.
bool go_on(bool (*hook)()) { return hook == nullptr || hook(); }
void run(void (*hook)()) {
  if (hook != nullptr) hook();
}

void commit_joining(const GuildRow& guild) {
  // Comes first, while class_name still names the old guild; after the next line that name is
  // gone.
  leave_current_guild();
  player.class_name = std::string(guild.class_name);
  guilds.*guild.rank = 1;
  guilds.*guild.title_novice = 2;
  player.health_max += guild.join_gains.health;
  player.stamina_max += guild.join_gains.stamina;
  player.mana_max += guild.join_gains.mana;
}

}  // namespace

NpcRecord& guild_seat(const GuildRow& guild) { return npcs[guild.seat]; }

bool seat_is_here(const GuildRow& guild) { return guild_seat(guild).npc_room == world.location; }

// Prints the name of every master in the room, while master_here stops at the first. With no
// master present nothing is printed, and the sentence that follows has no subject.
void print_master_name(const GuildRow& guild) {
  for (const Master& m : guild.masters) {
    if (npcs[m.npc].npc_room == world.location) print(m.name);
  }
}

const Master* master_here(const GuildRow& guild) {
  for (const Master& m : guild.masters) {
    if (npcs[m.npc].npc_room == world.location) return &m;
  }
  return nullptr;
}

// The word is only shown, not enforced: the caller must compare the answer with the same word.
void reply_line(std::string_view agree) {
  print(dye_grey("You can reply "), dye_yellow(agree), dye_grey(" or "), dye_yellow("no"), dye_grey(".\n"));
}

bool answered(std::string_view word) { return player_said() == word; }

void guild_pause() { platform::console().wait_key(); }

void check_minima(const GuildRow& guild, std::span<const Minimum> minima) {
  // Must run before measured reads the training totals, or the minima would be tested against
  // whatever the last call left there. rank_up_check does the same.
  sum_skill_groups();
  for (const Minimum& m : minima) {
    if (measured(m.what) < m.at_least) unmet(guild, m.line);
  }
}

void rank_up_check(const GuildRow& guild) {
  sum_skill_groups();
  const unsigned rank = guilds.*guild.rank;
  // From rank 20 on the player is told the maximum is reached and is still tested against row 20.
  // The row is dereferenced without a null test, which relies on each rank table having a row 20.
  if (rank >= 20u) {
    print(dye_light_aqua("The guildmaster says"), ": You have reached the maximum rank in the ", guild.word,
          " guild for now, but there will be more ranks added in the future.\n");
    if (guild.row_20_only_at_20 && rank != 20u) return;
    test_rank_row(guild, *rank_row(guild, 20u));
    return;
  }
  // A rank with no row, such as 0, is not tested and so leaves the flag as it was.
  if (const RankRow* row = rank_row(guild, rank)) test_rank_row(guild, *row);
}

void join_guild(const GuildRow& guild) {
  if (go_on(guild.hooks->join_talk)) join_guild_check(guild);
}

void join_guild_check(const GuildRow& guild) {
  const GuildHooks& h = *guild.hooks;
  if (!go_on(h.check_opening)) return;
  check_minima(guild, guild.join_minima);
  if (guilds.*guild.requirements_unmet == 2) {
    // Put back before returning, so that a player who has trained since is not refused next time
    // by a stale 2.
    guilds.*guild.requirements_unmet = 1;
    run(h.join_refusal);
    return;
  }
  run(h.join_offer);
  // The answer is read once and kept because it may be compared with two words; "ok" counts only
  // for guilds with takes_ok.
  const std::string answer = player_said();
  if (answer != "yes" && !(guild.takes_ok && answer == "ok")) {
    run(h.join_scoff);
    return;
  }
  // A reference, so the doubling below changes the stored fee for the next joining. This joining
  // pays the old value, and having exactly that much is enough.
  unsigned& fee = guilds.*guild.join_fee;
  if (player.satoshi < fee) {
    run(h.no_coin);
    return;
  }
  player.satoshi -= fee;
  // Doubles up to the cap: 5000 becomes 10000, while 20000 would give 40000 and becomes 32000.
  // After one pass the fee is at most 32000, so later doublings cannot overflow.
  fee = fee * 2u > fee_cap ? fee_cap : fee * 2u;
  run(h.join_lecture);
  // Sits between the hooks on purpose: join_lecture still sees the old class, after_join and
  // welcome see the new one at rank 1.
  commit_joining(guild);
  run(h.after_join);
  run(h.welcome);
}

// Grows with the rank trained from: 300 at rank 1, 5700 at rank 19.
unsigned training_fee(const GuildRow& guild) { return guilds.*guild.rank * 300u; }

void ask_about_rank(const GuildRow& guild) {
  const GuildHooks& h = *guild.hooks;
  if (!go_on(h.before_rank_check)) return;
  // Runs before the check, so the skills are measured as they stand after it.
  grey_potion_wear_off();
  rank_up_check(guild);
  if (!go_on(h.after_rank_check)) return;
  if (guilds.*guild.requirements_unmet == 2) {
    run(h.rank_refusal);
    guilds.*guild.requirements_unmet = 1;
    return;
  }
  run(h.training_offer);
  if (answered("yes")) {
    train_guild_rank(guild);
  } else {
    run(h.training_scoff);
  }
}

// Tests only the gate and the money; the skill minima belong to ask_about_rank, which has tested
// them before calling this. The fee is worked out before the lesson, which may raise the rank it
// depends on.
void train_guild_rank(const GuildRow& guild) {
  const GuildHooks& h = *guild.hooks;
  if (!go_on(h.training_gate)) return;
  run(h.training_name);
  const unsigned fee = training_fee(guild);
  if (player.satoshi < fee) {
    run(h.too_poor);
    return;
  }
  player.satoshi -= fee;
  if (guild.hours_in_training) {
    calendar.clock_hours += 3;
    advance_clock();
  }
  // Called without a null test, unlike the other hooks, so each guild that trains must supply a
  // lesson.
  h.lesson(guilds.*guild.rank);
}

void gain_guild_rank(const GuildRow& guild) {
  guilds.*guild.rank += 1u;
  player.health_max += guild.rank_gains.health;
  player.stamina_max += guild.rank_gains.stamina;
  player.mana_max += guild.rank_gains.mana;
}

// Does nothing at all when no lesson covers the rank, so a gap in a lesson table also means no
// rank. The grant runs last and sees the new rank: trained from 4, it finds 5.
void give_lesson(const GuildRow& guild, std::span<const Lesson> lessons, unsigned rank, std::string_view rank_line) {
  const Lesson* l = lesson_for(lessons, rank);
  if (l == nullptr) return;
  print_pieces(l->pieces);
  if (!rank_line.empty()) print(dye_bright_white(rank_line));
  gain_guild_rank(guild);
  if (l->grant != nullptr) l->grant();
}

void impossible_rank() {
  print(dye_red(
      "You should not be this rank, if you are seeing this message something has gone wrong. Please report this to the "
      "developer.\n"));
  // Waits for a key so the message can be read before the health drops to zero.
  guild_pause();
  player.health = 0;
}

void print_master_opening(const GuildRow& guild) {
  if (const Master* m = master_here(guild)) print(m->opening);
}

void guildmaster_scoffs() { print(dye_light_aqua("The guildmaster scoffs at you"), ": maybe another time then.\n"); }

void guildmaster_needs_training() {
  print(dye_light_aqua("The guildmaster eyes you up and down and says"),
        ": You need more training, come back another time.\n");
}

void guildmaster_states_refusal() {
  print(dye_light_aqua("The guildmaster states"), ": You need more training, come back another time.\n");
}

void guildmaster_raises_eyebrow() {
  print(dye_light_aqua("The guildmaster raises an eyebrow at you"),
        ": You don't have enough coin, maybe another time.\n");
}

void stares_too_poor() {
  print("stares at you: ", "You don't have enough money for the training, come back another time!\n");
}

// Only prints; the leaving itself happens in commit_joining, after the fee is paid.
void joining_warning() {
  print(dye_red("Warning: "),
        dye_bright_white("If you currently have another class you will lose 20% of all skills.\n"));
}

void novice_title_line() {
  print(dye_grey("You have earned the title "), dye_aqua("Novice"), dye_grey(", type "), dye_yellow("?titles"),
        dye_grey(" to see & select a title.\n"));
}

void welcome_to_guild() {
  print(dye_light_aqua("The guildmaster winks and pats you on the back"), ": Welcome to the guild! If you want to\n",
        "train up a rank you just need to ", dye_yellow("ask about rank"), " and I'll see if you are eligible.\n");
}

// Despite reading like a plain test, it also prints the message when the player is already a
// member, so callers just return on false.
bool not_yet_member(const GuildRow& guild) {
  if (player.class_name != guild.class_name) return true;
  print("You are already in the ", guild.word, " guild.\n");
  return false;
}
