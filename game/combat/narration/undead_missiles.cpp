// The corporeal undead: the arrow and quarrel hit texts, eight variants by six bands; a quarrel text is its arrow text with the missile's words.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Holds the hit texts for arrows and quarrels striking the undead, and offers one argument-free
// entry point for each missile. Control runs from an entry point to narrate, which is handed a
// single table; that table ties an identifying string, an attack kind and the undead creature
// record to its grid of texts. The grids stay private to this file, while the tables and entry
// points have external linkage. All of the data is constant and checked during compilation, so
// nothing here has to be initialised before the first call. The two missiles share no texts, so an
// edit to one grid leaves the other unchanged.
constexpr std::array<Variant, 8> undead_arrow_cells{{
    {{
        {", the arrow grazes the undead's form, nicking its ethereal essence with a swift cut.\nA faint tear appears, dark ichor leaking lightly.\nThe undead moans, drifting back from the sudden disruption.\n"},
        {", the arrow pierces the undead's torso, the shaft embedding shallowly.\nIchor trickles, the disturbance causing it to writhe in distress.\nThe undead wails, twisting in pained, frantic agony.\n"},
        {", the arrow strikes the undead's side, tearing through its spectral form.\nEssence frays, ichor flowing as it twists in agony.\nThe undead staggers, howling as it fights to coalesce.\n"},
        {", the arrow impales the undead's limbs, the point disrupting its shape.\nForm cracks, agony halting its ghostly movements.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the arrow ravages the undead's core, the shaft piercing its essence.\nIchor gushes, each wail a tormented cry of pain.\nThe undead flickers, teetering on the edge of oblivion's grasp.\n"},
        {", the arrow finishes the undead, its form dissipating in defeat.\nIchor evaporates, the silence marking its final end.\nThe undead fades, a dispersed husk claimed by death's strike.\n"},
    }},
    {{
        {", the arrow nicks the undead's edge, grazing its essence.\nA faint tear forms, a wisp of essence escaping.\nThe undead groans, flinching in sharp discomfort.\n"},
        {", the arrow hits the undead's shoulder, slicing it open.\nA wound opens, the tear leaking with each move.\nThe undead groans, thrashing in frantic agony.\n"},
        {", the arrow pierces the undead's chest, the shaft sinking in.\nIchor flows, the wound spreading wide.\nThe undead stumbles, wailing in tortured, leaking torment.\n"},
        {", the arrow impales the undead's frame, the point lodged deep.\nForm frays, the pain crushing its strength.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the arrow ravages the undead's core, the shaft driving deep.\nIchor gushes, wails fading to pained whispers.\nThe undead flickers, clinging to unlife in a pool of ichor.\n"},
        {", the arrow ends the undead, its form dissipating to nothing.\nIchor evaporates, the silence heavy with its final wail.\nThe undead fades, a dispersed husk claimed by death's arrow.\n"},
    }},
    {{
        {", the arrow skims the undead's arm, slicing its form lightly.\nA faint scratch appears, a thread of ichor seeping.\nThe undead whispers, recoiling from the sudden disruption.\n"},
        {", the arrow slices the undead's limb, the shaft biting in.\nIchor trickles, the hurt making it flicker.\nThe undead moans, writhing in pained, frantic agony.\n"},
        {", the arrow strikes the undead's side, the shaft sinking deep.\nEssence frays, the pain wracking its form.\nThe undead falters, howling as it fights to coalesce.\n"},
        {", the arrow impales the undead's form, the point crippling it.\nForm cracks, agony locking its limbs.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the arrow ravages the undead's core, the shaft buried in it.\nIchor gushes, each wail a cry of tortured pain.\nThe undead flickers, teetering on oblivion's leaking edge.\n"},
        {", the arrow claims the undead, its form dissipating in defeat.\nIchor scatters, the silence marking its final end.\nThe undead fades, a dispersed husk pierced by death's strike.\n"},
    }},
    {{
        {", the arrow grazes the undead's torso, nicking its essence.\nA shallow tear appears, dark ichor beading.\nThe undead moans, jerking away from the sudden disruption.\n"},
        {", the arrow pierces the undead's hand, the shaft splitting it.\nIchor trickles, the tear seeping steadily.\nThe undead wails, flailing in frantic pain.\n"},
        {", the arrow strikes the undead's flank, the shaft biting deep.\nEssence frays, the wound gaping open.\nThe undead staggers, wailing in tortured, leaking pain.\n"},
        {", the arrow impales the undead's limbs, the point rending it.\nForm cracks, the wound unravelling its shape.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the arrow ravages the undead's chest, the shaft tearing it.\nIchor gushes, wails fading to pained whispers.\nThe undead flickers, clinging to unlife in a pool of ichor.\n"},
        {", the arrow finishes the undead, its form dissipating to nothing.\nIchor evaporates, the silence heavy with its final wail.\nThe undead fades, a dispersed husk pierced by death's arrow.\n"},
    }},
    {{
        {", the arrow grazes the undead's visage, grazing its essence.\nA faint tear forms, a trace of essence escaping.\nThe undead groans, drifting in sharp discomfort.\n"},
        {", the arrow pierces the undead's shoulder, cutting its form.\nIchor trickles, the disruption spreading through it.\nThe undead groans, twisting in pained, frantic agony.\n"},
        {", the arrow strikes the undead's side, the shaft driving in.\nEssence frays, the tear spreading as it twists.\nThe undead stumbles, howling in tortured, leaking torment.\n"},
        {", the arrow impales the undead's limbs, the point pinned fast.\nForm cracks, agony halting its movements.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the arrow ravages the undead's core, the shaft piercing it.\nIchor gushes, each wail a cry of tortured pain.\nThe undead flickers, teetering on the edge of oblivion's grasp.\n"},
        {", the arrow ends the undead, its form dissipating in defeat.\nIchor evaporates, the silence marking its final end.\nThe undead fades, a dispersed husk claimed by death's strike.\n"},
    }},
    {{
        {", the arrow skims the undead's outline, slicing its essence.\nA faint scratch appears, barely marring its form.\nThe undead whispers, shrinking from the sudden disruption.\n"},
        {", the arrow slices the undead's arm, cutting its form open.\nIchor trickles, the wound fraying sharply.\nThe undead moans, thrashing in frantic agony.\n"},
        {", the arrow strikes the undead's chest, the shaft plunging in.\nEssence frays, the pain tearing through it.\nThe undead falters, wailing as it fights to coalesce.\n"},
        {", the arrow impales the undead's form, the point tearing deep.\nForm cracks, the disruption buckling its form.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the arrow ravages the undead's core, the shaft lodged in it.\nIchor gushes, wails fading to pained whispers.\nThe undead flickers, clinging to unlife in a pool of ichor.\n"},
        {", the arrow claims the undead, its form dissipating to nothing.\nIchor evaporates, the silence heavy with its final wail.\nThe undead fades, a dispersed husk claimed by death's arrow.\n"},
    }},
    {{
        {", the arrow grazes the undead's appendage, nicking its form.\nA faint tear bleeds, a drop of ichor leaking.\nThe undead moans, twisting away from the sudden disruption.\n"},
        {", the arrow pierces the undead's back, the shaft lodging fast.\nIchor trickles, the shock jolting through it.\nThe undead wails, writhing in pained, frantic agony.\n"},
        {", the arrow strikes the undead's flank, the shaft punching in.\nEssence frays, the wound deepening as it moves.\nThe undead staggers, howling in tortured, leaking pain.\n"},
        {", the arrow impales the undead's limbs, the point maiming it.\nForm cracks, agony dragging it down.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the arrow ravages the undead's center, the shaft gouging it.\nIchor gushes, each wail a cry of tortured pain.\nThe undead flickers, teetering on oblivion's leaking edge.\n"},
        {", the arrow finishes the undead, its form dissipating in defeat.\nIchor evaporates, the silence marking its final end.\nThe undead fades, a dispersed husk pierced by death's strike.\n"},
    }},
    {{
        {", the arrow grazes the undead's extremity, stinging its form.\nA faint tear appears, a wisp of ichor leaking.\nThe undead groans, darting in sharp discomfort.\n"},
        {", the arrow pierces the undead's wrist, slicing to its core.\nIchor trickles, the hurt spreading fast.\nThe undead groans, flailing in frantic pain.\n"},
        {", the arrow strikes the undead's side, the shaft cutting deep.\nEssence frays, the hurt wracking its frame.\nThe undead stumbles, wailing in tortured, leaking torment.\n"},
        {", the arrow impales the undead's frame, the point buried deep.\nForm cracks, the wound stealing its strength.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the arrow ravages the undead's core, the shaft sunk deep.\nIchor gushes, wails fading to pained whispers.\nThe undead flickers, clinging to unlife in a pool of ichor.\n"},
        {", the arrow ends the undead, its form dissipating to nothing.\nIchor evaporates, the silence heavy with its final wail.\nThe undead fades, a dispersed husk pierced by death's arrow.\n"},
    }},
}};

