// The guild engine on fixtures: join fees, rank-up shortfalls by row, the grants of the trainings, the rogues' town
// rule, and the widths of what joining and training print.
#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "character/character.h"
#include "character/guild_table.h"
#include "magic/magic.h"
#include "tests/harness/game_test.h"
#include "tests/harness/line_widths.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Runs the guild talks and checks against the real guild rows and the global player, guild and
// people records. A test sets those globals by hand, puts a seat and a master in the player's
// room, queues the player's replies with `type` before the talk that asks for them, and then reads
// the globals and the printed text. `screen()` hands over the text printed since its last call and
// empties it, so a call whose result is dropped clears the ground for the next comparison.
class GuildEngine : public harness::GameTest {
 protected:
  // This override replaces the harness's own SetUp, so that one has to be called by hand, and
  // before the values set here, which build on it.
  void SetUp() override {
    GameTest::SetUp();
    new_game_base_values();
    recompute_vitals();
    // A fixed hour gives each test the same start, since trainings move the clock on.
    calendar.clock_hours = 12;
    // Drops whatever the set-up printed; tests that compare the whole screen or its beginning rely
    // on starting from empty text.
    screen();
  }

  // A master of `seat` receiving in the player's room.
  void receive(NpcRecord& seat, NpcRecord& master, std::string_view room, std::string_view zone) {
    // Seat and master both take their room from `world.location`, so the three strings can't
    // differ. Nobody else is moved: a master placed by an earlier call stays in that room, and a
    // test that uses the same room twice must send the others away itself.
    world.location = std::string(room);
    world.zone = std::string(zone);
    seat.npc_room = world.location;
    master.npc_room = world.location;
  }

  // Writes only the single levels through the reference `skill_level` returns. The group totals
  // are left alone, so the checks under test have to work them out from the levels.
  void every_skill(int level) {
    for (const auto& s : skill_table) skill_level(s) = level;
  }
};

// Joins nine times as a Traveller, so that no former guild's losses mix with the fee.
TEST_F(GuildEngine, TheFighterFeeDoublesUpTo32000) {
  every_skill(30);
  // 250 doubled seven times is 32000, the eighth fee; the ninth entry repeats it to show that the
  // doubling has stopped.
  const unsigned fees[] = {250, 500, 1000, 2000, 4000, 8000, 16000, 32000, 32000};
  for (unsigned fee : fees) {
    player.class_name = "Traveller";
    // The purse holds exactly the expected fee. A higher fee would refuse the joining and a lower
    // one would leave coins, so a balance of 0 together with the new class pins the amount.
    player.satoshi = fee;
    // Set again in each pass, so that nothing an earlier joining did to the levels can make the
    // minima fail.
    every_skill(30);
    type({"yes", "yes"});
    join_fighters_guild();
    EXPECT_EQ(player.satoshi, 0u) << fee;
    EXPECT_EQ(player.class_name, "Fighter") << fee;
  }
  // The ninth joining was paid at 32000 and must not have raised the fee for a tenth.
  EXPECT_EQ(guilds.fighter_join_fee, 32000u);
}

TEST_F(GuildEngine, JoiningWithoutTheFeeTakesNothing) {
  every_skill(30);
  // One coin below the first fee of 250, the nearest value that must be refused.
  player.satoshi = 249;
  type({"yes", "yes"});
  join_fighters_guild();
  EXPECT_THAT(screen(), HasSubstr("raises an eyebrow at youYou don't have enough coin, maybe another time.\n"));
  EXPECT_EQ(player.satoshi, 249u);
  // The fee doubles on a completed joining; a refused one has to leave it at 250, or the player
  // would pay 500 on coming back.
  EXPECT_EQ(guilds.fighter_join_fee, 250u);
  EXPECT_EQ(player.class_name, "Traveller");
}

