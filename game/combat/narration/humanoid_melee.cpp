// The narration of melee blows against the humanoids: 9 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the wound texts for melee hits on humanoids and publishes them as one constant table.
// The texts form a two-level grid: the outer step picks a telling, the inner step picks how badly
// hurt the target is. The grid is private to this file, and the NarrationTable below binds it to
// the melee attack, the humanoid record and a variant store, which makes it usable from outside. A
// compile-time check on that table closes the chain. Everything here is constant, so the order
// that counts is that of the source: grid, then table, then check.
constexpr std::array<Variant, 9> cells{{
    {{
        {" across the upper arm, your weapon bites deep into muscle and sinew.\n"
         "Blood spills freely, splashing the ground in thick drops.\n"
         "The limb jerks violently as it howls in sudden pain.\n"},
        {" into the shoulder, the blow crunches through muscle and clips bone.\n"
         "Blood pours down its chest as the arm hangs weak and trembling.\n"
         "It staggers, teeth bared in a raw scream.\n"},
        {" across the chest, the strike tears flesh and cracks ribs beneath.\n"
         "Breath explodes from its lungs in a bloody cough.\n"
         "It drops to one knee, clutching the ruined torso.\n"},
        {" into the lower belly, the blade sinks deep with a wet impact.\n"
         "Blood floods between its fingers as it folds forward in shock.\n"
         "It sways unsteadily, barely upright.\n"},
        {" across the face, steel tears skin and shatters bone.\n"
         "Blood blinds it instantly as it reels, screaming and flailing.\n"
         "It stumbles, barely conscious.\n"},
        {" straight through the heart, the blade punches out its back.\n"
         "Blood erupts violently as its body locks in place.\n"
         "It collapses lifeless into its own spreading pool.\n"},
    }},
    {{
        {" deep into the thigh, steel slices through cloth and into muscle.\n"
         "Blood trickles down beneath the armour.\n"
         "It howls in sudden pain and steps back.\n"},
        {" across the neck, steel bites deep into muscle.\n"
         "Blood runs in a steady stream to the ground.\n"
         "It staggers, teeth bared in a raw scream.\n"},
        {" into the gut, the strike tears flesh and cracks bone.\n"
         "Blood and torn cloth spill from the wound.\n"
         "It drops to one knee, clutching the wound.\n"},
        {" through the lower back, the blow cleaves deep into the body.\n"
         "Blood pools rapidly beneath its feet.\n"
         "It sways unsteadily, barely upright.\n"},
        {" across the eyes, your weapon crushes bone with a sickening crack.\n"
         "Blood pours from the ruined wound.\n"
         "It stumbles, barely conscious.\n"},
        {" into the skull, your weapon ends the fight in one brutal stroke.\n"
         "Its weapon drops from limp fingers.\n"
         "It collapses lifeless into its own spreading pool.\n"},
    }},
    {{
        {" across the ribs, the blade opens a shallow gash.\n"
         "Blood spills freely, splashing the ground in thick drops.\n"
         "The limb jerks violently as it snarls.\n"},
        {" into the side, the blow cracks bone beneath the armour.\n"
         "Blood pours down its body as the limb hangs weak.\n"
         "It stumbles sideways, cursing.\n"},
        {" across the torso, steel opens a long, deep wound.\n"
         "Breath explodes from its lungs in a bloody cough.\n"
         "It staggers back, gasping for breath.\n"},
        {" deep into the abdomen, steel drives through armour into the body.\n"
         "Blood floods between its fingers as it folds forward.\n"
         "It sinks to its knees in shock.\n"},
        {" across the spine, the blade splits flesh down to the bone.\n"
         "Blood blinds it instantly as it reels, screaming.\n"
         "It sways on its feet, moments from falling.\n"},
        {" through the chest, the blade punches out its back.\n"
         "Blood erupts violently as its body locks in place.\n"
         "The body crumples lifeless to the ground.\n"},
    }},
    {{
        {" across the forearm, your weapon bites through cloth and skin.\n"
         "A line of blood soaks into its clothing.\n"
         "It grits its teeth and raises its weapon.\n"},
        {" into the elbow, your weapon splits leather and flesh.\n"
         "Blood soaks through armour and cloth.\n"
         "It reels but keeps its footing.\n"},
        {" across the collarbone, the blade cuts through armour and muscle.\n"
         "Blood gushes from the wound in thick pulses.\n"
         "It reels, barely holding its weapon.\n"},
        {" into the neck, your weapon tears through flesh and organs.\n"
         "Blood pours out in a dark torrent.\n"
         "It stumbles, face pale.\n"},
        {" across the jaw, steel tears skin and shatters bone.\n"
         "Blood sprays across the ground in a wide arc.\n"
         "It reels blindly, nearly spent.\n"},
        {" through the throat, the final blow drives deep and true.\n"
         "Blood gushes out in a final torrent.\n"
         "It falls and does not move again.\n"},
    }},
    {{
        {" across the calf, the blow cuts through leather and flesh.\n"
         "Blood trickles down beneath the armour.\n"
         "It howls in sudden pain and steps back.\n"},
        {" into the knee, the blade tears through clothing and skin alike.\n"
         "Blood runs in a steady stream to the ground.\n"
         "It staggers, teeth bared in a raw scream.\n"},
        {" across the hip, your weapon sinks deep with a wet crunch.\n"
         "Blood and torn cloth spill from the wound.\n"
         "It drops to one knee, clutching the wound.\n"},
        {" deep into the groin, the blade sinks deep with a wet impact.\n"
         "Blood pools rapidly beneath its feet.\n"
         "It sways unsteadily, barely upright.\n"},
        {" across the pelvis, the strike rips through flesh and sinew.\n"
         "Blood pours from the ruined wound.\n"
         "It stumbles, barely conscious.\n"},
        {" straight through the spine, steel shatters bone and nerve.\n"
         "Its weapon drops from limp fingers.\n"
         "It collapses lifeless into its own spreading pool.\n"},
    }},
    {{
        {" in the calf, steel slices through the sleeve and into muscle.\n"
         "Blood spills freely, splashing the ground in thick drops.\n"
         "The limb jerks violently as it snarls.\n"},
        {" across the lower back, steel bites deep into muscle.\n"
         "Blood pours down its body as the limb hangs weak.\n"
         "It stumbles sideways, cursing.\n"},
        {" into the ribs, the strike tears flesh and cracks bone.\n"
         "Breath explodes from its lungs in a bloody cough.\n"
         "It staggers back, gasping for breath.\n"},
        {" deep into the flank, the blow cleaves deep into the body.\n"
         "Blood floods between its fingers as it folds forward.\n"
         "It sinks to its knees in shock.\n"},
        {" across the throat, your weapon crushes bone with a wet crack.\n"
         "Blood blinds it instantly as it reels, screaming.\n"
         "It sways on its feet, moments from falling.\n"},
        {" into the base of the skull, one brutal stroke ends the fight.\n"
         "Blood erupts violently as its body locks in place.\n"
         "The body crumples lifeless to the ground.\n"},
    }},
    {{
        {" across the chest, the blade opens a shallow gash.\n"
         "A line of blood soaks into its clothing.\n"
         "It grits its teeth and raises its weapon.\n"},
        {" into the side, the blow cracks bone beneath the armour.\n"
         "Blood soaks through armour and cloth.\n"
         "It reels but keeps its footing.\n"},
        {" across the face, steel opens a long, deep wound.\n"
         "Blood gushes from the wound in thick pulses.\n"
         "It reels, barely holding its weapon.\n"},
        {" deep into the gut, steel punches through armour into the body.\n"
         "Blood pours out in a dark torrent.\n"
         "It stumbles, face pale.\n"},
        {" through the eye socket, the blade splits flesh down to the bone.\n"
         "Blood sprays across the ground in a wide arc.\n"
         "It reels blindly, nearly spent.\n"},
        {" straight into the heart, the blade punches out its back.\n"
         "Blood gushes out in a final torrent.\n"
         "It falls and does not move again.\n"},
    }},
    {{
        {" on the wrist, your weapon bites through cloth and skin.\n"
         "Blood trickles down beneath the armour.\n"
         "Its grip on its weapon falters.\n"
         "It howls in sudden pain and steps back.\n"},
        {" across the forearm, your weapon splits leather and flesh.\n"
         "Blood runs in a steady stream to the ground.\n"
         "It spits blood and curses.\n"
         "It staggers, teeth bared in a raw scream.\n"},
        {" into the thigh, the blade carves through armour and muscle.\n"
         "Blood and torn cloth spill from the wound.\n"
         "Its armour hangs loose and bloodied.\n"
         "It drops to one knee, clutching the wound.\n"},
        {" through the chest, your weapon tears through flesh and organs.\n"
         "Blood pools rapidly beneath its feet.\n"
         "Its breath comes in ragged gasps.\n"
         "It sways unsteadily, barely upright.\n"},
        {" across the throat, steel tears skin and shatters bone.\n"
         "Blood pours from the ruined wound.\n"
         "Its grip on its weapon falters.\n"
         "It stumbles, barely conscious.\n"},
        {" into the head, the final blow drives deep and true.\n"
         "Its weapon drops from limp fingers.\n"
         "It collapses lifeless into its own spreading pool.\n"},
    }},
    {{
        {" across the chest, the blow cuts through leather and flesh.\n"
         "Blood spills freely, splashing the ground in thick drops.\n"
         "It spits blood and curses.\n"
         "The limb jerks violently as it snarls.\n"},
        {" into the side, the blade tears through clothing and skin alike.\n"
         "Blood pours down its body as the limb hangs weak.\n"
         "Its armour hangs loose and bloodied.\n"
         "It stumbles sideways, cursing.\n"},
        {" across the face, your weapon sinks deep with a wet crunch.\n"
         "Breath explodes from its lungs in a bloody cough.\n"
         "Its breath comes in ragged gasps.\n"
         "It staggers back, gasping for breath.\n"},
        {" deep into the gut, the blade sinks deep with a wet impact.\n"
         "Blood floods between its fingers as it folds forward.\n"
         "Its grip on its weapon falters.\n"
         "It sinks to its knees in shock.\n"},
        {" across the upper face, the strike rips through flesh and sinew.\n"
         "Blood blinds it instantly as it reels, screaming.\n"
         "It spits blood and curses.\n"
         "It sways on its feet, moments from falling.\n"},
        {" straight through the heart, steel tears the life from it.\n"
         "Blood erupts violently as its body locks in place.\n"
         "The body crumples lifeless to the ground.\n"},
    }},
}};

}  // namespace

// The extern is needed because a constexpr variable at namespace scope otherwise has internal
// linkage, and other source files could not link to this table. The grid stays in the unnamed
// namespace, so the sibling files can use the name cells as well without a clash. The quoted
// string is data, independent of the C++ name humanoid_melee: renaming the variable leaves it
// unchanged, and editing it changes the table's content. The variant store here is
// hit_variant_roll, whereas the quarrel and shadow tables for the same humanoid record use
// hit_message_variant, so this argument must not be copied blindly between the files.
extern constexpr NarrationTable humanoid_melee{"humanoid_2_fight_attack_mode1_a", Attack::melee,
                                               record_of(CreatureFamily::humanoid), VariantStore::hit_variant_roll,
                                               cells};
// The check runs while compiling and costs nothing at run time: if catalogued returns false for
// this table, the build stops here. It works because the table is constexpr, which lets the
// compiler read it in a constant expression; with a plain const table whose initializer was not
// constant, the assertion itself would not compile. It has to stand after the definition, since
// the table's value must be known at this point. A change to the key, attack, record, store or
// grid above is thus put to the test again on the next build.
static_assert(catalogued(humanoid_melee));
