// The hit texts of the insubstantial undead, shadows and spectres: three lines of shadow, void and essence.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"
#include "combat/narration/narration_routines.h"

namespace {

// Supplies the wording for seven kinds of attack on insubstantial undead and one entry function
// for each. Every attack follows the same path: a private array of text cells goes into an
// exported table together with its label, attack, creature record and variant store, a
// static_assert tests the table at compile time, and a function without parameters hands it to
// narrate. The code here selects neither the variant nor the severity; it only fixes which table
// is used. All of it is constant data, so the functions change no state of their own in this file.
constexpr std::array<Variant, 7> insubstantial_undead_fire_cells{{
    {{
        {" through its wavering arm flames burst across shifting shadow\n", "cold darkness recoils violently hissing as orange light sears through the void leaving trails of\n", "fading mist the entity twists sharply its edges curling inward like burning paper.\n"},
        {" across its hooded face fire claws into translucent murk\n", "inky blackness bubbles and steams under the heat wisps of shadow peel away in frantic curls\n", "a shrill unearthly shriek rises as the creature recoils its form flickering wildly in protest.\n"},
        {" into its drifting torso the blaze ignites swirling motes of night\n", "frigid essence flares bright then collapses inward sending plumes of dark vapor spiraling outward\n", "it writhes in silent torment edges blackening and fraying as the fire eats deeper into its core.\n"},
        {" straight through its core flames devour layers of flickering essence\n", "a violent eruption of boiling shadow and searing light explodes outward scorching the air with bitter cold\n", "the entity convulses violently its once-fluid shape now ragged dissolving in bursts of dying embers.\n"},
        {" across what remains of its head fire rips through wavering darkness\n", "dark threads ignite and snap apart trailing thin screams of vapor into the burning air\n", "its final keening wail thins to nothing as the last fragile wisps blacken and crumble away.\n"},
        {" directly into its fading heart the inferno shatters the last knot of malevolent darkness\n", "a final explosive burst of searing light and freezing mist erupts outward then collapses inward\n", "the entity is consumed nothing remains but scorched silence and the faint smell of burnt void.\n"},
    }},
    {{
        {" across its flowing shoulder flames sear drifting shade\n", "pale shadow curls away in orange light and drifting embers\n", "it hisses softly and recoils its outline trembling.\n"},
        {" on its shifting crown flames split hazy murk\n", "murky essence bubbles and steams in the heat in frantic curls\n", "a hollow moan rises as the entity shudders and draws back.\n"},
        {" deep into its torso the blaze sinks through coiling void\n", "chill void flares bright then crumbles to ash\n", "the creature convulses as orange embers gnaws at its core.\n"},
        {" through its drifting midsection fire tears strands of flickering essence\n", "a muted pulse of orange light and embers bursts outward\n", "the entity convulses its ragged edges dissolving slowly.\n"},
        {" across the remnants of its face the blaze rips through thinning darkness\n", "faint threads ignite and snap apart into drifting ash\n", "its last wail thins to nothing as the final wisps fray apart.\n"},
        {" into the core of its fading essence the inferno pierces the last ember of its essence\n", "a last shudder of searing light leaves only burnt void behind\n", "nothing remains but silence and a lingering chill.\n"},
    }},
    {{
        {" through its elongated limb flames carve shifting shadow\n", "cold shadow curls away in orange light and drifting embers\n", "the creature recoils with a thin hiss its form rippling.\n"},
        {" across its vague head region fire claws into translucent murk\n", "inky murk bubbles and steams in the heat in frantic curls\n", "a thin wail rises as it shudders its form flickering.\n"},
        {" into the heart of its drifting form the blaze ignites swirling void\n", "frigid darkness flares bright then crumbles to ash\n", "it twists and writhes as orange embers eats into its core.\n"},
        {" straight through its core flames devour layers of flickering essence\n", "a violent ripple of orange light and embers bursts outward\n", "the entity spasms its torn form coming apart at the edges.\n"},
        {" across the fading remnants of its upper form fire rips through wavering darkness\n", "dark wisps ignite and snap apart into drifting ash\n", "its thin wail fades to nothing as the last wisps fray.\n"},
        {" into the very center of its essence the inferno shatters the last knot of essence\n", "a last soft tear of searing light leaves only burnt void behind\n", "the creature is gone leaving only silence and a cold chill.\n"},
    }},
    {{
        {" through its wavering silhouette the blaze slices drifting shade\n", "cold darkness curls away in orange light and drifting embers\n", "the entity recoils sharply hissing as its edges ripple and fray.\n"},
        {" across its indistinct face flames split hazy murk\n", "pale blackness bubbles and steams in the heat in frantic curls\n", "a low keening wail rises as the creature shudders in quiet pain.\n"},
        {" deep into its torso the blaze sinks through coiling void\n", "frigid essence flares bright then crumbles to ash\n", "it writhes faintly as orange embers gnaws deeper into its fading core.\n"},
        {" straight through its drifting center fire tears strands of flickering essence\n", "a pulse of orange light and embers bursts outward\n", "the entity twists in silent agony its form ragged and coming apart.\n"},
        {" across the last remnants of its head the blaze rips through thinning darkness\n", "dark threads ignite and snap apart into drifting ash\n", "its final ragged wail thins to nothing as the last wisps fray.\n"},
        {" into the heart of its fading presence the inferno pierces the last ember of its essence\n", "a last muted sigh of searing light leaves only burnt void behind\n", "the entity dissolves into nothingness leaving only silence and a chill.\n"},
    }},
    {{
        {" through its flowing limb flames cut shifting shadow\n", "grey murk curls away in orange light and drifting embers\n", "it hisses softly and recoils its outline trembling.\n"},
        {" across its vague crown fire claws into translucent murk\n", "inky blackness bubbles and steams in the heat in frantic curls\n", "a hollow moan rises as the entity shudders and draws back.\n"},
        {" into its core the blaze ignites swirling void\n", "cold essence flares bright then crumbles to ash\n", "the creature convulses as orange embers gnaws at its core.\n"},
        {" straight through its drifting form flames devour layers of flickering essence\n", "a sharp tremor of orange light and embers bursts outward\n", "the entity convulses its ragged edges dissolving slowly.\n"},
        {" across the fading upper remnants fire rips through wavering darkness\n", "thin threads ignite and snap apart into drifting ash\n", "its last wail thins to nothing as the final wisps fray apart.\n"},
        {" into the very center of its essence the inferno shatters the last knot of essence\n", "a last faint tear of searing light leaves only burnt void behind\n", "nothing remains but silence and a lingering chill.\n"},
    }},
    {{
        {" through its elongated form flames carve drifting shade\n", "cold darkness curls away in orange light and drifting embers\n", "the creature recoils with a thin hiss its form rippling.\n"},
        {" across its indistinct head flames split hazy murk\n", "inky shadow bubbles and steams in the heat in frantic curls\n", "a thin wail rises as it shudders its form flickering.\n"},
        {" deep into its torso the blaze sinks through coiling void\n", "frigid void flares bright then crumbles to ash\n", "it twists and writhes as orange embers eats into its core.\n"},
        {" straight through its core fire tears strands of flickering essence\n", "a burst of orange light and embers bursts outward\n", "the entity spasms its torn form coming apart at the edges.\n"},
        {" across the last remnants of its upper form the blaze rips through thinning darkness\n", "dark strands ignite and snap apart into drifting ash\n", "its thin wail fades to nothing as the last wisps fray.\n"},
        {" into the heart of its fading malice the inferno pierces the last ember of its essence\n", "a last quiet rupture of searing light leaves only burnt void behind\n", "the creature is gone leaving only silence and a cold chill.\n"},
    }},
    {{
        {" across its flowing flank flames cut shifting shadow\n", "thin darkness curls away in orange light and drifting embers\n", "the entity recoils sharply hissing as its edges ripple and fray.\n"},
        {" on its shifting visage fire claws into translucent murk\n", "inky blackness bubbles and steams in the heat in frantic curls\n", "a low keening wail rises as the creature shudders in quiet pain.\n"},
        {" into its drifting center the blaze ignites swirling void\n", "frigid essence flares bright then crumbles to ash\n", "it writhes faintly as orange embers gnaws deeper into its fading core.\n"},
        {" straight through its core flames devour layers of flickering essence\n", "a violent shudder of orange light and embers bursts outward\n", "the entity twists in silent agony its form ragged and coming apart.\n"},
        {" across the fading remnants of its head fire rips through wavering darkness\n", "dark threads ignite and snap apart into drifting ash\n", "its final ragged wail thins to nothing as the last wisps fray.\n"},
        {" into the very center of its dark will the inferno shatters the last knot of essence\n", "a last muted tear of searing light leaves only burnt void behind\n", "the entity dissolves into nothingness leaving only silence and a chill.\n"},
    }},
}};

// The body parts match the fire table cell for cell: the third cell of row 1 starts with " deep
// into its torso" in both, and in the other five tables too. Only the attack and its effect
// change, here through gusts, gales and the tempest. When adding or moving a row, keep this
// alignment if the tables are meant to stay comparable. Row 0 follows the same short pattern as
// the others here, unlike row 0 of the fire table.
constexpr std::array<Variant, 7> insubstantial_undead_wind_cells{{
    {{
        {" through its wavering arm a howling gust tears shifting shadow\n", "cold darkness scatters in the howling wind like smoke\n", "the entity recoils sharply hissing as its edges ripple and fray.\n"},
        {" across its hooded face the wind fractures translucent murk\n", "inky blackness tears loose in the storm in ragged streamers\n", "a low keening wail rises as the creature shudders in quiet pain.\n"},
        {" into its drifting torso the gale burrows through swirling void\n", "frigid essence shreds apart in the driving gale\n", "it writhes faintly as howling gale gnaws deeper into its fading core.\n"},
        {" straight through its core the tempest shreds layers of flickering essence\n", "a sharp ripple of howling wind rips through its drifting form\n", "the entity twists in silent agony its form ragged and coming apart.\n"},
        {" across what remains of its head a howling gust rips through wavering darkness\n", "dark threads scatter in the storm and are lost\n", "its final ragged wail thins to nothing as the last wisps fray.\n"},
        {" directly into its fading heart the tempest shatters the last knot of essence\n", "a final muted tear of gale wind blows it apart then falls quiet\n", "the entity dissolves into nothingness leaving only silence and a chill.\n"},
    }},
    {{
        {" across its flowing shoulder a shrieking gust slices drifting shade\n", "pale shadow scatters in the howling wind like smoke\n", "it hisses softly and recoils its outline trembling.\n"},
        {" on its shifting crown a shrieking gust splits hazy murk\n", "murky essence tears loose in the storm in ragged streamers\n", "a hollow moan rises as the entity shudders and draws back.\n"},
        {" deep into its torso the gale sinks through coiling void\n", "chill void shreds apart in the driving gale\n", "the creature convulses as howling gale gnaws at its core.\n"},
        {" through its drifting midsection the tempest tears strands of flickering essence\n", "a muted pulse of howling wind rips through its drifting form\n", "the entity convulses its ragged edges dissolving slowly.\n"},
        {" across the remnants of its face the wind rips through thinning darkness\n", "faint threads scatter in the storm and are lost\n", "its last wail thins to nothing as the final wisps fray apart.\n"},
        {" into the core of its fading essence the tempest scatters the last ember of its essence\n", "a last shudder of gale wind blows it apart then falls quiet\n", "nothing remains but silence and a lingering chill.\n"},
    }},
    {{
        {" through its elongated limb the gale carves shifting shadow\n", "cold shadow scatters in the howling wind like smoke\n", "the creature recoils with a thin hiss its form rippling.\n"},
        {" across its vague head region the wind fractures translucent murk\n", "inky murk tears loose in the storm in ragged streamers\n", "a thin wail rises as it shudders its form flickering.\n"},
        {" into the heart of its drifting form the gale burrows through swirling void\n", "frigid darkness shreds apart in the driving gale\n", "it twists and writhes as howling gale eats into its core.\n"},
        {" straight through its core the tempest shreds layers of flickering essence\n", "a violent ripple of howling wind rips through its drifting form\n", "the entity spasms its torn form coming apart at the edges.\n"},
        {" across the fading remnants of its upper form a howling gust rips through wavering darkness\n", "dark wisps scatter in the storm and are lost\n", "its thin wail fades to nothing as the last wisps fray.\n"},
        {" into the very center of its essence the tempest shatters the last knot of essence\n", "a last soft tear of gale wind blows it apart then falls quiet\n", "the creature is gone leaving only silence and a cold chill.\n"},
    }},
    {{
        {" through its wavering silhouette the gale slices drifting shade\n", "cold darkness scatters in the howling wind like smoke\n", "the entity recoils sharply hissing as its edges ripple and fray.\n"},
        {" across its indistinct face a shrieking gust splits hazy murk\n", "pale blackness tears loose in the storm in ragged streamers\n", "a low keening wail rises as the creature shudders in quiet pain.\n"},
        {" deep into its torso the gale sinks through coiling void\n", "frigid essence shreds apart in the driving gale\n", "it writhes faintly as howling gale gnaws deeper into its fading core.\n"},
        {" straight through its drifting center the tempest tears strands of flickering essence\n", "a pulse of howling wind rips through its drifting form\n", "the entity twists in silent agony its form ragged and coming apart.\n"},
        {" across the last remnants of its head the wind rips through thinning darkness\n", "dark threads scatter in the storm and are lost\n", "its final ragged wail thins to nothing as the last wisps fray.\n"},
        {" into the heart of its fading presence the tempest scatters the last ember of its essence\n", "a last muted sigh of gale wind blows it apart then falls quiet\n", "the entity dissolves into nothingness leaving only silence and a chill.\n"},
    }},
    {{
        {" through its flowing limb the gale cuts shifting shadow\n", "grey murk scatters in the howling wind like smoke\n", "it hisses softly and recoils its outline trembling.\n"},
        {" across its vague crown the wind fractures translucent murk\n", "inky blackness tears loose in the storm in ragged streamers\n", "a hollow moan rises as the entity shudders and draws back.\n"},
        {" into its core the gale burrows through swirling void\n", "cold essence shreds apart in the driving gale\n", "the creature convulses as howling gale gnaws at its core.\n"},
        {" straight through its drifting form the tempest shreds layers of flickering essence\n", "a sharp tremor of howling wind rips through its drifting form\n", "the entity convulses its ragged edges dissolving slowly.\n"},
        {" across the fading upper remnants a howling gust rips through wavering darkness\n", "thin threads scatter in the storm and are lost\n", "its last wail thins to nothing as the final wisps fray apart.\n"},
        {" into the very center of its essence the tempest shatters the last knot of essence\n", "a last faint tear of gale wind blows it apart then falls quiet\n", "nothing remains but silence and a lingering chill.\n"},
    }},
    {{
        {" through its elongated form the wind carves drifting shade\n", "cold darkness scatters in the howling wind like smoke\n", "the creature recoils with a thin hiss its form rippling.\n"},
        {" across its indistinct head a shrieking gust splits hazy murk\n", "inky shadow tears loose in the storm in ragged streamers\n", "a thin wail rises as it shudders its form flickering.\n"},
        {" deep into its torso the gale sinks through coiling void\n", "frigid void shreds apart in the driving gale\n", "it twists and writhes as howling gale eats into its core.\n"},
        {" straight through its core the tempest tears strands of flickering essence\n", "a burst of howling wind rips through its drifting form\n", "the entity spasms its torn form coming apart at the edges.\n"},
        {" across the last remnants of its upper form the wind rips through thinning darkness\n", "dark strands scatter in the storm and are lost\n", "its thin wail fades to nothing as the last wisps fray.\n"},
        {" into the heart of its fading malice the tempest scatters the last ember of its essence\n", "a last quiet rupture of gale wind blows it apart then falls quiet\n", "the creature is gone leaving only silence and a cold chill.\n"},
    }},
    {{
        {" across its flowing flank the gale cuts shifting shadow\n", "thin darkness scatters in the howling wind like smoke\n", "the entity recoils sharply hissing as its edges ripple and fray.\n"},
        {" on its shifting visage the wind fractures translucent murk\n", "inky blackness tears loose in the storm in ragged streamers\n", "a low keening wail rises as the creature shudders in quiet pain.\n"},
        {" into its drifting center the gale burrows through swirling void\n", "frigid essence shreds apart in the driving gale\n", "it writhes faintly as howling gale gnaws deeper into its fading core.\n"},
        {" straight through its core the tempest shreds layers of flickering essence\n", "a violent shudder of howling wind rips through its drifting form\n", "the entity twists in silent agony its form ragged and coming apart.\n"},
        {" across the fading remnants of its head a howling gust rips through wavering darkness\n", "dark threads scatter in the storm and are lost\n", "its final ragged wail thins to nothing as the last wisps fray.\n"},
        {" into the very center of its dark will the tempest shatters the last knot of essence\n", "a last muted tear of gale wind blows it apart then falls quiet\n", "the entity dissolves into nothingness leaving only silence and a chill.\n"},
    }},
}};

// Built on the same grid as the wind table, with radiance, sacred light and divine blaze in place
// of the storm. Five of the six closing lines in a row name no element and are word for word those
// of the wind table; only the third cell names the attacking force, "golden radiance" here against
// "howling gale" there. A change to one of the neutral closing lines therefore has to be repeated
// in the other tables if they are to go on matching.
constexpr std::array<Variant, 7> insubstantial_undead_holy_cells{{
    {{
        {" through its wavering arm holy light pierces shifting shadow\n", "cold darkness recoils from the golden radiance in thin wisps\n", "the entity recoils sharply hissing as its edges ripple and fray.\n"},
        {" across its hooded face divine light fractures translucent murk\n", "inky blackness steams where the sacred glow burns through\n", "a low keening wail rises as the creature shudders in quiet pain.\n"},
        {" into its drifting torso holy radiance burrows through swirling void\n", "frigid essence boils away under holy grace\n", "it writhes faintly as golden radiance gnaws deeper into its fading core.\n"},
        {" straight through its core sacred radiance shreds layers of flickering essence\n", "a sharp ripple of golden radiance floods its drifting form\n", "the entity twists in silent agony its form ragged and coming apart.\n"},
        {" across what remains of its head the holy blaze rips through wavering darkness\n", "dark threads burn away in the sacred glow and vanish\n", "its final ragged wail thins to nothing as the last wisps fray.\n"},
        {" directly into its fading heart the divine blaze shatters the last knot of essence\n", "a final muted tear of holy grace unmakes the darkness then fades\n", "the entity dissolves into nothingness leaving only silence and a chill.\n"},
    }},
    {{
        {" across its flowing shoulder sacred light sears drifting shade\n", "pale shadow recoils from the golden radiance in thin wisps\n", "it hisses softly and recoils its outline trembling.\n"},
        {" on its shifting crown sacred light splits hazy murk\n", "murky essence steams where the sacred glow burns through\n", "a hollow moan rises as the entity shudders and draws back.\n"},
        {" deep into its torso divine radiance sinks through coiling void\n", "chill void boils away under holy grace\n", "the creature convulses as golden radiance gnaws at its core.\n"},
        {" through its drifting midsection the sacred blaze tears strands of flickering essence\n", "a muted pulse of golden radiance floods its drifting form\n", "the entity convulses its ragged edges dissolving slowly.\n"},
        {" across the remnants of its face the radiance rips through thinning darkness\n", "faint threads burn away in the sacred glow and vanish\n", "its last wail thins to nothing as the final wisps fray apart.\n"},
        {" into the core of its fading essence the divine light pierces the last ember of its essence\n", "a last shudder of holy grace unmakes the darkness then fades\n", "nothing remains but silence and a lingering chill.\n"},
    }},
    {{
        {" through its elongated limb holy light carves shifting shadow\n", "cold shadow recoils from the golden radiance in thin wisps\n", "the creature recoils with a thin hiss its form rippling.\n"},
        {" across its vague head region divine light fractures translucent murk\n", "inky murk steams where the sacred glow burns through\n", "a thin wail rises as it shudders its form flickering.\n"},
        {" into the heart of its drifting form holy radiance burrows through swirling void\n", "frigid darkness boils away under holy grace\n", "it twists and writhes as golden radiance eats into its core.\n"},
        {" straight through its core sacred radiance shreds layers of flickering essence\n", "a violent ripple of golden radiance floods its drifting form\n", "the entity spasms its torn form coming apart at the edges.\n"},
        {" across the fading remnants of its upper form the holy blaze rips through wavering darkness\n", "dark wisps burn away in the sacred glow and vanish\n", "its thin wail fades to nothing as the last wisps fray.\n"},
        {" into the very center of its essence the divine blaze shatters the last knot of essence\n", "a last soft tear of holy grace unmakes the darkness then fades\n", "the creature is gone leaving only silence and a cold chill.\n"},
    }},
    {{
        {" through its wavering silhouette holy light slices drifting shade\n", "cold darkness recoils from the golden radiance in thin wisps\n", "the entity recoils sharply hissing as its edges ripple and fray.\n"},
        {" across its indistinct face sacred light splits hazy murk\n", "pale blackness steams where the sacred glow burns through\n", "a low keening wail rises as the creature shudders in quiet pain.\n"},
        {" deep into its torso divine radiance sinks through coiling void\n", "frigid essence boils away under holy grace\n", "it writhes faintly as golden radiance gnaws deeper into its fading core.\n"},
        {" straight through its drifting center the sacred blaze tears strands of flickering essence\n", "a pulse of golden radiance floods its drifting form\n", "the entity twists in silent agony its form ragged and coming apart.\n"},
        {" across the last remnants of its head the radiance rips through thinning darkness\n", "dark threads burn away in the sacred glow and vanish\n", "its final ragged wail thins to nothing as the last wisps fray.\n"},
        {" into the heart of its fading presence the divine light pierces the last ember of its essence\n", "a last muted sigh of holy grace unmakes the darkness then fades\n", "the entity dissolves into nothingness leaving only silence and a chill.\n"},
    }},
    {{
        {" through its flowing limb holy light cuts shifting shadow\n", "grey murk recoils from the golden radiance in thin wisps\n", "it hisses softly and recoils its outline trembling.\n"},
        {" across its vague crown divine light fractures translucent murk\n", "inky blackness steams where the sacred glow burns through\n", "a hollow moan rises as the entity shudders and draws back.\n"},
        {" into its core holy radiance burrows through swirling void\n", "cold essence boils away under holy grace\n", "the creature convulses as golden radiance gnaws at its core.\n"},
        {" straight through its drifting form sacred radiance shreds layers of flickering essence\n", "a sharp tremor of golden radiance floods its drifting form\n", "the entity convulses its ragged edges dissolving slowly.\n"},
        {" across the fading upper remnants the holy blaze rips through wavering darkness\n", "thin threads burn away in the sacred glow and vanish\n", "its last wail thins to nothing as the final wisps fray apart.\n"},
        {" into the very center of its essence the divine blaze shatters the last knot of essence\n", "a last faint tear of holy grace unmakes the darkness then fades\n", "nothing remains but silence and a lingering chill.\n"},
    }},
    {{
        {" through its elongated form holy light carves drifting shade\n", "cold darkness recoils from the golden radiance in thin wisps\n", "the creature recoils with a thin hiss its form rippling.\n"},
        {" across its indistinct head sacred light splits hazy murk\n", "inky shadow steams where the sacred glow burns through\n", "a thin wail rises as it shudders its form flickering.\n"},
        {" deep into its torso divine radiance sinks through coiling void\n", "frigid void boils away under holy grace\n", "it twists and writhes as golden radiance eats into its core.\n"},
        {" straight through its core the sacred blaze tears strands of flickering essence\n", "a burst of golden radiance floods its drifting form\n", "the entity spasms its torn form coming apart at the edges.\n"},
        {" across the last remnants of its upper form the radiance rips through thinning darkness\n", "dark strands burn away in the sacred glow and vanish\n", "its thin wail fades to nothing as the last wisps fray.\n"},
        {" into the heart of its fading malice the divine light pierces the last ember of its essence\n", "a last quiet rupture of holy grace unmakes the darkness then fades\n", "the creature is gone leaving only silence and a cold chill.\n"},
    }},
    {{
        {" across its flowing flank holy light cuts shifting shadow\n", "thin darkness recoils from the golden radiance in thin wisps\n", "the entity recoils sharply hissing as its edges ripple and fray.\n"},
        {" on its shifting visage divine light fractures translucent murk\n", "inky blackness steams where the sacred glow burns through\n", "a low keening wail rises as the creature shudders in quiet pain.\n"},
        {" into its drifting center holy radiance burrows through swirling void\n", "frigid essence boils away under holy grace\n", "it writhes faintly as golden radiance gnaws deeper into its fading core.\n"},
        {" straight through its core sacred radiance shreds layers of flickering essence\n", "a violent shudder of golden radiance floods its drifting form\n", "the entity twists in silent agony its form ragged and coming apart.\n"},
        {" across the fading remnants of its head the holy blaze rips through wavering darkness\n", "dark threads burn away in the sacred glow and vanish\n", "its final ragged wail thins to nothing as the last wisps fray.\n"},
        {" into the very center of its dark will the divine blaze shatters the last knot of essence\n", "a last muted tear of holy grace unmakes the darkness then fades\n", "the entity dissolves into nothingness leaving only silence and a chill.\n"},
    }},
}};

// Here the attack and the target are both made of darkness, so the wording has to keep them apart:
// "shadow tendrils", "shadow strikes", "shadow coils" and "inky coils" are the attacker, while
// "shifting shadow", "murk" and "void" are the creature's body. In " through its wavering arm
// shadow tendrils lash shifting shadow" the first shadow strikes and the second is struck.
// Swapping these nouns when editing would reverse who is being hurt.
constexpr std::array<Variant, 7> insubstantial_undead_shadow_cells{{
    {{
        {" through its wavering arm shadow tendrils lash shifting shadow\n", "cold darkness stirs as inky coils sink into its form\n", "the entity recoils sharply hissing as its edges ripple and fray.\n"},
        {" across its hooded face shadow strikes fracture translucent murk\n", "inky blackness swells where the growing black presses in\n", "a low keening wail rises as the creature shudders in quiet pain.\n"},
        {" into its drifting torso shadow coils burrow through swirling void\n", "frigid essence knots around the inky coils and thins\n", "it writhes faintly as inky coils gnaws deeper into its fading core.\n"},
        {" straight through its core shadow tendrils shred layers of flickering essence\n", "a sharp ripple of growing black spreads through its drifting form\n", "the entity twists in silent agony its form ragged and coming apart.\n"},
        {" across what remains of its head shadow rips through wavering darkness\n", "dark threads unravel as inky coils drink them in\n", "its final ragged wail thins to nothing as the last wisps fray.\n"},
        {" directly into its fading heart shadow coils crush the last knot of essence\n", "a final muted tear of growing black swallows it whole then stills\n", "the entity dissolves into nothingness leaving only silence and a chill.\n"},
    }},
    {{
        {" across its flowing shoulder shadow tendrils slice drifting shade\n", "pale shadow stirs as inky coils sink into its form\n", "it hisses softly and recoils its outline trembling.\n"},
        {" on its shifting crown shadow tendrils split hazy murk\n", "murky essence swells where the growing black presses in\n", "a hollow moan rises as the entity shudders and draws back.\n"},
        {" deep into its torso shadow strikes sink through coiling void\n", "chill void knots around the inky coils and thins\n", "the creature convulses as inky coils gnaws at its core.\n"},
        {" through its drifting midsection shadow coils tear strands of flickering essence\n", "a muted pulse of growing black spreads through its drifting form\n", "the entity convulses its ragged edges dissolving slowly.\n"},
        {" across the remnants of its face shadow tendrils rip through thinning darkness\n", "faint threads unravel as inky coils drink them in\n", "its last wail thins to nothing as the final wisps fray apart.\n"},
        {" into the core of its fading essence shadow strikes pierce the last ember of its essence\n", "a last shudder of growing black swallows it whole then stills\n", "nothing remains but silence and a lingering chill.\n"},
    }},
    {{
        {" through its elongated limb shadow tendrils carve shifting shadow\n", "cold shadow stirs as inky coils sink into its form\n", "the creature recoils with a thin hiss its form rippling.\n"},
        {" across its vague head region shadow strikes fracture translucent murk\n", "inky murk swells where the growing black presses in\n", "a thin wail rises as it shudders its form flickering.\n"},
        {" into the heart of its drifting form shadow coils burrow through swirling void\n", "frigid darkness knots around the inky coils and thins\n", "it twists and writhes as inky coils eats into its core.\n"},
        {" straight through its core shadow tendrils shred layers of flickering essence\n", "a violent ripple of growing black spreads through its drifting form\n", "the entity spasms its torn form coming apart at the edges.\n"},
        {" across the fading remnants of its upper form shadow rips through wavering darkness\n", "dark wisps unravel as inky coils drink them in\n", "its thin wail fades to nothing as the last wisps fray.\n"},
        {" into the very center of its essence shadow coils crush the last knot of essence\n", "a last soft tear of growing black swallows it whole then stills\n", "the creature is gone leaving only silence and a cold chill.\n"},
    }},
    {{
        {" through its wavering silhouette shadow tendrils slice drifting shade\n", "cold darkness stirs as inky coils sink into its form\n", "the entity recoils sharply hissing as its edges ripple and fray.\n"},
        {" across its indistinct face shadow tendrils split hazy murk\n", "pale blackness swells where the growing black presses in\n", "a low keening wail rises as the creature shudders in quiet pain.\n"},
        {" deep into its torso shadow strikes sink through coiling void\n", "frigid essence knots around the inky coils and thins\n", "it writhes faintly as inky coils gnaws deeper into its fading core.\n"},
        {" straight through its drifting center shadow coils tear strands of flickering essence\n", "a pulse of growing black spreads through its drifting form\n", "the entity twists in silent agony its form ragged and coming apart.\n"},
        {" across the last remnants of its head shadow tendrils rip through thinning darkness\n", "dark threads unravel as inky coils drink them in\n", "its final ragged wail thins to nothing as the last wisps fray.\n"},
        {" into the heart of its fading presence shadow strikes pierce the last ember of its essence\n", "a last muted sigh of growing black swallows it whole then stills\n", "the entity dissolves into nothingness leaving only silence and a chill.\n"},
    }},
    {{
        {" through its flowing limb shadow tendrils cut shifting shadow\n", "grey murk stirs as inky coils sink into its form\n", "it hisses softly and recoils its outline trembling.\n"},
        {" across its vague crown shadow strikes fracture translucent murk\n", "inky blackness swells where the growing black presses in\n", "a hollow moan rises as the entity shudders and draws back.\n"},
        {" into its core shadow coils burrow through swirling void\n", "cold essence knots around the inky coils and thins\n", "the creature convulses as inky coils gnaws at its core.\n"},
        {" straight through its drifting form shadow tendrils shred layers of flickering essence\n", "a sharp tremor of growing black spreads through its drifting form\n", "the entity convulses its ragged edges dissolving slowly.\n"},
        {" across the fading upper remnants shadow rips through wavering darkness\n", "thin threads unravel as inky coils drink them in\n", "its last wail thins to nothing as the final wisps fray apart.\n"},
        {" into the very center of its essence shadow coils crush the last knot of essence\n", "a last faint tear of growing black swallows it whole then stills\n", "nothing remains but silence and a lingering chill.\n"},
    }},
    {{
        {" through its elongated form shadow tendrils carve drifting shade\n", "cold darkness stirs as inky coils sink into its form\n", "the creature recoils with a thin hiss its form rippling.\n"},
        {" across its indistinct head shadow tendrils split hazy murk\n", "inky shadow swells where the growing black presses in\n", "a thin wail rises as it shudders its form flickering.\n"},
        {" deep into its torso shadow strikes sink through coiling void\n", "frigid void knots around the inky coils and thins\n", "it twists and writhes as inky coils eats into its core.\n"},
        {" straight through its core shadow coils tear strands of flickering essence\n", "a burst of growing black spreads through its drifting form\n", "the entity spasms its torn form coming apart at the edges.\n"},
        {" across the last remnants of its upper form shadow tendrils rip through thinning darkness\n", "dark strands unravel as inky coils drink them in\n", "its thin wail fades to nothing as the last wisps fray.\n"},
        {" into the heart of its fading malice shadow strikes pierce the last ember of its essence\n", "a last quiet rupture of growing black swallows it whole then stills\n", "the creature is gone leaving only silence and a cold chill.\n"},
    }},
    {{
        {" across its flowing flank shadow tendrils cut shifting shadow\n", "thin darkness stirs as inky coils sink into its form\n", "the entity recoils sharply hissing as its edges ripple and fray.\n"},
        {" on its shifting visage shadow strikes fracture translucent murk\n", "inky blackness swells where the growing black presses in\n", "a low keening wail rises as the creature shudders in quiet pain.\n"},
        {" into its drifting center shadow coils burrow through swirling void\n", "frigid essence knots around the inky coils and thins\n", "it writhes faintly as inky coils gnaws deeper into its fading core.\n"},
        {" straight through its core shadow tendrils shred layers of flickering essence\n", "a violent shudder of growing black spreads through its drifting form\n", "the entity twists in silent agony its form ragged and coming apart.\n"},
        {" across the fading remnants of its head shadow rips through wavering darkness\n", "dark threads unravel as inky coils drink them in\n", "its final ragged wail thins to nothing as the last wisps fray.\n"},
        {" into the very center of its dark will shadow coils crush the last knot of essence\n", "a last muted tear of growing black swallows it whole then stills\n", "the entity dissolves into nothingness leaving only silence and a chill.\n"},
    }},
}};

// Row 0 is longer and more detailed than rows 1 to 6, which return to the short pattern with fixed
// second lines such as "parts around the steel in drifting wisps". The third cells of rows 1 to 6
// all close with the same sentence, "it writhes faintly as the shaft gnaws deeper into its fading
// core.", where the wind, holy and shadow tables vary that sentence by row. The missile is called
// both "the arrow" and "the shaft", so a search for only one of these words misses part of the
// table.
constexpr std::array<Variant, 7> insubstantial_undead_arrow_cells{{
    {{
        {" through its wavering arm the arrow pierces shifting shadow\n", "cold darkness tears faintly a thin shaft of steel cutting wisps of night that drift apart\n", "the entity recoils sharply hissing as its edges ripple and fray around the wound.\n"},
        {" across its hooded face the arrow fractures translucent murk\n", "inky blackness splits open in a narrow line trailing faint threads of dark essence\n", "a low keening wail rises as the creature shudders its form flickering in quiet pain.\n"},
        {" into its drifting torso the shaft burrows through swirling void\n", "frigid essence frays around the point thin streamers of shadow spiraling outward\n", "it writhes faintly edges blurring as the arrow tears deeper into its fading core.\n"},
        {" straight through its core the arrow shreds layers of flickering essence\n", "a sharp ripple of cold void spreads outward carrying thin wisps of darkness into the air\n", "the entity twists in silent agony edges fraying slowly and dissolving around the shaft.\n"},
        {" across what remains of its head the arrow rips through wavering darkness\n", "dark threads tear open trailing thin whispers of void that drift and fade\n", "its final ragged wail thins to nothing as the last fragile wisps fray and scatter.\n"},
        {" directly into its fading heart the arrow pierces the last knot of essence\n", "a final muted tear of inky void collapses inward then dissipates quietly\n", "the entity dissolves into nothingness leaving only silence and a lingering chill.\n"},
    }},
    {{
        {" across its flowing shoulder the arrow slices drifting shade\n", "pale shadow parts around the steel in drifting wisps\n", "it hisses softly and recoils its outline trembling.\n"},
        {" on its shifting crown the shaft splits hazy murk\n", "murky essence splits in a narrow line of fading threads\n", "a hollow moan rises as the entity shudders and draws back.\n"},
        {" deep into its torso the arrow sinks through coiling void\n", "chill void frays around the point in thin streamers\n", "it writhes faintly as the shaft gnaws deeper into its fading core.\n"},
        {" through its drifting midsection the arrow tears strands of flickering essence\n", "a muted pulse of cold void spreads outward carrying wisps of night\n", "the entity convulses its ragged edges dissolving slowly.\n"},
        {" across the remnants of its face the shaft rips through thinning darkness\n", "faint threads tear open trailing whispers of void that fade\n", "its last wail thins to nothing as the final wisps fray apart.\n"},
        {" into the core of its fading essence the arrow pierces the last ember of its essence\n", "a last shudder of inky void collapses inward then dissipates quietly\n", "nothing remains but silence and a lingering chill.\n"},
    }},
    {{
        {" through its elongated limb the arrow carves shifting shadow\n", "cold shadow parts around the steel in drifting wisps\n", "the creature recoils with a thin hiss its form rippling.\n"},
        {" across its vague head region the arrow fractures translucent murk\n", "inky murk splits in a narrow line of fading threads\n", "a thin wail rises as it shudders its form flickering.\n"},
        {" into the heart of its drifting form the shaft burrows through swirling void\n", "frigid darkness frays around the point in thin streamers\n", "it writhes faintly as the shaft gnaws deeper into its fading core.\n"},
        {" straight through its core the arrow shreds layers of flickering essence\n", "a violent ripple of cold void spreads outward carrying wisps of night\n", "the entity spasms its torn form coming apart at the edges.\n"},
        {" across the fading remnants of its upper form the arrow rips through wavering darkness\n", "dark wisps tear open trailing whispers of void that fade\n", "its thin wail fades to nothing as the last wisps fray.\n"},
        {" into the very center of its essence the arrow pierces the last knot of essence\n", "a last soft tear of inky void collapses inward then dissipates quietly\n", "the creature is gone leaving only silence and a cold chill.\n"},
    }},
    {{
        {" through its wavering silhouette the arrow slices drifting shade\n", "cold darkness parts around the steel in drifting wisps\n", "the entity recoils sharply hissing as its edges ripple and fray.\n"},
        {" across its indistinct face the shaft splits hazy murk\n", "pale blackness splits in a narrow line of fading threads\n", "a low keening wail rises as the creature shudders in quiet pain.\n"},
        {" deep into its torso the arrow sinks through coiling void\n", "frigid essence frays around the point in thin streamers\n", "it writhes faintly as the shaft gnaws deeper into its fading core.\n"},
        {" straight through its drifting center the arrow tears strands of flickering essence\n", "a pulse of cold void spreads outward carrying wisps of night\n", "the entity twists in silent agony its form ragged and coming apart.\n"},
        {" across the last remnants of its head the shaft rips through thinning darkness\n", "dark threads tear open trailing whispers of void that fade\n", "its final ragged wail thins to nothing as the last wisps fray.\n"},
        {" into the heart of its fading presence the arrow pierces the last ember of its essence\n", "a last muted sigh of inky void collapses inward then dissipates quietly\n", "the entity dissolves into nothingness leaving only silence and a chill.\n"},
    }},
    {{
        {" through its flowing limb the arrow cuts shifting shadow\n", "grey murk parts around the steel in drifting wisps\n", "it hisses softly and recoils its outline trembling.\n"},
        {" across its vague crown the arrow fractures translucent murk\n", "inky blackness splits in a narrow line of fading threads\n", "a hollow moan rises as the entity shudders and draws back.\n"},
        {" into its core the shaft burrows through swirling void\n", "cold essence frays around the point in thin streamers\n", "it writhes faintly as the shaft gnaws deeper into its fading core.\n"},
        {" straight through its drifting form the arrow shreds layers of flickering essence\n", "a sharp tremor of cold void spreads outward carrying wisps of night\n", "the entity convulses its ragged edges dissolving slowly.\n"},
        {" across the fading upper remnants the arrow rips through wavering darkness\n", "thin threads tear open trailing whispers of void that fade\n", "its last wail thins to nothing as the final wisps fray apart.\n"},
        {" into the very center of its essence the arrow pierces the last knot of essence\n", "a last faint tear of inky void collapses inward then dissipates quietly\n", "nothing remains but silence and a lingering chill.\n"},
    }},
    {{
        {" through its elongated form the arrow carves drifting shade\n", "cold darkness parts around the steel in drifting wisps\n", "the creature recoils with a thin hiss its form rippling.\n"},
        {" across its indistinct head the shaft splits hazy murk\n", "inky shadow splits in a narrow line of fading threads\n", "a thin wail rises as it shudders its form flickering.\n"},
        {" deep into its torso the arrow sinks through coiling void\n", "frigid void frays around the point in thin streamers\n", "it writhes faintly as the shaft gnaws deeper into its fading core.\n"},
        {" straight through its core the arrow tears strands of flickering essence\n", "a burst of cold void spreads outward carrying wisps of night\n", "the entity spasms its torn form coming apart at the edges.\n"},
        {" across the last remnants of its upper form the shaft rips through thinning darkness\n", "dark strands tear open trailing whispers of void that fade\n", "its thin wail fades to nothing as the last wisps fray.\n"},
        {" into the heart of its fading malice the arrow pierces the last ember of its essence\n", "a last quiet rupture of inky void collapses inward then dissipates quietly\n", "the creature is gone leaving only silence and a cold chill.\n"},
    }},
    {{
        {" across its flowing flank the arrow cuts shifting shadow\n", "thin darkness parts around the steel in drifting wisps\n", "the entity recoils sharply hissing as its edges ripple and fray.\n"},
        {" on its shifting visage the shaft fractures translucent murk\n", "inky blackness splits in a narrow line of fading threads\n", "a low keening wail rises as the creature shudders in quiet pain.\n"},
        {" into its drifting center the shaft burrows through swirling void\n", "frigid essence frays around the point in thin streamers\n", "it writhes faintly as the shaft gnaws deeper into its fading core.\n"},
        {" straight through its core the arrow shreds layers of flickering essence\n", "a violent shudder of cold void spreads outward carrying wisps of night\n", "the entity twists in silent agony its form ragged and coming apart.\n"},
        {" across the fading remnants of its head the arrow rips through wavering darkness\n", "dark threads tear open trailing whispers of void that fade\n", "its final ragged wail thins to nothing as the last wisps fray.\n"},
        {" into the very center of its dark will the arrow pierces the last knot of essence\n", "a last muted tear of inky void collapses inward then dissipates quietly\n", "the entity dissolves into nothingness leaving only silence and a chill.\n"},
    }},
}};

// Closely parallel to the arrow table. In rows 1 to 6 the second lines are identical to the arrow
// ones, and the closing lines differ only in the third cell, which says "bolt" where the arrow
// table says "shaft". The first lines name "the quarrel" throughout. In row 0 the first three
// cells have wording of their own, while cells four to six differ from the arrow table only by the
// name of the missile. A correction to the common wording has to be made in both arrays, because
// nothing links them.
constexpr std::array<Variant, 7> insubstantial_undead_quarrel_cells{{
    {{
        {" through its wavering arm the quarrel pierces shifting shadow\n", "cold darkness tears open a narrow wound thin wisps of night drifting apart around the bolt\n", "the entity recoils sharply hissing as its edges ripple and fray from the impact.\n"},
        {" across its hooded face the quarrel fractures translucent murk\n", "inky blackness splits in a clean line trailing faint threads of dark essence that fade slowly\n", "a low keening wail rises as the creature shudders its form flickering in quiet distress.\n"},
        {" into its drifting torso the quarrel burrows through swirling void\n", "frigid essence frays around the steel point thin streamers of shadow spiraling outward\n", "it writhes faintly edges blurring as the bolt tears deeper into its fading core.\n"},
        {" straight through its core the quarrel shreds layers of flickering essence\n", "a sharp ripple of cold void spreads outward carrying thin wisps of darkness into the air\n", "the entity twists in silent agony edges fraying slowly and dissolving around the shaft.\n"},
        {" across what remains of its head the quarrel rips through wavering darkness\n", "dark threads tear open trailing thin whispers of void that drift and fade\n", "its final ragged wail thins to nothing as the last fragile wisps fray and scatter.\n"},
        {" directly into its fading heart the quarrel pierces the last knot of essence\n", "a final muted tear of inky void collapses inward then dissipates quietly\n", "the entity dissolves into nothingness leaving only silence and a lingering chill.\n"},
    }},
    {{
        {" across its flowing shoulder the quarrel slices drifting shade\n", "pale shadow parts around the steel in drifting wisps\n", "it hisses softly and recoils its outline trembling.\n"},
        {" on its shifting crown the quarrel splits hazy murk\n", "murky essence splits in a narrow line of fading threads\n", "a hollow moan rises as the entity shudders and draws back.\n"},
        {" deep into its torso the quarrel sinks through coiling void\n", "chill void frays around the point in thin streamers\n", "it writhes faintly as the bolt gnaws deeper into its fading core.\n"},
        {" through its drifting midsection the quarrel tears strands of flickering essence\n", "a muted pulse of cold void spreads outward carrying wisps of night\n", "the entity convulses its ragged edges dissolving slowly.\n"},
        {" across the remnants of its face the quarrel rips through thinning darkness\n", "faint threads tear open trailing whispers of void that fade\n", "its last wail thins to nothing as the final wisps fray apart.\n"},
        {" into the core of its fading essence the quarrel pierces the last ember of its essence\n", "a last shudder of inky void collapses inward then dissipates quietly\n", "nothing remains but silence and a lingering chill.\n"},
    }},
    {{
        {" through its elongated limb the quarrel carves shifting shadow\n", "cold shadow parts around the steel in drifting wisps\n", "the creature recoils with a thin hiss its form rippling.\n"},
        {" across its vague head region the quarrel fractures translucent murk\n", "inky murk splits in a narrow line of fading threads\n", "a thin wail rises as it shudders its form flickering.\n"},
        {" into the heart of its drifting form the quarrel burrows through swirling void\n", "frigid darkness frays around the point in thin streamers\n", "it writhes faintly as the bolt gnaws deeper into its fading core.\n"},
        {" straight through its core the quarrel shreds layers of flickering essence\n", "a violent ripple of cold void spreads outward carrying wisps of night\n", "the entity spasms its torn form coming apart at the edges.\n"},
        {" across the fading remnants of its upper form the quarrel rips through wavering darkness\n", "dark wisps tear open trailing whispers of void that fade\n", "its thin wail fades to nothing as the last wisps fray.\n"},
        {" into the very center of its essence the quarrel pierces the last knot of essence\n", "a last soft tear of inky void collapses inward then dissipates quietly\n", "the creature is gone leaving only silence and a cold chill.\n"},
    }},
    {{
        {" through its wavering silhouette the quarrel slices drifting shade\n", "cold darkness parts around the steel in drifting wisps\n", "the entity recoils sharply hissing as its edges ripple and fray.\n"},
        {" across its indistinct face the quarrel splits hazy murk\n", "pale blackness splits in a narrow line of fading threads\n", "a low keening wail rises as the creature shudders in quiet pain.\n"},
        {" deep into its torso the quarrel sinks through coiling void\n", "frigid essence frays around the point in thin streamers\n", "it writhes faintly as the bolt gnaws deeper into its fading core.\n"},
        {" straight through its drifting center the quarrel tears strands of flickering essence\n", "a pulse of cold void spreads outward carrying wisps of night\n", "the entity twists in silent agony its form ragged and coming apart.\n"},
        {" across the last remnants of its head the quarrel rips through thinning darkness\n", "dark threads tear open trailing whispers of void that fade\n", "its final ragged wail thins to nothing as the last wisps fray.\n"},
        {" into the heart of its fading presence the quarrel pierces the last ember of its essence\n", "a last muted sigh of inky void collapses inward then dissipates quietly\n", "the entity dissolves into nothingness leaving only silence and a chill.\n"},
    }},
    {{
        {" through its flowing limb the quarrel cuts shifting shadow\n", "grey murk parts around the steel in drifting wisps\n", "it hisses softly and recoils its outline trembling.\n"},
        {" across its vague crown the quarrel fractures translucent murk\n", "inky blackness splits in a narrow line of fading threads\n", "a hollow moan rises as the entity shudders and draws back.\n"},
        {" into its core the quarrel burrows through swirling void\n", "cold essence frays around the point in thin streamers\n", "it writhes faintly as the bolt gnaws deeper into its fading core.\n"},
        {" straight through its drifting form the quarrel shreds layers of flickering essence\n", "a sharp tremor of cold void spreads outward carrying wisps of night\n", "the entity convulses its ragged edges dissolving slowly.\n"},
        {" across the fading upper remnants the quarrel rips through wavering darkness\n", "thin threads tear open trailing whispers of void that fade\n", "its last wail thins to nothing as the final wisps fray apart.\n"},
        {" into the very center of its essence the quarrel pierces the last knot of essence\n", "a last faint tear of inky void collapses inward then dissipates quietly\n", "nothing remains but silence and a lingering chill.\n"},
    }},
    {{
        {" through its elongated form the quarrel carves drifting shade\n", "cold darkness parts around the steel in drifting wisps\n", "the creature recoils with a thin hiss its form rippling.\n"},
        {" across its indistinct head the quarrel splits hazy murk\n", "inky shadow splits in a narrow line of fading threads\n", "a thin wail rises as it shudders its form flickering.\n"},
        {" deep into its torso the quarrel sinks through coiling void\n", "frigid void frays around the point in thin streamers\n", "it writhes faintly as the bolt gnaws deeper into its fading core.\n"},
        {" straight through its core the quarrel tears strands of flickering essence\n", "a burst of cold void spreads outward carrying wisps of night\n", "the entity spasms its torn form coming apart at the edges.\n"},
        {" across the last remnants of its upper form the quarrel rips through thinning darkness\n", "dark strands tear open trailing whispers of void that fade\n", "its thin wail fades to nothing as the last wisps fray.\n"},
        {" into the heart of its fading malice the quarrel pierces the last ember of its essence\n", "a last quiet rupture of inky void collapses inward then dissipates quietly\n", "the creature is gone leaving only silence and a cold chill.\n"},
    }},
    {{
        {" across its flowing flank the quarrel cuts shifting shadow\n", "thin darkness parts around the steel in drifting wisps\n", "the entity recoils sharply hissing as its edges ripple and fray.\n"},
        {" on its shifting visage the quarrel fractures translucent murk\n", "inky blackness splits in a narrow line of fading threads\n", "a low keening wail rises as the creature shudders in quiet pain.\n"},
        {" into its drifting center the quarrel burrows through swirling void\n", "frigid essence frays around the point in thin streamers\n", "it writhes faintly as the bolt gnaws deeper into its fading core.\n"},
        {" straight through its core the quarrel shreds layers of flickering essence\n", "a violent shudder of cold void spreads outward carrying wisps of night\n", "the entity twists in silent agony its form ragged and coming apart.\n"},
        {" across the fading remnants of its head the quarrel rips through wavering darkness\n", "dark threads tear open trailing whispers of void that fade\n", "its final ragged wail thins to nothing as the last wisps fray.\n"},
        {" into the very center of its dark will the quarrel pierces the last knot of essence\n", "a last muted tear of inky void collapses inward then dissipates quietly\n", "the entity dissolves into nothingness leaving only silence and a chill.\n"},
    }},
}};

// The only array here with nine rows; the other six have seven, so a row number of 7 or 8 is valid
// for melee alone. Its prose runs across the line ends: "through shifting" at the end of one
// string is completed by "shadow, dark wisps" at the start of the next. The three strings of a
// cell therefore belong together, and a middle line cannot be lifted from another row without
// checking both joins.
constexpr std::array<Variant, 9> insubstantial_undead_melee_cells{{
    {{
        {" through its wavering arm the blow tears a ragged hole in\n", "shifting shadow dark wisps coil away like smoke, trailing faint threads of cold \n", "negative essence it hisses softly, recoiling with a ripple of distorted, flickering form.\n"},
        {" across its hooded face the strike fractures its translucent visage like \n", "cracked glass inky blackness leaks outward in slow, curling tendrils that writhe in \n", "the air a low keening wail echoes as the creature shudders and draws back into itself.\n"},
        {" into its drifting torso the impact scatters swirling motes of unnatural \n", "darkness the wound pulses with cold void, sending thin streamers of shadow spiraling outward\n", "it writhes violently, its form momentarily losing cohesion before snapping back together.\n"},
        {" straight through its core, shredding layers of flickering insubstantial \n", "essence a violent burst of frigid black vapor erupts, carrying an oppressive chill into the \n", "air the entity twists in silent agony, edges fraying and dissolving at an alarming rate.\n"},
        {" across what remains of its head the blow rips away great swathes of wavering \n", "shadow dark essence pours out in thick oily ribbons that writhe and evaporate into nothing\n", "its unearthly shriek grows thin and desperate as the last threads of its form begin to unravel.\n"},
        {" directly into its fading heart, shattering the last fragile knot of its malevolent \n", "essence a final violent expulsion of freezing black mist explodes outward in all directions\n", "the creature collapses into nothingness, leaving only a lingering chill and utter silence.\n"},
    }},
    {{
        {" across its flowing shoulder the weapon slices a ragged gash through shifting \n", "shadow, dark wisps curling away like smoke and trailing thin threads of cold\n", "essence, it hisses softly and recoils with a ripple of its flickering form.\n"},
        {" on its shifting crown the impact splits its murky outline like torn cloth, \n", "inky blackness seeping out in slow, coiling tendrils, a hollow keening\n", "moan rises as the creature shudders and draws back into itself.\n"},
        {" deep into its torso, tearing a wide rent through swirling motes of \n", "darkness, the wound pulsing with cold void and thin streamers of\n", "shadow, it writhes and convulses as the blow gnaws at its core.\n"},
        {" through its drifting midsection, shredding layers of flickering essence, \n", "a burst of frigid black vapor spilling out with an oppressive chill, the\n", "entity twists and spasms, its ragged form coming apart at the edges.\n"},
        {" across the remnants of its face, ripping away great swathes of wavering \n", "shadow, dark essence pouring out in oily ribbons that evaporate into\n", "nothing, its final wail thins to nothing as the last wisps fray apart.\n"},
        {" into the core of its fading essence, scattering the last fragile knot of its \n", "malevolent essence, a final rush of freezing black mist bursting outward in all\n", "directions, nothing remains of it but utter silence and a lingering chill.\n"},
    }},
    {{
        {" through its elongated limb the weapon carves a ragged gash through shifting \n", "shadow, dark wisps curling away like smoke and trailing thin threads of cold\n", "essence, it hisses softly and recoils with a ripple of its flickering form.\n"},
        {" across its vague head region the blow splits its murky outline like torn \n", "cloth, inky blackness seeping out in slow, coiling tendrils, a hollow\n", "keening moan rises as the creature shudders and draws back into itself.\n"},
        {" into the heart of its drifting form, tearing a wide rent through swirling \n", "motes of darkness, the wound pulsing with cold void and thin streamers\n", "of shadow, it writhes and convulses as the blow gnaws at its core.\n"},
        {" straight through its core, shredding layers of flickering essence, a \n", "burst of frigid black vapor spilling out with an oppressive chill, the\n", "entity twists and spasms, its ragged form coming apart at the edges.\n"},
        {" across the fading remnants of its upper form, ripping away great swathes of \n", "wavering shadow, dark essence pouring out in oily ribbons that evaporate into\n", "nothing, its final wail thins to nothing as the last wisps fray apart.\n"},
        {" into the very center of its essence, scattering the last fragile knot of its \n", "malevolent essence, a final rush of freezing black mist bursting outward in all\n", "directions, nothing remains of it but utter silence and a lingering chill.\n"},
    }},
    {{
        {" through its wavering silhouette the strike slices a ragged gash through shifting \n", "shadow, dark wisps curling away like smoke and trailing thin threads of cold\n", "essence, it hisses softly and recoils with a ripple of its flickering form.\n"},
        {" across its indistinct face the strike splits its murky outline like torn \n", "cloth, inky blackness seeping out in slow, coiling tendrils, a hollow\n", "keening moan rises as the creature shudders and draws back into itself.\n"},
        {" deep into its torso, tearing a wide rent through swirling motes of \n", "darkness, the wound pulsing with cold void and thin streamers of\n", "shadow, it writhes and convulses as the blow gnaws at its core.\n"},
        {" straight through its drifting center, shredding layers of flickering essence, \n", "a burst of frigid black vapor spilling out with an oppressive chill,\n", "the entity twists and spasms, its ragged form coming apart at the edges.\n"},
        {" across the last remnants of its head, ripping away great swathes of wavering \n", "shadow, dark essence pouring out in oily ribbons that evaporate into\n", "nothing, its final wail thins to nothing as the last wisps fray apart.\n"},
        {" into the heart of its fading presence, scattering the last fragile knot of its \n", "malevolent essence, a final rush of freezing black mist bursting outward in all\n", "directions, nothing remains of it but utter silence and a lingering chill.\n"},
    }},
    {{
        {" through its flowing limb the weapon cuts a ragged gash through shifting shadow, \n", "dark wisps curling away like smoke and trailing thin threads of cold essence,\n", "it hisses softly and recoils with a ripple of its flickering form.\n"},
        {" across its vague crown the weapon splits its murky outline like torn cloth, \n", "inky blackness seeping out in slow, coiling tendrils, a hollow keening\n", "moan rises as the creature shudders and draws back into itself.\n"},
        {" into its core, tearing a wide rent through swirling motes of darkness, \n", "the wound pulsing with cold void and thin streamers of\n", "shadow, it writhes and convulses as the blow gnaws at its core.\n"},
        {" straight through its drifting form, shredding layers of flickering essence, \n", "a burst of frigid black vapor spilling out with an oppressive chill,\n", "the entity twists and spasms, its ragged form coming apart at the edges.\n"},
        {" across the fading upper remnants, ripping away great swathes of wavering \n", "shadow, dark essence pouring out in oily ribbons that evaporate into\n", "nothing, its final wail thins to nothing as the last wisps fray apart.\n"},
        {" into the very center of its essence, scattering the last fragile knot of its \n", "malevolent essence, a final rush of freezing black mist bursting outward in all\n", "directions, nothing remains of it but utter silence and a lingering chill.\n"},
    }},
    {{
        {" through its elongated form the blow carves a ragged gash through shifting shadow, \n", "dark wisps curling away like smoke and trailing thin threads of cold\n", "essence, it hisses softly and recoils with a ripple of its flickering form.\n"},
        {" across its indistinct head the impact splits its murky outline like torn \n", "cloth, inky blackness seeping out in slow, coiling tendrils, a hollow\n", "keening moan rises as the creature shudders and draws back into itself.\n"},
        {" deep into its torso, tearing a wide rent through swirling motes of \n", "darkness, the wound pulsing with cold void and thin streamers of\n", "shadow, it writhes and convulses as the blow gnaws at its core.\n"},
        {" straight through its core, shredding layers of flickering essence, a \n", "burst of frigid black vapor spilling out with an oppressive chill, the\n", "entity twists and spasms, its ragged form coming apart at the edges.\n"},
        {" across the last remnants of its upper form, ripping away great swathes of \n", "wavering shadow, dark essence pouring out in oily ribbons that evaporate into\n", "nothing, its final wail thins to nothing as the last wisps fray apart.\n"},
        {" into the heart of its fading malice, scattering the last fragile knot of its \n", "malevolent essence, a final rush of freezing black mist bursting outward in all\n", "directions, nothing remains of it but utter silence and a lingering chill.\n"},
    }},
    {{
        {" across its flowing flank the weapon cuts a ragged gash through shifting shadow, \n", "dark wisps curling away like smoke and trailing thin threads of cold essence,\n", "it hisses softly and recoils with a ripple of its flickering form.\n"},
        {" on its shifting visage the blow splits its murky outline like torn cloth, \n", "inky blackness seeping out in slow, coiling tendrils, a hollow keening\n", "moan rises as the creature shudders and draws back into itself.\n"},
        {" into its drifting center, tearing a wide rent through swirling motes \n", "of darkness, the wound pulsing with cold void and thin streamers\n", "of shadow, it writhes and convulses as the blow gnaws at its core.\n"},
        {" straight through its core, shredding layers of flickering essence, a \n", "burst of frigid black vapor spilling out with an oppressive chill, the\n", "entity twists and spasms, its ragged form coming apart at the edges.\n"},
        {" across the fading remnants of its head, ripping away great swathes of wavering \n", "shadow, dark essence pouring out in oily ribbons that evaporate into\n", "nothing, its final wail thins to nothing as the last wisps fray apart.\n"},
        {" into the very center of its dark will, scattering the last fragile knot of its \n", "malevolent essence, a final rush of freezing black mist bursting outward in all\n", "directions, nothing remains of it but utter silence and a lingering chill.\n"},
    }},
    {{
        {" through its wavering limb the strike slices a ragged gash through shifting shadow, \n", "dark wisps curling away like smoke and trailing thin threads of cold\n", "essence, it hisses softly and recoils with a ripple of its flickering form.\n"},
        {" across its indistinct crown the strike splits its murky outline like torn \n", "cloth, inky blackness seeping out in slow, coiling tendrils, a hollow\n", "keening moan rises as the creature shudders and draws back into itself.\n"},
        {" deep into its torso, tearing a wide rent through swirling motes of \n", "darkness, the wound pulsing with cold void and thin streamers of\n", "shadow, it writhes and convulses as the blow gnaws at its core.\n"},
        {" straight through its drifting center, shredding layers of flickering essence, \n", "a burst of frigid black vapor spilling out with an oppressive chill,\n", "the entity twists and spasms, its ragged form coming apart at the edges.\n"},
        {" across the last remnants of its upper form, ripping away great swathes of \n", "wavering shadow, dark essence pouring out in oily ribbons that evaporate into\n", "nothing, its final wail thins to nothing as the last wisps fray apart.\n"},
        {" into the heart of its fading malice, scattering the last fragile knot of its \n", "malevolent essence, a final rush of freezing black mist bursting outward in all\n", "directions, nothing remains of it but utter silence and a lingering chill.\n"},
    }},
    {{
        {" across its flowing flank the weapon carves a ragged gash through shifting shadow, \n", "dark wisps curling away like smoke and trailing thin threads of cold essence,\n", "it hisses softly and recoils with a ripple of its flickering form.\n"},
        {" on its shifting visage the blow splits its murky outline like torn cloth, \n", "inky blackness seeping out in slow, coiling tendrils, a hollow keening\n", "moan rises as the creature shudders and draws back into itself.\n"},
        {" into its drifting center, tearing a wide rent through swirling motes \n", "of darkness, the wound pulsing with cold void and thin streamers\n", "of shadow, it writhes and convulses as the blow gnaws at its core.\n"},
        {" straight through its core, shredding layers of flickering essence, a \n", "burst of frigid black vapor spilling out with an oppressive chill, the\n", "entity twists and spasms, its ragged form coming apart at the edges.\n"},
        {" across the fading remnants of its head, ripping away great swathes of wavering \n", "shadow, dark essence pouring out in oily ribbons that evaporate into\n", "nothing, its final wail thins to nothing as the last wisps fray apart.\n"},
        {" into the very center of its dark will, scattering the last fragile knot of its \n", "malevolent essence, a final rush of freezing black mist bursting outward in all\n", "directions, nothing remains of it but utter silence and a lingering chill.\n"},
    }},
}};

}  // namespace

