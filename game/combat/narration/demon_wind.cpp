// The narration of wind spells against the demons: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

constexpr Cell variant_1_band_6{", the demon dissolves into smoke, then reforms stronger!\n"};

constexpr Cell variant_2_band_2{
    ", a gale flays its back, its flesh regrows from smoke!\n"
    "It grins through the storm.\n"};

constexpr Cell variant_2_band_3{", wind blades flay its arms, the wound fills with black smoke and closes!\n"};

constexpr Cell variant_2_band_4{", a gale hurls it to the ground, it rises, whole again, laughing!\n"};

constexpr Cell variant_2_band_5{", a tornado rips its wings, it is cut in half, then flows back together!\n"};

constexpr Cell variant_2_band_6{", the demon is torn apart, then reforms from shadow!\n"};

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
        {", a razor gust slices its arm, black smoke seals the cut at once!\n"
         "The storm only amuses it.\n"},
        {", wind blades carve its side, the gashes close in curling shadow!\n"},
        {", a gale rips its wings, a wing tears free and regrows in shadow!\n"
         "The storm only amuses it.\n"},
        {", a cyclone tears its arm off, a limb tears off and regrows from smoke!\n"},
        {", a final blast rips its head off, they regrow in writhing darkness!\n"},
        variant_1_band_6,
    }},
    {{
        {", wind blades slash its face, its hide splits, then knits in shadow!\n"},
        variant_2_band_2,
        variant_2_band_3,
        variant_2_band_4,
        variant_2_band_5,
        variant_2_band_6,
    }},
    {{
        {", a gust rips its wings, it laughs as its wings catch the wind!\n"
         "It laughs, whole again.\n"},
        {", razor wind slashes its flesh, blood sprays but turns to black smoke!\n"},
        {", a cyclone carves its chest, obsidian skin cracks but reforms instantly!\n"
         "It laughs, whole again.\n"},
        {", the wind lifts and slams it, bones crack but heal in shadow!\n"},
        {", wind blades decapitate it, its head is torn off, then regrows from black smoke!\n"},
        variant_1_band_6,
    }},
    {{
        {", wind blades carve its legs, black smoke seals the cut at once!\n"},
        {", wind blades carve its side, the gashes close in curling shadow!\n"
         "The storm only amuses it.\n"},
        {", a gale rips its wings, a wing tears free and regrows in shadow!\n"},
        {", a gale hurls it to the ground, a limb tears off and regrows from smoke!\n"},
        {", a final blast rips its head off, it is cut in half, then flows back together!\n"},
        variant_2_band_6,
    }},
    {{
        {", a razor gust slices its arm, its hide splits, then knits in shadow!\n"
         "It grins through the storm.\n"},
        {", a gale flays its back, its flesh regrows from smoke!\n"},
        {", wind blades flay its arms, the wound fills with black smoke and closes!\n"
         "It grins through the storm.\n"},
        {", the wind lifts and slams it, it rises, whole again, laughing!\n"},
        {", a tornado rips its wings, its head is torn off, then regrows from black smoke!\n"},
        variant_1_band_6,
    }},
    {{
        {", wind blades slash its face, it laughs as its wings catch the wind!\n"},
        variant_2_band_2,
        variant_2_band_3,
        variant_2_band_4,
        variant_2_band_5,
        variant_2_band_6,
    }},
    {{
        {", a razor gust slices its chest, black smoke seals the cut at once!\n"
         "The storm only amuses it.\n"},
        {", razor wind slashes its flesh, its flesh regrows from smoke!\n"},
        {", a cyclone carves its chest, obsidian skin cracks but reforms instantly!\n"
         "It grins through the storm.\n"},
        {", a cyclone tears its arm off, bones crack but heal in shadow!\n"},
        {", wind blades decapitate it, they regrow in writhing darkness!\n"},
        variant_1_band_6,
    }},
}};

}  // namespace

extern constexpr NarrationTable demon_wind{"magic_attack_wind_messages_demons", Attack::wind,
                                           record_of(CreatureFamily::demon), VariantStore::hit_message_variant, cells};
static_assert(catalogued(demon_wind));
