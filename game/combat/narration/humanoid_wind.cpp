// The narration of wind spells against the humanoids: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Holds the wording for wind attacks on humanoids as compile-time data, with no function of its
// own. A text is reached in two steps: a variant row, then the cell for how badly the target is
// hurt, running from a scratch to a corpse. Four cells are named constants because two rows share
// them. They feed cells, cells feeds the exported humanoid_wind table, and a static_assert then
// tests that table. Each step reads the one before it, so the declarations must keep this order.
constexpr Cell variant_5_band_3{
    ", a gale lifts and slams the humanoid, splitting its armour.\n"
    "The wind ravages the exposed wound relentlessly.\n"
    "The humanoid stumbles, its balance failing.\n"
    "Its strength fades under the cutting wind.\n"};

// The four literals have no commas between them, so the compiler joins them into one string and
// the Cell receives a single initialiser containing four newlines. A comma added after one of the
// lines would turn the rest into a second initialiser and change what the Cell is built from. The
// leading comma and space are part of the text: the cell continues a sentence that has already
// been started, so it must not open with a capital letter or a subject of its own.
constexpr Cell variant_5_band_4{
    ", wind blades carve the legs repeatedly, shredding muscle.\n"
    "Bones snap as the wind slams it down.\n"
    "The humanoid collapses screaming to the ground.\n"
    "It screeches in primal torment.\n"};

// Fills the fifth cell of cells[5] and cells[7]. The humanoid is maimed here but still living,
// "barely alive" with slowing movements, because the death belongs to the sixth cell. Keep that
// boundary when rewording: a fifth text that kills the target would contradict a fight that goes
// on. The last three sentences also stand in the fifth cells of cells[1] and cells[3], written out
// separately there.
constexpr Cell variant_5_band_5{
    ", a gale tears the face open, ripping flesh in a spray of gore.\n"
    "The torso is nearly ripped in half by the storm.\n"
    "The humanoid gurgles, barely alive.\n"
    "Its final movements slow as the whirlwind tears at it.\n"};

// Fills the sixth cell of cells[5] and cells[7], the one that states the death outright. The sixth
// cell of each row ends with the target lying dead, so this wording only fits a blow that finishes
// the humanoid. The opening line about bloody confetti and scattering bone also appears in the
// sixth cells of cells[4] and cells[6], with different sentences after it.
constexpr Cell variant_5_band_6{
    ", the humanoid is shredded into bloody confetti, bone scattering.\n"
    "What remains collapses in a mangled heap.\n"
    "Nothing recognisable remains.\n"
    "The humanoid lies dead in the settling dust.\n"};

