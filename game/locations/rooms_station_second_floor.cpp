// The space station's two upper lift cars and its second floor: hallways, crew rooms, observation and research.
#include <array>

#include "combat/combat.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/people.h"

namespace {

// Nineteen rows carry this zone and the two lift cars carry the other, so the landing outside the
// lift counts as part of the floor, not of the lift.
constexpr std::string_view second_floor = "space station 2nd floor";
constexpr std::string_view lift = "space station - lift";

// Stores the spawn and arrival functions as pointers without calling them, so the table is built
// at compile time and rolls no dice. landing_arrivals shows the same pair run by hand: roll,
// spawn, then arrival, with sides in the place of the 3 in rand() % 3.
constexpr ArrivalStep space_orks(int sides) {
  return {SpawnFamily::orks, sides, spawn_space_ork, space_ork_arrives, 0, nullptr};
}
constexpr ArrivalStep space_rats(int sides) {
  return {SpawnFamily::rats, sides, spawn_space_rat, space_rat_arrives, 0, nullptr};
}
// Arrival without a spawn. The two hallways using it list it after space_orks(3), so they can add
// orks but no new rats. Whatever walks the steps must test the null spawn pointer before calling
// it and must not divide by the zero sides.
constexpr ArrivalStep space_rat_follows{SpawnFamily::none, 0, nullptr, space_rat_arrives, 0, nullptr};

// Shared by both lift cars below, so an edit changes the two together.
constexpr std::string_view lift_car_description =
    "You stand inside the lift car. Its control panel shows working floor indicators, but the\n"
    "interface for travelling through time is dark: the lift can now only carry you between the\n"
    "floors.\n";

// Assigns a fixed value instead of counting, so riding the lift repeatedly changes nothing
// further; no row in this table resets it.
void on_station() { locations_state.on_space_station = 2; }

// The landing's description stops without a newline, so both branches must finish that line: the
// early return prints just the newline, and the Mohrt text carries on with a leading space.
// world.location must already be the landing, as it is copied into the records below.
void landing_mohrt() {
  // Reputation 14 leaves him out and 15 brings him in. landing_arrivals tests the same limit, so
  // change both together, or he could stand here while orks and rats still roll.
  if (mohrt.reputation < 15) {
    print("\n");
    return;
  }
  // Each qualifying visit moves all three records here, wherever they were. npcs is addressed by
  // fixed position, so reordering that list would move the wrong people.
  mohrt.npc_room = world.location;
  npcs[13].npc_room = world.location;
  npcs[8].npc_room = world.location;
  print(" You can also see ", dye_light_aqua("Mohrt"), " here in front of an open panel by the side of the lift.\n",
        "He gives you a wave downwards as if motioning that he has fixed the lift to head down further.\n");
  if (world.help_text == 2) {
    print(dye_grey("You can "), dye_yellow("sleep"),
          dye_grey(" here while Mohrt keeps watch. Sleeping takes 3 real life minutes. \nAnd 8 hours ingame time, a "
                   "good opportunity for an eye break. A good sleep will help rest your mind.\n"));
  }
}

// While Mohrt works here the landing is safe; otherwise space orks and rats roam it.
bool landing_arrivals() {
  // The row's registered field is just a dash, so the exits are set here. The call comes before
  // the reputation check because the early return would otherwise skip it. What the row's exit
  // text calls lift is south in this list.
  register_exit_list("north, south");
  if (mohrt.reputation >= 15) return true;
  // The roll of 0, 1 or 2 goes into shared spawn_state first, since spawn_space_ork takes no
  // argument to receive it. Rats follow with their own field and a roll of 0 or 1, so the ork roll
  // is not overwritten.
  spawn_state.spawn_roll_orks = platform::rand() % 3;
  spawn_space_ork();
  space_ork_arrives();
  spawn_state.spawn_roll_rats = platform::rand() % 2;
  spawn_space_rat();
  space_rat_arrives();
  // True on both paths, whether or not anything arrived, so the result says nothing about
  // creatures in the room.
  return true;
}

// Matches one exact id and reads second_location, so another heavy blaster, or this one moved
// elsewhere, gives no notice. Returning at the match keeps the newline at the end from adding a
// blank line.
void crew_room_blaster() {
  for (const WeaponRecord& w : weapons) {
    if (w.id == "heavy blaster 1a" && w.second_location == "room") {
      print(" Covered in a layer of dust there appears to be a \n", dye_yellow("heavy blaster"),
            ", though if it has been here this long it probably does not have many charges left.\n");
      return;
    }
  }
  // The cabin's description ends without a newline, so the line still has to be closed when the
  // blaster is gone.
  print("\n");
}

// Reads location where the blaster search reads second_location. It prints nothing when the sword
// is gone, because the cupboard's description already ends its line.
void cupboard_longsword() {
  for (const WeaponRecord& w : weapons) {
    if (w.id == "electrified longsword 1a" && w.location == "cupboard") {
      print("Someone seems to have left an ", dye_yellow("electrified longsword"), " here.\n");
      return;
    }
  }
}

// The nexus reseeds the shared generator before its ork step.
bool nexus_reseed() {
  platform::srand_from_time();
  // The temporal nexus still has an ork step in its row, and false lets that step follow.
  return false;
}

// Where registered differs from exits, it gives compass directions for the player's wording: the
// lift's exit is north, the cabin's door southwest, and climbing back down from the cupboard
// south. The habitat area registers northeast although its exit text names just west; the open
// door in its description is the hint. Designated initialisers must keep the order in which
// RoomRow declares its fields. A 22nd row does not compile until the size is raised, and a missing
// row leaves a blank one at the end.
constexpr std::array<RoomRow, 21> rows{{
    {.key = "lift nexus 1st floor",
     .zone = lift,
     .title = "Lift Nexus 1st Floor",
     .flags = "yn--n",
     .exits = "exit, down",
     .registered = "north, down",
     .description = lift_car_description,
     .state = on_station},
    {.key = "lift nexus 2nd floor",
     .zone = lift,
     .title = "Lift Nexus 2nd Floor",
     .flags = "yn--n",
     .exits = "exit, up, down",
     .registered = "north, up, down",
     .description = lift_car_description,
     .state = on_station},
    {.key = "outside lift nexus 2nd floor",
     .zone = second_floor,
     .title = "Outside Lift Nexus 2nd Floor",
     .flags = "yn--y",
     .exits = "north, lift",
     .registered = "-",
     .description = "A dimly lit corridor stretches away from the lift nexus. It is a place of passing through,\n"
                    "where the faint whisper of the lift is the only\n"
                    "sound.",
     .describe = landing_mohrt,
     .special = landing_arrivals},
    {.key = "flickering hallway",
     .zone = second_floor,
     .title = "Flickering Hallway",
     .flags = "yn--y",
     .exits = "north, south",
     .arrivals = {space_orks(3), space_rat_follows},
     .description = "The lights of this corridor north of the lift nexus flicker on and off at random, and the\n"
                    "walls are scored with the scratches of tools. The passage south leads back to the lifts.\n"},
    {.key = "hallway to junction of directions",
     .zone = second_floor,
     .title = "Hallway to Junction of Directions",
     .flags = "yn--y",
     .exits = "north, south",
     .arrivals = {space_orks(3), space_rat_follows},
     .description = "A narrow, dim hallway hung with old, faded posters and signs. It runs between the\n"
                    "flickering hallway and the junction beyond, and you cannot shake the feeling of being\n"
                    "watched.\n"},
    {.key = "junction of directions",
     .zone = second_floor,
     .title = "Junction of Directions",
     .flags = "yn--y",
     .exits = "east, south, west",
     .arrivals = {space_orks(2)},
     .description = "A dusty, abandoned junction under erratic lights. Signs point south to the lift, west to\n"
                    "the habitat areas and east to the temporal observation corridor.\n"},
    {.key = "first hallway",
     .zone = second_floor,
     .title = "First Hallway",
     .flags = "yn--y",
     .exits = "north, east",
     .arrivals = {space_orks(3)},
     .description = "A silent hallway runs past a row of sealed doors. To the east the passage opens into the\n"
                    "junction.\n"},
    {.key = "second hallway",
     .zone = second_floor,
     .title = "Second Hallway",
     .flags = "yn--y",
     .exits = "north, east, south",
     .arrivals = {space_orks(2)},
     .description = "The walls here are torn open and debris is strewn across the floor, the work of rampaging\n"
                    "space orks. A smell of burnt metal lingers. The eastern passage leads towards the crew\n"
                    "chambers.\n"},
    {.key = "third hallway",
     .zone = second_floor,
     .title = "Third Hallway",
     .flags = "yn--y",
     .exits = "east, south, west",
     .arrivals = {space_orks(3)},
     .description = "The lights burn steadier in this hallway. Rooms open to the west, where the kitchens lie,\n"
                    "and to the east, towards the communal rooms.\n"},
    {.key = "habitat area",
     .zone = second_floor,
     .title = "Habitat Area",
     .flags = "yn--y",
     .exits = "west",
     .registered = "west, northeast",
     .arrivals = {space_orks(3), space_rats(2)},
     .description = "A silent living area of crew bedrooms, their doors sealed long ago. Only one {b:door}\n"
                    "still stands open.\n"},
    {.key = "crew members room",
     .zone = second_floor,
     .title = "Crew Members Room ",
     .flags = "yn--y",
     .exits = "door",
     .registered = "southwest",
     .description = "An abandoned crew cabin under a film of dust. A stiff smart bunk stands against one wall\n"
                    "beneath a personal screen that has long gone\n"
                    "dark.",
     .describe = crew_room_blaster},
    {.key = "communal area",
     .zone = second_floor,
     .title = "Communal Area",
     .flags = "yn--y",
     .exits = "west",
     .arrivals = {space_orks(3)},
     .description = "A high-tech rest area east of the third hallway. Holographic {b:displays} glow above\n"
                    "furniture that still adjusts itself to absent bodies, and interactive tables wait silently\n"
                    "for a crew that is gone.\n"},
    {.key = "canteen area",
     .zone = second_floor,
     .title = "Canteen Area",
     .flags = "yn--y",
     .exits = "east",
     .arrivals = {space_orks(3)},
     .description = "Tables lie scattered about this canteen west of the third hallway, meals left unfinished\n"
                    "on them. On one table a small black box projects a {b:hologram} of a warrior moving back\n"
                    "and forth, sword in hand.\n"},
    {.key = "entrance to observation",
     .zone = second_floor,
     .title = "Entrance to Observation",
     .flags = "yn--y",
     .exits = "west, northeast",
     .arrivals = {space_orks(2)},
     .description = "The entrance to the temporal observation corridor. A few screens still flicker with\n"
                    "{b:images} of other timelines.\n"},
    {.key = "corridor of time",
     .zone = second_floor,
     .title = "Corridor of Time",
     .flags = "yn--y",
     .exits = "north, southwest",
     .arrivals = {space_orks(3)},
     .description = "The walls of this corridor are lined with temporal {b:viewers\n}"
                    "that still half work, offering glimpses of pasts and futures.\n"},
    {.key = "temporal nexus",
     .zone = second_floor,
     .title = "Temporal Nexus",
     .flags = "yn--y",
     .exits = "northwest, south",
     .arrivals = {space_orks(3)},
     .description = "Advanced observation equipment fills the nexus, most of it damaged beyond repair. One\n"
                    "holographic {b:screen} still works.\n",
     .special = nexus_reseed},
    {.key = "end of the line",
     .zone = second_floor,
     .title = "End of the Line",
     .flags = "yn--y",
     .exits = "west, southeast",
     .arrivals = {space_orks(2)},
     .description = "The observation corridor ends here among its most sophisticated tools, nearly all of them\n"
                    "broken. A few monitors still show fleeting images of temporal {b:phenomena}.\n"},
    {.key = "paradox junction",
     .zone = second_floor,
     .title = "Paradox Junction",
     .flags = "yn--y",
     .exits = "north, east, west",
     .arrivals = {space_orks(3)},
     .description = "An abandoned junction. East lies the observation corridor, west the research chamber and\n"
                    "north the paradox management chamber.\n"},
    {.key = "paradox management chamber",
     .zone = second_floor,
     .title = "Paradox Management Chamber",
     .flags = "yn--y",
     .exits = "south",
     .arrivals = {space_orks(4)},
     .description = "This chamber has been wrecked with purpose: consoles smashed, walls scorched, screens and\n"
                    "data stores destroyed as if to hide what they held. The smell of burnt circuitry hangs in\n"
                    "the air. The passage south is the only way out.\n"},
    {.key = "dimension research chamber",
     .zone = second_floor,
     .title = "Dimension Research Chamber",
     .flags = "yn--y",
     .exits = "east",
     .registered = "east, north",
     .description = "Dormant interdimensional machinery sleeps under a thick layer of dust. A pile of {e:boxes}\n"
                    "leans against the wall, reaching up to an open cupboard; you could {e:climb} them.\n"},
    {.key = "dimension research cupboard",
     .zone = second_floor,
     .title = "Dimension Research Cupboard",
     .flags = "yn--y",
     .exits = "climb boxes",
     .registered = "south",
     .description = "You have climbed into a large, quiet cupboard. It is a safe corner where a short or long\n"
                    "{y:rest} would restore your stamina.\n",
     .describe = cupboard_longsword},
}};

// Hands the table to RoomRegion as the program starts. Since rows is constexpr, it is complete
// before any start-up code runs, so the constructor cannot meet a half-built table. The unnamed
// namespace lets another floor reuse the names rows and region without a clash.
const RoomRegion region{rows};

}  // namespace
