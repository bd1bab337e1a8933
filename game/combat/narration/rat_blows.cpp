// The rats' melee and blaster hit texts: nine variants by six health bands, two lines each.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the words for a rat hit by a blow or a blaster shot as compile-time constants: each
// cell array feeds a narration table, an assertion checks that table during the build, and for the
// blaster a routine hands it to narrate. Cells run from a light wound at band index 0 to death at
// index 5, so their order carries meaning and must not be shuffled. Each string begins with a
// space in mid-sentence, to read on from words placed before it. Second lines repeat by row: rows
// 1, 4 and 7 share all six reactions, as do rows 2, 5 and 8.
constexpr std::array<Variant, 9> rat_melee_cells{{
    {{
        {" across its flank, matted fur tears with a splatter of blood.\nIt squeals loudly, skittering back with twitching whiskers.\n"},
        {" on its back, bone cracks under a heavy, jarring blow.\nIt squeals in pain, hunching low on the ground.\n"},
        {" across its leg, bone snaps with a spray of blood.\nIt limps, squealing as it drags itself onward.\n"},
        {" on its side, tearing flesh in a torrent of blood.\nIt crawls, its scrawny body shaking with pain.\n"},
        {" across its snout, ripping a whisker with a bloody, gruesome tear.\nIt shrieks, beady eyes glinting with intense pain.\n"},
        {" in its chest, crushing bones in a violent burst of blood.\nThe rat twitches, its scrawny body lifeless and broken.\n"},
    }},
    {{
        {" on its shoulder, slicing matted fur with a quick, shallow cut.\nIt squeals, its tail lashing as it darts aside.\n"},
        {" across its head, splitting matted fur to the bone.\nIt shrieks, stumbling as its whiskers quiver in pain.\n"},
        {" on its foreleg, tearing thin hide in a deep, ragged wound.\nIt reels, squeaking weakly with matted, bloody fur.\n"},
        {" across its belly, laying it open in a gush of blood.\nIt shudders, blood matting its fur in clumps.\n"},
        {" on its neck, tearing flesh with a gruesome, wet rip.\nIt shrieks, beady eyes glinting with intense pain.\n"},
        {" in its heart, piercing deep with a final, fatal thrust.\nThe rat falls still, its tiny body limp in the dirt.\n"},
    }},
    {{
        {" across its leg, drawing a thin line of bright blood.\nIt squeals loudly, skittering back with twitching whiskers.\n"},
        {" on its skull, cracking bone with a dull, heavy thud.\nIt shrieks shrilly, scrabbling at the ground in panic.\n"},
        {" across its thigh, snapping bone with a sickening crunch.\nIt staggers, its tiny legs trembling beneath it.\n"},
        {" on its ribs, cracking ribs with a crushing blow.\nIt writhes, squealing in frantic, broken agony.\n"},
        {" across its snout, crushing bone in a bloody, broken mess.\nIt twitches, squeaking faintly on the edge of death.\n"},
        {" in its skull, splitting bone with a killing blow.\nThe rat lies dead, its whiskers twitching one last time.\n"},
    }},
    {{
        {" on its foreleg, nicking matted fur with a glancing blow.\nIt squeaks shrilly, scrabbling backwards in alarm.\n"},
        {" across its jaw, gashing thin hide in a spray of blood.\nIt squeals in pain, hunching low on the ground.\n"},
        {" on its leg, slicing deep into the muscle beneath.\nIt limps, squealing as it drags itself onward.\n"},
        {" across its chest, ripping a deep gash that pours blood.\nIt crawls, its scrawny body shaking with pain.\n"},
        {" on its throat, slashing deep in a spray of dark blood.\nIt squeals weakly, its tail barely moving.\n"},
        {" in its throat, tearing it open in a flood of blood.\nThe rat twitches, its scrawny body lifeless and broken.\n"},
    }},
    {{
        {" across its back, leaving a shallow, bleeding gash.\nIt squeals, its tail lashing as it darts aside.\n"},
        {" on its temple, knocking it sideways with a brutal blow.\nIt shrieks, stumbling as its whiskers quiver in pain.\n"},
        {" across its foreleg, shattering bone with a brutal swing.\nIt reels, squeaking weakly with matted, bloody fur.\n"},
        {" in its gut, driving deep into flesh and bone.\nIt shudders, blood matting its fur in clumps.\n"},
        {" across its head, splitting matted fur with a sickening tear.\nIt shrieks, beady eyes glinting with intense pain.\n"},
        {" in its gut, driving deep with a last, brutal strike.\nThe rat falls still, its tiny body limp in the dirt.\n"},
    }},
    {{
        {" on its side, scraping matted fur raw with a sharp blow.\nIt squeals loudly, skittering back with twitching whiskers.\n"},
        {" across its head, cracking bone with a fierce *whack*.\nIt shrieks shrilly, scrabbling at the ground in panic.\n"},
        {" on its knee, ripping matted fur open to the bone.\nIt staggers, its tiny legs trembling beneath it.\n"},
        {" across its stomach, tearing thin hide wide in a red flood.\nIt writhes, squealing in frantic, broken agony.\n"},
        {" on its snout, smashing bone with a final, cruel blow.\nIt twitches, squeaking faintly on the edge of death.\n"},
        {" in its neck, snapping it with a sickening crack.\nThe rat lies dead, its whiskers twitching one last time.\n"},
    }},
    {{
        {" across its chest, cutting matted fur in a thin red line.\nIt squeaks shrilly, scrabbling backwards in alarm.\n"},
        {" on its neck, opening a deep cut that bleeds freely.\nIt squeals in pain, hunching low on the ground.\n"},
        {" across its shin, crushing the joint with a heavy blow.\nIt limps, squealing as it drags itself onward.\n"},
        {" on its flank, caving it in with a savage blow.\nIt crawls, its scrawny body shaking with pain.\n"},
        {" across its eye, gouging flesh in a spurt of blood.\nIt squeals weakly, its tail barely moving.\n"},
        {" in its head, cleaving bone with a final, savage swing.\nThe rat twitches, its scrawny body lifeless and broken.\n"},
    }},
    {{
        {" on its hip, bruising thin hide with a solid thump.\nIt squeals, its tail lashing as it darts aside.\n"},
        {" across its brow, denting bone with a solid, ringing blow.\nIt shrieks, stumbling as its whiskers quiver in pain.\n"},
        {" on its elbow, splintering bone in a burst of blood.\nIt reels, squeaking weakly with matted, bloody fur.\n"},
        {" across its torso, carving a long wound that spills blood.\nIt shudders, blood matting its fur in clumps.\n"},
        {" on its neck, ripping it open with a gruesome slash.\nIt shrieks, beady eyes glinting with intense pain.\n"},
        {" in its spine, breaking it with a last crushing blow.\nThe rat falls still, its tiny body limp in the dirt.\n"},
    }},
    {{
        {" across its snout, splitting matted fur with a light slash.\nIt squeals loudly, skittering back with twitching whiskers.\n"},
        {" on its ear, bruising bone with a heavy strike.\nIt shrieks shrilly, scrabbling at the ground in panic.\n"},
        {" across its wrist, gouging a deep, bloody furrow.\nIt staggers, its tiny legs trembling beneath it.\n"},
        {" on its back, splitting flesh in a crimson spray.\nIt writhes, squealing in frantic, broken agony.\n"},
        {" across its head, cracking bone with a brutal, bloody blow.\nIt twitches, squeaking faintly on the edge of death.\n"},
        {" in its belly, ripping it open in a spray of blood.\nThe rat lies dead, its whiskers twitching one last time.\n"},
    }},
}};

