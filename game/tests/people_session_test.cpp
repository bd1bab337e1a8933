// Scripted turns of "say": the spoken line's prompt and echo, the replies, the two blessings and the rune word.
#include <gmock/gmock.h>

#include <string>

#include "character/appearance.h"
#include "character/character.h"
#include "character/tattoo.h"
#include "locations/locations.h"
#include "locations/locations_state.h"
#include "magic/magic.h"
#include "people/people.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "tests/people_session.h"
#include "text/colours.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using SaySession = PeopleSession;

// The first typed line is the command and the second answers its prompt. The colours are checked
// apart from the text, since the transcript does not carry them: text_in() gives what was printed
// with one attribute. The whole exchange takes 10 seconds of game time.
TEST_F(SaySession, TheVoiceFromTheAirAnswersYoAfterThePromptAndTheEcho) {
  const std::string t = turns("village square", "thornwick village", {"say", "yo"});
  EXPECT_THAT(t, HasSubstr("What do you want to say?\n>You say: yo\na voice from the air says: yaaa.\n"));
  EXPECT_THAT(console.text_in(colour_code_to_attribute("b")), HasSubstr(">"));
  EXPECT_THAT(console.text_in(colour_code_to_attribute("la")), HasSubstr("You say: "));
  EXPECT_EQ(calendar.clock_seconds, 10);
}

TEST_F(SaySession, MohrtAnswersOnlyInHisRoom) {
  struct Case {
    std::string_view spoken;
    std::string_view reply;
  };
  // Two of the phrases below share this reply, so it is written once.
  const std::string bitcoin =
      "Mohrt replies: Bitcoin was invented by Hollis Grane, a legendary figure who lived long ago. Its eventual \n"
      "form as the World Computer allowed people of the time to research new things never dreamed of before.\n";
  const Case cases[] = {{"hi", "Mohrt replies: Hello Ada.\n"}, {"bitcoin", bitcoin}, {"who created bitcoin?", bitcoin}};
  for (const Case& c : cases) {
    // Mohrt is put in the room before every phrase, and he stays behind when the second call
    // places the player in the docking bay. The same words are thus tried with him and without
    // him.
    mohrt.npc_room = "observation area";
    std::string t = turns("observation area", "space station", {"say", c.spoken});
    EXPECT_THAT(t, HasSubstr("You say: " + std::string(c.spoken) + "\n" + std::string(c.reply))) << c.spoken;
    t = turns("docking bay", "space station", {"say", c.spoken});
    EXPECT_THAT(t, HasSubstr("You say: " + std::string(c.spoken) + "\n"));
    EXPECT_THAT(t, Not(HasSubstr("Mohrt replies:"))) << c.spoken << " away from Mohrt is only echoed";
  }
  // The phrase is matched exactly as typed: a capital or a trailing blank makes it another phrase,
  // which is echoed but not answered.
  const std::string t = turns("observation area", "space station", {"say", "Hi", "say", "hi "});
  EXPECT_THAT(t, Not(HasSubstr("Mohrt replies:"))) << "case and blanks count";
  EXPECT_THAT(t, HasSubstr("You say: hi \n"));
}

