// The rogues guild hidden beneath Tenate: its dark approach, hall, office, training room, lab and secret passage.
#include <array>

#include "locations/room_model.h"
#include "locations/tenate_hooks.h"

namespace {

// Describes the rogues guild under the sewers as rows, with hooks for what depends on the player.
// The training room is the least plain: exits_for supplies its printed line, so the "south" in
// exits is not the last word, and the "-" in registered is no list of ways. For a rank 12 rogue it
// prints "south, blackened door, hidden door" and registers "south, northeast, northwest". The
// rooms behind lead back the opposite way, the secret passage by southwest and the lab by
// southeast. Of these rows only the main hall opens quarters and sets save_allowed to 2; three
// others use quarters_closed_no_saving.
constexpr std::array<RoomRow, 7> rows{{
    {.key = "town of tenate - rogues guild entrance",
     .zone = "town of tenate - inside sewers",
     .title = "Town of Tenate - Rogues Guild Entrance",
     .inside = 2,
     .flags = "nyyn-",
     .exits = "northwest, barrels",
     .registered = "northwest, southwest",
     .description = "The hidden entrance to the rogues guild lies in this sewer passage, with barrels stacked\n"
                    "nearby, some sealed and some open: a discreet way in for those who seek the guild.\n",
     .dark_form = DarkForm::titled},
    {.key = "town of tenate - rogues guild guarded path",
     .zone = "town of tenate - inside sewers",
     .title = "Town of Tenate - Rogues Guild Guarded Path",
     .inside = 2,
     .flags = "nyyn-",
     .exits = "northeast, southeast",
     .description = "A sewer passage northwest of the entrance, where the shadows of guards move as they\n"
                    "patrol.\n",
     .state = quarters_closed_no_saving,
     .dark_form = DarkForm::titled},
    {.key = "town of tenate - rogues guild main hall",
     .zone = "town of tenate - inside rogues guild",
     .title = "Town of Tenate - Rogues Guild Main Hall",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "east, north, southwest",
     .description = "A dimly lit hall with tables where patrons talk quietly or gamble, and a bar tended by a\n"
                    "grizzled bartender. The guild master's office lies to the east, the training room to the\n"
                    "north and the guarded path to the southwest.\n",
     .hints_always = "{e:Note: This is a safe area where you can }{y:save }{e: or }{y:sleep}{e:.}\n",
     .state = quarters_open,
     .day = {9, 20},
     .day_text = "Rogues and guild members socialise and plan their work.\n",
     .night_text = "A few patrons linger while the bartender cleans up.\n",
     .save_allowed = 2},
    {.key = "town of tenate - rogues guild guildmasters office",
     .zone = "town of tenate - inside rogues guild",
     .title = "Town of Tenate - Rogues Guild Guildmaster's Office",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "west",
     .description = "A small, cluttered room with a desk, shelves of books and papers and a large map marked\n"
                    "with secret places.\n",
     .state = quarters_closed_no_saving,
     .fixtures = {guild_office_hour}},
    {.key = "town of tenate - rogues guild training room",
     .zone = "town of tenate - inside rogues guild",
     .title = "Town of Tenate - Rogues Guild Training Room",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "south",
     .registered = "-",
     .description = "Dummies, weapon racks and sparring mats fill the training room, where members practise\n"
                    "their skills.\n",
     .state = training_room_state,
     .special = training_room_after_exits,
     .day = {9, 20},
     .day_text = "Members train rigorously.\n",
     .night_text = "A few dedicated members are still practising.\n",
     .fixtures = {training_room_doors},
     .exits_for = training_room_exits},
    {.key = "town of tenate - rogues guild alchemist lab",
     .zone = "town of tenate - inside rogues guild",
     .title = "Town of Tenate - Rogues Guild Alchemist Lab",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "training room",
     .registered = "southeast",
     .description = "Tables of alchemical equipment stand beneath shelves of ingredients and potions.\n",
     .hints_always = "{e:Try the command }{y:use oven}{e:, or }{y:use mortar}{e:, or }{y:use cauldron}{e:.}\n",
     .state = rogues_lab_state},
    {.key = "town of tenate - rogues guild secret passage area",
     .zone = "town of tenate - inside rogues guild",
     .title = "Town of Tenate - Rogues Guild Secret Passage Area",
     .inside = 2,
     .flags = "nyyn-",
     .exits = "training room, ladder",
     .registered = "southwest, ladder",
     .description = "A hidden section of the sewers known only to the guild's most trusted members, where a\n"
                    "sturdy ladder climbs up to a hatch.\n",
     .state = quarters_closed_no_saving,
     .day = {9, 20},
     .day_text = "Shafts of light fall through the grates above.\n",
     .night_text = "Only the faint glow of fungi lights the passage.\n",
     .dark_form = DarkForm::no_light_test},
}};

// Gives the seven rows to the room model during start-up, through the constructor alone. No other
// file can name anything defined here, so a linker that takes this object from a static library
// may leave it out, and the rooms with it, unless the build forces it in. Inside a row the named
// fields must keep the order in which RoomRow declares them, as C++20 demands: state comes before
// special, fixtures after the day and night texts, and exits_for after fixtures. A field put in
// the wrong place stops the build.
const RoomRegion region{rows};

}  // namespace
