// The narration of holy spells against the cultists: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Fourth band of rows 2, 4 and 6, so three of the eight variants give this same line.
constexpr Cell variant_2_band_4{", light purges its blood, its sigils burst one by one!\n"};

// Sixth band of rows 2, 4 and 6, the same rows that share the fourth-band line above.
constexpr Cell variant_2_band_6{", the cultist is reduced to sanctified ash, its faith gone!\n"};

// Sixth band of rows 3, 5 and 7. Its words match the first line of row 0's sixth cell, but that
// cell goes on to a second line about the kneeling skeleton, so row 0 spells out its own text.
constexpr Cell variant_3_band_6{", the cultist is consumed by holy light, flesh sloughs off in glowing ash!\n"};

// Third band of rows 4 and 6.
constexpr Cell variant_4_band_3{", holy fire erupts from its chest, veins glowing white!\n"};

// Fifth band of rows 4 and 6. With the shared cells for bands 3, 4 and 6, these two rows differ in
// bands 1 and 2 alone.
constexpr Cell variant_4_band_5{", holy light purges its soul, its last scream choked by fire!\n"};

// Second band of rows 5 and 7, which share everything from here to band 6 and so differ in their
// first cell alone.
constexpr Cell variant_5_band_2{", holy radiance floods its shoulder, its brands hiss away!\n"};

// Third band of rows 5 and 7.
constexpr Cell variant_5_band_3{", holy fire consumes its ribs, its tattoos blaze and peel away!\n"};

// Fourth band of rows 5 and 7; it ends in the same words about the sigils as the fourth band of
// rows 2, 4 and 6, so a change of that phrase touches two constants.
constexpr Cell variant_5_band_4{", divine fire consumes its legs, its sigils burst one by one!\n"};

// Fifth band of rows 5 and 7.
constexpr Cell variant_5_band_5{", divine radiance consumes its soul, its eyes burning white!\n"};

// The nine named cells fill 21 of the 48 places, which leaves 36 different texts. Variety shrinks
// as the wounds grow worse: band 1 has eight different lines, band 6 has four. To give one row its
// own wording, put a literal in that row; editing the constant changes the other rows that name
// it. The constants must stand above this array, since a constexpr initialiser can read them only
// once they are defined.
constexpr std::array<Variant, 8> cells{{
    {{
        {", holy light sears its flesh, runes burn away like acid on parchment!\n"
         "It screams as its dark blessings are unmade!\n"},
        {", radiant fire burns through its robes, the black hand symbol melts like wax!\n"
         "It howls in terror as its faith is seared away!\n"},
        {", divine light floods its eyes, they burst in holy fire as it claws at its face!\n"
         "It screams 'THE LIGHT BURNS!' in panic.\n"},
        {", holy radiance purges its blood, veins blacken and rupture beneath its skin!\n"
         "It convulses in unholy agony.\n"},
        {", light erupts from its mouth, its final scream is choked by divine fire!\n"},
        {", the cultist is consumed by holy light, flesh sloughs off in glowing ash!\n"
         "Only a charred skeleton remains, still kneeling.\n"},
    }},
    {{
        {", a beam of light pierces its chest, tattoos blistering away!\n"
         "It claws at the light in panic.\n"},
        {", holy radiance sears its shoulder, its blessings burn away!\n"
         "It howls in terror!\n"},
        {", light floods its veins, they glow white beneath the skin!\n"
         "It flees from the light in panic.\n"},
        {", divine fire consumes its torso, its flesh bleeds light!\n"},
        {", holy fire consumes its eyes, it dies blind and screaming!\n"},
        {", the cultist is completely purified, a skeleton left kneeling!\n"},
    }},
    {{
        {", divine light burns its hands, its ritual scars sizzle!\n"
         "It screams as its dark blessings are unmade!\n"},
        {", holy radiance floods its hood, its brands hiss and vanish!\n"
         "It screams in panic.\n"},
        {", divine fire erupts from its ribs, its tattoos blaze and peel!\n"
         "It screams in terror.\n"},
        variant_2_band_4,
        {", holy fire consumes its eyes, they burn out in white flame!\n"},
        variant_2_band_6,
    }},
    {{
        {", a beam of light sears its arm, runes burn away like acid!\n"
         "It shrieks in terror!\n"},
        {", radiant fire burns its face, the black hand melts like wax!\n"
         "It howls in terror!\n"},
        {", divine light floods its throat, its blood glowing white!\n"},
        {", a pillar of light burns its back, veins blacken and rupture!\n"},
        {", light erupts from its mouth, it dies blind and screaming!\n"},
        variant_3_band_6,
    }},
    {{
        {", radiance sears its face, dark sigils crack and bleed light!\n"
         "It claws at the light in panic.\n"},
        {", holy radiance sears its arm, its dark blessings burn away!\n"},
        variant_4_band_3,
        variant_2_band_4,
        variant_4_band_5,
        variant_2_band_6,
    }},
    {{
        {", a beam of light sears its chest, its tattoos blister!\n"
         "It screams as its dark blessings are unmade!\n"},
        variant_5_band_2,
        variant_5_band_3,
        variant_5_band_4,
        variant_5_band_5,
        variant_3_band_6,
    }},
    {{
        {", holy light burns its hands, its ritual scars smoke and hiss!\n"
         "It shrieks in terror!\n"},
        {", radiant fire burns its hood, its black hand sigil melts away!\n"},
        variant_4_band_3,
        variant_2_band_4,
        variant_4_band_5,
        variant_2_band_6,
    }},
    {{
        {", a beam of light sears its arm, runes burn away like acid!\n"
         "It claws at the light in panic.\n"},
        variant_5_band_2,
        variant_5_band_3,
        variant_5_band_4,
        variant_5_band_5,
        variant_3_band_6,
    }},
}};

}  // namespace

// The eight rows include repeats, and the table receives the full array, so a repeated cell still
// counts as a separate variant: rows 5 and 7 remain two choices although five of their six bands
// read the same.
extern constexpr NarrationTable cultist_holy{"magic_attack_holy_messages_cultists", Attack::holy,
                                             record_of(CreatureFamily::cultist), VariantStore::hit_message_variant,
                                             cells};
// This tests the table after the shared constants have been put in place, so the cells are seen as
// they will be used, not as names.
static_assert(catalogued(cultist_holy));
