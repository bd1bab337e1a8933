// The mages guild's talks: the room test, the word ignis on joining, Drogan's limit and the consultation on words of power.
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "character/guild_lessons.h"
#include "character/guild_table.h"
#include "character/guild_talks.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/words_of_power.h"

namespace {

// Holds the mages' own texts, checks and rewards as small functions gathered in mage_hooks, while
// joining, rank questions and training run through shared functions that take the mages() row. The
// bool hooks print a reason before they return false, and true lets the talk go on. Many sentences
// are built in two steps: the guildmaster's name is printed first and the next print carries on
// from it, so the order of those calls matters. Progress lives in the globals guilds, player and
// magic_words, where 2 marks a word as known and a title as granted.
const GuildRow& mages() { return guild_row(Guild::mages); }

// Quotes guilds.mage_join_fee without taking it. True comes only from a "yes" given with a
// guildmaster present; a missing guildmaster or another answer prints its own closing line and
// gives false.
bool join_talk() {
  if (!seat_is_here(mages())) {
    print("There is no guildmaster here to teach you.\n");
    return false;
  }
  mage_guildmaster_name();
  print("gives you a knowing smile and beckons you over to a seat.\n");
  print(
      "The guildmaster nods at you as you sit down: ",
      dye_light_aqua(
          "So you wanna learn a bit of the trade?\nIt'll cost you if I am to introduce you to our ways. It will cost you "),
      guilds.mage_join_fee, dye_light_aqua(" if you want to learn.\n"),
      dye_grey("Each time you learn to become a class you've already been will progressively cost more.\n"),
      dye_grey("If you currently have another class it will be lost.\n"));
  reply_line();
  if (answered("yes")) return true;
  mage_guildmaster_name();
  print("The guildmaster snorts at you: ", dye_light_aqua("maybe another time then.\n"));
  return false;
}

bool check_opening() {
  if (player.class_name != "Mage") return true;
  mage_guildmaster_name();
  print(dye_light_aqua(" says"), ": You are already in the mages guild.\n");
  return false;
}

void join_refusal() {
  mage_guildmaster_name();
  print(" says: ", dye_light_aqua("You need more experience, come back another time.\n"));
}

void join_offer() {
  mage_guildmaster_name();
  print(
      "eyes you up and down as if assessing your worth and then he nods at you. \n"
      "Could do with a bit more experience, but its enough, got the joining fee?\n",
      dye_grey("It will cost "), guilds.mage_join_fee,
      dye_grey(" to join, this fee increases every time you rejoin.\n"));
  // No answer is tested here, unlike in join_talk: the warning follows whatever the player
  // replied.
  reply_line();
  joining_warning();
}

void no_coin() {
  print(dye_light_aqua(" raises an eyebrow at you"), ": You don't have enough coin, maybe another time.\n");
}

// Announces ignis and the new class but grants neither: the word's flag is written by after_join.
void join_lecture() {
  mage_guildmaster_name();
  print("takes the coin from you and puts it away in a pouch at their waist and then confidently\ntells you: ",
        dye_light_aqua(
            "We of the mages guild prioritise magic skills, with lore skills coming a close\nsecond in our training. "
            "Every school of magic counts towards your magic skills, so you may\n"
            "learn a little of all of them or master only one.\n"));
  guild_pause();
  print(dye_light_aqua("Other benefits to being a mage are guild spells that become more available as we gain\n"
                       "rank. Words of power are taught by guildmasters and found in spellbooks, scrolls and old\n"
                       "lore. Your mana grows with every rank, heavy armour hinders your casting, and the higher\n"
                       "ranks earn titles.\n"),
        dye_grey("You have been taught the word of power "), dye_yellow("ignis"), dye_grey(".\n"),
        dye_grey("If you already had the spell you learned nothing extra.\n"),
        dye_light_green("You are now a mage!\n"));
  novice_title_line();
}

void after_join() {
  // A plain write of 2, so a player who already knew ignis keeps the same value, as the lecture's
  // grey line says.
  magic_words.word_ignis_known = 2;
  // Reads guilds.mage_rank, so the rank must already be above 0 at this point or no title is
  // granted.
  mage_titles_unlock();
}

void welcome() {
  print("The guildmaster beams at you:",
        dye_light_aqua(" Welcome to the guild! If you want to train up a rank\nyou just need to "),
        dye_yellow("ask about rank"), dye_light_aqua(" and I'll see if you have the skills.\n"));
}

// Drogan teaches ranks 1 to 4; at exactly 5 he sends the mage east, after the shortfall lines.
bool after_rank_check() {
  // Both tests must hold. The rank is compared for equality, so in the same room a mage of rank 4
  // or 6 falls through to the ordinary answer.
  if (world.location == "inside general store thornwick" && guilds.mage_rank == 5u) {
    print(dye_light_aqua("Drogan smiles at you"), ": I can teach you no more, you have done well to get this\n",
          "far, but to become a greater mage will mean travelling to one of the towns further east.They have guilds\n",
          "that can teach you more.\n");
    guilds.mage_requirements_unmet = 1;
    return false;
  }
  // Leaves the guildmaster's name as the subject of the next sentence: rank_refusal ("states: ")
  // and training_offer ("tells you: ") print no name of their own.
  mage_guildmaster_name();
  return true;
}

void rank_refusal() { print("states: ", dye_light_aqua("You need more training, come back another time.\n")); }

void training_offer() {
  print(
      "tells you: ",
      dye_light_aqua(
          "Training up a rank will grant you new benefits, but it will cost you.\nFor your next rank the training fee is "),
      training_fee(mages()), dye_light_aqua(". Do you want to train?\n"));
  reply_line();
}

void training_scoff() {
  mage_guildmaster_name();
  print(dye_light_aqua("scoffs at you"), ": maybe another time then.\n");
}

bool training_gate() {
  if (seat_is_here(mages())) return true;
  print("You need to be with a mages guildmaster to train.\n");
  return false;
}

void lesson(unsigned rank) {
  // Ranks from 20 up never reach the lesson table. Rank 19 gets a lesson, 20 gets only the
  // handshake, and 21 gets the handshake and then impossible_rank().
  if (rank >= 20u) {
    print("clasps your hand in a familiar handshake.\n");
    if (rank > 20u) impossible_rank();
    return;
  }
  give_lesson(mages(), mage_lessons(), rank,
              "Your training is complete. You have gained a rank within the mages guild.\n");
}

// The consultation names the first 24 words of the table, capitalised, each but the first after a blank.
constexpr std::size_t consulted_word_count = 24;

}  // namespace

