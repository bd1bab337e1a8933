// The rogues guild's talks: joining again as a Rogue, "ok", the town rule of the trainings, rank 21 and the hiding book.
#include <array>

#include "character/guild_lessons.h"
#include "character/guild_table.h"
#include "character/guild_talks.h"
#include "character/soul_powers.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"

namespace {

// Supplies the rogues' side of the guild talks: texts, checks and rewards are gathered in
// rogue_hooks, and the public functions hand the rogues() row to shared code for joining, rank
// questions and training. What sets these talks apart is training_gate, which ties certain ranks
// to the master of one town. Rank, titles and the book's state are kept in the global guilds. The
// hiding book at the end stands apart from the talks and changes the clock and a skill directly.
const GuildRow& rogues() { return guild_row(Guild::rogues); }

// Prints the master's name twice because each of the two sentences that follow starts with a verb.
// The fee is only quoted, and any answer other than "yes" ends in the frown and false.
bool join_talk() {
  rogue_guildmaster_name();
  print("gives you a slow sly wink and beckons you over to a seat.\n");
  rogue_guildmaster_name();
  print(
      " smiles at you as you sit down: ",
      dye_light_aqua(
          ": So you wanna learn a bit of the trade? \nIt'll cost ya if I'm to introduce you to our ways. \nIt will cost you "),
      guilds.rogue_join_fee, dye_light_aqua(" if you want to learn.\n"),
      dye_grey("Each time you learn to become a class you've already been will progressively cost more.\n"),
      dye_grey("If you currently have another class it will be lost.\n"));
  reply_line();
  if (answered("yes")) return true;
  print("The guildmaster frowns at you", dye_light_aqua(": maybe another time then.\n"));
  return false;
}

void join_refusal() {
  print(dye_light_aqua("The guildmaster eyes you up and down and says"),
        ": Ya need more training, come back another time.\n");
}

void join_offer() {
  print("The guildmaster eyes you up and down as if assessing your worth and then he nods at you.\n",
        dye_light_aqua("Ok I'll train ya, cough up the money.\n"), dye_grey("It will cost "), guilds.rogue_join_fee,
        dye_grey(" to join, this fee increases every time you rejoin.\n"));
  // Passes "ok" to the reply line, where the other talks here pass nothing. The answer is not
  // tested in this function, and the warning follows in any case.
  reply_line("ok");
  joining_warning();
}

void no_coin() {
  print(dye_light_aqua("The guildmaster raises an eyebrow at you"),
        ": Ya don't have enough coin, maybe another time.\n");
}

void join_lecture() {
  print(
      "The guildmaster takes the coin from you and quickly slips it away into his pouch on his waist.\n",
      "He then leans closer to you and talks in a hushed voice: ",
      dye_light_aqua(
          " We of the rogues guild prioritise\ngeneral skills, and often fight emerging from the shadows to deliver devastating\n"
          "blows."),
      "\n", dye_grey("You can now backstab enemies for extra damage if you are hidden, and armed\n"),
      dye_grey("with s dagger type weapon and in melee range.\n"));
  // Splits the lecture in two, so the second half is printed only after the pause.
  guild_pause();
  print(dye_light_aqua("Another benefit to being a rogue is the ability to steal, though being caught will land you\n"
                       "in a cell or worse. As you rise through the ranks you will get better at disarming traps,\n"
                       "picking locks, hiding and sneaking, and at the higher ranks you will learn the soul\n"
                       "powers, which lend you the strength of your own soul for a time.\n"
                       "The guild also grants titles to those who serve it well, and a title worn proudly\n"
                       "can open doors that stay shut to others. Serve the guild, and the guild\n"
                       "will look after you.\n"),
        dye_light_green("You are now a Rogue!\n"));
  novice_title_line();
  print(dye_grey("You will learn how to steal at a later level.\n"));
}

// Gives titles only, and those depend on guilds.rogue_rank: with the rank still at 0 nothing would
// be granted.
void after_join() { rogue_titles_unlock(); }

void welcome() {
  // Comes before the greeting, so the text already on the screen gets its pause first.
  guild_pause();
  print("The guildmaster winks and pats you on the back: ",
        dye_light_aqua(" Welcome to the guild! If you want to\ntrain up a rank you just need to "),
        dye_yellow("ask about rank"), dye_light_aqua(" and I'll see if you are eligible.\n"));
}

// Always returns true, so this hook never stops the rank check.
bool before_rank_check() {
  end_all_soul_buffs();
  return true;
}

void training_offer() {
  print(dye_light_aqua("The guildmaster tells you: "),
        "Training up a rank will grant you new benefits, but it will cost ya.\n",
        "For your next rank the training fee is ", training_fee(rogues()), ". Do you want to train?\n");
  reply_line();
}

// One rank whose training is tied to one master, with the line for a player who asks anywhere
// else.
struct TownRule {
  // The rank trained from, matched exactly: a rule for 7 says nothing about 6 or 8.
  unsigned rank;
  // Points at the master's global record and does not own it. The room is read through it at each
  // check, so the rule follows the record's current npc_room.
  const NpcRecord* master;
  std::string_view elsewhere;
};

constexpr std::string_view from_tenate =
    " You need to learn from the town of tenate guildmaster to earn the next rank and associated ability.\n";
constexpr std::string_view from_orlan =
    " You need to learn from the town of orlan guildmaster to earn the next rank and associated ability.\n";
constexpr std::string_view from_thornwick =
    " You need to learn from the thornwick village guildmaster to earn the next rank and associated ability.\n";

// The trainings only the master of one town gives.
bool training_gate() {
  // The count must match the rows. A spare element would have rank 0 and a null master, which a
  // player of rank 0 would make the loop below dereference.
  const std::array<TownRule, 7> rules{{{7, &tayla, from_tenate},
                                       {15, &tayla, from_tenate},
                                       {9, &galak, from_orlan},
                                       {13, &galak, from_orlan},
                                       {17, &galak, from_orlan},
                                       {11, &ernie, from_thornwick},
                                       {19, &ernie, from_thornwick}}};
  for (const TownRule& rule : rules) {
    // Skips rules for other ranks, and the matching rule too when the player is in that master's
    // room. At rank 9 the room of galak passes, while any other room prints from_orlan and gives
    // false. Rank 8 matches no rule and so passes everywhere.
    if (rule.rank != guilds.rogue_rank || rule.master->npc_room == world.location) continue;
    print(rule.elsewhere);
    return false;
  }
  return true;
}

// The lessons carry their own rank lines: two trainings print none.
void lesson(unsigned rank) { give_lesson(rogues(), rogue_lessons(), rank, ""); }

}  // namespace

