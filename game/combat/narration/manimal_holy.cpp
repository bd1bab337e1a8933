// The narration of holy spells against the animals: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Holds the holy text, each cell being two lines: a blow ending in an exclamation mark, then the
// animal's reaction ending in a full stop. The array size is written by hand. A ninth variant
// without raising it fails to compile, while too few would leave the array's tail initialised from
// empty braces, so change the number and the rows together. Reactions are copied, not shared: "It
// recoils from the purifying light." opens the second, fourth and sixth variants, and a rewording
// has to be made in all three. The unnamed namespace keeps this cells apart from its namesakes in
// the other narration files.
constexpr std::array<Variant, 8> cells{{
    {{
        {", holy light sears corrupted hide, thick fur smokes and curls away in bright sanctified flame!\n"
         "The beast howls in unnatural terror, thrashing wildly against the overwhelming purifying radiance.\n"},
        {", radiant fire burns deep into flesh, unnatural blood boils and steams in intense white light!\n"
         "It screams horribly as its primal corrupted essence begins forced and violent purification.\n"},
        {", divine light floods its eyes completely, they burst explosively in searing holy fire!\n"
         "It claws at its ruined face roaring in blind panic, overwhelmed by sacred purity.\n"},
        {", holy radiance purges its vital core, internal organs flash instantly to ash!\n"
         "It convulses violently on the ground, howling in deepest unholy torment.\n"},
        {", consuming light engulfs its head, skull glows white-hot and begins cracking loudly!\n"
         "It thrashes about screaming in absolute terror and excruciating agony.\n"},
        {", the manimal is fully purified at last, flesh sloughs away in clouds of glowing ash!\n"
         "Only pristine sanctified bones remain scattered across the battlefield.\n"},
    }},
    {{
        {", purifying beam strikes broad torso, corrupted fur smokes!\n"
         "It recoils from the purifying light.\n"},
        {", holy fire ignites powerful limbs, unholy flesh sizzles!\n"
         "It screams as the corruption burns away.\n"},
        {", radiance pierces deep into chest, sacred light burns within!\n"
         "It convulses, overwhelmed by sacred purity.\n"},
        {", divine light floods corrupted veins, flesh crumbles to ash!\n"
         "It writhes on the ground in unholy torment.\n"},
        {", holy surge overwhelms its skull completely, it glows white-hot!\n"
         "It shrieks, barely alive.\n"},
        {", entire body disintegrates rapidly in holy light, only ash left!\n"
         "Sanctified ash drifts across the battlefield.\n"},
    }},
    {{
        {", sacred light touches dark hide directly, unholy fur smokes!\n"
         "The beast howls in unnatural terror.\n"},
        {", holy radiance burns exposed flank deeply, unholy blood boils!\n"
         "It thrashes in terror.\n"},
        {", divine fire engulfs muscular arms quickly, tissues char and blacken rapidly!\n"
         "It thrashes wildly dropping held weapons in sudden panic.\n"},
        {", light purges abdominal gut completely, corruption burns away!\n"
         "It howls in deepest agony.\n"},
        {", radiance melts facial features horribly, eyes burst in flame!\n"
         "It thrashes in absolute terror.\n"},
        {", corruption fully eradicated at last, sanctified bones remain!\n"
         "Only glowing dust remains.\n"},
    }},
    {{
        {", holy beam grazes broad back lightly, corrupted fur smoulders!\n"
         "It recoils from the purifying light.\n"},
        {", purifying light sears sturdy legs deeply, unholy flesh smokes!\n"
         "It screams as the corruption burns away.\n"},
        {", radiance floods torso cavity fully, sacred light sears within!\n"
         "It convulses, overwhelmed by sacred purity.\n"},
        {", holy fire consumes entire spine rapidly, bone crumbles to ash!\n"
         "It writhes on the ground in unholy torment.\n"},
        {", light overwhelms head completely, the skull glows white-hot!\n"
         "It shrieks, barely alive.\n"},
        {", flesh vaporises entirely in intense holy light, bones glowing!\n"
         "Sanctified ash drifts across the battlefield.\n"},
    }},
    {{
        {", divine light strikes chest powerfully, unholy hide blisters!\n"
         "The beast howls in unnatural terror.\n"},
        {", holy radiance burns thick neck deeply, corrupted blood boils!\n"
         "It thrashes in terror.\n"},
        {", light pierces gut cavity fully, organs glow white within!\n"
         "It roars in blind panic.\n"},
        {", purifying surge fries limbs completely, corruption burns away!\n"
         "It howls in deepest agony.\n"},
        {", radiance overwhelms face entirely, sacred fire fills its eyes!\n"
         "It thrashes in absolute terror.\n"},
        {", entire body incinerated fully by holy light, its bones remain!\n"
         "Only glowing dust remains.\n"},
    }},
    {{
        {", sacred beam touches flank directly, corrupted fur smokes white!\n"
         "It recoils from the purifying light.\n"},
        {", holy fire sears leathery wings harshly, membranes char and curl!\n"
         "It screeches flapping damaged wings painfully.\n"},
        {", radiance floods side cavity deeply, sacred light burns inward!\n"
         "It convulses, overwhelmed by sacred purity.\n"},
        {", light consumes beating heart fully, it crumbles to glowing ash!\n"
         "It writhes on the ground in unholy torment.\n"},
        {", divine surge overwhelms head entirely, skull glows white-hot!\n"
         "It shrieks, barely alive.\n"},
        {", purified completely to glowing skeleton, bones shining white!\n"
         "Sanctified ash drifts across the battlefield.\n"},
    }},
    {{
        {", holy light lashes broad back harshly, unholy hide bubbles!\n"
         "The beast howls in unnatural terror.\n"},
        {", radiance sears thick mane fiercely, corrupted mane smoulders!\n"
         "It thrashes in terror.\n"},
        {", light floods gut cavity deeply, organs glow white within!\n"
         "It roars in blind panic.\n"},
        {", purifying fire fries limbs harshly, corruption burns out!\n"
         "It howls in deepest agony.\n"},
        {", holy light overwhelms face fully, fire bursts from its eyes!\n"
         "It thrashes in absolute terror.\n"},
        {", incinerated fully to rigid ash statue frozen mid-pose!\n"
         "Only glowing dust remains.\n"},
    }},
    {{
        {", divine beam strikes armour strongly, metal buckles glowing hot!\n"
         "It screams sharply in sudden intense pain.\n"},
        {", holy light sears face harshly, unholy flesh sizzles and smokes!\n"
         "It screams as the corruption burns away.\n"},
        {", radiance cooks torso internally, sacred light burns its flesh!\n"
         "It convulses, overwhelmed by sacred purity.\n"},
        {", purifying surge fries legs completely, flesh flakes to ash!\n"
         "It writhes on the ground in unholy torment.\n"},
        {", final light overwhelms head fully, the skull glows white-hot!\n"
         "It shrieks, barely alive.\n"},
        {", vaporised completely leaving only faint glowing outline!\n"
         "Sanctified ash drifts across the battlefield.\n"},
    }},
}};

}  // namespace

// Binds the holy grid to its attack and to the same creature record that the fire and melee tables
// use, so the attack is what tells the three apart along with the key. The key is a plain string:
// a typo in it still compiles as a string, and renaming the variable does not alter it. Since
// cells has static storage, a reference to it held by the table would stay valid for the whole
// run. The name cells resolves to the array above, whose eight variants match the fire grid that
// names the same variant store.
extern constexpr NarrationTable manimal_holy{"magic_attack_holy_messages_manimals", Attack::holy,
                                             record_of(CreatureFamily::manimal), VariantStore::hit_message_variant,
                                             cells};
// Passing the table itself, not just its key, lets the check see everything the definition put
// into it at compile time. It costs nothing at run time, as a static_assert generates no code. For
// this to compile, catalogued must be usable in a constant expression, so a change that makes it
// depend on run-time state would break the build here and at the matching checks for fire and
// melee.
static_assert(catalogued(manimal_holy));
