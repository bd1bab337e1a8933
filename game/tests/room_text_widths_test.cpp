// Every room's lines fit the 90 columns of the game's listing as the player sees them after "look", in each
// branch its texts can take.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "combat/combat.h"
#include "combat/fight_state.h"
#include "crime/burglary.h"
#include "crime/search.h"
#include "farming/crop_texts.h"
#include "farming/farm_state.h"
#include "locations/locations.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "locations/thornwick_state.h"
#include "tests/harness/line_widths.h"
#include "tests/people_session.h"
#include "trade/rack_ids.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/house_furniture.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"
#include "world/reset.h"
#include "world/trade_state.h"

namespace {

// Lines the game prints as they were given to it, whole or put together from given pieces and names, though
// wider than the listing; matched whole.
constexpr std::string_view given_wide_lines[] = {
    "A dark stone wall reaches high around the garden. Stone gargoyles perch at the corners of the wall.",
    "A few sturdy shelves are near the fireplace, they have some items on them that might be worthless.",
    "A guardhouse stands nearby beside the gate, its door open. A couple of guards stand by the main",
    "A guardhouse stands nearby beside the gate, its door open. A couple of guards stand by the main ",
    "A guardhouse stands nearby beside the gate, its door open. A couple of guards stand by the main wooden ",
    "A guardhouse stands nearby beside the gate, its door shut tight for the night. You will have to try ",
    "A high stone wall surrounds the garden, its moss-covered surface adds a touch of rustic charm.",
    "A large desk is set against one wall, it is made of polished wood with intricate carvings on it.",
    "A large fireplace set in one wall has a few logs that are currently burning low and giving warmth.",
    "A large pile of old furniture that is stacked against the wall, it could be used for climbing.",
    "A large pile of rotten boxes that is stacked against the wall, it could be used for climbing.",
    "A large wardrobe dominates the room on one wall, its door is slightly ajar and you can see nothing inside.",
    "A muddy garden lies below, its soil dark and wet from rain, a high rickety wooden fence surrounds it.",
    "A polished armour stand made of oak is in the corner of the room, it has some leather armour on it.",
    "A repair bot beeps quietly in a corner, you can repair <item> to restore its durability. Or you ",
    "A simple farming tools rack made of pine is in the corner of the room, it has nothing on it.",
    "A simple farming tools rack made of pine is in the corner of the room, it has some farming tools on it.",
    "A small desk resides near the window, it has some papers, a quill and other small items on it.",
    "A small fireplace resides against one wall, it has a few logs that simmer low and glow with red heat.",
    "A small window is set in the the east wall, it has a painted frame and looks out onto the street.",
    "A smaller room than the main room, it has a single door leading to the main and two windows",
    "A solid oak door stands on the north wall, it looks well-crafted and is criss crossed in iron.",
    "A strange green gunk slowly slides down one of the walls, it probably is a good idea not to touch it.",
    "A tall stone wall surrounds the garden, separating it from the other properties and the town.",
    "A whisper of twine and a whistling arrow, a goblin archer drops into a treetop and takes aim.",
    "An owl hoots in the nearby distance drawing your attention to a nearby garden with tall luscious trees.",
    "And 8 hours ingame time, a good opportunity for an eye break. A good sleep will help rest your mind.",
    "Armour and being close to, or in melee range when in combat will give you a penalty when trying to hide.",
    "As a seasoned rogue, you notice a half covered hatch near the tavern that has rogue signs carved beside it.",
    "Chimneys poke from the various roofs, some with smoke curling from them, others silent and cold.",
    "Each medipack costs 80 satoshi (buy medipack).Or use the medical dispensary (look/pay medical dispensary).",
    "Faint noises of owls can be heard from the nearby trees while the stars shine brightly above.",
    "From here you get a good view of the back of the house, the back is dominated by a small window.",
    "From your vantage point you can see a tidy garden nearby that appears to be well-maintained.",
    "Further along the field the second area for growing crops resides, along this area there is;",
    "He gives you a wave downwards as if motioning that he has fixed the lift to head down further.",
    "Houses stretch out around you in all directions, a few have gardens you could climb down to.",
    "If you would like to skip the space station starter stage type skip, this command will only work here.",
    "In the darkness, shadows dance among the foliage, creating an eerie and mysterious atmosphere.",
    "In the darkness, you can barely make out your surroundings, relying on your other senses to guide you.",
    "It is too dark to see anything. You might need a light source to navigate this area safely.",
    "It looks like there is an empty space where a chest made of darkened wood was partially hidden under a table.",
    "Luggage rests in oiled canvas racks overhead. The air carries fresh pine resin, quality leather,",
    "Near the fireplace there is a large desk with some books on it and other miscellaneous items.",
    "Not too far away you can make out what looks like a messy garden which you could try to climb down into.",
    "Oak shelves are set against one of the walls, various small items lie scattered across them.",
    "Satoshi is the currency of the game, it is automatically added to your wealth when it drops.",
    "Smells of human waste attacks your sense of smell, windows high above must use this as a dumping place.",
    "Some discarded dirty ruined clothes litter the floor as you move through the alleyway carefully.",
    "Some rickety shelves are set against one wall, scattered upon it are some small trinkets and items.",
    "Some shelves set against the west wall, small and medium sized items lie scattered across them.",
    "Stamina & mind state is important, you can short rest or long rest to restore stamina & lower mind state.",
    "Stars shine from above giving you a clear view of an accessible overgrown garden a few roofs over.",
    "The air is alive with the sound of chirping crickets, their calls creating a constant background noise.",
    "The air is filled with the sound of crickets and other night insects, and occasionaly an owl hoot.",
    "The air is full of the scent of blooming night flowers, their fragrance mingling with the cool night air.",
    "The alleyway is cluttered with discarded furniture and broken crates, making it difficult to navigate.",
    "The alleyway is dimly lit and has a few rotten crates and barrels scattered around the area.",
    "The alleyway is filled with the smell of garbage and sewage, with a few rats scurrying around in it.",
    "The alleyway is filled with the smell of rotting food and garbage, it is not a pleasant place to be.",
    "The alleyway is filled with the smell of smoke and ash, someone burned something, or someone, nearby.",
    "The alleyway is filled with the smell of wet dog and mildew, it is not a pleasant place to be.",
    "The alleyway is narrow and dark, with a foul stench emanating from the overflowing garbage bins.",
    "The alleyway is narrow and winding, with shadows dancing on the walls from the flickering lanterns.",
    "The alleyway is narrow there are a few puddles of stagnant water and the walls are covered in graffiti.",
    "The alleyway is quiet and empty, with no signs of life in it, a funky smell hangs in the air.",
    "The alleyway is quiet and peaceful, the moonlight breaking through the gaps between buildings.",
    "The alleyway is quiet and secluded, with a few rats scurrying around in it leaving rat raisins.",
    "The door leading into the house is a dark old weathered door, plant pots sit either side of it.",
    "The garden is alive with the sound of nocturnal creatures, their calls echoing through the night.",
    "The garden is bordered by a high hedge, its trimmed bushes creating a natural barrier from the world.",
    "The garden is enclosed by a tall wooden fence, its weathered planks adding a rustic charm..",
    "The garden is enclosed by a wrought iron fence, its intricate design adding an elegant touch.",
    "The garden is filled with the sound of rustling leaves, accompanied by the distant hoot of an owl.",
    "The garden is overgrown, with vines creeping up the walls and flowers blooming in every corner.",
    "The garden is quiet and secluded, silent at this time of night under the starlight from above.",
    "The garden is shrouded in darkness, with only the faint glow of fireflies illuminating the paths.",
    "The garden is well-tended and orderly, with trimmed hedges and colorful flowers in perfect rows.",
    "The gate is barred for the night, portcullis lowered and torches flickering in iron brackets",
    "The gate stands open and busy. Carts rumble through, merchants shout greetings, and guards ",
    "The house attached to the garden is a quaint cottage with a mossy roof and a large barred window.",
    "The house here is a quiet large, two story building with a tiled roof and a sturdy oaken door.",
    "The house is a medium sized cottage with a low burning fireplace and a polished wooden door.",
    "The moonlight illuminates a beautiful flower garden, you could probably climb down to it difficulty.",
    "The polished oak interior sways smoothly as the well-sprung caravan rolls onward. Brass lanterns hang ",
    "The quiet of the night draws your attention to a serene garden with a small pond reflecting the moonlight.",
    "The rooftop is clean from debris and looks well-maintained compared to the rest of the building.",
    "The rooftop is narrow and wet, with shadows dancing on the tiles from the flickering lanterns.",
    "The rooftop is quiet and secluded, with a few birds perched on the edges doing bird things.",
    "The rooftops are dotted with chimneys, some of them are old and crumbling while others look maintained.",
    "The rooftops are quiet and still, with only the occasional sound of a dog barking in the distance.",
    "The rooftops are quiet and still, with only the occasional sound of someone from the street below.",
    "The rooftops are silent and still, with only the occasional sound of a cat meowing in the distance.",
    "The rooftops offer a clear view of the surrounding area, you can see various gardens below.",
    "The rooftops provide a good vantage point to scout the area, you see various gardens below.",
    "The roomy interior rocks gently as you sit down, relaxing, within the caravan. Lanterns swing from hooks,",
    "The sound of buzzing flies fills the air, their wings creating a constant hum that adds to the atmosphere.",
    "The sturdy cedar-paneled interior glides along with barely a jolt. Polished iron lanterns sway gently,",
    "The walls of other houses back onto the garden, whilst a high stone wall stretches along the back end.",
    "The woods are quiet at this time, the gnome who usually stands by the signpost is not here.",
    "Their is a large table with some cutlery spread out around it and with a small chest on it.",
    "There are a few shelves against one wall, they have some items on them that might have some value.",
    "There are a few shelves set against one wall, they are mostly empty with valueless items on them.",
    "There is a door leading from the house, it is a polished pine door, with a small window beside it.",
    "There is a large dresser in the corner of the room crafted of light coloured wood with iron bands on it.",
    "There is a large fireplace in the corner of the room, it has a few logs in it and is currently unlit.",
    "There is a large fireplace in the middle of one wall, it has logs within it and is currently unlit.",
    "There is a large window on the north wall, it has a wooden frame and looks out onto another house.",
    "There is a low burning fireplace in the corner of the room, you can feel the warmth from it.",
    "There is a pile of old crates stacked against the wall, providing a makeshift climbing frame.",
    "There is a small fireplace in the corner of the room, it has a few logs in it and is currently unlit.",
    "There is a small fireplace in the middle of one wall, it has logs within it and is currently unlit.",
    "There is a table covered with a table cloth, some cutlery and plates are spread around on it.",
    "There is an empty space on the floor in the corner of the room surrounded by dirty clothes.",
    "There is no one here, but you can here skittering sounds coming from darker shadows in the corner.",
    "This part of the field is empty of any crops, it is just waiting for a farmer to plant seeds.",
    "To the south a guardhouse stands beside the gate to Esu, its door shut tight for the night. You will ",
    "Try the commands talk to tattooist or choose tattoo or remove tattoo to interact with the tattooist.",
    "Use your arrow keys (up, down, left, right) to quickly bring back things you have previously typed.",
    "When you have items try the commands swap to swap hands, or try drop <item> to drop an item.",
    "You can look <blue text> to learn more about objects. Not all interactive items are coloured!",
    "You can see the surrounding area, you see various gardens below, the moonlight illuminating them.",
    "You can see various gardens from your vantage point, some appear easier to get to than others.",
    "You can turn the health, stamina, mana bars with the commands combat bars on or combat bars off.",
    "You climb aboard the mystical ferry and it starts moving across the sea of mist into the unknown.",
    "You need to be holding an item in your main or offhand, then type repair <item> to repair it.",
    "You see a large commoners house with a black tiled roof, a barred window is facing the garden.",
    "You stand within a messy garden, the bushes and flowers are untended and weeds grow freely.",
    "and a hint of spiced tea from a small warming brazier. Through small glass windows the landscape flows",
    "and the steady clop of hooves as they ready themselves remind you that the journey is far from over.",
    "are visible through the gate's bars. A stone guardhouse built into the side of the wall has its door ",
    "are visible through the gate's bars. A stone guardhouse is built into the side of the wall, its door ",
    "built against the side of the wall near the main gate. Its door is shut and no lights shine from ",
    "by, accompanied by the calm cadence of the driver's voice and the crisp rhythm of well-shod horses.",
    "casting steady amber light across deep green cushioned benches and clean wool blankets folded neatly.",
    "casting warm, dancing light over scarred wooden benches and faded wool cushions. Travelers' packs are",
    "coastal traders. A stone guardhouse built into the side of the wall has its door open. Noise comes ",
    "coastal traders. A stone guardhouse is built into the side of the wall, its door is shut and no ",
    "countryside glides past while the muffled commands of the driver and the rhythmic trot of matched",
    "fine leather, light. Travelers' belongings are neatly stowed in lacquered compartments, and a faint ",
    "fluffy, a type of rug that retains warmth. At the side wall is a large unvarnished pinewood ",
    "from within, and a few guards lounge outside it.There are also two guards by the main gate waving ",
    "hardened cement between the cracks. At the side wall is another window. Through the window ",
    "heavy blaster, though if it has been here this long it probably does not have many charges left.",
    "is shut and no lights shine from its windows.Maybe in the morning the guards will be around if you ",
    "lighthouse on a small rocky outcropping from the sea, its light off for now as the sunlight gazes ",
    "lights shine from its windows.Maybe in the morning the guards will be around if you want to ",
    "mingled with the sharp tang of horses drifting in through the canvas flaps. Muffled voices of the driver",
    "on the far wall. The stone floor is bare, large flagstones go from wall to wall with hardened",
    "on the towers. A few guards stand watch, their lanterns casting long shadows across the quiet",
    "open. Noise comes from within, and a few guards lounge outside it.There are also two guards by the ",
    "outside the gate where it branches to the north and west. A stone guardhouse built into the side of ",
    "outside the gate where it branches to the north and west. A stone guardhouse is built into the side of ",
    "resides against the side of the wall. Its door is wide open. A few guards lounge outside it and ",
    "scent of beeswax, and subtle lavender sachets lingers in the warm air. Through curtained windows, the",
    "steady,their glass chimneys gleaming, bathing plush velvet cushions and spotless benches in soft golden",
    "the oak wood door. A large sheepskin rug covers the middle of the floor, its wool white and ",
    "the sea you the bright light of a lighthouse, illuminating the surface of the sea and surrounding rocks ",
    "the wall has its door open. Noise comes from within, and a few guards lounge outside it. There are also",
    "the wall, its door is shut and no lights shine from its windows.Maybe in the morning the guards will be",
    "to guide you. The only thing you can make out is the ladder you came down that goes back up.",
    "wedged tight beneath seats or lashed to the walls. The air smells of leather, sweat, and road dust,",
    "you can see more cottages and trees. A fireplace is nestled in the middle of the east wall, ",
};

// The title and exits lines stay whole: the mapper reads them as they are.
bool frame_line(std::string_view line) {
  // Both ends of the line must match. A title or an exits line that had been broken in two would
  // lose its closing mark, and its pieces would be measured like other text.
  return (line.starts_with("[") && line.ends_with("]")) || (line.starts_with("<") && line.ends_with(">"));
}

// A crop's condition text and its growth text make one line of a field, both given.
bool crop_line(std::string_view line) {
  // The crop a line belongs to is not known here, so each crop's own pairs are tried. Condition
  // and growth must come from the same crop; a mix of two crops' texts is no given line.
  for (int crop = 0; crop < crop_count; ++crop) {
    const CropTexts& texts = crop_texts(static_cast<Crop>(crop));
    for (std::string_view condition : texts.condition) {
      // A condition that does not fit only ends this try, as a later condition or crop may still
      // match the start of the line.
      if (!line.starts_with(condition)) continue;
      // Whatever follows the condition, any space included, has to be the growth text.
      const std::string_view growth = line.substr(condition.size());
      for (std::string_view given : texts.growth)
        if (given.substr(0, given.size() - 1) == growth) return true;
    }
  }
  return false;
}

// The sweep gets two kinds of exemption: the list above is matched by the whole line, and this
// function recognises lines whose wording varies with the room or the crop.
bool stays_whole(std::string_view line) { return frame_line(line) || crop_line(line); }

// The number of classes must agree with the 4 variants of the "class" branch. The last one,
// Cleric, also stays in force for all the branches that follow.
constexpr std::array<std::string_view, 4> classes{"Fighter", "Mage", "Rogue", "Cleric"};

// The argument is unused, but the branch table needs a function taking a variant. The value 2
// marks a place as owned.
void every_place_owned(int) {
  constexpr int owned = 2;
  PropertyOwnership& own = property_ownership;
  own.esora_farmhouse_owned = own.yarom_farmhouse_owned = own.esora_farm_stable_owned = owned;
  own.yarom_farm_stable_owned = own.old_oak_farm_owned = own.seaview_farm_owned = owned;
  own.straw_scarecrow_farm_owned = own.stonehaven_farm_owned = own.willowshade_farm_owned = owned;
  own.sunbeam_farm_owned = own.thornwick_house_owned = own.tenate_residence_owned = owned;
}

// Each variant of every text slot of the burglary places, the garden's entries and the house's chest.
void burglary_rolls(int roll) {
  // The variants run from 0 to 7, and these slots are capped at 6, so the last two variants give
  // them the same text.
  burglary.alley_rolls.fill(std::min(roll, 6));
  burglary.roof_rolls.fill(std::min(roll, 6));
  burglary.garden_rolls.fill(std::min(roll, 6));
  // This one garden slot takes the full range up to 7. The line must stay after the fill, which
  // would otherwise put the capped value back.
  burglary.garden_rolls[1] = roll;
  burglary.house_rolls.fill(std::min(roll, 6));
  // Odd variants set the chest to 2 and even ones to 1, so both of its forms are met. Variant 7,
  // for example, gives rolls of 6, a garden slot of 7 and a chest of 2.
  burglary.house_chest = roll % 2 == 1 ? 2 : 1;
  // These counts are the same in all the variants, so two variants differ only in their rolls and
  // the chest.
  burglary.alley_generation_count = burglary.roof_generation_count = burglary.garden_generation_count = 4;
  burglary.house_generation_count = 7;
}

// Bought (0), standing in the house with the fire lit (1), then with something on every rack (2).
void house_furnished(int stage) {
  PropertyOwnership& p = property_ownership;
  HouseRacks& racks = house_racks;
  // Ownership is set at each stage; the stages differ in what is placed and what the racks hold.
  p.bed_owned = p.rug_owned = p.pine_table_owned = storage_rentals.storage_chest_owned = 2;
  racks.weapon_rack_owned = racks.armour_stand_owned = racks.farmers_rack_owned = 2;
  // Stage 0 leaves the pieces bought but not placed, and stages 1 and 2 place them. The fire uses
  // the same value, so it burns exactly when the furniture stands.
  const int placed = stage >= 1 ? 2 : 1;
  p.bed_placed = p.rug_placed = p.pine_table_placed = storage_rentals.storage_chest_placed = placed;
  racks.weapon_rack_placed = racks.armour_stand_placed = racks.farmers_rack_placed = placed;
  house.house_fire_lit = placed;
  // The racks hold something at stage 2 only, so stage 1 shows them standing empty.
  const int occupied = stage == 2 ? 2 : 1;
  racks.weapon_rack_occupied = racks.armour_stand_occupied = racks.farmers_rack_occupied = occupied;
  // The first item of each list is enough to fill a rack. The ids are set at all stages, while the
  // occupied flags above say whether something is there. The lists must not be empty, as front()
  // needs a first element.
  racks.weapon_rack_item_id = weapon_rack_ids().front().rack_id;
  racks.armour_stand_item_id = armour_stand_ids().front().rack_id;
  racks.farmers_rack_item_id = farmers_rack_ids().front().rack_id;
}

// A taken weapon goes to "nowhere" and the room argument is then ignored; otherwise the weapon is
// put into the room given. The id must be one from the weapons table.
void place_weapon(std::string_view id, bool taken, std::string_view room) {
  WeaponRecord& w = *find_by_id(weapons, id);
  w.location = taken ? "nowhere" : room;
}

// The armoury's rack with the dagger only (0), the blaster only (1), then every item the station mentions taken.
void station_items_taken(int taken) {
  // At stage 0 the dagger is there and the blaster gone, at stage 1 it is the other way round, and
  // at stage 2 both are gone.
  place_weapon("dagger 1a", taken >= 1, "armoury");
  place_weapon("blaster 1a", taken != 1, "armoury");
  // The first two stages concern the armoury's rack alone, so the station's other items are
  // touched only from stage 2 on.
  if (taken < 2) return;
  place_weapon("electrified longsword 1a", true, "cupboard");
  // From here on it is second_location that changes, a field apart from the location that
  // place_weapon sets.
  find_by_id(weapons, "heavy blaster 1a")->second_location = "nowhere";
  for (ContainerRecord& c : containers) c.second_location = "nowhere";
  // Light sources are marked "taken", where weapons and containers use "nowhere"; the words are
  // not interchangeable between the tables.
  for (LightSourceRecord& l : light_sources) l.second_location = "taken";
}

void station_repaired(int) {
  // One call puts the bots, the medical bay and the reputation into their later state together, so
  // this branch needs only a single variant.
  locations_state.repair_bot_state = locations_state.medibot_state = 2;
  locations_state.medical_bay_search_state = 2;
  mohrt.reputation = 15;
}

// The finds, the cleared dangers and the one-time states of the rooms, each past its first form.
void everything_found(int) {
  SearchState& s = search_state;
  // The three finds are reached through pointers, so the loop writes into the search state itself
  // and not into copies.
  for (int* found : {&s.barrel_passage_found, &s.mausoleum_lever_found, &s.rubble_gap_found}) *found = 2;
  ThornwickState& t = thornwick_state;
  // Not all of these states move the same way: the ork and the vampire are set to 1, while the
  // finds and the trap below are set to 2.
  t.ork_at_bridge = t.deep_cellar_vampire_due = 1;
  t.old_cellar_found = t.cellar_hatch_picked = t.mill_trap_state = 2;
  locations_state.vast_meadow_waterlogged = 2;
  locations_state.map_reset_pending = 1;
  locations_state.ferry_stay = 1;
}

// The named people all here (0), or all away (1).
void people(int away) {
  // The present variant reads the player's location, so the location must already be that of the
  // room under test. look() sees to this by setting it before it applies a branch.
  const std::string where = away == 1 ? "nowhere" : world.location;
  // All the named people are put into the one room, including those who would not meet there in
  // play, so a text that depends on any of them is shown.
  for (NpcRecord& person : npcs) person.npc_room = where;
  // This record keeps a room of its own outside the npcs table, so it has to be moved separately.
  corvin_slate_records.pool[0].room = where;
}

// A crop growing in each area of every field with weeds among them (0), then past its growing and health (1).
void crops_growing(int past) {
  // Farms count from 0 and areas from 1, hence the - 1 in the index: farm 0, area 1 is slot 0, and
  // farm 1, area 1 is slot area_count.
  for (int farm = 0; farm < farm_count; ++farm)
    for (int area = 1; area <= area_count; ++area) {
      CropSlot& slot = farms.crop_slots[static_cast<std::size_t>(farm * area_count + area - 1)];
      // planted_on has an entry for each farm, and only the slot's own farm is marked.
      slot.planted_on[static_cast<std::size_t>(farm)] = 2;
      slot.area = area;
      // The growing variant spreads the ages over the farms: 2 days on farm 0, 3 on farm 1, and so
      // on. The other variant puts them all at 11.
      slot.days_grown = past == 1 ? 11 : 2 + farm;
      // Health varies by farm and area so that many condition texts are met in one pass: farm 2,
      // area 3 gets 5 * 2 + 3 = 13. The second variant sets 31 everywhere.
      slot.health = past == 1 ? 31 : 5 * farm + area;
    }
  for (auto& patches : farms.weed_patches)
    for (WeedPatch& patch : patches) {
      // Weeds are present in both variants; only their damage changes, from 3 to 6.
      patch.present = 2;
      patch.damage = past == 1 ? 6 : 3;
    }
}

// A state of the world that room texts read; each holds on top of the ones before it in the table.
struct Branch {
  // The name is used in the label of a failure, together with the variant's number.
  std::string_view name;
  // A plain function pointer allows the table to be constexpr, so the lambdas in it must not
  // capture anything.
  void (*set)(int variant);
  // Variants are numbered from 0 up to this count less one, and that number is what set receives.
  // A new variant in a setter is not played until its count here is raised.
  int variants = 1;
};

// The order matters, because a branch is played with all earlier ones at their last variant. The
// crops and the hidden player, for instance, are seen with the people away, since that is the last
// variant of "people". The table holds 28 variants in all.
constexpr Branch branches[] = {
    {"class", [](int v) { player.class_name = std::string(classes[static_cast<std::size_t>(v)]); }, 4},
    {"burglary rolls", burglary_rolls, 8},
    {"places owned", every_place_owned},
    {"house furnished", house_furnished, 3},
    {"rogue rank", [](int v) { guilds.rogue_rank = v == 0 ? 8 : 12; }, 2},
    {"station items taken", station_items_taken, 3},
    {"station repaired", station_repaired},
    {"everything found", everything_found},
    {"people", people, 2},
    {"crops growing", crops_growing, 2},
    {"hidden", [](int) { world.hidden = 2; }},
};

// The creatures the last look brought are sent away unharmed, so that the next look shows the room, not a fight.
void calm_down(std::string_view room) {
  // Only creatures standing in the room about to be shown are moved; those elsewhere keep their
  // places.
  for (CreatureFamilyRecords& family : creatures.families)
    for (CreatureRecord& c : family.instances())
      if (c.room == room) c.room = "nowhere";
  // Moving the creatures does not end a fight already begun, so the engagement is dropped
  // separately and the two round flags are set back to 1.
  disengage_all_and_reset();
  fight_state.combat_continues = fight_state.combat_round_pending = 1;
  // Health and stamina are refilled so that blows taken on one look do not add up over the many
  // looks at the same room.
  player.health = player.health_max;
  player.stamina = player.stamina_max;
}

// The fixture shows a room in two ways, as a played turn or by a direct call, and both pass what
// was printed to check(). That makes sure a room was shown at all and hands its lines to one
// sweep, which collects them over the whole run. The verdict on the widths comes at the end of the
// test, not after each look.
class RoomTextWidths : public PeopleSession {
 protected:
  // "look" played as a turn of the loop, the player's Enter ending the prompt's line as a terminal does.
  void look_in_turn(const RoomRow& row, int hour, std::string_view where) {
    // Creatures are cleared before each look, since a look can itself bring new ones.
    calm_down(row.key);
    calendar.clock_hours = hour;
    // The label travels with the text so that a fault can be traced to the room and hour that
    // printed it.
    check(row, harness::with_typed_line_ends(turns(row.key, row.zone, {"look"})), where);
  }

