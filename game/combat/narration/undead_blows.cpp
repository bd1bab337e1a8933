// The melee and blaster hit texts of the corporeal undead: nine variants by six health bands, two lines each.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the wording for melee and blaster hits on the undead and passes it to the shared
// narrate routine. Each attack has its own grid, bound into a constant table that is tested during
// compilation and handed over by one small function. The cell's place in a row sets both severity
// and target: cell 0 is a light wound, cell 1 strikes the head, cell 2 a limb, cell 3 the trunk,
// cell 4 the face, head or neck, and cell 5 kills. A new row should keep that order, or the
// injuries will no longer build up towards the death.
constexpr std::array<Variant, 9> undead_melee_cells{{
    {{
        {" across its arm, rotting flesh splits with a splatter of ichor.\nIt moans faintly, shambling with hollow eyes.\n"},
        {" on its skull, cracking bone with a solid, jarring blow.\nIt staggers, emitting a low, guttural moan.\n"},
        {" on its leg, decayed bone snaps with a spray of fetid ichor.\nIt lurches, moaning with empty, hollow tones.\n"},
        {" across its torso, tearing flesh in a torrent of dark ichor.\nIt shambles, rotting skin peeling in clumps.\n"},
        {" across its face, ripping flesh with a gruesome, oozing tear.\nIt groans, hollow sockets staring blankly.\n"},
        {" in its chest, shattering bones with a burst of foul ichor.\nThe skeleton collapses, lifeless and broken.\n"},
    }},
    {{
        {" on its shoulder, slicing flesh with a ragged, weeping cut.\nIt groans dully, shambling onward regardless.\n"},
        {" across its jaw, splitting dry bone with a heavy thud.\nIt reels, groaning with hollow persistence.\n"},
        {" on its arm, snapping brittle bone in a gush of ichor.\nIt hobbles, dragging the broken limb behind it.\n"},
        {" across its flank, laying it open in a gush of black ichor.\nIt shambles on, ichor pouring from the wound.\n"},
        {" on its face, tearing rotten skin from the bone.\nIt moans, its ruined face oozing ichor.\n"},
        {" in its gut, tearing it open in a gush of black ichor.\nThe undead crumples, its rotting body still at last.\n"},
    }},
    {{
        {" across its leg, slicing rotting flesh with a dull, wet rasp.\nIt moans, shuffling forward without pause.\n"},
        {" on its skull, shattering bone with a bone-crunching *crack*.\nIt staggers, moaning with hollow despair.\n"},
        {" across its thigh, splintering bone beneath rotten flesh.\nIt staggers, groaning with lifeless agony.\n"},
        {" on its ribs, ripping rotten flesh wide open.\nIt shambles, its innards sagging loose.\n"},
        {" across its neck, splitting the face in a spray of ichor.\nIt moans weakly, barely holding together.\n"},
        {" in its head, caving it in with a final crushing blow.\nThe undead falls, a lifeless heap of bone.\n"},
    }},
    {{
        {" across its face, ichor splatters from a shallow gash.\nIt groans, its jaw hanging slack as it shambles on.\n"},
        {" on its temple, cracking skull with a fierce *wham* blow.\nIt reels, groaning with hollow persistence.\n"},
        {" on its leg, shattering the joint in a spray of ichor.\nIt reels, its limb hanging by rotten sinew.\n"},
        {" across its torso, spilling foul ichor in a dark flood.\nIt shambles, rotting skin peeling in clumps.\n"},
        {" on its head, ripping its jaw half away with a wet tear.\nIt groans, hollow sockets staring blankly.\n"},
        {" in its body, splitting it apart in a spray of ichor.\nThe undead slumps, lying lifeless in the dirt.\n"},
    }},
    {{
        {" on its arm, a sharp jab draws a thin trickle of ichor.\nIt moans low, shambling on with empty eyes.\n"},
        {" on its temple, cracking bone beneath grey skin.\nIt reels, groaning with hollow persistence.\n"},
        {" across its arm, breaking bone with a wet, hollow crack.\nIt lurches, moaning with empty, hollow tones.\n"},
        {" on its chest, tearing it open to the ribs.\nIt shambles on, ichor pouring from the wound.\n"},
        {" across its face, tearing grey flesh with a gruesome rip.\nIt moans, its ruined face oozing ichor.\n"},
        {" in its heart, piercing it with a final fatal thrust.\nThe undead collapses, lifeless and broken.\n"},
    }},
    {{
        {" across its leg, ichor drips from a shallow, ragged cut.\nIt moans faintly, shambling with hollow eyes.\n"},
        {" across its jaw, cracking bone with a solid, jarring blow.\nIt lurches, moaning with hollow despair.\n"},
        {" on its thigh, decayed bone snaps with a spray of fetid ichor.\nIt hobbles, dragging the broken limb behind it.\n"},
        {" across its belly, tearing flesh in a torrent of dark ichor.\nIt shambles, its innards sagging loose.\n"},
        {" on its neck, ripping flesh with a gruesome, oozing tear.\nIt moans weakly, barely holding together.\n"},
        {" in its skull, crushing it with a sickening crunch.\nThe undead crumples, its rotting body still at last.\n"},
    }},
    {{
        {" across its flank, a swift strike draws a line of dark ichor.\nIt groans dully, shambling onward regardless.\n"},
        {" on its skull, splitting dry bone with a heavy thud.\nIt staggers, emitting a low, guttural moan.\n"},
        {" across its leg, snapping brittle bone in a gush of ichor.\nIt staggers, groaning with lifeless agony.\n"},
        {" on its stomach, laying it open in a gush of black ichor.\nIt shambles, rotting skin peeling in clumps.\n"},
        {" across its head, tearing rotten skin from the bone.\nIt groans, hollow sockets staring blankly.\n"},
        {" in its body, splitting it with a final swing of your blade.\nIchor and bone scatter, the undead lies dead.\n"},
    }},
    {{
        {" across its chest, a glancing blow draws a trickle of ichor.\nIt moans, shuffling forward without pause.\n"},
        {" across its head, cracking skull with a fierce *thunk*.\nIt reels, groaning with hollow persistence.\n"},
        {" on its arm, splintering bone beneath rotten flesh.\nIt reels, its limb hanging by rotten sinew.\n"},
        {" across its side, ripping rotten flesh wide open.\nIt shambles on, ichor pouring from the wound.\n"},
        {" on its face, splitting the face in a spray of ichor.\nIt moans, its ruined face oozing ichor.\n"},
        {" in its core, breaking it apart with a last brutal blow.\nThe undead slumps, lying lifeless in the dirt.\n"},
    }},
    {{
        {" across its side, a sharp smack stains its skin with ichor.\nIt groans, its jaw hanging slack as it shambles on.\n"},
        {" on its temple, denting bone with a crunching blow.\nIt lurches, moaning with hollow despair.\n"},
        {" across its thigh, shattering the joint in a spray of ichor.\nIt lurches, moaning with empty, hollow tones.\n"},
        {" on its flank, spilling foul ichor in a dark flood.\nIt shambles, its innards sagging loose.\n"},
        {" across its neck, ripping its jaw half away with a wet tear.\nIt moans weakly, barely holding together.\n"},
        {" in its chest, smashing it with a final heavy strike.\nThe undead collapses, lifeless and broken.\n"},
    }},
}};

