// The storekeepers of the general stores: Drogan in Thornwick, the trading post, the villages and the towns.
#include <string_view>

#include "commands/command_registry.h"
#include "people/dialogue.h"
#include "people/dialogues.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// Holds what the storekeepers say and picks the right one for the player's room. Each store is
// built in layers of constants: pieces of text form a reply, replies hang on numbered questions,
// and the questions go into a DialogueMenu that run_dialogue() plays. Thornwick's menu has its own
// command row and entry function, while the other stores are found by room name in store_rows. The
// handlers keep no state of their own, so a new store needs its texts, a menu and a row, in that
// order, because each refers to the one before.
constexpr Piece heading[] = {{"e", "What do you want to ask the storekeeper?\n"}};

// Fills in what six of the menus have in common, leaving the caller to give the questions, the
// puzzled answer and the name of the goods list. The trailer is empty unless passed, and Dengin is
// the one store that passes it. Drogan and the trading post are written out by hand because they
// treat a misheard line differently.
constexpr DialogueMenu village_menu(std::span<const Question> questions, Pieces puzzled, std::string_view shop_menu,
                                    Pieces trailer = {}) {
  // Designated initialisers must follow the order in which the fields are declared, so a field
  // added here has to go in its proper place. The questions are held as a view and not copied; the
  // tables have to live as long as the menu, which constants at namespace scope do.
  return {.heading = heading,
          .questions = questions,
          .instruction = common_instruction,
          .misheard = Misheard::pardon,
          .not_understood = puzzled,
          .shop_menu = shop_menu,
          .after_questions = trailer};
}

// Drogan Thistlebow, who keeps the Thornwick general store.
constexpr Piece drogan_misheard[] = {{"la", "Drogan sniffs and peers at you"},
                                     {"", ": Speak clear, traveller. I ain't got time for funny lingo.\n"}};
// Pieces follow one another on the same line until a "\n", so the first text line is kept short to
// leave room for the lead-in. Here 45 characters of lead-in and 42 of speech make 87, close to the
// 88 of the next line. A reworded lead-in therefore means moving the breaks by hand.
constexpr Piece drogan_1[] = {
    {"la", "The storekeeper brandishes a big smile at you"},
    {"",
     ": Drogan Thistlebow at your service, I run\n"
     "the general store. Some of my wares are restocked every day, others are unique and rare.\n"
     "Have a browse, and ask if you need anything.\n"}};
// Adjacent literals are joined with nothing between them, so each one needs its own "\n" or
// closing blank; without it the last word of one would run into the first word of the next.
constexpr Piece drogan_2[] = {
    {"la", "The storekeeper eyes you, his voice low"},
    {"",
     ": The northern woods are very old. Long ago there\n"
     "was a large cemetery up there that served Thornwick when it was a bigger town. A tower\n"
     "watched over it from its centre. That tower lies in ruins now.\n"}};
constexpr Piece drogan_3[] = {
    {"la", "The storekeeper nods at you"},
    {"",
     ": Magic lives in words of power. One word alone\n"
     "can do wonders, and the greater users combine words into stronger spells, or\n"
     "unique ones. Just knowing the word is not enough, you must learn the word yourself.\n"}};
// Opens with Drogan's name where other replies say "The storekeeper". The lead-in is ordinary text
// in each reply, so a renamed storekeeper has to be changed in every one that names him.
constexpr Piece drogan_4[] = {
    {"la", "Drogan gestures south and he nods towards you"},
    {"",
     ": The mountains to the south are hard to\n"
     "reach. You can go through the deep woods to the west, or take the longer way east of the\n"
     "woods and then south. Either way you'll need climbing gear and supplies.\n"}};
