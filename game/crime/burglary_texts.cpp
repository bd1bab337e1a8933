// The variant texts of the four burglary places and the names rolled into their titles.
#include "crime/burglary_texts.h"

// The position is the entry's identity: burglary.entries and garden_house_views share it, so
// moving a name here would part it from its text. Players type these words, and entry_of compares
// them exactly once a leading "go " is removed.
const std::array<std::string_view, 8> entry_names{"barred window", "oaken door",     "old wooden door", "large window",
                                                  "small window",  "weathered door", "pine door",       "old oak door"};

// First name and surname are drawn by separate rolls of 20, so 400 combinations exist and a pair
// as written here is one outcome in twenty. The dice reach indexes 0 to 19, which needs all twenty
// rows filled.
const std::array<OwnerName, 20> owner_names{
    {{"Dotty", "Smith"},   {"Brian", "Johnson"}, {"Olivia", "Williams"}, {"Taggard", "Brown"}, {"Peter", "Jones"},
     {"Maggie", "Garcia"}, {"Sam", "Miller"},    {"Jane", "Davis"},      {"Bob", "Rodriguez"}, {"Sue", "Martinez"},
     {"Tom", "Hernandez"}, {"Lisa", "Lopez"},    {"Mark", "Redgate"},    {"Emma", "Wilson"},   {"David", "Anderson"},
     {"Sarah", "Thomas"},  {"John", "Taylor"},   {"Anna", "Moore"},      {"Tim", "Jackson"},   {"Ellen", "Martin"}}};

// Printed first in the house, from house_rolls[0]. Rows 0 and 6 hold the same text, so the run
// down shack comes up on two faces of seven. The door named here is scenery: the exit follows
// house_openings.
const Variants house_shapes{
    "The house is a small, run down shack with a thatched roof and a rickety wooden door.\n",
    "The house is a large, two story building with a red tiled roof and a sturdy wooden door.\n",
    "The house is a medium sized cottage with a low burning fireplace and a polished wooden door.\n",
    "The house is a small, cozy cabin with a thatched roof and a old oaken wooden door.\n",
    "The house is a large, grand mansion with a red tiled roof and a sturdy wooden door.\n",
    "The house is a medium sized house with a low burning fireplace and a polished wooden door.\n",
    "The house is a small, run down shack with a thatched roof and a rickety wooden door.\n"};

// Indexed by house_rolls[1]. The first text of a row shows the chest and the second the spot
// without it; house_texts chooses by house_chest each time it prints. Row 0 repeats one text
// because a roll of 0 means a house without a chest, which leaves rows 1 to 6 for the chests.
const std::array<ChestSpot, 7> chest_spots{{
    {"There is a table covered with a table cloth, some cutlery and plates are spread around on it.\n",
     "There is a table covered with a table cloth, some cutlery and plates are spread around on it.\n"},
    {"Their is a large table with some cutlery spread out around it and with a small chest on it.\n",
     "Their is a large table with some cutlery spread out around it and an empty space in the middle.\n"},
    {"There is a chest sitting on the floor in the corner of the room surrounded by dirty clothes.\n",
     "There is an empty space on the floor in the corner of the room surrounded by dirty clothes.\n"},
    {"There is a chest sitting on a small table in the corner of the room by the fireplace.\n",
     "There is an empty space on a small table in the corner of the room by the fireplace.\n"},
    {"There is a small wooden chest under a curtain by the window at the side of the room.\n",
     "There is an empty space under a curtain by the window at the side of the room.\n"},
    {"There is a small brass chest in a glass cabinet that is set against one of the walls.\n",
     "There is an empty space in a glass cabinet that is set against one of the walls.\n"},
    {"It looks like there is a chest made of darkened wood partially hidden under a table.\n",
     "It looks like there is an empty space where a chest made of darkened wood was partially hidden under a "
     "table.\n"},
}};

