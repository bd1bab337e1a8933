// Scripted turns of the guild talks: joining at a Thornwick master, refusals, a rank-up, and the soul powers it teaches.
#include <gmock/gmock.h>

#include <string>

#include "character/character.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "text/colours.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Fixture for playing guild talks through the real turn loop. Each test starts from new-game
// values at hour 12, changes the global state it needs, then calls turns() and checks both the
// returned text and the globals. Nothing is reset between turns() calls in one test, so ranks,
// money, skills and the clock carry over from one call to the next.
class GuildSession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The vitals are recomputed after the base values are in place, since they are worked out from
    // the player's state. Setting the hour leaves minutes and seconds alone, and several tests
    // compare those with absolute numbers.
    new_game_base_values();
    recompute_vitals();
    player.first_name = "Ada";
    calendar.clock_hours = 12;
  }

  // Plays the typed lines through the turn loop from a room, until the lines run out.
  std::string turns(std::string_view room, std::string_view zone, std::initializer_list<std::string_view> lines) {
    // The player is put straight into the room rather than walked there, so no travel time reaches
    // the clock checks.
    world.location = std::string(room);
    world.zone = std::string(zone);
    // Discards whatever was printed earlier, so the returned text holds only what these lines
    // produced. Without it a second call in the same test could match text from the first.
    screen();
    type(lines);
    // An EXPECT rather than an ASSERT, because this method returns a string and an ASSERT needs a
    // void function.
    EXPECT_TRUE(run_until_input_ends([] { run_turn_loop(); }));
    return screen();
  }

  // Just enough for the rogues' joining minima.
  void rogue_minima() {
    player.skill_daggers = 11;
    player.skill_evasion = 9;
    player.skill_hiding = 8;
    player.skill_sneak = 6;
    player.skill_stealing = 6;
    player.skill_alchemy = 9;
    player.skill_shadow = 1;
  }
};

TEST_F(GuildSession, ANewCharacterInTheAirlockHearsEveryShortfallAndTheRefusal) {
  const std::string t = turns("airlock", "space station 1st floor", {"join fighters guild", "yes"});
  EXPECT_THAT(
      t,
      HasSubstr(
          " gives you a knowing smile and beckons you over to a seat.\nnods at you as you sit down: So you wanna learn"));
  EXPECT_THAT(t, HasSubstr("It will cost 250 satoshi to join"));
  // One unbroken string, so it fixes the order too: all six shortfalls are listed before the
  // single refusal, rather than stopping at the first one.
  EXPECT_THAT(t, HasSubstr("You say: yes\n"
                           "You need more total weapon skills to become a fighter.\n"
                           "You need more total defensive skills to become a fighter.\n"
                           "You need more total general skills to become a fighter.\n"
                           "You need more total lore skills to become a fighter.\n"
                           "You need more parry skill to become a fighter.\n"
                           "You need more evasion skill to become a fighter.\n"
                           "eyes you up and down and says: You need more training, come back another time.\n"));
  EXPECT_EQ(guilds.fighter_requirements_unmet, 1);
  EXPECT_EQ(player.class_name, "Traveller");
  EXPECT_EQ(calendar.clock_seconds, 10);
}

TEST_F(GuildSession, OnlyTheExactYesIsAgreement) {
  const std::string t = turns("airlock", "space station 1st floor", {"join fighters guild", "Yes"});
  EXPECT_THAT(t, HasSubstr("You say: Yes\nMara snorts at you: maybe another time then.\n"));
  EXPECT_THAT(console.text_in(colour_code_to_attribute("la")), HasSubstr("Mara snorts at you"));
  // This character would fail the skill minima, as the test above shows, so the missing shortfall
  // lines prove that declining ends the talk before skills are checked.
  EXPECT_THAT(t, Not(HasSubstr("You need more")));
}

TEST_F(GuildSession, ANewGameHearsTheRefusalsOfTheOtherGuildWords) {
  const std::string t =
      turns("airlock", "space station 1st floor",
            {"join mages guild", "soul silence", "?soul", "?wanted", "defence roar", "ask about rank"});
  EXPECT_THAT(t, HasSubstr("There is no guildmaster here to teach you.\n"));
  EXPECT_THAT(t, HasSubstr("You need to be at least rank 3 in the rogue guild to use soul silence.\n"));
  EXPECT_THAT(t, HasSubstr("You need to be at least rank 6 in the rogue guild to check your soul powers.\n"));
  EXPECT_THAT(t, HasSubstr("No Rogue Guildmaster is here to check your wanted level.\n"));
  EXPECT_THAT(t, HasSubstr("You can only use this ability in combat.\n"));
  EXPECT_THAT(t, HasSubstr("Computer says no.")) << "ask about rank away from any master passes on";
  // Minutes are folded into seconds because the total passes a minute: the sum is 75, which the
  // clock holds as 1 minute 15 seconds.
  EXPECT_EQ(calendar.clock_minutes * 60 + calendar.clock_seconds, 5 + 15 + 5 + 35 + 15);
}

