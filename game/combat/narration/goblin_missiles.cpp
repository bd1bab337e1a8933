// The goblins: the arrow and quarrel hit texts, eight variants by six bands; a quarrel text is its arrow text with the missile's words.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the words for an arrow or quarrel wounding or killing a goblin, as constant data with
// almost no logic. Two private grids of text are each wrapped in a NarrationTable, which adds a
// name, an attack kind, the goblin record and a variant store. Each table is checked while
// compiling, then handed to narrate by a function that takes no arguments. Control runs from that
// function to narrate with one table, so picking a variant and a band is not done here. Nothing
// here changes at run time, and the order grid, table, check, function matters because each step
// names the one before it.
constexpr std::array<Variant, 8> goblin_arrow_cells{{
    {{
        {", the arrow grazes the goblin's flank, nicking its thin skin.\nA shallow wound bleeds lightly, staining the ground.\nThe goblin hisses, skittering back from the sudden sting.\n"},
        {", the arrow pierces the goblin's back, the shaft sinking in.\nBlood trickles, the pain causing it to arch in distress.\nThe goblin shrieks, twisting in pained, frantic agony.\n"},
        {", the arrow strikes the goblin's side, tearing through its gut.\nFlesh rips, blood flowing as it twists in agony.\nThe goblin staggers, howling in tortured, bleeding pain.\n"},
        {", the arrow impales the goblin's legs, the point crippling it.\nBone cracks, agony halting its feeble movements.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's body, the shaft piercing deep.\nBlood gushes, each snarl a tormented cry of pain.\nThe goblin twitches, teetering on the edge of death's grasp.\n"},
        {", the arrow finishes the goblin, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe goblin falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the arrow nicks the goblin's ear, grazing its skin quickly.\nA faint cut forms, a thin red line welling.\nThe goblin yelps, flinching in sharp discomfort.\n"},
        {", the arrow hits the goblin's neck, slicing its skin open.\nA wound opens, the wound stinging with each move.\nThe goblin snarls, thrashing in frantic agony.\n"},
        {", the arrow pierces the goblin's chest, the shaft tearing deep.\nBlood flows, the wound spreading wide.\nThe goblin stumbles, howling in tortured, bleeding torment.\n"},
        {", the arrow impales the goblin's flank, the point lodging deep.\nFlesh tears, the pain crushing its strength.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's back, the shaft driving deep.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the arrow ends the goblin, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk claimed by death's arrow.\n"},
    }},
    {{
        {", the arrow skims the goblin's arm, slicing its skin lightly.\nA faint scratch bleeds, a few drops falling.\nThe goblin hisses, recoiling from the sudden sting.\n"},
        {", the arrow slices the goblin's hand, the shaft cutting it open.\nBlood trickles, the pain making it flinch.\nThe goblin shrieks, writhing in pained, frantic agony.\n"},
        {", the arrow strikes the goblin's side, the shaft sinking deep.\nFlesh rips, the pain wracking its body.\nThe goblin staggers, howling as it fights to stay upright.\n"},
        {", the arrow impales the goblin's legs, the point hobbling it.\nBone cracks, agony locking its limbs.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's chest, the shaft buried deep.\nBlood gushes, each snarl a cry of tortured pain.\nThe goblin twitches, teetering on death's bloody edge.\n"},
        {", the arrow claims the goblin, its body crumpling in defeat.\nBlood scatters, the silence marking its final end.\nThe goblin falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the arrow grazes the goblin's belly, nicking it as it passes.\nA shallow cut bleeds, a bead of blood rising.\nThe goblin yelps, jerking away from the sudden sting.\n"},
        {", the arrow pierces the goblin's hand, the shaft slicing its claws.\nBlood trickles, the cut weeping steadily.\nThe goblin snarls, flailing in frantic pain.\n"},
        {", the arrow strikes the goblin's flank, the shaft biting deep.\nFlesh rips, the wound gaping open.\nThe goblin stumbles, howling in tortured, bleeding pain.\n"},
        {", the arrow impales the goblin's leg, the point grating on bone.\nBone cracks, the wound crippling its stride.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's chest, the shaft in its vitals.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the arrow finishes the goblin, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk pierced by death's arrow.\n"},
    }},
    {{
        {", the arrow grazes the goblin's nose, nicking its warty skin.\nA faint cut forms, a thin line welling up.\nThe goblin hisses, drifting in sharp discomfort.\n"},
        {", the arrow pierces the goblin's shoulder, cutting it deeply.\nBlood trickles, the sting spreading through it.\nThe goblin shrieks, twisting in pained, frantic agony.\n"},
        {", the arrow strikes the goblin's side, the shaft cracking ribs.\nFlesh rips, the tear spreading as it twists.\nThe goblin staggers, howling in tortured, bleeding torment.\n"},
        {", the arrow impales the goblin's legs, the point pinning them.\nBone cracks, agony halting its movements.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's back, the shaft in its spine.\nBlood gushes, each snarl a cry of tortured pain.\nThe goblin twitches, teetering on the edge of death's grasp.\n"},
        {", the arrow ends the goblin, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe goblin falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the arrow skims the goblin's shoulder, slicing its skin.\nA faint scratch bleeds, barely breaking the skin.\nThe goblin yelps, shrinking from the sudden sting.\n"},
        {", the arrow slices the goblin's arm, cutting its skin open.\nBlood trickles, the wound burning sharply.\nThe goblin snarls, thrashing in frantic agony.\n"},
        {", the arrow strikes the goblin's chest, the shaft punching in.\nFlesh rips, the pain tearing through it.\nThe goblin stumbles, howling as it fights to stay upright.\n"},
        {", the arrow impales the goblin's leg, the point tearing inside.\nBone cracks, the pain buckling its legs.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's body, the shaft lodged deep.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the arrow claims the goblin, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk claimed by death's arrow.\n"},
    }},
    {{
        {", the arrow grazes the goblin's cheek, nicking it in passing.\nA faint cut bleeds, a small drop running down.\nThe goblin hisses, twisting away from the sudden sting.\n"},
        {", the arrow pierces the goblin's back, the shaft lodging in it.\nBlood trickles, the pain jolting through it.\nThe goblin shrieks, writhing in pained, frantic agony.\n"},
        {", the arrow strikes the goblin's flank, the shaft ripping flesh.\nFlesh rips, the wound deepening as it moves.\nThe goblin staggers, howling in tortured, bleeding pain.\n"},
        {", the arrow impales the goblin's legs, the point laming it.\nBone cracks, agony dragging it down.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's chest, the shaft splitting it.\nBlood gushes, each snarl a cry of tortured pain.\nThe goblin twitches, teetering on death's bloody edge.\n"},
        {", the arrow finishes the goblin, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe goblin falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the arrow grazes the goblin's fingers, nicking its knuckles.\nA faint cut bleeds, a thin trickle welling.\nThe goblin yelps, darting in sharp discomfort.\n"},
        {", the arrow pierces the goblin's wrist, slicing it to the bone.\nBlood trickles, the hurt spreading fast.\nThe goblin snarls, flailing in frantic pain.\n"},
        {", the arrow strikes the goblin's side, tearing through its hip.\nFlesh rips, the hurt wracking its frame.\nThe goblin stumbles, howling in tortured, bleeding torment.\n"},
        {", the arrow impales the goblin's leg, the point buried in bone.\nBone cracks, the wound stealing its strength.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's body, the shaft sunk deep.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the arrow ends the goblin, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk pierced by death's arrow.\n"},
    }},
}};