// Changing guild undoes the old guild's gains and then adds the new guild's joining gains.
TEST_F(GuildEngine, AMageOfRankSixJoiningTheFightersLosesAFifthAndTheMageGains) {
  player.class_name = "Mage";
  guilds.mage_rank = 6;
  every_skill(40);
  // Round maxima make the two steps readable in the sums below.
  player.health_max = 100;
  player.stamina_max = 100;
  player.mana_max = 100;
  player.satoshi = 250;
  type({"yes", "yes"});
  join_fighters_guild();
  // 40 less a fifth is 32. Parry stands for the other skills, which had the same level.
  EXPECT_EQ(player.skill_parry, 32);
  // The loss is six ranks times the mages' rank gains of 3, 4 and 8, which gives 18, 24 and 48.
  // The fighters' joining gains of 7, 7 and 1 come on top, so health ends at 89, stamina at 83 and
  // mana at 53. The mages' joining gain for health is 2, not 3, so the sum also shows that the
  // rank gains are the ones taken back.
  EXPECT_EQ(player.health_max, 100 - 18 + 7);
  EXPECT_EQ(player.stamina_max, 100 - 24 + 7);
  EXPECT_EQ(player.mana_max, 100 - 48 + 1);
  // The new guild starts at rank 1 and the others drop to 0. The rogue rank shows that this covers
  // guilds the player never joined.
  EXPECT_EQ(guilds.fighter_rank, 1u);
  EXPECT_EQ(guilds.mage_rank, 0u);
  EXPECT_EQ(guilds.rogue_rank, 0u);
  EXPECT_EQ(guilds.title_novice_fighter, 2);
}

// One level for all skills makes a group's total depend on how many skills the group has, which is
// why some totals pass and others fail at the same level.
struct ShortfallCase {
  Guild guild;
  unsigned rank;
  int skills;  // every skill at this level
  std::vector<std::string> lines;
};

// Calls the check directly, without a master or a class, so the result rests on the rank and the
// skills alone.
TEST_F(GuildEngine, ARankCheckPrintsEveryShortfallOfItsOwnRowInOrder) {
  // The levels are picked so that some minima pass and some fail. Fighters at rank 7 with level 10
  // meet the weapon total but not the defensive one; traders at rank 2 with level 4 miss only
  // lore; rogues at rank 14 with level 29 miss only the general total and hiding. A check that
  // read a neighbouring row could print other lines.
  const ShortfallCase cases[] = {
      {Guild::fighters,
       7,
       10,
       {"You need more total defensive skills to rank up in the fighters guild.\n",
        "You need more skill in scholarship to rank up in the fighters guild.\n"}},
      {Guild::mages,
       17,
       10,
       {"You need more total defensive skills to rank up in the mages guild.\n",
        "You need more total general skills to rank up in the mages guild.\n",
        "You need more total lore skills to rank up in the mages guild.\n",
        "You need more total magic skills to rank up in the mages guild.\n",
        "You need more skill in artificing to rank up in the mages guild.\n",
        "You need more skill in alchemy to rank up in the mages guild.\n",
        "You need more skill in scholarship to rank up in the mages guild.\n"}},
      {Guild::clerics,
       3,
       1,
       {"You need more total weapon skills to rank up in the clerics guild.\n",
        "You need more total defensive skills to rank up in the clerics guild.\n",
        "You need more total general skills to rank up in the clerics guild.\n",
        "You need more total lore skills to rank up in the clerics guild.\n",
        "You need more total magic skills to rank up in the clerics guild.\n",
        "You need more skill in holy magic to rank up in the clerics guild.\n",
        "You need more skill in scholarship to rank up in the clerics guild.\n"}},
      {Guild::traders, 2, 4, {"You need more total lore skills to rank up in the traders guild.\n"}},
      {Guild::rogues,
       14,
       29,
       {"You need more total general skills to rank up in the rogues guild.\n",
        "You need more skill in hiding to rank up in the rogues guild.\n"}},
  };
  for (const ShortfallCase& c : cases) {
    const GuildRow& row = guild_row(c.guild);
    every_skill(c.skills);
    // The row's member pointer selects the guild's own rank in `guilds`, so one loop serves all
    // five guilds.
    guilds.*row.rank = c.rank;
    screen();
    rank_up_check(row);
    std::string expected;
    for (const auto& l : c.lines) expected += l;
    // Compares the whole text, so an extra line or a changed order fails as well as an absent one.
    EXPECT_EQ(screen(), expected) << row.word << " rank " << c.rank;
    EXPECT_EQ(guilds.*row.requirements_unmet, 2) << row.word;
    // Puts the flag back to 1, so that a 2 from this case can't make a later check of the same
    // guild pass.
    guilds.*row.requirements_unmet = 1;
  }
}