  // What "look" prints, without the turn around it: the room and its listing, in the branch `set` puts the world.
  void look(const RoomRow& row, int hour, std::string_view light, std::string_view where,
            const std::function<void()>& set = {}) {
    calm_down(row.key);
    calendar.clock_hours = hour;
    world.light = std::string(light);
    // Light and location are set before the branch is applied, so a setter can read them, as
    // people() does, and what it changes is not overwritten.
    world.location = std::string(row.key);
    // The plain looks pass no function; an empty std::function tests false and must not be called.
    if (set) set();
    // Anything printed while the world was being set up is drained, so only the room's own output
    // is measured.
    screen();
    run_until_input_ends([] { show_current_room(); });
    check(row, screen(), where);
  }

  // The room's lines, up to the listing's header that follows on from them; the listing wraps by its own rule.
  void check(const RoomRow& row, const std::string& shown, std::string_view where) {
    // Some rooms work their title out from the state of the world. It is asked for after the look,
    // while the world is still in the branch that was shown.
    const std::string title = row.title_for ? row.title_for() : std::string(row.title);
    // A dark room prints its one fixed line in place of the title, so either of the two counts as
    // a room.
    const bool room_shown =
        shown.find("[" + title + "]") != std::string::npos || shown.find(dark_room_line) != std::string::npos;
    // Without this check a look that printed an error or nothing would pass, as it has no wide
    // lines. EXPECT is used and not ASSERT, so one bad room does not hide the others.
    EXPECT_TRUE(room_shown) << where << " showed no room:\n" << shown;
    constexpr std::string_view header = "Also here is";
    // The last occurrence of the header is taken, so the same words inside a room's own text would
    // not cut it short.
    sweep.collect(std::string_view(shown).substr(0, shown.rfind(header) + header.size()), where);
  }

