// The narration of crossbow quarrels against the humanoids: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the texts for crossbow hits on humanoids in the same arrangement as the melee
// narration: a private grid of constant strings, a public table that binds the grid to its attack,
// creature record and variant store, and a compile-time check on the result. A text is found in
// two steps, first the variant and then the entry for the target's condition. Nothing here changes
// at run time, so callers share the table without any set-up call. The grid must come before the
// table that takes it, and the table before the check that reads it.
constexpr std::array<Variant, 8> cells{{
    {{
        {" in the upper arm, the quarrel slams deep into muscle!\n"
         "Blood sprays outward as the limb jerks violently.\n"
         "The limb trembles as pain flares.\n"},
        {" in the shoulder, the quarrel tears a deep gash through the thigh!\n"
         "Blood pours freely as breathing grows strained.\n"
         "It clutches the wound, staggering sideways.\n"
         "It wheezes, clutching its chest.\n"},
        {" through the lung, the quarrel rips through lung tissue!\n"
         "Blood foams from mouth and wound.\n"
         "It wheezes, clutching its chest.\n"},
        {" deep into the abdomen, organs rupture in steaming coils!\n"
         "Blood and bile soak the ground beneath.\n"
         "Shock overwhelms coordination.\n"
         "It thrashes, barely standing.\n"},
        {" into the face, the quarrel shatters bone and destroys one eye!\n"
         "Blood and fluid stream freely as it reels, screaming.\n"
         "It thrashes, barely standing.\n"},
        {" dead-center through the heart, blood erupts violently outward!\n"
         "It crumples to the ground, dead.\n"
         "The quarrel remains embedded as the scene falls silent.\n"},
    }},
    {{
        {" in the thigh, the bolt punches through leather and flesh!\n"
         "Blood soaks its clothing.\n"
         "It grits its teeth, forcing itself to stand.\n"
         "It grunts in pain.\n"},
        {" across the ribs, your weapon cuts a bloody channel through flesh!\n"
         "Flesh splits open beneath torn armour.\n"
         "It grunts in pain.\n"},
        {" into the lower chest, the bolt punches deep and cracks bone!\n"
         "Each breath becomes a choking effort.\n"
         "Its stance grows unsteady.\n"
         "It struggles to hold itself together.\n"},
        {" through the belly, the bolt tears a ragged hole straight through!\n"
         "It collapses to its knees, shaking.\n"
         "It struggles to hold itself together.\n"},
        {" into the throat, the bolt tears through flesh and bone!\n"
         "Blood gushes as it staggers backward.\n"
         "Vision is lost as panic and pain take over.\n"},
        {" into the skull, the bolt punches straight through!\n"
         "The body collapses instantly, lifeless and unmoving.\n"
         "Blood spreads around the still body.\n"},
    }},
    {{
        {" in the shoulder, the quarrel bites through armour with a crunch!\n"
         "Blood sprays outward as the limb jerks violently.\n"},
        {" across the thigh, your weapon rips through clothing and skin!\n"
         "Blood pours freely as breathing grows strained.\n"},
        {" into the side, the quarrel tears through muscle and organs!\n"
         "Blood foams from mouth and wound.\n"},
        {" through the gut, the quarrel bursts out the back!\n"
         "Blood and bile soak the ground beneath.\n"},
        {" into the face, the quarrel punches through bone!\n"
         "Blood and fluid stream freely as it reels, screaming.\n"},
        {" dead-center through the torso, the quarrel punches clean through!\n"
         "It crumples to the ground, dead.\n"},
    }},
    {{
        {" in the calf, the quarrel slams deep into muscle!\n"
         "Blood soaks its clothing.\n"},
        {" across the back, your weapon tears a deep gash along the spine!\n"
         "Flesh splits open beneath torn armour.\n"},
        {" into the chest, the quarrel rips through lung tissue!\n"
         "Each breath becomes a choking effort.\n"},
        {" through the abdomen, organs rupture and spill in steaming coils!\n"
         "It collapses to its knees, shaking.\n"},
        {" into the head, the quarrel shatters bone and destroys one eye!\n"
         "Blood gushes as it staggers backward.\n"},
        {" dead-center, blood erupts violently outward!\n"
         "The body collapses instantly, lifeless and unmoving.\n"},
    }},
    {{
        {" in the shoulder, the quarrel slams deep into muscle with a heavy thud!\n"
         "Blood sprays outward as the limb jerks violently from the impact.\n"
         "The arm trembles uncontrollably as pain flares sharply.\n"
         "It grits its teeth, forcing itself to remain standing.\n"},
        {" across the ribs, your weapon carves a deep channel along the torso!\n"
         "Flesh splits open, ribs briefly visible beneath torn skin.\n"
         "Blood pours freely as breathing becomes strained and painful.\n"
         "It clutches the wound, staggering sideways.\n"},
        {" into the lower chest, the quarrel rips through lung tissue!\n"
         "Blood foams from mouth and wound as air struggles to escape.\n"
         "Each breath becomes a labored, choking effort.\n"
         "Its stance grows unsteady.\n"},
        {" through the belly, organs rupture and spill in steaming coils!\n"
         "It collapses to its knees, hands shaking as it tries to hold itself together.\n"
         "Blood and bile soak the ground beneath.\n"
         "Shock overwhelms coordination.\n"},
        {" into the face, the quarrel shatters bone and destroys one eye!\n"
         "Blood and fluid stream freely as it reels backward, screaming.\n"
         "Vision is lost as panic and pain take over.\n"},
        {" dead-center through the heart, blood erupts violently outward!\n"
         "The body collapses instantly, lifeless and unmoving.\n"
         "The quarrel remains embedded as the scene falls silent.\n"},
    }},
    {{
        {" in the thigh, the quarrel bites through armour with a crunch!\n"
         "Blood soaks its clothing.\n"
         "It grits its teeth, forcing itself to stand.\n"
         "It grunts in pain.\n"},
        {" across the back, your weapon rips through clothing and skin!\n"
         "Flesh splits open beneath torn armour.\n"
         "It grunts in pain.\n"},
        {" into the side, the quarrel tears through muscle and organs!\n"
         "Each breath becomes a choking effort.\n"
         "Its stance grows unsteady.\n"
         "It struggles to hold itself together.\n"},
        {" through the gut, the quarrel bursts out the back!\n"
         "It collapses to its knees, shaking.\n"
         "It struggles to hold itself together.\n"},
        {" into the throat, the quarrel punches through bone!\n"
         "Blood gushes as it staggers backward.\n"
         "Vision is lost as panic and pain take over.\n"},
        {" dead-center through the heart, the final quarrel drives home!\n"
         "The body collapses instantly, lifeless and unmoving.\n"
         "Blood spreads around the still body.\n"},
    }},
    {{
        {" in the upper chest, the quarrel slams deep into muscle!\n"
         "Blood sprays outward as the limb jerks violently.\n"
         "The limb trembles as pain flares.\n"},
        {" across the ribs, your weapon tears a deep gash along the side of the torso!\n"
         "Blood pours freely as breathing grows strained.\n"
         "It clutches the wound, staggering sideways.\n"
         "It wheezes, clutching its chest.\n"},
        {" into the lung, the quarrel rips through lung tissue!\n"
         "Blood foams from mouth and wound.\n"
         "It wheezes, clutching its chest.\n"},
        {" through the lower torso, organs rupture in steaming coils!\n"
         "Blood and bile soak the ground beneath.\n"
         "Shock overwhelms coordination.\n"
         "It thrashes, barely standing.\n"},
        {" into the face, the bolt tears through flesh and bone!\n"
         "Blood and fluid stream freely as it reels, screaming.\n"
         "Vision is lost as panic and pain take over.\n"},
        {" dead-center through the heart, the final quarrel drives home!\n"
         "The body collapses instantly, lifeless and unmoving.\n"
         "The quarrel remains embedded as the scene falls silent.\n"},
    }},
    {{
        {" in the calf, the bolt punches through leather and flesh!\n"
         "Blood soaks its clothing.\n"
         "It grits its teeth, forcing itself to stand.\n"
         "It grunts in pain.\n"},
        {" across the lower back, your weapon carves a bloody channel!\n"
         "Flesh splits open beneath torn armour.\n"
         "It grunts in pain.\n"},
        {" into the lower chest, the bolt punches deep and cracks bone!\n"
         "Blood foams from mouth and wound.\n"
         "It wheezes, clutching its chest.\n"
         "It struggles to hold itself together.\n"},
        {" through the belly, the quarrel bursts out the back!\n"
         "It collapses to its knees, shaking.\n"
         "Shock overwhelms coordination.\n"},
        {" into the throat, the quarrel punches through bone!\n"
         "Blood gushes as it staggers backward.\n"
         "It thrashes, barely standing.\n"},
        {" dead-center through the heart, the bolt punches straight through!\n"
         "The body collapses instantly, lifeless and unmoving.\n"
         "Blood spreads around the still body.\n"},
    }},
}};

}  // namespace

// This definition joins the pieces that belong together: the key string, Attack::quarrel, the
// record looked up for the humanoid family, the store for the variant, and the grid. The record is
// obtained through record_of from the enumerator, so no record number is repeated here, and the
// call must be usable in a constant expression because the table is constexpr. The store is
// hit_message_variant, the same as in the shadow table but not the same as in the melee one. The
// grid is passed as a whole, with no separate count beside it that would need updating when a
// variant is added.
extern constexpr NarrationTable humanoid_quarrel{"quarrel_attack_messages_humanoids", Attack::quarrel,
                                                 record_of(CreatureFamily::humanoid), VariantStore::hit_message_variant,
                                                 cells};
// The assertion tests this one table; the melee and shadow tables have their own, so a failure
// points straight to the file at fault. Since it is evaluated by the compiler, a table that
// catalogued refuses never reaches a running game. Both catalogued and the table's initializer
// have to stay usable in constant expressions: adding something to either that can only be worked
// out at run time would break the build at this point. A new narration file in this style needs
// its own line like this, because this one says nothing about other tables.
static_assert(catalogued(humanoid_quarrel));