// The commands stand in "y" pieces of their own, apart from the sentence around them. They are to
// be typed after the talk, which is why the text tells the player to leave the dialogue first.
constexpr Piece drogan_5[] = {
    {"la", "Drogan leans on the table before him, contemplating"},
    {"",
     ": There's few guilds in the village.\n"
     "Mara the blacksmith signs up the fighters, old Ernie knows about the rogues, and I teach\n"
     "the basics of the mages myself.\n"},
    {"e", "If you want to learn about mages, exit the dialogue and then "},
    {"y", "ask drogan about mages"},
    {"e", " or "},
    {"y", "join mages guild"},
    {"e", ".\n"}};
constexpr Piece drogan_6[] = {
    {"la", "Drogan smiles, and he pulls out a rag to wipe the table"},
    {"",
     ": The mayor's heard tell of a\n"
     "magical foraging pouch. Herbs you can simply buy from me, mind, but a would be herbalist\n"
     "after the rarer flowers might find it useful.\n"}};
constexpr Piece drogan_7[] = {
    {"la", "Drogan takes a breath before he says"},
    {"",
     ": Deep in the woods, watch your stamina. When it runs\n"
     "low you're in trouble. Carry a potion or two, and pay a visit to the alchemist's workshop.\n"}};
// Only describes the contract: choosing this question hands nothing over, and the player still has
// to buy the paper from the store. The 5 pinewort and 5 mistbloom are plain prose here, so they
// must be changed together with the contract if its amounts ever change.
constexpr Piece drogan_8[] = {
    {"la", "Drogan takes a breath before he says"},
    {"",
     ": I've a contract here\n"
     "that a member of the traders guild would normally take, but\n"
     "you can have a crack at it if you want. It will involve foraging up 5 pinewort from the\n"
     "northern woods and 5 mistbloom from the eastern woods. To accept this contract you will\n"
     "need to buy it from me from the items I sell. Once you read the contract you have to sign\n"
     "it to properly accept it. After you have the items, bring them back to me and you can turn\n"
     "in the contract by signing its completion. The local alchemist has requested this one so\n"
     "should check his wares for sale after turning it in.\n"}};
// Explains the sell command and does not sell anything. The question that shows it ends the talk,
// so the player is back among the ordinary commands where "sell <item>" can be typed.
constexpr Piece drogan_sell[] = {{"la", "Drogan nods and beckons you closer"},
                                 {"", ": Alrighty then , what've you got? I'll give you a good price.\n"},
                                 {"e", "Hold the item you want to sell in either of your hands and type "},
                                 {"y", "sell <item>"},
                                 {"e", ".\n"}};

// Numbers are written out and not taken from the position, so a question put in the middle means
// renumbering those after it. Row 9 has no reply because the shop step answers it, and row 10
// gives its instructions and then leaves. Rows 1 to 8 name no step and keep the default one.
constexpr Question drogan_questions[] = {
    {.number = 1, .shown = "What's your trade here in Thornwick?", .reply = drogan_1},
    {.number = 2, .shown = "What do you know about the northern woods?", .reply = drogan_2},
    {.number = 3, .shown = "Have you heard of words of power?", .reply = drogan_3},
    {.number = 4, .shown = "What lies south of the village?", .reply = drogan_4},
    {.number = 5, .shown = "Are there guilds I can join nearby?", .reply = drogan_5},
    {.number = 6, .shown = "What's the talk around Thornwick lately?", .reply = drogan_6},
    {.number = 7, .shown = "Anything else I should know about?", .reply = drogan_7},
    {.number = 8, .shown = "Got any work for a traveller?", .reply = drogan_8},
    {.number = 9, .shown = "Buy items.", .after = After::shop},
    {.number = 10, .shown = "Sell items.", .reply = drogan_sell, .after = After::leaves},
};

// Differs from the village menus in asking again after a misheard line, with Drogan's own words
// for it. The goods list is given by name as a string, which the compiler cannot check, so a
// misspelling would show only when the player picks question 9.
constexpr DialogueMenu drogan_menu{.heading = heading,
                                   .questions = drogan_questions,
                                   .instruction = common_instruction,
                                   .misheard = Misheard::reask,
                                   .not_understood = drogan_misheard,
                                   .shop_menu = "thornwick_store_menu"};

