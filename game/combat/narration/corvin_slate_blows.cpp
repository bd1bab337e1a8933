// Corvin Slate's melee and blaster hit texts: nine variants by six health bands, two lines each.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the words for blows that land on Corvin Slate and ties them to the shared narration
// code. The two cell arrays hold the text, indexed first by variant and then by health band, and
// each is wrapped in a NarrationTable that adds the routine name, attack, health record and store.
// Each table is checked against its catalogue row while compiling, so cells, table and row have to
// be changed together. At run time the blaster routine only passes its table to narrate(). Within
// a variant the order of the cells carries meaning: the first five leave him alive and the sixth
// kills him.
constexpr std::array<Variant, 9> corvin_slate_melee_cells{{
    {{
        {" across his arm, splitting flesh with a splatter of blood.\nHe screams shrilly, whining incoherently in pain.\n"},
        {" on his back, bone cracks under a heavy, jarring blow.\nHe shrieks, cursing you through gritted teeth.\n"},
        {" across his leg, bone snaps with a spray of blood.\nHe limps, groaning as he drags himself onward.\n"},
        {" on his side, tearing flesh in a torrent of blood.\nHe sinks to a knee, his wiry frame shaking.\n"},
        {" across his face, ripping an ear with a bloody, gruesome tear.\nHe moans weakly, barely able to lift his head.\n"},
        {" in his chest, crushing bones in a violent burst of blood.\nCorvin falls, his body lifeless and broken.\n"},
    }},
    {{
        {" on his shoulder, slicing flesh with a quick, shallow cut.\nHe grimaces, stepping back with a snarl.\n"},
        {" across his head, splitting flesh to the bone.\nHe cries out, stumbling as blood runs down.\n"},
        {" on his arm, tearing skin in a deep, ragged wound.\nHe reels, whimpering with blood on his hands.\n"},
        {" across his belly, laying it open in a gush of blood.\nHe shudders, wailing as blood pours down.\n"},
        {" on his neck, tearing flesh with a gruesome, wet rip.\nHe whimpers, his eyes glinting with intense pain.\n"},
        {" in his heart, piercing deep with a final, fatal thrust.\nCorvin crumples, his wiry body still at last.\n"},
    }},
    {{
        {" across his leg, drawing a thin line of bright blood.\nHe screams shrilly, whining incoherently in pain.\n"},
        {" on his skull, cracking bone with a dull, heavy thud.\nHe howls in pain, waving his pistol wildly.\n"},
        {" across his thigh, snapping bone with a sickening crunch.\nHe staggers, his legs trembling beneath him.\n"},
        {" on his ribs, cracking ribs with a crushing blow.\nHe writhes, screaming in frantic, broken agony.\n"},
        {" across his face, crushing bone in a bloody, broken mess.\nHe twitches, gasping on the very edge of death.\n"},
        {" in his skull, splitting bone with a killing blow.\nCorvin lies dead, his sneer frozen on his face.\n"},
    }},
    {{
        {" on his arm, nicking flesh with a glancing blow.\nHe curses, clutching the wound with a sneer.\n"},
        {" across his jaw, gashing skin in a spray of blood.\nHe shrieks, cursing you through gritted teeth.\n"},
        {" on his leg, slicing deep into the muscle beneath.\nHe limps, groaning as he drags himself onward.\n"},
        {" across his chest, ripping a deep gash that pours blood.\nHe sinks to a knee, his wiry frame shaking.\n"},
        {" on his throat, slashing deep in a spray of dark blood.\nHe moans weakly, barely able to lift his head.\n"},
        {" in his throat, tearing it open in a flood of blood.\nCorvin falls, his body lifeless and broken.\n"},
    }},
    {{
        {" across his back, leaving a shallow, bleeding gash.\nHe grimaces, stepping back with a snarl.\n"},
        {" on his temple, knocking it sideways with a brutal blow.\nHe cries out, stumbling as blood runs down.\n"},
        {" across his arm, shattering bone with a brutal swing.\nHe reels, whimpering with blood on his hands.\n"},
        {" in his gut, driving deep into flesh and bone.\nHe shudders, wailing as blood pours down.\n"},
        {" across his head, splitting flesh with a sickening tear.\nHe whimpers, his eyes glinting with intense pain.\n"},
        {" in his gut, driving deep with a last, brutal strike.\nCorvin crumples, his wiry body still at last.\n"},
    }},
    {{
        {" on his side, scraping flesh raw with a sharp blow.\nHe screams shrilly, whining incoherently in pain.\n"},
        {" across his head, cracking bone with a fierce *whack*.\nHe howls in pain, waving his pistol wildly.\n"},
        {" on his knee, ripping flesh open to the bone.\nHe staggers, his legs trembling beneath him.\n"},
        {" across his stomach, tearing skin wide in a red flood.\nHe writhes, screaming in frantic, broken agony.\n"},
        {" on his face, smashing bone with a final, cruel blow.\nHe twitches, gasping on the very edge of death.\n"},
        {" in his neck, snapping it with a sickening crack.\nCorvin lies dead, his sneer frozen on his face.\n"},
    }},
    {{
        {" across his chest, cutting flesh in a thin red line.\nHe curses, clutching the wound with a sneer.\n"},
        {" on his neck, opening a deep cut that bleeds freely.\nHe shrieks, cursing you through gritted teeth.\n"},
        {" across his shin, crushing the joint with a heavy blow.\nHe limps, groaning as he drags himself onward.\n"},
        {" on his arm, caving it in with a savage blow.\nHe sinks to a knee, his wiry frame shaking.\n"},
        {" across his eye, gouging flesh in a spurt of blood.\nHe moans weakly, barely able to lift his head.\n"},
        {" in his head, cleaving bone with a final, savage swing.\nCorvin falls, his body lifeless and broken.\n"},
    }},
    {{
        {" on his hip, bruising skin with a solid thump.\nHe grimaces, stepping back with a snarl.\n"},
        {" across his brow, denting bone with a solid, ringing blow.\nHe cries out, stumbling as blood runs down.\n"},
        {" on his elbow, splintering bone in a burst of blood.\nHe reels, whimpering with blood on his hands.\n"},
        {" across his torso, carving a long wound that spills blood.\nHe shudders, wailing as blood pours down.\n"},
        {" on his neck, ripping it open with a gruesome slash.\nHe whimpers, his eyes glinting with intense pain.\n"},
        {" in his spine, breaking it with a last crushing blow.\nCorvin crumples, his wiry body still at last.\n"},
    }},
    {{
        {" across his face, splitting flesh with a light slash.\nHe screams shrilly, whining incoherently in pain.\n"},
        {" on his ear, bruising bone with a heavy strike.\nHe howls in pain, waving his pistol wildly.\n"},
        {" across his wrist, gouging a deep, bloody furrow.\nHe staggers, his legs trembling beneath him.\n"},
        {" on his back, splitting flesh in a crimson spray.\nHe writhes, screaming in frantic, broken agony.\n"},
        {" across his head, cracking bone with a brutal, bloody blow.\nHe twitches, gasping on the very edge of death.\n"},
        {" in his belly, ripping it open in a spray of blood.\nCorvin lies dead, his sneer frozen on his face.\n"},
    }},
}};

