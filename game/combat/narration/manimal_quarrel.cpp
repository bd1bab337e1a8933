// The narration of crossbow quarrels against the animals: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Holds the fixed prose for a crossbow quarrel striking an animal and binds it to the data that
// identifies the attack. The texts sit in a compile-time grid of eight variants by six bands,
// running from a wound the beast shrugs off to its death. The table object below the grid ties it
// to a message name, an attack kind, the animal family's record and a variant store. A
// compile-time check then has to accept that table before the file builds. The order matters: grid
// first, then table, then check, since each is a constant that needs the one before it.
constexpr std::array<Variant, 8> cells{{
    {{
        {" thuds into the shoulder, the quarrel burying deep in thick muscle while the shaft quivers from the force of impact.\n"
         "Blood erupts in wide, steaming arcs, soaking the coarse fur crimson in an instant and dripping heavily to the ground.\n"
         "The beast snarls ferociously, shaking its massive frame violently as if to dislodge the bolt, but it remains standing tall.\n"
         "Each furious breath causes the protruding quarrel to tremble, fresh blood welling around the wound with every heave.\n"},
        {" slams across the flank, the broadhead carving a deep, ragged trench through hide and muscle in a brutal stroke.\n"
         "Flesh splits open violently, exposing torn strips of meat that hang loose as blood pours down the side in thick streams.\n"
         "The beast roars in searing pain, limping heavily now as the wound hampers its movement, yet it remains dangerously aggressive.\n"
         "Blood spatters the ground with every step, the quarrel lodged firmly as a constant reminder of the grievous injury.\n"},
        {" punches straight into the chest, ripping through lung tissue with a wet, crunching hiss that echoes in the air.\n"
         "Bright crimson blood foams immediately from both the wound and its snarling maw, bubbling with every desperate breath.\n"
         "It wheezes horribly, coughing up thick clots of blood as the damaged lung fills, pain contorting its savage features.\n"
         "Each ragged gasp brings fresh agony, the quarrel protruding proudly as blood continues to pour around the shaft.\n"},
        {" drives deep through the gut, rupturing organs in a gruesome burst as steaming entrails begin to spill outward.\n"
         "The beast collapses to its knees with a thunderous thud, clawing desperately at the protruding quarrel in vain.\n"
         "Blood and bile flood the ground beneath in a hot, stinking pool, mixing with dirt as the wound gapes wider.\n"
         "It howls in mortal agony, strength ebbing rapidly as death closes in, the quarrel buried to the fletching.\n"},
        {" pierces directly through the eye socket, punching straight into the brain with devastating, unerring precision.\n"
         "The socket explodes outward in a horrific spray of blood, vitreous fluid, and shattered bone fragments.\n"
         "The beast freezes mid-roar, body locking rigid for a moment before it drops dead instantly to the earth.\n"
         "The quarrel stands embedded in the ruined skull, a final testament to the fatal shot's perfect placement.\n"},
        {" strikes dead-centre through the heart, blood erupting in a powerful final torrent from the mortal wound.\n"
         "The beast falls forward heavily into its own spreading pool of crimson, lifeless before it hits the ground.\n"
         "The quarrel protrudes proudly from its back, surrounded by the steaming ruin of its pierced vital organ.\n"
         "It lies slain, the savage fight ended by the crossbow's deadly quarrel.\n"},
    }},
    {{
        {" embeds shallowly in the neck, the quarrel searing the hide.\n"
         "Blood erupts in steaming arcs, soaking the coarse fur.\n"
         "It roars and lunges forward.\n"
         "The quarrel trembles with every furious breath.\n"},
        {" severs arteries cleanly in the neck, the blood flash-boiling.\n"
         "Blood spatters the ground with every step.\n"
         "The beast roars in pain, limping heavily now.\n"
         "Blood drips heavily from the shaft.\n"},
        {" carves a molten trench across the back, leaving glowing bone.\n"
         "Bright blood foams from the wound and its snarling maw.\n"
         "It staggers, pain contorting its features.\n"
         "The quarrel protrudes proudly from its chest.\n"},
        {" explodes ribs inward in a spray of bone, organs flash-cooking.\n"
         "Blood and bile flood the ground beneath.\n"
         "The beast collapses to its knees with a thud.\n"
         "Its strength ebbs rapidly.\n"},
        {" flash-cooks organs in the gut, the quarrel boiling the entrails.\n"
         "The socket bursts in a spray of blood and bone.\n"
         "It thrashes blindly, barely alive.\n"
         "The quarrel stands embedded in the ruined skull.\n"},
        {" pierces through the skull completely, shattering bone and brain.\n"
         "The beast falls forward into its own spreading pool.\n"
         "Only charred bones remain.\n"
         "The fight is ended.\n"},
    }},
    {{
        {" thuds into the haunches, the quarrel searing a molten trench.\n"
         "Blood wells around the quivering shaft.\n"
         "The beast snarls ferociously, shaking its massive frame.\n"
         "Fresh blood wells around the wound.\n"},
        {" punches clean through the side, blood flash-boiling round it.\n"
         "Flesh splits open as blood pours down the side in thick streams.\n"
         "It snarls, still dangerously aggressive.\n"
         "The quarrel stays lodged firmly in the wound.\n"},
        {" splits the face open across the muzzle, fangs scattering.\n"
         "Blood bubbles with every desperate breath.\n"
         "It wheezes horribly, coughing up blood.\n"
         "Each gasp brings fresh agony.\n"},
        {" ruptures the heart instantly, organs flash-cooking in vapor.\n"
         "Steaming entrails spill outward onto the ground.\n"
         "It howls in mortal agony.\n"
         "The quarrel is buried to the fletching.\n"},
        {" pierces both eyes simultaneously, boiling the brain within.\n"
         "Blood gushes from the ruined wound.\n"
         "It thrashes blindly, barely alive.\n"
         "Its strength is all but gone.\n"},
        {" strikes dead-center, detonating the beast in a blinding plasma fireball.\n"
         "Flesh and bone scatter in burning chunks across the battlefield area.\n"
         "Only charred bones and glowing embers remain where it once stood.\n"
         "The quarrel vaporises in the intense explosion of demonic energy.\n"},
    }},
    {{
        {" severs the foreleg clean at the joint, the stump searing shut.\n"
         "Blood erupts in steaming arcs, soaking the coarse fur.\n"
         "It roars and lunges forward.\n"
         "The quarrel trembles with every furious breath.\n"},
        {" carves a deep trench across the back, blood flash-boiling.\n"
         "Blood spatters the ground with every step.\n"
         "The beast roars in pain, limping heavily now.\n"
         "Blood drips heavily from the shaft.\n"},
        {" shatters ribs completely, the quarrel leaving glowing bone.\n"
         "Bright blood foams from the wound and its snarling maw.\n"
         "It staggers, pain contorting its features.\n"
         "The quarrel protrudes proudly from its chest.\n"},
        {" bursts organs outward in steaming ropes, flash-cooked in vapor.\n"
         "Blood and bile flood the ground beneath.\n"
         "The beast collapses to its knees with a thud.\n"
         "Its strength ebbs rapidly.\n"},
        {" flash-boils brain matter through the eye, the skull boiling.\n"
         "The socket bursts in a spray of blood and bone.\n"
         "The beast drops dead instantly.\n"
         "The quarrel stands embedded in the ruined skull.\n"},
        {" erupts the beast in a massive plasma explosion from the fatal hit.\n"
         "Flesh scatters in burning chunks across the area.\n"
         "Only charred bones and glowing embers remain.\n"
         "The quarrel is lost in the demonic blast.\n"},
    }},
    {{
        {" carves a canyon through the chest, searing hide and muscle.\n"
         "Blood wells around the quivering shaft.\n"
         "The beast snarls ferociously, shaking its massive frame.\n"
         "Fresh blood wells around the wound.\n"},
        {" punches a fist-sized hole clean through the side, flesh boiling.\n"
         "Flesh splits open as blood pours down the side in thick streams.\n"
         "It snarls, still dangerously aggressive.\n"
         "The quarrel stays lodged firmly in the wound.\n"},
        {" vaporises half the muzzle in a blinding flash, bone glowing.\n"
         "Blood bubbles with every desperate breath.\n"
         "It wheezes horribly, coughing up blood.\n"
         "Each gasp brings fresh agony.\n"},
        {" flash-cooks organs in the gut, entrails bursting in vapor.\n"
         "Steaming entrails spill outward onto the ground.\n"
         "It howls in mortal agony.\n"
         "The quarrel is buried to the fletching.\n"},
        {" flash-boils brain matter through the skull, bone glowing white.\n"
         "Blood gushes from the ruined wound.\n"
         "The beast drops dead instantly.\n"
         "Its strength is all but gone.\n"},
        {" detonates the beast in a massive plasma blast, flesh vaporising.\n"
         "Flesh scatters in burning chunks across the ground.\n"
         "It lies slain.\n"
         "The quarrel protrudes from the still body.\n"},
    }},
    {{
        {" embeds in the haunch with a heavy thud, burying in thick muscle.\n"
         "Blood erupts in steaming arcs, soaking the coarse fur.\n"
         "It roars and lunges forward.\n"
         "The quarrel trembles with every furious breath.\n"},
        {" punches deep into the flank, tearing a trench through the hide.\n"
         "Blood spatters the ground with every step.\n"
         "The beast roars in pain, limping heavily now.\n"
         "Blood drips heavily from the shaft.\n"},
        {" embeds between shoulder blades, ripping flesh with a wet crunch.\n"
         "Bright blood foams from the wound and its snarling maw.\n"
         "It staggers, pain contorting its features.\n"
         "The quarrel protrudes proudly from its chest.\n"},
        {" drives through chest cavity, rupturing organs in a wet burst.\n"
         "Blood and bile flood the ground beneath.\n"
         "The beast collapses to its knees with a thud.\n"
         "Its strength ebbs rapidly.\n"},
        {" pierces thick neck, the quarrel burying itself in the wound.\n"
         "The socket bursts in a spray of blood and bone.\n"
         "It thrashes blindly, barely alive.\n"
         "The quarrel stands embedded in the ruined skull.\n"},
        {" strikes skull dead-centre, ending its life in one strike.\n"
         "The beast falls forward into its own spreading pool.\n"
         "Only charred bones remain.\n"
         "The fight is ended.\n"},
    }},
    {{
        {" grazes side hide, embedding shallowly with tip just breaking outer layer.\n"
         "Blood wells around quivering shaft.\n"
         "Beast snarls ferociously, shaking massive frame.\n"
         "Fresh blood wells around wound.\n"},
        {" bites deeply into hind leg, quarrel tearing trench through hide.\n"
         "Flesh splits open blood pours down side thick streams.\n"
         "It snarls, still dangerously aggressive.\n"
         "Quarrel stays lodged firmly wound.\n"},
        {" lodges firmly between ribs, quarrel ripping flesh wet crunch.\n"
         "Blood bubbles every desperate breath.\n"
         "It wheezes horribly, coughing up blood.\n"
         "Each gasp brings fresh agony.\n"},
        {" punches deep into abdominal organs causing bleeding, gut burst.\n"
         "Steaming entrails spill outward onto ground.\n"
         "It howls mortal agony.\n"
         "Quarrel is buried to fletching.\n"},
        {" finds vulnerable throat, quarrel burying itself deep wound.\n"
         "Blood gushes ruined wound.\n"
         "It sways, death closing fast.\n"
         "Strength is all but gone.\n"},
        {" crushes heart completely, quarrel ending life one strike.\n"
         "Flesh scatters burning chunks across ground.\n"
         "It lies slain.\n"
         "Quarrel protrudes still body.\n"},
    }},
    {{
        {" scratches lightly across ear, quarrel burying deep thick muscle.\n"
         "Blood erupts steaming arcs, soaking coarse fur.\n"
         "It roars lunges forward.\n"
         "Quarrel trembles every furious breath.\n"},
        {" cuts noticeable gash across shoulder muscle, hide torn open.\n"
         "Blood spatters ground every step.\n"
         "Beast roars pain, limping heavily now.\n"
         "Blood drips heavily shaft.\n"},
        {" severs important tendons in foreleg, quarrel ripping flesh.\n"
         "Bright blood foams wound snarling maw.\n"
         "It staggers, pain contorting features.\n"
         "Quarrel protrudes proudly chest.\n"},
        {" shatters bone completely in shoulder joint, shaft grinding bone.\n"
         "Blood bile flood ground beneath.\n"
         "Beast collapses to knees thud.\n"
         "Strength ebbs rapidly.\n"},
        {" pierces directly into one eye, quarrel burying deep in skull.\n"
         "Socket bursts spray blood bone.\n"
         "It thrashes blindly, barely alive.\n"
         "Quarrel stands embedded ruined skull.\n"},
        {" crushes skull utterly, quarrel ending life one strike.\n"
         "Beast falls forward own spreading pool.\n"
         "Only charred bones remain.\n"
         "Fight is ended.\n"},
    }},
}};

}  // namespace

// A constexpr variable at namespace scope has internal linkage by default, so extern is spelled
// out to let other source files refer to this one object, while the initialiser makes this line
// its definition. The grid stays private to the file through the unnamed namespace, which is why
// the sibling tables can also call theirs cells without a clash. Being constexpr, the table is
// built by the compiler, so record_of must be usable at compile time and no start-up order between
// source files can expose a half-built table.
extern constexpr NarrationTable manimal_quarrel{"quarrel_attack_messages_manimals", Attack::quarrel,
                                                record_of(CreatureFamily::manimal), VariantStore::hit_message_variant,
                                                cells};
// Runs catalogued during compilation, so a table it rejects stops the build here and costs nothing
// at run time. It has to stay below the definition, because a constexpr variable can be used in a
// constant expression only once its initialiser has been seen.
static_assert(catalogued(manimal_quarrel));
