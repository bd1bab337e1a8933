// The blacksmiths: Mara in Thornwick, who wants her grandfathers hammer back, and the smith of the trading post.
#include "commands/command_registry.h"
#include "people/dialogue.h"
#include "people/people.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// Runs the talk with a blacksmith in two places from one command. The handler looks at the
// player's location: the Thornwick forge gets the full menu, the trading post a menu with the same
// questions that answers just the first, and anywhere else gets a short notice. Both menus share
// the heading and the first reply. The answer about work is chosen from quest_state when it is
// asked for, while the other replies are fixed text.
constexpr Piece heading[] = {{"e", "What do you want to ask the blacksmith?\n"}};
// Only the forge's menu names this text; the trading post's menu ends on unclear input and needs
// no such words.
constexpr Piece misheard[] = {{"la", "Mara grunts, unimpressed"},
                              {"", ": Speak clear, traveller. I ain't got time for nonsense.\n"}};

// Used by both question tables, so an edit here shows at the forge and at the trading post.
constexpr Piece a1[] = {{"la", "The blacksmith, Mara, wipes soot from her hands, her voice firm"},
                        {"",
                         ": I'm Mara, the best smith\n"
                         "in these parts. I forge tools, blades and armour, and I do repairs for them as can pay.\n"}};
// Tells of the lost hammer and the mill in the eastern woods. work_wanted tells the same story, so
// the two must agree on the place.
constexpr Piece a2[] = {{"la", "Mara's eyes narrow, her tone sharp"},
                        {"",
                         ": The old mill east in the woods is an abandoned husk,\n"
                         "full of odd goods. My grandfather lost his finest hammer there. It's priceless to me, and\n"
                         "I'll reward whoever finds it among the junk. Rats and worse have haunted the place since\n"
                         "the Night of Brisvanes.\n"}};
constexpr Piece a3[] = {{"la", "Mara sets down her hammer, her voice low"},
                        {"",
                         ": I was young. The clocks broke, my master's\n"
                         "forge went cold and a hole ripped open in the sky. Something foul has stirred in the deep\n"
                         "western woods ever since.\n"}};
constexpr Piece a4[] = {{"la", "Mara points south, her expression grim"},
                        {"",
                         ": Beyond the fields lie the Mountains of Gox. Ogres\n"
                         "roam there under a king who robs every traveller he can catch.\n"}};
// The three guild commands are separate pieces so that they stand out from the instruction around
// them; their wording has to match what the player types.
constexpr Piece a5[] = {{"la", "Mara leans against her anvil, thoughtful"},
                        {"",
                         ": The towns to the east, and the grand city\n"
                         "further east, have guilds of their own. Here I stand for the fighters guild, the general\n"
                         "storekeeper for the mages guild and old Ernie for the rogues guild.\n"},
                        {"e", "You will need to either "},
                        {"y", "join rogues guild"},
                        {"e", ", or, "},
                        {"y", "join fighters guild"},
                        {"e", ",\nor , "},
                        {"y", "join mages guild"},
                        {"e", ", in front of the relevant guild representative.\n"}};
// Repeats the command "join fighters guild" from the reply above; here the player is told to leave
// the dialogue first.
constexpr Piece a6[] = {{"la", "Mara salutes with a fist against her chest"},
                        {"",
                         ": I'm the local fighters guild representative.\n"
                         "The guild gives you advantages in combat, new abilities, and a brotherhood right across\n"
                         "the lands.\n"},
                        {"e", "Exit the dialogue and type "},
                        {"y", "join fighters guild"},
                        {"e", " to join.\n"}};
constexpr Piece a7[] = {{"la", "Mara's grip tightens on her tongs"},
                        {"",
                         ": The Deep Western Woods are haunted, strange lights and\n"
                         "time all warped by the ruined castle. Goblins in the Eastern Woods, ogres in the Mountains\n"
                         "of Gox, and they say the orks are back in the northern woods.\n"}};
// Opens with the same gesture as work_done, so the player sees one scene whose words change with
// the quest.
constexpr Piece work_wanted[] = {
    {"la", "Mara sizes you up, her eyes keen"},
    {"",
     ": Might do. My grandfathers hammer has been\n"
     "lost for a long while. It was last seen when the old mill in the eastern woods was still\n"
     "running.\n"
     "If you happen to pass by there and can find it I'll pay hamdsomely for its return.\n"}};
constexpr Piece work_done[] = {
    {"la", "Mara sizes you up, her eyes keen"},
    {"", ": Thank you for returning my\ngrandfathers hammer! I don't have any other work for you right now.\n"}};
