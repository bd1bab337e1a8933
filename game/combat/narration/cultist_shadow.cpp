// The narration of shadow spells against the cultists: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Wording that serves more than one variant is named here, while wording used once stays inline in
// cells. A name holds the first variant that uses it, counted from zero, and its band, counted
// from one. This cell therefore opens the second row, and it opens the fifth row as well, so an
// edit here changes both. The two literals have no comma between them and join into one two-line
// text.
constexpr Cell variant_1_band_1{
    ", darkness seeps into its flesh, black threads close its cuts!\n"
    "It whispers thanks to the dark.\n"};

constexpr Cell variant_1_band_4{", darkness rebuilds its broken limbs, torn flesh knits anew!\n"};

// Ends the rows at zero-based positions 1, 3, 5 and 7, so half of the variants share this
// last-band text.
constexpr Cell variant_1_band_6{", the cultist melts into pure shadow, then reforms, laughing!\n"};

constexpr Cell variant_2_band_1{
    ", darkness caresses its wounds, its scars drink the dark!\n"
    "It moans in pleasure as the void heals it.\n"};

constexpr Cell variant_2_band_3{
    ", shadow floods its veins, its wounds seal with a wet hiss!\n"
    "It chants louder, invigorated.\n"};

constexpr Cell variant_2_band_4{", shadow rebuilds its broken bones, it rises, whole again!\n"};

constexpr Cell variant_2_band_5{", pure shadow fills its dying form, its heart beating strong!\n"};

// Ends rows 2, 4 and 6. With variant_1_band_6 in four rows and the inline text of row 0, the last
// band has three distinct texts for eight variants.
constexpr Cell variant_2_band_6{", the cultist dissolves into shadow, only laughter left behind!\n"};

constexpr Cell variant_3_band_1{
    ", shadows coil around its wounds, flesh knits with writhing darkness!\n"
    "It laughs as its wounds close.\n"};

constexpr Cell variant_3_band_4{", void essence fills its broken body, bones snap back into place with wet cracks!\n"};

constexpr Cell variant_3_band_5{", pure shadow fills its dying form, it laughs as life returns!\n"};

// Same first line as the third cell of row 1, but without the closing sentence. Sharing works on
// whole cells, so that longer text has to stay inline there.
constexpr Cell variant_4_band_3{", void essence floods its body, runes pulsing with dark light!\n"};

// This cell is the one difference between rows 2 and 6: row 2 adds a closing sentence to the same
// line, and row 6 uses it bare.
constexpr Cell variant_5_band_2{", void tendrils stitch its skin, its tattoos drink the shadow!\n"};

// Rows are variants and columns are bands, lowest first. An entry carries no number of its own, so
// its position alone gives its meaning, and a named cell must stay in the column its name states.
// The named cells have to be declared above this array, because its constexpr initialiser reads
// them.
constexpr std::array<Variant, 8> cells{{
    {{
        {", shadows coil around its wounds, flesh knits with writhing darkness!\n"
         "It moans in pleasure as the void heals it.\n"},
        {", darkness pours into its cuts, flesh knits with black threads of shadow!\n"
         "It laughs as its wounds vanish.\n"},
        {", a tide of shadow floods its veins, eyes glow violet with renewed power!\n"
         "It chants louder, invigorated.\n"},
        {", void essence fills its broken body, bones snap back into place with wet cracks!\n"
         "It rises, stronger than before.\n"},
        {", pure darkness floods its dying form, it laughs as death itself is denied!\n"},
        {", shadow consumes it completely, it dissolves into a laughing cloud of darkness!\n"},
    }},
    {{
        variant_1_band_1,
        {", shadow tendrils stitch its skin, the wounds vanish in shadow!\n"
         "It laughs as its wounds vanish.\n"},
        {", void essence floods its body, runes pulsing with dark light!\n"
         "It smiles wider.\n"},
        variant_1_band_4,
        {", shadow essence fills its dying heart, it laughs, reborn!\n"},
        variant_1_band_6,
    }},
    {{
        variant_2_band_1,
        {", void tendrils stitch its skin, its tattoos drink the shadow!\n"
         "It shudders in ecstasy.\n"},
        variant_2_band_3,
        variant_2_band_4,
        variant_2_band_5,
        variant_2_band_6,
    }},
    {{
        variant_3_band_1,
        {", darkness pours into its cuts, its tattoos drink the shadow!\n"
         "It laughs as its wounds vanish.\n"},
        {", a tide of shadow floods its veins, eyes glow violet with renewed power!\n"},
        variant_3_band_4,
        variant_3_band_5,
        variant_1_band_6,
    }},
    {{
        variant_1_band_1,
        {", shadow tendrils stitch its skin, the wounds vanish in shadow!\n"},
        variant_4_band_3,
        variant_2_band_4,
        {", shadow essence fills its dying heart as death is denied!\n"},
        variant_2_band_6,
    }},
    {{
        {", shadows coil around its wounds, its scars drink the dark!\n"
         "It moans in pleasure as the void heals it.\n"},
        variant_5_band_2,
        variant_2_band_3,
        variant_1_band_4,
        variant_2_band_5,
        variant_1_band_6,
    }},
    {{
        variant_2_band_1,
        variant_5_band_2,
        variant_2_band_3,
        variant_2_band_4,
        variant_2_band_5,
        variant_2_band_6,
    }},
    {{
        variant_3_band_1,
        {", shadow tendrils stitch its skin, flesh knits in black thread!\n"},
        variant_4_band_3,
        variant_3_band_4,
        variant_3_band_5,
        variant_1_band_6,
    }},
}};

}  // namespace

// A constexpr object at namespace scope has internal linkage by default, and extern makes this
// table visible to other source files. The wording describes healing, but no argument here sets an
// amount.
extern constexpr NarrationTable cultist_shadow{"magic_attack_shadow_messages_cultists", Attack::shadow,
                                               record_of(CreatureFamily::cultist), VariantStore::hit_message_variant,
                                               cells};
static_assert(catalogued(cultist_shadow));
