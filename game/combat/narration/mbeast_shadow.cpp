// The narration of shadow spells against the monstrous beasts: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the text for a shadow spell cast at a beast, where the darkness mends the creature
// instead of wounding it. The band is still chosen by the share of health that is left, so a lower
// band tells of a deeper repair, from closing cuts to a dying heart filled again. Repeated wording
// is built up in layers: named cells go into named variants, and both go into the final array,
// which the table then ties to the beasts' record.
constexpr Cell variant_1_band_1{
    ", darkness seeps into its flesh – black threads close its cuts!\n"
    "It whispers thanks to the dark.\n"};

constexpr Cell variant_1_band_3{
    ", void essence floods its veins – runes pulsing with dark light!\n"
    "It smiles wider.\n"};

// The most widely shared cell of the table: it is the fourth cell of variants 1, 2, 4, 5 and 6.
constexpr Cell variant_1_band_4{", darkness rebuilds its broken bones – torn flesh knits anew!\n"};

constexpr Cell variant_1_band_5{", shadow essence fills its dying heart – it laughs, reborn!\n"};

constexpr Cell variant_1_band_6{", the beast melts into pure shadow – then reforms, laughing!\n"};

constexpr Cell variant_2_band_2{
    ", void tendrils stitch its skin – its tattoos drink the shadow!\n"
    "It shudders in ecstasy.\n"};

constexpr Cell variant_2_band_3{
    ", shadow floods its veins – its wounds seal with a wet hiss!\n"
    "It chants louder, invigorated.\n"};

constexpr Cell variant_2_band_5{", pure shadow fills its dying form – its heart beating strong!\n"};

// Ends variants 2, 4 and 6, while variant_1_band_6 ends 1, 3, 5 and 7; variant 0 has a sixth cell
// of its own.
constexpr Cell variant_2_band_6{", the beast dissolves into shadow – then reforms, laughing!\n"};

// Used whole for variants 2 and 6, so those two draws print the same text. Its fourth cell is
// borrowed from variant 1, so an edit to that cell changes this variant too.
constexpr Variant variant_2{{
    {", darkness caresses its wounds – its scars drink the dark!\n"
     "It moans in pleasure as the void heals it.\n"},
    variant_2_band_2,
    variant_2_band_3,
    variant_1_band_4,
    variant_2_band_5,
    variant_2_band_6,
}};

// Used whole for variants 3 and 7, with its third and sixth cells borrowed from variant 1.
constexpr Variant variant_3{{
    {", shadows coil around its wounds – flesh knits with writhing darkness!\n"
     "It laughs as its wounds close.\n"},
    {", darkness pours into its cuts – its tattoos drink the shadow!\n"
     "It laughs as its wounds vanish.\n"},
    variant_1_band_3,
    {", shadow rebuilds its broken bones – they crack back into place!\n"},
    {", darkness fills its dying heart – it laughs as death is denied!\n"},
    variant_1_band_6,
}};

// Eight rows hold six different variants, because variant_2 and variant_3 each stand twice. The
// repeats keep the count at eight, and a row removed without lowering the count would leave an
// empty one at the end. The long dash in the texts is not an ASCII character, so the file's
// encoding has to be kept when it is saved, and a length in bytes is greater than the number of
// characters shown.
constexpr std::array<Variant, 8> cells{{
    {{
        {", shadows coil around its wounds – flesh knits with writhing darkness!\n"
         "The beast snarls, invigorated by the void.\n"},
        {", darkness seeps into its cuts – wounds close with a wet, sucking sound!\n"
         "It growls with renewed strength.\n"},
        {", shadow floods its veins – eyes glow violet with unholy power!\n"
         "It roars, empowered.\n"},
        {", void essence fills its broken body – bones snap back into place with wet cracks!\n"
         "It rises, stronger.\n"},
        {", pure shadow floods its dying form – it laughs as death itself is denied!\n"},
        {", shadow consumes it completely – it dissolves into a laughing cloud of darkness!\n"},
    }},
    {{
        variant_1_band_1,
        {", shadow tendrils stitch its skin – the wounds vanish in shadow!\n"
         "It laughs as its wounds vanish.\n"},
        variant_1_band_3,
        variant_1_band_4,
        variant_1_band_5,
        variant_1_band_6,
    }},
    variant_2,
    variant_3,
    {{
        variant_1_band_1,
        {", shadow tendrils stitch its skin – the wounds vanish in shadow!\n"},
        {", void essence floods its veins – runes pulsing with dark light!\n"},
        variant_1_band_4,
        variant_1_band_5,
        variant_2_band_6,
    }},
    {{
        {", shadows coil around its wounds – its scars drink the dark!\n"
         "It moans in pleasure as the void heals it.\n"},
        variant_2_band_2,
        variant_2_band_3,
        variant_1_band_4,
        variant_2_band_5,
        variant_1_band_6,
    }},
    variant_2,
    variant_3,
}};

}  // namespace

// The variant goes to hit_message_variant, so a shadow hit overwrites the one kept for a quarrel
// or wind hit.
extern constexpr NarrationTable mbeast_shadow{"magic_attack_shadow_messages_mbeasts", Attack::shadow,
                                              record_of(CreatureFamily::mbeast), VariantStore::hit_message_variant,
                                              cells};
// Because the named cells and variants feed this constant, all of them have to stay constexpr for
// the assertion to compile.
static_assert(catalogued(mbeast_shadow));
