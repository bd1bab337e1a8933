// The narration of arrows against the demons: 9 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// clang-format off
constexpr std::array<Variant, 9> cells{{
    {{
      {" arrow grazes the chest\n", "steel nicks obsidian hide, drawing a thin line of black ichor that steams faintly on contact\n", "it snarls and swats at the shallow wound, more annoyed than hurt.\n"},
      {" arrow bites into the chest\n", "steel sinks a few inches, cracking hide and letting black ichor bubble and hiss from the wound\n", "it staggers half a step, clutching the smoking cut while growling in irritation.\n"},
      {" arrow drives into the chest\n", "steel punches through hide and cracks a rib, black blood spraying in a short burst\n", "it roars, staggering sideways as glowing ichor steams from the deeper wound.\n"},
      {" arrow buries deep in the chest\n", "steel tears through muscle and grinds bone, black ichor gushing as ribs splinter inward\n", "it clutches the wound howling, staggering heavily while glowing blood boils on its claws.\n"},
      {" arrow rips through the chest\n", "steel carves a gaping hole, ribs shattering as black ichor fountains and lungs hiss with boiling blood\n", "it thrashes wildly, barely standing as smoke pours from the ruined cavity.\n"},
      {" arrow pierces the heart\n", "the demon detonates in a massive fireball as flesh and bone scatter in burning chunks across the scorched earth\n", "only charred bones and glowing embers remain where the infernal beast once stood.\n"},
    }},
    {{
      {" arrow grazes the neck\n", "steel scrapes across hide, raising a wisp of black smoke\n", "it flicks the arrow away with a sneer.\n"},
      {" arrow slices the neck\n", "steel cracks obsidian hide, ichor seeping around the shaft\n", "it snarls, ichor steaming on its claws.\n"},
      {" arrow cuts deeper in the neck\n", "steel tears muscle, glowing ichor steaming from the wound\n", "it reels, wings beating wildly.\n"},
      {" arrow tears into the neck\n", "steel buries itself to the fletching, ichor pouring in torrents\n", "it sinks low, ichor boiling on its claws.\n"},
      {" arrow rips through the neck\n", "steel rips the limb apart, ichor spraying in a hissing arc\n", "it collapses to one knee, shrieking.\n"},
      {" arrow finds the heart\n", "the demon detonates in a burst of infernal flame and scattering embers\n", "only charred bones and drifting embers are left behind.\n"},
    }},
    {{
      {" arrow grazes the wing\n", "steel bites shallowly, a bead of ichor hissing on its skin\n", "it snarls and swats at the shallow wound.\n"},
      {" arrow pierces the wing\n", "steel bites deep, the hide splitting with a crack\n", "it staggers half a step, growling in irritation.\n"},
      {" arrow tears the wing\n", "steel cracks bone beneath the hide, ichor gushing out\n", "it roars, staggering sideways as ichor steams.\n"},
      {" arrow shreds the wing\n", "steel rips flesh apart, black blood boiling out\n", "it howls, staggering heavily under the wound.\n"},
      {" arrow destroys the wing\n", "steel tears a gaping hole, smoke pouring from the wound\n", "it thrashes wildly, barely standing.\n"},
      {" arrow strikes dead-center\n", "the demon bursts into hellfire as its body is torn apart in burning chunks\n", "only charred bones and smouldering ash remain.\n"},
    }},
    {{
      {" arrow grazes the horn\n", "steel nicks obsidian hide, drawing a thin line of black ichor\n", "it hisses, more annoyed than hurt.\n"},
      {" arrow chips the horn\n", "steel sinks a few inches, black ichor bubbling from the wound\n", "it hisses and tears at the shaft.\n"},
      {" arrow cracks the horn\n", "steel punches through hide and bone, black blood spraying in a burst\n", "it shrieks in fury, clutching the wound.\n"},
      {" arrow shatters the horn\n", "steel tears through muscle and grinds bone, black ichor gushing\n", "it clutches the shaft, roaring in pain.\n"},
      {" arrow destroys the horn\n", "steel shatters bone, black ichor fountaining from the ruin\n", "it staggers, smoke pouring from the ruin.\n"},
      {" arrow pierces the heart\n", "the demon erupts in a pillar of plasma fire that scorches the ground around it\n", "only charred bones remain, glowing faintly in the ashes.\n"},
    }},
    {{
      {" arrow grazes the paw\n", "steel scrapes across hide, raising a wisp of black smoke\n", "it flicks the arrow away with a sneer.\n"},
      {" arrow cuts the paw\n", "steel cracks obsidian hide, ichor seeping around the shaft\n", "it snarls, ichor steaming on its claws.\n"},
      {" arrow bites into the paw\n", "steel tears muscle, glowing ichor steaming from the wound\n", "it reels, wings beating wildly.\n"},
      {" arrow tears the paw\n", "steel buries itself to the fletching, ichor pouring in torrents\n", "it sinks low, ichor boiling on its claws.\n"},
      {" arrow destroys the paw\n", "steel rips the limb apart, ichor spraying in a hissing arc\n", "it collapses to one knee, shrieking.\n"},
      {" arrow finds the heart\n", "the demon erupts in a pillar of plasma fire that scorches the ground around it\n", "only charred bones remain, glowing faintly in the ashes.\n"},
    }},
    {{
      {" arrow grazes the tail\n", "steel bites shallowly, a bead of ichor hissing on its skin\n", "it snarls and swats at the shallow wound.\n"},
      {" arrow cuts the tail\n", "steel bites deep, the hide splitting with a crack\n", "it staggers half a step, growling in irritation.\n"},
      {" arrow bites into the tail\n", "steel cracks bone beneath the hide, ichor gushing out\n", "it roars, staggering sideways as ichor steams.\n"},
      {" arrow tears the tail\n", "steel rips flesh apart, black blood boiling out\n", "it howls, staggering heavily under the wound.\n"},
      {" arrow destroys the tail\n", "steel tears a gaping hole, smoke pouring from the wound\n", "it thrashes wildly, barely standing.\n"},
      {" arrow strikes dead-center\n", "the demon detonates in a burst of infernal flame and scattering embers\n", "only charred bones and drifting embers are left behind.\n"},
    }},
    {{
      {" arrow grazes the wing\n", "steel nicks obsidian hide, drawing a thin line of black ichor\n", "it hisses, more annoyed than hurt.\n"},
      {" arrow pierces the wing\n", "steel sinks a few inches, black ichor bubbling from the wound\n", "it hisses and tears at the shaft.\n"},
      {" arrow tears the wing\n", "steel punches through hide and bone, black blood spraying in a burst\n", "it shrieks in fury, clutching the wound.\n"},
      {" arrow shreds the wing\n", "steel tears through muscle and grinds bone, black ichor gushing\n", "it clutches the shaft, roaring in pain.\n"},
      {" arrow destroys the wing\n", "steel shatters bone, black ichor fountaining from the ruin\n", "it staggers, smoke pouring from the ruin.\n"},
      {" arrow finds the heart\n", "the demon bursts into hellfire as its body is torn apart in burning chunks\n", "only charred bones and smouldering ash remain.\n"},
    }},
    {{
      {" arrow grazes the paw, steel kisses obsidian hide with a faint hiss,\n", "carving only the shallowest scratch as a thin wisp of black ichor rises like smoke, the demon glances down,\n", "snorts in contempt, and flexes its claws mockingly as if the sting were nothing more than a petty insult.\n"},
      {" arrow slices the paw,\n", "steel cracks obsidian hide, ichor seeping around the shaft,\n", "and it snarls, ichor steaming on its claws.\n"},
      {" arrow bites deep into the paw,\n", "steel tears muscle, glowing ichor steaming from the wound,\n", "and it reels, wings beating wildly.\n"},
      {" arrow tears through the paw,\n", "steel buries itself to the fletching, ichor pouring in torrents,\n", "and it sinks low, ichor boiling on its claws.\n"},
      {" arrow destroys the paw,\n", "steel rips the limb apart, ichor spraying in a hissing arc,\n", "and it collapses to one knee, shrieking.\n"},
      {" arrow pierces the heart,\n", "the demon detonates in a burst of infernal flame and scattering embers,\n", "only charred bones and drifting embers are left behind.\n"},
    }},
    {{
      {" arrow grazes the chest, steel nicks obsidian hide with a faint sizzle,\n", "a bead of black ichor hissing where it bit,\n", "and it snarls and swats at the shallow wound.\n"},
      {" arrow bites into the chest,\n", "steel bites deep, the hide splitting with a crack,\n", "and it staggers half a step, growling in irritation.\n"},
      {" arrow drives into the chest,\n", "steel cracks bone beneath the hide, ichor gushing out,\n", "and it roars, staggering sideways as ichor steams.\n"},
      {" arrow tears through the chest,\n", "steel rips flesh apart, black blood boiling out,\n", "and it howls, staggering heavily under the wound.\n"},
      {" arrow rips through the chest,\n", "steel tears a gaping hole, smoke pouring from the wound,\n", "and it thrashes wildly, barely standing.\n"},
      {" arrow strikes the heart,\n", "the demon bursts into hellfire as its body is torn apart in burning chunks,\n", "only charred bones and smouldering ash remain.\n"},
    }},
}};
// clang-format on

}  // namespace

// Each cell here holds three separate strings, parted by commas: where the arrow lands, what the
// steel does, and how the demon reacts or what remains of it. Each string brings its own newline.
// The first starts with a space and the word arrow, so it continues text begun elsewhere. A row
// keeps to one body part for five bands, such as the neck in row 1, and its sixth band turns to
// the heart or a dead-center hit. In the last two rows the first two strings end in a comma, so
// the three lines read as one sentence.
extern constexpr NarrationTable demon_arrow{"arrow_attack_messages_demons", Attack::arrow,
                                            record_of(CreatureFamily::demon), VariantStore::hit_message_variant, cells};
// The repeated wording in cells is written out, not named, so a change to it must be made in
// several rows. Counted from zero, rows 1 and 4, rows 2 and 5, and rows 3 and 6 have the same
// second and third strings in bands one to five, and only the body part and verb differ. Rows 7
// and 8 reuse the lines of rows 1 and 2 for bands two to five, with commas and a joining word
// added. The assertion needs the finished constexpr table, so it has to follow the definition.
static_assert(catalogued(demon_arrow));
