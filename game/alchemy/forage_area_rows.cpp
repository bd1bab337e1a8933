// The forage areas in the order the search tests them: where each lies, its difficulty, counter and find table.
#include "alchemy/forage.h"

namespace {

using F = ForageFind;

// Bounds are cumulative, not chances of their own: each entry takes the rolls from the previous
// bound up to its own. With a skill below 10 the village gives thornwick herbs on 0 to 39,
// meadowcress on 40 to 69, valebloom on 70 to 89 and sunthistle on 90 to 99. Changing one bound
// also changes the share of the entry after it.
constexpr F village[] = {{40, "thornwick herbs"}, {70, "meadowcress"}, {90, "valebloom"}, {100, "sunthistle"}};
constexpr F rat_den[] = {{50, "gloomwort"}, {80, "moldspike"}, {100, "fetid root"}};
constexpr F western[] = {{40, "duskfern"}, {75, "barkmallow"}, {100, "starpetal"}};
// Ends at 85, so a roll of 85 or more finds nothing here.
constexpr F eastern[] = {{40, "crimson vine"}, {70, "mistbloom"}, {85, "saffron moss"}};
// These names must match the rose names of the forage command exactly; a name not found there is
// looked up as a herb.
constexpr F rose_grove[] = {{40, "red rose"}, {70, "white rose"}, {90, "yellow rose"}, {100, "pink rose"}};
constexpr F northern[] = {{45, "pinewort"}, {75, "frostneedle"}, {100, "stonebloom"}};
constexpr F erstu[] = {{45, "grasswhistle"}, {75, "steppebloom"}, {100, "ridgepine"}};
constexpr F erichs_peak[] = {{45, "cliffmoss"}, {75, "ridgepine"}, {100, "cragthistle"}};
constexpr F outskirts[] = {{55, "grasswhistle"}, {85, "plainsage"}, {100, "windreed"}};
// The moldspike line replaces the standard one and is printed as written, spacing included; a test
// compares it character by character.
constexpr F catacombs[] = {{35, "gloomwort"}, {65, "fetid root"}, {100, "moldspike", "You foraged some moldspike .\n"}};
constexpr F esora[] = {{45, "sunthistle"}, {75, "thornwick herbs"}, {100, "crimson vine"}};
constexpr F alysi[] = {{45, "duskfern"}, {75, "meadowcress"}, {100, "crimson vine"}};
constexpr F yarom[] = {{45, "grasswhistle"}, {75, "seaspume"}, {100, "barkmallow"}};
constexpr F dengin[] = {{45, "cliffmoss"}, {75, "ridgepine"}, {100, "saffron moss"}};
constexpr F seafront[] = {{35, "seaspume"}, {65, "tidekelp"}, {85, "brineshroom"}, {100, "coralwort"}};
constexpr F mines[] = {{45, "cliffmoss"}, {75, "cragthistle"}, {100, "peakroot"}};
// The bound of 110 covers rolls of 100 and up, which need a forage skill of at least 10 because
// the dice alone stop at 99. At skill 100 the highest roll is 109, still inside it.
constexpr F swamp[] = {{45, "crimson vine"}, {75, "frostneedle"}, {100, "starpetal"}, {110, "sunthistle"}};
constexpr F castle[] = {{40, "red rose"}, {70, "pink rose"}, {90, "blue rose"}, {100, "black rose"}};
// Shared by the Orlan and Tenate sewers, so an edit changes both, though each keeps its own
// counter.
constexpr F sewers[] = {{55, "gloomwort"}, {85, "moldspike"}, {100, "fetid root"}};
constexpr F thornwick_route[] = {{55, "grasswhistle"}, {85, "plainsage"}, {100, "windreed"}};
// Used by both the Tenate and Yarom caravan routes, which differ in difficulty, 7 and 9.
constexpr F plains_route[] = {{55, "plainsage"}, {85, "grasswhistle"}, {100, "steppebloom"}};
constexpr F orlan_route[] = {{55, "grasswhistle"}, {85, "meadowcress"}, {100, "steppebloom"}};
constexpr F coast_route[] = {{55, "windreed"}, {85, "grasswhistle"}, {100, "steppebloom"}};
constexpr F dengin_route[] = {{55, "gloomwort"}, {85, "steppebloom"}, {100, "stonebloom"}};
constexpr F esora_route[] = {{55, "grasswhistle"}, {85, "duskfern"}, {100, "plainsage"}};
constexpr F alysi_route[] = {
    {55, "pinewort"}, {85, "meadowcress"}, {100, "saffron moss", "You foraged some saffron_moss.\n"}};

using P = ForagePlace;

}  // namespace

// Row order matters in two ways: the first zone row that matches sets the difficulty, and finds
// are made in table order. The room rows stand before their zone's row and share its counter, so a
// success in the rose grove brings the rose first and spends two. Difficulty is read from the zone
// row, not the room row. The counter key can differ from the place, as with "space station 1st
// floor" and "space station", so look counters up by the counter field.
constexpr ForageAreaRow forage_area_rows[] = {
    {"space station 1st floor", P::zone, "space station", 3, {}},
    {"thornwick village", P::zone, "thornwick village", 4, village},
    {"rat den", P::zone, "rat den", 7, rat_den},
    {"western woods", P::zone, "western woods", 3, western},
    {"rose grove", P::room, "eastern woods", 5, rose_grove},
    {"eastern woods", P::zone, "eastern woods", 5, eastern},
    {"northern woods", P::zone, "northern woods", 6, northern},
    {"erstu hills - erichs peak", P::room, "erstu hills", 9, erichs_peak},
    {"erstu hills", P::zone, "erstu hills", 9, erstu},
    {"esu trading post - outskirts", P::zone, "esu trading post outskirts", 10, outskirts},
    {"esu catacombs", P::zone, "esu catacombs", 20, catacombs},
    {"esora village", P::zone, "esora village", 9, esora},
    {"alysi village", P::zone, "alysi village", 9, alysi},
    {"yarom village", P::zone, "yarom village", 9, yarom},
    {"dengin village", P::zone, "dengin village", 9, dengin},
    {"yarom seafront", P::zone, "yarom seafront", 12, seafront},
    {"dengin mines", P::zone, "dengin mines", 14, mines},
    {"yekom swamp", P::zone, "yekom swamp", 17, swamp},
    {"town of orlan - castle", P::zone, "town of orlan - castle", 25, castle},
    {"town of orlan - sewers", P::zone, "town of orlan - sewers", 12, sewers},
    {"town of tenate - sewers", P::zone, "town of tenate - sewers", 12, sewers},
    {"thornwick caravan route", P::zone, "thornwick caravan route", 7, thornwick_route},
    {"tenate caravan route", P::zone, "tenate caravan route", 7, plains_route},
    {"orlan caravan route", P::zone, "orlan caravan route", 7, orlan_route},
    {"yarom caravan route", P::zone, "yarom caravan route", 9, plains_route},
    {"orlan-yarom caravan route", P::zone, "orlan-yarom caravan route", 12, coast_route},
    {"orlan-dengin caravan route", P::zone, "orlan-dengin caravan route", 16, dengin_route},
    {"tenate-esora caravan route", P::zone, "tenate-esora caravan route", 13, esora_route},
    {"tenate-alysi caravan route", P::zone, "tenate-alysi caravan route", 11, alysi_route},
};

// The span views a constant array of static lifetime, so callers may keep pointers to its rows, as
// the zone lookup does.
std::span<const ForageAreaRow> forage_area_table() { return forage_area_rows; }