// Binds the fire texts to their selection data. extern is needed because constexpr at namespace
// scope would otherwise give internal linkage; the array it takes stays in the unnamed namespace.
// The record is the one for the undead family as a whole, so among the values listed before the
// cells only the label says that this table is for the insubstantial kind. The label is spelled
// exactly like the function further down that narrates the table, so rename the two together if
// that match is to hold.
extern constexpr NarrationTable insubstantial_undead_fire{"insubstantial_undead_fire_attack", Attack::fire, record_of(CreatureFamily::undead),
                                  VariantStore::hit_variant_roll, insubstantial_undead_fire_cells};
// Tests the fire table during compilation; a false result from catalogued ends the build. It can
// only work because every part of the table, including the result of record_of, is a constant
// expression. A table whose initialiser needed a run-time value would already fail at its own
// constexpr definition, before this line is reached.
static_assert(catalogued(insubstantial_undead_fire));
// Differs from the fire table in three places that must change together: the label, the Attack
// value and the array. All the arrays have the same kind of content, and this one even has the
// same row count as the fire array, so giving the fire cells here would still compile as an
// initialiser and only show as flames in a wind attack. The names are the guide:
// insubstantial_undead_wind goes with Attack::wind and insubstantial_undead_wind_cells.
extern constexpr NarrationTable insubstantial_undead_wind{"insubstantial_undead_wind_attack", Attack::wind, record_of(CreatureFamily::undead),
                                  VariantStore::hit_variant_roll, insubstantial_undead_wind_cells};
