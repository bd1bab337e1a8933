// The narration of arrows against the humanoids: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Holds the text for arrow hits on humanoids as constant data, and publishes it as one table. The
// rows are variants, and the six cells within a row run from a first wound to a killing shot, so
// the position of a cell carries its meaning and no label backs it up. The array stays private to
// this source file and is reached through humanoid_arrow, which ties it to an attack, a creature
// record and a variant store. A compile-time check on that table closes the file, so a rejected
// edit to the text stops the build rather than a fight.
constexpr std::array<Variant, 8> cells{{
    {{
        {", arrow thuds firmly into the chest – your weapon pierces flesh with a wet crunching sound!\n"
         "Blood wells rapidly around the shaft, soaking armour and clothing in dark crimson.\n"
         "It staggers backwards snarling, clutching the protruding arrow tightly.\n"},
        {", shaft punches deep through ribs – lungs whistle wetly with escaping blood!\n"
         "Crimson froth bubbles at the mouth as ragged breaths grow increasingly laboured.\n"
         "It reels coughing violently, strength fading quickly from the internal wound.\n"},
        {", arrow embeds deeply in the gut – intestines rupture in a chaos of bloody gore!\n"
         "Steaming organs spill outward as it clutches the smoking, gaping crater.\n"
         "It drops to its knees howling in excruciating abdominal agony.\n"},
        {", shaft severs a major artery in the thigh – blood jets rhythmically with heartbeat!\n"
         "The leg buckles instantly as crimson pools rapidly beneath the collapsing form.\n"
         "It clutches the spurting ruin desperately, face pale with shock.\n"},
        {", arrow pierces the eye straight into the brain – jelly bursts in bloody spray!\n"
         "It convulses wildly roaring in blind terror, hands clawing ruined socket.\n"
         "Vision gone, panic surges through remaining moments.\n"},
        {", final arrow strikes dead-centre through the heart – blood erupts in massive geyser!\n"
         "It falls forward lifeless into the spreading crimson pool beneath.\n"
         "The twitching corpse lies still at last.\n"},
    }},
    {{
        {", arrow grazes shoulder – flesh tears open with a spray of warm blood!\n"
         "Warm blood runs down beneath the armour.\n"
         "It staggers backwards snarling, clutching the arrow.\n"},
        {", shaft embeds firmly in upper arm – blood spurts around it!\n"
         "Crimson froth bubbles at the mouth as breaths grow laboured.\n"
         "It stumbles, gasping.\n"},
        {", arrow punches through side – organs tear in a spray of gore!\n"
         "Blood and gore spatter the ground.\n"
         "It drops to its knees howling.\n"},
        {", shaft ruptures kidney deeply – steel tears through vital organs!\n"
         "The body buckles as crimson pools rapidly beneath.\n"
         "It sways, barely standing.\n"},
        {", arrow severs neck artery cleanly – blood jets in a burst!\n"
         "It convulses, choking on blood.\n"
         "Its last strength ebbs as it staggers.\n"},
        {", skull pierced cleanly through temple – it dies where it stands!\n"
         "It falls forward lifeless into the spreading pool.\n"
         "It does not rise again.\n"},
    }},
    {{
        {", arrow strikes thigh shallowly – the point lodges in muscle!\n"
         "Blood wells around the shaft, soaking armour and clothing.\n"
         "It snarls and snaps the shaft short.\n"},
        {", shaft embeds deep in calf – steel grinds against bone!\n"
         "Blood soaks its clothing in a spreading stain.\n"
         "It reels coughing, strength fading.\n"},
        {", arrow pierces chest side – it buries itself to the fletching!\n"
         "Blood spills in thick gouts as it clutches the wound.\n"
         "It doubles over in agony.\n"},
        {", shaft carves gut open wide – blood pours in a dark torrent!\n"
         "Blood drains from its face as it pools beneath.\n"
         "It clutches the wound desperately, face pale.\n"},
        {", arrow bursts both eyes simultaneously – blood floods the face!\n"
         "Blood pours down its chest in a steady flood.\n"
         "It sways blindly, moments from collapse.\n"},
        {", heart transfixed fatally by arrow – life leaves it at once!\n"
         "The body crumples, blood pooling beneath.\n"
         "The corpse lies still at last.\n"},
    }},
    {{
        {", arrow sinks into upper arm – warm blood sprays from the wound!\n"
         "Warm blood runs down beneath the armour.\n"
         "It staggers backwards snarling, clutching the arrow.\n"},
        {", shaft tears through the collarbone – bone snaps wetly!\n"
         "Crimson froth bubbles at the mouth as breaths grow laboured.\n"
         "It stumbles, gasping.\n"},
        {", arrow punches into the belly – blood gushes from the deep wound!\n"
         "Blood and gore spatter the ground.\n"
         "It drops to its knees howling.\n"},
        {", shaft splits the hip bone – blood jets with each heartbeat!\n"
         "The body buckles as crimson pools rapidly beneath.\n"
         "It sways, barely standing.\n"},
        {", arrow tears open the throat – blood sprays in a gurgling rush!\n"
         "It convulses, choking on blood.\n"
         "Its last strength ebbs as it staggers.\n"},
        {", final arrow sinks into the heart – blood erupts in a geyser!\n"
         "It falls forward lifeless into the spreading pool.\n"
         "It does not rise again.\n"},
    }},
    {{
        {", arrow nicks the forearm – steel bites through clothing and skin!\n"
         "Blood wells around the shaft, soaking armour and clothing.\n"
         "It snarls and snaps the shaft short.\n"},
        {", shaft embeds deep in the thigh – blood spurts around the shaft!\n"
         "Blood soaks its clothing in a spreading stain.\n"
         "It reels coughing, strength fading.\n"},
        {", arrow drives between the ribs – organs tear in a spray of gore!\n"
         "Blood spills in thick gouts as it clutches the wound.\n"
         "It doubles over in agony.\n"},
        {", shaft rips through the liver – steel tears through vital organs!\n"
         "Blood drains from its face as it pools beneath.\n"
         "It clutches the wound desperately, face pale.\n"},
        {", arrow shatters the jaw – bone shatters in a bloody burst!\n"
         "Blood pours down its chest in a steady flood.\n"
         "It sways blindly, moments from collapse.\n"},
        {", skull split by arrow through the eye – it dies in a red spray!\n"
         "The body crumples, blood pooling beneath.\n"
         "The corpse lies still at last.\n"},
    }},
    {{
        {", arrow glances across the ribs – the point lodges in muscle!\n"
         "Warm blood runs down beneath the armour.\n"
         "It staggers backwards snarling, clutching the arrow.\n"},
        {", shaft punches into the shoulder blade – steel grinds on bone!\n"
         "Crimson froth bubbles at the mouth as breaths grow laboured.\n"
         "It stumbles, gasping.\n"},
        {", arrow tears into the lung – the shaft sinks to the fletching!\n"
         "Blood and gore spatter the ground.\n"
         "It drops to its knees howling.\n"},
        {", shaft severs the spine low – blood pours in a dark torrent!\n"
         "The body buckles as crimson pools rapidly beneath.\n"
         "It sways, barely standing.\n"},
        {", arrow pierces the throat cleanly – blood floods from the wound!\n"
         "It convulses, choking on blood.\n"
         "Its last strength ebbs as it staggers.\n"},
        {", heart burst by arrow dead-centre – life leaves it in an instant!\n"
         "It falls forward lifeless into the spreading pool.\n"
         "It does not rise again.\n"},
    }},
    {{
        {"The arrow slams into the upper chest, ripping muscle and cartilage as it drives deep.\n",
         "Hot blood seeps through torn flesh, soaking cloth and skin in spreading crimson.\n",
         "The creature snarls loudly, shock and pain flashing across its twisted features.\n"},
        {"The shaft smashes into its ribs, cracking bone with a snap.\n", "The joint gives way beneath it.\n",
         "It stumbles, barely keeping its feet.\n"},
        {"The arrow tears into the abdomen, spilling blood in thick gouts.\n",
         "Blood pours in a steady stream to the ground.\n", "It staggers, clutching the wound.\n"},
        {"The shaft slices through a major artery, tearing it open.\n", "Blood pools quickly beneath it.\n",
         "It sways, face pale with shock.\n"},
        {"The arrow destroys one eye completely, bursting the socket.\n", "Blood streams down its face and neck.\n",
         "It totters on the edge of collapse.\n"},
        {"The arrow punches through the heart, detonating it in a catastrophic burst of blood.\n",
         "The body stiffens once, then collapses lifelessly as all strength leaves it.\n",
         "A widening pool of dark red spreads beneath the corpse, steaming in the cold air.\n"},
    }},
    {{
        {"The arrow buries itself deep in the leg muscle, tearing skin.\n", "Blood darkens its clothing.\n",
         "The creature snarls loudly, pain flashing across its face.\n"},
        {"The shaft smashes into the knee joint, splintering the kneecap.\n",
         "Blood spurts around the quivering shaft.\n", "It screams and staggers.\n"},
        {"The arrow slices through the thigh artery, burying itself deep.\n", "Blood and bile spill from the wound.\n",
         "It doubles over in agony.\n"},
        {"The shaft punches into the heart, tearing the life out of it.\n",
         "Blood jets from the wound with every heartbeat.\n", "It sinks to its knees.\n"},
        {"The arrow gouges deep into the side of the neck, severing veins.\n", "Blood gushes from the ruined wound.\n",
         "It reels blindly, barely standing.\n"},
        {"The skull splits apart under the impact, scattering brain.\n",
         "The body stiffens once, then collapses lifelessly.\n", "It lies still in its own blood.\n"},
    }},
}};

}  // namespace

// A constexpr variable at namespace scope has internal linkage by default, and extern lets other
// source files link to this table while cells stays hidden in the unnamed namespace. The attack
// and the family are stated here and not in the rows, so moving the rows to another table carries
// neither along. The variant store is hit_message_variant, whereas the humanoid blaster table
// names hit_variant_roll, so a declaration copied between the two needs this argument checked. The
// array's size must follow the rows: a ninth row under a size of 8 does not compile, while a size
// of 9 with eight rows leaves the last to be filled from empty braces.
extern constexpr NarrationTable humanoid_arrow{"arrow_attack_messages_humanoids", Attack::arrow,
                                               record_of(CreatureFamily::humanoid), VariantStore::hit_message_variant,
                                               cells};
// Evaluated by the compiler, so a false result stops the build and the check costs nothing at run
// time. It works only while the table and the cells behind it remain constant expressions: text
// assembled at run time could not be used here. It has to follow the definition, since the
// compiler needs the table's value and not just its name.
static_assert(catalogued(humanoid_arrow));
