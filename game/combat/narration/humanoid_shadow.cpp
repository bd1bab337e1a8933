// The narration of shadow spells against the humanoids: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the texts for shadow spells that strike humanoids. As with the weapon narrations, a
// file-local grid holds the strings by variant and then by the target's condition, a table with
// external linkage binds the grid to the attack and the creature record, and the compiler checks
// the table at the end. The difference lies in the texts: they open with a comma instead of a
// space and describe decay instead of cuts. All of it is constant data, so reading it needs no
// initialisation step and no locking.
constexpr std::array<Variant, 8> cells{{
    {{
        {", tendrils of shadow lash lightly across its body drawing thin lines of blackening skin that wither slightly at the touch\n"
         "the foe winces sharply clutching the minor necrotic marks as darkness lingers briefly on flesh\n"
         "it snarls in irritation shaking off the sting while pressing the attack undeterred by the shallow corruption\n"
         "faint wisps of shadow fade from the affected area leaving only light scarring behind.\n"},
        {", darkness seeps moderately into its wounds turning blood black as it drips like thick ink from the gashes\n"
         "the foe clutches desperately at the spreading corruption horror growing in its eyes as necrosis takes hold\n"
         "it staggers slightly pain mounting while the shadow eats deeper into muscle and tissue\n"
         "strength wanes noticeably but it fights on driven by fear of the encroaching shadow.\n"},
        {", shadow tendrils burrow seriously into its chest veins bulging black beneath the skin in spreading webs\n"
         "the foe gasps deeply eyes wide with primal fear as darkness floods its vital areas relentlessly\n"
         "each breath becomes laboured shadow corruption weakening lungs and heart steadily\n"
         "it reels in agony clutching the wound while the magical shadow consumes from within.\n"},
        {", shadow floods its limbs severely flesh rotting and sloughing off in wet necrotic clumps from bone\n"
         "the foe collapses screaming in torment unable to stand as corruption ravages muscle completely\n"
         "blood turns to black ichor pooling beneath as the shadow eats away at remaining strength\n"
         "it crawls weakly clawing at decaying body while darkness claims more with every moment.\n"},
        {", pure darkness consumes its face critically eyes sinking into hollow shadows as skin peels away in strips\n"
         "the foe thrashes in absolute terror whispering pleas as shadow devours features relentlessly\n"
         "flesh blackens completely crumbling to ash while corruption spreads through skull\n"
         "it weakens rapidly final struggles fading amid the overwhelming necrotic assault.\n"},
        {", the foe dissolves completely into writhing shadow leaving only a fading screaming echo behind in the air\n"
         "flesh and bone melt away into swirling darkness scattered by the magical shadow's hunger\n"
         "nothing solid remains of the once-living body consumed utterly by shadow magic\n"
         "the foe lies dead destroyed beyond recovery in the lingering wisps of corruption.\n"},
    }},
    {{
        {", tendrils of shadow lash lightly across its body numbing its skin\n"
         "the foe shivers as the chill spreads\n"
         "it snarls and presses the attack\n"
         "faint wisps of shadow fade from the wound.\n"},
        {", shadow tendrils burrow into its arm withering flesh around it\n"
         "the foe clutches at the spreading corruption\n"
         "it fights on in fear of the shadow\n"
         "strength wanes but it fights on.\n"},
        {", darkness floods its veins the flesh rotting in spreading patches\n"
         "the foe reels as its sight dims\n"
         "each breath comes laboured and cold\n"
         "it clutches the wound as the shadow eats within.\n"},
        {", darkness burrows into its gut muscle withering to grey rot\n"
         "the foe collapses unable to stand\n"
         "it claws at its decaying body\n"
         "darkness claims more of it with every moment.\n"},
        {", shadow floods its heart repeatedly its beat failing in the cold\n"
         "the foe whispers pleas as its heart fails\n"
         "its final struggles fade in the dark\n"
         "it weakens rapidly in the necrotic cold.\n"},
        {", the foe dissolves into writhing shadow nothing of it remaining\n"
         "flesh and bone melt into swirling darkness\n"
         "only wisps of corruption linger\n"
         "the foe lies dead consumed by shadow.\n"},
    }},
    {{
        {", shadows coil around its legs, numbing flesh as dark veins spread upward slowly\n"
         "the foe stumbles as strength drains from its limbs, joints stiffening with creeping decay\n"
         "it snarls through the pain, forcing movement despite the invasive necrotic chill\n"},
        {", darkness lashes its shoulder, spreading black veins in the skin\n"
         "horror grows in the foe's eyes as necrosis takes hold\n"
         "it staggers as strength drains away\n"},
        {", shadow corruption spreads in its side, its breath turning black\n"
         "the foe gasps as darkness floods its body\n"
         "it reels as its heart slows\n"},
        {", shadow rots its legs, bone showing through rotting flesh\n"
         "the foe crawls on rotting limbs\n"
         "its strength rots away with its flesh\n"},
        {", darkness swallows its eyes, skin peeling away in black strips\n"
         "the foe thrashes in absolute terror\n"
         "it weakens with every heartbeat\n"},
        {", the humanoid withers as shadow devours it completely\n"
         "the shadow swallows what remains\n"
         "nothing remains of the body\n"},
    }},
    {{
        {", shadow veils its head, drawing thin lines of blackening skin\n"
         "the foe shivers as the chill spreads\n"
         "it snarls and presses the attack\n"},
        {", darkness seeps into its wounds, turning the blood black as ink\n"
         "the foe clutches at the spreading corruption\n"
         "it fights on in fear of the shadow\n"},
        {", shadow tendrils burrow into its chest, its veins bulging black\n"
         "the foe reels as its sight dims\n"
         "each breath comes laboured and cold\n"},
        {", shadow floods its limbs repeatedly, flesh rotting off in clumps\n"
         "the foe collapses unable to stand\n"
         "it claws at its decaying body\n"},
        {", pure darkness consumes its face, eyes sinking into shadow\n"
         "the foe whispers pleas as its heart fails\n"
         "its final struggles fade in the dark\n"},
        {", the humanoid collapses inward as shadow devours it completely\n"
         "flesh and bone melt into swirling darkness\n"
         "only wisps of corruption linger\n"},
    }},
    {{
        {", shadow rakes across its chest, numbing the flesh with its chill\n"
         "the foe winces clutching the marks\n"
         "it shakes off the numbness\n"},
        {", shadow tendrils burrow into its arm, withering the flesh\n"
         "horror grows in the foe's eyes as necrosis takes hold\n"
         "it staggers as strength drains away\n"},
        {", darkness floods its veins, flesh rotting in spreading patches\n"
         "the foe gasps as darkness floods its body\n"
         "it reels as its heart slows\n"},
        {", darkness burrows into its gut, muscle withering to grey rot\n"
         "the foe crawls on rotting limbs\n"
         "its strength rots away with its flesh\n"},
        {", shadow floods its heart repeatedly, its beat faltering\n"
         "the foe thrashes in absolute terror\n"
         "it weakens with every heartbeat\n"},
        {", the humanoid dissolves into writhing shadow, nothing remaining\n"
         "the shadow swallows what remains\n"
         "nothing remains of the body\n"},
    }},
    {{
        {", a wave of darkness slams into its side, leaving necrotic marks\n"
         "the foe shivers as the chill spreads\n"
         "it snarls and presses the attack\n"},
        {", darkness lashes its shoulder, spreading black veins in the skin\n"
         "the foe clutches at the spreading corruption\n"
         "it fights on in fear of the shadow\n"},
        {", shadow corruption spreads in its side, its breath turning black\n"
         "the foe reels as its sight dims\n"
         "each breath comes laboured and cold\n"},
        {", shadow rots its legs, bone showing through rotting flesh\n"
         "the foe collapses unable to stand\n"
         "it claws at its decaying body\n"},
        {", darkness swallows its eyes, skin peeling away in black strips\n"
         "the foe whispers pleas as its heart fails\n"
         "its final struggles fade in the dark\n"},
        {", the humanoid is swallowed by shadow entirely, crumbling to dust\n"
         "flesh and bone melt into swirling darkness\n"
         "only wisps of corruption linger\n"},
    }},
    {{
        {", darkness lashes its arms, drawing thin lines of blackening skin\n"
         "the foe winces clutching the marks\n"
         "it shakes off the numbness\n"},
        {", darkness seeps into its wounds, turning the blood black as ink\n"
         "horror grows in the foe's eyes as necrosis takes hold\n"
         "it staggers as strength drains away\n"},
        {", shadow tendrils burrow into its chest, its veins bulging black\n"
         "the foe gasps as darkness floods its body\n"
         "it reels as its heart slows\n"},
        {", shadow floods its limbs repeatedly, flesh rotting off in clumps\n"
         "the foe crawls on rotting limbs\n"
         "its strength rots away with its flesh\n"},
        {", pure darkness consumes its face, eyes sinking into shadow\n"
         "the foe thrashes in absolute terror\n"
         "it weakens with every heartbeat\n"},
        {", the humanoid withers and collapses into fine shadow dust\n"
         "the shadow swallows what remains\n"
         "nothing remains of the body\n"},
    }},
    {{
        {", a cloak of darkness wraps its body in a creeping chill\n"
         "the foe shivers as the chill spreads\n"
         "it snarls and presses the attack\n"},
        {", shadow tendrils burrow into its arm, withering the flesh\n"
         "the foe clutches at the spreading corruption\n"
         "it fights on in fear of the shadow\n"},
        {", darkness floods its veins, flesh rotting in spreading patches\n"
         "the foe reels as its sight dims\n"
         "each breath comes laboured and cold\n"},
        {", darkness burrows into its gut, muscle withering to grey rot\n"
         "the foe collapses unable to stand\n"
         "it claws at its decaying body\n"},
        {", shadow floods its heart repeatedly, its beat faltering\n"
         "the foe whispers pleas as its heart fails\n"
         "its final struggles fade in the dark\n"},
        {", the humanoid is consumed utterly, nothing of it remaining\n"
         "flesh and bone melt into swirling darkness\n"
         "only wisps of corruption linger\n"},
    }},
}};

}  // namespace

// The arguments must describe the same thing as the grid: Attack::shadow and the humanoid family
// match texts that speak of darkness and of "the humanoid". The compiler can't relate the wording
// to these enumerators, so after copying this block for another spell or family both have to be
// changed by hand along with the key string. The variable has external linkage through extern,
// while cells remains local, so other files reach the texts by way of the table and not through
// the array. The variant store is the one the quarrel table names too, hit_message_variant.
extern constexpr NarrationTable humanoid_shadow{"magic_attack_shadow_messages_humanoids", Attack::shadow,
                                                record_of(CreatureFamily::humanoid), VariantStore::hit_message_variant,
                                                cells};
// This stops the build if catalogued does not accept the shadow table, so a mismatch it detects
// shows up at compile time and not when a spell lands. It looks at the finished table, which is
// why it follows the definition and isn't placed beside the grid. The assertion carries no message
// of its own, so the compiler's report shows the failed expression; the table name in it,
// humanoid_shadow, tells which narration to look at. Keep that name in step when the block is
// copied, or the new table goes unchecked while the old one is tested again.
static_assert(catalogued(humanoid_shadow));
