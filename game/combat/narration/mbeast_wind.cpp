// The narration of wind spells against the monstrous beasts: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the text for a wind spell cast at a beast, as a constant table read by drawn variant
// and health band. Cells that several variants have in common are defined once and placed by name,
// and one whole variant is used twice. The array gathers these with the cells written in place,
// and the table links it to the beasts' health record and to the slot that keeps the drawn
// variant.
constexpr Cell variant_1_band_3{
    ", a cyclone of blades carves its chest – flesh flayed to bone!\n"
    "It staggers, laughing.\n"};

constexpr Cell variant_1_band_4{", a cyclone lifts it – it crashes down in a spray of blood!\n"};

// Fifth cell of variants 1, 3 and 5.
constexpr Cell variant_1_band_5{", wind blades decapitate it – blood sprays in wild arcs!\n"};

// Sixth cell of variants 1, 3 and 7; variant 5 shares the three cells before it with variant 1 but
// ends in its own words.
constexpr Cell variant_1_band_6{", the beast is shredded into bloody mist by the storm!\n"};

// This cell and the two after it travel together: they close variants 2, 4 and 6, so those draws
// differ in the first three bands at most.
constexpr Cell variant_2_band_4{", the wind rips it aloft – limbs twist and break!\n"};

constexpr Cell variant_2_band_5{", wind blades decapitate it – the head rolls, still smiling!\n"};

constexpr Cell variant_2_band_6{", the beast is torn apart – robe and flesh scattered wide!\n"};

// Stands at both 2 and 6. A change meant for just one of those draws needs a separate variant in
// its place.
constexpr Variant variant_2{{
    {", wind blades slash its face – skin parts in a spray of blood!\n"
     "It laughs as the wind flays it.\n"},
    {", a gale flays its arms – skin peels away in perfect strips!\n"
     "It raises the raw flesh in offering.\n"},
    {", a cyclone flays its ribs – its runes are carved open!\n"
     "It chants louder.\n"},
    variant_2_band_4,
    variant_2_band_5,
    variant_2_band_6,
}};

// The eight rows hold seven different variants, variant_2 being the one that repeats. The position
// of a row is the number kept for the draw, so reordering rows changes which text a given roll
// produces. Cells run to one or two printed lines, and each ends with a line break so that what
// follows starts on a fresh line.
constexpr std::array<Variant, 8> cells{{
    {{
        {", a howling gale tears at its hide – fur and scales rip away in bloody strips!\n"
         "The beast roars as flesh is flayed.\n"},
        {", razor wind slashes its side – deep gashes spray blood into the storm!\n"
         "It bellows in pain.\n"},
        {", a cyclone carves its chest – ribs crack under invisible blades!\n"
         "It staggers, howling.\n"},
        {", the wind tears its wings – membrane rips away in bloody tatters!\n"
         "It screeches as it plummets.\n"},
        {", a tornado rips its limbs – arms and legs tear free in bloody arcs!\n"
         "It laughs one final time as it's torn apart.\n"},
        {", the storm tears the beast apart – flesh and bone scatter in the wind!\n"},
    }},
    {{
        {", a razor gust slices its arm – its robe tears in the gale!\n"
         "It spreads its arms to the storm.\n"},
        {", wind blades slice its chest – the black hand symbol is carved open!\n"},
        variant_1_band_3,
        variant_1_band_4,
        variant_1_band_5,
        variant_1_band_6,
    }},
    variant_2,
    {{
        {", a gust rips its hood away – revealing a face covered in bleeding runes!\n"
         "It screams in joy.\n"},
        {", wind blades slice its face – skin peeling back like parchment!\n"
         "It moans in rapture.\n"},
        {", the wind carves its throat – blood spraying in a crimson mist!\n"},
        {", the wind tears its legs off – bones snap like dry twigs!\n"},
        variant_1_band_5,
        variant_1_band_6,
    }},
    {{
        {", wind blades carve its legs – unseen edges nick its tattoos!\n"
         "It spreads its arms to the storm.\n"},
        {", a gale flays its arm – blood whips away on the wind!\n"},
        {", a gale punches through its chest – flaying it to the bone!\n"},
        variant_2_band_4,
        variant_2_band_5,
        variant_2_band_6,
    }},
    {{
        {", a razor gust slices its arm – its robe tears in the gale!\n"
         "It laughs as the wind flays it.\n"},
        {", wind blades carve its shoulder – ritual scars split open!\n"},
        variant_1_band_3,
        variant_1_band_4,
        variant_1_band_5,
        {", the beast is torn apart by the howling storm!\n"},
    }},
    variant_2,
    {{
        {", a razor gust slices its chest – cloth tears in bloody strips!\n"},
        {", wind blades slice its face – blood whips away on the wind!\n"},
        {", the wind carves its chest – flesh is flayed from the bone!\n"},
        {", the wind tears its legs off – it crashes down in blood!\n"},
        {", a final blast rips its face – blood sprays in wild arcs!\n"},
        variant_1_band_6,
    }},
}};

}  // namespace

// A kept variant is a bare row number and does not say which table it came from. The number 4, for
// example, names a valid row here and in the quarrel and shadow tables, which use the same slot.
extern constexpr NarrationTable mbeast_wind{"magic_attack_wind_messages_mbeasts", Attack::wind,
                                            record_of(CreatureFamily::mbeast), VariantStore::hit_message_variant,
                                            cells};
// An edit that makes catalogued() false for this table is caught when this file is compiled,
// before a spell is ever cast.
static_assert(catalogued(mbeast_wind));