// The trading post: a reply to the first question only; anything else ends the talk.
constexpr Piece esu_1[] = {
    {"la", "The storekeeper rubs his hands together"},
    {"",
     ": Trading is on the rise. Trader caravans arrive\n"
     "and leave Esu every day, and the profit is good as long as a market isn't flooded. A wise\n"
     "merchant trades where and when the buying and selling are best, and Esu sits right at the\n"
     "heart of it.\n"}};
// Keeps the seven numbers of the village tables, but "Buy items." leaves the talk here where the
// others open a shop. Giving that row After::shop would also need a shop_menu in esu_menu, which
// names none.
constexpr Question esu_questions[] = {
    {.number = 1, .shown = "Anything interesting going on around Esu?", .reply = esu_1},
    {.number = 2, .shown = "Can you tell me anything about the local land?", .after = After::leaves},
    {.number = 3, .shown = "Have you heard of any words of power?", .after = After::leaves},
    {.number = 4, .shown = "Know of any quests in the area?", .after = After::leaves},
    {.number = 5, .shown = "Are there guilds I can join nearby?", .after = After::leaves},
    {.number = 6, .shown = "Buy items.", .after = After::leaves},
    {.number = 7, .shown = "Sell items.", .after = After::leaves},
};
// Has no text for a misheard line because such a line ends the talk. The player still gets the
// farewell from store_rows, since talk_to_storekeeper() prints it after run_dialogue() returns,
// however the talk ended.
constexpr DialogueMenu esu_menu{
    .heading = heading, .questions = esu_questions, .instruction = common_instruction, .misheard = Misheard::ends};

// From here on the storekeepers' words are in "lb" pieces, and the lead-in carries the colon and
// blank itself; Drogan's and the trading post's replies put the colon at the start of the speech.
// Keep to one form within a reply, or the colon is doubled or lost.
constexpr Piece esora_1[] = {{"la", "The storekeeper grins: "},
                             {"lb",
                              "Busier than usual! Caravans up from the south, and a travelling\n"
                              "cart with the strangest wares. The mayor keeps talking about improving the quay.\n"}};
constexpr Piece esora_2[] = {{"la", "The storekeeper replies: "},
                             {"lb",
                              "We sit between gentle hills and a broad freshwater lake. Fertile\n"
                              "smallholdings and orchards all round, marshland to the south and good fishing in the\n"
                              "coves.\n"}};
// The village replies send the player to Tenate or Orlan for magic and guilds, naming the towns in
// plain text. A town renamed or moved has to be followed through these replies by hand, including
// directions such as "to the east" in the guild answers.
constexpr Piece esora_3[] = {{"la", "The storekeeper shrugs: "},
                             {"lb",
                              "Only rumours from passing mages. For serious study you'd want a\n"
                              "mages' hall in a larger town, Tenate or Orlan.\n"}};
constexpr Piece esora_4[] = {{"la", "The storekeeper strokes his chin: "},
                             {"lb",
                              "Minor jobs, mending nets and fences, chasing off pests.\n"
                              "For formal contracts, ask the mayor in the town hall.\n"}};
constexpr Piece esora_5[] = {
    {"la", "The storekeeper says: "},
    {"lb",
     "We're too small for guild halls. The nearest guilds, fighters,\n"
     "mages, clerics and traders, are in Tenate and Orlan to the east. The boatmen at the quay\n"
     "hire hands though.\n"}};
constexpr Piece esora_sell[] = {
    {"la", "The storekeeper nods: "},
    {"lb", "I buy preserved fish, fresh produce, simple tools and common household goods.\n"},
    {"e", "Hold the item you want to sell and type "},
    {"y", "sell <item>"},
    {"e", ".\n"}};
// Shown when the line was not understood. It promises that "back" leaves the talk, so the word has
// to stay the one the dialogue accepts; the same promise is repeated in the puzzled text of the
// other five village_menu() stores.
constexpr Piece esora_puzzled[] = {{"la", "The storekeeper frowns: "},
                                   {"lb", "I don't follow. Ask clearly or type "},
                                   {"y", "back"},
                                   {"lb", " to leave.\n"}};