// Cell for cell this follows the arrow grid, so the same variant and band name the same body part
// and the same outcome. Three words change: "arrow" becomes "quarrel", while both "shaft" and
// "point" become "bolt". In the first variant, "the shaft sinking in" turns into "the bolt sinking
// in" and "the point crippling it" into "the bolt crippling it". The second, fourth, sixth and
// eighth variants also name the missile at the end of the death text, so "death's arrow" becomes
// "death's quarrel" there. The two grids are separate literals, so an edit to shared wording has
// to be made in both.
constexpr std::array<Variant, 8> goblin_quarrel_cells{{
    {{
        {", the quarrel grazes the goblin's flank, nicking its thin skin.\nA shallow wound bleeds lightly, staining the ground.\nThe goblin hisses, skittering back from the sudden sting.\n"},
        {", the quarrel pierces the goblin's back, the bolt sinking in.\nBlood trickles, the pain causing it to arch in distress.\nThe goblin shrieks, twisting in pained, frantic agony.\n"},
        {", the quarrel strikes the goblin's side, tearing through its gut.\nFlesh rips, blood flowing as it twists in agony.\nThe goblin staggers, howling in tortured, bleeding pain.\n"},
        {", the quarrel impales the goblin's legs, the bolt crippling it.\nBone cracks, agony halting its feeble movements.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's body, the bolt piercing deep.\nBlood gushes, each snarl a tormented cry of pain.\nThe goblin twitches, teetering on the edge of death's grasp.\n"},
        {", the quarrel finishes the goblin, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe goblin falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the quarrel nicks the goblin's ear, grazing its skin quickly.\nA faint cut forms, a thin red line welling.\nThe goblin yelps, flinching in sharp discomfort.\n"},
        {", the quarrel hits the goblin's neck, slicing its skin open.\nA wound opens, the wound stinging with each move.\nThe goblin snarls, thrashing in frantic agony.\n"},
        {", the quarrel pierces the goblin's chest, the bolt tearing deep.\nBlood flows, the wound spreading wide.\nThe goblin stumbles, howling in tortured, bleeding torment.\n"},
        {", the quarrel impales the goblin's flank, the bolt lodging deep.\nFlesh tears, the pain crushing its strength.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's back, the bolt driving deep.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel ends the goblin, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk claimed by death's quarrel.\n"},
    }},
    {{
        {", the quarrel skims the goblin's arm, slicing its skin lightly.\nA faint scratch bleeds, a few drops falling.\nThe goblin hisses, recoiling from the sudden sting.\n"},
        {", the quarrel slices the goblin's hand, the bolt cutting it open.\nBlood trickles, the pain making it flinch.\nThe goblin shrieks, writhing in pained, frantic agony.\n"},
        {", the quarrel strikes the goblin's side, the bolt sinking deep.\nFlesh rips, the pain wracking its body.\nThe goblin staggers, howling as it fights to stay upright.\n"},
        {", the quarrel impales the goblin's legs, the bolt hobbling it.\nBone cracks, agony locking its limbs.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's chest, the bolt buried deep.\nBlood gushes, each snarl a cry of tortured pain.\nThe goblin twitches, teetering on death's bloody edge.\n"},
        {", the quarrel claims the goblin, its body crumpling in defeat.\nBlood scatters, the silence marking its final end.\nThe goblin falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the quarrel grazes the goblin's belly, nicking it as it passes.\nA shallow cut bleeds, a bead of blood rising.\nThe goblin yelps, jerking away from the sudden sting.\n"},
        {", the quarrel pierces the goblin's hand, the bolt slicing its claws.\nBlood trickles, the cut weeping steadily.\nThe goblin snarls, flailing in frantic pain.\n"},
        {", the quarrel strikes the goblin's flank, the bolt biting deep.\nFlesh rips, the wound gaping open.\nThe goblin stumbles, howling in tortured, bleeding pain.\n"},
        {", the quarrel impales the goblin's leg, the bolt grating on bone.\nBone cracks, the wound crippling its stride.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's chest, the bolt in its vitals.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel finishes the goblin, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk pierced by death's quarrel.\n"},
    }},
    {{
        {", the quarrel grazes the goblin's nose, nicking its warty skin.\nA faint cut forms, a thin line welling up.\nThe goblin hisses, drifting in sharp discomfort.\n"},
        {", the quarrel pierces the goblin's shoulder, cutting it deeply.\nBlood trickles, the sting spreading through it.\nThe goblin shrieks, twisting in pained, frantic agony.\n"},
        {", the quarrel strikes the goblin's side, the bolt cracking ribs.\nFlesh rips, the tear spreading as it twists.\nThe goblin staggers, howling in tortured, bleeding torment.\n"},
        {", the quarrel impales the goblin's legs, the bolt pinning them.\nBone cracks, agony halting its movements.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's back, the bolt in its spine.\nBlood gushes, each snarl a cry of tortured pain.\nThe goblin twitches, teetering on the edge of death's grasp.\n"},
        {", the quarrel ends the goblin, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe goblin falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the quarrel skims the goblin's shoulder, slicing its skin.\nA faint scratch bleeds, barely breaking the skin.\nThe goblin yelps, shrinking from the sudden sting.\n"},
        {", the quarrel slices the goblin's arm, cutting its skin open.\nBlood trickles, the wound burning sharply.\nThe goblin snarls, thrashing in frantic agony.\n"},
        {", the quarrel strikes the goblin's chest, the bolt punching in.\nFlesh rips, the pain tearing through it.\nThe goblin stumbles, howling as it fights to stay upright.\n"},
        {", the quarrel impales the goblin's leg, the bolt tearing inside.\nBone cracks, the pain buckling its legs.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's body, the bolt lodged deep.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel claims the goblin, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk claimed by death's quarrel.\n"},
    }},
    {{
        {", the quarrel grazes the goblin's cheek, nicking it in passing.\nA faint cut bleeds, a small drop running down.\nThe goblin hisses, twisting away from the sudden sting.\n"},
        {", the quarrel pierces the goblin's back, the bolt lodging in it.\nBlood trickles, the pain jolting through it.\nThe goblin shrieks, writhing in pained, frantic agony.\n"},
        {", the quarrel strikes the goblin's flank, the bolt ripping flesh.\nFlesh rips, the wound deepening as it moves.\nThe goblin staggers, howling in tortured, bleeding pain.\n"},
        {", the quarrel impales the goblin's legs, the bolt laming it.\nBone cracks, agony dragging it down.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's chest, the bolt splitting it.\nBlood gushes, each snarl a cry of tortured pain.\nThe goblin twitches, teetering on death's bloody edge.\n"},
        {", the quarrel finishes the goblin, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe goblin falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the quarrel grazes the goblin's fingers, nicking its knuckles.\nA faint cut bleeds, a thin trickle welling.\nThe goblin yelps, darting in sharp discomfort.\n"},
        {", the quarrel pierces the goblin's wrist, slicing it to the bone.\nBlood trickles, the hurt spreading fast.\nThe goblin snarls, flailing in frantic pain.\n"},
        {", the quarrel strikes the goblin's side, tearing through its hip.\nFlesh rips, the hurt wracking its frame.\nThe goblin stumbles, howling in tortured, bleeding torment.\n"},
        {", the quarrel impales the goblin's leg, the bolt buried in bone.\nBone cracks, the wound stealing its strength.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's body, the bolt sunk deep.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel ends the goblin, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk pierced by death's quarrel.\n"},
    }},
}};

}  // namespace

