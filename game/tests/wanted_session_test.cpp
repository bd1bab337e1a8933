// Scripted talks of the law with the rogue guildmaster: the paid clearing of a wanted level and its refusals.
#include <gtest/gtest.h>

#include <string>

#include "crime/crime.h"
#include "tests/crime_session.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using crime_tests::has;

// Puts the player, an evening clock, enough guild rank and money, and Ernie together in one room,
// so that each test sets just the state it is about.
class WantedSession : public crime_tests::CrimeSession {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the values below are laid over it.
    CrimeSession::SetUp();
    calendar.clock_hours = 20;
    // Rank 5 is enough for the talk about clearing; the refusal test drops it to 4.
    guilds.rogue_rank = 5;
    player.class_name = "Rogue";
    player.satoshi = 200;
    world.location = "thornwick inn";
    ernie.npc_room = "thornwick inn";
    npcs[23].npc_room = "thornwick inn";  // the rogues guild's seat sits with its master
  }
};

// Ten levels at 15 satoshi each make the offer of 150, which leaves 50 of the fixture's 200. The
// price follows the town's own level of 10, not the global 12, and the global level is left as it
// was.
TEST_F(WantedSession, ErnieClearsTheTownsLevelForFifteenALevel) {
  wanted_levels.jurisdiction = "town of orlan";
  wanted_levels.wanted_orlan = 10;
  wanted_levels.wanted_level_global = 12;
  const std::string text = play_lines({"clear wanted", "yes"});
  EXPECT_TRUE(has(text, "Ernie looks around and checks some papers under his table;\n")) << text;
  EXPECT_TRUE(has(text, "The rogue guildmaster offers to clear your wanted level for 150 satoshi.\n")) << text;
  EXPECT_TRUE(has(text, "Your wanted level has been cleared.\n")) << text;
  EXPECT_EQ(player.satoshi, 50u);
  EXPECT_EQ(wanted_levels.wanted_orlan, 0);
  EXPECT_EQ(wanted_levels.wanted_level_global, 12);
}

// The player could pay here; the lack of a jurisdiction alone ends the talk before an offer is
// made.
TEST_F(WantedSession, WithNoJurisdictionNothingIsClearedOrCharged) {
  const std::string text = play_lines({"clear wanted"});
  EXPECT_TRUE(has(text, "You have no wanted level to clear.\n")) << text;
  EXPECT_FALSE(has(text, "offers")) << text;
  EXPECT_EQ(player.satoshi, 200u);
}

TEST_F(WantedSession, AnyOtherAnswerKeepsTheMoneyAndALowRankIsRefused) {
  wanted_levels.jurisdiction = "town of tenate";
  wanted_levels.wanted_tenate = 4;
  // The capital letter matters: "Yes" does not count as "yes", so the offer is declined and no
  // satoshi are taken.
  std::string text = play_lines({"clear wanted", "Yes"});
  EXPECT_TRUE(has(text, "You decide not to pay the rogue guildmaster.\n")) << text;
  EXPECT_EQ(player.satoshi, 200u);
  guilds.rogue_rank = 4;
  text = play_lines({"clear wanted"});
  EXPECT_TRUE(has(text, "You are not high enough ranked in the Rogues guild to ask about this.\n")) << text;
}

TEST_F(WantedSession, TheStealingHelpAndGalaksLaugh) {
  std::string text = play_lines({"?stealing"});
  EXPECT_TRUE(has(text, "Stealing Commands:\n")) << text;
  EXPECT_TRUE(has(text, "    Attempt to get closer to the specified monster.\n")) << text;
  galak.npc_room = world.location;
  // 2 means hidden and 1 means in the open; the failed attempt on Galak brings the player out of
  // hiding.
  world.hidden = 2;
  text = play_lines({"steal galak"});
  EXPECT_TRUE(has(text, "Galak looks straight at you and laughs.\n")) << text;
  EXPECT_EQ(world.hidden, 1);
}

// A stalk is marked by 2 and its end by 1. The command typed has nothing to do with stalking,
// which shows that the check runs as part of ordinary play.
TEST_F(WantedSession, AStalkEndsWhenItsTargetHasLeftTheRoom) {
  TownsfolkRecord& t = townsfolk[1];
  t.stalked = 2;
  t.townsfolk_room = "nowhere";
  const std::string text = play_lines({"wealth"});
  EXPECT_TRUE(has(text, "You stop stalking " + t.townsfolk_kind + ".\n")) << text;
  EXPECT_EQ(t.stalked, 1);
}

TEST_F(WantedSession, StopStalkingSaysTheKindsWordsThenStops) {
  for (TownsfolkRecord& t : townsfolk)
    if (t.townsfolk_kind == "tired farmer") {
      // The target shares the player's room, so the stalk is ended by the command and not by the
      // target's absence.
      t.stalked = 2;
      t.townsfolk_room = world.location;
    }
  const std::string text = play_lines({"stop stalking"});
  // The line names "the farmer" although the record's kind is "tired farmer", so the words are not
  // simply the kind repeated.
  EXPECT_TRUE(has(text, "You stop stalking the farmer.\nYou stop stalking.\n")) << text;
  for (const TownsfolkRecord& t : townsfolk) EXPECT_EQ(t.stalked, 1);
}

}  // namespace