// The pattern the village stores share: five questions with answers, then buying as 6 and selling
// as 7. Keeping those two numbers alike from store to store lets a player who knows one store use
// the next without reading the list again.
constexpr Question esora_questions[] = {
    {.number = 1, .shown = "Anything interesting going on around Esora?", .reply = esora_1},
    {.number = 2, .shown = "Can you tell me anything about the local land?", .reply = esora_2},
    {.number = 3, .shown = "Have you heard of any words of power?", .reply = esora_3},
    {.number = 4, .shown = "Know of any quests in the area?", .reply = esora_4},
    {.number = 5, .shown = "Are there guilds I can join nearby?", .reply = esora_5},
    {.number = 6, .shown = "Buy items.", .after = After::shop},
    {.number = 7, .shown = "Sell items.", .reply = esora_sell, .after = After::leaves},
};
// The third argument names the goods behind question 6, the one row of the table that opens a
// shop. All of this is put together at compile time, so nothing has to be set up before the first
// talk.
constexpr DialogueMenu esora_menu = village_menu(esora_questions, esora_puzzled, "esora_store_menu");

constexpr Piece alysi_1[] = {{"la", "The storekeeper smiles: "},
                             {"lb",
                              "Quiet farming life, mostly. A good catch this week. Some\n"
                              "travellers saw a strange glow out on the lake at night.\n"}};
constexpr Piece alysi_2[] = {
    {"la", "The storekeeper replies: "},
    {"lb",
     "A large freshwater lake, fertile fields, farms and orchards.\n"
     "There's a dangerous swamp to the south west that few have explored. The lake to the west\n"
     "gives us fish and reeds.\n"}};
constexpr Piece alysi_3[] = {{"la", "The storekeeper shrugs: "},
                             {"lb",
                              "Words of power are rare here. You'll find proper instruction in a\n"
                              "mages' hall in Tenate or Orlan.\n"}};
// Sends the player elsewhere for contracts, to the elder or to Tenate. It is talk only: no quest
// is started or recorded by choosing the question, here or in the other stores.
constexpr Piece alysi_4[] = {
    {"la", "The storekeeper shakes his head: "},
    {"lb",
     "It's peaceful here, odd jobs only. Formal contracts and\n"
     "monster bounties come from the village elder, or from Tenate, where the guild notices go\n"
     "up.\n"}};
constexpr Piece alysi_5[] = {{"la", "The storekeeper says: "},
                             {"lb",
                              "No guild halls here. The nearest are in Tenate to the east,\n"
                              "fighters, traders and mages.\n"}};
// Lists the goods in words only; nothing in this reply limits what "sell <item>" accepts. A change
// in what the store buys has to be made there and repeated in this sentence.
constexpr Piece alysi_sell[] = {{"la", "The storekeeper nods: "},
                                {"lb", "I buy farm produce, fish, simple tools and common village goods.\n"},
                                {"e", "Hold the item you want to sell and type "},
                                {"y", "sell <item>"},
                                {"e", ".\n"}};
constexpr Piece alysi_puzzled[] = {{"la", "The storekeeper frowns: "},
                                   {"lb", "I don't follow. Ask clearly or type "},
                                   {"y", "back"},
                                   {"lb", " to leave.\n"}};
// The replies are tied to their questions by name, so a reply can be reworded freely, while a
// reply moved to another question needs only its row changed. The first question names the village
// and must be altered when the table is copied for a new store.
constexpr Question alysi_questions[] = {
    {.number = 1, .shown = "Anything interesting going on around Alysi?", .reply = alysi_1},
    {.number = 2, .shown = "Can you tell me anything about the local land?", .reply = alysi_2},
    {.number = 3, .shown = "Have you heard of any words of power?", .reply = alysi_3},
    {.number = 4, .shown = "Know of any quests in the area?", .reply = alysi_4},
    {.number = 5, .shown = "Are there guilds I can join nearby?", .reply = alysi_5},
    {.number = 6, .shown = "Buy items.", .after = After::shop},
    {.number = 7, .shown = "Sell items.", .reply = alysi_sell, .after = After::leaves},
};
// Pairs Alysi's own questions with Alysi's own puzzled text. The arguments of neighbouring stores
// have the same types, so a name left over from copying would compile and show the wrong village's
// words.
constexpr DialogueMenu alysi_menu = village_menu(alysi_questions, alysi_puzzled, "alysi_store_menu");