  // The sweep is given both exemptions once and lives as long as the test, so it can tell at the
  // end which given lines were met in any room.
  harness::WidthSweep sweep{given_wide_lines, stays_whole};
};

// Every room played by night and by day, then by each hour with the help texts on, in the dark by night and by
// day, and in each branch of the table by night and by day. The given lines are all met on the way, so that none
// stays listed once its text is gone.
TEST_F(RoomTextWidths, EveryRoomFitsAsLookShowsIt) {
  for (const auto& region : room_regions())
    for (const RoomRow& row : region) {
      // Each room starts from a fresh world, so the ownership, finds and crops set for the room
      // before do not show up here. The vitals follow the base values they are worked out from.
      reset_world();
      new_game_base_values();
      recompute_vitals();
      // This comes after the resets so that they cannot undo it.
      world.help_text = 2;
      const std::string key(row.key);
      // The played turns come first, while the light is still what the reset left; look() sets it
      // explicitly from then on.
      for (int hour : {0, 12}) look_in_turn(row, hour, key + " played at " + std::to_string(hour));
      // All 24 hours are tried because room texts change with the time of day, and noon and
      // midnight alone could miss a text shown at another hour.
      for (int hour = 0; hour < 24; ++hour) look(row, hour, "normal", key + " at " + std::to_string(hour));
      for (int hour : {0, 12}) look(row, hour, "none", key + " dark at " + std::to_string(hour));
      // Together with the 28 looks before it, this loop's 28 variants at two hours make 84 looks
      // for each room.
      for (std::size_t b = 0; b < std::size(branches); ++b)
        for (int variant = 0; variant < branches[b].variants; ++variant) {
          // The captures by reference are fine because look() calls the function before it
          // returns, while b and variant still hold their values.
          const auto set = [&] {
            // Earlier branches are replayed at their last variant before the one under test. For
            // "house furnished" variant 1 that means a Cleric, burglary variant 7 and all places
            // owned, and then the house at stage 1.
            for (std::size_t before = 0; before < b; ++before) branches[before].set(branches[before].variants - 1);
            branches[b].set(variant);
          };
          // A label reads as the room's key, the branch's name and the variant, for example "house
          // furnished 1" after the key.
          const std::string where = key + " " + std::string(branches[b].name) + " " + std::to_string(variant);
          for (int hour : {0, 12}) look(row, hour, "normal", where, set);
        }
    }
  // The faults are judged once, after all the rooms, so a single run reports every line that is
  // too wide.
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
  // A line may stay in the list only if some look above really prints it. Adding a wide text that
  // shows in a new state therefore also needs a branch that brings that state about.
  for (std::string_view line : given_wide_lines)
    EXPECT_TRUE(sweep.seen(line)) << "no room prints this given line any more: " << line;
}

}  // namespace