// Keeps the layout of the melee cells: each text starts with a space and a lower-case preposition,
// so it can continue a sentence already begun, and has two newlines, one after each line. Keep
// both when editing, or words run together. The sixth cell must stay the death text, since it is
// the one that says Corvin falls, crumples or drops. The array size is written out: a tenth
// variant is a compile error, but a deleted one leaves a value-initialised entry at the end and
// the size still nine, so the catalogue's count can't reveal it.
constexpr std::array<Variant, 9> corvin_slate_blaster_cells{{
    {{
        {" on his arm, a searing blast scorches flesh with smoke.\nHe curses, clutching the wound with a sneer.\n"},
        {" on his head, a plasma bolt singes bone with a crackling hit.\nHe howls in pain, waving his pistol wildly.\n"},
        {" across his leg, a blast chars bone with glowing sparks.\nHe staggers, his legs trembling beneath him.\n"},
        {" on his arm, a plasma bolt carves a deep, smoldering gash.\nHe writhes, screaming in frantic, broken agony.\n"},
        {" across his face, vaporizing flesh in a burst of searing plasma.\nHe moans weakly, barely able to lift his head.\n"},
        {" in his chest, a blast disintegrates it in a fiery burst of ash.\nCorvin falls, a charred and smoking body.\n"},
    }},
    {{
        {" on his shoulder, a plasma pulse burns flesh with a hiss.\nHe grimaces, stepping back with a snarl.\n"},
        {" across his skull, a blast burns deep with a fierce glow.\nHe shrieks, cursing you through gritted teeth.\n"},
        {" on his thigh, a plasma bolt burns through skin to the bone.\nHe limps, groaning as he drags himself onward.\n"},
        {" across his side, a blast burns a wide, smoking hole.\nHe sinks to a knee, his wiry frame shaking.\n"},
        {" on his neck, a blast melts flesh in a flash of heat.\nHe whimpers, his eyes glinting with intense pain.\n"},
        {" in his heart, a plasma bolt burns it through in a flash of light.\nCorvin crumples, smoke rising from his body.\n"},
    }},
    {{
        {" across his back, a sharp bolt singes flesh black.\nHe screams shrilly, whining incoherently in pain.\n"},
        {" on his head, a bolt scorches bone with a loud crack.\nHe howls in pain, waving his pistol wildly.\n"},
        {" across his arm, a blast cooks flesh with a hiss of steam.\nHe staggers, his legs trembling beneath him.\n"},
        {" on his chest, a bolt chars flesh in a gout of flame.\nHe writhes, screaming in frantic, broken agony.\n"},
        {" across his face, a plasma bolt chars bone to cinders.\nHe twitches, gasping on the very edge of death.\n"},
        {" in his skull, a final blast chars it to smoking cinders.\nCorvin drops, his body scorched and still.\n"},
    }},
    {{
        {" on his face, a quick blast scorches flesh with a crackle.\nHe curses, clutching the wound with a sneer.\n"},
        {" across his jaw, a plasma pulse blisters skin with smoke.\nHe shrieks, cursing you through gritted teeth.\n"},
        {" on his leg, a bolt melts flesh with a bright flare.\nHe limps, groaning as he drags himself onward.\n"},
        {" across his belly, a plasma pulse melts skin with a roar.\nHe sinks to a knee, his wiry frame shaking.\n"},
        {" on his head, a searing blast burns it raw with smoke.\nHe moans weakly, barely able to lift his head.\n"},
        {" in his throat, a plasma pulse melts it in a gout of flame.\nCorvin falls, a charred and smoking body.\n"},
    }},
    {{
        {" across his shoulder, a hot pulse blisters flesh with smoke.\nHe grimaces, stepping back with a snarl.\n"},
        {" on his temple, a blast chars flesh with a sharp hiss.\nHe howls in pain, waving his pistol wildly.\n"},
        {" across his knee, a plasma pulse scorches bone in a shower of sparks.\nHe staggers, his legs trembling beneath him.\n"},
        {" in his gut, a blast sears it open with white heat.\nHe writhes, screaming in frantic, broken agony.\n"},
        {" across his face, a bolt scorches flesh black in a burst of flame.\nHe whimpers, his eyes glinting with intense pain.\n"},
        {" in his gut, a blast tears it apart in a burst of ash.\nCorvin crumples, smoke rising from his body.\n"},
    }},
    {{
        {" on his leg, a glancing bolt singes flesh with ash.\nHe screams shrilly, whining incoherently in pain.\n"},
        {" across his brow, a bolt burns a smoking, blackened welt.\nHe shrieks, cursing you through gritted teeth.\n"},
        {" on his arm, a blast sears deep with a crackle.\nHe limps, groaning as he drags himself onward.\n"},
        {" across his ribs, a bolt burns deep in a plume of smoke.\nHe sinks to a knee, his wiry frame shaking.\n"},
        {" on his neck, a plasma blast boils flesh away.\nHe twitches, gasping on the very edge of death.\n"},
        {" in his neck, a bolt burns it hollow with white heat.\nCorvin drops, his body scorched and still.\n"},
    }},
    {{
        {" across his chest, a plasma jab burns a smoking welt.\nHe curses, clutching the wound with a sneer.\n"},
        {" on his head, a plasma blast sears skin with a crackle.\nHe howls in pain, waving his pistol wildly.\n"},
        {" across his shin, a bolt chars the joint with a searing flash.\nHe staggers, his legs trembling beneath him.\n"},
        {" on his torso, a plasma blast scorches a gaping wound.\nHe writhes, screaming in frantic, broken agony.\n"},
        {" across his face, a blast chars it to the bone with a roar.\nHe moans weakly, barely able to lift his head.\n"},
        {" in his head, a final bolt reduces it to ash and embers.\nCorvin falls, a charred and smoking body.\n"},
    }},
    {{
        {" on his arm, a brief blast chars flesh with a hiss.\nHe grimaces, stepping back with a snarl.\n"},
        {" across his ear, a pulse scorches flesh in a puff of ash.\nHe shrieks, cursing you through gritted teeth.\n"},
        {" on his elbow, a blast boils flesh with a sickening hiss.\nHe limps, groaning as he drags himself onward.\n"},
        {" across his stomach, a bolt cooks flesh in a burst of sparks.\nHe sinks to a knee, his wiry frame shaking.\n"},
        {" on his head, a bolt sears flesh in a fountain of sparks.\nHe whimpers, his eyes glinting with intense pain.\n"},
        {" in his spine, a plasma blast vaporizes it in a flash.\nCorvin crumples, smoke rising from his body.\n"},
    }},
    {{
        {" across his side, a sizzling bolt scorches flesh faintly.\nHe screams shrilly, whining incoherently in pain.\n"},
        {" on his neck, a bolt blackens skin with a roar.\nHe howls in pain, waving his pistol wildly.\n"},
        {" across his wrist, a plasma bolt blackens bone with smoke.\nHe staggers, his legs trembling beneath him.\n"},
        {" on his back, a blast chars a black, smoking crater.\nHe writhes, screaming in frantic, broken agony.\n"},
        {" across his face, a plasma pulse burns it black and smoking.\nHe twitches, gasping on the very edge of death.\n"},
        {" in his belly, a blast scorches it to blackened cinders.\nCorvin drops, his body scorched and still.\n"},
    }},
}};

}  // namespace

