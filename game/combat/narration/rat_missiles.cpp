// The rats: the arrow and quarrel hit texts, eight variants by six bands; a quarrel text is its arrow text with the missile's words.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the text told when an arrow or a quarrel hits a rat, and the two routines that tell it.
// A cell array feeds a constexpr NarrationTable, catalogued checks that table during the build,
// and a routine without parameters hands it to narrate. Within a variant the cells run from a
// graze to a death; no cell is labelled with its band, so position alone carries that meaning.
// Each cell opens with a comma and closes with a newline, so it continues a sentence already begun
// and leaves the output at the start of a fresh line.
constexpr std::array<Variant, 8> rat_arrow_cells{{
    {{
        {", the arrow grazes the rat's flank, nicking its fur with a swift cut.\nA shallow wound bleeds lightly, staining the ground.\nThe rat squeals, skittering back from the sudden sting.\n"},
        {", the arrow pierces the rat's back, the shaft embedding shallowly.\nBlood trickles, the pain causing it to arch in distress.\nThe rat writhes, shrieking in pained, frantic agony.\n"},
        {", the arrow strikes the rat's side, tearing through its thin hide.\nFlesh rips, blood flowing as it twists in agony.\nThe rat staggers, squealing as it fights to stay upright.\n"},
        {", the arrow impales the rat's legs, the point crippling its limbs.\nBone cracks, agony halting its feeble movements.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the rat's body, the shaft piercing its core.\nBlood gushes, each squeal a tormented cry of pain.\nThe rat twitches, teetering on the edge of death's grasp.\n"},
        {", the arrow finishes the rat, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe rat falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the arrow nicks the rat's tail, grazing its fur with a nick.\nA faint cut forms, a thin red line welling.\nThe rat squeaks, flinching in sharp discomfort.\n"},
        {", the arrow hits the rat's neck, slicing its fur open.\nA wound opens, the wound stinging with each move.\nThe rat writhes, thrashing in frantic agony.\n"},
        {", the arrow pierces the rat's chest, tearing through its fur.\nBlood flows, the wound spreading wide.\nThe rat stumbles, squealing in tortured, bleeding torment.\n"},
        {", the arrow impales the rat's flank, the point lodging deep within.\nFlesh tears, the pain crushing its strength.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the rat's back, the shaft driving through it.\nBlood gushes, squeals fading to pained whimpers.\nThe rat twitches, clinging to life in a pool of blood.\n"},
        {", the arrow ends the rat, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe rat falls, a lifeless husk claimed by death's arrow.\n"},
    }},
    {{
        {", the arrow skims the rat's fur, slicing its fur lightly.\nA faint scratch bleeds, a few drops falling.\nThe rat squeals, recoiling from the sudden sting.\n"},
        {", the arrow slices the rat's paw, the shaft slicing its fur.\nBlood trickles, the pain making it flinch.\nThe rat shrieks, writhing in pained, frantic agony.\n"},
        {", the arrow strikes the rat's side, the shaft sinking deep.\nFlesh rips, the pain wracking its body.\nThe rat staggers, squealing as it fights to stay upright.\n"},
        {", the arrow impales the rat's legs, the point crippling them.\nBone cracks, agony locking its limbs.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the rat's chest, the shaft buried in its core.\nBlood gushes, each squeal a cry of tortured pain.\nThe rat twitches, teetering on death's bloody edge.\n"},
        {", the arrow claims the rat, its body crumpling in defeat.\nBlood scatters, the silence marking its final end.\nThe rat falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the arrow grazes the rat's belly, nicking its fur as it passes.\nA shallow cut bleeds, a bead of blood rising.\nThe rat squeaks, jerking away from the sudden sting.\n"},
        {", the arrow pierces the rat's paw, the shaft slicing its claws.\nBlood trickles, the cut weeping steadily.\nThe rat writhes, flailing in frantic pain.\n"},
        {", the arrow strikes the rat's flank, tearing through its muscle.\nFlesh rips, the wound gaping open.\nThe rat stumbles, squealing in tortured, bleeding pain.\n"},
        {", the arrow impales the rat's leg, the point grinding against bone.\nBone cracks, the wound crippling its stride.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the rat's chest, the shaft tearing its vitals.\nBlood gushes, squeals fading to pained whimpers.\nThe rat twitches, clinging to life in a pool of blood.\n"},
        {", the arrow finishes the rat, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe rat falls, a lifeless husk pierced by death's arrow.\n"},
    }},
    {{
        {", the arrow grazes the rat's snout, grazing its fur with a sting.\nA faint cut forms, a thin line welling up.\nThe rat squeals, drifting in sharp discomfort.\n"},
        {", the arrow pierces the rat's haunch, grazing its hide deeply.\nBlood trickles, the sting spreading through it.\nThe rat shrieks, twisting in pained, frantic agony.\n"},
        {", the arrow strikes the rat's side, tearing through its frame.\nFlesh rips, the tear spreading as it twists.\nThe rat staggers, squealing in tortured, bleeding torment.\n"},
        {", the arrow impales the rat's legs, the point pinning its limbs.\nBone cracks, agony halting its movements.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the rat's back, the shaft piercing it through.\nBlood gushes, each squeal a cry of tortured pain.\nThe rat twitches, teetering on the edge of death's grasp.\n"},
        {", the arrow ends the rat, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe rat falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the arrow skims the rat's fur, slicing its fur with a thin cut.\nA faint scratch bleeds, barely breaking the skin.\nThe rat squeaks, shrinking from the sudden sting.\n"},
        {", the arrow slices the rat's foreleg, cutting its fur with a gash.\nBlood trickles, the wound burning sharply.\nThe rat writhes, thrashing in frantic agony.\n"},
        {", the arrow strikes the rat's chest, the shaft driving through it.\nFlesh rips, the pain tearing through it.\nThe rat stumbles, squealing as it fights to stay upright.\n"},
        {", the arrow impales the rat's leg, the point tearing deep inside.\nBone cracks, the pain buckling its legs.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the rat's body, the shaft lodged in its core.\nBlood gushes, squeals fading to pained whimpers.\nThe rat twitches, clinging to life in a pool of blood.\n"},
        {", the arrow claims the rat, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe rat falls, a lifeless husk claimed by death's arrow.\n"},
    }},
    {{
        {", the arrow grazes the rat's ears, nicking its fur in passing.\nA faint cut bleeds, a small drop running down.\nThe rat squeals, twisting away from the sudden sting.\n"},
        {", the arrow pierces the rat's back, the shaft lodging in its hide.\nBlood trickles, the pain jolting through it.\nThe rat shrieks, writhing in pained, frantic agony.\n"},
        {", the arrow strikes the rat's flank, tearing through its fur.\nFlesh rips, the wound deepening as it moves.\nThe rat staggers, squealing in tortured, bleeding pain.\n"},
        {", the arrow impales the rat's hip, the point crippling its frame.\nBone cracks, agony dragging it down.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the rat's chest, the shaft splitting its core.\nBlood gushes, each squeal a cry of tortured pain.\nThe rat twitches, teetering on death's bloody edge.\n"},
        {", the arrow finishes the rat, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe rat falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the arrow grazes the rat's paws, grazing its fur with a sting.\nA faint cut bleeds, a thin trickle welling.\nThe rat squeaks, darting in sharp discomfort.\n"},
        {", the arrow pierces the rat's paw, slicing its fur to the bone.\nBlood trickles, the hurt spreading fast.\nThe rat writhes, flailing in frantic pain.\n"},
        {", the arrow strikes the rat's side, tearing through its thin hide.\nFlesh rips, the hurt wracking its frame.\nThe rat stumbles, squealing in tortured, bleeding torment.\n"},
        {", the arrow impales the rat's leg, the point sunk to the fletching.\nBone cracks, the wound stealing its strength.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the rat's body, the shaft sunk in its core.\nBlood gushes, squeals fading to pained whimpers.\nThe rat twitches, clinging to life in a pool of blood.\n"},
        {", the arrow ends the rat, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe rat falls, a lifeless husk pierced by death's arrow.\n"},
    }},
}};

