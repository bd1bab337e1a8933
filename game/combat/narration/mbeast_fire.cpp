// The narration of fire spells against the monstrous beasts: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Holds the fire texts as eight variants of six cells, all 48 written in place with no named or
// shared cells, so an edit here changes exactly one slot. Within a variant the cells run from the
// first band to the sixth, where the beast is consumed. The grid passes into mbeast_fire, the only
// name here that other source files can link to, and the assertion after it tests that table
// during compilation. The first four bands have two lines in every variant. The fifth has two only
// in the first and fourth variants, and the sixth only in the first.
constexpr std::array<Variant, 8> cells{{
    {{
        {", flames erupt across its hide – thick fur ignites in roaring patches!\n"
         "The beast roars, thrashing as fire spreads rapidly.\n"},
        {", fire sears its flank – scales blister and crack under intense heat!\n"
         "It bellows in fury as flesh chars black.\n"},
        {", a blaze engulfs its back – muscle and sinew sizzle like meat on a spit!\n"
         "The beast howls, rearing in burning agony.\n"},
        {", flames consume its limbs – fur and flesh melt away in dripping gobbets!\n"
         "It collapses, screeching as fire eats deeper.\n"},
        {", the inferno ravages its face – eyes boil and burst in searing sockets!\n"
         "It thrashes blindly, roaring in torment.\n"},
        {", the magical beast is consumed entirely – reduced to a charred, smoking carcass!\n"
         "Ash and embers drift from its broken form.\n"},
    }},
    {{
        {", a jet of flame scorches its chest – scales blister in heat!\n"
         "It snarls, shaking off embers.\n"},
        {", fire sears its wings/tail – membrane burns through in smoking holes!\n"
         "It shrieks as flight becomes impossible.\n"},
        {", a blaze engulfs its back – hide chars black and splits!\n"
         "It roars, smoke pouring from its wounds.\n"},
        {", fire ravages its limbs – claws blacken and crack!\n"
         "It collapses, screeching as fire eats deeper.\n"},
        {", the blaze devours its face – the skull blackens in the blaze!\n"},
        {", the beast is reduced to cinders – smoke pours from its jaws!\n"},
    }},
    {{
        {", flames lick across its snout – its mane crackles alight!\n"
         "The beast roars, thrashing in the flames.\n"},
        {", fire sears its mane – fur burns away in acrid smoke!\n"
         "It shrieks in pain.\n"},
        {", flames roast its chest – scales pop and blacken!\n"
         "The beast howls, rearing in agony.\n"},
        {", flames devour its wings – membrane crumbles to ash!\n"
         "It writhes in the blaze.\n"},
        {", flames devour its skull – horns glow and crack in the heat!\n"},
        {", the magical beast is consumed – only blackened bones remain!\n"},
    }},
    {{
        {", a blaze singes its hide – fur smoulders and curls away!\n"
         "It snarls, shaking off embers.\n"},
        {", a fireball explodes across its wings/tail – scales crack!\n"
         "It bellows in fury as flesh chars black.\n"},
        {", flames engulf its underbelly – muscle sizzles and spits!\n"
         "It roars, smoke pouring from its wounds.\n"},
        {", fire consumes its paws/claws – flesh drips away in gobbets!\n"
         "It collapses, screeching as fire eats deeper.\n"},
        {", a surge explodes its skull – brain matter flash-boils!\n"
         "It dies twitching.\n"},
        {", the creature burns from within – leaving a smoking carcass!\n"},
    }},
    {{
        {", flames scorch its paws/claws – pads blister and crack!\n"
         "It snarls, limping from the heat.\n"},
        {", fire sears its flank – hide burns through in smoking holes!\n"
         "It shrieks in pain.\n"},
        {", fire engulfs its back – hide chars black and splits!\n"
         "The beast howls, rearing in agony.\n"},
        {", flames consume its limbs – claws blacken and crack!\n"
         "It writhes in the blaze.\n"},
        {", fire consumes its face – the skull blackens in the blaze!\n"},
        {", the magical beast is consumed by the blaze – smoke pours out!\n"},
    }},
    {{
        {", a burst of flame singes its horns/scales – they glow red-hot!\n"
         "The beast bellows in rage.\n"},
        {", a fireball explodes across its snout – fur burns away!\n"
         "It bellows in fury as flesh chars black.\n"},
        {", a blaze engulfs its chest – scales pop and blacken!\n"
         "It roars, smoke pouring from its wounds.\n"},
        {", fire ravages its wings – membrane crumbles to ash!\n"
         "It collapses, screeching as fire eats deeper.\n"},
        {", the inferno consumes its skull – horns glow and crack!\n"},
        {", the beast is incinerated – only blackened bones remain!\n"},
    }},
    {{
        {", flames lick its hide – fur smoulders and curls away!\n"
         "The beast roars, thrashing in the flames.\n"},
        {", fire sears its mane – scales blister and crack under the heat!\n"
         "It shrieks in pain.\n"},
        {", flames roast its underbelly – it sizzles like meat on a spit!\n"
         "The beast howls, rearing in agony.\n"},
        {", flames devour its paws/claws – flesh melts away in gobbets!\n"
         "It writhes in the blaze.\n"},
        {", the blaze devours its eyes – they boil in searing sockets!\n"},
        {", the magical beast is consumed in a pyre – embers drift away!\n"},
    }},
    {{
        {", a blaze singes its fur – scales blister in the heat!\n"
         "It snarls, shaking off embers.\n"},
        {", a fireball explodes across its wings/tail – membrane smokes!\n"
         "It bellows in fury as flesh chars black.\n"},
        {", flames engulf its back – hide chars black and splits!\n"
         "It roars, smoke pouring from its wounds.\n"},
        {", fire consumes its limbs – claws blacken and crack!\n"
         "It collapses, screeching as fire eats deeper.\n"},
        {", flames devour its face – the skull blackens in the blaze!\n"},
        {", the beast is reduced to cinders – a charred, smoking carcass!\n"},
    }},
}};

}  // namespace

// The attack value and the grid are paired by hand here. The narration files each call their array
// cells, which causes no clash because each lives in an unnamed namespace, but it also means the
// compiler cannot tell if Attack::fire is given texts meant for another attack. The fire texts
// begin with a comma and a space, where the arrow and blaster texts begin with a space alone, so
// they attach to the preceding words as a new clause. A text moved here from one of those tables
// needs its opening changed to match.
extern constexpr NarrationTable mbeast_fire{"magic_attack_fire_messages_mbeasts", Attack::fire,
                                            record_of(CreatureFamily::mbeast), VariantStore::hit_message_variant,
                                            cells};
// Gives no message string, which C++17 and later allow, so a failed build reports the asserted
// expression and the table name in it shows which narration was rejected. The call is evaluated
// entirely by the compiler, so catalogued has to be usable in constant expressions, and so does
// whatever it reads from the table. Keep the assertion beside its table: each narration file tests
// its own, so a rejected table stops the compilation of the file that defines it.
static_assert(catalogued(mbeast_fire));
