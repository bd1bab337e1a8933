// Corvin Slate: the magic hit texts of the four schools, five variants by six health bands, three lines each.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the wording for magic hits on Corvin Slate and the argument-free routines that narrate
// it. Each school keeps its texts in an array in this unnamed namespace. A constexpr
// NarrationTable ties that array to an Attack value and to Corvin's creature record, a
// static_assert tests the table during compilation, and the school's routine hands the table to
// narrate. Nothing here picks a variant or a health band, and none of this data changes at run
// time. In the fire array an outer row is one variant and its six cells run from lightest to
// fatal, so 5 rows of 6 give 30 texts.
constexpr std::array<Variant, 5> corvin_slate_fire_magic_cells{{
    {{
        {", flames graze Corvin's hair, singeing the short strands with a crackle.\nSmoke curls up, the reek of burnt strands spreading.\nHe grimaces, shaking off the sparks in rage.\n"},
        {", flames sear Corvin's arm, the heat scorching his exposed skin.\nBlisters swell, the acrid reek thick in the air.\nHe screams, reeling from the searing heat.\n"},
        {", flames strike Corvin's chest, the blaze charring his wiry frame.\nSkin blackens, the heat wracking his wiry body.\nHe staggers, cursing in fiery desperation.\n"},
        {", flames engulf Corvin's legs, the fire eating into his flesh.\nFlesh blackens, the burns crippling his legs.\nHe collapses, twitching in desperate, burning shock.\n"},
        {", flames ravage Corvin's body, the inferno scorching his core.\nSkin smokes, each cry a wail of searing torment.\nHe twitches, teetering on death's ashen edge.\n"},
        {", flames consume Corvin wholly, his body crumbling to cinders.\nCinders fall, the reek of burnt flesh heavy in the air.\nHe falls, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", embers singe Corvin's cloak, scorching the cloth with a crackle.\nA small blister rises, hot and angry on the skin.\nHe curses, beating at the smoke in rage.\n"},
        {", embers sear Corvin's neck, the flames blistering his exposed skin.\nSkin chars, thin smoke rising from the wound.\nHe screams, thrashing his burnt limb in pain.\n"},
        {", embers strike Corvin's back, the fire blackening his exposed skin.\nCharred flesh cracks, smoke pouring from it.\nHe stumbles, cursing as he fights to stay upright.\n"},
        {", embers engulf Corvin's arms, the flames gnawing his trembling limbs.\nSkin peels away, the pain crushing his strength.\nHe collapses, his wiry frame smoking on the ground.\n"},
        {", embers ravage Corvin's chest, the fire burning his wiry frame black.\nFlesh blackens, each cry a wail of burning agony.\nHe twitches, clinging to life in an ashen haze.\n"},
        {", embers consume Corvin wholly, his body crumbling to charred ash.\nAshes scatter, smoke drifting over the remains.\nHe falls, a charred husk claimed by death.\n"},
    }},
    {{
        {", a blaze singes Corvin's boots, blackening the leather with smoke.\nEmbers flicker, the smell of singed strands sharp.\nHe winces, swatting at the smoking short strands in rage.\n"},
        {", a blaze sears Corvin's hand, the fire charring the short strands.\nThe burn weeps, the smell of scorched flesh rising.\nHe screams, clutching the blistered wound.\n"},
        {", a blaze strikes Corvin's face, the heat searing his wiry frame.\nThe burn spreads, smoke curling in the air.\nHe staggers, smoke pouring from his wounds.\n"},
        {", a blaze engulfs Corvin's torso, charring his trembling sinews.\nBlisters burst, the agony draining his will.\nHe collapses, cursing in burning despair.\n"},
        {", a blaze ravages Corvin's limbs, the blaze charring it to the bone.\nEmbers smolder, each cry a wail of fiery anguish.\nHe twitches, barely clinging to life.\n"},
        {", a blaze consumes Corvin wholly, his form collapsing into embers.\nEmbers die, the stench of ash thick in the air.\nHe falls, a blackened heap claimed by death.\n"},
    }},
    {{
        {", a surge singes Corvin's tunic, searing the skin with a faint hiss.\nA patch blackens, the acrid stench rising faintly.\nHe grimaces, shaking off the sparks in rage.\n"},
        {", a surge sears Corvin's thigh, the heat cracking his exposed skin.\nBurns blister, oozing as the stench of charred flesh grows.\nHe screams, reeling from the searing heat.\n"},
        {", a surge strikes Corvin's shoulder, cooking his exposed skin.\nFlesh smokes, the pain twisting his body in agony.\nHe stumbles, cursing in fiery desperation.\n"},
        {", a surge engulfs Corvin's back, the heat melting his exposed skin.\nCharred skin cracks, agony crippling his trembling limbs.\nHe collapses, twitching in desperate, burning shock.\n"},
        {", a surge ravages Corvin's body, the flames searing his foul core.\nFlesh chars black, each cry a wail of scorching pain.\nHe twitches, teetering on death's ashen edge.\n"},
        {", a surge consumes Corvin wholly, his body burning away to ash.\nAsh scatters, the stench of incineration thick in the air.\nHe falls, a smoldering husk claimed by death.\n"},
    }},
    {{
        {", a flare singes Corvin's belt, leaving a small, smoking scorch mark.\nSmoke curls up, the reek of burnt strands spreading.\nHe curses, beating at the smoke in rage.\n"},
        {", a flare sears Corvin's chest, the heat scorching his exposed skin.\nBlisters swell, the acrid reek thick in the air.\nHe screams, thrashing his burnt limb in pain.\n"},
        {", a flare strikes Corvin's arm, the blaze charring his wiry frame.\nSkin blackens, the heat wracking his wiry body.\nHe staggers, cursing as he fights to stay upright.\n"},
        {", a flare engulfs Corvin's face, the fire eating into his flesh.\nFlesh blackens, the burns crippling his legs.\nHe collapses, his wiry frame smoking on the ground.\n"},
        {", a flare ravages Corvin's torso, the inferno scorching his core.\nSkin smokes, each cry a wail of searing torment.\nHe twitches, clinging to life in an ashen haze.\n"},
        {", a flare consumes Corvin wholly, his body crumbling to cinders.\nCinders fall, the reek of burnt flesh heavy in the air.\nHe falls, a charred husk claimed by death.\n"},
    }},
}};

// Each text starts with a comma and ends with a line break, so it completes a sentence already
// begun and leaves the output at the start of a fresh line. A new text must keep both ends, or its
// first words run into what precedes them and the next message joins its last line. The second
// row's first cell shows the pattern: three breaks, after the torn tunic, the small gash and the
// curse. The fifth row repeats the middle lines of the first row, band by band, so rewording one
// of them usually means finding its twin.
constexpr std::array<Variant, 5> corvin_slate_wind_magic_cells{{
    {{
        {", a gust rips Corvin's cloak, flapping the cloth with a sharp howl.\nA thin welt rises, the gust stinging sharply.\nHe grimaces, shaking off the gust in rage.\n"},
        {", a gust slashes Corvin's arm, the wind slicing his exposed skin.\nA gash opens, the wind tearing at the wound.\nHe screams, reeling from the lashing gale.\n"},
        {", a gust batters Corvin's chest, the force bruising his wiry frame.\nWelts rise, the blows wracking his wiry body.\nHe staggers, cursing in wind-swept despair.\n"},
        {", a gust slams Corvin's legs, the wind crushing his trembling limbs.\nBones crack, the pain crushing his strength.\nHe collapses, twitching in battered, broken shock.\n"},
        {", a gust ravages Corvin's body, the gale shattering his frail core.\nBones snap, each cry a wail of wind-torn anguish.\nHe twitches, teetering on death's ashen edge.\n"},
        {", a gust scatters Corvin wholly, his body broken by the tempest.\nBones scatter, the storm howling over the remains.\nHe falls, a mangled husk claimed by death.\n"},
    }},
    {{
        {", a blast tears Corvin's tunic, ripping the seams with a whistle.\nA small gash opens, the wind biting softly.\nHe curses, bracing against the wind in rage.\n"},
        {", a blast slashes Corvin's neck, cutting his exposed skin open.\nBlood flows, the howling gale whipping it away.\nHe screams, thrashing his cut limb in pain.\n"},
        {", a blast batters Corvin's back, the gale pounding his wiry frame.\nBruises darken, the gale pounding without rest.\nHe stumbles, cursing as he fights to stand.\n"},
        {", a blast slams Corvin's arms, the gale bending his trembling sinews.\nJoints buckle, the storm grinding them down.\nHe collapses, his wiry frame beaten down by the storm.\n"},
        {", a blast ravages Corvin's chest, the storm breaking his wiry frame.\nBlood flies, each cry a wail of stormy torment.\nHe twitches, clinging to life in an ashen haze.\n"},
        {", a blast scatters Corvin wholly, his body broken by the storm.\nDust swirls, the gale roaring with his end.\nHe falls, a broken husk claimed by death.\n"},
    }},
    {{
        {", a gale rips Corvin's boots, nicking the leather with a keen edge.\nA scratch bleeds, the howl of the air fading away.\nHe winces, swatting at the battered short strands in rage.\n"},
        {", a gale slashes Corvin's hand, the air tearing the short strands.\nThe cut widens, the howling air stinging.\nHe screams, clutching the bleeding gash.\n"},
        {", a gale batters Corvin's face, the wind welting his exposed skin.\nSkin splits, the wind hammering the wound.\nHe staggers, blood streaming in the wind.\n"},
        {", a gale slams Corvin's torso, the force cracking his trembling limbs.\nLimbs bend, the gale wrenching them apart.\nHe collapses, cursing in desperate pain.\n"},
        {", a gale ravages Corvin's limbs, the wind cracking his bones.\nRibs crack, each cry a wail of battered agony.\nHe twitches, barely clinging to life.\n"},
        {", a gale scatters Corvin wholly, his form torn apart by the gale.\nDebris flies, the tempest howling his death.\nHe falls, a shattered heap claimed by death.\n"},
    }},
    {{
        {", a squall rips Corvin's belt, whipping the short strands with a howl.\nA faint cut bleeds, the whistling wind stinging softly.\nHe grimaces, shaking off the gust in rage.\n"},
        {", a squall slashes Corvin's thigh, the blast gashing his exposed skin.\nBlood seeps, the sting of air cuts sharp and relentless.\nHe screams, reeling from the lashing gale.\n"},
        {", a squall batters Corvin's shoulder, jarring his wiry frame.\nFur tears, pain twisting his body in violent spasms.\nHe stumbles, cursing in wind-swept despair.\n"},
        {", a squall slams Corvin's back, the blast wrenching his joints.\nBones creak, agony crippling his twitching, trembling form.\nHe collapses, twitching in battered, broken shock.\n"},
        {", a squall ravages Corvin's body, the tempest tearing at his core.\nBlood sprays, each cry a wail of howling pain.\nHe twitches, teetering on death's ashen edge.\n"},
        {", a squall scatters Corvin wholly, his bones shattered by the tempest.\nFur scatters, the howl of wind thick with his demise.\nHe falls, a mangled husk claimed by death.\n"},
    }},
    {{
        {", a vortex rips Corvin's hair, leaving a thin welt.\nA thin welt rises, the gust stinging sharply.\nHe curses, bracing against the wind in rage.\n"},
        {", a vortex slashes Corvin's chest, the wind slicing his exposed skin.\nA gash opens, the wind tearing at the wound.\nHe screams, thrashing his cut limb in pain.\n"},
        {", a vortex batters Corvin's arm, the force bruising his wiry frame.\nWelts rise, the blows wracking his wiry body.\nHe staggers, cursing as he fights to stand.\n"},
        {", a vortex slams Corvin's face, the wind crushing his trembling limbs.\nBones crack, the pain crushing his strength.\nHe collapses, his wiry frame beaten down by the storm.\n"},
        {", a vortex ravages Corvin's torso, the gale shattering his frail core.\nBones snap, each cry a wail of wind-torn anguish.\nHe twitches, clinging to life in an ashen haze.\n"},
        {", a vortex scatters Corvin wholly, his body broken by the tempest.\nBones scatter, the storm howling over the remains.\nHe falls, a broken husk claimed by death.\n"},
    }},
}};

// Position alone tells which health band a cell serves; no cell carries a label. The verb follows
// the position in every row: cleanses, sanctifies, purges, judges, absolves, redeems. Only the
// sixth cell tells of Corvin's end, while the fifth leaves him alive, as in the third row's
// "barely clinging to life". Swapping those two would announce a death too early. The opening noun
// belongs to the row instead, but it does not identify the school: "a flare" opens the fourth row
// here and also the fifth row of the fire array.
constexpr std::array<Variant, 5> corvin_slate_holy_magic_cells{{
    {{
        {", radiance cleanses Corvin's hair, the light glowing on his short strands.\nA faint halo shines, divine sanctity touching softly.\nHe recoils, brushing his radiant hair in awe.\n"},
        {", radiance sanctifies Corvin's arm, the glow hallowing his exposed skin.\nFlesh fades, the weight of divine light pressing.\nHe cries, clutching his glowing arm in anguish.\n"},
        {", radiance purges Corvin's chest, the light fading his tattered tunic.\nSkin pales, pain wracking his frame in judgment.\nHe staggers, gasping in celestial torment.\n"},
        {", radiance judges Corvin's legs, the glow waning his worn boots.\nLimbs weaken, agony sapping his trembling frame.\nHe crumples, shrieking in divine verdict.\n"},
        {", radiance absolves Corvin's body, the light fading his fragile frame.\nFlesh wanes, each cry a wail of holy torment.\nHe twitches, moaning in celestial ruin.\n"},
        {", radiance redeems Corvin wholly, his body reduced to hallowed dust.\nLight scatters, the aura of sanctity thick in the air.\nHe collapses, a unpurified person claimed by purification.\n"},
    }},
    {{
        {", a beam cleanses Corvin's cloak, warming the cloth with soft light.\nA pale mark appears, warm and tender with radiance.\nHe flinches, shaking off the radiance in rage.\n"},
        {", a beam sanctifies Corvin's neck, blistering his exposed skin.\nFlesh smokes, the holy light searing on and on.\nHe howls, thrashing his seared limb in pain.\n"},
        {", a beam purges Corvin's back, the light searing his wiry frame.\nThe burn deepens, radiance searing the wound.\nHe lurches, gasping in celestial ruin.\n"},
        {", a beam judges Corvin's arms, the light burning his trembling limbs.\nThe light burns deep, crippling his legs.\nHe slumps, gasping in holy judgment.\n"},
        {", a beam absolves Corvin's chest, the light burning his wiry frame.\nLight pours in, each cry a wail of holy torment.\nHe shudders, clinging to life in an ashen haze.\n"},
        {", a beam redeems Corvin wholly, his body burned to ashen dust.\nDust settles, the radiance lingering in the air.\nHe vanishes, scattered motes claimed by death.\n"},
    }},
    {{
        {", an aura cleanses Corvin's boots, touching his skin with a pale glow.\nA small burn shines, the sacred light lingering.\nHe winces, swatting at the glowing short strands in rage.\n"},
        {", an aura sanctifies Corvin's hand, the light burning his knuckles.\nBlisters rise, the glow stinging without mercy.\nHe yells, clutching the glowing wound.\n"},
        {", an aura purges Corvin's face, scorching his exposed skin.\nSkin smokes, the glow burning into flesh.\nHe reels, gasping in holy judgment.\n"},
        {", an aura judges Corvin's torso, the glow scorching his ribs.\nFlesh sears, the holy glow draining his will.\nHe falls, gasping in divine verdict.\n"},
        {", an aura absolves Corvin's limbs, the radiance searing his core.\nSkin blackens, each cry a wail of divine agony.\nHe writhes, barely clinging to life.\n"},
        {", an aura redeems Corvin wholly, his form dissolving in radiant light.\nAshes fall, the sacred glow thick in the air.\nHe crumbles, a husk claimed by holy retribution.\n"},
    }},
    {{
        {", a flare cleanses Corvin's tunic, searing the short strands faintly.\nA faint burn reddens, the radiant sting rising softly.\nHe curses, shielding itself from the light in rage.\n"},
        {", a flare sanctifies Corvin's thigh, searing his exposed skin.\nBurns blister, the glow sapping his frail vigor.\nHe screams, reeling from the holy light.\n"},
        {", a flare purges Corvin's shoulder, the glow charring his wiry frame.\nSkin chars, pain twisting his wiry form in torment.\nHe sways, gasping in divine verdict.\n"},
        {", a flare judges Corvin's back, the beam blistering his joints.\nFlesh scorches, agony crippling his trembling limbs.\nHe staggers, gasping in celestial ruin.\n"},
        {", a flare absolves Corvin's body, the beam scorching it to the bone.\nSkin chars black, each cry a wail of sacred pain.\nHe trembles, teetering on death's ashen edge.\n"},
        {", a flare redeems Corvin wholly, his body seared to ashen dust.\nCinders scatter, the glow of sanctity thick in the air.\nHe lies still, unholy ashes claimed by holy wrath.\n"},
    }},
    {{
        {", luster cleanses Corvin's belt, singeing the leather with a glow.\nA soft glow lingers, the holy light stinging gently.\nHe flinches, shaking off the radiance in rage.\n"},
        {", luster sanctifies Corvin's chest, scorching his exposed skin.\nSkin reddens, the radiance burning deep within.\nHe cries, thrashing his seared limb in pain.\n"},
        {", luster purges Corvin's arm, the beam burning his wiry frame.\nFlesh blackens, the light wracking his body.\nHe stumbles, gasping in celestial ruin.\n"},
        {", luster judges Corvin's face, the radiance searing his brow.\nSkin peels, the radiance crushing his strength.\nHe collapses, gasping in holy judgment.\n"},
        {", luster absolves Corvin's torso, the glow purging his foul core.\nFlesh burns, each cry a wail of radiant anguish.\nHe convulses, clinging to life in an ashen haze.\n"},
        {", luster redeems Corvin wholly, his form crumbling to ashen dust.\nAsh drifts, the holy light fading slowly around it.\nHe perishes, a dark and troubled human claimed by death.\n"},
    }},
}};

// The size 5 and the number of rows have to change together. A sixth row under the same size does
// not compile, but removing a row and keeping the 5 can still compile as an array, because
// std::array initialises a missing last element from empty braces and so leaves a variant without
// wording. The doubled outer braces are one pair for std::array and one for the array inside it;
// they are needed because each row opens with a brace of its own. As with fire and wind, the fifth
// row shares its middle lines with the first.
constexpr std::array<Variant, 5> corvin_slate_shadow_magic_cells{{
    {{
        {", tendrils darken Corvin's hair, chilling the short strands.\nA cold mark spreads, the gloom settling softly on it.\nHe grimaces, shaking off the gloom in rage.\n"},
        {", tendrils decay Corvin's arm, the shadow draining his exposed skin.\nThe gloom spreads, his cold biting deep into flesh.\nHe screams, reeling from the creeping cold.\n"},
        {", tendrils strike Corvin's chest, the dark sapping his wiry frame.\nFlesh greys, the chill wracking his body.\nHe staggers, gasping in death's decay.\n"},
        {", tendrils drain Corvin's legs, withering his trembling sinews.\nSkin shrivels, the gloom crushing his strength.\nHe crumples, gasping in dark oblivion.\n"},
        {", tendrils ravage Corvin's body, the dark corrupting his foul core.\nFlesh withers, each cry a wail of shadowy anguish.\nHe twitches, teetering on death's ashen edge.\n"},
        {", tendrils consume Corvin wholly, his form withered to a crisp husk.\nWithered dust drifts, the gloom lingering over it.\nHe collapses, a withered husk claimed by death.\n"},
    }},
    {{
        {", a shroud darkens Corvin's cloak, dimming the cloth with cold.\nA dark stain lingers, his chill faint but creeping.\nHe curses, shrugging off the chill in rage.\n"},
        {", a shroud decays Corvin's neck, the gloom chilling his exposed skin.\nSkin greys, the shadow clinging tight to the wound.\nHe howls, thrashing his chilled limb in pain.\n"},
        {", a shroud strikes Corvin's back, the gloom chilling his wiry frame.\nThe cold deepens, gloom numbing the wound.\nHe lurches, gasping in dark oblivion.\n"},
        {", a shroud drains Corvin's arms, withering his trembling limbs.\nThe chill bites deep, crippling his legs.\nHe slumps, gasping in rotting despair.\n"},
        {", a shroud ravages Corvin's chest, the gloom withering his wiry frame.\nGloom pours in, each cry a wail of chilling torment.\nHe shudders, clinging to life in an ashen haze.\n"},
        {", a shroud consumes Corvin wholly, his body withered to dust.\nDust settles, the cold darkness fading slowly.\nHe vanishes, a crumbled heap claimed by death.\n"},
    }},
    {{
        {", a shade darkens Corvin's boots, chilling the leather with frost.\nA frosty patch forms, the darkness creeping in.\nHe flinches, swatting at the darkened short strands in rage.\n"},
        {", a shade decays Corvin's hand, the dark numbing his exposed skin.\nFrost forms, the darkness seeping in.\nHe yells, clutching the frozen wound.\n"},
        {", a shade strikes Corvin's face, the shadow numbing his wiry frame.\nSkin withers, the dark gnawing at it.\nHe reels, gasping in rotting despair.\n"},
        {", a shade drains Corvin's torso, freezing his trembling limbs.\nFlesh fades, the shadow draining his will.\nHe falls, gasping in death's decay.\n"},
        {", a shade ravages Corvin's limbs, the shadow freezing his core.\nSkin greys, each cry a wail of dark agony.\nHe writhes, barely clinging to life.\n"},
        {", a shade consumes Corvin wholly, his form shrivelled to a dry husk.\nAshen dust falls, the shadow thick in the air.\nHe crumbles, a grey husk claimed by death.\n"},
    }},
    {{
        {", a veil darkens Corvin's tunic, clouding the cloth with gloom.\nA faint shadow clings, the icy chill creeping softly.\nHe winces, shaking off the gloom in rage.\n"},
        {", a veil decays Corvin's thigh, the cold sapping his exposed skin.\nDarkness seeps, the chill sapping his frail vigor.\nHe cries, reeling from the creeping cold.\n"},
        {", a veil strikes Corvin's shoulder, withering his exposed skin.\nSkin darkens, pain twisting his wiry form in torment.\nHe sways, gasping in death's decay.\n"},
        {", a veil drains Corvin's back, the chill seizing his joints.\nFlesh withers, agony crippling his trembling limbs.\nHe staggers, gasping in dark oblivion.\n"},
        {", a veil ravages Corvin's body, the chill rotting it from within.\nSkin fades, each cry a wail of icy pain.\nHe trembles, teetering on death's ashen edge.\n"},
        {", a veil consumes Corvin wholly, his body fading to withered dust.\nDust scatters, the chill of shadow thick in the air.\nHe lies still, a withered husk claimed by death.\n"},
    }},
    {{
        {", gloom darkens Corvin's belt, chilling the short strands with gloom.\nA cold mark spreads, the gloom settling softly on it.\nHe curses, shrugging off the chill in rage.\n"},
        {", gloom decays Corvin's chest, the shadow draining his exposed skin.\nThe gloom spreads, his cold biting deep into flesh.\nHe screams, thrashing his chilled limb in pain.\n"},
        {", gloom strikes Corvin's arm, the dark sapping his wiry frame.\nFlesh greys, the chill wracking his body.\nHe stumbles, gasping in dark oblivion.\n"},
        {", gloom drains Corvin's face, the shadow withering his cheeks.\nSkin shrivels, the gloom crushing his strength.\nHe collapses, gasping in rotting despair.\n"},
        {", gloom ravages Corvin's torso, the dark corrupting his foul core.\nFlesh withers, each cry a wail of shadowy anguish.\nHe convulses, clinging to life in an ashen haze.\n"},
        {", gloom consumes Corvin wholly, his form withered to a crisp husk.\nWithered dust drifts, the gloom lingering over it.\nHe perishes, a crumbled heap claimed by death.\n"},
    }},
}};

}  // namespace

