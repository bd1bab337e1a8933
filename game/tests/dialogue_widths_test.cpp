// Every answer of the named people fits the 90 columns of the listing as it is printed: its lead-in and the
// answer on one line, the way the player sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tests/harness/line_widths.h"
#include "tests/people_session.h"
#include "world/people.h"

namespace {

// Given to the game word for word, or put together from given pieces, though wider than the listing.
constexpr std::string_view given_answer_lines[] = {
    "The innkeeper looks puzzled: Speak plainly, traveller. Use one of the numbered options or type back to leave.",
    "The innkeeper looks puzzled: Speak plainly traveller. Use one of the options shown or type back to leave.",
    "The innkeeper looks puzzled: Speak plainly traveller. Use one of the options or type back to leave.",
    "The innkeeper nods: I buy preserved fish, nets, and common coastal goods. Hold the item you want to sell",
    "The innkeeper nods: I buy ores, minor gems and smithing supplies. Hold the item you want to sell",
    "The innkeeper nods: I buy common trade goods, provisions and reasonable curios brought in by caravans.",
    "The innkeeper nods: I buy common goods brought from the harbour and local produce. Hold the item",
    "The storekeeper nods: I buy preserved fish, fresh produce, simple tools and common household goods.",
    "The storekeeper nods: Alright, what have you got for me? I will buy common goods, tools and trinkets.",
    "Killing and clearing the local mines for the miners. Go and visit the village elder to find out more.",
    "Drogan nods and beckons you closer: Alrighty then , what've you got? I'll give you a good price.",
    "If you want to learn about mages, exit the dialogue and then ask drogan about mages or join mages guild.",
    "those journeying through the region. You can get caravan rides here to Orlan, Tenate or all",
    "You can buy seeds from the farmer trader at a local market, and you can also buy farming tools and",
    "equipment to help you grow your crops more efficiently. Use the command ?seeds to see the seeds you have in "
    "your satchel, and use ?harvest to see your harvest.",
    "destroy your crops and take over your field. To manage weeds, you can weed field regularly to",
    "your farming tools. You can buy basic weed killer from the farmer trader at the local market, but",
    "Alchemists can also concoct potent week killer. It's important to stay on top of weed control to",
    "To harvest crops, you need to wait until they are fully grown and ready for harvest. This takes time and "
    "depends",
    "on a variety of factors like tending them, weeds or rats. Once your crops are ready, you can use the harvest "
    "crop action to gather them. Make sure to harvest your crops at the right time to ensure",
    "You can buy farming items from the farmer trader at the local market. They sell a variety of seeds, tools, "
    "and equipment",
    "to help you with your farming endeavors. You can use the command buy <item> to purchase items from the "
    "farmer trader.",
    "You can buy a farmhouse here, exit our dialogue and type buy farmhouse to purchase a farmhouse.",
    "A farmhouse will provide you with a place to sleep and store your items, it costs 12,000 satoshi, ",
    "You can buy a farm stable here, exit our dialogue and type buy farm stable to purchase a farm stable.",
    "You can buy an extra field here, exit our dialogue and type buy extra field to purchase an extra field.",
    "for research. I also need four lots of meadowcress, a foragable herb. And I need a rusty dagger.",
    "Priestess Zenna says: Welcome to the chapel, I am the local cleric guildmaster, here to assist you with "
    "any spiritual needs or guidance.",
    "Priestess Zenna says: I can heal wounds and cure ailments, I have a variety of healing spells and abilities "
    "at my disposal. If you are injured or sick, I can help you recover.",
    "There is a book in the chapel that contains information about the gods, you can read it to learn more.",
    "Priestess Zenna says: To join the clerics guild, you need to prove your devotion to the gods and your "
    "willingness to serve. You can do this by improving the relevant skills and then join clerics guild.",
    "Priestess Zenna says: Praying is a way to communicate with the gods, you can ask for their guidance, "
    "blessings, or assistance. To pray, just type pray.",
    "You can pray during combat or out of combat, with varying results. Praying uses up devotion.",
    "Priestess Zenna says: Preaching is a way to spread the word of the gods and gain their favor, you can "
    "preach to the villagers and earn their devotion. To preach, just type preach.",
    "Preaching can only be done once per day, and you need to be in a location with people around to preach. "
    "Preaching gives a boost to your devotion and a small buff for the day depending on the god you preached to.",
    "To receive a blessing, just type pray when you are in a holy location such as a chapel or church.",
    "Priestess Zenna says: Devotion is a measure of your dedication to the gods, it can be increased by "
    "preaching, and donating to the gods. Devotion acts as a resource for prayers, and it also affects the power "
    "of your prayers and the favour of the gods.",
    "Priestess Zenna says: A god's power is determined by how much you have preached to them, donated to them, "
    "or done other tasks related to them. The more you have done these things, the more powerful they become, "
    "and the stronger the buffs they can provide when you pray to them.",
    "You should also be aware that a gods power is localized. So whereas a god might be powerful in the "
    "thornwick area, somewhere else another god might be more favoured.",
    "Type your choice exactly as shown or type the corresponding number (e.g., 'dagger', 6, 'back').",
    "You can ask mohrt about the station, time travel, his job, selling items, medibot repair, armoury repair "
    "bot.",
    "Mohrt replies: Oi, listen up! Time travel, right? It's like messin' with the universe's biggest clock.",
    "Mohrt replies: Yes you can sell items to me, most things, not everything. I will give you satoshi and you",
    "can use the satoshi to feed any automated bots you find on the station to pay for their services. The "
    "items",
    "Once you have killed enough I will know its safe to go to the lower floor and repair the nexus lift.",
    "Mohrt replies: If you boost your reputation with me even higher I will help you later in your final fight.",
    "Old Ernie smiles a gap tooth smile at you: 'Ello travallah! Fancy a roll of the dice against me?",
    "Sure I can do for that laddie, it'll cost you a satoshi or few mind, depending on how tricky the lock is.",
    "Old Ernie's eyes widen at you: The rogues guild eh? A shadowy bunch, but if you're looking to join them, I "
    "can show you the way.",
};

// A person and the answers to try: each is asked alone, in a conversation of its own.
struct Talk {
  // Used twice: it places the player for the conversation, and it begins the label under which the
  // printed text is collected. For people whose room the test sets, it must match that room word
  // for word.
  std::string_view room;
  std::string_view zone;
  // The line that opens the conversation. One room may have several rows with different commands,
  // as the Thornwick inn has for the innkeeper and for Ernie.
  std::string_view command;
  // Each entry costs a fresh set-up and a conversation of its own, so one answer can't change what
  // a later one prints. The views point at string literals, which live as long as the program;
  // text built at run time would have to be kept alive elsewhere.
  std::vector<std::string_view> answers;
};

// Builds the menu numbers from 1 to last, leaves out those in shops, and ends with a line that is
// no number, so the reply to a misunderstood question is measured too. For example, numbers(7,
// {6}) gives 1, 2, 3, 4, 5, 7 and "what?". Keep last at 13 or below, because the table of number
// texts ends there.
std::vector<std::string_view> numbers(int last, std::initializer_list<int> shops = {}) {
  static const std::string_view all[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};
  std::vector<std::string_view> asked;
  // The table counts from 0 and the menus from 1, hence n - 1. A number inside the range is asked
  // even where a menu has a gap, such as the elder's missing 11.
  for (int n = 1; n <= last; ++n)
    if (std::find(shops.begin(), shops.end(), n) == shops.end()) asked.push_back(all[n - 1]);
  // Added after the loop, so it is asked whatever shops leaves out.
  asked.push_back("what?");
  return asked;
}

// The rows are built on the first call and shared from then on, so the returned reference stays
// valid for the whole run. A new room or person needs a row here before its answers are measured.
// People who are asked by topic rather than by number list their words directly, and those lists
// go without the "what?" that numbers() adds unless they name it themselves.
const std::vector<Talk>& talks() {
  static const std::vector<Talk> all = {
      {"thornwick inn", "thornwick village", "talk to innkeeper", numbers(13, {11})},
      {"esu trading post - inside inn", "", "talk to innkeeper", numbers(9)},
      {"esora village - inside inn", "", "talk to innkeeper", numbers(9, {7})},
      {"alysi village - inside inn", "", "talk to innkeeper", numbers(9, {7})},
      {"yarom village - inside inn", "", "talk to innkeeper", numbers(9, {7})},
      {"dengin village - inside inn", "", "talk to innkeeper", numbers(9, {7})},
      {"town of tenate - silver tankard inn", "", "talk to innkeeper", numbers(9, {7})},
      {"town of orlan - furby inn common room", "", "talk to innkeeper", numbers(9, {7})},
      {"inside general store thornwick", "thornwick village", "talk to storekeeper", numbers(10, {9})},
      {"esu trading post - inside general store", "", "talk to storekeeper", numbers(7)},
      {"esora village - inside general store", "", "talk to storekeeper", numbers(7, {6})},
      {"alysi village - inside general store", "", "talk to storekeeper", numbers(7, {6})},
      {"yarom village - inside general store", "", "talk to storekeeper", numbers(7, {6})},
      {"dengin village - inside general store", "", "talk to storekeeper", numbers(7, {6})},
      {"town of tenate - inside general store", "", "talk to storekeeper", numbers(7, {6})},
      {"town of orlan - inside dingo's general goods", "", "talk to storekeeper", numbers(7, {6})},
      {"blacksmith interior", "thornwick village", "talk to blacksmith", numbers(10)},
      {"esu trading post - inside blacksmiths", "", "talk to blacksmith", numbers(3)},
      {"inside alchemist shop thornwick", "thornwick village", "talk to alchemist", numbers(11, {10})},
      {"elders cottage interior", "thornwick village", "talk to elder thane", numbers(12)},
      {"esora village - inside mayors house", "", "talk to mayor", numbers(6)},
      {"esora village - inside farmers guild", "", "talk to farmer", numbers(12)},
      {"yarom village - inside farmers guild", "", "talk to farmer", numbers(12)},
      {"inside thornwick chapel", "thornwick village", "talk to priestess", numbers(12)},
      {"dimensional time portal room", "space station", "talk to corvin", numbers(8)},
      {"thornwick inn", "thornwick village", "talk to ernie", {"dice", "pick chest", "join rogue guild", "what?"}},
      {"observation area",
       "space station 1st floor",
       "talk to mohrt",
       {"station", "time travel", "his job", "selling items", "lift repair", "help in fights"}},
  };
  return all;
}

// Adds nothing to the session fixture except a suite name of its own, which keeps this sweep apart
// from the scripted conversations in test listings and filters.
class DialogueWidths : public PeopleSession {};

// Plays every row with every one of its answers, gathers the printed lines in one sweep, and
// judges them after the last conversation, so a single run reports all lines that are too wide.
TEST_F(DialogueWidths, EveryAnswerFitsWithItsLeadIn) {
  // Declared outside the loops because it must remember lines across all conversations: the last
  // check asks whether each permitted wide line turned up in any of them.
  harness::WidthSweep sweep(given_answer_lines);
  for (const Talk& talk : talks())
    for (std::string_view answer : talk.answers) {
      // The framework has already run SetUp before this body, so each round first takes that down
      // and then sets up afresh. The calls stay paired, and the last SetUp is matched by the
      // framework's own TearDown. Without this pair, purchases, gifts or quest progress from one
      // answer could alter the next.
      TearDown();
      SetUp();
      // The people are placed after SetUp, in every round, so that a fresh set-up can't undo it.
      // These rooms must agree with the rows in talks(). If Zenna stood elsewhere, her command
      // would be refused, the sweep would measure only that refusal, and her permitted wide lines
      // would be reported as never seen.
      mohrt.npc_room = "observation area";
      alchemist.npc_room = "inside alchemist shop thornwick";
      priestess.npc_room = "inside thornwick chapel";
      mara.npc_room = "blacksmith interior";
      // The script stops after one answer without a "back". End of input closes the dialogue
      // without showing the menu a second time, so the transcript holds little beyond the
      // greeting, the menu and this answer.
      const std::string shown = turns(talk.room, talk.zone, {talk.command, answer});
      // The label joins room and answer, such as "thornwick inn 13", to lead from a wide line back
      // to its conversation. It leaves out the command, so "thornwick inn what?" stands for both
      // the innkeeper and Ernie.
      sweep.collect(harness::with_typed_line_ends(shown), std::string(talk.room) + " " + std::string(answer));
    }
  // The report goes into the failure message because the bare condition would only say that some
  // line was too wide, not which one or where.
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
  // The check in the other direction keeps the list of permitted lines from going stale. If an
  // answer is reworded or shortened to fit, its old entry is no longer seen and must be removed.
  // Dropping a row or an answer from talks() can fail here for the same reason. Each missing line
  // is reported separately, since EXPECT doesn't stop at the first.
  for (std::string_view line : given_answer_lines) EXPECT_TRUE(sweep.seen(line)) << line;
}

}  // namespace
