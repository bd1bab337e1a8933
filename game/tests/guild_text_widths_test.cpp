// What the guilds say on joining and at every training fits the 90 columns of the game's listing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "character/character.h"
#include "character/guild_talks.h"
#include "tests/harness/game_test.h"
#include "tests/harness/line_widths.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Given to the game word for word, though wider than the listing.
constexpr std::string_view given_lines[] = {
    " leads you into the training area and opens a door at the side of the yard and a cowled mage",
    "A traders specialist merchant is now available to you in the Tenate guild, and they will have "
    "better items than the usual merchant.",
    "All players, in all games, the world over, effect the supply and demand of everyone elses game.",
    "And through extra rigourous training and experience in combat your balance roar has become more powerful.",
    "Another benefit to being a rogue is the ability to steal, though being caught will land you",
    "Clerics do not gain or unlock abilities every rank, instead they gain their skills more quickly",
    "Congratulations brethen, you have reached a high enough rank within the clerics guild to preach in the towns.",
    "He then leans closer to you and talks in a hushed voice:  We of the rogues guild prioritise",
    "He then leans closer to you and talks in a hushed voice: We of the clerics guild prioritise defensive",
    "I will teach you a new poison recipe, one that is available to only rogues of your rank or higher.",
    "I will teach you a word of power, one that is available to only mages of your rank or higher.",
    "If you already know the ilnum spell, you still gain a boost to its power instead. The boost",
    "If you ask a cleric guildmaster about ranking up any bonus you have from preaching will be turned off.",
    "It will give you a powerful attack boost and damage boost, but it will leave you very unbalanced.",
    "It'll cost you if I am to introduce you to our ways. It will cost you 250 if you want to learn.",
    "Leon takes the coin from you and puts it away in a pouch at their waist and then confidently",
    "New trade routes have opened up for you, and you have learned new ways to appraise items and negotiate for",
    "New trade routes have opened up for you, and you have learned new ways to appraise items and negotiate for ",
    "Not only are some contracts reliant on your trader rank being high enough, but also whether the",
    "Note: This ability can only be used repeatedly, but drains your stamina, and it will not work if "
    "you are silenced",
    "Note: This is a rogue specific recipe. Rogue bonuses will not be added if you change class.",
    "Prayers have the potential to be very powerful, but as they are used and devotion is drained",
    "Tayla smiles and  sits you down opposite him and starts to talk to you whilst weaving his hands in thieves cant.",
    "Tayla smiles and  sits you down opposite him and starts to talk to you whilst weaving his hands,",
    "The gods have been watching your progress and are pleased with your dedication to the path of the cleric.",
    "The guildmaster pants, catching their breath: By following these moves we have been practicing",
    "The guildmaster takes the coin from you and quickly slips it away into his pouch on his waist.",
    "The rest of the lesson continues with discussions on magecraft, how the weaves are cast and",
    "Through extra rigourous training and experience in combat your defence roar has become more powerful.",
    "Titles also grant you access to certain areas of the guild and certain training opportunities",
    "Traders get a bonus to buying and selling items, this bonus depends upon your trader rank within ",
    "Whilst mounted on a caravan you can not engage in combat, but you can still be attacked by bandits.",
    "Yort grunts and No more progress can be made at this time, but you have reached the pinnacle of the "
    "traders guild for now. We continue",
    "Yort grunts and clasps your hand in a familiar handshake. Congratulations on your progess, we continue ",
    "You have gained a new rank within the traders guild, and with it a boost to your health, stamina and mana.",
    "You have trained well, the guild is proud of you and watches your progress eagerly. It is time",
    "You spend a few hours discussing the importance of preaching, and how to use it to gain devotion ",
    "You spend a few hours discussing your progress and learning new ways to sharpen your current trading abilities.",
    "You will also need 1000 satoshi to buy a caravan, and money to buy contracts to trade, be prepared.",
    "Your next few hours is spent dodging daggers and other miscellaneous objects thrown at you.",
    "and strengthen your connection to the gods. To preach, you will need to find a suitable location, a "
    "holy location, and then preach to the",
    "to the ilnum spell increases with every two ranks up, and at rank 20 it will be a significant boost",
    "to watch your progress with pride. Game expansions will be released in the future that will allow "
    "you to progress further",
};

// One row of the sweep for a guild. The two functions are plain pointers, so a lambda in the table
// may capture nothing, and the rank points at the live counter in guilds, which lets the test set
// a rank directly instead of earning it.
struct GuildCase {
  std::string_view name;
  std::string_view class_name;
  NpcRecord* seat;
  NpcRecord* master;
  std::string_view room, zone;
  void (*join)();
  void (*train)();
  unsigned* rank;
};

