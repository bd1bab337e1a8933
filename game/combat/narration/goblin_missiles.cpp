// The goblins: the arrow and quarrel hit texts, eight variants by six bands; a quarrel text is its arrow text with the missile's words.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

constexpr std::array<Variant, 8> goblin_arrow_cells{{
    {{
        {", the arrow grazes the goblin's flank, nicking its skin with a swift cut.\nA shallow wound bleeds lightly, staining the ground.\nThe goblin hisses, skittering back from the sudden sting.\n"},
        {", the arrow pierces the goblin's back, the shaft embedding shallowly.\nBlood trickles, the pain causing it to arch in distress.\nThe goblin shrieks, twisting in pained, frantic agony.\n"},
        {", the arrow strikes the goblin's side, tearing through its scrawny hide.\nFlesh rips, blood flowing as it twists in agony.\nThe goblin staggers, howling in tortured, bleeding pain.\n"},
        {", the arrow impales the goblin's legs, the point crippling its limbs.\nBone cracks, agony halting its feeble movements.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's body, the shaft piercing its core.\nBlood gushes, each snarl a tormented cry of pain.\nThe goblin twitches, teetering on the edge of death's grasp.\n"},
        {", the arrow finishes the goblin, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe goblin falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the arrow nicks the goblin's ear, grazing its skin with a quick nick.\nA faint cut forms, a thin red line welling.\nThe goblin yelps, flinching in sharp discomfort.\n"},
        {", the arrow hits the goblin's neck, slicing its skin open.\nA wound opens, the wound stinging with each move.\nThe goblin snarls, thrashing in frantic agony.\n"},
        {", the arrow pierces the goblin's chest, tearing through its skin.\nBlood flows, the wound spreading wide.\nThe goblin stumbles, howling in tortured, bleeding torment.\n"},
        {", the arrow impales the goblin's flank, the point lodging deep within.\nFlesh tears, the pain crushing its strength.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's back, the shaft driving through it.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the arrow ends the goblin, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk claimed by death's arrow.\n"},
    }},
    {{
        {", the arrow skims the goblin's arm, slicing its skin lightly.\nA faint scratch bleeds, a few drops falling.\nThe goblin hisses, recoiling from the sudden sting.\n"},
        {", the arrow slices the goblin's hand, the shaft slicing its skin.\nBlood trickles, the pain making it flinch.\nThe goblin shrieks, writhing in pained, frantic agony.\n"},
        {", the arrow strikes the goblin's side, the shaft sinking deep.\nFlesh rips, the pain wracking its body.\nThe goblin staggers, howling as it fights to stay upright.\n"},
        {", the arrow impales the goblin's legs, the point crippling its frail limbs.\nBone cracks, agony locking its limbs.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's chest, the shaft buried in its core.\nBlood gushes, each snarl a cry of tortured pain.\nThe goblin twitches, teetering on death's bloody edge.\n"},
        {", the arrow claims the goblin, its body crumpling in defeat.\nBlood scatters, the silence marking its final end.\nThe goblin falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the arrow grazes the goblin's belly, nicking its skin as it passes.\nA shallow cut bleeds, a bead of blood rising.\nThe goblin yelps, jerking away from the sudden sting.\n"},
        {", the arrow pierces the goblin's hand, the shaft slicing its claws.\nBlood trickles, the cut weeping steadily.\nThe goblin snarls, flailing in frantic pain.\n"},
        {", the arrow strikes the goblin's flank, tearing through its scrawny hide and muscle.\nFlesh rips, the wound gaping open.\nThe goblin stumbles, howling in tortured, bleeding pain.\n"},
        {", the arrow impales the goblin's leg, the point grinding against bone.\nBone cracks, the wound crippling its stride.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's chest, the shaft tearing through its vitals.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the arrow finishes the goblin, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk pierced by death's arrow.\n"},
    }},
    {{
        {", the arrow grazes the goblin's nose, grazing its skin with a sting.\nA faint cut forms, a thin line welling up.\nThe goblin hisses, drifting in sharp discomfort.\n"},
        {", the arrow pierces the goblin's shoulder, grazing its scrawny hide deeply.\nBlood trickles, the sting spreading through it.\nThe goblin shrieks, twisting in pained, frantic agony.\n"},
        {", the arrow strikes the goblin's side, tearing through its frail frame.\nFlesh rips, the tear spreading as it twists.\nThe goblin staggers, howling in tortured, bleeding torment.\n"},
        {", the arrow impales the goblin's legs, the point pinning its frail limbs.\nBone cracks, agony halting its movements.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's back, the shaft piercing it through.\nBlood gushes, each snarl a cry of tortured pain.\nThe goblin twitches, teetering on the edge of death's grasp.\n"},
        {", the arrow ends the goblin, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe goblin falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the arrow skims the goblin's shoulder, slicing its skin with a thin cut.\nA faint scratch bleeds, barely breaking the skin.\nThe goblin yelps, shrinking from the sudden sting.\n"},
        {", the arrow slices the goblin's arm, cutting its skin with a gash.\nBlood trickles, the wound burning sharply.\nThe goblin snarls, thrashing in frantic agony.\n"},
        {", the arrow strikes the goblin's chest, the shaft driving through its scrawny hide.\nFlesh rips, the pain tearing through it.\nThe goblin stumbles, howling as it fights to stay upright.\n"},
        {", the arrow impales the goblin's leg, the point tearing deep inside.\nBone cracks, the pain buckling its legs.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's body, the shaft lodged in its core.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the arrow claims the goblin, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk claimed by death's arrow.\n"},
    }},
    {{
        {", the arrow grazes the goblin's cheek, nicking its skin in passing.\nA faint cut bleeds, a small drop running down.\nThe goblin hisses, twisting away from the sudden sting.\n"},
        {", the arrow pierces the goblin's back, the shaft lodging in its scrawny hide.\nBlood trickles, the pain jolting through it.\nThe goblin shrieks, writhing in pained, frantic agony.\n"},
        {", the arrow strikes the goblin's flank, tearing through its skin and flesh.\nFlesh rips, the wound deepening as it moves.\nThe goblin staggers, howling in tortured, bleeding pain.\n"},
        {", the arrow impales the goblin's legs, the point crippling its frail frame.\nBone cracks, agony dragging it down.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's chest, the shaft splitting its core.\nBlood gushes, each snarl a cry of tortured pain.\nThe goblin twitches, teetering on death's bloody edge.\n"},
        {", the arrow finishes the goblin, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe goblin falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the arrow grazes the goblin's fingers, grazing its skin with a sharp sting.\nA faint cut bleeds, a thin trickle welling.\nThe goblin yelps, darting in sharp discomfort.\n"},
        {", the arrow pierces the goblin's wrist, slicing its skin to the bone.\nBlood trickles, the hurt spreading fast.\nThe goblin snarls, flailing in frantic pain.\n"},
        {", the arrow strikes the goblin's side, tearing through its scrawny hide.\nFlesh rips, the hurt wracking its frame.\nThe goblin stumbles, howling in tortured, bleeding torment.\n"},
        {", the arrow impales the goblin's leg, the point buried to the fletching.\nBone cracks, the wound stealing its strength.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the arrow ravages the goblin's body, the shaft sunk deep in its core.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the arrow ends the goblin, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk pierced by death's arrow.\n"},
    }},
}};

