// The narration of wind spells against the demons: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the text for a wind spell tearing at a demon that grows back together, in the sixth
// band as in the rest. Six constants hold the cells that recur, cells arranges them with the texts
// written in place, and demon_wind binds the result to the wind attack. This one closes rows 1, 3,
// 5 and 7, counted from 0.
constexpr Cell variant_1_band_6{", the demon dissolves into smoke, then reforms stronger!\n"};

// Used by rows 2 and 6. cells[5][1] has the same first line but no second, so it cannot be
// replaced by this constant.
constexpr Cell variant_2_band_2{
    ", a gale flays its back, its flesh regrows from smoke!\n"
    "It grins through the storm.\n"};

// The reverse case: cells[5][2] repeats this line and adds a second one, so it stays a separate
// text.
constexpr Cell variant_2_band_3{", wind blades flay its arms, black smoke fills the wounds!\n"};

constexpr Cell variant_2_band_4{", a gale hurls it to the ground, it rises whole, laughing!\n"};

constexpr Cell variant_2_band_5{", a tornado cuts it in half, it flows back together!\n"};

// Serves rows 2, 4 and 6, one more than the other constants of its row, because row 4 borrows only
// its ending.
constexpr Cell variant_2_band_6{", the demon is torn apart, then reforms from shadow!\n"};

// Rows 2 and 6 differ in their first cell alone, so those two variants read the same from the
// second band on. Of the 48 cells, 33 are written in place and the six constants fill the other
// 15. Keep all eight rows: std::array rejects a ninth but can accept a missing one, which would
// leave the last variant without text.
constexpr std::array<Variant, 8> cells{{
    {{
        {", a howling gale tears at the demon, it laughs as its wings catch the wind!\n"
         "The storm only makes it stronger.\n"},
        {", razor wind slashes its flesh, blood sprays but evaporates into black smoke!\n"
         "It grins through the pain.\n"},
        {", a cyclone carves its chest, obsidian skin cracks but reforms instantly!\n"
         "It roars in fury.\n"},
        {", the wind lifts and slams it, bones crack but heal in shadow!\n"
         "It rises laughing.\n"},
        {", a tornado rips its wings, they regrow in writhing darkness!\n"},
        {", the storm scatters the demon into black smoke, it reforms laughing!\n"},
    }},
    {{
        {", a razor gust slices its arm, black smoke seals the cut!\n"
         "The storm only amuses it.\n"},
        {", wind blades carve its side, the gashes close in shadow!\n"},
        {", a gale rips its wings, one tears free and regrows in shadow!\n"
         "The storm only amuses it.\n"},
        {", a cyclone tears its arm off, the arm regrows from smoke!\n"},
        {", a final blast rips its head off, it regrows in darkness!\n"},
        variant_1_band_6,
    }},
    {{
        {", wind blades slash its face, the cuts knit in shadow!\n"},
        variant_2_band_2,
        variant_2_band_3,
        variant_2_band_4,
        variant_2_band_5,
        variant_2_band_6,
    }},
    {{
        {", a gust rips its wings, it laughs as they catch the wind!\n"
         "It laughs, whole again.\n"},
        {", razor wind slashes its flesh, the blood turns to smoke!\n"},
        {", a cyclone carves its chest, the cracks reform at once!\n"
         "It laughs, whole again.\n"},
        {", the wind lifts and slams it, bones crack but heal in shadow!\n"},
        {", wind blades decapitate it, the head regrows from smoke!\n"},
        variant_1_band_6,
    }},
    {{
        {", wind blades carve its legs, black smoke seals the cuts!\n"},
        {", wind blades carve its side, the gashes close in shadow!\n"
         "The storm only amuses it.\n"},
        {", a gale rips its wings, one tears free and regrows in shadow!\n"},
        {", a gale hurls it down, a torn limb regrows from smoke!\n"},
        {", a final blast rips its head off, a new one grows from smoke!\n"},
        variant_2_band_6,
    }},
    {{
        {", a razor gust slices its arm, the hide knits in shadow!\n"
         "It grins through the storm.\n"},
        {", a gale flays its back, its flesh regrows from smoke!\n"},
        {", wind blades flay its arms, black smoke fills the wounds!\n"
         "It grins through the storm.\n"},
        {", the wind lifts and slams it, it rises whole, laughing!\n"},
        {", a tornado tears its head off, it regrows from black smoke!\n"},
        variant_1_band_6,
    }},
    {{
        {", wind blades slash its face, it laughs into the wind!\n"},
        variant_2_band_2,
        variant_2_band_3,
        variant_2_band_4,
        variant_2_band_5,
        variant_2_band_6,
    }},
    {{
        {", a razor gust slices its chest, smoke seals the cut at once!\n"
         "The storm only amuses it.\n"},
        {", razor wind slashes its flesh, its flesh regrows from smoke!\n"},
        {", a cyclone carves its chest, the cracks reform at once!\n"
         "It grins through the storm.\n"},
        {", a cyclone tears its arm off, bones crack but heal in shadow!\n"},
        {", wind blades decapitate it, they regrow in writhing darkness!\n"},
        variant_1_band_6,
    }},
}};

}  // namespace

// The attack, the creature family and the variant store travel with the text in one object. extern
// lets other source files name it, since constexpr alone would keep it local to this one.
extern constexpr NarrationTable demon_wind{"magic_attack_wind_messages_demons", Attack::wind,
                                           record_of(CreatureFamily::demon), VariantStore::hit_message_variant, cells};
// Stops the build when catalogued returns false for this table.
static_assert(catalogued(demon_wind));
