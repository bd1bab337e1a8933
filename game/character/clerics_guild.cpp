// The clerics guild's talks: joining with "ok", the three masters' openings, and the prayer boosts ended by asking about rank.
#include "character/guild_lessons.h"
#include "character/guild_table.h"
#include "character/guild_talks.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/words_of_power.h"

namespace {

// Supplies the clerics' own words and steps to the guild routines shared by the guilds. The public
// functions at the end pass the clerics' row to those routines, and cleric_hooks lists what they
// can call back for each stage of joining and training. Fees, rank and the novice title live in
// the shared guilds record. The row is looked up on each call, so no reference to it is taken
// while the program's globals are still being set up.
const GuildRow& clerics() { return guild_row(Guild::clerics); }

// The fee is read from guilds as the line is printed, so the player sees what joining costs at
// that moment.
void join_offer() {
  print(
      "The guildmaster eyes you up and down as if assessing your worth and then he nods at you. \nOk I'll train You, cough up the money.\n",
      dye_grey("It will cost "), guilds.cleric_join_fee,
      dye_grey(" to join, this fee increases every time you rejoin.\n"));
  reply_line("ok");
  joining_warning();
}

// Told in parts with a pause between them, so the player can read one before the next appears. The
// news of membership comes last.
void join_lecture() {
  print(
      "The guildmaster takes the coin from you and places it into his pouch on his waist.\n",
      "He then leans closer to you and talks in a hushed voice: ",
      dye_aqua(
          "We of the clerics guild prioritise defensive\nskills and lore. There are many paths to the gods, and the guild teaches\n"
          "how best to serve them.\n"),
      dye_grey("Clerics do not gain or unlock abilities every rank, instead they gain their skills more quickly\n"
               "at the lower ranks. Your powers grow with your rank and your devotion, and the power of\n"
               "a god in the area matters too.\n"));
  guild_pause();
  print(
      "The guildmaster continues to explain: ",
      dye_aqua(
          "As a cleric you will have access to prayers, \nwhich are powerful abilities that can be used in and out of combat."
          " All prayers are\nunlocked when you join, and they grow with your rank and devotion. Praying drains\n"
          "devotion; preaching and donating earn it back.\n"));
  guild_pause();
  print(dye_aqua("Prayers have the potential to be very powerful, but as they are used and devotion is drained\n"
                 "they grow weaker, and without devotion there is no prayer at all. Where a god is strong\n"
                 "its prayers are stronger, and preaching there raises its power and lowers the others'.\n"),
        dye_grey("At this level you can pray to all gods but can not preach until you rank up.\n"));
  guild_pause();
  print(dye_light_green("You are now a cleric!\n"));
  novice_title_line();
  print(dye_grey("To check your current devotion and the cost of your prayers, you can type "), dye_yellow("?devotion"),
        dye_grey(".\n"));
}

// The unlock does nothing at rank 0, so this step needs the new rank to be stored already.
void after_join() {
  cleric_titles_unlock();
  guild_pause();
}

// The prayer boosts counted in the check just made; asking ends them whatever the answer.
void training_offer() {
  end_preaching_boosts_hook();
  // The fee is worked out from the clerics' row at the time of asking, not kept from an earlier
  // talk.
  print(dye_light_aqua("The guildmaster tells you: "),
        "Training up a rank will grant you new benefits, but it will cost You.\n",
        "For your next rank the training fee is ", training_fee(clerics()), ". Do you want to train?\n");
  reply_line();
}

// Joins the shared lesson routine to the clerics' table; the rank is passed on unchanged to choose
// the lesson.
void lesson(unsigned rank) {
  give_lesson(clerics(), cleric_lessons(), rank, "You have gained a rank within the clerics guild.\n");
}

}  // namespace

// Designated initialisers must stay in the order the struct declares its members. The lambdas wrap
// shared functions that need the clerics' row, so that they fit slots called without it, and they
// fetch the row when called, not when this object is built.
const GuildHooks cleric_hooks{
    .join_talk = [] { return not_yet_member(clerics()); },
    .join_refusal = guildmaster_needs_training,
    .join_offer = join_offer,
    .join_scoff = guildmaster_scoffs,
    .no_coin = guildmaster_raises_eyebrow,
    .join_lecture = join_lecture,
    .after_join = after_join,
    .welcome = welcome_to_guild,
    .rank_refusal = guildmaster_states_refusal,
    .training_offer = training_offer,
    .training_scoff = guildmaster_scoffs,
    .training_name = [] { print_master_opening(clerics()); },
    .too_poor = stares_too_poor,
    .lesson = lesson,
};

void join_clerics_guild() { join_guild(clerics()); }
void join_clerics_guild_check() { join_guild_check(clerics()); }

void cleric_titles_unlock() {
  // Can be called repeatedly: it only ever sets the title to 2, and a later rank of 0 does not
  // take it back here.
  if (guilds.cleric_rank != 0u) guilds.title_novice_cleric = 2;
}

// Only opens the talk about rank; the training itself is started by cleric_train.
void cleric_train_command() { ask_about_rank(clerics()); }
void cleric_train() { train_guild_rank(clerics()); }
