// The words of the townsfolk's chatter, kind by kind and area by area.
#include <array>

#include "people/chatter.h"

namespace {

using L = std::string_view;
using Z = std::string_view;

constexpr std::array<Z, 1> thornwick{"thornwick village"};
constexpr std::array<Z, 1> tenate{"town of tenate"};
constexpr std::array<Z, 1> orlan{"town of orlan"};
constexpr std::array<Z, 7> towns_and_villages{"town of tenate", "town of orlan", "thornwick village", "yarom village",
                                              "alysi village",  "dengin village", "esora village"};

constexpr std::array<L, 10> old_man_thornwick{
    "*leans on his stick* Mind the western woods, lad. Nowt good comes out o' there after dark.\n",
    "Me father built half the cottages in this village, and not one of 'em leaks. *taps his nose*\n",
    "*squints at you* Yer not from round here, are yer? Folk from away always walk too quick.\n",
    "Fifty years since the Night o' Brisvanes. Me joints creak like the old mill now.\n",
    "The clock tower's not moved a hair since that night. I wind me own watch by the sun.\n",
    "*lowers voice* Old Mara's grandfather lost summat at the mill. She's never stopped grievin' it.\n",
    "Ale at the inn's gone up a copper. In my day yer got a pint and a pie for that.\n",
    "*spits* Rats the size o' dogs in them woods. Boss of 'em's bigger than a pig, they say.\n",
    "Elder Thane's a good sort. Stern, mind. Don't go wastin' his time with nonsense.\n",
    "*coughs* Cold by them gravestones up north. Colder than it's got any right to be.\n"};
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
constexpr std::array<L, 8> old_beggar{
    "He holds out his bowl and croaks, \"Spare a coin for an old man?\"\n",
    "\"I was a soldier once. Now look at me,\" he mutters.\n",
    "\"Bless you, traveller, bless you,\" he wheezes, though you have given nothing.\n",
    "He coughs and says, \"The nights are cold. A copper buys a blanket.\"\n",
    "\"I seen things, I have. Things in the dark,\" he whispers.\n",
    "\"Even a crust of bread would do,\" he pleads.\n",
    "He squints at you and says, \"You've a kind face. Kinder than most.\"\n",
    "\"The gods see who gives, they say,\" he reminds you with a toothless grin.\n"};

constexpr ChatterBranch old_man_chatter[] = {{thornwick, old_man_thornwick}};
constexpr ChatterBranch old_woman_chatter[] = {{thornwick, old_woman_thornwick}};
constexpr ChatterBranch teenage_boy_chatter[] = {{thornwick, teenage_boy_thornwick}};
constexpr ChatterBranch town_guard_chatter[] = {{tenate, town_guard_tenate}, {orlan, town_guard_orlan}};
constexpr ChatterBranch watchman_chatter[] = {{tenate, watchman_tenate}, {orlan, watchman_orlan}};
constexpr ChatterBranch bard_chatter[] = {{tenate, bard_tenate}, {orlan, bard_orlan}};
constexpr ChatterBranch old_beggar_chatter[] = {{towns_and_villages, old_beggar}};

constexpr std::array<ChatterKind, chatter_kind_count> kinds{{
    {"talk_to_elderly_male_villager", "elderly male villager", old_man_chatter},
    {"talk_to_elderly_female_villager", "elderly female villager", old_woman_chatter},
    {"talk_to_teenage_boy", "teenage boy", teenage_boy_chatter},
    {"talk_to_young_man", "young man", {}},
    {"talk_to_young_woman", "young woman", {}},
    {"talk_to_nobleman", "nobleman", {}},
    {"talk_to_noblewoman", "noblewoman", {}},
    {"talk_to_town_guard", "town guard", town_guard_chatter},
    {"talk_to_night_watchman", "night watchman", watchman_chatter},
    {"talk_to_castle_guard", "castle guard", {}},
    {"talk_to_spotty_farmer", "spotty farmer", {}},
    {"talk_to_tired_farmer", "tired farmer", {}},
    {"talk_to_happy_farmer", "happy farmer", {}},
    {"talk_to_baker", "baker", {}},
    {"talk_to_blacksmith_apprentice", "blacksmith apprentice", {}},
    {"talk_to_excited_merchant", "excited merchant", {}},
    {"talk_to_old_merchant", "old merchant", {}},
    {"talk_to_young_merchant", "young merchant", {}},
    {"talk_to_tall_fisherman", "tall fisherman", {}},
    {"talk_to_small_fisherman", "small fisherman", {}},
    {"talk_to_bard", "bard", bard_chatter},
    {"talk_to_old_beggar", "old beggar", old_beggar_chatter},
    {"talk_to_one_legged_beggar", "one legged beggar", {}},
    {"talk_to_one_armed_beggar", "one armed beggar", {}},
    {"talk_to_elderly_priest", "elderly priest", {}},
    {"talk_to_young_priest", "young priest", {}},
    {"talk_to_spotty_teenage_boy", "spotty teenage boy", {}},
    {"talk_to_long_haired_teenage_boy", "long haired teenage boy", {}},
    {"talk_to_teenage_girl", "teenage girl", {}},
    {"talk_to_handsome_young_man", "handsome young man", {}},
    {"talk_to_ugly_young_man", "ugly young man", {}},
    {"talk_to_beautiful_young_woman", "beautiful young woman", {}},
    {"talk_to_plain_young_woman", "plain young woman", {}},
    {"talk_to_old_bearded_servant", "old bearded servant", {}},
    {"talk_to_young_servant", "young female servant", {}},
    {"talk_to_middle_aged_servant", "middle aged male servant", {}},
}};

}  // namespace

std::span<const ChatterKind> chatter_kinds() { return kinds; }