// Indexed by house_rolls[2]. Rows 0 to 3 describe a wardrobe and rows 4 to 6 a dresser;
// house_texts prints either without telling them apart.
const Variants house_wardrobes{
    "A large wardrobe dominates the room on one wall, its door is slightly ajar and you can see nothing inside.\n",
    "The room is inhabited by a single large wardrobe that is set against a wall.\n",
    "The room is inhabited by a single large wardrobe that is against the far wall.\n",
    "The has a small closed wardrobe that is set in the corner of the room.\n",
    "There is a dresser made of dark brown wood that is set against a wall.\n",
    "A small dresser made of polished dark brown wood resides next to a window.\n",
    "There is a small dresser made of polished blackened wood in the corner of the room.\n"};

// Indexed by house_rolls[3]. Rows 0, 3 and 6 have a fire burning and the other four are unlit. The
// loot does not follow this: fireplace finds come from one table.
const Variants house_fireplaces{
    "There is a low burning fireplace in the corner of the room, you can feel the warmth from it.\n",
    "There is a large fireplace in the middle of one wall, it has logs within it and is currently unlit.\n",
    "There is a small fireplace in the corner of the room, it has a few logs in it and is currently unlit.\n",
    "A large fireplace set in one wall has a few logs that are currently burning low and giving warmth.\n",
    "There is a small fireplace in the middle of one wall, it has logs within it and is currently unlit.\n",
    "There is a large fireplace in the corner of the room, it has a few logs in it and is currently unlit.\n",
    "A small fireplace resides against one wall, it has a few logs that simmer low and glow with red heat.\n"};

// Indexed by house_rolls[4]. The hints at value have no loot table behind them: table_of knows a
// fireplace, a wardrobe and a desk, but no shelf.
const Variants house_shelves{
    "There are a few shelves set against one wall, they are mostly empty with valueless items on them.\n",
    "There are a few shelves against one wall, they have some items on them that might have some value.\n",
    "Some rickety shelves are set against one wall, scattered upon it are some small trinkets and items.\n",
    "A few sturdy shelves are near the fireplace, they have some items on them that might be worthless.\n",
    "Some shelves are set high above the doorway, you can't see whats on them, maybe something.\n",
    "Oak shelves are set against one of the walls, various small items lie scattered across them.\n",
    "Some shelves set against the west wall, small and medium sized items lie scattered across them.\n"};

// Indexed by house_rolls[5]. Row 5 calls the piece a dresser, yet it fills the desk's place in
// what house_texts prints.
const Variants house_desks{
    "There is a large desk in the corner of the room, it has some papers and a quill on it.\n",
    "A large desk is set against one wall, it is made of polished wood with intricate carvings on it.\n",
    "There is a small desk in the middle of the room, it has a cushioned chair tucked under it.\n",
    "Sitting by the fireplace is a large desk made of oak wood with intricate brass bands.\n",
    "A small desk resides near the window, it has some papers, a quill and other small items on it.\n",
    "There is a large dresser in the corner of the room crafted of light coloured wood with iron bands on it.\n",
    "Near the fireplace there is a large desk with some books on it and other miscellaneous items.\n"};

// The order carries meaning: rows 0 to 3 are windows and 4 to 6 doors, and house_has_door splits
// them at 4 to choose the exit. A roll of 3 gives "leave, window", a roll of 4 "leave, door". A
// door placed among the first four would put text and exit at odds.
const Variants house_openings{
    "There is a large window on the north wall, it has a wooden frame and looks out onto another house.\n",
    "A small window is set in the the east wall, it has a painted frame and looks out onto the street.\n",
    "There is a large window on the south wall, it has a dark wood frame and pretty curtains.\n",
    "A small window is set in the west wall, it has a wooden frame and looks onto the street.\n",
    "A solid oak door stands on the north wall, it looks well-crafted and is criss crossed in iron.\n",
    "A large door resides in the west wall, it looks well-crafted, a brass lock is set into it.\n",
    "There is a door on the east wall, it is made of polished wood its lock appears intricate.\n"};

