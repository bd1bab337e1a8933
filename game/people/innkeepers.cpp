// The innkeepers: "talk to innkeeper" by the inn the player stands in, and each inn's dialogue menu.
#include <array>
#include <string_view>

#include "commands/command_registry.h"
#include "people/dialogue.h"
#include "people/dialogues.h"
#include "people/inn_menus.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// Thornwick: the stout innkeeper of the village inn.
constexpr Piece tw_misheard[] = {{"la", "The innkeeper squints at you"},
                                 {"", ": What're you on about? Ask proper, now.\n"}};
// tw_1 to tw_10 share one shape: a tagged piece says what the innkeeper does, then an untagged
// piece gives her speech. The speech opens with ": " because it follows on the same line, so the
// first piece must not end in a line break.
constexpr Piece tw_1[] = {{"la", "The innkeeper leans on the bar, her voice gruff"},
                          {"",
                           ": Thornwick's small and quiet, simple folk,\n"
                           "a few shops and whoever wanders through. The village square's the heart of it, though\n"
                           "there's no market stalls there no more. Folk are uneasy of late, strange noises come out\n"
                           "of the Western Woods at night.\n"}};
// The stopped clocks of the Night of Brisvanes are told again in tw_5, so the two accounts have to
// agree.
constexpr Piece tw_2[] = {
    {"la", "The innkeeper scratches her chin, thinking"},
    {"",
     ": Settlers founded it, running from the old wars\n"
     "in the east. They came for the good fields and the shelter of the woods. We've weathered\n"
     "bandit raids and hard winters, and then came the Night of Brisvanes. Time went mad. Clocks\n"
     "stopped, herbs grew backward and the shadows moved on their own.\n"}};
// Elder Thane and the village hall come up again in tw_6, the answer about who runs the village.
constexpr Piece tw_3[] = {{"la", "The innkeeper gestures broadly"},
                          {"",
                           ": Timber and thatch, mostly. Old Mara runs the blacksmith's\n"
                           "shop down the path. The old mill by the stream to the east lies in ruins. Elder Thane\n"
                           "holds council in the village hall. There's an alchemist and a general store, and my inn,\n"
                           "the warmest spot in town.\n"}};
// The ruined castle here is the one the cloaked stranger asks about in tw_7. The old ruin in tw_9
// is a different place, in the northern woods.
constexpr Piece tw_4[] = {
    {"la", "The innkeeper's face darkens as she lowers her voice"},
    {"",
     ": The Western Woods are cursed, mark\n"
     "me. Go far enough west and you're in the Deep Western Woods, where a ruined castle stands\n"
     "and time don't work right. Folk have found claw marks on the trees, and there's a huge rat\n"
     "lording it over the others. Keep away from that feral rat den.\n"}};
constexpr Piece tw_5[] = {{"la", "The innkeeper shudders, glancing at the hearth"},
                          {"",
                           ": I saw it as a girl. Every clock stopped,\n"
                           "then broke apart. Cold air came from nowhere and shadows with no source crept along the\n"
                           "walls. Some folk aged years in hours, others not at all. It's tied to the deep Western\n"
                           "Woods, and something ancient buried there.\n"}};
constexpr Piece tw_6[] = {{"la", "The innkeeper nods toward the door"},
                          {"",
                           ": Elder Thane. He's led us near twenty years, since\n"
                           "Elder Delilah died. Fair, but stern. You'll find him in the village hall, though he's on\n"
                           "edge about the woods these days.\n"}};
constexpr Piece tw_7[] = {{"la", "The innkeeper rubs her chin thoughtfully"},
                          {"",
                           ": A cloaked man came by, fingers missing on one\n"
                           "hand, paying in strange coins. Asked about the ruined castle in the Western Woods. A\n"
                           "merchant from the east comes once a month, but most folk are too scared to travel now.\n"}};
constexpr Piece tw_8[] = {{"la", "The innkeeper grins, holding up a mug"},
                          {"",
                           ": My Thornwick Amber, brewed with local honey and a\n"
                           "hint of southern spice. I keep darker stouts too, for them as likes them. Want a pint?\n"}};
constexpr Piece tw_9[] = {
    {"la", "The innkeeper leans in, her voice a conspiratorial whisper"},
    {"",
     ": Old Gerta saw lights in the\n"
     "Northern Woods, and young Thom heard whispers in the western woods. There's strange things\n"
     "about the old ruin in the northern woods too. And a huge monstrosity sits on the bridge at\n"
     "the south-east of the woods, blocking the way to the travellers' caravan.\n"}};
// Points the player to the goods on sale, which question 11 opens, since the box is rented from
// that list.
constexpr Piece tw_10[] = {{"la", "The innkeeper sizes you up with a squint"},
                           {"",
                            ": Storage boxes are magic containers. They hold\n"
                            "far more than any backpack, with a very large limit. The one here can be rented, and\n"
                            "its listed alongside the items I sell. Fair warning, if your fee runs out any items\n"
                            "inside will be stuck inside until you renew the fee.\n"}};
