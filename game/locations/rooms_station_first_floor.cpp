// The space station's first floor: the airlock where a new game begins, the tutorial corridors and the lift landing.
#include <array>

#include "combat/combat.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/people.h"

namespace {

// Supplies the nineteen rooms of the station's first floor as rows, with hooks where a room
// depends on the player's progress. A state hook runs before the text, a describe hook continues
// the description, and a special hook runs after the exits line and before arrivals. The hooks
// read progress codes from locations_state and write the places of persons, items and a lock, so
// showing a room also changes the world. Each special hook here returns false, which lets
// registration and arrivals follow.
constexpr std::string_view first_floor = "space station 1st floor";

// A row's steps run in the order listed, with the spawner before the arrival handler in each.
// `sides` sets the range of the family roll: space_rats(3) rolls 0 to 2, space_rats(2) rolls 0 or
// 1. With no ready routine given, the readiness step does nothing.
constexpr ArrivalStep space_rats(int sides) {
  return {SpawnFamily::rats, sides, spawn_space_rat, space_rat_arrives, 0, nullptr};
}
constexpr ArrivalStep space_goblins(int sides) {
  return {SpawnFamily::goblins, sides, spawn_space_goblin, space_goblin_arrives, 0, nullptr};
}
// With no family, roll or spawner, only the arrival handler runs, so this step has no spawning of
// its own. In the chronal research labs it stands second, after the goblins' full step.
constexpr ArrivalStep space_rat_follows{SpawnFamily::none, 0, nullptr, space_rat_arrives, 0, nullptr};

// The index is the record's fixed place in npcs, so reordering that table would make this name a
// different person. The reference lets callers change the record itself; armoury_fixtures uses it
// to place the record in the armoury once the repair bot works.
NpcRecord& blacksmith_npc() { return npcs[8]; }
// Placed together with Mohrt by observation_area_mohrt.
NpcRecord& general_store_assistant_npc() { return npcs[13]; }

// The state hook of the new dimension writes the same two fields with 2 and 1. Since
// on_space_station is nonzero in both places, code that reads it has to compare it with a value
// rather than test it for truth.
void airlock_state() {
  locations_state.respawn_stable_index = 1;
  locations_state.on_space_station = 2;
}

// The first record with this id decides. An id that no weapon has gives false, the same answer as
// for a weapon lying elsewhere.
bool lies_in_armoury(std::string_view id) {
  for (const WeaponRecord& w : weapons) {
    if (w.id == id) return w.location == "armoury";
  }
  return false;
}

// Prints what changes in the armoury, straight after the fixed description: first the repair bot
// by its state, then the rack by where the two weapons are now. A bot state other than 1 or 2
// prints no bot line, while a rack line is printed in every case.
void armoury_details() {
  if (locations_state.repair_bot_state == 1) {
    print("A broken ", dye_light_blue("repair bot"), " lies quietly in a corner.\n");
    // Recorded only when the room is shown with the bot still broken; the working bot's branch
    // leaves the field alone.
    locations_state.armoury_visited = 2;
  } else if (locations_state.repair_bot_state == 2) {
    print("A ", dye_light_blue("repair bot"), " beeps quietly in a corner, you can ", dye_yellow("repair <item>"),
          " to restore its durability. Or you \ncan ", dye_yellow("recharge blaster"), " or ",
          dye_yellow("recharge heavy blaster"), " to recharge a blaster type weapon.\n");
  }
  // Both weapons are looked up before a line is chosen, because the sentence depends on the pair.
  // With the dagger taken and the blaster left the values are false and true, so the first two
  // tests fail and the third prints the blaster alone; with both gone the last branch reports an
  // empty rack.
  const bool dagger = lies_in_armoury("dagger 1a");
  const bool blaster = lies_in_armoury("blaster 1a");
  if (dagger && blaster) {
    print("On the weapon rack there still hangs a ", dye_yellow("dagger"), " and a ", dye_yellow("blaster"), ".\n");
  } else if (dagger) {
    print("On the weapon rack there still hangs a ", dye_yellow("dagger"), ".\n");
  } else if (blaster) {
    print("On the weapon rack there still hangs a ", dye_yellow("blaster"), ".\n");
  } else {
    print("The weapon rack holds nothing anymore.\n");
  }
}

bool armoury_fixtures() {
  // The text offers repairs only in state 2, and the same state brings this record here. In other
  // states the record's room is left as it is, not cleared.
  if (locations_state.repair_bot_state == 2) blacksmith_npc().npc_room = "armoury";
  // False lets show_room go on to registration and arrivals; true would end the room before them.
  return false;
}

// The medibot's states follow the repair bot's pattern: 1 dormant, 2 at work, any other value
// unmentioned. The dispensary is printed whatever the state, and the pouch only while its record
// still lies here.
void medical_bay_details() {
  if (locations_state.medibot_state == 1) {
    print("An automated medical bot, a ", dye_light_blue("medibot"),
          ", lies dormant, docked against a wall with its sensors\ndark.\n");
  } else if (locations_state.medibot_state == 2) {
    print("A lively ", dye_light_blue("medibot"), " is hovering around the room,\n", "it looks ready to help, try ",
          dye_yellow("buy medipack"), " and ", dye_yellow("use medipack"), " when you are holding it.\n");
  }
  print("Against one wall stands a ", dye_blue("medical dispensary"),
        ", its display showing a slowly turning red\ncross.\n");
  for (const ContainerRecord& pouch : containers) {
    // Id and place are tested together, so a pouch that has been moved elsewhere matches nothing
    // and the room stays silent about it.
    if (pouch.id == "small pouch 1a" && pouch.second_location == "medical bay") {
      print("On one of the medical tables you notice a ", dye_yellow("small pouch"), ".\n");
      break;
    }
  }
}

// These hints depend on progress, which the row's fixed hint texts cannot test, so they are
// printed here, after the exits line. The three tests are independent: with a working medibot,
// help texts off and a search state of 1, the first and last hints appear and the middle one does
// not.
bool medical_bay_hints() {
  if (locations_state.medibot_state == 2) {
    // The price is plain text, so changing what a medipack costs means changing this sentence as
    // well.
    print(dye_grey("Each medipack costs 80 satoshi ("), dye_yellow("buy medipack"),
          dye_grey(").Or use the medical dispensary ("), dye_yellow("look/pay medical dispensary"), dye_grey(").\n"));
  }
  // Help advice appears at exactly 2, not at any nonzero value; the same test guards the sleeping
  // advice in observation_area_mohrt.
  if (world.help_text == 2) {
    print(dye_grey("Some items can be worn, try "), dye_yellow("wear <item>"),
          dye_grey(" for these types of items.\n"));
    print(dye_grey("You can "), dye_yellow("search"), dye_grey(" to find clues, items, traps or other things.\n"));
  }
  // Follows the search state alone; where the pouch is now is not looked at.
  if (locations_state.medical_bay_search_state == 1) {
    print(dye_grey("You can "), dye_yellow("put <item> in my small pouch"), dye_grey(" or "),
          dye_yellow("put my <item> in my small pouch"), dye_grey(".\n"));
  }
  return false;
}

// Places the medipack once. While the pending code is 2 the record is moved here and the code
// drops to 1; at the next showing the first test returns at once, so a medipack already taken away
// is not brought back.
bool middle_corridor_medipack() {
  if (locations_state.corridor_medipack_pending != 2) return false;
  for (HealingItemRecord& medipack : healing_items) {
    // The loop has no break, so each record with this id is moved.
    if (medipack.id == "medipack 1b") medipack.location = "middle corridor";
  }
  locations_state.corridor_medipack_pending = 1;
  return false;
}

// Finishes the description, whose last line stops after "time. " with no newline. Both ways
// through must therefore close that line: at a reputation of 15 or more a bare newline does it,
// while at 14 or less the sentence about Mohrt carries on from it.
void observation_area_mohrt() {
  if (mohrt.reputation >= 15) {
    print("\n");
    return;
  }
  // Below the limit both records are placed at each showing, wherever they were before. At 15 and
  // above the early return skips this, and their rooms stay as last set.
  mohrt.npc_room = "observation area";
  general_store_assistant_npc().npc_room = "observation area";
  print("To one side\nyou can see ", dye_light_aqua("Mohrt"),
        " the engineer standing quietly whilst gazing out into the cosmos.\n", "Maybe you can ",
        dye_yellow("talk to mohrt."), "\n");
  if (world.help_text == 2) {
    print(dye_grey("You can "), dye_yellow("sleep"),
          dye_grey(" here while Mohrt keeps watch. Sleeping takes 3 real life minutes. \nAnd 8 hours ingame time, a "
                   "good opportunity for an eye break. A good sleep will help rest your mind.\n"));
  }
}

// Places the clock's record whatever Mohrt's reputation is, since this hook does not pass through
// the early return of observation_area_mohrt.
bool observation_area_clock() {
  wall_clock.npc_room = "observation area";
  return false;
}

// The lock record is put here at each showing, before arrivals, so its location matches the
// cabinet in the description by the time the player can type the next command.
bool corridor_cabinet() {
  station_cabinet_lock.location = "corridor of secrets";
  return false;
}

// The array size must match the number of rows: an extra row fails to compile, while too large a
// size adds default rows with no key or zone, which the table test rejects. Flags go by position,
// so "yn---" sets rest to y and dark to n, and "y---y" sets rest and drop. The lift landing prints
// "north, lift" but registers "north, south"; the other rows leave `registered` empty and register
// what they print.
constexpr std::array<RoomRow, 19> rows{{
    {.key = "airlock",
     .zone = first_floor,
     .title = "Airlock",
     .inside = 2,
     .flags = "yn---",
     .exits = "exit",
     .description = "You stand in the narrow airlock between your starship and the silent space station. Behind\n"
                    "you the hatch of your ship has sealed for good: there is no way back in. A holographic\n"
                    "green book floats in the air beside you, its pages waiting to be opened ({y:read book}),\n"
                    "and a holographic button blinks the word {y:reset}. Ahead, the airlock door leads east\n"
                    "into the station. In one corner a pulsating red {lr:portal} hums, a holographic {y:skip}\n"
                    "sign hovering above it.\n"
                    "What will you do?\n",
     .hints_always = "{e:Type in }{y:?help}{e: or }{y:?manual}{e: for more information.\n}"
                     "{e:To save your game type }{y:save}{e:, to end your game type }{y:end}{e:.\n}"
                     "{lr:If you would like to skip the space station starter stage type }{y:skip}"
                     "{lr:, this command will only work here.\n}"
                     "{lr:Only reccomended for experienced players as this will give you a tougher start.\n}",
     .state = airlock_state},
    {.key = "docking bay",
     .zone = first_floor,
     .title = "Docking Bay",
     .inside = 2,
     .flags = "yn---",
     .exits = "east",
     .description = "A vast chamber of gleaming metal walls swallows the echo of your footsteps. To the west\n"
                    "the main {b:airlock} dominates the wall between tall windows onto the stars, ringed by\n"
                    "blinking control {b:panels}. Guide lights run along magnetic tracks in the floor, and\n"
                    "robotic arms and cranes hang motionless overhead. A wide cargo doorway opens to the east.\n",
     .hints = "{e:You can }{y:look <blue text>}{e: to learn more about objects. Not all interactive items are "
              "coloured!\n}"
              "{e:You can also }{y:look}{e: in any area to refresh the room description.\n}"},
    {.key = "docking corridor",
     .zone = first_floor,
     .title = "Docking Corridor",
     .inside = 2,
     .flags = "yn---",
     .exits = "north, east, south, west",
     .arrivals = {space_rat_follows},
     .description = "A silent junction of corridors. The doors of the docking bay stand idle to the west, the\n"
                    "armoury lies to the north and the medical bay to the south, while the corridor runs on\n"
                    "east into the depths of the station.\n",
     .hints = "{e:You can }{y:attack <creature>}{e: or use the shorter version }{y:att <creature>}"
              "{e: to initiate combat.\n}"
              "{e:When you have items try the commands }{y:swap}{e: to swap hands, or try }{y:drop <item>}"
              "{e: to drop an item.\n}"},
    {.key = "armoury",
     .zone = first_floor,
     .title = "Armoury",
     .inside = 2,
     .flags = "yn---",
     .exits = "south",
     .description = "Half-empty racks and shelves line the walls of the armoury, lit by a dim, flickering\n"
                    "light. Dust settles slowly on everything that was left behind.\n",
     .hints = "{e:You can }{y:get <item>}{e: to pick up an item.\n}"
              "{e:You need to be holding an item in your main or offhand, then type }{y:repair <item>}"
              "{e: to repair it.\n}",
     .describe = armoury_details,
     .special = armoury_fixtures},
    {.key = "medical bay",
     .zone = first_floor,
     .title = "Medical bay",
     .inside = 2,
     .flags = "yn---",
     .exits = "north",
     .description = "A compact, high-tech medical bay bathed in a soft blue glow; its holographic displays\n"
                    "stand idle.\n",
     .describe = medical_bay_details,
     .special = medical_bay_hints},
    {.key = "western corridor",
     .zone = first_floor,
     .title = "Western corridor - Docking Corridor",
     .inside = 2,
     .flags = "yn---",
     .exits = "east, west",
     .arrivals = {space_rats(3)},
     .description = "A broad, brightly lit corridor, its floor scuffed by years of boots and cargo. Signs point\n"
                    "west to the docking bay. A broken {b:hologram} flickers against one wall, showing a person\n"
                    "dressed in the clothes of another era.\n",
     .hints_always = "{e:To restore or boost balance in combat try }{y:parry}{e: and then }{y:jab}"
                     "{e:. Many combinations exist.\n}"
                     "{e:You can }{y:look <blue thing>}{e: to look at it.\n}"},
    {.key = "middle corridor",
     .zone = first_floor,
     .title = "Middle corridor - Docking Corridor",
     .inside = 2,
     .flags = "yn---",
     .exits = "east, west",
     .arrivals = {space_rats(3)},
     .description = "The corridor narrows here and the air grows dimmer and cooler. Information screens flicker\n"
                    "along the walls, marking the passage from the outer station to its inner rings.\n",
     .hints = "{e:You can type }{y:stats}{e: or }{y:skills}{e: to see more information on your character.\n}"
              "{e:Satoshi is the currency of the game, it is automatically added to your wealth when it drops.\n}",
     .special = middle_corridor_medipack},
    {.key = "eastern corridor",
     .zone = first_floor,
     .title = "Eastern corridor - Docking Corridor",
     .inside = 2,
     .flags = "yn---",
     .exits = "east, west",
     .arrivals = {space_rats(2)},
     .description = "The corridor opens towards the living quarters. Faded posters cling to the walls, the\n"
                    "light is softer, and old, lived-in scents linger in the air.\n",
     .hints = "{e:Stamina & mind state is important, you can }{y:short rest}{e: or }{y:long rest}"
              "{e: to restore stamina & lower mind state.\n}"
              "{e:Type }{y:stow help}{e: to see a useful command.\n}"},
    {.key = "observation junction",
     .zone = first_floor,
     .title = "Observation Junction",
     .inside = 2,
     .flags = "yn---",
     .exits = "north, east, west",
     .arrivals = {space_rats(2)},
     .description = "A bright crossroads hung with directional signs: east leads deeper into the core of the\n"
                    "station, north towards views unknown.\n",
     .hints = "{e:Read the }{lr:downloadable manual}{e: for more details on the game and commands.\n}"
              "{e:Type }{y:save}{e: or }{y:load}{e: to save or load your game.\n}"},
    {.key = "passageway to observation area",
     .zone = first_floor,
     .title = "Passageway to Observation Area",
     .inside = 2,
     .flags = "yn---",
     .exits = "north, south",
     .arrivals = {space_rat_follows},
     .description = "Thick reinforced glass walls this passage, showing the depths of space and relics of\n"
                    "humanity's long voyages. One {b:artifact} catches your eye: an ornate statue from some\n"
                    "forgotten mission.\n",
     .hints = "{e:Use your arrow keys (up, down, left, right) to quickly bring back things you have previously "
              "typed.\n}"
              "{e:Sell loot dropped from monsters to raise your funds.\n}"},
    {.key = "observation area",
     .zone = first_floor,
     .title = "Observation Area",
     .inside = 2,
     .flags = "yn---",
     .exits = "south",
     .description = "A grand chamber lit only by starlight pouring through panoramic windows. The only way out\n"
                    "leads south. A holographic {b:clock} floats against one wall, still keeping the\n"
                    "time. ",
     .describe = observation_area_mohrt,
     .special = observation_area_clock},
    {.key = "temporal history corridor early",
     .zone = first_floor,
     .title = "Temporal History - Early Years",
     .inside = 2,
     .flags = "y----",
     .exits = "west, southeast",
     .arrivals = {space_rats(2), space_goblins(2)},
     .description = "Here begins the story of humanity's research into time. Schematics of the first temporal\n"
                    "devices cover the walls, and the low hum of early machines still fills the corridor.\n",
     .hints = "{e:You can }{y:hide}{e: almost anywhere.}"
              "{e:\nArmour and being close to, or in melee range when in combat will give you a penalty when "
              "trying to hide.\n}"},
    {.key = "temporal history corridor middle",
     .zone = first_floor,
     .title = "Temporal History Corridor - Middle Years",
     .inside = 2,
     .flags = "y----",
     .exits = "northwest, south",
     .arrivals = {space_goblins(3)},
     .description =
         "Prototypes of {b:temporal stabilisers} and early {b:wormhole\ngenerators} stand in glass cases. The scent of "
         "coolant hangs in the air\nand holographic timelines drift slowly overhead.\n",
     .hints = "{e:You can use the command }{y:help off}{e: or }{y:help on}"
              "{e: to turn the grey advice text off or on.\n}"
              "{e:You can }{y:holster blaster}{e: or }{y:draw blaster}{e:.\n}"
              "{e:And with melee weapons you can }{y:sheath <weapon>}{e: or }{y:draw <weapon>}{e:.\n}"},
    {.key = "temporal history corridor later",
     .zone = first_floor,
     .title = "Temporal History Corridor - Later Years",
     .inside = 2,
     .flags = "y----",
     .exits = "north, southwest",
     .arrivals = {space_rats(3), space_goblins(2)},
     .description = "A gallery of breakthroughs. The {b:walls} are alive with slowly turning models of time\n"
                    "loops; it was here that the first small jumps through time were made.\n",
     .hints = "{e:Time is a factor. As you do things time will pass, if you go too long without sleep \nyou will "
              "start to suffer stamina penalties.\n}"
              "{e:In the space station you can sleep at Mohrts location.\n}"},
    {.key = "temporal history corridor current",
     .zone = first_floor,
     .title = "Temporal History Corridor - Current Years",
     .inside = 2,
     .flags = "y----",
     .exits = "northeast, west",
     .arrivals = {space_rats(3), space_goblins(3)},
     .description = "The pinnacle of time travel: real {b:time machines} stand on display like holy relics,\n"
                    "wrapped in a shimmer of temporal energy.\n",
     .hints = "{e:You can turn the health, stamina, mana bars with the commands }{y:combat bars on}{e: or }"
              "{y:combat bars off}{e:.\n}"},
    {.key = "junction of time",
     .zone = first_floor,
     .title = "Junction of Time",
     .inside = 2,
     .flags = "y----",
     .exits = "east, south, west",
     .arrivals = {space_rats(2), space_goblins(2)},
     .description = "A nexus of passages. West lie the chronal research labs, east the temporal history\n"
                    "corridor, and to the south a passage leads towards a distant lift.\n",
     .hints = "{e:You can change the way the command prompt is displayed, giving it more space, \ntype }"
              "{y:display 1}{e: or }{y:display 2}{e:.\n}"
              "{e:When you are holding an item use the command }{y:appraise <item>}"
              "{e: to discover more about it.\n}"},
    {.key = "chronal research labs",
     .zone = first_floor,
     .title = "Chronal Research Labs",
     .inside = 2,
     .flags = "y----",
     .exits = "east",
     .arrivals = {space_goblins(3), space_rat_follows},
     .description = "Dust lies thick on the idle benches of these labs, and the temporal displays are dark. A\n"
                    "shadowed passage leads east, back to the junction.\n",
     .hints = "{e:When you have a foraging pouch you can use the }{y:forage}"
              "{e: command to find herbs that\ncan be used to make potions with.\n}"
              "{e:You can also }{y:appraise herbs}{e: to discover the quality of your crushed or powdered herbs.\n}"},
    {.key = "corridor of secrets",
     .zone = first_floor,
     .title = "Corridor of Secrets",
     .inside = 2,
     .flags = "y----",
     .exits = "north, south",
     .arrivals = {space_goblins(3), space_rats(2)},
     .description = "A quiet corridor between the junction and the lift. Set into one wall is an advanced\n"
                    "utility {b:cabinet}, locked tight; it might hold temporal equipment, or supplies.\n",
     .hints_always = "{e:You can }{y:pick cabinet}{e: with a lockpick in one of your hands. \nAnd then }"
                     "{y:open cabinet}{e: to open the cabinet,\n}"
                     "{e:Wearing armour makes lockpicking more difficult.\n}",
     .special = corridor_cabinet},
    {.key = "outside lift nexus 1st floor",
     .zone = first_floor,
     .title = "Outside Lift Nexus 1st Floor",
     .inside = 2,
     .flags = "y---y",
     .exits = "north, lift",
     .registered = "north, south",
     .arrivals = {space_goblins(2)},
     .description = "A quiet landing before the lift. Once the lift could travel between floors and through\n"
                    "time alike; its temporal mechanics are broken now. Goblin scratch marks and trinkets\n"
                    "litter its base.\n"},
}};

// The constructor takes a span, a view without ownership, so the rows must live as long as the
// program. As a constexpr array at namespace scope they do, and they are already filled in when
// this constructor runs at start-up.
const RoomRegion region{rows};

}  // namespace
