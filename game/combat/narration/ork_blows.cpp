// The orks' melee and blaster hit texts: nine variants by six health bands, two lines each.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Position carries the meaning here: the outer index picks the wording and the inner index the
// wound, from a scratch at 0 to death at 5. Each opening starts with a space and a preposition, so
// it reads only as the tail of a sentence already begun, and the last newline closes the second
// line. That second line repeats every three variants: variant 7 in band 0 gives 7 mod 3 = 1,
// hence the same growl as in variants 1 and 4. Bands 0 to 4 say "It" there, while band 5 names the
// ork, so a cell moved between bands reads wrongly.
constexpr std::array<Variant, 9> ork_melee_cells{{
    {{
        {" across its flank, scarred hide tears with a splatter of blood.\nIt snarls, shrugging off the blow with a grunt.\n"},
        {" on its back, bone cracks under a heavy, jarring blow.\nIt snarls through its tusks, blood on its hide.\n"},
        {" across its leg, bone snaps with a spray of blood.\nIt limps, roaring as it drags itself onward.\n"},
        {" on its side, tearing flesh in a torrent of blood.\nIt sinks to a knee, its hulking frame shaking.\n"},
        {" across its face, ripping a tusk with a bloody, gruesome tear.\nIt snarls weakly, its tusks red with blood.\n"},
        {" in its chest, crushing bones in a violent burst of blood.\nThe ork crashes down, its hulking body lifeless and broken.\n"},
    }},
    {{
        {" on its shoulder, slicing scarred hide with a quick, thin cut.\nIt growls, its scarred face twisting in fury.\n"},
        {" across its head, splitting scarred hide to the bone.\nIt bellows, stumbling as dark blood runs down.\n"},
        {" on its arm, tearing scarred hide in a deep, ragged wound.\nIt reels, grunting with blood on its scarred hide.\n"},
        {" across its belly, laying it open in a gush of blood.\nIt shudders, roaring with blood pouring down.\n"},
        {" on its neck, tearing flesh with a gruesome, wet rip.\nIt groans, small eyes glinting with intense pain.\n"},
        {" in its heart, piercing deep with a final, fatal thrust.\nThe ork falls still, its scarred body limp in the dirt.\n"},
    }},
    {{
        {" across its leg, drawing a thin line of bright blood.\nIt roars fiercely, tusks bared in brutish rage.\n"},
        {" on its skull, cracking bone with a dull, heavy thud.\nIt roars in pain, swinging wildly in its fury.\n"},
        {" across its thigh, snapping bone with a sickening crunch.\nIt staggers, its thick legs buckling beneath it.\n"},
        {" on its ribs, cracking ribs with a crushing blow.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" across its face, crushing bone in a bloody, broken mess.\nIt twitches, grunting on the very edge of death.\n"},
        {" in its skull, splitting bone with a killing blow.\nThe ork lies dead, its tusked jaw slack at last.\n"},
    }},
    {{
        {" on its arm, nicking scarred hide with a glancing blow.\nIt snarls, shrugging off the blow with a grunt.\n"},
        {" across its jaw, gashing scarred hide in a spray of blood.\nIt snarls through its tusks, blood on its hide.\n"},
        {" on its leg, slicing deep into the muscle beneath.\nIt limps, roaring as it drags itself onward.\n"},
        {" across its chest, ripping a deep gash that pours blood.\nIt sinks to a knee, its hulking frame shaking.\n"},
        {" on its throat, slashing deep in a spray of dark blood.\nIt snarls weakly, its tusks red with blood.\n"},
        {" in its throat, tearing it open in a flood of blood.\nThe ork crashes down, its hulking body lifeless and broken.\n"},
    }},
    {{
        {" across its back, leaving a shallow, bleeding gash.\nIt growls, its scarred face twisting in fury.\n"},
        {" on its temple, knocking it sideways with a brutal blow.\nIt bellows, stumbling as dark blood runs down.\n"},
        {" across its arm, shattering bone with a brutal swing.\nIt reels, grunting with blood on its scarred hide.\n"},
        {" in its gut, driving deep into flesh and bone.\nIt shudders, roaring with blood pouring down.\n"},
        {" across its head, splitting scarred hide with a sickening tear.\nIt groans, small eyes glinting with intense pain.\n"},
        {" in its gut, driving deep with a last, brutal strike.\nThe ork falls still, its scarred body limp in the dirt.\n"},
    }},
    {{
        {" on its side, scraping scarred hide raw with a sharp blow.\nIt roars fiercely, tusks bared in brutish rage.\n"},
        {" across its head, cracking bone with a fierce *whack*.\nIt roars in pain, swinging wildly in its fury.\n"},
        {" on its knee, ripping scarred hide open to the bone.\nIt staggers, its thick legs buckling beneath it.\n"},
        {" across its stomach, tearing scarred hide wide in a red flood.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" on its face, smashing bone with a final, cruel blow.\nIt twitches, grunting on the very edge of death.\n"},
        {" in its neck, snapping it with a sickening crack.\nThe ork lies dead, its tusked jaw slack at last.\n"},
    }},
    {{
        {" across its chest, cutting scarred hide in a thin red line.\nIt snarls, shrugging off the blow with a grunt.\n"},
        {" on its neck, opening a deep cut that bleeds freely.\nIt snarls through its tusks, blood on its hide.\n"},
        {" across its shin, crushing the joint with a heavy blow.\nIt limps, roaring as it drags itself onward.\n"},
        {" on its flank, caving it in with a savage blow.\nIt sinks to a knee, its hulking frame shaking.\n"},
        {" across its eye, gouging flesh in a spurt of blood.\nIt snarls weakly, its tusks red with blood.\n"},
        {" in its head, cleaving bone with a final, savage swing.\nThe ork crashes down, its hulking body lifeless and broken.\n"},
    }},
    {{
        {" on its hip, bruising scarred hide with a solid thump.\nIt growls, its scarred face twisting in fury.\n"},
        {" across its brow, denting bone with a solid, ringing blow.\nIt bellows, stumbling as dark blood runs down.\n"},
        {" on its elbow, splintering bone in a burst of blood.\nIt reels, grunting with blood on its scarred hide.\n"},
        {" across its torso, carving a long wound that spills blood.\nIt shudders, roaring with blood pouring down.\n"},
        {" on its neck, ripping it open with a gruesome slash.\nIt groans, small eyes glinting with intense pain.\n"},
        {" in its spine, breaking it with a last crushing blow.\nThe ork falls still, its scarred body limp in the dirt.\n"},
    }},
    {{
        {" across its face, splitting scarred hide with a light slash.\nIt roars fiercely, tusks bared in brutish rage.\n"},
        {" on its ear, bruising bone with a heavy strike.\nIt roars in pain, swinging wildly in its fury.\n"},
        {" across its wrist, gouging a deep, bloody furrow.\nIt staggers, its thick legs buckling beneath it.\n"},
        {" on its back, splitting flesh in a crimson spray.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" across its head, cracking bone with a brutal, bloody blow.\nIt twitches, grunting on the very edge of death.\n"},
        {" in its belly, ripping it open in a spray of blood.\nThe ork lies dead, its tusked jaw slack at last.\n"},
    }},
}};

// Variant n kills at the same spot as variant n of the melee table, from chest, heart and skull
// down to belly, so the two tables stay parallel in band 5. The closing sentences of bands 0 to 4
// are borrowed from the melee texts, but rotate differently: band 1 uses one sentence for all nine
// variants, and bands 2 to 4 alternate between two. Variant 5 in band 2 is odd, so the ork limps;
// variant 6 is even, so it staggers. Band 5 has three endings of its own in turn, husk, black
// smoke and ash heap, so variant 7 ends in smoke.
constexpr std::array<Variant, 9> ork_blaster_cells{{
    {{
        {" on its arm, a searing blast scorches scarred hide with smoke.\nIt roars fiercely, tusks bared in brutish rage.\n"},
        {" on its head, a plasma bolt singes bone with a crackling hit.\nIt roars in pain, swinging wildly in its fury.\n"},
        {" across its leg, a blast chars bone with glowing sparks.\nIt staggers, its thick legs buckling beneath it.\n"},
        {" on its flank, a plasma bolt carves a deep, smoldering gash.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" across its face, vaporizing flesh in a searing plasma burst.\nIt twitches, grunting on the very edge of death.\n"},
        {" in its chest, a blast disintegrates it into fiery ash.\nThe ork crashes down, a charred and smoking husk.\n"},
    }},
    {{
        {" on its shoulder, a hot pulse burns scarred hide with a hiss.\nIt growls, its scarred face twisting in fury.\n"},
        {" across its skull, a blast burns deep with a fierce glow.\nIt roars in pain, swinging wildly in its fury.\n"},
        {" on its thigh, a plasma bolt burns scarred hide to the bone.\nIt limps, roaring as it drags itself onward.\n"},
        {" across its side, a blast burns a wide, smoking hole.\nIt sinks to a knee, its hulking frame shaking.\n"},
        {" on its neck, a blast melts flesh in a flash of heat.\nIt groans, small eyes glinting with intense pain.\n"},
        {" in its heart, a plasma bolt bores through in a flash of light.\nThe ork vanishes in a cloud of black smoke.\n"},
    }},
    {{
        {" across its back, a sharp bolt singes scarred hide black.\nIt roars fiercely, tusks bared in brutish rage.\n"},
        {" on its head, a bolt scorches bone with a loud crack.\nIt roars in pain, swinging wildly in its fury.\n"},
        {" across its arm, a blast cooks flesh with a hiss of steam.\nIt staggers, its thick legs buckling beneath it.\n"},
        {" on its chest, a bolt chars flesh in a gout of flame.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" across its face, a plasma bolt chars bone to cinders.\nIt twitches, grunting on the very edge of death.\n"},
        {" in its skull, a final blast chars it to smoking cinders.\nThe ork crumbles to a heap of scorched ash.\n"},
    }},
    {{
        {" on its face, a blast scorches scarred hide with a crackle.\nIt snarls, shrugging off the blow with a grunt.\n"},
        {" across its jaw, a plasma pulse blisters scarred hide black.\nIt roars in pain, swinging wildly in its fury.\n"},
        {" on its leg, a bolt melts flesh with a bright flare.\nIt limps, roaring as it drags itself onward.\n"},
        {" across its belly, a pulse melts scarred hide with a roar.\nIt sinks to a knee, its hulking frame shaking.\n"},
        {" on its head, a searing blast burns it raw with smoke.\nIt groans, small eyes glinting with intense pain.\n"},
        {" in its throat, a plasma pulse melts it in a gout of flame.\nThe ork crashes down, a charred and smoking husk.\n"},
    }},
    {{
        {" across its shoulder, a pulse blisters scarred hide with smoke.\nIt growls, its scarred face twisting in fury.\n"},
        {" on its temple, a blast chars flesh with a sharp hiss.\nIt roars in pain, swinging wildly in its fury.\n"},
        {" across its knee, a pulse scorches bone in a shower of sparks.\nIt staggers, its thick legs buckling beneath it.\n"},
        {" in its gut, a blast sears it open with white heat.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" across its face, a bolt chars flesh black in a burst of flame.\nIt twitches, grunting on the very edge of death.\n"},
        {" in its gut, a blast tears it apart in a burst of ash.\nThe ork vanishes in a cloud of black smoke.\n"},
    }},
    {{
        {" on its leg, a glancing bolt singes scarred hide with ash.\nIt roars fiercely, tusks bared in brutish rage.\n"},
        {" across its brow, a bolt burns a smoking, blackened welt.\nIt roars in pain, swinging wildly in its fury.\n"},
        {" on its arm, a blast sears deep with a crackle.\nIt limps, roaring as it drags itself onward.\n"},
        {" across its ribs, a bolt burns deep in a plume of smoke.\nIt sinks to a knee, its hulking frame shaking.\n"},
        {" on its neck, a plasma blast boils scarred hide away.\nIt groans, small eyes glinting with intense pain.\n"},
        {" in its neck, a bolt burns it hollow with white heat.\nThe ork crumbles to a heap of scorched ash.\n"},
    }},
    {{
        {" across its chest, a plasma jab burns a smoking welt.\nIt snarls, shrugging off the blow with a grunt.\n"},
        {" on its head, a plasma blast sears scarred hide with a crackle.\nIt roars in pain, swinging wildly in its fury.\n"},
        {" across its shin, a bolt chars the joint with a searing flash.\nIt staggers, its thick legs buckling beneath it.\n"},
        {" on its torso, a plasma blast scorches a gaping wound.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" across its face, a blast chars it to the bone with a roar.\nIt twitches, grunting on the very edge of death.\n"},
        {" in its head, a final bolt reduces it to ash and embers.\nThe ork crashes down, a charred and smoking husk.\n"},
    }},
    {{
        {" on its flank, a brief blast chars scarred hide with a hiss.\nIt growls, its scarred face twisting in fury.\n"},
        {" across its ear, a pulse scorches flesh in a puff of ash.\nIt roars in pain, swinging wildly in its fury.\n"},
        {" on its elbow, a blast boils flesh with a sickening hiss.\nIt limps, roaring as it drags itself onward.\n"},
        {" across its stomach, a bolt cooks flesh in a burst of sparks.\nIt sinks to a knee, its hulking frame shaking.\n"},
        {" on its head, a bolt sears flesh in a fountain of sparks.\nIt groans, small eyes glinting with intense pain.\n"},
        {" in its spine, a plasma blast vaporizes it in a flash.\nThe ork vanishes in a cloud of black smoke.\n"},
    }},
    {{
        {" across its side, a sizzling bolt singes scarred hide faintly.\nIt roars fiercely, tusks bared in brutish rage.\n"},
        {" on its neck, a bolt blackens scarred hide with a roar.\nIt roars in pain, swinging wildly in its fury.\n"},
        {" across its wrist, a plasma bolt blackens bone with smoke.\nIt staggers, its thick legs buckling beneath it.\n"},
        {" on its back, a blast chars a black, smoking crater.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" across its face, a plasma pulse burns it black and smoking.\nIt twitches, grunting on the very edge of death.\n"},
        {" in its belly, a blast scorches it to blackened cinders.\nThe ork crumbles to a heap of scorched ash.\n"},
    }},
}};

}  // namespace

// A constexpr variable at namespace scope has internal linkage by default, so extern is what lets
// another source file refer to this table by name. For the same reason it stands after the unnamed
// namespace closes: inside it, even extern would leave the name private to this file. The cell
// array can stay private, because only this definition uses it. Since the table is constexpr,
// record_of must be computable at compile time, and the finished value exists before any start-up
// code runs. The arguments go by position: name, attack, creature record, variant store, cells.
extern constexpr NarrationTable ork_melee{"ork_2_fight_attack_mode1", Attack::melee, record_of(CreatureFamily::ork),
                                          VariantStore::hit_variant_roll, ork_melee_cells};
// This runs in the compiler and costs nothing in the game: if catalogued returns false for the
// melee table, the build stops here. The check has to follow the definition, because the table's
// value can be used in a constant expression only once its constexpr initializer has been seen.
// Turning the table into a plain run-time object would break this line as well. After editing the
// cells, the name or the tags above, a rebuild is therefore enough to run the check again. It
// looks at ork_melee alone and says nothing about the blaster table.
static_assert(catalogued(ork_melee));
// The blaster table shares the ork record and the hit_variant_roll store with the melee table, so
// only the name, the Attack value and the cells tell the two apart. Both cell arrays have the type
// std::array<Variant, 9>, which means the compiler accepts either one in either definition. If
// ork_melee_cells were passed here, a blaster shot would be told with slashes and snapped bones
// and the types would raise no complaint. When copying this definition for a new table, change
// those three arguments together. Valid variant indices run from 0 to 8, and band indices from 0
// to 5.
extern constexpr NarrationTable ork_blaster{"ork_2_blaster_attack", Attack::blaster, record_of(CreatureFamily::ork),
                                            VariantStore::hit_variant_roll, ork_blaster_cells};
// The blaster table gets a check of its own, since the one on the melee table never sees this
// value. With one assertion for each table, a failed build names the table at fault in the quoted
// condition; joining both with a logical and would blur that. No message string is given, a form
// allowed since C++17, so the condition itself is the whole diagnostic. Because catalogued is
// called in a constant expression, it must remain a constexpr function whose result depends on
// nothing known only at run time.
static_assert(catalogued(ork_blaster));

// Hands the finished constant table to narrate and does nothing else, so a change of wording
// belongs in the cells and a change of selection or output belongs in narrate. The function takes
// no parameters and returns nothing: whatever narrate needs about the current blow beyond the
// table cannot come through this call. As an example of the lookup, variant 2 with band 5 is the
// third block and its sixth cell, the blast in the skull after which the ork crumbles to ash. The
// function's name is also the table's name string, but the language does not tie them, so renaming
// one leaves the other unchanged.
void ork_2_blaster_attack() { narrate(ork_blaster); }
