// The narration of holy spells against the humanoids: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the holy wording for humanoids, naming the texts that recur so that several rows can
// share one copy of the source. Four cells and then a whole variant are defined first, the grid is
// assembled from them and from literals written in place, and the table at the end ties the grid
// to its attack and creature family. The definitions must stay in this order, because each
// constant expression needs the earlier ones complete. In these names the variant number counts
// from zero and the band number from one, so this cell is the first one of the third row.
constexpr Cell variant_2_band_1{
    ", radiance sears its armour lightly raising glowing blisters\n"
    "the foe screams in terror shaking off the sting\n"
    "it presses on with a snarl\n"
    "the glow fades quickly on its frame\n"};

// Second band, where the foe is hurt but still on its feet. Editing this constant changes three of
// the eight rows: the third and fifth through variant_2, and the seventh, which names it directly.
// The last row repeats the line about the light burning deeper as its own literal, so a change of
// wording here does not carry over to it.
constexpr Cell variant_2_band_2{
    ", radiance burns its chest deeply armour glowing hot on the skin\n"
    "the foe shrieks as the light burns deeper\n"
    "each breath draws more pain as the light ravages its flesh\n"
    "it staggers on wounded and afraid\n"};

// Third band, in which the foe weakens but can still stagger forward; the next band has it unable
// to stand, so the two must keep this order to read as a decline. The opening line also appears
// word for word in the last row of the grid, written out there because the three lines after it
// differ and a cell can only be shared whole.
constexpr Cell variant_2_band_3{
    ", divine light floods its eyes seriously eyes bursting in fire\n"
    "the foe convulses in agony clutching the glowing wounds\n"
    "its armour glows red from the heat within\n"
    "it staggers forward each step weaker\n"};

// Fourth band, the last of the cells named separately. The fifth and sixth bands of variant_2 are
// written inside the variant instead, because the seventh row takes the first four bands and then
// supplies its own ending. As in the other cells, the leading comma joins the text to words that
// come before it, and the final newline closes the block, so whatever is printed next starts on a
// fresh line.
constexpr Cell variant_2_band_4{
    ", divine radiance purges its core severely organs turning to ash\n"
    "the foe writhes as light pours from its skin\n"
    "blood steams from every wound as the light burns on\n"
    "it can no longer stand\n"};

// A complete variant, used for both the third and the fifth row of the grid. Its six cells go from
// the lightest wound to death, so the position in the list, not the constant's name, decides which
// band a text serves: putting variant_2_band_4 first would compile and narrate a scratch as a
// collapse. A change to the fifth or sixth cell here reaches two rows, while a change to one of
// the four named cells reaches three.
constexpr Variant variant_2{{
    variant_2_band_1,
    variant_2_band_2,
    variant_2_band_3,
    variant_2_band_4,
    {", divine light purges its soul critically in a blinding flash\n"
     "the foe thrashes blindly screaming in absolute terror\n"
     "its final struggles weaken amid the holy assault\n"
     "it rolls desperately moments from death\n"},
    {", the foe is purged utterly flesh sloughing off in sanctified ash\n"
     "a pillar of light rises where the foe fell\n"
     "only purified remains and a faint glow linger\n"
     "the foe lies dead in the fading light\n"},
}};