// Follows the blessing through its whole round: the wrong room, the grant, the refusal of a second
// one, the loss at the portal and a new grant. The flag research_chamber_blessing is what ties the
// steps together, 1 while the blessing is held and 0 once the portal has taken it.
TEST_F(SaySession, TheResearchChamberBlessesOnceUntilThePortalTakesItAway) {
  player.strength = 12;
  creature_instance(CreatureFamily::ork, 0, 4).room = "dead";  // no ambush while the words are said
  std::string t = turns("paradox junction", "space station", {"say", "sanctum imperium"});
  EXPECT_THAT(t, Not(HasSubstr("swirl of energy")));
  EXPECT_EQ(player.strength, 12);

  // The words are said twice in one run, so a strength of 14 and not 16 shows that the second time
  // added nothing.
  t = turns("dimension research chamber", "space station", {"say", "sanctum imperium", "say", "sanctum imperium"});
  EXPECT_THAT(t, HasSubstr("You say: sanctum imperium\n"
                           "A small swirl of energy forms in the air in front of you and a voice comes from everywhere "
                           "and nowhere\nThus it is granted Ada Lovelace.\n"
                           "And just as quickly the voice is gone and the energy dissipates.\nYou feel stronger.\n"));
  EXPECT_THAT(t, HasSubstr("You say: sanctum imperium\nNothing happens because you already have the blessing.\n"));
  EXPECT_EQ(player.strength, 14);
  // The load follows strength as strength * 4 + 20: 14 gives 76 here, and 12 gives 68 again after
  // the portal. It has to be worked out anew whenever the blessing comes or goes.
  EXPECT_EQ(player.carryweight, 14 * 4 + 20) << "the blessing is carried at once";
  EXPECT_EQ(locations_state.research_chamber_blessing, 1);
  // text_in() puts a bar between the two names where the transcript has a blank, so the expected
  // text differs from the one above.
  EXPECT_THAT(console.text_in(colour_code_to_attribute("a")), HasSubstr("Thus it is granted Ada|Lovelace"));
  EXPECT_THAT(console.text_in(colour_code_to_attribute("e")), HasSubstr("You feel stronger.\n"));

  // The answer is queued before the call, because the portal function is run directly, outside the
  // turn loop, and reads its reply from the typed input.
  type("yes");
  through_portal_1();
  EXPECT_EQ(player.strength, 12);
  EXPECT_EQ(player.carryweight, 12 * 4 + 20);
  EXPECT_EQ(locations_state.research_chamber_blessing, 0);
  t = turns("dimension research chamber", "space station", {"say", "sanctum imperium"});
  EXPECT_THAT(t, HasSubstr("You feel stronger.\n")) << "granted again once the portal took it";
  EXPECT_EQ(player.strength, 14);
}

// The blessing sets fixed values instead of adding to the old ones, so it can take away as well as
// give: daggers fall from 9 to 6 and the money from 123456 to 5000, while hiding rises from 1 to
// 7. Progress within a skill is left as it was.
TEST_F(SaySession, TheLandedDragonSetsTheSkillsAndTheMoneyAndFliesOff) {
  const std::string father = "i am your father!";
  std::string t = turns("twisted trail", "western woods", {"say", father});
  EXPECT_THAT(t, Not(HasSubstr("The dragon  nods"))) << "no dragon has landed";

  player.skill_daggers = 9;
  player.skill_daggers_progress = 40;
  player.skill_hiding = 1;
  player.skill_fire = 0;
  player.satoshi = 123456;
  // The dragon answers only while its room is the player's. The blessing then moves it to
  // "celestus", which is why the same words get no second answer.
  trail_dragon.townsfolk_room = "twisted trail";
  t = turns("twisted trail", "western woods", {"say", father, "say", father});
  EXPECT_THAT(t, HasSubstr("You say: i am your father!\nThe dragon  nods its head before taking off into the sky.\n"
                           "You feel a sudden surge of power and know that you have been blessed by the dragon.\n"));
  // The first and the last place found are the same only if the nod is printed once; the check
  // above has already shown that it is there.
  EXPECT_EQ(t.find("The dragon  nods"), t.rfind("The dragon  nods")) << "the second time there is no dragon";
  EXPECT_EQ(player.skill_daggers, 6) << "a higher level is set down";
  EXPECT_EQ(player.skill_daggers_progress, 40);
  EXPECT_EQ(player.skill_hiding, 7);
  EXPECT_EQ(player.skill_fire, 1);
  EXPECT_EQ(player.skill_unarmed, 4);
  EXPECT_EQ(player.skill_farming, 1);
  EXPECT_EQ(player.satoshi, 5000u);
  EXPECT_EQ(trail_dragon.townsfolk_room, "celestus");
}