// Tests the wind table on its own. Each table has its own assertion directly after its definition,
// so the line the compiler reports tells which table failed. Keep the pair together when moving a
// table.
static_assert(catalogued(insubstantial_undead_wind));
// Uses VariantStore::hit_variant_roll, as the other six tables here do, whereas the humanoid wind
// table uses hit_message_variant. The store is part of the table, so the choice is made by data
// and the entry function needs no special case. When copying a table from the humanoid narration
// as a starting point, this field has to be looked at as well as the label and the texts.
extern constexpr NarrationTable insubstantial_undead_holy{"insubstantial_undead_holy_attack", Attack::holy, record_of(CreatureFamily::undead),
                                  VariantStore::hit_variant_roll, insubstantial_undead_holy_cells};
// Covers the holy table. The condition is the bare result of catalogued and carries no message, so
// on failure the compiler can point to this line and the table's name, and the reason has to be
// found by comparing the table's fields with what catalogued requires.
static_assert(catalogued(insubstantial_undead_holy));
// Attack::shadow names the kind of attack, not the creature: the target is set by the undead
// record, the same one used for the six other tables. The word therefore occurs in two roles in
// this file, since the texts also describe the struck body as shadow, and a search for it returns
// far more than this table.
extern constexpr NarrationTable insubstantial_undead_shadow{"insubstantial_undead_shadow_attack", Attack::shadow, record_of(CreatureFamily::undead),
                                  VariantStore::hit_variant_roll, insubstantial_undead_shadow_cells};
