// The narration of melee blows against the animals: 9 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Holds the weapon text, less uniform than the spell grids. The first variant's cells open with a
// space ("across the foreleg"), the others with a comma, so the separator belongs to the cell and
// adding one while joining would double it. Line counts differ too: the very first cell has four
// lines, the rest of the first six variants three, the last three variants two. Do not rely on a
// fixed count; the newlines mark the breaks. One cell has a curly apostrophe in "creature’s",
// which takes three bytes in UTF-8, so byte length can exceed the number of visible characters.
constexpr std::array<Variant, 9> cells{{
    {{
        {" across the foreleg, steel cleaves through dense muscle in a wet rip.\n"
         "Blood erupts in a thick crimson fan, splattering the ground.\n"
         "The limb hangs by torn sinew as blood pumps in rhythmic gushes.\n"
         "It roars in fury, snapping at the dangling limb.\n"},
        {" deep into the shoulder, blade grinds bone with a sickening crunch.\n"
         "Blood jets in hot arcs, soaking its fur in seconds.\n"
         "It rears back, roaring as the joint collapses.\n"},
        {" across the chest, steel carves a canyon through hide and muscle.\n"
         "Ribs snap and gleam white in a sea of blood.\n"
         "It drops to its knees, coughing crimson foam.\n"},
        {" straight into the belly, blade punches through with a wet squelch.\n"
         "Glistening intestines spill in steaming ropes.\n"
         "It stares down, trying to shove them back in.\n"},
        {" across the face, edge slices from snout to eye in a spray of gore.\n"
         "One eye pops free and dangles by its nerve.\n"
         "It thrashes blindly, roaring in agony.\n"},
        {" dead-center through the heart, blade erupts out its back.\n"
         "Blood fountains in a final violent geyser.\n"
         "It freezes, then topples into its own spreading pool.\n"},
    }},
    {{
        {", blade carves deep into forelimb, tendons snap with hot blood spray!\n"
         "Muscle fibres tear visibly as it swings ruined arm furiously.\n"
         "It snarls louder, pain driving primal rage.\n"},
        {", savage hack shatters shoulder joint, blood jets across its fur!\n"
         "The limb buckles as blood soaks its pelt.\n"
         "It bares its fangs in fury.\n"},
        {", deep stab punctures lung fully, the wound gapes wide and red!\n"
         "The wound pumps blood with every breath.\n"
         "It screams, snapping wildly at the air.\n"},
        {", twisting blade ruptures spleen inside, entrails bulge out!\n"
         "It staggers, entrails spilling.\n"
         "It whimpers, barely standing.\n"},
        {", thrust skewers kidney brutally, bone shatters under the blade!\n"
         "It sways, legs trembling.\n"
         "It thrashes weakly, near death.\n"},
        {", heart skewered cleanly through, life leaves it in an instant!\n"
         "Its body crumples into the blood-soaked dirt.\n"
         "It lies dead in its own blood.\n"},
    }},
    {{
        {", glancing slash opens shallow chest cut, fur and skin tear open!\n"
         "Muscle fibres tear visibly as blood mats its fur.\n"
         "It roars and lunges back at you.\n"},
        {", solid impact cracks multiple ribs, muscle tears under the blow!\n"
         "Blood runs heavily down its side.\n"
         "It howls, limping but still dangerous.\n"},
        {", vicious slash removes large ear chunk, flesh splits to bone!\n"
         "Blood soaks the ground beneath its paws.\n"
         "It staggers, growling through the pain.\n"},
        {", blade carves deep into thigh, organs tear with a wet rip!\n"
         "Blood pools rapidly beneath it.\n"
         "It collapses, clawing at the dirt.\n"},
        {", deep cut severs major neck vein, it chokes on its own blood!\n"
         "Blood bubbles from its muzzle.\n"
         "It sways, eyes glazing over.\n"},
        {", skull cleaved wide open, it collapses in a spreading pool!\n"
         "The massive body falls still.\n"
         "The beast is slain.\n"},
    }},
    {{
        {", blade grazes tough hide on back, fur parts in a spray of blood!\n"
         "Blood streams down its flank.\n"
         "It snarls louder, pain driving primal rage.\n"},
        {", deep slice severs hamstring partially, bone cracks sickeningly!\n"
         "The limb buckles as blood soaks its pelt.\n"
         "It bares its fangs in fury.\n"},
        {", stab shreds shoulder joint brutally, blood pours in a stream!\n"
         "The wound pumps blood with every breath.\n"
         "It screams, snapping wildly at the air.\n"},
        {", thrust ruptures liver savagely, blood and bile gush out!\n"
         "It staggers, entrails spilling.\n"
         "It whimpers, barely standing.\n"},
        {", slash blinds both eyes horribly, blood sprays in a hot rush!\n"
         "It sways, legs trembling.\n"
         "It thrashes weakly, near death.\n"},
        {", throat slit wide open brutally, it drops where it stands!\n"
         "Its body crumples into the blood-soaked dirt.\n"
         "It lies dead in its own blood.\n"},
    }},
    {{
        {", blade slices deep into arm flesh, tendons snap in a hot spray!\n"
         "Muscle fibres tear visibly as blood mats its fur.\n"
         "It roars and lunges back at you.\n"},
        {", brutal chop into knee joint, blood jets across its fur!\n"
         "Blood runs heavily down its side.\n"
         "It howls, limping but still dangerous.\n"},
        {", slash severs tail base cleanly, the wound gapes wide and red!\n"
         "Blood soaks the ground beneath its paws.\n"
         "It staggers, growling through the pain.\n"},
        {", deep wound cracks sternum, entrails bulge through the cut!\n"
         "Blood pools rapidly beneath it.\n"
         "It collapses, clawing at the dirt.\n"},
        {", stab pierces lung deeply, bone shatters beneath the blade!\n"
         "Blood bubbles from its muzzle.\n"
         "It sways, eyes glazing over.\n"},
        {", spine severed cleanly mid-back, life leaves it in an instant!\n"
         "The massive body falls still.\n"
         "The beast is slain.\n"},
    }},
    {{
        {", glancing slash across belly, fur and skin tear open!\n"
         "Blood streams down its flank.\n"
         "It snarls louder, pain driving primal rage.\n"},
        {", blade carves wing membrane deeply, tears spread in ragged holes!\n"
         "Leathery skin flaps unevenly, soaked in red.\n"
         "It screeches, flapping the damaged wings painfully.\n"},
        {", deep cut severs ankle tendon, flesh splits to the bone!\n"
         "The wound pumps blood with every breath.\n"
         "It screams, snapping wildly at the air.\n"},
        {", thrust damages kidney badly, organs tear with a wet rip!\n"
         "It staggers, entrails spilling.\n"
         "It whimpers, barely standing.\n"},
        {", slash removes lower jaw partially, it chokes on its own blood!\n"
         "It sways, legs trembling.\n"
         "It thrashes weakly, near death.\n"},
        {", heart ruptured fatally deep, it collapses in a spreading pool!\n"
         "Its body crumples into the blood-soaked dirt.\n"
         "It lies dead in its own blood.\n"},
    }},
    {{
        {", solid strike across the chest, steel bites through hide and muscle.\n"
         "Dark blood splashes across fur as the creature snarls and recoils.\n"},
        {", blade drives into the flank, ribs groan under the impact.\n"
         "Blood runs heavily down its side as it stumbles with a furious roar.\n"},
        {", savage slash tears across the muzzle, cracking bone and scattering broken fangs.\n"
         "One eye swells shut as it thrashes, bellowing in pain.\n"},
        {", deep thrust buries into the belly, ripping muscle and internal tissue.\n"
         "Blood pours freely as it staggers, struggling to stay upright.\n"},
        {", brutal strike to the head leaves it reeling, blood streaming from shattered bone.\n"
         "It sways blindly, roaring in dazed, near-fatal fury.\n"},
        {", final blow drives straight through the chest, ending the creature’s resistance.\n"
         "Its massive body collapses heavily into the blood-soaked ground.\n"},
    }},
    {{
        {", sharp chop slices across a forelimb, tendons snap and bleed.\n"
         "It yelps and backs away, blood matting its fur.\n"},
        {", heavy slash crashes across the jaw, blood jets across its fur.\n"
         "Blood runs down its side as it stumbles with a furious roar.\n"},
        {", deep cut opens the inner thigh, the wound gapes wide and red.\n"
         "Blood pours freely as it snarls and snaps.\n"},
        {", vicious thrust slams into the chest, ribs crack under the blow.\n"
         "Blood pours freely as it staggers, struggling to stay upright.\n"},
        {", wide slash tears into the side, bone shatters under the blade.\n"
         "It staggers, barely alive.\n"},
        {", crushing strike smashes the skull, life leaves it at once.\n"
         "Its massive body collapses heavily into the blood-soaked ground.\n"},
    }},
    {{
        {", heavy slash rips across the chest, fur and skin tear open.\n"
         "Blood splashes across fur as it snarls and recoils.\n"},
        {", steel drives between ribs, muscle tears under the blow.\n"
         "It howls, limping as blood streams from the wound.\n"},
        {", vicious cut splits the muzzle, flesh splits to the bone.\n"
         "It thrashes, bellowing in pain as blood sprays.\n"},
        {", deep stab tears through the gut, organs tear with a wet rip.\n"
         "It sinks low, gasping as blood spills.\n"},
        {", brutal blow to the head leaves it reeling, choking on blood.\n"
         "It sways blindly, roaring in dazed, near-fatal fury.\n"},
        {", fatal strike punches through the chest, the heart bursts apart.\n"
         "The beast falls dead at your feet.\n"},
    }},
}};

}  // namespace

// Names hit_variant_roll as its store where the two spell tables name hit_message_variant, and the
// grid sizes differ with it: nine variants here, eight there. A variant number therefore only
// makes sense against the grid it was made for. Counting from zero, 8 selects the last melee
// variant, the one starting with the heavy slash across the chest, but lies past the end of the
// fire and holy arrays. Swapping the store or sharing one number between them needs that bound
// checked first. The key follows a different pattern from the spell keys, so it cannot be worked
// out from the variable's name.
extern constexpr NarrationTable manimal_melee{"manimal_2_fight_attack_mode1_a", Attack::melee,
                                              record_of(CreatureFamily::manimal), VariantStore::hit_variant_roll,
                                              cells};
// Guards the melee table the same way as the spell tables, despite its different store and its
// ninth variant. A false result is a compile error in this file, so an edit to the key, the
// attack, the record or the grid that catalogued rejects is reported next to the definition that
// caused it. Deleting the line would let the file compile without that answer.
static_assert(catalogued(manimal_melee));