// The item must be in a hand, and the sale itself is a separate command; this reply just explains
// it.
constexpr Piece sell[] = {{"la", "Mara nods, inspecting her stock"},
                          {"", ": Alright, what've you got? I'm picky, mind you.\n"},
                          {"e", "Hold the item you want to sell in either of your hands and type "},
                          {"y", "sell my <item>"},
                          {"e", ".\n"}};
// Explains the repair command without carrying out a repair or taking the fee.
constexpr Piece repair[] = {{"la", "Mara nods her tools"},
                            {"", ": I can repair most things, for a fee.\n"},
                            {"e", "Exit dialogue and type "},
                            {"y", "repair <item>"},
                            {"e", ".\n"}};

// A hook, not a fixed reply, because the text depends on quest_state at the moment the question is
// asked.
void work() { say_pieces(quest_state.hammer_returned == 1 ? Pieces(work_wanted) : Pieces(work_done)); }

// Question 8 has a hook where others have a reply, and 9 goes to the shop. Questions 10 and 11 use
// After::leaves, since their replies point to commands typed outside the dialogue.
constexpr Question mara_questions[] = {
    {.number = 1, .shown = "What's your trade here in Thornwick?", .reply = a1},
    {.number = 2, .shown = "What do you know about the old mill?", .reply = a2},
    {.number = 3, .shown = "Have you heard of the Night of Brisvanes?", .reply = a3},
    {.number = 4, .shown = "What lies south of the village?", .reply = a4},
    {.number = 5, .shown = "Are there guilds I can join nearby?", .reply = a5},
    {.number = 6, .shown = "Is there a fighters guild nearby?", .reply = a6},
    {.number = 7, .shown = "Any dangers I should know about?", .reply = a7},
    {.number = 8, .shown = "Got any work for a traveller?", .hook = work},
    {.number = 9, .shown = "Buy items.", .after = After::shop},
    {.number = 10, .shown = "Sell items.", .reply = sell, .after = After::leaves},
    {.number = 11, .shown = "Repair items.", .reply = repair, .after = After::leaves},
};

// Question 9 relies on shop_menu through After::shop.
constexpr DialogueMenu mara_menu{.heading = heading,
                                 .questions = mara_questions,
                                 .instruction = common_instruction,
                                 .misheard = Misheard::reask,
                                 .not_understood = misheard,
                                 .shop_menu = "thornwick_blacksmith_menu"};

// The trading post's smith shows Mara's menu but answers only her first question.
constexpr Question esu_questions[] = {
    {.number = 1, .shown = "What's your trade here in Thornwick?", .reply = a1},
    {.number = 2, .shown = "What do you know about the old mill?", .after = After::leaves},
    {.number = 3, .shown = "Have you heard of the Night of Brisvanes?", .after = After::leaves},
    {.number = 4, .shown = "What lies south of the village?", .after = After::leaves},
    {.number = 5, .shown = "Are there guilds I can join nearby?", .after = After::leaves},
    {.number = 6, .shown = "Is there a fighters guild nearby?", .after = After::leaves},
    {.number = 7, .shown = "Any dangers I should know about?", .after = After::leaves},
    {.number = 8, .shown = "Got any work for a traveller?", .after = After::leaves},
    {.number = 9, .shown = "Buy items.", .after = After::leaves},
    {.number = 10, .shown = "Sell items.", .after = After::leaves},
    {.number = 11, .shown = "Repair items.", .after = After::leaves},
};

// No shop_menu and no not_understood text: none of its questions uses After::shop, and
// Misheard::ends closes the talk instead of asking again.
constexpr DialogueMenu esu_menu{
    .heading = heading, .questions = esu_questions, .instruction = common_instruction, .misheard = Misheard::ends};

void talk_to_blacksmith() {
  // Charged before the location is tested, so the 5 seconds are spent even where no blacksmith is
  // found.
  add_command_cost({5, Unit::seconds, Timing::in_handler});
  // Exact location names decide, and they must be spelt as the world spells them; a renamed room
  // falls through to the notice below.
  if (world.location == "blacksmith interior") {
    run_dialogue(mara_menu);
    print(dye_light_aqua("Mara nods at you:"), " Forge your own path.\n");
  } else if (world.location == "esu trading post - inside blacksmiths") {
    run_dialogue(esu_menu);
    print(dye_light_aqua("The blacksmith nods at you:"), " Stay sharp out there.\n");
  } else {
    print(dye_light_aqua("There is no blacksmith here."), "\n");
  }
}

RowResult blacksmith_row(const ChainMatch&) {
  talk_to_blacksmith();
  return RowResult::done;
}

// Bound without a presence guard, so the handler itself has to say when nobody is here.
const CommandBinding bind_blacksmith("talk_to_blacksmith", blacksmith_row);

}  // namespace
