// The narration of melee blows against the cultists: 9 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// These lines speak to the attacker ("your blade", "your strike"), unlike the other cultist
// tables, so they suit text shown to the one who strikes. Reaction lines are mostly in the first
// rows: row 0 has them in bands 1 to 5, row 1 in bands 1 to 4, row 2 in band 2. Row 5, band 5
// breaks one sentence over two output lines, so its two literals must stay in this order. Speech
// uses single quotes, which need no escaping inside the literals. The black hourglass appears in
// row 8, band 2 and nowhere else here, so rewording that cell would drop it from this table.
constexpr std::array<Variant, 9> cells{{
    {{
        {" across the arm, blood sprays from a fresh sacrificial cut!\n"
         "It hisses a prayer and keeps coming.\n"},
        {" in the shoulder, robes tear and crimson sigils bloom beneath!\n"
         "It laughs through the pain, eyes wild.\n"},
        {" across the chest, the blade carves through ritual tattoos!\n"
         "It screams the name of its god in ecstasy!\n"},
        {" deep into the side, black ichor and blood mix in a foul torrent!\n"
         "It staggers, chanting faster.\n"},
        {" across the face, a jagged wound splits its fanatical grin!\n"
         "It gurgles a hymn as blood pours.\n"},
        {" straight through the heart, the cultist collapses, whispering thanks to its dark master!\n"},
    }},
    {{
        {" on the hand, your blow nicks flesh and a rune starts to bleed!\n"
         "It whispers thanks for the pain.\n"},
        {" across the collarbone, your strike cracks bone under a rune!\n"
         "It bows its head as if blessed.\n"},
        {" in the ribs, your blade sinks deep and blood soaks its marks!\n"
         "It staggers, still chanting.\n"},
        {" deep into the gut, your blade rips flesh in a crimson spray!\n"
         "It staggers, chanting faster.\n"},
        {" across the mouth, your blow shatters teeth, blood pouring out!\n"},
        {" through the chest, the cultist falls, murmuring a last prayer.\n"},
    }},
    {{
        {" on the knee, it drops briefly, then rises laughing through bloodied teeth!\n"},
        {" across the jaw, your blade tears robe and carves an old brand!\n"
         "It moans a hymn and raises its weapon.\n"},
        {" in the belly, your blade opens a long gash, blood pouring out!\n"},
        {" across the chest, a gaping wound reveals a still-beating heart marked with a black hand!\n"},
        {" across the throat, your strike tears flesh to the bone!\n"},
        {" straight into the spine, the cultist falls, whispering 'It is done...' as life fades.\n"},
    }},
    {{
        {" across the forearm, your blade cuts open an old ritual scar!\n"},
        {" across the back, your blade splits skin, a hidden sigil weeps!\n"},
        {" in the side, your blow tears through a blood-inked tattoo!\n"},
        {" through the robes, your strike tears a carved rune apart!\n"},
        {" across the mask, your blade splits porcelain and the face!\n"},
        {" through the skull, your blade bursts out; the cultist falls.\n"},
    }},
    {{
        {" on the wrist, your blade shatters a cursed bracelet in sparks!\n"},
        {" on the cheek, your blow bites deep and blood soaks its robes!\n"},
        {" in the hip, your strike carves through robe and scarred flesh!\n"},
        {" through the robes, your blade sinks hilt-deep, blood gushing!\n"},
        {" across the throat, your blade carves through its ritual scars!\n"},
        {" straight into the forehead, its crooked B tattoo splits open as it falls lifeless!\n"},
    }},
    {{
        {" on the shin, it hops on its wounded shin, then charges again!\n"},
        {" across the thigh, your strike cracks bone under a tattoo!\n"},
        {" in the leg, your blade sinks deep, blood gushing over marks!\n"},
        {" deep into the shoulder, your blade rips flesh and bone!\n"},
        {" across its head, blood flies into its eyes, partially blinding it, \n"
         "but it laughs: 'I see more clearly now!'\n"},
        {" through the heart, it dies clutching its chest, whispering 'Thank you...'\n"},
    }},
    {{
        {" on the elbow, your strike splits a painted sigil in blood!\n"},
        {" across the face, your blade carves through an old brand!\n"},
        {" in the stomach, your blade opens a long gash, blood spilling!\n"},
        {" through the arm, your blow cleaves deep, dark blood spilling!\n"},
        {" across the mouth, your strike tears flesh, blood blinding it!\n"},
        {" through the skull, the cultist falls dead, smiling!\n"},
    }},
    {{
        {" on the hand, your strike bursts a cursed ring and its stone!\n"},
        {" across the shoulder, your blade splits skin and a sigil weeps!\n"},
        {" in the throat, your blow rips a blood-inked tattoo open!\n"},
        {" through the torso, your strike rips muscle and a carved rune!\n"},
        {" across the eyes, blood fills its sockets, but it whispers 'I see the truth!'\n"},
        {" through the head, your blade exits the back; the cultist dies.\n"},
    }},
    {{
        {" on the wrist, a blood-inked tattoo of a stylized B is severed mid-symbol!\n"},
        {" across the chest, robes part to reveal a large tattoo of a black hourglass!\n"},
        {" in the gut, it coughs blood but laughs: 'Pain is the path!'\n"},
        {" deep into the side, your blade sinks hilt-deep in its robes!\n"},
        {" across the face, your blade carves through its old scars!\n"},
        {" through the heart, the cultist dies, blood pooling on sigils!\n"},
    }},
}};

}  // namespace

// The two tables whose keys start with "cultist_2_" are this one and the blaster's, and they also
// agree in having nine rows and in naming hit_variant_roll; compare the two before changing the
// row count or the store of either. The array has static storage, so it lives as long as the
// program whether the table copies it or refers to it. Moving it into a function as an ordinary
// local would lose that. The key ends in "mode1_a" while the category comes from Attack::melee, so
// the code itself states the kind of attack and nobody has to read it out of the string.
extern constexpr NarrationTable cultist_melee{"cultist_2_fight_attack_mode1_a", Attack::melee,
                                              record_of(CreatureFamily::cultist), VariantStore::hit_variant_roll,
                                              cells};
// Only the table named in the parentheses is tested, so a new table needs an assertion of its own;
// adding one beside this definition without it would compile unchecked. Keeping the assertion in
// the same file as the text also means that a failed check points to the cells that were just
// edited, before anything is linked.
static_assert(catalogued(cultist_melee));