// The extern matters: a constexpr variable at namespace scope otherwise has internal linkage, and
// other source files could not refer to this table by name. It sits outside the unnamed namespace
// for the same reason, while the cells stay private to this file. Those cells have static storage,
// so they last as long as the table does. The arguments come in another order than in a catalogue
// row, with the record before the store here and after it there, so don't copy one to the other by
// position.
extern constexpr NarrationTable corvin_slate_melee{"corvin_slate_2_fight_attack_mode1", Attack::melee,
                                                   record_of(CreatureFamily::corvin_slate),
                                                   VariantStore::hit_variant_roll, corvin_slate_melee_cells};
// Traced through the catalogue: earlier melee rows such as "undead_2_fight_attack_mode1" are
// passed over because the name differs, then the row with this routine and Attack::melee is found.
// It expects 9 variants, hit_variant_roll and the corvin_slate family with the same player member,
// and the table agrees on each. Growing the cells to ten variants without editing the row would
// stop the build here. The assertion has to follow the definition, because it needs the table's
// value as a constant.
static_assert(catalogued(corvin_slate_melee));
// Differs from the melee table in its routine name, attack and cells; record and store are the
// same, so both tables band the same creature's health and keep their draw in the same kind of
// store. The blaster needs cells of its own because the wounds are burns and bolts instead of cuts
// and broken bones, even though many of the reaction lines are shared. The name must be spelled
// exactly as in the catalogue, because the lookup compares the strings and not any function.
extern constexpr NarrationTable corvin_slate_blaster{"corvin_slate_2_blaster_attack", Attack::blaster,
                                                     record_of(CreatureFamily::corvin_slate),
                                                     VariantStore::hit_variant_roll, corvin_slate_blaster_cells};
// Here the key is "corvin_slate_2_blaster_attack" with Attack::blaster. His magic rows have the
// same record but other names, and they list 5 variants with hit_message_variant, so matching by
// creature alone would compare against the wrong numbers. What passes is the shape only: the
// routine, attack, variant count, store and record. The wording is not looked at, so a cell put
// under the wrong band or a missing newline still compiles and has to be caught by reading the
// text.
static_assert(catalogued(corvin_slate_blaster));

// Passes only the table, with no variant, health value or target, so narrate() has to get the draw
// and the band from the table's store and record and from state it can reach itself. Whatever that
// state is must be set up before this call. There is no condition here: each call goes to
// narrate(), and the decision that a blaster shot has hit belongs to the caller. Renaming this
// function does not change the routine string in the table, and the static_assert compares strings
// only, so rename the function, the table's string and the catalogue row together.
void corvin_slate_2_blaster_attack() { narrate(corvin_slate_blaster); }
