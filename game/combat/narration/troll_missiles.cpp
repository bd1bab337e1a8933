// The trolls: the arrow and quarrel hit texts, eight variants by six bands; a quarrel text is its arrow text with the missile's words.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the wording for arrow and quarrel hits on trolls and passes it to the shared narrate
// routine. Two constant grids hold the texts. Each is bound into a table with its attack, the
// troll record and a variant store, and a static_assert tests that table during compilation. At
// run time an entry point hands over its own table and nothing more. Neither writes to anything
// here, so this code sets no order between the two calls. Within a row the texts climb from a
// graze in the first cell to a death in the last, so a cell's position carries meaning and must
// survive any edit.
constexpr std::array<Variant, 8> troll_arrow_cells{{
    {{
        {", the arrow grazes the troll's flank, nicking its warty hide.\nA shallow wound bleeds lightly, staining the ground.\nThe troll growls, skittering back from the sudden sting.\n"},
        {", the arrow pierces the troll's back, the shaft barely biting.\nBlood trickles, the pain causing it to arch in distress.\nThe troll bellows, twisting in pained, frantic agony.\n"},
        {", the arrow strikes the troll's hip, tearing through its hide.\nFlesh rips, blood flowing as it twists in agony.\nThe troll staggers, roaring in tortured, bleeding pain.\n"},
        {", the arrow impales the troll's legs, the point crippling them.\nBone cracks, agony halting its feeble movements.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the troll's body, the shaft piercing deep.\nBlood gushes, each roar a tormented cry of pain.\nThe troll twitches, teetering on the edge of death's grasp.\n"},
        {", the arrow finishes the troll, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe troll falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the arrow nicks the troll's claw, grazing its hide lightly.\nA faint cut forms, a thin red line welling.\nThe troll grunts, flinching in sharp discomfort.\n"},
        {", the arrow hits the troll's neck, slicing its hide open.\nA wound opens, the wound stinging with each move.\nThe troll roars, thrashing in frantic agony.\n"},
        {", the arrow pierces the troll's arm, tearing through its hide.\nBlood flows, the wound spreading wide.\nThe troll stumbles, bellowing in tortured, bleeding torment.\n"},
        {", the arrow impales the troll's flank, the point lodging deep.\nFlesh tears, the pain crushing its strength.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the troll's back, the shaft driving deep.\nBlood gushes, roars fading to pained groans.\nThe troll twitches, clinging to life in a pool of blood.\n"},
        {", the arrow ends the troll, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe troll falls, a lifeless husk claimed by death's arrow.\n"},
    }},
    {{
        {", the arrow skims the troll's arm, slicing its hide lightly.\nA faint scratch bleeds, a few drops falling.\nThe troll snarls, recoiling from the sudden sting.\n"},
        {", the arrow slices the troll's hand, the shaft cutting deep.\nBlood trickles, the pain making it flinch.\nThe troll snarls, writhing in pained, frantic agony.\n"},
        {", the arrow strikes the troll's side, the shaft sinking deep.\nFlesh rips, the pain wracking its body.\nThe troll staggers, roaring as it fights to stay upright.\n"},
        {", the arrow impales the troll's leg, the point laming its bulk.\nBone cracks, agony locking its limbs.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the troll's chest, the shaft buried deep.\nBlood gushes, each roar a cry of tortured pain.\nThe troll twitches, teetering on death's bloody edge.\n"},
        {", the arrow claims the troll, its body crumpling in defeat.\nBlood scatters, the silence marking its final end.\nThe troll falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the arrow grazes the troll's belly, nicking it as it passes.\nA shallow cut bleeds, a bead of blood rising.\nThe troll growls, jerking away from the sudden sting.\n"},
        {", the arrow pierces the troll's hand, the shaft slicing a claw.\nBlood trickles, the cut weeping steadily.\nThe troll bellows, flailing in frantic pain.\n"},
        {", the arrow strikes the troll's side, tearing through its fur.\nFlesh rips, the wound gaping open.\nThe troll stumbles, bellowing in tortured, bleeding pain.\n"},
        {", the arrow impales the troll's leg, the point grinding bone.\nBone cracks, the wound crippling its stride.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the troll's gut, the shaft in its vitals.\nBlood gushes, roars fading to pained groans.\nThe troll twitches, clinging to life in a pool of blood.\n"},
        {", the arrow finishes the troll, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe troll falls, a lifeless husk pierced by death's arrow.\n"},
    }},
    {{
        {", the arrow grazes the troll's nose, nicking it with a sting.\nA faint cut forms, a thin line welling up.\nThe troll grunts, drifting in sharp discomfort.\n"},
        {", the arrow pierces the troll's shoulder, cutting it deeply.\nBlood trickles, the sting spreading through it.\nThe troll roars, twisting in pained, frantic agony.\n"},
        {", the arrow strikes the troll's gut, tearing through its bulk.\nFlesh rips, the tear spreading as it twists.\nThe troll staggers, roaring in tortured, bleeding torment.\n"},
        {", the arrow impales the troll's legs, the point pinning them.\nBone cracks, agony halting its movements.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the troll's back, the shaft bursting out.\nBlood gushes, each roar a cry of tortured pain.\nThe troll twitches, teetering on the edge of death's grasp.\n"},
        {", the arrow ends the troll, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe troll falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the arrow skims the troll's shoulder, slicing its hide.\nA faint scratch bleeds, barely breaking the skin.\nThe troll snarls, shrinking from the sudden sting.\n"},
        {", the arrow slices the troll's arm, cutting its hide open.\nBlood trickles, the wound burning sharply.\nThe troll snarls, thrashing in frantic agony.\n"},
        {", the arrow strikes the troll's chest, the shaft plunging in.\nFlesh rips, the pain tearing through it.\nThe troll stumbles, bellowing as it fights to stay upright.\n"},
        {", the arrow impales the troll's leg, the point tearing deep.\nBone cracks, the pain buckling its legs.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the troll's body, the shaft lodged deep.\nBlood gushes, roars fading to pained groans.\nThe troll twitches, clinging to life in a pool of blood.\n"},
        {", the arrow claims the troll, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe troll falls, a lifeless husk claimed by death's arrow.\n"},
    }},
    {{
        {", the arrow grazes the troll's cheek, nicking it in passing.\nA faint cut bleeds, a small drop running down.\nThe troll growls, twisting away from the sudden sting.\n"},
        {", the arrow pierces the troll's back, the shaft lodging fast.\nBlood trickles, the pain jolting through it.\nThe troll bellows, writhing in pained, frantic agony.\n"},
        {", the arrow strikes the troll's ribs, tearing through its fur.\nFlesh rips, the wound deepening as it moves.\nThe troll staggers, roaring in tortured, bleeding pain.\n"},
        {", the arrow impales the troll's hip, the point hobbling it.\nBone cracks, agony dragging it down.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the troll's chest, the shaft splitting it.\nBlood gushes, each roar a cry of tortured pain.\nThe troll twitches, teetering on death's bloody edge.\n"},
        {", the arrow finishes the troll, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe troll falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the arrow grazes the troll's knuckles, nicking them sharply.\nA faint cut bleeds, a thin trickle welling.\nThe troll grunts, darting in sharp discomfort.\n"},
        {", the arrow pierces the troll's wrist, slicing it to the bone.\nBlood trickles, the hurt spreading fast.\nThe troll roars, flailing in frantic pain.\n"},
        {", the arrow strikes the troll's leg, tearing through its hide.\nFlesh rips, the hurt wracking its frame.\nThe troll stumbles, bellowing in tortured, bleeding torment.\n"},
        {", the arrow impales the troll's leg, the point lodged in bone.\nBone cracks, the wound stealing its strength.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the troll's gut, the shaft sunk in deep.\nBlood gushes, roars fading to pained groans.\nThe troll twitches, clinging to life in a pool of blood.\n"},
        {", the arrow ends the troll, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe troll falls, a lifeless husk pierced by death's arrow.\n"},
    }},
}};

