// The traders guild's talks: joining with "ok", the masters Yort and Erin (and Samual, who receives nowhere), the route texts.
#include <algorithm>
#include <array>
#include <string_view>

#include "character/guild_table.h"
#include "character/guild_talks.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// Supplies the traders' side of the guild talks: the texts and small steps are gathered in
// trader_hooks, and the public functions at the end pass the traders' row to the shared guild
// routines. Joining has an offer, a lecture and a title unlock; training has an offer, a master's
// opening and a lesson. The lesson raises the rank through trader_rank_gain, then describes the
// routes for the rank it was given.
const GuildRow& traders() { return guild_row(Guild::traders); }

// The joining fee is read from guilds when the offer is printed, while the 1000 for a caravan is
// fixed text and must be edited by hand if that price changes. The word passed to reply_line is
// the "ok" the player answers with.
void join_offer() {
  print("The guildmaster eyes you up and down as if assessing your worth and then he nods at you.\n",
        dye_light_aqua("Ok I'll train You, cough up the money.\n"), dye_grey("It will cost "), guilds.trader_join_fee,
        dye_grey(" to join, this fee increases every time you rejoin.\n"),
        dye_grey(
            "You will also need 1000 satoshi to buy a caravan, and money to buy contracts to trade, be prepared.\n"));
  reply_line("ok");
  joining_warning();
}

// Prints the welcome in blocks with a guild_pause between them, so a new block needs its own
// pause. Taking the coin is just wording here: this function changes no fee or rank field itself.
void join_lecture() {
  print(
      "The guildmaster beams at you, takes your coin and shakes your hand.\n",
      "Then in a clear loud voice says to you: ",
      dye_light_aqua(
          "We of the traders guild prioritise trading \nand commerce, but we also know how to defend ourselves. Lore comes first\n"
          "in our training and general skills second, with some weapon and defensive skill besides.\n"
          "A trader need not fight much, but must know the basics.\n"));
  guild_pause();
  print(dye_aqua(
      "Traders get a bonus to buying and selling items, this bonus depends upon your trader rank within \n the guild"
      " and your trading skill, though every merchant has a price below which\n"
      "they will not go. Several towns offer contracts at a time.\n"
      "A contract costs money up front; a late delivery pays less, and a failed one costs money\n"
      "and your reputation with the town that gave it.\n"));
  guild_pause();
  print(dye_aqua("Your reputation with a village or town also affects the reward you will get.\n"
                 "Raising your standing with one town lowers it with the others, and supply and demand set\n"
                 "the value of the goods.\n"),
        dye_grey("All players, in all games, the world over, effect the supply and demand of everyone elses game.\n"));
  guild_pause();
  print(dye_aqua(
      "Not only are some contracts reliant on your trader rank being high enough, but also whether the\ngoods are available."
      " Goods are replenished over time, by the deliveries of traders, by\n"
      "farmers, and by quests that open new places to gather them.\n"));
  guild_pause();
  print(
      dye_aqua("You also need a caravan to take on contracts, you can buy a caravan from any stable.\n"
               "Caravans can be upgraded and come with their mules. A caravan is left in the local stables\n"
               "when a contract is dropped off or picked up; left alone for two nights it runs away to the\n"
               "nearest stable, and costs more to reclaim.\n"));
  guild_pause();
  print(dye_aqua("Whilst mounted on a caravan you can not engage in combat, but you can still be attacked by bandits.\n"
                 "Mounted, you can only retreat or dismount, with a retreat bonus that grows with upgrades,\n"
                 "and the caravan's chest holds only so much.\n"),
        dye_grey("Use the command "), dye_yellow("?caravan"),
        dye_grey(" to see your caravan commands.\nTo buy a caravan be inside a stable and type "),
        dye_yellow("buy caravan"), dye_grey(".\n"));
  guild_pause();
  print(dye_light_green("You are now a trader!\n"));
  novice_title_line();
}

// Returns true whatever the requirements say, so this hook does not decide whether a rank is
// granted. Its one effect is a debug line, shown in gm_mode 1 unless trader_requirements_unmet is
// 2.
bool after_rank_check() {
  if (guilds.trader_requirements_unmet != 2 && world.gm_mode == 1) print(dye_red("trader rank up check"), "\n");
  return true;
}

void rank_refusal() {
  print("The guildmaster states: ", dye_light_aqua("You need more training, come back another time.\n"));
}

// The fee is worked out from the guild row at the moment of the offer, so the quoted sum follows
// the current state and is not stored here.
void training_offer() {
  print(
      "The guildmaster tells you: ",
      dye_light_aqua(
          "Training up a rank will grant you new benefits, but it will cost You.\nFor your next rank the training fee is "),
      training_fee(traders()), dye_light_aqua(". Do you want to train?\n"));
  reply_line();
}

// Compares the room of each master in the row with the player's location. A master elsewhere stays
// silent, nothing is printed if none is present, and two in the same room would both speak.
void training_name() {
  for (const Master& m : traders().masters) {
    if (npcs[m.npc].npc_room == world.location) print(m.opening);
  }
}