// Must stay cell for cell in step with the arrow grid, because nothing in this file compares the
// two. Three replacements lead from one to the other: arrow becomes quarrel, while shaft and point
// both become bolt. For example, variant 1, band 3 turns "the arrow impales the undead's frame,
// the point lodged deep" into "the quarrel impales the undead's frame, the bolt lodged deep".
// Since two words merge into one, the way back is not a plain replacement: bolt stands for point
// in band 3 and for shaft in the other bands. The closing "death's arrow" changes too, but
// "death's strike" is kept.
constexpr std::array<Variant, 8> undead_quarrel_cells{{
    {{
        {", the quarrel grazes the undead's form, nicking its ethereal essence with a swift cut.\nA faint tear appears, dark ichor leaking lightly.\nThe undead moans, drifting back from the sudden disruption.\n"},
        {", the quarrel pierces the undead's torso, the bolt embedding shallowly.\nIchor trickles, the disturbance causing it to writhe in distress.\nThe undead wails, twisting in pained, frantic agony.\n"},
        {", the quarrel strikes the undead's side, tearing through its spectral form.\nEssence frays, ichor flowing as it twists in agony.\nThe undead staggers, howling as it fights to coalesce.\n"},
        {", the quarrel impales the undead's limbs, the bolt disrupting its shape.\nForm cracks, agony halting its ghostly movements.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the quarrel ravages the undead's core, the bolt piercing its essence.\nIchor gushes, each wail a tormented cry of pain.\nThe undead flickers, teetering on the edge of oblivion's grasp.\n"},
        {", the quarrel finishes the undead, its form dissipating in defeat.\nIchor evaporates, the silence marking its final end.\nThe undead fades, a dispersed husk claimed by death's strike.\n"},
    }},
    {{
        {", the quarrel nicks the undead's edge, grazing its essence.\nA faint tear forms, a wisp of essence escaping.\nThe undead groans, flinching in sharp discomfort.\n"},
        {", the quarrel hits the undead's shoulder, slicing it open.\nA wound opens, the tear leaking with each move.\nThe undead groans, thrashing in frantic agony.\n"},
        {", the quarrel pierces the undead's chest, the bolt sinking in.\nIchor flows, the wound spreading wide.\nThe undead stumbles, wailing in tortured, leaking torment.\n"},
        {", the quarrel impales the undead's frame, the bolt lodged deep.\nForm frays, the pain crushing its strength.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the quarrel ravages the undead's core, the bolt driving deep.\nIchor gushes, wails fading to pained whispers.\nThe undead flickers, clinging to unlife in a pool of ichor.\n"},
        {", the quarrel ends the undead, its form dissipating to nothing.\nIchor evaporates, the silence heavy with its final wail.\nThe undead fades, a dispersed husk claimed by death's quarrel.\n"},
    }},
    {{
        {", the quarrel skims the undead's arm, slicing its form lightly.\nA faint scratch appears, a thread of ichor seeping.\nThe undead whispers, recoiling from the sudden disruption.\n"},
        {", the quarrel slices the undead's limb, the bolt biting in.\nIchor trickles, the hurt making it flicker.\nThe undead moans, writhing in pained, frantic agony.\n"},
        {", the quarrel strikes the undead's side, the bolt sinking deep.\nEssence frays, the pain wracking its form.\nThe undead falters, howling as it fights to coalesce.\n"},
        {", the quarrel impales the undead's form, the bolt crippling it.\nForm cracks, agony locking its limbs.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the quarrel ravages the undead's core, the bolt buried in it.\nIchor gushes, each wail a cry of tortured pain.\nThe undead flickers, teetering on oblivion's leaking edge.\n"},
        {", the quarrel claims the undead, its form dissipating in defeat.\nIchor scatters, the silence marking its final end.\nThe undead fades, a dispersed husk pierced by death's strike.\n"},
    }},
    {{
        {", the quarrel grazes the undead's torso, nicking its essence.\nA shallow tear appears, dark ichor beading.\nThe undead moans, jerking away from the sudden disruption.\n"},
        {", the quarrel pierces the undead's hand, the bolt splitting it.\nIchor trickles, the tear seeping steadily.\nThe undead wails, flailing in frantic pain.\n"},
        {", the quarrel strikes the undead's flank, the bolt biting deep.\nEssence frays, the wound gaping open.\nThe undead staggers, wailing in tortured, leaking pain.\n"},
        {", the quarrel impales the undead's limbs, the bolt rending it.\nForm cracks, the wound unravelling its shape.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the quarrel ravages the undead's chest, the bolt tearing it.\nIchor gushes, wails fading to pained whispers.\nThe undead flickers, clinging to unlife in a pool of ichor.\n"},
        {", the quarrel finishes the undead, its form dissipating to nothing.\nIchor evaporates, the silence heavy with its final wail.\nThe undead fades, a dispersed husk pierced by death's quarrel.\n"},
    }},
    {{
        {", the quarrel grazes the undead's visage, grazing its essence.\nA faint tear forms, a trace of essence escaping.\nThe undead groans, drifting in sharp discomfort.\n"},
        {", the quarrel pierces the undead's shoulder, cutting its form.\nIchor trickles, the disruption spreading through it.\nThe undead groans, twisting in pained, frantic agony.\n"},
        {", the quarrel strikes the undead's side, the bolt driving in.\nEssence frays, the tear spreading as it twists.\nThe undead stumbles, howling in tortured, leaking torment.\n"},
        {", the quarrel impales the undead's limbs, the bolt pinned fast.\nForm cracks, agony halting its movements.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the quarrel ravages the undead's core, the bolt piercing it.\nIchor gushes, each wail a cry of tortured pain.\nThe undead flickers, teetering on the edge of oblivion's grasp.\n"},
        {", the quarrel ends the undead, its form dissipating in defeat.\nIchor evaporates, the silence marking its final end.\nThe undead fades, a dispersed husk claimed by death's strike.\n"},
    }},
    {{
        {", the quarrel skims the undead's outline, slicing its essence.\nA faint scratch appears, barely marring its form.\nThe undead whispers, shrinking from the sudden disruption.\n"},
        {", the quarrel slices the undead's arm, cutting its form open.\nIchor trickles, the wound fraying sharply.\nThe undead moans, thrashing in frantic agony.\n"},
        {", the quarrel strikes the undead's chest, the bolt plunging in.\nEssence frays, the pain tearing through it.\nThe undead falters, wailing as it fights to coalesce.\n"},
        {", the quarrel impales the undead's form, the bolt tearing deep.\nForm cracks, the disruption buckling its form.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the quarrel ravages the undead's core, the bolt lodged in it.\nIchor gushes, wails fading to pained whispers.\nThe undead flickers, clinging to unlife in a pool of ichor.\n"},
        {", the quarrel claims the undead, its form dissipating to nothing.\nIchor evaporates, the silence heavy with its final wail.\nThe undead fades, a dispersed husk claimed by death's quarrel.\n"},
    }},
    {{
        {", the quarrel grazes the undead's appendage, nicking its form.\nA faint tear bleeds, a drop of ichor leaking.\nThe undead moans, twisting away from the sudden disruption.\n"},
        {", the quarrel pierces the undead's back, the bolt lodging fast.\nIchor trickles, the shock jolting through it.\nThe undead wails, writhing in pained, frantic agony.\n"},
        {", the quarrel strikes the undead's flank, the bolt punching in.\nEssence frays, the wound deepening as it moves.\nThe undead staggers, howling in tortured, leaking pain.\n"},
        {", the quarrel impales the undead's limbs, the bolt maiming it.\nForm cracks, agony dragging it down.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the quarrel ravages the undead's center, the bolt gouging it.\nIchor gushes, each wail a cry of tortured pain.\nThe undead flickers, teetering on oblivion's leaking edge.\n"},
        {", the quarrel finishes the undead, its form dissipating in defeat.\nIchor evaporates, the silence marking its final end.\nThe undead fades, a dispersed husk pierced by death's strike.\n"},
    }},
    {{
        {", the quarrel grazes the undead's extremity, stinging its form.\nA faint tear appears, a wisp of ichor leaking.\nThe undead groans, darting in sharp discomfort.\n"},
        {", the quarrel pierces the undead's wrist, slicing to its core.\nIchor trickles, the hurt spreading fast.\nThe undead groans, flailing in frantic pain.\n"},
        {", the quarrel strikes the undead's side, the bolt cutting deep.\nEssence frays, the hurt wracking its frame.\nThe undead stumbles, wailing in tortured, leaking torment.\n"},
        {", the quarrel impales the undead's frame, the bolt buried deep.\nForm cracks, the wound stealing its strength.\nThe undead collapses, flickering in desperate, leaking shock.\n"},
        {", the quarrel ravages the undead's core, the bolt sunk deep.\nIchor gushes, wails fading to pained whispers.\nThe undead flickers, clinging to unlife in a pool of ichor.\n"},
        {", the quarrel ends the undead, its form dissipating to nothing.\nIchor evaporates, the silence heavy with its final wail.\nThe undead fades, a dispersed husk pierced by death's quarrel.\n"},
    }},
}};

}  // namespace

