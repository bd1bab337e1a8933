// The fighters guild's talks: Mara's first question and her limit, the texts, and the training with its dotted scene.
#include "character/guild_lessons.h"
#include "character/guild_table.h"
#include "character/guild_talks.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/clock.h"
#include "world/globals.h"

namespace {

// Gives the shared guild routines their fighter voice: small functions that each print one beat of
// talk or settle one yes/no question, gathered in fighter_hooks. join_guild, ask_about_rank and
// train_guild_rank call them at set points and keep the decisions on minima, fees and money to
// themselves. A hook returning false ends the talk there, so it must already have told the player
// why. Fighter rank and join fee are read from guilds, and the training scene moves the shared
// calendar forward.
const GuildRow& fighters() { return guild_row(Guild::fighters); }

// Runs before the skill minima are looked at. Only an exact "yes" returns true and lets join_guild
// go on to join_guild_check, where the player is asked a second time by join_offer before any coin
// is taken.
bool join_talk() {
  if (!not_yet_member(fighters())) return false;
  fighter_trainer_name();
  print(" gives you a knowing smile and beckons you over to a seat.\n");
  fighter_trainer_name();
  print("nods at you as you sit down: ",
        dye_light_aqua(
            "So you wanna learn a bit of the trade? \nIt will cost you if I am to introduce you to our ways.\n"),
        dye_grey("Each time you learn to become a class it will progressively cost more and you \n"),
        dye_grey("will start from rank one. If you currently have another class it will be lost.\n"),
        dye_grey("It will cost "), guilds.fighter_join_fee,
        dye_grey(" satoshi to join, this fee increases every time you rejoin.\n"));
  reply_line();
  if (answered("yes")) return true;
  print(dye_light_aqua("Mara snorts at you"), ": maybe another time then.\n");
  return false;
}

void join_refusal() {
  fighter_trainer_name();
  print("eyes you up and down and says: ", dye_light_aqua("You need more training, come back another time.\n"));
}

// Reached only when every joining minimum is met. It prints the question and the warning but reads
// no answer; join_guild_check does that right after the hook returns.
void join_offer() {
  fighter_trainer_name();
  print(
      "eyes you up and down as if assessing your worth and then she nods at you.\n"
      "Could do with a bit more muscle, but its enough, got the joining fee?\n");
  reply_line();
  joining_warning();
}

void scoff() {
  fighter_trainer_name();
  print("scoffs at you: ", dye_light_aqua("maybe another time then.\n"));
}

void no_coin() {
  fighter_trainer_name();
  print("raises an eyebrow at you", dye_light_aqua("You don't have enough coin, maybe another time.\n"));
}

// The coin is already gone when this plays, but the class and rank are not yet set: commit_joining
// runs after the hook returns. Code added here would still see the player's former class.
void join_lecture() {
  fighter_trainer_name();
  print("takes the coin from you and puts it away under her blacksmith table.\n");
  fighter_trainer_name();
  print("then tells you in a strong and firm voice: \n",
        dye_light_aqua("We of the fighters guild prioritise weapon skills, with defensive skills\n"
                       "coming secondary in our training regime. Experience in different types of\n"
                       "armour count towards your defensive skills so you don't need to use a\n"
                       "shield if you don't fancy it.\n"));
  guild_pause();
  print(
      dye_light_aqua("Other benefits to being a fighter is unique sword dances taught to our\n"
                     "members as they rise through the ranks. You may wield any weapon and wear any\n"
                     "armour you like, and the higher your rank the grander the titles you may carry.\n"));
  guild_pause();
  print(dye_light_aqua("At later levels you will learn mighty roars that can bolster your attack\n"
                       "or defence, but they will leave you vulnerable if you rely on them too much,\n"
                       "so use them wisely.\n"),
        dye_grey("Fighters gain a passive increase to attack and damage. And as they progress \n"
                 "in rank they gain health and stamina.\n"),
        dye_light_green("You are now a fighter!\n"));
  novice_title_line();
}

void welcome() {
  guild_pause();
  fighter_trainer_name();
  print("gives you a hearty handshake and says: ",
        dye_light_aqua("Welcome to the guild! If you want to train \nup a rank you just need to "),
        dye_yellow("ask about rank"), dye_light_aqua(" and we will see if yer eligible.\n"));
}

// Mara trains ranks 1 to 4 only, before any requirement is looked at.
bool before_rank_check() {
  // The name is printed whichever way the check goes, because the hook that follows, rank_refusal
  // or training_offer, starts in mid-sentence with "states: " or "tells you: " and prints no name
  // itself.
  fighter_trainer_name();
  // The limit holds only in this village: at rank 4 the talk goes on, at rank 5 it stops here, and
  // the same rank 5 fighter passes in any other zone.
  if (world.zone == "thornwick village" && guilds.fighter_rank > 4u) {
    print("looks at you proudly: ",
          dye_light_aqua(
              "I can do no more for you.You will have to find \nfurther training in one of the towns further east.\n"));
    return false;
  }
  return true;
}

void rank_refusal() { print("states: ", dye_light_aqua("You need more training, come back another time.\n")); }

// The fee shown comes from the same training_fee that train_guild_rank charges, so the two agree
// as long as the rank does not change in between. From rank 3 it is 3 * 300 = 900.
void training_offer() {
  print(
      "tells you: ",
      dye_light_aqua(
          "Training up a rank will grant you new benefits, but it will cost.\nFor your next rank the training fee is "),
      training_fee(fighters()), dye_light_aqua(". Do you want to train?\n"));
  reply_line();
}

// Tested again at the start of training because fighter_train goes straight to train_guild_rank,
// without the seat test that ask_about_rank_command makes.
bool training_gate() {
  if (seat_is_here(fighters())) return true;
  print("You need to be at the fighters guild to train.\n");
  return false;
}

void too_poor() {
  print("squints at you: ", dye_light_aqua("You don't have enough money for the training, come back another time.\n"));
}

// The rank passed in is the one trained from, so rank 4 picks the lesson that leads to rank 5.
// Rank 20 gets the handshake and nothing more, which keeps 20 the highest rank reached by
// training.
void lesson(unsigned rank) {
  print("clasps your hand in a familiar handshake.\n");
  if (rank == 20u) return;
  if (rank > 20u) {
    impossible_rank();
    return;
  }
  // The scene plays before give_lesson, so the three hours have passed by the time the rank and
  // its gains are added.
  fighter_training_scene();
  give_lesson(fighters(), fighter_lessons(), rank, "Congratulations, you have gained a fighter guild rank!\n");
}

}  // namespace