// Eight rows of six cells, in the same shape as the fire grid. The third and fifth rows are the
// same variant, so those two positions give identical text and the grid has seven distinct rows;
// to make them differ, replace one use rather than edit variant_2. The seventh row reuses the four
// named cells with its own fifth and sixth. Its death text differs from that of variant_2 by a
// closing full stop alone, so swapping in a shared cell would alter the output. Line lengths vary
// widely: the first row's opening line passes a hundred characters, while others have under
// thirty.
constexpr std::array<Variant, 8> cells{{
    {{
        {", holy light brushes the foe lightly scorching skin and leaving minor burns that glow faintly without deep damage\n"
         "the foe screams in terror shaking off the sting as radiant energy arcs briefly across its armour before fading\n"
         "it charges forward undeterred the shallow holy wound only fueling its aggressive advance without real impairment\n"
         "glow rises thinly from the affected area but the light fades quickly on its resilient frame\n"},
        {", radiant fire burns its face deeply skin blistering and splitting under divine light that sears without mercy\n"
         "the foe howls in panic staggering sideways as the wounds hamper vision and balance temporarily\n"
         "each ragged breath draws more pain as the holy light continues to ravage the exposed flesh relentlessly\n"
         "blood spatters the ground lightly glowing faintly from the persistent divine energy\n"},
        {", light floods its veins seriously blood boiling and bursting from pores in steaming crimson sprays\n"
         "the foe convulses in agony clutching at the glowing wounds with trembling armoured hands desperately\n"
         "strength fades amid the persistent burning pressure of holy magic unleashed within its body\n"
         "it staggers heavily forward each step weaker as the divine purge takes hold\n"},
        {", divine radiance purges its core severely organs flashing to ash from within in bursts of holy light\n"
         "the foe collapses heavily to the ground screeching in primal torment as glow emanates from cracks in skin\n"
         "blood steams from every orifice body jerking uncontrollably from the internal holy destruction\n"
         "it claws weakly at the earth unable to rise while the light consumes its vitality completely\n"},
        {", holy light consumes its head critically skull glowing before cracking open from the intense divine pressure\n"
         "the foe thrashes blindly on the ground screaming in absolute terror as blood streams from ruined features\n"
         "facial flesh blackens and peels away smoke pouring from charred craters where features once were\n"
         "it rolls desperately final struggles weakening amid the all-consuming holy assault on head\n"},
        {", the foe is purged utterly by holy light flesh sloughing off in sanctified ash and glowing embers\n"
         "bones crumble to dust amid the radiant inferno body disintegrating in divine purification\n"
         "only purified remains and faint holy glow linger where the foe once stood defiantly\n"
         "the foe lies dead utterly destroyed by the overwhelming power of holy magic unleashed upon it\n"},
    }},
    {{
        {", a beam of light pierces its chest lightly leaving faint burns\n"
         "the foe flinches from the radiance\n"
         "it charges forward undeterred by the shallow wound\n"
         "faint light lingers on its skin\n"},
        {", holy light sears its wounds deeply hissing as the light pours in\n"
         "the foe howls in panic staggering sideways\n"
         "blood spatters the ground glowing faintly\n"
         "the divine energy burns on in the wounds\n"},
        {", light floods its veins seriously blood boiling in glowing veins\n"
         "the foe screams as the light floods through it\n"
         "strength fades amid the burning holy light\n"
         "the holy purge takes hold\n"},
        {", holy fire consumes its legs severely legs crumbling to ash\n"
         "the foe collapses heavily screeching in torment\n"
         "it claws weakly at the earth unable to rise\n"
         "the light consumes its vitality completely\n"},
        {", holy light consumes its head critically its skull cracking open\n"
         "the foe wails as the light consumes it\n"
         "smoke pours from the charred craters of its face\n"
         "its strength is all but gone\n"},
        {", the foe is completely purified by holy light into glowing dust\n"
         "bones crumble to dust amid the radiant glow\n"
         "nothing corrupt remains where it stood\n"
         "the foe lies dead purified by holy magic\n"},
    }},
    variant_2,
    {{
        {", a beam of light nicks its arm lightly raising small welts\n"
         "the foe flinches from the radiance\n"
         "it charges forward undeterred by the shallow wound\n"
         "faint light lingers on its skin\n"},
        {", radiant fire burns its face deeply skin blistering and splitting\n"
         "the foe howls in panic staggering sideways\n"
         "blood spatters the ground glowing faintly\n"
         "the divine energy burns on in the wounds\n"},
        {", divine light floods its eyes seriously blood boiling behind them\n"
         "the foe convulses in agony clutching the glowing wounds\n"
         "strength fades amid the burning holy light\n"
         "the holy purge takes hold\n"},
        {", holy fire consumes its legs severely legs crumbling to ash\n"
         "the foe writhes as light pours from its skin\n"
         "blood steams from every wound as the light burns on\n"
         "it can no longer stand\n"},
        {", divine light purges its soul critically the skull cracking open\n"
         "the foe thrashes blindly screaming in absolute terror\n"
         "smoke pours from the charred craters of its face\n"
         "it rolls desperately moments from death\n"},
        {", the foe is completely purified by holy light into glowing dust\n"
         "a pillar of light rises where the foe fell\n"
         "only purified remains and a faint glow linger\n"
         "the foe lies dead purified by holy magic\n"},
    }},
    variant_2,
    {{
        {", a beam of light pierces its chest lightly raising thin blisters\n"
         "the foe flinches from the radiance\n"
         "it charges forward undeterred by the shallow wound\n"
         "faint light lingers on its skin\n"},
        {", radiance burns its chest deeply armour glowing hot on the skin\n"
         "the foe howls in panic staggering sideways\n"
         "blood spatters the ground glowing faintly\n"
         "the divine energy burns on in the wounds\n"},
        {", light floods its veins seriously eyes bursting in holy fire\n"
         "the foe screams as the light floods through it\n"
         "its armour glows red from the heat within\n"
         "it staggers forward each step weaker\n"},
        {", holy fire consumes its legs severely organs flashing to ash\n"
         "the foe writhes as light pours from its skin\n"
         "it claws weakly at the earth unable to rise\n"
         "it can no longer stand\n"},
        {", holy light consumes its head critically its skull cracking open\n"
         "the foe wails as the light consumes it\n"
         "its final struggles weaken amid the holy assault\n"
         "its strength is all but gone\n"},
        {", the foe is completely purified by holy light into glowing dust\n"
         "a pillar of light rises where the foe fell\n"
         "only purified remains and a faint glow linger\n"
         "the foe lies dead in the fading light\n"},
    }},
    {{
        variant_2_band_1,
        variant_2_band_2,
        variant_2_band_3,
        variant_2_band_4,
        {", holy light consumes its head critically skull glowing before cracking open from intense pressure\n"
         "the foe thrashes blindly on ground screaming in absolute terror as blood streams from ruined features\n"
         "facial flesh blackens and peels away smoke pouring from charred craters\n"
         "it wails at you desperately amid the all-consuming assault.\n"},
        {", the foe is purged utterly flesh sloughing off in sanctified ash\n"
         "a pillar of light rises where the foe fell\n"
         "only purified remains and a faint glow linger\n"
         "the foe lies dead in the fading light.\n"},
    }},
    {{
        {", a beam of light nicks its arm lightly leaving smoking burns\n"
         "the foe flinches from the radiance\n"
         "it charges forward undeterred by the shallow wound\n"
         "faint light lingers on its skin\n"},
        {", radiant fire burns its face deeply its helm glowing hot\n"
         "the foe shrieks as the light burns deeper\n"
         "blood spatters the ground glowing faintly\n"
         "the divine energy burns on in the wounds\n"},
        {", divine light floods its eyes seriously eyes bursting in fire\n"
         "the foe screams as the light floods through it\n"
         "strength fades amid the burning holy light\n"
         "the holy purge takes hold\n"},
        {", holy fire consumes its legs severely organs flashing to ash\n"
         "the foe collapses heavily screeching in torment\n"
         "it claws weakly at the earth unable to rise\n"
         "it can no longer stand\n"},
        {", divine fire purges its soul critically body convulsing as energy   \n"
         "ravages from with the foe screams in terror as flesh begins to slough away\n"
         "away organs glow and burn smoke pouring from every orifice and crack\n"
         "it thrashes weakly final struggles fading amid purifying assault\n"},
        {", the foe is completely purified by holy light into glowing dust\n"
         "bones crumble to dust amid the radiant glow\n"
         "nothing corrupt remains where it stood\n"
         "the foe lies dead purified by holy magic.\n"},
    }},
}};

}  // namespace

// Publishes the holy grid under its own key, with the same creature record and variant store as
// the fire table; the key, the attack and the grid are what set the two apart. Despite the extern,
// this is a definition, because it has an initialiser, and the keyword is there to give the
// constant external linkage. Being constexpr, the table is ready before any start-up code runs, so
// other global objects can read it without depending on the order in which source files are
// initialised.
extern constexpr NarrationTable humanoid_holy{"magic_attack_holy_messages_humanoids", Attack::holy,
                                              record_of(CreatureFamily::humanoid), VariantStore::hit_message_variant,
                                              cells};
// Tests the finished table at compile time, so a false result breaks the build rather than showing
// up in play. It takes the whole table, not just the grid, and therefore has to follow the
// definition. Whether the repeated rows and shared cells above are acceptable is also settled here
// as far as the check looks at them: the table as written has to pass with its third and fifth
// rows equal.
static_assert(catalogued(humanoid_holy));