// The entries check_opening and after_rank_check, which the mages fill in, are absent and keep
// their defaults. The lambda captures nothing and fetches the row anew at each call.
const GuildHooks rogue_hooks{
    .join_talk = join_talk,
    .join_refusal = join_refusal,
    .join_offer = join_offer,
    .join_scoff = guildmaster_scoffs,
    .no_coin = no_coin,
    .join_lecture = join_lecture,
    .after_join = after_join,
    .welcome = welcome,
    .before_rank_check = before_rank_check,
    .rank_refusal = guildmaster_states_refusal,
    .training_offer = training_offer,
    .training_scoff = guildmaster_scoffs,
    .training_gate = training_gate,
    .training_name = [] { print_master_opening(rogues()); },
    .too_poor = stares_too_poor,
    .lesson = lesson,
};

void rogue_guildmaster_name() { print_master_name(rogues()); }

// Returns 0 whether or not the player joined, so the result says nothing about the outcome.
int join_rogues_guild() {
  join_guild(rogues());
  return 0;
}

// The tests are independent, so one call at rank 13 grants all three titles, while rank 7 gives
// novice and Sneak. Titles are only added, never taken back.
int rogue_titles_unlock() {
  if (guilds.rogue_rank != 0u) guilds.title_novice_rogue = 2;
  if (guilds.rogue_rank > 6u) guilds.title_sneak = 2;
  if (guilds.rogue_rank > 12u) guilds.title_footpad = 2;
  return 0;
}

int rogue_train_command() {
  ask_about_rank(rogues());
  return 0;
}

int rogue_train() {
  train_guild_rank(rogues());
  return 0;
}

void read_hiding_book() {
  // Only the value 1 counts as unread. Every other value, 0 included, leads to the short second
  // look below.
  if (guilds.hiding_book_read == 1) {
    // The sum is not wrapped here: a clock at 50 minutes goes to 70. The seconds added in the
    // other branch are treated the same way.
    calendar.clock_minutes += 20;
    print("You pull the book from the bookshelf and open it up whilst taking a seat at the table. Reading through\n",
          "the pages you find some tips on hiding, like 'do not fart whilst hiding' and 'hiding with any armour\n",
          "on increases your failure chance by a lot', you also note a page describing how 'higher armour skills\n",
          "can improve your chances to successfully hide'. After reading the book for sometime you are certain\n",
          "you have taken some permanent knowledge from this experience. You place the book back on the shelf.\n");
    player.skill_hiding += 3;
    // This write makes the gain of 3 hiding points a single one, since the next reading no longer
    // finds 1.
    guilds.hiding_book_read = 2;
    return;
  }
  calendar.clock_seconds += 15;
  print("You take a look at the book and realize you have already read and learned all you can from it.\n");
}
