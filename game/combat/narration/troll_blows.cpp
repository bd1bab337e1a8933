// The trolls' melee and blaster hit texts: nine variants by six health bands, two lines each.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies what is told when a melee or blaster hit lands on a troll, as two cell arrays that each
// feed one constexpr table checked during the build. A cell opens with a space and a preposition,
// so it completes a sentence already begun. Its first line gives the wound and its second the
// troll's reaction. The melee reactions repeat every three variants: the first, fourth and seventh
// share theirs in all six bands, so 54 cells use 18 reactions. Each repeat is written out in full,
// so rewording a reaction means changing three melee cells and any blaster cells that borrow it.
constexpr std::array<Variant, 9> troll_melee_cells{{
    {{
        {" across its flank, warty hide tears with a splatter of blood.\nIt growls, barely slowed by the blow.\n"},
        {" on its back, bone cracks under a heavy, jarring blow.\nIt bellows, thick blood oozing over its hide.\n"},
        {" across its leg, bone snaps with a spray of blood.\nIt limps, roaring as it drags its bulk onward.\n"},
        {" on its side, tearing flesh in a torrent of blood.\nIt sinks to a knee, its massive bulk shaking.\n"},
        {" across its face, ripping an ear with a bloody, gruesome tear.\nIt snarls weakly, its great head sagging.\n"},
        {" in its chest, crushing bones in a violent burst of blood.\nIt collapses, its massive bulk lifeless.\n"},
    }},
    {{
        {" on its shoulder, slicing warty hide with a quick, shallow cut.\nIt snarls, its warty face twisting in rage.\n"},
        {" across its head, splitting warty hide to the bone.\nIt roars, lurching as dark blood runs down.\n"},
        {" on its arm, tearing warty hide in a deep, ragged wound.\nIt reels, groaning with blood on its warty hide.\n"},
        {" across its belly, laying it open in a gush of blood.\nIt shudders, roaring with blood pouring down.\n"},
        {" on its neck, tearing flesh with a gruesome, wet rip.\nIt groans, small eyes glinting with intense pain.\n"},
        {" in its heart, piercing deep with a final, fatal thrust.\nIt falls with a crash, its huge body still.\n"},
    }},
    {{
        {" across its leg, drawing a thin line of bright blood.\nIt bellows, swatting at the wound with a huge hand.\n"},
        {" on its skull, cracking bone with a dull, heavy thud.\nIt howls in pain, flailing its long arms.\n"},
        {" across its thigh, snapping bone with a sickening crunch.\nIt staggers, its huge legs buckling beneath it.\n"},
        {" on its ribs, cracking ribs with a crushing blow.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" across its face, crushing bone in a bloody, broken mess.\nIt twitches, rumbling on the very edge of death.\n"},
        {" in its skull, splitting bone with a killing blow.\nIt topples over, its warty bulk lifeless.\n"},
    }},
    {{
        {" on its arm, nicking warty hide with a glancing blow.\nIt growls, barely slowed by the blow.\n"},
        {" across its jaw, gashing warty hide in a spray of blood.\nIt bellows, thick blood oozing over its hide.\n"},
        {" on its leg, slicing deep into the muscle beneath.\nIt limps, roaring as it drags its bulk onward.\n"},
        {" across its chest, ripping a deep gash that pours blood.\nIt sinks to a knee, its massive bulk shaking.\n"},
        {" on its throat, slashing deep in a spray of dark blood.\nIt snarls weakly, its great head sagging.\n"},
        {" in its throat, tearing it open in a flood of blood.\nIt collapses, its massive bulk lifeless.\n"},
    }},
    {{
        {" across its back, leaving a shallow, bleeding gash.\nIt snarls, its warty face twisting in rage.\n"},
        {" on its temple, knocking it sideways with a brutal blow.\nIt roars, lurching as dark blood runs down.\n"},
        {" across its arm, shattering bone with a brutal swing.\nIt reels, groaning with blood on its warty hide.\n"},
        {" in its gut, driving deep into flesh and bone.\nIt shudders, roaring with blood pouring down.\n"},
        {" across its head, splitting warty hide with a sickening tear.\nIt groans, small eyes glinting with intense pain.\n"},
        {" in its gut, driving deep with a last, brutal strike.\nIt falls with a crash, its huge body still.\n"},
    }},
    {{
        {" on its side, scraping warty hide raw with a sharp blow.\nIt bellows, swatting at the wound with a huge hand.\n"},
        {" across its head, cracking bone with a fierce *whack*.\nIt howls in pain, flailing its long arms.\n"},
        {" on its knee, ripping warty hide open to the bone.\nIt staggers, its huge legs buckling beneath it.\n"},
        {" across its stomach, tearing warty hide wide in a red flood.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" on its face, smashing bone with a final, cruel blow.\nIt twitches, rumbling on the very edge of death.\n"},
        {" in its neck, snapping it with a sickening crack.\nIt topples over, its warty bulk lifeless.\n"},
    }},
    {{
        {" across its chest, cutting warty hide in a thin red line.\nIt growls, barely slowed by the blow.\n"},
        {" on its neck, opening a deep cut that bleeds freely.\nIt bellows, thick blood oozing over its hide.\n"},
        {" across its shin, crushing the joint with a heavy blow.\nIt limps, roaring as it drags its bulk onward.\n"},
        {" on its flank, caving it in with a savage blow.\nIt sinks to a knee, its massive bulk shaking.\n"},
        {" across its eye, gouging flesh in a spurt of blood.\nIt snarls weakly, its great head sagging.\n"},
        {" in its head, cleaving bone with a final, savage swing.\nIt collapses, its massive bulk lifeless.\n"},
    }},
    {{
        {" on its hip, bruising warty hide with a solid thump.\nIt snarls, its warty face twisting in rage.\n"},
        {" across its brow, denting bone with a solid, ringing blow.\nIt roars, lurching as dark blood runs down.\n"},
        {" on its elbow, splintering bone in a burst of blood.\nIt reels, groaning with blood on its warty hide.\n"},
        {" across its torso, carving a long wound that spills blood.\nIt shudders, roaring with blood pouring down.\n"},
        {" on its neck, ripping it open with a gruesome slash.\nIt groans, small eyes glinting with intense pain.\n"},
        {" in its spine, breaking it with a last crushing blow.\nIt falls with a crash, its huge body still.\n"},
    }},
    {{
        {" across its face, splitting warty hide with a light slash.\nIt bellows, swatting at the wound with a huge hand.\n"},
        {" on its ear, bruising bone with a heavy strike.\nIt howls in pain, flailing its long arms.\n"},
        {" across its wrist, gouging a deep, bloody furrow.\nIt staggers, its huge legs buckling beneath it.\n"},
        {" on its back, splitting flesh in a crimson spray.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" across its head, cracking bone with a brutal, bloody blow.\nIt twitches, rumbling on the very edge of death.\n"},
        {" in its belly, ripping it open in a spray of blood.\nIt topples over, its warty bulk lifeless.\n"},
    }},
}};

// The blaster reactions repeat on a different pattern from the melee ones, band by band. The
// first, fifth and sixth bands cycle through three reactions, the third and fourth alternate
// between two, and the second uses "It howls in pain" in all nine variants, which makes 14
// distinct reactions. For example, the fourth variant's third cell limps, like the second and
// sixth variants', while its last cell crashes down, like the first and seventh. Reactions in the
// first five bands are borrowed from the melee cells; the last band has its own, because a blaster
// death leaves ash, smoke or a charred hulk, not a whole body.
constexpr std::array<Variant, 9> troll_blaster_cells{{
    {{
        {" on its arm, a searing blast scorches warty hide with smoke.\nIt growls, barely slowed by the blow.\n"},
        {" on its head, a plasma bolt singes bone with a crackling hit.\nIt howls in pain, flailing its long arms.\n"},
        {" across its leg, a blast chars bone with glowing sparks.\nIt staggers, its huge legs buckling beneath it.\n"},
        {" on its flank, a plasma bolt carves a deep, smoldering gash.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" across its face, vaporizing flesh in a burst of searing plasma.\nIt snarls weakly, its great head sagging.\n"},
        {" in its chest, a blast disintegrates it in a fiery burst of ash.\nIt crashes down, a charred and smoking hulk.\n"},
    }},
    {{
        {" on its shoulder, a plasma pulse burns warty hide with a hiss.\nIt snarls, its warty face twisting in rage.\n"},
        {" across its skull, a blast burns deep with a fierce glow.\nIt howls in pain, flailing its long arms.\n"},
        {" on its thigh, a plasma bolt burns through warty hide to bone.\nIt limps, roaring as it drags its bulk onward.\n"},
        {" across its side, a blast burns a wide, smoking hole.\nIt sinks to a knee, its massive bulk shaking.\n"},
        {" on its neck, a blast melts flesh in a flash of heat.\nIt groans, small eyes glinting with intense pain.\n"},
        {" in its heart, a plasma bolt burns it through in a flash.\nIt vanishes in a cloud of black smoke.\n"},
    }},
    {{
        {" across its back, a sharp bolt singes warty hide black.\nIt bellows, swatting at the wound with a huge hand.\n"},
        {" on its head, a bolt scorches bone with a loud crack.\nIt howls in pain, flailing its long arms.\n"},
        {" across its arm, a blast cooks flesh with a hiss of steam.\nIt staggers, its huge legs buckling beneath it.\n"},
        {" on its chest, a bolt chars flesh in a gout of flame.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" across its face, a plasma bolt chars bone to cinders.\nIt twitches, rumbling on the very edge of death.\n"},
        {" in its skull, a final blast chars it to smoking cinders.\nIt crumbles to a heap of scorched ash.\n"},
    }},
    {{
        {" on its face, a quick blast scorches warty hide with a crackle.\nIt growls, barely slowed by the blow.\n"},
        {" across its jaw, a plasma pulse blisters warty hide with smoke.\nIt howls in pain, flailing its long arms.\n"},
        {" on its leg, a bolt melts flesh with a bright flare.\nIt limps, roaring as it drags its bulk onward.\n"},
        {" across its belly, a plasma pulse melts warty hide with a roar.\nIt sinks to a knee, its massive bulk shaking.\n"},
        {" on its head, a searing blast burns it raw with smoke.\nIt snarls weakly, its great head sagging.\n"},
        {" in its throat, a plasma pulse melts it in a gout of flame.\nIt crashes down, a charred and smoking hulk.\n"},
    }},
    {{
        {" across its shoulder, a hot pulse blisters warty hide in smoke.\nIt snarls, its warty face twisting in rage.\n"},
        {" on its temple, a blast chars flesh with a sharp hiss.\nIt howls in pain, flailing its long arms.\n"},
        {" across its knee, a pulse scorches bone in a shower of sparks.\nIt staggers, its huge legs buckling beneath it.\n"},
        {" in its gut, a blast sears it open with white heat.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" across its face, a bolt chars flesh black in a burst of flame.\nIt groans, small eyes glinting with intense pain.\n"},
        {" in its gut, a blast tears it apart in a burst of ash.\nIt vanishes in a cloud of black smoke.\n"},
    }},
    {{
        {" on its leg, a glancing bolt singes warty hide with ash.\nIt bellows, swatting at the wound with a huge hand.\n"},
        {" across its brow, a bolt burns a smoking, blackened welt.\nIt howls in pain, flailing its long arms.\n"},
        {" on its arm, a blast sears deep with a crackle.\nIt limps, roaring as it drags its bulk onward.\n"},
        {" across its ribs, a bolt burns deep in a plume of smoke.\nIt sinks to a knee, its massive bulk shaking.\n"},
        {" on its neck, a plasma blast boils warty hide away.\nIt twitches, rumbling on the very edge of death.\n"},
        {" in its neck, a bolt burns it hollow with white heat.\nIt crumbles to a heap of scorched ash.\n"},
    }},
    {{
        {" across its chest, a plasma jab burns a smoking welt.\nIt growls, barely slowed by the blow.\n"},
        {" on its head, a plasma blast sears warty hide with a crackle.\nIt howls in pain, flailing its long arms.\n"},
        {" across its shin, a bolt chars the joint with a searing flash.\nIt staggers, its huge legs buckling beneath it.\n"},
        {" on its torso, a plasma blast scorches a gaping wound.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" across its face, a blast chars it to the bone with a roar.\nIt snarls weakly, its great head sagging.\n"},
        {" in its head, a final bolt reduces it to ash and embers.\nIt crashes down, a charred and smoking hulk.\n"},
    }},
    {{
        {" on its flank, a brief blast chars warty hide with a hiss.\nIt snarls, its warty face twisting in rage.\n"},
        {" across its ear, a pulse scorches flesh in a puff of ash.\nIt howls in pain, flailing its long arms.\n"},
        {" on its elbow, a blast boils flesh with a sickening hiss.\nIt limps, roaring as it drags its bulk onward.\n"},
        {" across its stomach, a bolt cooks flesh in a burst of sparks.\nIt sinks to a knee, its massive bulk shaking.\n"},
        {" on its head, a bolt sears flesh in a fountain of sparks.\nIt groans, small eyes glinting with intense pain.\n"},
        {" in its spine, a plasma blast vaporizes it in a flash.\nIt vanishes in a cloud of black smoke.\n"},
    }},
    {{
        {" across its side, a sizzling bolt scorches warty hide faintly.\nIt bellows, swatting at the wound with a huge hand.\n"},
        {" on its neck, a bolt blackens warty hide with a roar.\nIt howls in pain, flailing its long arms.\n"},
        {" across its wrist, a plasma bolt blackens bone with smoke.\nIt staggers, its huge legs buckling beneath it.\n"},
        {" on its back, a blast chars a black, smoking crater.\nIt writhes, bellowing in furious, broken agony.\n"},
        {" across its face, a plasma pulse burns it black and smoking.\nIt twitches, rumbling on the very edge of death.\n"},
        {" in its belly, a blast scorches it to blackened cinders.\nIt crumbles to a heap of scorched ash.\n"},
    }},
}};

}  // namespace

// Ties the melee cells to the troll record. The extern gives the table external linkage, which a
// constexpr object at namespace scope would not have by default, while the cell array stays
// private to this file. Trolls pass VariantStore::hit_variant_roll where the rat tables pass
// hit_message_variant, and they have nine variants where rats have eight, so do not copy a rat
// definition here without changing both the store and the array size. The cells must be defined
// earlier in the file, since the compiler evaluates this initialiser.
extern constexpr NarrationTable troll_melee{"troll_2_fight_attack_mode1", Attack::melee,
                                            record_of(CreatureFamily::troll), VariantStore::hit_variant_roll,
                                            troll_melee_cells};
// Runs in the compiler, so a melee table that catalogued rejects never gets into a build. It has
// to follow the definition, because a constant expression can read rat or troll tables alike only
// once their initialisers have been seen.
static_assert(catalogued(troll_melee));
// Shares the record and the variant store with troll_melee, and changes the name, the attack and
// the cells as a set. The two troll arrays have the same type, nine variants each, so swapping
// them would still match the constructor arguments by type and would show up as sword-like wounds
// from a plasma bolt. If the number of variants changes, the size in the array's declaration has
// to change with it: a tenth entry in an array declared for nine does not compile.
extern constexpr NarrationTable troll_blaster{"troll_2_blaster_attack", Attack::blaster,
                                              record_of(CreatureFamily::troll), VariantStore::hit_variant_roll,
                                              troll_blaster_cells};
// Checks the blaster table by itself; the melee assertion above does not cover it, so a further
// troll table would need an assertion of its own next to its definition.
static_assert(catalogued(troll_blaster));
