// The goblins' melee and blaster hit texts: nine variants by six health bands, two lines each.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Rows are variants and the six cells in a row run from a light wound to death, so the order of
// cells carries meaning while the order of rows does not. Each cell starts with a space and a
// preposition because it finishes the sentence of the hit opening, and it ends with a newline. The
// second lines repeat every three rows: rows 1, 4 and 7 share theirs, as do 2, 5 and 8, and 3, 6
// and 9. Row 4, cell 3 therefore ends with the same limping goblin as row 1, cell 3. Rewording one
// reaction means changing it in three places.
constexpr std::array<Variant, 9> goblin_melee_cells{{
    {{
        {" across its flank, greasy skin tears with a splatter of blood.\nIt shrieks, clutching at the wound with bony fingers.\n"},
        {" on its back, bone cracks under a heavy, jarring blow.\nIt squeals, gibbering curses through yellow teeth.\n"},
        {" across its leg, bone snaps with a spray of blood.\nIt limps, howling as it drags itself onward.\n"},
        {" on its side, tearing flesh in a torrent of blood.\nIt crawls, its scrawny frame shaking with pain.\n"},
        {" across its face, ripping an ear with a bloody, gruesome tear.\nIt gurgles weakly, its ears hanging limp.\n"},
        {" in its chest, crushing bones in a violent burst of blood.\nThe goblin crumples, its scrawny body lifeless and broken.\n"},
    }},
    {{
        {" on its shoulder, slicing greasy skin with a quick, shallow cut.\nIt snarls, its pointed ears flattening in rage.\n"},
        {" across its head, splitting greasy skin to the bone.\nIt howls, stumbling as its greasy skin bleeds.\n"},
        {" on its arm, tearing greasy skin in a deep, ragged wound.\nIt reels, whimpering with blood on its greasy skin.\n"},
        {" across its belly, laying it open in a gush of blood.\nIt shudders, gibbering in wild, bloody panic.\n"},
        {" on its neck, tearing flesh with a gruesome, wet rip.\nIt wails, yellow eyes rolling with intense pain.\n"},
        {" in its heart, piercing deep with a final, fatal thrust.\nThe goblin falls still, its greasy body limp in the dirt.\n"},
    }},
    {{
        {" across its leg, drawing a thin line of bright blood.\nIt yelps loudly, hopping back with flapping ears.\n"},
        {" on its skull, cracking bone with a dull, heavy thud.\nIt shrieks shrilly, flailing its wiry arms in pain.\n"},
        {" across its thigh, snapping bone with a sickening crunch.\nIt staggers, its knobby legs trembling beneath it.\n"},
        {" on its ribs, cracking ribs with a crushing blow.\nIt writhes, wailing in frantic, broken agony.\n"},
        {" across its face, crushing bone in a bloody, broken mess.\nIt twitches, whimpering on the very edge of death.\n"},
        {" in its skull, splitting bone with a killing blow.\nThe goblin lies dead, its ears drooping one last time.\n"},
    }},
    {{
        {" on its arm, nicking greasy skin with a glancing blow.\nIt shrieks, clutching at the wound with bony fingers.\n"},
        {" across its jaw, gashing greasy skin in a spray of blood.\nIt squeals, gibbering curses through yellow teeth.\n"},
        {" on its leg, slicing deep into the muscle beneath.\nIt limps, howling as it drags itself onward.\n"},
        {" across its chest, ripping a deep gash that pours blood.\nIt crawls, its scrawny frame shaking with pain.\n"},
        {" on its throat, slashing deep in a spray of dark blood.\nIt gurgles weakly, its ears hanging limp.\n"},
        {" in its throat, tearing it open in a flood of blood.\nThe goblin crumples, its scrawny body lifeless and broken.\n"},
    }},
    {{
        {" across its back, leaving a shallow, bleeding gash.\nIt snarls, its pointed ears flattening in rage.\n"},
        {" on its temple, knocking it sideways with a brutal blow.\nIt howls, stumbling as its greasy skin bleeds.\n"},
        {" across its arm, shattering bone with a brutal swing.\nIt reels, whimpering with blood on its greasy skin.\n"},
        {" in its gut, driving deep into flesh and bone.\nIt shudders, gibbering in wild, bloody panic.\n"},
        {" across its head, splitting greasy skin with a sickening tear.\nIt wails, yellow eyes rolling with intense pain.\n"},
        {" in its gut, driving deep with a last, brutal strike.\nThe goblin falls still, its greasy body limp in the dirt.\n"},
    }},
    {{
        {" on its side, scraping greasy skin raw with a sharp blow.\nIt yelps loudly, hopping back with flapping ears.\n"},
        {" across its head, cracking bone with a fierce *whack*.\nIt shrieks shrilly, flailing its wiry arms in pain.\n"},
        {" on its knee, ripping greasy skin open to the bone.\nIt staggers, its knobby legs trembling beneath it.\n"},
        {" across its stomach, tearing greasy skin wide in a red flood.\nIt writhes, wailing in frantic, broken agony.\n"},
        {" on its face, smashing bone with a final, cruel blow.\nIt twitches, whimpering on the very edge of death.\n"},
        {" in its neck, snapping it with a sickening crack.\nThe goblin lies dead, its ears drooping one last time.\n"},
    }},
    {{
        {" across its chest, cutting greasy skin in a thin red line.\nIt shrieks, clutching at the wound with bony fingers.\n"},
        {" on its neck, opening a deep cut that bleeds freely.\nIt squeals, gibbering curses through yellow teeth.\n"},
        {" across its shin, crushing the joint with a heavy blow.\nIt limps, howling as it drags itself onward.\n"},
        {" on its flank, caving it in with a savage blow.\nIt crawls, its scrawny frame shaking with pain.\n"},
        {" across its eye, gouging flesh in a spurt of blood.\nIt gurgles weakly, its ears hanging limp.\n"},
        {" in its head, cleaving bone with a final, savage swing.\nThe goblin crumples, its scrawny body lifeless and broken.\n"},
    }},
    {{
        {" on its hip, bruising greasy skin with a solid thump.\nIt snarls, its pointed ears flattening in rage.\n"},
        {" across its brow, denting bone with a solid, ringing blow.\nIt howls, stumbling as its greasy skin bleeds.\n"},
        {" on its elbow, splintering bone in a burst of blood.\nIt reels, whimpering with blood on its greasy skin.\n"},
        {" across its torso, carving a long wound that spills blood.\nIt shudders, gibbering in wild, bloody panic.\n"},
        {" on its neck, ripping it open with a gruesome slash.\nIt wails, yellow eyes rolling with intense pain.\n"},
        {" in its spine, breaking it with a last crushing blow.\nThe goblin falls still, its greasy body limp in the dirt.\n"},
    }},
    {{
        {" across its face, splitting greasy skin with a light slash.\nIt yelps loudly, hopping back with flapping ears.\n"},
        {" on its ear, bruising bone with a heavy strike.\nIt shrieks shrilly, flailing its wiry arms in pain.\n"},
        {" across its wrist, gouging a deep, bloody furrow.\nIt staggers, its knobby legs trembling beneath it.\n"},
        {" on its back, splitting flesh in a crimson spray.\nIt writhes, wailing in frantic, broken agony.\n"},
        {" across its head, cracking bone with a brutal, bloody blow.\nIt twitches, whimpering on the very edge of death.\n"},
        {" in its belly, ripping it open in a spray of blood.\nThe goblin lies dead, its ears drooping one last time.\n"},
    }},
}};

