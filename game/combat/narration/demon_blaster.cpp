// The narration of blaster shots against the demons: 9 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Each cell is a single string, though it may span three source lines: adjacent literals without a
// comma are joined by the compiler. A comma added between them would pass separate strings
// instead. The text starts with a space and a place, such as the chest or the wing, so the words
// before it must come from elsewhere. After row 0 the closing sentences alternate in bands one,
// three and four. In band one, for example, rows 1, 3, 5 and 7 end with ichor sizzling on the
// ground, and rows 2, 4, 6 and 8 with the demon snarling in pain.
constexpr std::array<Variant, 9> cells{{
    {{
        {" dead-center in the chest, plasma punches through obsidian hide in a burst of superheated vapor!\n"
         "Black ichor erupts outward, sizzling on the ground.\n"
         "The demon staggers, clutching the smoking crater with clawed hands.\n"},
        {" across the face, half its mask explodes in molten shards!\n"
         "One eye bursts in a spray of glowing fluid.\n"
         "It reels back, roaring in shock and pain.\n"},
        {" in the gut, plasma carves a fist-sized hole straight through!\n"
         "Infernal organs flash-cook and spill in steaming ropes.\n"
         "It drops to its knees, clawing at the ruin.\n"},
        {" through the wing, membrane vaporizes, leaving only burning bone!\n"
         "It screeches as the limb collapses into ash.\n"},
        {" across both eyes, they explode in twin bursts of plasma!\n"
         "It thrashes blindly, roaring in agony.\n"},
        {" straight through the heart, the demon detonates in a massive plasma fireball!\n"
         "Flesh and bone scatter in burning chunks as it collapses into molten slag.\n"},
    }},
    {{
        {" in the arm, plasma severs the limb clean at the shoulder!\n"
         "Black ichor sizzles on the ground.\n"},
        {" across the throat, plasma chars black flesh to cinders!\n"
         "Molten shards scatter in the air.\n"
         "It roars in fury.\n"},
        {" in the chest, the blast bores through in a spray of ichor!\n"
         "Infernal organs spill in steaming ropes.\n"},
        {" through the torso, plasma flash-cooks its innards to vapor!\n"
         "Ichor pours from the charred wound.\n"
         "It collapses, roaring.\n"},
        {" through the eye, brain matter flash-boils and erupts from the socket!\n"
         "It dies instantly, skull smoking.\n"},
        {" in the skull, the demon erupts in infernal plasma fire!\n"
         "Only charred bones remain.\n"},
    }},
    {{
        {" across the wings, plasma burns through the membrane!\n"
         "Molten fragments of hide drip away.\n"
         "The demon snarls in genuine pain.\n"},
        {" in the side, the blast melts hide into bubbling slag!\n"
         "Black ichor sprays, hissing.\n"},
        {" through the chest, plasma cooks its infernal organs!\n"
         "Ichor boils from the crater.\n"
         "It drops to its knees, howling.\n"},
        {" in the gut, the blast tears it open in molten ruin!\n"
         "It screeches as its body smokes.\n"},
        {" across the face, plasma bursts its skull in a blinding flash!\n"
         "It shudders, then drops dead.\n"},
        {" dead-center, the blast ignites it in a pillar of hellfire!\n"
         "Burning chunks rain down as it collapses into molten slag.\n"},
    }},
    {{
        {" on the horn, plasma melts the obsidian in a hiss of vapor!\n"
         "Black ichor sizzles on the ground.\n"},
        {" across the back, the blast vaporizes a chunk of muscle!\n"
         "Molten shards scatter in the air.\n"
         "It roars in fury.\n"},
        {" in the chest, plasma carves a molten crater through its ribs!\n"
         "Infernal organs spill in steaming ropes.\n"},
        {" through the gut, the blast punches a smoking hole through!\n"
         "Ichor pours from the charred wound.\n"
         "It collapses, roaring.\n"},
        {" across the face, plasma boils its skull from within!\n"
         "It dies screaming.\n"},
        {" dead-center, the demon detonates in a huge plasma fireball!\n"
         "Flesh and bone scatter in burning chunks.\n"},
    }},
    {{
        {" in the paw, the blast severs the limb clean at the joint!\n"
         "Molten fragments of hide drip away.\n"
         "The demon snarls in genuine pain.\n"},
        {" on the wing joint, plasma chars black flesh to cinders!\n"
         "Black ichor sprays, hissing.\n"},
        {" across the chest, the blast bores through, spraying ichor!\n"
         "Ichor boils from the crater.\n"
         "It drops to its knees, howling.\n"},
        {" deep into the belly, plasma flash-cooks its innards!\n"
         "It screeches as its body smokes.\n"},
        {" through the eye, the blast vaporizes half its head!\n"
         "It dies instantly.\n"},
        {" in the heart, the demon erupts in infernal plasma fire!\n"
         "Only charred bones remain.\n"},
    }},
    {{
        {" across the tail, plasma burns a smoking hole in the hide!\n"
         "Black ichor sizzles on the ground.\n"},
        {" in the neck, the blast melts hide into bubbling slag!\n"
         "Molten shards scatter in the air.\n"
         "It roars in fury.\n"},
        {" through the chest, plasma cooks its infernal organs!\n"
         "Infernal organs spill in steaming ropes.\n"},
        {" in the gut, the blast tears it open in molten ruin!\n"
         "Ichor pours from the charred wound.\n"
         "It collapses, roaring.\n"},
        {" across the face, plasma bursts its skull in a blinding flash!\n"
         "It dies roaring.\n"},
        {" dead-center, the demon erupts in infernal plasma fire!\n"
         "Only charred bones remain.\n"},
    }},
    {{
        {" across the chest, plasma melts obsidian hide in a hiss!\n"
         "Molten fragments of hide drip away.\n"
         "The demon snarls in genuine pain.\n"},
        {" in the side, the blast vaporizes a chunk of obsidian muscle!\n"
         "Black ichor sprays, hissing.\n"},
        {" across the face, plasma carves a molten crater in its skull!\n"
         "Ichor boils from the crater.\n"
         "It drops to its knees, howling.\n"},
        {" deep into the gut, the blast blows a smoking hole through it!\n"
         "It screeches as its body smokes.\n"},
        {" through the eye, plasma boils its skull from within!\n"
         "It shudders, then drops dead.\n"},
        {" dead-center, the blast ignites it in a pillar of hellfire!\n"
         "Only charred bones remain.\n"},
    }},
    {{
        {" on the wing, the blast severs the limb clean at the joint!\n"
         "Black ichor sizzles on the ground.\n"},
        {" across the back, plasma chars black flesh to glowing cinders!\n"
         "Molten shards scatter in the air.\n"
         "It roars in fury.\n"},
        {" in the chest, plasma cooks its infernal organs!\n"
         "Infernal organs spill in steaming ropes.\n"},
        {" through the torso, the blast tears it open in molten ruin!\n"
         "Ichor pours from the charred wound.\n"
         "It collapses, roaring.\n"},
        {" across the face, the blast vaporizes half its head!\n"
         "It dies screaming.\n"},
        {" dead-center, the demon detonates in a huge plasma fireball!\n"
         "Burning chunks rain down as it collapses into molten slag.\n"},
    }},
    {{
        {" across the chest, plasma burns a smoking hole in the hide!\n"
         "Molten fragments of hide drip away.\n"
         "The demon snarls in genuine pain.\n"},
        {" in the side, plasma chars black flesh to glowing cinders!\n"
         "Molten shards scatter in the air.\n"},
        {" across the face, plasma cooks its infernal organs!\n"
         "Ichor boils from the crater.\n"
         "It drops to its knees, howling.\n"},
        {" deep into the gut, the blast tears it open in molten ruin!\n"
         "It screeches as its body smokes.\n"},
        {" through the eye, plasma bursts its skull in a blinding flash!\n"
         "It dies instantly.\n"},
        {" dead-center, the demon erupts in infernal plasma fire!\n"
         "Flesh and bone scatter in burning chunks.\n"},
    }},
}};

}  // namespace

// This table passes hit_variant_roll, while the other demon tables here and both cultist tables
// pass hit_message_variant, so the argument list cannot be copied between them unchanged. The
// leading string also follows a different pattern from theirs. It is plain data, independent of
// the C++ name, so renaming the variable leaves it as it is. The declared size of cells is nine: a
// tenth row would not compile unless that number is raised too.
extern constexpr NarrationTable demon_blaster{"demon_2_blaster_attack", Attack::blaster,
                                              record_of(CreatureFamily::demon), VariantStore::hit_variant_roll, cells};
// Because the table is constexpr, its whole initialiser, including the call to record_of, must be
// a constant expression. That is what allows this check to run at compile time, with no cost when
// the game runs.
static_assert(catalogued(demon_blaster));