// Opens the garden's description, from garden_rolls[0]. The roll does not look at the garden
// chosen on the rooftop, so the messy garden of row 0 is no sign that the messy garden was climbed
// into.
const Variants garden_atmospheres{
    "You stand within a messy garden, the bushes and flowers are untended and weeds grow freely.\n",
    "The garden is quiet and secluded, silent at this time of night under the starlight from above.\n",
    "The sound of rustling leaves fills the air, accompanied by the distant hoot of an owl.\n",
    "The garden is filled with the scent of blooming flowers, the air is fragrant and sweet.\n",
    "The garden is overgrown, with vines creeping up the walls and flowers blooming in every corner.\n",
    "The garden is well-tended and orderly, with trimmed hedges and colorful flowers in perfect rows.\n",
    "In the darkness, shadows dance among the foliage, creating an eerie and mysterious atmosphere.\n"};

// Eight rows where the other garden tables have seven, because this roll also picks the entry: row
// i has to describe entry_names[i]. Further openings in a text, like the small window beside the
// pine door in row 6, are scenery, as generate_garden opens just one entry.
const std::array<std::string_view, 8> garden_house_views{
    "You see a large commoners house with a black tiled roof, a barred window is facing the garden.\n",
    "The house here is a quiet large, two story building with a tiled roof and a sturdy oaken door.\n",
    "The house attached is a small building with a thatched roof and a rickety wooden door.\n",
    "The house attached to the garden is a quaint cottage with a mossy roof and a large barred window.\n",
    "From here you get a good view of the back of the house, the back is dominated by a small window.\n",
    "The door leading into the house is a dark old weathered door, plant pots sit either side of it.\n",
    "There is a door leading from the house, it is a polished pine door, with a small window beside it.\n",
    "The house here is a small, cozy cabin with a thatched roof and a old oaken wooden door.\n"};

// Indexed by garden_rolls[2], rolled after the entry and trap dice. The enclosure has no effect on
// the exits, which garden_state builds from the entries alone.
const Variants garden_enclosures{
    "A tall stone wall surrounds the garden, separating it from the other properties and the town.\n",
    "The garden is enclosed by a tall wooden fence, its weathered planks adding a rustic charm..\n",
    "The garden is bordered by a high hedge, its trimmed bushes creating a natural barrier from the world.\n",
    "The walls of other houses back onto the garden, whilst a high stone wall stretches along the back end.\n",
    "A high stone wall surrounds the garden, its moss-covered surface adds a touch of rustic charm.\n",
    "The garden is enclosed by a wrought iron fence, its intricate design adding an elegant touch.\n",
    "A dark stone wall reaches high around the garden. Stone gargoyles perch at the corners of the wall.\n"};

// The closing line of the garden, from garden_rolls[3]. This is the last die of generate_garden,
// after which the count reaches 4 and later showings keep the texts.
const Variants garden_sounds{
    "The sound of buzzing flies fills the air, their wings creating a constant hum that adds to the atmosphere.\n",
    "The air is alive with the sound of chirping crickets, their calls creating a constant background noise.\n",
    "The garden is filled with the sound of rustling leaves, accompanied by the distant hoot of an owl.\n",
    "In the darkness, shadows dance among the foliage, creating an eerie and mysterious atmosphere.\n",
    "The garden is alive with the sound of nocturnal creatures, their calls echoing through the night.\n",
    "The air is full of the scent of blooming night flowers, their fragrance mingling with the cool night air.\n",
    "The garden is shrouded in darkness, with only the faint glow of fireflies illuminating the paths.\n"};

// Shared by rooftops and gardens, ten words for a roll(10). The space at the end joins prefix and
// name in roof_state, giving "A Tiled Dark Slate Roof" for two zeros. garden_state adds a space of
// its own, and the burglary test expects both in the title, so trimming the words here would
// change roofs and gardens alike.
const TitleWords title_prefixes{"A Tiled ",        "A Wooden ",      "A Thatched ",      "A Mossy ",
                                "A Slate ",        "A Red Painted ", "A Brown Painted ", "A Dark Slate ",
                                "A Moss Covered ", "A Weathered "};

