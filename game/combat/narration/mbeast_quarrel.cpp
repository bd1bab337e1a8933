// The narration of crossbow quarrels against the monstrous beasts: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"
#include "combat/narration/shared_cells.h"

namespace {

// Supplies the text for a crossbow quarrel that strikes a beast, in a constant table read by drawn
// variant and then by health band. Cells come from three places: most are written in the rows, one
// is a named constant of this file that several rows repeat, and a few are taken from
// shared_cells.h. All of them end up in the same array, so the reader of the table sees no
// difference between a shared cell and one written in place. The finished table is tied to the
// beasts' health record and tested at compile time.
constexpr Cell variant_2_band_6{
    " dead-center, the quarrel drives home with a final crunch!\n"
    "It falls forward, lifeless, into its own spreading pool.\n"};

// Adjacent string literals are joined by the compiler, so a cell of two, three or four source
// lines is still a single piece of text with line breaks inside it. A comma between two of the
// literals would turn them into separate pieces, as in the melee table. Cells differ in length
// from one printed line to four, so nothing that prints them may count on a fixed number of lines.
constexpr std::array<Variant, 8> cells{{
    {{
        {" dead-center in the chest, the quarrel punches through hide with a sickening crunch!\n"
         "Thick blood erupts in a steaming crimson geyser, soaking fur instantly.\n"
         "Ribs crack open like kindling; lungs fill with blood.\n"
         "The beast roars, staggering as the shaft quivers in its chest.\n"},
        {" across the face, the bolt tears a ragged canyon from snout to eye!\n"
         "Fangs shatter, one eye bursts in a spray of fluid and blood.\n"
         "It reels back, roaring in primal agony, blood pouring down its muzzle.\n"
         "The beast thrashes, half its face a smoking ruin.\n"},
        {" in the gut, the quarrel carves a fist-sized hole clean through!\n"
         "Organs spill in steaming ropes of gore, blood flooding the ground.\n"
         "It drops to its knees, clawing at the protruding shaft.\n"
         "The beast howls as blood pools beneath its trembling form.\n"},
        {" through the foreleg, the limb explodes in a spray of bone and meat!\n"
         "The severed stump pumps blood in rhythmic jets.\n"
         "It collapses, howling as the wound gushes crimson.\n"
         "The beast drags itself forward on three legs.\n"},
        {" across both eyes, they burst in twin explosions of fluid and blood!\n"
         "It thrashes blindly, roaring in absolute terror.\n"
         "Blood and vitreous humor drip from empty sockets.\n"},
        {" dead-center through the heart, blood gushes in a final torrent!\n"
         "It falls forward, lifeless, into its own spreading pool.\n"
         "The quarrel stands proud from its back.\n"},
    }},
    {{
        {" in the neck, the bolt sinks deep into muscle!\n"
         "Thick blood erupts, soaking fur instantly.\n"
         "It snarls, shaking the bolt.\n"
         "Blood pools beneath its trembling form.\n"},
        {" across the shoulder, the quarrel cracks bone with a sharp snap!\n"
         "Bone splinters in a spray of blood.\n"
         "It reels back, roaring in primal agony.\n"
         "The shaft quivers with every breath.\n"},
        {" in the ribs, the bolt shatters bone in a spray of blood!\n"
         "Organs spill in steaming ropes of gore.\n"
         "The beast howls in torment.\n"
         "Blood pools beneath its trembling form.\n"},
        {" deep into the belly, the quarrel punches a ragged hole through!\n"
         "Blood gushes crimson.\n"
         "It collapses, howling.\n"},
        {" through the skull, the quarrel shatters the skull!\n"
         "The severed stump pumps blood in rhythmic jets.\n"
         "It dies thrashing blindly.\n"},
        {" dead-center through the heart, the bolt strikes the heart!\n"
         "It falls forward, lifeless, into its own spreading pool.\n"
         "The quarrel stands proud from its back.\n"},
    }},
    {{
        {" across the haunches, the quarrel bites through scales to bone!\n"
         "Blood streams down its hide.\n"
         "The beast roars, staggering as the shaft quivers.\n"
         "The shaft quivers with every breath.\n"},
        {" in the side, the bolt rips through sinew!\n"
         "Blood pours in thick sheets.\n"
         "The beast thrashes, snapping at the air.\n"
         "Blood pools beneath its trembling form.\n"},
        {" across the back, the quarrel tears through membrane and flesh!\n"
         "Blood floods the ground.\n"
         "It drops to its knees, clawing at the shaft.\n"
         "The shaft quivers with every breath.\n"},
        {" deep into the gut, the bolt bursts out the far side!\n"
         "The severed stump pumps blood in rhythmic jets.\n"
         "The beast drags itself forward.\n"
         "Blood pools beneath its trembling form.\n"},
        {" through the eye, the bolt tears through bone and brain!\n"
         "Blood gushes crimson.\n"},
        variant_2_band_6,
    }},
    {{
        {" in the foreleg, the quarrel punches through hide with a crunch!\n"
         "Thick blood erupts, soaking fur instantly.\n"
         "It snarls, shaking the bolt.\n"
         "Blood pools beneath its trembling form.\n"},
        {" across the back, the bolt tears a ragged gash through hide!\n"
         "Bone splinters in a spray of blood.\n"
         "It reels back, roaring in primal agony.\n"},
        cultist_quarrel_cell_3_3,
        cultist_quarrel_cell_3_4,
        {" across the face, the bolt punches into the brain!\n"
         "The severed stump pumps blood in rhythmic jets.\n"
         "It drops dead.\n"},
        variant_2_band_6,
    }},
    {{
        {" across the chest, the bolt sinks deep into muscle!\n"
         "Blood streams down its hide.\n"
         "The beast roars, staggering as the shaft quivers.\n"
         "The shaft quivers with every breath.\n"},
        {" in the flank, the quarrel cracks bone with a sharp snap!\n"
         "Blood pours in thick sheets.\n"
         "The beast thrashes, snapping at the air.\n"
         "Blood pools beneath its trembling form.\n"},
        {" through the wing, the bolt shatters bone in a spray of blood!\n"
         "Blood floods the ground.\n"
         "It drops to its knees, clawing at the shaft.\n"
         "The shaft quivers with every breath.\n"},
        {" deep into the belly, the quarrel punches a ragged hole through!\n"
         "The severed stump pumps blood in rhythmic jets.\n"
         "The beast drags itself forward.\n"},
        {" through the eye, the quarrel shatters the skull!\n"
         "Blood gushes crimson.\n"},
        {" dead-center, the bolt strikes the heart!\n"
         "It falls forward, lifeless, into its own spreading pool.\n"},
    }},
    {{
        {" in the foreleg, the quarrel bites through scales to the bone!\n"
         "Thick blood erupts, soaking fur instantly.\n"
         "It snarls, shaking the bolt.\n"
         "Blood pools beneath its trembling form.\n"},
        {" across the lower back, quarrel carves deep, severing muscle!\n"
         "Blood pours in a thick sheet, steaming sheet.\n"
         "Legs go limp instantly; it crawls forward on forelegs.\n"
         "The beast roars in terror as paralysis sets in.\n"},
        {" in the chest, the quarrel tears through membrane and flesh!\n"
         "Organs spill in steaming ropes of gore.\n"
         "The beast howls in torment.\n"
         "Blood pools beneath its trembling form.\n"},
        {" through the gut, the bolt bursts out the far side!\n"
         "Blood gushes crimson.\n"
         "It collapses, howling.\n"
         "The shaft quivers with every breath.\n"},
        {" through the throat, the bolt tears through bone and brain!\n"
         "The severed stump pumps blood in rhythmic jets.\n"
         "It dies thrashing blindly.\n"},
        {" dead-center, the quarrel drives home with a final crunch!\n"
         "It falls forward, lifeless, into its own spreading pool.\n"
         "The quarrel stands proud from its back.\n"},
    }},
    {{
        {" across the chest, the quarrel punches through hide, crunching!\n"
         "Blood streams down its hide.\n"
         "The beast roars, staggering as the shaft quivers.\n"
         "The shaft quivers with every breath.\n"},
        {" in the shoulder, the bolt tears a ragged gash through hide!\n"
         "Blood pours in thick sheets.\n"
         "The beast thrashes, snapping at the air.\n"},
        {" across the ribs, the quarrel carves a deep hole clean through!\n"
         "Blood floods the ground.\n"
         "It drops to its knees, clawing at the shaft.\n"},
        {" deep into the side, the bolt tears through its innards!\n"
         "The severed stump pumps blood in rhythmic jets.\n"},
        {" through the eye, the bolt punches into the brain!\n"
         "Blood gushes crimson.\n"},
        variant_2_band_6,
    }},
    {{
        {" in the thigh, the bolt sinks deep into muscle!\n"
         "Thick blood erupts, soaking fur instantly.\n"
         "It snarls, shaking the bolt.\n"
         "Blood pools beneath its trembling form.\n"},
        {" across the back, the quarrel cracks bone with a sharp snap!\n"
         "Bone splinters in a spray of blood.\n"
         "It reels back, roaring in primal agony.\n"
         "The shaft quivers with every breath.\n"},
        cultist_quarrel_cell_7_3,
        cultist_quarrel_cell_7_4,
        cultist_quarrel_cell_7_5,
        variant_2_band_6,
    }},
}};

}  // namespace

// Attack::quarrel sets this table apart from the other tables on the same beast record, and the
// label differs for each of them too. The variant is kept in hit_message_variant, the slot the
// shadow and wind tables also name, so a draw for one of the three replaces what another left
// there. Code that wants the variant of a quarrel hit has to read it before the next draw into
// that slot. The eight rows give kept values from 0 to 7, the same range as in the other two
// tables. External linkage comes from extern, since constexpr alone would keep the table local to
// this file.
extern constexpr NarrationTable mbeast_quarrel{"quarrel_attack_messages_mbeasts", Attack::quarrel,
                                               record_of(CreatureFamily::mbeast), VariantStore::hit_message_variant,
                                               cells};
// Shared cells take part in this test as well: they must be constants whose values the compiler
// can see here, so a cell that is merely declared in a header and defined elsewhere would not do
// for the constexpr array.
static_assert(catalogued(mbeast_quarrel));