// Keep this array in step with rat_arrow_cells, position by position, because the two are written
// out separately and nothing here derives one from the other. Arrow becomes quarrel, while both
// shaft and point become bolt: in the second variant's fourth cell, "the point lodging deep
// within" turns into "the bolt lodging deep within". The closing cells of the second, fourth,
// sixth and eighth variants name the missile twice, since "death's arrow" at the end becomes
// "death's quarrel". The other four closing cells end on "death's strike", which suits both
// missiles and stays as it is.
constexpr std::array<Variant, 8> rat_quarrel_cells{{
    {{
        {", the quarrel grazes the rat's flank, nicking its fur with a swift cut.\nA shallow wound bleeds lightly, staining the ground.\nThe rat squeals, skittering back from the sudden sting.\n"},
        {", the quarrel pierces the rat's back, the bolt embedding shallowly.\nBlood trickles, the pain causing it to arch in distress.\nThe rat writhes, shrieking in pained, frantic agony.\n"},
        {", the quarrel strikes the rat's side, tearing through its thin hide.\nFlesh rips, blood flowing as it twists in agony.\nThe rat staggers, squealing as it fights to stay upright.\n"},
        {", the quarrel impales the rat's legs, the bolt crippling its limbs.\nBone cracks, agony halting its feeble movements.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the rat's body, the bolt piercing its core.\nBlood gushes, each squeal a tormented cry of pain.\nThe rat twitches, teetering on the edge of death's grasp.\n"},
        {", the quarrel finishes the rat, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe rat falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the quarrel nicks the rat's tail, grazing its fur with a nick.\nA faint cut forms, a thin red line welling.\nThe rat squeaks, flinching in sharp discomfort.\n"},
        {", the quarrel hits the rat's neck, slicing its fur open.\nA wound opens, the wound stinging with each move.\nThe rat writhes, thrashing in frantic agony.\n"},
        {", the quarrel pierces the rat's chest, tearing through its fur.\nBlood flows, the wound spreading wide.\nThe rat stumbles, squealing in tortured, bleeding torment.\n"},
        {", the quarrel impales the rat's flank, the bolt lodging deep within.\nFlesh tears, the pain crushing its strength.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the rat's back, the bolt driving through it.\nBlood gushes, squeals fading to pained whimpers.\nThe rat twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel ends the rat, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe rat falls, a lifeless husk claimed by death's quarrel.\n"},
    }},
    {{
        {", the quarrel skims the rat's fur, slicing its fur lightly.\nA faint scratch bleeds, a few drops falling.\nThe rat squeals, recoiling from the sudden sting.\n"},
        {", the quarrel slices the rat's paw, the bolt slicing its fur.\nBlood trickles, the pain making it flinch.\nThe rat shrieks, writhing in pained, frantic agony.\n"},
        {", the quarrel strikes the rat's side, the bolt sinking deep.\nFlesh rips, the pain wracking its body.\nThe rat staggers, squealing as it fights to stay upright.\n"},
        {", the quarrel impales the rat's legs, the bolt crippling them.\nBone cracks, agony locking its limbs.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the rat's chest, the bolt buried in its core.\nBlood gushes, each squeal a cry of tortured pain.\nThe rat twitches, teetering on death's bloody edge.\n"},
        {", the quarrel claims the rat, its body crumpling in defeat.\nBlood scatters, the silence marking its final end.\nThe rat falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the quarrel grazes the rat's belly, nicking its fur as it passes.\nA shallow cut bleeds, a bead of blood rising.\nThe rat squeaks, jerking away from the sudden sting.\n"},
        {", the quarrel pierces the rat's paw, the bolt slicing its claws.\nBlood trickles, the cut weeping steadily.\nThe rat writhes, flailing in frantic pain.\n"},
        {", the quarrel strikes the rat's flank, tearing through its muscle.\nFlesh rips, the wound gaping open.\nThe rat stumbles, squealing in tortured, bleeding pain.\n"},
        {", the quarrel impales the rat's leg, the bolt grinding against bone.\nBone cracks, the wound crippling its stride.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the rat's chest, the bolt tearing its vitals.\nBlood gushes, squeals fading to pained whimpers.\nThe rat twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel finishes the rat, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe rat falls, a lifeless husk pierced by death's quarrel.\n"},
    }},
    {{
        {", the quarrel grazes the rat's snout, grazing its fur with a sting.\nA faint cut forms, a thin line welling up.\nThe rat squeals, drifting in sharp discomfort.\n"},
        {", the quarrel pierces the rat's haunch, grazing its hide deeply.\nBlood trickles, the sting spreading through it.\nThe rat shrieks, twisting in pained, frantic agony.\n"},
        {", the quarrel strikes the rat's side, tearing through its frame.\nFlesh rips, the tear spreading as it twists.\nThe rat staggers, squealing in tortured, bleeding torment.\n"},
        {", the quarrel impales the rat's legs, the bolt pinning its limbs.\nBone cracks, agony halting its movements.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the rat's back, the bolt piercing it through.\nBlood gushes, each squeal a cry of tortured pain.\nThe rat twitches, teetering on the edge of death's grasp.\n"},
        {", the quarrel ends the rat, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe rat falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the quarrel skims the rat's fur, slicing its fur with a thin cut.\nA faint scratch bleeds, barely breaking the skin.\nThe rat squeaks, shrinking from the sudden sting.\n"},
        {", the quarrel slices the rat's foreleg, cutting its fur with a gash.\nBlood trickles, the wound burning sharply.\nThe rat writhes, thrashing in frantic agony.\n"},
        {", the quarrel strikes the rat's chest, the bolt driving through it.\nFlesh rips, the pain tearing through it.\nThe rat stumbles, squealing as it fights to stay upright.\n"},
        {", the quarrel impales the rat's leg, the bolt tearing deep inside.\nBone cracks, the pain buckling its legs.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the rat's body, the bolt lodged in its core.\nBlood gushes, squeals fading to pained whimpers.\nThe rat twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel claims the rat, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe rat falls, a lifeless husk claimed by death's quarrel.\n"},
    }},
    {{
        {", the quarrel grazes the rat's ears, nicking its fur in passing.\nA faint cut bleeds, a small drop running down.\nThe rat squeals, twisting away from the sudden sting.\n"},
        {", the quarrel pierces the rat's back, the bolt lodging in its hide.\nBlood trickles, the pain jolting through it.\nThe rat shrieks, writhing in pained, frantic agony.\n"},
        {", the quarrel strikes the rat's flank, tearing through its fur.\nFlesh rips, the wound deepening as it moves.\nThe rat staggers, squealing in tortured, bleeding pain.\n"},
        {", the quarrel impales the rat's hip, the bolt crippling its frame.\nBone cracks, agony dragging it down.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the rat's chest, the bolt splitting its core.\nBlood gushes, each squeal a cry of tortured pain.\nThe rat twitches, teetering on death's bloody edge.\n"},
        {", the quarrel finishes the rat, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe rat falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the quarrel grazes the rat's paws, grazing its fur with a sting.\nA faint cut bleeds, a thin trickle welling.\nThe rat squeaks, darting in sharp discomfort.\n"},
        {", the quarrel pierces the rat's paw, slicing its fur to the bone.\nBlood trickles, the hurt spreading fast.\nThe rat writhes, flailing in frantic pain.\n"},
        {", the quarrel strikes the rat's side, tearing through its thin hide.\nFlesh rips, the hurt wracking its frame.\nThe rat stumbles, squealing in tortured, bleeding torment.\n"},
        {", the quarrel impales the rat's leg, the bolt sunk to the fletching.\nBone cracks, the wound stealing its strength.\nThe rat collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the rat's body, the bolt sunk in its core.\nBlood gushes, squeals fading to pained whimpers.\nThe rat twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel ends the rat, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe rat falls, a lifeless husk pierced by death's quarrel.\n"},
    }},
}};

}  // namespace