// Ties the arrow grid to what narrate receives along with it. A constexpr variable at namespace
// scope has internal linkage by default, so extern is what lets other translation units refer to
// this table by name, while the grid itself stays private in the unnamed namespace. Being
// constexpr, the whole initialiser, including the record_of call, has to be a constant expression,
// so a change that needs run-time data stops the build. The quoted name spells the same identifier
// as the function further down that passes this table on; the compiler does not link the two, so
// rename them together.
extern constexpr NarrationTable goblin_arrow{"arrow_attack_messages_goblins", Attack::arrow,
                                             record_of(CreatureFamily::goblin), VariantStore::hit_message_variant,
                                             goblin_arrow_cells};
// Runs catalogued on the finished table during compilation, so a false result stops the build and
// costs nothing when the game runs. It has to stand after the definition, because it reads the
// table's value, and it works only while both the table and the function can be evaluated as
// constants. Dropping constexpr from the table would break this line as well as the definition's
// own guarantee. It covers the arrow table alone, which is why the quarrel table has a check of
// its own and a failure points straight at the table concerned.
static_assert(catalogued(goblin_arrow));
// Differs from the arrow table in three places: the quoted name, the attack kind and the grid. The
// creature record and the variant store are the same values as there, so a change to how goblins
// are recorded or where the variant is kept normally belongs in both definitions. The attack kind
// and the grid must be changed as a pair: Attack::quarrel beside the arrow grid would have
// matching types, and the wording would then speak of an arrow for a quarrel attack. The extern is
// needed here for the same linkage reason as above.
extern constexpr NarrationTable goblin_quarrel{"quarrel_attack_messages_goblins", Attack::quarrel,
                                               record_of(CreatureFamily::goblin), VariantStore::hit_message_variant,
                                               goblin_quarrel_cells};
