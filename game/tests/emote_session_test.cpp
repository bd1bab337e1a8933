// Scripted emotes: plain rows and their cost, the gnome and Mohrt, the flips, the dice and the free emote.
#include <gmock/gmock.h>

#include <string>

#include "tests/people_session.h"
#include "world/people.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using EmoteSession = PeopleSession;

// Each row is typed where the player stands in the village square, and the exact sentence is
// looked for in what comes back. The table covers a plain word, a word with a target, and a target
// who is absent.
TEST_F(EmoteSession, PlainRowsPrintTheirLineForFourSecondsEach) {
  struct Case {
    std::string_view typed;
    std::string_view line;
  };
  // The padded, capitalised "  Applaud Self " must still match its row. "spit gnome" finds no
  // gnome in the square, yet it costs the same four seconds.
  const Case cases[] = {{"agree", "You agree wholeheartedly.\n"},
                        {"  Applaud Self ", "You applaud yourself heartily.\n"},
                        {"nod goblin", "You nod at the goblin.\n"},
                        {"spit gnome", "There is no gnome here.\n"}};
  for (const Case& c : cases) {
    // Zeroed for each row, so the check below measures one emote rather than a running sum.
    calendar.clock_seconds = 0;
    const std::string t = turns("village square", "thornwick village", {c.typed});
    EXPECT_THAT(t, HasSubstr(c.line)) << c.typed;
    EXPECT_EQ(calendar.clock_seconds, 4) << c.typed;
  }
  // With the gnome in the player's own room, the same words now get the real emote.
  gnome.npc_room = "northern woods edge";
  const std::string t = turns("northern woods edge", "northern woods", {"spit gnome"});
  EXPECT_THAT(t, HasSubstr("You spit at the gnome, he scowls at you.\n"));
}

// "emote" prompts for a second line, which lands between "You " and the closing full stop with its
// capitals and trailing blanks intact.
TEST_F(EmoteSession, TheFreeEmoteKeepsTheTypedTextAndCostsFourteen) {
  std::string t = turns("village square", "thornwick village", {"emote", "Dance A Jig  "});
  EXPECT_THAT(
      t, HasSubstr("Type in the emote you wish to perform, it will be prefixed with 'You'.\n\n>You Dance A Jig  .\n"));
  EXPECT_EQ(calendar.clock_seconds, 14);
  // An empty line is accepted too and leaves just "You .".
  t = turns("village square", "thornwick village", {"emote", ""});
  EXPECT_THAT(t, HasSubstr(">You .\n"));
}

TEST_F(EmoteSession, WaveMohrtAwayFromHimIsNoEmote) {
  mohrt.npc_room = "observation area";
  std::string t = turns("docking bay", "space station", {"wave mohrt"});
  EXPECT_THAT(t, HasSubstr("Computer says no."));
  // Unlike the absent gnome's row, this one is answered as an unknown command, so no time passes.
  EXPECT_EQ(calendar.clock_seconds, 0);
  t = turns("observation area", "space station", {"wave mohrt"});
  EXPECT_THAT(t, HasSubstr("You wave at Mohrt.\n"));
}

TEST_F(EmoteSession, FlipsAreRefusedInArmourAndOtherwiseFollowDexterity) {
  player.worn_body1 = "leather armour";
  // Dexterity is high here so that only the armour can be behind the refusal.
  player.dexterity = 20;
  std::string t = turns("village square", "thornwick village", {"flip forward"});
  EXPECT_THAT(t, HasSubstr("You can not do flips whilst wearing armour.\n"));
  EXPECT_THAT(t, Not(HasSubstr("forward flip")));
  player.worn_body1 = "nothing";
  // With 5 plus a bonus of 5, the forward flip succeeds and the backward one fails.
  player.dexterity = 5;
  player.dex_bonus = 5;
  t = turns("village square", "thornwick village", {"flip forward", "flip backward"});
  EXPECT_THAT(t, HasSubstr("You jump into the air and do an expertly executed forward flip.\n"));
  EXPECT_THAT(t, HasSubstr("You stumble and fail, falling to the floor in a crumpled heap, how embarrasing.\n"));
}

TEST_F(EmoteSession, RollDiceWaitsForAKeyThenShowsTheFaceForSevenSeconds) {
  const std::string t = turns("village square", "thornwick village", {"roll dice"});
  // The face is not scripted, so the pattern takes 1 to 6, and it must come after the key prompt.
  EXPECT_THAT(t, ::testing::ContainsRegex("it lands on \\.\\. Press any key to continue \\. \\. \\. \n[1-6]\n"));
  EXPECT_EQ(console.key_waits, 1);
  EXPECT_EQ(calendar.clock_seconds, 7);
}

}  // namespace