// A constexpr variable at namespace scope has internal linkage by default, so extern is what lets
// other source files refer to this table by name. The array it is built from stays private to this
// file and is reachable from outside only by way of the table. That array must be defined above
// this point, since the table is a constant expression that uses it. Both have static storage
// duration, so the texts last for the whole run and no one has to own or free them.
extern constexpr NarrationTable corvin_slate_fire_magic{
    "magic_attack_fire_messages_corvin", Attack::fire, record_of(CreatureFamily::corvin_slate),
    VariantStore::hit_message_variant, corvin_slate_fire_magic_cells};
// Evaluates catalogued on the finished table during compilation, so a table that does not satisfy
// it stops the build instead of showing up in a fight. It costs nothing at run time. It has to
// follow the definition because it needs the table's constant value, and it works only while
// everything the table is built from remains usable in constant expressions.
static_assert(catalogued(corvin_slate_fire_magic));
// The school is stated separately in the variable name, the key string, the Attack value and the
// array name. A table made by copying this one needs all of them changed. The arrays of the four
// schools share the type std::array<Variant, 5>, so pairing Attack::wind with the fire array would
// still pass type checking and would describe a gust as flames.
extern constexpr NarrationTable corvin_slate_wind_magic{
    "magic_attack_wind_messages_corvin", Attack::wind, record_of(CreatureFamily::corvin_slate),
    VariantStore::hit_message_variant, corvin_slate_wind_magic_cells};
