// The corporeal undead: the magic hit texts of the four schools, eight variants by six health bands, three lines each.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// The row index is the variant and the entry inside the row is the health band, running from the
// lightest hit to death, so undead_fire_magic_cells[2] with its fourth entry gives "a blaze
// consumes the undead's shroud" and the collapse that follows. Each text starts with a comma and a
// space, because it continues a sentence whose beginning must already be on the line, and it ends
// with its own newline. Order carries all the meaning: nothing in a cell states its band, so
// moving an entry within a row would, for example, announce a death after a graze.
constexpr std::array<Variant, 8> undead_fire_magic_cells{{
    {{
        {", flames graze the undead's bones, singeing them with a hiss.\nSmoke curls up, the reek of burnt cloth spreading.\nThe undead moans, shaking off the sparks in dread.\n"},
        {", flames sear the undead's arm, the heat scorching its skin.\nBlisters swell, the acrid reek thick in the air.\nThe undead writhes, reeling from the searing heat.\n"},
        {", flames engulf the undead's ribs, the blaze charring them.\nSkin blackens, the heat wracking its brittle body.\nThe undead staggers, rattling in fiery desperation.\n"},
        {", flames consume the undead's legs, the fire eating its flesh.\nFlesh blackens, the burns crippling its legs.\nThe undead collapses, twitching in desperate, burning shock.\n"},
        {", flames ravage the undead's core, the inferno searing deep.\nSkin smokes, each moan a cry of searing torment.\nThe undead twitches, clinging to death's ashen haze.\n"},
        {", flames devour the undead wholly, its bones crumbling to ash.\nCinders fall, the reek of burnt flesh heavy in the air.\nThe undead falls, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", embers singe the undead's skull, scorching it with a crackle.\nA small blister rises, hot and angry on the skin.\nThe undead rattles, beating at the smoke in dread.\n"},
        {", embers sear the undead's neck, the flame blistering its skin.\nSkin chars, thin smoke rising from the wound.\nThe undead writhes, thrashing its burnt limb in pain.\n"},
        {", embers blast the undead's shroud, the fire blackening it.\nCharred flesh cracks, smoke pouring from it.\nThe undead stumbles, rattling as it fights to stay upright.\n"},
        {", embers engulf the undead's spine, the fire gnawing its bones.\nSkin peels away, the pain crushing its strength.\nThe undead collapses, its brittle frame smoking on the ground.\n"},
        {", embers ravage the undead's chest, the fire burning it black.\nFlesh blackens, each moan a cry of burning agony.\nThe undead twitches, teetering on death's ashen edge.\n"},
        {", embers reduce the undead to dust, its body crumbling to ash.\nAshes scatter, smoke drifting over the remains.\nThe undead vanishes, a charred husk claimed by death.\n"},
    }},
    {{
        {", a blaze singes the undead's chain, blackening it with smoke.\nEmbers flicker, the smell of singed cloth sharp.\nThe undead hisses, swatting at the smoking rotted cloth in dread.\n"},
        {", a blaze sears the undead's knees, the fire charring its rags.\nThe burn weeps, the smell of scorched flesh rising.\nThe undead writhes, clutching the blistered wound.\n"},
        {", a blaze engulfs the undead's arms, the heat searing them.\nThe burn spreads, smoke curling in the air.\nThe undead staggers, smoke pouring from its wounds.\n"},
        {", a blaze consumes the undead's shroud, the cloth burning away.\nBlisters burst, the agony draining its will.\nThe undead collapses, rattling in burning despair.\n"},
        {", a blaze ravages the undead's skull, charring it to the bone.\nEmbers smolder, each moan a cry of fiery anguish.\nThe undead twitches, clinging to death's dark haze.\n"},
        {", a blaze devours the undead wholly, its body gone to embers.\nEmbers die, the stench of ash thick in the air.\nThe undead falls, a blackened heap claimed by death.\n"},
    }},
    {{
        {", a surge singes the undead's ribs, searing them with a hiss.\nA patch blackens, the acrid stench rising faintly.\nThe undead rattles, shaking off the sparks in dread.\n"},
        {", a surge sears the undead's hand, the heat cracking its skin.\nBurns blister, oozing as the stench of charred flesh grows.\nThe undead writhes, reeling from the searing heat.\n"},
        {", a surge engulfs the undead's legs, the heat cooking its skin.\nFlesh smokes, the pain twisting its body in agony.\nThe undead stumbles, rattling in fiery desperation.\n"},
        {", a surge consumes the undead's chest, melting its dead skin.\nCharred skin cracks, agony crippling its brittle limbs.\nThe undead collapses, twitching in desperate, burning shock.\n"},
        {", a surge ravages the undead's spine, searing it to the core.\nFlesh chars black, each moan a cry of scorching pain.\nThe undead twitches, clinging to death's ashen haze.\n"},
        {", a surge devours the undead wholly, its body burned to ash.\nAsh scatters, the stench of incineration thick in the air.\nThe undead vanishes, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", a flare grazes the undead's shroud, leaving a smoking mark.\nSmoke curls up, the reek of burnt cloth spreading.\nThe undead hisses, beating at the smoke in dread.\n"},
        {", a flare sears the undead's neck, the heat scorching its skin.\nBlisters swell, the acrid reek thick in the air.\nThe undead writhes, thrashing its burnt limb in pain.\n"},
        {", a flare engulfs the undead's skull, the blaze charring bone.\nSkin blackens, the heat wracking its brittle body.\nThe undead staggers, rattling as it fights to stay upright.\n"},
        {", a flare consumes the undead's arms, the fire eating at them.\nFlesh blackens, the burns crippling its legs.\nThe undead collapses, its brittle frame smoking on the ground.\n"},
        {", a flare ravages the undead's ribs, the inferno scorching it.\nSkin smokes, each moan a cry of searing torment.\nThe undead twitches, teetering on death's ashen edge.\n"},
        {", a flare devours the undead wholly, its body burnt to cinders.\nCinders fall, the reek of burnt flesh heavy in the air.\nThe undead falls, a charred husk claimed by death.\n"},
    }},
    {{
        {", a spark singes the undead's chain, heating its links red.\nA small blister rises, hot and angry on the skin.\nThe undead rattles, swatting at the smoking rotted cloth in dread.\n"},
        {", a spark sears the undead's elbow, the flames blistering it.\nSkin chars, thin smoke rising from the wound.\nThe undead writhes, clutching the blistered wound.\n"},
        {", a spark blasts the undead's spine, the fire blackening bone.\nCharred flesh cracks, smoke pouring from it.\nThe undead stumbles, smoke pouring from its wounds.\n"},
        {", a spark engulfs the undead's legs, the flames gnawing them.\nSkin peels away, the pain crushing its strength.\nThe undead collapses, rattling in burning despair.\n"},
        {", a spark ravages the undead's chest, burning its frame black.\nFlesh blackens, each moan a cry of burning agony.\nThe undead twitches, clinging to death's dark haze.\n"},
        {", a spark reduces the undead to dust, its body charred to ash.\nAshes scatter, smoke drifting over the remains.\nThe undead vanishes, a blackened heap claimed by death.\n"},
    }},
    {{
        {", a glow singes the undead's bones, charring them with a hiss.\nEmbers flicker, the smell of singed cloth sharp.\nThe undead hisses, shaking off the sparks in dread.\n"},
        {", a glow sears the undead's jaw, the fire charring its teeth.\nThe burn weeps, the smell of scorched flesh rising.\nThe undead writhes, reeling from the searing heat.\n"},
        {", a glow engulfs the undead's skull, the heat searing it white.\nThe burn spreads, smoke curling in the air.\nThe undead staggers, rattling in fiery desperation.\n"},
        {", a glow consumes the undead's shroud, the blaze charring it.\nBlisters burst, the agony draining its will.\nThe undead collapses, twitching in desperate, burning shock.\n"},
        {", a glow ravages the undead's spine, burning it to the bone.\nEmbers smolder, each moan a cry of fiery anguish.\nThe undead twitches, clinging to death's ashen haze.\n"},
        {", a glow devours the undead wholly, its form falling to embers.\nEmbers die, the stench of ash thick in the air.\nThe undead falls, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", a pulse singes the undead's shroud, scorching it with a hiss.\nA patch blackens, the acrid stench rising faintly.\nThe undead rattles, beating at the smoke in dread.\n"},
        {", a pulse sears the undead's thigh, the heat cracking its hide.\nBurns blister, oozing as the stench of charred flesh grows.\nThe undead writhes, thrashing its burnt limb in pain.\n"},
        {", a pulse engulfs the undead's ribs, the blaze cooking them.\nFlesh smokes, the pain twisting its body in agony.\nThe undead stumbles, rattling as it fights to stay upright.\n"},
        {", a pulse consumes the undead's chest, its skin melting away.\nCharred skin cracks, agony crippling its brittle limbs.\nThe undead collapses, its brittle frame smoking on the ground.\n"},
        {", a pulse ravages the undead's skull, the flames searing deep.\nFlesh chars black, each moan a cry of scorching pain.\nThe undead twitches, teetering on death's ashen edge.\n"},
        {", a pulse devours the undead wholly, its body burning to ash.\nAsh scatters, the stench of incineration thick in the air.\nThe undead vanishes, a charred husk claimed by death.\n"},
    }},
}};

// The rows follow the same band order as the fire cells: a rip or tear, a slash or cut, a
// battering, a slam, a ravaging, and last the undead scattered wholly. From the second band on,
// the middle sentence repeats four rows later, while the ending of the last sentence repeats every
// three rows. Row 1 and row 5 therefore share "Joints buckle, the storm grinding them down." in
// the fourth band, yet row 1 ends beaten down by the storm and row 5 rattling in desperate pain.
// Rewording a shared sentence means editing both rows.
constexpr std::array<Variant, 8> undead_wind_magic_cells{{
    {{
        {", a gust rips the undead's shroud, ruffling it with a howl.\nA thin welt rises, the gust stinging sharply.\nThe undead moans, shaking off the gust in dread.\n"},
        {", a gust slashes the undead's arm, the wind slicing its skin.\nA gash opens, the wind tearing at the wound.\nThe undead writhes, reeling from the lashing gale.\n"},
        {", a gust batters the undead's ribs, the force bruising them.\nWelts rise, the blows wracking its brittle body.\nThe undead staggers, rattling in wind-swept despair.\n"},
        {", a gust slams the undead's legs, the wind crushing its limbs.\nBones crack, the pain crushing its strength.\nThe undead collapses, twitching in battered, broken shock.\n"},
        {", a gust ravages the undead's core, the gale shattering it.\nBones snap, each moan a cry of wind-torn anguish.\nThe undead twitches, clinging to death's ashen haze.\n"},
        {", a gust scatters the undead wholly, its body blown apart.\nBones scatter, the storm howling over the remains.\nThe undead falls, a mangled husk claimed by death.\n"},
    }},
    {{
        {", a blast tears the undead's shroud, tearing it with a whistle.\nA small gash opens, the wind biting softly.\nThe undead rattles, bracing against the wind in dread.\n"},
        {", a blast cuts the cloak, the gale cutting its skin open.\nBlood flows, the howling gale whipping it away.\nThe undead writhes, thrashing its cut limb in pain.\n"},
        {", a blast batters the undead's skull, the gale pounding bone.\nBruises darken, the gale pounding without rest.\nThe undead stumbles, rattling as it fights to stand.\n"},
        {", a blast slams the undead's spine, the gale bending it back.\nJoints buckle, the storm grinding them down.\nThe undead collapses, its brittle frame beaten down by the storm.\n"},
        {", a blast ravages the undead's chest, the storm breaking bone.\nBlood flies, each moan a cry of stormy torment.\nThe undead twitches, teetering on death's ashen edge.\n"},
        {", a blast scatters the undead wholly, its bones flung apart.\nDust swirls, the gale roaring with its end.\nThe undead vanishes, a broken husk claimed by death.\n"},
    }},
    {{
        {", a gale rips the cloak, tearing the cloak with a howl.\nA faint tear frays, the wind's sting rising faintly.\nThe cloak flaps, its tattered cloth flaring in fury.\n"},
        {", a gale slashes the knees, the air tearing the rotted cloth.\nThe cut widens, the howling air stinging.\nThe undead writhes, clutching the bleeding gash.\n"},
        {", a gale batters the undead's arms, the wind welting its skin.\nSkin splits, the wind hammering the wound.\nThe undead staggers, blood streaming in the wind.\n"},
        {", a gale slams the undead's shroud, the force cracking bone.\nLimbs bend, the gale wrenching them apart.\nThe undead collapses, rattling in desperate pain.\n"},
        {", a gale ravages the undead's sockets, the wind cracking them.\nRibs crack, each moan a cry of battered agony.\nThe undead twitches, clinging to death's dark haze.\n"},
        {", a gale scatters the undead wholly, its form torn apart.\nDebris flies, the tempest howling its death.\nThe undead falls, a shattered heap claimed by death.\n"},
    }},
    {{
        {", a surge rips the undead's ribs, whipping them with a howl.\nA faint cut bleeds, the whistling wind stinging softly.\nThe undead rattles, shaking off the gust in dread.\n"},
        {", a surge slashes the undead's hand, the blast gashing it.\nBlood seeps, the sting of air cuts sharp and relentless.\nThe undead writhes, reeling from the lashing gale.\n"},
        {", a surge batters the undead's legs, the blast bruising them.\nFur tears, pain twisting its body in violent spasms.\nThe undead stumbles, rattling in wind-swept despair.\n"},
        {", a surge slams the undead's chest, wrenching its joints.\nBones creak, agony crippling its twitching, withered form.\nThe undead collapses, twitching in battered, broken shock.\n"},
        {", a surge ravages the undead's spine, the tempest tearing it.\nBlood sprays, each moan a cry of howling pain.\nThe undead twitches, clinging to death's ashen haze.\n"},
        {", a surge scatters the undead wholly, its bones shattered.\nFur scatters, the howl of wind thick with its demise.\nThe undead vanishes, a mangled husk claimed by death.\n"},
    }},
    {{
        {", a squall rips the undead's shroud, leaving a thin welt.\nA thin welt rises, the gust stinging sharply.\nThe undead hisses, bracing against the wind in dread.\n"},
        {", a squall slashes the undead's neck, slicing its dry skin.\nA gash opens, the wind tearing at the wound.\nThe undead writhes, thrashing its cut limb in pain.\n"},
        {", a squall batters the undead's skull, the force denting bone.\nWelts rise, the blows wracking its brittle body.\nThe undead staggers, rattling as it fights to stand.\n"},
        {", a squall slams the undead's arms, the wind crushing them.\nBones crack, the pain crushing its strength.\nThe undead collapses, its brittle frame beaten down by the storm.\n"},
        {", a squall ravages the undead's ribs, the gale shattering them.\nBones snap, each moan a cry of wind-torn anguish.\nThe undead twitches, teetering on death's ashen edge.\n"},
        {", a squall scatters the undead wholly, its frame torn apart.\nBones scatter, the storm howling over the remains.\nThe undead falls, a broken husk claimed by death.\n"},
    }},
    {{
        {", a whirlwind tears the undead's chain, rattling its links.\nA small gash opens, the wind biting softly.\nThe undead rattles, swatting at the battered rotted cloth in dread.\n"},
        {", a whirlwind slashes the undead's elbow, cutting it open.\nBlood flows, the howling gale whipping it away.\nThe undead writhes, clutching the bleeding gash.\n"},
        {", a whirlwind batters the undead's spine, pounding its bones.\nBruises darken, the gale pounding without rest.\nThe undead stumbles, blood streaming in the wind.\n"},
        {", a whirlwind slams the undead's legs, the gale bending them.\nJoints buckle, the storm grinding them down.\nThe undead collapses, rattling in desperate pain.\n"},
        {", a whirlwind ravages the chest, the storm breaking its frame.\nBlood flies, each moan a cry of stormy torment.\nThe undead twitches, clinging to death's dark haze.\n"},
        {", a whirlwind scatters the undead wholly, its bones strewn far.\nDust swirls, the gale roaring with its end.\nThe undead vanishes, a shattered heap claimed by death.\n"},
    }},
    {{
        {", a zephyr rips the cloak, tearing the cloak with a sigh.\nA faint sigh.\nThe faint tear frays, the wind's sting rising faintly.\nThe cloak swirls, its tattered cloth flaring in dread.\n"},
        {", a zephyr slashes the jaw, the air tearing the rotted cloth.\nThe cut widens, the howling air stinging.\nThe undead writhes, reeling from the lashing gale.\n"},
        {", a zephyr batters the undead's skull, welting its dead skin.\nSkin splits, the wind hammering the wound.\nThe undead staggers, rattling in wind-swept despair.\n"},
        {", a zephyr slams the undead's shroud, cracking bone beneath.\nLimbs bend, the gale wrenching them apart.\nThe undead collapses, twitching in battered, broken shock.\n"},
        {", a zephyr ravages the undead's spine, the wind cracking it.\nRibs crack, each moan a cry of battered agony.\nThe undead twitches, clinging to death's ashen haze.\n"},
        {", a zephyr scatters the undead wholly, its form ripped apart.\nDebris flies, the tempest howling its death.\nThe undead falls, a mangled husk claimed by death.\n"},
    }},
    {{
        {", a vortex rips the undead's shroud, fraying its ragged hem.\nA faint cut bleeds, the whistling wind stinging softly.\nThe undead rattles, bracing against the wind in dread.\n"},
        {", a vortex slashes the undead's thigh, gashing its dry skin.\nBlood seeps, the sting of air cuts sharp and relentless.\nThe undead writhes, thrashing its cut limb in pain.\n"},
        {", a vortex batters the undead's ribs, the blast pounding them.\nFur tears, pain twisting its body in violent spasms.\nThe undead stumbles, rattling as it fights to stand.\n"},
        {", a vortex slams the undead's chest, the blast wrenching it.\nBones creak, agony crippling its twitching, withered form.\nThe undead collapses, its brittle frame beaten down by the storm.\n"},
        {", a vortex ravages the undead's skull, the storm tearing at it.\nBlood sprays, each moan a cry of howling pain.\nThe undead twitches, teetering on death's ashen edge.\n"},
        {", a vortex scatters the undead wholly, its bones smashed apart.\nFur scatters, the howl of wind thick with its demise.\nThe undead vanishes, a broken husk claimed by death.\n"},
    }},
}};

// Here the verb alone tells the band, since all eight rows use singe, sear, strike, blast, ravage
// and purge in that order. The opening noun does not tell the school: glow, flare, pulse and blaze
// also open rows of the fire table, so a search for "a glow" finds both. Compare the fourth band,
// where the fire glow consumes the shroud and the holy glow blasts it. A new row should keep the
// verb sequence, or its severity will no longer read in step with its neighbours.
constexpr std::array<Variant, 8> undead_holy_magic_cells{{
    {{
        {", radiance singes the undead's bones, searing them with a glow.\nA soft glow lingers, the holy light stinging gently.\nThe undead shrieks, shielding itself from the light in dread.\n"},
        {", radiance sears the undead's arm, the glow scorching its skin.\nSkin reddens, the radiance burning deep within.\nThe undead writhes, reeling from the holy light.\n"},
        {", radiance strikes the undead's ribs, the beam burning them.\nFlesh blackens, the light wracking its body.\nThe undead staggers, rattling in radiant despair.\n"},
        {", radiance blasts the undead's legs, the light searing them.\nSkin peels, the radiance crushing its strength.\nThe undead collapses, twitching in desperate, radiant shock.\n"},
        {", radiance ravages the undead's core, the glow purging its rot.\nFlesh burns, each moan a cry of radiant anguish.\nThe undead twitches, clinging to death's ashen haze.\n"},
        {", radiance purges the undead wholly, its form crumbling to ash.\nAsh drifts, the holy light fading slowly around it.\nThe undead falls, a seared husk claimed by death.\n"},
    }},
    {{
        {", a beam singes the undead's skull, warming it with soft light.\nA pale mark appears, warm and tender with radiance.\nThe undead rattles, shaking off the radiance in dread.\n"},
        {", a beam sears the undead's neck, the glow blistering its skin.\nFlesh smokes, the holy light searing on and on.\nThe undead writhes, thrashing its seared limb in pain.\n"},
        {", a beam strikes the undead's shroud, the light searing it.\nThe burn deepens, radiance searing the wound.\nThe undead stumbles, rattling as it fights to stay upright.\n"},
        {", a beam blasts the undead's spine, the light burning deep.\nThe light burns deep, crippling its legs.\nThe undead collapses, its brittle frame seared by divine light.\n"},
        {", a beam ravages the undead's chest, the light burning within.\nLight pours in, each moan a cry of holy torment.\nThe undead twitches, teetering on death's ashen edge.\n"},
        {", a beam purges the undead wholly, its body burnt to pale dust.\nDust settles, the radiance lingering in the air.\nThe undead vanishes, an ashen husk claimed by death.\n"},
    }},
    {{
        {", a glow singes the undead's chain, bathing it in a pale glow.\nA small burn shines, the sacred light lingering.\nThe undead hisses, swatting at the glowing rotted cloth in dread.\n"},
        {", a glow sears the undead's knees, the light burning its rags.\nBlisters rise, the glow stinging without mercy.\nThe undead writhes, clutching the glowing wound.\n"},
        {", a glow strikes the undead's arms, the light scorching them.\nSkin smokes, the glow burning into flesh.\nThe undead staggers, light burning in its wounds.\n"},
        {", a glow blasts the undead's shroud, the glare scorching it.\nFlesh sears, the holy glow draining its will.\nThe undead collapses, rattling in holy torment.\n"},
        {", a glow ravages the undead's skull, the radiance searing it.\nSkin blackens, each moan a cry of divine agony.\nThe undead twitches, clinging to death's dark haze.\n"},
        {", a glow purges the undead wholly, its form melting into light.\nAshes fall, the sacred glow thick in the air.\nThe undead falls, a burnt husk claimed by death.\n"},
    }},
    {{
        {", a flare singes the undead's ribs, searing them faintly.\nA faint burn reddens, the radiant sting rising softly.\nThe undead rattles, shielding itself from the light in dread.\n"},
        {", a flare sears the undead's hand, the beam searing its skin.\nBurns blister, the glow sapping its frail vigor.\nThe undead writhes, reeling from the holy light.\n"},
        {", a flare strikes the undead's legs, the glow charring them.\nSkin chars, pain twisting its brittle form in torment.\nThe undead stumbles, rattling in radiant despair.\n"},
        {", a flare blasts the undead's chest, blistering its joints.\nFlesh scorches, agony crippling its brittle limbs.\nThe undead collapses, twitching in desperate, radiant shock.\n"},
        {", a flare ravages the undead's spine, scorching it to the bone.\nSkin chars black, each moan a cry of sacred pain.\nThe undead twitches, clinging to death's ashen haze.\n"},
        {", a flare purges the undead wholly, its body seared to ash.\nCinders scatter, the glow of sanctity thick in the air.\nThe undead vanishes, a seared husk claimed by death.\n"},
    }},
    {{
        {", a shine singes the undead's shroud, marking it with a glow.\nA soft glow lingers, the holy light stinging gently.\nThe undead hisses, shaking off the radiance in dread.\n"},
        {", a shine sears the undead's neck, the radiance scorching it.\nSkin reddens, the radiance burning deep within.\nThe undead writhes, thrashing its seared limb in pain.\n"},
        {", a shine strikes the undead's skull, the beam burning bone.\nFlesh blackens, the light wracking its body.\nThe undead staggers, rattling as it fights to stay upright.\n"},
        {", a shine blasts the undead's arms, the radiance searing sinew.\nSkin peels, the radiance crushing its strength.\nThe undead collapses, its brittle frame seared by divine light.\n"},
        {", a shine ravages the undead's ribs, the glow purging them.\nFlesh burns, each moan a cry of radiant anguish.\nThe undead twitches, teetering on death's ashen edge.\n"},
        {", a shine purges the undead wholly, its form crumbling to dust.\nAsh drifts, the holy light fading slowly around it.\nThe undead falls, an ashen husk claimed by death.\n"},
    }},
    {{
        {", a gleam singes the undead's chain, warming its links softly.\nA pale mark appears, warm and tender with radiance.\nThe undead rattles, swatting at the glowing rotted cloth in dread.\n"},
        {", a gleam sears the undead's elbow, the glow blistering it.\nFlesh smokes, the holy light searing on and on.\nThe undead writhes, clutching the glowing wound.\n"},
        {", a gleam strikes the undead's spine, the light searing bone.\nThe burn deepens, radiance searing the wound.\nThe undead stumbles, light burning in its wounds.\n"},
        {", a gleam blasts the undead's legs, the light burning them.\nThe light burns deep, crippling its legs.\nThe undead collapses, rattling in holy torment.\n"},
        {", a gleam ravages the undead's chest, the light scalding it.\nLight pours in, each moan a cry of holy torment.\nThe undead twitches, clinging to death's dark haze.\n"},
        {", a gleam purges the undead wholly, its body burned to dust.\nDust settles, the radiance lingering in the air.\nThe undead vanishes, a burnt husk claimed by death.\n"},
    }},
    {{
        {", a pulse singes the undead's bones, touching them with a glow.\nA small burn shines, the sacred light lingering.\nThe undead hisses, shielding itself from the light in dread.\n"},
        {", a pulse sears the undead's jaw, the light burning its teeth.\nBlisters rise, the glow stinging without mercy.\nThe undead writhes, reeling from the holy light.\n"},
        {", a pulse strikes the undead's skull, the light scorching it.\nSkin smokes, the glow burning into flesh.\nThe undead staggers, rattling in radiant despair.\n"},
        {", a pulse blasts the undead's shroud, scorching bone beneath.\nFlesh sears, the holy glow draining its will.\nThe undead collapses, twitching in desperate, radiant shock.\n"},
        {", a pulse ravages the undead's spine, the light searing deep.\nSkin blackens, each moan a cry of divine agony.\nThe undead twitches, clinging to death's ashen haze.\n"},
        {", a pulse purges the undead wholly, its form fading into light.\nAshes fall, the sacred glow thick in the air.\nThe undead falls, a seared husk claimed by death.\n"},
    }},
    {{
        {", a blaze singes the undead's shroud, searing it faintly.\nA faint burn reddens, the radiant sting rising softly.\nThe undead rattles, shaking off the radiance in dread.\n"},
        {", a blaze sears the undead's thigh, the beam searing its flesh.\nBurns blister, the glow sapping its frail vigor.\nThe undead writhes, thrashing its seared limb in pain.\n"},
        {", a blaze strikes the undead's ribs, the glow charring bone.\nSkin chars, pain twisting its brittle form in torment.\nThe undead stumbles, rattling as it fights to stay upright.\n"},
        {", a blaze blasts the undead's chest, the beam blistering it.\nFlesh scorches, agony crippling its brittle limbs.\nThe undead collapses, its brittle frame seared by divine light.\n"},
        {", a blaze ravages the undead's skull, the beam scorching bone.\nSkin chars black, each moan a cry of sacred pain.\nThe undead twitches, teetering on death's ashen edge.\n"},
        {", a blaze purges the undead wholly, its body seared to dust.\nCinders scatter, the glow of sanctity thick in the air.\nThe undead vanishes, an ashen husk claimed by death.\n"},
    }},
}};

// The last sentence speaks of "It" rather than "The undead", so the first sentence of a cell has
// to name the undead for the pronoun to refer to anything. Band position, not the closing verb,
// marks severity: "It staggers" closes the third band in rows 0, 3 and 6 but the fourth band in
// rows 2 and 5. Rows 1 to 3 share their middle sentences with rows 5 to 7, while rows 0 and 4 each
// have their own. In the last band of all eight rows the undead is consumed wholly and claimed by
// death.
constexpr std::array<Variant, 8> undead_shadow_magic_cells{{
    {{
        {", tendrils dim the undead's bones, the gloom cloaking its brittle frame.\nA faint chill spreads, the icy gloom settling softly.\nIt groans softly, its eyeless sockets dimming faintly.\n"},
        {", tendrils chill the undead's arm, the darkness cooling its decayed bone.\nFlesh dulls, the cold gloom clinging faintly.\nIt lurches, rattling its shadowed arm in unease.\n"},
        {", tendrils fade the undead's ribs, the gloom dulling its hollow cage.\nBones pale, a faint ache stirring in the dark.\nIt staggers, moaning in shadowy discomfort.\n"},
        {", tendrils sap the undead's legs, the darkness weakening its brittle joints.\nFrame falters, the chill draining its form.\nIt collapses, groaning in dark exhaustion.\n"},
        {", tendrils drain the undead's core, the gloom fading its foul bones.\nFlesh dims, each moan a cry of dark weakness.\nIt twitches, teetering on death's shadowy edge.\n"},
        {", tendrils consume the undead wholly, its frame crumbling to a faint husk.\nDust scatters, the chill of darkness thick in the air.\nIt falls, a crumbled heap claimed by death.\n"},
    }},
    {{
        {", a shroud dims the undead's skull, cloaking it in cold.\nA dark stain lingers, its chill faint but creeping.\nIt hisses, its bones creaking in unease.\n"},
        {", a shroud chills the undead's neck, greying its dry skin.\nSkin greys, the shadow clinging tight to the wound.\nIt writhes, its joints creaking in unease.\n"},
        {", a shroud fades the undead's shroud, the gloom chilling it.\nThe cold deepens, gloom numbing the wound.\nIt stumbles, rattling in shadowy discomfort.\n"},
        {", a shroud saps the undead's spine, the gloom withering it.\nThe chill bites deep, crippling its legs.\nIt slumps, rattling in dark exhaustion.\n"},
        {", a shroud drains the undead's chest, withering its frame.\nGloom pours in, each moan a cry of chilling torment.\nIt shudders, teetering on death's ashen edge.\n"},
        {", a shroud consumes the undead wholly, its body gone to dust.\nDust settles, the cold darkness fading slowly.\nIt vanishes, a crumbled heap claimed by death.\n"},
    }},
    {{
        {", a shade dims the undead's chain, rimming it with faint frost.\nA frosty patch forms, the darkness creeping in.\nIt rattles, shrugging off the gloom in unease.\n"},
        {", a shade chills the undead's knees, the dark numbing its skin.\nFrost forms, the darkness seeping in.\nIt limps, shaking off the chill in unease.\n"},
        {", a shade fades the undead's arms, the shadow numbing them.\nSkin withers, the dark gnawing at it.\nIt sways, creaking in faint discomfort.\n"},
        {", a shade saps the undead's shroud, the dark freezing it.\nFlesh fades, the shadow draining its will.\nIt staggers, sagging in weary exhaustion.\n"},
        {", a shade drains the undead's skull, the shadow freezing it.\nSkin greys, each moan a cry of dark agony.\nIt trembles, clinging to death's dark haze.\n"},
        {", a shade consumes the undead wholly, its form shrivelled dry.\nAshen dust falls, the shadow thick in the air.\nIt falls, a grey husk claimed by death.\n"},
    }},
    {{
        {", a veil dims the undead's ribs, clouding them with gloom.\nA faint shadow clings, the icy chill creeping softly.\nIt groans, its eyeless sockets dimming faintly.\n"},
        {", a veil chills the undead's hand, the cold sapping its skin.\nDarkness seeps, the chill sapping its frail vigor.\nIt lurches, rattling its shadowed limb in unease.\n"},
        {", a veil fades the undead's legs, the cold withering its skin.\nSkin darkens, pain twisting its brittle form in torment.\nIt staggers, moaning in shadowy discomfort.\n"},
        {", a veil saps the undead's chest, the chill seizing its joints.\nFlesh withers, agony crippling its brittle limbs.\nIt collapses, groaning in dark exhaustion.\n"},
        {", a veil drains the undead's spine, rotting it from within.\nSkin fades, each moan a cry of icy pain.\nIt twitches, clinging to death's ashen haze.\n"},
        {", a veil consumes the undead wholly, its body fading to dust.\nDust scatters, the chill of shadow thick in the air.\nIt vanishes, a withered husk claimed by death.\n"},
    }},
    {{
        {", gloom dims the undead's shroud, chilling the rags with cold.\nA cold mark spreads, the gloom settling softly on it.\nIt hisses, its bones creaking in unease.\n"},
        {", gloom chills the undead's neck, the shadow draining its skin.\nThe gloom spreads, its cold biting deep into flesh.\nIt writhes, its joints creaking in unease.\n"},
        {", gloom fades the undead's skull, the dark sapping its bone.\nFlesh greys, the chill wracking its body.\nIt stumbles, rattling in shadowy discomfort.\n"},
        {", gloom saps the undead's arms, the shadow draining its sinews.\nSkin shrivels, the gloom crushing its strength.\nIt slumps, rattling in dark exhaustion.\n"},
        {", gloom drains the undead's ribs, the dark corrupting its core.\nFlesh withers, each moan a cry of shadowy anguish.\nIt shudders, teetering on death's ashen edge.\n"},
        {", gloom consumes the undead wholly, its form a withered husk.\nWithered dust drifts, the gloom lingering over it.\nIt falls, a crumbled heap claimed by death.\n"},
    }},
    {{
        {", mist dims the undead's chain, beading its links with cold.\nA dark stain lingers, its chill faint but creeping.\nIt rattles, shrugging off the gloom in unease.\n"},
        {", mist chills the undead's elbow, the gloom chilling its skin.\nSkin greys, the shadow clinging tight to the wound.\nIt limps, shaking off the chill in unease.\n"},
        {", mist fades the undead's spine, the gloom chilling its frame.\nThe cold deepens, gloom numbing the wound.\nIt sways, creaking in faint discomfort.\n"},
        {", mist saps the undead's legs, the gloom withering its limbs.\nThe chill bites deep, crippling its legs.\nIt staggers, sagging in weary exhaustion.\n"},
        {", mist drains the undead's chest, the gloom withering its ribs.\nGloom pours in, each moan a cry of chilling torment.\nIt trembles, clinging to death's dark haze.\n"},
        {", mist consumes the undead wholly, its body withered to dust.\nDust settles, the cold darkness fading slowly.\nIt vanishes, a grey husk claimed by death.\n"},
    }},
    {{
        {", a dark dims the undead's bones, chilling them with frost.\nA frosty patch forms, the darkness creeping in.\nIt groans, its eyeless sockets dimming faintly.\n"},
        {", a dark chills the undead's jaw, the dark numbing its teeth.\nFrost forms, the darkness seeping in.\nIt lurches, rattling its shadowed limb in unease.\n"},
        {", a dark fades the undead's skull, the shadow numbing its bone.\nSkin withers, the dark gnawing at it.\nIt staggers, moaning in shadowy discomfort.\n"},
        {", a dark saps the undead's shroud, the dark freezing its limbs.\nFlesh fades, the shadow draining its will.\nIt collapses, groaning in dark exhaustion.\n"},
        {", a dark drains the undead's spine, the shadow freezing deep.\nSkin greys, each moan a cry of dark agony.\nIt twitches, clinging to death's ashen haze.\n"},
        {", a dark consumes the undead wholly, its form shrivelled away.\nAshen dust falls, the shadow thick in the air.\nIt falls, a withered husk claimed by death.\n"},
    }},
    {{
        {", dusk dims the undead's shroud, clouding the cloth with gloom.\nA faint shadow clings, the icy chill creeping softly.\nIt hisses, its bones creaking in unease.\n"},
        {", dusk chills the undead's thigh, the cold sapping its flesh.\nDarkness seeps, the chill sapping its frail vigor.\nIt writhes, its joints creaking in unease.\n"},
        {", dusk fades the undead's ribs, the cold withering its bones.\nSkin darkens, pain twisting its brittle form in torment.\nIt stumbles, rattling in shadowy discomfort.\n"},
        {", dusk saps the undead's chest, the chill seizing its joints.\nFlesh withers, agony crippling its brittle limbs.\nIt slumps, rattling in dark exhaustion.\n"},
        {", dusk drains the undead's skull, the chill rotting the bone.\nSkin fades, each moan a cry of icy pain.\nIt shudders, teetering on death's ashen edge.\n"},
        {", dusk consumes the undead wholly, its body withered to dust.\nDust scatters, the chill of shadow thick in the air.\nIt vanishes, a crumbled heap claimed by death.\n"},
    }},
}};

}  // namespace

// A constexpr variable at namespace scope has internal linkage by default, so extern is what lets
// other source files refer to this table by name. The cells stay private to this file in the
// unnamed namespace and are reached from outside only through the table. The first argument spells
// the same name as the routine below that narrates this table, but it is a plain string literal:
// renaming the function leaves it unchanged, and the compiler will not point out the difference,
// so change the two together.
extern constexpr NarrationTable undead_fire_magic{"magic_attack_fire_messages_undead", Attack::fire,
                                                  record_of(CreatureFamily::undead), VariantStore::hit_message_variant,
                                                  undead_fire_magic_cells};
// The check runs while compiling, which is possible because the table is constexpr, and a false
// result stops the build instead of showing up in a fight. It receives the whole table, so the
// name, attack, creature record, variant store and cells are all within its reach. After changing
// one of those arguments, expect this line to be the first place that may object. It costs nothing
// at run time.
static_assert(catalogued(undead_fire_magic));
// Being constexpr, the table must be built entirely from constant expressions, and that includes
// the call to record_of, which therefore has to be usable at compile time. The table is then ready
// before any code runs, so a routine called during the start-up of another source file cannot find
// it half built. Replacing an argument with a value known only at run time would fail to compile
// here.
extern constexpr NarrationTable undead_wind_magic{"magic_attack_wind_messages_undead", Attack::wind,
                                                  record_of(CreatureFamily::undead), VariantStore::hit_message_variant,
                                                  undead_wind_magic_cells};
// Each assertion vouches only for the table it names. When a block is copied to add another
// school, the argument has to change along with the definition; otherwise the old table is checked
// twice, the build still passes, and the new one goes unchecked.
static_assert(catalogued(undead_wind_magic));
// All four tables name the same variant store, hit_message_variant, and the same undead record;
// only the name, the attack and the cells differ from school to school. The shared store suits
// them because every cell array here has eight rows, so a variant number valid for one school is
// in range for the others: 7 reaches the last row, "a blaze", here and the last row, "dusk", in
// the shadow table. Changing the row count of one array alone would break that match.
extern constexpr NarrationTable undead_holy_magic{"magic_attack_holy_messages_undead", Attack::holy,
                                                  record_of(CreatureFamily::undead), VariantStore::hit_message_variant,
                                                  undead_holy_magic_cells};
// The assertion has to follow the definition, because a constexpr object can be read in a constant
// expression only once its initializer is complete. Keeping it directly below also means that a
// failure is reported next to the arguments that caused it.
static_assert(catalogued(undead_holy_magic));
// The four cell arrays have exactly the same type, std::array<Variant, 8>, so type checking cannot
// tell one school's texts from another's. Passing the holy cells here would satisfy the parameter
// type just as well, and likewise each Attack value fits the same parameter. When editing, read
// the name, the attack and the cells together as one set: shadow in the string, Attack::shadow,
// and undead_shadow_magic_cells. The arrays have static storage, so the texts live as long as the
// program however the table holds on to them.
extern constexpr NarrationTable undead_shadow_magic{"magic_attack_shadow_messages_undead", Attack::shadow,
                                                    record_of(CreatureFamily::undead),
                                                    VariantStore::hit_message_variant, undead_shadow_magic_cells};
// The array type fixes the number of rows from above only: a ninth row is a compile error, but
// with a row removed the language fills the missing last one with a value-initialized Variant if
// the type permits it. Such a row would carry no text written here. Count the rows after an edit,
// and do not rely on the braces alone to notice a gap.
static_assert(catalogued(undead_shadow_magic));

// The routine takes no arguments and returns nothing, so the table is all that narrate is handed.
// Whatever else it needs, such as the current variant or the target's health, must come through
// what the table refers to or from shared state, and that state has to be set before this call. A
// caller therefore chooses the school and the creature family by choosing the function, not by
// passing a parameter.
void magic_attack_fire_messages_undead() { narrate(undead_fire_magic); }
// Only the table differs from the fire routine, so the way a message is picked and delivered is
// common to the schools. A change in that behaviour belongs in narrate, where it reaches each
// caller, whereas a change of wording belongs in the wind cells.
void magic_attack_wind_messages_undead() { narrate(undead_wind_magic); }
// The function has external linkage, unlike the cells, so other source files can call it by this
// exact name. Changing the name or adding a parameter affects those callers as well as the
// matching string in undead_holy_magic.
void magic_attack_holy_messages_undead() { narrate(undead_holy_magic); }
// A further school would need the same four pieces as this one: a cell array with eight rows of
// six bands, an extern constexpr table that binds it to an attack, a catalogued assertion, and a
// routine like this that passes the table on. The table must be defined or declared above the
// routine, since the name is looked up at this point.
void magic_attack_shadow_messages_undead() { narrate(undead_shadow_magic); }
