// Scripted conversations: the Thornwick innkeeper's menu and shop branch, Elder Thane's quest, Zenna, Mohrt, Corvin.
#include <gmock/gmock.h>

#include <limits>
#include <string>

#include "crime/search.h"
#include "locations/locations_state.h"
#include "people/people.h"
#include "tests/people_session.h"
#include "text/colours.h"
#include "world/creatures.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/value_limits.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using DialogueSession = PeopleSession;

// Each search resumes one character after the last hit, not past its end, so overlapping hits all
// count: "aa" is found twice in "aaa". An empty part would match at every position and once more
// at the end, so pass text that can't be empty.
int count(const std::string& text, std::string_view part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The tail of the menu is kept as a std::string so that a test can append the text expected next
// with +. Joined that way, the check also fails if anything is printed between the menu and the
// next prompt.
const std::string inn_menu_end =
    "13. Rent a room.\nOr you can say back to end this dialogue.\n"
    "Type your questions exactly as shown above, with capitals where shown and use a ? or .\n"
    "Or type in the corresponding number. Or back.\n";

// The seven inputs after the opening command split evenly: the exact question and "1" earn the
// village answer, "13" and "rent a room" the room answer, "tell me about thornwick village?" and
// "Rent a room" a squint, and "back" the farewell. Adding an input here means revising the counts
// below.
TEST_F(DialogueSession, TheThornwickInnkeeperAnswersByTextAndNumberAndSquintsAtTheWrongCase) {
  const std::string t = turns("thornwick inn", "thornwick village",
                              {"talk to innkeeper", "tell me about thornwick village?",
                               "Tell me about Thornwick Village?", "1", "13", "rent a room", "Rent a room", "back"});
  EXPECT_THAT(t, HasSubstr("What do you want to ask the innkeeper?\n1. Tell me about Thornwick Village?\n"));
  EXPECT_THAT(t, HasSubstr(inn_menu_end + ">You say: tell me about thornwick village?\n"
                                          "The innkeeper squints at you: What're you on about? Ask proper, now.\n"
                                          "Type your questions exactly"));
  EXPECT_EQ(count(t, "The innkeeper leans on the bar, her voice gruff: Thornwick's small"), 2);
  EXPECT_THAT(t, HasSubstr(">You say: 1\nThe innkeeper leans on the bar, her voice gruff: Thornwick's small"));
  EXPECT_EQ(count(t, "Leave this dialogue and type rent a room.\n"), 2);
  EXPECT_EQ(count(t, "squints at you"), 2) << "\"Rent a room\" lacks its full stop";
  EXPECT_THAT(t, HasSubstr(">You say: back\nThe innkeeper nods at you: Rest well, adventurer.\n"));
  EXPECT_EQ(count(t, "1. Tell me about"), 1) << "a matched answer does not print the menu again";
  // Five seconds pass for the whole conversation, not for each of its lines: eight inputs still
  // add up to 5.
  EXPECT_EQ(calendar.clock_seconds, 5);
  // The transcript checks above match words alone; this one also pins the colour in which the
  // squint is printed.
  EXPECT_THAT(console.text_in(colour_code_to_attribute("la")), HasSubstr("The innkeeper squints at you"));
}

// The inn's goods menu reads its own "back" once it stands behind the shop branch; the second "back" ends the talk.
TEST_F(DialogueSession, BuyItemsReopensTheInnkeepersMenuAndTheNodComesOnce) {
  // "Buy items." opens the goods menu, the first "back" leaves it and brings the question menu
  // round again, and the second "back" earns the nod. That makes two menus but one nod and one
  // crate.
  std::string t = turns("thornwick inn", "thornwick village", {"talk to innkeeper", "Buy items.", "back", "back"});
  EXPECT_EQ(count(t, "What do you want to ask the innkeeper?"), 2);
  EXPECT_EQ(count(t, "The innkeeper nods at you:"), 1);
  EXPECT_EQ(count(t, "The innkeeper pulls out a small crate from under the bar:"), 1);
  EXPECT_EQ(count(t, "The innkeeper nods at you."), 0);  // the shop's own farewell belongs to "buy items" alone
  // The same branch is now entered by number. The transcript is replaced, so the counts below
  // start again and don't add to those above.
  t = turns("thornwick inn", "thornwick village", {"talk to innkeeper", "11", "back", "Sell items."});
  EXPECT_EQ(count(t, "What do you want to ask the innkeeper?"), 2);
  EXPECT_EQ(count(t, "Very well, what have you got for me?"), 1);
  // The script holds no "back" after "Sell items.", so this nod shows that selling closes the
  // conversation by itself. Mere end of input would print no nod, as a later test checks.
  EXPECT_THAT(t, HasSubstr("type sell <item>.\nThe innkeeper nods at you: Rest well, adventurer.\n"));
}

TEST_F(DialogueSession, NoInnkeeperOutsideAnInnStillCostsTheSeconds) {
  const std::string t = turns("village square", "thornwick village", {"talk to innkeeper"});
  EXPECT_THAT(t, HasSubstr("There is no innkeeper here.\n"));
  // A refusal costs the same five seconds as a full conversation with the innkeeper, so moving the
  // clock only after the person is found would break this.
  EXPECT_EQ(calendar.clock_seconds, 5);
}

TEST_F(DialogueSession, ElderThaneGivesThePouchOnceAfterTheBossRatDies) {
  CreatureRecord* rat = find_creature("boss rat 1a");
  ASSERT_NE(rat, nullptr);
  // With 2 here the elder holds back his foraging help; the 0 set further down stands for the
  // slain rat.
  rat->active = 2;
  std::string t =
      turns("elders cottage interior", "thornwick village", {"talk to elder", "9", "Foraging", "x", "back"});
  // The elder's menu goes from 10 straight to 12. The gap is expected, and closing it would shift
  // the number players type for the house.
  EXPECT_THAT(t, HasSubstr("10. Use extra stat points.\n12. House for sale.\nOr you can say back"));
  // Both "9" and "Foraging" reach this answer, hence two. The "x" gets the frown instead.
  EXPECT_EQ(count(t, "Come back and ask the elder thane about Foraging after you have slain the rat.\n"), 2);
  EXPECT_THAT(t, HasSubstr(">You say: x\nElder Thane frowns slightly: Speak plainly, traveller. What's your meaning?\n"
                           "Type your questions exactly as shown above, with capitals where shown and use a ? \n"));

  rat->active = 0;
  ContainerRecord* pouch = find_by_id(containers, "foraging pouch 1a");
  ASSERT_NE(pouch, nullptr);
  // The pouch starts out of play so that its arrival in the cottage can be seen. It is laid in the
  // room rather than put on the player.
  pouch->location = "nowhere";
  t = turns("elders cottage interior", "thornwick village", {"talk to elder thane", "8", "8", "9", "back"});
  // Asking "8" twice repeats the praise, but the pouch is handed over on one of the two occasions
  // only. A count of 2 on the next check would mean the gift can be repeated.
  EXPECT_EQ(count(t, "Well done for slaying the boss rat!"), 2);
  EXPECT_EQ(count(t, "gets a dark green leather pouch"), 1);
  EXPECT_EQ(pouch->location, "elders cottage interior");
  EXPECT_THAT(t, HasSubstr("Wear the foraging pouch and type forage to start foraging.\n"));

  // This value takes entry 12 off the menu, while the first conversation above still listed it.
  locations_state.house_for_sale = 1;
  t = turns("elders cottage interior", "thornwick village", {"talk to elder", "back"});
  EXPECT_THAT(t, Not(HasSubstr("12. House for sale.")));
  t = turns("village square", "thornwick village", {"talk to elder"});
  EXPECT_THAT(t, HasSubstr("Computer says no."));
}

TEST_F(DialogueSession, ZennaTakesOneAnswerByNumberOrKeyword) {
  priestess.npc_room = "inside thornwick chapel";
  std::string t = turns("inside thornwick chapel", "thornwick village", {"talk to priestess", "3"});
  // The answer follows the prompt directly, with no "You say:" echo as in the innkeeper's talk.
  // Adding an echo to her dialogue would break this match.
  EXPECT_THAT(t, HasSubstr("12. Being a cleric.\n>Priestess Zenna says: I can heal wounds"));
  EXPECT_EQ(calendar.clock_seconds, 10);
  // "Healing." with its capital and full stop earns no healing answer. The script then opens a new
  // talk before asking "10", since each talk takes a single answer.
  t = turns("inside thornwick chapel", "thornwick village",
            {"talk to priestess", "Healing.", "talk to priestess", "10"});
  EXPECT_EQ(count(t, "I can heal wounds"), 0);
  EXPECT_THAT(t, HasSubstr("Priestess Zenna says: Devotion is a measure"));
  // The player still stands in the chapel; moving the priestess's own room elsewhere is enough to
  // have the command refused.
  priestess.npc_room = "sleeping";
  t = turns("inside thornwick chapel", "thornwick village", {"talk to priestess"});
  EXPECT_THAT(t, HasSubstr("Computer says no."));
}

TEST_F(DialogueSession, MohrtRepairsTheMedibotOnlyWithBothPartsAndTheMoney) {
  mohrt.npc_room = "observation area";
  // The load is set by hand and doesn't follow from the items placed below. It is 2 although three
  // parts go in, because the repair uses one wiring and one pipes and should bring it to exactly
  // 0.
  ContainerRecord* pouch = find_by_id(containers, "small pouch 1a");
  pouch->location = "waist";
  pouch->load = 2;
  find_by_id(junk_items, "broken wiring 1a")->location = "small pouch 1a";
  find_by_id(junk_items, "broken wiring 1b")->location = "small pouch 1a";
  find_by_id(junk_items, "broken pipes 1b")->location = "small pouch 1a";
  // One satoshi short of the price with both parts present, so only the money can cause the
  // refusal, even though the message speaks of parts.
  player.satoshi = 149;
  std::string t = turns("observation area", "space station 1st floor", {"fix medibot"});
  EXPECT_THAT(t, HasSubstr("You do not have the necessary parts, come back when you do.\n"
                           "Make sure any required items are in your small pouch.\n"));
  EXPECT_EQ(locations_state.medibot_state, 1);
  player.satoshi = 150;
  // By the second command the purse is empty and the pipes are gone, yet the reply is that the bot
  // is already repaired. The state must therefore be tested ahead of the parts and the money.
  t = turns("observation area", "space station 1st floor", {"fix medibot", "fix medibot"});
  EXPECT_THAT(t, HasSubstr("see my handiwork.\nYou look in the small pouch and see;"));
  EXPECT_THAT(t, HasSubstr("The medical bot is already repaired.\n"));
  EXPECT_EQ(locations_state.medibot_state, 2);
  EXPECT_EQ(player.satoshi, 0u);
  EXPECT_EQ(find_by_id(junk_items, "broken wiring 1a")->location, "nowhere");
  // Of two matching wirings just one is used up, and the other stays in the pouch.
  EXPECT_EQ(find_by_id(junk_items, "broken wiring 1b")->location, "small pouch 1a");
  EXPECT_EQ(find_by_id(junk_items, "broken pipes 1b")->location, "nowhere");
  EXPECT_EQ(pouch->load, 0);
  t = turns("docking bay", "space station 1st floor", {"fix medibot"});
  EXPECT_THAT(t, HasSubstr("Computer says no."));
}

TEST_F(DialogueSession, TheArmouryBotNeedsBothPipesAndItsTermsNeedTheArmourySeen) {
  mohrt.npc_room = "observation area";
  find_by_id(containers, "small pouch 1a")->load = 3;
  find_by_id(junk_items, "broken wiring 1b")->location = "small pouch 1a";
  find_by_id(junk_items, "broken pipes 1a")->location = "small pouch 1a";
  find_by_id(junk_items, "broken pipes 1c")->location = "small pouch 1a";
  player.satoshi = 500;
  std::string t =
      turns("observation area", "space station 1st floor", {"armoury repair bot", "fix armoury repair bot"});
  EXPECT_EQ(count(t, "You do not have the necessary parts, come back when you do.\n"), 2);
  EXPECT_THAT(t, Not(HasSubstr("Make sure")));
  // Two things change before the second attempt: the armoury counts as seen, and a third set of
  // pipes joins the two already in the pouch.
  locations_state.armoury_visited = 2;
  find_by_id(junk_items, "broken pipes 1b")->location = "small pouch 1a";
  t = turns("observation area", "space station 1st floor", {"armoury repair bot", "fix armoury repair bot"});
  EXPECT_THAT(t, HasSubstr(" and 2x broken pipes in a small pouch, and 150 satoshi.\n"));
  EXPECT_EQ(locations_state.repair_bot_state, 2);
  EXPECT_EQ(find_by_id(junk_items, "broken pipes 1c")->location, "small pouch 1a");
  // One wiring and two pipes take the load from 3 to 0. It reads 0 with pipes 1c still inside
  // because adding pipes 1b by hand above never raised it.
  EXPECT_EQ(find_by_id(containers, "small pouch 1a")->load, 0);
  EXPECT_EQ(player.satoshi, 350u);
}

TEST_F(DialogueSession, TheEndOfInputInsideADialogueEndsTheGameWithoutAskingAgain) {
  const std::string t = turns("thornwick inn", "thornwick village", {"talk to innkeeper", "1"});
  EXPECT_EQ(count(t, "What do you want to ask the innkeeper?"), 1);
  EXPECT_THAT(t, Not(HasSubstr("nods at you")));
}

TEST_F(DialogueSession, MohrtsGreetingChangesAtFifteen) {
  mohrt.npc_room = "observation area";
  // One below the threshold. At 14 the topic list ends with the lift repair and the answer states
  // the 15 needed; at 15 that topic gives way to help in fights, though the lift flag is
  // unchanged.
  mohrt.reputation = 14;
  locations_state.broken_lift_seen = 1;
  std::string t = turns("observation area", "space station 1st floor", {"talk to mohrt", "lift repair"});
  EXPECT_THAT(t, HasSubstr("Mohrt says: Hey there Ada."));
  EXPECT_THAT(t, HasSubstr(", lift repair."));
  EXPECT_THAT(t, HasSubstr("Currently your reputation with Mohrt = 14\nTotal needed = 15\n"));
  mohrt.reputation = 15;
  t = turns("observation area", "space station 1st floor", {"talk to mohrt"});
  EXPECT_THAT(t, HasSubstr("Mohrt says: Hi Ada."));
  EXPECT_THAT(t, HasSubstr(", help in fights."));
  EXPECT_THAT(t, Not(HasSubstr("lift repair")));
  t = turns("docking bay", "space station 1st floor", {"talk to mohrt"});
  EXPECT_THAT(t, HasSubstr("Mohrt is not here.\n"));
}

TEST_F(DialogueSession, CorvinGetsReadierAtEachForcefieldQuestion) {
  CreatureRecord* corvin = find_creature("corvin slate");
  ASSERT_NE(corvin, nullptr);
  const int before = corvin->readiness;
  const std::string t = turns("dimensional time portal room", "space station",
                              {"talk to corvin", "6", "Forcefield?", "forcefield?", "WHO ARE YOU?", "", "back"});
  // The rise is measured from the value read before the talk, so the creature's starting readiness
  // doesn't matter. Six is the total for the whole script, not the step for one question.
  EXPECT_EQ(corvin->readiness, before + 6);
  EXPECT_THAT(t, HasSubstr(">You say: WHO ARE YOU?\nCorvin squints at you: What are you talking about?\n"
                           "Please type in the relevant number."));
  EXPECT_THAT(t, HasSubstr(">You say: \nI will go back to the past"));
}

TEST_F(DialogueSession, TheQuestLogShowsTheCarriedHammerAndMaraPaysOnce) {
  quest_item.quest_item_place = "mill cellar";
  quest_state.hammer_found = 2;
  mara.npc_room = "blacksmith interior";
  std::string t = turns("mill cellar", "eastern woods", {"?quests", "get grandfathers hammer", "?quests"});
  EXPECT_THAT(t, HasSubstr(std::string(61, '~') + "\n|        Quest Items          ||     Extra Information      |\n"));
  EXPECT_THAT(t, HasSubstr("|    grandfathers hammer      ||     Thornwick Village      |\n" + std::string(60, '~')));
  EXPECT_EQ(quest_item.quest_item_place, "on player");
  player.satoshi = 10;
  t = turns("blacksmith interior", "thornwick village",
            {"give grandfathers hammer to mara", "give grandfathers hammer to blacksmith"});
  EXPECT_EQ(count(t, "Mara hands you 300 satoshi."), 1);
  EXPECT_EQ(player.satoshi, 310u);
  EXPECT_EQ(quest_state.hammer_returned, 2);
}

// The mill cellar's search finds the hammer into the quest's own flag, so the found hammer can be handed in.
TEST_F(DialogueSession, TheCellarSearchSetsTheQuestsHammerFlag) {
  // Addresses are compared, not values, so a second flag that merely held the same number would
  // fail.
  EXPECT_EQ(search_flag("hammer_found"), &quest_state.hammer_found);
}

TEST_F(DialogueSession, TheMayorsRequestRefusesTheItemsInTheWrongHands) {
  // The skull and the dagger are both held, but each in the wrong hand. The refusal must leave the
  // quest state at 1 and the skull where it was.
  find_by_id(junk_items, "human skull 1a")->location = "in off hand";
  find_by_id(weapons, "rusty dagger 1b")->location = "in main hand";
  const std::string t = turns("esora village - inside mayors house", "esora village", {"You Have No Power Over Me"});
  EXPECT_THAT(t, HasSubstr("You either do not have all the items, or you are not holding the skull and rusty dagger in "
                           "the correct hands.\n"));
  EXPECT_EQ(quest_state.mayor_quest_state, 1);
  EXPECT_EQ(find_by_id(junk_items, "human skull 1a")->location, "in off hand");
  EXPECT_THAT(turns("village square", "thornwick village", {"you have no power over me"}),
              HasSubstr("Computer says no."));
}

// A reward the purse cannot hold waits with the hammer: she takes it once the purse has room for all 300.
TEST_F(DialogueSession, MarasRewardWaitsForRoomInThePurse) {
  quest_state.hammer_found = 2;
  quest_item.quest_item_place = "on player";
  mara.npc_room = "blacksmith interior";
  // There is room for 100 of the 300. The reward must not be cut down to fit: money, experience,
  // hammer and quest flag all stay as they were.
  player.satoshi = money_limit - 100;
  const int experience = player.experience;
  std::string t = turns("blacksmith interior", "thornwick village", {"give grandfathers hammer to mara"});
  EXPECT_THAT(t, HasSubstr("Mara looks at your bulging purse: There's no room in that for my 300 satoshi.\n"
                           "Keep the hammer and come back when your purse has room.\n"));
  EXPECT_THAT(t, Not(HasSubstr("Mara hands you")));
  EXPECT_EQ(player.satoshi, money_limit - 100);
  EXPECT_EQ(player.experience, experience);
  EXPECT_EQ(quest_state.hammer_returned, 1);
  EXPECT_EQ(quest_item.quest_item_place, "on player");
  // Exactly enough room: the reward brings the purse to the limit itself, so a check that demanded
  // space to spare would wrongly refuse here.
  player.satoshi = money_limit - 300;
  t = turns("blacksmith interior", "thornwick village", {"give grandfathers hammer to mara"});
  EXPECT_THAT(t, HasSubstr("Mara hands you 300 satoshi.\n"));
  EXPECT_EQ(player.satoshi, money_limit);
  EXPECT_EQ(quest_state.hammer_returned, 2);
}

TEST_F(DialogueSession, MaraPaysNothingForAHammerNeverFound) {
  mara.npc_room = "blacksmith interior";
  const std::string t = turns("blacksmith interior", "thornwick village", {"give grandfathers hammer to mara"});
  // Searching for the sum rather than for "Mara hands you" also rules out the full-purse refusal,
  // which names the 300 too.
  EXPECT_THAT(t, Not(HasSubstr("300 satoshi")));
  EXPECT_EQ(player.satoshi, 0u);
}

}  // namespace