// The place hit in the fatal band matches the melee array row by row, from the chest in row 0 to
// the belly in row 8. Reactions at bands 0 to 4 reuse melee sentences, but rotate differently:
// bands 0, 1, 4 and 5 repeat every three rows, while bands 2 and 3 alternate between staggers with
// writhes and limps with crawls. Rows 0 and 6 therefore share all six second lines, whereas row 3
// differs from them at bands 2 and 3. The death lines are the blaster's own, with ash, smoke or a
// charred husk, and would not suit a blade or club.
constexpr std::array<Variant, 9> rat_blaster_cells{{
    {{
        {" on its foreleg, a searing blast scorches matted fur with smoke.\nIt squeaks shrilly, scrabbling backwards in alarm.\n"},
        {" on its head, a plasma bolt singes bone with a crackling hit.\nIt squeals in pain, hunching low on the ground.\n"},
        {" across its leg, a blast chars bone with glowing sparks.\nIt staggers, its tiny legs trembling beneath it.\n"},
        {" on its flank, a plasma bolt carves a deep, smoldering gash.\nIt writhes, squealing in frantic, broken agony.\n"},
        {" across its snout, vaporizing flesh in a burst of searing plasma.\nIt squeals weakly, its tail barely moving.\n"},
        {" in its chest, a blast disintegrates it in a fiery burst of ash.\nThe rat vanishes in a puff of smoking fur.\n"},
    }},
    {{
        {" on its shoulder, a plasma pulse burns matted fur with a hiss.\nIt squeals, its tail lashing as it darts aside.\n"},
        {" across its skull, a blast burns deep with a fierce glow.\nIt shrieks, stumbling as its whiskers quiver in pain.\n"},
        {" on its thigh, a plasma bolt burns through thin hide to the bone.\nIt limps, squealing as it drags itself onward.\n"},
        {" across its side, a blast burns a wide, smoking hole.\nIt crawls, its scrawny body shaking with pain.\n"},
        {" on its neck, a blast melts flesh in a flash of heat.\nIt shrieks, beady eyes glinting with intense pain.\n"},
        {" in its heart, a plasma bolt burns it through in a flash of light.\nThe rat drops, a charred and smoking husk.\n"},
    }},
    {{
        {" across its back, a sharp bolt singes matted fur black.\nIt squeals loudly, skittering back with twitching whiskers.\n"},
        {" on its head, a bolt scorches bone with a loud crack.\nIt shrieks shrilly, scrabbling at the ground in panic.\n"},
        {" across its foreleg, a blast cooks flesh with a hiss of steam.\nIt staggers, its tiny legs trembling beneath it.\n"},
        {" on its chest, a bolt chars flesh in a gout of flame.\nIt writhes, squealing in frantic, broken agony.\n"},
        {" across its snout, a plasma bolt chars bone to cinders.\nIt twitches, squeaking faintly on the edge of death.\n"},
        {" in its skull, a final blast chars it to smoking cinders.\nThe rat crumbles to a heap of blackened ash.\n"},
    }},
    {{
        {" on its snout, a quick blast scorches matted fur with a crackle.\nIt squeaks shrilly, scrabbling backwards in alarm.\n"},
        {" across its jaw, a plasma pulse blisters thin hide with smoke.\nIt squeals in pain, hunching low on the ground.\n"},
        {" on its leg, a bolt melts flesh with a bright flare.\nIt limps, squealing as it drags itself onward.\n"},
        {" across its belly, a plasma pulse melts thin hide with a roar.\nIt crawls, its scrawny body shaking with pain.\n"},
        {" on its head, a searing blast burns it raw with smoke.\nIt squeals weakly, its tail barely moving.\n"},
        {" in its throat, a plasma pulse melts it in a gout of flame.\nThe rat vanishes in a puff of smoking fur.\n"},
    }},
    {{
        {" across its shoulder, a hot pulse blisters matted fur with smoke.\nIt squeals, its tail lashing as it darts aside.\n"},
        {" on its temple, a blast chars flesh with a sharp hiss.\nIt shrieks, stumbling as its whiskers quiver in pain.\n"},
        {" across its knee, a pulse scorches bone in a shower of sparks.\nIt staggers, its tiny legs trembling beneath it.\n"},
        {" in its gut, a blast sears it open with white heat.\nIt writhes, squealing in frantic, broken agony.\n"},
        {" across its snout, a bolt scorches flesh black in a burst of flame.\nIt shrieks, beady eyes glinting with intense pain.\n"},
        {" in its gut, a blast tears it apart in a burst of ash.\nThe rat drops, a charred and smoking husk.\n"},
    }},
    {{
        {" on its leg, a glancing bolt singes matted fur with ash.\nIt squeals loudly, skittering back with twitching whiskers.\n"},
        {" across its brow, a bolt burns a smoking, blackened welt.\nIt shrieks shrilly, scrabbling at the ground in panic.\n"},
        {" on its foreleg, a blast sears deep with a crackle.\nIt limps, squealing as it drags itself onward.\n"},
        {" across its ribs, a bolt burns deep in a plume of smoke.\nIt crawls, its scrawny body shaking with pain.\n"},
        {" on its neck, a plasma blast boils matted fur away.\nIt twitches, squeaking faintly on the edge of death.\n"},
        {" in its neck, a bolt burns it hollow with white heat.\nThe rat crumbles to a heap of blackened ash.\n"},
    }},
    {{
        {" across its chest, a plasma jab burns a smoking welt.\nIt squeaks shrilly, scrabbling backwards in alarm.\n"},
        {" on its head, a plasma blast sears thin hide with a crackle.\nIt squeals in pain, hunching low on the ground.\n"},
        {" across its shin, a bolt chars the joint with a searing flash.\nIt staggers, its tiny legs trembling beneath it.\n"},
        {" on its torso, a plasma blast scorches a gaping wound.\nIt writhes, squealing in frantic, broken agony.\n"},
        {" across its snout, a blast chars it to the bone with a roar.\nIt squeals weakly, its tail barely moving.\n"},
        {" in its head, a final bolt reduces it to ash and embers.\nThe rat vanishes in a puff of smoking fur.\n"},
    }},
    {{
        {" on its flank, a brief blast chars matted fur with a hiss.\nIt squeals, its tail lashing as it darts aside.\n"},
        {" across its ear, a pulse scorches flesh in a puff of ash.\nIt shrieks, stumbling as its whiskers quiver in pain.\n"},
        {" on its elbow, a blast boils flesh with a sickening hiss.\nIt limps, squealing as it drags itself onward.\n"},
        {" across its stomach, a bolt cooks flesh in a burst of sparks.\nIt crawls, its scrawny body shaking with pain.\n"},
        {" on its head, a bolt sears flesh in a fountain of sparks.\nIt shrieks, beady eyes glinting with intense pain.\n"},
        {" in its spine, a plasma blast vaporizes it in a flash.\nThe rat drops, a charred and smoking husk.\n"},
    }},
    {{
        {" across its side, a sizzling bolt scorches matted fur faintly.\nIt squeals loudly, skittering back with twitching whiskers.\n"},
        {" on its neck, a bolt blackens thin hide with a roar.\nIt shrieks shrilly, scrabbling at the ground in panic.\n"},
        {" across its wrist, a plasma bolt blackens bone with smoke.\nIt staggers, its tiny legs trembling beneath it.\n"},
        {" on its back, a blast chars a black, smoking crater.\nIt writhes, squealing in frantic, broken agony.\n"},
        {" across its snout, a plasma pulse burns it black and smoking.\nIt twitches, squeaking faintly on the edge of death.\n"},
        {" in its belly, a blast scorches it to blackened cinders.\nThe rat crumbles to a heap of blackened ash.\n"},
    }},
}};

}  // namespace

