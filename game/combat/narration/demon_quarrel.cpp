// The narration of crossbow quarrels against the demons: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the text for a crossbow quarrel striking a demon, and hands it over as one constant
// table, demon_quarrel. Every cell opens with a space and the place that was hit, so it completes
// a sentence begun elsewhere; the lines after the first are whole sentences of their own. Within a
// row the wounds deepen from cell to cell. The fourth is a hit to the gut that the demon survives,
// the fifth kills through the eye or throat, and the sixth is a dead-center hit. Swapping two
// cells of a row would therefore announce a death in the wrong band.
constexpr std::array<Variant, 8> cells{{
    {{
        {" in the upper arm, the quarrel punches deep into obsidian muscle!\n"
         "Black ichor sprays in a wide arc, steaming on contact.\n"
         "The arm hangs limp but still attached, twitching.\n"
         "It snarls, shaking the protruding shaft in annoyance.\n"},
        {" across the ribs, steel carves a deep gash along the side!\n"
         "Obsidian hide splits, black blood pours in thick streams.\n"
         "It gasps sharply, clutching the wound with clawed fingers.\n"
         "The demon hisses, still advancing.\n"},
        {" in the lung, the quarrel rips through with a wet hiss!\n"
         "Black blood foams from its maw and the wound.\n"
         "It wheezes desperately, coughing ichor.\n"
         "Each breath brings fresh agony.\n"},
        {" through the gut, organs rupture and spill in steaming ropes!\n"
         "It collapses to its knees, clawing at the protruding shaft.\n"
         "Black ichor pools beneath its twitching form.\n"
         "The stench of ruptured bowels fills the air.\n"},
        {" through the eye, the bolt punches straight into the brain!\n"
         "The socket collapses in a spray of black fluid.\n"
         "It freezes mid-snarl, then drops dead.\n"},
        {" dead-center through the heart, black ichor gushes in a final torrent!\n"
         "It falls forward, lifeless, into its own spreading pool.\n"
         "The quarrel stands proud from its back.\n"},
    }},
    {{
        {" in the thigh, the bolt tears through membrane and bone!\n"
         "Black ichor sprays in a wide arc.\n"
         "The demon hisses, still advancing.\n"},
        {" across the back, the bolt sinks to the fletching!\n"
         "Obsidian hide splits wide.\n"
         "It gasps, clutching the wound.\n"
         "Each breath brings fresh agony.\n"},
        {" in the chest, the bolt bursts bone and punches deep!\n"
         "Black blood foams from its maw.\n"
         "Each breath brings fresh agony.\n"},
        {" through the gut, the bolt punches a ragged hole through!\n"
         "It collapses to its knees.\n"
         "The stench of ruptured bowels fills the air.\n"
         "It claws at the shaft.\n"},
        {" through the throat, the quarrel tears clean through!\n"
         "Black ichor pools beneath its twitching form.\n"
         "It dies choking on its own ichor.\n"},
        {" dead-center through the heart, the bolt strikes home!\n"
         "The quarrel stands proud from its back.\n"
         "Only a twitching corpse remains.\n"},
    }},
    {{
        {" across the wing, the quarrel cracks the hide open!\n"
         "Ichor steams on the ground.\n"},
        {" in the side, the quarrel splits obsidian hide apart!\n"
         "Black blood pours in thick streams.\n"},
        {" across the face, the quarrel tears flesh from the bone!\n"
         "Ichor bubbles from the wound.\n"},
        {" through the gut, the quarrel tears its innards apart!\n"
         "Black ichor pools beneath its twitching form.\n"},
        {" through the eye, brain pierced!\n"
         "It dies instantly.\n"},
        {" dead-center, the demon falls lifeless!\n"
         "Only a twitching corpse remains.\n"},
    }},
    {{
        {" on the horn, the quarrel punches deep into obsidian muscle!\n"
         "Black ichor sprays in a wide arc.\n"
         "The demon hisses, still advancing.\n"},
        {" across the back, steel carves a deep gash through the hide!\n"
         "Obsidian hide splits wide.\n"
         "It gasps, clutching the wound.\n"
         "Each breath brings fresh agony.\n"},
        {" in the chest, the quarrel rips through with a wet hiss!\n"
         "Black blood foams from its maw.\n"
         "Each breath brings fresh agony.\n"},
        {" through the gut, organs rupture and spill in steaming ropes!\n"
         "It collapses to its knees.\n"
         "The stench of ruptured bowels fills the air.\n"
         "It claws at the shaft.\n"},
        {" through the eye, the bolt punches straight into the brain!\n"
         "Black ichor pools beneath its twitching form.\n"
         "It shudders, then drops dead.\n"},
        {" dead-center through the heart, the quarrel bursts its heart!\n"
         "Only a twitching corpse remains.\n"
         "It falls forward, lifeless, into its own spreading pool.\n"},
    }},
    {{
        {" in the paw, the bolt tears through membrane and bone!\n"
         "Ichor steams on the ground.\n"
         "It snarls, shaking the shaft in annoyance.\n"
         "The demon snarls in pain.\n"},
        {" on the wing joint, the bolt sinks to the fletching!\n"
         "Black blood pours in thick streams.\n"
         "The demon snarls in pain.\n"},
        {" across the chest, the bolt bursts bone and punches deep!\n"
         "Ichor bubbles from the wound.\n"
         "It wheezes, coughing ichor.\n"
         "It claws at the shaft.\n"},
        {" through the gut, the bolt punches a ragged hole through!\n"
         "Black ichor pools beneath its twitching form.\n"
         "It claws at the shaft.\n"},
        {" through the eye, the quarrel tears clean through!\n"
         "It collapses to its knees.\n"
         "It freezes mid-snarl, then drops dead.\n"},
        {" dead-center through the heart, ichor bursts out in a torrent!\n"
         "Only a twitching corpse remains.\n"},
    }},
    {{
        {" across the tail, the quarrel cracks the hide open!\n"
         "Black ichor sprays in a wide arc.\n"
         "The demon hisses, still advancing.\n"},
        {" in the neck, the quarrel splits obsidian hide apart!\n"
         "Obsidian hide splits wide.\n"
         "It gasps, clutching the wound.\n"
         "Each breath brings fresh agony.\n"},
        {" in the lower chest, the quarrel tears flesh from the bone!\n"
         "Black blood foams from its maw.\n"
         "Each breath brings fresh agony.\n"},
        {" through the gut, the quarrel tears its innards apart!\n"
         "It collapses to its knees.\n"
         "The stench of ruptured bowels fills the air.\n"
         "It claws at the shaft.\n"},
        {" through the throat, the bolt bursts out the back of its neck!\n"
         "Black ichor pools beneath its twitching form.\n"
         "It dies choking on its own ichor.\n"},
        {" dead-center through the heart, the bolt strikes home!\n"
         "It falls forward, lifeless, into its own spreading pool.\n"},
    }},
    {{
        {" across the chest, the quarrel punches into obsidian muscle!\n"
         "Ichor steams on the ground.\n"
         "It snarls, shaking the shaft in annoyance.\n"
         "The demon snarls in pain.\n"},
        {" in the side, steel carves a deep gash through the hide!\n"
         "Black blood pours in thick streams.\n"
         "The demon snarls in pain.\n"},
        {" across the face, the quarrel rips through with a wet hiss!\n"
         "Ichor bubbles from the wound.\n"
         "It wheezes, coughing ichor.\n"
         "It claws at the shaft.\n"},
        {" deep into the gut, organs burst and spill in steaming ropes!\n"
         "Black ichor pools beneath its twitching form.\n"
         "It claws at the shaft.\n"},
        {" through the eye, the bolt punches straight into the brain!\n"
         "It collapses to its knees.\n"
         "It dies instantly.\n"},
        {" dead-center through the heart, the quarrel bursts its heart!\n"
         "The quarrel stands proud from its back.\n"},
    }},
    {{
        {" in the thigh, the quarrel punches deep into obsidian muscle!\n"
         "Black ichor sprays in a wide arc.\n"
         "It snarls, shaking the shaft in annoyance.\n"},
        {" across the throat, the bolt sinks to the fletching!\n"
         "Obsidian hide splits wide.\n"
         "It gasps, clutching the wound.\n"
         "Each breath brings fresh agony.\n"},
        {" in the lower chest, the bolt bursts bone and punches deep!\n"
         "Black blood foams from its maw.\n"
         "Each breath brings fresh agony.\n"},
        {" through the gut, the quarrel tears its innards apart!\n"
         "It collapses to its knees.\n"
         "The stench of ruptured bowels fills the air.\n"},
        {" through the eye, the quarrel tears clean through!\n"
         "Black ichor pools beneath its twitching form.\n"
         "It shudders, then drops dead.\n"},
        {" dead-center through the heart, the quarrel bursts its heart!\n"
         "It falls forward, lifeless, into its own spreading pool.\n"
         "The quarrel stands proud from its back.\n"},
    }},
}};

}  // namespace

// extern gives the table external linkage, which a constexpr object at namespace scope would
// otherwise lack, so other source files can refer to it by name. The array stays private to this
// file inside the unnamed namespace, and that is why each narration file can call its own array
// cells without a clash. The attack and the text have to stay matched: the strings speak of a
// quarrel, a bolt, a shaft and fletching, so they would read wrongly under another Attack value.
// Cells run from two to four lines, so whatever shows them must cope with several newlines in one
// message; cells[0][0] has four, cells[2][0] two.
extern constexpr NarrationTable demon_quarrel{"quarrel_attack_messages_demons", Attack::quarrel,
                                              record_of(CreatureFamily::demon), VariantStore::hit_message_variant,
                                              cells};
// Checked while compiling, after the table is complete, so the build stops if catalogued returns
// false for it. The sentences in this table are written out in each cell and not shared through
// constants, and a passing check says nothing about their wording. The line about a twitching
// corpse, for example, closes or continues the sixth cell of rows 1, 2, 3 and 4, counted from 0,
// and rewording it means editing all four.
static_assert(catalogued(demon_quarrel));