// Rows pair with troll_arrow_cells by index, and the wording follows from three swaps: arrow
// becomes quarrel, while shaft and point both become bolt. In row 0, cell 3, "the point crippling
// them" turns into "the bolt crippling them". Because two words fold into one, the arrow text
// cannot be rebuilt from this grid, so edit the arrow grid first and carry the change over.
// Counting from zero, rows 1, 3, 5 and 7 name the missile again in the last cell, as "death's
// quarrel"; the even rows say "death's strike" there and need no second swap.
constexpr std::array<Variant, 8> troll_quarrel_cells{{
    {{
        {", the quarrel grazes the troll's flank, nicking its warty hide.\nA shallow wound bleeds lightly, staining the ground.\nThe troll growls, skittering back from the sudden sting.\n"},
        {", the quarrel pierces the troll's back, the bolt barely biting.\nBlood trickles, the pain causing it to arch in distress.\nThe troll bellows, twisting in pained, frantic agony.\n"},
        {", the quarrel strikes the troll's hip, tearing through its hide.\nFlesh rips, blood flowing as it twists in agony.\nThe troll staggers, roaring in tortured, bleeding pain.\n"},
        {", the quarrel impales the troll's legs, the bolt crippling them.\nBone cracks, agony halting its feeble movements.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the troll's body, the bolt piercing deep.\nBlood gushes, each roar a tormented cry of pain.\nThe troll twitches, teetering on the edge of death's grasp.\n"},
        {", the quarrel finishes the troll, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe troll falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the quarrel nicks the troll's claw, grazing its hide lightly.\nA faint cut forms, a thin red line welling.\nThe troll grunts, flinching in sharp discomfort.\n"},
        {", the quarrel hits the troll's neck, slicing its hide open.\nA wound opens, the wound stinging with each move.\nThe troll roars, thrashing in frantic agony.\n"},
        {", the quarrel pierces the troll's arm, tearing through its hide.\nBlood flows, the wound spreading wide.\nThe troll stumbles, bellowing in tortured, bleeding torment.\n"},
        {", the quarrel impales the troll's flank, the bolt lodging deep.\nFlesh tears, the pain crushing its strength.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the troll's back, the bolt driving deep.\nBlood gushes, roars fading to pained groans.\nThe troll twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel ends the troll, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe troll falls, a lifeless husk claimed by death's quarrel.\n"},
    }},
    {{
        {", the quarrel skims the troll's arm, slicing its hide lightly.\nA faint scratch bleeds, a few drops falling.\nThe troll snarls, recoiling from the sudden sting.\n"},
        {", the quarrel slices the troll's hand, the bolt cutting deep.\nBlood trickles, the pain making it flinch.\nThe troll snarls, writhing in pained, frantic agony.\n"},
        {", the quarrel strikes the troll's side, the bolt sinking deep.\nFlesh rips, the pain wracking its body.\nThe troll staggers, roaring as it fights to stay upright.\n"},
        {", the quarrel impales the troll's leg, the bolt laming its bulk.\nBone cracks, agony locking its limbs.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the troll's chest, the bolt buried deep.\nBlood gushes, each roar a cry of tortured pain.\nThe troll twitches, teetering on death's bloody edge.\n"},
        {", the quarrel claims the troll, its body crumpling in defeat.\nBlood scatters, the silence marking its final end.\nThe troll falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the quarrel grazes the troll's belly, nicking it as it passes.\nA shallow cut bleeds, a bead of blood rising.\nThe troll growls, jerking away from the sudden sting.\n"},
        {", the quarrel pierces the troll's hand, the bolt slicing a claw.\nBlood trickles, the cut weeping steadily.\nThe troll bellows, flailing in frantic pain.\n"},
        {", the quarrel strikes the troll's side, tearing through its fur.\nFlesh rips, the wound gaping open.\nThe troll stumbles, bellowing in tortured, bleeding pain.\n"},
        {", the quarrel impales the troll's leg, the bolt grinding bone.\nBone cracks, the wound crippling its stride.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the troll's gut, the bolt in its vitals.\nBlood gushes, roars fading to pained groans.\nThe troll twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel finishes the troll, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe troll falls, a lifeless husk pierced by death's quarrel.\n"},
    }},
    {{
        {", the quarrel grazes the troll's nose, nicking it with a sting.\nA faint cut forms, a thin line welling up.\nThe troll grunts, drifting in sharp discomfort.\n"},
        {", the quarrel pierces the troll's shoulder, cutting it deeply.\nBlood trickles, the sting spreading through it.\nThe troll roars, twisting in pained, frantic agony.\n"},
        {", the quarrel strikes the troll's gut, tearing through its bulk.\nFlesh rips, the tear spreading as it twists.\nThe troll staggers, roaring in tortured, bleeding torment.\n"},
        {", the quarrel impales the troll's legs, the bolt pinning them.\nBone cracks, agony halting its movements.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the troll's back, the bolt bursting out.\nBlood gushes, each roar a cry of tortured pain.\nThe troll twitches, teetering on the edge of death's grasp.\n"},
        {", the quarrel ends the troll, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe troll falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the quarrel skims the troll's shoulder, slicing its hide.\nA faint scratch bleeds, barely breaking the skin.\nThe troll snarls, shrinking from the sudden sting.\n"},
        {", the quarrel slices the troll's arm, cutting its hide open.\nBlood trickles, the wound burning sharply.\nThe troll snarls, thrashing in frantic agony.\n"},
        {", the quarrel strikes the troll's chest, the bolt plunging in.\nFlesh rips, the pain tearing through it.\nThe troll stumbles, bellowing as it fights to stay upright.\n"},
        {", the quarrel impales the troll's leg, the bolt tearing deep.\nBone cracks, the pain buckling its legs.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the troll's body, the bolt lodged deep.\nBlood gushes, roars fading to pained groans.\nThe troll twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel claims the troll, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe troll falls, a lifeless husk claimed by death's quarrel.\n"},
    }},
    {{
        {", the quarrel grazes the troll's cheek, nicking it in passing.\nA faint cut bleeds, a small drop running down.\nThe troll growls, twisting away from the sudden sting.\n"},
        {", the quarrel pierces the troll's back, the bolt lodging fast.\nBlood trickles, the pain jolting through it.\nThe troll bellows, writhing in pained, frantic agony.\n"},
        {", the quarrel strikes the troll's ribs, tearing through its fur.\nFlesh rips, the wound deepening as it moves.\nThe troll staggers, roaring in tortured, bleeding pain.\n"},
        {", the quarrel impales the troll's hip, the bolt hobbling it.\nBone cracks, agony dragging it down.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the troll's chest, the bolt splitting it.\nBlood gushes, each roar a cry of tortured pain.\nThe troll twitches, teetering on death's bloody edge.\n"},
        {", the quarrel finishes the troll, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe troll falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the quarrel grazes the troll's knuckles, nicking them sharply.\nA faint cut bleeds, a thin trickle welling.\nThe troll grunts, darting in sharp discomfort.\n"},
        {", the quarrel pierces the troll's wrist, slicing it to the bone.\nBlood trickles, the hurt spreading fast.\nThe troll roars, flailing in frantic pain.\n"},
        {", the quarrel strikes the troll's leg, tearing through its hide.\nFlesh rips, the hurt wracking its frame.\nThe troll stumbles, bellowing in tortured, bleeding torment.\n"},
        {", the quarrel impales the troll's leg, the bolt lodged in bone.\nBone cracks, the wound stealing its strength.\nThe troll collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the troll's gut, the bolt sunk in deep.\nBlood gushes, roars fading to pained groans.\nThe troll twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel ends the troll, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe troll falls, a lifeless husk pierced by death's quarrel.\n"},
    }},
}};

}  // namespace

