// The orks' magic hit texts of the four schools: eight variants by six health bands, three lines each.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Each variant keeps one source word through all its bands, such as embers in variant 1 or a spark
// in variant 5, so a block tells one attack growing worse. The verb alone does not give the band:
// "engulf" marks band 2 in six variants but band 3 in variants 1 and 5. The death line combines
// two cycles, falls or vanishes by even or odd variant, and three husk phrases in turn. Variant 4
// is even and 4 mod 3 = 1, so the ork falls, a smoldering husk. The leading comma attaches
// directly to text already written, with no space before it.
constexpr std::array<Variant, 8> ork_fire_magic_cells{{
    {{
        {", flames graze the ork's armour, blackening the rusted plates.\nA black patch spreads, the acrid stench rising faintly.\nThe ork snarls, leaping away from the flames.\n"},
        {", flames sear the ork's arm, scorching its thick hide raw.\nBurns blister, oozing as the stench of charred flesh grows.\nThe ork bellows, clawing at the smoking wound.\n"},
        {", flames engulf the ork's chest, charring its hulking frame.\nFlesh smokes, the pain twisting its whole body in agony.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", flames consume the ork's legs, eating into its knotted flesh.\nCharred skin cracks, agony crippling its massive limbs.\nThe ork collapses, roaring in burning despair.\n"},
        {", flames ravage the ork's body, the inferno searing its core.\nFlesh chars black, each roar a tormented cry of pain.\nThe ork twitches, teetering on death's ashen edge.\n"},
        {", flames devour the ork wholly, its body crumbling to cinders.\nAsh scatters, the stench of incineration thick in the air.\nThe ork falls, a charred husk claimed by death's blaze.\n"},
    }},
    {{
        {", embers singe the ork's tusk, charring its edge with a hiss.\nThin smoke curls up, the reek of burnt plates spreading.\nThe ork growls, leaping away from the flames.\n"},
        {", embers sear the ork's neck, blistering its knotted flesh.\nBlisters swell and weep, the acrid reek thick in the air.\nThe ork roars, thrashing its burnt limb in pain.\n"},
        {", embers blast the ork's armour, blackening its knotted frame.\nSkin blackens and splits, the heat wracking its hulking body.\nThe ork stumbles, roaring in fiery desperation.\n"},
        {", embers engulf the ork's back, gnawing its massive limbs.\nFlesh blackens, the deep burns crippling its legs.\nThe ork collapses, smoke rising from its hulking body.\n"},
        {", embers ravage the ork's chest, blackening its hulking frame.\nSkin smokes black, each roar a cry of searing torment.\nThe ork twitches, teetering on the edge of death's ash.\n"},
        {", embers reduce the ork to ash, its body falling into cinders.\nCinders fall, the reek of burnt flesh heavy in the air.\nThe ork vanishes, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", a blaze singes the ork's belt, scorching the rusted plates.\nA small blister rises, hot and angry on the scorched skin.\nThe ork roars, lurching back from the sudden heat.\n"},
        {", a blaze sears the ork's knees, charring the rusted plates.\nSkin chars and cracks, thin smoke rising from the wound.\nThe ork bellows, roaring in pained, frantic fury.\n"},
        {", a blaze engulfs the ork's arms, scorching its muscled frame.\nCharred flesh cracks, thick smoke pouring from it.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", a blaze consumes the ork's armour, charring the plates black.\nBurnt skin peels away, the pain crushing its strength.\nThe ork collapses, twitching in desperate, burning shock.\n"},
        {", a blaze ravages the ork's head, charring it to the bone.\nFlesh blackens fast, each roar a wail of burning agony.\nThe ork twitches, clinging to life in a haze of smoke.\n"},
        {", a blaze devours the ork wholly, its body falling to embers.\nAshes scatter, smoke drifting over the remains.\nThe ork falls, a blackened husk claimed by the flames.\n"},
    }},
    {{
        {", a surge singes the ork's braid, leaving a small scorch mark.\nEmbers flicker, the smell of singed plates sharp and bitter.\nThe ork snarls, leaping away from the flames.\n"},
        {", a surge sears the ork's hand, cracking its muscled knuckles.\nThe raw burn weeps, the sickly smell of scorched flesh rising.\nThe ork roars, thrashing its burnt limb in pain.\n"},
        {", a surge engulfs the ork's legs, cooking its knotted sinews.\nThe burn spreads, grey smoke curling in the air.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a surge consumes the ork's chest, melting its knotted flesh.\nBlisters burst and ooze, the agony draining its will.\nThe ork collapses, smoke rising from its hulking body.\n"},
        {", a surge ravages the ork's back, searing into its foul core.\nEmbers smolder on it, each roar a cry of fiery anguish.\nThe ork twitches, teetering on death's ashen edge.\n"},
        {", a surge devours the ork wholly, its body burning to ash.\nEmbers die out, the stench of ash thick in the air.\nThe ork vanishes, a charred husk claimed by death's blaze.\n"},
    }},
    {{
        {", a flare grazes the ork's greaves, scorching the metal black.\nA black patch spreads, the acrid stench rising faintly.\nThe ork growls, leaping away from the flames.\n"},
        {", a flare sears the ork's neck, scorching its thick hide.\nBurns blister, oozing as the stench of charred flesh grows.\nThe ork bellows, thrashing its burnt limb in pain.\n"},
        {", a flare engulfs the ork's armour, charring its hulking frame.\nFlesh smokes, the pain twisting its whole body in agony.\nThe ork staggers, roaring in fiery desperation.\n"},
        {", a flare consumes the ork's arms, eating into its flesh.\nCharred skin cracks, agony crippling its massive limbs.\nThe ork collapses, smoke rising from its hulking body.\n"},
        {", a flare ravages the ork's face, searing its features black.\nFlesh chars black, each roar a tormented cry of pain.\nThe ork twitches, teetering on the edge of death's ash.\n"},
        {", a flare devours the ork wholly, its body falling to cinders.\nAsh scatters, the stench of incineration thick in the air.\nThe ork falls, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", a spark singes the ork's pouch, scorching it with a crackle.\nThin smoke curls up, the reek of burnt plates spreading.\nThe ork roars, lurching back from the sudden heat.\n"},
        {", a spark sears the ork's elbow, blistering its knotted arm.\nBlisters swell and weep, the acrid reek thick in the air.\nThe ork roars, roaring in pained, frantic fury.\n"},
        {", a spark blasts the ork's back, blackening its thick hide.\nSkin blackens and splits, the heat wracking its hulking body.\nThe ork stumbles, reeling from the searing heat.\n"},
        {", a spark engulfs the ork's legs, gnawing its massive limbs.\nFlesh blackens, the deep burns crippling its legs.\nThe ork collapses, twitching in desperate, burning shock.\n"},
        {", a spark ravages the ork's chest, charring it to the bone.\nSkin smokes black, each roar a cry of searing torment.\nThe ork twitches, clinging to life in a haze of smoke.\n"},
        {", a spark reduces the ork to ash, its charred body crumbling.\nCinders fall, the reek of burnt flesh heavy in the air.\nThe ork vanishes, a blackened husk claimed by the flames.\n"},
    }},
    {{
        {", a glow singes the ork's cloak, blackening the frayed hem.\nA small blister rises, hot and angry on the scorched skin.\nThe ork snarls, leaping away from the flames.\n"},
        {", a glow sears the ork's jaw, charring its knotted flesh.\nThe raw burn weeps, the sickly smell of scorched flesh rising.\nThe ork bellows, clawing at the smoking wound.\n"},
        {", a glow engulfs the ork's head, scorching its muscled skull.\nCharred flesh cracks, thick smoke pouring from it.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", a glow consumes the ork's armour, burning the plates to soot.\nBurnt skin peels away, the pain crushing its strength.\nThe ork collapses, roaring in burning despair.\n"},
        {", a glow ravages the ork's back, burning it down to the bone.\nFlesh blackens fast, each roar a wail of burning agony.\nThe ork twitches, teetering on death's ashen edge.\n"},
        {", a glow devours the ork wholly, its form sinking into embers.\nAshes scatter, smoke drifting over the remains.\nThe ork falls, a charred husk claimed by death's blaze.\n"},
    }},
    {{
        {", a pulse singes the ork's buckle, blackening the dull metal.\nEmbers flicker, the smell of singed plates sharp and bitter.\nThe ork growls, leaping away from the flames.\n"},
        {", a pulse sears the ork's thigh, cracking its knotted flesh.\nThe raw burn weeps, the sickly smell of scorched flesh rising.\nThe ork roars, thrashing its burnt limb in pain.\n"},
        {", a pulse engulfs the ork's arms, cooking its knotted flesh.\nThe burn spreads, grey smoke curling in the air.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a pulse consumes the ork's chest, melting its thick hide.\nBlisters burst and ooze, the agony draining its will.\nThe ork collapses, smoke rising from its hulking body.\n"},
        {", a pulse ravages the ork's face, searing deep into its core.\nEmbers smolder on it, each roar a cry of fiery anguish.\nThe ork twitches, teetering on the edge of death's ash.\n"},
        {", a pulse devours the ork wholly, its body burnt away to ash.\nEmbers die out, the stench of ash thick in the air.\nThe ork vanishes, a smoldering husk claimed by death.\n"},
    }},
}};

// The targets follow the fire table slot by slot: variant 3 in band 1 strikes the hand in both,
// variant 6 in band 4 the back. Verbs need care when cells are moved, because "slams" is band 2 in
// variant 1 but band 3 elsewhere, and "crushes" is band 3 in variant 1 but a killing verb in band
// 5. The middle line repeats every four variants in bands 1, 3, 4 and 5, so variants 2 and 6 share
// theirs there; bands 0 and 2 break that cycle. Correcting a shared sentence means changing each
// copy, since every cell holds its full text.
constexpr std::array<Variant, 8> ork_wind_magic_cells{{
    {{
        {", a gust rips the ork's armour, shredding the rusted plates.\nA faint red cut bleeds, the whistling wind stinging softly.\nThe ork snarls, stumbling back from the gust.\n"},
        {", a gust slashes the ork's arm, slicing its knotted flesh.\nBlood seeps out, the sting of air cuts sharp and relentless.\nThe ork bellows, clutching at the bleeding wound.\n"},
        {", a gust batters the ork's chest, bruising its hulking frame.\nHide tears, pain twisting its body in violent spasms.\nThe ork staggers, roaring as it fights to stand.\n"},
        {", a gust slams the ork's legs, crushing its massive limbs.\nBones creak, agony crippling its twitching, knotted form.\nThe ork collapses, roaring in desperate, broken pain.\n"},
        {", a gust ravages the ork's body, the gale shattering its core.\nBlood sprays, each roar a tormented cry of anguish.\nThe ork twitches, teetering on death's stormy edge.\n"},
        {", a gust crushes the ork wholly, its body broken by the storm.\nTorn plates scatter, the howl of wind thick with its demise.\nThe ork falls, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a blast nicks the ork's tusk, stinging it with a sharp hiss.\nA thin red welt rises, the biting gust stinging sharply.\nThe ork growls, stumbling back from the gust.\n"},
        {", a blast cuts the ork's neck, slitting its knotted flesh open.\nBlood flows freely, the howling gale whipping it away.\nThe ork roars, roaring in pained, frantic fury.\n"},
        {", a blast slams the ork's armour, pounding its muscled frame.\nAngry welts rise, the blows wracking its hulking body.\nThe ork stumbles, roaring in wind-swept despair.\n"},
        {", a blast crushes the ork's back, wrenching its knotted spine.\nBones crack loudly, the pain crushing its strength.\nThe ork collapses, its hulking body battered flat.\n"},
        {", a blast ravages the ork's chest, breaking its hulking frame.\nBones snap, each roar a cry of wind-torn agony.\nThe ork twitches, teetering on the edge of death's storm.\n"},
        {", a blast smashes the ork to bits, its form torn by the storm.\nBones scatter, the storm howling over the broken remains.\nThe ork vanishes, a broken husk claimed by death.\n"},
    }},
    {{
        {", a gale tears the ork's belt, nicking the hide beneath it.\nA small gash opens, the cold wind biting softly at its edges.\nThe ork roars, lurching back from the sudden force.\n"},
        {", a gale slashes the ork's knees, tearing the rusted plates.\nBlood flows freely, the howling gale whipping it away.\nThe ork bellows, roaring in pained, frantic fury.\n"},
        {", a gale batters the ork's arms, welting its knotted flesh raw.\nHide tears, pain twisting its body in violent spasms.\nThe ork staggers, reeling from the pounding gale.\n"},
        {", a gale slams the ork's armour, cracking its massive limbs.\nJoints buckle and pop, the storm grinding them down.\nThe ork collapses, writhing in desperate, sharp pain.\n"},
        {", a gale ravages the ork's head, the wind cracking its bones.\nBlood flies wide, each roar a wail of stormy torment.\nThe ork twitches, clinging to life in the howling wind.\n"},
        {", a gale crushes the ork wholly, its form torn apart by gusts.\nDust swirls high, the gale roaring with its end.\nThe ork falls, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a surge nicks the ork's braid, whipping it about with a howl.\nA thin scratch bleeds, the howl of the air fading away.\nThe ork snarls, stumbling back from the gust.\n"},
        {", a surge cuts the ork's hand, gashing its knotted fingers.\nBlood seeps out, the sting of air cuts sharp and relentless.\nThe ork roars, clutching at the bleeding wound.\n"},
        {", a surge batters the ork's legs, bruising its muscled shins.\nSkin splits open, the wind hammering at the raw wound.\nThe ork stumbles, roaring as it fights to stand.\n"},
        {", a surge slams the ork's chest, the blast wrenching its ribs.\nBones creak, agony crippling its twitching, knotted form.\nThe ork collapses, roaring in desperate pain.\n"},
        {", a surge ravages the ork's back, tearing at its very core.\nRibs crack and bend, each roar a cry of battered pain.\nThe ork twitches, teetering on death's stormy edge.\n"},
        {", a surge smashes the ork to bits, its body torn by the storm.\nDebris flies everywhere, the tempest howling its death.\nThe ork vanishes, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a squall rips the ork's greaves, scuffing the metal raw.\nA faint red cut bleeds, the whistling wind stinging softly.\nThe ork growls, stumbling back from the gust.\n"},
        {", a squall slashes the ork's neck, slicing its thick hide.\nBlood seeps out, the sting of air cuts sharp and relentless.\nThe ork bellows, thrashing its cut limb in pain.\n"},
        {", a squall batters the ork's armour, bruising the body beneath.\nHide tears, pain twisting its body in violent spasms.\nThe ork staggers, roaring in wind-swept despair.\n"},
        {", a squall slams the ork's arms, crushing its massive limbs.\nBones creak, agony crippling its twitching, knotted form.\nThe ork collapses, its hulking body battered flat.\n"},
        {", a squall ravages the ork's face, splitting its scarred lips.\nBlood sprays, each roar a tormented cry of anguish.\nThe ork twitches, teetering on the edge of death's storm.\n"},
        {", a squall smashes the ork to bits, its body torn by gales.\nTorn plates scatter, the howl of wind thick with its demise.\nThe ork falls, a broken husk claimed by death.\n"},
    }},
    {{
        {", a whirlwind tears the ork's pouch, leaving a thin welt.\nA faint red cut bleeds, the whistling wind stinging softly.\nThe ork roars, lurching back from the sudden force.\n"},
        {", a whirlwind cuts the ork's elbow, slitting its knotted arm.\nBlood flows freely, the howling gale whipping it away.\nThe ork roars, roaring in pained, frantic fury.\n"},
        {", a whirlwind batters the ork's back, pounding its broad spine.\nAngry welts rise, the blows wracking its hulking body.\nThe ork stumbles, reeling from the pounding gale.\n"},
        {", a whirlwind slams the ork's legs, twisting its knotted knees.\nBones crack loudly, the pain crushing its strength.\nThe ork collapses, writhing in desperate, sharp pain.\n"},
        {", a whirlwind ravages the ork's chest, cracking its ribcage.\nBones snap, each roar a cry of wind-torn agony.\nThe ork twitches, clinging to life in the howling wind.\n"},
        {", a whirlwind crushes the ork wholly, its body rent by gales.\nBones scatter, the storm howling over the broken remains.\nThe ork vanishes, a shattered husk claimed by the storm.\n"},
    }},
    {{
        {", a zephyr nicks the ork's cloak, fraying its hem with a howl.\nA small gash opens, the cold wind biting softly at its edges.\nThe ork snarls, lurching back from the sudden force.\n"},
        {", a zephyr slashes the ork's jaw, splitting its knotted flesh.\nBlood flows freely, the howling gale whipping it away.\nThe ork bellows, clutching at the bleeding wound.\n"},
        {", a zephyr batters the ork's head, welting its muscled skull.\nBruises darken and swell, the gale pounding without rest.\nThe ork staggers, roaring as it fights to stand.\n"},
        {", a zephyr slams the ork's armour, cracking the ribs beneath.\nJoints buckle and pop, the storm grinding them down.\nThe ork collapses, its hulking body battered flat.\n"},
        {", a zephyr ravages the ork's back, cracking its knotted spine.\nBlood flies wide, each roar a wail of stormy torment.\nThe ork twitches, teetering on death's stormy edge.\n"},
        {", a zephyr smashes the ork to bits, its form torn to shreds.\nDust swirls high, the gale roaring with its end.\nThe ork falls, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a vortex rips the ork's buckle, rattling it with a low howl.\nA thin scratch bleeds, the howl of the air fading away.\nThe ork growls, stumbling back from the gust.\n"},
        {", a vortex slashes the ork's thigh, gashing its thick hide.\nBlood seeps out, the sting of air cuts sharp and relentless.\nThe ork roars, thrashing its cut limb in pain.\n"},
        {", a vortex batters the ork's arms, bruising its muscled frame.\nSkin splits open, the wind hammering at the raw wound.\nThe ork stumbles, roaring in wind-swept despair.\n"},
        {", a vortex slams the ork's chest, wrenching its ribs apart.\nBones creak, agony crippling its twitching, knotted form.\nThe ork collapses, its hulking body battered flat.\n"},
        {", a vortex ravages the ork's face, tearing its tusked maw.\nRibs crack and bend, each roar a cry of battered pain.\nThe ork twitches, teetering on the edge of death's storm.\n"},
        {", a vortex crushes the ork wholly, its body broken by gales.\nDebris flies everywhere, the tempest howling its death.\nThe ork vanishes, a broken husk claimed by death.\n"},
    }},
}};

// From band 1 upward the verb alone gives the severity here: sears, strikes, blasts, ravages,
// purges, the same in all eight variants. That holds only inside this table, since in the fire
// texts "blasts" belongs to band 2. The target matches the fire and wind tables in bands 0 to 4
// except at variant 5, band 3, which hits the armour here and the legs there. The husk phrases of
// band 5 rotate in threes: variant 5 gives 5 mod 3 = 2, the burnt husk claimed by sanctity, and
// being odd it vanishes where an even variant falls.
constexpr std::array<Variant, 8> ork_holy_magic_cells{{
    {{
        {", a light grazes the ork's armour, singeing the rusted plates with a glow.\nA faint burn reddens, the radiant sting rising softly.\nThe ork roars, swatting its smoking plates in fury.\n"},
        {", a light sears the ork's arm, the radiance scorching its thick hide.\nBurns blister, the glow sapping its frail vigor.\nThe ork bellows, thrashing its knotted limb in pain.\n"},
        {", a light strikes the ork's chest, the beam burning its muscled frame.\nHide chars, pain twisting its hulking form in torment.\nThe ork staggers, roaring in radiant despair.\n"},
        {", a light blasts the ork's legs, the radiance searing its knotted sinews.\nFlesh scorches, agony crippling its massive limbs.\nThe ork collapses, bellowing in holy torment.\n"},
        {", a light ravages the ork's body, the glow purging its foul core.\nHide chars black, each roar a cry of radiant anguish.\nThe ork twitches, teetering on death's light edge.\n"},
        {", a light purges the ork wholly, its form crumbling to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe ork falls, a seared husk claimed by death.\n"},
    }},
    {{
        {", a radiance nicks the ork's tusk, scorching its tip faintly.\nA soft glow lingers, the holy light stinging it gently.\nThe ork growls, shielding itself from the glow.\n"},
        {", a radiance sears the ork's neck, scalding its thick hide.\nSkin reddens and blisters, the radiance burning deep within.\nThe ork roars, thrashing its seared limb in pain.\n"},
        {", a radiance strikes the ork's armour, searing the metal white.\nFlesh blackens, the light wracking its whole body.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a radiance blasts the ork's back, burning its knotted spine.\nSkin peels away, the radiance crushing its strength.\nThe ork collapses, its hulking body seared by light.\n"},
        {", a radiance ravages the ork's chest, burning its knotted ribs.\nFlesh burns bright, each roar a cry of holy torment.\nThe ork twitches, teetering on death's light edge.\n"},
        {", a radiance purges the ork wholly, its body now ashen dust.\nAsh drifts, the holy light fading slowly around it.\nThe ork vanishes, an ashen husk claimed by the light.\n"},
    }},
    {{
        {", a beam singes the ork's belt, searing the metal faintly.\nA pale mark appears, warm and tender with holy radiance.\nThe ork roars, lurching back from the sudden light.\n"},
        {", a beam sears the ork's knees, burning the rusted plates.\nFlesh smokes and blisters, the holy light searing on and on.\nThe ork bellows, roaring in pained, frantic fury.\n"},
        {", a beam strikes the ork's arms, scorching its knotted flesh.\nThe burn deepens, pure radiance searing the open wound.\nThe ork staggers, reeling from the holy light.\n"},
        {", a beam blasts the ork's armour, scorching the flesh beneath.\nThe light burns deep, crippling its trembling legs.\nThe ork collapses, twitching in desperate, radiant shock.\n"},
        {", a beam ravages the ork's head, searing its skull with light.\nLight pours in, each roar a wail of divine pain.\nThe ork twitches, clinging to life in a radiant haze.\n"},
        {", a beam purges the ork wholly, its form dissolving in light.\nPale dust settles, the holy radiance lingering in the air.\nThe ork falls, a burnt husk claimed by sanctity.\n"},
    }},
    {{
        {", a glow nicks the ork's braid, searing the strands with light.\nA small burn shines, the sacred light lingering on it.\nThe ork snarls, lurching back from the sudden light.\n"},
        {", a glow sears the ork's hand, searing its muscled knuckles.\nBlisters rise and weep, the glow stinging without mercy.\nThe ork roars, thrashing its seared limb in pain.\n"},
        {", a glow strikes the ork's legs, charring its muscled shins.\nSkin smokes, the glow burning deep into its flesh.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a glow blasts the ork's chest, blistering its knotted ribs.\nFlesh sears, the holy glow slowly draining its will.\nThe ork collapses, twitching in desperate, radiant shock.\n"},
        {", a glow ravages the ork's back, searing it down to the bone.\nSkin blackens and cracks, each roar a cry of sacred agony.\nThe ork twitches, teetering on the edge of holy ruin.\n"},
        {", a glow purges the ork wholly, its body seared to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe ork vanishes, a seared husk claimed by death.\n"},
    }},
    {{
        {", a shine grazes the ork's greaves, singeing the metal softly.\nA faint burn reddens, the radiant sting rising softly.\nThe ork growls, shielding itself from the glow.\n"},
        {", a shine sears the ork's neck, scorching its knotted flesh.\nBurns blister and weep, the glow sapping its frail vigor.\nThe ork bellows, thrashing its seared limb in pain.\n"},
        {", a shine strikes the ork's armour, burning the body beneath.\nSkin chars, pain twisting its hulking form in torment.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", a shine blasts the ork's arms, searing its knotted sinews.\nFlesh scorches, agony crippling its massive limbs.\nThe ork collapses, its hulking body seared by light.\n"},
        {", a shine ravages the ork's face, purging its foul features.\nSkin chars black, each roar a cry of radiant anguish.\nThe ork twitches, teetering on death's light edge.\n"},
        {", a shine purges the ork wholly, its form crumbling to ash.\nCinders scatter, the glow of sanctity thick in the air.\nThe ork falls, an ashen husk claimed by the light.\n"},
    }},
    {{
        {", a gleam singes the ork's pouch, searing the leather faintly.\nA soft glow lingers, the holy light stinging it gently.\nThe ork roars, lurching back from the sudden light.\n"},
        {", a gleam sears the ork's elbow, blistering its thick hide.\nSkin reddens and blisters, the radiance burning deep within.\nThe ork roars, roaring in pained, frantic fury.\n"},
        {", a gleam strikes the ork's back, searing its muscled frame.\nFlesh blackens, the light wracking its whole body.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a gleam blasts the ork's armour, burning the skin beneath.\nSkin peels away, the radiance crushing its strength.\nThe ork collapses, twitching in desperate, radiant shock.\n"},
        {", a gleam ravages the ork's chest, burning its hulking frame.\nFlesh burns bright, each roar a cry of holy torment.\nThe ork twitches, clinging to life in a radiant haze.\n"},
        {", a gleam purges the ork wholly, its body burnt to ashen dust.\nAsh drifts, the holy light fading slowly around it.\nThe ork vanishes, a burnt husk claimed by sanctity.\n"},
    }},
    {{
        {", a flare nicks the ork's cloak, searing the hem with a glow.\nA pale mark appears, warm and tender with holy radiance.\nThe ork snarls, shielding itself from the glow.\n"},
        {", a flare sears the ork's jaw, blistering its knotted flesh.\nFlesh smokes and blisters, the holy light searing on and on.\nThe ork bellows, thrashing its seared limb in pain.\n"},
        {", a flare strikes the ork's head, charring its muscled skull.\nThe burn deepens, pure radiance searing the open wound.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", a flare blasts the ork's armour, searing the flesh beneath.\nThe light burns deep, crippling its trembling legs.\nThe ork collapses, twitching in desperate, radiant shock.\n"},
        {", a flare ravages the ork's back, searing deep into its core.\nLight pours in, each roar a wail of divine pain.\nThe ork twitches, teetering on the edge of holy ruin.\n"},
        {", a flare purges the ork wholly, its form fading into light.\nPale dust settles, the holy radiance lingering in the air.\nThe ork falls, a seared husk claimed by death.\n"},
    }},
    {{
        {", a pulse singes the ork's buckle, searing the metal brightly.\nA small burn shines, the sacred light lingering on it.\nThe ork growls, shielding itself from the glow.\n"},
        {", a pulse sears the ork's thigh, scorching its thick hide.\nBurns blister and weep, the glow sapping its frail vigor.\nThe ork roars, thrashing its seared limb in pain.\n"},
        {", a pulse strikes the ork's arms, charring its muscled frame.\nSkin smokes, the glow burning deep into its flesh.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a pulse blasts the ork's chest, blistering its knotted ribs.\nFlesh sears, the holy glow slowly draining its will.\nThe ork collapses, its hulking body seared by light.\n"},
        {", a pulse ravages the ork's face, scorching it to the bone.\nSkin blackens and cracks, each roar a cry of sacred agony.\nThe ork twitches, teetering on death's light edge.\n"},
        {", a pulse purges the ork wholly, its body left as ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe ork vanishes, an ashen husk claimed by the light.\n"},
    }},
}};

// "Consumes" is the killing verb here, found in band 5 of all eight variants, while in the fire
// table it describes band 3, where the ork still lives; text copied between the two must be
// checked for that. The middle line repeats exactly every four variants in every band: variant 6
// in band 0 has the dark stain of variant 2. Each cell has its own braces, so a comma lost between
// two cells is a syntax error instead of a silent joining of two string literals. The targets are
// those of the holy table, slot for slot, in bands 0 to 4.
constexpr std::array<Variant, 8> ork_shadow_magic_cells{{
    {{
        {", a tendril grazes the ork's armour, dulling the rusted plates.\nA faint shadow clings to it, the icy chill creeping softly.\nThe ork snarls, lurching back from the sudden chill.\n"},
        {", a tendril lashes the ork's arm, draining its knotted flesh.\nCold darkness seeps in, the chill sapping its frail vigor.\nThe ork bellows, clutching at the frozen wound.\n"},
        {", a tendril grips the ork's chest, sapping its muscled frame.\nSkin darkens, the pain twisting its hulking form in torment.\nThe ork staggers, roaring in shadowy despair.\n"},
        {", a tendril binds the ork's legs, draining its knotted sinews.\nFlesh withers away, agony crippling its massive limbs.\nThe ork collapses, twitching in desperate, icy shock.\n"},
        {", a tendril ravages the ork's body, corrupting its foul core.\nSkin fades to grey, each roar a cry of shadowy anguish.\nThe ork twitches, teetering on the edge of the dark.\n"},
        {", a tendril consumes the ork wholly, its form withered to dust.\nDust scatters, the chill of shadow thick in the air.\nThe ork falls, a withered husk claimed by death.\n"},
    }},
    {{
        {", a shroud nicks the ork's tusk, frosting its tip with cold.\nA cold grey mark spreads, the gloom settling softly on it.\nThe ork growls, shaking off the creeping gloom.\n"},
        {", a shroud cloaks the ork's neck, chilling its thick hide.\nThe gloom spreads, its bitter cold biting deep into flesh.\nThe ork roars, flailing its chilled limb in wild agony.\n"},
        {", a shroud engulfs the ork's armour, chilling the body beneath.\nFlesh greys and stiffens, the chill wracking its body.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a shroud binds the ork's back, withering its knotted spine.\nSkin shrivels and greys, the gloom crushing its strength.\nThe ork collapses, its hulking body numb with cold.\n"},
        {", a shroud ravages the ork's chest, sapping its hulking frame.\nFlesh withers, each roar a cry of chilling torment.\nThe ork twitches, teetering on death's dark edge.\n"},
        {", a shroud consumes the ork wholly, its body withered to dust.\nWithered dust drifts, the gloom lingering over it.\nThe ork vanishes, a shrivelled husk claimed by the dark.\n"},
    }},
    {{
        {", a pulse chills the ork's belt, frosting the dull metal.\nA dark stain lingers there, its chill faint but creeping.\nThe ork roars, lurching back from the sudden chill.\n"},
        {", a pulse drains the ork's knees, numbing its knotted joints.\nSkin greys and numbs, the shadow clinging tight to the wound.\nThe ork bellows, roaring in pained, frantic fury.\n"},
        {", a pulse grips the ork's arms, numbing its muscled elbows.\nThe cold deepens, creeping gloom numbing the wound.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", a pulse binds the ork's armour, freezing the skin beneath it.\nThe chill bites deep, crippling its trembling legs.\nThe ork collapses, twitching in desperate, icy shock.\n"},
        {", a pulse ravages the ork's head, freezing its thoughts cold.\nGloom pours into it, each roar a wail of dark pain.\nThe ork twitches, clinging to life in a haze of gloom.\n"},
        {", a pulse consumes the ork wholly, its body dried to dust.\nGrey dust settles, the cold darkness fading slowly away.\nThe ork falls, a grey husk claimed by the gloom.\n"},
    }},
    {{
        {", a veil nicks the ork's braid, greying the strands with gloom.\nA frosty patch forms, the darkness slowly creeping in.\nThe ork snarls, lurching back from the sudden chill.\n"},
        {", a veil cloaks the ork's hand, sapping its muscled knuckles.\nCold darkness seeps in, the chill sapping its frail vigor.\nThe ork roars, flailing its chilled limb in wild agony.\n"},
        {", a veil grips the ork's legs, withering its knotted calves.\nSkin darkens, the pain twisting its hulking form in torment.\nThe ork stumbles, roaring in shadowy despair.\n"},
        {", a veil binds the ork's chest, the chill seizing its joints.\nFlesh withers away, agony crippling its massive limbs.\nThe ork collapses, twitching in desperate, icy shock.\n"},
        {", a veil ravages the ork's back, the chill rotting its spine.\nSkin fades to grey, each roar a cry of shadowy anguish.\nThe ork twitches, teetering on the edge of the dark.\n"},
        {", a veil consumes the ork wholly, its body fading into dust.\nAshen dust falls, the shadow hanging thick in the air.\nThe ork vanishes, a withered husk claimed by death.\n"},
    }},
    {{
        {", a wisp grazes the ork's greaves, chilling the rusty metal.\nA faint shadow clings to it, the icy chill creeping softly.\nThe ork growls, shaking off the creeping gloom.\n"},
        {", a wisp cloaks the ork's neck, draining its knotted flesh.\nCold darkness seeps in, the chill sapping its frail vigor.\nThe ork bellows, flailing its chilled limb in wild agony.\n"},
        {", a wisp grips the ork's armour, sapping the body beneath.\nSkin darkens, the pain twisting its hulking form in torment.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", a wisp binds the ork's arms, draining its knotted sinews.\nFlesh withers away, agony crippling its massive limbs.\nThe ork collapses, its hulking body numb with cold.\n"},
        {", a wisp ravages the ork's face, corrupting its foul features.\nSkin fades to grey, each roar a cry of shadowy anguish.\nThe ork twitches, teetering on death's dark edge.\n"},
        {", a wisp consumes the ork wholly, its form withered to a husk.\nDust scatters, the chill of shadow thick in the air.\nThe ork falls, a shrivelled husk claimed by the dark.\n"},
    }},
    {{
        {", a gloom chills the ork's pouch, frosting the leather grey.\nA cold grey mark spreads, the gloom settling softly on it.\nThe ork roars, lurching back from the sudden chill.\n"},
        {", a gloom drains the ork's elbow, chilling its thick hide.\nThe gloom spreads, its bitter cold biting deep into flesh.\nThe ork roars, roaring in pained, frantic fury.\n"},
        {", a gloom grips the ork's back, chilling its hulking frame.\nFlesh greys and stiffens, the chill wracking its body.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a gloom binds the ork's armour, withering the flesh beneath.\nSkin shrivels and greys, the gloom crushing its strength.\nThe ork collapses, roaring in chilling torment.\n"},
        {", a gloom ravages the ork's chest, wasting its hulking frame.\nFlesh withers, each roar a cry of chilling torment.\nThe ork twitches, clinging to life in a haze of gloom.\n"},
        {", a gloom consumes the ork wholly, its body withered to dust.\nWithered dust drifts, the gloom lingering over it.\nThe ork vanishes, a grey husk claimed by the gloom.\n"},
    }},
    {{
        {", a shade nicks the ork's cloak, clouding its hem with gloom.\nA dark stain lingers there, its chill faint but creeping.\nThe ork snarls, lurching back from the sudden chill.\n"},
        {", a shade cloaks the ork's jaw, numbing its knotted flesh.\nSkin greys and numbs, the shadow clinging tight to the wound.\nThe ork bellows, clutching at the frozen wound.\n"},
        {", a shade grips the ork's head, numbing its muscled skull.\nThe cold deepens, creeping gloom numbing the wound.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", a shade binds the ork's armour, freezing the flesh beneath.\nThe chill bites deep, crippling its trembling legs.\nThe ork collapses, twitching in desperate, icy shock.\n"},
        {", a shade ravages the ork's back, freezing it to the core.\nGloom pours into it, each roar a wail of dark pain.\nThe ork twitches, clinging to life in a haze of gloom.\n"},
        {", a shade consumes the ork wholly, its form a dry, empty husk.\nGrey dust settles, the cold darkness fading slowly away.\nThe ork falls, a withered husk claimed by death.\n"},
    }},
    {{
        {", a murk nicks the ork's buckle, dulling the metal with gloom.\nA frosty patch forms, the darkness slowly creeping in.\nThe ork growls, shaking off the creeping gloom.\n"},
        {", a murk cloaks the ork's thigh, sapping its knotted flesh.\nCold darkness seeps in, the chill sapping its frail vigor.\nThe ork roars, flailing its chilled limb in wild agony.\n"},
        {", a murk grips the ork's arms, withering its knotted flesh.\nSkin darkens, the pain twisting its hulking form in torment.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a murk binds the ork's chest, the chill seizing its joints.\nFlesh withers away, agony crippling its massive limbs.\nThe ork collapses, twitching in desperate, icy shock.\n"},
        {", a murk ravages the ork's face, rotting its scarred features.\nSkin fades to grey, each roar a cry of shadowy anguish.\nThe ork twitches, teetering on death's dark edge.\n"},
        {", a murk consumes the ork wholly, its body fading to dust.\nAshen dust falls, the shadow hanging thick in the air.\nThe ork vanishes, a shrivelled husk claimed by the dark.\n"},
    }},
}};

}  // namespace

// All four cell arrays of this file have the same type, std::array<Variant, 8>, so the compiler
// cannot tell fire texts from wind texts; the match between Attack::fire and ork_fire_magic_cells
// rests on this definition alone. The arguments are positional, and the cells must be defined
// above, because a constexpr initializer can read only constants already complete. Valid variant
// indices are 0 to 7: index 8, the last one in the nine-variant blow tables, would be one past the
// end here. The blow tables are also tagged with a different VariantStore, so their tag should not
// be copied into this one.
extern constexpr NarrationTable ork_fire_magic{"magic_attack_fire_messages_orks", Attack::fire,
                                               record_of(CreatureFamily::ork), VariantStore::hit_message_variant,
                                               ork_fire_magic_cells};
// Evaluated while compiling, so a table that catalogued rejects never reaches a running game. This
// is one reason the table must be constexpr and not merely const: a const object of class type
// cannot have its value read in a static_assert. The assertion follows the definition directly,
// which keeps the error beside the arguments and cells that caused it. It creates no object and no
// code, so removing it would change nothing at run time and would only lose the guard on later
// edits of the fire texts.
static_assert(catalogued(ork_fire_magic));
// Three of the five arguments make this the wind table: the name string, Attack::wind and the wind
// cells. The creature record and the variant store are the same as for the other schools, so a
// definition made by copying must have exactly those three changed. Leaving Attack::fire behind
// would still satisfy the types, and so would leaving the fire cells. The extern keyword gives the
// table external linkage, whereas its cell array stays in the unnamed namespace and can be renamed
// or reordered without touching any other source file.
extern constexpr NarrationTable ork_wind_magic{"magic_attack_wind_messages_orks", Attack::wind,
                                               record_of(CreatureFamily::ork), VariantStore::hit_message_variant,
                                               ork_wind_magic_cells};
// Asserting each table separately makes a failure easy to place: the compiler quotes the
// condition, and ork_wind_magic appears in it. A single combined condition would stop the build
// just the same but leave the reader to find out which of the four was rejected. Passing here says
// nothing about the fire, holy or shadow tables, because catalogued receives only this one. The
// call also requires everything it reads from the table, the result of record_of included, to be a
// compile-time constant.
static_assert(catalogued(ork_wind_magic));
// The tag matters more than the prose for telling schools apart, because the wording overlaps.
// Variant 7 in band 1 opens with "a pulse sears the ork's thigh" in both the fire and the holy
// cells; only the words after it differ, cracking its knotted flesh in one and scorching its thick
// hide in the other. Someone who searches for a sentence seen in the game must therefore check
// which table the match lies in before editing it. The name string here is the spelling of the
// function that narrates this table, kept in step by hand.
extern constexpr NarrationTable ork_holy_magic{"magic_attack_holy_messages_orks", Attack::holy,
                                               record_of(CreatureFamily::ork), VariantStore::hit_message_variant,
                                               ork_holy_magic_cells};
// The condition is worked out afresh each time this file is compiled, so edits to the holy cells
// are covered without any separate test run. It has to stay below the definition of
// ork_holy_magic: placed above it, the compiler would know no value to pass to catalogued and
// would reject the line whatever the table holds. If catalogued ever began to read run-time state,
// this line would stop compiling too, since a static_assert accepts only constant expressions.
static_assert(catalogued(ork_holy_magic));
// Being constexpr, the table is set up by constant initialization, before any dynamic start-up
// code in the program. Code that reads it from another source file therefore never finds it half
// built, whatever order the files are initialized in. Replacing record_of with something computed
// at run time would not weaken that quietly: the definition would stop compiling. Attack::shadow
// is the one Attack value here that no other table in this file uses, and together with the ork
// record it marks these texts as the shadow school's.
extern constexpr NarrationTable ork_shadow_magic{"magic_attack_shadow_messages_orks", Attack::shadow,
                                                 record_of(CreatureFamily::ork), VariantStore::hit_message_variant,
                                                 ork_shadow_magic_cells};
// Closes the pattern that each school follows: private cells, an extern constexpr table, an
// assertion on it, and a function that narrates it. A further table needs all four steps, and none
// of them follows from another. Without the assertion the table would still compile and could
// still be narrated, but would go unchecked here. Because the cells are constants, a table cannot
// be altered after it has passed, so the result of this check holds for the whole run of the
// program.
static_assert(catalogued(ork_shadow_magic));

// Passes the fire table to narrate and returns once narrate does. The function has no parameters,
// so the caller cannot choose a variant or a band through it; the only thing settled here is which
// set of texts applies. With variant 4 and band 1, for example, the text is the second cell of the
// fifth block: a flare sears the neck, burns blister, and the ork bellows. No branch guards the
// call, so each use of this function reaches narrate exactly once.
void magic_attack_fire_messages_orks() { narrate(ork_fire_magic); }
// Has the same signature as the other three functions here, so calling the wrong one compiles
// without complaint and simply tells the hit in another school's words. The table named in the
// body is what makes this the wind version. With variant 1 and band 3, the text is the fourth cell
// of the second block: a blast crushes the back, bones crack loudly, and the ork collapses
// battered flat. One band higher, at 4, the same variant leaves the ork twitching; at 5 it is
// smashed to bits.
void magic_attack_wind_messages_orks() { narrate(ork_wind_magic); }
// Chooses the holy texts and leaves everything else to narrate, which receives the table as its
// only argument. Changes to how a variant or band is chosen thus do not belong here, nor do
// changes to the wording. With variant 2 and band 5, the text is the last cell of the third block:
// a beam purges the ork wholly, pale dust settles, and the ork falls, a burnt husk claimed by
// sanctity. The table is constant, so repeated calls start from the same texts each time.
void magic_attack_holy_messages_orks() { narrate(ork_holy_magic); }
// The shadow table is handed over whole, all eight variants and six bands, so nothing is filtered
// before narrate sees it. With variant 3 and band 0, the text is the first cell of the fourth
// block: a veil greys the braid, a frosty patch forms, and the ork snarls at the chill. With the
// same variant and band 5 it is the last cell, where the ork vanishes, a withered husk. Renaming
// this function does not change the name string held in ork_shadow_magic, which has the same
// spelling.
void magic_attack_shadow_messages_orks() { narrate(ork_shadow_magic); }