constexpr std::array<Variant, 8> goblin_quarrel_cells{{
    {{
        {", the quarrel grazes the goblin's flank, nicking its skin with a swift cut.\nA shallow wound bleeds lightly, staining the ground.\nThe goblin hisses, skittering back from the sudden sting.\n"},
        {", the quarrel pierces the goblin's back, the bolt embedding shallowly.\nBlood trickles, the pain causing it to arch in distress.\nThe goblin shrieks, twisting in pained, frantic agony.\n"},
        {", the quarrel strikes the goblin's side, tearing through its scrawny hide.\nFlesh rips, blood flowing as it twists in agony.\nThe goblin staggers, howling in tortured, bleeding pain.\n"},
        {", the quarrel impales the goblin's legs, the bolt crippling its limbs.\nBone cracks, agony halting its feeble movements.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's body, the bolt piercing its core.\nBlood gushes, each snarl a tormented cry of pain.\nThe goblin twitches, teetering on the edge of death's grasp.\n"},
        {", the quarrel finishes the goblin, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe goblin falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the quarrel nicks the goblin's ear, grazing its skin with a quick nick.\nA faint cut forms, a thin red line welling.\nThe goblin yelps, flinching in sharp discomfort.\n"},
        {", the quarrel hits the goblin's neck, slicing its skin open.\nA wound opens, the wound stinging with each move.\nThe goblin snarls, thrashing in frantic agony.\n"},
        {", the quarrel pierces the goblin's chest, tearing through its skin.\nBlood flows, the wound spreading wide.\nThe goblin stumbles, howling in tortured, bleeding torment.\n"},
        {", the quarrel impales the goblin's flank, the bolt lodging deep within.\nFlesh tears, the pain crushing its strength.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's back, the bolt driving through it.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel ends the goblin, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk claimed by death's quarrel.\n"},
    }},
    {{
        {", the quarrel skims the goblin's arm, slicing its skin lightly.\nA faint scratch bleeds, a few drops falling.\nThe goblin hisses, recoiling from the sudden sting.\n"},
        {", the quarrel slices the goblin's hand, the bolt slicing its skin.\nBlood trickles, the pain making it flinch.\nThe goblin shrieks, writhing in pained, frantic agony.\n"},
        {", the quarrel strikes the goblin's side, the bolt sinking deep.\nFlesh rips, the pain wracking its body.\nThe goblin staggers, howling as it fights to stay upright.\n"},
        {", the quarrel impales the goblin's legs, the bolt crippling its frail limbs.\nBone cracks, agony locking its limbs.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's chest, the bolt buried in its core.\nBlood gushes, each snarl a cry of tortured pain.\nThe goblin twitches, teetering on death's bloody edge.\n"},
        {", the quarrel claims the goblin, its body crumpling in defeat.\nBlood scatters, the silence marking its final end.\nThe goblin falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the quarrel grazes the goblin's belly, nicking its skin as it passes.\nA shallow cut bleeds, a bead of blood rising.\nThe goblin yelps, jerking away from the sudden sting.\n"},
        {", the quarrel pierces the goblin's hand, the bolt slicing its claws.\nBlood trickles, the cut weeping steadily.\nThe goblin snarls, flailing in frantic pain.\n"},
        {", the quarrel strikes the goblin's flank, tearing through its scrawny hide and muscle.\nFlesh rips, the wound gaping open.\nThe goblin stumbles, howling in tortured, bleeding pain.\n"},
        {", the quarrel impales the goblin's leg, the bolt grinding against bone.\nBone cracks, the wound crippling its stride.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's chest, the bolt tearing through its vitals.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel finishes the goblin, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk pierced by death's quarrel.\n"},
    }},
    {{
        {", the quarrel grazes the goblin's nose, grazing its skin with a sting.\nA faint cut forms, a thin line welling up.\nThe goblin hisses, drifting in sharp discomfort.\n"},
        {", the quarrel pierces the goblin's shoulder, grazing its scrawny hide deeply.\nBlood trickles, the sting spreading through it.\nThe goblin shrieks, twisting in pained, frantic agony.\n"},
        {", the quarrel strikes the goblin's side, tearing through its frail frame.\nFlesh rips, the tear spreading as it twists.\nThe goblin staggers, howling in tortured, bleeding torment.\n"},
        {", the quarrel impales the goblin's legs, the bolt pinning its frail limbs.\nBone cracks, agony halting its movements.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's back, the bolt piercing it through.\nBlood gushes, each snarl a cry of tortured pain.\nThe goblin twitches, teetering on the edge of death's grasp.\n"},
        {", the quarrel ends the goblin, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe goblin falls, a lifeless husk claimed by death's strike.\n"},
    }},
    {{
        {", the quarrel skims the goblin's shoulder, slicing its skin with a thin cut.\nA faint scratch bleeds, barely breaking the skin.\nThe goblin yelps, shrinking from the sudden sting.\n"},
        {", the quarrel slices the goblin's arm, cutting its skin with a gash.\nBlood trickles, the wound burning sharply.\nThe goblin snarls, thrashing in frantic agony.\n"},
        {", the quarrel strikes the goblin's chest, the bolt driving through its scrawny hide.\nFlesh rips, the pain tearing through it.\nThe goblin stumbles, howling as it fights to stay upright.\n"},
        {", the quarrel impales the goblin's leg, the bolt tearing deep inside.\nBone cracks, the pain buckling its legs.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's body, the bolt lodged in its core.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel claims the goblin, its body crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk claimed by death's quarrel.\n"},
    }},
    {{
        {", the quarrel grazes the goblin's cheek, nicking its skin in passing.\nA faint cut bleeds, a small drop running down.\nThe goblin hisses, twisting away from the sudden sting.\n"},
        {", the quarrel pierces the goblin's back, the bolt lodging in its scrawny hide.\nBlood trickles, the pain jolting through it.\nThe goblin shrieks, writhing in pained, frantic agony.\n"},
        {", the quarrel strikes the goblin's flank, tearing through its skin and flesh.\nFlesh rips, the wound deepening as it moves.\nThe goblin staggers, howling in tortured, bleeding pain.\n"},
        {", the quarrel impales the goblin's legs, the bolt crippling its frail frame.\nBone cracks, agony dragging it down.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's chest, the bolt splitting its core.\nBlood gushes, each snarl a cry of tortured pain.\nThe goblin twitches, teetering on death's bloody edge.\n"},
        {", the quarrel finishes the goblin, its body crumpling in defeat.\nBlood pools, the silence marking its final end.\nThe goblin falls, a lifeless husk pierced by death's strike.\n"},
    }},
    {{
        {", the quarrel grazes the goblin's fingers, grazing its skin with a sharp sting.\nA faint cut bleeds, a thin trickle welling.\nThe goblin yelps, darting in sharp discomfort.\n"},
        {", the quarrel pierces the goblin's wrist, slicing its skin to the bone.\nBlood trickles, the hurt spreading fast.\nThe goblin snarls, flailing in frantic pain.\n"},
        {", the quarrel strikes the goblin's side, tearing through its scrawny hide.\nFlesh rips, the hurt wracking its frame.\nThe goblin stumbles, howling in tortured, bleeding torment.\n"},
        {", the quarrel impales the goblin's leg, the bolt buried to the fletching.\nBone cracks, the wound stealing its strength.\nThe goblin collapses, twitching in desperate, bleeding shock.\n"},
        {", the quarrel ravages the goblin's body, the bolt sunk deep in its core.\nBlood gushes, snarls fading to pained whimpers.\nThe goblin twitches, clinging to life in a pool of blood.\n"},
        {", the quarrel ends the goblin, its form crumpling to the ground.\nBlood pools, the silence heavy with its final breath.\nThe goblin falls, a lifeless husk pierced by death's quarrel.\n"},
    }},
}};

}  // namespace

extern constexpr NarrationTable goblin_arrow{"arrow_attack_messages_goblins", Attack::arrow,
                                             record_of(CreatureFamily::goblin), VariantStore::hit_message_variant,
                                             goblin_arrow_cells};
static_assert(catalogued(goblin_arrow));
extern constexpr NarrationTable goblin_quarrel{"quarrel_attack_messages_goblins", Attack::quarrel,
                                               record_of(CreatureFamily::goblin), VariantStore::hit_message_variant,
                                               goblin_quarrel_cells};
static_assert(catalogued(goblin_quarrel));

void arrow_attack_messages_goblins() { narrate(goblin_arrow); }
void quarrel_attack_messages_goblins() { narrate(goblin_quarrel); }