TEST_F(SaySession, TimeInTheRuneCircleTeachesCapimaoButTimeWithACapitalDoesNot) {
  std::string t = turns("rune circle", "northern woods", {"say", "Time"});
  EXPECT_THAT(t, Not(HasSubstr("runes on the gravestone")));
  // The word's state is 1 before it is learned and 2 afterwards.
  EXPECT_EQ(magic_words.word_capimao_known, 1);
  EXPECT_EQ(console.key_waits, 0);

  t = turns("rune circle", "northern woods", {"say", "time"});
  EXPECT_THAT(t,
              HasSubstr("You say: time\n"
                        "The runes on the gravestone start to emite a light blue glow and you can hear a\n"
                        "faint hum in the air.\nPress any key to continue . . . \n"
                        "The runes rearrange themselves in your mind and you can make out the word capimao.\n"
                        "In your mind you understand this to mean - time.\nYou have just learned a new power word.\n"));
  EXPECT_EQ(magic_words.word_capimao_known, 2);
  // The lesson stops once for a key, so the count of waits also shows whether the runes spoke at
  // all; it was 0 after the capital "Time".
  EXPECT_EQ(console.key_waits, 1);
  EXPECT_THAT(console.text_in(colour_code_to_attribute("ly")), HasSubstr("capimao"));
}

// The answer to a yes or no question is heard as speech too, so the rune word works there as it
// does after "say". Three answers are queued and each call of remove_tattoo() takes one: "Time"
// teaches nothing, the first "time" teaches the word, and the second repeats the lesson.
TEST_F(SaySession, TimeAtAYesOrNoQuestionInTheRuneCircleTeachesTheWordEveryTime) {
  world.location = "rune circle";
  world.zone = "northern woods";
  looks.tattoo_code = 12;
  player.satoshi = 500;
  type({"Time", "time", "time"});
  remove_tattoo();
  EXPECT_EQ(magic_words.word_capimao_known, 1);
  remove_tattoo();
  // This text covers the first two calls, as the screen was not read between them. The prompt
  // right before the echo shows that the word was given as the answer to the question.
  EXPECT_THAT(screen(),
              HasSubstr("Respond with yes or no.\n>You say: time\nThe runes on the gravestone start to emite"));
  EXPECT_EQ(magic_words.word_capimao_known, 2);
  EXPECT_EQ(looks.tattoo_code, 12) << "\"time\" is no \"yes\"";
  EXPECT_EQ(player.satoshi, 500u);
  remove_tattoo();
  EXPECT_THAT(screen(), HasSubstr("You have just learned a new power word.\n"))
      << "known already, the runes still glow";
  // Two waits for three answers: one for each "time", also when the word was known already, and
  // none for "Time".
  EXPECT_EQ(console.key_waits, 2);
}

TEST_F(SaySession, AnEmptyLineIsEchoedAsNothingAndGameMasterModeAddsTheDebugLine) {
  std::string t = turns("village square", "thornwick village", {"say", ""});
  EXPECT_THAT(t, HasSubstr("What do you want to say?\n>You say: \n"));
  world.gm_mode = 1;
  // The typed blank is kept, so the echo has two blanks, its own and the player's, and " yo" is
  // not the "yo" that the voice answers.
  t = turns("village square", "thornwick village", {"say", " yo"});
  EXPECT_THAT(t, HasSubstr(">You say:  yo\nDEBUG: after player_said\n"));
  EXPECT_THAT(t, Not(HasSubstr("yaaa")));
}

// The input ends right after the command, so the prompt finds no line to read. The question must
// not be asked again, which could loop without end, and the missing line must not be taken for an
// empty one, which would be echoed as in the test before.
TEST_F(SaySession, TheEndOfInputAtTheSpokenLineEndsTheGame) {
  const auto game = play({"vtrax7", "say"});
  EXPECT_TRUE(game.input_closed);
  const std::size_t asked = game.transcript.find("What do you want to say?\n>");
  ASSERT_NE(asked, std::string::npos);
  EXPECT_EQ(game.transcript.find("What do you want to say?", asked + 1), std::string::npos);
  EXPECT_THAT(game.transcript.substr(asked), Not(HasSubstr("You say:")));
}

}  // namespace