// The layout matches the melee cells, but the wording of a row is not interchangeable with them.
// All but one of the first lines name the blast, bolt, pulse or jab that strikes, and the last
// cells leave smoke, ash or a charred husk where melee leaves a body. In cells 1, 2, 5 and 6 the
// reactions repeat every three rows; in cells 3 and 4 only two alternate, so odd rows stagger and
// writhe while even rows limp and crawl. The final cells hit the same places as in melee, row by
// row: chest, heart, skull, throat, gut, neck, head, spine, belly.
constexpr std::array<Variant, 9> goblin_blaster_cells{{
    {{
        {" on its arm, a searing blast scorches greasy skin with smoke.\nIt shrieks, clutching at the wound with bony fingers.\n"},
        {" on its head, a plasma bolt singes bone with a crackling hit.\nIt squeals, gibbering curses through yellow teeth.\n"},
        {" across its leg, a blast chars bone with glowing sparks.\nIt staggers, its knobby legs trembling beneath it.\n"},
        {" on its flank, a plasma bolt carves a deep, smoldering gash.\nIt writhes, wailing in frantic, broken agony.\n"},
        {" across its face, vaporizing flesh in a burst of searing plasma.\nIt gurgles weakly, its ears hanging limp.\n"},
        {" in its chest, a blast disintegrates it in a fiery burst of ash.\nThe goblin vanishes in a cloud of greasy smoke.\n"},
    }},
    {{
        {" on its shoulder, a plasma pulse burns greasy skin with a hiss.\nIt snarls, its pointed ears flattening in rage.\n"},
        {" across its skull, a blast burns deep with a fierce glow.\nIt howls, stumbling as its greasy skin bleeds.\n"},
        {" on its thigh, a plasma bolt burns greasy skin to the bone.\nIt limps, howling as it drags itself onward.\n"},
        {" across its side, a blast burns a wide, smoking hole.\nIt crawls, its scrawny frame shaking with pain.\n"},
        {" on its neck, a blast melts flesh in a flash of heat.\nIt wails, yellow eyes rolling with intense pain.\n"},
        {" in its heart, a plasma bolt bores through in a flash of light.\nThe goblin drops, a charred and smoking husk.\n"},
    }},
    {{
        {" across its back, a sharp bolt singes greasy skin black.\nIt yelps loudly, hopping back with flapping ears.\n"},
        {" on its head, a bolt scorches bone with a loud crack.\nIt shrieks shrilly, flailing its wiry arms in pain.\n"},
        {" across its arm, a blast cooks flesh with a hiss of steam.\nIt staggers, its knobby legs trembling beneath it.\n"},
        {" on its chest, a bolt chars flesh in a gout of flame.\nIt writhes, wailing in frantic, broken agony.\n"},
        {" across its face, a plasma bolt chars bone to cinders.\nIt twitches, whimpering on the very edge of death.\n"},
        {" in its skull, a final blast chars it to smoking cinders.\nThe goblin crumbles to a heap of blackened ash.\n"},
    }},
    {{
        {" on its face, a quick blast scorches greasy skin with a crackle.\nIt shrieks, clutching at the wound with bony fingers.\n"},
        {" across its jaw, a plasma pulse blisters greasy skin with smoke.\nIt squeals, gibbering curses through yellow teeth.\n"},
        {" on its leg, a bolt melts flesh with a bright flare.\nIt limps, howling as it drags itself onward.\n"},
        {" across its belly, a plasma pulse melts greasy skin with a roar.\nIt crawls, its scrawny frame shaking with pain.\n"},
        {" on its head, a searing blast burns it raw with smoke.\nIt gurgles weakly, its ears hanging limp.\n"},
        {" in its throat, a plasma pulse melts it in a gout of flame.\nThe goblin vanishes in a cloud of greasy smoke.\n"},
    }},
    {{
        {" across its shoulder, a pulse blisters greasy skin with smoke.\nIt snarls, its pointed ears flattening in rage.\n"},
        {" on its temple, a blast chars flesh with a sharp hiss.\nIt howls, stumbling as its greasy skin bleeds.\n"},
        {" across its knee, a pulse scorches bone in a shower of sparks.\nIt staggers, its knobby legs trembling beneath it.\n"},
        {" in its gut, a blast sears it open with white heat.\nIt writhes, wailing in frantic, broken agony.\n"},
        {" across its face, a bolt chars flesh black in a burst of flame.\nIt wails, yellow eyes rolling with intense pain.\n"},
        {" in its gut, a blast tears it apart in a burst of ash.\nThe goblin drops, a charred and smoking husk.\n"},
    }},
    {{
        {" on its leg, a glancing bolt singes greasy skin with ash.\nIt yelps loudly, hopping back with flapping ears.\n"},
        {" across its brow, a bolt burns a smoking, blackened welt.\nIt shrieks shrilly, flailing its wiry arms in pain.\n"},
        {" on its arm, a blast sears deep with a crackle.\nIt limps, howling as it drags itself onward.\n"},
        {" across its ribs, a bolt burns deep in a plume of smoke.\nIt crawls, its scrawny frame shaking with pain.\n"},
        {" on its neck, a plasma blast boils greasy skin away.\nIt twitches, whimpering on the very edge of death.\n"},
        {" in its neck, a bolt burns it hollow with white heat.\nThe goblin crumbles to a heap of blackened ash.\n"},
    }},
    {{
        {" across its chest, a plasma jab burns a smoking welt.\nIt shrieks, clutching at the wound with bony fingers.\n"},
        {" on its head, a plasma blast sears greasy skin with a crackle.\nIt squeals, gibbering curses through yellow teeth.\n"},
        {" across its shin, a bolt chars the joint with a searing flash.\nIt staggers, its knobby legs trembling beneath it.\n"},
        {" on its torso, a plasma blast scorches a gaping wound.\nIt writhes, wailing in frantic, broken agony.\n"},
        {" across its face, a blast chars it to the bone with a roar.\nIt gurgles weakly, its ears hanging limp.\n"},
        {" in its head, a final bolt reduces it to ash and embers.\nThe goblin vanishes in a cloud of greasy smoke.\n"},
    }},
    {{
        {" on its flank, a brief blast chars greasy skin with a hiss.\nIt snarls, its pointed ears flattening in rage.\n"},
        {" across its ear, a pulse scorches flesh in a puff of ash.\nIt howls, stumbling as its greasy skin bleeds.\n"},
        {" on its elbow, a blast boils flesh with a sickening hiss.\nIt limps, howling as it drags itself onward.\n"},
        {" across its stomach, a bolt cooks flesh in a burst of sparks.\nIt crawls, its scrawny frame shaking with pain.\n"},
        {" on its head, a bolt sears flesh in a fountain of sparks.\nIt wails, yellow eyes rolling with intense pain.\n"},
        {" in its spine, a plasma blast vaporizes it in a flash.\nThe goblin drops, a charred and smoking husk.\n"},
    }},
    {{
        {" across its side, a sizzling bolt scorches greasy skin faintly.\nIt yelps loudly, hopping back with flapping ears.\n"},
        {" on its neck, a bolt blackens greasy skin with a roar.\nIt shrieks shrilly, flailing its wiry arms in pain.\n"},
        {" across its wrist, a plasma bolt blackens bone with smoke.\nIt staggers, its knobby legs trembling beneath it.\n"},
        {" on its back, a blast chars a black, smoking crater.\nIt writhes, wailing in frantic, broken agony.\n"},
        {" across its face, a plasma pulse burns it black and smoking.\nIt twitches, whimpering on the very edge of death.\n"},
        {" in its belly, a blast scorches it to blackened cinders.\nThe goblin crumbles to a heap of blackened ash.\n"},
    }},
}};

}  // namespace

