// The narration of arrows against the monstrous beasts: 9 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"
#include "combat/narration/shared_cells.h"

namespace {

// Lays out the arrow texts as a constant grid of nine variants with six cells each, where position
// alone ties a text to its band and the sixth cell destroys the beast. The grid is private to this
// source file and reaches other code through mbeast_arrow, which is then tested at compile time.
// Of the 54 slots, 49 are written out here and five take shared cells, so rewording a shared cell
// changes this narration too. The last number in a shared name is its slot counted from one:
// cultist_arrow_cell_7_4 fills the fourth slot of the second variant. Swapping two cells still
// compiles but narrates the wrong severity.
constexpr std::array<Variant, 9> cells{{
    {{
        {" dead-center in the chest, steel punches through hide with a wet crunch!\n"
         "Blood erupts in a crimson geyser, steaming on the ground.\n"
         "Ribs crack open like burning kindling; the beast roars in fury.\n"
         "It staggers, clutching the glowing crater with massive claws.\n"},
        {" across the face, arrow splits muzzle from snout to eye in a spray of gore!\n"
         "Fangs scatter like broken ivory, one eye bursts in molten ruin.\n"
         "It reels back, roaring in primal agony, blood hissing on the ground.\n"
         "The beast thrashes, half its face a smoking ruin.\n"},
        {" in the gut, steel carves a fist-sized hole clean through!\n"
         "Organs flash-cook and spill in steaming ropes of gore.\n"
         "It drops to its knees, clawing at the smoking crater.\n"
         "Blood pools beneath its trembling form.\n"},
        {" through the foreleg, limb explodes in a spray of molten bone and meat!\n"
         "The severed stump pumps blood in rhythmic jets.\n"
         "It collapses, howling as the wound glows white-hot.\n"
         "The beast drags itself forward on three legs.\n"},
        {" across both eyes, they burst in twin explosions of plasma and fluid!\n"
         "It thrashes blindly, roaring in absolute terror.\n"
         "Blood and vitreous humor drip from empty sockets.\n"},
        {" dead-center through the heart, the beast detonates in a massive explosion!\n"
         "Flesh and bone scatter in burning chunks.\n"
         "Only charred bones and glowing embers remain.\n"},
    }},
    {{
        {" in the neck, steel sinks deep, fur smouldering round the shaft!\n"
         "Blood flash-boils and erupts in steaming geysers.\n"
         "The beast staggers, snarling.\n"
         "The beast thrashes, its hide smoking.\n"},
        {" across the shoulder, steel grinds bone, blood boiling!\n"
         "Blood boils along the shaft.\n"
         "It reels back, roaring in agony.\n"
         "Steam rises from the wound.\n"},
        {" in the ribs, steel shatters bone in a spray of molten shards!\n"
         "Organs flash-cook and spill in steaming ropes.\n"
         "It howls in torment.\n"},
        cultist_arrow_cell_7_4,
        {" through the skull, steel bursts the skull in a spray of gore!\n"
         "Steaming entrails spill in glowing ropes.\n"
         "It dies thrashing blindly.\n"},
        {" dead-center through the heart, the beast erupts in flame!\n"
         "Flesh and bone scatter in burning chunks.\n"
         "Only charred bones and glowing embers remain.\n"},
    }},
    {{
        {" across the haunches, the arrow bites through scales, crunching!\n"
         "Blood sprays, hissing on the ground.\n"
         "It roars, clawing at the smoking wound.\n"},
        {" in the side, the arrow tears through muscle and sinew!\n"
         "Black ichor erupts in a pressurized spray.\n"
         "It snarls, trying to stem the flow.\n"},
        {" across the back, the arrow rips through membrane and flesh!\n"
         "Blood pools beneath its trembling form.\n"
         "It drops to its knees, clawing at the crater.\n"},
        {" deep into the gut, the arrow bursts out the far side!\n"
         "Steaming entrails spill in glowing ropes.\n"
         "It drags itself forward.\n"
         "The beast thrashes, its hide smoking.\n"},
        {" through the eye, the arrow tears deep into the skull!\n"
         "Blood pumps in rhythmic jets.\n"},
        {" dead-center, steel strikes home; the creature explodes in fire!\n"
         "Flesh and bone scatter in burning chunks.\n"},
    }},
    {{
        {" in the foreleg, the arrow punches through in a burst of steam!\n"
         "Blood flash-boils and erupts in steaming geysers.\n"
         "The beast staggers, snarling.\n"
         "The beast thrashes, its hide smoking.\n"},
        {" across the back, the arrow carves a molten trench through hide!\n"
         "Blood boils along the shaft.\n"
         "It reels back, roaring in agony.\n"
         "Steam rises from the wound.\n"},
        cultist_quarrel_cell_3_3,
        cultist_quarrel_cell_3_4,
        cultist_quarrel_cell_3_5,
        {" dead-center through the chest, the beast detonates in plasma!\n"
         "Flesh and bone scatter in burning chunks.\n"
         "Only charred bones and glowing embers remain.\n"},
    }},
    {{
        {" across the chest, steel sinks deep, fur smouldering!\n"
         "Blood sprays, hissing on the ground.\n"
         "It roars, clawing at the smoking wound.\n"},
        {" in the flank, steel grinds bone, blood boiling round the shaft!\n"
         "Black ichor erupts in a pressurized spray.\n"
         "It snarls, trying to stem the flow.\n"},
        {" through the wing, steel shatters bone in molten fragments!\n"
         "Blood pools beneath its trembling form.\n"
         "It drops to its knees, clawing at the crater.\n"},
        {" deep into the belly, steel tears organs in a burst of vapor!\n"
         "Steaming entrails spill in glowing ropes.\n"
         "It drags itself forward.\n"},
        {" across the face, steel bursts the skull in a spray of gore!\n"
         "Blood pumps in rhythmic jets.\n"},
        {" through the heart, the beast erupts in flame around the arrow!\n"
         "Flesh and bone scatter in burning chunks.\n"},
    }},
    {{
        {" in the foreleg, the arrow bites through scales with a crunch!\n"
         "Blood flash-boils and erupts in steaming geysers.\n"
         "The beast staggers, snarling.\n"
         "The beast thrashes, its hide smoking.\n"},
        {" across the neck, the arrow tears through muscle and sinew!\n"
         "Blood boils along the shaft.\n"
         "It reels back, roaring in agony.\n"
         "Steam rises from the wound.\n"},
        {" in the chest, the arrow rips through membrane and flesh!\n"
         "Organs flash-cook and spill in steaming ropes.\n"
         "It howls in torment.\n"},
        {" through the gut, the arrow bursts out the far side!\n"
         "Blood pumps in rhythmic jets.\n"
         "It collapses, clawing at the smoking hole.\n"
         "Steam rises from the wound.\n"},
        {" through the throat, the arrow tears deep into the skull!\n"
         "Steaming entrails spill in glowing ropes.\n"
         "It dies thrashing blindly.\n"},
        {" dead-center, steel strikes home; the creature explodes in fire!\n"
         "Flesh and bone scatter in burning chunks.\n"
         "Only charred bones and glowing embers remain.\n"},
    }},
    {{
        {" across the chest, the arrow punches through hide in steam!\n"
         "Blood sprays, hissing on the ground.\n"
         "It roars, clawing at the smoking wound.\n"},
        {" in the shoulder, the arrow carves a molten trench through hide!\n"
         "Black ichor erupts in a pressurized spray.\n"
         "It snarls, trying to stem the flow.\n"},
        {" across the ribs, the arrow punches a smoking hole through!\n"
         "Blood pools beneath its trembling form.\n"
         "It drops to its knees, clawing at the crater.\n"},
        {" deep into the side, the arrow flash-cooks its innards!\n"
         "Steaming entrails spill in glowing ropes.\n"},
        cultist_quarrel_cell_2_5,
        {" through the skull, the beast detonates in a plasma fireball!\n"
         "Flesh and bone scatter in burning chunks.\n"},
    }},
    {{
        {" on the paw, steel sinks deep, fur smouldering around the shaft!\n"
         "Blood flash-boils and erupts in steaming geysers.\n"
         "The beast staggers, snarling.\n"
         "The beast thrashes, its hide smoking.\n"},
        {" across the tail, steel grinds bone, blood boiling on the shaft!\n"
         "Blood boils along the shaft.\n"
         "It reels back, roaring in agony.\n"
         "Steam rises from the wound.\n"},
        {" in the flank, steel shatters bone in a spray of molten chips!\n"
         "Organs flash-cook and spill in steaming ropes.\n"
         "It howls in torment.\n"},
        {" deep into the chest, steel tears through organs in vapor!\n"
         "Blood pumps in rhythmic jets.\n"
         "It collapses, clawing at the smoking hole.\n"},
        {" across both eyes, steel bursts the skull in a spray of gore!\n"
         "Steaming entrails spill in glowing ropes.\n"
         "It drops dead.\n"},
        {" dead-center through the heart, the beast detonates in plasma!\n"
         "Flesh and bone scatter in burning chunks.\n"
         "Only charred bones and glowing embers remain.\n"},
    }},
    {{
        {" across the chest, arrow punches through in a burst of superheated vapor!\n"
         "Blood flash-boils and erupts in steaming geysers.\n"
         "It staggers, clutching the smoking crater with burning claws.\n"},
        {" in the side, the arrow carves a molten trench through obsidian hide!\n"
         "Black ichor erupts in a pressurized spray, hissing on the ground.\n"
         "It snarls, trying to stem the flow with clawed hands.\n"},
        {" across the face, half its mask explodes in molten shards!\n"
         "One eye bursts in a spray of glowing fluid, blood pouring down.\n"
         "It reels back, roaring in shock and agony.\n"},
        {" deep into the gut, plasma flash-cooks organs in a burst of vapor!\n"
         "Steaming entrails spill in glowing ropes.\n"
         "It collapses, clawing at the gaping, smoking hole.\n"},
        {" through the eye, brain matter flash-boils and erupts from the socket!\n"
         "It dies instantly, skull glowing from within.\n"},
        {" dead-center, the beast detonates in a massive plasma fireball!\n"
         "Flesh and bone scatter in burning chunks.\n"
         "Only charred bones and glowing embers remain.\n"},
    }},
}};

}  // namespace

// A constexpr variable at namespace scope is const and would by itself get internal linkage, so
// extern is what lets other source files link to this table while cells stays hidden. The
// initialiser is a constant expression, which means record_of must be computable at compile time
// and cells must have static storage, as it does. The texts behind it open with a space because
// they continue a line begun with other words, and they end in a newline. Those written here run
// from two to four lines, so code that prints them cannot count on a fixed height.
extern constexpr NarrationTable mbeast_arrow{"arrow_attack_messages_mbeasts", Attack::arrow,
                                             record_of(CreatureFamily::mbeast), VariantStore::hit_message_variant,
                                             cells};
// Runs catalogued on the finished table during compilation, so a table it rejects stops the build
// and nothing is spent on the test at run time. It has to follow the definition, because the table
// can be used in a constant expression only once its initialiser has been seen. The array size
// gives a separate, weaker guard: a tenth variant in cells would be a compile error, but
// std::array accepts a shorter list and value-initialises the remaining elements where their type
// permits. Change the 9 and the list together when adding or removing a variant.
static_assert(catalogued(mbeast_arrow));
