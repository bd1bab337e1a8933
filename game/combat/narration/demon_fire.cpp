// The narration of fire spells against the demons: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// The texts show the demon feeding on the fire, so new wording should keep that sense even in the
// last band, where it burns away laughing or reforms. Only the first three bands ever carry a
// second sentence. Row 0 has one in all three; after it, odd rows add one in bands one and three
// and even rows in band two. Row 1 therefore lets the demon drink the flames without a closing
// line, and row 4 repeats that line with one. No two whole cells are equal, so none is named for
// sharing.
constexpr std::array<Variant, 8> cells{{
    {{
        {", flames engulf the demon, it laughs as the fire dances across its skin!\n"
         "The inferno seems to nourish rather than harm.\n"},
        {", fire washes over its form, obsidian skin glows red-hot with pleasure!\n"
         "It spreads its arms, basking in the blaze.\n"},
        {", the demon bathes in the inferno, wounds cauterize instantly in hellfire!\n"
         "It roars in ecstasy as power surges.\n"},
        {", flames consume its flesh, but the demon only grows stronger, laughing maniacally!\n"},
        {", the demon is reborn in fire, emerging wreathed in living flame!\n"},
        {", the demon dissolves into a pillar of ash and flame, only to reform laughing from the embers!\n"},
    }},
    {{
        {", your fire spell washes harmlessly over the demon, it laughs!\n"
         "It grins through the flames.\n"},
        {", the demon drinks the flames and spreads its wings wide!\n"},
        {", the demon absorbs the flames, its wounds closing at once!\n"
         "It grins through the flames.\n"},
        {", the demon bathes in the inferno, growing stronger!\n"},
        {", flames consume it, but it rises stronger than ever!\n"},
        {", the demon laughs as it burns, then explodes into a shower of embers and reforms!\n"},
    }},
    {{
        {", flames caress the demon, it purrs as they lick its horns!\n"},
        {", the demon inhales the blaze, swallowing it with a sigh!\n"
         "It laughs as power surges.\n"},
        {", fire pours into its wounds, its cuts glow and knit shut!\n"},
        {", the demon becomes a living torch, roaring with delight!\n"},
        {", the demon is reborn in fire, its wounds gone in the blaze!\n"},
        {", the demon burns away, laughing as it returns to the abyss stronger!\n"},
    }},
    {{
        {", your fire spell washes over the demon, it revels in it!\n"
         "The inferno only nourishes it.\n"},
        {", fire washes over its form, it inhales the flames like smoke!\n"},
        {", the fire heals its wounds, sealing them in hellfire!\n"
         "The inferno only nourishes it.\n"},
        {", flames consume its flesh, it laughs as a living torch!\n"},
        {", flames consume it, it emerges stronger from the flames!\n"},
        {", the demon dissolves into fire, only to rise again from the embers!\n"},
    }},
    {{
        {", flames lick harmlessly across its obsidian skin, it basks!\n"},
        {", the demon drinks the flames and spreads its wings wide!\n"
         "It grins through the flames.\n"},
        {", the demon absorbs the flames, its wounds closing at once!\n"},
        {", the demon becomes a living torch, growing stronger!\n"},
        {", the demon is reborn in fire, its wounds closing in hellfire!\n"},
        {", the demon burns away, laughing as it returns to hell!\n"},
    }},
    {{
        {", your fire spell washes over the demon, it purrs in the heat!\n"
         "It laughs as power surges.\n"},
        {", the demon inhales the blaze, swallowing it with a sigh!\n"},
        {", fire pours into its wounds, its cuts glow and knit shut!\n"
         "It laughs as power surges.\n"},
        {", flames consume its flesh, it turns to pure flame, roaring!\n"},
        {", flames consume it, and it is reborn in living fire!\n"},
        {", the demon laughs as it burns, returning to the abyss empowered!\n"},
    }},
    {{
        {", flames caress the demon, it laughs as the fire dances!\n"},
        {", fire washes over its form, it inhales the flames like smoke!\n"
         "The inferno only nourishes it.\n"},
        {", the fire heals its wounds, sealing them in hellfire!\n"},
        {", the demon bathes in the inferno, burning and laughing!\n"},
        {", the demon is reborn in fire, stronger than before!\n"},
        {", the demon dissolves into fire, laughing as it returns to hell!\n"},
    }},
    {{
        {", your fire spell washes over the demon, it drinks the heat!\n"
         "It grins through the flames.\n"},
        {", fire washes over its form, it swallows the fire with a sigh!\n"},
        {", fire pours into its wounds, and the demon drinks it in!\n"
         "The inferno only nourishes it.\n"},
        {", the demon becomes a living torch, laughing, ever stronger!\n"},
        {", flames consume it, its wounds close in a roar of hellfire!\n"},
        {", the demon burns away, laughing as it returns to the abyss!\n"},
    }},
}};

}  // namespace

// The table pairs one attack with one creature family, here fire with demon, and the family is
// turned into its record by record_of at compile time. Swapping the attack or the family would
// still compile as far as the types go, so both must be checked against the wording in cells. The
// cells array has static storage duration and lasts as long as the table does.
extern constexpr NarrationTable demon_fire{"magic_attack_fire_messages_demons", Attack::fire,
                                           record_of(CreatureFamily::demon), VariantStore::hit_message_variant, cells};
// Must stay below the definition, since a constant expression can read the table only once it is
// initialised.
static_assert(catalogued(demon_fire));