// Rows are variants and the six cells inside a row run from lightest to deadliest, so the position
// of a cell is its meaning and reordering cells would attach the wrong injury to a hit. Rows 5 and
// 7 write out only their first two cells and take the other four from the constants above: 6 x 6 +
// 2 x 2 = 40 texts written here, plus 4 shared ones, fill 48 places. Many lines in row 0 pass a
// hundred characters, while the later rows use much shorter ones, so check the display width
// against row 0.
constexpr std::array<Variant, 8> cells{{
    {{
        {", a light gust brushes the humanoid, causing minor scratches across exposed skin that sting but barely bleed at all.\n"
         "The wind tugs at clothing gently, dishevelling hair without causing any real harm or slowing movement noticeably.\n"
         "The humanoid growls irritably, brushing off the faint marks as it presses forward undeterred by the breeze.\n"
         "It shakes off the minor discomfort, remaining fully mobile and aggressive despite the superficial wind contact.\n"},
        {", razor winds slice across the face moderately, drawing deep gashes that bleed steadily into eyes and mouth.\n"
         "Skin parts in ragged lines, muscle peeking through as the magical gale cuts without mercy or pause on flesh.\n"
         "The humanoid screams in pain, staggering sideways as the wounds hamper vision and balance temporarily.\n"
         "Blood spatters the ground lightly, carried further by the wind's persistent, howling force through air.\n"},
        {", a localised cyclone carves into the chest seriously, splitting armour and sending blood misting into turbulent air.\n"
         "The humanoid howls in agony, clutching at the deep wind-torn wound with trembling armoured hands desperately.\n"
         "Each ragged breath draws more pain as the magical storm ravages the exposed interior relentlessly inside.\n"
         "It staggers heavily forward, strength fading amid the persistent cutting pressure of wind magic unleashed.\n"},
        {", ferocious winds tear at limbs severely, shredding muscle and tendon in long crimson ribbons flying through gale.\n"
         "The humanoid collapses screaming to ground, unable to support weight on the ruined appendages anymore completely.\n"
         "Blood flows freely from deep lacerations, pooling beneath as storm whips it into frothy crimson spray violently.\n"
         "It screeches in primal torment, clawing weakly at air while wind continues assault mercilessly on body.\n"},
        {", concentrated tornado rips across face critically, tearing muzzle open and bursting eyes from extreme magical pressure.\n"
         "The humanoid thrashes blindly on ground, screaming in absolute terror as blood streams from ruined features profusely.\n"
         "Facial flesh peels away in strips, carried off by wind amid chaotic agonised struggles desperately.\n"
         "It rolls weakly, final movements slowing as the whirlwind tears at its head relentlessly.\n"},
        {", full fury of storm tears humanoid completely apart, flesh and bone scattering in whirlwind of gore and debris across area.\n"
         "Limbs detach violently, carried away as blood sprays in all directions amid howling magical gale forcefully.\n"
         "What remains collapses in mangled heap, shredded beyond recognition by wind's unrelenting rage completely.\n"
         "The humanoid lies dead, utterly destroyed by overwhelming power of wind magic unleashed upon it.\n"},
    }},
    {{
        {", a razor gust slices lightly across the arm, leaving thin cuts.\n"
         "The wind tugs at clothing, dishevelling hair.\n"
         "The humanoid shields its eyes and curses.\n"
         "It remains fully mobile and aggressive.\n"},
        {", wind blades flay the arms deeply, opening gashes that bleed.\n"
         "Blood spatters the ground, carried further by the wind.\n"
         "The humanoid screams in pain, staggering sideways.\n"
         "Its grip on its weapon tightens in fury.\n"},
        {", wind blades slash the ribs, splitting armour and misting blood.\n"
         "The wind ravages the exposed wound relentlessly.\n"
         "The humanoid stumbles, its balance failing.\n"
         "Its strength fades under the cutting wind.\n"},
        {", a cyclone hurls the humanoid down repeatedly, shredding muscle.\n"
         "Bones snap as the wind slams it down.\n"
         "The humanoid collapses screaming to the ground.\n"
         "It screeches in primal torment.\n"},
        {", wind blades cut the head half off repeatedly in a spray of gore.\n"
         "The torso is nearly ripped in half by the storm.\n"
         "The humanoid gurgles, barely alive.\n"
         "Its final movements slow as the whirlwind tears at it.\n"},
        {", the storm shreds the humanoid into bloody confetti.\n"
         "What remains collapses in a mangled heap.\n"
         "Nothing recognisable remains.\n"
         "The humanoid lies dead in the settling dust.\n"},
    }},
    {{
        {", wind slashes the face lightly, leaving shallow cuts that sting.\n"
         "Loose cloth snaps and tears in the gust.\n"
         "The humanoid growls irritably, pressing forward.\n"
         "It shakes off the minor discomfort.\n"},
        {", razor winds slice across the face, opening deep, bloody gashes.\n"
         "Skin parts in ragged lines as the gale cuts without mercy.\n"
         "The humanoid reels, blinded by its own blood.\n"
         "It fights on, its movements hampered.\n"},
        {", a gale lifts and slams the humanoid, splitting its armour.\n"
         "Armour plates scatter as the straps are cut.\n"
         "The humanoid howls in agony, clutching the wound.\n"
         "Each breath draws more pain.\n"},
        {", wind blades carve the legs repeatedly, shredding muscle.\n"
         "Blood flows freely, whipped into frothy spray.\n"
         "The humanoid cannot stand on its ruined legs.\n"
         "It claws weakly at the air as the storm continues.\n"},
        {", a gale tears the face open, ripping flesh in a spray of gore.\n"
         "The head lolls on a half-severed neck.\n"
         "The humanoid thrashes weakly on the ground.\n"
         "It is moments from death.\n"},
        {", the storm tears the humanoid apart completely, flesh and bone scattering in a\n"
         "whirlwind of gore. Limbs detach violently, carried away as blood sprays in all\n"
         "directions. What remains is mangled heap, shredded beyond recognition by wind.\n"
         "The creature lies dead, utterly destroyed by magical storm's rage.\n"},
    }},
    {{
        {", a gust rips the cloak away dramatically, leaving shallow cuts.\n"
         "The wind tugs at clothing, dishevelling hair.\n"
         "The humanoid shields its eyes and curses.\n"
         "It remains fully mobile and aggressive.\n"},
        {", razor winds carve the thigh, opening deep gashes that bleed.\n"
         "Blood spatters the ground, carried further by the wind.\n"
         "The humanoid screams in pain, staggering sideways.\n"
         "Its grip on its weapon tightens in fury.\n"},
        {", a cyclone carves into the chest, blood misting into the air.\n"
         "The wind ravages the exposed wound relentlessly.\n"
         "The humanoid stumbles, its balance failing.\n"
         "Its strength fades under the cutting wind.\n"},
        {", ferocious winds tear at the limbs, shredding muscle and tendon.\n"
         "Bones snap as the wind slams it down.\n"
         "The humanoid collapses screaming to the ground.\n"
         "It screeches in primal torment.\n"},
        {", a tornado rips the torso, tearing it open in a spray of gore.\n"
         "The torso is nearly ripped in half by the storm.\n"
         "The humanoid gurgles, barely alive.\n"
         "Its final movements slow as the whirlwind tears at it.\n"},
        {", the humanoid is shredded into bloody mist, scattering bone.\n"
         "What remains collapses in a mangled heap.\n"
         "Nothing recognisable remains.\n"
         "The humanoid lies dead in the settling dust.\n"},
    }},
    {{
        {", wind blades carve lightly across the legs, leaving shallow cuts.\n"
         "Loose cloth snaps and tears in the gust.\n"
         "The humanoid growls irritably, pressing forward.\n"
         "It shakes off the minor discomfort.\n"},
        {", a gale slashes across the back, opening deep gashes that bleed.\n"
         "Skin parts in ragged lines as the gale cuts without mercy.\n"
         "The humanoid reels, blinded by its own blood.\n"
         "It fights on, its movements hampered.\n"},
        {", wind blades slash the ribs, splitting armour and misting blood.\n"
         "Armour plates scatter as the straps are cut.\n"
         "The humanoid howls in agony, clutching the wound.\n"
         "Each breath draws more pain.\n"},
        {", a cyclone hurls the humanoid down repeatedly, shredding muscle.\n"
         "Blood flows freely, whipped into frothy spray.\n"
         "The humanoid cannot stand on its ruined legs.\n"
         "It claws weakly at the air as the storm continues.\n"},
        {", wind blades cut the head half off repeatedly in a spray of gore.\n"
         "The head lolls on a half-severed neck.\n"
         "The humanoid thrashes weakly on the ground.\n"
         "It is moments from death.\n"},
        {", the humanoid is shredded into bloody confetti, bone scattering.\n"
         "Limbs detach violently, carried away by the gale.\n"
         "Blood mists the air where it stood.\n"
         "The humanoid lies dead, shredded by the storm.\n"},
    }},
    {{
        {", a razor gust slices its arm lightly, leaving cuts that sting.\n"
         "The wind tugs at clothing, dishevelling hair.\n"
         "The humanoid shields its eyes and curses.\n"
         "It remains fully mobile and aggressive.\n"},
        {", wind blades flay the arms deeply, opening gashes that bleed.\n"
         "Blood spatters the ground, carried further by the wind.\n"
         "The humanoid reels, blinded by its own blood.\n"
         "It fights on, its movements hampered.\n"},
        variant_5_band_3,
        variant_5_band_4,
        variant_5_band_5,
        variant_5_band_6,
    }},
    {{
        {", wind slashes face lightly, leaving cuts that barely bleed.\n"
         "Loose cloth snaps and tears in the gust.\n"
         "The humanoid growls irritably, pressing forward.\n"
         "It shakes off the minor discomfort.\n"},
        {", razor winds slice across the face, opening deep, bloody gashes.\n"
         "Skin parts in ragged lines as the gale cuts without mercy.\n"
         "The humanoid screams in pain, staggering sideways.\n"
         "Its grip on its weapon tightens in fury.\n"},
        {", a cyclone carves into the chest, blood misting into the air.\n"
         "Armour plates scatter as the straps are cut.\n"
         "The humanoid howls in agony, clutching the wound.\n"
         "Each breath draws more pain.\n"},
        {", ferocious winds tear at the limbs, shredding muscle and tendon.\n"
         "Blood flows freely, whipped into frothy spray.\n"
         "The humanoid cannot stand on its ruined legs.\n"
         "It claws weakly at the air as the storm continues.\n"},
        {", a tornado rips the torso, tearing it open in a spray of gore.\n"
         "The head lolls on a half-severed neck.\n"
         "The humanoid thrashes weakly on the ground.\n"
         "It is moments from death.\n"},
        {", the humanoid is shredded into bloody confetti, bone scattering.\n"
         "What remains collapses in a mangled heap.\n"
         "Blood mists the air where it stood.\n"
         "The humanoid lies dead, shredded by the storm.\n"},
    }},
    {{
        {", a razor gust slices its chest lightly, leaving shallow cuts.\n"
         "The wind tugs at clothing, dishevelling hair.\n"
         "The humanoid shields its eyes and curses.\n"
         "It remains fully mobile and aggressive.\n"},
        {", razor winds carve the thigh, opening deep gashes that bleed.\n"
         "Blood spatters the ground, carried further by the wind.\n"
         "The humanoid reels, blinded by its own blood.\n"
         "It fights on, its movements hampered.\n"},
        variant_5_band_3,
        variant_5_band_4,
        variant_5_band_5,
        variant_5_band_6,
    }},
}};

}  // namespace

// A constexpr object at namespace scope has internal linkage by default; extern gives this one
// external linkage, so other translation units can refer to it although cells itself stays private
// to this one. The initialiser is positional: label, attack, creature record, variant store,
// texts. The label differs from the object name, so a search for one does not find the other. As
// the whole table is a constant expression, record_of has to be usable at compile time, and the
// table is ready before any dynamic initialisation runs.
extern constexpr NarrationTable humanoid_wind{"magic_attack_wind_messages_humanoids", Attack::wind,
                                              record_of(CreatureFamily::humanoid), VariantStore::hit_message_variant,
                                              cells};
// Evaluated by the compiler, so a table for which catalogued returns false stops the build instead
// of showing up in play. It has to come after the definition because it reads the finished
// constexpr value. Nothing is left of it at run time. If it fires after an edit, compare the
// label, attack, record and store given above with what catalogued expects.
static_assert(catalogued(humanoid_wind));