// Sells nothing by itself: it tells the player which command to type. Here the colon closes the
// first piece, so the speech starts with a space instead of ": ".
constexpr Piece tw_sell[] = {{"la", "The innkeeper smiles at you and says:"},
                             {"", " Very well, what have you got for me?\n"},
                             {"e", "Hold the item you want to sell in either of your hands and type "},
                             {"y", "sell <item>"},
                             {"e", ".\n"}};

// Rows 1 to 10 only give a reply. Row 11 has no reply and goes to the shop named in the menu
// below, row 12 replies and then leaves, and row 13 can also be picked by its words. The hint in
// row 13 tells the player to leave, as the row itself sets no such step.
constexpr Question thornwick_questions[] = {
    {.number = 1, .shown = "Tell me about Thornwick Village?", .reply = tw_1},
    {.number = 2, .shown = "What's the history of this place?", .reply = tw_2},
    {.number = 3, .shown = "What can you tell me about the buildings here?", .reply = tw_3},
    {.number = 4, .shown = "What do you know about the Western Woods?", .reply = tw_4},
    {.number = 5, .shown = "Have you heard of the Night of Brisvanes?", .reply = tw_5},
    {.number = 6, .shown = "Who runs this village?", .reply = tw_6},
    {.number = 7, .shown = "Any travellers passing through lately?", .reply = tw_7},
    {.number = 8, .shown = "What's the best ale you serve?", .reply = tw_8},
    {.number = 9, .shown = "Any rumors or strange happenings?", .reply = tw_9},
    {.number = 10, .shown = "What is that storage box?", .reply = tw_10},
    {.number = 11, .shown = "Buy items.", .after = After::shop},
    {.number = 12, .shown = "Sell items.", .reply = tw_sell, .after = After::leaves},
    {.number = 13, .shown = "Rent a room.", .also = {"rent a room"}, .reply = rent_a_room_hint},
};

// This menu asks again after an answer it cannot match, so it supplies tw_misheard as the line to
// say. The shop is named by a string, so the compiler will not catch a misspelling.
constexpr DialogueMenu thornwick_menu{.heading = innkeeper_heading,
                                      .questions = thornwick_questions,
                                      .instruction = instruction_with_back,
                                      .misheard = Misheard::reask,
                                      .not_understood = tw_misheard,
                                      .shop_menu = "thornwick_inn_menu"};

// One inn: where it is, what its keeper can be asked and how she or he says goodbye. Another inn
// needs a menu and a row, and the lookup stays as it is.
struct InnRow {
  // Must equal world.location exactly, including the "village - inside inn" part where the room
  // has one.
  std::string_view room;
  // Not owned. Thornwick's menu is defined above and the other seven are declared in inn_menus.h;
  // the pointer is followed without a null test.
  const DialogueMenu* menu;
  // Begins with a space, as it is printed directly after the colon of the nod.
  std::string_view farewell;
};

// Tested top to bottom against the player's room.
const InnRow inn_rows[] = {
    {"thornwick inn", &thornwick_menu, " Rest well, adventurer."},
    {"esu trading post - inside inn", &esu_inn_dialogue, " Come back soon."},
    {"esora village - inside inn", &esora_inn_dialogue, " Travel safely."},
    {"alysi village - inside inn", &alysi_inn_dialogue, " Good fortune on the road."},
    {"yarom village - inside inn", &yarom_inn_dialogue, " Sweet dreams await."},
    {"dengin village - inside inn", &dengin_inn_dialogue, " Until next visit."},
    {"town of tenate - silver tankard inn", &tenate_inn_dialogue, " May your bed be warm."},
    {"town of orlan - furby inn common room", &orlan_inn_dialogue, " Fare thee well."},
};

}  // namespace

// Stands outside the unnamed namespace so that other source files can call it, while the table and
// the command row stay private to this one.
void talk_to_innkeeper() {
  // The cost is added before the room is looked up, so asking where there is no innkeeper costs
  // the same 5 seconds.
  add_command_cost({5, Unit::seconds, Timing::first});
  for (const InnRow& row : inn_rows) {
    if (world.location != row.room) continue;
    run_dialogue(*row.menu);
    // Printed once run_dialogue has returned, so the farewell comes after the whole talk,
    // whichever questions were asked.
    print(dye_light_aqua("The innkeeper nods at you:"), row.farewell, "\n");
    // Leaving here keeps a served player from also getting the message below, and keeps later rows
    // from being tested against a location that may have changed during the talk.
    return;
  }
  // Reached only when no row fits the room.
  print(dye_light_aqua("There is no innkeeper here."), "\n");
}

namespace {

// Reports done with or without an innkeeper, since the player has had an answer in both cases.
RowResult innkeeper_row(const ChainMatch&) {
  talk_to_innkeeper();
  return RowResult::done;
}

// Bound without a room test, unlike Ernie's command, because talk_to_innkeeper has its own reply
// for rooms that are not inns.
const CommandBinding bind_innkeeper("talk_to_innkeeper", innkeeper_row);

}  // namespace
