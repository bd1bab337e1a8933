// The narration of blaster shots against the animals: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the blaster counterpart of the arrow table: constant text indexed by variant and then
// by health band, wrapped in a published table and checked while compiling. Each cell is one
// string made of four adjacent literals, so it carries four newlines where an arrow cell has
// three; a comma between them would split the cell into separate strings. The sixth cell is again
// the kill, leaving bones or slag. Later variants largely reuse closing lines in alternation, with
// small differences in wording, so a search for one exact sentence will not find every copy. The
// unnamed namespace lets both sources use the name cells without clashing.
constexpr std::array<Variant, 8> cells{{
    {{
        {" slams dead-centre into the chest, superheated plasma punching through thick hide in a burst of vaporised flesh and fur.\n"
         "Blood flash-boils instantly, erupting in steaming crimson geysers that soak everything nearby in scalding spray.\n"
         "The beast roars in shock and pain, staggering as a molten crater glows brightly in its ribcage, edges cauterised black.\n"
         "Fur ignites around the wound, flames licking hungrily as it clutches the glowing hole with massive, trembling claws.\n"},
        {" sears across the face, half the muzzle vaporising in a blinding flash of plasma that scatters fangs like burning shrapnel.\n"
         "One eye bursts completely in glowing ruin, vitreous fluid hissing as it meets superheated air and boils away.\n"
         "The beast reels back wildly, roaring in primal agony as blood hisses violently on the ground from the smoking wound.\n"
         "Half its face becomes a charred, ruined mess, flesh sloughing off in glowing chunks amid the intense heat.\n"},
        {" blasts deep into the gut, plasma carving a fist-sized hole clean through in a burst of superheated vapor and gore.\n"
         "Organs flash-cook instantly, spilling outward in steaming ropes of cooked meat and boiling blood.\n"
         "The beast drops heavily to its knees, clawing desperately at the smoking crater in its abdomen.\n"
         "Blood pools rapidly beneath, mixing with charred entrails as the wound glows from residual plasma heat.\n"},
        {" punches through the foreleg, superheated plasma exploding the limb in a spray of molten bone fragments and vaporised meat.\n"
         "The severed stump pumps blood in rhythmic, steaming jets, cauterising partially in glowing agony.\n"
         "The beast collapses howling, dragging itself forward on three legs as flames lick the ruined joint.\n"
         "Pain contorts its features, the wound glowing white-hot amid the charred flesh and bone.\n"},
        {" sears across both eyes, bursting them in twin explosions of plasma, fluid, and superheated vapor.\n"
         "The sockets glow intensely as the beast thrashes completely blind, roaring in absolute terror and confusion.\n"
         "Blood and melted tissue drip from empty, smoking craters where eyes once were.\n"
         "It staggers helplessly, final struggles chaotic amid the blinding, burning agony.\n"},
        {" strikes dead-centre, detonating the beast in a massive, blinding plasma fireball of superheated energy.\n"
         "Flesh and bone scatter violently in burning chunks, fur igniting mid-air in flames.\n"
         "Only charred bones and glowing embers remain where the beast once stood powerfully.\n"
         "The air shimmers with residual heat from the devastating blaster impact.\n"},
    }},
    {{
        {" burns into the neck, plasma searing through thick hide and fur.\n"
         "Blood flash-boils around the wound, steaming in the air.\n"
         "It snarls and shakes its smoking hide.\n"
         "The stench of burnt fur fills the air.\n"},
        {" carves a molten trench across the back, plasma vaporising flesh.\n"
         "The wound is cauterised black at the edges.\n"
         "It howls in agony, snapping at the wound.\n"
         "The wound glows dull red.\n"},
        {" explodes ribs inward in a spray of bone, plasma boiling hide.\n"
         "Boiling blood pours from the smoking wound.\n"
         "It screams, thrashing in the smoke.\n"
         "The stench of cooked meat hangs thick.\n"},
        {" flash-cooks organs in the gut, plasma bursting out as vapor.\n"
         "Blood boils and hisses on the ground.\n"
         "It collapses heavily, clawing at the smoking hole.\n"
         "The wound glows white-hot.\n"},
        {" flash-boils brain matter through the skull, bone glowing white.\n"
         "Smoke pours from its eyes and ears.\n"
         "It drops dead instantly to the ground.\n"
         "The smell of scorched brain hangs in the air.\n"},
        {" erupts the beast in a massive plasma fireball, blinding white.\n"
         "Burning fur and flesh rain across the ground.\n"
         "Only charred bones and glowing embers remain.\n"
         "Embers drift over the scorched ground.\n"},
    }},
    {{
        {" sears into the haunches, superheated plasma boring through hide.\n"
         "Fur ignites around the smoking crater.\n"
         "The beast roars in pain, staggering sideways.\n"
         "Smoke curls from the seared wound.\n"},
        {" punches clean through the side, plasma vaporising flesh.\n"
         "Molten bone and boiling blood spray across the ground.\n"
         "The beast reels, roaring in fury.\n"
         "Heat shimmers above the ruined flesh.\n"},
        {" splits the face open across the muzzle, fangs blasted loose.\n"
         "Charred flesh sloughs off the glowing crater.\n"
         "It drops to its knees, clawing at the crater.\n"
         "Smoke rises from the cauterised ruin.\n"},
        {" ruptures the heart instantly, blood exploding into vapor.\n"
         "Steaming entrails spill out in glowing ropes.\n"
         "It drags itself forward, whimpering.\n"
         "Stench of cooked flesh fills the air.\n"},
        {" sears across both eyes, plasma boiling the brain in the skull.\n"
         "The skull glows red from within.\n"
         "It thrashes blindly, barely alive.\n"
         "Smoke rises from the ruined skull.\n"},
        {" strikes dead-center, the beast detonating in a plasma fireball.\n"
         "Flesh and bone scatter in burning chunks.\n"
         "Nothing remains but smoking slag.\n"
         "The air shimmers with residual heat.\n"},
    }},
    {{
        {" severs foreleg clean at joint, plasma searing thick hide.\n"
         "Blood flash-boils around the wound, steaming in the air.\n"
         "It snarls and shakes its smoking hide.\n"
         "The stench of burnt fur fills the air.\n"},
        {" carves deep trench across back, plasma vaporising flesh bone.\n"
         "The wound is cauterised black at the edges.\n"
         "It howls in agony, snapping at the wound.\n"
         "The wound glows dull red.\n"},
        {" shatters ribs completely, plasma carving smoking hole in hide.\n"
         "Boiling blood pours from the smoking wound.\n"
         "It screams, thrashing in the smoke.\n"
         "The stench of cooked meat hangs thick.\n"},
        {" bursts organs outward in steaming ropes, plasma hissing vapor.\n"
         "Blood boils hisses ground.\n"
         "It collapses heavily, clawing smoking hole.\n"
         "Wound glows white-hot.\n"},
        {" flash-boils brain through eye, plasma boiling inside skull.\n"
         "Smoke pours eyes ears.\n"
         "It drops dead instantly to ground.\n"
         "Smell scorched brain hangs air.\n"},
        {" erupts beast in massive plasma explosion, blinding fireball.\n"
         "Burning fur flesh rain across ground.\n"
         "Only charred bones glowing embers remain.\n"
         "Embers drift over scorched ground.\n"},
    }},
    {{
        {" carves canyon through chest hide and muscle, plasma searing fur.\n"
         "Fur ignites around smoking crater.\n"
         "Beast roars pain, staggering sideways.\n"
         "Smoke curls seared wound.\n"},
        {" punches fist-sized hole clean through side, flesh vaporising.\n"
         "Molten bone boiling blood spray across ground.\n"
         "Beast reels, roaring fury.\n"
         "Heat shimmers above ruined flesh.\n"},
        {" vaporises half muzzle in blinding flash, plasma carving bone.\n"
         "Charred flesh sloughs off glowing crater.\n"
         "It drops to knees, clawing crater.\n"
         "Smoke rises cauterised ruin.\n"},
        {" flash-cooks organs gut, bursting outward vapor gore.\n"
         "Steaming entrails spill glowing ropes, blood boiling contact.\n"
         "It collapses heavily, clawing desperately smoking crater.\n"
         "Stench cooked flesh bile fills air thickly.\n"},
        {" flash-boils brain through skull, plasma boiling brain inside.\n"
         "Skull glows red within.\n"
         "It drops dead instantly to ground.\n"
         "Smoke rises ruined skull.\n"},
        {" detonates beast massive plasma fireball centre, blinding flash.\n"
         "Flesh bone scatter burning chunks.\n"
         "Nothing remains but smoking slag.\n"
         "Air shimmers residual heat.\n"},
    }},
    {{
        {" burns into haunch superheated plasma burying deep, bolt lodged.\n"
         "Blood flash-boils around wound, steaming air.\n"
         "It snarls shakes smoking hide.\n"
         "Stench burnt fur fills air.\n"},
        {" punches deep flank cracking ribs sharp, shaft smoking in wound.\n"
         "Wound is cauterised black edges.\n"
         "It howls agony, snapping wound.\n"
         "Wound glows dull red.\n"},
        {" embeds shoulder blades piercing deep lung, bolt searing flesh.\n"
         "Boiling blood pours smoking wound.\n"
         "It screams, thrashing smoke.\n"
         "Stench cooked meat hangs thick.\n"},
        {" drives chest cavity rupturing heart devastating blow, bolt deep.\n"
         "Blood boils hisses ground.\n"
         "It collapses heavily, clawing smoking hole.\n"
         "Wound glows white-hot.\n"},
        {" pierces thick neck severing arteries clean through, bolt lodged.\n"
         "Smoke pours eyes ears.\n"
         "It thrashes blindly, barely alive.\n"
         "Smell scorched brain hangs air.\n"},
        {" strikes skull dead-centre shattering bone piercing brain, fatal.\n"
         "Burning fur flesh rain across ground.\n"
         "Only charred bones glowing embers remain.\n"
         "Bolt shaft smoulders in scorched ground.\n"},
    }},
    {{
        {" grazes tough hide side embedding shallowly, bolt smouldering.\n"
         "Fur ignites around smoking crater.\n"
         "Beast roars pain, staggering sideways.\n"
         "Smoke curls seared wound.\n"},
        {" bites deeply hind leg severing tendons, shaft lodged deep.\n"
         "Molten bone boiling blood spray across ground.\n"
         "Beast reels, roaring fury.\n"
         "Heat shimmers above ruined flesh.\n"},
        {" lodges firmly ribs cracking bone drawing blood, bolt buried.\n"
         "Charred flesh sloughs off glowing crater.\n"
         "It drops to knees, clawing crater.\n"
         "Smoke rises cauterised ruin.\n"},
        {" punches deep abdominal organs causing massive ruin, bolt lodged.\n"
         "Steaming entrails spill out glowing ropes.\n"
         "It drags itself forward, whimpering.\n"
         "Stench cooked flesh fills air.\n"},
        {" finds vulnerable throat severing windpipe arteries, bolt lodged.\n"
         "Skull glows red within.\n"
         "It staggers blindly, death moments away.\n"
         "Smoke rises ruined skull.\n"},
        {" crushes heart completely killing beast outright, bolt smoking.\n"
         "Flesh bone scatter burning chunks.\n"
         "Nothing remains but smoking slag.\n"
         "Air shimmers residual heat.\n"},
    }},
    {{
        {" scratches lightly across ear drawing thin blood, bolt hissing.\n"
         "Blood flash-boils around wound, steaming air.\n"
         "It snarls shakes smoking hide.\n"
         "Stench burnt fur fills air.\n"},
        {" cuts noticeable gash across shoulder muscle, shaft lodged deep.\n"
         "Wound is cauterised black edges.\n"
         "It howls agony, snapping wound.\n"
         "Wound glows dull red.\n"},
        {" severs important tendons foreleg causing bone grind, bolt deep.\n"
         "Boiling blood pours smoking wound.\n"
         "It screams, thrashing smoke.\n"
         "Stench cooked meat hangs thick.\n"},
        {" shatters bone completely shoulder joint limb limp, shaft lodged.\n"
         "Blood boils hisses ground.\n"
         "It collapses heavily, clawing smoking hole.\n"
         "Wound glows white-hot.\n"},
        {" pierces directly one eye blinding instantly, bolt in skull.\n"
         "Smoke pours eyes ears.\n"
         "It thrashes blindly, barely alive.\n"
         "Smell scorched brain hangs air.\n"},
        {" crushes skull utterly ending beast life, bolt in boiling brain.\n"
         "Burning fur flesh rain across ground.\n"
         "Only charred bones glowing embers remain.\n"
         "Embers drift over scorched ground.\n"},
    }},
}};

}  // namespace

// Pairs the blaster texts with their keys, using the same creature record as the arrow table.
// Three things differ besides the cells: the string key, the attack, and the VariantStore member,
// which is hit_variant_roll here and hit_message_variant for arrows. Copying one definition to
// start another therefore means revisiting each of these, as a wrong enumerator of the right type
// still compiles at this line. To add a ninth variant, raise the 8 in the array type first,
// because an extra initialiser is rejected, while a size larger than the list leaves the tail
// initialised from empty braces instead of from text.
extern constexpr NarrationTable manimal_blaster{"manimal_2_blaster_attack", Attack::blaster,
                                                record_of(CreatureFamily::manimal), VariantStore::hit_variant_roll,
                                                cells};
// Makes the build depend on this table passing catalogued, which must therefore be callable in a
// constant expression with a NarrationTable. The arrow table's assertion does not cover this one,
// because each names a single object. Since the argument is the finished table, the predicate can
// see the keys and cells exactly as published, and an edit to either is tested again the next time
// this source is compiled.
static_assert(catalogued(manimal_blaster));