// Rank 20 still has a row of minima: the maximum sentence is printed first and the shortfalls
// follow it.
TEST_F(GuildEngine, AtRankTwentyTheMaximumSentenceComesFirst) {
  const Guild all[] = {Guild::fighters, Guild::mages, Guild::rogues, Guild::traders, Guild::clerics};
  for (Guild g : all) {
    const GuildRow& row = guild_row(g);
    guilds.*row.rank = 20;
    // With every level at 0 the first total falls short in each guild, which gives "You need more
    // total" something to match right after the sentence.
    every_skill(0);
    screen();
    rank_up_check(row);
    EXPECT_THAT(screen(),
                StartsWith("The guildmaster says: You have reached the maximum rank in the " + std::string(row.word) +
                           " guild for now, but there will be more ranks added in the future.\nYou need more total"));
  }
  // The fighters' row has `row_20_only_at_20` set, so at 21 the top row no longer applies. The
  // skills are still 0 from the loop, so a row that was tested would print a shortfall and fail
  // this.
  guilds.fighter_rank = 21;
  rank_up_check(guild_row(Guild::fighters));
  EXPECT_THAT(screen(), Not(HasSubstr("You need more"))) << "the fighters test the top row only at 20";
}

// Sets each starting rank by hand and skips the trainings between, so only the five chosen lessons
// can have given the resistances and titles.
TEST_F(GuildEngine, FighterTrainingsGrantResistancesAtNineAndSixteenAndTheirTitles) {
  receive(fighter_trainer, sandus, "town of orlan - fighters guild guildmasters office", "town of orlan");
  player.class_name = "Fighter";
  // Has to cover all five fees, since the purse isn't refilled in the loop.
  player.satoshi = 100000;
  const unsigned from[] = {6, 9, 11, 16, 19};
  for (unsigned r : from) {
    guilds.fighter_rank = r;
    fighter_train();
    // A training taken at rank r ends at r + 1, so the one from 9 leaves rank 10.
    EXPECT_EQ(guilds.fighter_rank, r + 1);
  }
  // Read once after the loop, so the text holds all five trainings in a row and StartsWith looks
  // at the one from rank 6.
  const std::string t = screen();
  // Exactly 1 for each of the four resistances means that none of them was granted twice.
  EXPECT_EQ(player.fire_resistance, 1);
  EXPECT_EQ(player.poison_resistance, 1);
  EXPECT_EQ(player.wind_resistance, 1);
  EXPECT_EQ(player.spirit_resistance, 1);
  EXPECT_EQ(guilds.title_warrior, 2);
  EXPECT_EQ(guilds.title_slayer, 2);
  EXPECT_EQ(guilds.title_champion, 2);
  EXPECT_THAT(
      t, StartsWith("Sandus clasps your hand in a familiar handshake.\nSandus takes you into a room for training"));
  EXPECT_THAT(
      t,
      HasSubstr(
          "Congratulations, you have gained a fighter guild rank!\nYour fighter training has given you a resistance boost!\n"));
}

// No replies are queued, because Mara turns a rank 5 fighter away before any question is asked.
TEST_F(GuildEngine, MaraTeachesOnlyTheFirstRanks) {
  receive(fighter_trainer, mara, "blacksmith interior", "thornwick village");
  player.class_name = "Fighter";
  guilds.fighter_rank = 5;
  // Goes through the command and not `fighter_train`, as the refusal belongs to the talk before
  // the training. The exact comparison below shows that no offer follows it.
  fighter_train_command();
  EXPECT_EQ(screen(),
            "Mara looks at you proudly: I can do no more for you.You will have to find \n"
            "further training in one of the towns further east.\n");
}

