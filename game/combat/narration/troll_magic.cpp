// The trolls: the magic hit texts of the four schools, eight variants by six health bands, three lines each.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the narration shown when fire, wind, holy or shadow magic hits a troll, as text fixed
// at compile time. Each school has a cell array, indexed by variant and then health band, that a
// NarrationTable joins to its routine name, attack kind, troll record and variant store. A
// static_assert checks each table during the build, and a parameterless routine per school passes
// its table to narrate. Cells run from light wound to death: the fifth leaves the troll twitching,
// and only the sixth kills it. Each text starts with a comma, so it continues a sentence whose
// opening must already be on the line.
constexpr std::array<Variant, 8> troll_fire_magic_cells{{
    {{
        {", flames graze the troll's fur, singeing the matted strands with a hiss.\nA patch smolders, the foul stench of burnt hair rising.\nThe troll bellows, swatting its smoking pelt in fury.\n"},
        {", flames sear the troll's arm, the heat scorching its rubbery skin.\nBlisters ooze, the acrid reek of charred flesh growing.\nThe troll howls, thrashing its gnarled limb in pain.\n"},
        {", flames engulf the troll's chest, the blaze charring its hulking frame.\nSkin smokes, pain twisting its massive form in torment.\nThe troll staggers, roaring in fiery desperation.\n"},
        {", flames consume the troll's legs, the fire eating its gnarled sinews.\nFlesh cracks, agony crippling its huge, twitching limbs.\nThe troll collapses, bellowing in burning despair.\n"},
        {", flames ravage the troll's body, the inferno scorching its foul core.\nSkin chars black, each roar a cry of searing torment.\nThe troll twitches, teetering on death's ashen edge.\n"},
        {", flames devour the troll wholly, its form crumbling to charred dust.\nAshes scatter, the stench of burnt fur thick in the air.\nThe troll falls, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", embers singe the troll's nose, scorching it with a crackle.\nA small blister rises, hot and angry on the skin.\nThe troll snarls, beating at the smoke in fury.\n"},
        {", embers sear the troll's neck, blistering its rubbery skin.\nSkin chars, thin smoke rising from the wound.\nThe troll roars, thrashing its burnt limb in pain.\n"},
        {", embers blast the troll's fur, blackening its rubbery skin.\nCharred flesh cracks, smoke pouring from it.\nThe troll stumbles, roaring as it fights to stay upright.\n"},
        {", embers engulf the troll's back, the flames gnawing its hide.\nSkin peels away, the pain crushing its strength.\nThe troll collapses, its massive form smoking on the ground.\n"},
        {", embers ravage the troll's chest, charring its hulking frame.\nFlesh blackens, each roar a cry of burning agony.\nThe troll twitches, clinging to life in an ashen haze.\n"},
        {", embers reduce the troll to ash, its body crumbling in smoke.\nAshes scatter, smoke drifting over the remains.\nThe troll vanishes, a charred husk claimed by death.\n"},
    }},
    {{
        {", a blaze singes the troll's belt, blackening it with smoke.\nEmbers flicker, the smell of singed strands sharp.\nThe troll growls, swatting at the smoking matted strands in fury.\n"},
        {", a blaze sears the troll's knees, charring the matted strands.\nThe burn weeps, the smell of scorched flesh rising.\nThe troll bellows, clutching the blistered wound.\n"},
        {", a blaze engulfs the troll's arms, searing its massive form.\nThe burn spreads, smoke curling in the air.\nThe troll staggers, smoke pouring from its wounds.\n"},
        {", a blaze consumes the troll's fur, charring its gnarled sinews.\nBlisters burst, the agony draining its will.\nThe troll collapses, roaring in burning despair.\n"},
        {", a blaze ravages the troll's head, charring it to the bone.\nEmbers smolder, each roar a cry of fiery anguish.\nThe troll twitches, teetering on the edge of death.\n"},
        {", a blaze devours the troll wholly, its form falling to embers.\nEmbers die, the stench of ash thick in the air.\nThe troll falls, a blackened heap claimed by death.\n"},
    }},
    {{
        {", a surge singes the troll's club, the wood smoking with a hiss.\nA patch blackens, the acrid stench rising faintly.\nThe troll bellows, shaking off the sparks in fury.\n"},
        {", a surge sears the troll's hand, cracking its rubbery skin.\nBurns blister, oozing as the stench of charred flesh grows.\nThe troll howls, reeling from the searing heat.\n"},
        {", a surge engulfs the troll's legs, cooking its rubbery skin.\nFlesh smokes, the pain twisting its body in agony.\nThe troll stumbles, roaring in fiery desperation.\n"},
        {", a surge consumes the troll's chest, melting its rubbery skin.\nCharred skin cracks, agony crippling its huge limbs.\nThe troll collapses, twitching in desperate, burning shock.\n"},
        {", a surge ravages the troll's back, searing its foul core.\nFlesh chars black, each roar a cry of scorching pain.\nThe troll twitches, teetering on death's ashen edge.\n"},
        {", a surge devours the troll wholly, its body burning to ash.\nAsh scatters, the stench of incineration thick in the air.\nThe troll vanishes, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", a flare grazes the troll's loincloth, leaving a scorch mark.\nSmoke curls up, the reek of burnt strands spreading.\nThe troll snarls, beating at the smoke in fury.\n"},
        {", a flare sears the troll's neck, scorching its rubbery skin.\nBlisters swell, the acrid reek thick in the air.\nThe troll roars, thrashing its burnt limb in pain.\n"},
        {", a flare engulfs the troll's fur, charring its hulking frame.\nSkin blackens, the heat wracking its hulking body.\nThe troll staggers, roaring as it fights to stay upright.\n"},
        {", a flare consumes the troll's arms, eating into its flesh.\nFlesh blackens, the burns crippling its legs.\nThe troll collapses, its massive form smoking on the ground.\n"},
        {", a flare ravages the troll's face, scorching it to the core.\nSkin smokes, each roar a cry of searing torment.\nThe troll twitches, clinging to life in an ashen haze.\n"},
        {", a flare devours the troll wholly, its body burnt to cinders.\nCinders fall, the reek of burnt flesh heavy in the air.\nThe troll falls, a charred husk claimed by death.\n"},
    }},
    {{
        {", a spark singes the troll's pouch, scorching it with a crackle.\nA small blister rises, hot and angry on the skin.\nThe troll growls, swatting at the smoking matted strands in fury.\n"},
        {", a spark sears the troll's elbow, blistering its rubbery skin.\nSkin chars, thin smoke rising from the wound.\nThe troll bellows, clutching the blistered wound.\n"},
        {", a spark blasts the troll's back, blackening its rubbery skin.\nCharred flesh cracks, smoke pouring from it.\nThe troll stumbles, smoke pouring from its wounds.\n"},
        {", a spark engulfs the troll's legs, gnawing its huge limbs.\nSkin peels away, the pain crushing its strength.\nThe troll collapses, roaring in burning despair.\n"},
        {", a spark ravages the troll's chest, burning its hulking frame.\nFlesh blackens, each roar a cry of burning agony.\nThe troll twitches, teetering on the edge of death.\n"},
        {", a spark reduces the troll to ash, its body crumbling away.\nAshes scatter, smoke drifting over the remains.\nThe troll vanishes, a blackened heap claimed by death.\n"},
    }},
    {{
        {", a glow singes the troll's hide, blistering it with a hiss.\nEmbers flicker, the smell of singed strands sharp.\nThe troll bellows, shaking off the sparks in fury.\n"},
        {", a glow sears the troll's jaw, charring the matted strands.\nThe burn weeps, the smell of scorched flesh rising.\nThe troll howls, reeling from the searing heat.\n"},
        {", a glow engulfs the troll's head, searing its massive form.\nThe burn spreads, smoke curling in the air.\nThe troll staggers, roaring in fiery desperation.\n"},
        {", a glow consumes the troll's fur, charring its gnarled sinews.\nBlisters burst, the agony draining its will.\nThe troll collapses, twitching in desperate, burning shock.\n"},
        {", a glow ravages the troll's back, charring it to the bone.\nEmbers smolder, each roar a cry of fiery anguish.\nThe troll twitches, teetering on death's ashen edge.\n"},
        {", a glow devours the troll wholly, its form crumbling to embers.\nEmbers die, the stench of ash thick in the air.\nThe troll falls, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", a pulse singes the troll's strap, scorching it with a crackle.\nA patch blackens, the acrid stench rising faintly.\nThe troll snarls, beating at the smoke in fury.\n"},
        {", a pulse sears the troll's thigh, cracking its rubbery skin.\nBurns blister, oozing as the stench of charred flesh grows.\nThe troll roars, thrashing its burnt limb in pain.\n"},
        {", a pulse engulfs the troll's arms, cooking its rubbery skin.\nFlesh smokes, the pain twisting its body in agony.\nThe troll stumbles, roaring as it fights to stay upright.\n"},
        {", a pulse consumes the troll's chest, melting its rubbery skin.\nCharred skin cracks, agony crippling its huge limbs.\nThe troll collapses, its massive form smoking on the ground.\n"},
        {", a pulse ravages the troll's face, searing its foul core.\nFlesh chars black, each roar a cry of scorching pain.\nThe troll twitches, clinging to life in an ashen haze.\n"},
        {", a pulse devours the troll wholly, its body burning to ash.\nAsh scatters, the stench of incineration thick in the air.\nThe troll vanishes, a charred husk claimed by death.\n"},
    }},
}};

// Position alone gives a cell its meaning, so reordering cells changes which wound is told at
// which health. The verb is no reliable guide to the band: "slams" belongs to the fourth cell in
// most variants, as in "a gale slams the troll's fur", but the "blast" variant has it in the third
// and puts "crushes" in the fourth, while "crushes" in the "gust", "gale", "whirlwind" and
// "vortex" variants is the killing sixth. Count cells when editing. For example, zero-based
// variant 2, band 0 is the gale that tears the belt, and variant 2, band 5 is the gale that
// crushes the troll wholly.
constexpr std::array<Variant, 8> troll_wind_magic_cells{{
    {{
        {", a gust rips the troll's fur, tearing the matted strands with a howl.\nA faint gash bleeds, the whistling wind stinging softly.\nThe troll bellows, swatting its battered pelt in fury.\n"},
        {", a gust slashes the troll's arm, the wind slicing its rubbery skin.\nBlood seeps, the sting of air sharp and relentless.\nThe troll howls, thrashing its gnarled limb in pain.\n"},
        {", a gust batters the troll's chest, the force bruising its hulking frame.\nSkin welts, pain twisting its massive form in torment.\nThe troll staggers, roaring in wind-swept despair.\n"},
        {", a gust slams the troll's legs, the wind crushing its gnarled sinews.\nBones creak, agony crippling its huge, twitching limbs.\nThe troll collapses, bellowing in desperate pain.\n"},
        {", a gust ravages the troll's body, the gale shattering its foul core.\nBlood sprays, each roar a cry of wind-torn anguish.\nThe troll twitches, teetering on death's stormy edge.\n"},
        {", a gust crushes the troll wholly, its form broken by the tempest.\nFur scatters, the howl of wind thick with its demise.\nThe troll falls, a mangled husk claimed by death.\n"},
    }},
    {{
        {", a blast nicks the troll's nose, cutting it with a whistle.\nA small gash opens, the wind biting softly.\nThe troll snarls, bracing against the wind in fury.\n"},
        {", a blast cuts the troll's neck, slicing its rubbery skin open.\nBlood flows, the howling gale whipping it away.\nThe troll roars, thrashing its cut limb in pain.\n"},
        {", a blast slams the troll's fur, pounding its massive form.\nBruises darken, the gale pounding without rest.\nThe troll stumbles, roaring as it fights to stand.\n"},
        {", a blast crushes the troll's back, bending its gnarled sinews.\nJoints buckle, the storm grinding them down.\nThe troll collapses, its massive form beaten down by the storm.\n"},
        {", a blast ravages the troll's chest, breaking its hulking frame.\nBlood flies, each roar a cry of stormy torment.\nThe troll twitches, clinging to life in an ashen haze.\n"},
        {", a blast smashes the troll to bits, its body torn by the storm.\nDust swirls, the gale roaring with its end.\nThe troll vanishes, a broken husk claimed by death.\n"},
    }},
    {{
        {", a gale tears the troll's belt, fraying it with a howl.\nA scratch bleeds, the howl of the air fading away.\nThe troll growls, swatting at the battered matted strands in fury.\n"},
        {", a gale slashes the troll's knees, tearing the matted strands.\nThe cut widens, the howling air stinging.\nThe troll bellows, clutching the bleeding gash.\n"},
        {", a gale batters the troll's arms, welting its rubbery skin.\nSkin splits, the wind hammering the wound.\nThe troll staggers, blood streaming in the wind.\n"},
        {", a gale slams the troll's fur, the force bruising its bulk.\nLimbs bend, the gale wrenching them apart.\nThe troll collapses, roaring in desperate pain.\n"},
        {", a gale ravages the troll's head, the wind cracking its bones.\nRibs crack, each roar a cry of battered agony.\nThe troll twitches, teetering on the edge of death.\n"},
        {", a gale crushes the troll wholly, its form torn by the tempest.\nDebris flies, the tempest howling its death.\nThe troll falls, a shattered heap claimed by death.\n"},
    }},
    {{
        {", a surge nicks the troll's club, rattling it with a howl.\nA faint cut bleeds, the whistling wind stinging softly.\nThe troll bellows, shaking off the gust in fury.\n"},
        {", a surge cuts the troll's hand, gashing its rubbery skin.\nBlood seeps, the sting of air cuts sharp and relentless.\nThe troll howls, reeling from the lashing gale.\n"},
        {", a surge batters the troll's legs, pounding its massive form.\nFur tears, pain twisting its body in violent spasms.\nThe troll stumbles, roaring in wind-swept despair.\n"},
        {", a surge slams the troll's chest, the blast cracking its ribs.\nBones creak, agony crippling its twitching, gnarled form.\nThe troll collapses, twitching in battered, broken shock.\n"},
        {", a surge ravages the troll's back, the gale tearing its core.\nBlood sprays, each roar a cry of howling pain.\nThe troll twitches, teetering on death's ashen edge.\n"},
        {", a surge smashes the troll wholly, its frame torn by the storm.\nFur scatters, the howl of wind thick with its demise.\nThe troll vanishes, a mangled husk claimed by death.\n"},
    }},
    {{
        {", a squall rips the troll's loincloth, leaving a thin welt.\nA thin welt rises, the gust stinging sharply.\nThe troll snarls, bracing against the wind in fury.\n"},
        {", a squall slashes the troll's neck, slicing its rubbery skin.\nA gash opens, the wind tearing at the wound.\nThe troll roars, thrashing its cut limb in pain.\n"},
        {", a squall batters the troll's fur, bruising its hulking frame.\nWelts rise, the blows wracking its hulking body.\nThe troll staggers, roaring as it fights to stand.\n"},
        {", a squall slams the troll's arms, crushing its huge limbs.\nBones crack, the pain crushing its strength.\nThe troll collapses, its massive form beaten down by the storm.\n"},
        {", a squall ravages the troll's face, shattering its frail core.\nBones snap, each roar a cry of wind-torn anguish.\nThe troll twitches, clinging to life in an ashen haze.\n"},
        {", a squall smashes the troll to bits, its body torn by the gale.\nBones scatter, the storm howling over the remains.\nThe troll falls, a broken husk claimed by death.\n"},
    }},
    {{
        {", a whirlwind tears the troll's pouch, whipping it with a howl.\nA small gash opens, the wind biting softly.\nThe troll growls, swatting at the battered matted strands in fury.\n"},
        {", a whirlwind cuts the troll's elbow, slicing its rubbery skin.\nBlood flows, the howling gale whipping it away.\nThe troll bellows, clutching the bleeding gash.\n"},
        {", a whirlwind batters the troll's back, pounding its bulk.\nBruises darken, the gale pounding without rest.\nThe troll stumbles, blood streaming in the wind.\n"},
        {", a whirlwind slams the troll's legs, bending its huge limbs.\nJoints buckle, the storm grinding them down.\nThe troll collapses, roaring in desperate pain.\n"},
        {", a whirlwind ravages the troll's chest, breaking its ribs.\nBlood flies, each roar a cry of stormy torment.\nThe troll twitches, teetering on the edge of death.\n"},
        {", a whirlwind crushes the troll wholly, its body torn apart.\nDust swirls, the gale roaring with its end.\nThe troll vanishes, a shattered heap claimed by death.\n"},
    }},
    {{
        {", a zephyr nicks the troll's hide, scoring it with a whistle.\nA scratch bleeds, the howl of the air fading away.\nThe troll bellows, shaking off the gust in fury.\n"},
        {", a zephyr slashes the troll's jaw, tearing the matted strands.\nThe cut widens, the howling air stinging.\nThe troll howls, reeling from the lashing gale.\n"},
        {", a zephyr batters the troll's head, welting its rubbery skin.\nSkin splits, the wind hammering the wound.\nThe troll staggers, roaring in wind-swept despair.\n"},
        {", a zephyr slams the troll's fur, cracking its huge limbs.\nLimbs bend, the gale wrenching them apart.\nThe troll collapses, twitching in battered, broken shock.\n"},
        {", a zephyr ravages the troll's back, the gale cracking bone.\nRibs crack, each roar a cry of battered agony.\nThe troll twitches, teetering on death's ashen edge.\n"},
        {", a zephyr smashes the troll wholly, its form torn apart.\nDebris flies, the tempest howling its death.\nThe troll falls, a mangled husk claimed by death.\n"},
    }},
    {{
        {", a vortex rips the troll's strap, snapping it with a howl.\nA faint cut bleeds, the whistling wind stinging softly.\nThe troll snarls, bracing against the wind in fury.\n"},
        {", a vortex slashes the troll's thigh, gashing its rubbery skin.\nBlood seeps, the sting of air cuts sharp and relentless.\nThe troll roars, thrashing its cut limb in pain.\n"},
        {", a vortex batters the troll's arms, pounding its massive form.\nFur tears, pain twisting its body in violent spasms.\nThe troll stumbles, roaring as it fights to stand.\n"},
        {", a vortex slams the troll's chest, wrenching its joints.\nBones creak, agony crippling its twitching, gnarled form.\nThe troll collapses, its massive form beaten down by the storm.\n"},
        {", a vortex ravages the troll's face, the gale tearing its flesh.\nBlood sprays, each roar a cry of howling pain.\nThe troll twitches, clinging to life in an ashen haze.\n"},
        {", a vortex crushes the troll to bits, its bones snapped apart.\nFur scatters, the howl of wind thick with its demise.\nThe troll vanishes, a broken husk claimed by death.\n"},
    }},
}};

// Much of the wording is shared on purpose-built cycles, so an edit to one sentence usually has
// twins. The middle lines of variants two, three and four return unchanged in six, seven and
// eight: "A pale mark appears" stands under both "radiance" and "gleam". Closing lines of the
// first, second, fourth and fifth bands repeat every three variants from the second on, so
// "radiance", "shine" and "pulse" end alike there. In the third and sixth bands a two-step verb
// runs against a three-step ending, so a closing line returns after six: variant one matches
// seven, and two matches eight.
constexpr std::array<Variant, 8> troll_holy_magic_cells{{
    {{
        {", a light grazes the troll's fur, singeing the matted strands with a glow.\nA faint burn reddens, the radiant sting rising softly.\nThe troll bellows, swatting its smoking pelt in fury.\n"},
        {", a light sears the troll's arm, the radiance scorching its rubbery skin.\nBurns blister, the glow sapping its frail vigor.\nThe troll howls, thrashing its gnarled limb in pain.\n"},
        {", a light strikes the troll's chest, the beam burning its hulking frame.\nSkin chars, pain twisting its massive form in torment.\nThe troll staggers, roaring in radiant despair.\n"},
        {", a light blasts the troll's legs, the radiance searing its gnarled sinews.\nFlesh scorches, agony crippling its huge limbs.\nThe troll collapses, bellowing in holy torment.\n"},
        {", a light ravages the troll's body, the glow purging its foul core.\nSkin chars black, each roar a cry of radiant anguish.\nThe troll twitches, teetering on death's light edge.\n"},
        {", a light purges the troll wholly, its form crumbling to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe troll falls, a seared husk claimed by death.\n"},
    }},
    {{
        {", a radiance nicks the troll's nose, warming it with soft light.\nA pale mark appears, warm and tender with radiance.\nThe troll snarls, shaking off the radiance in fury.\n"},
        {", a radiance sears the troll's neck, blistering its warty skin.\nFlesh smokes, the holy light searing on and on.\nThe troll roars, thrashing its seared limb in pain.\n"},
        {", a radiance strikes the troll's fur, searing its massive form.\nThe burn deepens, radiance searing the wound.\nThe troll stumbles, roaring as it fights to stay upright.\n"},
        {", a radiance blasts the troll's back, burning its warty hide.\nThe light burns deep, crippling its legs.\nThe troll collapses, its massive form seared by divine light.\n"},
        {", a radiance ravages the troll's chest, burning its great bulk.\nLight pours in, each roar a cry of holy torment.\nThe troll twitches, clinging to life in an ashen haze.\n"},
        {", a radiance purges the troll to ash, its body burned away.\nDust settles, the radiance lingering in the air.\nThe troll vanishes, an ashen husk claimed by death.\n"},
    }},
    {{
        {", a beam singes the troll's belt, touching it with a pale glow.\nA small burn shines, the sacred light lingering.\nThe troll growls, swatting at the glowing matted strands in fury.\n"},
        {", a beam sears the troll's knees, burning the matted strands.\nBlisters rise, the glow stinging without mercy.\nThe troll bellows, clutching the glowing wound.\n"},
        {", a beam strikes the troll's arms, scorching its rubbery skin.\nSkin smokes, the glow burning into flesh.\nThe troll staggers, light burning in its wounds.\n"},
        {", a beam blasts the troll's fur, scorching its huge limbs.\nFlesh sears, the holy glow draining its will.\nThe troll collapses, roaring in holy torment.\n"},
        {", a beam ravages the troll's head, the light searing its core.\nSkin blackens, each roar a cry of divine agony.\nThe troll twitches, teetering on the edge of death.\n"},
        {", a beam purges the troll wholly, its form dissolving in light.\nAshes fall, the sacred glow thick in the air.\nThe troll falls, a burnt husk claimed by death.\n"},
    }},
    {{
        {", a glow nicks the troll's club, searing the wood faintly.\nA faint burn reddens, the radiant sting rising softly.\nThe troll bellows, shielding itself from the light in fury.\n"},
        {", a glow sears the troll's hand, blistering its rubbery skin.\nBurns blister, the glow sapping its frail vigor.\nThe troll howls, reeling from the holy light.\n"},
        {", a glow strikes the troll's legs, charring its massive form.\nSkin chars, pain twisting its hulking form in torment.\nThe troll stumbles, roaring in radiant despair.\n"},
        {", a glow blasts the troll's chest, blistering its warty hide.\nFlesh scorches, agony crippling its huge limbs.\nThe troll collapses, twitching in desperate, radiant shock.\n"},
        {", a glow ravages the troll's back, scorching it to the bone.\nSkin chars black, each roar a cry of sacred pain.\nThe troll twitches, teetering on death's ashen edge.\n"},
        {", a glow purges the troll wholly, its body seared to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe troll vanishes, a seared husk claimed by death.\n"},
    }},
    {{
        {", a shine grazes the troll's loincloth, singeing it with a glow.\nA soft glow lingers, the holy light stinging gently.\nThe troll snarls, shaking off the radiance in fury.\n"},
        {", a shine sears the troll's neck, scorching its rubbery skin.\nSkin reddens, the radiance burning deep within.\nThe troll roars, thrashing its seared limb in pain.\n"},
        {", a shine strikes the troll's fur, burning its hulking frame.\nFlesh blackens, the light wracking its body.\nThe troll staggers, roaring as it fights to stay upright.\n"},
        {", a shine blasts the troll's arms, searing its gnarled sinews.\nSkin peels, the radiance crushing its strength.\nThe troll collapses, its massive form seared by divine light.\n"},
        {", a shine ravages the troll's face, purging its foul core.\nFlesh burns, each roar a cry of radiant anguish.\nThe troll twitches, clinging to life in an ashen haze.\n"},
        {", a shine purges the troll to ash, its form crumbling away.\nAsh drifts, the holy light fading slowly around it.\nThe troll falls, an ashen husk claimed by death.\n"},
    }},
    {{
        {", a gleam singes the troll's pouch, the leather glowing softly.\nA pale mark appears, warm and tender with radiance.\nThe troll growls, swatting at the glowing matted strands in fury.\n"},
        {", a gleam sears the troll's elbow, blistering its rubbery skin.\nFlesh smokes, the holy light searing on and on.\nThe troll bellows, clutching the glowing wound.\n"},
        {", a gleam strikes the troll's back, searing its massive form.\nThe burn deepens, radiance searing the wound.\nThe troll stumbles, light burning in its wounds.\n"},
        {", a gleam blasts the troll's fur, burning its huge limbs.\nThe light burns deep, crippling its legs.\nThe troll collapses, roaring in holy torment.\n"},
        {", a gleam ravages the troll's chest, burning its hulking frame.\nLight pours in, each roar a cry of holy torment.\nThe troll twitches, teetering on the edge of death.\n"},
        {", a gleam purges the troll wholly, its body left as ashen dust.\nDust settles, the radiance lingering in the air.\nThe troll vanishes, a burnt husk claimed by death.\n"},
    }},
    {{
        {", a flare nicks the troll's hide, reddening it with a pale glow.\nA small burn shines, the sacred light lingering.\nThe troll bellows, shielding itself from the light in fury.\n"},
        {", a flare sears the troll's jaw, burning the matted strands.\nBlisters rise, the glow stinging without mercy.\nThe troll howls, reeling from the holy light.\n"},
        {", a flare strikes the troll's head, scorching its rubbery skin.\nSkin smokes, the glow burning into flesh.\nThe troll staggers, roaring in radiant despair.\n"},
        {", a flare blasts the troll's fur, scorching its huge limbs.\nFlesh sears, the holy glow draining its will.\nThe troll collapses, twitching in desperate, radiant shock.\n"},
        {", a flare ravages the troll's back, the glow searing its core.\nSkin blackens, each roar a cry of divine agony.\nThe troll twitches, teetering on death's ashen edge.\n"},
        {", a flare purges the troll to ash, its form fading in the light.\nAshes fall, the sacred glow thick in the air.\nThe troll falls, a seared husk claimed by death.\n"},
    }},
    {{
        {", a pulse singes the troll's strap, searing the leather faintly.\nA faint burn reddens, the radiant sting rising softly.\nThe troll snarls, shaking off the radiance in fury.\n"},
        {", a pulse sears the troll's thigh, the beam burning its skin.\nBurns blister, the glow sapping its frail vigor.\nThe troll roars, thrashing its seared limb in pain.\n"},
        {", a pulse strikes the troll's arms, charring its massive form.\nSkin chars, pain twisting its hulking form in torment.\nThe troll stumbles, roaring as it fights to stay upright.\n"},
        {", a pulse blasts the troll's chest, the beam searing its ribs.\nFlesh scorches, agony crippling its huge limbs.\nThe troll collapses, its massive form seared by divine light.\n"},
        {", a pulse ravages the troll's face, scorching it to the bone.\nSkin chars black, each roar a cry of sacred pain.\nThe troll twitches, clinging to life in an ashen haze.\n"},
        {", a pulse purges the troll wholly, its body seared to dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe troll vanishes, an ashen husk claimed by death.\n"},
    }},
}};

// Variants line up across the schools as well as within one. The first two bands of a given
// variant strike the same spot in all four arrays: variant one hits fur then arm, variant two nose
// then neck, variant eight strap then thigh. Later bands may differ; the fourth band of variant
// six hits the legs for fire and wind but the fur for holy and here. The leading noun does not
// identify a school, since "a pulse" opens variants in the fire, holy and shadow arrays, so check
// the array name before changing a text found by search.
constexpr std::array<Variant, 8> troll_shadow_magic_cells{{
    {{
        {", a tendril grazes the troll's fur, chilling the matted strands with gloom.\nA faint shadow clings, the icy chill creeping softly.\nThe troll bellows, swatting its darkened pelt in fury.\n"},
        {", a tendril lashes the troll's arm, the shadow draining its rubbery skin.\nDarkness seeps, the chill sapping its frail vigor.\nThe troll howls, thrashing its gnarled limb in pain.\n"},
        {", a tendril grips the troll's chest, the dark sapping its hulking frame.\nSkin darkens, pain twisting its massive form in torment.\nThe troll staggers, roaring in shadowy despair.\n"},
        {", a tendril binds the troll's legs, the shadow draining its gnarled sinews.\nFlesh withers, agony crippling its huge limbs.\nThe troll collapses, bellowing in chilling torment.\n"},
        {", a tendril ravages the troll's body, the dark corrupting its foul core.\nSkin fades, each roar a cry of shadowy anguish.\nThe troll twitches, teetering on death's dark edge.\n"},
        {", a tendril consumes the troll wholly, its form withered to a crisp husk.\nDust scatters, the chill of shadow thick in the air.\nThe troll falls, a withered husk claimed by death.\n"},
    }},
    {{
        {", a shroud nicks the troll's nose, numbing it with a chill.\nA dark stain lingers, its chill faint but creeping.\nThe troll snarls, shrugging off the chill in fury.\n"},
        {", a shroud cloaks the troll's neck, chilling its rubbery skin.\nSkin greys, the shadow clinging tight to the wound.\nThe troll roars, thrashing its chilled limb in pain.\n"},
        {", a shroud engulfs the troll's fur, chilling its hulking frame.\nThe cold deepens, gloom numbing the wound.\nThe troll stumbles, roaring as it fights to stay upright.\n"},
        {", a shroud binds the troll's back, withering its warty hide.\nThe chill bites deep, crippling its legs.\nThe troll collapses, its massive form numb with shadow.\n"},
        {", a shroud ravages the troll's chest, withering its great bulk.\nGloom pours in, each roar a cry of chilling torment.\nThe troll twitches, clinging to life in an ashen haze.\n"},
        {", a shroud consumes the troll to dust, its body withered away.\nDust settles, the cold darkness fading slowly.\nThe troll vanishes, a crumbled heap claimed by death.\n"},
    }},
    {{
        {", a pulse chills the troll's belt, rimming it with frost.\nA frosty patch forms, the darkness creeping in.\nThe troll growls, swatting at the darkened matted strands in fury.\n"},
        {", a pulse drains the troll's knees, numbing its rubbery skin.\nFrost forms, the darkness seeping in.\nThe troll bellows, clutching the frozen wound.\n"},
        {", a pulse grips the troll's arms, numbing its massive form.\nSkin withers, the dark gnawing at it.\nThe troll staggers, frost spreading over its wounds.\n"},
        {", a pulse binds the troll's fur, freezing its huge limbs.\nFlesh fades, the shadow draining its will.\nThe troll collapses, roaring in chilling torment.\n"},
        {", a pulse ravages the troll's head, the dark freezing its core.\nSkin greys, each roar a cry of dark agony.\nThe troll twitches, teetering on the edge of death.\n"},
        {", a pulse consumes the troll wholly, its form shrivelled away.\nAshen dust falls, the shadow thick in the air.\nThe troll falls, a grey husk claimed by death.\n"},
    }},
    {{
        {", a veil nicks the troll's club, clouding it with gloom.\nA faint shadow clings, the icy chill creeping softly.\nThe troll bellows, shaking off the gloom in fury.\n"},
        {", a veil cloaks the troll's hand, the cold sapping its skin.\nDarkness seeps, the chill sapping its frail vigor.\nThe troll howls, reeling from the creeping cold.\n"},
        {", a veil grips the troll's legs, withering its rubbery skin.\nSkin darkens, pain twisting its hulking form in torment.\nThe troll stumbles, roaring in shadowy despair.\n"},
        {", a veil binds the troll's chest, the chill seizing its joints.\nFlesh withers, agony crippling its huge limbs.\nThe troll collapses, twitching in desperate, icy shock.\n"},
        {", a veil ravages the troll's back, rotting it from within.\nSkin fades, each roar a cry of icy pain.\nThe troll twitches, teetering on death's ashen edge.\n"},
        {", a veil consumes the troll wholly, its body fading to dust.\nDust scatters, the chill of shadow thick in the air.\nThe troll vanishes, a withered husk claimed by death.\n"},
    }},
    {{
        {", a wisp grazes the troll's loincloth, chilling it with gloom.\nA cold mark spreads, the gloom settling softly on it.\nThe troll snarls, shrugging off the chill in fury.\n"},
        {", a wisp cloaks the troll's neck, draining its rubbery skin.\nThe gloom spreads, its cold biting deep into flesh.\nThe troll roars, thrashing its chilled limb in pain.\n"},
        {", a wisp grips the troll's fur, sapping its massive form.\nFlesh greys, the chill wracking its body.\nThe troll staggers, roaring as it fights to stay upright.\n"},
        {", a wisp binds the troll's arms, draining its gnarled sinews.\nSkin shrivels, the gloom crushing its strength.\nThe troll collapses, its massive form numb with shadow.\n"},
        {", a wisp ravages the troll's face, corrupting its foul core.\nFlesh withers, each roar a cry of shadowy anguish.\nThe troll twitches, clinging to life in an ashen haze.\n"},
        {", a wisp consumes the troll to dust, its form a withered husk.\nWithered dust drifts, the gloom lingering over it.\nThe troll falls, a crumbled heap claimed by death.\n"},
    }},
    {{
        {", a gloom chills the troll's pouch, dimming it with cold.\nA dark stain lingers, its chill faint but creeping.\nThe troll growls, swatting at the darkened matted strands in fury.\n"},
        {", a gloom drains the troll's elbow, chilling its rubbery skin.\nSkin greys, the shadow clinging tight to the wound.\nThe troll bellows, clutching the frozen wound.\n"},
        {", a gloom grips the troll's back, chilling its hulking frame.\nThe cold deepens, gloom numbing the wound.\nThe troll stumbles, frost spreading over its wounds.\n"},
        {", a gloom binds the troll's fur, withering its huge limbs.\nThe chill bites deep, crippling its legs.\nThe troll collapses, roaring in chilling torment.\n"},
        {", a gloom ravages the troll's chest, withering its huge frame.\nGloom pours in, each roar a cry of chilling torment.\nThe troll twitches, teetering on the edge of death.\n"},
        {", a gloom consumes the troll wholly, its body withered to dust.\nDust settles, the cold darkness fading slowly.\nThe troll vanishes, a grey husk claimed by death.\n"},
    }},
    {{
        {", a shade nicks the troll's hide, chilling it with frost.\nA frosty patch forms, the darkness creeping in.\nThe troll bellows, shaking off the gloom in fury.\n"},
        {", a shade cloaks the troll's jaw, numbing its rubbery skin.\nFrost forms, the darkness seeping in.\nThe troll howls, reeling from the creeping cold.\n"},
        {", a shade grips the troll's head, numbing its massive form.\nSkin withers, the dark gnawing at it.\nThe troll staggers, roaring in shadowy despair.\n"},
        {", a shade binds the troll's fur, the dark freezing its bulk.\nFlesh fades, the shadow draining its will.\nThe troll collapses, twitching in desperate, icy shock.\n"},
        {", a shade ravages the troll's back, the dark freezing its core.\nSkin greys, each roar a cry of dark agony.\nThe troll twitches, teetering on death's ashen edge.\n"},
        {", a shade consumes the troll wholly, its form gone to dust.\nAshen dust falls, the shadow thick in the air.\nThe troll falls, a withered husk claimed by death.\n"},
    }},
    {{
        {", a murk nicks the troll's strap, clouding it with gloom.\nA faint shadow clings, the icy chill creeping softly.\nThe troll snarls, shrugging off the chill in fury.\n"},
        {", a murk cloaks the troll's thigh, sapping its rubbery skin.\nDarkness seeps, the chill sapping its frail vigor.\nThe troll roars, thrashing its chilled limb in pain.\n"},
        {", a murk grips the troll's arms, withering its rubbery skin.\nSkin darkens, pain twisting its hulking form in torment.\nThe troll stumbles, roaring as it fights to stay upright.\n"},
        {", a murk binds the troll's chest, the chill seizing its joints.\nFlesh withers, agony crippling its huge limbs.\nThe troll collapses, its massive form numb with shadow.\n"},
        {", a murk ravages the troll's face, the chill rotting its flesh.\nSkin fades, each roar a cry of icy pain.\nThe troll twitches, clinging to life in an ashen haze.\n"},
        {", a murk consumes the troll wholly, its body withered to dust.\nDust scatters, the chill of shadow thick in the air.\nThe troll vanishes, a crumbled heap claimed by death.\n"},
    }},
}};

}  // namespace

// The table sits outside the unnamed namespace because a name declared inside it has internal
// linkage, even with extern. At this level a constexpr variable would also be internal by default,
// so extern is what lets other translation units refer to this object, while the initialiser still
// makes this line its definition. Being constexpr, it needs each argument to be a constant
// expression, including the result of record_of, so a value known only at run time is rejected
// here. The cell array must be declared above this point, and its static storage lasts for the
// whole program.
extern constexpr NarrationTable troll_fire_magic{"magic_attack_fire_messages_trolls", Attack::fire,
                                                 record_of(CreatureFamily::troll), VariantStore::hit_message_variant,
                                                 troll_fire_magic_cells};
// The check runs while compiling: if catalogued yields false for this table, the build stops here
// and no program is produced, and a passing check costs nothing at run time. It has to follow the
// definition, because the table's value must be known to be used in a constant expression. Keep
// the pair adjacent, so that a failure points straight at the table that caused it.
static_assert(catalogued(troll_fire_magic));
// The four cell arrays have exactly the same type, eight Variants, so the compiler's type checking
// cannot tell wind texts from fire texts. Passing the wrong array would be well-formed C++ and
// would pair one school's attack kind with another's wording. When a table is copied to make a new
// one, three things must change together: the routine name string, the Attack value and the cell
// array. The troll record and the variant store stay as they are in all four.
extern constexpr NarrationTable troll_wind_magic{"magic_attack_wind_messages_trolls", Attack::wind,
                                                 record_of(CreatureFamily::troll), VariantStore::hit_message_variant,
                                                 troll_wind_magic_cells};
// One assertion covers one table, so a pass for fire says nothing about wind. A table added
// without its own assertion would still compile, with nothing at this spot to test it against
// catalogued.
static_assert(catalogued(troll_wind_magic));
// The string is spelled exactly like the routine that narrates this table,
// magic_attack_holy_messages_trolls, but it is ordinary text to the compiler. Renaming the
// function does not update it, and editing it does not rename the function, so the two must be
// changed together. The plural "trolls" belongs to the string and the routine name, while the
// table and array names use the singular "troll", which matters when searching for every place
// that belongs to one school.
extern constexpr NarrationTable troll_holy_magic{"magic_attack_holy_messages_trolls", Attack::holy,
                                                 record_of(CreatureFamily::troll), VariantStore::hit_message_variant,
                                                 troll_holy_magic_cells};
// Since the argument is a constexpr object, the assertion looks at the same value that the routine
// later hands to narrate, not at a separate copy of the settings. Changing the string, attack
// kind, record, store or cells above therefore causes the check to be evaluated again at the next
// build.
static_assert(catalogued(troll_holy_magic));
// All four tables name the same store, VariantStore::hit_message_variant, so the schools do not
// have a variant slot each. This fits the data because each array holds eight variants: an index
// from 0 to 7 that is valid for shadow is equally valid for fire, wind and holy. Index 7 here is
// the "murk" variant, and in the fire array it is "a pulse". Giving one school a different number
// of variants would end that agreement, and the array size in its declaration would have to change
// too.
extern constexpr NarrationTable troll_shadow_magic{"magic_attack_shadow_messages_trolls", Attack::shadow,
                                                   record_of(CreatureFamily::troll), VariantStore::hit_message_variant,
                                                   troll_shadow_magic_cells};
// This closes the compile-time part: once the four assertions hold, what remains is run-time code
// that only reads the tables. Being constexpr, the tables are also const, so the routines below
// cannot alter their settings through these names.
static_assert(catalogued(troll_shadow_magic));

// The routine takes no arguments and returns nothing, so a caller selects school and creature
// simply by which function it calls. Neither variant nor health band is picked here; the table is
// all that is passed on. If the variant is the first and the band the third, for instance, the
// matching text is the one where flames engulf the chest and the troll staggers. The caller must
// have the start of the sentence in place, as the text begins with ", flames".
void magic_attack_fire_messages_trolls() { narrate(troll_fire_magic); }
// It differs from the fire routine in its table alone, so a change to how narration is chosen or
// printed does not belong in this body: made here, it would apply to wind and leave the other
// three schools behaving differently.
void magic_attack_wind_messages_trolls() { narrate(troll_wind_magic); }
// The definition lies outside the unnamed namespace, which gives it external linkage and lets code
// elsewhere call it by name. Moving it up beside the cell arrays would make it local to this
// translation unit, and a call from another one would then fail to link.
void magic_attack_holy_messages_trolls() { narrate(troll_holy_magic); }
// Adding a fifth school means repeating the whole chain in order: a cell array in the unnamed
// namespace, a table that refers to it, an assertion on that table, and a routine like this one
// that passes the table on. Each step uses the name declared by an earlier one, so the order
// cannot be reversed without forward declarations.
void magic_attack_shadow_messages_trolls() { narrate(troll_shadow_magic); }
