// The alchemist, wherever she keeps shop: her lessons on herbs, drying, the mortar and the cauldron, and the workshop.
#include "commands/command_registry.h"
#include "people/dialogue.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/people.h"

namespace {

// Runs the conversation with the alchemist as a table of numbered questions. The command rows at
// the end lead to one handler, which charges time, runs the menu and prints a farewell. Replies
// are arrays of pieces, each a style key and its text, and the menu record ties them to the
// heading, the shop and the answer to unclear input. The guard compares her room with the player's
// location, so she can be met wherever she is placed.
constexpr Piece heading[] = {{"e", "What do you want to ask the alchemist?\n"}};
// The text carries its own line break, and the colon opens the second piece so that the styled
// part ends with the gesture.
constexpr Piece misheard[] = {{"la", "The alchemist cackles at you"}, {"", ": Stop talkin' gibberish.\n"}};

constexpr Piece a1[] = {{"la", "The alchemist leans on the table before her, her voice low"},
                        {"",
                         ": Alchemy is a core crafting\n"
                         "skill. It's the brewing of potions, poisons and oils, for healing or for destruction, and\n"
                         "of reagents and components for other crafts.\n"}};
// The word "forage" is a piece of its own so that it can carry another style; the spaces around it
// belong to the neighbouring pieces.
constexpr Piece a2[] = {{"la", "The alchemist pulls a twig from her hair and says"},
                        {"", ": Some herbs you can buy. Others you\nmust "},
                        {"y", "forage"},
                        {"",
                         " from the area you are in, at the right place and time. The farmers to the\n"
                         "east grow herbs too. Each area only has so many herbs a day, then it needs a day or more\n"
                         "to grow again.\n"}};
constexpr Piece a3[] = {{"la", "The alchemist gestures broadly"},
                        {"",
                         ": Most herbs can be dried lightly, medium or heavily. The\n"
                         "more a herb is dried, the more it can be crushed in a mortar, and that raises its quality.\n"
                         "Drying is up to you, unless a recipe demands it.\n"}};
// The limit of eleven is plain text here, so a change to the mortar's rules has to be carried over
// by hand.
constexpr Piece a4[] = {{"la", "The alchemist nods at you as she makes a fist with her hand"},
                        {"",
                         ": The mortar crushes fresh or\n"
                         "dried herbs. More crushing gives higher quality, too much and you've useless mush. Each\n"
                         "herb resists differently, by how far it's been dried. A novice should crush once. You can\n"
                         "hold at most eleven crushed or powdered of any one variant.\n"}};
// The five steps, and the empty result for stopping at step one, are words and not values read
// from the brewing code.
constexpr Piece a5[] = {{"la", "The alchemist smiles and picks up a large ladle"},
                        {"",
                         ": Brewing runs in five steps. At each you\n"
                         "may wait, stir, add a herb or stop. Stop at step one and you get nothing. The colour of\n"
                         "the result hints at what you made. Its strength is its quality, its duration, its charges\n"
                         "and its poison or holy damage, and you can appraise all of them.\n"}};
constexpr Piece a6[] = {{"la", "The Alchemist nods at you in a knowing fashion"},
                        {"",
                         ": Waiting lowers the difficulty and the\n"
                         "quality and adds a charge. Stirring raises the difficulty and the quality and takes a\n"
                         "charge away. Each step raises the difficulty a little. Whether you succeed when you stop\n"
                         "weighs your alchemy skill and the workshop's quality against the difficulty, and the right\n"
                         "herbs must go in at the right steps.\n"}};
constexpr Piece a7[] = {{"la", "The alchemist rolls out a scroll with pictures of potions in front of you"},
                        {"",
                         ": The commonest\n"
                         "restore health, stamina or mana. Others bring rage, stealth or skill, help your crops, or\n"
                         "make you younger, or older.\n"}};
constexpr Piece a8[] = {{"la", "The alchemist eyes you wearily, glancing at the door"},
                        {"",
                         ": Poisons serve adventurers, put on a\n"
                         "weapon where a coat lasts several hits. And farmers, to clear weeds or the wrong crops.\n"}};
constexpr Piece a9[] = {{"la", "The alchemist nods at you and takes a seat on a stool"},
                        {"",
                         ": Basic oils sharpen or lighten a\n"
                         "weapon. Holy oil works against the undead, and serves in spells and crafts besides.\n"}};
// Question 11 uses this reply, while question 10 has none. It describes renting and names the
// command to use, but the reply itself takes no money and opens no workshop.
constexpr Piece a11[] = {{"la", "The alchemist smiles at you and reaches out an open hand"},
                         {"",
                          ": Sure traveller,\n"
                          "the workshop is yours for the rest of today. Rent it again tomorrow\n"
                          "and you pay again, but until then come and go as often as you like.\n"
                          "Exit this dialogue (back) and say \n"},
                         {"y", "rent workshop"},
                         {"", " to proceed with renting the workshop.\n"}};

// Number 10 has no reply and goes on to the shop through After::shop. The also lists hold other
// wordings, such as "rent workshop" without the capital or the full stop.
constexpr Question questions[] = {
    {.number = 1, .shown = "What is the basics of alchemy?", .reply = a1},
    {.number = 2, .shown = "How do I get herbs?", .reply = a2},
    {.number = 3, .shown = "Explain drying herbs?", .reply = a3},
    {.number = 4, .shown = "How does the mortar work?", .reply = a4},
    {.number = 5, .shown = "Tell me more about the cauldron?", .reply = a5},
    {.number = 6, .shown = "When to stir, wait or add herbs?", .reply = a6},
    {.number = 7, .shown = "Explain potions?", .reply = a7},
    {.number = 8, .shown = "Explain poisons?", .reply = a8, .menu_text = "Explain poisons? "},
    {.number = 9, .shown = "Explain oils?", .reply = a9},
    {.number = 10, .shown = "Buy items?", .also = {"Buy items."}, .after = After::shop},
    {.number = 11, .shown = "Rent workshop.", .also = {"Rent workshop", "rent workshop"}, .reply = a11},
};

// Misheard::reask goes with not_understood, the words spoken to unclear input; shop_menu is the
// menu that After::shop in question 10 needs.
constexpr DialogueMenu menu{.heading = heading,
                            .questions = questions,
                            .instruction = instruction_with_back,
                            .misheard = Misheard::reask,
                            .not_understood = misheard,
                            .shop_menu = "alchemist_shop_menu"};

// Reads both values at the moment of the call, so the answer follows her when npc_room changes.
bool alchemist_here() { return alchemist.npc_room == world.location; }

RowResult alchemist_row(const ChainMatch&) {
  // Charged before the dialogue starts; with the 10 seconds after it, a talk costs 15 seconds from
  // this handler.
  add_command_cost({5, Unit::seconds, Timing::in_handler});
  run_dialogue(menu);
  add_command_cost({10, Unit::seconds, Timing::in_handler});
  print(dye_light_aqua("The alchemist nods at you:"), " Until next time\n");
  return RowResult::done;
}

// Constructing these objects at start-up registers the rows. Both share the handler and the guard,
// so the forms with and without "to" behave alike.
const CommandBinding bind_talk_to("talk_to_alchemist", alchemist_row, alchemist_here);
const CommandBinding bind_talk("talk_alchemist", alchemist_row, alchemist_here);

}  // namespace