// Binds the arrow cells to the rat's record and to the attack they describe. The extern matters: a
// constexpr object at namespace scope is const and would otherwise default to internal linkage,
// while the cells themselves stay private to this file through the unnamed namespace. Being
// constexpr, the whole initialiser, including the record_of call, has to be evaluated by the
// compiler, so the cells must be defined above this point. Both rat cell arrays have the type
// std::array<Variant, 8>, so the type system would not notice if the quarrel cells were passed
// here by mistake.
extern constexpr NarrationTable rat_arrow{"arrow_attack_messages", Attack::arrow, record_of(CreatureFamily::rat),
                                          VariantStore::hit_message_variant, rat_arrow_cells};
// Evaluated while compiling, so it costs nothing at run time, and a table for which catalogued
// yields false stops the build instead of reaching the game. It works because rat_arrow is
// constexpr and already defined at this point; making the table merely const with a run-time
// initialiser would break the assertion itself. After changing the name, attack, record, store or
// cells above, expect this to be the line that reports a disagreement.
static_assert(catalogued(rat_arrow));
// Differs from rat_arrow in three arguments, the name, the attack and the cells, and these have to
// change together: a table with Attack::quarrel but the arrow cells would speak of an arrow after
// a quarrel hit. The record and the VariantStore member are the same as for the arrow, so a change
// to how rats pick their missile variants normally belongs in both definitions. The string is
// spelled exactly like the routine below that narrates this table, so rename the two together.
extern constexpr NarrationTable rat_quarrel{"quarrel_attack_messages", Attack::quarrel, record_of(CreatureFamily::rat),
                                            VariantStore::hit_message_variant, rat_quarrel_cells};
// Each table needs its own assertion, because the one for rat_arrow says nothing about this table
// even though the texts are near copies. An edit made to one cell array and forgotten in the other
// is not compared here either: the call receives just rat_quarrel, so agreement between the two
// arrays rests on whoever edits them.
static_assert(catalogued(rat_quarrel));

// Takes no arguments and returns nothing, so the table is the one thing this routine tells
// narrate; whatever else the narration depends on has to be in place before the call. The table is
// a compile-time constant, so the routine does not depend on the order in which files initialise
// their globals. To change what an arrow hit says, edit the cells and leave this routine alone.
void arrow_attack_messages() { narrate(rat_arrow); }
// Has the same shape as the arrow routine and the same precondition on the state narrate works
// from. The missile is fixed by which of the two routines is called, not by a test in here, so a
// caller that picks the wrong one gets fluent text about the wrong missile and no error.
void quarrel_attack_messages() { narrate(rat_quarrel); }