// Tests the shadow table. Like the other assertions it produces no code and costs nothing at run
// time, so there is no gain in leaving it out of a release build, and removing it would only drop
// the compile-time test for this table.
static_assert(catalogued(insubstantial_undead_shadow));
// Arrows and quarrels have separate Attack values and separate tables although most of their
// wording agrees. That is what lets the narration name the right missile: this table says "arrow"
// and "shaft", the next one "quarrel" and "bolt". Pointing both tables at one array would save
// text but lose that distinction.
extern constexpr NarrationTable insubstantial_undead_arrow{"insubstantial_undead_arrow_attack", Attack::arrow, record_of(CreatureFamily::undead),
                                  VariantStore::hit_variant_roll, insubstantial_undead_arrow_cells};
// Tests the arrow table. It reads the value of insubstantial_undead_arrow, so it must follow the
// full definition; a plain extern declaration of the table would not give the compiler a value to
// evaluate.
static_assert(catalogued(insubstantial_undead_arrow));
// The initialiser matches the arrow table except for the label, Attack::quarrel and the cells.
// Since the two arrays have equal shape and nearly equal wording, a mix-up between them is easy to
// overlook when reading the output: the telling words are "the quarrel" in the first line and
// "bolt" in the last line of the third cell.
extern constexpr NarrationTable insubstantial_undead_quarrel{"insubstantial_undead_quarrel_attack", Attack::quarrel, record_of(CreatureFamily::undead),
                                  VariantStore::hit_variant_roll, insubstantial_undead_quarrel_cells};