// Follows the melee grid's order of body regions but not its sentences, so unlike the troll
// missiles it cannot be derived by swapping words: wounds here give smoke, embers and ash where
// the melee texts have ichor. Closing lines repeat on a cycle of three rows in the middle cells.
// In cell 3, rows 0, 3 and 6 end with "flesh burning with foul smoke", rows 1, 4 and 7 with "its
// ribs charred and smoking", and rows 2, 5 and 8 with "embers glowing in the wound". The first
// line is what tells such rows apart.
constexpr std::array<Variant, 9> undead_blaster_cells{{
    {{
        {" on its arm, a searing blast scorches rotting flesh with smoke.\nIt moans faintly, shambling relentlessly.\n"},
        {" on its head, a plasma bolt singes bone with a crackling hit.\nIt staggers, moaning with hollow despair.\n"},
        {" on its leg, a blast chars decayed bone with glowing sparks.\nIt lurches, groaning with lifeless agony.\n"},
        {" across its flank, a plasma bolt carves a deep, smoldering gash.\nIt shambles, flesh burning with foul smoke.\n"},
        {" across its face, vaporizing flesh in a burst of searing plasma.\nIt moans, charred skull smoking darkly.\n"},
        {" in its body, a blast disintegrates it in a fiery burst of ash.\nThe undead vanishes, leaving scorched bone.\n"},
    }},
    {{
        {" on its shoulder, a sharp pulse burns its skin with a hiss.\nIt groans dully, shambling onward regardless.\n"},
        {" across its jaw, a blast burns dry bone with a sharp crack.\nIt reels, smoke curling from the burn.\n"},
        {" on its arm, a bolt burns through to the bone with a hiss.\nIt hobbles, dragging the charred limb behind it.\n"},
        {" across its flank, a blast burns a wide, smoking hole.\nIt shambles on, its ribs charred and smoking.\n"},
        {" on its face, a blast burns the flesh from the bone.\nIt moans, embers glowing in its sockets.\n"},
        {" in its gut, a bolt burns it through in a flash of light.\nThe undead crumbles into ash and glowing embers.\n"},
    }},
    {{
        {" across its back, a plasma bolt singes its rags and skin.\nIt moans, shuffling forward without pause.\n"},
        {" on its skull, a bolt scorches bone black with smoke.\nIt lurches, groaning with lifeless agony.\n"},
        {" across its thigh, a pulse chars bone in a shower of sparks.\nIt staggers, smoke rising from the burn.\n"},
        {" on its ribs, a bolt chars it open with white heat.\nIt shambles, embers glowing in the wound.\n"},
        {" across its neck, a bolt chars the skull with a flash.\nIt moans weakly, smoke pouring from its face.\n"},
        {" in its head, a final blast chars it to cinders.\nThe undead vanishes in a swirl of ash.\n"},
    }},
    {{
        {" across its face, a blast scorches its sunken cheek with smoke.\nIt groans, its jaw hanging slack as it shambles on.\n"},
        {" across its head, a pulse burns a smoking scar in bone.\nIt staggers, moaning with hollow despair.\n"},
        {" on its leg, a blast blackens rotting flesh to the bone.\nIt lurches, groaning with lifeless agony.\n"},
        {" across its torso, a plasma pulse sears rotting flesh away.\nIt shambles, flesh burning with foul smoke.\n"},
        {" on its head, a plasma pulse melts its jaw with a hiss.\nIt moans, charred skull smoking darkly.\n"},
        {" in its body, a plasma pulse melts it in a gout of flame.\nThe undead collapses into smoking embers and ash.\n"},
    }},
    {{
        {" on its shoulder, a quick jab burns a welt in dead flesh.\nIt moans low, shambling on with empty eyes.\n"},
        {" on its temple, a blast chars bone with a bright flash.\nIt reels, smoke curling from the burn.\n"},
        {" across its arm, a bolt melts dead flesh with a bright flare.\nIt hobbles, dragging the charred limb behind it.\n"},
        {" on its chest, a blast burns deep in a plume of smoke.\nIt shambles on, its ribs charred and smoking.\n"},
        {" across its face, a blast blackens skin and bone alike.\nIt collapses, charred bones smoking darkly.\n"},
        {" in its heart, a blast tears it apart in a burst of embers.\nThe undead vanishes, leaving scorched bone.\n"},
    }},
    {{
        {" across its leg, a sizzling bolt singes its rotting skin.\nIt moans faintly, shambling with hollow eyes.\n"},
        {" across its jaw, a plasma bolt singes bone with a crackle.\nIt lurches, groaning with lifeless agony.\n"},
        {" on its thigh, a blast chars decayed bone with glowing sparks.\nIt staggers, smoke rising from the burn.\n"},
        {" across its belly, a plasma bolt carves a smoldering gash.\nIt shambles, embers glowing in the wound.\n"},
        {" on its neck, vaporizing flesh in a burst of searing plasma.\nIt moans weakly, smoke pouring from its face.\n"},
        {" in its skull, a bolt burns it hollow with white heat.\nThe undead crumbles into ash and glowing embers.\n"},
    }},
    {{
        {" across its chest, a plasma pulse scorches its ribs with smoke.\nIt groans dully, shambling onward regardless.\n"},
        {" on its skull, a blast burns dry bone with a sharp crack.\nIt staggers, moaning with hollow despair.\n"},
        {" across its leg, a bolt burns through to the bone with a hiss.\nIt lurches, groaning with lifeless agony.\n"},
        {" on its stomach, a blast burns a wide, smoking hole.\nIt shambles, flesh burning with foul smoke.\n"},
        {" across its head, a blast burns the flesh from the bone.\nIt collapses, charred bone smoking darkly.\n"},
        {" in its spine, a final bolt reduces it to ash and embers.\nThe undead vanishes in a swirl of ash.\n"},
    }},
    {{
        {" across its flank, a glancing shot singes its hide faintly.\nIt moans, shuffling forward without pause.\n"},
        {" across its head, a bolt scorches bone black with smoke.\nIt reels, smoke curling from the burn.\n"},
        {" on its arm, a plasma pulse chars bone in a shower of sparks.\nIt hobbles, dragging the charred limb behind it.\n"},
        {" across its side, a bolt chars it open with white heat.\nIt shambles on, its ribs charred and smoking.\n"},
        {" on its face, a bolt chars the skull with a flash.\nIt moans, embers glowing in its sockets.\n"},
        {" in its core, a plasma blast vaporizes it in a flash.\nThe undead collapses into smoking embers and ash.\n"},
    }},
    {{
        {" across its side, a sharp jab burns its flesh with a hiss.\nIt groans, its jaw hanging slack as it shambles on.\n"},
        {" on its temple, a pulse burns a smoking scar in bone.\nIt lurches, groaning with lifeless agony.\n"},
        {" across its thigh, a blast blackens rotting flesh to the bone.\nIt staggers, smoke rising from the burn.\n"},
        {" on its flank, a plasma pulse sears rotting flesh away.\nIt shambles, embers glowing in the wound.\n"},
        {" across its neck, a plasma pulse melts its jaw with a hiss.\nIt moans weakly, smoke pouring from its face.\n"},
        {" in its chest, a blast scorches it to blackened cinders.\nThe undead vanishes, leaving scorched bone.\n"},
    }},
}};

}  // namespace

