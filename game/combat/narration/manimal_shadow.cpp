// The narration of shadow spells against the animals: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the prose for shadow magic hitting an animal, as a constant grid of eight variants by
// six bands, and publishes it through one table object. Reading along a variant follows the decay
// from a chill on the fur to a body turned to dust, mist or husk. The table joins that grid to its
// message name, the shadow attack, the animal family's record and a variant store, and a
// compile-time check must accept the result. Grid, table and check depend on each other in that
// order.
constexpr std::array<Variant, 8> cells{{
    {{
        {", writhing shadows coil tightly around thick fur, beast snarls viciously shaking them off!\n"
         "It roars defiantly with raw primal fury, resisting the encroaching darkness fully.\n"},
        {", creeping darkness seeps deeply into open wounds, blood blackens as corruption spreads!\n"
         "The beast howls savagely in resistance, fighting the shadow with primal rage.\n"},
        {", void tendrils lash brutally across tough hide, flesh withers under dark assault!\n"
         "It snaps angrily at shadows, refusing to yield despite growing weakness.\n"},
        {", consuming shadow floods powerful limbs, muscles rot and decay rapidly inside!\n"
         "Primal instinct drags ruined body forward amid snarls of defiance.\n"},
        {", overwhelming darkness consumes face, eyes sink deep into hollow black voids!\n"
         "It thrashes wildly roaring in desperate final terror and pain.\n"},
        {", manimal collapses completely, body crumbles into withered shadow and dust!\n"
         "Only fading dark wisps and scattered dust remain on battlefield.\n"},
    }},
    {{
        {", shadowy tendrils brush lightly against tough hide, fur chills!\n"
         "It snarls in primal fury.\n"},
        {", darkness invades chest cavity slowly, blood blackens inside!\n"
         "The beast howls savagely in resistance.\n"},
        {", void energy drains vital strength rapidly, flesh withers!\n"
         "It growls through the creeping cold.\n"},
        {", shadows rot internal organs painfully, flesh decays inside!\n"
         "Primal instinct drags its ruined body forward.\n"},
        {", darkness swallows head entirely, eyes sink into black voids!\n"
         "It roars weakly, near death.\n"},
        {", entire body dissolves rapidly into swirling mist, nothing left!\n"
         "Only fading dark wisps remain.\n"},
    }},
    {{
        {", faint shadows cling briefly to limbs, hide darkens in the cold!\n"
         "It roars defiantly, shaking off the chill.\n"},
        {", creeping void touches flank coldly, flesh withers around it!\n"
         "It fights the shadow with primal rage.\n"},
        {", shadow tendrils pierce skin deeply, muscles wither and grey!\n"
         "It snaps at the shadows, refusing to yield.\n"},
        {", darkness corrupts vital core rapidly, flesh rots from the bone!\n"
         "It snarls in defiance, barely standing.\n"},
        {", void consumes eyes completely, flesh crumbles to black dust!\n"
         "It thrashes wildly in final terror.\n"},
        {", beast crumbles entirely into decaying shadow, dust remains!\n"
         "Nothing of the beast remains but dust.\n"},
    }},
    {{
        {", shadows graze broad back lightly, fur chills and stiffens!\n"
         "It snarls in primal fury.\n"},
        {", void seeps slowly into sturdy legs, blood blackens with rot!\n"
         "The beast howls savagely in resistance.\n"},
        {", darkness withers torso hide quickly, flesh rots beneath it!\n"
         "It growls through the creeping cold.\n"},
        {", shadow corrupts spine deeply and fast, nerves decay inside!\n"
         "Primal instinct drags its ruined body forward.\n"},
        {", void overwhelms skull filling mind, eyes sink into blackness!\n"
         "It roars weakly, near death.\n"},
        {", remains fully vaporise into swirling black shadow mist!\n"
         "No physical trace left of defeated manimal.\n"},
    }},
    {{
        {", dark tendrils strike broad chest lightly, fur frosts over!\n"
         "It roars defiantly, shaking off the chill.\n"},
        {", shadows burn neck with intense cold, skin withers and greys!\n"
         "It fights the shadow with primal rage.\n"},
        {", void pierces gut cavity deeply, muscles wither and grey!\n"
         "It snaps at the shadows, refusing to yield.\n"},
        {", darkness rots limbs completely, flesh rots from the bone!\n"
         "It snarls in defiance, barely standing.\n"},
        {", shadow consumes face entirely, flesh crumbles to black dust!\n"
         "It thrashes wildly in final terror.\n"},
        {", body fully decays rapidly into swirling darkness, ash remains!\n"
         "Nothing of the beast remains but dust.\n"},
    }},
    {{
        {", shadows touch flank with cold touch, fur chills and stiffens!\n"
         "It snarls in primal fury.\n"},
        {", void sears leathery wings darkly, membranes wither and darken slightly!\n"
         "It screeches flapping damaged wings irritably.\n"},
        {", darkness floods side cavity, flesh rots under the dark assault!\n"
         "It growls through the creeping cold.\n"},
        {", shadow corrupts beating heart fast, organs decay inside!\n"
         "Primal instinct drags its ruined body forward.\n"},
        {", void overwhelms head deeply, eyes sink into hollow black voids!\n"
         "It roars weakly, near death.\n"},
        {", decays completely to dark skeleton shrouded in black mist!\n"
         "Only fading dark wisps remain.\n"},
    }},
    {{
        {", shadows lash broad back coldly, hide darkens under the cold!\n"
         "It roars defiantly, shaking off the chill.\n"},
        {", darkness sears thick mane coldly, the mane withers and greys!\n"
         "It fights the shadow with primal rage.\n"},
        {", void floods gut cavity fully, muscles wither and grey!\n"
         "It snaps at the shadows, refusing to yield.\n"},
        {", shadow rots limbs harshly, flesh rots from the bone!\n"
         "It snarls in defiance, barely standing.\n"},
        {", darkness overwhelms face completely, flesh crumbles to dust!\n"
         "It thrashes wildly in final terror.\n"},
        {", dissolves fully to rigid shadow husk frozen mid-pose!\n"
         "Nothing of the beast remains but dust.\n"},
    }},
    {{
        {", void strikes armour with intense cold, metal chills and darkens!\n"
         "It screams sharply in sudden icy shock.\n"},
        {", shadows sear face coldly and deeply, skin blackens with rot!\n"
         "The beast howls savagely in resistance.\n"},
        {", darkness cooks torso internally, flesh rots under the assault!\n"
         "It growls through the creeping cold.\n"},
        {", void rots legs completely, organs decay rapidly inside!\n"
         "Primal instinct drags its ruined body forward.\n"},
        {", shadow overwhelms head fully, eyes sink into hollow voids!\n"
         "It roars weakly, near death.\n"},
        {", fully consumed by shadow leaving only a faint outline!\n"
         "Only fading dark wisps remain.\n"},
    }},
}};

}  // namespace

// The explicit extern gives this constant external linkage, which constexpr alone would not, so
// code in other source files can refer to it by name. The grid is passed by its file-local name,
// and therefore picks up the shadow texts above and not the cells of another file. Attack::shadow
// and the message name are written separately, and the language does not tie one to the other, so
// both must be kept in step with the texts.
extern constexpr NarrationTable manimal_shadow{"magic_attack_shadow_messages_manimals", Attack::shadow,
                                               record_of(CreatureFamily::manimal), VariantStore::hit_message_variant,
                                               cells};
// Makes acceptance by catalogued a condition of compiling this file, so an edit to the grid or the
// table that it rejects shows up as a build error and not during play. The table is passed as a
// constant, which is possible only because it is constexpr and fully defined above.
static_assert(catalogued(manimal_shadow));