// Drawn each time garden_state runs, separately from the prefix, so a garden may carry a different
// name at the next showing. These names are unrelated to those in roof_gardens, which are the
// words for climbing.
const TitleWords garden_names{
    "Dark Slate Garden",  "Red Garden",        "Thatched Garden",       "Flat Garden",      "Slate Garden",
    "Red Painted Garden", "Hard Slate Garden", "Straw Thatched Garden", "Brand New Garden", "Slightly Slanted Garden"};

// Row by row the roofs match garden_names, but each place rolls for itself, so a roof's name does
// not carry over into the garden below. With the ten prefixes there are a hundred combinations.
const TitleWords roof_names{
    "Dark Slate Roof",  "Red Roof",        "Thatched Roof",       "Flat Roof",      "Slate Roof",
    "Red Painted Roof", "Hard Slate Roof", "Straw Thatched Roof", "Brand New Roof", "Slightly Slanted Roof"};

// Indexed by alley_rolls[0]. The kind of alleyway entered is not consulted, so a narrow or quiet
// text may describe another kind; the title carries the name.
const Variants alley_surroundings{
    "The alleyway is narrow and dark, with a foul stench emanating from the overflowing garbage bins.\n",
    "The alleyway is quiet and secluded, with a few rats scurrying around in it leaving rat raisins.\n",
    "The alleyway is dimly lit and has a few rotten crates and barrels scattered around the area.\n",
    "The alleyway is narrow there are a few puddles of stagnant water and the walls are covered in graffiti.\n",
    "The alleyway is damp and musty, with the sound of dripping water echoing through it.\n",
    "The alleyway is cluttered with discarded furniture and broken crates, making it difficult to navigate.\n",
    "The alleyway is narrow and winding, with shadows dancing on the walls from the flickering lanterns.\n"};

// Indexed by alley_rolls[1]. Row 1 is the same sentence as row 4 of alley_walls; the dice are
// independent, so one alley in 49 prints it twice.
const Variants alley_smells{
    "The alleyway is quiet and empty, with no signs of life in it, a funky smell hangs in the air.\n",
    "The alleyway is filled with the smell of garbage and sewage, with a few rats scurrying around in it.\n",
    "The alleyway is quiet and peaceful, it is lacking the normal urban darker corner smells.\n",
    "The alleyway is filled with the smell of rotting food and garbage, it is not a pleasant place to be.\n",
    "The alleyway is filled with the smell of smoke and ash, someone burned something, or someone, nearby.\n",
    "The alleyway is filled with the smell of wet dog and mildew, it is not a pleasant place to be.\n",
    "Smells of human waste attacks your sense of smell, windows high above must use this as a dumping place.\n"};

// Indexed by alley_rolls[2] and printed just before the climbable feature. The words about no one
// being here in row 2 are fixed and do not depend on whether the alley's spawns appeared.
const Variants alley_walls{
    "Along one wall you can see some graffiti carved into the bricks, it reads 'Brian was ere'.\n",
    "A strange green gunk slowly slides down one of the walls, it probably is a good idea not to touch it.\n",
    "There is no one here, but you can here skittering sounds coming from darker shadows in the corner.\n",
    "Some discarded dirty ruined clothes litter the floor as you move through the alleyway carefully.\n",
    "The alleyway is filled with the smell of garbage and sewage, with a few rats scurrying around in it.\n",
    "The alleyway is quiet and peaceful, the moonlight breaking through the gaps between buildings.\n",
    "You can make out large cobwebs and rat poo scattered around as you scout the area.\n"};

// Each row holds the text, the words to type after climb, and the difficulty, which a climb has to
// beat and not merely equal. Difficulties rise by 3 from 9 to 27. With no bonus but the 3 for
// empty hands, the drainpipe needs a die of 7, as 10 beats 9. The exits line shows the name, since
// the text may spell it differently, as with the drain pipe.
const std::array<NamedVariant, 7> alley_features{{
    {"There is a half broken drain pipe that trails the wall from top to bottom.\n", "drainpipe", 9},
    {"There is a jagged wall corner that could be used for climbing up to the roof.\n", "jagged wall", 12},
    {"There is a pile of old crates stacked against the wall, providing a makeshift climbing frame.\n", "old crates",
     15},
    {"A dumpster that is overflowing with garbage, it could be used for climbing up to the roof.\n", "dumpster", 18},
    {"There is a small fire escape ladder that leads up to the roof, it looks old and rickety.\n", "fire escape", 21},
    {"A large pile of old furniture that is stacked against the wall, it could be used for climbing.\n",
     "old furniture", 24},
    {"A large pile of rotten boxes that is stacked against the wall, it could be used for climbing.\n", "rotten boxes",
     27},
}};

