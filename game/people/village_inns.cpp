// The innkeepers of the trading post, the villages and the towns: their menus and answers.
#include "people/dialogue.h"
#include "people/inn_menus.h"

namespace {

// Builds the menu for the six inns below that have a shop; the trading post fills in its own at
// the end of the file. Heading, instruction and Misheard::pardon are the same for each, so a
// change here reaches all six. The span does not own the questions, and the string_view does not
// own the shop name: pass arrays and literals with static storage, as the callers do, because a
// local array would be gone while the menu still pointed at it.
constexpr DialogueMenu village_menu(std::span<const Question> questions, Pieces puzzled, std::string_view shop_menu) {
  return {.heading = innkeeper_heading,
          .questions = questions,
          .instruction = instruction_with_back,
          .misheard = Misheard::pardon,
          .not_understood = puzzled,
          .shop_menu = shop_menu};
}

// The trading post: answers to its first four questions only; the others end the talk like any other answer.
constexpr Piece esu_1[] = {
    {"la", "The innkeeper leans on the bar, his voice gruff"},
    {"",
     ": Esu sits at the\n"
     "crossroads of the Thornwick Woods and the capital, between the\n"
     "trade routes of Orlan and Tenate. A hub, with fair prices for\n"
     "those journeying through the region. You can get caravan rides here to Orlan, Tenate or all\n"
     "the way to Thornwick village itself.\n"}};
// Line breaks are placed by hand and allow for the lead sentence, which shares the first output
// line. Read end to end, the lead is 48 characters and the text up to the first break is 40,
// giving 88, while the next line is 87. Lengthen the lead and the first break has to move. The
// legend is told here because option 5, which asks about that same night, has no reply at this
// inn.
constexpr Piece esu_2[] = {{"la", "The innkeeper strokes his beard, deep in thought"},
                           {"",
                            ": Centuries ago this was a rest stop for\n"
                            "traders. It's weathered wars and disasters since. Its best known legend is the Night of\n"
                            "Brisvanes, when every clock in the trading post stopped at once. A sign from the gods,\n"
                            "some say, or a sorcerer's work.\n"}};
// At this inn the lead has no closing colon; the colon and space open the second piece instead, so
// they take that piece's tag. The later inns keep the colon in the lead. Moving text from one
// style to the other without adjusting this gives a doubled or missing colon.
constexpr Piece esu_3[] = {
    {"la", "The innkeeper gestures around the trading post"},
    {"",
     ": Few buildings, but sturdy. The inn, the\n"
     "blacksmith's shop and the general store. The watchtower at the centre keeps a lookout for\n"
     "travellers and threats alike.\n"}};
// The last of the four answers written for the trading post. As in the other answers, the closing
// newline is part of the text.
constexpr Piece esu_4[] = {
    {"la", "The innkeeper's expression turns somber"},
    {"",
     ": A traveller once vanished from the trading post.\n"
     "Taken by the spirits that guard the cemetery, or gone off in the night. His name is still\n"
     "whispered here.\n"}};

// Rows come in three kinds. Options 1 to 4 carry a reply and leave the after field at its default.
// Options 5 to 8 carry After::leaves and no reply. Option 9 carries the hint shared by all seven
// inns and, like the first four, sets no after. Numbers are written out, not taken from the
// position in the array, so inserting a row means renumbering by hand.
constexpr Question esu_questions[] = {
    {.number = 1, .shown = "Tell me about Esu Trading Post?", .reply = esu_1},
    {.number = 2, .shown = "What's the history story behind this place?", .reply = esu_2},
    {.number = 3, .shown = "What can you tell me about the buildings here?", .reply = esu_3},
    {.number = 4, .shown = "Any stories about the cemetery?", .reply = esu_4},
    {.number = 5, .shown = "Have you heard of the Night of Brisvanes?", .after = After::leaves},
    {.number = 6, .shown = "Who runs this Trading Post?", .after = After::leaves},
    {.number = 7, .shown = "Buy items.", .after = After::leaves},
    {.number = 8, .shown = "Sell items.", .after = After::leaves},
    {.number = 9, .shown = "Rent a room.", .also = {"rent a room"}, .reply = rent_a_room_hint},
};

// Here the first two pieces split the narration from the spoken words, with the tag la on one and
// lb on the other. Neighbouring string literals are joined by the compiler with nothing between
// them, so each one needs its own newline or space at the end.
constexpr Piece esora_1[] = {
    {"la", "The innkeeper leans on the bar, his voice warm: "},
    {"lb",
     "Esora's a small village, and a fertile\n"
     "one, sat by a broad freshwater lake. We farm, we fish and we weave. Come market day the\n"
     "boats are out and the square is full.\n"}};
// The opening "It" relies on the wording of option 2, which asks about "this place". Reword the
// question and this answer may no longer make sense.
constexpr Piece esora_2[] = {
    {"la", "The innkeeper strokes his chin: "},
    {"lb",
     "It started as farmsteads and fishing huts that grew\n"
     "together round the quay. We've had floods, old raids and hard winters, and festivals by\n"
     "the shore to make up for them.\n"}};
// The weavers' hall and the market square match the trades and market day named in the first
// answer, so keep these texts in step when the village changes.
constexpr Piece esora_3[] = {
    {"la", "The innkeeper gestures about the street: "},
    {"lb",
     "Steep roofed timber houses, smokehouses and boat\n"
     "sheds on the quay, a market square and a weavers' hall. The inn and the general store are\n"
     "busiest on market day.\n"}};
// The innkeeper's words start on the lead's line, which is why the first literal is shorter than
// the one after it.
constexpr Piece esora_4[] = {{"la", "The innkeeper's voice grows soft: "},
                             {"lb",
                              "The cemetery sits on a rise above the lake. The\n"
                              "boatmen's graves are marked with braided reeds and little wooden fish. Some say a bell\n"
                              "rings out there on foggy nights.\n"}};
// The night itself is not named here: "Tales of it" points back to option 5, the one place in this
// conversation where the name appears.
constexpr Piece esora_5[] = {{"la", "The innkeeper frowns: "},
                             {"lb",
                              "Tales of it reached the lake. Odd freight on the boats, watches that\n"
                              "stopped dead. Folk here prefer not to dwell on it.\n"}};
// The merchants meet "at the store", which fits this village having a store menu of its own for
// option 7.
constexpr Piece esora_6[] = {{"la", "The innkeeper answers: "},
                             {"lb",
                              "A quaymaster and a council of elders run the market days. The\n"
                              "merchants meet at the store for larger matters.\n"}};
// Split into five pieces so that the command to type has a tag of its own, y, apart from the words
// around it. The angle brackets mark the part the player replaces. The goods listed are plain
// text: changing them here alters no rule about what can be sold.
constexpr Piece esora_sell[] = {{"la", "The innkeeper nods: "},
                                {"lb", "I buy preserved fish, simple nets and common village goods.\n"},
                                {"e", "Hold the item you want to sell in one of your hands and type "},
                                {"y", "sell <item>"},
                                {"e", ".\n"}};
// Passed to village_menu as the not_understood text. Spacing is held inside the pieces: "type "
// ends with a blank and " to leave." begins with one, so that the whole reads "type back to
// leave." Trimming either would run the words together.
constexpr Piece esora_puzzled[] = {{"la", "The innkeeper looks puzzled: "},
                                   {"lb", "Speak plainly, traveller. Use one of the numbered options or type "},
                                   {"y", "back"},
                                   {"lb", " to leave.\n"}};
// Option 7 has no reply and sets After::shop, which goes with the shop_menu name given to
// village_menu below. Option 8 is answered with text alone, telling the player which command to
// use. Option 9 also lists a lower case phrase without the full stop shown on screen, the one row
// here with a second wording.
constexpr Question esora_questions[] = {
    {.number = 1, .shown = "Tell me about Esora Village?", .reply = esora_1},
    {.number = 2, .shown = "What's the history story behind this place?", .reply = esora_2},
    {.number = 3, .shown = "What can you tell me about the buildings here?", .reply = esora_3},
    {.number = 4, .shown = "Any stories about the cemetery?", .reply = esora_4},
    {.number = 5, .shown = "Have you heard of the Night of Brisvanes?", .reply = esora_5},
    {.number = 6, .shown = "Who runs this Trading Post?", .reply = esora_6},
    {.number = 7, .shown = "Buy items.", .after = After::shop},
    {.number = 8, .shown = "Sell items.", .reply = esora_sell},
    {.number = 9, .shown = "Rent a room.", .also = {"rent a room"}, .reply = rent_a_room_hint},
};
// The store is given by name in a string, so a misspelling still compiles. The question table and
// the puzzled text must be defined above this line, since a constexpr value can only be built from
// what is already declared.
constexpr DialogueMenu esora_menu = village_menu(esora_questions, esora_puzzled, "esora_store_menu");

// This village's innkeeper is "their" throughout the leads, where Esora's is "his". Keep to one
// form within an inn when adding answers.
constexpr Piece alysi_1[] = {{"la", "The innkeeper smiles softly: "},
                             {"lb",
                              "Alysi is a quiet lakeside village. We live by the fisheries\n"
                              "and the reed weavers, and our cured fish and woven goods travel far.\n"}};
constexpr Piece alysi_2[] = {
    {"la", "The innkeeper strokes their chin: "},
    {"lb",
     "It began as a fishing hamlet and grew with the lake\n"
     "trade. Floods and old raids came and went, and we kept our festivals through all of it.\n"}};
// Much of this matches the Esora answer about buildings, but the two are separate texts, so an
// edit to one leaves the other as it was.
constexpr Piece alysi_3[] = {
    {"la", "The innkeeper gestures around: "},
    {"lb",
     "Steep roofed timber houses, smokehouses and boat sheds, a\n"
     "market square and a weavers' hall. This inn is one of the bigger buildings in the village.\n"}};
constexpr Piece alysi_4[] = {
    {"la", "The innkeeper's voice softens: "},
    {"lb",
     "The cemetery lies on a gentle rise above the lake. A\n"
     "distant bell tolls there for sailors lost, and folk leave carved fish and braided reeds as\n"
     "tokens.\n"}};
// Like the Esora answer, this speaks of "tales" without saying of what, and depends on option 5 to
// name the night.
constexpr Piece alysi_5[] = {{"la", "The innkeeper shakes their head: "},
                             {"lb",
                              "Tales reached our shores, odd freight and stopped\n"
                              "watches. Folk here trust the lake more than any clock.\n"}};
// The first sentence has no verb because it directly answers "Who runs", so the option has to stay
// a question of that form.
constexpr Piece alysi_6[] = {{"la", "The innkeeper answers: "},
                             {"lb",
                              "The quaymaster and a council of elders. The merchants meet at the\n"
                              "store on market days to set the prices.\n"}};
// The line about goods ends in a newline, so the typing instruction starts on a fresh line and can
// be changed without touching the goods.
constexpr Piece alysi_sell[] = {{"la", "The innkeeper nods: "},
                                {"lb", "I buy preserved fish, nets, reedwork and common village goods.\n"},
                                {"e", "Hold the item you want to sell in one of your hands and type "},
                                {"y", "sell <item>"},
                                {"e", ".\n"}};
constexpr Piece alysi_puzzled[] = {{"la", "The innkeeper looks puzzled: "},
                                   {"lb", "Speak plainly, traveller. Use one of the numbered options or type "},
                                   {"y", "back"},
                                   {"lb", " to leave.\n"}};
// Each reply belongs to its row by name alone. A row copied from another village would compile
// with that village's answer still in it, so check the prefix of every reply when adding a table.
constexpr Question alysi_questions[] = {
    {.number = 1, .shown = "Tell me about Alysi Village?", .reply = alysi_1},
    {.number = 2, .shown = "What's the history story behind this place?", .reply = alysi_2},
    {.number = 3, .shown = "What can you tell me about the buildings here?", .reply = alysi_3},
    {.number = 4, .shown = "Any stories about the cemetery?", .reply = alysi_4},
    {.number = 5, .shown = "Have you heard of the Night of Brisvanes?", .reply = alysi_5},
    {.number = 6, .shown = "Who runs this Trading Post?", .reply = alysi_6},
    {.number = 7, .shown = "Buy items.", .after = After::shop},
    {.number = 8, .shown = "Sell items.", .reply = alysi_sell},
    {.number = 9, .shown = "Rent a room.", .also = {"rent a room"}, .reply = rent_a_room_hint},
};
constexpr DialogueMenu alysi_menu = village_menu(alysi_questions, alysi_puzzled, "alysi_store_menu");

// The lead is 48 characters with its trailing space and the speech before the first break is 41,
// making a line of 89.
constexpr Piece yarom_1[] = {
    {"la", "The innkeeper smiles and gestures to the shore: "},
    {"lb",
     "Yarom is a small coastal village. We live\n"
     "by fishing and the seaweed harvest. Watch the quay at dawn, it's a sight. We have inns,\n"
     "fishmongers and traders enough.\n"}};
constexpr Piece yarom_2[] = {
    {"la", "The innkeeper strokes their chin: "},
    {"lb",
     "Fisher huts at first, and it grew as the caravans took\n"
     "to the coast road. Storms and pirates we've had, and a merchant sloop that vanished, if\n"
     "you believe the lighthouse keeper.\n"}};
constexpr Piece yarom_3[] = {{"la", "The innkeeper gestures about the village: "},
                             {"lb",
                              "Timber houses, cold store huts for the fish, a\n"
                              "shipwright's yard, a watchtower by the quay, and a market when it's market day.\n"}};
constexpr Piece yarom_4[] = {
    {"la", "The innkeeper's voice softens: "},
    {"lb",
     "The cemetery is up on the cliffs. Folk leave trinkets for\n"
     "lost kin. There's a ghostly bell in the fog, and a captain who never made port, so they\n"
     "say.\n"}};
// "Clocks broke" agrees with the trading post's account of clocks stopping at once. Each inn tells
// the same event from its own side, so a change to the legend has to be carried through all of
// them.
constexpr Piece yarom_5[] = {{"la", "The innkeeper frowns: "},
                             {"lb",
                              "Clocks broke and the tides went strange. Time shifted at sea, and\n"
                              "odd freight washed ashore for weeks after.\n"}};
constexpr Piece yarom_6[] = {{"la", "The innkeeper answers: "},
                             {"lb",
                              "The quaymaster and a council of merchants. They meet at the store\n"
                              "on market day.\n"}};
// The break falls inside the instruction here: the first line ends at "want to sell" and the next
// reads "and type sell <item> while it's in your hand." Replacing the goods alone is fine, but
// dropping that newline joins both lines into one.
constexpr Piece yarom_sell[] = {
    {"la", "The innkeeper nods: "},
    {"lb", "I buy preserved fish, nets, and common coastal goods. Hold the item you want to sell\n"},
    {"e", "and type "},
    {"y", "sell <item>"},
    {"e", " while it's in your hand.\n"}};
constexpr Piece yarom_puzzled[] = {{"la", "The innkeeper looks puzzled: "},
                                   {"lb", "Speak plainly, traveller. Use one of the numbered options or type "},
                                   {"y", "back"},
                                   {"lb", " to leave.\n"}};
// The row order and numbers match the Esora and Alysi tables, so the same number asks about the
// same subject in all three villages.
constexpr Question yarom_questions[] = {
    {.number = 1, .shown = "Tell me about Yarom Village?", .reply = yarom_1},
    {.number = 2, .shown = "What's the history story behind this place?", .reply = yarom_2},
    {.number = 3, .shown = "What can you tell me about the buildings here?", .reply = yarom_3},
    {.number = 4, .shown = "Any stories about the cemetery?", .reply = yarom_4},
    {.number = 5, .shown = "Have you heard of the Night of Brisvanes?", .reply = yarom_5},
    {.number = 6, .shown = "Who runs this Trading Post?", .reply = yarom_6},
    {.number = 7, .shown = "Buy items.", .after = After::shop},
    {.number = 8, .shown = "Sell items.", .reply = yarom_sell},
    {.number = 9, .shown = "Rent a room.", .also = {"rent a room"}, .reply = rent_a_room_hint},
};
// Differs from the other village menus in its three arguments and nothing else.
constexpr DialogueMenu yarom_menu = village_menu(yarom_questions, yarom_puzzled, "yarom_store_menu");

// Dengin's six numbered answers put la on the speech, where Esora and its neighbours put it on the
// lead. Copying a piece from another village into these answers would therefore mix two styles.
constexpr Piece dengin_1[] = {
    {"", "The innkeeper leans on the bar, his voice gruff: "},
    {"la",
     "Dengin's an old dwarven settlement carved\n"
     "into the mountain. Stonework, smithing and ore, that's us. We trade metalwork and tools\n"
     "for coin or barter.\n"}};
constexpr Piece dengin_2[] = {{"", "The innkeeper strokes his beard: "},
                              {"la",
                               "A mining outpost that grew into a hold. Rockfalls, rival\n"
                               "claims and warbands, we've seen them all, and the anvils never stopped ringing.\n"}};
constexpr Piece dengin_3[] = {{"", "The innkeeper gestures around: "},
                              {"la",
                               "Halls carved from the bedrock, smithies, ore stores, and\n"
                               "the guildhall of the master smiths.\n"}};
// The option says "cemetery", but the dead here lie on ledges in the rock, in keeping with a
// settlement carved into the mountain. The answer covers that by explaining the custom first.
constexpr Piece dengin_4[] = {
    {"", "The innkeeper's voice lowers: "},
    {"la",
     "We bury our dead on ledges in the rock. An old miner's\n"
     "spirit watches over the main shaft. The children leave pebbles at his ledge for luck.\n"}};
constexpr Piece dengin_5[] = {{"", "The innkeeper frowns : "},
                              {"la",
                               "We felt it even in the stone. Echoes in the tunnels, tremors, word\n"
                               "of clocks stopping in distant towns. Some tunnels still don't sit right in time.\n"}};
constexpr Piece dengin_6[] = {{"", "The innkeeper answers: "},
                              {"la",
                               "The Foreman and the Guild Council of Masters. Official business\n"
                               "goes through the council room in the guildhall.\n"}};
// The selling and puzzled texts return to la for the lead and lb for the speech, unlike the
// numbered answers above them.
constexpr Piece dengin_sell[] = {
    {"la", "The innkeeper nods: "},
    {"lb", "I buy ores, minor gems and smithing supplies. Hold the item you want to sell\n"},
    {"e", "and type "},
    {"y", "sell <item>"},
    {"e", " while it's in your hand.\n"}};
constexpr Piece dengin_puzzled[] = {{"la", "The innkeeper looks puzzled: "},
                                    {"lb", "Speak plainly, traveller. Use one of the numbered options or type "},
                                    {"y", "back"},
                                    {"lb", " to leave.\n"}};
// Option 6 says "this village" here, and its answer names the Foreman and the Guild Council.
// Option texts are written out in each table, so wording can be fitted to one place without
// affecting the rest.
constexpr Question dengin_questions[] = {
    {.number = 1, .shown = "Tell me about Dengin Village?", .reply = dengin_1},
    {.number = 2, .shown = "What's the history story behind this place?", .reply = dengin_2},
    {.number = 3, .shown = "What can you tell me about the buildings here?", .reply = dengin_3},
    {.number = 4, .shown = "Any stories about the cemetery?", .reply = dengin_4},
    {.number = 5, .shown = "Have you heard of the Night of Brisvanes?", .reply = dengin_5},
    {.number = 6, .shown = "Who runs this village?", .reply = dengin_6},
    {.number = 7, .shown = "Buy items.", .after = After::shop},
    {.number = 8, .shown = "Sell items.", .reply = dengin_sell},
    {.number = 9, .shown = "Rent a room.", .also = {"rent a room"}, .reply = rent_a_room_hint},
};
constexpr DialogueMenu dengin_menu = village_menu(dengin_questions, dengin_puzzled, "dengin_store_menu");

// The first break comes after "its" because lead and speech reach 82 characters there, and adding
// " armourers" would make 92.
constexpr Piece tenate_1[] = {
    {"la", "The innkeeper smiles: "},
    {"lb",
     "Tenate's a bustling market town on the plains, known for its\n"
     "armourers and its caravan routes. A good place to find work, or rare goods if you've the\n"
     "coin.\n"}};
constexpr Piece tenate_2[] = {{"la", "The innkeeper replies: "},
                              {"lb",
                               "It was a crossroads once, and grew into a town of caravans and\n"
                               "craftsmen.\n"}};
constexpr Piece tenate_3[] = {{"la", "The innkeeper gestures about: "},
                              {"lb",
                               "Markets and inns, guildhalls for the smiths and traders,\n"
                               "warehouses, the armoury, stables and a caravanserai.\n"}};
// Answers a different question from the other inns: option 4 in this table asks for stories about
// the town, not the cemetery, so the text has no graves in it.
constexpr Piece tenate_4[] = {
    {"la", "The innkeeper leans in: "},
    {"lb",
     "There's a set of armour made for a captain who never came back for\n"
     "it. Caravans lost in winter storms. And a hidden cellar of curios under the market, if the\n"
     "stories are true.\n"}};
constexpr Piece tenate_5[] = {{"la", "The innkeeper nods: "},
                              {"lb",
                               "Time behaved strangely. Trade stopped dead, and strange freight\n"
                               "arrived the week after.\n"}};
// Two sentences, the first a bare list of who governs, which reads properly only after option 6
// has asked who runs the town.
constexpr Piece tenate_6[] = {{"la", "The innkeeper answers: "},
                              {"lb",
                               "The town council and a mayoral representative. The merchants' guild\n"
                               "hall is near the market square.\n"}};
constexpr Piece tenate_sell[] = {
    {"la", "The innkeeper nods: "},
    {"lb", "I buy common trade goods, provisions and reasonable curios brought in by caravans.\n"},
    {"e", "Hold the item you want to sell in either hand and type "},
    {"y", "sell <item>"},
    {"e", ".\n"}};
// Says "the options shown" where the villages say "numbered options"; the text belongs to this inn
// alone and can be reworded freely.
constexpr Piece tenate_puzzled[] = {{"la", "The innkeeper looks puzzled: "},
                                    {"lb", "Speak plainly traveller. Use one of the options shown or type "},
                                    {"y", "back"},
                                    {"lb", " to leave.\n"}};
// Options 4 and 6 are worded for a town. Keep each in step with its answer, as the two are linked
// by the reply name and nothing checks that they suit each other.
constexpr Question tenate_questions[] = {
    {.number = 1, .shown = "Tell me about town of Tenate?", .reply = tenate_1},
    {.number = 2, .shown = "What's the history story behind this place?", .reply = tenate_2},
    {.number = 3, .shown = "What can you tell me about the buildings here?", .reply = tenate_3},
    {.number = 4, .shown = "Any stories about the town?", .reply = tenate_4},
    {.number = 5, .shown = "Have you heard of the Night of Brisvanes?", .reply = tenate_5},
    {.number = 6, .shown = "Who runs this town?", .reply = tenate_6},
    {.number = 7, .shown = "Buy items.", .after = After::shop},
    {.number = 8, .shown = "Sell items.", .reply = tenate_sell},
    {.number = 9, .shown = "Rent a room.", .also = {"rent a room"}, .reply = rent_a_room_hint},
};
constexpr DialogueMenu tenate_menu = village_menu(tenate_questions, tenate_puzzled, "tenate_store_menu");

// With its lead, the first line comes to 85 characters at "markets of"; the next word would take
// it to 91.
constexpr Piece orlan_1[] = {
    {"la", "The innkeeper nods and speaks: "},
    {"lb",
     "Orlan is a bustling port town. A busy quay, markets of\n"
     "every kind and exotic goods from over the water. Work, news and rare goods, you'll find\n"
     "them all here.\n"}};
// A sentence fragment, complete only as an answer to option 2's question about the history.
constexpr Piece orlan_2[] = {{"la", "The innkeeper replies: "},
                             {"lb",
                              "A small harbour that grew into a major port through trade and\n"
                              "shipbuilding.\n"}};
constexpr Piece orlan_3[] = {{"la", "The innkeeper gestures around: "},
                             {"lb",
                              "Waterfront inns and taverns, warehouses, shipwright yards,\n"
                              "stalls and a watchtower. The guild halls are near the centre.\n"}};
constexpr Piece orlan_4[] = {{"la", "The innkeeper's voice softens: "},
                             {"lb",
                              "The cemetery is on the hill by a weathered chapel. On\n"
                              "stormy nights a watchman's lantern still glows up there.\n"}};
constexpr Piece orlan_5[] = {{"la", "The innkeeper frowns: "},
                             {"lb",
                              "Rumours of time going wrong. An omen, some say, or doors opened to\n"
                              "odd happenings.\n"}};
constexpr Piece orlan_6[] = {{"la", "The innkeeper answers: "},
                             {"lb",
                              "The local merchant guild and a clerk manage the trading post. The\n"
                              "guild representative is in the market square by day.\n"}};
// All the instruction around the command is tagged lb here, the same as the speech, while the
// other inns use e for most or all of it. The command itself keeps y, so it still stands apart.
constexpr Piece orlan_sell[] = {
    {"la", "The innkeeper nods: "},
    {"lb", "I buy common goods brought from the harbour and local produce. Hold the item\n"},
    {"lb", "you want to sell in either hand and type "},
    {"y", "sell <item>"},
    {"lb", " to sell it.\n"}};
constexpr Piece orlan_puzzled[] = {{"la", "The innkeeper looks puzzled: "},
                                   {"lb", "Speak plainly traveller. Use one of the options or type "},
                                   {"y", "back"},
                                   {"lb", " to leave.\n"}};
// Same nine numbers and the same division as the villages: replies for 1 to 6, After::shop for 7,
// and text alone for 8 and 9.
constexpr Question orlan_questions[] = {
    {.number = 1, .shown = "Tell me about the town of Orlan?", .reply = orlan_1},
    {.number = 2, .shown = "What's the history story behind this place?", .reply = orlan_2},
    {.number = 3, .shown = "What can you tell me about the buildings here?", .reply = orlan_3},
    {.number = 4, .shown = "Any stories about the cemetery?", .reply = orlan_4},
    {.number = 5, .shown = "Have you heard of the Night of Brisvanes?", .reply = orlan_5},
    {.number = 6, .shown = "Who runs this Trading Post?", .reply = orlan_6},
    {.number = 7, .shown = "Buy items.", .after = After::shop},
    {.number = 8, .shown = "Sell items.", .reply = orlan_sell},
    {.number = 9, .shown = "Rent a room.", .also = {"rent a room"}, .reply = rent_a_room_hint},
};
constexpr DialogueMenu orlan_menu = village_menu(orlan_questions, orlan_puzzled, "tenate_store_menu");

}  // namespace

// Filled in directly because village_menu would set Misheard::pardon and expects a puzzled text
// and a shop. This inn uses Misheard::ends and names neither, leaving those two fields at their
// defaults. No row in its table uses After::shop, so nothing there calls for a shop name.
// Designated initialisers must follow the order in which the struct declares its fields.
const DialogueMenu esu_inn_dialogue{.heading = innkeeper_heading,
                                    .questions = esu_questions,
                                    .instruction = instruction_with_back,
                                    .misheard = Misheard::ends};
// The menus above sit in an unnamed namespace and cannot be named from other source files, so
// these six copies are what the rest of the program can use. A const object at namespace scope is
// private to its file unless an extern declaration has been seen first, so each name must match
// its declaration in an included header.
const DialogueMenu esora_inn_dialogue = esora_menu;
// Copying the menu copies the span, not the questions: both objects refer to the same table.
const DialogueMenu alysi_inn_dialogue = alysi_menu;
const DialogueMenu yarom_inn_dialogue = yarom_menu;
const DialogueMenu dengin_inn_dialogue = dengin_menu;
const DialogueMenu tenate_inn_dialogue = tenate_menu;
const DialogueMenu orlan_inn_dialogue = orlan_menu;
