// The kind rows of the monstrous beasts: the flyers, the throwing giants, the roar, stare and summon, four lines a kind.
#include <array>

#include "combat/kind_hooks.h"
#include "combat/kind_tables.h"

namespace {

using S = SlotShape;
using L = std::array<std::string_view, 4>;

// The kind's name is written into the sentences, not filled in from the row, so renaming a kind
// means editing its lines as well as its row.
constexpr L slime{
    "The slime surges forward and engulfs your leg, burning with corrosive acid as it tries to dissolve your flesh.",
    "Pseudopods lash out as the slime slams into you, attempting to smother and digest you alive.",
    "The slime quivers and launches a pseudopod spike, piercing toward your torso with acidic intent.",
    "Bubbling violently, the slime flows over your feet and climbs, seeking to consume you whole."};
// One of these lines calls the creature only "It", so the text can't be searched for the kind's
// name to find which set a line belongs to.
constexpr L greater_slime{
    "The greater slime divides and reforms, launching massive acidic tendrils that whip toward your body.",
    "It surges like a wave, crashing down to engulf and dissolve everything in its path.",
    "Corrosive bubbles burst as the greater slime sprays burning acid across your armour.",
    "The greater slime pulses and slams forward, trying to swallow you in its massive, dissolving mass."};
// These cover only the ordinary attack. The minotaur's special behaviour sits in its own step
// function, which the row names right after the shape.
constexpr L minotaur{"The minotaur lowers its horns and charges with thunderous force.",
                     "Swinging a massive axe, the minotaur cleaves down with bone-shattering power.",
                     "Roaring in fury, the minotaur headbutts before goring with sharp horns.",
                     "The minotaur swings its weapon at you with crushing strength."};
// The flying shape has no lines of its own: swoops and dives belong in the melee slot, and the
// ranged slot must stay empty because only ranged kinds may fill it.
constexpr L harpy{"The harpy dives with screeching fury, talons raking as it claws at your face and shoulders.",
                  "Wings beating hard, the harpy slashes with razor talons while biting with a hooked beak.",
                  "The harpy swoops low and grabs, trying to lift and drop you from height.",
                  "A piercing cry precedes the harpy's vicious peck and claw assault."};
// The lines write Medusa with a capital as a proper name, while the row's kind is in lower case.
// Kind names are compared letter for letter by the name tests, so the capital must not spread to
// the row.
constexpr L medusa{"Snakes hissing wildly, Medusa lashes with a poisoned dagger while her gaze seeks to petrify.",
                   "The serpents strike as Medusa whips her hair, fangs aiming for your veins.",
                   "Medusa coils a snake around your arm and bites with venomous precision.",
                   "Her eyes lock on yours as Medusa thrusts a stone-tipped spear."};
// This is the second flyer. Unlike the minotaur, medusa and werewolf, both flyers leave the own
// steps slot empty, so the shape alone sets them apart from a plain melee kind.
constexpr L gargoyle{"The gargoyle dives from above, stone claws raking as it slams into you.",
                     "Wings beating stone dust, the gargoyle slashes with razor wing edges.",
                     "The gargoyle grabs and crushes with unyielding stone grip.",
                     "A grinding roar as the gargoyle headbutts with rock-hard skull."};
// The frenzy described here has no effect by itself; what the werewolf does beyond a blow is left
// to its own step function.
constexpr L werewolf{"The werewolf pounces with savage fury, claws and fangs tearing in a frenzy.",
                     "Howling madly, the werewolf slashes repeatedly, aiming to rip you apart.",
                     "The werewolf bites deep into your shoulder while raking with claws.",
                     "On all fours, the werewolf charges and mauls with unrelenting rage."};
constexpr L sentient_tree{"Branches whip forward as the sentient tree lashes with thorny vines.",
                          "Roots erupt and entangle your legs while the trunk slams down.",
                          "The sentient tree swings massive limbs like clubs.",
                          "Bark creaking, the tree grabs and crushes with wooden grip."};
// This is the close-range half of a ranged kind. The giant needs both this set and the throws
// below, since the table test wants melee lines from every kind.
constexpr L hill_giant{"The hill giant swings a tree-trunk club with earth-shaking force.",
                       "It grabs a boulder and smashes down overhead.",
                       "The hill giant stomps, then punches with massive fists.",
                       "Roaring, the hill giant charges and tackles with crushing weight."};
// The row lists this set second, after the melee lines. The two have the same type, so the
// compiler would accept them the wrong way round.
constexpr L hill_giant_throws{"The hill giant rips a massive boulder from the ground and hurls it.",
                              "With a guttural roar, the hill giant lobs a huge rock right at you.",
                              "The hill giant scoops up a chunk of hillside and flings it forward.",
                              "Grunting, the hill giant heaves an enormous stone with both hands."};
// The first line speaks of hurling a rock, yet it belongs to the melee set: the slot decides when
// a line can be used, not its wording.
constexpr L mountain_giant{"The mountain giant hurls a massive rock before swinging its colossal club.",
                           "It causes an avalanche of fists, pounding relentlessly.",
                           "The giant grabs and squeezes with mountain-crushing strength.",
                           "A roar shakes snow from peaks as the mountain giant stomps and slams."};
// Only the two giants fill the ranged slot in this family, matching the two "r" letters that end
// its shape string in the table test.
constexpr L mountain_giant_throws{"The mountain giant tears a gigantic slab of rock from the cliff and hurls it.",
                                  "With earth-shaking force, the mountain giant launches a massive boulder.",
                                  "The mountain giant heaves an enormous chunk of mountain straight at you.",
                                  "Roaring, the mountain giant flings a house-sized rock with terrifying power."};

// Both giants share this hook, which takes no arguments, so any difference between them has to
// come from state the hook reads itself. Their melee penalty slot stays null, unlike that of the
// venom serpent among the animals, which sets both hooks.
constexpr KindHook giant = mbeast_giant_extra_damage;

// clang-format off
constexpr std::array<FightKindRow, 10> rows{{
    {"slime", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, slime, {}, {}, ""},
    {"greater slime", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, greater_slime, {}, {}, ""},
    {"minotaur", S::melee, minotaur_steps, nullptr, nullptr, nullptr, nullptr, minotaur, {}, {}, "", "minotaurs"},
    {"harpy", S::flying, nullptr, nullptr, nullptr, nullptr, nullptr, harpy, {}, {}, ""},
    {"medusa", S::melee, medusa_steps, nullptr, nullptr, nullptr, nullptr, medusa, {}, {}, ""},
    {"gargoyle", S::flying, nullptr, nullptr, nullptr, nullptr, nullptr, gargoyle, {}, {}, ""},
    {"werewolf", S::melee, werewolf_steps, nullptr, nullptr, nullptr, nullptr, werewolf, {}, {}, ""},
    {"sentient tree", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, sentient_tree, {}, {}, ""},
    {"hill giant", S::ranged, nullptr, nullptr, giant, nullptr, nullptr, hill_giant, hill_giant_throws, {}, "", "", "",
     true},
    {"mountain giant", S::ranged, nullptr, nullptr, giant, nullptr, nullptr, mountain_giant, mountain_giant_throws, {},
     "", "", "", true},
}};
// clang-format on

}  // namespace

// The index in this span is the kind number, counted from 0: 2 is the minotaur, 3 and 5 are the
// flyers, 8 and 9 the giants. The table test spells the same order as "mmmfmfmmrr", so a moved or
// inserted row must be changed there too. The array is constant and static, which keeps the span
// valid for the whole run. The minotaur's last field, "minotaurs", is the plural in its attack
// refusal.
std::span<const FightKindRow> mbeast_kind_rows() { return rows; }