// A constexpr object at namespace scope has internal linkage by default, so extern is what lets
// other translation units refer to this table by name; with an initializer it is still the
// definition. It stands outside the anonymous namespace for the same reason, since a name in there
// stays local whatever its keywords. The grid has to be declared first because the initializer
// names it, and the record_of call must be usable in a constant expression or the definition will
// not compile. Constant initialization also means the table is filled before any dynamic
// initializer runs, so its use during start-up does not depend on initialization order.
extern constexpr NarrationTable troll_arrow{"arrow_attack_messages_trolls", Attack::arrow,
                                            record_of(CreatureFamily::troll), VariantStore::hit_message_variant,
                                            troll_arrow_cells};
// Runs catalogued during compilation, so a table it rejects stops the build. Both the function and
// the table must therefore stay usable in constant expressions; a table built at run time would
// make this line fail to compile. Take care when removing text, because cells are matched by
// position. Deleting cell 2 of arrow row 0 would move the impaling text from cell 3 to cell 2 and
// the death text from cell 5 to cell 4, leaving the last place without a text of its own. Replace
// a cell's words in place, and count six cells in the row afterwards.
static_assert(catalogued(troll_arrow));
// Shares the troll record and hit_message_variant with troll_arrow, so both missiles name the same
// store for their variant; the name string, the attack and the grid differ. Attack and grid have
// to change together. Both grids have the type std::array<Variant, 8>, so troll_arrow_cells beside
// Attack::quarrel would satisfy the type system and pair quarrel hits with "the arrow grazes the
// troll's flank". The string is spelled like the routine quarrel_attack_messages_trolls defined
// below, but to the language it is just characters, so renaming the function does not carry over
// to it.
extern constexpr NarrationTable troll_quarrel{"quarrel_attack_messages_trolls", Attack::quarrel,
                                              record_of(CreatureFamily::troll), VariantStore::hit_message_variant,
                                              troll_quarrel_cells};
