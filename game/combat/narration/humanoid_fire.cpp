// The narration of fire spells against the humanoids: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Holds the fire wording as a grid of eight rows, one per variant, with six cells in each row
// running from a light singe to death. Each cell is four newline-ended lines joined from adjacent
// string literals, so a comma slipped between two of them would start a new initialiser instead of
// continuing the text. The opening line begins with a comma and lower case because it carries on a
// sentence already begun. Cell order carries the meaning: the fourth row's second cell is the
// blistered face, its sixth the charred bones, and swapping cells would narrate a death at the
// wrong health.
constexpr std::array<Variant, 8> cells{{
    {{
        {", a lick of flame brushes the humanoid lightly, singeing skin.\n"
         "A faint smell of burnt hair hangs in the air.\n"
         "The humanoid slaps at the flames, cursing as it presses forward.\n"
         "It keeps its guard, wary of the next flame.\n"},
        {", searing fire engulfs the arm moderately, blistering the skin.\n"
         "Blisters burst open, exposing raw, reddened flesh beneath.\n"
         "It staggers back, tearing at the burning cloth.\n"
         "It fights on, pain and fury burning in its eyes.\n"},
        {", a roaring blaze engulfs the chest seriously, charring flesh.\n"
         "Flames spread along the clothing, feeding on cloth and leather.\n"
         "The humanoid howls in agony, rolling to smother the fire.\n"
         "Each breath draws hot smoke into its lungs.\n"},
        {", devouring flames consume the legs severely, blackening flesh.\n"
         "Tendons snap in the heat as joints seize and blacken.\n"
         "It crawls through the smoke, unable to stand.\n"
         "It can barely lift its weapon now.\n"},
        {", fire ravages the face critically, boiling the eyes in the skull.\n"
         "The skin sloughs away in blackened strips.\n"
         "The humanoid thrashes blindly on the ground, screaming.\n"
         "It is moments from death.\n"},
        {", the inferno consumes the humanoid completely, leaving a husk.\n"
         "Blackened bones glow red-hot amid drifting ash and embers.\n"
         "The smell of burnt meat lingers over the ashes.\n"
         "The humanoid lies dead, destroyed by the fire magic.\n"},
    }},
    {{
        {", a jet of flame scorches the hand lightly, leaving red welts.\n"
         "Smoke curls from the scorched cloth as the flames gutter out.\n"
         "It snarls and beats out the burning cloth.\n"
         "It shakes off the sting, still fully in the fight.\n"},
        {", fire sears across the shoulder deeply, blistering the skin.\n"
         "Burning cloth clings to the skin, searing deeper.\n"
         "The humanoid screams, beating at the flames with its free hand.\n"
         "It limps forward, smoke trailing from its clothes.\n"},
        {", flames burst across the ribs, charring flesh and cracking bone.\n"
         "Skin chars black in wide patches, peeling away from glowing tissue.\n"
         "It reels, screaming as the fire eats deeper.\n"
         "It staggers onward, its strength fading fast.\n"},
        {", the blaze devours the torso, melting clothing into the skin.\n"
         "The smell of cooked flesh fills the air.\n"
         "The humanoid collapses, shrieking as the blaze consumes it.\n"
         "Its strength burns away with its flesh.\n"},
        {", fire engulfs the head, boiling the eyes and charring the skull.\n"
         "Flesh melts from bone as smoke pours from the ruined features.\n"
         "It claws at its burning face in absolute terror.\n"
         "Its final struggles weaken as the flames finish their work.\n"},
        {", the humanoid burns to ash in the blaze, bones and all.\n"
         "The charred remains crumble as the flames die down.\n"
         "Nothing recognisable remains of the body.\n"
         "The foe lies dead in the smouldering ashes.\n"},
    }},
    {{
        {", flames lick across the cloak briefly, singeing the skin.\n"
         "A faint smell of burnt hair hangs in the air.\n"
         "The humanoid slaps at the flames, cursing as it presses forward.\n"
         "It keeps its guard, wary of the next flame.\n"},
        {", fire bursts across the back, setting clothing smouldering.\n"
         "Blisters burst open, exposing raw, reddened flesh beneath.\n"
         "It staggers back, tearing at the burning cloth.\n"
         "It fights on, pain and fury burning in its eyes.\n"},
        {", a pillar of flame erupts beneath the humanoid, charring flesh.\n"
         "Flames spread along the clothing, feeding on cloth and leather.\n"
         "The humanoid howls in agony, rolling to smother the fire.\n"
         "Each breath draws hot smoke into its lungs.\n"},
        {", flames swallow the body repeatedly, blackening the flesh.\n"
         "Tendons snap in the heat as joints seize and blacken.\n"
         "It crawls through the smoke, unable to stand.\n"
         "It can barely lift its weapon now.\n"},
        {", the blaze consumes the face, boiling the eyes in the skull.\n"
         "The skin sloughs away in blackened strips.\n"
         "The humanoid thrashes blindly on the ground, screaming.\n"
         "It is moments from death.\n"},
        {", the foe collapses into a smoking pile of ash.\n"
         "Blackened bones glow red-hot amid drifting ash and embers.\n"
         "The smell of burnt meat lingers over the ashes.\n"
         "The humanoid lies dead, destroyed by the fire magic.\n"},
    }},
    {{
        {", a burst of flame singes the hair lightly, leaving small welts.\n"
         "Smoke curls from the scorched cloth as the flames gutter out.\n"
         "It snarls and beats out the burning cloth.\n"
         "It shakes off the sting, still fully in the fight.\n"},
        {", fire blisters the face deeply, filling the air with acrid smoke.\n"
         "Burning cloth clings to the skin, searing deeper.\n"
         "The humanoid screams, beating at the flames with its free hand.\n"
         "It limps forward, smoke trailing from its clothes.\n"},
        {", flames engulf the torso, charring flesh and cracking armour.\n"
         "Skin chars black in wide patches, peeling away from glowing tissue.\n"
         "It reels, screaming as the fire eats deeper.\n"
         "It staggers onward, its strength fading fast.\n"},
        {", the inferno consumes the arms, melting clothing into the skin.\n"
         "The smell of cooked flesh fills the air.\n"
         "The humanoid collapses, shrieking as the blaze consumes it.\n"
         "Its strength burns away with its flesh.\n"},
        {", fire roars over the head repeatedly, blackening the skull.\n"
         "Flesh melts from bone as smoke pours from the ruined features.\n"
         "It claws at its burning face in absolute terror.\n"
         "Its final struggles weaken as the flames finish their work.\n"},
        {", the humanoid is reduced to charred bones in the smoke.\n"
         "The charred remains crumble as the flames die down.\n"
         "Nothing recognisable remains of the body.\n"
         "The foe lies dead in the smouldering ashes.\n"},
    }},
    {{
        {", flames kiss the armour lightly, leaving small red welts beneath.\n"
         "A faint smell of burnt hair hangs in the air.\n"
         "The humanoid slaps at the flames, cursing as it presses forward.\n"
         "It keeps its guard, wary of the next flame.\n"},
        {", fire melts the armour straps, blistering the skin beneath.\n"
         "Blisters burst open, exposing raw, reddened flesh beneath.\n"
         "It staggers back, tearing at the burning cloth.\n"
         "It fights on, pain and fury burning in its eyes.\n"},
        {", the blaze bursts through the armour, charring the flesh within.\n"
         "Flames spread along the clothing, feeding on cloth and leather.\n"
         "The humanoid howls in agony, rolling to smother the fire.\n"
         "Each breath draws hot smoke into its lungs.\n"},
        {", flames cook the body inside its armour, blackening the flesh.\n"
         "Tendons snap in the heat as joints seize and blacken.\n"
         "It crawls through the smoke, unable to stand.\n"
         "It can barely lift its weapon now.\n"},
        {", fire bursts from the eyes, blackening the skull from within.\n"
         "The skin sloughs away in blackened strips.\n"
         "The humanoid thrashes blindly on the ground, screaming.\n"
         "It is moments from death.\n"},
        {", the foe is incinerated inside its armour, charred to a husk.\n"
         "Blackened bones glow red-hot amid drifting ash and embers.\n"
         "The smell of burnt meat lingers over the ashes.\n"
         "The humanoid lies dead, destroyed by the fire magic.\n"},
    }},
    {{
        {", a spark of flame catches the sleeve, singeing the skin beneath.\n"
         "Smoke curls from the scorched cloth as the flames gutter out.\n"
         "It snarls and beats out the burning cloth.\n"
         "It shakes off the sting, still fully in the fight.\n"},
        {", fire climbs the arm deeply, setting clothing smouldering.\n"
         "Burning cloth clings to the skin, searing deeper.\n"
         "The humanoid screams, beating at the flames with its free hand.\n"
         "It limps forward, smoke trailing from its clothes.\n"},
        {", flames engulf the chest, charring flesh and cracking armour.\n"
         "Skin chars black in wide patches, peeling away from glowing tissue.\n"
         "It reels, screaming as the fire eats deeper.\n"
         "It staggers onward, its strength fading fast.\n"},
        {", the fire devours the legs, melting clothing into the skin.\n"
         "The smell of cooked flesh fills the air.\n"
         "The humanoid collapses, shrieking as the blaze consumes it.\n"
         "Its strength burns away with its flesh.\n"},
        {", the blaze swallows the head, boiling the eyes in their sockets.\n"
         "Flesh melts from bone as smoke pours from the ruined features.\n"
         "It claws at its burning face in absolute terror.\n"
         "Its final struggles weaken as the flames finish their work.\n"},
        {", the humanoid is consumed by the flames, leaving a smoking husk.\n"
         "The charred remains crumble as the flames die down.\n"
         "Nothing recognisable remains of the body.\n"
         "The foe lies dead in the smouldering ashes.\n"},
    }},
    {{
        {", flames scorch the boots lightly, leaving small red welts.\n"
         "A faint smell of burnt hair hangs in the air.\n"
         "The humanoid slaps at the flames, cursing as it presses forward.\n"
         "It keeps its guard, wary of the next flame.\n"},
        {", fire races up the legs, clothing smouldering in acrid smoke.\n"
         "Blisters burst open, exposing raw, reddened flesh beneath.\n"
         "It staggers back, tearing at the burning cloth.\n"
         "It fights on, pain and fury burning in its eyes.\n"},
        {", a blaze erupts across the back, cracking armour in the heat.\n"
         "Flames spread along the clothing, feeding on cloth and leather.\n"
         "The humanoid howls in agony, rolling to smother the fire.\n"
         "Each breath draws hot smoke into its lungs.\n"},
        {", flames gut the torso, blackening flesh and melting clothing.\n"
         "Tendons snap in the heat as joints seize and blacken.\n"
         "It crawls through the smoke, unable to stand.\n"
         "It can barely lift its weapon now.\n"},
        {", fire burns away the face, blackening the skull beneath.\n"
         "The skin sloughs away in blackened strips.\n"
         "The humanoid thrashes blindly on the ground, screaming.\n"
         "It is moments from death.\n"},
        {", the foe burns away to ash and smoke, leaving a blackened husk.\n"
         "Blackened bones glow red-hot amid drifting ash and embers.\n"
         "The smell of burnt meat lingers over the ashes.\n"
         "The humanoid lies dead, destroyed by the fire magic.\n"},
    }},
    {{
        {", a fireball bursts against the shield briefly, singeing skin.\n"
         "Smoke curls from the scorched cloth as the flames gutter out.\n"
         "It snarls and beats out the burning cloth.\n"
         "It shakes off the sting, still fully in the fight.\n"},
        {", fire splashes across the chest, blistering skin in acrid smoke.\n"
         "Burning cloth clings to the skin, searing deeper.\n"
         "The humanoid screams, beating at the flames with its free hand.\n"
         "It limps forward, smoke trailing from its clothes.\n"},
        {", flames roar over the shoulders, charring flesh in the heat.\n"
         "Skin chars black in wide patches, peeling away from glowing tissue.\n"
         "It reels, screaming as the fire eats deeper.\n"
         "It staggers onward, its strength fading fast.\n"},
        {", the blaze consumes the body, melting clothing into the skin.\n"
         "The smell of cooked flesh fills the air.\n"
         "The humanoid collapses, shrieking as the blaze consumes it.\n"
         "Its strength burns away with its flesh.\n"},
        {", fire engulfs the skull, boiling the eyes and charring bone.\n"
         "Flesh melts from bone as smoke pours from the ruined features.\n"
         "It claws at its burning face in absolute terror.\n"
         "Its final struggles weaken as the flames finish their work.\n"},
        {", the humanoid is immolated entirely, flesh and bone blackened.\n"
         "The charred remains crumble as the flames die down.\n"
         "Nothing recognisable remains of the body.\n"
         "The foe lies dead in the smouldering ashes.\n"},
    }},
}};

}  // namespace

// Binds the grid to its key string, the fire attack and the humanoid record, and names the store
// for the variant, the same one the holy table names. A constexpr object at namespace scope has
// internal linkage by default, so extern is what lets other source files refer to this one;
// without it they would fail to link. The grid stays private in the unnamed namespace, which is
// why the holy file can also call its own grid cells. The key is a separate literal: renaming the
// object does not change it, and it ends in the plural while the object name does not.
extern constexpr NarrationTable humanoid_fire{"magic_attack_fire_messages_humanoids", Attack::fire,
                                              record_of(CreatureFamily::humanoid), VariantStore::hit_message_variant,
                                              cells};
// Runs the catalogue check while compiling, which is possible because the table and everything it
// is built from are constant expressions. If the check returns false the build stops here, so a
// table that fails it cannot reach a running game. Keep the assertion after the definition, since
// the table's value must be known at this point, and keep the grid constexpr, since a value
// computed at start-up could not be tested this way. After changing the key, attack, family, store
// or grid above, this is the line to watch for an error.
static_assert(catalogued(humanoid_fire));