constexpr Piece yarom_1[] = {
    {"la", "The storekeeper smiles: "},
    {"lb",
     "A merchant sloop came in with salted fish and trinkets, the\n"
     "seaweed harvest was good, and someone netted something strange off the northern shoal.\n"}};
constexpr Piece yarom_2[] = {{"la", "The storekeeper replies: "},
                             {"lb",
                              "Coast and cliffs, a busy quay, and good arable land inland. A few\n"
                              "farms come up for sale now and then.\n"}};
constexpr Piece yarom_3[] = {{"la", "The storekeeper shrugs: "},
                             {"lb",
                              "Only sayings you hear on the quay. For real study you'd need a\n"
                              "mages' hall in a larger town, like Orlan.\n"}};
// Tenate and Orlan give this same answer, but each has its own copy, so news of a quest added here
// stays in Yarom.
constexpr Piece yarom_4[] = {{"la", "The storekeeper strokes his chin: "},
                             {"lb", "Nothing that I've heard of lately.\n"}};
constexpr Piece yarom_5[] = {{"la", "The storekeeper says: "},
                             {"lb",
                              "No guild halls here. Travel to Orlan or Tenate. There's always\n"
                              "sailors' work at the harbour though.\n"}};
// The wish to buy and the instruction share one sentence here, so the "lb" piece runs right up to
// the command and ends in a blank; without that blank "type" and "sell" would touch.
constexpr Piece yarom_sell[] = {{"la", "The storekeeper nods: "},
                                {"lb", "I'll buy fresh fish, preserved seafoods, nets, farm produce,\n"},
                                {"lb", "and common coastal trade goods. Hold the item you want to sell and type "},
                                {"y", "sell <item>"},
                                {"e", ".\n"}};
constexpr Piece yarom_puzzled[] = {{"la", "The storekeeper frowns: "},
                                   {"lb", "I don't follow. Ask clearly or type "},
                                   {"y", "back"},
                                   {"lb", " to leave.\n"}};
// Row 7 needs both its fields: the reply tells the player how to sell, and After::leaves ends the
// talk so that the command can be given. Row 6 needs only its step.
constexpr Question yarom_questions[] = {
    {.number = 1, .shown = "Anything interesting going on around Yarom?", .reply = yarom_1},
    {.number = 2, .shown = "Can you tell me anything about the local land?", .reply = yarom_2},
    {.number = 3, .shown = "Have you heard of any words of power?", .reply = yarom_3},
    {.number = 4, .shown = "Know of any quests in the area?", .reply = yarom_4},
    {.number = 5, .shown = "Are there guilds I can join nearby?", .reply = yarom_5},
    {.number = 6, .shown = "Buy items.", .after = After::shop},
    {.number = 7, .shown = "Sell items.", .reply = yarom_sell, .after = After::leaves},
};
// Relies on the default for the trailer, so nothing is added after Yarom's questions.
constexpr DialogueMenu yarom_menu = village_menu(yarom_questions, yarom_puzzled, "yarom_store_menu");

constexpr Piece dengin_1[] = {{"la", "The storekeeper nods: "},
                              {"lb",
                               "The miners and smiths keep busy. A prospector came in yesterday\n"
                               "telling of a new vein on the western slope.\n"}};
// The warnings about the old workings and about stamina are advice in text; nothing is checked or
// changed when they are read.
constexpr Piece dengin_2[] = {
    {"la", "The storekeeper replies: "},
    {"lb",
     "We're high on the mountainside, thin air and bare rock. There\n"
     "are old dwarven workings in the mountain to the west. Watch your step in there, and your\n"
     "stamina.\n"}};
