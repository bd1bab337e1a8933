// The vocabularies of the small value code tables, each entry with its committed code; a code never changes.
#include "save/vocabularies.h"

namespace save_vocabularies {

using enum Live;

// Pairs the texts of a character's looks, worn and held items and a few other fields with numbers,
// one table per vocabulary. Each table is an array private to this file, with a span below it as
// the way in for other code. Codes start at 11 in each table and climb by one, and mean something
// only together with their table: 12 is Elf in races and brown in eye_colours. A third value on an
// entry is a Live tag; entries without it keep that member's default. The tables ending in _texts
// describe worn items, and their codes don't always match those of the name tables.
constexpr CodeEntry races_list[] = {
    {"Human", 11}, {"Elf", 12}, {"Dwarf", 13}, {"Halfling", 14}, {"Gnome", 15}, {"Dragonkin", 16}, {"Angel", 17},
};
// The span points into the array above, which lives as long as the program, and takes its length
// from it, so an added entry needs no count updated. Both are constant-initialised, so code that
// runs during static initialisation elsewhere already sees the full table. The same holds for the
// pairs below.
const std::span<const CodeEntry> races = races_list;

// Some words also occur in hair_colours under other codes: grey is 16 here and 20 there, red is 17
// here and 16 there, while black is 11 in both.
constexpr CodeEntry eye_colours_list[] = {
    {"black", 11}, {"brown", 12}, {"blue", 13}, {"green", 14}, {"hazel", 15}, {"grey", 16}, {"red", 17}, {"violet", 18},
};
const std::span<const CodeEntry> eye_colours = eye_colours_list;

// Plain tones take 11 to 14 and the scaled ones 15 to 17. A scaled tone is an entry of its own:
// "fair with a few tinted green scales" is 15 and isn't built from fair, 12.
constexpr CodeEntry skin_tones_list[] = {
    {"light", 11},
    {"fair", 12},
    {"light brown", 13},
    {"dark", 14},
    {"fair with a few tinted green scales", 15},
    {"light brown with a few tinted red scales", 16},
    {"dark with a few tinted gold scales", 17},
};
const std::span<const CodeEntry> skin_tones = skin_tones_list;

// Beards are folded into the hair style, so a bald head spans three codes, 15 to 17. A test for
// baldness made on this table has to accept all three.
constexpr CodeEntry hair_styles_list[] = {
    {"long and flowing", 11},
    {"long and wavy", 12},
    {"short and wavy", 13},
    {"short hair tied with a ponytail", 14},
    {"bald", 15},
    {"bald with a long beard", 16},
    {"bald with a bushy beard", 17},
    {"short hair with a goaty beard", 18},
    {"shoulder length straight hair with a goaty beard", 19},
};
const std::span<const CodeEntry> hair_styles = hair_styles_list;

constexpr CodeEntry hair_colours_list[] = {
    {"black", 11}, {"dark brown", 12},        {"brown", 13},  {"light brown", 14}, {"auburn", 15},
    {"red", 16},   {"strawberry blonde", 17}, {"blonde", 18}, {"greying", 19},     {"grey", 20},
    {"white", 21},
};
const std::span<const CodeEntry> hair_colours = hair_colours_list;

// The entries are whole sentences, closing full stop included, so a comparison with a displayed
// text needs every character to agree.
constexpr CodeEntry tattoos_list[] = {
    {"A Golden Dragon curled around a Blazing Sun with a distinct B in the middle of the sun.", 11},
    {"A little dog.", 12},
};
const std::span<const CodeEntry> tattoos = tattoos_list;

// The order carries no rank: Novice is 11 and Apprentice 15, with Ork Slayer, Sneak and Footpad
// between them. Titles can be compared for equality but not by the size of their codes.
constexpr CodeEntry titles_list[] = {
    {"Novice", 11},  {"Ork Slayer", 12}, {"Sneak", 13},      {"Footpad", 14}, {"Apprentice", 15},
    {"Warrior", 16}, {"Saint", 17},      {"Adventurer", 18}, {"", 19},
};
const std::span<const CodeEntry> titles = titles_list;

constexpr CodeEntry class_names_list[] = {
    {"Fighter", 11}, {"Rogue", 12},  {"Mage", 13},      {"Trader", 14},
    {"Farmer", 15},  {"Cleric", 16}, {"Traveller", 17}, {"", 18},
};
const std::span<const CodeEntry> class_names = class_names_list;

// The codes rise with age, Young 11 to Elder 13, but a band added between two of these would have
// to take 14 or more, so the order is no basis for comparing ages.
constexpr CodeEntry age_bands_list[] = {
    {"Young", 11},
    {"Middle-aged", 12},
    {"Elder", 13},
};
const std::span<const CodeEntry> age_bands = age_bands_list;

constexpr CodeEntry genders_list[] = {
    {"male", 11},
    {"female", 12},
};
const std::span<const CodeEntry> genders = genders_list;

// The phase helms come first, so leather is 14 here but 12 in body_armour. From studded leather,
// 15, to dragonplate, 24, the two tables agree code for code.
constexpr CodeEntry helmets_list[] = {
    {"nothing", 11},
    {"heavy phase helm", 12},
    {"light phase helm", 13},
    {"leather helm", 14},
    {"studded leather helm", 15},
    {"chainmail coif", 16},
    {"scale mail helm", 17},
    {"plate mail helm", 18},
    {"full plate helm", 19},
    {"dwarven full plate helm", 20},
    {"elven leather helm", 21},
    {"mithril helm", 22},
    {"adamantine helm", 23},
    {"dragonplate helm", 24},
};
const std::span<const CodeEntry> helmets = helmets_list;

// gold earrings, 12, has no counterpart in earring_texts, so the later codes are one higher here
// than there: silver leaf is 13 against 12, gem studs 21 against 20.
constexpr CodeEntry earrings_list[] = {
    {"nothing", 11},
    {"gold earrings", 12},
    {"silver leaf earrings", 13},
    {"golden leaf earrings", 14},
    {"small silver hoop earrings", 15},
    {"small golden hoop earrings", 16},
    {"small silver stud earrings", 17},
    {"small golden stud earrings", 18},
    {"ivory tooth earrings", 19},
    {"bone hoop earrings", 20},
    {"gem stud earrings", 21},
};
const std::span<const CodeEntry> earrings = earrings_list;

// Shifted against necklace_texts in the same way, by gold necklace at 12: the gem pendant is 18
// here and 17 there.
constexpr CodeEntry necklaces_list[] = {
    {"nothing", 11},
    {"gold necklace", 12},
    {"silver leaf necklace", 13},
    {"golden leaf necklace", 14},
    {"thin silver necklace", 15},
    {"thin golden necklace", 16},
    {"ivory tooth necklace", 17},
    {"gem pendant necklace", 18},
};
const std::span<const CodeEntry> necklaces = necklaces_list;

// Bows and crossbows take 12 to 15, the quiver 16, bucklers 17 to 20 and kite shields 21 to 24.
// shoulder_texts keeps this order, so here a name and its description do share a code.
constexpr CodeEntry shoulder_items_list[] = {
    {"nothing", 11},
    {"shortbow", 12},
    {"longbow", 13},
    {"light crossbow", 14},
    {"heavy crossbow", 15},
    {"quiver", 16},
    {"wooden buckler", 17},
    {"steel buckler", 18},
    {"mithril buckler", 19},
    {"dwarven buckler", 20},
    {"oak kite shield", 21},
    {"steel kite shield", 22},
    {"adamantine kite shield", 23},
    {"dragonscale kite shield", 24},
};
const std::span<const CodeEntry> shoulder_items = shoulder_items_list;

// The entry is a numbered item with the container_name tag, whereas hand_items lists the plain
// kind, "backpack", without a tag.
constexpr CodeEntry back_items_list[] = {
    {"nothing", 11},
    {"backpack 1a", 12, container_name},
};
const std::span<const CodeEntry> back_items = back_items_list;

constexpr CodeEntry cloaks_list[] = {
    {"nothing", 11},
    {"thornwick cloak", 12},
};
const std::span<const CodeEntry> cloaks = cloaks_list;

// In step with top_texts from 12 to 19, and 131 below the same garments in hand_items: brown
// leather vest is 12 here and 143 there.
constexpr CodeEntry tops_list[] = {
    {"nothing", 11},
    {"brown leather vest", 12},
    {"brown leather jacket", 13},
    {"black leather vest", 14},
    {"black leather jacket", 15},
    {"white cotton shirt", 16},
    {"blue cotton shirt", 17},
    {"yellow cotton shirt", 18},
    {"black cotton shirt", 19},
};
const std::span<const CodeEntry> tops = tops_list;

// leather armour is 12, ahead of the body suits at 13 and 14. body_armour_texts puts the suits
// first, so codes 12 to 14 stand for different armour in the two tables; from 15 to 24 they match.
constexpr CodeEntry body_armour_list[] = {
    {"nothing", 11},
    {"leather armour", 12},
    {"heavy body suit", 13},
    {"light body suit", 14},
    {"studded leather armour", 15},
    {"chainmail armour", 16},
    {"scale mail armour", 17},
    {"plate mail armour", 18},
    {"full plate armour", 19},
    {"dwarven full plate armour", 20},
    {"elven leather armour", 21},
    {"mithril armour", 22},
    {"adamantine armour", 23},
    {"dragonplate armour", 24},
};
const std::span<const CodeEntry> body_armour = body_armour_list;

// The plain and hooded robes of one colour have no fixed distance: black is 17 and hooded black
// 25, white is 16 and hooded white 26. Brown, green, purple and yellow have no hooded form.
constexpr CodeEntry robes_list[] = {
    {"nothing", 11},
    {"tattered robes", 12},
    {"tattered hooded robes", 13},
    {"bloodied black robes", 14},
    {"bloodied white robes", 15},
    {"white robes", 16},
    {"black robes", 17},
    {"blue robes", 18},
    {"red robes", 19},
    {"brown robes", 20},
    {"green robes", 21},
    {"purple robes", 22},
    {"grey robes", 23},
    {"yellow robes", 24},
    {"hooded black robes", 25},
    {"hooded white robes", 26},
    {"hooded blue robes", 27},
    {"hooded red robes", 28},
    {"hooded grey robes", 29},
};
const std::span<const CodeEntry> robes = robes_list;

// Holds 198 codes, 11 to 208, so a code may need three digits: elven leather gloves are 100.
// Armour from 77 to 109 comes in threes of body, head and hands, leather being 77, 78 and 79. The
// last four entries sit apart from related ones, since placing them beside those would renumber
// everything in between: small axe harness is 33 and large axe harness 207. A new item goes after
// them, at 209, whatever its group. "dwarven great axe", 118, and "dwarven greataxe", 205, are
// different strings with a code each.
constexpr CodeEntry hand_items_list[] = {
    {"nothing", 11},
    {"longsword", 12},
    {"dagger", 13},
    {"spear", 14},
    {"hand axe", 15},
    {"electrified longsword", 16},
    {"blaster", 17},
    {"heavy blaster", 18},
    {"rusty dagger", 19},
    {"war axe", 20},
    {"shortbow", 21},
    {"longbow", 22},
    {"light crossbow", 23},
    {"heavy crossbow", 24},
    {"broken pipes", 25},
    {"broken wiring", 26},
    {"backpack", 27},
    {"small pouch", 28},
    {"large pouch", 29},
    {"longsword sheath", 30},
    {"dagger sheath", 31},
    {"holster", 32},
    {"small axe harness", 33},
    {"quiver", 34},
    {"light body suit", 35},
    {"heavy body suit", 36},
    {"light phase helm", 37},
    {"heavy phase helm", 38},
    {"lantern", 39},
    {"glow orb", 40},
    {"cabinet key", 41},
    {"wallet", 42, kind_name},
    {"medipack", 43},
    {"healing salve", 44},
    {"common bandages", 45},
    {"expert bandages", 46},
    {"elven bandages", 47},
    {"foraging pouch", 48},
    {"thornwick cloak", 49},
    {"simple lockpick", 50},
    {"apprentice lockpick", 51},
    {"master lockpick", 52},
    {"small ruby", 53},
    {"small amethyst", 54},
    {"small emerald", 55},
    {"small topaz", 56},
    {"small sapphire", 57},
    {"small diamond", 58},
    {"old oak chest", 59},
    {"worn chest", 60},
    {"rusty chest", 61},
    {"tarnished chest", 62},
    {"dented chest", 63},
    {"iron banded chest", 64},
    {"thornwick spellbook", 65},
    {"old alchemy recipe", 66},
    {"worn alchemy recipe", 67},
    {"dusty alchemy recipe", 68},
    {"wooden buckler", 69},
    {"steel buckler", 70},
    {"mithril buckler", 71},
    {"dwarven buckler", 72},
    {"oak kite shield", 73},
    {"steel kite shield", 74},
    {"adamantine kite shield", 75},
    {"dragonscale kite shield", 76},
    {"leather armour", 77},
    {"leather helm", 78},
    {"leather gloves", 79},
    {"studded leather armour", 80},
    {"studded leather helm", 81},
    {"studded leather gloves", 82},
    {"chainmail armour", 83},
    {"chainmail coif", 84},
    {"chainmail gloves", 85},
    {"scale mail armour", 86},
    {"scale mail helm", 87},
    {"scale mail gloves", 88},
    {"plate mail armour", 89},
    {"plate mail helm", 90},
    {"plate mail gauntlets", 91},
    {"full plate armour", 92},
    {"full plate helm", 93},
    {"full plate gauntlets", 94},
    {"dwarven full plate armour", 95},
    {"dwarven full plate helm", 96},
    {"dwarven full plate gauntlets", 97},
    {"elven leather armour", 98},
    {"elven leather helm", 99},
    {"elven leather gloves", 100},
    {"mithril armour", 101},
    {"mithril helm", 102},
    {"mithril gloves", 103},
    {"adamantine armour", 104},
    {"adamantine helm", 105},
    {"adamantine gauntlets", 106},
    {"dragonplate armour", 107},
    {"dragonplate helm", 108},
    {"dragonplate gauntlets", 109},
    {"bent tin cup", 110},
    {"worn out boot", 111},
    {"rusty spoon", 112},
    {"animal teeth", 113},
    {"human skull", 114},
    {"ruined animal pelt", 115},
    {"mithril dagger", 116},
    {"elven longsword", 117},
    {"dwarven great axe", 118},
    {"adamantine spear", 119},
    {"quarterstaff", 120},
    {"mage staff", 121},
    {"player crafted dagger", 122},
    {"player crafted sword", 123},
    {"player crafted small axe", 124},
    {"player crafted large axe", 125},
    {"player crafted polearm", 126},
    {"player crafted mace", 127},
    {"silver leaf earrings", 128},
    {"golden leaf earrings", 129},
    {"small silver hoop earrings", 130},
    {"small golden hoop earrings", 131},
    {"small silver stud earrings", 132},
    {"small golden stud earrings", 133},
    {"ivory tooth earrings", 134},
    {"bone hoop earrings", 135},
    {"gem stud earrings", 136},
    {"silver leaf necklace", 137},
    {"golden leaf necklace", 138},
    {"thin silver necklace", 139},
    {"thin golden necklace", 140},
    {"ivory tooth necklace", 141},
    {"gem pendant necklace", 142},
    {"brown leather vest", 143},
    {"brown leather jacket", 144},
    {"black leather vest", 145},
    {"black leather jacket", 146},
    {"white cotton shirt", 147},
    {"blue cotton shirt", 148},
    {"yellow cotton shirt", 149},
    {"black cotton shirt", 150},
    {"brown leather skirt", 151},
    {"brown leather trousers", 152},
    {"black leather skirt", 153},
    {"black leather trousers", 154},
    {"blue cotton skirt", 155},
    {"blue cotton trousers", 156},
    {"black cotton skirt", 157},
    {"black cotton trousers", 158},
    {"white cotton skirt", 159},
    {"white cotton trousers", 160},
    {"brown leather pouch", 161, kind_name},
    {"black leather pouch", 162, kind_name},
    {"brown leather boots", 163},
    {"black leather boots", 164},
    {"fur lined brown leather boots", 165, kind_name},
    {"fur lined black leather boots", 166, kind_name},
    {"sleek black leather boots", 167},
    {"sleek brown leather boots", 168},
    {"steel sollerets", 169},
    {"blackened steel sollerets", 170},
    {"plain silver ring", 171},
    {"plain golden ring", 172},
    {"silver amethyst solitaire ring", 173},
    {"silver sapphire solitaire ring", 174},
    {"silver emerald solitaire ring", 175},
    {"silver ruby solitaire ring", 176},
    {"silver diamond solitaire ring", 177},
    {"plain iron ring", 178},
    {"simple wooden ring", 179},
    {"silver topaz solitaire ring", 180},
    {"gold amethyst solitaire ring", 181},
    {"gold sapphire solitaire ring", 182},
    {"gold emerald solitaire ring", 183},
    {"gold ruby solitaire ring", 184},
    {"gold diamond solitaire ring", 185},
    {"gold topaz solitaire ring", 186},
    {"tattered robes", 187},
    {"tattered hooded robes", 188},
    {"bloodied black robes", 189},
    {"bloodied white robes", 190},
    {"white robes", 191},
    {"black robes", 192},
    {"blue robes", 193},
    {"red robes", 194},
    {"brown robes", 195},
    {"green robes", 196},
    {"purple robes", 197},
    {"grey robes", 198},
    {"yellow robes", 199},
    {"hooded black robes", 200},
    {"hooded white robes", 201},
    {"hooded blue robes", 202},
    {"hooded red robes", 203},
    {"hooded grey robes", 204},
    {"dwarven greataxe", 205},
    {"farming tools", 206},
    {"large axe harness", 207},
    {"polearm harness", 208},
};
// An item that other tables also list has another code here: steel sollerets are 169 in the hand
// and 18 in footwear. Moving an item between slots therefore means going through its text, not
// copying its number.
const std::span<const CodeEntry> hand_items = hand_items_list;

// Two below helmets from leather, 12 against 14, to dragonplate, 22 against 24, as the two phase
// helms have no gloves to match. glove_texts uses the same codes as this table.
constexpr CodeEntry gloves_list[] = {
    {"nothing", 11},
    {"leather gloves", 12},
    {"studded leather gloves", 13},
    {"chainmail gloves", 14},
    {"scale mail gloves", 15},
    {"plate mail gauntlets", 16},
    {"full plate gauntlets", 17},
    {"dwarven full plate gauntlets", 18},
    {"elven leather gloves", 19},
    {"mithril gloves", 20},
    {"adamantine gauntlets", 21},
    {"dragonplate gauntlets", 22},
};
const std::span<const CodeEntry> gloves = gloves_list;

// From small pouch on, the order is that of hand_items, 15 lower: small pouch is 13 against 28,
// small axe harness 18 against 33. foraging pouch breaks the pattern, 12 against 48.
constexpr CodeEntry waist_items_list[] = {
    {"nothing", 11},          {"foraging pouch", 12}, {"small pouch", 13}, {"large pouch", 14},
    {"longsword sheath", 15}, {"dagger sheath", 16},  {"holster", 17},     {"small axe harness", 18},
};
const std::span<const CodeEntry> waist_items = waist_items_list;

// Leather trousers precede their skirts, while black cotton is split between 16 and 19 around the
// blue pair. legwear_texts has another order, so 12 is trousers here and a skirt there. The thigh
// pouches, 22 and 23, have no entry in that table; thigh_pouch_texts describes them.
constexpr CodeEntry legwear_list[] = {
    {"nothing", 11},
    {"brown leather trousers", 12},
    {"brown leather skirt", 13},
    {"black leather trousers", 14},
    {"black leather skirt", 15},
    {"black cotton skirt", 16},
    {"blue cotton skirt", 17},
    {"blue cotton trousers", 18},
    {"black cotton trousers", 19},
    {"white cotton skirt", 20},
    {"white cotton trousers", 21},
    {"brown leather thigh pouch", 22},
    {"black leather thigh pouch", 23},
};
const std::span<const CodeEntry> legwear = legwear_list;

// The same two texts carry kind_name in hand_items, at 161 and 162. legwear spells them with the
// word thigh, so its strings don't equal these.
constexpr CodeEntry thigh_pouches_list[] = {
    {"nothing", 11},
    {"brown leather pouch", 12, kind_name},
    {"black leather pouch", 13, kind_name},
};
const std::span<const CodeEntry> thigh_pouches = thigh_pouches_list;

// The fur lined pairs alone carry kind_name, as in hand_items. Their numbered items in
// footwear_texts are worded differently, "fur-lined brown boots 1a", so that string can't be
// formed by adding 1a to the text here.
constexpr CodeEntry footwear_list[] = {
    {"nothing", 11},
    {"brown leather boots", 12},
    {"black leather boots", 13},
    {"fur lined brown leather boots", 14, kind_name},
    {"fur lined black leather boots", 15, kind_name},
    {"sleek black leather boots", 16},
    {"sleek brown leather boots", 17},
    {"steel sollerets", 18},
    {"blackened steel sollerets", 19},
};
const std::span<const CodeEntry> footwear = footwear_list;

// The silver set is broken up: its topaz is 21, after iron and wood, while the gold set runs
// unbroken from 22 to 27. Adding 159 gives the hand_items code, so plain silver ring goes from 12
// to 171.
constexpr CodeEntry rings_list[] = {
    {"nothing", 11},
    {"plain silver ring", 12},
    {"plain golden ring", 13},
    {"silver amethyst solitaire ring", 14},
    {"silver sapphire solitaire ring", 15},
    {"silver emerald solitaire ring", 16},
    {"silver ruby solitaire ring", 17},
    {"silver diamond solitaire ring", 18},
    {"plain iron ring", 19},
    {"simple wooden ring", 20},
    {"silver topaz solitaire ring", 21},
    {"gold amethyst solitaire ring", 22},
    {"gold sapphire solitaire ring", 23},
    {"gold emerald solitaire ring", 24},
    {"gold ruby solitaire ring", 25},
    {"gold diamond solitaire ring", 26},
    {"gold topaz solitaire ring", 27},
};
const std::span<const CodeEntry> rings = rings_list;

// The heavy phase helm is 13 here but 12 in helmets. From leather, 14, onwards the two tables run
// together.
constexpr CodeEntry helmet_texts_list[] = {
    {"nothing", 11},
    {"a black and grey reflective helmet", 12},
    {"a black and grey reflective heavy phase helm covered in hardened material patches", 13},
    {"a hardened leather defensive helm", 14},
    {"a dark brown studded leather helm", 15},
    {"a silver chainmail coif", 16},
    {"a gleaming scale mail helm", 17},
    {"a polished steel plate mail helm", 18},
    {"an imposing full plate helm", 19},
    {"a rune-etched dwarven full plate helm", 20},
    {"a sleek elven leather helm", 21},
    {"a radiant mithril helm", 22},
    {"a dark, indestructible adamantine helm", 23},
    {"an iridescent dragonplate helm", 24},
};
const std::span<const CodeEntry> helmet_texts = helmet_texts_list;

// The wording departs from the item names: small silver hoop earrings become "simple silver hoop
// earrings, elegant and understated", so a search for the name in these texts would miss it.
constexpr CodeEntry earring_texts_list[] = {
    {"nothing", 11},
    {"delicate silver leaf earrings that shimmer softly in the light", 12},
    {"ornate golden leaf earrings shaped like oak leaves", 13},
    {"simple silver hoop earrings, elegant and understated", 14},
    {"small golden hoop earrings that catch the light beautifully", 15},
    {"tiny silver stud earrings, practical and pretty", 16},
    {"small golden stud earrings that glint with a warm glow", 17},
    {"polished ivory tooth earrings hung on silver wire, tribal and fierce", 18},
    {"smooth bone hoop earrings carved with intricate patterns", 19},
    {"brilliant gemstone stud earrings that sparkle with inner fire", 20},
};
const std::span<const CodeEntry> earring_texts = earring_texts_list;

constexpr CodeEntry necklace_texts_list[] = {
    {"nothing", 11},
    {"a silver chain adorned with delicate leaf-shaped pendants", 12},
    {"a golden chain with beautifully crafted leaf pendants", 13},
    {"a thin silver chain, simple yet elegant", 14},
    {"a delicate golden chain that glimmers softly", 15},
    {"a leather cord strung with polished ivory teeth", 16},
    {"a stunning necklace with a large gemstone pendant", 17},
};
const std::span<const CodeEntry> necklace_texts = necklace_texts_list;

constexpr CodeEntry shoulder_texts_list[] = {
    {"nothing", 11},
    {"a well made shortbow", 12},
    {"a well made longbow", 13},
    {"a well made light crossbow", 14},
    {"a well made heavy crossbow", 15},
    {"a thick dark brown leather quiver", 16},
    {"a well made wooden buckler", 17},
    {"a polished steel buckler", 18},
    {"a silvered mithril buckler", 19},
    {"a sturdy dwarven buckler", 20},
    {"an oak kite shield", 21},
    {"a polished steel kite shield", 22},
    {"a very sturdy adamantine kite shield", 23},
    {"a blackened dragonscale kite shield", 24},
};
const std::span<const CodeEntry> shoulder_texts = shoulder_texts_list;

// A backpack can be described in two ways: 12 is a fixed phrase and 13 a numbered item tagged
// container_worn. back_items has the same "backpack 1a" at 12 with the tag container_name, so the
// string alone doesn't tell which form is meant.
constexpr CodeEntry back_texts_list[] = {
    {"nothing", 11},
    {"sturdy black and brown leather backpack", 12},
    {"backpack 1a", 13, container_worn},
};
const std::span<const CodeEntry> back_texts = back_texts_list;

// The tagged string ends in an instance mark, 1a, the same form as the ids used by the save rows,
// such as "farming tools 1a".
constexpr CodeEntry cloak_texts_list[] = {
    {"nothing", 11},
    {"thornwick cloak 1a", 12, clothes_worn},
};
const std::span<const CodeEntry> cloak_texts = cloak_texts_list;

constexpr CodeEntry top_texts_list[] = {
    {"nothing", 11},
    {"brown leather vest 1a", 12, clothes_worn},
    {"brown leather jacket 1a", 13, clothes_worn},
    {"black leather vest 1a", 14, clothes_worn},
    {"black leather jacket 1a", 15, clothes_worn},
    {"white cotton shirt 1a", 16, clothes_worn},
    {"blue cotton shirt 1a", 17, clothes_worn},
    {"yellow cotton shirt 1a", 18, clothes_worn},
    {"black cotton shirt 1a", 19, clothes_worn},
};
const std::span<const CodeEntry> top_texts = top_texts_list;

// Code 25 repeats the leather armour of 14 without the leading "some". They are two texts, so
// dropping either would leave a value saved under its code without an entry.
constexpr CodeEntry body_armour_texts_list[] = {
    {"nothing", 11},
    {"a black and grey reflective material suit with multiple patches of hardened material", 12},
    {"a black and grey reflective material suit", 13},
    {"some dark brown and black leather armour", 14},
    {"some dark brown and black studded leather armour", 15},
    {"some shimmering silver chainmail armour", 16},
    {"some gleaming scale mail armour", 17},
    {"some polished steel plate mail armour", 18},
    {"some imposing full plate armour", 19},
    {"some rune-etched dwarven full plate armour", 20},
    {"some sleek elven leather armour", 21},
    {"some radiant mithril armour", 22},
    {"some dark, indestructible adamantine armour", 23},
    {"some iridescent dragonplate armour", 24},
    {"dark brown and black leather armour", 25},
};
const std::span<const CodeEntry> body_armour_texts = body_armour_texts_list;

// Keeps the codes of robes from 12 to 29, each string being the name there with 1a after it. A
// robe added to one table needs the same code in the other for that to stay true.
constexpr CodeEntry robe_texts_list[] = {
    {"nothing", 11},
    {"tattered robes 1a", 12, clothes_worn},
    {"tattered hooded robes 1a", 13, clothes_worn},
    {"bloodied black robes 1a", 14, clothes_worn},
    {"bloodied white robes 1a", 15, clothes_worn},
    {"white robes 1a", 16, clothes_worn},
    {"black robes 1a", 17, clothes_worn},
    {"blue robes 1a", 18, clothes_worn},
    {"red robes 1a", 19, clothes_worn},
    {"brown robes 1a", 20, clothes_worn},
    {"green robes 1a", 21, clothes_worn},
    {"purple robes 1a", 22, clothes_worn},
    {"grey robes 1a", 23, clothes_worn},
    {"yellow robes 1a", 24, clothes_worn},
    {"hooded black robes 1a", 25, clothes_worn},
    {"hooded white robes 1a", 26, clothes_worn},
    {"hooded blue robes 1a", 27, clothes_worn},
    {"hooded red robes 1a", 28, clothes_worn},
    {"hooded grey robes 1a", 29, clothes_worn},
};
const std::span<const CodeEntry> robe_texts = robe_texts_list;

constexpr CodeEntry glove_texts_list[] = {
    {"nothing", 11},
    {"some hardened leather defensive gloves", 12},
    {"some dark brown studded leather gloves", 13},
    {"some silver chainmail gloves", 14},
    {"some gleaming scale mail gloves", 15},
    {"some polished steel plate mail gauntlets", 16},
    {"some imposing full plate gauntlets", 17},
    {"some rune-etched dwarven full plate gauntlets", 18},
    {"some sleek elven leather gloves", 19},
    {"some radiant mithril gloves", 20},
    {"some dark, indestructible adamantine gauntlets", 21},
    {"some iridescent dragonplate gauntlets", 22},
};
const std::span<const CodeEntry> glove_texts = glove_texts_list;

// Fixed descriptions fill 12 to 19 and numbered items 20 to 29. Tags split the second group: the
// pouches, 20 to 22, are container_worn, and the sheaths, holster, harnesses and quiver are
// holder_worn. waist_items is shorter, so the polearm harness, 15 or 28 here, has no name there.
constexpr CodeEntry waist_texts_list[] = {
    {"nothing", 11},
    {"long dark brown longsword sheath made of sturdy leather", 12},
    {"thick dark brown leather dagger sheath", 13},
    {"sturdy axe harness formed of toughened leather straps and hoops", 14},
    {"sturdy polearm harness formed of toughened leather straps and hoops", 15},
    {"black holster made of reinforced plastics", 16},
    {"thick dark brown leather quiver", 17},
    {"small light brown leather pouch", 18},
    {"large light brown leather pouch", 19},
    {"small pouch 1a", 20, container_worn},
    {"large pouch 1a", 21, container_worn},
    {"foraging pouch 1a", 22, container_worn},
    {"longsword sheath 1a", 23, holder_worn},
    {"dagger sheath 1a", 24, holder_worn},
    {"holster 1a", 25, holder_worn},
    {"small axe harness 1a", 26, holder_worn},
    {"large axe harness 1a", 27, holder_worn},
    {"polearm harness 1a", 28, holder_worn},
    {"quiver 1a", 29, holder_worn},
};
const std::span<const CodeEntry> waist_texts = waist_texts_list;

// The skirt comes before the trousers in each pair, so skirts have even codes and trousers odd
// ones. This is the order of hand_items, 139 lower: brown leather skirt is 12 here and 151 there.
constexpr CodeEntry legwear_texts_list[] = {
    {"nothing", 11},
    {"brown leather skirt 1a", 12, clothes_worn},
    {"brown leather trousers 1a", 13, clothes_worn},
    {"black leather skirt 1a", 14, clothes_worn},
    {"black leather trousers 1a", 15, clothes_worn},
    {"blue cotton skirt 1a", 16, clothes_worn},
    {"blue cotton trousers 1a", 17, clothes_worn},
    {"black cotton skirt 1a", 18, clothes_worn},
    {"black cotton trousers 1a", 19, clothes_worn},
    {"white cotton skirt 1a", 20, clothes_worn},
    {"white cotton trousers 1a", 21, clothes_worn},
};
const std::span<const CodeEntry> legwear_texts = legwear_texts_list;

// Each colour has two fixed descriptions and one numbered item: brown takes 12, 14 and 16, black
// 13, 15 and 17.
constexpr CodeEntry thigh_pouch_texts_list[] = {
    {"nothing", 11},
    {"a practical brown leather pouch fastened around your thigh", 12},
    {"a sleek black leather pouch secured to your leg", 13},
    {"a brown leather pouch with decorative stitching", 14},
    {"a black leather pouch with brass fittings", 15},
    {"brown leather thigh pouch 1a", 16, clothes_worn},
    {"black leather thigh pouch 1a", 17, clothes_worn},
};
const std::span<const CodeEntry> thigh_pouch_texts = thigh_pouch_texts_list;

// Three runs over the same boots. 12 to 19 follow footwear code for code. 20 to 26 word them again
// but skip the sleek black pair, so the distance to footwear drops from 8 to 7 at sleek brown, 24.
// 27 to 34 are the numbered items, 15 above footwear.
constexpr CodeEntry footwear_texts_list[] = {
    {"nothing", 11},
    {"well-worn brown leather boots", 12},
    {"sturdy black leather boots", 13},
    {"comfortable fur lined brown leather boots", 14},
    {"warm fur lined black leather boots", 15},
    {"sleek black leather boots polished to a shine", 16},
    {"sleek brown leather boots of fine quality", 17},
    {"heavy steel sollerets that clank with each step", 18},
    {"blackened steel sollerets etched with dark runes", 19},
    {"brown leather boots, sturdy and well-worn", 20},
    {"black leather boots with reinforced toes", 21},
    {"fur lined brown leather boots, warm and comfortable", 22},
    {"fur lined black leather boots with thick soles", 23},
    {"sleek brown leather boots with decorative buckles", 24},
    {"steel sollerets with articulated plates", 25},
    {"blackened steel sollerets with reinforced tips", 26},
    {"brown leather boots 1a", 27, clothes_worn},
    {"black leather boots 1a", 28, clothes_worn},
    {"fur-lined brown boots 1a", 29, clothes_worn},
    {"fur-lined black boots 1a", 30, clothes_worn},
    {"sleek black leather boots 1a", 31, clothes_worn},
    {"sleek brown leather boots 1a", 32, clothes_worn},
    {"steel sollerets 1a", 33, clothes_worn},
    {"blackened steel sollerets 1a", 34, clothes_worn},
};
const std::span<const CodeEntry> footwear_texts = footwear_texts_list;

// Three runs, as in footwear_texts. 12 to 27 match rings. 28 to 42 reword them without the wooden
// ring, so plain iron, 35, is 16 above its code in rings and silver topaz, 36, only 15 above. 43
// to 58 are the numbered rings, 31 above rings. The wooden ring therefore has just 20 and 51.
constexpr CodeEntry ring_texts_list[] = {
    {"nothing", 11},
    {"a plain silver ring", 12},
    {"a plain golden ring", 13},
    {"a silver ring set with a purple amethyst", 14},
    {"a silver ring set with a blue sapphire", 15},
    {"a silver ring set with a green emerald", 16},
    {"a silver ring set with a red ruby", 17},
    {"a silver ring set with a brilliant diamond", 18},
    {"a plain iron ring worn with age", 19},
    {"a simple wooden ring carved from oak", 20},
    {"a silver ring set with a golden topaz", 21},
    {"a gold ring set with a purple amethyst", 22},
    {"a gold ring set with a blue sapphire", 23},
    {"a gold ring set with a green emerald", 24},
    {"a gold ring set with a red ruby", 25},
    {"a gold ring set with a brilliant diamond", 26},
    {"a gold ring set with a golden topaz", 27},
    {"a plain silver ring, simple and elegant", 28},
    {"a plain golden ring with a polished finish", 29},
    {"a silver ring with an amethyst solitaire", 30},
    {"a silver ring with a sapphire solitaire", 31},
    {"a silver ring with an emerald solitaire", 32},
    {"a silver ring with a ruby solitaire", 33},
    {"a silver ring with a diamond solitaire", 34},
    {"a plain iron ring, unadorned and practical", 35},
    {"a silver ring with a topaz solitaire", 36},
    {"a gold ring with an amethyst solitaire", 37},
    {"a gold ring with a sapphire solitaire", 38},
    {"a gold ring with an emerald solitaire", 39},
    {"a gold ring with a ruby solitaire", 40},
    {"a gold ring with a diamond solitaire", 41},
    {"a gold ring with a topaz solitaire", 42},
    {"plain silver ring 1a", 43, jewellery_worn},
    {"plain golden ring 1a", 44, jewellery_worn},
    {"silver amethyst solitaire ring 1a", 45, jewellery_worn},
    {"silver sapphire solitaire ring 1a", 46, jewellery_worn},
    {"silver emerald solitaire ring 1a", 47, jewellery_worn},
    {"silver ruby solitaire ring 1a", 48, jewellery_worn},
    {"silver diamond solitaire ring 1a", 49, jewellery_worn},
    {"plain iron ring 1a", 50, jewellery_worn},
    {"simple wooden ring 1a", 51, jewellery_worn},
    {"silver topaz solitaire ring 1a", 52, jewellery_worn},
    {"gold amethyst solitaire ring 1a", 53, jewellery_worn},
    {"gold sapphire solitaire ring 1a", 54, jewellery_worn},
    {"gold emerald solitaire ring 1a", 55, jewellery_worn},
    {"gold ruby solitaire ring 1a", 56, jewellery_worn},
    {"gold diamond solitaire ring 1a", 57, jewellery_worn},
    {"gold topaz solitaire ring 1a", 58, jewellery_worn},
};
const std::span<const CodeEntry> ring_texts = ring_texts_list;

// Differs from birth_months_alt in one place, code 15: Inferni here, Leonis there. A field has to
// be read with the table it was written with, or that month changes its name while the other nine
// come out right and hide the mistake.
constexpr CodeEntry birth_months_list[] = {
    {"Lux", 11},   {"Mystrel", 12}, {"Rose", 13},   {"Troy", 14},  {"Inferni", 15},
    {"Poppy", 16}, {"Mauri", 17},   {"Sailad", 18}, {"Orion", 19}, {"Tenebris", 20},
};
const std::span<const CodeEntry> birth_months = birth_months_list;

constexpr CodeEntry birth_months_alt_list[] = {
    {"Lux", 11},   {"Mystrel", 12}, {"Rose", 13},   {"Troy", 14},  {"Leonis", 15},
    {"Poppy", 16}, {"Mauri", 17},   {"Sailad", 18}, {"Orion", 19}, {"Tenebris", 20},
};
const std::span<const CodeEntry> birth_months_alt = birth_months_alt_list;

// Subtracting 11 gives a day's place in the list, Solarday 0 to Naejday 6; the code itself can't
// serve as an index.
constexpr CodeEntry weekdays_list[] = {
    {"Solarday", 11}, {"Kyday", 12}, {"Opulday", 13}, {"Fenday", 14}, {"Larday", 15}, {"Eliday", 16}, {"Naejday", 17},
};
const std::span<const CodeEntry> weekdays = weekdays_list;

// small pouch is 12 here, 13 in waist_items and 28 in hand_items, so a stow code can't be used to
// look up the container in either.
constexpr CodeEntry stow_containers_list[] = {
    {"nothing", 11},
    {"small pouch", 12},
    {"large pouch", 13},
    {"backpack", 14},
};
const std::span<const CodeEntry> stow_containers = stow_containers_list;

// A single entry still gets a table, so it can be looked up like the others; a second engraving
// would take 12. The single quotes are part of the text.
constexpr CodeEntry engravings_list[] = {
    {"Engraved in silver is 'Remember to spit at gnomes!'", 11},
};
const std::span<const CodeEntry> engravings = engravings_list;

// The empty choice is spelled none here, while the item tables use nothing, so a check for one
// word won't find the other.
constexpr CodeEntry light_kinds_list[] = {
    {"none", 11},
    {"normal", 12},
    {"magical", 13},
};
const std::span<const CodeEntry> light_kinds = light_kinds_list;

// Both codes are non-zero, 11 for yes and 12 for no, so a code used directly as a condition would
// be true for either answer.
constexpr CodeEntry yes_no_list[] = {
    {"yes", 11},
    {"no", 12},
};
const std::span<const CodeEntry> yes_no = yes_no_list;

}  // namespace save_vocabularies
