// The orks: the arrow and quarrel hit texts, eight variants by six bands; a quarrel text is its arrow text with the missile's words.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the wording for an arrow or a quarrel striking an ork, as constant data with two thin
// entry points. Each missile has a grid of texts, and a table object joins that grid to an attack
// kind, the ork record and a variant store. The compiler checks both tables before the program can
// build. At run time an entry point hands its table to narrate and does nothing else, so no text
// is chosen or assembled here. The two missiles share the ork record and the variant store
// setting, but neither reads the other's grid.
constexpr std::array<Variant, 8> ork_arrow_cells{{
    {{
        {", the arrow grazes the ork's flank, nicking its thick hide.\nA shallow wound bleeds lightly, staining the ground.\nThe ork grunts, skittering back from the sudden sting.\n"},
        {", the arrow pierces the ork's back, the shaft sinking shallow.\nBlood trickles, the pain causing it to arch in distress.\nThe ork bellows, twisting in pained, frantic agony.\n"},
        {", the arrow strikes the ork's side, tearing through its hide.\nFlesh rips, blood flowing as it twists in agony.\nThe ork staggers, roaring in tortured, bleeding pain.\n"},
        {", the arrow impales the ork's legs, the point crippling them.\nBone cracks, agony halting its feeble movements.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the ork's body, the shaft piercing deep.\nBlood gushes, each roar a tormented cry of pain.\nThe ork twitches, teetering on the edge of death's grasp.\n"},
        {", the arrow finishes the ork, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe ork falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the arrow nicks the ork's tusk, chipping its yellowed tip.\nA faint cut forms, a thin red line welling.\nThe ork snarls, flinching in sharp discomfort.\n"},
        {", the arrow hits the ork's neck, slicing its hide open.\nA wound opens, the wound stinging with each move.\nThe ork snarls, thrashing in frantic agony.\n"},
        {", the arrow pierces the ork's chest, the shaft tearing deep.\nBlood flows, the wound spreading wide.\nThe ork stumbles, roaring in tortured, bleeding torment.\n"},
        {", the arrow impales the ork's flank, the point lodging deep.\nFlesh tears, the pain crushing its strength.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the ork's back, the shaft driving deep.\nBlood gushes, roars fading to pained grunts.\nThe ork twitches, clinging to life in a pool of blood.\n"},
        {", the arrow ends the ork, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe ork falls, a lifeless husk claimed by death's arrow.\n"},
    }},
    {{
        {", the arrow skims the ork's arm, slicing its hide lightly.\nA faint scratch bleeds, a few drops falling.\nThe ork grunts, recoiling from the sudden sting.\n"},
        {", the arrow slices the ork's hand, the shaft slicing its hide.\nBlood trickles, the pain making it flinch.\nThe ork bellows, writhing in pained, frantic agony.\n"},
        {", the arrow strikes the ork's side, the shaft sinking deep.\nFlesh rips, the pain wracking its body.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", the arrow impales the ork's legs, the point hobbling it.\nBone cracks, agony locking its limbs.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the ork's chest, the shaft buried deep.\nBlood gushes, each roar a cry of tortured pain.\nThe ork twitches, teetering on death's bloody edge.\n"},
        {", the arrow claims the ork, its body crumpling in defeat.\nBlood scatters, the silence marking its final end.\nThe ork falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the arrow grazes the ork's belly, nicking it as it passes.\nA shallow cut bleeds, a bead of blood rising.\nThe ork snarls, jerking away from the sudden sting.\n"},
        {", the arrow pierces the ork's hand, the shaft slicing a claw.\nBlood trickles, the cut weeping steadily.\nThe ork snarls, flailing in frantic pain.\n"},
        {", the arrow strikes the ork's flank, the shaft biting deep.\nFlesh rips, the wound gaping open.\nThe ork stumbles, roaring in tortured, bleeding pain.\n"},
        {", the arrow impales the ork's leg, the point grinding on bone.\nBone cracks, the wound crippling its stride.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the ork's chest, the shaft in its vitals.\nBlood gushes, roars fading to pained grunts.\nThe ork twitches, clinging to life in a pool of blood.\n"},
        {", the arrow finishes the ork, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe ork falls, a lifeless husk pierced by death's arrow.\n"},
    }},
    {{
        {", the arrow grazes the ork's jaw, nicking its scarred hide.\nA faint cut forms, a thin line welling up.\nThe ork grunts, drifting in sharp discomfort.\n"},
        {", the arrow pierces the ork's shoulder, cutting its hide.\nBlood trickles, the sting spreading through it.\nThe ork bellows, twisting in pained, frantic agony.\n"},
        {", the arrow strikes the ork's side, tearing through its ribs.\nFlesh rips, the tear spreading as it twists.\nThe ork staggers, roaring in tortured, bleeding torment.\n"},
        {", the arrow impales the ork's legs, the point pinning them.\nBone cracks, agony halting its movements.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the ork's back, the shaft in its spine.\nBlood gushes, each roar a cry of tortured pain.\nThe ork twitches, teetering on the edge of death's grasp.\n"},
        {", the arrow ends the ork, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe ork falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the arrow skims the ork's shoulder, slicing its hide.\nA faint scratch bleeds, barely breaking the skin.\nThe ork snarls, shrinking from the sudden sting.\n"},
        {", the arrow slices the ork's arm, cutting its hide open.\nBlood trickles, the wound burning sharply.\nThe ork snarls, thrashing in frantic agony.\n"},
        {", the arrow strikes the ork's chest, the shaft punching in.\nFlesh rips, the pain tearing through it.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", the arrow impales the ork's leg, the point tearing inside.\nBone cracks, the pain buckling its legs.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the ork's body, the shaft lodged deep.\nBlood gushes, roars fading to pained grunts.\nThe ork twitches, clinging to life in a pool of blood.\n"},
        {", the arrow claims the ork, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe ork falls, a lifeless husk claimed by death's arrow.\n"},
    }},
    {{
        {", the arrow grazes the ork's neck, nicking it in passing.\nA faint cut bleeds, a small drop running down.\nThe ork grunts, twisting away from the sudden sting.\n"},
        {", the arrow pierces the ork's back, the shaft lodging in it.\nBlood trickles, the pain jolting through it.\nThe ork bellows, writhing in pained, frantic agony.\n"},
        {", the arrow strikes the ork's flank, the shaft ripping flesh.\nFlesh rips, the wound deepening as it moves.\nThe ork staggers, roaring in tortured, bleeding pain.\n"},
        {", the arrow impales the ork's legs, the point laming it.\nBone cracks, agony dragging it down.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the ork's chest, the shaft splitting it.\nBlood gushes, each roar a cry of tortured pain.\nThe ork twitches, teetering on death's bloody edge.\n"},
        {", the arrow finishes the ork, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe ork falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the arrow grazes the ork's knuckles, scraping its hide raw.\nA faint cut bleeds, a thin trickle welling.\nThe ork snarls, darting in sharp discomfort.\n"},
        {", the arrow pierces the ork's wrist, slicing it to the bone.\nBlood trickles, the hurt spreading fast.\nThe ork snarls, flailing in frantic pain.\n"},
        {", the arrow strikes the ork's side, tearing through its hide.\nFlesh rips, the hurt wracking its frame.\nThe ork stumbles, roaring in tortured, bleeding torment.\n"},
        {", the arrow impales the ork's leg, the point buried in bone.\nBone cracks, the wound stealing its strength.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the ork's body, the shaft sunk deep.\nBlood gushes, roars fading to pained grunts.\nThe ork twitches, clinging to life in a pool of blood.\n"},
        {", the arrow ends the ork, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe ork falls, a lifeless husk pierced by death's arrow.\n"},
    }},
}};

// Cell for cell this grid lines up with the arrow grid, so the same variant and band tell the same
// wound. The opening "arrow" becomes "quarrel", while both "shaft" and "point" become "bolt". At
// variant 0, band 3, "the point crippling them" turns into "the bolt crippling them". Where an
// arrow text names neither shaft nor point, as at variant 0, band 2, only the opening word
// differs.
constexpr std::array<Variant, 8> ork_quarrel_cells{{
    {{
        {", the quarrel grazes the ork's flank, nicking its thick hide.\nA shallow wound bleeds lightly, staining the ground.\nThe ork grunts, skittering back from the sudden sting.\n"},
        {", the quarrel pierces the ork's back, the bolt sinking shallow.\nBlood trickles, the pain causing it to arch in distress.\nThe ork bellows, twisting in pained, frantic agony.\n"},
        {", the quarrel strikes the ork's side, tearing through its hide.\nFlesh rips, blood flowing as it twists in agony.\nThe ork staggers, roaring in tortured, bleeding pain.\n"},
        {", the quarrel impales the ork's legs, the bolt crippling them.\nBone cracks, agony halting its feeble movements.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the ork's body, the bolt piercing deep.\nBlood gushes, each roar a tormented cry of pain.\nThe ork twitches, teetering on the edge of death's grasp.\n"},
        {", the quarrel finishes the ork, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe ork falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the quarrel nicks the ork's tusk, chipping its yellowed tip.\nA faint cut forms, a thin red line welling.\nThe ork snarls, flinching in sharp discomfort.\n"},
        {", the quarrel hits the ork's neck, slicing its hide open.\nA wound opens, the wound stinging with each move.\nThe ork snarls, thrashing in frantic agony.\n"},
        {", the quarrel pierces the ork's chest, the bolt tearing deep.\nBlood flows, the wound spreading wide.\nThe ork stumbles, roaring in tortured, bleeding torment.\n"},
        {", the quarrel impales the ork's flank, the bolt lodging deep.\nFlesh tears, the pain crushing its strength.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the ork's back, the bolt driving deep.\nBlood gushes, roars fading to pained grunts.\nThe ork twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel ends the ork, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe ork falls, a lifeless husk claimed by death's quarrel.\n"},
    }},
    {{
        {", the quarrel skims the ork's arm, slicing its hide lightly.\nA faint scratch bleeds, a few drops falling.\nThe ork grunts, recoiling from the sudden sting.\n"},
        {", the quarrel slices the ork's hand, the bolt slicing its hide.\nBlood trickles, the pain making it flinch.\nThe ork bellows, writhing in pained, frantic agony.\n"},
        {", the quarrel strikes the ork's side, the bolt sinking deep.\nFlesh rips, the pain wracking its body.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", the quarrel impales the ork's legs, the bolt hobbling it.\nBone cracks, agony locking its limbs.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the ork's chest, the bolt buried deep.\nBlood gushes, each roar a cry of tortured pain.\nThe ork twitches, teetering on death's bloody edge.\n"},
        {", the quarrel claims the ork, its body crumpling in defeat.\nBlood scatters, the silence marking its final end.\nThe ork falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the quarrel grazes the ork's belly, nicking it as it passes.\nA shallow cut bleeds, a bead of blood rising.\nThe ork snarls, jerking away from the sudden sting.\n"},
        {", the quarrel pierces the ork's hand, the bolt slicing a claw.\nBlood trickles, the cut weeping steadily.\nThe ork snarls, flailing in frantic pain.\n"},
        {", the quarrel strikes the ork's flank, the bolt biting deep.\nFlesh rips, the wound gaping open.\nThe ork stumbles, roaring in tortured, bleeding pain.\n"},
        {", the quarrel impales the ork's leg, the bolt grinding on bone.\nBone cracks, the wound crippling its stride.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the ork's chest, the bolt in its vitals.\nBlood gushes, roars fading to pained grunts.\nThe ork twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel finishes the ork, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe ork falls, a lifeless husk pierced by death's quarrel.\n"},
    }},
    {{
        {", the quarrel grazes the ork's jaw, nicking its scarred hide.\nA faint cut forms, a thin line welling up.\nThe ork grunts, drifting in sharp discomfort.\n"},
        {", the quarrel pierces the ork's shoulder, cutting its hide.\nBlood trickles, the sting spreading through it.\nThe ork bellows, twisting in pained, frantic agony.\n"},
        {", the quarrel strikes the ork's side, tearing through its ribs.\nFlesh rips, the tear spreading as it twists.\nThe ork staggers, roaring in tortured, bleeding torment.\n"},
        {", the quarrel impales the ork's legs, the bolt pinning them.\nBone cracks, agony halting its movements.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the ork's back, the bolt in its spine.\nBlood gushes, each roar a cry of tortured pain.\nThe ork twitches, teetering on the edge of death's grasp.\n"},
        {", the quarrel ends the ork, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe ork falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the quarrel skims the ork's shoulder, slicing its hide.\nA faint scratch bleeds, barely breaking the skin.\nThe ork snarls, shrinking from the sudden sting.\n"},
        {", the quarrel slices the ork's arm, cutting its hide open.\nBlood trickles, the wound burning sharply.\nThe ork snarls, thrashing in frantic agony.\n"},
        {", the quarrel strikes the ork's chest, the bolt punching in.\nFlesh rips, the pain tearing through it.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", the quarrel impales the ork's leg, the bolt tearing inside.\nBone cracks, the pain buckling its legs.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the ork's body, the bolt lodged deep.\nBlood gushes, roars fading to pained grunts.\nThe ork twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel claims the ork, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe ork falls, a lifeless husk claimed by death's quarrel.\n"},
    }},
    {{
        {", the quarrel grazes the ork's neck, nicking it in passing.\nA faint cut bleeds, a small drop running down.\nThe ork grunts, twisting away from the sudden sting.\n"},
        {", the quarrel pierces the ork's back, the bolt lodging in it.\nBlood trickles, the pain jolting through it.\nThe ork bellows, writhing in pained, frantic agony.\n"},
        {", the quarrel strikes the ork's flank, the bolt ripping flesh.\nFlesh rips, the wound deepening as it moves.\nThe ork staggers, roaring in tortured, bleeding pain.\n"},
        {", the quarrel impales the ork's legs, the bolt laming it.\nBone cracks, agony dragging it down.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the ork's chest, the bolt splitting it.\nBlood gushes, each roar a cry of tortured pain.\nThe ork twitches, teetering on death's bloody edge.\n"},
        {", the quarrel finishes the ork, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe ork falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the quarrel grazes the ork's knuckles, scraping its hide raw.\nA faint cut bleeds, a thin trickle welling.\nThe ork snarls, darting in sharp discomfort.\n"},
        {", the quarrel pierces the ork's wrist, slicing it to the bone.\nBlood trickles, the hurt spreading fast.\nThe ork snarls, flailing in frantic pain.\n"},
        {", the quarrel strikes the ork's side, tearing through its hide.\nFlesh rips, the hurt wracking its frame.\nThe ork stumbles, roaring in tortured, bleeding torment.\n"},
        {", the quarrel impales the ork's leg, the bolt buried in bone.\nBone cracks, the wound stealing its strength.\nThe ork collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the ork's body, the bolt sunk deep.\nBlood gushes, roars fading to pained grunts.\nThe ork twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel ends the ork, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe ork falls, a lifeless husk pierced by death's quarrel.\n"},
    }},
}};

}  // namespace

// A constexpr variable at namespace scope has internal linkage by default; extern gives this one
// external linkage, so other source files can refer to it by name. It has to stand outside the
// unnamed namespace, where extern would not have that effect. The grid can remain private, since
// it is reached here through the table. Being constexpr, the table needs every argument to be a
// constant expression, including the result of record_of, so it is ready before any run-time code
// could use it.
extern constexpr NarrationTable ork_arrow{"arrow_attack_messages_orks", Attack::arrow, record_of(CreatureFamily::ork),
                                          VariantStore::hit_message_variant, ork_arrow_cells};
// Evaluated by the compiler, so it costs nothing at run time, and a false result stops the build
// instead of surfacing in a fight. It works only because the table is constexpr and catalogued can
// be evaluated at compile time; making the table merely const with a run-time initialiser would
// break this line. It must follow the definition, as the value has to be known by this point.
static_assert(catalogued(ork_arrow));
// Differs from the arrow table in its name, its attack kind and its grid; the ork record and the
// variant store are the same. Those three have to change together, because the grids share one
// type: passing ork_arrow_cells here would still match the parameter, and a quarrel would then be
// told as an arrow. The name string repeats the spelling of the entry point below, and the
// compiler does not tie the two together, so a rename has to touch both.
extern constexpr NarrationTable ork_quarrel{"quarrel_attack_messages_orks", Attack::quarrel,
                                            record_of(CreatureFamily::ork), VariantStore::hit_message_variant,
                                            ork_quarrel_cells};
// The quarrel table needs its own assertion because the arrow's check looks at a different object
// and says nothing about this one. A further table added here would likewise need its own line to
// be checked in this way.
static_assert(catalogued(ork_quarrel));

// Takes no arguments and returns nothing, so the caller cannot pick a variant or a band through
// it: the table is all that narrate is given here, and anything else about the blow must reach
// narrate another way. The table is a constant, so a call leaves the texts unchanged for the next
// one.
void arrow_attack_messages_orks() { narrate(ork_arrow); }
// Follows the same path as the arrow entry point, with the table as the only difference. Calling
// the wrong one of the pair would compile, as their signatures match, and would show up only as
// the wrong missile in the text, for instance "the shaft sinking shallow" in place of "the bolt
// sinking shallow" at variant 0, band 1.
void quarrel_attack_messages_orks() { narrate(ork_quarrel); }