constexpr Piece dengin_3[] = {{"la", "The storekeeper mutters: "},
                              {"lb",
                               "Words of power travel slowly up here. The nearest scholar is in\n"
                               "Orlan.\n"}};
constexpr Piece dengin_4[] = {
    {"la", "The storekeeper strokes his chin: "},
    {"lb",
     "There are monster killing quests available.\nKilling and clearing the local mines for the miners. Go and visit the village elder to find out more.\n"}};
constexpr Piece dengin_5[] = {{"la", "The storekeeper says: "},
                              {"lb",
                               "No guild halls up here. The nearest guilds are in Orlan and Tenate,\n"
                               "to the east.\n"}};
constexpr Piece dengin_sell[] = {{"la", "The storekeeper nods: "},
                                 {"lb", "I can buy ores, gems, simple tools and common mountain goods.\n"},
                                 {"e", "Hold the item you want to sell and type "},
                                 {"y", "sell <item>"},
                                 {"e", ".\n"}};
constexpr Piece dengin_puzzled[] = {{"la", "The storekeeper frowns: "},
                                    {"lb", "I don't follow. Ask clearly or type "},
                                    {"y", "back"},
                                    {"lb", " to leave.\n"}};
// Row 6 opens the shop from within the talk, while the trailer below also tells of "buy items" as
// a command outside it. The two ways stand side by side, so a change to one should be weighed
// against the wording of the other.
constexpr Question dengin_questions[] = {
    {.number = 1, .shown = "Anything interesting going on around Dengin?", .reply = dengin_1},
    {.number = 2, .shown = "Can you tell me anything about the local land?", .reply = dengin_2},
    {.number = 3, .shown = "Have you heard of any words of power?", .reply = dengin_3},
    {.number = 4, .shown = "Know of any quests in the area?", .reply = dengin_4},
    {.number = 5, .shown = "Are there guilds I can join nearby?", .reply = dengin_5},
    {.number = 6, .shown = "Buy items.", .after = After::shop},
    {.number = 7, .shown = "Sell items.", .reply = dengin_sell, .after = After::leaves},
};
// Goes in as after_questions and not as a reply, so it belongs to no question number. It says to
// leave the dialogue first because both commands are typed outside it.
constexpr Piece dengin_trailer[] = {{"", "Exit this dialogue and type "},
                                    {"y", "buy items"},
                                    {"", " or "},
                                    {"y", "sell <item>"},
                                    {"", " to buy or sell an item.\n"}};
// The one call with a fourth argument. Leaving it out would still compile, as the default is an
// empty trailer, and Dengin's hint would silently vanish.
constexpr DialogueMenu dengin_menu =
    village_menu(dengin_questions, dengin_puzzled, "dengin_store_menu", dengin_trailer);

// The news is fixed text: "due tomorrow" reads the same on every visit, whatever the day in the
// game.
constexpr Piece tenate_1[] = {
    {"la", "The storekeeper leans in and says: "},
    {"lb",
     "The armourer has a commission for a visiting captain.\n"
     "A caravansary from the north is due tomorrow. And there are more bandits on the southern\n"
     "road.\n"}};
constexpr Piece tenate_2[] = {{"la", "The storekeeper smiles: "},
                              {"lb",
                               "A bustling market town on the plains. Grain and livestock, a\n"
                               "renowned armoury, and smiths and merchants of every sort.\n"}};
constexpr Piece tenate_3[] = {{"la", "The storekeeper lowers his voice: "},
                              {"lb",
                               "Power words come with the travelling mages. Seek the\n"
                               "mages' guildhall, or the scholar near the east gate.\n"}};
constexpr Piece tenate_4[] = {{"la", "The storekeeper strokes his chin: "},
                              {"lb", "Nothing that I've heard of lately.\n"}};