// The braces give no row count beside the cells, so the 9 in the array's type is the one place
// that states it. A tenth row without raising that number fails to compile, but raising it without
// writing the row is accepted by std::array, which value-initialises the missing one and so leaves
// it without text. The name string differs from the variable's name, so search for both when
// tracing this table. The extern matters because a constexpr variable at namespace scope is
// otherwise local to its translation unit, unless an earlier declaration already gave it external
// linkage.
extern constexpr NarrationTable rat_melee{"rat_2_fight_attack_mode1", Attack::melee, record_of(CreatureFamily::rat),
                                          VariantStore::hit_variant_roll, rat_melee_cells};
// The condition is evaluated while compiling, so a table for which catalogued returns false stops
// the build instead of showing up during a fight. This works because the table is constexpr and
// its value is therefore known to the compiler; making it merely const would take away the
// constant that the check reads. The line has to follow the definition it names. After editing the
// name, attack kind, record, store or cells above, a successful build means that catalogued still
// accepts the result, though it does not tell whether the prose suits the band it sits in.
static_assert(catalogued(rat_melee));
// The record and the variant store are the same as for melee, and both arrays have nine rows, so
// the name string, the attack kind and the cells are what set the two tables apart. Take care with
// the last one: rat_melee_cells and rat_blaster_cells have exactly the same type, std::array of
// nine Variant, so exchanging them raises no type error. A blaster hit would then speak of cracked
// bone and torn flesh where scorched fur belongs. The name string here equals the name of the
// routine below that passes on this table; keep the two in step when renaming.
extern constexpr NarrationTable rat_blaster{"rat_2_blaster_attack", Attack::blaster, record_of(CreatureFamily::rat),
                                            VariantStore::hit_variant_roll, rat_blaster_cells};
// The melee assertion says nothing about this table, since each one tests just the object named
// inside its parentheses. When a table and its assertion are copied to start a new one, change the
// name in both places: an assertion that still names the old table compiles and passes, and the
// new table goes unchecked without a message. Nothing is left of the line in the running program,
// so it costs no time or memory there, and it can judge only constant data, not the state of a
// particular fight.
static_assert(catalogued(rat_blaster));

// Selects the table and leaves the rest to narrate. There are no parameters and the table is a
// constant, so each call passes exactly the same thing; whatever differs between one hit and the
// next, such as the row and the health band, has to reach narrate by another way than this
// signature. Nothing is returned either, so the caller learns nothing about the outcome from the
// call. The routine stands outside the unnamed namespace, which lets other translation units call
// it, while the raw cells stay private to this one and are used through the table.
void rat_2_blaster_attack() { narrate(rat_blaster); }
