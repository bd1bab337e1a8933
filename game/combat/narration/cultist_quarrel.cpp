// The narration of crossbow quarrels against the cultists: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"
#include "combat/narration/shared_cells.h"

namespace {

// Texts run longer here than in the other cultist tables: the cells written out below have two to
// four lines, and band 1 has four in all eight rows, so whatever shows them needs room for four.
// The cultist_quarrel_cell names come from shared_cells.h and follow the same numbering, variant
// from 0 and band from 1. The one ending in 2_5 serves band 5 of rows 2 and 6; the other six sit
// just where their names say, in bands 3 to 5 of rows 3 and 7. Since this array is constexpr,
// their values must be visible to the compiler here, not merely declared.
constexpr std::array<Variant, 8> cells{{
    {{
        {" dead-center in the chest, the quarrel punches through robe and sternum with a wet crunch!\n"
         "Blood erupts in a crimson geyser, soaking everything nearby.\n"
         "Ribs crack open like burning kindling; lungs fill with boiling blood.\n"
         "It screams a prayer through foaming lips, eyes blazing with rapture.\n"},
        {" across the face, half the skull splits open in a spray of bone and blood!\n"
         "Teeth scatter like dice, one eye bursts and dangles by threads.\n"
         "It reels back, screaming as blood pours into its throat.\n"
         "Hands claw at the ruined face in blind panic.\n"},
        {" in the gut, quarrel carves a fist-sized hole clean through!\n"
         "Organs flash-cook and spill in steaming ropes of gore.\n"
         "It drops to its knees, clawing at the smoking crater.\n"
         "Blood pools beneath its trembling form.\n"},
        {" through the arm, limb explodes in a spray of bone and meat!\n"
         "The severed arm hits the ground still twitching.\n"
         "Blood pumps in rhythmic jets from the stump.\n"
         "It collapses, screaming in shock.\n"},
        {" across both eyes, they burst in twin explosions of fluid and blood!\n"
         "It thrashes blindly, screaming in absolute terror.\n"
         "Hands claw at empty sockets.\n"},
        {" dead-center through the heart, blood erupts in a final geyser!\n"
         "It falls forward, lifeless, into its own spreading pool.\n"
         "Only a twitching corpse remains.\n"},
    }},
    {{
        {" in the neck, the bolt slams deep into muscle!\n"
         "Muscle vaporizes around a molten trench.\n"
         "It chants louder, eyes blazing with rapture.\n"
         "Blood pours from the wound in thick streams.\n"},
        {" across the back, the quarrel cracks bone with a sharp snap!\n"
         "Bone and blood spray across the ground.\n"
         "Hands claw at the wound in ecstasy.\n"
         "Organs spill in steaming ropes of gore.\n"},
        {" in the side, the bolt rips deep and bursts out the back!\n"
         "Muscle vaporizes around a molten trench.\n"
         "It laughs wetly.\n"},
        {" through the shoulder, the bolt punches a ragged hole through!\n"
         "It collapses, screaming in rapture.\n"
         "It crawls forward, still chanting.\n"},
        {" through the throat, the quarrel tears through flesh and bone!\n"
         "The wound bursts in plasma.\n"
         "It dies instantly.\n"},
        {" through the skull, the quarrel bursts out its back!\n"
         "Only a twitching corpse remains.\n"},
    }},
    {{
        {" across the chest, steel bites through to the bone!\n"
         "The wound detonates in plasma.\n"
         "It screams a prayer through foaming lips.\n"
         "Bone and blood spray across the ground.\n"},
        {" in the thigh, steel rips through robe and tattooed skin!\n"
         "The black hand on its chest splits open.\n"
         "It reels back, laughing through the blood.\n"},
        {" in the gut, steel tears through muscle and organs!\n"
         "The wound detonates in plasma.\n"
         "It gurgles a hymn through bloodied teeth.\n"
         "It collapses, screaming in rapture.\n"},
        {" through the ribs, the quarrel shatters bone and tears flesh!\n"
         "Blood and bile soak the ground.\n"
         "It prays in broken gasps.\n"
         "It collapses, screaming in rapture.\n"},
        cultist_quarrel_cell_2_5,
        {" dead-center, the body detonates in plasma!\n"
         "Flesh scatters in burning chunks.\n"
         "Only charred bones remain.\n"},
    }},
    {{
        {" in the arm, the quarrel punches through with a wet crunch!\n"
         "Flesh chars black in a molten trench.\n"
         "It laughs, clutching the protruding bolt.\n"
         "The black hand on its chest splits open.\n"},
        {" across the shoulder, the bolt tears a ragged channel in flesh!\n"
         "Blood pours from the wound in thick streams.\n"
         "It whispers thanks to its dark master.\n"
         "It drops to its knees in a spreading pool.\n"},
        cultist_quarrel_cell_3_3,
        cultist_quarrel_cell_3_4,
        cultist_quarrel_cell_3_5,
        {" dead-center through the chest, the bolt punches clean through!\n"
         "It falls forward, lifeless, into its own spreading pool.\n"},
    }},
    {{
        {" in the chest, the bolt slams deep into muscle!\n"
         "Blood sprays over its ritual tattoos.\n"
         "It chants louder, eyes blazing with rapture.\n"
         "Blood pours from the wound in thick streams.\n"},
        {" across the ribs, the quarrel cracks bone with a sharp snap!\n"
         "Bone and blood spray across the ground.\n"
         "Hands claw at the wound in ecstasy.\n"},
        {" in the stomach, the bolt rips deep and bursts out the back!\n"
         "Blood pools beneath its trembling form.\n"
         "It laughs wetly.\n"
         "Blood pumps in rhythmic jets from the wound.\n"},
        {" through the arm, the bolt punches a ragged hole clean through!\n"
         "It collapses, screaming in rapture.\n"
         "It prays in broken gasps.\n"},
        {" through the mouth, the quarrel tears through flesh and bone!\n"
         "It dies thrashing blindly.\n"},
        {" through the forehead, the quarrel bursts out its back!\n"
         "Only a twitching corpse remains.\n"
         "Blood leaks from its mask.\n"},
    }},
    {{
        {" in the thigh, steel bites through to the bone!\n"
         "Blood pours down the torn robe.\n"
         "It screams a prayer through foaming lips.\n"
         "Bone and blood spray across the ground.\n"},
        {" across the collarbone, steel rips robe and tattooed skin!\n"
         "The black hand on its chest splits open.\n"
         "It reels back, laughing through the blood.\n"
         "Blood pools beneath its trembling form.\n"},
        {" in the side, steel tears through muscle and organs!\n"
         "It drops to its knees in a spreading pool.\n"
         "It gurgles a hymn through bloodied teeth.\n"},
        {" deep into the gut, the quarrel shatters bone, tearing flesh!\n"
         "Blood and bile soak the ground.\n"
         "It crawls forward, still chanting.\n"
         "It collapses, screaming in rapture.\n"},
        {" through the throat, steel punches straight through its skull!\n"
         "Blood sprays in a crimson mist.\n"
         "It freezes mid-scream, then drops dead.\n"},
        {" in the skull, the quarrel punches through bone and brain!\n"
         "It drops instantly drops dead.\n"
         "Blood leaks from nose and ears.\n"},
    }},
    {{
        {" across the chest, the quarrel punches through robe and flesh!\n"
         "Blood erupts in a crimson geyser, soaking its robes.\n"
         "It laughs, clutching the protruding bolt.\n"
         "The black hand on its chest splits open.\n"},
        {" in the shoulder, the bolt tears a ragged channel in the flesh!\n"
         "Blood pours from the wound in thick streams.\n"
         "It whispers thanks to its dark master.\n"},
        {" across the ribs, the quarrel punches a fist-sized hole in it!\n"
         "Organs spill in steaming ropes of gore.\n"
         "It claws at the bolt, still praying.\n"
         "Blood and bile soak the ground.\n"},
        {" through the belly, the bolt tears out the back, spilling guts!\n"
         "Blood pumps in rhythmic jets from the wound.\n"},
        cultist_quarrel_cell_2_5,
        {" dead-center through the heart, the bolt bursts out in gore!\n"
         "It falls forward, lifeless, into its own spreading pool.\n"
         "Only a twitching corpse remains.\n"},
    }},
    {{
        {" in the thigh, the bolt slams deep into muscle!\n"
         "Blood sprays over its ritual tattoos.\n"
         "It chants louder, eyes blazing with rapture.\n"
         "Blood pours from the wound in thick streams.\n"},
        {" across the back, steel rips through robe and tattooed skin!\n"
         "Blood pours from the wound in thick streams.\n"
         "It reels back, laughing through the blood.\n"
         "It drops to its knees in a spreading pool.\n"},
        cultist_quarrel_cell_7_3,
        cultist_quarrel_cell_7_4,
        cultist_quarrel_cell_7_5,
        {" through the heart, the quarrel bursts out its back!\n"
         "Only a twitching corpse remains.\n"},
    }},
}};

}  // namespace

// The family is given by record_of, as in the other cultist tables, though the key also ends in
// "cultists"; changing one does not change the other, so a copy for another family needs both
// edited, along with the cells. The order of the last two arguments matters as well: the store
// comes before the array. The text is fixed at compile time, shared cells included, so rewording
// one of those in its header takes effect here once this file is rebuilt, and it reaches every
// other table that uses the same cell.
extern constexpr NarrationTable cultist_quarrel{"quarrel_attack_messages_cultists", Attack::quarrel,
                                                record_of(CreatureFamily::cultist), VariantStore::hit_message_variant,
                                                cells};
// The shared cells make this check depend on a header as well as on this file: an edit there
// causes the table to be built and tested again, so the build may stop here although nothing in
// this file was touched. Look at the shared cells too when that happens. A swap of two bands
// within a row keeps the types and the counts the same, so the compiler accepts it; the order from
// light wound to death has to be kept by hand. In row 0, for example, the lifeless corpse must
// stay last, after the blinded cultist who still thrashes.
static_assert(catalogued(cultist_quarrel));