constexpr Piece tenate_5[] = {{"la", "The storekeeper replies: "},
                              {"lb",
                               "Fighters, mages, clerics and traders, and there's talk of a\n"
                               "thieves' network in the sewers. The guild halls are on the north side of town.\n"}};
constexpr Piece tenate_sell[] = {{"la", "The storekeeper nods: "},
                                 {"lb", "I can buy common goods, trade supplies and basic armour. \n"},
                                 {"e", "Hold the item you want to sell in either of your hands and type "},
                                 {"y", "sell <item>"},
                                 {"e", ".\n"}};
constexpr Piece tenate_puzzled[] = {{"la", "The storekeeper frowns: "},
                                    {"lb", "I don't follow. Ask clearly or type "},
                                    {"y", "back"},
                                    {"lb", " to leave.\n"}};
// The first two questions ask for news and about the town, where the village tables ask what is
// going on and about the land. The wording of 3 to 7 matches the villages, so a change meant for
// every store has to be made in each table.
constexpr Question tenate_questions[] = {
    {.number = 1, .shown = "Can you tell me about the latest news?", .reply = tenate_1},
    {.number = 2, .shown = "Can you tell me anything about the town?", .reply = tenate_2},
    {.number = 3, .shown = "Have you heard of any words of power?", .reply = tenate_3},
    {.number = 4, .shown = "Know of any quests in the area?", .reply = tenate_4},
    {.number = 5, .shown = "Are there guilds I can join nearby?", .reply = tenate_5},
    {.number = 6, .shown = "Buy items.", .after = After::shop},
    {.number = 7, .shown = "Sell items.", .reply = tenate_sell, .after = After::leaves},
};
// Although Tenate is a town, it uses the village builder, and so treats a misheard line just as
// the villages do.
constexpr DialogueMenu tenate_menu = village_menu(tenate_questions, tenate_puzzled, "tenate_store_menu");

constexpr Piece orlan_1[] = {{"la", "The storekeeper nods and says: "},
                             {"lb",
                              "A busy harbour this week. Traders from the southern isles,\n"
                              "a merchant convoy due, more patrols on the docks and pickpockets about.\n"}};
constexpr Piece orlan_2[] = {{"la", "The storekeeper smiles: "},
                             {"lb",
                              "A thriving port, with stables, taverns and specialist shops. Mind\n"
                              "the cutpurses in the markets.\n"}};
constexpr Piece orlan_3[] = {{"la", "The storekeeper shrugs: "},
                             {"lb",
                              "Words that bend the wind and tide, they say. Try the mages'\n"
                              "quarter or the harbour sage. Power has a price, mind.\n"}};
constexpr Piece orlan_4[] = {{"la", "The storekeeper strokes his chin: "},
                             {"lb", "Nothing that I've heard of lately.\n"}};
// Offers to point out the traders' office, but no question follows it up; a player who wants to go
// there has to leave the talk and look for it.
constexpr Piece orlan_5[] = {{"la", "The storekeeper replies: "},
                             {"lb",
                              "Many guilds here, fighters, clerics, traders and mages. Ask at\n"
                              "the relevant hall. I can point you to the traders' office if you like.\n"}};
constexpr Piece orlan_sell[] = {
    {"la", "The storekeeper nods: "},
    {"lb", "Alright, what have you got for me? I will buy common goods, tools and trinkets.\n"},
    {"e", "Hold the item you want to sell in either of your hands and type "},
    {"y", "sell <item>"},
    {"e", ".\n"}};
constexpr Piece orlan_puzzled[] = {{"la", "The storekeeper frowns: "},
                                   {"lb", "I'm not sure what you mean. Ask clearly or type "},
                                   {"y", "back"},
                                   {"lb", " to leave.\n"}};
