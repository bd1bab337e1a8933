// The narration of blaster shots against the cultists: 9 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Rows are variants counted from 0 and the six cells of a row are bands 1 to 6, from a flesh wound
// to death, so row 4, band 3 is the hip wound with flesh "bubbling like tallow". Neighbouring
// literals in a cell join into one string; a comma between them would give the cell a second
// initialiser instead. The leading space lets the text continue a sentence begun elsewhere, and
// the closing newline ends the line. The doubled braces are needed because std::array wraps an
// inner array. From row 1 on, the reactions in bands 1 and 2 repeat in steps of three rows: 1, 4
// and 7 share theirs.
constexpr std::array<Variant, 9> cells{{
    {{
        {" in the arm, plasma sears through robe and flesh, exposing a glowing sigil that screams!\n"
         "The cultist shrieks in ecstatic pain.\n"},
        {" on the shoulder, the blast burns away a ritual tattoo, releasing black smoke!\n"
         "It laughs through the agony, eyes rolling back.\n"},
        {" across the chest, robes ignite as the plasma bolt carves a molten rune!\n"
         "It screams praise to its god as flesh melts.\n"},
        {" in the side, superheated flesh bubbles and bursts like boiling tar!\n"
         "It staggers, chanting faster in rapture.\n"},
        {" across the face, half its mask melts, revealing a burning eye socket weeping plasma!\n"
         "It howls in religious ecstasy.\n"},
        {" dead-center, the cultist explodes in a burst of ash and unholy flame, whispering 'It is done...'\n"},
    }},
    {{
        {" in the hand, plasma scorches flesh, reeking of burnt cloth!\n"
         "The cultist shrieks in ecstatic pain.\n"},
        {" across the collarbone, plasma melts robe into flesh in a hiss!\n"
         "It laughs through the agony, eyes rolling back.\n"},
        {" in the ribs, plasma bores a molten hole, tattoos boiling away!\n"
         "It screams praise to its god as flesh melts.\n"},
        {" deep into the gut, the bolt blasts a crater, ash spilling out!\n"},
        {" across the mouth, plasma boils its eyes and scorches its lips!\n"},
        {" dead-center in the chest, the blast melts it to smoking ash.\n"},
    }},
    {{
        {" across the back, the blast melts a painted sigil into skin!\n"
         "It laughs as its flesh smokes.\n"},
        {" across the jaw, the blast burns away a rune, the skin molten!\n"
         "It moans in rapture as it burns.\n"},
        {" in the belly, the bolt carves a glowing trench through scars!\n"
         "It staggers, laughing through the flames.\n"},
        {" across the chest, robes ignite as plasma sears into its body!\n"},
        {" across the throat, the blast sears flesh in a burst of flame!\n"},
        {" straight into the spine, the cultist burns to ash, chanting.\n"},
    }},
    {{
        {" across the face, plasma sears skin, a ritual scar blistering!\n"
         "It chants louder through the stench of burning.\n"},
        {" across the back, plasma blackens skin, the robes smouldering!\n"
         "It screams a hymn through the smoke.\n"},
        {" in the side, plasma melts robes and ribs in a gout of flame!\n"
         "It howls in religious rapture.\n"},
        {" through the robes, the blast melts flesh from bone in ruin!\n"},
        {" across the mask, plasma melts the porcelain into its face!\n"},
        {" through the skull, the cultist crumbles to ash, whispering.\n"},
    }},
    {{
        {" on the wrist, the blast melts a cursed bracelet in sparks!\n"
         "The cultist shrieks in ecstatic pain.\n"},
        {" on the cheek, the blast sears to the bone, tattoos crackling!\n"
         "It laughs through the agony, eyes rolling back.\n"},
        {" in the hip, the blast sears deep, flesh bubbling like tallow!\n"
         "It screams praise to its god as flesh melts.\n"},
        {" through the robes, plasma burns clean through like a brand!\n"},
        {" across the throat, the bolt burns away half its face in ruin!\n"},
        {" straight into the forehead, plasma burns it to glowing ash.\n"},
    }},
    {{
        {" on the shin, plasma chars it, it hops, then charges again!\n"
         "It laughs as its flesh smokes.\n"},
        {" across the thigh, plasma melts robe into flesh with a hiss!\n"
         "It moans in rapture as it burns.\n"},
        {" in the leg, plasma bores a molten hole, tattoos boiling off!\n"},
        {" deep into the shoulder, the bolt blasts a molten crater!\n"},
        {" across the eyes, both sockets erupt in plasma as it screams 'I SEE THE TRUTH!'\n"},
        {" through the heart, the blast melts it into ash and robes.\n"},
    }},
    {{
        {" on the elbow, the blast melts a painted sigil into its skin!\n"
         "It chants louder through the stench of burning.\n"},
        {" across the face, the blast burns away a rune, skin molten!\n"
         "It screams a hymn through the smoke.\n"},
        {" in the stomach, the bolt carves a glowing trench through it!\n"},
        {" through the shoulder, the arm hangs limp and smoking, yet it fights on!\n"
         "!\n"},
        {" across the mouth, the blast sears flesh to the skull in flame!\n"},
        {" through the skull, the cultist bursts into flame and ash.\n"},
    }},
    {{
        {" on the hand, plasma bursts a cursed ring, its stone in sparks!\n"
         "The cultist shrieks in ecstatic pain.\n"},
        {" across the shoulder, plasma blackens skin, robes smouldering!\n"
         "It laughs through the agony, eyes rolling back.\n"},
        {" in the throat, plasma melts through flesh in a gout of flame!\n"},
        {" through the torso, the blast melts flesh from bone, smoking!\n"},
        {" across the eyes, plasma vaporizes both eyes, yet it whispers 'I see more clearly now!'\n"},
        {" through the head, the cultist crumbles to ash, thanking a god.\n"},
    }},
    {{
        {" across the side, the bolt sears a smoking groove in its robe!\n"
         "It laughs as its flesh smokes.\n"},
        {" across the chest, the blast sears to the bone, tattoos to ash!\n"
         "It moans in rapture as it burns.\n"},
        {" in the gut, the blast sears deep, flesh bubbling like tallow!\n"},
        {" deep into the side, plasma burns through, the wound aglow!\n"},
        {" through the heart, the cultist bursts into flame and ash, arms raised in final worship.\n"},
        {" dead-center, plasma burns it to ash, leaving a glowing sigil.\n"},
    }},
}};

}  // namespace

// A constexpr variable at namespace scope has internal linkage by default, so extern is what lets
// other translation units link to this table while cells stays private to this one. The arguments
// must be constant expressions, record_of included, so the table is ready before any dynamic
// initialiser runs and can be read from one. The array's type carries its nine rows, so no
// separate count has to be kept in step. The quoted key is plain text to the compiler: a
// misspelling is still a valid string. The two tables with nine rows, this one and melee, both
// name hit_variant_roll, while those with eight name hit_message_variant.
extern constexpr NarrationTable cultist_blaster{"cultist_2_blaster_attack", Attack::blaster,
                                                record_of(CreatureFamily::cultist), VariantStore::hit_variant_roll,
                                                cells};
// The check runs while compiling, so a table for which catalogued returns false stops the build
// and costs nothing at run time. It has to follow the definition, because the table's value is
// needed here, and the table has to stay constexpr: a plain const object of class type cannot be
// read in a constant expression. One thing the array type does not catch is a deleted row. With
// the size left at 9 and eight rows written, std::array quietly value-initialises the last one,
// whereas a tenth row would be a compile error. Change the size and the rows together.
static_assert(catalogued(cultist_blaster));
