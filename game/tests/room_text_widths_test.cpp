// Every room's printed lines fit the 90 columns of the game's listing, in each branch its texts can take.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "crime/burglary.h"
#include "locations/room_model.h"
#include "tests/harness/game_test.h"
#include "tests/harness/line_widths.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/reset.h"
#include "world/trade_state.h"

namespace {

// Lines the game prints exactly as they were given to it, though wider than the listing; matched whole.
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
    "Chimneys poke from the various roofs, some with smoke curling from them, others silent and cold.",
    "Faint noises of owls can be heard from the nearby trees while the stars shine brightly above.",
    "From here you get a good view of the back of the house, the back is dominated by a small window.",
    "From your vantage point you can see a tidy garden nearby that appears to be well-maintained.",
    "Further along the field the second area for growing crops resides, along this area there is;",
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
    "the sea you the bright light of a lighthouse, illuminating the surface of the sea and surrounding rocks ",
    "the wall has its door open. Noise comes from within, and a few guards lounge outside it. There are also",
    "the wall, its door is shut and no lights shine from its windows.Maybe in the morning the guards will be",
    "to guide you. The only thing you can make out is the ladder you came down that goes back up.",
    "wedged tight beneath seats or lashed to the walls. The air smells of leather, sweat, and road dust,",
    "you can see more cottages and trees. A fireplace is nestled in the middle of the east wall, ",
};

// The title and exits lines stay whole: the mapper reads them as they are.
bool frame_line(std::string_view line) {
  return (line.starts_with("[") && line.ends_with("]")) || (line.starts_with("<") && line.ends_with(">"));
}

harness::WidthSweep room_sweep() { return harness::WidthSweep(given_wide_lines, frame_line); }

class RoomTextWidths : public harness::GameTest {
 protected:
  std::string printed(std::string_view marked_up) {
    screen();
    print_marked_up(marked_up);
    return screen();
  }

  std::string shown(const RoomRow& row, int hour, std::string_view light) {
    calendar.clock_hours = hour;
    world.light = std::string(light);
    screen();
    run_until_input_ends([&] { show_room(row); });
    return screen();
  }
};

// The rows' own texts, each hour's text after the description it continues.
TEST_F(RoomTextWidths, EveryRowTextFits) {
  harness::WidthSweep sweep = room_sweep();
  int rows = 0;
  for (const auto& region : room_regions())
    for (const RoomRow& row : region) {
      ++rows;
      std::string description(row.description);
      for (std::string_view hour_text : {row.day_text, row.night_text})
        sweep.collect(printed(description + std::string(hour_text)), row.key);
      for (std::string_view text : {row.hints, row.hints_always, row.dark_text}) sweep.collect(printed(text), row.key);
    }
  EXPECT_GT(rows, 600);
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
}

constexpr std::array<std::string_view, 4> classes{"Fighter", "Mage", "Rogue", "Cleric"};

// One of the world's branches that room hooks read: the class, what the player owns, the burglary rolls.
void set_branch(int branch) {
  player.class_name = std::string(classes[branch % classes.size()]);
  const int owned = branch % 2 == 1 ? 2 : 1;
  PropertyOwnership& own = property_ownership;
  own.esora_farmhouse_owned = own.yarom_farmhouse_owned = own.esora_farm_stable_owned = owned;
  own.yarom_farm_stable_owned = own.old_oak_farm_owned = own.seaview_farm_owned = owned;
  own.straw_scarecrow_farm_owned = own.stonehaven_farm_owned = own.willowshade_farm_owned = owned;
  own.sunbeam_farm_owned = own.thornwick_house_owned = own.tenate_residence_owned = owned;
  burglary.alley_rolls.fill(std::min(branch, 6));
  burglary.roof_rolls.fill(std::min(branch, 6));
  burglary.garden_rolls.fill(std::min(branch, 6));
  burglary.garden_rolls[1] = branch;
  burglary.house_rolls.fill(std::min(branch, 6));
  burglary.house_chest = owned;
  burglary.alley_generation_count = burglary.roof_generation_count = burglary.garden_generation_count = 4;
  burglary.house_generation_count = 7;
}

// Every room as shown: each hour lit with the help texts on, the dark by day and night, and the branches. The
// given lines are all met on the way, so that none stays listed once its text is gone.
TEST_F(RoomTextWidths, EveryRoomShownFits) {
  harness::WidthSweep sweep = room_sweep();
  for (const auto& region : room_regions())
    for (const RoomRow& row : region) {
      reset_world();
      world.help_text = 2;
      for (int hour = 0; hour < 24; ++hour) sweep.collect(shown(row, hour, "normal"), row.key);
      for (int hour : {0, 12}) sweep.collect(shown(row, hour, "none"), row.key);
      for (int branch = 0; branch < 8; ++branch) {
        set_branch(branch);
        sweep.collect(shown(row, branch % 2 == 0 ? 0 : 12, "normal"), row.key);
      }
    }
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
  for (std::string_view line : given_wide_lines)
    EXPECT_TRUE(sweep.seen(line)) << "no room prints this given line any more: " << line;
}

}  // namespace