// Needed beside the earlier assertion because that one tests the arrow table alone. It has to
// follow the definition, since the table cannot be read in a constant expression before it is
// initialized, and it adds no run-time cost. When adding a variant, change the size and the rows
// together: a ninth row with the size left at 8 is an error for too many initializers, but a size
// of 9 with eight rows is accepted by the array's own rules and value-initializes row 8. Give both
// missile grids the new row, or their pairing by index ends.
static_assert(catalogued(troll_quarrel));

// Takes no arguments and returns nothing, so a caller can neither pick the variant or band through
// it nor learn which text was used. The texts open with a comma, which means they continue a
// sentence already begun: an opening such as "You hit" would read on as "You hit, the arrow grazes
// the troll's flank". That opening should end without a space or full stop. Each text carries its
// own line breaks, one after each of its three sentences including the last, so whatever is
// written next starts on a fresh line.
void arrow_attack_messages_trolls() { narrate(troll_arrow); }
// The choice of function fixes the missile, as no flag is passed, so the caller must already know
// that a quarrel was shot. Row 6, cell 4 reads ", the quarrel ravages the troll's chest, the bolt
// splitting it.", then "Blood gushes, each roar a cry of tortured pain.", then "The troll
// twitches, teetering on death's bloody edge." The arrow grid has the same second and third lines
// at that position. Second lines match throughout the two grids, and third lines part only where a
// death names the missile, so a wrong call shows mainly in the first line.
void quarrel_attack_messages_trolls() { narrate(troll_quarrel); }
