// The narration of wind spells against the animals: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Provides the prose for wind magic hitting an animal and packages it as a constant table. Eight
// alternative tellings each run through six bands, from nicks in the hide to a body torn apart.
// The table object links these texts with a message name, the wind attack, the animal family's
// record and the variant store that the quarrel and shadow tables also name. Its definition must
// follow the grid, and the compile-time check must follow the table.
constexpr std::array<Variant, 8> cells{{
    {{
        {", howling gale slams into the beast, fur and scales rip away in bloody strips!\n"
         "Invisible wind blades flay its hide, exposing raw flesh as blood sprays in mist.\n"},
        {", razor winds slash its flank deeply, flesh parts in ragged strips bleeding heavily!\n"
         "The beast bellows in pain, staggering as deep gashes hamper its stride.\n"},
        {", cyclone carves into its chest, ribs crack with blood misting the air!\n"
         "It howls in agony, clutching the deep wind-torn wound desperately.\n"},
        {", ferocious winds shred its limbs, muscle and tendon tear in crimson ribbons!\n"
         "It collapses screaming, unable to stand on ruined appendages.\n"},
        {", tornado rips across its face, muzzle tears open, eyes burst from pressure!\n"
         "It thrashes blindly, roaring in terror as blood streams down.\n"},
        {", storm tears the beast apart, flesh and bone scatter in whirlwind gore!\n"
         "Mangled remains collapse, shredded beyond recognition.\n"},
    }},
    {{
        {", cutting winds nick its neck, hide splits in thin bloody lines!\n"
         "It growls and presses forward.\n"},
        {", razor winds slice arteries in neck, blood sprays into the gale!\n"
         "The beast bellows in pain, staggering.\n"},
        {", cyclone carves trenches along spine, bone cracks in the wind!\n"
         "It staggers, snapping at the air.\n"},
        {", wind explodes into chest, organs rupture from the pressure!\n"
         "It collapses, unable to stand.\n"},
        {", winds devour its gut, blood sprays in a howling arc!\n"
         "It sways, barely alive.\n"},
        {", blast pierces skull, the body is shredded to bloody mist!\n"
         "Mangled remains collapse, shredded beyond recognition.\n"},
    }},
    {{
        {", winds slice haunches lightly, invisible blades nick its hide!\n"
         "The beast snarls, shaking off the sting.\n"},
        {", gale punches through side, flesh parts in ragged strips!\n"
         "It howls as blood streams down its side.\n"},
        {", cyclone splits muzzle, blood mists the air!\n"
         "It howls in agony, stumbling.\n"},
        {", winds rupture heart instantly, muscle tears in crimson ribbons!\n"
         "It drags itself on, whimpering.\n"},
        {", gale bursts both eyes, flesh tears away in strips!\n"
         "It thrashes weakly, near death.\n"},
        {", storm tears beast apart, flesh and bone scatter in gore!\n"
         "Nothing recognisable remains.\n"},
    }},
    {{
        {", winds sear foreleg lightly, hide splits in thin bloody lines!\n"
         "It growls and presses forward.\n"},
        {", gale carves deep across back, blood sprays into the gale!\n"
         "The beast bellows in pain, staggering.\n"},
        {", wind shatters ribs, bone cracks under the wind!\n"
         "It staggers, snapping at the air.\n"},
        {", winds burst organs outward, organs rupture from the pressure!\n"
         "It collapses, unable to stand.\n"},
        {", gale shreds brain through eye, skull splits violently!\n"
         "Body jerks once then drops dead instantly.\n"},
        {", storm tears beast apart, the body is shredded to bloody mist!\n"
         "Mangled remains collapse, shredded beyond recognition.\n"},
    }},
    {{
        {", wind carves shallow chest, invisible blades nick its hide!\n"
         "The beast snarls, shaking off the sting.\n"},
        {", gale punches deep side, flesh parts in ragged strips!\n"
         "It howls as blood streams down its side.\n"},
        {", cyclone splits face, blood mists the air!\n"
         "It howls in agony, stumbling.\n"},
        {", winds rupture heart, muscle tears in crimson ribbons!\n"
         "It drags itself on, whimpering.\n"},
        {", gale bursts eyes, flesh tears away in strips!\n"
         "It thrashes weakly, near death.\n"},
        {", storm tears apart in whirlwind, flesh and bone flung wide!\n"
         "Nothing recognisable remains.\n"},
    }},
    {{
        {", winds slice haunch lightly, fur splits in thin bloody lines!\n"
         "It growls and presses forward.\n"},
        {", gale punches flank, blood sprays into the gale!\n"
         "The beast bellows in pain, staggering.\n"},
        {", wind pierces lung deeply between shoulder blades, bone cracks!\n"
         "It staggers, snapping at the air.\n"},
        {", winds rupture heart devastatingly in chest, organs burst!\n"
         "It collapses, unable to stand.\n"},
        {", gale severs neck arteries, blood sprays in a howling arc!\n"
         "It sways, barely alive.\n"},
        {", storm shatters skull centre, body shredded to bloody mist!\n"
         "Mangled remains collapse, shredded beyond recognition.\n"},
    }},
    {{
        {", wind grazes side lightly, invisible blades nick its hide!\n"
         "The beast snarls, shaking off the sting.\n"},
        {", gale severs hind leg tendons, flesh parts in ragged strips!\n"
         "It howls as blood streams down its side.\n"},
        {", winds crack ribs deeply, blood mists the air!\n"
         "It howls in agony, stumbling.\n"},
        {", gale causes massive abdominal bleeding internally, organs tear!\n"
         "It drags itself on, whimpering.\n"},
        {", wind severs throat arteries, flesh tears away in strips!\n"
         "It thrashes weakly, near death.\n"},
        {", storm crushes heart outright, flesh and bone scatter in gore!\n"
         "Nothing recognisable remains.\n"},
    }},
    {{
        {", wind scratches ear lightly, fur splits in a thin red line!\n"
         "It growls and presses forward.\n"},
        {", gale gashes shoulder deeply, blood sprays into the gale!\n"
         "The beast bellows in pain, staggering.\n"},
        {", wind severs foreleg tendons, bone cracks under the wind!\n"
         "It staggers, snapping at the air.\n"},
        {", gale shatters shoulder joint, organs rupture from the pressure!\n"
         "It collapses, unable to stand.\n"},
        {", wind pierces eye, blood sprays in a howling arc!\n"
         "It sways, barely alive.\n"},
        {", storm crushes skull fatally in one blow, bone bursts into mist!\n"
         "Mangled remains collapse, shredded beyond recognition.\n"},
    }},
}};

}  // namespace

// Each argument is matched by position, so the order of name, attack, family record, variant store
// and grid must be kept. The whole initialiser has to be a constant expression, which means that
// adding anything to it that is known only at run time will not compile. The grid has static
// storage and lasts as long as the program, as does this table, so neither can outlive the other
// while the game is running.
extern constexpr NarrationTable manimal_wind{"magic_attack_wind_messages_manimals", Attack::wind,
                                             record_of(CreatureFamily::manimal), VariantStore::hit_message_variant,
                                             cells};
// Checks this table on its own, separately from the quarrel and shadow ones, so a rejection points
// at the file whose table caused it. The check leaves no code behind in the program.
static_assert(catalogued(manimal_wind));