// Covers the wind table alone; the assertion on the fire table says nothing about this one.
// Keeping one assertion directly below each table means a failed build points at the table that
// caused it.
static_assert(catalogued(corvin_slate_wind_magic));
// record_of runs at compile time here, because a constexpr variable needs a constant initialiser;
// if that call stopped being constant, the table would no longer compile. The argument is the same
// in all four tables, so they describe one opponent and differ only in key, attack and wording.
// The texts have Corvin's name written into them, so this array cannot be reused for another
// creature by changing the record alone.
extern constexpr NarrationTable corvin_slate_holy_magic{
    "magic_attack_holy_messages_corvin", Attack::holy, record_of(CreatureFamily::corvin_slate),
    VariantStore::hit_message_variant, corvin_slate_holy_magic_cells};
// The assertion has no message of its own, so the table name inside the expression is what tells a
// maintainer which school failed. Keep the full name there when adding a table.
static_assert(catalogued(corvin_slate_holy_magic));
// Because the table is a compile-time constant, it is ready before any dynamic initialisation
// runs, and code in other source files can use it without depending on the order in which static
// objects are set up. Its VariantStore argument is the same as in the other three schools and in
// the cultist arrow table, so a change to the meaning of hit_message_variant affects all of them
// together.
extern constexpr NarrationTable corvin_slate_shadow_magic{
    "magic_attack_shadow_messages_corvin", Attack::shadow, record_of(CreatureFamily::corvin_slate),
    VariantStore::hit_message_variant, corvin_slate_shadow_magic_cells};