TEST_F(GuildSession, ARogueWithTheMinimaJoinsAtErniesAndUsesSoulSilenceAtRankThree) {
  rogue_minima();
  player.satoshi = 5000;
  const int health_max_before = player.health_max;
  // Joining takes two answers with different words: yes to the master's talk, then ok to the fee.
  std::string t = turns("thornwick inn", "thornwick village", {"look", "join rogues guild", "yes", "ok"});
  EXPECT_THAT(t, HasSubstr("Ernie gives you a slow sly wink and beckons you over to a seat.\n"));
  EXPECT_THAT(t, HasSubstr("It will cost you 250 if you want to learn.\n"));
  EXPECT_THAT(t, HasSubstr("You can reply ok or no.\n"));
  EXPECT_THAT(t, HasSubstr("You are now a Rogue!\n"));
  EXPECT_THAT(t, HasSubstr("Welcome to the guild!"));
  EXPECT_EQ(player.class_name, "Rogue");
  EXPECT_EQ(guilds.rogue_rank, 1u);
  EXPECT_EQ(guilds.fighter_rank, 0u);
  EXPECT_EQ(guilds.rogue_join_fee, 500u);
  // The fee paid is the 250 quoted, 5000 - 250 = 4750, although the stored join fee reads 500
  // afterwards.
  EXPECT_EQ(player.satoshi, 4750u);

  // Rank 1's row is met, rank 2's lacks backstab; then the training from rank 2 teaches soul silence.
  player.skill_daggers = 28;
  player.skill_evasion = 21;
  player.skill_hiding = 12;
  player.skill_sneak = 10;
  player.skill_stealing = 24;
  player.skill_alchemy = 21;
  player.skill_shadow = 5;
  // The first request and its yes reach rank 2. The second request is turned down over backstab,
  // so it needs no answer and the rank stays at 2.
  t = turns("thornwick inn", "thornwick village", {"look", "ask about rank", "yes", "ask about rank"});
  EXPECT_THAT(t, HasSubstr("For your next rank the training fee is 300. Do you want to train?\n"));
  EXPECT_THAT(t, HasSubstr("Old Ernie  sits you down opposite him"));
  EXPECT_THAT(t, HasSubstr("You need more skill in backstab to rank up in the rogues guild.\n"
                           "The guildmaster states: You need more training, come back another time.\n"));
  EXPECT_EQ(guilds.rogue_rank, 2u);
  // Backstab is the only value changed before asking again, which shows it was the one thing
  // holding back rank 3.
  player.skill_backstab = 5;
  t = turns("thornwick inn", "thornwick village", {"ask about rank", "yes"});
  EXPECT_THAT(t, HasSubstr("Old Ernie  clasps your hand in a familiar handshake.\n"));
  EXPECT_THAT(t, HasSubstr("soul silence"));
  EXPECT_EQ(guilds.rogue_rank, 3u);
  EXPECT_EQ(souls.soul_silence_learned, 2);
  EXPECT_EQ(player.satoshi, 4750u - 300u - 600u);
  // Five points for each of the three ranks, the joining rank included, so 15 above the value
  // taken before joining.
  EXPECT_EQ(player.health_max, health_max_before + 5 * 3);

  // Read after the training so that the 9 added below can come only from using soul silence.
  const int hiding = player.skill_hiding;
  t = turns("thornwick inn", "thornwick village", {"soul silence"});
  EXPECT_THAT(t, HasSubstr("You focus your soul energy into improving your hiding and sneaking skills......\n"));
  EXPECT_EQ(player.skill_hiding, hiding + 9);
  EXPECT_EQ(souls.soul_silence_active, 2);
}

TEST_F(GuildSession, TheHidingBookTeachesOnce) {
  const std::string t = turns("general store upstairs thornwick", "thornwick village", {"read book", "read book"});
  EXPECT_THAT(t, HasSubstr("you have taken some permanent knowledge from this experience."));
  EXPECT_THAT(
      t, HasSubstr("You take a look at the book and realize you have already read and learned all you can from it.\n"));
  // Checked after both readings, so a second gain would show here as more than 3.
  EXPECT_EQ(player.skill_hiding, 3);
  EXPECT_EQ(calendar.clock_minutes, 20);
  EXPECT_EQ(calendar.clock_seconds, 15);
}

TEST_F(GuildSession, ReputationsAnswerAnywhere) {
  // Set after SetUp so the new-game values can't overwrite it. Only this town is changed; the
  // other figures in the expected list come from setup.
  town_reputations.orlan_reputation = 40;
  const std::string t = turns("airlock", "space station 1st floor", {"rep", "talk to clerk", "available contracts"});
  EXPECT_THAT(t, HasSubstr("Reputations\nMorht = 1\nThornwick = 0\nEsu = 0\nTenate = 0\nOrlan = 40\n"));
  EXPECT_THAT(t, HasSubstr("There is no trader clerk here.\n"));
  EXPECT_THAT(t, HasSubstr("You are not a trader.\n"));
}

}  // namespace
