// The words of the townsfolk's chatter, kind by kind and area by area.
#include <array>

#include "people/chatter.h"

namespace {

using L = std::string_view;
using Z = std::string_view;

// Holds the words that townsfolk speak and ties each list of lines to the zones it is heard in.
// Zone names come first, then one array of lines per person and place; branches pair the two, and
// the kinds table gathers the branches under a command row and a record kind. All of it is
// constexpr data with static storage, so the spans handed out stay valid for the whole run. The
// speaker takes the first branch that contains the player's zone and draws one of its lines.
// Compile-time checks at the end guard the sizes.
constexpr std::array<Z, 1> thornwick{"thornwick village"};
// Covers the streets of the town. The speaker compares whole strings for equality, so the castle
// zones, which merely begin with these words, do not match this entry.
constexpr std::array<Z, 1> tenate{"town of tenate"};
// Seventeen branches name this array, the most of the single-zone arrays, because the two
// fishermen are heard in Orlan alone.
constexpr std::array<Z, 1> orlan{"town of orlan"};
// An array of one and not a plain string, because a branch takes a span of zones and the span
// needs an array with static storage behind it.
constexpr std::array<Z, 1> yarom{"yarom village"};
// Ten branches use this name: the seven villager and noble kinds and the three farmers. The shared
// lists further down spell it again, so renaming the zone takes three edits.
constexpr std::array<Z, 1> alysi{"alysi village"};
// The string has to be the exact value of world.zone, in lower case as here; a different spelling
// would leave ten branches silent without any error.
constexpr std::array<Z, 1> dengin{"dengin village"};
// Esora has neither guards nor merchants in the tables, so this zone is named by villagers, nobles
// and farmers, and reached besides through the two shared lists.
constexpr std::array<Z, 1> esora{"esora village"};
// The trading post belongs to everywhere but not to towns_and_villages. Beggars and priests use
// the shorter list, so their command prints no line here.
constexpr std::array<Z, 1> esu{"esu trading post"};
// Two zones in one array, so the halls and the dungeons share the same branch and the same lines;
// going down the stairs does not change what is said.
constexpr std::array<Z, 2> tenate_castle{"town of tenate - inside castle", "town of tenate - inside castle dungeons"};
// Built like the Tenate pair. Castle guards and the three servants are the kinds that name it; the
// street zone of Orlan is not included.
constexpr std::array<Z, 2> orlan_castle{"town of orlan - inside castle", "town of orlan - inside castle dungeons"};
// The eight open zones, for people whose words name no particular town. The castle zones are
// absent, so these kinds have nothing to say there. The extent of 8 has to grow with a new zone.
constexpr std::array<Z, 8> everywhere{"thornwick village", "yarom village",  "alysi village", "dengin village",
                                      "esora village",     "town of tenate", "town of orlan", "esu trading post"};
// The same zones as everywhere except the trading post, seven in place of eight. The order does
// not matter, since the speaker stops at the first equal name and no name is listed twice.
constexpr std::array<Z, 7> towns_and_villages{"town of tenate", "town of orlan",  "thornwick village", "yarom village",
                                              "alysi village",  "dengin village", "esora village"};

// Ten lines, chosen as the draw modulo ten: a draw of 37 leaves 7, the rats in the woods. The
// extent is fixed, so a string left out would compile and leave an empty view at the end.
constexpr std::array<L, 10> old_man_thornwick{
    "*leans on his stick* Mind the western woods, lad. Nowt good comes out o' there after dark.\n",
    "Me father built half the cottages here, and not one of 'em leaks. *taps his nose*\n",
    "*squints at you* Yer not from round here, are yer? Folk from away always walk too quick.\n",
    "Fifty years since the Night o' Brisvanes. Me joints creak like the old mill now.\n",
    "The clock tower's not moved a hair since that night. I wind me own watch by the sun.\n",
    "*lowers voice* Old Mara's grandad lost summat at the mill. She's not stopped grievin' it.\n",
    "Ale at the inn's gone up a copper. In my day yer got a pint and a pie for that.\n",
    "*spits* Rats the size o' dogs in them woods. Boss of 'em's bigger than a pig, they say.\n",
    "Elder Thane's a good sort. Stern, mind. Don't go wastin' his time with nonsense.\n",
    "*coughs* Cold by them gravestones up north. Colder than it's got any right to be.\n"};
// Each string ends in its own line break, because the speaker prints the entry as it stands and
// adds none. A draw of 52 leaves 2, the bowl of stew at the inn.
constexpr std::array<L, 10> old_woman_thornwick{
    "*adjusts her shawl* Come for the amber at the inn, have yer? Everyone does.\n",
    "Me hens have stopped layin' since the lights started in the woods. *tuts* Mark me words.\n",
    "*pats your arm* Yer look half starved, dear. Get yerself a bowl o' stew at the inn.\n",
    "Drogan at the store sells everythin' but what yer need, and charges double for it.\n",
    "*lowers voice* The priestess heals for a fair price. Better than any potion, I say.\n",
    "I remember when there were market stalls in the square. Busy as a hive, it were.\n",
    "*sniffs* That alchemist woman talks to her plants. Can't say I blame her, mind.\n",
    "Don't yer go pokin' about the old mill, it'll fall on yer head, it will.\n",
    "Me late husband swore he saw a cloaked man walk into the woods and never come back.\n",
    "*squints at the sky* Rain by nightfall. Me knees never lie.\n"};
// Adjacent literals join in C++, so a comma lost between two lines would fuse them and leave the
// tenth entry empty. The lines on the sword and on strangers return word for word in the seven
// later boys' lists.
constexpr std::array<L, 10> teenage_boy_thornwick{
    "*kicks a stone* Nothin' ever happens here. I'm goin' to the towns in the east one day.\n",
    "I dared Thom to go into the western woods. He came back white as milk. *grins*\n",
    "Mara lets me pump the bellows sometimes. One day I'll have me own forge.\n",
    "*whispers* There's a rat den out west. I seen the tracks, big as your hand.\n",
    "Ma says I'm not to talk to strangers. *shrugs* You don't look so strange.\n",
    "Have you got a sword? Can I hold it? *eyes your belt*\n",
    "Old Ernie at the inn plays dice. He always wins. Always.\n",
    "*points north* There's an old tower up there, all fallen down. I'm not scared of it.\n",
    "I can climb any tree in the village. Fastest too. *puffs out his chest*\n",
    "*yawns* Ma's got me hauling water all day. You don't need water hauled, do you?\n"};
// Narration and speech share one string, so the spoken words stand in escaped quotation marks; the
// villagers of Thornwick use asterisks for gestures instead. A draw of 48 leaves 8, the advice on
// mithril.
constexpr std::array<L, 10> town_guard_tenate{
    "He looks you up and down and says, \"Keep your blade sheathed inside the walls.\"\n",
    "\"Bandits on the southern road again,\" he grumbles, shifting his spear.\n",
    "\"The armourers here are the finest in the land. Worth every coin,\" he says proudly.\n",
    "He nods towards the market and says, \"Watch your purse. Quick hands about today.\"\n",
    "\"Caravan from the north is due tomorrow. Busy days ahead,\" he sighs.\n",
    "\"If you see trouble, shout for the watch. Don't go playing the hero,\" he warns.\n",
    "He yawns behind his gauntlet and mutters, \"Long shift. Longer than most.\"\n",
    "\"The castle's off limits unless you've business there,\" he states flatly.\n",
    "He stamps a foot and says, \"Did you know that Mithril weapons can do extra damage against the cursed undead?.\"\n",
    "\"Keep out of the sewers, stranger. Rats are the least of what's down there,\" he advises.\n"};
// A text of its own: none of the ten lines repeats one of the Tenate guard's with the town name
// changed. Edits in one list therefore need no twin in the other.
constexpr std::array<L, 10> town_guard_orlan{
    "\"Mind the docks after dark. Cutpurses everywhere,\" he warns.\n",
    "He squints at the harbour and says, \"Ships from the southern isles came in this morning.\"\n",
    "\"No brawling on the quay. I'll not tell you twice,\" he growls.\n",
    "\"More patrols on the docks this week. Someone's been nicking cargo,\" he grumbles.\n",
    "He taps his helmet and says, \"Salt air rusts everything. Even me.\"\n",
    "\"The Furby Inn serves a fair ale, if you can stand the sailors,\" he offers.\n",
    "\"Catacombs under the town are sealed for a reason. Leave them be,\" he says firmly.\n",
    "He leans on his halberd and says, \"Quiet day. I like quiet days.\"\n",
    "\"Merchant convoy's due any day now. Then the whole town goes mad,\" he sighs.\n",
    "\"Wanted posters are by the gate, if you're looking for honest work,\" he says with a smirk.\n"};
// The words assume night, but the command looks just at the room and the zone, so they can be
// heard at any hour at which the watchman stands in the player's room.
constexpr std::array<L, 10> watchman_tenate{
    "He lifts his lantern to your face and says, \"Out late, aren't you?\"\n",
    "\"All quiet so far. Let's keep it that way,\" he murmurs.\n",
    "\"Heard footsteps by the warehouses. Probably just cats,\" he says, not sounding sure.\n",
    "\"The gates are shut till dawn. No one in or out,\" he tells you.\n",
    "He rattles a door handle and says, \"Locked. Good. Folk get careless at night.\"\n",
    "\"Strange lights over the plains last week. Nobody'll talk about it,\" he mutters.\n",
    "\"If you're looking for the inn, it's the Silver Tankard, down that way,\" he points.\n",
    "He rubs his hands against the cold and grumbles, \"Never sign up for the night watch.\"\n",
    "\"Thieves work the dark hours. So do I,\" he says with a thin smile.\n",
    "\"Get yourself indoors, stranger. The night's no friend to anyone,\" he advises.\n"};
// The ten lines are written for the harbour town and share none with Tenate. A draw of 59 leaves
// 9, the last entry, and 60 starts again at 0 with the fog.
constexpr std::array<L, 10> watchman_orlan{
    "\"Fog's rolling in off the water. Keep close to the lamps,\" he warns.\n",
    "He swings his lantern towards the docks and says, \"Sailors are still drinking down there.\"\n",
    "\"We lock the pier gates at midnight. No business after that without a pass,\" he states, checking his keys.\n",
    "\"Something moved in the harbour last night. Too big for a seal,\" he mutters.\n",
    "\"Mind the steps by the quay. Slippery as eels at night,\" he says.\n",
    "He peers into an alley and says, \"Just a drunk. This time.\"\n",
    "\"The old watchman's lantern still glows up on the hill some nights,\" he whispers.\n",
    "\"Ships don't sail at night, so neither should you,\" he says with a grin.\n",
    "\"Thieves like the fog. I don't,\" he grumbles, pulling his cloak tighter.\n",
    "\"Go on, be about your business. Quickly now,\" he urges.\n"};
// The Silver Tankard is named here and by the watchman of Tenate. Inn names are plain text in each
// list, so a new name has to be entered in both.
constexpr std::array<L, 10> bard_tenate{
    "He strums a chord and sings, \"Oh the caravans roll from the north to the sea!\"\n",
    "\"A coin for a song, friend? I know a hundred,\" he offers with a bow.\n",
    "\"Have you heard the ballad of the captain's armour? Sad tale,\" he sighs.\n",
    "He tunes his lute and says, \"The Silver Tankard pays in ale. I'll take it.\"\n",
    "\"I sing of heroes. Do something daring and I'll sing of you,\" he winks.\n",
    "\"The plains are wide and the nights are long, which is good for a song,\" he muses.\n",
    "He plucks a sad tune and says, \"This one's about the Night of Brisvanes.\"\n",
    "\"A lady in the market threw a rose at me today. Or a turnip,\" he laughs.\n",
    "\"Every town has its tune. Tenate's is hammers and hooves,\" he declares.\n",
    "\"Stay a while, the best verses are near the end,\" he says, starting again.\n"};
// The Furby Inn appears here and in the words of the Orlan town guard, so the two have to agree. A
// draw of 106 leaves 6, the jig that the inn loves.
constexpr std::array<L, 10> bard_orlan{
    "He strums a chord and sings, \"Oh the tide comes in and the tide goes out!\"\n",
    "\"Sailors pay well for a sea shanty. Landsfolk, not so much,\" he grumbles.\n",
    "\"I once sang for a captain from the southern isles. He paid me in pearls,\" he boasts.\n",
    "He tunes his lute and says, \"Salt air plays havoc with the strings.\"\n",
    "\"A song for your journey, traveller? Only a copper,\" he offers.\n",
    "\"There's a ballad of a ghost ship that sails into Orlan each winter,\" he whispers.\n",
    "He plucks a merry jig and says, \"The Furby Inn loves this one.\"\n",
    "\"Watch for pickpockets when I play. They love a crowd,\" he warns with a wink.\n",
    "\"The harbour sings too, if you listen. Gulls and ropes and bells,\" he muses.\n",
    "\"Come back tomorrow, I'll have a verse about you,\" he promises.\n"};
// Eight lines, so the remainder is taken by eight: a draw of 27 leaves 3, the cold nights, where a
// list of ten would give 7. No town is named, since seven zones share the list.
constexpr std::array<L, 8> old_beggar{
    "He holds out his bowl and croaks, \"Spare a coin for an old man?\"\n",
    "\"I was a soldier once. Now look at me,\" he mutters.\n",
    "\"Bless you, traveller, bless you,\" he wheezes, though you have given nothing.\n",
    "He coughs and says, \"The nights are cold. A copper buys a blanket.\"\n",
    "\"I seen things, I have. Things in the dark,\" he whispers.\n",
    "\"Even a crust of bread would do,\" he pleads.\n",
    "He squints at you and says, \"You've a kind face. Kinder than most.\"\n",
    "\"The gods see who gives, they say,\" he reminds you with a toothless grin.\n"};

// First of seven lists on one pattern, each filled with the place's own danger, food, work, market
// and leader. The last entry, the rain in his knees, holds no local word and is the same in all
// seven.
constexpr std::array<L, 10> old_man_yarom{
    "*leans on his stick* Mind the sea caves, lad. Nowt good comes from there after dark.\n",
    "I've lived in Yarom all me life, and me father before me. *taps his nose*\n",
    "*squints at you* Yer a stranger to Yarom, I can tell. Yer walk too quick.\n",
    "Fifty years since the Night o' Brisvanes, and I still get the shivers by the cliffs.\n",
    "Best salted fish in the land, right here in Yarom. Don't let nobody tell yer different.\n",
    "*lowers voice* Saw lights over the sea last week. Told nobody but you.\n",
    "In my day we worked the nets from dawn to dusk, and we were glad of it.\n",
    "*spits* Prices at the quay have gone daft. A copper don't buy nowt these days.\n",
    "The quaymaster? *snorts* Means well, I'll give 'em that. Means well.\n",
    "*coughs* Me knees say rain's comin'. They're never wrong, me knees.\n",
};
// Alysi's words are the south west swamp, the old mill, cured fish, the lake, the reed beds, the
// market square and the village elder. A draw of 24 leaves 4, the praise of the cured fish.
constexpr std::array<L, 10> old_man_alysi{
    "*leans on his stick* Mind the south west swamp, lad. Nowt good comes o' there at night.\n",
    "I've lived in Alysi all me life, and me father before me. *taps his nose*\n",
    "*squints at you* Yer a stranger to Alysi, I can tell. Yer walk too quick.\n",
    "Fifty years since the Night o' Brisvanes, and I still get the shivers by the old mill.\n",
    "Best cured fish in the land, right here in Alysi. Don't let nobody tell yer different.\n",
    "*lowers voice* Saw lights over the lake last week. Told nobody but you.\n",
    "In my day we worked the reed beds from dawn to dusk, and we were glad of it.\n",
    "*spits* Prices at the market square have gone daft. A copper don't buy nowt these days.\n",
    "The village elder? *snorts* Means well, I'll give 'em that. Means well.\n",
    "*coughs* Me knees say rain's comin'. They're never wrong, me knees.\n",
};
// Dengin's words are the dwarf workings, the main shaft, mushroom bread, the mountain streams, the
// mines, the smithies and the Foreman. They come back in other Dengin lists, so a renamed landmark
// means a search through all of them.
constexpr std::array<L, 10> old_man_dengin{
    "*leans on his stick* Mind the old dwarf workings, lad. Nowt good comes o' there at night.\n",
    "I've lived in Dengin all me life, and me father before me. *taps his nose*\n",
    "*squints at you* Yer a stranger to Dengin, I can tell. Yer walk too quick.\n",
    "Fifty years since the Night o' Brisvanes, and I still get the shivers by the main shaft.\n",
    "Best mushroom bread in the land, right here in Dengin. Don't let nobody tell yer else.\n",
    "*lowers voice* Saw lights over the mountain streams last week. Told nobody but you.\n",
    "In my day we worked the mines from dawn to dusk, and we were glad of it.\n",
    "*spits* Prices at the smithies have gone daft. A copper don't buy nowt these days.\n",
    "The Foreman? *snorts* Means well, I'll give 'em that. Means well.\n",
    "*coughs* Me knees say rain's comin'. They're never wrong, me knees.\n",
};
// Esora's leader has a name, Mayor Toggle, where the pattern elsewhere has an office with an
// article before it. Index 8 is the entry that holds it: a draw of 18 gives that line.
constexpr std::array<L, 10> old_man_esora{
    "*leans on his stick* Mind the southern marshes, lad. Nowt good comes o' there at night.\n",
    "I've lived in Esora all me life, and me father before me. *taps his nose*\n",
    "*squints at you* Yer a stranger to Esora, I can tell. Yer walk too quick.\n",
    "Fifty years since the Night o' Brisvanes, and I still get shivers by the weavers' hall.\n",
    "Best baked apples in the land, right here in Esora. Don't let nobody tell yer different.\n",
    "*lowers voice* Saw lights over the lake last week. Told nobody but you.\n",
    "In my day we worked the orchards from dawn to dusk, and we were glad of it.\n",
    "*spits* Prices at the market square have gone daft. A copper don't buy nowt these days.\n",
    "Mayor Toggle? *snorts* Means well, I'll give 'em that. Means well.\n",
    "*coughs* Me knees say rain's comin'. They're never wrong, me knees.\n",
};
// The pattern suits a town as well as a village: the danger is the southern road, the landmark the
// castle, the work the workshops. Index 6 holds the work, reached by a draw of 76.
constexpr std::array<L, 10> old_man_tenate{
    "*leans on his stick* Mind the southern road, lad. Nowt good comes from there after dark.\n",
    "I've lived in Tenate all me life, and me father before me. *taps his nose*\n",
    "*squints at you* Yer a stranger to Tenate, I can tell. Yer walk too quick.\n",
    "Fifty years since the Night o' Brisvanes, and I still get the shivers by the castle.\n",
    "Best roast mutton in the land, right here in Tenate. Don't let nobody tell yer different.\n",
    "*lowers voice* Saw lights over the river last week. Told nobody but you.\n",
    "In my day we worked the workshops from dawn to dusk, and we were glad of it.\n",
    "*spits* Prices at the market square have gone daft. A copper don't buy nowt these days.\n",
    "The town council? *snorts* Means well, I'll give 'em that. Means well.\n",
    "*coughs* Me knees say rain's comin'. They're never wrong, me knees.\n",
};
// Orlan puts the catacombs at index 0, the castle at 3 and the harbour at 5. The castle is also
// Tenate's landmark, so index 3 reads the same for the two towns.
constexpr std::array<L, 10> old_man_orlan{
    "*leans on his stick* Mind the catacombs, lad. Nowt good comes from there after dark.\n",
    "I've lived in Orlan all me life, and me father before me. *taps his nose*\n",
    "*squints at you* Yer a stranger to Orlan, I can tell. Yer walk too quick.\n",
    "Fifty years since the Night o' Brisvanes, and I still get the shivers by the castle.\n",
    "Best fried fish in the land, right here in Orlan. Don't let nobody tell yer different.\n",
    "*lowers voice* Saw lights over the harbour last week. Told nobody but you.\n",
    "In my day we worked the docks from dawn to dusk, and we were glad of it.\n",
    "*spits* Prices at the fish market have gone daft. A copper don't buy nowt these days.\n",
    "The merchant guild? *snorts* Means well, I'll give 'em that. Means well.\n",
    "*coughs* Me knees say rain's comin'. They're never wrong, me knees.\n",
};
// Esu completes the seven. It pairs with the trading post zone alone, and with it the old man has
// a list for each of the eight open zones, Thornwick's separate text included.
constexpr std::array<L, 10> old_man_esu{
    "*leans on his stick* Mind the woods, lad. Nowt good comes from there after dark.\n",
    "I've lived in Esu all me life, and me father before me. *taps his nose*\n",
    "*squints at you* Yer a stranger to Esu, I can tell. Yer walk too quick.\n",
    "Fifty years since the Night o' Brisvanes, and I still get the shivers by the watchtower.\n",
    "Best travellers' bread in the land, right here in Esu. Don't let nobody tell yer else.\n",
    "*lowers voice* Saw lights over the crossroads last week. Told nobody but you.\n",
    "In my day we worked the caravans from dawn to dusk, and we were glad of it.\n",
    "*spits* Prices at the trading post have gone daft. A copper don't buy nowt these days.\n",
    "The post master? *snorts* Means well, I'll give 'em that. Means well.\n",
    "*coughs* Me knees say rain's comin'. They're never wrong, me knees.\n",
};
// The seven lists from here replace the local words of one pattern. The food stands at both index
// 0 and index 1, so a change of dish takes two edits in this list. Thornwick's old woman has a
// separate text.
constexpr std::array<L, 10> old_woman_rest_yarom{
    "*adjusts her shawl* Come to Yarom for the salted fish, have yer? Everyone does.\n",
    "*pats your arm* Yer look half starved, dear. Go and find yerself some salted fish.\n",
    "Me late husband worked the nets for forty years. Never missed a day, bless him.\n",
    "*tuts* Young ones go pokin' about the sea caves. No good'll come of it, mark me.\n",
    "I remember the quay when it were busy as a hive. Fair takes me back.\n",
    "*lowers voice* They say the quaymaster has been up half the night. Worryin', I expect.\n",
    "Don't yer go near the sea after dark, dear. It's cold as a grave down there.\n",
    "*sniffs* There's folk in Yarom who'd sell their own gran for a copper.\n",
    "*squints at the sky* Wind's turned. Me bones always know.\n",
    "Yer mother'd want yer wrapped up warm, dear. *tugs at your collar*\n",
};
// The market square and the village elder fill index 4 and 5. The final two entries, the turned
// wind and the warm wrapping, name no place and are equal in all seven lists.
constexpr std::array<L, 10> old_woman_rest_alysi{
    "*adjusts her shawl* Come to Alysi for the cured fish, have yer? Everyone does.\n",
    "*pats your arm* Yer look half starved, dear. Go and find yerself some cured fish.\n",
    "Me late husband worked the reed beds for forty years. Never missed a day, bless him.\n",
    "*tuts* Young ones go pokin' about the swamp to the south west. No good'll come of it.\n",
    "I remember the market square when it were busy as a hive. Fair takes me back.\n",
    "*lowers voice* They say the village elder has been up half the night. Worryin', I expect.\n",
    "Don't yer go near the lake after dark, dear. It's cold as a grave down there.\n",
    "*sniffs* There's folk in Alysi who'd sell their own gran for a copper.\n",
    "*squints at the sky* Wind's turned. Me bones always know.\n",
    "Yer mother'd want yer wrapped up warm, dear. *tugs at your collar*\n",
};
// The Foreman keeps his capital letter here as elsewhere in the file. A draw of 33 leaves 3, the
// warning about the old dwarven workings.
constexpr std::array<L, 10> old_woman_rest_dengin{
    "*adjusts her shawl* Come to Dengin for the mushroom bread, have yer? Everyone does.\n",
    "*pats your arm* Yer look half starved, dear. Go and find yerself some mushroom bread.\n",
    "Me late husband worked the mines for forty years. Never missed a day, bless him.\n",
    "*tuts* Young ones go pokin' about the old dwarven workings. No good'll come of it.\n",
    "I remember the smithies when it were busy as a hive. Fair takes me back.\n",
    "*lowers voice* They say the Foreman has been up half the night. Worryin', I expect.\n",
    "Don't yer go near the mountain streams after dark, dear. It's cold as a grave down there.\n",
    "*sniffs* There's folk in Dengin who'd sell their own gran for a copper.\n",
    "*squints at the sky* Wind's turned. Me bones always know.\n",
    "Yer mother'd want yer wrapped up warm, dear. *tugs at your collar*\n",
};
// Index 5 reads "They say Mayor Toggle", without the article that the other six lists have before
// their leader. A mechanical swap of names between lists would have to mind that.
constexpr std::array<L, 10> old_woman_rest_esora{
    "*adjusts her shawl* Come to Esora for the baked apples, have yer? Everyone does.\n",
    "*pats your arm* Yer look half starved, dear. Go and find yerself some baked apples.\n",
    "Me late husband worked the orchards for forty years. Never missed a day, bless him.\n",
    "*tuts* Young ones go pokin' about the marshes to the south. No good'll come of it.\n",
    "I remember the market square when it were busy as a hive. Fair takes me back.\n",
    "*lowers voice* They say Mayor Toggle has been up half the night. Worryin', I expect.\n",
    "Don't yer go near the lake after dark, dear. It's cold as a grave down there.\n",
    "*sniffs* There's folk in Esora who'd sell their own gran for a copper.\n",
    "*squints at the sky* Wind's turned. Me bones always know.\n",
    "Yer mother'd want yer wrapped up warm, dear. *tugs at your collar*\n",
};
// Tenate uses the river for the cold place at index 6 and the southern road for the danger at
// index 3. A draw of 96 leaves 6 and so gives the river.
constexpr std::array<L, 10> old_woman_rest_tenate{
    "*adjusts her shawl* Come to Tenate for the roast mutton, have yer? Everyone does.\n",
    "*pats your arm* Yer look half starved, dear. Go and find yerself some roast mutton.\n",
    "Me late husband worked the workshops for forty years. Never missed a day, bless him.\n",
    "*tuts* Young ones go pokin' about the southern road. No good'll come of it, mark me.\n",
    "I remember the market square when it were busy as a hive. Fair takes me back.\n",
    "*lowers voice* They say the town council has been up half the night. Worryin', I expect.\n",
    "Don't yer go near the river after dark, dear. It's cold as a grave down there.\n",
    "*sniffs* There's folk in Tenate who'd sell their own gran for a copper.\n",
    "*squints at the sky* Wind's turned. Me bones always know.\n",
    "Yer mother'd want yer wrapped up warm, dear. *tugs at your collar*\n",
};
// The fish market, the merchant guild and the harbour stand at 4, 5 and 6. "Orlan" itself occurs
// at 0 and 7, so a change of the town's name touches two entries here.
constexpr std::array<L, 10> old_woman_rest_orlan{
    "*adjusts her shawl* Come to Orlan for the fried fish, have yer? Everyone does.\n",
    "*pats your arm* Yer look half starved, dear. Go and find yerself some fried fish.\n",
    "Me late husband worked the docks for forty years. Never missed a day, bless him.\n",
    "*tuts* Young ones go pokin' about the catacombs. No good'll come of it, mark me.\n",
    "I remember the fish market when it were busy as a hive. Fair takes me back.\n",
    "*lowers voice* They say the merchant guild has been up half the night. Worryin', I expect.\n",
    "Don't yer go near the harbour after dark, dear. It's cold as a grave down there.\n",
    "*sniffs* There's folk in Orlan who'd sell their own gran for a copper.\n",
    "*squints at the sky* Wind's turned. Me bones always know.\n",
    "Yer mother'd want yer wrapped up warm, dear. *tugs at your collar*\n",
};
// Bound to the trading post zone. Travellers' bread is written with the apostrophe after the s,
// twice in this list, and the same spelling serves in the other Esu lists.
constexpr std::array<L, 10> old_woman_rest_esu{
    "*adjusts her shawl* Come to Esu for the travellers' bread, have yer? Everyone does.\n",
    "*pats your arm* Yer look half starved, dear. Go and find yerself some travellers' bread.\n",
    "Me late husband worked the caravans for forty years. Never missed a day, bless him.\n",
    "*tuts* Young ones go pokin' about the woods. No good'll come of it, mark me.\n",
    "I remember the trading post when it were busy as a hive. Fair takes me back.\n",
    "*lowers voice* They say the post master has been up half the night. Worryin', I expect.\n",
    "Don't yer go near the crossroads after dark, dear. It's cold as a grave down there.\n",
    "*sniffs* There's folk in Esu who'd sell their own gran for a copper.\n",
    "*squints at the sky* Wind's turned. Me bones always know.\n",
    "Yer mother'd want yer wrapped up warm, dear. *tugs at your collar*\n",
};
// Written once per place for the boys outside Thornwick. Index 2, the sword, and index 4, the
// strangers, are the entries without a local word; the other eight each carry one.
constexpr std::array<L, 10> teen_boy_rest_yarom{
    "*kicks a stone* Nothin' ever happens in Yarom. I'm leavin' one day, you'll see.\n",
    "I dared my mate to go near the sea caves. He came back white as milk. *grins*\n",
    "Have you got a sword? Can I hold it? *eyes your belt*\n",
    "*whispers* I seen something big moving down by the sea. Honest.\n",
    "Ma says I'm not to talk to strangers. *shrugs* You don't look so strange.\n",
    "I know every hiding spot round the quay. Fastest runner in Yarom, me. *puffs up*\n",
    "*yawns* I've been hauling for the nets all day. You don't need anything hauled, do you?\n",
    "They say there's treasure under the cliffs. I'm going to find it. *taps his nose*\n",
    "The salted fish here's alright, but I'd sooner have sweets. Got any?\n",
    "*points* Got chased off by the quaymaster twice this week. Wasn't even my fault.\n",
};
// Alysi's boy says "owt" at index 6 where Yarom's says "anything". The lists therefore differ by
// more than their local words, and swapping names in one does not give the other.
constexpr std::array<L, 10> teen_boy_rest_alysi{
    "*kicks a stone* Nothin' ever happens in Alysi. I'm leavin' one day, you'll see.\n",
    "I dared my mate to go near the swamp south west. He came back white as milk. *grins*\n",
    "Have you got a sword? Can I hold it? *eyes your belt*\n",
    "*whispers* I seen something big moving down by the lake. Honest.\n",
    "Ma says I'm not to talk to strangers. *shrugs* You don't look so strange.\n",
    "I know every hiding spot round the market square. Fastest runner in Alysi, me. *puffs up*\n",
    "*yawns* I've been hauling for the reed beds all day. You don't need owt hauled, do you?\n",
    "They say there's treasure under the old mill. I'm going to find it. *taps his nose*\n",
    "The cured fish here's alright, but I'd sooner have sweets. Got any?\n",
    "*points* Got chased off by the village elder twice this week. Wasn't even my fault.\n",
};
// Index 7 hides the treasure under the main shaft, the landmark the old man of Dengin gives at his
// index 3. A draw of 87 leaves 7 and brings up the treasure.
constexpr std::array<L, 10> teen_boy_rest_dengin{
    "*kicks a stone* Nothin' ever happens in Dengin. I'm leavin' one day, you'll see.\n",
    "I dared my mate to go near the old dwarven workings. He came back white as milk. *grins*\n",
    "Have you got a sword? Can I hold it? *eyes your belt*\n",
    "*whispers* I seen something big moving down by the mountain streams. Honest.\n",
    "Ma says I'm not to talk to strangers. *shrugs* You don't look so strange.\n",
    "I know every hiding spot round the smithies. Fastest runner in Dengin, me. *puffs up*\n",
    "*yawns* I've been hauling for the mines all day. You don't need anything hauled, do you?\n",
    "They say there's treasure under the main shaft. I'm going to find it. *taps his nose*\n",
    "The mushroom bread here's alright, but I'd sooner have sweets. Got any?\n",
    "*points* Got chased off by the Foreman twice this week. Wasn't even my fault.\n",
};
// The weavers' hall is the landmark at index 7, the orchards the work at 6 and Mayor Toggle the
// pursuer at 9. A draw of 19 leaves 9, the chase.
constexpr std::array<L, 10> teen_boy_rest_esora{
    "*kicks a stone* Nothin' ever happens in Esora. I'm leavin' one day, you'll see.\n",
    "I dared my mate to go near the marshes to the south. He came back white as milk. *grins*\n",
    "Have you got a sword? Can I hold it? *eyes your belt*\n",
    "*whispers* I seen something big moving down by the lake. Honest.\n",
    "Ma says I'm not to talk to strangers. *shrugs* You don't look so strange.\n",
    "I know every hiding spot round the market square. Fastest runner in Esora, me. *puffs up*\n",
    "*yawns* I've been hauling for the orchards all day. You don't need owt hauled, do you?\n",
    "They say there's treasure under the weavers' hall. I'm going to find it. *taps his nose*\n",
    "The baked apples here's alright, but I'd sooner have sweets. Got any?\n",
    "*points* Got chased off by Mayor Toggle twice this week. Wasn't even my fault.\n",
};
// Index 5 names both the market square and the town, so two local words sit in a single string
// there. A draw of 45 leaves 5 and shows them together.
constexpr std::array<L, 10> teen_boy_rest_tenate{
    "*kicks a stone* Nothin' ever happens in Tenate. I'm leavin' one day, you'll see.\n",
    "I dared my mate to go near the southern road. He came back white as milk. *grins*\n",
    "Have you got a sword? Can I hold it? *eyes your belt*\n",
    "*whispers* I seen something big moving down by the river. Honest.\n",
    "Ma says I'm not to talk to strangers. *shrugs* You don't look so strange.\n",
    "I know every hiding spot round the market square. Fastest runner in Tenate, me. *puffs up*\n",
    "*yawns* I've been hauling for the workshops all day. You don't need owt hauled, do you?\n",
    "They say there's treasure under the castle. I'm going to find it. *taps his nose*\n",
    "The roast mutton here's alright, but I'd sooner have sweets. Got any?\n",
    "*points* Got chased off by the town council twice this week. Wasn't even my fault.\n",
};
// The treasure lies under the castle at index 7, the same sentence as in Tenate's list. Index 8
// has the fried fish, and a draw of 8 reaches it directly, being smaller than the ten lines.
constexpr std::array<L, 10> teen_boy_rest_orlan{
    "*kicks a stone* Nothin' ever happens in Orlan. I'm leavin' one day, you'll see.\n",
    "I dared my mate to go near the catacombs. He came back white as milk. *grins*\n",
    "Have you got a sword? Can I hold it? *eyes your belt*\n",
    "*whispers* I seen something big moving down by the harbour. Honest.\n",
    "Ma says I'm not to talk to strangers. *shrugs* You don't look so strange.\n",
    "I know every hiding spot round the fish market. Fastest runner in Orlan, me. *puffs up*\n",
    "*yawns* I've been hauling for the docks all day. You don't need anything hauled, do you?\n",
    "They say there's treasure under the castle. I'm going to find it. *taps his nose*\n",
    "The fried fish here's alright, but I'd sooner have sweets. Got any?\n",
    "*points* Got chased off by the merchant guild twice this week. Wasn't even my fault.\n",
};
// Last of the seven boys' lists, bound to the trading post zone. Its danger is simply the woods,
// and its leader the post master, who also appears in the other Esu lists.
constexpr std::array<L, 10> teen_boy_rest_esu{
    "*kicks a stone* Nothin' ever happens in Esu. I'm leavin' one day, you'll see.\n",
    "I dared my mate to go near the woods. He came back white as milk. *grins*\n",
    "Have you got a sword? Can I hold it? *eyes your belt*\n",
    "*whispers* I seen something big moving down by the crossroads. Honest.\n",
    "Ma says I'm not to talk to strangers. *shrugs* You don't look so strange.\n",
    "I know every hiding spot round the trading post. Fastest runner in Esu, me. *puffs up*\n",
    "*yawns* I've been hauling for the caravans all day. You don't need owt hauled, do you?\n",
    "They say there's treasure under the watchtower. I'm going to find it. *taps his nose*\n",
    "The travellers' bread here's alright, but I'd sooner have sweets. Got any?\n",
    "*points* Got chased off by the post master twice this week. Wasn't even my fault.\n",
};
// From here the pattern has eight lines, and each of the eight carries a local word. A draw of 12
// leaves 4, the salted fish; the highest index is 7.
constexpr std::array<L, 8> young_man_yarom{
    "*wipes his brow* Long day at the nets. Still, the work pays, more or less.\n",
    "Looking for work in Yarom? *laughs* So is everyone.\n",
    "*lowers voice* I wouldn't go near the sea caves if I were you. A friend of mine did.\n",
    "I'm saving up to leave Yarom. One more season and I'm gone. *nods firmly*\n",
    "*stretches* Nothing beats salted fish after a hard shift.\n",
    "Have you seen the lass who sells at the quay? *grins* Don't tell her I asked.\n",
    "The quaymaster says things will get better. *shrugs* We'll see.\n",
    "*glances around* Keep your purse close near the sea. Just a bit of advice.\n",
};
// A draw of 10 leaves 2 with eight lines, the warning about the swamp. The same draw in a list of
// ten would leave 0, so the result depends on the length of the list as well as on the dice.
constexpr std::array<L, 8> young_man_alysi{
    "*wipes his brow* Long day at the reed beds. Still, the work pays, more or less.\n",
    "Looking for work in Alysi? *laughs* So is everyone.\n",
    "*lowers voice* I'd not go near the south west swamp if I were you. A friend of mine did.\n",
    "I'm saving up to leave Alysi. One more season and I'm gone. *nods firmly*\n",
    "*stretches* Nothing beats cured fish after a hard shift.\n",
    "Have you seen the lass who sells at the market square? *grins* Don't tell her I asked.\n",
    "The village elder says things will get better. *shrugs* We'll see.\n",
    "*glances around* Keep your purse close near the lake. Just a bit of advice.\n",
};
// The name Dengin stands at index 1 and 3, the search for work and the wish to leave. A draw of 11
// leaves 3, the young man who is saving up to go.
constexpr std::array<L, 8> young_man_dengin{
    "*wipes his brow* Long day at the mines. Still, the work pays, more or less.\n",
    "Looking for work in Dengin? *laughs* So is everyone.\n",
    "*lowers voice* I'd not go near the old dwarf workings if I were you. A friend of mine did.\n",
    "I'm saving up to leave Dengin. One more season and I'm gone. *nods firmly*\n",
    "*stretches* Nothing beats mushroom bread after a hard shift.\n",
    "Have you seen the lass who sells at the smithies? *grins* Don't tell her I asked.\n",
    "The Foreman says things will get better. *shrugs* We'll see.\n",
    "*glances around* Keep your purse close near the mountain streams. Just a bit of advice.\n",
};
// Esora shares the market square and the lake with Alysi, so index 5 and index 7 read the same in
// the two lists. A draw of 15 leaves 7, the purse.
constexpr std::array<L, 8> young_man_esora{
    "*wipes his brow* Long day at the orchards. Still, the work pays, more or less.\n",
    "Looking for work in Esora? *laughs* So is everyone.\n",
    "*lowers voice* I'd not go near the southern marshes if I were you. A friend of mine did.\n",
    "I'm saving up to leave Esora. One more season and I'm gone. *nods firmly*\n",
    "*stretches* Nothing beats baked apples after a hard shift.\n",
    "Have you seen the lass who sells at the market square? *grins* Don't tell her I asked.\n",
    "Mayor Toggle says things will get better. *shrugs* We'll see.\n",
    "*glances around* Keep your purse close near the lake. Just a bit of advice.\n",
};
// Tenate's market square makes index 5 equal to the line in Alysi and Esora too. The town council,
// at index 6, takes a singular verb like the other leaders.
constexpr std::array<L, 8> young_man_tenate{
    "*wipes his brow* Long day at the workshops. Still, the work pays, more or less.\n",
    "Looking for work in Tenate? *laughs* So is everyone.\n",
    "*lowers voice* I wouldn't go near the southern road if I were you. A friend of mine did.\n",
    "I'm saving up to leave Tenate. One more season and I'm gone. *nods firmly*\n",
    "*stretches* Nothing beats roast mutton after a hard shift.\n",
    "Have you seen the lass who sells at the market square? *grins* Don't tell her I asked.\n",
    "The town council says things will get better. *shrugs* We'll see.\n",
    "*glances around* Keep your purse close near the river. Just a bit of advice.\n",
};
// The merchant guild stands at index 6 and the harbour at 7. A draw of 22 leaves 6, the promise
// that things will get better.
constexpr std::array<L, 8> young_man_orlan{
    "*wipes his brow* Long day at the docks. Still, the work pays, more or less.\n",
    "Looking for work in Orlan? *laughs* So is everyone.\n",
    "*lowers voice* I wouldn't go near the catacombs if I were you. A friend of mine did.\n",
    "I'm saving up to leave Orlan. One more season and I'm gone. *nods firmly*\n",
    "*stretches* Nothing beats fried fish after a hard shift.\n",
    "Have you seen the lass who sells at the fish market? *grins* Don't tell her I asked.\n",
    "The merchant guild says things will get better. *shrugs* We'll see.\n",
    "*glances around* Keep your purse close near the harbour. Just a bit of advice.\n",
};
// Seventh and last list for the young man; Thornwick has none, so he speaks in the other seven
// open zones. A draw of 40 leaves 0, the long day at the caravans.
constexpr std::array<L, 8> young_man_esu{
    "*wipes his brow* Long day at the caravans. Still, the work pays, more or less.\n",
    "Looking for work in Esu? *laughs* So is everyone.\n",
    "*lowers voice* I wouldn't go near the woods if I were you. A friend of mine did.\n",
    "I'm saving up to leave Esu. One more season and I'm gone. *nods firmly*\n",
    "*stretches* Nothing beats travellers' bread after a hard shift.\n",
    "Have you seen the lass who sells at the trading post? *grins* Don't tell her I asked.\n",
    "The post master says things will get better. *shrugs* We'll see.\n",
    "*glances around* Keep your purse close near the crossroads. Just a bit of advice.\n",
};
// Eight lines on a pattern of their own. Index 5, the wish to travel, is the one entry without a
// local word and is the same in the seven lists. Index 0 holds two, the market and the village.
constexpr std::array<L, 8> young_woman_yarom{
    "*shifts her basket* Market day at the quay is the only fun we get in Yarom.\n",
    "You're not from Yarom, are you? *smiles* Your boots give you away.\n",
    "*lowers voice* My brother swears he saw a ghost near the cliffs.\n",
    "If you're hungry, try the salted fish. My aunt makes it best, mind.\n",
    "*laughs* Every lad in Yarom thinks he's a hero. Are you one too?\n",
    "I'd love to travel, but someone has to mind the house. *sighs*\n",
    "*frowns* Stay away from the sea caves. Folk go there and don't come back.\n",
    "The quaymaster sent word for more hands at the nets. Always more work. *rolls eyes*\n",
};
// The leader at index 7 is called "The elder", shorter than "the village elder" in the other Alysi
// lists. A search for the full title would pass over this entry.
constexpr std::array<L, 8> young_woman_alysi{
    "*shifts her basket* Market day at the market square is the only fun we get in Alysi.\n",
    "You're not from Alysi, are you? *smiles* Your boots give you away.\n",
    "*lowers voice* My brother swears he saw a ghost near the old mill.\n",
    "If you're hungry, try the cured fish. My aunt makes it best, mind.\n",
    "*laughs* Every lad in Alysi thinks he's a hero. Are you one too?\n",
    "I'd love to travel, but someone has to mind the house. *sighs*\n",
    "*frowns* Stay away from the swamp to the south west. Folk go there and don't come back.\n",
    "The elder sent word for more hands at the reed beds. Always more work. *rolls eyes*\n",
};
// The main shaft is the haunted spot at index 2, and the dwarven workings the danger at 6. A draw
// of 26 leaves 2, the brother's ghost.
constexpr std::array<L, 8> young_woman_dengin{
    "*shifts her basket* Market day at the smithies is the only fun we get in Dengin.\n",
    "You're not from Dengin, are you? *smiles* Your boots give you away.\n",
    "*lowers voice* My brother swears he saw a ghost near the main shaft.\n",
    "If you're hungry, try the mushroom bread. My aunt makes it best, mind.\n",
    "*laughs* Every lad in Dengin thinks he's a hero. Are you one too?\n",
    "I'd love to travel, but someone has to mind the house. *sighs*\n",
    "*frowns* Stay away from the old dwarven workings. Folk go there and don't come back.\n",
    "The Foreman sent word for more hands at the mines. Always more work. *rolls eyes*\n",
};
// Index 7 opens with Mayor Toggle's name where the other six lists open with "The". A draw of 31
// leaves 7, the call for more hands at the orchards.
constexpr std::array<L, 8> young_woman_esora{
    "*shifts her basket* Market day at the market square is the only fun we get in Esora.\n",
    "You're not from Esora, are you? *smiles* Your boots give you away.\n",
    "*lowers voice* My brother swears he saw a ghost near the weavers' hall.\n",
    "If you're hungry, try the baked apples. My aunt makes it best, mind.\n",
    "*laughs* Every lad in Esora thinks he's a hero. Are you one too?\n",
    "I'd love to travel, but someone has to mind the house. *sighs*\n",
    "*frowns* Stay away from the marshes to the south. Folk go there and don't come back.\n",
    "Mayor Toggle sent word for more hands at the orchards. Always more work. *rolls eyes*\n",
};
// The castle is the haunted place at index 2, which makes that entry equal to Orlan's. The other
// local entries differ between the two towns. A draw of 34 leaves 2.
constexpr std::array<L, 8> young_woman_tenate{
    "*shifts her basket* Market day at the market square is the only fun we get in Tenate.\n",
    "You're not from Tenate, are you? *smiles* Your boots give you away.\n",
    "*lowers voice* My brother swears he saw a ghost near the castle.\n",
    "If you're hungry, try the roast mutton. My aunt makes it best, mind.\n",
    "*laughs* Every lad in Tenate thinks he's a hero. Are you one too?\n",
    "I'd love to travel, but someone has to mind the house. *sighs*\n",
    "*frowns* Stay away from the southern road. Folk go there and don't come back.\n",
    "The town council sent word for more hands at the workshops. Always more work. *rolls eyes*\n",
};
// The catacombs stand at index 6 as the place to avoid, the docks at 7 as the place short of
// hands. A draw of 14 leaves 6.
constexpr std::array<L, 8> young_woman_orlan{
    "*shifts her basket* Market day at the fish market is the only fun we get in Orlan.\n",
    "You're not from Orlan, are you? *smiles* Your boots give you away.\n",
    "*lowers voice* My brother swears he saw a ghost near the castle.\n",
    "If you're hungry, try the fried fish. My aunt makes it best, mind.\n",
    "*laughs* Every lad in Orlan thinks he's a hero. Are you one too?\n",
    "I'd love to travel, but someone has to mind the house. *sighs*\n",
    "*frowns* Stay away from the catacombs. Folk go there and don't come back.\n",
    "The merchant guild sent word for more hands at the docks. Always more work. *rolls eyes*\n",
};
// The watchtower is Esu's haunted place, as it is the old man's cause for shivers and the boy's
// hiding place for treasure. The three lists hold the word separately and need the same edit.
constexpr std::array<L, 8> young_woman_esu{
    "*shifts her basket* Market day at the trading post is the only fun we get in Esu.\n",
    "You're not from Esu, are you? *smiles* Your boots give you away.\n",
    "*lowers voice* My brother swears he saw a ghost near the watchtower.\n",
    "If you're hungry, try the travellers' bread. My aunt makes it best, mind.\n",
    "*laughs* Every lad in Esu thinks he's a hero. Are you one too?\n",
    "I'd love to travel, but someone has to mind the house. *sighs*\n",
    "*frowns* Stay away from the woods. Folk go there and don't come back.\n",
    "The post master sent word for more hands at the caravans. Always more work. *rolls eyes*\n",
};
// Index 7, his excuse to leave, is free of local words and the same in all seven of the nobleman's
// lists. The other seven entries name the place, or something in it.
constexpr std::array<L, 8> nobleman_yarom{
    "*adjusts his cuffs* One does tire of Yarom, though the salted fish is passable.\n",
    "*sniffs* The common folk crowd the quay so. One can hardly move.\n",
    "I am told the sea caves harbours brigands. The guard ought to be doing something about it.\n",
    "*smooths his doublet* My family has held land near the sea for six generations, you know.\n",
    "One must keep up appearances, even in Yarom. *glances at your boots*\n",
    "The quaymaster seeks my counsel often. A great burden, but I bear it.\n",
    "*lowers his voice* Invest in the nets, my friend. Shrewd men always do.\n",
    "Pray excuse me, I have an engagement. *inclines his head slightly*\n",
};
// The south west swamp is at index 2, the reed beds at 6 as the investment he recommends. A draw
// of 30 leaves 6, and his voice drops for the advice.
constexpr std::array<L, 8> nobleman_alysi{
    "*adjusts his cuffs* One does tire of Alysi, though the cured fish is passable.\n",
    "*sniffs* The common folk crowd the market square so. One can hardly move.\n",
    "I am told the south west swamp harbours brigands. The guard ought to see to it.\n",
    "*smooths his doublet* My family has held land near the lake for six generations, you know.\n",
    "One must keep up appearances, even in Alysi. *glances at your boots*\n",
    "The village elder seeks my counsel often. A great burden, but I bear it.\n",
    "*lowers his voice* Invest in the reed beds, my friend. Shrewd men always do.\n",
    "Pray excuse me, I have an engagement. *inclines his head slightly*\n",
};
// Index 3 ends at "six generations" and omits the "you know" that Yarom, Alysi and Esora have, so
// the lists differ here by more than the name of the water.
constexpr std::array<L, 8> nobleman_dengin{
    "*adjusts his cuffs* One does tire of Dengin, though the mushroom bread is passable.\n",
    "*sniffs* The common folk crowd the smithies so. One can hardly move.\n",
    "I am told the old dwarven workings harbours brigands. The guard ought to see to it.\n",
    "*smooths his doublet* My family has held land by the mountain streams for six generations.\n",
    "One must keep up appearances, even in Dengin. *glances at your boots*\n",
    "The Foreman seeks my counsel often. A great burden, but I bear it.\n",
    "*lowers his voice* Invest in the mines, my friend. Shrewd men always do.\n",
    "Pray excuse me, I have an engagement. *inclines his head slightly*\n",
};
// Land near the lake and a crowd in the market square: index 1 and 3 are word for word the same as
// in Alysi's list. The mayor's name at 5 has no article.
constexpr std::array<L, 8> nobleman_esora{
    "*adjusts his cuffs* One does tire of Esora, though the baked apples is passable.\n",
    "*sniffs* The common folk crowd the market square so. One can hardly move.\n",
    "I am told the marshes to the south harbours brigands. The guard ought to see to it.\n",
    "*smooths his doublet* My family has held land near the lake for six generations, you know.\n",
    "One must keep up appearances, even in Esora. *glances at your boots*\n",
    "Mayor Toggle seeks my counsel often. A great burden, but I bear it.\n",
    "*lowers his voice* Invest in the orchards, my friend. Shrewd men always do.\n",
    "Pray excuse me, I have an engagement. *inclines his head slightly*\n",
};
// The town council seeks his counsel at index 5. A draw of 21 leaves 5 and gives that line; 24
// divides evenly by eight and gives index 0, the roast mutton.
constexpr std::array<L, 8> nobleman_tenate{
    "*adjusts his cuffs* One does tire of Tenate, though the roast mutton is passable.\n",
    "*sniffs* The common folk crowd the market square so. One can hardly move.\n",
    "I am told the southern road harbours brigands. The guard ought to see to it.\n",
    "*smooths his doublet* My family has held land by the river for six generations.\n",
    "One must keep up appearances, even in Tenate. *glances at your boots*\n",
    "The town council seeks my counsel often. A great burden, but I bear it.\n",
    "*lowers his voice* Invest in the workshops, my friend. Shrewd men always do.\n",
    "Pray excuse me, I have an engagement. *inclines his head slightly*\n",
};
// Index 2 ends with a longer call on the guard than in Alysi, Dengin, Esora and Tenate; Yarom and
// Esu share the longer form.
constexpr std::array<L, 8> nobleman_orlan{
    "*adjusts his cuffs* One does tire of Orlan, though the fried fish is passable.\n",
    "*sniffs* The common folk crowd the fish market so. One can hardly move.\n",
    "I am told the catacombs harbours brigands. The guard ought to be doing something about it.\n",
    "*smooths his doublet* My family has held land by the harbour for six generations.\n",
    "One must keep up appearances, even in Orlan. *glances at your boots*\n",
    "The merchant guild seeks my counsel often. A great burden, but I bear it.\n",
    "*lowers his voice* Invest in the docks, my friend. Shrewd men always do.\n",
    "Pray excuse me, I have an engagement. *inclines his head slightly*\n",
};
// Closes the nobleman's seven lists with the trading post, the woods and the crossroads. A draw of
// 17 leaves 1, the crowd at the trading post.
constexpr std::array<L, 8> nobleman_esu{
    "*adjusts his cuffs* One does tire of Esu, though the travellers' bread is passable.\n",
    "*sniffs* The common folk crowd the trading post so. One can hardly move.\n",
    "I am told the woods harbours brigands. The guard ought to be doing something about it.\n",
    "*smooths his doublet* My family has held land by the crossroads for six generations.\n",
    "One must keep up appearances, even in Esu. *glances at your boots*\n",
    "The post master seeks my counsel often. A great burden, but I bear it.\n",
    "*lowers his voice* Invest in the caravans, my friend. Shrewd men always do.\n",
    "Pray excuse me, I have an engagement. *inclines his head slightly*\n",
};
// The pattern ends in two entries without a local word, the gathering and the jest about
// travelling, which are the same in all seven lists. A draw of 46 leaves 6, the gathering.
constexpr std::array<L, 8> noblewoman_yarom{
    "*fans herself* The air in Yarom is dreadfully common today.\n",
    "Have you seen the silks they sell at the quay? Quite unsuitable, I assure you.\n",
    "*lowers her voice* They say the sea caves is haunted. How delicious.\n",
    "My dear, one simply does not walk by the sea without an escort.\n",
    "*smiles thinly* the quaymaster dined with us last week. A tedious evening.\n",
    "The salted fish here is quaint. One grows fond of quaint things.\n",
    "*adjusts a glove* I am hosting a small gathering. You are, alas, not invited.\n",
    "Travelling, are you? How brave. Or how foolish. *laughs lightly*\n",
};
// The escort at index 3 belongs to the lake, the silks at index 1 to the market square. Both
// entries are equal to Esora's, which has a lake and a market square too.
constexpr std::array<L, 8> noblewoman_alysi{
    "*fans herself* The air in Alysi is dreadfully common today.\n",
    "Have you seen the silks they sell at the market square? Quite unsuitable, I assure you.\n",
    "*lowers her voice* They say the swamp to the south west is haunted. How delicious.\n",
    "My dear, one simply does not walk by the lake without an escort.\n",
    "*smiles thinly* the village elder dined with us last week. A tedious evening.\n",
    "The cured fish here is quaint. One grows fond of quaint things.\n",
    "*adjusts a glove* I am hosting a small gathering. You are, alas, not invited.\n",
    "Travelling, are you? How brave. Or how foolish. *laughs lightly*\n",
};
// The Foreman is the dinner guest at index 4, and the smithies sell the silks at 1. A draw of 20
// leaves 4, his tedious evening.
constexpr std::array<L, 8> noblewoman_dengin{
    "*fans herself* The air in Dengin is dreadfully common today.\n",
    "Have you seen the silks they sell at the smithies? Quite unsuitable, I assure you.\n",
    "*lowers her voice* They say the old dwarven workings is haunted. How delicious.\n",
    "My dear, one simply does not walk by the mountain streams without an escort.\n",
    "*smiles thinly* the Foreman dined with us last week. A tedious evening.\n",
    "The mushroom bread here is quaint. One grows fond of quaint things.\n",
    "*adjusts a glove* I am hosting a small gathering. You are, alas, not invited.\n",
    "Travelling, are you? How brave. Or how foolish. *laughs lightly*\n",
};
// Mayor Toggle dines at index 4, where the other six lists have a title with an article. The baked
// apples follow at 5; a draw of 29 leaves 5 and gives them.
constexpr std::array<L, 8> noblewoman_esora{
    "*fans herself* The air in Esora is dreadfully common today.\n",
    "Have you seen the silks they sell at the market square? Quite unsuitable, I assure you.\n",
    "*lowers her voice* They say the marshes to the south is haunted. How delicious.\n",
    "My dear, one simply does not walk by the lake without an escort.\n",
    "*smiles thinly* Mayor Toggle dined with us last week. A tedious evening.\n",
    "The baked apples here is quaint. One grows fond of quaint things.\n",
    "*adjusts a glove* I am hosting a small gathering. You are, alas, not invited.\n",
    "Travelling, are you? How brave. Or how foolish. *laughs lightly*\n",
};
// The river calls for an escort at index 3. A draw of 19 leaves 3 and gives it; the same 19 in one
// of the ten-line lists would leave 9.
constexpr std::array<L, 8> noblewoman_tenate{
    "*fans herself* The air in Tenate is dreadfully common today.\n",
    "Have you seen the silks they sell at the market square? Quite unsuitable, I assure you.\n",
    "*lowers her voice* They say the southern road is haunted. How delicious.\n",
    "My dear, one simply does not walk by the river without an escort.\n",
    "*smiles thinly* the town council dined with us last week. A tedious evening.\n",
    "The roast mutton here is quaint. One grows fond of quaint things.\n",
    "*adjusts a glove* I am hosting a small gathering. You are, alas, not invited.\n",
    "Travelling, are you? How brave. Or how foolish. *laughs lightly*\n",
};
// The silks are sold at the fish market at index 1 and the catacombs are haunted at 2. A draw of 9
// leaves 1, since numbers from 8 upwards start the list again.
constexpr std::array<L, 8> noblewoman_orlan{
    "*fans herself* The air in Orlan is dreadfully common today.\n",
    "Have you seen the silks they sell at the fish market? Quite unsuitable, I assure you.\n",
    "*lowers her voice* They say the catacombs is haunted. How delicious.\n",
    "My dear, one simply does not walk by the harbour without an escort.\n",
    "*smiles thinly* the merchant guild dined with us last week. A tedious evening.\n",
    "The fried fish here is quaint. One grows fond of quaint things.\n",
    "*adjusts a glove* I am hosting a small gathering. You are, alas, not invited.\n",
    "Travelling, are you? How brave. Or how foolish. *laughs lightly*\n",
};
// The crossroads need an escort at index 3 and the post master dines at 4. With this list the
// noblewoman has words in seven zones; Thornwick is the open zone without any.
constexpr std::array<L, 8> noblewoman_esu{
    "*fans herself* The air in Esu is dreadfully common today.\n",
    "Have you seen the silks they sell at the trading post? Quite unsuitable, I assure you.\n",
    "*lowers her voice* They say the woods is haunted. How delicious.\n",
    "My dear, one simply does not walk by the crossroads without an escort.\n",
    "*smiles thinly* the post master dined with us last week. A tedious evening.\n",
    "The travellers' bread here is quaint. One grows fond of quaint things.\n",
    "*adjusts a glove* I am hosting a small gathering. You are, alas, not invited.\n",
    "Travelling, are you? How brave. Or how foolish. *laughs lightly*\n",
};
// Farmers speak in five villages, not at Esu or in the towns. Index 1, 5, 6 and 7, the crows, the
// festival, the turnips and the barn, are the same in all five lists; the other six are local.
constexpr std::array<L, 10> spotty_farmer_thornwick{
    "He scratches his chin and says, \"Rain's late this year. the fields are bone dry.\"\n",
    "\"Crows got half me seed again,\" he grumbles, leaning on his hoe.\n",
    "He grins and says, \"Ma says I'll be the best farmer in Thornwick one day.\"\n",
    "\"Don't go near the western woods. Lost a goat out that way,\" he warns.\n",
    "\"Weeds grow faster than the wheat round Thornwick,\" he sighs.\n",
    "He wipes his nose and says, \"Harvest festival's coming. Best time of year.\"\n",
    "\"Ever tried pulling turnips all day? Don't,\" he laughs.\n",
    "\"Rats in the barn again. Big ones,\" he mutters with a shudder.\n",
    "He points towards the stream and says, \"Good soil down there, if you can keep it dry.\"\n",
    "\"I sell at the village square when there's enough to sell,\" he says with a shrug.\n",
};
// Index 0 mentions "a spot on his chin", as Dengin's does; the lists of Thornwick, Alysi and Esora
// have the chin alone. A draw of 60 leaves 0.
constexpr std::array<L, 10> spotty_farmer_yarom{
    "He scratches a spot on his chin and says, \"Rain's late this year. the nets are bone dry.\"\n",
    "\"Crows got half me seed again,\" he grumbles, leaning on his hoe.\n",
    "He grins and says, \"Ma says I'll be the best farmer in Yarom one day.\"\n",
    "\"Don't go near the sea caves. Lost a goat out that way,\" he warns.\n",
    "\"Weeds grow faster than the wheat round Yarom,\" he sighs.\n",
    "He wipes his nose and says, \"Harvest festival's coming. Best time of year.\"\n",
    "\"Ever tried pulling turnips all day? Don't,\" he laughs.\n",
    "\"Rats in the barn again. Big ones,\" he mutters with a shudder.\n",
    "He points towards the sea and says, \"Good soil down there, if you can keep it dry.\"\n",
    "\"I sell at the quay when there's enough to sell,\" he says with a shrug.\n",
};
// The lake has the good soil at index 8 and the market square the sales at 9, both equal to
// Esora's entries. A draw of 68 leaves 8.
constexpr std::array<L, 10> spotty_farmer_alysi{
    "He scratches his chin and says, \"Rain's late this year. the reed beds are bone dry.\"\n",
    "\"Crows got half me seed again,\" he grumbles, leaning on his hoe.\n",
    "He grins and says, \"Ma says I'll be the best farmer in Alysi one day.\"\n",
    "\"Don't go near the swamp to the south west. Lost a goat out that way,\" he warns.\n",
    "\"Weeds grow faster than the wheat round Alysi,\" he sighs.\n",
    "He wipes his nose and says, \"Harvest festival's coming. Best time of year.\"\n",
    "\"Ever tried pulling turnips all day? Don't,\" he laughs.\n",
    "\"Rats in the barn again. Big ones,\" he mutters with a shudder.\n",
    "He points towards the lake and says, \"Good soil down there, if you can keep it dry.\"\n",
    "\"I sell at the market square when there's enough to sell,\" he says with a shrug.\n",
};
// Index 8 is worded a little differently from the other four: he points "to" the streams, and
// "down" is left out. A draw of 28 leaves 8.
constexpr std::array<L, 10> spotty_farmer_dengin{
    "He scratches a spot on his chin and says, \"Rain's late this year. the mines are bone dry.\"\n",
    "\"Crows got half me seed again,\" he grumbles, leaning on his hoe.\n",
    "He grins and says, \"Ma says I'll be the best farmer in Dengin one day.\"\n",
    "\"Don't go near the old dwarven workings. Lost a goat out that way,\" he warns.\n",
    "\"Weeds grow faster than the wheat round Dengin,\" he sighs.\n",
    "He wipes his nose and says, \"Harvest festival's coming. Best time of year.\"\n",
    "\"Ever tried pulling turnips all day? Don't,\" he laughs.\n",
    "\"Rats in the barn again. Big ones,\" he mutters with a shudder.\n",
    "He points to the mountain streams and says, \"Good soil there, if you can keep it dry.\"\n",
    "\"I sell at the smithies when there's enough to sell,\" he says with a shrug.\n",
};
// The orchards at index 0, the marshes at 3 and the name Esora at 2 and 4 are among the words that
// change with the place. A draw of 43 leaves 3, the lost goat.
constexpr std::array<L, 10> spotty_farmer_esora{
    "He scratches his chin and says, \"Rain's late this year. the orchards are bone dry.\"\n",
    "\"Crows got half me seed again,\" he grumbles, leaning on his hoe.\n",
    "He grins and says, \"Ma says I'll be the best farmer in Esora one day.\"\n",
    "\"Don't go near the marshes to the south. Lost a goat out that way,\" he warns.\n",
    "\"Weeds grow faster than the wheat round Esora,\" he sighs.\n",
    "He wipes his nose and says, \"Harvest festival's coming. Best time of year.\"\n",
    "\"Ever tried pulling turnips all day? Don't,\" he laughs.\n",
    "\"Rats in the barn again. Big ones,\" he mutters with a shudder.\n",
    "He points towards the lake and says, \"Good soil down there, if you can keep it dry.\"\n",
    "\"I sell at the market square when there's enough to sell,\" he says with a shrug.\n",
};
// Eight of the ten lines are the same in all five of the tired farmer's lists. What changes is the
// leader at index 4, here Elder Thane, and the food at index 6, here the stew at the inn.
constexpr std::array<L, 10> tired_farmer_thornwick{
    "He yawns and says, \"Up before the sun again. Every day the same.\"\n",
    "\"My back's been aching since the spring planting,\" he groans.\n",
    "He rubs his eyes and says, \"The cows don't care if you're tired.\"\n",
    "\"Weeding, always weeding,\" he mutters, barely keeping his eyes open.\n",
    "\"If you see Elder Thane, tell them we need more hands at harvest,\" he sighs.\n",
    "He leans on a fence post and says, \"Just resting my eyes a moment.\"\n",
    "\"The stew at the inn at the end of the day is all that keeps me going,\" he admits.\n",
    "\"Storm flattened my barley last week. Start again, I suppose,\" he says wearily.\n",
    "He stifles a yawn and says, \"Folk think farming's easy. It's not.\"\n",
    "\"Rats, weeds, weather. Something's always after the crop,\" he grumbles.\n",
};
// Yarom puts the quaymaster at index 4 and the salted fish at 6. A draw of 34 leaves 4, the plea
// for more hands at harvest.
constexpr std::array<L, 10> tired_farmer_yarom{
    "He yawns and says, \"Up before the sun again. Every day the same.\"\n",
    "\"My back's been aching since the spring planting,\" he groans.\n",
    "He rubs his eyes and says, \"The cows don't care if you're tired.\"\n",
    "\"Weeding, always weeding,\" he mutters, barely keeping his eyes open.\n",
    "\"If you see the quaymaster, tell them we need more hands at harvest,\" he sighs.\n",
    "He leans on a fence post and says, \"Just resting my eyes a moment.\"\n",
    "\"The salted fish at the end of the day is all that keeps me going,\" he admits.\n",
    "\"Storm flattened my barley last week. Start again, I suppose,\" he says wearily.\n",
    "He stifles a yawn and says, \"Folk think farming's easy. It's not.\"\n",
    "\"Rats, weeds, weather. Something's always after the crop,\" he grumbles.\n",
};
// The five lists are full copies, so an edit to a common line such as the cows at index 2 has to
// be made five times to keep the farmers alike.
constexpr std::array<L, 10> tired_farmer_alysi{
    "He yawns and says, \"Up before the sun again. Every day the same.\"\n",
    "\"My back's been aching since the spring planting,\" he groans.\n",
    "He rubs his eyes and says, \"The cows don't care if you're tired.\"\n",
    "\"Weeding, always weeding,\" he mutters, barely keeping his eyes open.\n",
    "\"If you see the village elder, tell them we need more hands at harvest,\" he sighs.\n",
    "He leans on a fence post and says, \"Just resting my eyes a moment.\"\n",
    "\"The cured fish at the end of the day is all that keeps me going,\" he admits.\n",
    "\"Storm flattened my barley last week. Start again, I suppose,\" he says wearily.\n",
    "He stifles a yawn and says, \"Folk think farming's easy. It's not.\"\n",
    "\"Rats, weeds, weather. Something's always after the crop,\" he grumbles.\n",
};
// The Foreman and the mushroom bread are the two local words. A draw of 56 leaves 6, the bread at
// the end of the day.
constexpr std::array<L, 10> tired_farmer_dengin{
    "He yawns and says, \"Up before the sun again. Every day the same.\"\n",
    "\"My back's been aching since the spring planting,\" he groans.\n",
    "He rubs his eyes and says, \"The cows don't care if you're tired.\"\n",
    "\"Weeding, always weeding,\" he mutters, barely keeping his eyes open.\n",
    "\"If you see the Foreman, tell them we need more hands at harvest,\" he sighs.\n",
    "He leans on a fence post and says, \"Just resting my eyes a moment.\"\n",
    "\"The mushroom bread at the end of the day is all that keeps me going,\" he admits.\n",
    "\"Storm flattened my barley last week. Start again, I suppose,\" he says wearily.\n",
    "He stifles a yawn and says, \"Folk think farming's easy. It's not.\"\n",
    "\"Rats, weeds, weather. Something's always after the crop,\" he grumbles.\n",
};
// Mayor Toggle at index 4 stands without an article, as in Thornwick, where the leader has a name
// too. A draw of 64 leaves 4, and 66 leaves 6, the baked apples.
constexpr std::array<L, 10> tired_farmer_esora{
    "He yawns and says, \"Up before the sun again. Every day the same.\"\n",
    "\"My back's been aching since the spring planting,\" he groans.\n",
    "He rubs his eyes and says, \"The cows don't care if you're tired.\"\n",
    "\"Weeding, always weeding,\" he mutters, barely keeping his eyes open.\n",
    "\"If you see Mayor Toggle, tell them we need more hands at harvest,\" he sighs.\n",
    "He leans on a fence post and says, \"Just resting my eyes a moment.\"\n",
    "\"The baked apples at the end of the day is all that keeps me going,\" he admits.\n",
    "\"Storm flattened my barley last week. Start again, I suppose,\" he says wearily.\n",
    "He stifles a yawn and says, \"Folk think farming's easy. It's not.\"\n",
    "\"Rats, weeds, weather. Something's always after the crop,\" he grumbles.\n",
};
// Seven of the ten lines are common to the five lists. The local ones are the pumpkins at index 2,
// the market at 4 and his wife's cooking at 7, which here is the stew at the inn.
constexpr std::array<L, 10> happy_farmer_thornwick{
    "He beams and says, \"Best harvest in years, friend! The gods are kind.\"\n",
    "\"Nothing like the smell of fresh hay,\" he says, breathing deeply.\n",
    "He laughs and says, \"My pumpkins are the biggest in Thornwick this year!\"\n",
    "\"Tend your crops well and they'll tend to you,\" he offers with a grin.\n",
    "\"Come by the village square on market day, I'll give you a good price,\" he promises.\n",
    "He whistles a tune and says, \"Sun's out, soil's good, what more could a man want?\"\n",
    "\"The farmers guild helps us all. You should join up,\" he suggests cheerfully.\n",
    "\"My wife makes the best stew at the inn in Thornwick,\" he boasts.\n",
    "He pats his belly and says, \"Good food, good land, good life.\"\n",
    "\"Even the rats look happy this year,\" he chuckles.\n",
};
// The quay takes the market's place at index 4. Index 7 has two local words, the dish and the
// village, so it needs care when the list is copied for another place.
constexpr std::array<L, 10> happy_farmer_yarom{
    "He beams and says, \"Best harvest in years, friend! The gods are kind.\"\n",
    "\"Nothing like the smell of fresh hay,\" he says, breathing deeply.\n",
    "He laughs and says, \"My pumpkins are the biggest in Yarom this year!\"\n",
    "\"Tend your crops well and they'll tend to you,\" he offers with a grin.\n",
    "\"Come by the quay on market day, I'll give you a good price,\" he promises.\n",
    "He whistles a tune and says, \"Sun's out, soil's good, what more could a man want?\"\n",
    "\"The farmers guild helps us all. You should join up,\" he suggests cheerfully.\n",
    "\"My wife makes the best salted fish in Yarom,\" he boasts.\n",
    "He pats his belly and says, \"Good food, good land, good life.\"\n",
    "\"Even the rats look happy this year,\" he chuckles.\n",
};
// A draw of 74 leaves 4, the good price at the market square. That entry is the same as Esora's,
// while the pumpkins and the cooking name Alysi.
constexpr std::array<L, 10> happy_farmer_alysi{
    "He beams and says, \"Best harvest in years, friend! The gods are kind.\"\n",
    "\"Nothing like the smell of fresh hay,\" he says, breathing deeply.\n",
    "He laughs and says, \"My pumpkins are the biggest in Alysi this year!\"\n",
    "\"Tend your crops well and they'll tend to you,\" he offers with a grin.\n",
    "\"Come by the market square on market day, I'll give you a good price,\" he promises.\n",
    "He whistles a tune and says, \"Sun's out, soil's good, what more could a man want?\"\n",
    "\"The farmers guild helps us all. You should join up,\" he suggests cheerfully.\n",
    "\"My wife makes the best cured fish in Alysi,\" he boasts.\n",
    "He pats his belly and says, \"Good food, good land, good life.\"\n",
    "\"Even the rats look happy this year,\" he chuckles.\n",
};
// The smithies serve as the market at index 4, as they do for the spotty farmer of Dengin. A draw
// of 97 leaves 7, the mushroom bread.
constexpr std::array<L, 10> happy_farmer_dengin{
    "He beams and says, \"Best harvest in years, friend! The gods are kind.\"\n",
    "\"Nothing like the smell of fresh hay,\" he says, breathing deeply.\n",
    "He laughs and says, \"My pumpkins are the biggest in Dengin this year!\"\n",
    "\"Tend your crops well and they'll tend to you,\" he offers with a grin.\n",
    "\"Come by the smithies on market day, I'll give you a good price,\" he promises.\n",
    "He whistles a tune and says, \"Sun's out, soil's good, what more could a man want?\"\n",
    "\"The farmers guild helps us all. You should join up,\" he suggests cheerfully.\n",
    "\"My wife makes the best mushroom bread in Dengin,\" he boasts.\n",
    "He pats his belly and says, \"Good food, good land, good life.\"\n",
    "\"Even the rats look happy this year,\" he chuckles.\n",
};
// Fifteenth and last of the farmers' lists: three kinds of farmer in five villages. A draw of 82
// leaves 2, the biggest pumpkins in Esora.
constexpr std::array<L, 10> happy_farmer_esora{
    "He beams and says, \"Best harvest in years, friend! The gods are kind.\"\n",
    "\"Nothing like the smell of fresh hay,\" he says, breathing deeply.\n",
    "He laughs and says, \"My pumpkins are the biggest in Esora this year!\"\n",
    "\"Tend your crops well and they'll tend to you,\" he offers with a grin.\n",
    "\"Come by the market square on market day, I'll give you a good price,\" he promises.\n",
    "He whistles a tune and says, \"Sun's out, soil's good, what more could a man want?\"\n",
    "\"The farmers guild helps us all. You should join up,\" he suggests cheerfully.\n",
    "\"My wife makes the best baked apples in Esora,\" he boasts.\n",
    "He pats his belly and says, \"Good food, good land, good life.\"\n",
    "\"Even the rats look happy this year,\" he chuckles.\n",
};
// Her lists for the two towns differ in three entries: the town's name at index 1 and 3, and the
// danger behind the price of flour at 5, here the southern road.
constexpr std::array<L, 10> baker_tenate{
    "She dusts flour from her hands and says, \"Fresh loaves every morning, before the sun.\"\n",
    "\"The ovens never rest in Tenate,\" she says, wiping her brow.\n",
    "\"Try a honey bun, just a copper,\" she offers with a smile.\n",
    "She sniffs the air and says, \"Smell that? Rye bread, best in Tenate.\"\n",
    "\"The guards buy half my pies before noon,\" she laughs.\n",
    "\"Flour's dearer since the trouble near the southern road,\" she complains.\n",
    "She kneads a lump of dough and says, \"The trick is patience, and strong arms.\"\n",
    "\"Burnt a whole batch this morning. Don't tell anyone,\" she whispers.\n",
    "\"Even the nobles up at the castle send for my cakes,\" she says proudly.\n",
    "\"Come back at dawn, the bread's still warm then,\" she advises.\n",
};
// The catacombs raise the price of flour at index 5. The seven entries without a local word are
// copies of Tenate's, so a new wording goes into both. A draw of 25 leaves 5.
constexpr std::array<L, 10> baker_orlan{
    "She dusts flour from her hands and says, \"Fresh loaves every morning, before the sun.\"\n",
    "\"The ovens never rest in Orlan,\" she says, wiping her brow.\n",
    "\"Try a honey bun, just a copper,\" she offers with a smile.\n",
    "She sniffs the air and says, \"Smell that? Rye bread, best in Orlan.\"\n",
    "\"The guards buy half my pies before noon,\" she laughs.\n",
    "\"Flour's dearer since the trouble near the catacombs,\" she complains.\n",
    "She kneads a lump of dough and says, \"The trick is patience, and strong arms.\"\n",
    "\"Burnt a whole batch this morning. Don't tell anyone,\" she whispers.\n",
    "\"Even the nobles up at the castle send for my cakes,\" she says proudly.\n",
    "\"Come back at dawn, the bread's still warm then,\" she advises.\n",
};
// Two entries are local: the town at index 3 and the armourers' neighbour at 8, which is the
// armoury in this town. A draw of 83 leaves 3, the best steel.
constexpr std::array<L, 10> apprentice_tenate{
    "He wipes soot from his face and says, \"Master's got me on nails all week.\"\n",
    "\"One day I'll forge a blade worthy of a knight,\" he declares.\n",
    "He holds up a blistered hand and says, \"Nobody tells you about the burns.\"\n",
    "\"The best steel in Tenate comes from our forge,\" he boasts.\n",
    "\"Fetching coal, pumping bellows, sweeping floors. That's an apprentice's lot,\" he sighs.\n",
    "He lowers his voice and says, \"Master drinks too much on feast days.\"\n",
    "\"Ever seen mithril? I have. Once,\" he says in awe.\n",
    "\"Bring your blades in if they need an edge,\" he offers.\n",
    "\"The armourers near the armoury pay well for good rivets,\" he says.\n",
    "He grins and says, \"Hit it hard, hit it hot. That's all there is to it.\"\n",
};
// At index 8 the armourers are near the watchtower; in Tenate they are near the armoury. With
// index 3 that makes two lines of ten that differ.
constexpr std::array<L, 10> apprentice_orlan{
    "He wipes soot from his face and says, \"Master's got me on nails all week.\"\n",
    "\"One day I'll forge a blade worthy of a knight,\" he declares.\n",
    "He holds up a blistered hand and says, \"Nobody tells you about the burns.\"\n",
    "\"The best steel in Orlan comes from our forge,\" he boasts.\n",
    "\"Fetching coal, pumping bellows, sweeping floors. That's an apprentice's lot,\" he sighs.\n",
    "He lowers his voice and says, \"Master drinks too much on feast days.\"\n",
    "\"Ever seen mithril? I have. Once,\" he says in awe.\n",
    "\"Bring your blades in if they need an edge,\" he offers.\n",
    "\"The armourers near the watchtower pay well for good rivets,\" he says.\n",
    "He grins and says, \"Hit it hard, hit it hot. That's all there is to it.\"\n",
};
// Four entries are local, the town at index 1 and 8 and the market square at 3 and 5. A draw of 71
// leaves 1, the silk and the spices.
constexpr std::array<L, 10> excited_merchant_tenate{
    "He waves his hands and says, \"Bargains! Bargains like you've never seen!\"\n",
    "\"Silk from the south, spices from the east, all here in Tenate!\" he cries.\n",
    "\"Buy two, and I'll throw in a third for half!\" he offers eagerly.\n",
    "He rubs his hands and says, \"Business has never been better at the market square!\"\n",
    "\"A caravan's coming in tomorrow, the best goods go quick!\" he says breathlessly.\n",
    "\"Have you heard? Prices at the market square are falling! Buy now!\" he urges.\n",
    "\"I once sold a goat to a king. True story!\" he laughs.\n",
    "He leans in and says, \"For you, a special price. Very special.\"\n",
    "\"Never a dull day in Tenate, never!\" he beams.\n",
    "\"Look, look, a real dragon scale! Well, nearly real,\" he admits with a wink.\n",
};
// The fish market replaces the market square at both index 3 and index 5, so a change of the
// market's name takes two edits here. A draw of 35 leaves 5, the falling prices.
constexpr std::array<L, 10> excited_merchant_orlan{
    "He waves his hands and says, \"Bargains! Bargains like you've never seen!\"\n",
    "\"Silk from the south, spices from the east, all here in Orlan!\" he cries.\n",
    "\"Buy two, and I'll throw in a third for half!\" he offers eagerly.\n",
    "He rubs his hands and says, \"Business has never been better at the fish market!\"\n",
    "\"A caravan's coming in tomorrow, the best goods go quick!\" he says breathlessly.\n",
    "\"Have you heard? Prices at the fish market are falling! Buy now!\" he urges.\n",
    "\"I once sold a goat to a king. True story!\" he laughs.\n",
    "He leans in and says, \"For you, a special price. Very special.\"\n",
    "\"Never a dull day in Orlan, never!\" he beams.\n",
    "\"Look, look, a real dragon scale! Well, nearly real,\" he admits with a wink.\n",
};
// Local words stand at index 0, the town, at 4, the southern road, and at 6, the market square. A
// draw of 44 leaves 4, the warning about the road.
constexpr std::array<L, 10> old_merchant_tenate{
    "He strokes his grey beard and says, \"Forty years I've traded in Tenate. Seen it all.\"\n",
    "\"Buy low, sell high, and never trust a man who smiles too much,\" he advises.\n",
    "\"Prices were fairer in my day,\" he grumbles.\n",
    "He taps his ledger and says, \"Every copper counted, every debt remembered.\"\n",
    "\"The roads are worse than they used to be. Mind the southern road,\" he warns.\n",
    "\"Young merchants shout too loud. Good goods sell themselves,\" he says calmly.\n",
    "\"I remember when the market square was half this size,\" he reminisces.\n",
    "He peers at you over his spectacles and says, \"You've an honest face. Rare.\"\n",
    "\"Trade is patience, young one. Patience and a good memory,\" he says.\n",
    "\"The Night of Brisvanes ruined many a merchant. Not me,\" he says with a thin smile.\n",
};
// The catacombs take the place of the southern road in the warning at index 4. The line on the
// Night of Brisvanes at 9 is the same in both towns; a draw of 99 reaches it.
constexpr std::array<L, 10> old_merchant_orlan{
    "He strokes his grey beard and says, \"Forty years I've traded in Orlan. Seen it all.\"\n",
    "\"Buy low, sell high, and never trust a man who smiles too much,\" he advises.\n",
    "\"Prices were fairer in my day,\" he grumbles.\n",
    "He taps his ledger and says, \"Every copper counted, every debt remembered.\"\n",
    "\"The roads are worse than they used to be. Mind the catacombs,\" he warns.\n",
    "\"Young merchants shout too loud. Good goods sell themselves,\" he says calmly.\n",
    "\"I remember when the fish market was half this size,\" he reminisces.\n",
    "He peers at you over his spectacles and says, \"You've an honest face. Rare.\"\n",
    "\"Trade is patience, young one. Patience and a good memory,\" he says.\n",
    "\"The Night of Brisvanes ruined many a merchant. Not me,\" he says with a thin smile.\n",
};
// Index 6 asks about both Orlan and Tenate and is the same in the two lists, so a replacement of
// one town's name by the other must leave it alone. Index 0 and 7 are the local entries.
constexpr std::array<L, 10> young_merchant_tenate{
    "He straightens his new coat and says, \"First year trading in Tenate. It's going well!\"\n",
    "\"My father wanted me to be a farmer. I chose trade,\" he says proudly.\n",
    "\"I'm after good furs, if you come across any,\" he says.\n",
    "He counts his coins twice and says, \"Every copper matters when you're starting out.\"\n",
    "\"The old merchants think they know everything,\" he scoffs.\n",
    "\"One good caravan run and I'll be set,\" he says hopefully.\n",
    "\"Have you been to Orlan? Or Tenate? Which pays better?\" he asks eagerly.\n",
    "He nods at the market square and says, \"Best spot's by the fountain. I'll get it one day.\"\n",
    "\"Contracts from the board pay well, if you can deliver,\" he advises.\n",
    "\"Don't tell anyone, but I'm a bit lost with these ledgers,\" he admits.\n",
};
// The town at index 0 and the fish market at 7 are what sets this list apart from Tenate's. A draw
// of 57 leaves 7, the spot by the fountain.
constexpr std::array<L, 10> young_merchant_orlan{
    "He straightens his new coat and says, \"First year trading in Orlan. It's going well!\"\n",
    "\"My father wanted me to be a farmer. I chose trade,\" he says proudly.\n",
    "\"I'm after good furs, if you come across any,\" he says.\n",
    "He counts his coins twice and says, \"Every copper matters when you're starting out.\"\n",
    "\"The old merchants think they know everything,\" he scoffs.\n",
    "\"One good caravan run and I'll be set,\" he says hopefully.\n",
    "\"Have you been to Orlan? Or Tenate? Which pays better?\" he asks eagerly.\n",
    "He nods at the fish market and says, \"Best spot's by the fountain. I'll get it one day.\"\n",
    "\"Contracts from the board pay well, if you can deliver,\" he advises.\n",
    "\"Don't tell anyone, but I'm a bit lost with these ledgers,\" he admits.\n",
};
// The line at index 8 nods at the small fisherman. The command tests the room of the tall one
// alone, so the joke can be heard whether or not the other is there. A draw of 18 gives it.
constexpr std::array<L, 10> tall_fisherman_orlan{
    "He stoops under a low beam and says, \"Good catch this morning. Mackerel, mostly.\"\n",
    "\"The sea gives, and the sea takes,\" he says quietly, mending a net.\n",
    "\"Storm's brewing out past the harbour wall,\" he warns, squinting at the sky.\n",
    "He stretches his long arms and says, \"Hauled nets since I was a boy.\"\n",
    "\"Pay no mind to the tales of the ghost ship. Mostly,\" he says with a grin.\n",
    "\"The fish market opens at dawn. Best prices then,\" he advises.\n",
    "\"Lost a good boat to the rocks last winter,\" he sighs.\n",
    "He sniffs and says, \"You can smell the weather coming, if you know how.\"\n",
    "\"My little mate there couldn't catch a cold,\" he laughs, nodding at the small fisherman.\n",
    "\"Gulls stole half my lunch again,\" he grumbles.\n",
};
// Index 1 talks back at the tall one, but the two lists are drawn from separately, so the jokes do
// not have to follow one another. A draw of 21 gives index 1.
constexpr std::array<L, 10> small_fisherman_orlan{
    "He puffs out his chest and says, \"Biggest fish in Orlan was caught by me!\"\n",
    "\"Don't listen to the tall one, he's all talk,\" he says with a smirk.\n",
    "\"Crabs are running well this season,\" he says, rubbing his hands.\n",
    "He wrings out his cap and says, \"Fell in again. Third time this week.\"\n",
    "\"Something tore through my nets last night. Something big,\" he whispers.\n",
    "\"You want fresh fish? I've the freshest,\" he offers eagerly.\n",
    "\"Sailors say there's a sea serpent past the isles,\" he says, eyes wide.\n",
    "He grins and says, \"Small boat, small crew, small fish. But plenty of them.\"\n",
    "\"The harbour master charges too much for mooring,\" he complains.\n",
    "\"Tide's turning. Got to go,\" he says, glancing at the water.\n",
};
// Eight lines without the name of a town, because the list is shared by seven zones. A draw of 19
// leaves 3, the advice not to fight what you can't outrun.
constexpr std::array<L, 8> one_legged_beggar{
    "He leans on his crutch and says, \"Lost the leg to a troll, I did. Spare a coin?\"\n",
    "\"A copper for a poor cripple, good traveller?\" he pleads.\n",
    "He taps his wooden stump and says, \"Still get around, mind. Slowly.\"\n",
    "\"Don't go fighting things you can't outrun,\" he warns, patting his leg.\n",
    "\"Bless you, bless you,\" he mutters to everyone who passes.\n",
    "\"The cold gets into the stump something awful,\" he groans.\n",
    "He grins toothlessly and says, \"I was a fine dancer once.\"\n",
    "\"Even a crust will do, friend,\" he begs.\n",
};
// A text apart from the other two beggars, with its own eight lines. A draw of 33 leaves 1, the
// arm lost in the old wars.
constexpr std::array<L, 8> one_armed_beggar{
    "He holds out his one hand and says, \"Spare a coin for an old soldier?\"\n",
    "\"Lost the arm in the old wars. Never got a pension,\" he grumbles.\n",
    "He shakes his bowl and says, \"Can't work the fields with one arm, can I?\"\n",
    "\"Kind traveller, a copper for bread?\" he asks hopefully.\n",
    "\"I still salute the captain, with the arm I've got,\" he says with a crooked grin.\n",
    "\"Watch yourself out there. The world takes pieces of you,\" he warns.\n",
    "He squints at you and says, \"You've the look of a fighter. Keep both your arms.\"\n",
    "\"The gods bless those who give,\" he reminds you.\n",
};
// The lines speak of the gods and the undead and of no town, which suits a list used in seven
// zones. A draw of 43 leaves 3, the Night of Brisvanes.
constexpr std::array<L, 8> elderly_priest{
    "He folds his hands and says, \"May the light guide your path, traveller.\"\n",
    "\"Pray often, and the gods will not forget you,\" he advises softly.\n",
    "He leans on his staff and says, \"I have seen many souls pass. Be careful with yours.\"\n",
    "\"The Night of Brisvanes was a warning. Few heeded it,\" he says gravely.\n",
    "\"Donations keep the candles lit, child,\" he says with a gentle smile.\n",
    "\"The undead fear holy water and a steady faith,\" he tells you.\n",
    "He closes his eyes and murmurs, \"Peace be upon this place.\"\n",
    "\"Even the gods grow weary of our quarrels,\" he sighs.\n",
};
// The blessing offered at index 5 is speech alone: choosing the line prints it and changes nothing
// about the player. A draw of 37 leaves 5.
constexpr std::array<L, 8> young_priest{
    "He smiles eagerly and says, \"Have you prayed today? It helps, truly.\"\n",
    "\"I was ordained only last spring,\" he says proudly.\n",
    "\"Preaching to the crowds is harder than it looks,\" he admits.\n",
    "He clutches a worn holy book and says, \"Every answer is in here, somewhere.\"\n",
    "\"The elder priests say I am too hasty. I say the gods are waiting,\" he laughs.\n",
    "\"Would you like a blessing? It costs nothing,\" he offers.\n",
    "\"I mean to visit every chapel in the land,\" he declares.\n",
    "He lowers his voice and says, \"Some nights I hear whispers in the crypt.\"\n",
};
// Bound to the eight open zones, the trading post among them. These eight lines belong to a kind
// separate from the plain teenage boy, whose lists go by place.
constexpr std::array<L, 8> spotty_teen{
    "He picks at a spot and says, \"What are you staring at?\"\n",
    "\"My voice keeps cracking. It's the worst,\" he groans.\n",
    "He shuffles his feet and says, \"Got any coin? Just asking.\"\n",
    "\"Girls don't talk to me. Don't know why,\" he mutters.\n",
    "\"I'm going to be a knight, me,\" he declares, standing up straight.\n",
    "He scratches his chin and says, \"Ma says it'll clear up. It won't.\"\n",
    "\"Bet you can't climb the wall faster than me,\" he challenges.\n",
    "\"Adults are so boring,\" he sighs, rolling his eyes.\n",
};
// One list for eight zones, so the name of a village would be out of place in seven of them. A
// draw of 50 leaves 2, the lute that isn't there.
constexpr std::array<L, 8> long_haired_teen{
    "He flicks his long hair out of his eyes and says, \"Alright?\"\n",
    "\"My da says I should cut it. Never,\" he says firmly.\n",
    "He strums an invisible lute and says, \"I'm going to be a bard.\"\n",
    "\"The girls like the hair,\" he says with a grin.\n",
    "He pushes his hair back and says, \"Seen anything exciting out there?\"\n",
    "\"There's nothing to do round here but sit and wait,\" he complains.\n",
    "\"Got any songs from the big towns?\" he asks.\n",
    "He ties his hair back and says, \"Right, chores. Unfortunately.\"\n",
};
// The gossip for a price at index 6 is talk, with no purchase behind it in the speaker. A draw of
// 54 leaves 6.
constexpr std::array<L, 8> teen_girl{
    "She twirls a strand of hair and says, \"You're not from round here.\"\n",
    "\"I'm going to see the capital one day,\" she says dreamily.\n",
    "She giggles and says, \"The boys here are all so silly.\"\n",
    "\"Ma wants me to learn weaving. I want to learn the sword,\" she says.\n",
    "\"Have you got any ribbons? I collect them,\" she asks hopefully.\n",
    "She crosses her arms and says, \"Don't tell me I'm too young.\"\n",
    "\"I know all the gossip. For a price,\" she says with a sly smile.\n",
    "\"Is it true there are dragons in the mountains?\" she asks, wide eyed.\n",
};
// The village and the market are mentioned without a name, which lets the same lines serve
// wherever he is met. A draw of 62 leaves 6, the ladies at the market.
constexpr std::array<L, 8> handsome_man{
    "He flashes a dazzling smile and says, \"Well, hello there.\"\n",
    "\"Half the village is in love with me. The other half is jealous,\" he laughs.\n",
    "He runs a hand through his hair and says, \"It's a curse, looking this good.\"\n",
    "\"I could have been a noble, with this face,\" he sighs.\n",
    "\"Don't stare too long, you'll go blind,\" he jokes.\n",
    "He winks and says, \"Buy me an ale sometime.\"\n",
    "\"The ladies at the market give me the best prices,\" he says smugly.\n",
    "\"A mirror is a man's best friend,\" he declares.\n",
};
// The offer to carry something heavy at index 7 is a line like the others and starts no task. A
// draw of 63 leaves 7, the highest index of an eight-line list.
constexpr std::array<L, 8> ugly_man{
    "He scowls and says, \"What? Never seen a face before?\"\n",
    "\"My ma says I've a good heart. That's something,\" he mutters.\n",
    "He rubs his crooked nose and says, \"Broke it three times. It shows.\"\n",
    "\"Folk don't look at me long. Suits me fine,\" he grunts.\n",
    "\"I'm stronger than any pretty boy round here,\" he says proudly.\n",
    "He grins a gap toothed grin and says, \"Handsome is as handsome does.\"\n",
    "\"Dogs like me, at least,\" he says with a shrug.\n",
    "\"Need something heavy carried? I'm your man,\" he offers.\n",
};
// Heard in the same eight zones as the handsome man, through the same shared zone array. A draw of
// 36 leaves 4, the diamond she refused.
constexpr std::array<L, 8> beautiful_woman{
    "She smiles gracefully and says, \"Good day to you, traveller.\"\n",
    "\"Every man in town wants to walk me home,\" she sighs.\n",
    "She tucks a lock of hair behind her ear and says, \"Are you lost?\"\n",
    "\"Beauty fades. Wit lasts,\" she says with a knowing look.\n",
    "\"A merchant offered me a diamond yesterday. I said no,\" she says airily.\n",
    "She laughs softly and says, \"You're sweet to stare, but it's rude.\"\n",
    "\"I dream of the sea and far off lands,\" she says wistfully.\n",
    "\"Don't believe everything the gossips say about me,\" she warns.\n",
};
// Last of the general lists with no town in them. A draw of 59 leaves 3, the herb garden, whereas
// the same draw gives the watchman of Orlan his index 9.
constexpr std::array<L, 8> plain_woman{
    "She gives a shy smile and says, \"Oh, hello. Can I help you?\"\n",
    "\"Nobody notices me. It has its uses,\" she says quietly.\n",
    "She brushes down her apron and says, \"So much work, so little time.\"\n",
    "\"I keep the best herb garden in town, if I say so myself,\" she says.\n",
    "\"My sister is the pretty one. I'm the clever one,\" she says with a smile.\n",
    "She glances away and says, \"You have kind eyes.\"\n",
    "\"I read every book I can find,\" she admits.\n",
    "\"If you need mending done, I'm quick with a needle,\" she offers.\n",
};
// The castle guard names the lord's town at index 1 and 4 and the castle's at 8; the other seven
// lines are the same in both castles. A draw of 78 leaves 8, its three hundred years.
constexpr std::array<L, 10> castle_guard_tenate_castle{
    "He stands to attention and says, \"State your business in the castle.\"\n",
    "\"No weapons drawn in the halls of the Lord of Tenate,\" he warns.\n",
    "\"The dungeons are no place for visitors,\" he says flatly.\n",
    "He shifts his halberd and says, \"Quiet in the castle today. Too quiet.\"\n",
    "\"The Lord of Tenate dines at sundown. Don't be in the way,\" he advises.\n",
    "\"I've guarded these walls ten years. Not one breach,\" he says proudly.\n",
    "\"Prisoners below have been restless of late,\" he mutters.\n",
    "He eyes you up and down and says, \"You're a long way from the market.\"\n",
    "\"The castle of Tenate has stood three hundred years,\" he states.\n",
    "\"Keep to the corridors. Servants only beyond the kitchens,\" he instructs.\n",
};
// Orlan's copy of the castle guard. The branch covers the halls and the dungeons, so these lines
// are heard in both. A draw of 11 leaves 1, the ban on drawn weapons.
constexpr std::array<L, 10> castle_guard_orlan_castle{
    "He stands to attention and says, \"State your business in the castle.\"\n",
    "\"No weapons drawn in the halls of the Lord of Orlan,\" he warns.\n",
    "\"The dungeons are no place for visitors,\" he says flatly.\n",
    "He shifts his halberd and says, \"Quiet in the castle today. Too quiet.\"\n",
    "\"The Lord of Orlan dines at sundown. Don't be in the way,\" he advises.\n",
    "\"I've guarded these walls ten years. Not one breach,\" he says proudly.\n",
    "\"Prisoners below have been restless of late,\" he mutters.\n",
    "He eyes you up and down and says, \"You're a long way from the market.\"\n",
    "\"The castle of Orlan has stood three hundred years,\" he states.\n",
    "\"Keep to the corridors. Servants only beyond the kitchens,\" he instructs.\n",
};
// Eight lines, of which index 0 alone names the lord's town. A draw of 48 leaves 0, his service
// since the lord was a boy.
constexpr std::array<L, 8> old_servant_tenate_castle{
    "He bows stiffly and says, \"I have served the Lord of Tenate since he was a boy.\"\n",
    "\"The silver will not polish itself,\" he says with a sigh.\n",
    "He strokes his beard and says, \"The castle was grander in the old lord's day.\"\n",
    "\"Mind the third step on the stair. It creaks,\" he advises.\n",
    "\"Young servants today have no sense of duty,\" he grumbles.\n",
    "\"Supper is served at the ringing of the bell,\" he says formally.\n",
    "He lowers his voice and says, \"Strange noises from the dungeons at night.\"\n",
    "\"A good servant is never seen and never heard,\" he says, and falls silent.\n",
};
// Differs from the Tenate list in a single word at index 0. The other seven lines are kept twice,
// so a correction to one of them belongs in both lists.
constexpr std::array<L, 8> old_servant_orlan_castle{
    "He bows stiffly and says, \"I have served the Lord of Orlan since he was a boy.\"\n",
    "\"The silver will not polish itself,\" he says with a sigh.\n",
    "He strokes his beard and says, \"The castle was grander in the old lord's day.\"\n",
    "\"Mind the third step on the stair. It creaks,\" he advises.\n",
    "\"Young servants today have no sense of duty,\" he grumbles.\n",
    "\"Supper is served at the ringing of the bell,\" he says formally.\n",
    "He lowers his voice and says, \"Strange noises from the dungeons at night.\"\n",
    "\"A good servant is never seen and never heard,\" he says, and falls silent.\n",
};
// Index 3, the bedchamber, is the one entry with the town's name. A draw of 51 leaves 3 and gives
// it.
constexpr std::array<L, 8> young_servant_tenate_castle{
    "She curtsies quickly and says, \"Sorry, I'm in a terrible hurry.\"\n",
    "\"Cook will have my hide if the bread's late,\" she says nervously.\n",
    "She giggles and says, \"The guards are always flirting with me.\"\n",
    "\"I've seen the Lord of Tenate's bedchamber. It's ever so big,\" she whispers.\n",
    "\"Scrubbing floors all day. My knees are raw,\" she complains.\n",
    "She glances around and says, \"Don't tell anyone I stopped to talk.\"\n",
    "\"The dungeons frighten me. I never go down there,\" she says with a shiver.\n",
    "\"One day I'll have servants of my own,\" she says dreamily.\n",
};
// The Orlan twin of the list above, with the lord's town changed at index 3. A draw of 38 leaves
// 6, her fear of the dungeons.
constexpr std::array<L, 8> young_servant_orlan_castle{
    "She curtsies quickly and says, \"Sorry, I'm in a terrible hurry.\"\n",
    "\"Cook will have my hide if the bread's late,\" she says nervously.\n",
    "She giggles and says, \"The guards are always flirting with me.\"\n",
    "\"I've seen the Lord of Orlan's bedchamber. It's ever so big,\" she whispers.\n",
    "\"Scrubbing floors all day. My knees are raw,\" she complains.\n",
    "She glances around and says, \"Don't tell anyone I stopped to talk.\"\n",
    "\"The dungeons frighten me. I never go down there,\" she says with a shiver.\n",
    "\"One day I'll have servants of my own,\" she says dreamily.\n",
};
// Index 3 names the lord; index 5 grumbles about the old bearded servant, who is a kind of his own
// in the table below. A draw of 53 leaves 5.
constexpr std::array<L, 8> middle_servant_tenate_castle{
    "He nods politely and says, \"Can I be of assistance?\"\n",
    "\"The wine cellar needs restocking again,\" he notes.\n",
    "He straightens his tabard and says, \"Twenty years in service. Not a day missed.\"\n",
    "\"The Lord of Tenate has guests this week. Much to prepare,\" he says briskly.\n",
    "\"Keep out of the kitchens, if you value your fingers,\" he warns.\n",
    "\"The old bearded one thinks he runs the place,\" he mutters.\n",
    "He counts candles and says, \"Someone has been stealing the good ones.\"\n",
    "\"Honest work, honest pay. Mostly honest,\" he says with a wry smile.\n",
};
// Last of the 105 lists. One word at index 3 sets it apart from Tenate's, and a draw of 27 leaves
// 3, the guests of the lord.
constexpr std::array<L, 8> middle_servant_orlan_castle{
    "He nods politely and says, \"Can I be of assistance?\"\n",
    "\"The wine cellar needs restocking again,\" he notes.\n",
    "He straightens his tabard and says, \"Twenty years in service. Not a day missed.\"\n",
    "\"The Lord of Orlan has guests this week. Much to prepare,\" he says briskly.\n",
    "\"Keep out of the kitchens, if you value your fingers,\" he warns.\n",
    "\"The old bearded one thinks he runs the place,\" he mutters.\n",
    "He counts candles and says, \"Someone has been stealing the good ones.\"\n",
    "\"Honest work, honest pay. Mostly honest,\" he says with a wry smile.\n",
};

// Eight branches, one for each open zone. No zone occurs twice, so the order of the branches has
// no effect on the line chosen.
constexpr ChatterBranch old_man_chatter[] = {
    {thornwick, old_man_thornwick}, {yarom, old_man_yarom},   {alysi, old_man_alysi}, {dengin, old_man_dengin},
    {esora, old_man_esora},         {tenate, old_man_tenate}, {orlan, old_man_orlan}, {esu, old_man_esu}};
// Thornwick has its own text; the rest lists cover the other seven zones, in the same order as for
// the old man.
constexpr ChatterBranch old_woman_chatter[] = {{thornwick, old_woman_thornwick}, {yarom, old_woman_rest_yarom},
                                               {alysi, old_woman_rest_alysi},    {dengin, old_woman_rest_dengin},
                                               {esora, old_woman_rest_esora},    {tenate, old_woman_rest_tenate},
                                               {orlan, old_woman_rest_orlan},    {esu, old_woman_rest_esu}};
// Together with the old man and the old woman this makes 24 of the 105 lists.
constexpr ChatterBranch teenage_boy_chatter[] = {{thornwick, teenage_boy_thornwick}, {yarom, teen_boy_rest_yarom},
                                                 {alysi, teen_boy_rest_alysi},       {dengin, teen_boy_rest_dengin},
                                                 {esora, teen_boy_rest_esora},       {tenate, teen_boy_rest_tenate},
                                                 {orlan, teen_boy_rest_orlan},       {esu, teen_boy_rest_esu}};
// Seven branches: Thornwick has none. In a zone without a branch the speaker returns with nothing
// printed and no number drawn.
constexpr ChatterBranch young_man_chatter[] = {
    {yarom, young_man_yarom},   {alysi, young_man_alysi}, {dengin, young_man_dengin}, {esora, young_man_esora},
    {tenate, young_man_tenate}, {orlan, young_man_orlan}, {esu, young_man_esu}};
// Zones and lists have the same types whatever the village, so a wrong pairing would compile; each
// zone must stand beside its own list.
constexpr ChatterBranch young_woman_chatter[] = {
    {yarom, young_woman_yarom},   {alysi, young_woman_alysi}, {dengin, young_woman_dengin}, {esora, young_woman_esora},
    {tenate, young_woman_tenate}, {orlan, young_woman_orlan}, {esu, young_woman_esu}};
// Covers the same seven zones as the young man and the young woman, so he too has no line in
// Thornwick.
constexpr ChatterBranch nobleman_chatter[] = {
    {yarom, nobleman_yarom},   {alysi, nobleman_alysi}, {dengin, nobleman_dengin}, {esora, nobleman_esora},
    {tenate, nobleman_tenate}, {orlan, nobleman_orlan}, {esu, nobleman_esu}};
// Her seven lists bring the four kinds without Thornwick to 28 lists.
constexpr ChatterBranch noblewoman_chatter[] = {
    {yarom, noblewoman_yarom},   {alysi, noblewoman_alysi}, {dengin, noblewoman_dengin}, {esora, noblewoman_esora},
    {tenate, noblewoman_tenate}, {orlan, noblewoman_orlan}, {esu, noblewoman_esu}};
// Inside a castle the zone has another name, and the castle guard is the kind of guard with lines
// there.
constexpr ChatterBranch town_guard_chatter[] = {{tenate, town_guard_tenate}, {orlan, town_guard_orlan}};
// A branch holds zones and lines and nothing else, so a condition such as the hour cannot be
// expressed here.
constexpr ChatterBranch watchman_chatter[] = {{tenate, watchman_tenate}, {orlan, watchman_orlan}};
// Each zone array here has two names, so two branches cover four zones.
constexpr ChatterBranch castle_guard_chatter[] = {{tenate_castle, castle_guard_tenate_castle},
                                                  {orlan_castle, castle_guard_orlan_castle}};
// Five villages, without the two towns and the trading post.
constexpr ChatterBranch spotty_farmer_chatter[] = {{thornwick, spotty_farmer_thornwick},
                                                   {yarom, spotty_farmer_yarom},
                                                   {alysi, spotty_farmer_alysi},
                                                   {dengin, spotty_farmer_dengin},
                                                   {esora, spotty_farmer_esora}};
// The same five zones as the spotty farmer, so the two have lines in the same places.
constexpr ChatterBranch tired_farmer_chatter[] = {{thornwick, tired_farmer_thornwick},
                                                  {yarom, tired_farmer_yarom},
                                                  {alysi, tired_farmer_alysi},
                                                  {dengin, tired_farmer_dengin},
                                                  {esora, tired_farmer_esora}};
// Third kind of farmer; five branches each bring the farmers to 15 lists of ten lines, or 150
// lines.
constexpr ChatterBranch happy_farmer_chatter[] = {{thornwick, happy_farmer_thornwick},
                                                  {yarom, happy_farmer_yarom},
                                                  {alysi, happy_farmer_alysi},
                                                  {dengin, happy_farmer_dengin},
                                                  {esora, happy_farmer_esora}};
// Tenate and Orlan alone, so a baker elsewhere would have no line.
constexpr ChatterBranch baker_chatter[] = {{tenate, baker_tenate}, {orlan, baker_orlan}};
// The array is called after the apprentice, while the row and the kind add the word blacksmith.
constexpr ChatterBranch apprentice_chatter[] = {{tenate, apprentice_tenate}, {orlan, apprentice_orlan}};
// The three merchants have separate tables, because a kind points to one span of branches.
constexpr ChatterBranch excited_merchant_chatter[] = {{tenate, excited_merchant_tenate},
                                                      {orlan, excited_merchant_orlan}};
constexpr ChatterBranch old_merchant_chatter[] = {{tenate, old_merchant_tenate}, {orlan, old_merchant_orlan}};
constexpr ChatterBranch young_merchant_chatter[] = {{tenate, young_merchant_tenate}, {orlan, young_merchant_orlan}};
// A single branch still has to be an array, since the kind stores a span of branches.
constexpr ChatterBranch tall_fisherman_chatter[] = {{orlan, tall_fisherman_orlan}};
constexpr ChatterBranch small_fisherman_chatter[] = {{orlan, small_fisherman_orlan}};
// The bard's texts for the two towns share no line, so they need two branches and not one with two
// zones.
constexpr ChatterBranch bard_chatter[] = {{tenate, bard_tenate}, {orlan, bard_orlan}};
// One branch with seven zones: the inner loop over zones finds the player's, and the same list
// serves them all.
constexpr ChatterBranch old_beggar_chatter[] = {{towns_and_villages, old_beggar}};
constexpr ChatterBranch one_legged_beggar_chatter[] = {{towns_and_villages, one_legged_beggar}};
constexpr ChatterBranch one_armed_beggar_chatter[] = {{towns_and_villages, one_armed_beggar}};
// Priests share the beggars' seven zones, so neither has words at the trading post.
constexpr ChatterBranch elderly_priest_chatter[] = {{towns_and_villages, elderly_priest}};
constexpr ChatterBranch young_priest_chatter[] = {{towns_and_villages, young_priest}};
// One branch with eight zones, the trading post included. From here to the plain woman seven kinds
// use this form.
constexpr ChatterBranch spotty_teen_chatter[] = {{everywhere, spotty_teen}};
constexpr ChatterBranch long_haired_teen_chatter[] = {{everywhere, long_haired_teen}};
constexpr ChatterBranch teen_girl_chatter[] = {{everywhere, teen_girl}};
constexpr ChatterBranch handsome_man_chatter[] = {{everywhere, handsome_man}};
constexpr ChatterBranch ugly_man_chatter[] = {{everywhere, ugly_man}};
constexpr ChatterBranch beautiful_woman_chatter[] = {{everywhere, beautiful_woman}};
constexpr ChatterBranch plain_woman_chatter[] = {{everywhere, plain_woman}};
// Castle zones only, so a servant met in the streets of the town would have no line.
constexpr ChatterBranch old_servant_chatter[] = {{tenate_castle, old_servant_tenate_castle},
                                                 {orlan_castle, old_servant_orlan_castle}};
constexpr ChatterBranch young_servant_chatter[] = {{tenate_castle, young_servant_tenate_castle},
                                                   {orlan_castle, young_servant_orlan_castle}};
// With this the three servants have six lists of eight lines, 48 lines in all.
constexpr ChatterBranch middle_servant_chatter[] = {{tenate_castle, middle_servant_tenate_castle},
                                                    {orlan_castle, middle_servant_orlan_castle}};

// The order matters: it is the order in which the command chain tests the rows, and each row is
// bound by its index. The first string finds the entry again from the matched row; the second must
// equal the record's kind, and the two can differ, as with "talk_to_young_servant" and "young
// female servant". The extent comes from the header, so a new kind raises chatter_kind_count too.
constexpr std::array<ChatterKind, chatter_kind_count> kinds{{
    {"talk_to_elderly_male_villager", "elderly male villager", old_man_chatter},
    {"talk_to_elderly_female_villager", "elderly female villager", old_woman_chatter},
    {"talk_to_teenage_boy", "teenage boy", teenage_boy_chatter},
    {"talk_to_young_man", "young man", young_man_chatter},
    {"talk_to_young_woman", "young woman", young_woman_chatter},
    {"talk_to_nobleman", "nobleman", nobleman_chatter},
    {"talk_to_noblewoman", "noblewoman", noblewoman_chatter},
    {"talk_to_town_guard", "town guard", town_guard_chatter},
    {"talk_to_night_watchman", "night watchman", watchman_chatter},
    {"talk_to_castle_guard", "castle guard", castle_guard_chatter},
    {"talk_to_spotty_farmer", "spotty farmer", spotty_farmer_chatter},
    {"talk_to_tired_farmer", "tired farmer", tired_farmer_chatter},
    {"talk_to_happy_farmer", "happy farmer", happy_farmer_chatter},
    {"talk_to_baker", "baker", baker_chatter},
    {"talk_to_blacksmith_apprentice", "blacksmith apprentice", apprentice_chatter},
    {"talk_to_excited_merchant", "excited merchant", excited_merchant_chatter},
    {"talk_to_old_merchant", "old merchant", old_merchant_chatter},
    {"talk_to_young_merchant", "young merchant", young_merchant_chatter},
    {"talk_to_tall_fisherman", "tall fisherman", tall_fisherman_chatter},
    {"talk_to_small_fisherman", "small fisherman", small_fisherman_chatter},
    {"talk_to_bard", "bard", bard_chatter},
    {"talk_to_old_beggar", "old beggar", old_beggar_chatter},
    {"talk_to_one_legged_beggar", "one legged beggar", one_legged_beggar_chatter},
    {"talk_to_one_armed_beggar", "one armed beggar", one_armed_beggar_chatter},
    {"talk_to_elderly_priest", "elderly priest", elderly_priest_chatter},
    {"talk_to_young_priest", "young priest", young_priest_chatter},
    {"talk_to_spotty_teenage_boy", "spotty teenage boy", spotty_teen_chatter},
    {"talk_to_long_haired_teenage_boy", "long haired teenage boy", long_haired_teen_chatter},
    {"talk_to_teenage_girl", "teenage girl", teen_girl_chatter},
    {"talk_to_handsome_young_man", "handsome young man", handsome_man_chatter},
    {"talk_to_ugly_young_man", "ugly young man", ugly_man_chatter},
    {"talk_to_beautiful_young_woman", "beautiful young woman", beautiful_woman_chatter},
    {"talk_to_plain_young_woman", "plain young woman", plain_woman_chatter},
    {"talk_to_old_bearded_servant", "old bearded servant", old_servant_chatter},
    {"talk_to_young_servant", "young female servant", young_servant_chatter},
    {"talk_to_middle_aged_servant", "middle aged male servant", middle_servant_chatter},
}};

// Adds the declared sizes of the lists at compile time. An empty string inside a list still
// counts, because the size is that of the array and not of its words.
constexpr std::size_t line_count() {
  std::size_t n = 0;
  for (const ChatterKind& k : kinds)
    for (const ChatterBranch& b : k.branches) n += b.lines.size();
  return n;
}
// 59 lists of ten lines and 46 of eight: 590 + 368 = 958. A new list or a changed size means a new
// number here.
static_assert(line_count() == 958, "every list of every kind");

// Counts the branches, which equals the number of lists because no list is used by two branches.
constexpr std::size_t list_count() {
  std::size_t n = 0;
  // Kinds have from one branch to eight, for example one for the tall fisherman and eight for the
  // old man.
  for (const ChatterKind& k : kinds) n += k.branches.size();
  return n;
}
// Three kinds with 8 lists, four with 7, three with 5, twelve with 2 and fourteen with 1: 24 + 28
// + 15 + 24 + 14 = 105.
static_assert(list_count() == 105);

// Together with the two totals this fixes the mix: 105 lists of at least 8 lines make 840, and the
// 118 lines left over, two per longer list, give 59 lists of ten.
constexpr bool lists_are_eight_or_ten() {
  for (const ChatterKind& k : kinds)
    for (const ChatterBranch& b : k.branches)
      if (b.lines.size() != 8 && b.lines.size() != 10) return false;
  // Reached when no list had another size; a kind without branches would pass as well, having
  // nothing to test.
  return true;
}
// Since no list has length zero, the speaker's remainder by the size of the list never divides by
// zero.
static_assert(lists_are_eight_or_ten());

}  // namespace

// Returns a view of the static table, with no copy. It can be called while static objects of other
// files are being built, because the table is a compile-time constant and needs no start-up code
// of its own.
std::span<const ChatterKind> chatter_kinds() { return kinds; }