// Designated initialisers must keep the order in which GuildHooks declares its members. The entry
// before_rank_check, which the rogues fill in, is left out here and takes its default.
const GuildHooks mage_hooks{
    .join_talk = join_talk,
    .check_opening = check_opening,
    .join_refusal = join_refusal,
    .join_offer = join_offer,
    .join_scoff = guildmaster_scoffs,
    .no_coin = no_coin,
    .join_lecture = join_lecture,
    .after_join = after_join,
    .welcome = welcome,
    .after_rank_check = after_rank_check,
    .rank_refusal = rank_refusal,
    .training_offer = training_offer,
    .training_scoff = training_scoff,
    .training_gate = training_gate,
    .training_name = mage_guildmaster_name,
    .too_poor = stares_too_poor,
    .lesson = lesson,
};

void mage_guildmaster_name() { print_master_name(mages()); }
void join_mages_guild() { join_guild(mages()); }
void mage_train_command() { ask_about_rank(mages()); }

int mage_train() {
  train_guild_rank(mages());
  return 0;
}

// Only ever grants: a title is not withdrawn when the rank is lower. Rank 0 gives nothing, ranks 1
// to 4 give the novice title, and 5 and up give both. Repeating the call changes nothing further.
int mage_titles_unlock() {
  if (guilds.mage_rank != 0u) guilds.title_novice_mage = 2;
  if (guilds.mage_rank > 4u) guilds.title_apprentice = 2;
  return 0;
}

void mage_consult() {
  if (!seat_is_here(mages())) {
    print("There is no mage guildmaster here to consult.\n");
    return;
  }
  if (player.class_name != "Mage") {
    print("The guildmaster says: ", dye_light_aqua("You are not a mage so this service is not for you.\n"));
    return;
  }
  print("You consult with the guildmaster about the words of power you have learned and they tell you:\n");
  // The bound is the constant and not the table's size, so power_words must keep at least 24 rows,
  // and a word placed after them is not named here.
  for (std::size_t i = 0; i < consulted_word_count; ++i) {
    const PowerWord& w = power_words[i];
    // The row stores a pointer to the member of magic_words that holds its flag, so one loop can
    // test every word. Values other than 2 count as unknown.
    if (magic_words.*w.known != 2) continue;
    // A copy, because the capital letter must not be written into the table's own text.
    std::string word(w.word);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    // The blank goes by the table index, not by what has been printed so far: only row 0 goes
    // without one.
    print(dye_light_yellow((i == 0 ? "" : " ") + word));
  }
  print("\n");
}