// Opens with a request where Tenate's table has a question. The shown text is only a label, and
// the row is told apart from the others by its number.
constexpr Question orlan_questions[] = {
    {.number = 1, .shown = "Tell me about the latest news.", .reply = orlan_1},
    {.number = 2, .shown = "Can you tell me anything about the town?", .reply = orlan_2},
    {.number = 3, .shown = "Have you heard of any words of power?", .reply = orlan_3},
    {.number = 4, .shown = "Know of any quests in the area?", .reply = orlan_4},
    {.number = 5, .shown = "Are there guilds I can join nearby?", .reply = orlan_5},
    {.number = 6, .shown = "Buy items.", .after = After::shop},
    {.number = 7, .shown = "Sell items.", .reply = orlan_sell, .after = After::leaves},
};
constexpr DialogueMenu orlan_menu = village_menu(orlan_questions, orlan_puzzled, "tenate_store_menu");

// Joins a room to its menu and its parting words, so talk_to_storekeeper() needs no branch of its
// own for each store.
struct StoreRow {
  // Must equal world.location to the letter, including Orlan's "inside dingo's general goods",
  // which does not follow the "inside general store" pattern of the other rows.
  std::string_view room;
  // Points at a constant that lives as long as the program, so the table stays small and nothing
  // has to be released. It is followed without a null check, so each row needs a menu.
  const DialogueMenu* menu;
  // Begins with a blank because it is printed directly after the colon, as in "The storekeeper
  // nods at you: Safe roads ahead."
  std::string_view farewell;
};

// Tested top to bottom; the Thornwick store is reached by its own row of the command chain.
constexpr StoreRow store_rows[] = {
    {"esu trading post - inside general store", &esu_menu, " Come back anytime."},
    {"esora village - inside general store", &esora_menu, " Farewell, wanderer."},
    {"alysi village - inside general store", &alysi_menu, " Good luck out there."},
    {"yarom village - inside general store", &yarom_menu, " Take care, traveller."},
    {"dengin village - inside general store", &dengin_menu, " Until we meet again."},
    {"town of tenate - inside general store", &tenate_menu, " May your purse stay heavy."},
    {"town of orlan - inside dingo's general goods", &orlan_menu, " Safe roads ahead."},
};

void talk_to_storekeeper() {
  // Stands before the search, so the 5 seconds are charged for any talk that gets this far,
  // including one in a room where no storekeeper is found.
  add_command_cost({5, Unit::seconds, Timing::in_handler});
  for (const StoreRow& row : store_rows) {
    // Passes over rows until the room fits: in Orlan the first six are skipped and the seventh is
    // played.
    if (world.location != row.room) continue;
    // Comes back only when the talk is over, so the farewell below is the last thing the player
    // reads.
    run_dialogue(*row.menu);
    print(dye_light_aqua("The storekeeper nods at you:"), row.farewell, "\n");
    // Without this return the loop would run out after the talk and the line about no storekeeper
    // would follow the farewell.
    return;
  }
  print(dye_light_aqua("There is no storekeeper here."), "\n");
}

// The Thornwick store is missing from store_rows, and talk_to_storekeeper() would claim there that
// no storekeeper is present. This test is what ties Drogan's row to his room.
bool in_thornwick_store() { return world.location == "inside general store thornwick"; }

// Goes through the public function and not straight to drogan_menu, so the command and any other
// caller get the same talk. No farewell is added, unlike in the other stores.
RowResult drogan_row(const ChainMatch&) {
  talk_storekeeper_thornwick();
  return RowResult::done;
}

// Reports the row as done even when no storekeeper was found, because the player has by then been
// told so.
RowResult storekeeper_row(const ChainMatch&) {
  talk_to_storekeeper();
  return RowResult::done;
}

const CommandBinding bind_drogan("talk_to_storekeeper_100", drogan_row, in_thornwick_store);
// Needs no room test: the handler looks the room up itself and has an answer ready when nothing
// fits.
const CommandBinding bind_storekeeper("talk_to_storekeeper_158", storekeeper_row);

}  // namespace

// Stands outside the unnamed namespace so that other files can call it, yet it can still use
// drogan_menu, which is visible throughout this file.
void talk_storekeeper_thornwick() { run_dialogue(drogan_menu); }
