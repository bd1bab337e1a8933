// The shops, the stables and the cemetery off the streets of Tenate.
#include <array>

#include "locations/fixtures.h"
#include "locations/room_model.h"
#include "locations/tenate_hooks.h"

namespace {

// The size 9 must keep step with the entries: a tenth row without raising it does not compile,
// while a removed row would leave a default one at the end. Hook names such as blacksmith_at_forge
// are stored as function pointers, so building the table calls none of them. The pet store has a
// buying hint but no special hook, and the blacksmiths have the reverse. Day ranges differ by row:
// 21 lies within the cemetery's {6, 22} but past the {9, 20} of the herb shop and stables. The
// herb shop's exits entry is the same for day and night.
constexpr std::array<RoomRow, 9> rows{{
    {.key = "town of tenate - inside clothes store",
     .zone = "town of tenate",
     .title = "Town of Tenate - Inside Clothes Store",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "door",
     .description = "A cozy clothes store. Shelves of cloth in every colour line the walls, from rich velvets\n"
                    "to light linens, and mannequins stand dressed in gowns, tunics and cloaks. A counter holds\n"
                    "sewing supplies, and the air smells faintly of lavender. A friendly {lb:shopkeeper} is\n"
                    "ready to help with your clothing needs.\n",
     .hints_always = "{e:Try }{y:buy items}{e:.}\n",
     .special = tenate_clothes_assistant_here},
    {.key = "town of tenate - inside general store",
     .zone = "town of tenate",
     .title = "Town of Tenate - Inside General Store",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "door",
     .description = "A bustling general store crowded with crates and barrels of dried herbs, spices and\n"
                    "preserved foods, and racks of tools, cookware and household items. A friendly\n"
                    "{lb:shopkeeper} stands behind the counter.\n",
     .hints_always = "{e:Try }{y:buy items}{e:.}\n",
     .special = general_store_assistant_here},
    {.key = "town of tenate - inside weapons shop",
     .zone = "town of tenate",
     .title = "Town of Tenate - Inside Weapons Shop",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "door",
     .description = "A well-organised weapons shop. Racks of swords, axes and polearms fill the room, shields\n"
                    "hang on the walls, and a glass case holds daggers and crossbows. A knowledgeable\n"
                    "{lb:shopkeeper} stands ready for your martial needs.\n",
     .hints_always = "{e:Try }{y:buy items}{e:.}\n",
     .special = tenate_weapons_assistant_here},
    {.key = "town of tenate - inside pet store",
     .zone = "town of tenate",
     .title = "Town of Tenate - Inside Pet Store",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "door",
     .description = "A cozy pet store with shelves of food, toys and accessories. Cages and aquariums hold\n"
                    "small mammals, birds and fish, and larger animals rest in their enclosures. A friendly\n"
                    "shopkeeper behind the counter helps customers find a companion.\n",
     .hints_always = "{e:Try }{y:buy pet}{e:.}\n"},
    {.key = "town of tenate - inside jewellers shop",
     .zone = "town of tenate",
     .title = "Town of Tenate - Inside Jewellers Shop",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description = "An elegant jeweller's shop. Glass cases display necklaces, rings and bracelets, and behind\n"
                    "an oak counter stands a jeweller's workbench. A knowledgeable {lb:shopkeeper\n}"
                    "is ready for your jewellery needs.\n",
     .hints_always = "{e:Try }{y:buy items}{e:.}\n",
     .special = tenate_jewellery_assistant_here},
    {.key = "town of tenate - inside blacksmiths",
     .zone = "town of tenate",
     .title = "Town of Tenate - Inside Blacksmiths",
     .inside = 2,
     .flags = "nnnn-",
     .exits = "outside",
     .description = "A bustling smithy. The forge roars, an anvil stands before it, and shelves hold tools,\n"
                    "finished weapons and armour. The burly, soot-streaked blacksmith hammers at glowing iron\n"
                    "while apprentices work around him.\n",
     .special = blacksmith_at_forge},
    {.key = "town of tenate - herb shop interior",
     .zone = "town of tenate",
     .title = "Town of Tenate - Herb Shop Interior",
     .inside = 2,
     .flags = "ynnn-",
     .exits = "outside",
     .description = "A small herb shop full of jars of herbs, bundles of incense, trinkets and curios. The\n"
                    "shopkeeper, a middle-aged elven woman with sharp eyes, leafs through a tome behind the\n"
                    "counter.\n",
     .day = {9, 20},
     .day_text = "The shop is open for business, and the shopkeeper is ready to help.\n",
     .night_text = "The shop is closed, the lights dimmed and the door locked; the shopkeeper has gone home.\n"},
    {.key = "town of tenate - cemetery",
     .zone = "town of tenate",
     .title = "Town of Tenate - Cemetery",
     .inside = 1,
     .flags = "ynyn-",
     .exits = "north, southeast, southwest",
     .description = "A small, peaceful cemetery behind a low wall and a wrought-iron gate. Rows of weathered\n"
                    "headstones stand beneath mature trees, flowers left by mourners lie on the graves, and a\n"
                    "gravel path leads to a small stone chapel.\n",
     .day = {6, 22},
     .day_text = "Mourners walk quietly among the graves.\n",
     .night_text = "Moonlight casts long shadows between the headstones, the leaves rustle, and an owl calls\n"
                   "somewhere above.\n",
     .fixtures = {tenate_cemetery_night_rolls}},
    {.key = "town of tenate - inside stables",
     .zone = "town of tenate",
     .title = "Town of Tenate - Inside Stables",
     .inside = 2,
     .flags = "ynyn-",
     .exits = "outside",
     .description = "The bustling stables of Lower Market Row West: rows of stalls hold horses, and stablehands\n"
                    "brush and feed them.\n",
     .day = {9, 20},
     .day_text = "Horses are groomed, saddled and made ready for the road.\n",
     .night_text = "It is quieter now, and most of the horses are resting.\n",
     .fixtures = {mention_stable_map, mention_stable_notice}},
}};

// This has to stand below the table, since the constructor takes rows by name, and it has to stay
// at namespace scope so that it runs during startup without a call from elsewhere. That
// constructor may run before globals in other source files exist, so whatever it touches must not
// depend on their being built first. A further shop needs no extra step here: once its row is in
// the array, it is handed over with the others.
const RoomRegion region{rows};

}  // namespace