// Stops in mid-sentence on "negotiate for"; the route lines from the second onwards carry on with
// "better deals", so the two texts must be changed together.
constexpr std::string_view route_opening =
    "New trade routes have opened up for you, and you have learned new ways to appraise items and negotiate for\n";

// Index r - 1; ranks 14 to 19 share the last line.
constexpr std::array<std::string_view, 14> route_lines{{
    "A trade route in Esu has opened up for you.\n",
    "better deals. Trade routes in multple places have opened up for you.\n",
    "better deals. Trade routes in Orlan and Alysi have opened up for you.\n",
    "better deals. Trade routes in Thornwick and Yarom have opened up for you.\n",
    "better deals. Trade routes in multiple regions have opened up for you.\n",
    "better deals. Trade routes in Orlan and Thornwick have opened up for you.\n",
    "better deals. Trade routes in Dengin and Esu have opened up for you.\n",
    "better deals. Trade routes in multple regions have opened up for you.\n",
    "better deals. Trade routes in Orlan and Esu have opened up for you.\n",
    "better deals. Trade routes in Esora and Alysi have opened up for you.\n",
    "better deals. A trade route in Tenate has opened up for you.\n",
    "better deals. A trade route in Orlan has opened up for you.\n",
    "better deals. A trade route in Alysi has opened up for you.\n",
    "better deals. Trade routes in Orlan and Alysi have opened up for you.\n",
}};

// Prints an opening, one route line and, at rank 6, the merchant's notice. Ranks 0 and 1 get no
// opening because the first line is a full sentence. Rank 6, for example, prints route_opening,
// then index 5 (Orlan and Thornwick), then the merchant.
void route_text(unsigned rank) {
  // Rank 2 has its own opening, which differs from route_opening by a space before the line break.
  if (rank == 2u) {
    print(
        "New trade routes have opened up for you, and you have learned new ways to appraise items and negotiate for \n");
  } else if (rank > 1u) {
    print(route_opening);
  }
  // Rank 0 trains only in an edited save; it hears the first rank's line.
  print(route_lines[std::clamp<size_t>(rank, 1, route_lines.size()) - 1]);
  if (rank == 6u) {
    print(
        "A traders specialist merchant is now available to you in the Tenate guild, and they will have better items than the usual "
        "merchant.\n");
  }
}

// Takes the rank held before the gain. From 20 upwards it prints the farewell and returns before
// trader_rank_gain, which makes 20 the ceiling of this path: rank 19 still gains, rank 20 does
// not.
void lesson(unsigned rank) {
  if (rank >= 20u) {
    print(
        "No more progress can be made at this time, but you have reached the pinnacle of the traders guild for now. We continue\n",
        "to watch your progress with pride. Game expansions will be released in the future that will allow you to progress further\n",
        "in the traders guild and gain access to new trade routes, abilities and boosts.\n",
        dye_bright_white("You have reached the pinnacle of the traders guild for now.\n"));
    return;
  }
  // The text begins in mid-sentence, so the words naming the master have to be printed just before
  // it.
  print(
      "clasps your hand in a familiar handshake. Congratulations on your progess, we continue \nto watch you with pride.\n",
      dye_grey(
          "You spend a few hours discussing your progress and learning new ways to sharpen your current trading abilities.\n"));
  if (rank == 1u) guild_pause();
  trader_rank_gain();
  print("You have gained a new rank within the traders guild, and with it a boost to your health, stamina and mana.\n");
  // The parameter is a copy and still holds the old rank after the gain. A player going from 1 to
  // 2 therefore reads the line for rank 1, the Esu route.
  route_text(rank);
}

}  // namespace

// Designated initialisers must keep the order in which GuildHooks declares its members, or this
// does not compile. join_talk is a lambda because not_yet_member needs the traders' row as an
// argument, and both scoffs share one function.
const GuildHooks trader_hooks{
    .join_talk = [] { return not_yet_member(traders()); },
    .join_refusal = guildmaster_needs_training,
    .join_offer = join_offer,
    .join_scoff = guildmaster_scoffs,
    .no_coin = guildmaster_raises_eyebrow,
    .join_lecture = join_lecture,
    .after_join = trader_titles_unlock,
    .welcome = welcome_to_guild,
    .after_rank_check = after_rank_check,
    .rank_refusal = rank_refusal,
    .training_offer = training_offer,
    .training_scoff = guildmaster_scoffs,
    .training_name = training_name,
    .too_poor = stares_too_poor,
    .lesson = lesson,
};

void join_traders_guild() { join_guild(traders()); }

// Runs as the after_join hook, so the rank must already be set by then; with rank 0 the title mark
// is left as it was.
void trader_titles_unlock() {
  if (guilds.trader_rank != 0u) guilds.title_novice_trader = 2;
}

void trader_train_command() { ask_about_rank(traders()); }
void trader_train() { train_guild_rank(traders()); }
// Called by lesson in the middle of a training talk, so it should stay free of anything that would
// start another lesson.
void trader_rank_gain() { gain_guild_rank(traders()); }
