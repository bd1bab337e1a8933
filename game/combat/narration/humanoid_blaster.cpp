// The narration of blaster shots against the humanoids: 9 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the text for blaster shots at humanoids as nine rows of six cells, 54 in all, and wraps
// it in one constant table. A row is one variant of the telling, and its cells move from a first
// burn to the shot that destroys the target, so swapping two cells would tell a kill at the wrong
// moment. The rows are visible only in this source file, and other code reaches them through
// humanoid_blaster. The table is defined after the rows it takes in and is then checked during
// compilation.
constexpr std::array<Variant, 9> cells{{
    {{
        {" dead-center in the chest, plasma punches through flesh and bone in a burst of vapor!\n"
         "Blood flash-boils instantly, erupting in steaming crimson jets.\n"
         "It screams, clutching the glowing crater as ribs crack and sizzle.\n"},
        {" across the face, plasma scorches bone and flesh in a blinding flash!\n"
         "Teeth scatter as molten fragments, one eye rupturing in boiling ruin.\n"
         "It reels back screaming, blood hissing from the smoking wound.\n"},
        {" in the gut, plasma burns a fist-sized cavity straight through the torso!\n"
         "Organs flash-cook and slump within the smoking cavity.\n"
         "It drops to its knees, clawing at the searing wound in agony.\n"},
        {" through the arm, flesh and bone melt away in a violent plasma burst!\n"
         "The ruined limb hangs useless, blood pumping from scorched tissue.\n"
         "It collapses screaming as nerves burn away under the heat.\n"},
        {" across both eyes, plasma burns the sockets into glowing pits of ruin!\n"
         "Sight vanishes instantly as blood and steam pour down its face.\n"
         "It thrashes blindly in terror, barely upright and moments from collapse.\n"},
        {" dead-center, the body detonates in a massive plasma fireball!\n"
         "Flesh and bone scatter in burning chunks across the ground.\n"
         "Only charred remains are left behind.\n"},
    }},
    {{
        {" in the neck, the blast scorches cloth and skin black!\n"
         "Blood flash-boils instantly, erupting in steaming jets.\n"},
        {" across the back, the blast melts armour into the skin!\n"
         "Molten fragments scatter across the ground.\n"
         "It reels back screaming.\n"},
        {" in the chest, the blast cooks the flesh around a molten crater!\n"
         "Organs flash-cook within the smoking cavity.\n"},
        {" through the gut, the blast tears through the body in molten ruin!\n"
         "Scorched tissue smokes as blood pours out.\n"
         "It collapses screaming.\n"},
        {" through the skull, the blast sears bone into blackened ruin!\n"
         "Blood and steam pour down its face.\n"},
        {" in the heart, the body erupts in a pillar of plasma fire!\n"
         "Only charred remains are left behind.\n"},
    }},
    {{
        {" across the chest, plasma burns a smoking hole through leather!\n"
         "Molten armour drips onto scorched skin.\n"
         "It screams, clutching the glowing wound.\n"},
        {" in the side, plasma vaporizes a chunk of muscle!\n"
         "Blood hisses from the smoking wound.\n"},
        {" across the face, plasma melts through ribs in a spray of steam!\n"
         "Blood boils from the seared wound.\n"
         "It drops to its knees, clawing at the wound.\n"},
        {" deep into the gut, plasma flash-cooks its innards!\n"
         "Scorched flesh smokes as blood pumps from the wound.\n"},
        {" through the eye, plasma scorches the skull in a blinding flash!\n"
         "Sight vanishes as blood boils from the wound.\n"
         "It thrashes blindly, barely upright.\n"},
        {" dead-center, the body bursts into roaring plasma flame!\n"
         "Flesh and bone scatter in burning chunks across the ground.\n"
         "Only charred bones smoulder on the ground.\n"},
    }},
    {{
        {" in the arm, plasma sears through flesh in a burst of vapor!\n"
         "Blood flash-boils instantly, erupting in steaming jets.\n"},
        {" across the throat, plasma chars flesh to the bone in a flash!\n"
         "Molten fragments scatter across the ground.\n"
         "It reels back screaming.\n"},
        {" in the chest, plasma burns a fist-sized cavity through the head!\n"
         "Organs flash-cook within the smoking cavity.\n"},
        {" through the torso, flesh and bone melt away in a plasma burst!\n"
         "Scorched tissue smokes as blood pours out.\n"
         "It collapses screaming.\n"},
        {" through the eye, plasma burns the flesh into glowing ruin!\n"
         "Blood and steam pour down its face.\n"},
        {" in the skull, the head detonates in a massive plasma fireball!\n"
         "Bone and brain scatter in a spray of burning fragments.\n"},
    }},
    {{
        {" across the chest, the blast scorches cloth and skin black!\n"
         "Molten armour drips onto scorched skin.\n"
         "It screams, clutching the glowing wound.\n"},
        {" in the side, the blast melts armour into the skin!\n"
         "Blood hisses from the smoking wound.\n"},
        {" across the face, the blast cooks flesh around a molten crater!\n"
         "Blood boils from the seared wound.\n"
         "It drops to its knees, clawing at the wound.\n"},
        {" deep into the gut, the blast tears through it in molten ruin!\n"
         "Scorched flesh smokes as blood pumps from the wound.\n"},
        {" through the skull, the blast sears bone into blackened ruin!\n"
         "Sight vanishes as blood boils from the wound.\n"
         "It thrashes blindly, barely upright.\n"},
        {" dead-center, the body erupts in a pillar of plasma fire!\n"
         "Only charred bones smoulder on the ground.\n"
         "Only charred remains are left behind.\n"},
    }},
    {{
        {" in the arm, plasma burns a hole through leather and muscle!\n"
         "Blood flash-boils instantly, erupting in steaming jets.\n"},
        {" across the back, plasma vaporizes a chunk of muscle!\n"
         "Molten fragments scatter across the ground.\n"
         "It reels back screaming.\n"},
        {" in the chest, plasma melts through ribs in a spray of steam!\n"
         "Organs flash-cook within the smoking cavity.\n"},
        {" through the gut, plasma flash-cooks its innards!\n"
         "Scorched tissue smokes as blood pours out.\n"
         "It collapses screaming.\n"},
        {" across both eyes, plasma scorches the skull in a blinding flash!\n"
         "Blood and steam pour down its face.\n"},
        {" dead-center, the body bursts into roaring plasma flame!\n"
         "Only charred bones smoulder on the ground.\n"},
    }},
    {{
        {" across the chest, plasma sears through mail in a burst of vapor!\n"
         "Molten armour drips onto scorched skin.\n"
         "It screams, clutching the glowing wound.\n"},
        {" in the side, plasma chars flesh to the bone in a blinding flash!\n"
         "Blood hisses from the smoking wound.\n"},
        {" across the face, plasma burns a fist-sized cavity in the skull!\n"
         "Blood boils from the seared wound.\n"
         "It drops to its knees, clawing at the wound.\n"},
        {" deep into the gut, flesh and bone melt away in a plasma burst!\n"
         "Scorched flesh smokes as blood pumps from the wound.\n"},
        {" through the eye, plasma burns the flesh into glowing ruin!\n"
         "Sight vanishes as blood boils from the wound.\n"
         "It thrashes blindly, barely upright.\n"},
        {" dead-center, the body detonates in a massive plasma fireball!\n"
         "Only charred remains are left behind.\n"
         "Flesh and bone scatter in burning chunks across the ground.\n"},
    }},
    {{
        {" in the thigh, the blast scorches cloth and skin black!\n"
         "Blood flash-boils instantly, erupting in steaming jets.\n"},
        {" across the throat, the blast melts armour into the skin!\n"
         "Molten fragments scatter across the ground.\n"
         "It reels back screaming.\n"},
        {" in the chest, plasma burns a fist-sized cavity through the body!\n"
         "Blood boils from the seared wound.\n"},
        {" through the torso, the blast tears the body open in molten ruin!\n"
         "Scorched tissue smokes as blood pours out.\n"
         "It collapses screaming.\n"},
        {" through the eye, the blast sears the socket into blackened ruin!\n"
         "Blood and steam pour down its face.\n"},
        {" dead-center, the body erupts in a pillar of plasma fire!\n"
         "Only charred remains are left behind.\n"},
    }},
    {{
        {" dead-center in the chest, plasma burns a hole through leather!\n"
         "Molten armour drips onto scorched skin.\n"
         "It screams, clutching the glowing wound.\n"},
        {" across the face, plasma vaporizes a chunk of muscle!\n"
         "Blood hisses from the smoking wound.\n"},
        {" in the gut, plasma melts through ribs in a spray of steam!\n"
         "Blood boils from the seared wound.\n"
         "It drops to its knees, clawing at the wound.\n"},
        {" through the spine, plasma flash-cooks its innards!\n"
         "Scorched flesh smokes as blood pumps from the wound.\n"},
        {" through both eyes, plasma scorches the skull in a blinding flash!\n"
         "Sight vanishes as blood boils from the wound.\n"
         "It thrashes blindly, barely upright.\n"},
        {" dead-center, the body erupts in a pillar of plasma fire!\n"
         "Only charred bones smoulder on the ground.\n"},
    }},
}};

}  // namespace

// The extern gives the constant external linkage, which a namespace-scope constexpr variable
// otherwise lacks, so other source files can refer to it. It shares the humanoid record with the
// arrow table but differs in attack and in variant store, hit_variant_roll here, and the two
// tables also differ in length. A variant number valid here can therefore be too large there:
// counting from zero, 8 is the last row of this table, while the arrow table ends at 7. Adding a
// row means raising the array's size as well, because a tenth row under a size of 9 is a compile
// error.
extern constexpr NarrationTable humanoid_blaster{"humanoid_2_blaster_attack", Attack::blaster,
                                                 record_of(CreatureFamily::humanoid), VariantStore::hit_variant_roll,
                                                 cells};
// Runs during compilation, so a table that fails it never reaches a running game. Both the rows
// and the table must stay constexpr for this line to compile. A new row is covered without
// touching this line, because the whole table is passed and not a list of its rows.
static_assert(catalogued(humanoid_blaster));