// The name string is the same one undead_blaster uses, so it does not identify a table by itself;
// the Attack value beside it tells the two apart and must stay different. The variant store is
// hit_variant_roll, where the troll tables name hit_message_variant, so an entry copied from there
// needs this field changed as well as the family. The grid has nine rows against the trolls'
// eight, which the same form of initializer accepts. As with those tables, extern gives the
// constant external linkage.
extern constexpr NarrationTable undead_melee{"undead_2_fight_attack_mode1", Attack::melee,
                                             record_of(CreatureFamily::undead), VariantStore::hit_variant_roll,
                                             undead_melee_cells};
// Tests the melee table alone, at the point where its initializer is complete, and fails the build
// if catalogued returns false. There is no message string, so the compiler's error points to this
// expression and the table named in it is the clue to where to look. Prose is still worth reading
// by eye after an edit: a death text moved from cell 5 to cell 4 is as well formed to the language
// as any other string.
static_assert(catalogued(undead_melee));
// Repeats the name string, record and store of undead_melee, leaving the attack and the grid as
// the two fields that set it apart. They must agree with each other. Both undead grids are
// std::array<Variant, 9>, so giving undead_melee_cells here would still match by type, and a
// blaster hit would be paired with lines about ichor such as " across its arm, rotting flesh
// splits with a splatter of ichor." A further attack that shares this name string needs its own
// Attack value and its own grid.
extern constexpr NarrationTable undead_blaster{"undead_2_fight_attack_mode1", Attack::blaster,
                                               record_of(CreatureFamily::undead), VariantStore::hit_variant_roll,
                                               undead_blaster_cells};