// Tests the quarrel table separately from the arrow table, so an entry that is right for one
// missile and wrong for the other is still reported against the proper definition.
static_assert(catalogued(insubstantial_undead_quarrel));
// The label here ends in fight_attack_mode1, while the object, the cells and the Attack value all
// say melee. The label agrees with the entry function's name, as in the other six tables, so a
// search that starts from the label leads to the function and from there to this object. This
// table also takes the nine-row array, through the same form of initialiser that accepts seven
// rows elsewhere, so code that picks a row has to go by the table's own row count and not by a
// fixed seven.
extern constexpr NarrationTable insubstantial_undead_melee{"insubstantial_undead_fight_attack_mode1", Attack::melee, record_of(CreatureFamily::undead),
                                  VariantStore::hit_variant_roll, insubstantial_undead_melee_cells};
// Tests the melee table, the last of the seven. A new table added to this file needs its own
// assertion in the same place, because each one names a single table and none of them covers a
// table defined later.
static_assert(catalogued(insubstantial_undead_melee));

// Entry point for a fire hit. It takes no arguments and returns nothing; the table is all that
// narrate receives from here, so the attacker, the target, the variant and the severity are not
// decided or checked in this function. Whatever narrate relies on besides the table must already
// be in place when this is called.
void insubstantial_undead_fire_attack() { narrate(insubstantial_undead_fire); }
// Entry point for a wind hit. The table is a compile-time constant, so there is nothing to set up
// or release around the call, and calling it repeatedly passes the same unchanged table each time.
void insubstantial_undead_wind_attack() { narrate(insubstantial_undead_wind); }
// Entry point for a holy hit. Wording is changed in insubstantial_undead_holy_cells and selection
// data in the table; this function only has to change if the attack should use another table or
// another way of narrating.
void insubstantial_undead_holy_attack() { narrate(insubstantial_undead_holy); }
// Entry point for a hit by a shadow attack. The shadow in the name is the attacking force; the
// creature struck is the insubstantial undead, as in the other six functions.
void insubstantial_undead_shadow_attack() { narrate(insubstantial_undead_shadow); }
// Entry point for an arrow hit. The caller makes the choice between arrow and quarrel by calling
// this function or the next one; there is no test of the missile here, so a wrong call would name
// the wrong missile in the text.
void insubstantial_undead_arrow_attack() { narrate(insubstantial_undead_arrow); }
// Entry point for a quarrel hit. It is kept apart from the arrow function because the table passed
// to narrate is the only thing that separates the two.
void insubstantial_undead_quarrel_attack() { narrate(insubstantial_undead_quarrel); }
// Entry point for a melee hit, and the one function here whose name does not contain the name of
// its table: it narrates insubstantial_undead_melee. The function name matches that table's label
// instead, so renaming it to fit the object would break the agreement with the label.
void insubstantial_undead_fight_attack_mode1() { narrate(insubstantial_undead_melee); }
