// Toggle, the mayor of Esora: who he is, his village, and the request that the quest log's mayor quest completes.
#include "commands/command_registry.h"
#include "people/dialogue.h"
#include "people/people.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// Holds the mayor's talk as tables of text pieces and questions, and starts it when the player
// addresses him in his house. mayor_row hands the menu to run_dialogue. One question runs a
// function instead of giving a fixed reply: quests tells the request and records in quest_state
// that it was asked. quest_asked reads that same state to decide whether the question about
// handing over the items is listed.
constexpr Piece greeting[] = {{"", "The mayor looks up at you and says: "},
                              {"la", "Hello there, how can I help you?\n"}};

constexpr Piece a1[] = {{"la",
                         "I am Toggle, the mayor of Esora. Small of stature, yes, but I make up for it, I assure\n"
                         "you. I am researching the way to an ancient labyrinth, once ruled by a goblin king. They\n"
                         "say it still keeps his treasure, and his magic.\n"}};
constexpr Piece a2[] = {{"la",
                         "Esora is a fine village, farmers and fishermen mostly, by the lake. The soil is rich, the\n"
                         "fish are plenty and the folk are honest. We have a farmers guild, should you fancy a\n"
                         "field.\n"}};
constexpr Piece a3[] = {
    {"la",
     "There are a few things I could use some help with. I need one human skull,\n"
     "for research. I also need four lots of meadowcress, a foragable herb. And I need a rusty dagger.\n"
     "If you can get me all those items I'm sure it would improve your reputation in this area.\n"
     "and I will rewards you 250 satoshi.\n"}};
constexpr Piece a4[] = {{"la",
                         "Hold the human skull in your main hand and the rusty dagger in your off hand, and carry\n"
                         "the meadowcress in your foraging pouch. Then stand before me and say the words\n"},
                        {"y", "you have no power over me"},
                        {"la", ".\n"}};

void quests() {
  say_pieces(a3);
  // State 3 is kept, so asking again cannot set the quest back; any other value becomes 2. A
  // player at 0 moves to 2, one at 3 stays at 3.
  if (quest_state.mayor_quest_state != 3) quest_state.mayor_quest_state = 2;
}

// True for 2 alone, so the hand-over question is not listed before the request or once the state
// is 3.
bool quest_asked() { return quest_state.mayor_quest_state == 2; }

constexpr Question questions[] = {
    {.number = 1, .shown = "Who are you and what is your name?", .reply = a1},
    {.number = 2, .shown = "Tell me about the village of Esora?", .reply = a2},
    {.number = 3, .shown = "Do you have any quests that need doing?", .hook = quests},
    {.number = 4, .shown = "What do I do when I have the items you seek?", .reply = a4, .listed = quest_asked},
};

constexpr DialogueMenu menu{
    .heading = greeting, .questions = questions, .instruction = instruction_with_back, .misheard = Misheard::ends};

// The room is tested here and not in the binding, so the words get an answer in other rooms too.
RowResult mayor_row(const ChainMatch&) {
  if (world.location == "esora village - inside mayors house") run_dialogue(menu);
  else print("There is no mayor here.\n");
  return RowResult::done;
}

const CommandBinding bind_mayor("talk_to_mayor", mayor_row);

}  // namespace
