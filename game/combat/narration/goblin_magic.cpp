// The goblins' magic hit texts of the four schools: eight variants by six health bands, three lines each.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

constexpr std::array<Variant, 8> goblin_fire_magic_cells{{
    {{
        {", flames graze the goblin's rags, blackening the tattered cloth with smoke.\nA patch blackens, the acrid stench rising faintly.\nThe goblin squeals, leaping away from the flames.\n"},
        {", flames sear the goblin's arm, the heat scorching its leathery skin.\nBurns blister, oozing as the stench of charred flesh grows.\nThe goblin howls, clawing at the smoking wound.\n"},
        {", flames engulf the goblin's chest, the blaze charring its scrawny frame.\nFlesh smokes, the pain twisting its body in agony.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", flames consume the goblin's legs, the fire eating into its flesh.\nCharred skin cracks, agony crippling its wiry limbs.\nThe goblin collapses, gibbering in burning despair.\n"},
        {", flames ravage the goblin's body, the inferno scorching its core.\nFlesh chars black, each wail a tormented cry of pain.\nThe goblin twitches, teetering on death's ashen edge.\n"},
        {", flames devour the goblin wholly, its body crumbling to cinders.\nAsh scatters, the stench of incineration thick in the air.\nThe goblin falls, a charred husk claimed by death's blaze.\n"},
    }},
    {{
        {", embers singe the goblin's ears, blackening the tattered cloth with smoke.\nSmoke curls up, the reek of burnt cloth spreading.\nThe goblin yelps, leaping away from the flames.\n"},
        {", embers sear the goblin's nose, the flames blistering its leathery skin.\nBlisters swell, the acrid reek thick in the air.\nThe goblin shrieks, thrashing its burnt limb in pain.\n"},
        {", embers blast the goblin's rags, the fire blackening its leathery skin.\nSkin blackens, the heat wracking its scrawny body.\nThe goblin stumbles, gibbering in fiery desperation.\n"},
        {", embers engulf the goblin's back, the flames gnawing its wiry limbs.\nFlesh blackens, the burns crippling its legs.\nThe goblin collapses, smoke rising from its scrawny body.\n"},
        {", embers ravage the goblin's chest, the fire burning its scrawny frame black.\nSkin smokes, each wail a cry of searing torment.\nThe goblin twitches, teetering on the edge of death's ash.\n"},
        {", embers reduce the goblin to ash, its body crumbling to charred ash.\nCinders fall, the reek of burnt flesh heavy in the air.\nThe goblin vanishes, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", a blaze singes the goblin's belt, blackening the tattered cloth with smoke.\nA small blister rises, hot and angry on the skin.\nThe goblin shrieks, scrambling back from the sudden heat.\n"},
        {", a blaze sears the goblin's knees, the fire charring the tattered cloth.\nSkin chars, thin smoke rising from the wound.\nThe goblin howls, thrashing its burnt limb in pain.\n"},
        {", a blaze engulfs the goblin's arms, the heat searing its knobby frame.\nCharred flesh cracks, smoke pouring from it.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", a blaze consumes the goblin's rags, the blaze charring its wiry sinews.\nSkin peels away, the pain crushing its strength.\nThe goblin collapses, twitching in desperate, burning shock.\n"},
        {", a blaze ravages the goblin's head, the blaze charring it to the bone.\nFlesh blackens, each wail a wail of burning agony.\nThe goblin twitches, clinging to life in a haze of smoke.\n"},
        {", a blaze devours the goblin wholly, its form collapsing into embers.\nAshes scatter, smoke drifting over the remains.\nThe goblin falls, a blackened husk claimed by the flames.\n"},
    }},
    {{
        {", a surge singes the goblin's hair, leaving a small, smoking scorch mark.\nEmbers flicker, the smell of singed cloth sharp.\nThe goblin squeals, leaping away from the flames.\n"},
        {", a surge sears the goblin's hand, the heat cracking its leathery skin.\nThe burn weeps, the smell of scorched flesh rising.\nThe goblin shrieks, clawing at the smoking wound.\n"},
        {", a surge engulfs the goblin's legs, the blaze cooking its leathery skin.\nThe burn spreads, smoke curling in the air.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a surge consumes the goblin's chest, the heat melting its leathery skin.\nBlisters burst, the agony draining its will.\nThe goblin collapses, smoke rising from its scrawny body.\n"},
        {", a surge ravages the goblin's back, the flames searing its foul core.\nEmbers smolder, each wail a cry of fiery anguish.\nThe goblin twitches, teetering on death's ashen edge.\n"},
        {", a surge devours the goblin wholly, its body burning away to ash.\nEmbers die, the stench of ash thick in the air.\nThe goblin vanishes, a charred husk claimed by death's blaze.\n"},
    }},
    {{
        {", a flare grazes the goblin's boots, leaving a small, smoking scorch mark.\nA patch blackens, the acrid stench rising faintly.\nThe goblin yelps, leaping away from the flames.\n"},
        {", a flare sears the goblin's neck, the heat scorching its leathery skin.\nBurns blister, oozing as the stench of charred flesh grows.\nThe goblin howls, thrashing its burnt limb in pain.\n"},
        {", a flare engulfs the goblin's rags, the blaze charring its scrawny frame.\nFlesh smokes, the pain twisting its body in agony.\nThe goblin staggers, gibbering in fiery desperation.\n"},
        {", a flare consumes the goblin's arms, the fire eating into its flesh.\nCharred skin cracks, agony crippling its wiry limbs.\nThe goblin collapses, smoke rising from its scrawny body.\n"},
        {", a flare ravages the goblin's face, the inferno scorching its core.\nFlesh chars black, each wail a tormented cry of pain.\nThe goblin twitches, teetering on the edge of death's ash.\n"},
        {", a flare devours the goblin wholly, its body crumbling to cinders.\nAsh scatters, the stench of incineration thick in the air.\nThe goblin falls, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", a spark singes the goblin's pouch, scorching it with a crackle.\nSmoke curls up, the reek of burnt cloth spreading.\nThe goblin shrieks, scrambling back from the sudden heat.\n"},
        {", a spark sears the goblin's elbow, the flames blistering its leathery skin.\nBlisters swell, the acrid reek thick in the air.\nThe goblin shrieks, gibbering in pained, frantic panic.\n"},
        {", a spark blasts the goblin's back, the fire blackening its leathery skin.\nSkin blackens, the heat wracking its scrawny body.\nThe goblin stumbles, reeling from the searing heat.\n"},
        {", a spark engulfs the goblin's legs, the flames gnawing its wiry limbs.\nFlesh blackens, the burns crippling its legs.\nThe goblin collapses, twitching in desperate, burning shock.\n"},
        {", a spark ravages the goblin's chest, the blaze charring it to the bone.\nSkin smokes, each wail a cry of searing torment.\nThe goblin twitches, clinging to life in a haze of smoke.\n"},
        {", a spark reduces the goblin to ash, its body crumbling to charred ash.\nCinders fall, the reek of burnt flesh heavy in the air.\nThe goblin vanishes, a blackened husk claimed by the flames.\n"},
    }},
    {{
        {", a glow singes the goblin's cloak, blackening the tattered cloth with smoke.\nA small blister rises, hot and angry on the skin.\nThe goblin squeals, leaping away from the flames.\n"},
        {", a glow sears the goblin's chin, the fire charring the tattered cloth.\nThe burn weeps, the smell of scorched flesh rising.\nThe goblin howls, thrashing its burnt limb in pain.\n"},
        {", a glow engulfs the goblin's head, the heat searing its knobby frame.\nCharred flesh cracks, smoke pouring from it.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", a glow consumes the goblin's rags, the blaze charring its wiry sinews.\nSkin peels away, the pain crushing its strength.\nThe goblin collapses, gibbering in burning despair.\n"},
        {", a glow ravages the goblin's back, the blaze charring it to the bone.\nFlesh blackens, each wail a wail of burning agony.\nThe goblin twitches, teetering on death's ashen edge.\n"},
        {", a glow devours the goblin wholly, its form collapsing into embers.\nAshes scatter, smoke drifting over the remains.\nThe goblin falls, a charred husk claimed by death's blaze.\n"},
    }},
    {{
        {", a pulse singes the goblin's belt, blackening the tattered cloth with smoke.\nEmbers flicker, the smell of singed cloth sharp.\nThe goblin yelps, leaping away from the flames.\n"},
        {", a pulse sears the goblin's thigh, the heat cracking its leathery skin.\nThe burn weeps, the smell of scorched flesh rising.\nThe goblin shrieks, thrashing its burnt limb in pain.\n"},
        {", a pulse engulfs the goblin's arms, the blaze cooking its leathery skin.\nThe burn spreads, smoke curling in the air.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a pulse consumes the goblin's chest, the heat melting its leathery skin.\nBlisters burst, the agony draining its will.\nThe goblin collapses, smoke rising from its scrawny body.\n"},
        {", a pulse ravages the goblin's face, the flames searing its foul core.\nEmbers smolder, each wail a cry of fiery anguish.\nThe goblin twitches, teetering on the edge of death's ash.\n"},
        {", a pulse devours the goblin wholly, its body burning away to ash.\nEmbers die, the stench of ash thick in the air.\nThe goblin vanishes, a smoldering husk claimed by death.\n"},
    }},
}};

constexpr std::array<Variant, 8> goblin_wind_magic_cells{{
    {{
        {", a gust rips the goblin's rags, tearing the tattered cloth with a whistle.\nA faint cut bleeds, the whistling wind stinging softly.\nThe goblin squeals, stumbling back from the gust.\n"},
        {", a gust slashes the goblin's arm, the wind slicing its leathery skin.\nBlood seeps, the sting of air cuts sharp and relentless.\nThe goblin howls, clutching at the bleeding wound.\n"},
        {", a gust batters the goblin's chest, the force bruising its scrawny frame.\nFur tears, pain twisting its body in violent spasms.\nThe goblin staggers, gibbering as it fights to stand.\n"},
        {", a gust slams the goblin's legs, the wind crushing its wiry limbs.\nBones creak, agony crippling its twitching, wiry form.\nThe goblin collapses, gibbering in desperate pain.\n"},
        {", a gust ravages the goblin's body, the gale shattering its frail core.\nBlood sprays, each wail a tormented cry of anguish.\nThe goblin twitches, teetering on death's stormy edge.\n"},
        {", a gust crushes the goblin wholly, its body broken by the tempest.\nFur scatters, the howl of wind thick with its demise.\nThe goblin falls, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a blast nicks the goblin's ears, tearing the tattered cloth with a whistle.\nA thin welt rises, the gust stinging sharply.\nThe goblin yelps, stumbling back from the gust.\n"},
        {", a blast cuts the goblin's nose, the gale cutting its leathery skin open.\nBlood flows, the howling gale whipping it away.\nThe goblin shrieks, thrashing its cut limb in pain.\n"},
        {", a blast slams the goblin's rags, the gale pounding its knobby frame.\nWelts rise, the blows wracking its scrawny body.\nThe goblin stumbles, gibbering in wind-swept despair.\n"},
        {", a blast crushes the goblin's back, the gale bending its wiry sinews.\nBones crack, the pain crushing its strength.\nThe goblin collapses, its scrawny body battered flat.\n"},
        {", a blast ravages the goblin's chest, the storm breaking its scrawny frame.\nBones snap, each wail a cry of wind-torn agony.\nThe goblin twitches, teetering on the edge of death's storm.\n"},
        {", a blast smashes the goblin to bits, its body broken by the storm.\nBones scatter, the storm howling over the remains.\nThe goblin vanishes, a broken husk claimed by death.\n"},
    }},
    {{
        {", a gale tears the goblin's belt, nicking its leathery skin with a keen edge.\nA small gash opens, the wind biting softly.\nThe goblin shrieks, scrambling back from the sudden force.\n"},
        {", a gale slashes the goblin's knees, the air tearing the tattered cloth.\nBlood flows, the howling gale whipping it away.\nThe goblin howls, gibbering in pained, frantic panic.\n"},
        {", a gale batters the goblin's arms, the wind welting its leathery skin.\nFur tears, pain twisting its body in violent spasms.\nThe goblin staggers, reeling from the pounding gale.\n"},
        {", a gale slams the goblin's rags, the force cracking its wiry limbs.\nJoints buckle, the storm grinding them down.\nThe goblin collapses, writhing in desperate, sharp pain.\n"},
        {", a gale ravages the goblin's head, the wind cracking its bones.\nBlood flies, each wail a wail of stormy torment.\nThe goblin twitches, clinging to life in the howling wind.\n"},
        {", a gale crushes the goblin wholly, its form torn apart by the gale.\nDust swirls, the gale roaring with its end.\nThe goblin falls, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a surge nicks the goblin's hair, whipping the tattered cloth with a howl.\nA scratch bleeds, the howl of the air fading away.\nThe goblin squeals, stumbling back from the gust.\n"},
        {", a surge cuts the goblin's hand, the blast gashing its leathery skin.\nBlood seeps, the sting of air cuts sharp and relentless.\nThe goblin shrieks, clutching at the bleeding wound.\n"},
        {", a surge batters the goblin's legs, the blast battering its knobby frame.\nSkin splits, the wind hammering the wound.\nThe goblin stumbles, gibbering as it fights to stand.\n"},
        {", a surge slams the goblin's chest, the blast wrenching its joints.\nBones creak, agony crippling its twitching, wiry form.\nThe goblin collapses, gibbering in desperate pain.\n"},
        {", a surge ravages the goblin's back, the tempest tearing at its core.\nRibs crack, each wail a cry of battered pain.\nThe goblin twitches, teetering on death's stormy edge.\n"},
        {", a surge smashes the goblin to bits, its bones shattered by the tempest.\nDebris flies, the tempest howling its death.\nThe goblin vanishes, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a squall rips the goblin's boots, whipping the tattered cloth with a howl.\nA faint cut bleeds, the whistling wind stinging softly.\nThe goblin yelps, stumbling back from the gust.\n"},
        {", a squall slashes the goblin's neck, the wind slicing its leathery skin.\nBlood seeps, the sting of air cuts sharp and relentless.\nThe goblin howls, thrashing its cut limb in pain.\n"},
        {", a squall batters the goblin's rags, the force bruising its scrawny frame.\nFur tears, pain twisting its body in violent spasms.\nThe goblin staggers, gibbering in wind-swept despair.\n"},
        {", a squall slams the goblin's arms, the wind crushing its wiry limbs.\nBones creak, agony crippling its twitching, wiry form.\nThe goblin collapses, its scrawny body battered flat.\n"},
        {", a squall ravages the goblin's face, the gale shattering its frail core.\nBlood sprays, each wail a tormented cry of anguish.\nThe goblin twitches, teetering on the edge of death's storm.\n"},
        {", a squall smashes the goblin to bits, its body broken by the tempest.\nFur scatters, the howl of wind thick with its demise.\nThe goblin falls, a broken husk claimed by death.\n"},
    }},
    {{
        {", a whirlwind tears the goblin's pouch, leaving a thin welt.\nA faint cut bleeds, the whistling wind stinging softly.\nThe goblin shrieks, scrambling back from the sudden force.\n"},
        {", a whirlwind cuts the goblin's elbow, the air tearing the tattered cloth.\nA gash opens, the wind tearing at the wound.\nThe goblin shrieks, gibbering in pained, frantic panic.\n"},
        {", a whirlwind batters the goblin's back, the gale pounding its knobby frame.\nWelts rise, the blows wracking its scrawny body.\nThe goblin stumbles, reeling from the pounding gale.\n"},
        {", a whirlwind slams the goblin's legs, the gale bending its wiry sinews.\nBones crack, the pain crushing its strength.\nThe goblin collapses, writhing in desperate, sharp pain.\n"},
        {", a whirlwind ravages the goblin's chest, the wind cracking its bones.\nBones snap, each wail a cry of wind-torn agony.\nThe goblin twitches, clinging to life in the howling wind.\n"},
        {", a whirlwind crushes the goblin wholly, its body broken by the storm.\nBones scatter, the storm howling over the remains.\nThe goblin vanishes, a shattered husk claimed by the storm.\n"},
    }},
    {{
        {", a zephyr nicks the goblin's cloak, whipping the tattered cloth with a howl.\nA small gash opens, the wind biting softly.\nThe goblin squeals, stumbling back from the gust.\n"},
        {", a zephyr slashes the goblin's chin, the air tearing the tattered cloth.\nBlood flows, the howling gale whipping it away.\nThe goblin howls, clutching at the bleeding wound.\n"},
        {", a zephyr batters the goblin's head, the wind welting its leathery skin.\nBruises darken, the gale pounding without rest.\nThe goblin staggers, gibbering as it fights to stand.\n"},
        {", a zephyr slams the goblin's rags, the force cracking its wiry limbs.\nJoints buckle, the storm grinding them down.\nThe goblin collapses, its scrawny body battered flat.\n"},
        {", a zephyr ravages the goblin's back, the wind cracking its bones.\nBlood flies, each wail a wail of stormy torment.\nThe goblin twitches, teetering on death's stormy edge.\n"},
        {", a zephyr smashes the goblin to bits, its form torn apart by the gale.\nDust swirls, the gale roaring with its end.\nThe goblin falls, a mangled husk claimed by death's gale.\n"},
    }},
    {{
        {", a vortex rips the goblin's buckle, whipping the tattered cloth with a howl.\nA scratch bleeds, the howl of the air fading away.\nThe goblin yelps, stumbling back from the gust.\n"},
        {", a vortex slashes the goblin's thigh, the blast gashing its leathery skin.\nBlood seeps, the sting of air cuts sharp and relentless.\nThe goblin shrieks, thrashing its cut limb in pain.\n"},
        {", a vortex batters the goblin's arms, the blast battering its knobby frame.\nSkin splits, the wind hammering the wound.\nThe goblin stumbles, gibbering in wind-swept despair.\n"},
        {", a vortex slams the goblin's chest, the blast wrenching its joints.\nBones creak, agony crippling its twitching, wiry form.\nThe goblin collapses, its scrawny body battered flat.\n"},
        {", a vortex ravages the goblin's face, the tempest tearing at its core.\nRibs crack, each wail a cry of battered pain.\nThe goblin twitches, teetering on the edge of death's storm.\n"},
        {", a vortex crushes the goblin wholly, its bones shattered by the tempest.\nDebris flies, the tempest howling its death.\nThe goblin vanishes, a broken husk claimed by death.\n"},
    }},
}};

constexpr std::array<Variant, 8> goblin_holy_magic_cells{{
    {{
        {", a light grazes the goblin's rags, singeing the tattered cloth with a glow.\nA faint burn reddens, the radiant sting rising softly.\nThe goblin squeals, shielding itself from the glow.\n"},
        {", a light sears the goblin's arm, the radiance scorching its leathery skin.\nBurns blister, the glow sapping its frail vigor.\nThe goblin howls, thrashing its seared limb in pain.\n"},
        {", a light strikes the goblin's chest, the beam burning its scrawny frame.\nSkin chars, pain twisting its scrawny form in torment.\nThe goblin staggers, gibbering in radiant despair.\n"},
        {", a light blasts the goblin's legs, the radiance searing its wiry sinews.\nFlesh scorches, agony crippling its wiry limbs.\nThe goblin collapses, twitching in desperate, radiant shock.\n"},
        {", a light ravages the goblin's body, the glow purging its foul core.\nSkin chars black, each wail a cry of radiant anguish.\nThe goblin twitches, teetering on the edge of holy ruin.\n"},
        {", a light purges the goblin wholly, its form crumbling to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe goblin falls, a seared husk claimed by death.\n"},
    }},
    {{
        {", a radiance nicks the goblin's ears, searing the tattered cloth faintly.\nA soft glow lingers, the holy light stinging gently.\nThe goblin yelps, shielding itself from the glow.\n"},
        {", a radiance sears the goblin's nose, the glow blistering its leathery skin.\nSkin reddens, the radiance burning deep within.\nThe goblin shrieks, thrashing its seared limb in pain.\n"},
        {", a radiance strikes the goblin's rags, the light searing its knobby frame.\nFlesh blackens, the light wracking its body.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a radiance blasts the goblin's back, the light burning its wiry limbs.\nSkin peels, the radiance crushing its strength.\nThe goblin collapses, its scrawny body seared by light.\n"},
        {", a radiance ravages the goblin's chest, the light burning its scrawny frame.\nFlesh burns, each wail a cry of holy torment.\nThe goblin twitches, teetering on death's light edge.\n"},
        {", a radiance purges the goblin wholly, its body burned to ashen dust.\nAsh drifts, the holy light fading slowly around it.\nThe goblin vanishes, an ashen husk claimed by the light.\n"},
    }},
    {{
        {", a beam singes the goblin's belt, searing the tattered cloth faintly.\nA pale mark appears, warm and tender with radiance.\nThe goblin shrieks, scrambling back from the sudden light.\n"},
        {", a beam sears the goblin's knees, the light burning the tattered cloth.\nFlesh smokes, the holy light searing on and on.\nThe goblin howls, gibbering in pained, frantic panic.\n"},
        {", a beam strikes the goblin's arms, the radiance scorching its leathery skin.\nThe burn deepens, radiance searing the wound.\nThe goblin staggers, reeling from the holy light.\n"},
        {", a beam blasts the goblin's rags, the glow scorching its wiry limbs.\nThe light burns deep, crippling its legs.\nThe goblin collapses, twitching in desperate, radiant shock.\n"},
        {", a beam ravages the goblin's head, the radiance searing its core.\nLight pours in, each wail a wail of divine pain.\nThe goblin twitches, clinging to life in a radiant haze.\n"},
        {", a beam purges the goblin wholly, its form dissolving in radiant light.\nDust settles, the radiance lingering in the air.\nThe goblin falls, a burnt husk claimed by sanctity.\n"},
    }},
    {{
        {", a glow nicks the goblin's hair, searing the tattered cloth faintly.\nA small burn shines, the sacred light lingering.\nThe goblin squeals, shielding itself from the glow.\n"},
        {", a glow sears the goblin's hand, the beam searing its leathery skin.\nBurns blister, the glow sapping its frail vigor.\nThe goblin shrieks, thrashing its seared limb in pain.\n"},
        {", a glow strikes the goblin's legs, the glow charring its knobby frame.\nSkin smokes, the glow burning into flesh.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a glow blasts the goblin's chest, the beam blistering its joints.\nFlesh sears, the holy glow draining its will.\nThe goblin collapses, twitching in desperate, radiant shock.\n"},
        {", a glow ravages the goblin's back, the beam scorching it to the bone.\nSkin blackens, each wail a cry of sacred agony.\nThe goblin twitches, teetering on the edge of holy ruin.\n"},
        {", a glow purges the goblin wholly, its body seared to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe goblin vanishes, a seared husk claimed by death.\n"},
    }},
    {{
        {", a shine grazes the goblin's boots, singeing the tattered cloth with a glow.\nA faint burn reddens, the radiant sting rising softly.\nThe goblin yelps, shielding itself from the glow.\n"},
        {", a shine sears the goblin's neck, the radiance scorching its leathery skin.\nBurns blister, the glow sapping its frail vigor.\nThe goblin howls, thrashing its seared limb in pain.\n"},
        {", a shine strikes the goblin's rags, the beam burning its scrawny frame.\nSkin chars, pain twisting its scrawny form in torment.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", a shine blasts the goblin's arms, the radiance searing its wiry sinews.\nFlesh scorches, agony crippling its wiry limbs.\nThe goblin collapses, its scrawny body seared by light.\n"},
        {", a shine ravages the goblin's face, the glow purging its foul core.\nSkin chars black, each wail a cry of radiant anguish.\nThe goblin twitches, teetering on death's light edge.\n"},
        {", a shine purges the goblin wholly, its form crumbling to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe goblin falls, an ashen husk claimed by the light.\n"},
    }},
    {{
        {", a gleam singes the goblin's pouch, searing the tattered cloth faintly.\nA soft glow lingers, the holy light stinging gently.\nThe goblin shrieks, scrambling back from the sudden light.\n"},
        {", a gleam sears the goblin's elbow, the glow blistering its leathery skin.\nSkin reddens, the radiance burning deep within.\nThe goblin shrieks, gibbering in pained, frantic panic.\n"},
        {", a gleam strikes the goblin's back, the light searing its knobby frame.\nFlesh blackens, the light wracking its body.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a gleam blasts the goblin's rags, the light burning its wiry limbs.\nSkin peels, the radiance crushing its strength.\nThe goblin collapses, twitching in desperate, radiant shock.\n"},
        {", a gleam ravages the goblin's chest, the light burning its scrawny frame.\nFlesh burns, each wail a cry of holy torment.\nThe goblin twitches, clinging to life in a radiant haze.\n"},
        {", a gleam purges the goblin wholly, its body burned to ashen dust.\nAsh drifts, the holy light fading slowly around it.\nThe goblin vanishes, a burnt husk claimed by sanctity.\n"},
    }},
    {{
        {", a flare nicks the goblin's cloak, searing the tattered cloth faintly.\nA pale mark appears, warm and tender with radiance.\nThe goblin squeals, shielding itself from the glow.\n"},
        {", a flare sears the goblin's chin, the light burning the tattered cloth.\nFlesh smokes, the holy light searing on and on.\nThe goblin howls, thrashing its seared limb in pain.\n"},
        {", a flare strikes the goblin's head, the glow charring its knobby frame.\nThe burn deepens, radiance searing the wound.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", a flare blasts the goblin's rags, the glow scorching its wiry limbs.\nThe light burns deep, crippling its legs.\nThe goblin collapses, twitching in desperate, radiant shock.\n"},
        {", a flare ravages the goblin's back, the radiance searing its core.\nLight pours in, each wail a wail of divine pain.\nThe goblin twitches, teetering on the edge of holy ruin.\n"},
        {", a flare purges the goblin wholly, its form dissolving in radiant light.\nDust settles, the radiance lingering in the air.\nThe goblin falls, a seared husk claimed by death.\n"},
    }},
    {{
        {", a pulse singes the goblin's buckle, searing the tattered cloth faintly.\nA small burn shines, the sacred light lingering.\nThe goblin yelps, shielding itself from the glow.\n"},
        {", a pulse sears the goblin's thigh, the beam searing its leathery skin.\nBlisters rise, the glow stinging without mercy.\nThe goblin shrieks, thrashing its seared limb in pain.\n"},
        {", a pulse strikes the goblin's arms, the glow charring its knobby frame.\nSkin smokes, the glow burning into flesh.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a pulse blasts the goblin's chest, the beam blistering its joints.\nFlesh sears, the holy glow draining its will.\nThe goblin collapses, its scrawny body seared by light.\n"},
        {", a pulse ravages the goblin's face, the beam scorching it to the bone.\nSkin blackens, each wail a cry of sacred agony.\nThe goblin twitches, teetering on death's light edge.\n"},
        {", a pulse purges the goblin wholly, its body seared to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe goblin vanishes, an ashen husk claimed by the light.\n"},
    }},
}};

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
        {", a shroud nicks the goblin's ears, dimming the tattered cloth with cold.\nA cold mark spreads, the gloom settling softly on it.\nThe goblin yelps, shaking off the creeping gloom.\n"},
        {", a shroud cloaks the goblin's nose, the gloom chilling its leathery skin.\nThe gloom spreads, its cold biting deep into flesh.\nThe goblin shrieks, flailing its chilled limb in wild agony.\n"},
        {", a shroud engulfs the goblin's rags, the gloom chilling its scrawny frame.\nFlesh greys, the chill wracking its body.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a shroud binds the goblin's back, the gloom withering its wiry limbs.\nSkin shrivels, the gloom crushing its strength.\nThe goblin collapses, its scrawny body numb with cold.\n"},
        {", a shroud ravages the goblin's chest, the gloom withering its scrawny frame.\nFlesh withers, each wail a cry of chilling torment.\nThe goblin twitches, teetering on death's dark edge.\n"},
        {", a shroud consumes the goblin wholly, its body withered to dust.\nWithered dust drifts, the gloom lingering over it.\nThe goblin vanishes, a shrivelled husk claimed by the dark.\n"},
    }},
    {{
        {", a pulse chills the goblin's belt, clouding the tattered cloth with gloom.\nA dark stain lingers, its chill faint but creeping.\nThe goblin shrieks, scrambling back from the sudden chill.\n"},
        {", a pulse drains the goblin's knees, the dark numbing its leathery skin.\nSkin greys, the shadow clinging tight to the wound.\nThe goblin howls, gibbering in pained, frantic panic.\n"},
        {", a pulse grips the goblin's arms, the shadow numbing its knobby frame.\nThe cold deepens, gloom numbing the wound.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", a pulse binds the goblin's rags, the dark freezing its wiry limbs.\nThe chill bites deep, crippling its legs.\nThe goblin collapses, twitching in desperate, icy shock.\n"},
        {", a pulse ravages the goblin's head, the shadow freezing its core.\nGloom pours in, each wail a wail of dark pain.\nThe goblin twitches, clinging to life in a haze of gloom.\n"},
        {", a pulse consumes the goblin wholly, its form shrivelled to a dry husk.\nDust settles, the cold darkness fading slowly.\nThe goblin falls, a grey husk claimed by the gloom.\n"},
    }},
    {{
        {", a veil nicks the goblin's hair, clouding the tattered cloth with gloom.\nA frosty patch forms, the darkness creeping in.\nThe goblin squeals, scrambling back from the sudden chill.\n"},
        {", a veil cloaks the goblin's hand, the cold sapping its leathery skin.\nDarkness seeps, the chill sapping its frail vigor.\nThe goblin shrieks, flailing its chilled limb in wild agony.\n"},
        {", a veil grips the goblin's legs, the cold withering its leathery skin.\nSkin darkens, pain twisting its scrawny form in torment.\nThe goblin stumbles, gibbering in shadowy despair.\n"},
        {", a veil binds the goblin's chest, the chill seizing its joints.\nFlesh withers, agony crippling its wiry limbs.\nThe goblin collapses, twitching in desperate, icy shock.\n"},
        {", a veil ravages the goblin's back, the chill rotting it from within.\nSkin fades, each wail a cry of shadowy anguish.\nThe goblin twitches, teetering on the edge of the dark.\n"},
        {", a veil consumes the goblin wholly, its body fading to withered dust.\nAshen dust falls, the shadow thick in the air.\nThe goblin vanishes, a withered husk claimed by death.\n"},
    }},
    {{
        {", a wisp grazes the goblin's boots, chilling the tattered cloth with gloom.\nA faint shadow clings, the icy chill creeping softly.\nThe goblin yelps, shaking off the creeping gloom.\n"},
        {", a wisp cloaks the goblin's neck, the shadow draining its leathery skin.\nDarkness seeps, the chill sapping its frail vigor.\nThe goblin howls, flailing its chilled limb in wild agony.\n"},
        {", a wisp grips the goblin's rags, the dark sapping its knobby frame.\nSkin darkens, pain twisting its scrawny form in torment.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", a wisp binds the goblin's arms, the shadow draining its wiry sinews.\nFlesh withers, agony crippling its wiry limbs.\nThe goblin collapses, its scrawny body numb with cold.\n"},
        {", a wisp ravages the goblin's face, the dark corrupting its foul core.\nSkin fades, each wail a cry of shadowy anguish.\nThe goblin twitches, teetering on death's dark edge.\n"},
        {", a wisp consumes the goblin wholly, its form withered to a crisp husk.\nDust scatters, the chill of shadow thick in the air.\nThe goblin falls, a shrivelled husk claimed by the dark.\n"},
    }},
    {{
        {", a gloom chills the goblin's pouch, dimming the tattered cloth with cold.\nA cold mark spreads, the gloom settling softly on it.\nThe goblin shrieks, scrambling back from the sudden chill.\n"},
        {", a gloom drains the goblin's elbow, the gloom chilling its leathery skin.\nThe gloom spreads, its cold biting deep into flesh.\nThe goblin shrieks, gibbering in pained, frantic panic.\n"},
        {", a gloom grips the goblin's back, the gloom chilling its scrawny frame.\nFlesh greys, the chill wracking its body.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a gloom binds the goblin's rags, the gloom withering its wiry limbs.\nSkin shrivels, the gloom crushing its strength.\nThe goblin collapses, gibbering in chilling torment.\n"},
        {", a gloom ravages the goblin's chest, the gloom withering its scrawny frame.\nFlesh withers, each wail a cry of chilling torment.\nThe goblin twitches, clinging to life in a haze of gloom.\n"},
        {", a gloom consumes the goblin wholly, its body withered to dust.\nWithered dust drifts, the gloom lingering over it.\nThe goblin vanishes, a grey husk claimed by the gloom.\n"},
    }},
    {{
        {", a shade nicks the goblin's cloak, clouding the tattered cloth with gloom.\nA dark stain lingers, its chill faint but creeping.\nThe goblin squeals, scrambling back from the sudden chill.\n"},
        {", a shade cloaks the goblin's chin, the dark numbing its leathery skin.\nSkin greys, the shadow clinging tight to the wound.\nThe goblin howls, flailing its chilled limb in wild agony.\n"},
        {", a shade grips the goblin's head, the shadow numbing its knobby frame.\nThe cold deepens, gloom numbing the wound.\nThe goblin staggers, gibbering as it fights to stay upright.\n"},
        {", a shade binds the goblin's rags, the dark freezing its wiry limbs.\nThe chill bites deep, crippling its legs.\nThe goblin collapses, twitching in desperate, icy shock.\n"},
        {", a shade ravages the goblin's back, the shadow freezing its core.\nGloom pours in, each wail a wail of dark pain.\nThe goblin twitches, clinging to life in a haze of gloom.\n"},
        {", a shade consumes the goblin wholly, its form shrivelled to a dry husk.\nDust settles, the cold darkness fading slowly.\nThe goblin falls, a withered husk claimed by death.\n"},
    }},
    {{
        {", a murk nicks the goblin's buckle, clouding the tattered cloth with gloom.\nA frosty patch forms, the darkness creeping in.\nThe goblin yelps, shaking off the creeping gloom.\n"},
        {", a murk cloaks the goblin's thigh, the cold sapping its leathery skin.\nDarkness seeps, the chill sapping its frail vigor.\nThe goblin shrieks, flailing its chilled limb in wild agony.\n"},
        {", a murk grips the goblin's arms, the cold withering its leathery skin.\nSkin darkens, pain twisting its scrawny form in torment.\nThe goblin stumbles, gibbering as it fights to stay upright.\n"},
        {", a murk binds the goblin's chest, the chill seizing its joints.\nFlesh withers, agony crippling its wiry limbs.\nThe goblin collapses, twitching in desperate, icy shock.\n"},
        {", a murk ravages the goblin's face, the chill rotting it from within.\nSkin fades, each wail a cry of shadowy anguish.\nThe goblin twitches, teetering on death's dark edge.\n"},
        {", a murk consumes the goblin wholly, its body fading to withered dust.\nAshen dust falls, the shadow thick in the air.\nThe goblin vanishes, a shrivelled husk claimed by the dark.\n"},
    }},
}};

}  // namespace

extern constexpr NarrationTable goblin_fire_magic{"magic_attack_fire_messages_goblins", Attack::fire,
                                                  record_of(CreatureFamily::goblin), VariantStore::hit_message_variant,
                                                  goblin_fire_magic_cells};
static_assert(catalogued(goblin_fire_magic));
extern constexpr NarrationTable goblin_wind_magic{"magic_attack_wind_messages_goblins", Attack::wind,
                                                  record_of(CreatureFamily::goblin), VariantStore::hit_message_variant,
                                                  goblin_wind_magic_cells};
static_assert(catalogued(goblin_wind_magic));
extern constexpr NarrationTable goblin_holy_magic{"magic_attack_holy_messages_goblins", Attack::holy,
                                                  record_of(CreatureFamily::goblin), VariantStore::hit_message_variant,
                                                  goblin_holy_magic_cells};
static_assert(catalogued(goblin_holy_magic));
extern constexpr NarrationTable goblin_shadow_magic{"magic_attack_shadow_messages_goblins", Attack::shadow,
                                                    record_of(CreatureFamily::goblin),
                                                    VariantStore::hit_message_variant, goblin_shadow_magic_cells};
static_assert(catalogued(goblin_shadow_magic));

void magic_attack_fire_messages_goblins() { narrate(goblin_fire_magic); }
void magic_attack_wind_messages_goblins() { narrate(goblin_wind_magic); }
void magic_attack_holy_messages_goblins() { narrate(goblin_holy_magic); }
void magic_attack_shadow_messages_goblins() { narrate(goblin_shadow_magic); }
