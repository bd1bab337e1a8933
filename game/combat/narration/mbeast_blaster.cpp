// The narration of blaster shots against the monstrous beasts: 9 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the blaster texts as nine variants of six cells, with three cells named up front
// because several variants repeat them. Those constants feed the cells grid, the grid feeds
// mbeast_blaster, and the closing assertion tests the result at compile time, so the definitions
// must stay in that order. The names count variants from zero and bands from one: this cell first
// appears in the fourth variant, sixth slot. It also closes the sixth and eighth variants, so one
// edit here changes three of the nine endings.
constexpr Cell variant_3_band_6{
    " dead-center – the beast detonates in a plasma fireball!\n"
    "Scales and flesh scatter in burning chunks.\n"};

// Fills the fifth slot of the variants at index 4 and 6. The second variant has the same first
// line in that slot but closes with "It dies roaring.", so it keeps its own cell and does not
// follow an edit made here.
constexpr Cell variant_4_band_5{
    " through the skull – the blast vaporizes half its head!\n"
    "It dies instantly.\n"};

// Always paired with variant_4_band_5: the variants at index 4 and 6 take both, so those two
// differ only in their first four bands. The ending of the second variant is close in wording but
// strikes dead-center instead of the heart, and is therefore written out separately.
constexpr Cell variant_4_band_6{
    " in the heart – the beast erupts in molten plasma!\n"
    "Only smoking slag remains.\n"};

