// The orks' magic hit texts of the four schools: eight variants by six health bands, three lines each.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

constexpr std::array<Variant, 8> ork_fire_magic_cells{{
    {{
        {", flames graze the ork's armour, blackening the rusted plates with smoke.\nA patch blackens, the acrid stench rising faintly.\nThe ork snarls, leaping away from the flames.\n"},
        {", flames sear the ork's arm, the heat scorching its thick hide.\nBurns blister, oozing as the stench of charred flesh grows.\nThe ork bellows, clawing at the smoking wound.\n"},
        {", flames engulf the ork's chest, the blaze charring its hulking frame.\nFlesh smokes, the pain twisting its body in agony.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", flames consume the ork's legs, the fire eating into its flesh.\nCharred skin cracks, agony crippling its massive limbs.\nThe ork collapses, roaring in burning despair.\n"},
        {", flames ravage the ork's body, the inferno scorching its core.\nFlesh chars black, each roar a tormented cry of pain.\nThe ork twitches, teetering on death's ashen edge.\n"},
        {", flames devour the ork wholly, its body crumbling to cinders.\nAsh scatters, the stench of incineration thick in the air.\nThe ork falls, a charred husk claimed by death's blaze.\n"},
    }},
    {{
        {", embers singe the ork's tusk, blackening the rusted plates with smoke.\nSmoke curls up, the reek of burnt plates spreading.\nThe ork growls, leaping away from the flames.\n"},
        {", embers sear the ork's neck, the flames blistering its thick hide.\nBlisters swell, the acrid reek thick in the air.\nThe ork roars, thrashing its burnt limb in pain.\n"},
        {", embers blast the ork's armour, the fire blackening its thick hide.\nSkin blackens, the heat wracking its hulking body.\nThe ork stumbles, roaring in fiery desperation.\n"},
        {", embers engulf the ork's back, the flames gnawing its massive limbs.\nFlesh blackens, the burns crippling its legs.\nThe ork collapses, smoke rising from its hulking body.\n"},
        {", embers ravage the ork's chest, the fire burning its hulking frame black.\nSkin smokes, each roar a cry of searing torment.\nThe ork twitches, teetering on the edge of death's ash.\n"},
        {", embers reduce the ork to ash, its body crumbling to charred ash.\nCinders fall, the reek of burnt flesh heavy in the air.\nThe ork vanishes, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", a blaze singes the ork's belt, blackening the rusted plates with smoke.\nA small blister rises, hot and angry on the skin.\nThe ork roars, lurching back from the sudden heat.\n"},
        {", a blaze sears the ork's knees, the fire charring the rusted plates.\nSkin chars, thin smoke rising from the wound.\nThe ork bellows, roaring in pained, frantic fury.\n"},
        {", a blaze engulfs the ork's arms, the heat searing its muscled frame.\nCharred flesh cracks, smoke pouring from it.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", a blaze consumes the ork's armour, the blaze charring its knotted sinews.\nSkin peels away, the pain crushing its strength.\nThe ork collapses, twitching in desperate, burning shock.\n"},
        {", a blaze ravages the ork's head, the blaze charring it to the bone.\nFlesh blackens, each roar a wail of burning agony.\nThe ork twitches, clinging to life in a haze of smoke.\n"},
        {", a blaze devours the ork wholly, its form collapsing into embers.\nAshes scatter, smoke drifting over the remains.\nThe ork falls, a blackened husk claimed by the flames.\n"},
    }},
    {{
        {", a surge singes the ork's braid, leaving a small, smoking scorch mark.\nEmbers flicker, the smell of singed plates sharp.\nThe ork snarls, leaping away from the flames.\n"},
        {", a surge sears the ork's hand, the heat cracking its thick hide.\nThe burn weeps, the smell of scorched flesh rising.\nThe ork roars, thrashing its burnt limb in pain.\n"},
        {", a surge engulfs the ork's legs, the blaze cooking its thick hide.\nThe burn spreads, smoke curling in the air.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a surge consumes the ork's chest, the heat melting its thick hide.\nBlisters burst, the agony draining its will.\nThe ork collapses, smoke rising from its hulking body.\n"},
        {", a surge ravages the ork's back, the flames searing its foul core.\nEmbers smolder, each roar a cry of fiery anguish.\nThe ork twitches, teetering on death's ashen edge.\n"},
        {", a surge devours the ork wholly, its body burning away to ash.\nEmbers die, the stench of ash thick in the air.\nThe ork vanishes, a charred husk claimed by death's blaze.\n"},
    }},
    {{
        {", a flare grazes the ork's greaves, leaving a small, smoking scorch mark.\nA patch blackens, the acrid stench rising faintly.\nThe ork growls, leaping away from the flames.\n"},
        {", a flare sears the ork's neck, the heat scorching its thick hide.\nBurns blister, oozing as the stench of charred flesh grows.\nThe ork bellows, thrashing its burnt limb in pain.\n"},
        {", a flare engulfs the ork's armour, the blaze charring its hulking frame.\nFlesh smokes, the pain twisting its body in agony.\nThe ork staggers, roaring in fiery desperation.\n"},
        {", a flare consumes the ork's arms, the fire eating into its flesh.\nCharred skin cracks, agony crippling its massive limbs.\nThe ork collapses, smoke rising from its hulking body.\n"},
        {", a flare ravages the ork's face, the inferno scorching its core.\nFlesh chars black, each roar a tormented cry of pain.\nThe ork twitches, teetering on the edge of death's ash.\n"},
        {", a flare devours the ork wholly, its body crumbling to cinders.\nAsh scatters, the stench of incineration thick in the air.\nThe ork falls, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", a spark singes the ork's pouch, scorching it with a crackle.\nSmoke curls up, the reek of burnt plates spreading.\nThe ork roars, lurching back from the sudden heat.\n"},
        {", a spark sears the ork's elbow, the flames blistering its thick hide.\nBlisters swell, the acrid reek thick in the air.\nThe ork roars, roaring in pained, frantic fury.\n"},
        {", a spark blasts the ork's back, the fire blackening its thick hide.\nSkin blackens, the heat wracking its hulking body.\nThe ork stumbles, reeling from the searing heat.\n"},
        {", a spark engulfs the ork's legs, the flames gnawing its massive limbs.\nFlesh blackens, the burns crippling its legs.\nThe ork collapses, twitching in desperate, burning shock.\n"},
        {", a spark ravages the ork's chest, the blaze charring it to the bone.\nSkin smokes, each roar a cry of searing torment.\nThe ork twitches, clinging to life in a haze of smoke.\n"},
        {", a spark reduces the ork to ash, its body crumbling to charred ash.\nCinders fall, the reek of burnt flesh heavy in the air.\nThe ork vanishes, a blackened husk claimed by the flames.\n"},
    }},
    {{
        {", a glow singes the ork's cloak, blackening the rusted plates with smoke.\nA small blister rises, hot and angry on the skin.\nThe ork snarls, leaping away from the flames.\n"},
        {", a glow sears the ork's jaw, the fire charring the rusted plates.\nThe burn weeps, the smell of scorched flesh rising.\nThe ork bellows, clawing at the smoking wound.\n"},
        {", a glow engulfs the ork's head, the heat searing its muscled frame.\nCharred flesh cracks, smoke pouring from it.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", a glow consumes the ork's armour, the blaze charring its knotted sinews.\nSkin peels away, the pain crushing its strength.\nThe ork collapses, roaring in burning despair.\n"},
        {", a glow ravages the ork's back, the blaze charring it to the bone.\nFlesh blackens, each roar a wail of burning agony.\nThe ork twitches, teetering on death's ashen edge.\n"},
        {", a glow devours the ork wholly, its form collapsing into embers.\nAshes scatter, smoke drifting over the remains.\nThe ork falls, a charred husk claimed by death's blaze.\n"},
    }},
    {{
        {", a pulse singes the ork's buckle, blackening the rusted plates with smoke.\nEmbers flicker, the smell of singed plates sharp.\nThe ork growls, leaping away from the flames.\n"},
        {", a pulse sears the ork's thigh, the heat cracking its thick hide.\nThe burn weeps, the smell of scorched flesh rising.\nThe ork roars, thrashing its burnt limb in pain.\n"},
        {", a pulse engulfs the ork's arms, the blaze cooking its thick hide.\nThe burn spreads, smoke curling in the air.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a pulse consumes the ork's chest, the heat melting its thick hide.\nBlisters burst, the agony draining its will.\nThe ork collapses, smoke rising from its hulking body.\n"},
        {", a pulse ravages the ork's face, the flames searing its foul core.\nEmbers smolder, each roar a cry of fiery anguish.\nThe ork twitches, teetering on the edge of death's ash.\n"},
        {", a pulse devours the ork wholly, its body burning away to ash.\nEmbers die, the stench of ash thick in the air.\nThe ork vanishes, a smoldering husk claimed by death.\n"},
    }},
}};

constexpr std::array<Variant, 8> ork_wind_magic_cells{{
    {{
        {", a gust rips the ork's armour, tearing the rusted plates with a whistle.\nA faint cut bleeds, the whistling wind stinging softly.\nThe ork snarls, stumbling back from the gust.\n"},
        {", a gust slashes the ork's arm, the wind slicing its thick hide.\nBlood seeps, the sting of air cuts sharp and relentless.\nThe ork bellows, clutching at the bleeding wound.\n"},
        {", a gust batters the ork's chest, the force bruising its hulking frame.\nFur tears, pain twisting its body in violent spasms.\nThe ork staggers, roaring as it fights to stand.\n"},
        {", a gust slams the ork's legs, the wind crushing its massive limbs.\nBones creak, agony crippling its twitching, knotted form.\nThe ork collapses, roaring in desperate pain.\n"},
        {", a gust ravages the ork's body, the gale shattering its frail core.\nBlood sprays, each roar a tormented cry of anguish.\nThe ork twitches, teetering on death's stormy edge.\n"},
        {", a gust crushes the ork wholly, its body broken by the tempest.\nFur scatters, the howl of wind thick with its demise.\nThe ork falls, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a blast nicks the ork's tusk, tearing the rusted plates with a whistle.\nA thin welt rises, the gust stinging sharply.\nThe ork growls, stumbling back from the gust.\n"},
        {", a blast cuts the ork's neck, the gale cutting its thick hide open.\nBlood flows, the howling gale whipping it away.\nThe ork roars, roaring in pained, frantic fury.\n"},
        {", a blast slams the ork's armour, the gale pounding its muscled frame.\nWelts rise, the blows wracking its hulking body.\nThe ork stumbles, roaring in wind-swept despair.\n"},
        {", a blast crushes the ork's back, the gale bending its knotted sinews.\nBones crack, the pain crushing its strength.\nThe ork collapses, its hulking body battered flat.\n"},
        {", a blast ravages the ork's chest, the storm breaking its hulking frame.\nBones snap, each roar a cry of wind-torn agony.\nThe ork twitches, teetering on the edge of death's storm.\n"},
        {", a blast smashes the ork to bits, its body broken by the storm.\nBones scatter, the storm howling over the remains.\nThe ork vanishes, a broken husk claimed by death.\n"},
    }},
    {{
        {", a gale tears the ork's belt, nicking its thick hide with a keen edge.\nA small gash opens, the wind biting softly.\nThe ork roars, lurching back from the sudden force.\n"},
        {", a gale slashes the ork's knees, the air tearing the rusted plates.\nBlood flows, the howling gale whipping it away.\nThe ork bellows, roaring in pained, frantic fury.\n"},
        {", a gale batters the ork's arms, the wind welting its thick hide.\nFur tears, pain twisting its body in violent spasms.\nThe ork staggers, reeling from the pounding gale.\n"},
        {", a gale slams the ork's armour, the force cracking its massive limbs.\nJoints buckle, the storm grinding them down.\nThe ork collapses, writhing in desperate, sharp pain.\n"},
        {", a gale ravages the ork's head, the wind cracking its bones.\nBlood flies, each roar a wail of stormy torment.\nThe ork twitches, clinging to life in the howling wind.\n"},
        {", a gale crushes the ork wholly, its form torn apart by the gale.\nDust swirls, the gale roaring with its end.\nThe ork falls, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a surge nicks the ork's braid, whipping the rusted plates with a howl.\nA scratch bleeds, the howl of the air fading away.\nThe ork snarls, stumbling back from the gust.\n"},
        {", a surge cuts the ork's hand, the blast gashing its thick hide.\nBlood seeps, the sting of air cuts sharp and relentless.\nThe ork roars, clutching at the bleeding wound.\n"},
        {", a surge batters the ork's legs, the blast battering its muscled frame.\nSkin splits, the wind hammering the wound.\nThe ork stumbles, roaring as it fights to stand.\n"},
        {", a surge slams the ork's chest, the blast wrenching its joints.\nBones creak, agony crippling its twitching, knotted form.\nThe ork collapses, roaring in desperate pain.\n"},
        {", a surge ravages the ork's back, the tempest tearing at its core.\nRibs crack, each roar a cry of battered pain.\nThe ork twitches, teetering on death's stormy edge.\n"},
        {", a surge smashes the ork to bits, its bones shattered by the tempest.\nDebris flies, the tempest howling its death.\nThe ork vanishes, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a squall rips the ork's greaves, whipping the rusted plates with a howl.\nA faint cut bleeds, the whistling wind stinging softly.\nThe ork growls, stumbling back from the gust.\n"},
        {", a squall slashes the ork's neck, the wind slicing its thick hide.\nBlood seeps, the sting of air cuts sharp and relentless.\nThe ork bellows, thrashing its cut limb in pain.\n"},
        {", a squall batters the ork's armour, the force bruising its hulking frame.\nFur tears, pain twisting its body in violent spasms.\nThe ork staggers, roaring in wind-swept despair.\n"},
        {", a squall slams the ork's arms, the wind crushing its massive limbs.\nBones creak, agony crippling its twitching, knotted form.\nThe ork collapses, its hulking body battered flat.\n"},
        {", a squall ravages the ork's face, the gale shattering its frail core.\nBlood sprays, each roar a tormented cry of anguish.\nThe ork twitches, teetering on the edge of death's storm.\n"},
        {", a squall smashes the ork to bits, its body broken by the tempest.\nFur scatters, the howl of wind thick with its demise.\nThe ork falls, a broken husk claimed by death.\n"},
    }},
    {{
        {", a whirlwind tears the ork's pouch, leaving a thin welt.\nA faint cut bleeds, the whistling wind stinging softly.\nThe ork roars, lurching back from the sudden force.\n"},
        {", a whirlwind cuts the ork's elbow, the air tearing the rusted plates.\nBlood flows, the howling gale whipping it away.\nThe ork roars, roaring in pained, frantic fury.\n"},
        {", a whirlwind batters the ork's back, the gale pounding its muscled frame.\nWelts rise, the blows wracking its hulking body.\nThe ork stumbles, reeling from the pounding gale.\n"},
        {", a whirlwind slams the ork's legs, the gale bending its knotted sinews.\nBones crack, the pain crushing its strength.\nThe ork collapses, writhing in desperate, sharp pain.\n"},
        {", a whirlwind ravages the ork's chest, the wind cracking its bones.\nBones snap, each roar a cry of wind-torn agony.\nThe ork twitches, clinging to life in the howling wind.\n"},
        {", a whirlwind crushes the ork wholly, its body broken by the storm.\nBones scatter, the storm howling over the remains.\nThe ork vanishes, a shattered husk claimed by the storm.\n"},
    }},
    {{
        {", a zephyr nicks the ork's cloak, whipping the rusted plates with a howl.\nA small gash opens, the wind biting softly.\nThe ork snarls, lurching back from the sudden force.\n"},
        {", a zephyr slashes the ork's jaw, the air tearing the rusted plates.\nBlood flows, the howling gale whipping it away.\nThe ork bellows, clutching at the bleeding wound.\n"},
        {", a zephyr batters the ork's head, the wind welting its thick hide.\nBruises darken, the gale pounding without rest.\nThe ork staggers, roaring as it fights to stand.\n"},
        {", a zephyr slams the ork's armour, the force cracking its massive limbs.\nJoints buckle, the storm grinding them down.\nThe ork collapses, its hulking body battered flat.\n"},
        {", a zephyr ravages the ork's back, the wind cracking its bones.\nBlood flies, each roar a wail of stormy torment.\nThe ork twitches, teetering on death's stormy edge.\n"},
        {", a zephyr smashes the ork to bits, its form torn apart by the gale.\nDust swirls, the gale roaring with its end.\nThe ork falls, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a vortex rips the ork's buckle, whipping the rusted plates with a howl.\nA scratch bleeds, the howl of the air fading away.\nThe ork growls, stumbling back from the gust.\n"},
        {", a vortex slashes the ork's thigh, the blast gashing its thick hide.\nBlood seeps, the sting of air cuts sharp and relentless.\nThe ork roars, thrashing its cut limb in pain.\n"},
        {", a vortex batters the ork's arms, the blast battering its muscled frame.\nSkin splits, the wind hammering the wound.\nThe ork stumbles, roaring in wind-swept despair.\n"},
        {", a vortex slams the ork's chest, the blast wrenching its joints.\nBones creak, agony crippling its twitching, knotted form.\nThe ork collapses, its hulking body battered flat.\n"},
        {", a vortex ravages the ork's face, the tempest tearing at its core.\nRibs crack, each roar a cry of battered pain.\nThe ork twitches, teetering on the edge of death's storm.\n"},
        {", a vortex crushes the ork wholly, its bones shattered by the tempest.\nDebris flies, the tempest howling its death.\nThe ork vanishes, a broken husk claimed by death.\n"},
    }},
}};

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
        {", a radiance nicks the ork's tusk, searing the rusted plates faintly.\nA soft glow lingers, the holy light stinging gently.\nThe ork growls, shielding itself from the glow.\n"},
        {", a radiance sears the ork's neck, the glow blistering its thick hide.\nSkin reddens, the radiance burning deep within.\nThe ork roars, thrashing its seared limb in pain.\n"},
        {", a radiance strikes the ork's armour, the light searing its muscled frame.\nFlesh blackens, the light wracking its body.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a radiance blasts the ork's back, the light burning its massive limbs.\nSkin peels, the radiance crushing its strength.\nThe ork collapses, its hulking body seared by light.\n"},
        {", a radiance ravages the ork's chest, the light burning its hulking frame.\nFlesh burns, each roar a cry of holy torment.\nThe ork twitches, teetering on death's light edge.\n"},
        {", a radiance purges the ork wholly, its body burned to ashen dust.\nAsh drifts, the holy light fading slowly around it.\nThe ork vanishes, an ashen husk claimed by the light.\n"},
    }},
    {{
        {", a beam singes the ork's belt, searing the rusted plates faintly.\nA pale mark appears, warm and tender with radiance.\nThe ork roars, lurching back from the sudden light.\n"},
        {", a beam sears the ork's knees, the light burning the rusted plates.\nFlesh smokes, the holy light searing on and on.\nThe ork bellows, roaring in pained, frantic fury.\n"},
        {", a beam strikes the ork's arms, the radiance scorching its thick hide.\nThe burn deepens, radiance searing the wound.\nThe ork staggers, reeling from the holy light.\n"},
        {", a beam blasts the ork's armour, the glow scorching its massive limbs.\nThe light burns deep, crippling its legs.\nThe ork collapses, twitching in desperate, radiant shock.\n"},
        {", a beam ravages the ork's head, the radiance searing its core.\nLight pours in, each roar a wail of divine pain.\nThe ork twitches, clinging to life in a radiant haze.\n"},
        {", a beam purges the ork wholly, its form dissolving in radiant light.\nDust settles, the radiance lingering in the air.\nThe ork falls, a burnt husk claimed by sanctity.\n"},
    }},
    {{
        {", a glow nicks the ork's braid, searing the rusted plates faintly.\nA small burn shines, the sacred light lingering.\nThe ork snarls, lurching back from the sudden light.\n"},
        {", a glow sears the ork's hand, the radiance scorching its thick hide.\nBlisters rise, the glow stinging without mercy.\nThe ork roars, thrashing its seared limb in pain.\n"},
        {", a glow strikes the ork's legs, the glow charring its muscled frame.\nSkin smokes, the glow burning into flesh.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a glow blasts the ork's chest, the beam blistering its joints.\nFlesh sears, the holy glow draining its will.\nThe ork collapses, twitching in desperate, radiant shock.\n"},
        {", a glow ravages the ork's back, the beam scorching it to the bone.\nSkin blackens, each roar a cry of sacred agony.\nThe ork twitches, teetering on the edge of holy ruin.\n"},
        {", a glow purges the ork wholly, its body seared to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe ork vanishes, a seared husk claimed by death.\n"},
    }},
    {{
        {", a shine grazes the ork's greaves, singeing the rusted plates with a glow.\nA faint burn reddens, the radiant sting rising softly.\nThe ork growls, shielding itself from the glow.\n"},
        {", a shine sears the ork's neck, the radiance scorching its thick hide.\nBurns blister, the glow sapping its frail vigor.\nThe ork bellows, thrashing its seared limb in pain.\n"},
        {", a shine strikes the ork's armour, the beam burning its hulking frame.\nSkin chars, pain twisting its hulking form in torment.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", a shine blasts the ork's arms, the radiance searing its knotted sinews.\nFlesh scorches, agony crippling its massive limbs.\nThe ork collapses, its hulking body seared by light.\n"},
        {", a shine ravages the ork's face, the glow purging its foul core.\nSkin chars black, each roar a cry of radiant anguish.\nThe ork twitches, teetering on death's light edge.\n"},
        {", a shine purges the ork wholly, its form crumbling to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe ork falls, an ashen husk claimed by the light.\n"},
    }},
    {{
        {", a gleam singes the ork's pouch, searing the rusted plates faintly.\nA soft glow lingers, the holy light stinging gently.\nThe ork roars, lurching back from the sudden light.\n"},
        {", a gleam sears the ork's elbow, the glow blistering its thick hide.\nSkin reddens, the radiance burning deep within.\nThe ork roars, roaring in pained, frantic fury.\n"},
        {", a gleam strikes the ork's back, the light searing its muscled frame.\nFlesh blackens, the light wracking its body.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a gleam blasts the ork's armour, the light burning its massive limbs.\nSkin peels, the radiance crushing its strength.\nThe ork collapses, twitching in desperate, radiant shock.\n"},
        {", a gleam ravages the ork's chest, the light burning its hulking frame.\nFlesh burns, each roar a cry of holy torment.\nThe ork twitches, clinging to life in a radiant haze.\n"},
        {", a gleam purges the ork wholly, its body burned to ashen dust.\nAsh drifts, the holy light fading slowly around it.\nThe ork vanishes, a burnt husk claimed by sanctity.\n"},
    }},
    {{
        {", a flare nicks the ork's cloak, searing the rusted plates faintly.\nA pale mark appears, warm and tender with radiance.\nThe ork snarls, shielding itself from the glow.\n"},
        {", a flare sears the ork's jaw, the light burning the rusted plates.\nFlesh smokes, the holy light searing on and on.\nThe ork bellows, thrashing its seared limb in pain.\n"},
        {", a flare strikes the ork's head, the glow charring its muscled frame.\nThe burn deepens, radiance searing the wound.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", a flare blasts the ork's armour, the glow scorching its massive limbs.\nThe light burns deep, crippling its legs.\nThe ork collapses, twitching in desperate, radiant shock.\n"},
        {", a flare ravages the ork's back, the radiance searing its core.\nLight pours in, each roar a wail of divine pain.\nThe ork twitches, teetering on the edge of holy ruin.\n"},
        {", a flare purges the ork wholly, its form dissolving in radiant light.\nDust settles, the radiance lingering in the air.\nThe ork falls, a seared husk claimed by death.\n"},
    }},
    {{
        {", a pulse singes the ork's buckle, searing the rusted plates faintly.\nA small burn shines, the sacred light lingering.\nThe ork growls, shielding itself from the glow.\n"},
        {", a pulse sears the ork's thigh, the beam searing its thick hide.\nBurns blister, the glow sapping its frail vigor.\nThe ork roars, thrashing its seared limb in pain.\n"},
        {", a pulse strikes the ork's arms, the glow charring its muscled frame.\nSkin smokes, the glow burning into flesh.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a pulse blasts the ork's chest, the beam blistering its joints.\nFlesh sears, the holy glow draining its will.\nThe ork collapses, its hulking body seared by light.\n"},
        {", a pulse ravages the ork's face, the beam scorching it to the bone.\nSkin blackens, each roar a cry of sacred agony.\nThe ork twitches, teetering on death's light edge.\n"},
        {", a pulse purges the ork wholly, its body seared to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe ork vanishes, an ashen husk claimed by the light.\n"},
    }},
}};

constexpr std::array<Variant, 8> ork_shadow_magic_cells{{
    {{
        {", a tendril grazes the ork's armour, chilling the rusted plates with gloom.\nA faint shadow clings, the icy chill creeping softly.\nThe ork snarls, lurching back from the sudden chill.\n"},
        {", a tendril lashes the ork's arm, the shadow draining its thick hide.\nDarkness seeps, the chill sapping its frail vigor.\nThe ork bellows, clutching at the frozen wound.\n"},
        {", a tendril grips the ork's chest, the dark sapping its muscled frame.\nSkin darkens, pain twisting its hulking form in torment.\nThe ork staggers, roaring in shadowy despair.\n"},
        {", a tendril binds the ork's legs, the shadow draining its knotted sinews.\nFlesh withers, agony crippling its massive limbs.\nThe ork collapses, twitching in desperate, icy shock.\n"},
        {", a tendril ravages the ork's body, the dark corrupting its foul core.\nSkin fades, each roar a cry of shadowy anguish.\nThe ork twitches, teetering on the edge of the dark.\n"},
        {", a tendril consumes the ork wholly, its form withered to a crisp husk.\nDust scatters, the chill of shadow thick in the air.\nThe ork falls, a withered husk claimed by death.\n"},
    }},
    {{
        {", a shroud nicks the ork's tusk, dimming the rusted plates with cold.\nA cold mark spreads, the gloom settling softly on it.\nThe ork growls, shaking off the creeping gloom.\n"},
        {", a shroud cloaks the ork's neck, the gloom chilling its thick hide.\nThe gloom spreads, its cold biting deep into flesh.\nThe ork roars, flailing its chilled limb in wild agony.\n"},
        {", a shroud engulfs the ork's armour, the gloom chilling its hulking frame.\nFlesh greys, the chill wracking its body.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a shroud binds the ork's back, the gloom withering its massive limbs.\nSkin shrivels, the gloom crushing its strength.\nThe ork collapses, its hulking body numb with cold.\n"},
        {", a shroud ravages the ork's chest, the gloom withering its hulking frame.\nFlesh withers, each roar a cry of chilling torment.\nThe ork twitches, teetering on death's dark edge.\n"},
        {", a shroud consumes the ork wholly, its body withered to dust.\nWithered dust drifts, the gloom lingering over it.\nThe ork vanishes, a shrivelled husk claimed by the dark.\n"},
    }},
    {{
        {", a pulse chills the ork's belt, clouding the rusted plates with gloom.\nA dark stain lingers, its chill faint but creeping.\nThe ork roars, lurching back from the sudden chill.\n"},
        {", a pulse drains the ork's knees, the dark numbing its thick hide.\nSkin greys, the shadow clinging tight to the wound.\nThe ork bellows, roaring in pained, frantic fury.\n"},
        {", a pulse grips the ork's arms, the shadow numbing its muscled frame.\nThe cold deepens, gloom numbing the wound.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", a pulse binds the ork's armour, the dark freezing its massive limbs.\nThe chill bites deep, crippling its legs.\nThe ork collapses, twitching in desperate, icy shock.\n"},
        {", a pulse ravages the ork's head, the shadow freezing its core.\nGloom pours in, each roar a wail of dark pain.\nThe ork twitches, clinging to life in a haze of gloom.\n"},
        {", a pulse consumes the ork wholly, its form shrivelled to a dry husk.\nDust settles, the cold darkness fading slowly.\nThe ork falls, a grey husk claimed by the gloom.\n"},
    }},
    {{
        {", a veil nicks the ork's braid, clouding the rusted plates with gloom.\nA frosty patch forms, the darkness creeping in.\nThe ork snarls, lurching back from the sudden chill.\n"},
        {", a veil cloaks the ork's hand, the cold sapping its thick hide.\nDarkness seeps, the chill sapping its frail vigor.\nThe ork roars, flailing its chilled limb in wild agony.\n"},
        {", a veil grips the ork's legs, the cold withering its thick hide.\nSkin darkens, pain twisting its hulking form in torment.\nThe ork stumbles, roaring in shadowy despair.\n"},
        {", a veil binds the ork's chest, the chill seizing its joints.\nFlesh withers, agony crippling its massive limbs.\nThe ork collapses, twitching in desperate, icy shock.\n"},
        {", a veil ravages the ork's back, the chill rotting it from within.\nSkin fades, each roar a cry of shadowy anguish.\nThe ork twitches, teetering on the edge of the dark.\n"},
        {", a veil consumes the ork wholly, its body fading to withered dust.\nAshen dust falls, the shadow thick in the air.\nThe ork vanishes, a withered husk claimed by death.\n"},
    }},
    {{
        {", a wisp grazes the ork's greaves, chilling the rusted plates with gloom.\nA faint shadow clings, the icy chill creeping softly.\nThe ork growls, shaking off the creeping gloom.\n"},
        {", a wisp cloaks the ork's neck, the shadow draining its thick hide.\nDarkness seeps, the chill sapping its frail vigor.\nThe ork bellows, flailing its chilled limb in wild agony.\n"},
        {", a wisp grips the ork's armour, the dark sapping its muscled frame.\nSkin darkens, pain twisting its hulking form in torment.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", a wisp binds the ork's arms, the shadow draining its knotted sinews.\nFlesh withers, agony crippling its massive limbs.\nThe ork collapses, its hulking body numb with cold.\n"},
        {", a wisp ravages the ork's face, the dark corrupting its foul core.\nSkin fades, each roar a cry of shadowy anguish.\nThe ork twitches, teetering on death's dark edge.\n"},
        {", a wisp consumes the ork wholly, its form withered to a crisp husk.\nDust scatters, the chill of shadow thick in the air.\nThe ork falls, a shrivelled husk claimed by the dark.\n"},
    }},
    {{
        {", a gloom chills the ork's pouch, dimming the rusted plates with cold.\nA cold mark spreads, the gloom settling softly on it.\nThe ork roars, lurching back from the sudden chill.\n"},
        {", a gloom drains the ork's elbow, the gloom chilling its thick hide.\nThe gloom spreads, its cold biting deep into flesh.\nThe ork roars, roaring in pained, frantic fury.\n"},
        {", a gloom grips the ork's back, the gloom chilling its hulking frame.\nFlesh greys, the chill wracking its body.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a gloom binds the ork's armour, the gloom withering its massive limbs.\nSkin shrivels, the gloom crushing its strength.\nThe ork collapses, roaring in chilling torment.\n"},
        {", a gloom ravages the ork's chest, the gloom withering its hulking frame.\nFlesh withers, each roar a cry of chilling torment.\nThe ork twitches, clinging to life in a haze of gloom.\n"},
        {", a gloom consumes the ork wholly, its body withered to dust.\nWithered dust drifts, the gloom lingering over it.\nThe ork vanishes, a grey husk claimed by the gloom.\n"},
    }},
    {{
        {", a shade nicks the ork's cloak, clouding the rusted plates with gloom.\nA dark stain lingers, its chill faint but creeping.\nThe ork snarls, lurching back from the sudden chill.\n"},
        {", a shade cloaks the ork's jaw, the dark numbing its thick hide.\nSkin greys, the shadow clinging tight to the wound.\nThe ork bellows, clutching at the frozen wound.\n"},
        {", a shade grips the ork's head, the shadow numbing its muscled frame.\nThe cold deepens, gloom numbing the wound.\nThe ork staggers, roaring as it fights to stay upright.\n"},
        {", a shade binds the ork's armour, the dark freezing its massive limbs.\nThe chill bites deep, crippling its legs.\nThe ork collapses, twitching in desperate, icy shock.\n"},
        {", a shade ravages the ork's back, the shadow freezing its core.\nGloom pours in, each roar a wail of dark pain.\nThe ork twitches, clinging to life in a haze of gloom.\n"},
        {", a shade consumes the ork wholly, its form shrivelled to a dry husk.\nDust settles, the cold darkness fading slowly.\nThe ork falls, a withered husk claimed by death.\n"},
    }},
    {{
        {", a murk nicks the ork's buckle, clouding the rusted plates with gloom.\nA frosty patch forms, the darkness creeping in.\nThe ork growls, shaking off the creeping gloom.\n"},
        {", a murk cloaks the ork's thigh, the cold sapping its thick hide.\nDarkness seeps, the chill sapping its frail vigor.\nThe ork roars, flailing its chilled limb in wild agony.\n"},
        {", a murk grips the ork's arms, the cold withering its thick hide.\nSkin darkens, pain twisting its hulking form in torment.\nThe ork stumbles, roaring as it fights to stay upright.\n"},
        {", a murk binds the ork's chest, the chill seizing its joints.\nFlesh withers, agony crippling its massive limbs.\nThe ork collapses, twitching in desperate, icy shock.\n"},
        {", a murk ravages the ork's face, the chill rotting it from within.\nSkin fades, each roar a cry of shadowy anguish.\nThe ork twitches, teetering on death's dark edge.\n"},
        {", a murk consumes the ork wholly, its body fading to withered dust.\nAshen dust falls, the shadow thick in the air.\nThe ork vanishes, a shrivelled husk claimed by the dark.\n"},
    }},
}};

}  // namespace

extern constexpr NarrationTable ork_fire_magic{"magic_attack_fire_messages_orks", Attack::fire,
                                               record_of(CreatureFamily::ork), VariantStore::hit_message_variant,
                                               ork_fire_magic_cells};
static_assert(catalogued(ork_fire_magic));
extern constexpr NarrationTable ork_wind_magic{"magic_attack_wind_messages_orks", Attack::wind,
                                               record_of(CreatureFamily::ork), VariantStore::hit_message_variant,
                                               ork_wind_magic_cells};
static_assert(catalogued(ork_wind_magic));
extern constexpr NarrationTable ork_holy_magic{"magic_attack_holy_messages_orks", Attack::holy,
                                               record_of(CreatureFamily::ork), VariantStore::hit_message_variant,
                                               ork_holy_magic_cells};
static_assert(catalogued(ork_holy_magic));
extern constexpr NarrationTable ork_shadow_magic{"magic_attack_shadow_messages_orks", Attack::shadow,
                                                 record_of(CreatureFamily::ork), VariantStore::hit_message_variant,
                                                 ork_shadow_magic_cells};
static_assert(catalogued(ork_shadow_magic));

void magic_attack_fire_messages_orks() { narrate(ork_fire_magic); }
void magic_attack_wind_messages_orks() { narrate(ork_wind_magic); }
void magic_attack_holy_messages_orks() { narrate(ork_holy_magic); }
void magic_attack_shadow_messages_orks() { narrate(ork_shadow_magic); }
