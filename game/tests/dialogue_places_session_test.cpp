// Scripted conversations by place: the village innkeepers and storekeepers, Mara and the trading post's smith,
// the alchemist, the Esora mayor and the farmers guilds.
#include <gmock/gmock.h>

#include <string>

#include "people/people.h"
#include "tests/people_session.h"
#include "world/people.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using PlaceSession = PeopleSession;

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa". The part must not be empty, since an empty one matches at every position.
int count(const std::string& text, std::string_view part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The lines member merely refers to its braced list, which lives as long as the array initialised
// with it. Copying a Talk into something that outlives the array would leave the lines dangling.
struct Talk {
  std::string_view room;
  std::initializer_list<std::string_view> lines;
  std::string_view expected;
};

TEST_F(PlaceSession, EachPlaceAnswersInItsForm) {
  // Each expected text is one unbroken piece of output, so it fixes the order of the lines as well
  // as their words. The rows also pin down how answers are read: "Back" with a capital puzzles the
  // Esora innkeeper while "back" leaves, a question can be typed in full instead of by number, and
  // some places end the talk on a number, such as 5 with the trading post's innkeeper.
  const Talk talks[] = {
      {"esora village - inside inn",
       {"talk to innkeeper", "8", "Back", "back"},
       "Hold the item you want to sell in one of your hands and type sell <item>.\n>You say: Back\n"
       "The innkeeper looks puzzled: Speak plainly, traveller. Use one of the numbered options or type back to "
       "leave.\n>You say: back\nThe innkeeper nods at you: Travel safely.\n"},
      {"esora village - inside inn",
       {"talk to innkeeper", "7", "back", "back"},
       ">You say: 7\nThe storekeeper gestures at the shelves and cabinets around the store.:\n"},
      {"esu trading post - inside inn",
       {"talk to innkeeper", "5"},
       ">You say: 5\nThe innkeeper nods at you: Come back soon.\n"},
      {"dengin village - inside inn",
       {"talk to innkeeper", "Who runs this village?", "back"},
       "The innkeeper answers: The Foreman"},
      {"town of orlan - furby inn common room", {"talk to innkeeper", "back"}, "1. Tell me about the town of Orlan?\n"},
      {"esora village - inside general store",
       {"talk to storekeeper", "Sell items."},
       "type sell <item>.\nThe storekeeper nods at you: Farewell, wanderer.\n"},
      {"esu trading post - inside general store",
       {"talk to storekeeper", "back"},
       "The storekeeper nods at you: Come back anytime.\n"},
      {"town of orlan - inside dingo's general goods",
       {"talk to storekeeper", "6", "back", "back"},
       ">You say: 6\nThe storekeeper gestures at the shelves and cabinets around the store.:\n"
       "I've got lots of things for sale. What would you like to buy?\n1. lantern Lights up dark areas"},
      {"town of orlan - inside dingo's general goods",
       {"talk to storekeeper", "x", "back"},
       "The storekeeper frowns: I'm not sure what you mean. Ask clearly or type back to leave.\n"},
      {"yarom village - inside traders post", {"talk to storekeeper"}, "There is no storekeeper here.\n"},
      {"dengin village - inside general store",
       {"talk to storekeeper", "back"},
       "7. Sell items.\nExit this dialogue and type buy items or sell <item> to buy or sell an item.\nOr you can say"},
      {"blacksmith interior",
       {"talk to blacksmith", "9", "back", "10"},
       "sell my <item>.\nMara nods at you: Forge your own path.\n"},
      {"esu trading post - inside blacksmiths",
       {"talk to blacksmith", "2"},
       ">You say: 2\nThe blacksmith nods at you: Stay sharp out there.\n"},
      {"esora village - inside farmers guild",
       {"talk to farmer", "6", "How do you tend crops?"},
       "6. Rats on a farm?\n6. How do you tend crops?\n"},
      {"yarom village - inside farmers guild",
       {"talk to farmer", "hello"},
       ">You say: hello\nThe farmer nods at you: Gods bless ya crops!\n"},
  };
  // The talks share one test and its fixture, so a new row should not rely on untouched state; the
  // room is printed to tell which row failed.
  for (const Talk& talk : talks) {
    const std::string t = turns(talk.room, "", talk.lines);
    EXPECT_THAT(t, HasSubstr(talk.expected)) << talk.room;
  }
}

TEST_F(PlaceSession, MaraShowsHerMenuAgainAfterTheShopAndSaysTheSellLinesOnce) {
  // "9" opens the shop, "back" returns from it to the menu, and "10" gives the sell lines and ends
  // the talk.
  const std::string t = turns("blacksmith interior", "thornwick village", {"talk to blacksmith", "9", "back", "10"});
  // Once at the start and once after the shop; the answer to "10" must not bring the menu up a
  // third time.
  EXPECT_EQ(count(t, "What do you want to ask the blacksmith?"), 2);
  EXPECT_EQ(count(t, "I'm picky, mind you."), 1);
  EXPECT_EQ(count(t, "Mara nods at you:"), 1);
  EXPECT_EQ(count(t, "The blacksmith nods towards the shelves filled with weapons and armour"), 1);
  // The thanks for the hammer are a reply to option 8 and depend on this quest value, so it is set
  // before the second talk.
  quest_state.hammer_returned = 2;
  EXPECT_THAT(turns("blacksmith interior", "thornwick village", {"talk to blacksmith", "8", "back"}),
              HasSubstr("Thank you for returning my\ngrandfathers hammer!"));
}

TEST_F(PlaceSession, TheAlchemistTakesHerFormsAndCostsFifteenSeconds) {
  // She answers where npc_room matches the player's location; the last check, typed in the village
  // square, gets the refusal instead.
  alchemist.npc_room = "inside alchemist shop thornwick";
  // "Buy items?" opens the shop and the first "back" returns to the menu, which is its second
  // showing. The workshop and poison answers follow one another without a new menu. The space at
  // the end of "Explain poisons? " belongs to the option's text.
  const std::string t =
      turns("inside alchemist shop thornwick", "thornwick village",
            {"talk to alchemist", "Buy items?", "back", "rent workshop", "Explain poisons? ", "back"});
  EXPECT_THAT(t, HasSubstr("8. Explain poisons? \n"));
  EXPECT_EQ(count(t, "What do you want to ask the alchemist?"), 2);
  EXPECT_EQ(count(t, "The Alchemist waves at the herbs and scrolls scattered on her shelves"), 1);
  EXPECT_THAT(t,
              HasSubstr(" to proceed with renting the workshop.\n>You say: Explain poisons? \nThe alchemist cackles"));
  EXPECT_THAT(t, HasSubstr("The alchemist nods at you: Until next time\n"));
  // The price of the whole conversation, not of one answer; it is checked before another script
  // can move the clock.
  EXPECT_EQ(calendar.clock_seconds, 15);
  EXPECT_THAT(turns("village square", "thornwick village", {"talk alchemist"}), HasSubstr("Computer says no."));
}

TEST_F(PlaceSession, TheMayorAsksForTheItemsAndListsTheFourthQuestionOnlyWhileAsked) {
  // The fourth question is missing from the menu during this first talk, though "4" is typed. The
  // talk leaves the quest at 2, and the next one then lists the question.
  std::string t = turns("esora village - inside mayors house", "esora village", {"talk to mayor", "4", "3", "hello"});
  EXPECT_THAT(t, Not(HasSubstr("4. What do I do")));
  EXPECT_THAT(t, HasSubstr("say the words\nyou have no power over me.\n"));
  EXPECT_EQ(quest_state.mayor_quest_state, 2);
  t = turns("esora village - inside mayors house", "esora village", {"talk to mayor", "back"});
  EXPECT_THAT(t, HasSubstr("4. What do I do when I have the items you seek?\n"));
  // Set by hand to try the finished quest: asking again and saying the words must leave the value
  // at 3 and bring the reply that it is already done.
  quest_state.mayor_quest_state = 3;
  t = turns("esora village - inside mayors house", "esora village",
            {"talk to mayor", "3", "back", "you have no power over me"});
  EXPECT_EQ(quest_state.mayor_quest_state, 3);
  EXPECT_THAT(t, HasSubstr("You have completed this quest already.\n"));
  EXPECT_THAT(turns("village square", "thornwick village", {"talk to mayor"}), HasSubstr("There is no mayor here.\n"));
}

// The command is recognised but stays silent: no refusal, no farewell and no time spent, unlike
// the mayor's, which says that nobody is there.
TEST_F(PlaceSession, TalkToFarmerOutsideTheGuildsDoesNothing) {
  const std::string t = turns("village square", "thornwick village", {"talk to farmer"});
  EXPECT_THAT(t, Not(HasSubstr("Computer says no.")));
  EXPECT_THAT(t, Not(HasSubstr("farmer nods")));
  EXPECT_EQ(calendar.clock_seconds, 0);
}

}  // namespace
