// The narration of arrows against the animals: 9 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Holds the arrow texts as compile-time data and publishes them as one table that is checked
// during the build. The outer index is the variant and the inner one the health band, from
// lightest hurt to death: the second variant's third cell is the thigh hit, and each sixth cell is
// the kill. A cell opens with a space and a lower-case word, so it continues a sentence begun
// elsewhere. The first variant separates its three lines with commas, giving three strings per
// cell; the others rely on adjacent literals joining into one string with three newlines, so a
// comma added there changes the cell's structure.
constexpr std::array<Variant, 9> cells{{
    {{
        {" arrow thuds shallowly into thick flank fur and hide\n",
         "steel barely bites past outer layer, a thin trickle of dark blood seeps around the shaft as the beast snarls,\n",
         "it shakes its massive frame hard, flinging the minor sting aside and lunges forward undeterred.\n"},
        {" arrow punches deep into powerful shoulder muscle\n",
         "fletching quivers as steel grinds against tissue, steady blood flows down the shaft and stains thick pelt,\n",
         "the beast roars in fury, limping slightly while still charging with raw wounded anger.\n"},
        {" arrow slams between heavy ribs with sharp impact\n",
         "bone cracks loudly under the blow, blood bubbles around the shaft as breath turns ragged and wet,\n",
         "pain flashes in its wild eyes but the beast presses on, staggering yet refusing to yield.\n"},
        {" arrow drives deep into chest, puncturing lung\n",
         "wet crunch echoes as steel tears vital flesh, blood foams thick along the shaft with labored breath,\n",
         "the beast sways heavily, strength draining fast while it claws the ground in defiance.\n"},
        {" arrow severs major arteries in thick muscular neck\n",
         "blood pumps violently around the shaft, legs buckle as the beast clutches desperately at the wound,\n",
         "eyes glazing over, it collapses into a spreading pool of dark blood, still snarling weakly.\n"},
        {" arrow pierces the heart clean through\n",
         "shaft buries to fletching in one true strike, massive body shudders once as life leaves instantly,\n",
         "the beast falls lifeless with a final heavy thud, eyes staring blankly into the void.\n"},
    }},
    {{
        {" nicks the ear, shaft grazing flesh with a thin line of blood.\n"
         "The beast shakes its head irritably, barely registering the hit.\n"
         "It growls low, focus unbroken despite the sting.\n"},
        {" embeds in the foreleg, slicing tendon and muscle deeply.\n"
         "Blood streams down the shaft, leaving dark trails.\n"
         "The beast limps noticeably, snarling through pain.\n"},
        {" buries in the thigh, shattering bone with a crack.\n"
         "The leg buckles, blood pouring around the arrow.\n"
         "It howls in agony, each step sending fresh pain.\n"},
        {" pierces the abdomen, spilling blood and bile along the shaft.\n"
         "The beast stumbles, clutching the gaping wound.\n"
         "Breathing laboured, life ebbing with every gasp.\n"},
        {" severs the jugular, blood gushing in torrents around the arrow.\n"
         "It thrashes weakly, drowning in crimson.\n"
         "Death claims it swiftly.\n"},
        {" strikes through the skull, ending life instantly.\n"
         "The body crumples, lifeless.\n"
         "The beast is slain.\n"},
    }},
    {{
        {" glances off hide, shaft lodging shallowly in fur.\n"
         "The beast flinches at the sting.\n"
         "It growls low, barely slowed.\n"},
        {" bites into the flank, fletching quivering in the wound.\n"
         "Blood streams down the shaft in dark trails.\n"
         "It limps on, growling.\n"},
        {" lodges between ribs, the point tearing through sinew.\n"
         "The leg buckles beneath it.\n"
         "It howls in agony.\n"},
        {" punches deep into organs, the point bursting out the far side.\n"
         "It stumbles, blood spilling from the wound.\n"
         "It sways, life ebbing away.\n"},
        {" finds the throat, shaft buried to the fletching.\n"
         "Blood pumps from the wound in torrents.\n"
         "It sways on failing legs, barely alive.\n"},
        {" pierces the heart cleanly, killing the beast outright.\n"
         "The body crumples, lifeless.\n"
         "It lies dead at your feet.\n"},
    }},
    {{
        {" scratches hide shallowly, shaft drawing a thin line of blood.\n"
         "A trickle of blood runs down its fur.\n"
         "It shakes its head and charges on.\n"},
        {" cuts a gash across the limb, shaft sinking deep into muscle.\n"
         "The wounded limb trembles.\n"
         "It snarls through the pain.\n"},
        {" severs tendons, shaft burying itself to the fletching.\n"
         "Blood pours around the arrow.\n"
         "It staggers, snapping at the shaft.\n"},
        {" shatters bone in shoulder, shaft tearing through vital organs.\n"
         "Blood and bile drip from the shaft.\n"
         "Its breathing turns laboured.\n"},
        {" pierces an eye, blood gushing around the shaft.\n"
         "It thrashes weakly, drowning in blood.\n"
         "It sways on failing legs, barely alive.\n"},
        {" crushes the skull, ending its life at once.\n"
         "The massive body shudders once and falls still.\n"
         "The beast is slain.\n"},
    }},
    {{
        {" opens minor wound on side, the point barely breaking the hide.\n"
         "The beast flinches at the sting.\n"
         "It growls low, barely slowed.\n"},
        {" tears muscle deeply in chest, the arrowhead grinding on bone.\n"
         "Blood streams down the shaft in dark trails.\n"
         "It limps on, growling.\n"},
        {" splits belly open, bone cracking around the arrowhead.\n"
         "The leg buckles beneath it.\n"
         "It howls in agony.\n"},
        {" ruptures organs inside, blood foaming along the shaft.\n"
         "It stumbles, blood spilling from the wound.\n"
         "It sways, life ebbing away.\n"},
        {" severs spine, the arrowhead lodging deep in bone.\n"
         "Blood pumps from the wound in torrents.\n"
         "It sways on failing legs, barely alive.\n"},
        {" destroys heart utterly, the shaft buried to the fletching.\n"
         "The body crumples, lifeless.\n"
         "It lies dead at your feet.\n"},
    }},
    {{
        {" thuds into the haunch, drawing dark blood through its thick fur.\n"
         "A trickle of blood runs down its fur.\n"
         "It shakes its head and charges on.\n"},
        {" punches deep into the flank, blood welling round the fletching.\n"
         "The wounded limb trembles.\n"
         "It snarls through the pain.\n"},
        {" embeds firmly between the shoulder blades, grinding on bone.\n"
         "Blood pours around the arrow.\n"
         "It staggers, snapping at the shaft.\n"},
        {" drives straight through the chest cavity, tearing vital organs.\n"
         "Blood and bile drip from the shaft.\n"
         "Its breathing turns laboured.\n"},
        {" pierces the thick neck, blood pumping violently round the shaft.\n"
         "It thrashes weakly, drowning in blood.\n"
         "It sways on failing legs, barely alive.\n"},
        {" strikes the skull dead-centre, sunk to the fletching in bone.\n"
         "The massive body shudders once and falls still.\n"
         "The beast is slain.\n"},
    }},
    {{
        {" grazes the tough hide along the side, drawing a thin red line.\n"
         "The beast flinches at the sting.\n"
         "It growls low, barely slowed.\n"},
        {" bites deeply into the hind leg, the shaft sinking into muscle.\n"
         "Blood streams down the shaft in dark trails.\n"
         "It limps on, growling.\n"},
        {" lodges firmly between the ribs, the arrowhead grinding on bone.\n"
         "The leg buckles beneath it.\n"
         "It howls in agony.\n"},
        {" punches deep into vital abdominal organs, blood foaming out.\n"
         "It stumbles, blood spilling from the wound.\n"
         "It sways, life ebbing away.\n"},
        {" finds the vulnerable throat, blood pumping hard round the shaft.\n"
         "Blood pumps from the wound in torrents.\n"
         "Death claims it swiftly.\n"},
        {" crushes the heart completely, the shaft buried to the fletching.\n"
         "The body crumples, lifeless.\n"
         "It lies dead at your feet.\n"},
    }},
    {{
        {" scratches lightly across the ear, drawing a thin line of blood.\n"
         "A trickle of blood runs down its fur.\n"
         "It shakes its head and charges on.\n"},
        {" cuts a noticeable gash across the shoulder, sinking into muscle.\n"
         "The wounded limb trembles.\n"
         "It snarls through the pain.\n"},
        {" severs important tendons in the foreleg, grinding against bone.\n"
         "Blood pours around the arrow.\n"
         "It staggers, snapping at the shaft.\n"},
        {" shatters bone completely in the shoulder, splintering the joint.\n"
         "Blood and bile drip from the shaft.\n"
         "Its breathing turns laboured.\n"},
        {" pierces directly into one eye, blood pumping round the shaft.\n"
         "It thrashes weakly, drowning in blood.\n"
         "It sways on failing legs, barely alive.\n"},
        {" crushes the skull utterly, the shaft sunk to its fletching.\n"
         "The massive body shudders once and falls still.\n"
         "The beast is slain.\n"},
    }},
    {{
        {" glances harmlessly off the thick hide, leaving a faint scratch.\n"
         "The beast flinches at the sting.\n"
         "It growls low, barely slowed.\n"},
        {" bites noticeably into the flank area, the shaft sinking deep.\n"
         "Blood streams down the shaft in dark trails.\n"
         "It limps on, growling.\n"},
        {" pierces deep into the side, the arrowhead grinding against bone.\n"
         "The leg buckles beneath it.\n"
         "It howls in agony.\n"},
        {" hits vital organs directly, the shaft tearing through the gut.\n"
         "It stumbles, blood spilling from the wound.\n"
         "It sways, life ebbing away.\n"},
        {" strikes the throat perfectly, blood pumping violently round it.\n"
         "Blood pumps from the wound in torrents.\n"
         "Death claims it swiftly.\n"},
        {" pierces the heart completely, driven in to the fletching.\n"
         "The body crumples, lifeless.\n"
         "It lies dead at your feet.\n"},
    }},
}};

}  // namespace

// Binds the private cells to the keys that describe them. A namespace-scope constexpr object has
// internal linkage by default, so extern is what lets other translation units refer to this table
// by name. The arguments are positional, and each must be a constant expression, record_of
// included. The string key is a separate literal that does not follow the variable's name, so
// renaming one leaves the other unchanged. No variant count is passed: the 9 lives in the type of
// cells. That array has static storage, so it lasts as long as the table does, however the table
// refers to it.
extern constexpr NarrationTable manimal_arrow{"arrow_attack_messages_manimals", Attack::arrow,
                                              record_of(CreatureFamily::manimal), VariantStore::hit_message_variant,
                                              cells};
// Runs during compilation and costs nothing at run time: if catalogued returns false for this
// table, this source file does not build. It has to follow the definition, because the table must
// already be a usable constant when it is passed in. No message is given, so a failure shows just
// the expression, and the place to look next is the definition of catalogued. Keep this line
// paired with the table when copying or renaming it, since the check covers the one object named
// here and says nothing about its neighbours.
static_assert(catalogued(manimal_arrow));