// Designated initialisers must keep the order in which GuildHooks declares its members. Hooks not
// named here, such as check_opening and after_join, are skipped by the engine when null. scoff
// serves both the joining and the training refusal.
const GuildHooks fighter_hooks{
    .join_talk = join_talk,
    .join_refusal = join_refusal,
    .join_offer = join_offer,
    .join_scoff = scoff,
    .no_coin = no_coin,
    .join_lecture = join_lecture,
    .welcome = welcome,
    .before_rank_check = before_rank_check,
    .rank_refusal = rank_refusal,
    .training_offer = training_offer,
    .training_scoff = scoff,
    .training_gate = training_gate,
    .training_name = fighter_trainer_name,
    .too_poor = too_poor,
    .lesson = lesson,
};

void fighter_trainer_name() { print_master_name(fighters()); }
void join_fighters_guild() { join_guild(fighters()); }
void fighter_train_command() { ask_about_rank(fighters()); }
void fighter_train() { train_guild_rank(fighters()); }

void fighter_training_scene() {
  fighter_trainer_name();
  print("takes you into a room for training and after a few hours of vigourous\n", "training");
  // Prints seven dots, one after each timed pause, and the seventh also ends the line.
  for (int i = 1; i <= 7; ++i) {
    timed_pause(1);
    print(i == 7 ? ".\n" : ".");
  }
  fighter_trainer_name();
  print("wipes sweat from their brow.", dye_light_aqua("That was a good workout!\n"));
  // train_guild_rank adds the same three hours when a row sets hours_in_training, so a guild that
  // uses both that flag and this scene would spend six.
  calendar.clock_hours += 3;
  advance_clock();
}
