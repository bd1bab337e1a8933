// The narration of blaster shots against the cultists: 9 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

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
        {" in the hand, plasma scorches flesh, the smell of burning cloth fills the air!\n"
         "The cultist shrieks in ecstatic pain.\n"},
        {" across the collarbone, plasma melts robe into flesh in a hiss of smoke!\n"
         "It laughs through the agony, eyes rolling back.\n"},
        {" in the ribs, plasma bores a molten hole, ritual tattoos boil away!\n"
         "It screams praise to its god as flesh melts.\n"},
        {" deep into the gut, the bolt blasts a molten crater, ash spilling from the wound!\n"},
        {" across the mouth, plasma boils its eyes and scorches its lips to ash!\n"},
        {" dead-center in the chest, the blast melts it into a smoking heap of ash and robes.\n"},
    }},
    {{
        {" across the back, the blast melts a painted sigil into blackened skin!\n"
         "It laughs as its flesh smokes.\n"},
        {" across the jaw, the blast burns away a rune, leaving molten skin behind!\n"
         "It moans in rapture as it burns.\n"},
        {" in the belly, the bolt carves a glowing trench through scarred flesh!\n"
         "It staggers, laughing through the flames.\n"},
        {" across the chest, robes ignite as plasma sears into its body!\n"},
        {" across the throat, the blast sears flesh to the skull in a burst of flame!\n"},
        {" straight into the spine, the cultist bursts into flame and ash, still chanting.\n"},
    }},
    {{
        {" across the face, plasma sears through robe and skin, a ritual scar blisters and smokes!\n"
         "It chants louder through the stench of burning.\n"},
        {" across the back, plasma blackens skin and sets the robes smouldering!\n"
         "It screams a hymn through the smoke.\n"},
        {" in the side, plasma melts through robes and ribs in a gout of flame!\n"
         "It howls in religious rapture.\n"},
        {" through the robes, the blast melts flesh from bone in smoking ruin!\n"},
        {" across the mask, plasma melts its porcelain mask into its face!\n"},
        {" through the skull, the cultist crumbles to ash, whispering thanks to its god.\n"},
    }},
    {{
        {" on the wrist, the blast melts a cursed bracelet, black sparks bursting from the molten charm!\n"
         "The cultist shrieks in ecstatic pain.\n"},
        {" on the cheek, the blast sears to the bone, tattoos crackling into ash!\n"
         "It laughs through the agony, eyes rolling back.\n"},
        {" in the hip, the blast sears deep, flesh bubbling like tallow!\n"
         "It screams praise to its god as flesh melts.\n"},
        {" through the robes, plasma burns clean through, the wound glowing like a brand!\n"},
        {" across the throat, the bolt burns away half its face in molten ruin!\n"},
        {" straight into the forehead, plasma burns it to ash, a blackened sigil left glowing on the ground.\n"},
    }},
    {{
        {" on the shin, plasma chars the shin, it hops on the smoking leg, then charges again!\n"
         "It laughs as its flesh smokes.\n"},
        {" across the thigh, plasma melts robe into flesh in a hiss of smoke!\n"
         "It moans in rapture as it burns.\n"},
        {" in the leg, plasma bores a molten hole, ritual tattoos boil away!\n"},
        {" deep into the shoulder, the bolt blasts a molten crater, ash spilling from the wound!\n"},
        {" across the eyes, both sockets erupt in plasma as it screams 'I SEE THE TRUTH!'\n"},
        {" through the heart, the blast melts it into a smoking heap of ash and robes.\n"},
    }},
    {{
        {" on the elbow, the blast melts a painted sigil into blackened skin!\n"
         "It chants louder through the stench of burning.\n"},
        {" across the face, the blast burns away a rune, leaving molten skin behind!\n"
         "It screams a hymn through the smoke.\n"},
        {" in the stomach, the bolt carves a glowing trench through scarred flesh!\n"},
        {" through the shoulder, the arm hangs limp and smoking, yet it fights on!\n"
         "!\n"},
        {" across the mouth, the blast sears flesh to the skull in a burst of flame!\n"},
        {" through the skull, the cultist bursts into flame and ash, still chanting.\n"},
    }},
    {{
        {" on the hand, plasma bursts a cursed ring, its dark stone exploding in sparks!\n"
         "The cultist shrieks in ecstatic pain.\n"},
        {" across the shoulder, plasma blackens skin and sets the robes smouldering!\n"
         "It laughs through the agony, eyes rolling back.\n"},
        {" in the throat, plasma melts through robes and ribs in a gout of flame!\n"},
        {" through the torso, the blast melts flesh from bone in smoking ruin!\n"},
        {" across the eyes, plasma vaporizes both eyes, yet it whispers 'I see more clearly now!'\n"},
        {" through the head, the cultist crumbles to ash, whispering thanks to its god.\n"},
    }},
    {{
        {" across the side, the bolt sears a smoking groove through its sleeve!\n"
         "It laughs as its flesh smokes.\n"},
        {" across the chest, the blast sears to the bone, tattoos crackling into ash!\n"
         "It moans in rapture as it burns.\n"},
        {" in the gut, the blast sears deep, flesh bubbling like tallow!\n"},
        {" deep into the side, plasma burns clean through, the wound glowing like a brand!\n"},
        {" through the heart, the cultist bursts into flame and ash, arms raised in final worship.\n"},
        {" dead-center, plasma burns it to ash, a blackened sigil left glowing on the ground.\n"},
    }},
}};

}  // namespace

extern constexpr NarrationTable cultist_blaster{"cultist_2_blaster_attack", Attack::blaster,
                                                record_of(CreatureFamily::cultist), VariantStore::hit_variant_roll,
                                                cells};
static_assert(catalogued(cultist_blaster));