// Opens the rooftop's description, from roof_rolls[0]. Unlike the roof's title, these texts are
// rolled once and stay until the reset, so moss may be described under a title without it.
const Variants roof_surfaces{
    "You place your feet carefully as you can tell that this rooftop has seen better days.\n",
    "The rooftop is quiet and secluded, with a few birds perched on the edges doing bird things.\n",
    "The rooftop is overgrown with moss and has a few old broken tiles scattered around it.\n",
    "The rooftop is narrow and has a few puddles of stagnant water, the tiles look fairly new.\n",
    "The rooftop is damp and musty, with the sound of dripping water echoing through it.\n",
    "The rooftop is clean from debris and looks well-maintained compared to the rest of the building.\n",
    "The rooftop is narrow and wet, with shadows dancing on the tiles from the flickering lanterns.\n"};

// Indexed by roof_rolls[1]. The sounds are scenery and independent of take_roof_spawns, which
// answers true once per episode whatever was rolled here.
const Variants roof_skylines{
    "Chimneys poke from the various roofs, some with smoke curling from them, others silent and cold.\n",
    "The rooftops are dotted with chimneys, some of them are old and crumbling while others look maintained.\n",
    "Faint noises of owls can be heard from the nearby trees while the stars shine brightly above.\n",
    "The rooftops are silent and still, with only the occasional sound of a cat meowing in the distance.\n",
    "The rooftops are quiet and still, with only the occasional sound of a dog barking in the distance.\n",
    "The air is filled with the sound of crickets and other night insects, and occasionaly an owl hoot.\n",
    "The rooftops are quiet and still, with only the occasional sound of someone from the street below.\n"};

// Indexed by roof_rolls[2]. The texts speak of several gardens, but roof_state offers a single
// climb, the one roof_rolls[3] picks from roof_gardens.
const Variants roof_views{
    "You can see various gardens from your vantage point, some appear easier to get to than others.\n",
    "Houses stretch out around you in all directions, a few have gardens you could climb down to.\n",
    "The rooftops offer a clear view of the surrounding area, you can see various gardens below.\n",
    "The rooftops provide a good vantage point to scout the area, you see various gardens below.\n",
    "You can see the surrounding area, you see various gardens below, the moonlight illuminating them.\n",
    "You have a good view of the area, you see various gardens below, the stars shining above.\n",
    "You can see various gardens below, the quiet of night makes it easier to spot movement.\n"};

// Same layout as alley_features, for the climb down: difficulties rise by 4 from 8 to 32. An
// empty-handed 11 makes 14, enough for the messy garden's 8 and the tidy garden's 12 but not for
// the overgrown garden's 16. The name is used whole in the exits, so it has to be the wording a
// player can type.
const std::array<NamedVariant, 7> roof_gardens{{
    {"Not too far away you can make out what looks like a messy garden which you could try to climb down into.\n",
     "messy garden", 8},
    {"From your vantage point you can see a tidy garden nearby that appears to be well-maintained.\n", "tidy garden",
     12},
    {"Stars shine from above giving you a clear view of an accessible overgrown garden a few roofs over.\n",
     "overgrown garden", 16},
    {"The moonlight illuminates a beautiful flower garden, you could probably climb down to it difficulty.\n",
     "flower garden", 20},
    {"A muddy garden lies below, its soil dark and wet from rain, a high rickety wooden fence surrounds it.\n",
     "muddy garden", 24},
    {"An owl hoots in the nearby distance drawing your attention to a nearby garden with tall luscious trees.\n",
     "garden with trees", 28},
    {"The quiet of the night draws your attention to a serene garden with a small pond reflecting the moonlight.\n",
     "garden with pond", 32},
}};