// Covers the words of both guilds in one test because they share the flags in `magic_words`, where
// 1 is unknown and 2 is known.
TEST_F(GuildEngine, MageAndClericTrainingsTeachTheirWords) {
  receive(mage_trainer, leon, "town of tenate - mages guild guildmaster office", "town of tenate");
  player.class_name = "Mage";
  // This purse pays for the four mage trainings and the two cleric ones further down.
  player.satoshi = 100000;
  for (unsigned r = 1; r <= 4; ++r) {
    guilds.mage_rank = r;
    mage_train();
  }
  // Checked after all four trainings, so this proves that ranks 1 to 4 together teach the four
  // words, not which rank teaches which.
  EXPECT_EQ(magic_words.word_lardyk_known, 2);
  EXPECT_EQ(magic_words.word_aegert_known, 2);
  EXPECT_EQ(magic_words.word_ator_known, 2);
  EXPECT_EQ(magic_words.word_ilnum_known, 2);
  EXPECT_EQ(guilds.title_apprentice, 2);
  // Drops the lesson texts, so that the consultation can be compared as a whole, including the
  // order in which the words are listed.
  screen();
  mage_consult();
  EXPECT_EQ(screen(),
            "You consult with the guildmaster about the words of power you have learned and they tell you:\n"
            " Ator Ilnum Lardyk Aegert\n");

  // The mage trainings have already taught these two words. Without setting them back to unknown,
  // the cleric checks below would pass even if the clerics taught nothing.
  magic_words.word_aegert_known = 1;
  magic_words.word_ilnum_known = 1;
  receive(cleric_trainer, rythen, "town of tenate - church cleric guildmaster office", "town of tenate");
  player.class_name = "Cleric";
  guilds.cleric_rank = 2;
  screen();
  cleric_train();
  EXPECT_THAT(screen(), StartsWith("Rythen nods his head and  sits you down opposite themselve"));
  EXPECT_EQ(magic_words.word_aegert_known, 2);
  // Rank 2 has taught aegert and moved the rank on; setting 4 goes straight to the lesson that
  // teaches ilnum.
  guilds.cleric_rank = 4;
  cleric_train();
  EXPECT_THAT(
      screen(),
      HasSubstr("to the spell's stamina restoration power.\nYou have gained a rank within the clerics guild.\n"));
  EXPECT_EQ(magic_words.word_ilnum_known, 2);
}

// `trains` decides three expectations at once: whether the rank rises, whether the fee is taken
// and whether the refusal is printed.
struct TownRuleCase {
  unsigned rank;
  NpcRecord* master;
  bool trains;
};

// Some rogue ranks can be learned from one master only, and the wrong master must refuse without
// taking coin.
TEST_F(GuildEngine, TheRoguesTownRule) {
  player.class_name = "Rogue";
  // Rank 7 belongs to Tayla, 9 to Galak and 11 to Ernie, each shown beside a master who refuses.
  // Rank 8 with Ernie, who refused at 7, shows that the rule doesn't bind every rank.
  const TownRuleCase cases[] = {{7, &ernie, false}, {7, &galak, false},  {7, &tayla, true},  {9, &tayla, false},
                                {9, &galak, true},  {11, &galak, false}, {11, &ernie, true}, {8, &ernie, true}};
  for (const TownRuleCase& c : cases) {
    // `receive` moves one master only, so the one from the case before would still be in the same
    // den and could be picked instead.
    for (NpcRecord* m : {&ernie, &galak, &tayla}) m->npc_room = "sleeping";
    // Room and zone are the same in every case, so the outcome turns on which master is present
    // and not on where the player stands.
    receive(rogue_trainer, *c.master, "a rogues den", "somewhere");
    guilds.rogue_rank = c.rank;
    player.satoshi = 10000;
    screen();
    rogue_train();
    EXPECT_EQ(guilds.rogue_rank, c.trains ? c.rank + 1 : c.rank) << c.rank;
    // The fee is 300 times the rank before training: at rank 7 it is 2100 and leaves 7900. A
    // refusal leaves the full 10000.
    EXPECT_EQ(player.satoshi, c.trains ? 10000u - c.rank * 300u : 10000u) << c.rank;
    if (!c.trains) {
      // The refusal opens the text with a space, and nothing is printed before it.
      EXPECT_THAT(screen(), StartsWith(" You need to learn from the ")) << c.rank;
    }
  }
}

// Unlike the traders, the rogues go on past rank 20: the training from 20 gives rank 21, and the
// next one changes the rank no more.
TEST_F(GuildEngine, TheRoguesTrainBeyondTwentyAndThenGiveNothing) {
  receive(rogue_trainer, tayla, "town of tenate - rogues guild guildmasters office", "town of tenate");
  player.class_name = "Rogue";
  player.satoshi = 20000;
  guilds.rogue_rank = 20;
  rogue_train();
  EXPECT_THAT(screen(), HasSubstr("\n clasps your hand with his little finger sticking out.\n"));
  EXPECT_EQ(guilds.rogue_rank, 21u);
  rogue_train();
  EXPECT_THAT(screen(), Not(HasSubstr("clasps")));
  EXPECT_EQ(guilds.rogue_rank, 21u);
  // Both trainings are paid, 20 × 300 = 6000 and 21 × 300 = 6300, which leaves 7700 although the
  // second gave no rank.
  EXPECT_EQ(player.satoshi, 20000u - 6000u - 6300u);
}

