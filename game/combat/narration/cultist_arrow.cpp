// The narration of arrows against the cultists: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"
#include "combat/narration/shared_cells.h"

namespace {

// Provides the wording for arrow hits on cultists and binds it to the arrow attack in one
// compile-time table. Rows are variants and cells are health bands, lightest first and a killing
// shot last, so 8 by 6 gives 48 texts. Literals inside one cell have no commas between them, so
// they join into one string: the third row's fifth cell is two literals and two line breaks. A
// comma there would start a separate initialiser. The eighth row's fourth cell is the named
// constant cultist_arrow_cell_7_4, with the row counted from zero and the band from one; reword it
// at its definition.
constexpr std::array<Variant, 8> cells{{
    {{
        {" the arrow punches through the chest, steel bites deep between ribs with a wet crunch!\n"
         "Blood erupts in a crimson geyser, soaking robes instantly.\n"
         "It staggers, clutching the shaft as lungs fill with blood.\n"
         "It screams a prayer through foaming lips.\n"},
        {" in the shoulder, the arrowhead grinds bone, pinning the arm to torso!\n"
         "Blood pours down its side in thick rivulets.\n"
         "It laughs through the pain, eyes wild with rapture.\n"},
        {" through the throat, the shaft erupts out the back of its neck!\n"
         "Blood fountains in rhythmic spurts as it gurgles a hymn.\n"
         "It clutches the wound, drowning in its own blood.\n"},
        {" deep into the gut, steel twists, shredding intestines in a wet squelch!\n"
         "Blood and bile spray as organs rupture.\n"
         "It collapses, trying to hold its spilling guts.\n"},
        {" through the eye, the arrowhead exits the back of the skull!\n"
         "Brain matter sprays in grey-pink chunks.\n"
         "It dies instantly, face frozen in rapture.\n"},
        {" dead-center through the heart, blood erupts in a final geyser!\n"
         "It falls forward, whispering 'Thank you...' as life fades.\n"
         "The body hits the ground with a wet thud.\n"},
    }},
    {{
        {" in the thigh, the arrowhead scrapes along the bone!\n"
         "A fresh ritual scar opens around the wound.\n"
         "It chants louder, eyes wild with rapture.\n"
         "Blood pours down its side in thick rivulets.\n"},
        {" in the shoulder, the shaft punches through a tattooed rune!\n"
         "Crimson sigils bloom on the torn robe.\n"
         "It staggers but keeps chanting.\n"},
        {" across the ribs, the shaft buries itself to the fletching!\n"
         "Blood and bile soak the robes black.\n"
         "It laughs as it staggers.\n"},
        {" deep into the belly, the arrow drives in to the fletching!\n"
         "It collapses, clutching the shaft.\n"
         "It crawls on, still chanting.\n"},
        {" through the throat, the shaft tears through bone and flesh!\n"
         "Blood sprays in a final crimson gush as it dies smiling!\n"},
        {" through the heart, the shaft buries itself to the fletching!\n"
         "The body hits the ground with a wet thud.\n"
         "Its mask cracks as it strikes the ground.\n"},
    }},
    {{
        {" across the back, the shaft sinks in, pinning robe to flesh!\n"
         "Blood trickles over its tattoos.\n"
         "It laughs, tugging at the shaft.\n"},
        {" in the side, steel tears through muscle with a crack!\n"
         "Blood spurts with each heartbeat.\n"
         "It laughs through the pain, eyes wild with rapture.\n"},
        {" through the arm, the arrowhead tears through a ritual brand!\n"
         "It coughs blood over its sigils.\n"
         "It clutches the wound, praying aloud.\n"},
        {" deep into the gut, the arrowhead shatters bone inside!\n"
         "Blood pools beneath its robes.\n"},
        {" in the throat, steel tears through flesh and bone!\n"
         "Bone and blood spatter the ground.\n"},
        {" through the skull, steel pierces through in one killing blow!\n"
         "Its mask cracks as it strikes the ground.\n"
         "It falls forward, whispering a prayer as life fades.\n"},
    }},
    {{
        {" on the knee, the arrow punches through robe and flesh!\n"
         "Blood runs down the shaft and soaks its robes.\n"
         "It screams a prayer through foaming lips.\n"
         "Blood spurts with each heartbeat.\n"},
        {" across the hip, the arrowhead grinds against bone!\n"
         "Blood pours down its side in thick rivulets.\n"
         "It whispers thanks to its dark master.\n"
         "It coughs blood over its sigils.\n"},
        {" in the chest, the arrow punches through and snaps a rib!\n"
         "Blood fountains from the wound in rhythmic spurts.\n"
         "It gurgles a hymn through the blood.\n"},
        {" through the robes, steel twists deep, tearing organs apart!\n"
         "Blood and bile spray as organs rupture.\n"
         "It crawls on, still chanting.\n"},
        {" through the mouth, the arrowhead bursts out the other side!\n"
         "Blood sprays in a final crimson gush.\n"
         "It dies gurgling.\n"},
        {" through the heart, the arrow strikes home with a final crunch!\n"
         "It falls forward, whispering a prayer as life fades.\n"},
    }},
    {{
        {" across the collarbone, the arrowhead scrapes along the bone!\n"
         "A fresh ritual scar opens around the wound.\n"
         "It chants louder, eyes wild with rapture.\n"},
        {" in the shoulder, the arrowhead grinds against bone!\n"
         "Crimson sigils bloom on the torn robe.\n"
         "It whispers thanks to its dark master.\n"},
        {" through the ribs, the shaft buries itself to the fletching!\n"
         "Blood and bile soak the robes black.\n"
         "It laughs as it staggers.\n"},
        {" deep into the gut, the arrow drives in to the fletching!\n"
         "It collapses, clutching the shaft.\n"
         "It prays in broken gasps.\n"},
        {" through the eye, the shaft tears through bone and flesh!\n"
         "It dies at once, its lips still shaping a prayer.\n"},
        {" through the forehead, the shaft sinks in to the fletching!\n"
         "The body hits the ground with a wet thud.\n"
         "Its mask cracks as it strikes the ground.\n"},
    }},
    {{
        {" in the calf, the shaft sinks in, pinning the robe to flesh!\n"
         "Blood trickles over its tattoos.\n"
         "It laughs, tugging at the shaft.\n"
         "Crimson sigils bloom on the torn robe.\n"},
        {" across the thigh, blade carves deep into the muscle!\n"
         "Blood spurts with each heartbeat.\n"
         "It laughs through the pain, eyes wild with rapture.\n"},
        {" in the belly, the arrowhead tears through a ritual brand!\n"
         "It coughs blood over its sigils.\n"
         "It clutches the wound, praying aloud.\n"},
        {" deep into the side, blade twists inside, tearing organs apart!\n"
         "Blood pools beneath its robes.\n"},
        {" across the throat, blade severs windpipe and arteries!\n"
         "Blood sprays in a final crimson gush.\n"
         "It dies smiling!\n"},
        {" through the heart, steel pierces through in one killing blow!\n"
         "Its mask cracks as it strikes the ground.\n"
         "It falls forward, whispering a prayer as life fades.\n"},
    }},
    {{
        {" across the chest, the arrow bites through robe with a thud!\n"
         "It staggers, coughing glowing embers.\n"
         "It screams a prayer through foaming lips.\n"},
        {" in the shoulder, the arrow tears a molten canyon in its flesh!\n"
         "Its organs flash-cook in the heat.\n"
         "It whispers thanks to its dark master.\n"},
        {" across the ribs, the arrow tears a molten canyon in its flesh!\n"
         "Blood flash-boils around the shaft.\n"
         "It gurgles a hymn through the blood.\n"},
        {" deep into the gut, the arrow tears a molten canyon in it!\n"
         "It staggers, coughing glowing embers.\n"
         "It prays in broken gasps.\n"},
        {" through the face, the arrowhead bursts out the other side!\n"
         "Bone and blood spatter the ground as it dies choking on its final prayer.\n"},
        {" dead-center through the chest, the arrow strikes home!\n"
         "It falls forward, whispering a prayer as life fades.\n"},
    }},
    {{
        {" in the thigh, the arrowhead scrapes along the bone!\n"
         "It sinks down, coughing glowing embers.\n"
         "It chants louder, eyes wild with rapture.\n"
         "Blood pours down its side in thick rivulets.\n"},
        {" across the back, the arrow burns a molten canyon in its robes!\n"
         "Its organs flash-cook around the burning shaft.\n"
         "It staggers but keeps chanting.\n"},
        {" in the side, the arrow burns a molten canyon in its robes!\n"
         "Blood flash-boils and hisses on the ground.\n"
         "It laughs as it staggers.\n"},
        cultist_arrow_cell_7_4,
        {" in the neck, the shaft tears through bone and flesh!\n"
         "Blood sprays in a final crimson gush.\n"},
        {" dead-center through the heart, the shaft buries itself deep!\n"
         "It falls, whispering 'Thank you...' as life fades.\n"
         "Only a twitching corpse remains.\n"},
    }},
}};

}  // namespace

// The table takes eight rows here where the Corvin Slate tables take five, so the number of
// variants comes from the array and is not fixed at five. The texts say "It" and name no
// individual, which lets them serve the whole cultist family given to record_of. Each text written
// out above begins with a space and no comma, so it carries straight on from words supplied
// elsewhere, unlike Corvin's, which open with a comma. Extern gives the table external linkage
// despite constexpr, while the array keeps its short name cells without clashing, thanks to the
// unnamed namespace.
extern constexpr NarrationTable cultist_arrow{"arrow_attack_messages_cultists", Attack::arrow,
                                              record_of(CreatureFamily::cultist), VariantStore::hit_message_variant,
                                              cells};
// Tests the complete table at compile time, including the cell that comes from a named constant,
// so that constant must itself be usable in constant expressions. Rerunning the build is therefore
// the first check after any change to a row, to the array size or to the table's arguments.
static_assert(catalogued(cultist_arrow));
