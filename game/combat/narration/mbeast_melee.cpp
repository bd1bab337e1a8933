// The narration of melee blows against the monstrous beasts: 9 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the text for a melee blow that lands on a beast and ties it to the beasts' health
// record in one constant table. When such a table is narrated, a roll chooses one variant, the
// choice is kept in the store the table names, and the creature's current share of its maximum
// health chooses one of the six cells. The pieces of that cell are then printed in order. The band
// is read from the health as it stands at that moment, so the damage has to be taken off before
// the narration for the blow to be told at its true weight.
constexpr std::array<Variant, 9> cells{{
    {{
      {" across its flank, your blade carves deep into thick hide, parting muscle in a \n", "gash, dark ichor sprays wildly, the beast roars thunderously, shaking the ground with primal fury\n", "glowing eyes blaze hatred as snapping jaws promise brutal vengeance upon you.\n"},
      {" into the shoulder, steel grinds bone as sinew tears with a sickening wet rip,  \n", "in pain the creature snarls savagely, jaws snapping inches from your face in blind pain-mad rage\n", "blazing eyes lock onto you, burning with the promise of ferocious counterattack.\n"},
      {" across its broad chest, armoured scales or plates crack like thunder,\n", "vivid blood or luminous fluid fountains from the gaping wound in a spectacular crimson arc\n", "the beast bellows deafeningly and staggers sideways under the brutal weight of your strike.\n"},
      {" deep into its side, your weapon plunges hilt-deep, tearing organs, with blood\n", "splashing the beast howls in raw agony, clawing desperately at spilling entrails or glowing innards\n", "coils tumble grotesquely onto the ground while its body shudders with pained heaving breaths.\n"},
      {" across its snarling face, an eye ruptures in a wet burst of jelly and blood streaming down its \n", "maw the creature thrashes blindly, shrieking hoarsely and snapping at empty air in unbearable torment\n", "pain consumes its senses completely, leaving it staggering and open to your next lethal blow.\n"},
      {" straight through the heart, your weapon ends its monstrous life in one fatal blow,\n", "a final earth-shaking roar erupts as the beast collapses in a thunderous heap of twitching limbs\n", "its massive form lies utterly still, the air thick with the scent of hard-won victory and death.\n"},
    }},
    {{
      {" on a powerful foreleg, your strike cracks armoured scales or plates, splitting flesh in a \n", "gash, dark ichor spatters the ground, the creature bellows with rage\n", "burning eyes lock on you, fangs bared in promise of savage retribution.\n"},
      {" across the neck, your blade sinks deep, splitting sinew and hide in a brutal \n", "wound, dark ichor pours down its side, the beast snaps wildly at the air\n", "blazing eyes fix on you, burning with the promise of ferocious vengeance.\n"},
      {" across its back, wings or tendrils tear as your blade rips a deep \n", "gash, fluid gushes from the wound, it plummets awkwardly if airborne\n", "the beast staggers sideways, yet its eyes still burn with murderous intent.\n"},
      {" deep into its gut, your blade sinks to the hilt, ripping through vital \n", "organs, blood or ichor gushes over your hands, the creature shrieks in torment\n", "its body shudders with heaving breaths, but its claws still reach for you.\n"},
      {" across its skull, your strike caves in bone, blood or luminous fluid \n", "streams down its ruined face, the beast staggers and moans in torment\n", "it sways on failing legs, barely alive and open to your killing stroke.\n"},
      {" straight through the throat, your blade tears through the throat and stills the \n", "roar, its massive form shudders and collapses in a heap of twitching limbs\n", "the battlefield falls silent, the victory yours at last.\n"},
    }},
    {{
      {" across its haunches, your weapon slices through thick hide, leaving a ragged \n", "cut, blood wells through fur and scales, the beast roars and rears back\n", "it circles you, claws raking the ground as it readies a brutal counterattack.\n"},
      {" into the ribs, your strike shatters bone beneath the hide with a sickening \n", "crunch, blood or luminous fluid streams from the wound, it shrieks in rage\n", "it lowers its head and charges, wounded but deadlier than ever.\n"},
      {" across its wings, your strike splits hide and muscle in a gaping \n", "rent, blood pours in sheets over its hide, the creature roars in agony\n", "it stumbles but recovers, jaws dripping as it readies another lunge.\n"},
      {" deep into its chest, the strike buries steel in its innards, a torrent of \n", "dark blood spills, the beast screams and thrashes in its own gore\n", "it sinks low, trembling, yet its gaze never leaves you.\n"},
      {" across its eye, the strike tears flesh from bone, blood streaming down its \n", "maw, the creature reels and thrashes in unbearable pain\n", "barely standing, it reels before you, open to your killing stroke.\n"},
      {", your final blow lands true; the beast collapses lifeless before it touches \n", "the ground a last shudder runs through its frame then silence claims the battlefield\n", "victory hangs heavy in the air, earned through blood and unrelenting steel.\n"},
    }},
    {{
      {" on its snout or maw, your blade bites through fur and hide, opening a long \n", "wound, blood or luminous fluid spills over its hide, the beast snarls and lashes its tail\n", "its glowing eyes narrow with hatred as it gathers itself to strike back.\n"},
      {" across its face, steel grinds bone as muscle parts with a wet tearing \n", "rip, blood sprays across the ground, the creature howls in pain-mad fury\n", "snapping jaws and lashing claws promise you a savage reply.\n"},
      {" across its flank, your weapon carves through scales or plates, tearing a \n", "wound, blood fountains in a crimson arc, the beast bellows deafeningly\n", "it sways under the weight of your strike, snarling through bloodied fangs.\n"},
      {" deep into its side, your weapon plunges deep, tearing organs as blood or \n", "glowing fluid spills, the beast howls in raw agony, clawing at spilling entrails\n", "each breath rattles wetly as it drags itself toward you in fury.\n"},
      {" across its skull, your blade splits bone and an eye bursts in a \n", "spray, the creature shrieks hoarsely, snapping blindly at empty air\n", "its strength fails, leaving it staggering and open to your killing stroke.\n"},
      {", the beast falls lifeless, a broken heap upon the bloodied ground\n", "its last breath rattles from its broken body and then the creature lies still\n", "the battlefield falls silent, the victory yours at last.\n"},
    }},
    {{
      {" across a massive leg, your strike cracks armoured scales or plates, splitting flesh in a \n", "gash, dark ichor spatters the ground, the creature bellows with rage\n", "burning eyes lock on you, fangs bared in promise of savage retribution.\n"},
      {" into the neck, your blade sinks deep, splitting sinew and hide in a brutal \n", "wound, dark ichor pours down its side, the beast snaps wildly at the air\n", "blazing eyes fix on you, burning with the promise of ferocious vengeance.\n"},
      {" across its ribs, wings or tendrils tear as your blade rips a deep \n", "gash, fluid gushes from the wound, it plummets awkwardly if airborne\n", "the beast staggers sideways, yet its eyes still burn with murderous intent.\n"},
      {" deep into its gut, your weapon plunges deep, tearing organs as blood or \n", "organs, blood or ichor gushes over your hands, the creature shrieks in torment\n", "each breath rattles wetly as it drags itself toward you in fury.\n"},
      {" across its face, your strike caves in bone, blood or luminous fluid \n", "streams down its ruined face, the beast staggers and moans in torment\n", "it sways on failing legs, barely alive and open to your killing stroke.\n"},
      {", your strike lands true and the creature crashes down, its roar cut short in a \n", "choking gurgle as blood pours from its maw and its eyes dim forever\n", "silence settles over the blood-soaked ground, the beast vanquished by your hand.\n"},
    }},
    {{
      {" on a clawed paw, your weapon slices through thick hide, leaving a ragged \n", "cut, blood wells through fur and scales, the beast roars and rears back\n", "it circles you, claws raking the ground as it readies a brutal counterattack.\n"},
      {" into the back, your strike shatters bone beneath the hide with a sickening \n", "crunch, blood or luminous fluid streams from the wound, it shrieks in rage\n", "it lowers its head and charges, wounded but deadlier than ever.\n"},
      {" across its chest, your strike splits hide and muscle in a gaping \n", "rent, blood pours in sheets over its hide, the creature roars in agony\n", "it stumbles but recovers, jaws dripping as it readies another lunge.\n"},
      {" deep into its chest, your blade sinks to the hilt, ripping through vital \n", "dark blood spills, the beast screams and thrashes in its own gore\n", "its body shudders with heaving breaths, but its claws still reach for you.\n"},
      {" across its eye, the strike tears flesh from bone, blood streaming down its \n", "streams down its ruined face, the beast staggers and moans in torment\n", "it sways on failing legs, barely alive and open to your killing stroke.\n"},
      {", with a final shudder the beast sinks to the earth, its great heart \n", "stilled at last as a final tremor runs through its massive frame\n", "the air hangs heavy with the scent of blood and your hard-won victory.\n"},
    }},
    {{
      {" across its back, your blade bites through fur and hide, opening a long \n", "wound, blood or luminous fluid spills over its hide, the beast snarls and lashes its tail\n", "its glowing eyes narrow with hatred as it gathers itself to strike back.\n"},
      {" into the shoulder, steel grinds bone as muscle parts with a wet tearing \n", "rip, blood sprays across the ground, the creature howls in pain-mad fury\n", "snapping jaws and lashing claws promise you a savage reply.\n"},
      {" across its wings, your weapon carves through scales or plates, tearing a \n", "wound, blood fountains in a crimson arc, the beast bellows deafeningly\n", "it sways under the weight of your strike, snarling through bloodied fangs.\n"},
      {" deep into its side, the strike buries steel in its innards, a torrent of \n", "glowing fluid spills, the beast howls in raw agony, clawing at spilling entrails\n", "it sinks low, trembling, yet its gaze never leaves you.\n"},
      {" across its skull, your blade splits bone and an eye bursts in a \n", "maw, the creature reels and thrashes in unbearable pain\n", "barely standing, it reels before you, open to your killing stroke.\n"},
      {", your blade finds its mark and the monster topples, limbs thrashing one last \n", "time before silence claims it and the dust settles around its bulk\n", "the battlefield falls silent, the victory yours at last.\n"},
    }},
    {{
      {" on a massive horn, your strike cracks armoured scales or plates, splitting flesh in a \n", "gash, dark ichor spatters the ground, the creature bellows with rage\n", "burning eyes lock on you, fangs bared in promise of savage retribution.\n"},
      {" across its face, your blade sinks deep, splitting sinew and hide in a brutal \n", "wound, dark ichor pours down its side, the beast snaps wildly at the air\n", "blazing eyes fix on you, burning with the promise of ferocious vengeance.\n"},
      {" across its back, your strike splits hide and muscle in a gaping \n", "wound, blood fountains in a crimson arc, the beast bellows deafeningly\n", "the beast staggers sideways, yet its eyes still burn with murderous intent.\n"},
      {" deep into its gut, the strike buries steel in its innards, a torrent of \n", "glowing fluid spills, the beast howls in raw agony, clawing at spilling entrails\n", "each breath rattles wetly as it drags itself toward you in fury.\n"},
      {" across its face, your strike caves in bone, blood or luminous fluid \n", "spray, the creature shrieks hoarsely, snapping blindly at empty air\n", "its strength fails, leaving it staggering and open to your killing stroke.\n"},
      {", the beast falls lifeless, a broken heap upon the bloodied ground\n", "its last breath rattles from its broken body and then the creature lies still\n", "silence settles over the blood-soaked ground, the beast vanquished by your hand.\n"},
    }},
    {{
      {" across its powerful tail, your weapon slices through thick hide, leaving a ragged \n", "cut, blood wells through fur and scales, the beast roars and rears back\n", "it circles you, claws raking the ground as it readies a brutal counterattack.\n"},
      {" into the ribs, your strike shatters bone beneath the hide with a sickening \n", "wound, dark ichor pours down its side, the beast snaps wildly at the air\n", "snapping jaws and lashing claws promise you a savage reply.\n"},
      {" across its flank, your strike splits hide and muscle in a gaping \n", "rent, blood pours in sheets over its hide, the creature roars in agony\n", "it stumbles but recovers, jaws dripping as it readies another lunge.\n"},
      {" deep into its chest, your weapon plunges deep, tearing organs as blood or \n", "organs, blood or ichor gushes over your hands, the creature shrieks in torment\n", "its body shudders with heaving breaths, but its claws still reach for you.\n"},
      {" across its eye, your blade splits bone and an eye bursts in a \n", "maw, the creature reels and thrashes in unbearable pain\n", "barely standing, it reels before you, open to your killing stroke.\n"},
      {", your strike lands true and the creature crashes down, its roar cut short in a \n", "choking gurgle as blood pours from its maw and its eyes dim forever\n", "the air hangs heavy with the scent of blood and your hard-won victory.\n"},
    }},
}};

}  // namespace

// A constexpr variable at namespace scope has internal linkage by default; extern makes this one
// visible to other source files, while the cells stay private and are reached through the table.
// The chosen variant is kept in hit_variant_roll, whereas the beasts' quarrel, shadow and wind
// tables keep theirs in hit_message_variant, so a melee draw leaves the variant last kept for
// those three in place. The record is that of the beast family, and its health and maximum decide
// the band. The count of nine in the cell array has to follow the rows: std::array rejects extra
// rows but fills absent ones with empty values.
extern constexpr NarrationTable mbeast_melee{"mbeast_2_fight_attack_mode1_a", Attack::melee, record_of(CreatureFamily::mbeast),
                                   VariantStore::hit_variant_roll, cells};
// The compiler evaluates this, so the build stops if catalogued() does not hold for the table. It
// also obliges the table and what it is built from to remain constant expressions: text made at
// run time could not be used in a cell. The assertion covers this one table, which is why each
// table of the beasts carries its own.
static_assert(catalogued(mbeast_melee));