// Takes a lesson in the middle of the table and then the top rank, where the training ends with a
// closing text.
TEST_F(GuildEngine, ATraderTrainsWithTheRouteText) {
  receive(trader_trainer, yort, "town of tenate - traders guild guildmaster office", "town of tenate");
  player.class_name = "Trader";
  player.satoshi = 10000;
  guilds.trader_rank = 6;
  trader_train();
  const std::string t = screen();
  // These are Yort's opening words from the guild table, which come before the lesson's own text.
  EXPECT_THAT(t, StartsWith("Yort grunts and "));
  EXPECT_THAT(
      t,
      HasSubstr(
          "better deals. Trade routes in Orlan and Thornwick have opened up for you.\nA traders specialist merchant"));
  EXPECT_EQ(guilds.trader_rank, 7u);
  // Set by hand to reach the top. The rank must stay at 20, so the trader training has to stop
  // there by itself.
  guilds.trader_rank = 20;
  trader_train();
  EXPECT_THAT(screen(), HasSubstr("You have reached the pinnacle of the traders guild for now.\n"));
  EXPECT_EQ(guilds.trader_rank, 20u);
}

// The guilds' joining and training texts, wider than the listing only where given word for word.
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

// `join` and `train` are plain function pointers without a result, so talks that return an int are
// wrapped in lambdas; those capture nothing and therefore convert. `rank` points into the global
// `guilds`, which must stay in place while the cases are used.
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

// What the guilds say on joining and at every training fits the 90 columns of the game's listing.
TEST_F(GuildEngine, JoiningAndEveryTrainingFit) {
  // High enough for the joining minima of all five guilds, so that the sweep sees the full joining
  // texts and not refusals.
  every_skill(60);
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
  // Gathers the lines of all guilds before anything is asserted, so one run reports every wide
  // line together.
  harness::WidthSweep sweep(given_lines);
  for (const GuildCase& g : guilds_here) {
    receive(*g.seat, *g.master, g.room, g.zone);
    // Each guild is joined from no class, since the previous pass left the player as a member of
    // another guild.
    player.class_name = "Traveller";
    player.satoshi = 1000000;
    type({"yes", "yes", "yes"});
    g.join();
    sweep.collect(screen(), std::string(g.name) + " joining");
    // Set directly, so the trainings don't depend on how the joining ended.
    player.class_name = std::string(g.class_name);
    // The rank is written in each pass and not carried over from the training before, so each
    // lesson up to the one at 20 is reached even where a training gives no rank.
    for (unsigned r = 1; r <= 20; ++r) {
      // Some of the rogues' ranks are taught only in one town.
      if (g.name == "rogues") {
        // Galak takes 9, 13 and 17, Ernie 11 and 19, and Tayla the rest, 7 among them. With the
        // wrong master the sweep would collect a refusal in place of the lesson.
        NpcRecord* master = r == 9 || r == 13 || r == 17 ? &galak : r == 11 || r == 19 ? &ernie : &tayla;
        // The other two have to leave, because the first master of the row who is in the room is
        // used, and Ernie and Galak stand before Tayla.
        for (NpcRecord* m : {&ernie, &galak, &tayla}) m->npc_room = "sleeping";
        master->npc_room = world.location;
      }
      *g.rank = r;
      // Refilled for each rank, so that no lesson is replaced by the text for a player who can't
      // pay.
      player.satoshi = 1000000;
      g.train();
      // The label names guild and rank, so a wide line in the report can be traced to its lesson.
      sweep.collect(screen(), std::string(g.name) + " rank " + std::to_string(r));
    }
  }
  // A line counts as a fault when it is too wide and isn't among `given_lines`.
  EXPECT_TRUE(sweep.faults().empty()) << sweep.faults().size() << " wide lines\n" << sweep.report();
  // Keeps the list of exceptions current: an entry that is no longer printed fails here, so a
  // reworded text must be changed in the list too.
  for (std::string_view line : given_lines) EXPECT_TRUE(sweep.seen(line)) << line;
}

}  // namespace
