// The narration of melee blows against the demons: 9 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the text for a blade striking a demon that heals as fast as it is cut. Each row of
// cells is one variant, running from a scratch in the first cell to the demon's end in the sixth,
// and demon_melee binds the whole array to the melee attack and the demon family. The first five
// cells of a row leave the demon standing and only the sixth destroys it, so the order of cells
// within a row carries meaning. This cell is shared by rows 3 and 7, counted from 0, and a change
// to it shows in both.
constexpr Cell variant_3_band_6{", the demon dies laughing, body dissolving into sulfurous smoke!\n"};

// Shared by rows 4 and 8, counted from 0. It opens with a comma because it adds a new clause to
// the sentence, while the cells of the first five bands open with a space and name the place that
// was hit.
constexpr Cell variant_4_band_6{", the demon collapses, whispering 'Worth it...' as it burns away!\n"};

// The opening words that precede a cell must suit both forms: a space and a body part, as in
// cells[0][0], or a comma and a fresh clause, as in the sixth cell of rows 2 to 8. The row count
// must match the 9 in the type. A tenth row would not compile, but std::array accepts a missing
// one when its element type can be value-initialised, leaving a last variant with no text. Speech
// inside the strings uses single quotes, which need no escape; a double quote would end the
// literal.
constexpr std::array<Variant, 9> cells{{
    {{
        {" across its obsidian hide, your blade leaves a glowing scar that seals instantly!\n"
         "The demon laughs: 'That tickles, mortal!'\n"},
        {" in the chest, black blood sprays, but it only grins wider!\n"
         "It purrs: 'More... give me more!'\n"},
        {" across its wings, membrane tears, but shadows knit it whole!\n"
         "It spreads them mockingly.\n"},
        {" deep into its side, ichor fountains, but it dances in the spray!\n"
         "'Music to my ears!' it hisses.\n"},
        {" across its face, one eye bursts in black flame, it winks the other and laughs!\n"},
        {" straight through its heart, the demon gasps in mockingly: 'Finally...'\n"
         "Then explodes into sulfurous smoke!\n"},
    }},
    {{
        {" on its horn, it snaps off and regrows instantly in shadow!\n"
         "The demon smirks: 'Cute trick.'\n"},
        {" across its throat, your blade bites deep, yet it knits back!\n"},
        {" in its gut, your blade sinks in and the flesh grips it!\n"
         "It grins: 'I felt that one.'\n"},
        {" through its arm, your blade tears, but it laughs and heals!\n"
         "'Pain is my playground!' it roars.\n"},
        {" across its eyes, one bursts and regrows, glowing brighter!\n"},
        {" in its skull, it dies with a final, mocking bow and a whisper: 'Well played...'\n"},
    }},
    {{
        {" across its back, your blade leaves a smoking line that seals with a hiss!\n"
         "It purrs: 'Delicious pain.'\n"},
        {" in the ribs, the gash smokes and seals before your eyes!\n"
         "It purrs: 'Delicious.'\n"},
        {" deep into its chest, organs spill and reform in shadow!\n"
         "It licks the ichor from its claws.\n"},
        {" through its wings, black blood fountains, then flows back in!\n"},
        {" across its face, black flame seals the wound as it smirks!\n"},
        {", the demon collapses, whispering 'Again... soon...' as it dissolves into smoke!\n"},
    }},
    {{
        {" on its tail, your blade leaves a scratch that smokes shut!\n"
         "It chuckles: 'Try harder, mortal.'\n"},
        {" across its chest, black blood spills, but shadow seals it!\n"
         "It laughs: 'You tickle me.'\n"},
        {" in its throat, ichor gushes, but shadows stitch it whole!\n"},
        {" deep into its gut, ichor sprays, yet the cut smokes shut!\n"
         "It laughs: 'Do go on.'\n"},
        {" through its eye, bone cracks and reforms as it winks at you!\n"},
        variant_3_band_6,
    }},
    {{
        {" across its wings, the cut seals in a hiss of black smoke!\n"
         "The demon grins: 'Again!'\n"},
        {" in its side, your blade bites deep, yet the flesh flows back!\n"},
        {" through its arm, your blade sinks in and the flesh grips it!\n"
         "It grins: 'I felt that one.'\n"},
        {" deep into its chest, the blade tears, yet it laughs, healing!\n"
         "'Pain is my playground!' it roars.\n"},
        {" across its face, its skull cracks, then seals in smoke!\n"},
        variant_4_band_6,
    }},
    {{
        {" on its horn, your blade skates off, leaving a fading line!\n"},
        {" across its back, the gash smokes and seals before your eyes!\n"
         "It purrs: 'Delicious.'\n"},
        {" in its gut, organs spill and reform in writhing shadow!\n"
         "It licks the ichor from its claws.\n"},
        {" through its wings, ichor sprays, yet the wing knits in smoke!\n"},
        {" across its eyes, the flesh splits and knits as it grins!\n"},
        {", the demon dies laughing, body dissolving into smoke!\n"},
    }},
    {{
        {" across its chest, your blade leaves a scratch that closes!\n"
         "It chuckles: 'Try harder, mortal.'\n"},
        {" in its side, black blood spills, but shadow knits it shut!\n"
         "It laughs: 'You tickle me.'\n"},
        {" through its arm, ichor gushes, but shadows stitch it whole!\n"},
        {" deep into its gut, your blade tears, but it laughs and heals!\n"
         "'Pain is my playground!' it roars.\n"},
        {" across its face, an eye bursts and regrows, glowing brighter!\n"},
        {", the demon collapses, whispering 'Delicious...' as it dissolves!\n"},
    }},
    {{
        {" on its tail, the cut seals in a hiss of black smoke!\n"
         "The demon grins: 'Again!'\n"},
        {" across its chest, your blade bites deep, yet it knits back!\n"},
        {" in its throat, your blade sinks in and the flesh grips it!\n"
         "It grins: 'I felt that one.'\n"},
        {" through its wings, your blade tears, but it laughs and heals!\n"
         "'Pain is my playground!' it roars.\n"},
        {" across its eyes, black flame seals the wound as it smirks!\n"},
        variant_3_band_6,
    }},
    {{
        {" across its hide, your blade skates off with a faint glow!\n"},
        {" in its chest, the gash smokes and seals before your eyes!\n"
         "It purrs: 'Delicious.'\n"},
        {" through its arm, organs spill and reform in writhing shadow!\n"
         "It licks the ichor from its claws.\n"},
        {" deep into its gut, black blood fountains, then flows back in!\n"},
        {" across its face, bone cracks and reforms as it winks at you!\n"},
        variant_4_band_6,
    }},
}};

}  // namespace

// The variant store here is hit_variant_roll, while the holy, quarrel, shadow and wind tables
// against demons use hit_message_variant, so a definition copied from one of those needs this
// argument changed. This table also has nine rows where those have eight: row index 8 is valid
// here and one past the end there.
extern constexpr NarrationTable demon_melee{"demon_2_fight_attack_mode1_a", Attack::melee,
                                            record_of(CreatureFamily::demon), VariantStore::hit_variant_roll, cells};
// Evaluated by the compiler, so a table for which catalogued returns false stops the build instead
// of failing during play.
static_assert(catalogued(demon_melee));