// Must stay below the shadow table and above nothing in particular: the routines that follow do
// not depend on it. Removing it would change no behaviour at run time, but a later edit to the
// shadow texts would then no longer be tested by catalogued.
static_assert(catalogued(corvin_slate_shadow_magic));

// The only argument passed on is the table, so the choice of variant and band, and any details of
// the current hit, have to come from narrate and the state it can reach. For a given variant and
// band the fire array offers exactly one text; the third variant in the fifth band, for instance,
// is the blaze that ravages Corvin's limbs. A caller chooses the school by choosing the routine,
// since there is no parameter for it.
void magic_attack_fire_messages_corvin() { narrate(corvin_slate_fire_magic); }
// The routine has the same spelling as the key string in its table. The language does not link an
// identifier to the contents of a string, so renaming the routine leaves the key as it was; change
// both if they are meant to stay equal.
void magic_attack_wind_messages_corvin() { narrate(corvin_slate_wind_magic); }
// Returns nothing, so the caller does not learn from the call which of the 30 holy texts applied.
// It also keeps nothing between calls itself; whatever has to be remembered from one hit to the
// next lies outside this function.
void magic_attack_holy_messages_corvin() { narrate(corvin_slate_holy_magic); }
// Another school would need the same four pieces in a workable order: the array first, then the
// table that uses it, then the assertion and the routine, which both use the table. It would also
// need an Attack value of its own to put in the table.
void magic_attack_shadow_messages_corvin() { narrate(corvin_slate_shadow_magic); }
