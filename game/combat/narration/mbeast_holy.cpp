// The narration of holy spells against the monstrous beasts: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Builds eight holy variants from 18 different texts by reusing cells and whole variants. Named
// cells feed variant_2 and variant_3, these fill the grid with the first two variants, and the
// grid feeds mbeast_holy, so each definition must precede its use. This ending serves the variants
// at even indexes, four of the eight.
constexpr Cell variant_0_band_6{", the magical beast is purged utterly – flesh sloughs off in sanctified ash!\n"};

// Used by the second variant and by variant_3, so an edit reaches all four odd indexes.
constexpr Cell variant_1_band_2{
    ", holy radiance sears its face – its dark blessings burn away!\n"
    "It howls in terror!\n"};

constexpr Cell variant_1_band_3{
    ", light floods its eyes – they burst in holy fire!\n"
    "It convulses violently.\n"};

constexpr Cell variant_1_band_4{
    ", divine fire consumes its legs – they crumble to glowing ash!\n"
    "It convulses violently.\n"};

constexpr Cell variant_1_band_5{", holy light purges its soul – it dies screaming in terror!\n"};

constexpr Cell variant_1_band_6{", the beast is completely purified – only glowing bones remain!\n"};

// Fills indexes 2, 4 and 6. Only its ending is shared with the first variant.
constexpr Variant variant_2{{
    {", radiance sears its hide – its fur smokes in the light!\n"
     "The beast roars in unnatural terror.\n"},
    {", holy fire burns its wounds – unnatural flesh sizzles!\n"
     "It cowers from the light.\n"},
    {", light floods its veins – they glow white beneath the hide!\n"
     "It screams in terror.\n"},
    {", divine radiance purges its core – its legs crumble to ash!\n"
     "It convulses violently.\n"},
    {", holy light purges its soul – its skull glows, then shatters!\n"},
    variant_0_band_6,
}};

// Differs from the second variant in its first band alone; the other five cells are the same
// constants.
constexpr Variant variant_3{{
    {", a beam of light sears its chest – flesh bubbles and smokes!\n"
     "It howls at the light.\n"},
    variant_1_band_2,
    variant_1_band_3,
    variant_1_band_4,
    variant_1_band_5,
    variant_1_band_6,
}};

// Eight entries but only four different variants, since indexes 2 to 7 alternate between two. The
// first band therefore has four texts, the second to fifth have three each and the sixth has two.
constexpr std::array<Variant, 8> cells{{
    {{
        {", holy light sears its hide – unnatural flesh bubbles and smokes!\n"
         "The beast roars in unnatural terror.\n"},
        {", radiant fire burns its wounds – corrupted blood boils and evaporates!\n"
         "It howls in divine pain.\n"},
        {", light floods its eyes – they burst in holy fire as it claws at its face!\n"
         "It screams in terror.\n"},
        {", divine radiance purges its core – organs flash to ash from within!\n"
         "It convulses violently.\n"},
        {", holy light consumes its head – the skull glows before shattering!\n"},
        variant_0_band_6,
    }},
    {{
        {", a beam of light pierces its chest – tattoos blistering away!\n"
         "It claws at the light in panic.\n"},
        variant_1_band_2,
        variant_1_band_3,
        variant_1_band_4,
        variant_1_band_5,
        variant_1_band_6,
    }},
    variant_2,
    variant_3,
    variant_2,
    variant_3,
    variant_2,
    variant_3,
}};

}  // namespace

// The table still presents eight variants, so the repeats count as separate choices for code that
// picks by index.
extern constexpr NarrationTable mbeast_holy{"magic_attack_holy_messages_mbeasts", Attack::holy,
                                            record_of(CreatureFamily::mbeast), VariantStore::hit_message_variant,
                                            cells};
static_assert(catalogued(mbeast_holy));
