// The narration of fire spells against the animals: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Holds the fire text as a constant grid, which the table below hands over with its key, attack
// and creature record. The outer position picks a variant and the inner one a health band, running
// from a light wound to death, so reordering cells inside a variant would narrate the wrong
// severity. Counting from zero, variant 1 at band 2 is the blaze that "engulfs the entire back".
// Each cell opens with a comma because it continues a clause already begun. Its four literals have
// no commas between them, so the compiler joins them into one string, and each carries its own
// newline, the last included.
constexpr std::array<Variant, 8> cells{{
    {{
        {", flames erupt across its thick pelt and hide, igniting roaring patches of fur that crackle and spread rapidly in hungry fire.\n"
         "The beast roars in startled fury, thrashing wildly as burning embers scatter and the fire licks deeper into its coat.\n"
         "It shakes violently to extinguish the flames, but the blaze holds firm, scorching skin beneath the singed fur.\n"
         "Pain fuels its rage, making it charge even more aggressively despite the spreading inferno on its body.\n"},
        {", searing fire engulfs its flank, fur blackening and curling away in acrid smoke as flesh blisters beneath the intense heat.\n"
         "The beast howls in sharp agony, snapping viciously at the burning patches while trying to roll and smother the flames.\n"
         "Blisters burst open with wet pops, exposing raw, reddened muscle that sizzles under the unrelenting magical blaze.\n"
         "It limps slightly from the pain, but fury drives it forward, eyes wild with the torment of living fire.\n"},
        {", a roaring blaze fully engulfs its broad back, muscle sizzling audibly as fat crackles like meat roasting on a spit.\n"
         "The beast rears up in burning agony, flames dancing across its spine and sending sparks flying into the air.\n"
         "Skin chars black in wide patches, peeling away to reveal glowing red tissue beneath the magical inferno.\n"
         "It screams continuously, twisting desperately as the fire consumes more of its hide with every passing moment.\n"},
        {", devouring flames ravage its limbs completely, fur burning away to reveal charred muscle and cracked bone beneath.\n"
         "The beast collapses heavily to the ground, screeching in primal, unbearable torment as fire eats deeper.\n"
         "Tendons snap in the heat, joints seizing as the magical blaze reduces flesh to smoking ruin.\n"
         "It claws weakly at the earth, unable to rise while the inferno consumes its mobility and strength.\n"},
        {", fire ravages its face mercilessly, muzzle burning fiercely as eyes boil and burst in their sockets with wet pops.\n"
         "The beast thrashes blindly on the ground, roaring in absolute terror and unimaginable pain.\n"
         "Flesh melts from bone, smoke pouring from ruined features as the magical flames complete their work.\n"
         "It rolls desperately, final struggles weakening amid the all-consuming blaze on its head.\n"},
        {", the manimal is utterly consumed by raging magical flame, collapsing into a charred, smoking carcass on the ground.\n"
         "Flesh peels away in blackened sheets, bones glowing red-hot amid drifting ash and embers.\n"
         "The fire dies slowly on the broken form, leaving only twisted remains and the stench of burnt meat.\n"
         "The beast lies dead, destroyed completely by the overwhelming inferno of fire magic.\n"},
    }},
    {{
        {", a burst of flame scorches its neck, the fur crackling alight.\n"
         "The beast roars, thrashing as burning embers scatter.\n"
         "Smoke curls from its singed fur.\n"
         "Pain fuels its rage as it charges.\n"},
        {", flames lick across the neck deeply, fur blackening to the skin.\n"
         "The beast rolls, trying to smother the flames.\n"
         "Blisters burst with wet pops.\n"
         "It limps on, eyes wild.\n"},
        {", a roaring blaze engulfs the entire back, skin charring black.\n"
         "It rears up in burning agony, sparks flying.\n"
         "Fat crackles like meat on a spit.\n"
         "It twists desperately as the fire spreads.\n"},
        {", fire explodes inward through the chest, charring flesh to bone.\n"
         "It drags itself through the smoke.\n"
         "Tendons snap in the heat.\n"
         "Its strength burns away with its flesh.\n"},
        {", flames devour the gut completely, boiling blood and flesh.\n"
         "It thrashes blindly, roaring in terror.\n"
         "Flesh melts from bone.\n"
         "Its final struggles weaken in the blaze.\n"},
        {", the blaze pierces through the skull, leaving a charred carcass.\n"
         "Bones glow red-hot amid drifting ash.\n"
         "The fire dies slowly on the broken form.\n"
         "The stench of burnt meat hangs in the air.\n"},
    }},
    {{
        {", flames sear into the haunches lightly, fur crackling alight.\n"
         "It snarls, shaking the flames from its coat.\n"
         "The fire licks deeper into its coat.\n"
         "It presses on, fur still smouldering.\n"},
        {", fire punches clean through the side, fur and flesh blistering.\n"
         "It howls in agony, snapping at the burning patches.\n"
         "Raw muscle sizzles under the blaze.\n"
         "Fury drives it forward despite the pain.\n"},
        {", blaze splits the face open across the muzzle, fangs cracking.\n"
         "It screams as the blaze consumes its hide.\n"
         "Glowing red tissue shows beneath the char.\n"
         "Its strength begins to fail.\n"},
        {", flames rupture the heart instantly, blood boiling in the chest.\n"
         "It collapses heavily, screeching in torment.\n"
         "Joints seize as flesh turns to smoking ruin.\n"
         "It claws weakly at the earth, unable to rise.\n"},
        {", fire sears across both eyes, boiling them in their sockets.\n"
         "It thrashes blindly, roaring in terror.\n"
         "Smoke pours from its ruined features.\n"
         "It is moments from death.\n"},
        {", blaze strikes dead-center, burning the beast to a charred husk.\n"
         "Flesh peels away in blackened sheets.\n"
         "Only twisted remains are left.\n"
         "The beast lies dead, destroyed by fire magic.\n"},
    }},
    {{
        {", flames sear the foreleg lightly, singeing fur and hide.\n"
         "The beast roars, thrashing as burning embers scatter.\n"
         "Smoke curls from its singed fur.\n"
         "Pain fuels its rage as it charges.\n"},
        {", blaze carves deep across the back, the flesh blistering open.\n"
         "The beast rolls, trying to smother the flames.\n"
         "Blisters burst with wet pops.\n"
         "It limps on, eyes wild.\n"},
        {", fire shatters ribs completely, muscle sizzling as skin chars.\n"
         "It rears up in burning agony, sparks flying.\n"
         "Fat crackles like meat on a spit.\n"
         "It twists desperately as the fire spreads.\n"},
        {", flames burst organs outward in steaming ropes, flesh charring.\n"
         "It drags itself through the smoke.\n"
         "Tendons snap in the heat.\n"
         "Its strength burns away with its flesh.\n"},
        {", blaze flash-boils brain through eye, the skull smoking.\n"
         "It drops dead instantly in the flames.\n"
         "Flesh melts from bone.\n"
         "Its final struggles weaken in the blaze.\n"},
        {", flames erupt the beast in massive fireball, bones left smoking.\n"
         "Bones glow red-hot amid drifting ash.\n"
         "The fire dies slowly on the broken form.\n"
         "The stench of burnt meat hangs in the air.\n"},
    }},
    {{
        {", fire carves shallow across chest hide, fur catching flame.\n"
         "It snarls, shaking the flames from its coat.\n"
         "The fire licks deeper into its coat.\n"
         "It presses on, fur still smouldering.\n"},
        {", blaze punches deep through side, flesh blistering in the heat.\n"
         "It howls in agony, snapping at the burning patches.\n"
         "Raw muscle sizzles under the blaze.\n"
         "Fury drives it forward despite the pain.\n"},
        {", fire vaporises half muzzle in blinding flash, muscle sizzling.\n"
         "It screams as the blaze consumes its hide.\n"
         "Glowing red tissue shows beneath the char.\n"
         "Its strength begins to fail.\n"},
        {", flames flash-cook organs gut, bursting outward vapor gore bile.\n"
         "Steaming entrails spill glowing ropes, blood boiling contact.\n"
         "It collapses heavily, clawing desperately smoking crater.\n"
         "Stench cooked flesh bile fills air thickly.\n"},
        {", fire flash-boils brain through skull, blood boiling in smoke.\n"
         "It drops dead instantly flames.\n"
         "Smoke pours ruined features.\n"
         "It is moments death.\n"},
        {", blaze detonates beast massive magical fireball, flesh charring.\n"
         "Flesh peels away blackened sheets.\n"
         "Only twisted remains are left.\n"
         "Beast lies dead, destroyed by fire magic.\n"},
    }},
    {{
        {", flames burn into haunch lightly, the fur catching alight.\n"
         "The beast roars, thrashing as burning embers scatter.\n"
         "Smoke curls from its singed fur.\n"
         "Pain fuels its rage as it charges.\n"},
        {", blaze punches deep into flank, ribs cracking in the heat.\n"
         "The beast rolls, trying to smother the flames.\n"
         "Blisters burst with wet pops.\n"
         "It limps on, eyes wild.\n"},
        {", fire embeds between shoulder blades, the skin charring black.\n"
         "It rears up in burning agony, sparks flying.\n"
         "Fat crackles like meat on a spit.\n"
         "It twists desperately as the fire spreads.\n"},
        {", flames drive through chest cavity, charring flesh to the bone.\n"
         "It drags itself through the smoke.\n"
         "Tendons snap in the heat.\n"
         "Its strength burns away with its flesh.\n"},
        {", blaze pierces thick neck, the fire boiling blood and flesh.\n"
         "It thrashes blindly, roaring in terror.\n"
         "Flesh melts from bone.\n"
         "Its final struggles weaken in the blaze.\n"},
        {", fire strikes skull dead-centre, the beast burning to a carcass.\n"
         "Bones glow red-hot amid drifting ash.\n"
         "The fire dies slowly on the broken form.\n"
         "The stench of burnt meat hangs in the air.\n"},
    }},
    {{
        {", fire grazes side hide lightly, fur catching in crackling flame.\n"
         "It snarls, shaking the flames from its coat.\n"
         "The fire licks deeper into its coat.\n"
         "It presses on, fur still smouldering.\n"},
        {", blaze bites deeply into hind leg, flesh splitting in the heat.\n"
         "It howls in agony, snapping at the burning patches.\n"
         "Raw muscle sizzles under the blaze.\n"
         "Fury drives it forward despite the pain.\n"},
        {", flames lodge firmly between ribs, muscle sizzling on bone.\n"
         "It screams as the blaze consumes its hide.\n"
         "Glowing red tissue shows beneath the char.\n"
         "Its strength begins to fail.\n"},
        {", fire punches deep into abdominal organs, flesh charring deeper.\n"
         "It collapses heavily, screeching torment.\n"
         "Joints seize flesh turns to smoking ruin.\n"
         "It claws weakly earth, unable to rise.\n"},
        {", blaze finds vulnerable throat, fire boiling blood in smoke.\n"
         "It thrashes, death only moments away.\n"
         "Smoke pours ruined features.\n"
         "It is moments death.\n"},
        {", flames crush heart completely killing beast, carcass smoking.\n"
         "Flesh peels away blackened sheets.\n"
         "Only twisted remains are left.\n"
         "Beast lies dead, destroyed by fire magic.\n"},
    }},
    {{
        {", fire scratches lightly across ear drawing blood, fur catching.\n"
         "Beast roars, thrashing burning embers scatter.\n"
         "Smoke curls singed fur.\n"
         "Pain fuels rage it charges.\n"},
        {", blaze cuts noticeable gash across shoulder, fur blackening.\n"
         "Beast rolls, trying to smother flames.\n"
         "Blisters burst wet pops.\n"
         "It limps on, eyes wild.\n"},
        {", fire severs important tendons foreleg causing limp, skin chars.\n"
         "It rears up burning agony, sparks flying.\n"
         "Fat crackles like meat spit.\n"
         "It twists desperately fire spreads.\n"},
        {", flames shatter bone completely shoulder joint, marrow boiling.\n"
         "It drags itself through smoke.\n"
         "Tendons snap heat.\n"
         "Strength burns away flesh.\n"},
        {", blaze pierces directly one eye blinding it, socket smoking.\n"
         "It thrashes blindly, roaring terror.\n"
         "Flesh melts bone.\n"
         "Final struggles weaken blaze.\n"},
        {", fire crushes skull utterly ending beast life, carcass charred.\n"
         "Bones glow red-hot amid drifting ash.\n"
         "Fire dies slowly broken form.\n"
         "Stench burnt meat hangs air.\n"},
    }},
}};

}  // namespace

// A namespace-scope constexpr object has internal linkage unless declared otherwise, so extern is
// what lets other source files refer to this one by name; with an initialiser it is still a
// definition, not a mere declaration. Being constexpr, it also needs record_of to yield its result
// during compilation. The arguments are positional: key, attack, creature record, variant store,
// then text. The store is the same one the holy table names, and both grids have eight variants.
// Keep those sizes in step, since a variant number of 7, counting from zero, is the last that fits
// either.
extern constexpr NarrationTable manimal_fire{"magic_attack_fire_messages_manimals", Attack::fire,
                                             record_of(CreatureFamily::manimal), VariantStore::hit_message_variant,
                                             cells};
// Evaluated while compiling, so a table for which catalogued gives false stops the build instead
// of showing up in play. It has to stay below the definition, because the table's value can be
// used in a constant expression only once its initialiser has been seen. The check names its table
// explicitly: a file copied to start a new table must have this argument changed along with the
// definition.
static_assert(catalogued(manimal_fire));