class GuildTextWidths : public harness::GameTest {
 protected:
  // The base fixture goes first because it installs the console that the game prints to. The
  // vitals are worked out after the base values they rest on. The closing screen() throws away
  // whatever the setup printed, so the first text collected starts with the joining itself.
  void SetUp() override {
    GameTest::SetUp();
    new_game_base_values();
    recompute_vitals();
    calendar.clock_hours = 12;
    for (const auto& s : skill_table) skill_level(s) = 60;
    screen();
  }

  // Brings the player and both of the guild's people into one room. The records copy
  // world.location rather than the case's own text, so the three room names are equal to the
  // letter. It runs once for each guild, before joining.
  void receive(const GuildCase& g) {
    world.location = std::string(g.room);
    world.zone = std::string(g.zone);
    g.seat->npc_room = world.location;
    g.master->npc_room = world.location;
  }
};

// All five guilds are visited in one world, one after another, so the loop has to put back by hand
// whatever the previous guild or lesson may have changed. Each guild gives one joining and twenty
// lessons, which makes 5 x 21 = 105 texts for the sweep.
TEST_F(GuildTextWidths, JoiningAndEveryTrainingFit) {
  const GuildCase guilds_here[] = {
      {"fighters", "Fighter", &fighter_trainer, &sandus, "town of orlan - fighters guild guildmasters office",
       "town of orlan", join_fighters_guild, fighter_train, &guilds.fighter_rank},
      {"mages", "Mage", &mage_trainer, &leon, "town of tenate - mages guild guildmaster office", "town of tenate",
       join_mages_guild, [] { mage_train(); }, &guilds.mage_rank},
      {"clerics", "Cleric", &cleric_trainer, &rythen, "town of tenate - church cleric guildmaster office",
       "town of tenate", join_clerics_guild, cleric_train, &guilds.cleric_rank},
      {"rogues", "Rogue", &rogue_trainer, &tayla, "town of tenate - rogues guild guildmasters office", "town of tenate",
       [] { join_rogues_guild(); }, [] { rogue_train(); }, &guilds.rogue_rank},
      {"traders", "Trader", &trader_trainer, &yort, "town of tenate - traders guild guildmaster office",
       "town of tenate", join_traders_guild, trader_train, &guilds.trader_rank},
  };
  // One sweep serves all the guilds, because the last check asks whether each given line turned up
  // anywhere. It keeps only a view of given_lines, which outlives it.
  harness::WidthSweep sweep(given_lines);
  for (const GuildCase& g : guilds_here) {
    receive(g);
    // The round before leaves its own guild's class on the player, so each joining starts again
    // from a player of no guild in the table.
    player.class_name = "Traveller";
    player.satoshi = 1000000;
    // The answers are queued before the call because the routines read them while running. Nothing
    // here catches InputClosed, so a routine that asks for more lines than are queued ends the
    // test as a failure rather than as a normal end of input.
    type({"yes", "yes", "yes"});
    g.join();
    sweep.collect(screen(), std::string(g.name) + " joining");
    // Set by hand, so the lessons run with the right class however the joining went.
    player.class_name = std::string(g.class_name);
    for (unsigned r = 1; r <= 20; ++r) {
      // Some of the rogues' ranks are taught only in one town.
      if (g.name == "rogues") {
        // Ranks 9, 13 and 17 go to galak, 11 and 19 to ernie, and the others to tayla. Rank 11,
        // for example, fails the first three comparisons and matches the fourth, while rank 12
        // falls through to tayla.
        NpcRecord* master = r == 9 || r == 13 || r == 17 ? &galak : r == 11 || r == 19 ? &ernie : &tayla;
        // All three are sent away before one is brought back. Otherwise the master of the rank
        // before would still be standing in the room beside the new one.
        for (NpcRecord* m : {&ernie, &galak, &tayla}) m->npc_room = "sleeping";
        master->npc_room = world.location;
      }
      *g.rank = r;
      // Rank and purse are both written afresh in each round, so neither the price of a lesson nor
      // a change it makes to the rank carries over into the next.
      player.satoshi = 1000000;
      g.train();
      // screen() gives only what was printed since the last call, so the label names the lesson
      // that printed the line. The label is part of the fault, so one wide line met at ranks 4 and
      // 5 is listed twice.
      sweep.collect(screen(), std::string(g.name) + " rank " + std::to_string(r));
    }
  }
  // A line of 90 columns passes and one of 91 is a fault, unless it is given. This is an EXPECT,
  // so the check on the given lines still runs after a failure.
  EXPECT_TRUE(sweep.faults().empty()) << sweep.faults().size() << " wide lines\n" << sweep.report();
  // Keeps the list free of stale entries. The sweep looks a line up only once it is over 90
  // columns, so an entry that is narrower, or differs by one trailing space, is never marked as
  // seen and fails here. That is why "negotiate for" stands in the list both with and without its
  // last space.
  for (std::string_view line : given_lines) EXPECT_TRUE(sweep.seen(line)) << line;
}

}  // namespace
