// The narration of wind spells against the cultists: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Fourth-band text for rows 1 and 5. The number after variant is the first row that uses the cell,
// counted from zero, and the band counts from one. A change to this wording therefore shows in the
// second and the sixth variant.
constexpr Cell variant_1_band_4{", a cyclone lifts it, it crashes down in a spray of blood!\n"};

constexpr Cell variant_1_band_6{", the cultist is shredded, its blood misting away on the gale!\n"};

// This cell and the next two open both row 2 and row 6. Those two rows also share their last two
// bands and differ only in the fourth, where row 2 has its own tornado text and row 6 takes
// variant_4_band_4.
constexpr Cell variant_2_band_1{
    ", wind blades slash its face, skin parts in a spray of blood!\n"
    "It laughs as the wind flays it.\n"};

constexpr Cell variant_2_band_2{
    ", a gale flays its arms, skin peels away in perfect strips!\n"
    "It raises the raw flesh in offering.\n"};

constexpr Cell variant_2_band_3{
    ", a cyclone flays its ribs, its runes are carved open!\n"
    "It chants louder.\n"};

// The fifth band of rows 2, 4 and 6. Row 1 begins its fifth band with the same words but ends
// differently, so it keeps an inline text.
constexpr Cell variant_2_band_5{", wind blades decapitate it, the head rolls, still smiling!\n"};

// Always follows variant_2_band_5 in cells: rows 2, 4 and 6 end with this pair.
constexpr Cell variant_2_band_6{", the cultist is torn apart, robe and flesh scattered wide!\n"};

// Used by rows 3 and 5, which then part ways: row 3 goes on to variant_3_band_6 and row 5 to
// variant_1_band_6.
constexpr Cell variant_3_band_5{", a cyclone rips its head clean off, it rolls, still smiling!\n"};

constexpr Cell variant_3_band_6{", the wind scatters the cultist, leaving its mask spinning!\n"};

constexpr Cell variant_4_band_4{", the wind lifts and slams it, it crashes down bleeding!\n"};

// Each row must list its six texts from the first band to the last, since only the position ties a
// text to its band. Rows 1 and 5 show when a cell is not shared: their first lines are identical,
// but the second sentences differ, so both are written out. Each text starts with a comma and ends
// with a newline, so it continues a line begun elsewhere and finishes it.
constexpr std::array<Variant, 8> cells{{
    {{
        {", a howling gale tears at its robes, cloth rips away in bloody strips!\n"
         "It laughs as its flesh is flayed by invisible blades.\n"},
        {", razor wind slashes across its face, skin peels back like parchment in a storm!\n"
         "It moans in rapture as blood whips through the air.\n"},
        {", a cyclone of blades carves its chest, ribs crack and blood sprays in a crimson mist!\n"
         "It chants louder as its lungs fill with wind.\n"},
        {", the wind lifts and slams it to the ground, bones snap like dry twigs!\n"
         "It crawls forward, still whispering prayers.\n"},
        {", a tornado of air rips its limbs, arms and legs tear free in bloody arcs!\n"
         "It laughs one final time as it's torn apart.\n"},
        {", the wind scatters the cultist into a thousand bloody fragments, only its mask remains, spinning in the gale!\n"},
    }},
    {{
        {", a razor gust slices its arm, its robe tears in the gale!\n"
         "It spreads its arms to the storm.\n"},
        {", wind blades slice its chest, the black hand symbol is carved open!\n"},
        {", a cyclone of blades carves its chest, flesh flayed to bone!\n"
         "It staggers, laughing.\n"},
        variant_1_band_4,
        {", wind blades decapitate it, blood sprays in wild arcs!\n"},
        variant_1_band_6,
    }},
    {{
        variant_2_band_1,
        variant_2_band_2,
        variant_2_band_3,
        {", a tornado lifts it, limbs twist and break!\n"},
        variant_2_band_5,
        variant_2_band_6,
    }},
    {{
        {", a gust rips its hood away, revealing a face covered in bleeding runes!\n"
         "It screams in joy.\n"},
        {", wind blades slice its face, skin peeling back like parchment!\n"
         "It moans in rapture.\n"},
        {", the wind carves its throat, blood spraying in a crimson mist!\n"},
        {", the wind tears its legs off, bones snap like dry twigs!\n"},
        variant_3_band_5,
        variant_3_band_6,
    }},
    {{
        {", wind blades carve its legs, unseen edges nick its tattoos!\n"
         "It spreads its arms to the storm.\n"},
        {", a gale flays its arm, blood whips away on the wind!\n"},
        {", a gale punches through its chest, flaying it to the bone!\n"},
        variant_4_band_4,
        variant_2_band_5,
        variant_2_band_6,
    }},
    {{
        {", a razor gust slices its arm, its robe tears in the gale!\n"
         "It laughs as the wind flays it.\n"},
        {", wind blades carve its shoulder, ritual scars split open!\n"},
        {", a cyclone of blades carves its ribs, its runes split open!\n"},
        variant_1_band_4,
        variant_3_band_5,
        variant_1_band_6,
    }},
    {{
        variant_2_band_1,
        variant_2_band_2,
        variant_2_band_3,
        variant_4_band_4,
        variant_2_band_5,
        variant_2_band_6,
    }},
    {{
        {", a razor gust slices its chest, cloth tears in bloody strips!\n"},
        {", wind blades slice its face, blood whips away on the wind!\n"},
        {", the wind carves its chest, flesh is flayed from the bone!\n"},
        {", the wind tears its legs off, it crashes down in blood!\n"},
        {", a final blast rips its face, blood sprays in wild arcs!\n"},
        variant_3_band_6,
    }},
}};

}  // namespace

// The unnamed namespace gives cells internal linkage, which lets each narration file use that same
// name without a clash at link time. The table itself is extern, so other files can refer to it.
extern constexpr NarrationTable cultist_wind{"magic_attack_wind_messages_cultists", Attack::wind,
                                             record_of(CreatureFamily::cultist), VariantStore::hit_message_variant,
                                             cells};
// Evaluated while compiling, so a table for which catalogued returns false stops the build instead
// of failing in play.
static_assert(catalogued(cultist_wind));
