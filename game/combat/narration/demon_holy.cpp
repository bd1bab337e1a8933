// The narration of holy spells against the demons: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the text for a holy spell striking a demon, all fixed at compile time. Rows of six
// cells, mildest first and final blow last, make up cells, and demon_holy ties that array to its
// attack and creature family. A cell opens with a comma because it continues a sentence begun
// elsewhere, and it ends with its own newline.
constexpr Cell variant_3_band_2{", radiant fire burns its wounds, runes crack and bleed light!\n"};

// The two literals join into one string, so no comma may stand between them.
constexpr Cell variant_3_band_3{
    ", divine light floods its eyes, they burst in holy fire!\n"
    "The demon screams in agony!\n"};

constexpr Cell variant_3_band_4{", holy light consumes its legs, they blacken and buckle!\n"};

constexpr Cell variant_3_band_5{", holy light purges its soul, it dies screaming in terror!\n"};

constexpr Cell variant_3_band_6{", the demon is completely purified, burned to glowing ash!\n"};

// Fills rows 2, 4 and 6, so an edit here changes three of the eight variants.
constexpr Variant variant_2{{
    {", radiance sears its hide, black blood boils from its flesh!\n"},
    {", radiance burns its wounds, its face blisters and splits!\n"
     "It howls in unholy terror.\n"},
    {", light floods its veins, they glow white beneath the hide!\n"},
    {", light purges its core, its core burns from within!\n"},
    {", holy light consumes its head, the skull glows and cracks!\n"},
    {", the demon is purged utterly, banished in a flash of light!\n"},
}};

constexpr Variant variant_3{{
    {", a beam of light sears its chest, the skin boils and smokes!\n"
     "The demon screams in agony!\n"},
    variant_3_band_2,
    variant_3_band_3,
    variant_3_band_4,
    variant_3_band_5,
    variant_3_band_6,
}};

// Rows count from 0 but the bands in constant names count from 1: cells[1][1] is variant_3_band_2.
// Row 1 differs from variant_3 only in its first cell, so each band constant serves rows 1, 3, 5
// and 7.
constexpr std::array<Variant, 8> cells{{
    {{
        {", holy light sears its flesh, obsidian skin bubbles and smokes in agony!\n"
         "The demon screams as its very essence burns!\n"},
        {", radiant fire burns through its form, runes shatter and bleed light!\n"
         "It howls in unholy terror.\n"},
        {", divine light floods its eyes, they burst in holy fire as it claws at its face!\n"
         "It screams 'THE LIGHT! IT BURNS!'\n"},
        {", holy radiance purges its blood, veins blacken and rupture in sanctified agony!\n"
         "It convulses violently.\n"},
        {", light erupts from its mouth, its final scream is choked by divine fire!\n"},
        {", the demon is consumed by holy light, flesh sloughs off in glowing ash!\n"
         "It collapses, screaming as it is banished!\n"},
    }},
    {{
        {", a beam of light pierces its chest, the hide blisters!\n"
         "It writhes, shrieking.\n"},
        variant_3_band_2,
        variant_3_band_3,
        variant_3_band_4,
        variant_3_band_5,
        variant_3_band_6,
    }},
    variant_2,
    variant_3,
    variant_2,
    variant_3,
    variant_2,
    variant_3,
}};

}  // namespace

// Without extern, a constexpr object at namespace scope has internal linkage and other source
// files could not refer to it.
extern constexpr NarrationTable demon_holy{"magic_attack_holy_messages_demons", Attack::holy,
                                           record_of(CreatureFamily::demon), VariantStore::hit_message_variant, cells};
static_assert(catalogued(demon_holy));