// Checks the second table separately, because two tables with the same name string are still two
// objects and a pass for one says nothing about the other. Since it is evaluated by the compiler,
// no start-up call is needed before the table is used. The two undead grids do not depend on each
// other's row count in their declarations, but both are written with nine rows, so a variant added
// to one leaves the attacks with unequal choice.
static_assert(catalogued(undead_blaster));

// Passes just the table, so it relies on the creature having been named already: cells 0 to 4 call
// it "It", and the death texts are the ones that use a noun. Each text begins with a space and a
// preposition, so the words before it should end in a verb with no space after it. An opening such
// as "You strike" would give "You strike on its skull, cracking bone with a solid, jarring blow."
// from row 0, cell 1, followed by the line "It staggers, emitting a low, guttural moan."
void undead_melee_blow() { narrate(undead_melee); }
// The shared name string cannot tell a blaster hit from a melee one, so the split is made here by
// which table is passed, and the caller has to pick the function that fits the weapon. Row 1, cell
// 5 gives " in its gut, a bolt burns it through in a flash of light." and then "The undead
// crumbles into ash and glowing embers." That text reports a death in words and nothing more: this
// function changes no health and returns no result, so a caller cannot use it to learn whether the
// target died.
void undead_blaster_blow() { narrate(undead_blaster); }