// A constexpr variable at namespace scope would have internal linkage by default; extern gives
// this one external linkage, so other source files can refer to the same object. With an
// initialiser present, this is still a definition and not just a declaration. Every argument has
// to be a constant expression, record_of included, so a creature family that it cannot resolve at
// compile time would stop the build here. The string matches the name of the entry point below
// letter for letter, so rename the two together. The cells come last and must be defined above
// this point, since their values are needed while compiling.
extern constexpr NarrationTable undead_arrow{"arrow_attack_messages_undead", Attack::arrow,
                                             record_of(CreatureFamily::undead), VariantStore::hit_message_variant,
                                             undead_arrow_cells};
// Runs catalogued on the finished table during compilation, so a table it rejects breaks the build
// and does not surface in play. This works only because the table is constexpr; making it merely
// const, with an initialiser that is no longer a constant expression, would make the assertion
// itself ill-formed. It has to follow the definition, as the table's value must be known at this
// point. The check costs nothing at run time and leaves no code behind. It looks at the arrow
// table alone, so it says nothing about whether the quarrel texts still correspond.
static_assert(catalogued(undead_arrow));
// Differs from the arrow table in three places: the identifying string, the attack kind and the
// grid. The creature record and the VariantStore argument are the same in both. When adding
// another missile by copying this block, change all three together, because the two grids have the
// same type and the compiler would accept the arrow cells under the quarrel attack without
// complaint. The result would be a quarrel hit told as "the arrow grazes the undead's form". The
// extern has the same purpose as on the arrow table: without it, the constexpr object would be
// local to this source file.
extern constexpr NarrationTable undead_quarrel{"quarrel_attack_messages_undead", Attack::quarrel,
                                               record_of(CreatureFamily::undead), VariantStore::hit_message_variant,
                                               undead_quarrel_cells};
