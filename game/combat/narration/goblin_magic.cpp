// The goblins' magic hit texts of the four schools: eight variants by six health bands, three lines each.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Each row keeps one source of fire in all six cells: flames, embers, a blaze, a surge, a flare, a
// spark, a glow, a pulse. The first two are plural, so their verbs are too ("flames graze" but "a
// flare grazes"); changing a row's noun can mean changing six verbs. The middle lines of rows 5 to
// 8 repeat those of rows 1 to 4, cell by cell, except row 7, cell 2, which uses the line of rows 4
// and 8. A cell starts with a comma and no space, since it follows straight on from the opening.
constexpr std::array<Variant, 8> goblin_fire_magic_cells{{
    {{
        {", flames graze the goblin's rags, blackening the tattered cloth.\nA black patch spreads, the acrid stench rising faintly.\nThe goblin squeals, leaping away from the flames.\n"},
        {", flames sear the goblin's arm, scorching its leathery skin raw.\nBurns blister, oozing as the stench of charred flesh grows.\nThe goblin howls, clawing at the smoking wound.\n"},
        {", flames engulf the goblin's chest, charring its scrawny frame.\nFlesh smokes, the pain twisting its whole body in agony.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", flames consume the goblin's legs, eating into its wiry flesh.\nCharred skin cracks, agony crippling its wiry limbs.\nThe goblin collapses, gibbering in burning despair.\n"},
        {", flames ravage the goblin's body, the inferno searing its core.\nFlesh chars black, each wail a tormented cry of pain.\nThe goblin twitches, teetering on death's ashen edge.\n"},
        {", flames devour the goblin wholly, its body crumbling to cinders.\nAsh scatters, the stench of incineration thick in the air.\nThe goblin falls, a charred husk claimed by death's blaze.\n"},
    }},
    {{
        {", embers singe the goblin's ears, charring its edge with a hiss.\nThin smoke curls up, the reek of burnt cloth spreading.\nThe goblin yelps, leaping away from the flames.\n"},
        {", embers sear the goblin's nose, blistering its wiry flesh.\nBlisters swell and weep, the acrid reek thick in the air.\nThe goblin shrieks, thrashing its burnt limb in pain.\n"},
        {", embers blast the goblin's rags, blackening its wiry frame.\nSkin blackens and splits, the heat wracking its scrawny body.\nThe goblin stumbles, gibbering in fiery desperation.\n"},
        {", embers engulf the goblin's back, gnawing its wiry limbs.\nFlesh blackens, the deep burns crippling its legs.\nThe goblin collapses, smoke rising from its scrawny body.\n"},
        {", embers ravage the goblin's chest, blackening its scrawny frame.\nSkin smokes black, each wail a cry of searing torment.\nThe goblin twitches, teetering on the edge of death's ash.\n"},
        {", embers reduce the goblin to ash, its body falling into cinders.\nCinders fall, the reek of burnt flesh heavy in the air.\nThe goblin vanishes, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", a blaze singes the goblin's belt, scorching the tattered cloth.\nA small blister rises, hot and angry on the scorched skin.\nThe goblin shrieks, scrambling back from the sudden heat.\n"},
        {", a blaze sears the goblin's knees, charring the tattered cloth.\nSkin chars and cracks, thin smoke rising from the wound.\nThe goblin howls, thrashing its burnt limb in pain.\n"},
        {", a blaze engulfs the goblin's arms, scorching its knobby frame.\nCharred flesh cracks, thick smoke pouring from it.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", a blaze consumes the goblin's rags, charring the cloth black.\nBurnt skin peels away, the pain crushing its strength.\nThe goblin collapses, twitching in desperate, burning shock.\n"},
        {", a blaze ravages the goblin's head, charring it to the bone.\nFlesh blackens fast, each wail a wail of burning agony.\nThe goblin twitches, clinging to life in a haze of smoke.\n"},
        {", a blaze devours the goblin wholly, its body falling to embers.\nAshes scatter, smoke drifting over the remains.\nThe goblin falls, a blackened husk claimed by the flames.\n"},
    }},
    {{
        {", a surge singes the goblin's hair, leaving a small scorch mark.\nEmbers flicker, the smell of singed cloth sharp and bitter.\nThe goblin squeals, leaping away from the flames.\n"},
        {", a surge sears the goblin's hand, cracking its knobby knuckles.\nThe raw burn weeps, the sickly smell of scorched flesh rising.\nThe goblin shrieks, clawing at the smoking wound.\n"},
        {", a surge engulfs the goblin's legs, cooking its wiry sinews.\nThe burn spreads, grey smoke curling in the air.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a surge consumes the goblin's chest, melting its wiry flesh.\nBlisters burst and ooze, the agony draining its will.\nThe goblin collapses, smoke rising from its scrawny body.\n"},
        {", a surge ravages the goblin's back, searing into its foul core.\nEmbers smolder on it, each wail a cry of fiery anguish.\nThe goblin twitches, teetering on death's ashen edge.\n"},
        {", a surge devours the goblin wholly, its body burning to ash.\nEmbers die out, the stench of ash thick in the air.\nThe goblin vanishes, a charred husk claimed by death's blaze.\n"},
    }},
    {{
        {", a flare grazes the goblin's boots, scorching the leather black.\nA black patch spreads, the acrid stench rising faintly.\nThe goblin yelps, leaping away from the flames.\n"},
        {", a flare sears the goblin's neck, scorching its leathery skin.\nBurns blister, oozing as the stench of charred flesh grows.\nThe goblin howls, thrashing its burnt limb in pain.\n"},
        {", a flare engulfs the goblin's rags, charring its scrawny frame.\nFlesh smokes, the pain twisting its whole body in agony.\nThe goblin staggers, gibbering in fiery desperation.\n"},
        {", a flare consumes the goblin's arms, eating into its flesh.\nCharred skin cracks, agony crippling its wiry limbs.\nThe goblin collapses, smoke rising from its scrawny body.\n"},
        {", a flare ravages the goblin's face, searing its features black.\nFlesh chars black, each wail a tormented cry of pain.\nThe goblin twitches, teetering on the edge of death's ash.\n"},
        {", a flare devours the goblin wholly, its body falling to cinders.\nAsh scatters, the stench of incineration thick in the air.\nThe goblin falls, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", a spark singes the goblin's pouch, scorching it with a crackle.\nThin smoke curls up, the reek of burnt cloth spreading.\nThe goblin shrieks, scrambling back from the sudden heat.\n"},
        {", a spark sears the goblin's elbow, blistering its wiry arm.\nBlisters swell and weep, the acrid reek thick in the air.\nThe goblin shrieks, gibbering in pained, frantic panic.\n"},
        {", a spark blasts the goblin's back, blackening its leathery skin.\nSkin blackens and splits, the heat wracking its scrawny body.\nThe goblin stumbles, reeling from the searing heat.\n"},
        {", a spark engulfs the goblin's legs, gnawing its wiry limbs.\nFlesh blackens, the deep burns crippling its legs.\nThe goblin collapses, twitching in desperate, burning shock.\n"},
        {", a spark ravages the goblin's chest, charring it to the bone.\nSkin smokes black, each wail a cry of searing torment.\nThe goblin twitches, clinging to life in a haze of smoke.\n"},
        {", a spark reduces the goblin to ash, its charred body crumbling.\nCinders fall, the reek of burnt flesh heavy in the air.\nThe goblin vanishes, a blackened husk claimed by the flames.\n"},
    }},
    {{
        {", a glow singes the goblin's cloak, blackening the frayed hem.\nA small blister rises, hot and angry on the scorched skin.\nThe goblin squeals, leaping away from the flames.\n"},
        {", a glow sears the goblin's chin, charring its wiry flesh.\nThe raw burn weeps, the sickly smell of scorched flesh rising.\nThe goblin howls, thrashing its burnt limb in pain.\n"},
        {", a glow engulfs the goblin's head, scorching its knobby skull.\nCharred flesh cracks, thick smoke pouring from it.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", a glow consumes the goblin's rags, burning the cloth to soot.\nBurnt skin peels away, the pain crushing its strength.\nThe goblin collapses, gibbering in burning despair.\n"},
        {", a glow ravages the goblin's back, burning it down to the bone.\nFlesh blackens fast, each wail a wail of burning agony.\nThe goblin twitches, teetering on death's ashen edge.\n"},
        {", a glow devours the goblin wholly, its form sinking into embers.\nAshes scatter, smoke drifting over the remains.\nThe goblin falls, a charred husk claimed by death's blaze.\n"},
    }},
    {{
        {", a pulse singes the goblin's belt, blackening the worn leather.\nEmbers flicker, the smell of singed cloth sharp and bitter.\nThe goblin yelps, leaping away from the flames.\n"},
        {", a pulse sears the goblin's thigh, cracking its wiry flesh.\nThe raw burn weeps, the sickly smell of scorched flesh rising.\nThe goblin shrieks, thrashing its burnt limb in pain.\n"},
        {", a pulse engulfs the goblin's arms, cooking its wiry flesh.\nThe burn spreads, grey smoke curling in the air.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a pulse consumes the goblin's chest, melting its leathery skin.\nBlisters burst and ooze, the agony draining its will.\nThe goblin collapses, smoke rising from its scrawny body.\n"},
        {", a pulse ravages the goblin's face, searing deep into its core.\nEmbers smolder on it, each wail a cry of fiery anguish.\nThe goblin twitches, teetering on the edge of death's ash.\n"},
        {", a pulse devours the goblin wholly, its body burnt away to ash.\nEmbers die out, the stench of ash thick in the air.\nThe goblin vanishes, a smoldering husk claimed by death.\n"},
    }},
}};

// Here the verb alone doesn't show which band a cell belongs to. In row 2 the blast "slams" in
// cell 3 and "crushes" in cell 4, while other rows slam in cell 4 and crush in cell 6, so judge
// severity by the position of the cell. Cell 6 kills in two ways, crushing the goblin "wholly" or
// smashing it "to bits". Rows 5 to 8 again reuse the middle lines of rows 1 to 4, with three
// exceptions: row 6 in cells 1 and 2, and row 7 in cell 3.
constexpr std::array<Variant, 8> goblin_wind_magic_cells{{
    {{
        {", a gust rips the goblin's rags, shredding the tattered cloth.\nA faint red cut bleeds, the whistling wind stinging softly.\nThe goblin squeals, stumbling back from the gust.\n"},
        {", a gust slashes the goblin's arm, slicing its wiry flesh.\nBlood seeps out, the sting of air cuts sharp and relentless.\nThe goblin howls, clutching at the bleeding wound.\n"},
        {", a gust batters the goblin's chest, bruising its scrawny frame.\nSkin tears, pain twisting its body in violent spasms.\nThe goblin staggers, gibbering as it fights to stand.\n"},
        {", a gust slams the goblin's legs, crushing its wiry limbs.\nBones creak, agony crippling its twitching, wiry form.\nThe goblin collapses, gibbering in desperate, broken pain.\n"},
        {", a gust ravages the goblin's body, the gale shattering its core.\nBlood sprays, each wail a tormented cry of anguish.\nThe goblin twitches, teetering on death's stormy edge.\n"},
        {", a gust crushes the goblin wholly, its body broken by the storm.\nTorn rags scatter, the howl of wind thick with its demise.\nThe goblin falls, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a blast nicks the goblin's ears, stinging it with a sharp hiss.\nA thin red welt rises, the biting gust stinging sharply.\nThe goblin yelps, stumbling back from the gust.\n"},
        {", a blast cuts the goblin's nose, slitting its wiry flesh open.\nBlood flows freely, the howling gale whipping it away.\nThe goblin shrieks, thrashing its cut limb in pain.\n"},
        {", a blast slams the goblin's rags, pounding its knobby frame.\nAngry welts rise, the blows wracking its scrawny body.\nThe goblin stumbles, gibbering in wind-swept despair.\n"},
        {", a blast crushes the goblin's back, wrenching its wiry spine.\nBones crack loudly, the pain crushing its strength.\nThe goblin collapses, its scrawny body battered flat.\n"},
        {", a blast ravages the goblin's chest, breaking its scrawny frame.\nBones snap, each wail a cry of wind-torn agony.\nThe goblin twitches, teetering on the edge of death's storm.\n"},
        {", a blast smashes the goblin to bits, its form torn by the storm.\nBones scatter, the storm howling over the broken remains.\nThe goblin vanishes, a broken husk claimed by death.\n"},
    }},
    {{
        {", a gale tears the goblin's belt, nicking the skin beneath it.\nA small gash opens, the cold wind biting softly at its edges.\nThe goblin shrieks, scrambling back from the sudden force.\n"},
        {", a gale slashes the goblin's knees, tearing the tattered cloth.\nBlood flows freely, the howling gale whipping it away.\nThe goblin howls, gibbering in pained, frantic panic.\n"},
        {", a gale batters the goblin's arms, welting its wiry flesh raw.\nSkin tears, pain twisting its body in violent spasms.\nThe goblin staggers, reeling from the pounding gale.\n"},
        {", a gale slams the goblin's rags, cracking its wiry limbs.\nJoints buckle and pop, the storm grinding them down.\nThe goblin collapses, writhing in desperate, sharp pain.\n"},
        {", a gale ravages the goblin's head, the wind cracking its bones.\nBlood flies wide, each wail a wail of stormy torment.\nThe goblin twitches, clinging to life in the howling wind.\n"},
        {", a gale crushes the goblin wholly, its form torn apart by gusts.\nDust swirls high, the gale roaring with its end.\nThe goblin falls, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a surge nicks the goblin's hair, whipping it about with a howl.\nA thin scratch bleeds, the howl of the air fading away.\nThe goblin squeals, stumbling back from the gust.\n"},
        {", a surge cuts the goblin's hand, gashing its wiry fingers.\nBlood seeps out, the sting of air cuts sharp and relentless.\nThe goblin shrieks, clutching at the bleeding wound.\n"},
        {", a surge batters the goblin's legs, bruising its knobby shins.\nSkin splits open, the wind hammering at the raw wound.\nThe goblin stumbles, gibbering as it fights to stand.\n"},
        {", a surge slams the goblin's chest, the blast wrenching its ribs.\nBones creak, agony crippling its twitching, wiry form.\nThe goblin collapses, gibbering in desperate pain.\n"},
        {", a surge ravages the goblin's back, tearing at its very core.\nRibs crack and bend, each wail a cry of battered pain.\nThe goblin twitches, teetering on death's stormy edge.\n"},
        {", a surge smashes the goblin to bits, its body torn by the storm.\nDebris flies everywhere, the tempest howling its death.\nThe goblin vanishes, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a squall rips the goblin's boots, scuffing the leather raw.\nA faint red cut bleeds, the whistling wind stinging softly.\nThe goblin yelps, stumbling back from the gust.\n"},
        {", a squall slashes the goblin's neck, slicing its leathery skin.\nBlood seeps out, the sting of air cuts sharp and relentless.\nThe goblin howls, thrashing its cut limb in pain.\n"},
        {", a squall batters the goblin's rags, bruising the body beneath.\nSkin tears, pain twisting its body in violent spasms.\nThe goblin staggers, gibbering in wind-swept despair.\n"},
        {", a squall slams the goblin's arms, crushing its wiry limbs.\nBones creak, agony crippling its twitching, wiry form.\nThe goblin collapses, its scrawny body battered flat.\n"},
        {", a squall ravages the goblin's face, splitting its warty lips.\nBlood sprays, each wail a tormented cry of anguish.\nThe goblin twitches, teetering on the edge of death's storm.\n"},
        {", a squall smashes the goblin to bits, its body torn by gales.\nTorn rags scatter, the howl of wind thick with its demise.\nThe goblin falls, a broken husk claimed by death.\n"},
    }},
    {{
        {", a whirlwind tears the goblin's pouch, leaving a thin welt.\nA faint red cut bleeds, the whistling wind stinging softly.\nThe goblin shrieks, scrambling back from the sudden force.\n"},
        {", a whirlwind cuts the goblin's elbow, slitting its wiry arm.\nA deep gash opens, the wind tearing at the wound.\nThe goblin shrieks, gibbering in pained, frantic panic.\n"},
        {", a whirlwind batters the goblin's back, pounding its bony spine.\nAngry welts rise, the blows wracking its scrawny body.\nThe goblin stumbles, reeling from the pounding gale.\n"},
        {", a whirlwind slams the goblin's legs, twisting its wiry knees.\nBones crack loudly, the pain crushing its strength.\nThe goblin collapses, writhing in desperate, sharp pain.\n"},
        {", a whirlwind ravages the goblin's chest, cracking its ribcage.\nBones snap, each wail a cry of wind-torn agony.\nThe goblin twitches, clinging to life in the howling wind.\n"},
        {", a whirlwind crushes the goblin wholly, its body rent by gales.\nBones scatter, the storm howling over the broken remains.\nThe goblin vanishes, a shattered husk claimed by the storm.\n"},
    }},
    {{
        {", a zephyr nicks the goblin's cloak, fraying its hem with a howl.\nA small gash opens, the cold wind biting softly at its edges.\nThe goblin squeals, stumbling back from the gust.\n"},
        {", a zephyr slashes the goblin's chin, splitting its wiry flesh.\nBlood flows freely, the howling gale whipping it away.\nThe goblin howls, clutching at the bleeding wound.\n"},
        {", a zephyr batters the goblin's head, welting its knobby skull.\nBruises darken and swell, the gale pounding without rest.\nThe goblin staggers, gibbering as it fights to stand.\n"},
        {", a zephyr slams the goblin's rags, cracking the ribs beneath.\nJoints buckle and pop, the storm grinding them down.\nThe goblin collapses, its scrawny body battered flat.\n"},
        {", a zephyr ravages the goblin's back, cracking its wiry spine.\nBlood flies wide, each wail a wail of stormy torment.\nThe goblin twitches, teetering on death's stormy edge.\n"},
        {", a zephyr smashes the goblin to bits, its form torn to shreds.\nDust swirls high, the gale roaring with its end.\nThe goblin falls, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a vortex rips the goblin's buckle, rattling it with a low howl.\nA thin scratch bleeds, the howl of the air fading away.\nThe goblin yelps, stumbling back from the gust.\n"},
        {", a vortex slashes the goblin's thigh, gashing its leathery skin.\nBlood seeps out, the sting of air cuts sharp and relentless.\nThe goblin shrieks, thrashing its cut limb in pain.\n"},
        {", a vortex batters the goblin's arms, bruising its knobby frame.\nSkin splits open, the wind hammering at the raw wound.\nThe goblin stumbles, gibbering in wind-swept despair.\n"},
        {", a vortex slams the goblin's chest, wrenching its ribs apart.\nBones creak, agony crippling its twitching, wiry form.\nThe goblin collapses, its scrawny body battered flat.\n"},
        {", a vortex ravages the goblin's face, tearing its warty snout.\nRibs crack and bend, each wail a cry of battered pain.\nThe goblin twitches, teetering on the edge of death's storm.\n"},
        {", a vortex crushes the goblin wholly, its body broken by gales.\nDebris flies everywhere, the tempest howling its death.\nThe goblin vanishes, a broken husk claimed by death.\n"},
    }},
}};

// The most regular of the four schools: from the second cell on, every row uses the same verb for
// a band, namely sears, strikes, blasts, ravages and purges. A new row should keep that ladder.
// The row nouns are light, radiance, beam, glow, shine, gleam, flare and pulse; flare, glow and
// pulse also occur among the fire rows, so a search for one of them finds both schools. Only row
// 8, cell 2 departs from the reuse of middle lines between rows 1 to 4 and 5 to 8.
constexpr std::array<Variant, 8> goblin_holy_magic_cells{{
    {{
        {", a light grazes the goblin's rags, singeing the tattered cloth.\nA faint burn reddens, the radiant sting rising softly.\nThe goblin squeals, shielding itself from the glow.\n"},
        {", a light sears the goblin's arm, scorching its leathery skin.\nBurns blister and weep, the glow sapping its frail vigor.\nThe goblin howls, thrashing its seared limb in pain.\n"},
        {", a light strikes the goblin's chest, burning its scrawny frame.\nSkin chars, pain twisting its scrawny form in torment.\nThe goblin staggers, gibbering in radiant despair.\n"},
        {", a light blasts the goblin's legs, searing its wiry sinews.\nFlesh scorches, agony crippling its wiry limbs.\nThe goblin collapses, twitching in desperate, radiant shock.\n"},
        {", a light ravages the goblin's body, purging its foul core.\nSkin chars black, each wail a cry of radiant anguish.\nThe goblin twitches, teetering on the edge of holy ruin.\n"},
        {", a light purges the goblin wholly, its form gone to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe goblin falls, a seared husk claimed by death.\n"},
    }},
    {{
        {", a radiance nicks the goblin's ears, scorching its tip faintly.\nA soft glow lingers, the holy light stinging it gently.\nThe goblin yelps, shielding itself from the glow.\n"},
        {", a radiance sears the goblin's nose, scalding its leathery skin.\nSkin reddens and blisters, the radiance burning deep within.\nThe goblin shrieks, thrashing its seared limb in pain.\n"},
        {", a radiance strikes the goblin's rags, searing the cloth white.\nFlesh blackens, the light wracking its whole body.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a radiance blasts the goblin's back, burning its wiry spine.\nSkin peels away, the radiance crushing its strength.\nThe goblin collapses, its scrawny body seared by light.\n"},
        {", a radiance ravages the goblin's chest, burning its wiry ribs.\nFlesh burns bright, each wail a cry of holy torment.\nThe goblin twitches, teetering on death's light edge.\n"},
        {", a radiance purges the goblin wholly, its body now ashen dust.\nAsh drifts, the holy light fading slowly around it.\nThe goblin vanishes, an ashen husk claimed by the light.\n"},
    }},
    {{
        {", a beam singes the goblin's belt, searing the leather faintly.\nA pale mark appears, warm and tender with holy radiance.\nThe goblin shrieks, scrambling back from the sudden light.\n"},
        {", a beam sears the goblin's knees, burning the tattered cloth.\nFlesh smokes and blisters, the holy light searing on and on.\nThe goblin howls, gibbering in pained, frantic panic.\n"},
        {", a beam strikes the goblin's arms, scorching its wiry flesh.\nThe burn deepens, pure radiance searing the open wound.\nThe goblin staggers, reeling from the holy light.\n"},
        {", a beam blasts the goblin's rags, scorching the flesh beneath.\nThe light burns deep, crippling its trembling legs.\nThe goblin collapses, twitching in desperate, radiant shock.\n"},
        {", a beam ravages the goblin's head, searing its skull with light.\nLight pours in, each wail a wail of divine pain.\nThe goblin twitches, clinging to life in a radiant haze.\n"},
        {", a beam purges the goblin wholly, its form dissolving in light.\nPale dust settles, the holy radiance lingering in the air.\nThe goblin falls, a burnt husk claimed by sanctity.\n"},
    }},
    {{
        {", a glow nicks the goblin's hair, searing the strands with light.\nA small burn shines, the sacred light lingering on it.\nThe goblin squeals, shielding itself from the glow.\n"},
        {", a glow sears the goblin's hand, searing its knobby knuckles.\nBurns blister and weep, the glow sapping its frail vigor.\nThe goblin shrieks, thrashing its seared limb in pain.\n"},
        {", a glow strikes the goblin's legs, charring its knobby shins.\nSkin smokes, the glow burning deep into its flesh.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a glow blasts the goblin's chest, blistering its wiry ribs.\nFlesh sears, the holy glow slowly draining its will.\nThe goblin collapses, twitching in desperate, radiant shock.\n"},
        {", a glow ravages the goblin's back, searing it down to the bone.\nSkin blackens and cracks, each wail a cry of sacred agony.\nThe goblin twitches, teetering on the edge of holy ruin.\n"},
        {", a glow purges the goblin wholly, its body seared to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe goblin vanishes, a seared husk claimed by death.\n"},
    }},
    {{
        {", a shine grazes the goblin's boots, singeing the leather softly.\nA faint burn reddens, the radiant sting rising softly.\nThe goblin yelps, shielding itself from the glow.\n"},
        {", a shine sears the goblin's neck, scorching its wiry flesh.\nBurns blister and weep, the glow sapping its frail vigor.\nThe goblin howls, thrashing its seared limb in pain.\n"},
        {", a shine strikes the goblin's rags, burning the body beneath.\nSkin chars, pain twisting its scrawny form in torment.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", a shine blasts the goblin's arms, searing its wiry sinews.\nFlesh scorches, agony crippling its wiry limbs.\nThe goblin collapses, its scrawny body seared by light.\n"},
        {", a shine ravages the goblin's face, purging its foul features.\nSkin chars black, each wail a cry of radiant anguish.\nThe goblin twitches, teetering on death's light edge.\n"},
        {", a shine purges the goblin wholly, its form crumbling to ash.\nCinders scatter, the glow of sanctity thick in the air.\nThe goblin falls, an ashen husk claimed by the light.\n"},
    }},
    {{
        {", a gleam singes the goblin's pouch, searing the leather faintly.\nA soft glow lingers, the holy light stinging it gently.\nThe goblin shrieks, scrambling back from the sudden light.\n"},
        {", a gleam sears the goblin's elbow, blistering its leathery skin.\nSkin reddens and blisters, the radiance burning deep within.\nThe goblin shrieks, gibbering in pained, frantic panic.\n"},
        {", a gleam strikes the goblin's back, searing its knobby frame.\nFlesh blackens, the light wracking its whole body.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a gleam blasts the goblin's rags, burning the skin beneath.\nSkin peels away, the radiance crushing its strength.\nThe goblin collapses, twitching in desperate, radiant shock.\n"},
        {", a gleam ravages the goblin's chest, burning its scrawny frame.\nFlesh burns bright, each wail a cry of holy torment.\nThe goblin twitches, clinging to life in a radiant haze.\n"},
        {", a gleam purges the goblin wholly, its body burnt to ashen dust.\nAsh drifts, the holy light fading slowly around it.\nThe goblin vanishes, a burnt husk claimed by sanctity.\n"},
    }},
    {{
        {", a flare nicks the goblin's cloak, searing the hem with a glow.\nA pale mark appears, warm and tender with holy radiance.\nThe goblin squeals, shielding itself from the glow.\n"},
        {", a flare sears the goblin's chin, blistering its wiry flesh.\nFlesh smokes and blisters, the holy light searing on and on.\nThe goblin howls, thrashing its seared limb in pain.\n"},
        {", a flare strikes the goblin's head, charring its knobby skull.\nThe burn deepens, pure radiance searing the open wound.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", a flare blasts the goblin's rags, searing the flesh beneath.\nThe light burns deep, crippling its trembling legs.\nThe goblin collapses, twitching in desperate, radiant shock.\n"},
        {", a flare ravages the goblin's back, searing deep into its core.\nLight pours in, each wail a wail of divine pain.\nThe goblin twitches, teetering on the edge of holy ruin.\n"},
        {", a flare purges the goblin wholly, its form fading into light.\nPale dust settles, the holy radiance lingering in the air.\nThe goblin falls, a seared husk claimed by death.\n"},
    }},
    {{
        {", a pulse singes the goblin's buckle, searing the metal brightly.\nA small burn shines, the sacred light lingering on it.\nThe goblin yelps, shielding itself from the glow.\n"},
        {", a pulse sears the goblin's thigh, scorching its leathery skin.\nBlisters rise and weep, the glow stinging without mercy.\nThe goblin shrieks, thrashing its seared limb in pain.\n"},
        {", a pulse strikes the goblin's arms, charring its knobby frame.\nSkin smokes, the glow burning deep into its flesh.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a pulse blasts the goblin's chest, blistering its wiry ribs.\nFlesh sears, the holy glow slowly draining its will.\nThe goblin collapses, its scrawny body seared by light.\n"},
        {", a pulse ravages the goblin's face, scorching it to the bone.\nSkin blackens and cracks, each wail a cry of sacred agony.\nThe goblin twitches, teetering on death's light edge.\n"},
        {", a pulse purges the goblin wholly, its body left as ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe goblin vanishes, an ashen husk claimed by the light.\n"},
    }},
}};

// In this table "consumes" marks death in cell 6, whereas fire uses it for the crippling wound of
// cell 4, so lines can't be carried over by verb. Row 1 is worded apart from the rest: its first
// lines run longer, and its goblin shrieks in cell 1 where the other schools' first row squeals.
// Rows 6, 7 and 8 repeat the middle lines of rows 2, 3 and 4 exactly. Row 5 instead takes cells 2
// to 5 from row 4 and cell 6 from row 1, with a slightly different cell 1.
constexpr std::array<Variant, 8> goblin_shadow_magic_cells{{
    {{
        {", a tendril grazes the goblin's rags, chilling the tattered cloth with gloom.\nA faint shadow clings, the icy chill creeping softly.\nThe goblin shrieks, swatting its darkened garb in panic.\n"},
        {", a tendril lashes the goblin's arm, the shadow draining its leathery skin.\nDarkness seeps, the chill sapping its frail vigor.\nThe goblin howls, flailing its wiry limb in wild agony.\n"},
        {", a tendril grips the goblin's chest, the dark sapping its knobby frame.\nSkin darkens, pain twisting its scrawny form in torment.\nThe goblin staggers, gibbering in shadowy despair.\n"},
        {", a tendril binds the goblin's legs, the shadow draining its wiry sinews.\nFlesh withers, agony crippling its knobby joints.\nThe goblin collapses, shrieking in chilling torment.\n"},
        {", a tendril ravages the goblin's body, the dark corrupting its foul core.\nSkin fades, each wail a cry of shadowy anguish.\nThe goblin twitches, teetering on death's dark edge.\n"},
        {", a tendril consumes the goblin wholly, its form withered to a crisp husk.\nDust scatters, the chill of shadow thick in the air.\nThe goblin falls, a withered husk claimed by death.\n"},
    }},
    {{
        {", a shroud nicks the goblin's ears, frosting its tip with cold.\nA cold grey mark spreads, the gloom settling softly on it.\nThe goblin yelps, shaking off the creeping gloom.\n"},
        {", a shroud cloaks the goblin's nose, chilling its leathery skin.\nThe gloom spreads, its bitter cold biting deep into flesh.\nThe goblin shrieks, flailing its chilled limb in wild agony.\n"},
        {", a shroud engulfs the goblin's rags, chilling the body beneath.\nFlesh greys and stiffens, the chill wracking its body.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a shroud binds the goblin's back, withering its wiry spine.\nSkin shrivels and greys, the gloom crushing its strength.\nThe goblin collapses, its scrawny body numb with cold.\n"},
        {", a shroud ravages the goblin's chest, sapping its scrawny frame.\nFlesh withers, each wail a cry of chilling torment.\nThe goblin twitches, teetering on death's dark edge.\n"},
        {", a shroud consumes the goblin wholly, its body withered to dust.\nWithered dust drifts, the gloom lingering over it.\nThe goblin vanishes, a shrivelled husk claimed by the dark.\n"},
    }},
    {{
        {", a pulse chills the goblin's belt, frosting the worn leather.\nA dark stain lingers there, its chill faint but creeping.\nThe goblin shrieks, scrambling back from the sudden chill.\n"},
        {", a pulse drains the goblin's knees, numbing its wiry joints.\nSkin greys and numbs, the shadow clinging tight to the wound.\nThe goblin howls, gibbering in pained, frantic panic.\n"},
        {", a pulse grips the goblin's arms, numbing its knobby elbows.\nThe cold deepens, creeping gloom numbing the wound.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", a pulse binds the goblin's rags, freezing the skin beneath it.\nThe chill bites deep, crippling its trembling legs.\nThe goblin collapses, twitching in desperate, icy shock.\n"},
        {", a pulse ravages the goblin's head, freezing its thoughts cold.\nGloom pours into it, each wail a wail of dark pain.\nThe goblin twitches, clinging to life in a haze of gloom.\n"},
        {", a pulse consumes the goblin wholly, its body dried to dust.\nGrey dust settles, the cold darkness fading slowly away.\nThe goblin falls, a grey husk claimed by the gloom.\n"},
    }},
    {{
        {", a veil nicks the goblin's hair, greying the strands with gloom.\nA frosty patch forms, the darkness slowly creeping in.\nThe goblin squeals, scrambling back from the sudden chill.\n"},
        {", a veil cloaks the goblin's hand, sapping its knobby knuckles.\nCold darkness seeps in, the chill sapping its frail vigor.\nThe goblin shrieks, flailing its chilled limb in wild agony.\n"},
        {", a veil grips the goblin's legs, withering its wiry calves.\nSkin darkens, the pain twisting its scrawny form in torment.\nThe goblin stumbles, gibbering in shadowy despair.\n"},
        {", a veil binds the goblin's chest, the chill seizing its joints.\nFlesh withers away, agony crippling its wiry limbs.\nThe goblin collapses, twitching in desperate, icy shock.\n"},
        {", a veil ravages the goblin's back, the chill rotting its spine.\nSkin fades to grey, each wail a cry of shadowy anguish.\nThe goblin twitches, teetering on the edge of the dark.\n"},
        {", a veil consumes the goblin wholly, its body fading into dust.\nAshen dust falls, the shadow hanging thick in the air.\nThe goblin vanishes, a withered husk claimed by death.\n"},
    }},
    {{
        {", a wisp grazes the goblin's boots, chilling the old leather.\nA faint shadow clings to it, the icy chill creeping softly.\nThe goblin yelps, shaking off the creeping gloom.\n"},
        {", a wisp cloaks the goblin's neck, draining its wiry flesh.\nCold darkness seeps in, the chill sapping its frail vigor.\nThe goblin howls, flailing its chilled limb in wild agony.\n"},
        {", a wisp grips the goblin's rags, sapping the body beneath.\nSkin darkens, the pain twisting its scrawny form in torment.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", a wisp binds the goblin's arms, draining its wiry sinews.\nFlesh withers away, agony crippling its wiry limbs.\nThe goblin collapses, its scrawny body numb with cold.\n"},
        {", a wisp ravages the goblin's face, corrupting its foul features.\nSkin fades to grey, each wail a cry of shadowy anguish.\nThe goblin twitches, teetering on death's dark edge.\n"},
        {", a wisp consumes the goblin wholly, its form withered to a husk.\nDust scatters, the chill of shadow thick in the air.\nThe goblin falls, a shrivelled husk claimed by the dark.\n"},
    }},
    {{
        {", a gloom chills the goblin's pouch, frosting the leather grey.\nA cold grey mark spreads, the gloom settling softly on it.\nThe goblin shrieks, scrambling back from the sudden chill.\n"},
        {", a gloom drains the goblin's elbow, chilling its leathery skin.\nThe gloom spreads, its bitter cold biting deep into flesh.\nThe goblin shrieks, gibbering in pained, frantic panic.\n"},
        {", a gloom grips the goblin's back, chilling its scrawny frame.\nFlesh greys and stiffens, the chill wracking its body.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a gloom binds the goblin's rags, withering the flesh beneath.\nSkin shrivels and greys, the gloom crushing its strength.\nThe goblin collapses, gibbering in chilling torment.\n"},
        {", a gloom ravages the goblin's chest, wasting its scrawny frame.\nFlesh withers, each wail a cry of chilling torment.\nThe goblin twitches, clinging to life in a haze of gloom.\n"},
        {", a gloom consumes the goblin wholly, its body withered to dust.\nWithered dust drifts, the gloom lingering over it.\nThe goblin vanishes, a grey husk claimed by the gloom.\n"},
    }},
    {{
        {", a shade nicks the goblin's cloak, clouding its hem with gloom.\nA dark stain lingers there, its chill faint but creeping.\nThe goblin squeals, scrambling back from the sudden chill.\n"},
        {", a shade cloaks the goblin's chin, numbing its wiry flesh.\nSkin greys and numbs, the shadow clinging tight to the wound.\nThe goblin howls, flailing its chilled limb in wild agony.\n"},
        {", a shade grips the goblin's head, numbing its knobby skull.\nThe cold deepens, creeping gloom numbing the wound.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", a shade binds the goblin's rags, freezing the flesh beneath.\nThe chill bites deep, crippling its trembling legs.\nThe goblin collapses, twitching in desperate, icy shock.\n"},
        {", a shade ravages the goblin's back, freezing it to the core.\nGloom pours into it, each wail a wail of dark pain.\nThe goblin twitches, clinging to life in a haze of gloom.\n"},
        {", a shade consumes the goblin wholly, its form a dry, empty husk.\nGrey dust settles, the cold darkness fading slowly away.\nThe goblin falls, a withered husk claimed by death.\n"},
    }},
    {{
        {", a murk nicks the goblin's buckle, dulling the metal with gloom.\nA frosty patch forms, the darkness slowly creeping in.\nThe goblin yelps, shaking off the creeping gloom.\n"},
        {", a murk cloaks the goblin's thigh, sapping its wiry flesh.\nCold darkness seeps in, the chill sapping its frail vigor.\nThe goblin shrieks, flailing its chilled limb in wild agony.\n"},
        {", a murk grips the goblin's arms, withering its wiry flesh.\nSkin darkens, the pain twisting its scrawny form in torment.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a murk binds the goblin's chest, the chill seizing its joints.\nFlesh withers away, agony crippling its wiry limbs.\nThe goblin collapses, twitching in desperate, icy shock.\n"},
        {", a murk ravages the goblin's face, rotting its warty features.\nSkin fades to grey, each wail a cry of shadowy anguish.\nThe goblin twitches, teetering on death's dark edge.\n"},
        {", a murk consumes the goblin wholly, its body fading to dust.\nAshen dust falls, the shadow hanging thick in the air.\nThe goblin vanishes, a shrivelled husk claimed by the dark.\n"},
    }},
}};

}  // namespace

// Five things must agree for a school: the name string, the attack kind, the cells, the function
// that narrates the table and its slot in the goblin routes. The four cell arrays share one type,
// so the language's type check can't tell fire cells from wind cells. The record is the goblins'
// because every third line in these cells begins with "The goblin". What is fixed here is which
// record to consult, not a health value: the table is a compile-time constant, while a creature's
// band changes during play.
extern constexpr NarrationTable goblin_fire_magic{"magic_attack_fire_messages_goblins", Attack::fire,
                                                  record_of(CreatureFamily::goblin), VariantStore::hit_message_variant,
                                                  goblin_fire_magic_cells};
// A rejected table is a compile error, so a faulty edit to the fire cells can't reach a running
// game. The test needs the table as a constant expression; making the table or its cells merely
// const at run time would break the build here.
static_assert(catalogued(goblin_fire_magic));
// All four schools name the store hit_message_variant, while the goblins' melee and blaster tables
// name hit_variant_roll. The schools have eight rows each, so one variant number fits any of them;
// the ninth row of the melee and blaster tables has no counterpart here. Adding a row to wind
// alone would end that match between the schools.
extern constexpr NarrationTable goblin_wind_magic{"magic_attack_wind_messages_goblins", Attack::wind,
                                                  record_of(CreatureFamily::goblin), VariantStore::hit_message_variant,
                                                  goblin_wind_magic_cells};
// Covers the wind table alone. A school added later needs its own check next to its definition, as
// nothing here walks over the tables as a group.
static_assert(catalogued(goblin_wind_magic));
// The schools are parallel row by row, not just in size: the same row and cell strike the same
// part of the goblin. Row 4 goes hair, hand, legs, chest, back in fire, wind, holy and shadow
// alike. Two places differ: row 8, cell 1 hits the belt in fire and the buckle elsewhere, and row
// 6, cell 4 hits the legs in fire and wind but the rags in holy and shadow. Moving a row in one
// table therefore breaks the match with the other three.
extern constexpr NarrationTable goblin_holy_magic{"magic_attack_holy_messages_goblins", Attack::holy,
                                                  record_of(CreatureFamily::goblin), VariantStore::hit_message_variant,
                                                  goblin_holy_magic_cells};
// It stands after the definition because a constexpr object can be read in a constant expression
// only once its initialiser has been seen.
static_assert(catalogued(goblin_holy_magic));
// The third lines follow a common pattern in every school, and a new row should fit it. Cell 2
// alternates between howling and shrieking, cell 3 between staggering and stumbling, and cell 6
// between "falls" on odd rows and "vanishes" on even ones. Cells 4 and 5 don't vary: the goblin
// collapses, then twitches. For example, row 5, cell 6 of this table must end with a goblin that
// falls, claimed by the dark.
extern constexpr NarrationTable goblin_shadow_magic{"magic_attack_shadow_messages_goblins", Attack::shadow,
                                                    record_of(CreatureFamily::goblin),
                                                    VariantStore::hit_message_variant, goblin_shadow_magic_cells};
// Last of the four checks; with it, each table this file defines is tested in the same build that
// compiles its texts.
static_assert(catalogued(goblin_shadow_magic));

// First slot of the goblin routes. The opening must already be on screen: early_family_hit prints
// it and then runs the route, so the text ", flames graze the goblin's rags" joins the sentence in
// progress. Called alone, it would print a line starting with a comma.
void magic_attack_fire_messages_goblins() { narrate(goblin_fire_magic); }
// The wrapper exists because a route entry is called without arguments, while narrate needs to be
// told which table to use. Second slot of the routes; the same signature as its neighbours means
// that a swap would go unnoticed by the compiler.
void magic_attack_wind_messages_goblins() { narrate(goblin_wind_magic); }
// Takes the third slot. It adds no effect of its own after the text, so a change that should
// follow every goblin holy hit could go after the narration, the way the trolls' blaster function
// places its device.
void magic_attack_holy_messages_goblins() { narrate(goblin_holy_magic); }
// Fourth slot, the last of the magic ones before the blaster. Its name is repeated as a string in
// the table above, and a rename has to be made in both places as well as in the goblin routes.
void magic_attack_shadow_messages_goblins() { narrate(goblin_shadow_magic); }