// Repeats the compile-time check for the quarrel table, since passing it for arrows says nothing
// about this one. A new missile table in this file would need its own line of this kind, placed
// after its definition. What the language itself enforces about the grids is narrower: a ninth
// variant is rejected as too many initialisers, but std::array accepts a shorter list and
// value-initialises the remaining elements where their type allows it, so count the variants by
// hand when removing or moving one.
static_assert(catalogued(goblin_quarrel));

// Passes nothing but the arrow table, and takes and returns nothing, so a caller cannot choose the
// variant or band through this call; narrate has to obtain whatever else it needs about the hit by
// itself. Any combat state it depends on must therefore be in place before the call. As an example
// of the outcome, the third variant at the sixth band is the text that starts ", the arrow claims
// the goblin". That leading comma and lower-case word show that the text continues a line already
// begun, so it would read wrongly on its own.
void arrow_attack_messages_goblins() { narrate(goblin_arrow); }
// Works as the arrow function does, with the quarrel table as the one difference, so the same
// variant and band yield the matching wound: the third variant at the sixth band starts ", the
// quarrel claims the goblin". Both functions sit outside the unnamed namespace, which gives them
// external linkage and lets code elsewhere call them by name. Each text holds three sentences,
// each closed by its own newline, so the output ends at the start of a fresh line and needs no
// extra line break after it.
void quarrel_attack_messages_goblins() { narrate(goblin_quarrel); }
