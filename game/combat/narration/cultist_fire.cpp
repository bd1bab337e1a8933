// The narration of fire spells against the cultists: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Named after the first place that uses it, with the variant counted from 0 and the band from 1:
// it is the sixth cell of the fourth row, and the eighth row (index 7) uses it again. Rewording it
// therefore changes the death text of two variants at once. The holy table has a constant of the
// same name with other words; the unnamed namespace around each keeps them from clashing at link
// time.
constexpr Cell variant_3_band_6{", the cultist is immolated, only a charred outline remains!\n"};

// Cells open with a comma and a space, not the bare space of the weapon tables, so the text
// attaches directly to the word before it; a new cell needs the same opening to read properly.
// Extra reaction lines thin out down the rows: row 0 has one in all six bands, rows 1 and 2 in
// bands 1 to 3, row 3 in bands 1 and 2, and rows 4 to 7 in band 1 alone. The output for one hit
// can thus be one line or two. Band 6 describes a death in all eight rows, and some band 5 cells
// do too, such as row 1, where it "dies smiling".
constexpr std::array<Variant, 8> cells{{
    {{
        {", flames lick across the cultist's robe, igniting ritual cloth in a burst of holy fire!\n"
         "It screams in ecstatic agony as its flesh begins to blacken.\n"},
        {", fire engulfs the cultist's arm, melting skin and revealing glowing runes beneath!\n"
         "It laughs maniacally as its flesh burns like parchment.\n"},
        {", a pillar of flame erupts across its chest, charring tattoos and searing bone!\n"
         "It shrieks praise to its dark god even as it burns.\n"},
        {", the inferno consumes its torso, flesh bubbling and popping like fat in a cauldron!\n"
         "It staggers, chanting through charred lips.\n"},
        {", fire ravages its face, half its mask melts, revealing a burning skull beneath!\n"
         "It howls in rapture as its eyes boil away.\n"},
        {", the cultist is immolated in a roaring pyre, flesh sloughs off in burning sheets!\n"
         "It collapses, whispering final prayers as it turns to ash.\n"},
    }},
    {{
        {", a jet of flame sears the cultist's hand, its rune blisters!\n"
         "It chants through the smoke.\n"},
        {", fire engulfs its shoulder, its robe burns away in strips!\n"
         "It laughs maniacally as it burns.\n"},
        {", a pillar of flame erupts on its chest, robe and skin melting!\n"
         "It staggers, still chanting.\n"},
        {", the blaze devours its torso, its body blazes like a torch!\n"},
        {", fire ravages its face, it dies smiling as flames consume its eyes!\n"},
        {", the cultist is incinerated, ash drifts where it stood!\n"},
    }},
    {{
        {", a burst of flame scorches the cultist's mask, the hood burns!\n"
         "It screams in rapture.\n"},
        {", fire sears its hood, flesh bubbles over its tattoos!\n"
         "It screams praise to its god.\n"},
        {", the inferno consumes its ribs, bone shows through the char!\n"
         "It shrieks in ecstasy.\n"},
        {", flames devour its legs, the black hand symbol burns away!\n"},
        {", fire consumes its eyes, its face chars to the bone!\n"},
        {", the cultist is incinerated, only a charred outline remains on the ground!\n"},
    }},
    {{
        {", a fireball explodes across its robes, its old scars blister!\n"
         "It laughs as its flesh burns.\n"},
        {", flames sear its face, skin blackens and a brand glows below!\n"
         "It laughs maniacally as it burns.\n"},
        {", fire consumes its throat, flesh chars and tattoos burn away!\n"},
        {", the inferno consumes its back, flesh sloughs from the bone!\n"},
        {", fire ravages its head, it dies smiling, its eyes aflame!\n"},
        variant_3_band_6,
    }},
    {{
        {", flames lick across its chest, porcelain cracks in the heat!\n"
         "It chants through the smoke.\n"},
        {", fire erupts its arm, its robe burns away in smoking strips!\n"},
        {", flames engulf its chest, robes and skin melt together!\n"},
        {", the blaze devours its torso, the black hand symbol burns off!\n"},
        {", fire consumes its face, its mask melts into its skull!\n"},
        {", the cultist is incinerated, its mask drops, black, into ash!\n"},
    }},
    {{
        {", a burst of flame singes its robe, skin blisters round a rune!\n"
         "It screams in rapture.\n"},
        {", fire engulfs its shoulder, flesh bubbles over its tattoos!\n"},
        {", a pillar of flame erupts across its ribs, bone shows through!\n"},
        {", flames devour its legs, flesh bubbling and sloughing off!\n"},
        {", fire ravages its eyes, its face chars to the bone!\n"},
        {", the cultist is reduced to ash, its mask left blackened!\n"},
    }},
    {{
        {", flames kiss its robes, the hem of its robe bursts into flame!\n"
         "It laughs as its flesh burns.\n"},
        {", fire sears its hood, skin blackens and a brand glows beneath!\n"},
        {", the inferno consumes its throat, flesh and tattoos charring!\n"},
        {", the inferno consumes its back, its body blazes like a torch!\n"},
        {", fire consumes its head, it dies smiling as its eyes burn!\n"},
        {", the cultist is immolated, ash drifts where it stood!\n"},
    }},
    {{
        {", a blaze licks across its chest, its robe catching alight!\n"
         "It chants through the smoke.\n"},
        {", flames sear its face, its robe burns away in smoking strips!\n"},
        {", fire consumes its chest, robes and skin melt together!\n"},
        {", the blaze devours its torso, flesh bubbling off the bone!\n"},
        {", fire ravages its face, its mask melts into its skull!\n"},
        variant_3_band_6,
    }},
}};

}  // namespace

// The family and the attack kind are given separately, so the fire and holy tables differ here in
// their key, their Attack value and their cells, but share the same cultist record and the same
// VariantStore. A table copied from this one needs those three changed together: with Attack::fire
// left in place, the code would still compile and label the new text as fire. The name cells also
// exists in the sibling files, and it binds to the array above because that one is local to this
// translation unit.
extern constexpr NarrationTable cultist_fire{"magic_attack_fire_messages_cultists", Attack::fire,
                                             record_of(CreatureFamily::cultist), VariantStore::hit_message_variant,
                                             cells};
// Because the whole table is a compile-time value, an edit to the key, the record, the store or a
// cell is put before catalogued again at the next build, with no need to start the game and cast a
// fire spell.
static_assert(catalogued(cultist_fire));