// Each table needs an assertion of its own, since catalogued takes one table at a time and the
// arrow assertion does not cover this one. Keep the pair of definition and assertion together when
// adding or moving a table, so that a new table cannot be compiled here without being checked.
// Neither assertion has a message, so the compiler's report will point to the failed expression,
// and the table's name in it tells which of the two was refused.
static_assert(catalogued(undead_quarrel));

// Passes on only the table, with no variant or band, so the entry point makes no choice of text
// itself; whatever narrate needs beyond the table it has to obtain elsewhere. Nothing is returned,
// so a caller gets no sign from here of which text was used. The function sits outside the unnamed
// namespace and therefore has external linkage, which lets code in other source files call it by
// name. Its name is also the string stored in undead_arrow, and that copy is plain text which a
// compiler-assisted rename will not touch.
void arrow_attack_messages_undead() { narrate(undead_arrow); }
// Follows the same path as the arrow entry point, the table being the sole difference, so a change
// in how hits are told belongs in narrate or in the table data and not in one of these two
// wrappers. Handing over undead_arrow here by mistake would still compile, as both tables have the
// type NarrationTable, and the static assertions would not notice, because they test the tables
// and not which function uses them. The attack kind travels inside the table, so choosing the
// table also settles the attack kind that narrate receives.
void quarrel_attack_messages_undead() { narrate(undead_quarrel); }