// A constexpr object at namespace scope has internal linkage by default; extern makes this one
// visible to the goblin routes, whose melee entry narrates it directly. The cells can stay private
// to this file, since they are reached through the table. The name string matches the goblins'
// dispatcher, as melee has no narration function of its own, and it would not follow if that
// function were renamed. The record must be the goblins' because the death lines say "The goblin"
// outright, whatever name the opening printed.
extern constexpr NarrationTable goblin_melee{"goblin_2_fight_attack_mode1", Attack::melee,
                                             record_of(CreatureFamily::goblin), VariantStore::hit_variant_roll,
                                             goblin_melee_cells};
// Evaluated by the compiler, so a table that catalogued rejects stops the build and costs nothing
// during play. This works only while the table and its cells stay constexpr, and the check has to
// follow the definition. Run it again by building after any edit to the melee cells, the attack
// kind or the name.
static_assert(catalogued(goblin_melee));
// This table differs from the melee one in its name, its attack kind and its cells, and shares the
// record and the variant store. Both have nine rows, so a variant that fits one also fits the
// other; the goblins' magic tables have eight rows and name a different store. Keep the two row
// counts in step if either table grows. The two cell arrays have the same type, so the language's
// type check would accept the melee cells here as well.
extern constexpr NarrationTable goblin_blaster{"goblin_2_blaster_attack", Attack::blaster,
                                               record_of(CreatureFamily::goblin), VariantStore::hit_variant_roll,
                                               goblin_blaster_cells};
// The melee table passing says nothing about this one, so each table carries its own check beside
// its definition.
static_assert(catalogued(goblin_blaster));

// Fills the blaster slot of the goblin routes, which is called without arguments, so the table is
// fixed here. Call it only after the hit opening has been printed: the text it adds begins in
// mid-sentence, as in " on its arm, a searing blast scorches greasy skin with smoke." Unlike the
// trolls' counterpart, it does nothing after the narration.
void goblin_2_blaster_attack() { narrate(goblin_blaster); }
