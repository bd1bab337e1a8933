// The Fox Tail and Barking Dog taverns of Tenate and the Silver Tankard inn with its floors and rooms.
#include <array>

#include "locations/fixtures.h"
#include "locations/room_model.h"

namespace {

// Each row is one room, and its key is the title in lower case, so the two change together. The
// size 9 is written by hand: a tenth row would not compile, while removing one without lowering
// the number would leave a last row of defaults. Designated initialisers must follow the order in
// which RoomRow declares its members, so a new field goes in at its place. Rows with .day also
// give both day_text and night_text. Nothing carries over between rows: save_allowed = 2 is
// repeated on the inn's main room, upstairs hallway and room, while the top floor rows keep the
// default.
constexpr std::array<RoomRow, 9> rows{{
    {.key = "town of tenate - fox tail tavern",
     .zone = "town of tenate",
     .title = "Town of Tenate - Fox Tail Tavern",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, door",
     .description = "The cozy Fox Tail Tavern. A fire roars in the fireplace, locals and travellers crowd the\n"
                    "rough-hewn tables and benches, and behind a sturdy bar a jovial {lb:barkeep} greets you.\n",
     .day = {9, 20},
     .day_text = "Mugs clink and musicians play in the corner.\n",
     .night_text = "It is quieter now, with a few late patrons by the fire.\n",
     .fixtures = {mention_clock}},
    {.key = "town of tenate - fox tail tavern dicing area",
     .zone = "town of tenate",
     .title = "Town of Tenate - Fox Tail Tavern Dicing Area",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "door",
     .description = "A corner of the Fox Tail given over to dicing and gambling. Patrons roll dice and lay\n"
                    "their bets around a large worn table while onlookers watch.\n",
     .day = {9, 20},
     .day_text = "Cheers, groans and the clatter of dice fill the corner.\n",
     .night_text = "A few late gamblers still hunch over the table.\n"},
    {.key = "town of tenate - barking dog tavern",
     .zone = "town of tenate",
     .title = "Town of Tenate - Barking Dog Tavern",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description = "The lively Barking Dog Tavern. A fire roars in the fireplace, patrons fill the rough-hewn\n"
                    "tables, and a jovial {lb:barkeep} works behind a sturdy bar.\n",
     .day = {9, 20},
     .day_text = "Mugs clink and musicians play.\n",
     .night_text = "It is quieter now, with a few late patrons.\n"},
    {.key = "town of tenate - barking dog tavern dicing area",
     .zone = "town of tenate",
     .title = "Town of Tenate - Barking Dog Tavern Dicing Area",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "door",
     .description = "A corner of the Barking Dog given over to dicing and gambling, much like the Fox Tail's.\n",
     .day = {9, 20},
     .day_text = "Cheers, groans and the clatter of dice fill the corner.\n",
     .night_text = "A few late gamblers still hunch over the table.\n",
     .fixtures = {mention_clock}},
    {.key = "town of tenate - silver tankard inn",
     .zone = "town of tenate",
     .title = "Town of Tenate - Silver Tankard Inn",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside, upstairs",
     .description = "The warm main room of the Silver Tankard Inn. A large stone fireplace burns beneath wooden\n"
                    "beams, patrons sit at their meals, a bard plays the lute, and a staircase at the back\n"
                    "leads to the private rooms upstairs. The {lb:innkeeper} keeps an eye on it all.\n",
     .day = {9, 20},
     .day_text = "Food, drink, music and laughter fill the room.\n",
     .night_text = "Most patrons have retired, and the firelight flickers on the walls.\n",
     .fixtures = {mention_clock},
     .save_allowed = 2},
    {.key = "town of tenate - silver tankard inn upstairs hallway",
     .zone = "town of tenate",
     .title = "Town of Tenate - Silver Tankard Inn Upstairs Hallway",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "downstairs, room, upstairs",
     .description = "A narrow hallway on the upper floor, hung with simple tapestries and framed pictures.\n"
                    "Doors lead to private rooms, and a staircase leads down to the main room.\n",
     .save_allowed = 2},
    {.key = "town of tenate - silver tankard inn room",
     .zone = "town of tenate",
     .title = "Town of Tenate - Silver Tankard Inn Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .description = "A modest room with a simple bed, a small table and chair, and a window over the streets. A\n"
                    "washbasin and a chamber pot stand in the corner.\n",
     .save_allowed = 2},
    {.key = "town of tenate - silver tankard inn top floor hallway",
     .zone = "town of tenate",
     .title = "Town of Tenate - Silver Tankard Inn Top Floor Hallway",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "downstairs, room",
     .description = "A hallway like the one below, with doors to private rooms and a staircase leading down.\n"},
    {.key = "town of tenate - silver tankard inn top floor room",
     .zone = "town of tenate",
     .title = "Town of Tenate - Silver Tankard Inn Top Floor Room",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "hallway",
     .description = "A well-appointed room: a comfortable bed with clean linen, a dresser, a writing desk by\n"
                    "the window, framed artwork and a soft rug. A washbasin and a chamber pot stand in the\n"
                    "corner, and the room smells of lavender.\n"},
}};

// Constructing this object is the one step that hands the table on; without it the nine rows would
// be data that nothing here refers to. The table is constexpr, so it is complete before any
// constructor runs at startup, and its static storage keeps it valid for the whole run, even if
// the region holds only a reference to it. The unnamed namespace gives both names internal
// linkage, which lets the guild and caravan route files define their own rows and region without a
// clash at link time.
const RoomRegion region{rows};

}  // namespace
