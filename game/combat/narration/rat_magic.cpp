// The rats' magic hit texts of the four schools: eight variants by six health bands, three lines each.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Tells how fire, wind, holy or shadow magic hurts a rat, from a light touch at band index 0 to
// its death at index 5. Each cell opens with a comma, because it continues a sentence already
// begun, then gives wound, aftermath and reaction. The four arrays share one frame: row 4 names
// snout, paws, side, legs and head in each school before the fatal band, and the other rows also
// keep their own sequence across schools. Each array is bound to a rat table, asserted at build
// time and passed to narrate by its school's routine, so a change to the frame concerns all four.
constexpr std::array<Variant, 8> rat_fire_magic_cells{{
    {{
        {", flames graze the rat's flank, singeing its fur with a sharp hiss.\nA patch of fur blackens, the acrid stench rising faintly.\nThe rat squeals, skittering back from the sudden heat.\n"},
        {", flames sear the rat's back, the heat scorching its matted fur.\nBurns blister, oozing as the stench of charred flesh grows.\nThe rat writhes, shrieking in pained, frantic distress.\n"},
        {", flames engulf the rat's side, the blaze charring its thin hide.\nFlesh smokes, the pain twisting its body in agony.\nThe rat staggers, squealing as it fights to stay upright.\n"},
        {", flames consume the rat's legs, the fire eating into its flesh.\nCharred skin cracks, agony crippling its feeble limbs.\nThe rat collapses, twitching in desperate, burning shock.\n"},
        {", flames ravage the rat's body, the inferno scorching its core.\nFlesh chars black, each squeal a tormented cry of pain.\nThe rat twitches, teetering on the edge of death's ash.\n"},
        {", flames devour the rat wholly, its body crumbling to cinders.\nAsh scatters, the stench of incineration thick in the air.\nThe rat falls, a charred husk claimed by death's blaze.\n"},
    }},
    {{
        {", embers burn the rat's tail, scorching the fur with a crackle.\nSmoke curls up, the reek of burnt fur spreading.\nThe rat squeaks, leaping away from the searing flames.\n"},
        {", embers sear the rat's head, the flames blistering its thin hide.\nBlisters swell, the acrid reek thick in the air.\nThe rat shrieks, thrashing its burnt limb in pain.\n"},
        {", embers blast the rat's chest, the fire blackening its thin hide.\nSkin blackens, the heat wracking its scrawny body.\nThe rat stumbles, squealing in fiery desperation.\n"},
        {", embers engulf the rat's flank, the flames gnawing its frail limbs.\nFlesh blackens, the burns crippling its legs.\nThe rat collapses, smoke rising from its scrawny body.\n"},
        {", embers consume the rat's back, charring its scrawny frame black.\nSkin smokes, each squeal a cry of searing torment.\nThe rat twitches, teetering on the edge of death's ash.\n"},
        {", embers reduce the rat to ash, its body crumbling to charred ash.\nCinders fall, the reek of burnt flesh heavy in the air.\nThe rat vanishes, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", a blaze singes the rat's fur, blackening the fur with smoke.\nA small blister rises, hot and angry on the skin.\nThe rat squeals, skittering back from the sudden heat.\n"},
        {", a blaze sears the rat's legs, the fire charring the matted fur.\nSkin chars, thin smoke rising from the wound.\nThe rat writhes, squealing in pained, frantic distress.\n"},
        {", a blaze engulfs the rat's head, the heat searing its tiny frame.\nCharred flesh cracks, smoke pouring from it.\nThe rat staggers, squealing as it fights to stay upright.\n"},
        {", a blaze consumes the rat's chest, charring its feeble sinews.\nSkin peels away, the pain crushing its strength.\nThe rat collapses, twitching in desperate, burning shock.\n"},
        {", a blaze ravages the rat's side, the blaze charring it to the bone.\nFlesh blackens, each squeal a wail of burning agony.\nThe rat writhes, clinging to life in a haze of smoke.\n"},
        {", a blaze devours the rat wholly, its form collapsing into embers.\nAshes scatter, smoke drifting over the remains.\nThe rat falls, a blackened husk claimed by the flames.\n"},
    }},
    {{
        {", a heat wave singes the rat's belly, leaving a smoking scorch mark.\nEmbers flicker, the smell of singed fur sharp.\nThe rat squeaks, swatting its smoking fur in distress.\n"},
        {", a heat wave sears the rat's ears, the heat cracking its thin hide.\nThe burn weeps, the smell of scorched flesh rising.\nThe rat shrieks, clawing at the smoking wound.\n"},
        {", a heat wave engulfs the rat's flank, the blaze cooking its hide.\nThe burn spreads, smoke curling in the air.\nThe rat stumbles, squealing as it fights to stay upright.\n"},
        {", a heat wave consumes the rat's back, the fire melting its hide.\nBlisters burst, the searing agony draining its will.\nThe rat collapses, squealing in burning despair.\n"},
        {", a heat wave ravages the rat's chest, searing its foul core.\nEmbers smolder, each squeal a cry of fiery anguish.\nThe rat twitches, teetering on death's ashen edge.\n"},
        {", a heat wave devours the rat wholly, its body burning away to ash.\nEmbers die, the stench of ash thick in the air.\nThe rat vanishes, a charred husk claimed by death's blaze.\n"},
    }},
    {{
        {", a searing burst grazes the rat's snout, singeing its whiskers.\nA patch blackens, the acrid stench rising faintly.\nThe rat squeals, leaping away from the sudden flames.\n"},
        {", a searing burst burns the rat's paws, scorching its thin hide.\nBurns blister, oozing as the stench of charred flesh grows.\nThe rat shrieks, thrashing its burnt limb in pain.\n"},
        {", a searing burst engulfs the rat's side, blackening its thin hide.\nFlesh smokes, the pain twisting its body in agony.\nThe rat staggers, squealing in fiery desperation.\n"},
        {", a searing burst consumes the rat's legs, eating into its flesh.\nCharred skin cracks, agony crippling its feeble limbs.\nThe rat collapses, smoke rising from its scrawny body.\n"},
        {", a searing burst ravages the rat's head, scorching it to the core.\nFlesh chars black, each squeal a tormented cry of pain.\nThe rat twitches, teetering on the edge of death's ash.\n"},
        {", a searing burst devours the rat wholly, its body burnt to cinders.\nAsh scatters, the stench of incineration thick in the air.\nThe rat falls, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", a spark shower singes the rat's fur, scorching it with a crackle.\nSmoke curls up, the reek of burnt fur spreading.\nThe rat squeaks, skittering back from the sudden heat.\n"},
        {", a spark shower sears the rat's belly, blistering its thin hide.\nBlisters swell, the acrid reek thick in the air.\nThe rat writhes, squealing in pained, frantic distress.\n"},
        {", a spark shower engulfs the rat's chest, blackening its thin hide.\nSkin blackens, the heat wracking its scrawny body.\nThe rat stumbles, reeling from the searing heat.\n"},
        {", a spark shower consumes the rat's flank, melting its thin hide.\nFlesh blackens, the burns crippling its legs.\nThe rat collapses, twitching in desperate, burning shock.\n"},
        {", a spark shower ravages the rat's back, charring it to the bone.\nSkin smokes, each squeal a cry of searing torment.\nThe rat writhes, clinging to life in a haze of smoke.\n"},
        {", a spark shower devours the rat wholly, its body crumbling to ash.\nCinders fall, the reek of burnt flesh heavy in the air.\nThe rat vanishes, a blackened husk claimed by the flames.\n"},
    }},
    {{
        {", a fiery glow grazes the rat's ears, singeing the fur with a hiss.\nA small blister rises, hot and angry on the skin.\nThe rat squeals, swatting its smoking fur in distress.\n"},
        {", a fiery glow sears the rat's snout, charring the matted fur.\nSkin chars, thin smoke rising from the blistered wound.\nThe rat shrieks, clawing at the smoking wound.\n"},
        {", a fiery glow engulfs the rat's legs, searing its tiny frame.\nCharred flesh cracks, smoke pouring from it.\nThe rat staggers, squealing as it fights to stay upright.\n"},
        {", a fiery glow consumes the rat's side, charring its feeble sinews.\nSkin peels away, the pain crushing its strength.\nThe rat collapses, squealing in burning despair.\n"},
        {", a fiery glow ravages the rat's chest, charring it to the bone.\nFlesh blackens, each squeal a wail of burning agony.\nThe rat twitches, teetering on death's ashen edge.\n"},
        {", a fiery glow devours the rat wholly, its form falling to embers.\nAshes scatter, smoke drifting over the remains.\nThe rat falls, a charred husk claimed by death's blaze.\n"},
    }},
    {{
        {", a flame surge grazes the rat's paws, blackening the fur in smoke.\nEmbers flicker, the smell of singed fur sharp.\nThe rat squeaks, skittering back from the sudden heat.\n"},
        {", a flame surge sears the rat's flank, cracking its thin hide.\nThe burn weeps, the smell of scorched flesh rising.\nThe rat shrieks, thrashing its burnt limb in pain.\n"},
        {", a flame surge engulfs the rat's back, cooking its thin hide.\nThe burn spreads, acrid smoke curling into the air.\nThe rat stumbles, squealing in fiery desperation.\n"},
        {", a flame surge consumes the rat's head, melting its thin hide.\nBlisters burst, the agony draining its feeble will.\nThe rat collapses, smoke rising from its scrawny body.\n"},
        {", a flame surge ravages the rat's belly, searing its foul core.\nEmbers smolder, each squeal a cry of fiery anguish.\nThe rat twitches, teetering on the edge of death's ash.\n"},
        {", a flame surge devours the rat wholly, its body burning to ash.\nEmbers die, the stench of ash thick in the air.\nThe rat vanishes, a smoldering husk claimed by death.\n"},
    }},
}};

// Strength comes from the band and not from the kind of wind a row names: the zephyr of row 6
// nicks the rat's ears at band 0 and smashes the rat to bits at band 5. Verbs shift in row 1,
// where a blast slams at band 2 and crushes at band 3, while in the other rows slams stands at
// band 3 and crushes at the fatal band. Middle lines mostly recur four rows down: rows 0 and 4
// share all six, but rows 2 and 6 tell different wounds at band 2, and rows 3 and 7 at band 1.
constexpr std::array<Variant, 8> rat_wind_magic_cells{{
    {{
        {", a gust grazes the rat's flank, ruffling its fur with a sharp howl.\nA faint cut bleeds, the whistling wind stinging softly.\nThe rat squeals, skittering back from the sudden force.\n"},
        {", a gust slashes the rat's back, the wind slicing its matted fur.\nBlood seeps, the sting of air cuts sharp and relentless.\nThe rat writhes, shrieking in pained, frantic distress.\n"},
        {", a gust batters the rat's side, the force bruising its thin hide.\nFur tears, pain twisting its body in violent spasms.\nThe rat staggers, squealing as it fights to stand.\n"},
        {", a gust slams the rat's legs, the wind crushing its frail limbs.\nBones creak, agony crippling its twitching, feeble form.\nThe rat collapses, writhing in desperate, sharp pain.\n"},
        {", a gust ravages the rat's body, the gale shattering its frail core.\nBlood sprays, each squeal a tormented cry of anguish.\nThe rat twitches, teetering on the edge of death's storm.\n"},
        {", a gust crushes the rat wholly, its body broken by the tempest.\nFur scatters, the howl of wind thick with its demise.\nThe rat falls, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a blast nicks the rat's tail, tearing the matted fur with a howl.\nA thin welt rises, the gust stinging sharply.\nThe rat squeaks, skittering back from the sudden force.\n"},
        {", a blast cuts the rat's head, the gale cutting its thin hide open.\nA gash opens, the wind tearing at the wound.\nThe rat shrieks, squealing in pained, frantic distress.\n"},
        {", a blast slams the rat's chest, the gale pounding its tiny frame.\nWelts rise, the blows wracking its scrawny body.\nThe rat stumbles, squealing in wind-swept despair.\n"},
        {", a blast crushes the rat's flank, the gale bending its sinews.\nBones crack, the pain crushing its feeble strength.\nThe rat collapses, its scrawny body battered flat.\n"},
        {", a blast ravages the rat's back, the storm breaking its frame.\nBones snap, each squeal a cry of wind-torn agony.\nThe rat twitches, teetering on the edge of death's storm.\n"},
        {", a blast smashes the rat to bits, its body broken by the storm.\nBones scatter, the storm howling over the remains.\nThe rat vanishes, a broken husk claimed by death.\n"},
    }},
    {{
        {", a gale ruffles the rat's fur, nicking its hide with a keen edge.\nA small gash opens, the wind biting softly.\nThe rat squeals, skittering back from the sudden force.\n"},
        {", a gale slashes the rat's legs, the air tearing the matted fur.\nBlood flows, the howling gale whipping it away.\nThe rat writhes, squealing in pained, frantic distress.\n"},
        {", a gale batters the rat's head, the wind welting its thin hide.\nFur tears, pain twisting its body in violent spasms.\nThe rat staggers, reeling from the pounding gale.\n"},
        {", a gale slams the rat's chest, the force cracking its feeble limbs.\nJoints buckle, the storm grinding them down.\nThe rat collapses, writhing in desperate, sharp pain.\n"},
        {", a gale ravages the rat's side, the wind cracking its bones.\nBlood flies, each squeal a wail of stormy torment.\nThe rat writhes, clinging to life in the howling wind.\n"},
        {", a gale crushes the rat wholly, its form torn apart by the gale.\nDust swirls, the gale roaring with its end.\nThe rat falls, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a surge nicks the rat's belly, whipping the fur with a howl.\nA scratch bleeds, the howl of the air fading away.\nThe rat squeaks, swatting its battered fur in distress.\n"},
        {", a surge cuts the rat's ears, the blast gashing its thin hide.\nBlood seeps, the sting of air cuts sharp and relentless.\nThe rat shrieks, clutching at the bleeding wound.\n"},
        {", a surge batters the rat's flank, the blast pounding its frame.\nSkin splits, the howling wind hammering the wound.\nThe rat stumbles, squealing as it fights to stand.\n"},
        {", a surge slams the rat's back, the blast wrenching its joints.\nBones creak, agony crippling its twitching, feeble form.\nThe rat collapses, squealing in desperate pain.\n"},
        {", a surge ravages the rat's chest, the tempest tearing at its core.\nRibs crack, each squeal a cry of battered pain.\nThe rat twitches, teetering on death's stormy edge.\n"},
        {", a surge crushes the rat wholly, its bones broken by the tempest.\nDebris flies, the tempest howling its death.\nThe rat vanishes, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a squall nicks the rat's snout, ruffling the fur with a howl.\nA faint cut bleeds, the whistling wind stinging softly.\nThe rat squeals, stumbling back from the gust.\n"},
        {", a squall slashes the rat's paws, the wind slicing its thin hide.\nBlood seeps, the sting of air cuts sharp and relentless.\nThe rat shrieks, thrashing its cut limb in pain.\n"},
        {", a squall batters the rat's side, bruising its scrawny frame.\nFur tears, pain twisting its body in violent spasms.\nThe rat staggers, squealing in wind-swept despair.\n"},
        {", a squall slams the rat's legs, the wind crushing its feeble limbs.\nBones creak, agony crippling its twitching, feeble form.\nThe rat collapses, its scrawny body battered flat.\n"},
        {", a squall ravages the rat's head, shattering its frail core.\nBlood sprays, each squeal a tormented cry of anguish.\nThe rat twitches, teetering on the edge of death's storm.\n"},
        {", a squall smashes the rat to bits, its body broken by the tempest.\nFur scatters, the howl of wind thick with its demise.\nThe rat falls, a broken husk claimed by death.\n"},
    }},
    {{
        {", a whirlwind ruffles the rat's fur, whipping it with a sharp howl.\nA thin welt rises, the gust stinging sharply.\nThe rat squeaks, skittering back from the sudden force.\n"},
        {", a whirlwind cuts the rat's belly, slicing its thin hide open.\nA gash opens, the wind tearing at the wound.\nThe rat writhes, squealing in pained, frantic distress.\n"},
        {", a whirlwind batters the rat's chest, pounding its tiny frame.\nWelts rise, the blows wracking its scrawny body.\nThe rat stumbles, reeling from the gale's pounding blows.\n"},
        {", a whirlwind slams the rat's flank, bending its feeble sinews.\nBones crack, the pain crushing its strength.\nThe rat collapses, writhing in desperate, stabbing pain.\n"},
        {", a whirlwind ravages the rat's back, breaking its scrawny frame.\nBones snap, each squeal a cry of wind-torn agony.\nThe rat writhes, clinging to life in the howling wind.\n"},
        {", a whirlwind crushes the rat wholly, its body broken by the storm.\nBones scatter, the storm howling over the remains.\nThe rat vanishes, a shattered husk claimed by the storm.\n"},
    }},
    {{
        {", a zephyr nicks the rat's ears, tearing the fur with a whistle.\nA small gash opens, the wind biting softly.\nThe rat squeals, swatting its battered fur in distress.\n"},
        {", a zephyr slashes the rat's snout, the air tearing the matted fur.\nBlood flows, the howling gale whipping it away.\nThe rat shrieks, clutching at the bleeding wound.\n"},
        {", a zephyr batters the rat's legs, the wind welting its thin hide.\nBruises darken, the gale pounding without rest.\nThe rat staggers, squealing as it fights to stand.\n"},
        {", a zephyr slams the rat's side, the force cracking its frail limbs.\nJoints buckle, the storm grinding them down.\nThe rat collapses, its scrawny body battered flat.\n"},
        {", a zephyr ravages the rat's chest, the wind cracking its bones.\nBlood flies, each squeal a wail of stormy torment.\nThe rat twitches, teetering on death's stormy edge.\n"},
        {", a zephyr smashes the rat to bits, its form torn apart by the gale.\nDust swirls, the gale roaring with its end.\nThe rat falls, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a vortex nicks the rat's paws, cutting its hide with a keen edge.\nA scratch bleeds, the howl of the air fading away.\nThe rat squeaks, stumbling back from the gust.\n"},
        {", a vortex slashes the rat's flank, the blast gashing its thin hide.\nThe cut widens, the howling air stinging.\nThe rat shrieks, squealing in pained, frantic distress.\n"},
        {", a vortex batters the rat's back, bruising its tiny frame.\nSkin splits, the wind hammering at the raw, open wound.\nThe rat stumbles, squealing in wind-swept despair.\n"},
        {", a vortex slams the rat's head, the blast wrenching its joints.\nBones creak, agony crippling its twitching, feeble form.\nThe rat collapses, its scrawny body battered flat.\n"},
        {", a vortex ravages the rat's belly, the tempest tearing at its core.\nRibs crack, each squeal a cry of battered pain.\nThe rat twitches, teetering on the edge of death's storm.\n"},
        {", a vortex crushes the rat wholly, its bones snapped by the tempest.\nDebris flies, the tempest howling out its death.\nThe rat vanishes, a broken husk claimed by death.\n"},
    }},
}};

// Row and band can be read off the opening words here. From band 1 to band 5 each row uses sears,
// strikes, blasts, ravages and purges in that order, and only band 0 varies between grazes, nicks
// and singes. A line such as "a flare blasts the rat's side" is thus row 6, band 3. In the fatal
// band the husk rotates through seared, ashen and burnt every three rows, while falls and vanishes
// alternate every two, so rows 0 and 6 end on the same third line. Keep new wording within this
// scheme if lines are to stay easy to trace.
constexpr std::array<Variant, 8> rat_holy_magic_cells{{
    {{
        {", a light grazes the rat's flank, singeing the fur with a glow.\nA faint burn reddens, the radiant sting rising softly.\nThe rat squeals, swatting its smoking fur in distress.\n"},
        {", a light sears the rat's back, the glow scorching its thin hide.\nBurns blister, the glow sapping its frail vigor.\nThe rat shrieks, clawing at the softly glowing wound.\n"},
        {", a light strikes the rat's side, the beam burning its frail frame.\nSkin chars, pain twisting its scrawny form in torment.\nThe rat staggers, squealing in radiant despair.\n"},
        {", a light blasts the rat's legs, the glow searing its feeble sinews.\nFlesh scorches, agony crippling its feeble limbs.\nThe rat collapses, twitching in desperate, radiant shock.\n"},
        {", a light ravages the rat's body, the glow purging its foul core.\nSkin chars black, each squeal a cry of radiant anguish.\nThe rat twitches, teetering on the edge of holy ruin.\n"},
        {", a light purges the rat wholly, its form crumbling to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe rat falls, a seared husk claimed by death.\n"},
    }},
    {{
        {", a radiance nicks the rat's tail, warming its fur with soft light.\nA soft glow lingers, the holy light stinging gently.\nThe rat squeaks, shielding itself from the glow.\n"},
        {", a radiance sears the rat's head, the glow blistering its hide.\nSkin reddens, the radiance burning deep within.\nThe rat shrieks, thrashing its seared limb in pain.\n"},
        {", a radiance strikes the rat's chest, searing its tiny frame.\nFlesh blackens, the light wracking its body.\nThe rat stumbles, squealing as it fights to stay upright.\n"},
        {", a radiance blasts the rat's flank, the light burning its limbs.\nSkin peels, the radiance crushing its strength.\nThe rat collapses, its scrawny body seared by light.\n"},
        {", a radiance ravages the rat's back, the light burning its frame.\nFlesh burns, each squeal a cry of holy torment.\nThe rat twitches, teetering on death's light edge.\n"},
        {", a radiance purges the rat wholly, its body burned to ashen dust.\nAsh drifts, the holy light fading slowly around it.\nThe rat vanishes, an ashen husk claimed by the light.\n"},
    }},
    {{
        {", a beam singes the rat's fur, touching its hide with a pale glow.\nA pale mark appears, warm and tender with radiance.\nThe rat squeals, skittering back from the sudden light.\n"},
        {", a beam sears the rat's legs, the light burning the matted fur.\nFlesh smokes, the holy light searing on and on.\nThe rat writhes, squealing in pained, frantic distress.\n"},
        {", a beam strikes the rat's head, the light scorching its thin hide.\nThe burn deepens, the radiance searing the wound.\nThe rat staggers, squealing in radiant despair.\n"},
        {", a beam blasts the rat's chest, the glow scorching its frail limbs.\nThe light burns deep, crippling its legs.\nThe rat collapses, twitching in desperate, radiant shock.\n"},
        {", a beam ravages the rat's side, the radiance searing its core.\nLight pours in, each squeal a wail of divine pain.\nThe rat writhes, clinging to life in a radiant haze.\n"},
        {", a beam purges the rat wholly, its form dissolving in the light.\nDust settles, the radiance lingering in the still air.\nThe rat falls, a burnt husk claimed by sanctity.\n"},
    }},
    {{
        {", a glow nicks the rat's belly, singeing the fur with a glow.\nA small burn shines, the sacred light lingering.\nThe rat squeaks, swatting its smoking fur in distress.\n"},
        {", a glow sears the rat's ears, the beam searing its thin hide.\nBlisters rise, the glow stinging without mercy.\nThe rat shrieks, squealing in pained, frantic distress.\n"},
        {", a glow strikes the rat's flank, the glow charring its tiny frame.\nSkin smokes, the glow burning into flesh.\nThe rat stumbles, squealing as it fights to stay upright.\n"},
        {", a glow blasts the rat's back, the beam blistering its joints.\nFlesh sears, the holy glow draining its will.\nThe rat collapses, twitching in desperate, radiant shock.\n"},
        {", a glow ravages the rat's chest, the beam scorching it to the bone.\nSkin blackens, each squeal a cry of sacred agony.\nThe rat twitches, teetering on the edge of holy ruin.\n"},
        {", a glow purges the rat wholly, its body seared to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe rat vanishes, a seared husk claimed by death.\n"},
    }},
    {{
        {", a shine nicks the rat's snout, singeing the fur with a glow.\nA faint burn reddens, the radiant sting rising softly.\nThe rat squeals, shielding itself from the glow.\n"},
        {", a shine sears the rat's paws, the light scorching its thin hide.\nBurns blister, the glow sapping its frail vigor.\nThe rat shrieks, thrashing its seared limb in pain.\n"},
        {", a shine strikes the rat's side, searing its scrawny frame.\nSkin chars, pain twisting its scrawny form in torment.\nThe rat staggers, squealing as it fights to stay upright.\n"},
        {", a shine blasts the rat's legs, the glow searing its feeble sinews.\nFlesh scorches, agony crippling its feeble limbs.\nThe rat collapses, its scrawny body seared by light.\n"},
        {", a shine ravages the rat's head, the glow purging its foul core.\nSkin chars black, each squeal a cry of radiant anguish.\nThe rat twitches, teetering on death's light edge.\n"},
        {", a shine purges the rat wholly, its form crumbling to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe rat falls, an ashen husk claimed by the light.\n"},
    }},
    {{
        {", a gleam singes the rat's fur, warming it with a soft light.\nA soft glow lingers, the holy light stinging gently.\nThe rat squeaks, skittering back from the sudden light.\n"},
        {", a gleam sears the rat's belly, the glow blistering its thin hide.\nSkin reddens, the radiance burning deep within.\nThe rat writhes, squealing in pained, frantic distress.\n"},
        {", a gleam strikes the rat's chest, the light searing its tiny frame.\nFlesh blackens, the light wracking its body.\nThe rat stumbles, squealing as it fights to stay upright.\n"},
        {", a gleam blasts the rat's flank, the light burning its frail limbs.\nSkin peels, the radiance crushing its strength.\nThe rat collapses, twitching in desperate, radiant shock.\n"},
        {", a gleam ravages the rat's back, the light burning its frail frame.\nFlesh burns, each squeal a cry of holy torment.\nThe rat writhes, clinging to life in a radiant haze.\n"},
        {", a gleam purges the rat wholly, its body burned to ashen dust.\nAsh drifts, the holy light fading slowly around it.\nThe rat vanishes, a burnt husk claimed by sanctity.\n"},
    }},
    {{
        {", a flare nicks the rat's ears, touching them with a pale glow.\nA pale mark appears, warm and tender with radiance.\nThe rat squeals, swatting its smoking fur in distress.\n"},
        {", a flare sears the rat's snout, the light burning the matted fur.\nFlesh smokes, the holy light searing on and on.\nThe rat shrieks, thrashing its seared limb in pain.\n"},
        {", a flare strikes the rat's legs, the glow scorching its thin hide.\nThe burn deepens, bright radiance searing the wound.\nThe rat staggers, squealing in radiant despair.\n"},
        {", a flare blasts the rat's side, scorching its feeble limbs.\nThe light burns deep, crippling its trembling legs.\nThe rat collapses, twitching in desperate, radiant shock.\n"},
        {", a flare ravages the rat's chest, the radiance searing its core.\nLight pours in, each squeal a wail of divine pain.\nThe rat twitches, teetering on the edge of holy ruin.\n"},
        {", a flare purges the rat wholly, its form fading in radiant light.\nDust settles, the pale radiance lingering in the air.\nThe rat falls, a seared husk claimed by death.\n"},
    }},
    {{
        {", a pulse nicks the rat's paws, singeing the fur with a glow.\nA small burn shines, the sacred light lingering.\nThe rat squeaks, skittering back from the sudden light.\n"},
        {", a pulse sears the rat's flank, the beam searing its thin hide.\nBlisters rise, the glow stinging without mercy.\nThe rat shrieks, thrashing its seared limb in pain.\n"},
        {", a pulse strikes the rat's back, the glow charring its tiny frame.\nSkin smokes, the glow burning into flesh.\nThe rat stumbles, squealing as it fights to stay upright.\n"},
        {", a pulse blasts the rat's head, the beam blistering its joints.\nFlesh sears, the holy glow draining its will.\nThe rat collapses, twitching in desperate, radiant shock.\n"},
        {", a pulse ravages the rat's belly, the beam searing it to the bone.\nSkin blackens, each squeal a cry of sacred agony.\nThe rat twitches, teetering on death's light edge.\n"},
        {", a pulse purges the rat wholly, its body seared to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe rat vanishes, an ashen husk claimed by the light.\n"},
    }},
}};

// Two words mislead when searching for a line. Consumes means death in this array, at band 5,
// while in the fire array it mostly marks band 3, which the rat survives. A pulse is the subject
// of row 2 here but also of row 7 in the holy array, and both have a cell starting with "a pulse
// ravages the rat's": the side in shadow, the belly in holy. At band 5 the wording is "consumes
// the rat wholly" except in row 3, which has "consumes the rat to dust". Middle lines pair up four
// rows apart, though rows 2 and 6 differ entirely at band 3.
constexpr std::array<Variant, 8> rat_shadow_magic_cells{{
    {{
        {", a tendril grazes the rat's flank, chilling its fur with gloom.\nA faint shadow clings, the icy chill creeping softly.\nThe rat squeals, skittering back from the sudden chill.\n"},
        {", a tendril lashes the rat's back, the dark draining its thin hide.\nDarkness seeps, the chill sapping its frail vigor.\nThe rat shrieks, clutching at the frozen wound.\n"},
        {", a tendril grips the rat's side, the dark sapping its tiny frame.\nSkin darkens, pain twisting its scrawny form in torment.\nThe rat staggers, squealing in shadowy despair.\n"},
        {", a tendril binds the rat's legs, draining its feeble sinews.\nFlesh withers, agony crippling its feeble limbs.\nThe rat collapses, twitching in desperate, icy shock.\n"},
        {", a tendril ravages the rat's body, corrupting its foul core.\nSkin fades, each squeal a cry of shadowy anguish.\nThe rat twitches, teetering on the edge of the dark.\n"},
        {", a tendril consumes the rat wholly, its form withered to a husk.\nDust scatters, the chill of shadow thick in the air.\nThe rat falls, a withered husk claimed by death.\n"},
    }},
    {{
        {", a shroud nicks the rat's tail, dimming the fur with cold.\nA cold mark spreads, the gloom settling softly on it.\nThe rat squeaks, swatting its darkened fur in distress.\n"},
        {", a shroud cloaks the rat's head, the gloom chilling its thin hide.\nThe gloom spreads, its cold biting deep into flesh.\nThe rat shrieks, flailing its chilled limb in wild agony.\n"},
        {", a shroud engulfs the rat's chest, chilling its scrawny frame.\nFlesh greys, the chill wracking its tiny body.\nThe rat stumbles, squealing as it fights to stay upright.\n"},
        {", a shroud binds the rat's flank, withering its feeble limbs.\nSkin shrivels, the creeping gloom crushing its strength.\nThe rat collapses, its scrawny body numb with cold.\n"},
        {", a shroud ravages the rat's back, withering its scrawny frame.\nFlesh withers, each squeal a cry of chilling torment.\nThe rat twitches, teetering on death's dark edge.\n"},
        {", a shroud consumes the rat wholly, its body withered to dust.\nWithered dust drifts, the gloom lingering over it.\nThe rat vanishes, a shrivelled husk claimed by the dark.\n"},
    }},
    {{
        {", a pulse chills the rat's fur, rimming its thin hide with frost.\nA dark stain lingers, its chill faint but creeping.\nThe rat squeals, swatting its darkened fur in distress.\n"},
        {", a pulse drains the rat's legs, the dark numbing its thin hide.\nSkin greys, the shadow clinging tight to the wound.\nThe rat writhes, squealing in pained, frantic distress.\n"},
        {", a pulse grips the rat's head, the shadow numbing its tiny frame.\nThe cold deepens, gloom numbing the wound.\nThe rat staggers, squealing as it fights to stay upright.\n"},
        {", a pulse binds the rat's chest, the dark freezing its feeble limbs.\nThe chill bites deep, crippling its legs.\nThe rat collapses, twitching in desperate, icy shock.\n"},
        {", a pulse ravages the rat's side, the shadow freezing its core.\nGloom pours in, each squeal a wail of dark pain.\nThe rat writhes, clinging to life in a haze of gloom.\n"},
        {", a pulse consumes the rat wholly, its form shrivelled to a husk.\nDust settles, the cold darkness fading slowly away.\nThe rat falls, a grey husk claimed by the gloom.\n"},
    }},
    {{
        {", a veil nicks the rat's belly, clouding the matted fur with gloom.\nA frosty patch forms, the darkness creeping in.\nThe rat squeaks, skittering back from the sudden chill.\n"},
        {", a veil cloaks the rat's ears, the cold sapping its thin hide.\nDarkness seeps, the chill sapping its frail vigor.\nThe rat shrieks, flailing its chilled limb in wild agony.\n"},
        {", a veil grips the rat's flank, the cold withering its thin hide.\nSkin darkens, pain twisting its scrawny form in torment.\nThe rat stumbles, squealing in shadowy despair.\n"},
        {", a veil binds the rat's back, the dark draining its feeble sinews.\nFlesh fades, the shadow draining its will.\nThe rat collapses, twitching in desperate, icy shock.\n"},
        {", a veil ravages the rat's chest, the chill rotting it from within.\nSkin greys, each squeal a cry of icy agony.\nThe rat twitches, teetering on the edge of the dark.\n"},
        {", a veil consumes the rat to dust, its body fading to a grey husk.\nAshen dust falls, the shadow thick in the air.\nThe rat vanishes, a withered husk claimed by death.\n"},
    }},
    {{
        {", a wisp nicks the rat's snout, chilling the matted fur with gloom.\nA faint shadow clings, the icy chill creeping softly.\nThe rat squeals, shaking off the creeping gloom.\n"},
        {", a wisp cloaks the rat's paws, the shadow draining its thin hide.\nDarkness seeps, the chill sapping its frail vigor.\nThe rat shrieks, flailing its chilled limb in wild agony.\n"},
        {", a wisp grips the rat's side, the dark sapping its tiny frame.\nSkin darkens, pain twisting its scrawny form in torment.\nThe rat staggers, squealing as it fights to stay upright.\n"},
        {", a wisp binds the rat's legs, the shadow draining its frail sinews.\nFlesh withers, agony crippling its feeble limbs.\nThe rat collapses, its scrawny body numb with cold.\n"},
        {", a wisp ravages the rat's head, the dark corrupting its foul core.\nSkin fades, each squeal a cry of shadowy anguish.\nThe rat twitches, teetering on death's dark edge.\n"},
        {", a wisp consumes the rat wholly, its form withered to a crisp husk.\nDust scatters, the chill of shadow thick in the air.\nThe rat falls, a shrivelled husk claimed by the dark.\n"},
    }},
    {{
        {", a gloom chills the rat's fur, dimming the fur with cold.\nA cold mark spreads, the gloom settling softly on it.\nThe rat squeaks, swatting its darkened fur in distress.\n"},
        {", a gloom drains the rat's belly, the gloom chilling its thin hide.\nThe gloom spreads, its cold biting deep into flesh.\nThe rat writhes, squealing in pained, frantic distress.\n"},
        {", a gloom grips the rat's chest, chilling its scrawny frame.\nFlesh greys, the icy chill wracking its body.\nThe rat stumbles, squealing as it fights to stay upright.\n"},
        {", a gloom binds the rat's flank, the cold withering its frail limbs.\nSkin shrivels, the gloom crushing its strength.\nThe rat collapses, squealing in chilling torment.\n"},
        {", a gloom ravages the rat's back, the cold withering its frame.\nFlesh withers, each squeal a cry of chilling torment.\nThe rat writhes, clinging to life in a haze of gloom.\n"},
        {", a gloom consumes the rat wholly, its body withered to dust.\nWithered dust drifts, the gloom lingering over it.\nThe rat vanishes, a grey husk claimed by the gloom.\n"},
    }},
    {{
        {", a shade nicks the rat's ears, chilling its hide with frost.\nA dark stain lingers, its chill faint but creeping.\nThe rat squeals, skittering back from the sudden chill.\n"},
        {", a shade cloaks the rat's snout, the dark numbing its thin hide.\nSkin greys, the shadow clinging tight to the wound.\nThe rat shrieks, clutching at the frozen wound.\n"},
        {", a shade grips the rat's legs, the shadow numbing its tiny frame.\nThe cold deepens, gloom numbing the wound.\nThe rat staggers, squealing as it fights to stay upright.\n"},
        {", a shade binds the rat's side, the dark freezing its feeble limbs.\nFlesh fades, the shadow draining its will.\nThe rat collapses, twitching in desperate, icy shock.\n"},
        {", a shade ravages the rat's chest, the shadow freezing its core.\nGloom pours in, each squeal a wail of dark pain.\nThe rat twitches, teetering on the edge of the dark.\n"},
        {", a shade consumes the rat wholly, its form shrivelled to dust.\nDust settles, the cold darkness fading slowly.\nThe rat falls, a withered husk claimed by creeping death.\n"},
    }},
    {{
        {", a murk nicks the rat's paws, clouding the matted fur with gloom.\nA frosty patch forms, the darkness creeping in.\nThe rat squeaks, swatting its darkened fur in distress.\n"},
        {", a murk cloaks the rat's flank, the cold sapping its thin hide.\nDarkness seeps, the chill sapping its frail vigor.\nThe rat shrieks, flailing its chilled limb in wild agony.\n"},
        {", a murk grips the rat's back, the cold withering its thin hide.\nSkin darkens, pain twisting its scrawny form in torment.\nThe rat stumbles, squealing as it fights to stay upright.\n"},
        {", a murk binds the rat's head, the shadow sapping its feeble sinews.\nFlesh fades, the creeping shadow draining its will.\nThe rat collapses, its scrawny body numb with cold.\n"},
        {", a murk ravages the rat's belly, the chill rotting it from within.\nSkin greys, each squeal a cry of icy agony.\nThe rat twitches, clinging to life in a haze of gloom.\n"},
        {", a murk consumes the rat wholly, its body fading to withered dust.\nAshen dust falls, the shadow thick in the air.\nThe rat vanishes, a shrivelled husk claimed by the dark.\n"},
    }},
}};

}  // namespace

// The name string contains no species, so the rat comes into this table through record_of and
// through the prose, which says "the rat" outright. Reusing the cells for another creature would
// therefore need new text as well as another record. When looking up a fire line, go by row and
// band index instead of the verb: engulf stands at band 2 in seven rows, but the embers of row 1
// engulf at band 3, where the others consume, and they consume at band 4, where the others ravage.
extern constexpr NarrationTable rat_fire_magic{"magic_attack_fire_messages", Attack::fire,
                                               record_of(CreatureFamily::rat), VariantStore::hit_message_variant,
                                               rat_fire_magic_cells};
// Placed straight after the definition, so that a rejected table stops the compiler next to the
// data that caused it. The assertion needs the finished table and could not stand above it, just
// as the table could not stand above its cells. The cells are read as constants here, which is why
// the array, the table and the function catalogued must all be usable in constant evaluation; a
// cell text built at run time would not fit this arrangement.
static_assert(catalogued(rat_fire_magic));
// The four magic tables name hit_message_variant and have eight rows, whereas the rat's melee and
// blaster tables name hit_variant_roll and have nine. Keep that pairing when copying a definition
// from one group to the other. Rows count from 0, so index 8 is the last row of a nine-row array
// but lies one past the end of this one, where 7 is the highest. The store is an ordinary
// enumerator or constant in the braces, and nothing in its spelling shows how many rows go with
// it.
extern constexpr NarrationTable rat_wind_magic{"magic_attack_wind_messages", Attack::wind,
                                               record_of(CreatureFamily::rat), VariantStore::hit_message_variant,
                                               rat_wind_magic_cells};
// No message text is given, so the compiler reports the failed condition itself, and the table's
// name inside it tells which school is affected. That is a practical reason for one assertion per
// table: a single condition joining all four with a logical and would fail just the same, but
// would leave open whether wind or another school was the cause.
static_assert(catalogued(rat_wind_magic));
// Calling record_of inside a constexpr initialiser means that its result is fixed while compiling.
// It can thus describe rats as a family, but not the individual rat being struck, whose health at
// the moment of the hit is unknown to the compiler. The attack kind, the name string and the cells
// must all speak of the same school. The cell arrays of the four schools have one type, so wind
// cells put here would still match by type, and a holy spell would be told with gusts and flying
// blood.
extern constexpr NarrationTable rat_holy_magic{"magic_attack_holy_messages", Attack::holy,
                                               record_of(CreatureFamily::rat), VariantStore::hit_message_variant,
                                               rat_holy_magic_cells};
// Being settled at build time, this check does not run when a holy spell lands and adds no branch
// to the routine below. It follows that it cannot catch a bad row or band computed during play,
// because those values do not exist yet when it is evaluated. Bounds on such values have to be
// kept wherever they are produced or used.
static_assert(catalogued(rat_holy_magic));
// The cells lie in the unnamed namespace, so their name is local to this translation unit and may
// be repeated elsewhere without a clash, while the table is extern and its name must have one
// definition in the whole program. The cells also have static storage duration and last until the
// program ends, so the table stays valid whether it holds a copy of them or only refers to them.
// Moving the array into a function as an ordinary local would break that second case.
extern constexpr NarrationTable rat_shadow_magic{"magic_attack_shadow_messages", Attack::shadow,
                                                 record_of(CreatureFamily::rat), VariantStore::hit_message_variant,
                                                 rat_shadow_magic_cells};
// With this line each school in the file has its own assertion. A further school needs the same
// chain in the same order: an array of cells, a table built from it, an assertion naming that
// table, and a routine that passes it on. Leaving out the assertion would go unnoticed by the
// compiler, since nothing in the definition of a table refers to it.
static_assert(catalogued(rat_shadow_magic));

// The name mentions no creature, but the body is tied to the rat's table, so the choice of
// creature has to be made before this call. Calling it for another species would still hand over
// text about fur, tails and whiskers. The function has external linkage at global scope and takes
// no parameters, so a second definition with the same name and empty parameter list elsewhere in
// the program would clash when linking. The name equals the string stored in the table; change
// both together.
void magic_attack_fire_messages() { narrate(rat_fire_magic); }
// The school is fixed by which routine is called, not by a value checked here. There is no
// fallback and no comparison with the spell actually cast, so a caller that picks the wrong one of
// the four gets fluent text for the wrong element. The Attack value inside the table does travel
// along to narrate, but it always says wind on this path.
void magic_attack_wind_messages() { narrate(rat_wind_magic); }
// Keeps no state of its own: the body is one call with a constant table, so nothing is left behind
// here that a later call to another school's routine could depend on. Whatever narrate reads
// besides the table has to be set for the current hit before this is called, because the empty
// parameter list gives the caller no later chance to supply it.
void magic_attack_holy_messages() { narrate(rat_holy_magic); }
// Like the other three, it returns nothing, so a caller cannot tell from the call whether any text
// came out or which row was taken. The routine only passes the table on; wording is changed in the
// cells, and behaviour common to the schools belongs in narrate, where one edit reaches all four
// instead of being repeated in each body.
void magic_attack_shadow_messages() { narrate(rat_shadow_magic); }