// Seven of the 54 slots are filled from the three named cells and 47 are written in place, which
// gives 50 different texts. The repeats fall only in the last two bands: the fifth has eight
// different texts and the sixth has six. The final variant looks as if it could reuse
// variant_3_band_6, since the first lines match, but its second line leaves slag instead of
// burning chunks. Each text holds an en dash, which takes three bytes in UTF-8, so its byte length
// is greater than the number of characters shown.
constexpr std::array<Variant, 9> cells{{
    {{
        {" in the flank – plasma punches through hide in a burst of superheated vapor!\n"
         "Scales explode outward, blood flash-boils and steams.\n"
         "The beast roars in fury, thrashing as molten flesh drips from the smoking crater.\n"},
        {" on the shoulder – the blast vaporizes a fist-sized chunk of muscle and bone!\n"
         "Flesh blackens instantly, fat ignites in blue-white fire.\n"
         "It rears back, bellowing as the wound glows like a furnace.\n"},
        {" across the chest – plasma carves a molten canyon through scales and ribs!\n"
         "Blood erupts in a pressurized spray, instantly cauterized.\n"
         "It staggers, coughing glowing embers from ruptured lungs.\n"},
        {" in the gut – the blast punches a smoking hole straight through!\n"
         "Organs flash-cook and burst outward in steaming gore.\n"
         "It collapses, trying to hold its spilling entrails with charred claws.\n"},
        {" across the face – half its muzzle vaporizes in a blinding flash!\n"
         "One eye melts into a glowing socket, the other stares in primal rage.\n"
         "It dies roaring, skull smoking like a volcano.\n"},
        {" dead-center – the beast detonates in a massive plasma fireball!\n"
         "Scales and flesh scatter in burning chunks as it collapses into molten slag.\n"},
    }},
    {{
        {" in the foreleg – the blast scorches fur and scales black!\n"
         "Blood flash-boils and steams.\n"
         "It bellows, thrashing.\n"},
        {" across the neck – plasma vaporizes a chunk of muscle!\n"
         "Molten scales drip to the ground.\n"
         "It rears back, bellowing.\n"},
        {" in the ribs – the blast bores a glowing hole through hide!\n"
         "Blood erupts, instantly cauterized.\n"
         "It shrieks.\n"},
        {" in the gut – plasma flash-cooks its innards!\n"
         "Charred entrails spill to the ground.\n"},
        {" through the skull – the blast vaporizes half its head!\n"
         "It dies roaring.\n"},
        {" dead-center – the beast erupts in molten plasma!\n"
         "Only smoking slag remains.\n"},
    }},
    {{
        {" across the wings – plasma burns a smoking groove in its hide!\n"
         "Fur smoulders around the wound.\n"},
        {" in the side – the blast chars hide and flesh to the bone!\n"
         "Flesh blackens and fat ignites.\n"},
        {" across the back – plasma melts scales and flesh together!\n"
         "It coughs glowing embers.\n"},
        {" deep into the chest – the blast tears a molten crater in it!\n"
         "Organs burst outward in steaming gore.\n"},
        {" across the face – plasma bursts its skull in a blinding flash!\n"
         "It dies, skull smoking.\n"},
        {" dead-center – the creature explodes in a burst of plasma!\n"
         "Burning chunks rain across the ground.\n"},
    }},
    {{
        {" on the snout – plasma sears through hide in a hiss of steam!\n"
         "Blood flash-boils and steams.\n"},
        {" across the shoulder – the blast melts scales into slag!\n"
         "Molten scales drip to the ground.\n"},
        {" in the chest – plasma carves a molten trench through ribs!\n"
         "Blood erupts, instantly cauterized.\n"},
        {" through the gut – the blast punches a smoking hole through!\n"
         "Charred entrails spill to the ground.\n"},
        {" through the eye – plasma boils its brain in the skull!\n"
         "It collapses dead.\n"},
        variant_3_band_6,
    }},
    {{
        {" in the paw – the blast scorches fur and scales black!\n"
         "Fur smoulders around the wound.\n"},
        {" across the flank – plasma vaporizes a chunk of muscle!\n"
         "Flesh blackens and fat ignites.\n"},
        {" in the ribs – the blast bores a glowing hole through hide!\n"
         "It coughs glowing embers.\n"},
        {" deep into the belly – plasma flash-cooks its innards!\n"
         "Organs burst outward in steaming gore.\n"},
        variant_4_band_5,
        variant_4_band_6,
    }},
    {{
        {" across the tail – plasma burns a smoking groove in its hide!\n"
         "It roars.\n"},
        {" in the neck – the blast chars hide and flesh to the bone!\n"
         "It rears back, bellowing.\n"},
        {" across the chest – plasma melts scales and flesh together!\n"
         "It shrieks.\n"},
        {" through the gut – the blast tears a molten crater in its body!\n"
         "It collapses, howling.\n"},
        {" across the face – plasma bursts its skull in a blinding flash!\n"
         "It dies roaring.\n"},
        variant_3_band_6,
    }},
    {{
        {" in the wing – plasma sears through hide in a hiss of steam!\n"
         "The beast roars in fury.\n"},
        {" across the back – the blast melts scales into bubbling slag!\n"
         "It howls in rage.\n"},
        {" in the side – plasma carves a molten trench through ribs!\n"
         "It staggers, roaring.\n"},
        {" deep into the gut – the blast punches a smoking hole in it!\n"
         "It drags itself forward.\n"},
        variant_4_band_5,
        variant_4_band_6,
    }},
    {{
        {" on the paw – the blast scorches fur and scales black!\n"
         "It bellows, thrashing.\n"},
        {" across the haunches – plasma vaporizes a chunk of muscle!\n"
         "It rears back, bellowing.\n"},
        {" in the chest – the blast bores a glowing hole through bone!\n"
         "It shrieks.\n"},
        {" through the belly – plasma flash-cooks its innards!\n"
         "It collapses, howling.\n"},
        {" through the eye – the blast vaporizes half its head!\n"
         "It collapses dead.\n"},
        variant_3_band_6,
    }},
    {{
        {" across the chest – plasma carves a molten canyon!\n"
         "It roars.\n"},
        {" in the side – the blast chars hide and flesh to the bone!\n"
         "It howls in rage.\n"},
        {" across the ribs – plasma melts scales and flesh together!\n"
         "It staggers, roaring.\n"},
        {" in the gut – the blast tears a molten crater in its body!\n"
         "It drags itself forward.\n"},
        {" through the skull – plasma bursts it in a blinding flash!\n"
         "It dies instantly.\n"},
        {" dead-center – the beast detonates in a plasma fireball!\n"
         "Only smoking slag remains.\n"},
    }},
}};

}  // namespace

// Names hit_variant_roll as its variant store, while the arrow, fire and holy tables name
// hit_message_variant. Both are values of VariantStore, so copying this definition from one of
// those tables would compile and quietly select the other store. The string key follows a pattern
// of its own as well and is not derived from the variable name, so renaming the variable leaves
// the key as it was.
extern constexpr NarrationTable mbeast_blaster{"mbeast_2_blaster_attack", Attack::blaster,
                                               record_of(CreatureFamily::mbeast), VariantStore::hit_variant_roll,
                                               cells};
// Tests the blaster table as a whole after its key, attack, record, store and cells have been put
// together, so the result covers the combination and not the texts alone. Since the argument must
// be a constant expression, a change that makes part of the initialiser depend on run-time data
// fails to compile before catalogued can give an answer.
static_assert(catalogued(mbeast_blaster));
