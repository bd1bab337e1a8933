// The kind rows of the animals: turn shapes, own steps, the serpent's and crab's damage hooks and four lines a kind.
#include <array>

#include "combat/kind_hooks.h"
#include "combat/kind_tables.h"

namespace {

using S = SlotShape;
using L = std::array<std::string_view, 4>;

// Each set holds exactly four lines. Neighbouring literals with no comma between them join into
// one sentence, so a lost comma would merge two lines and leave the fourth entry empty without a
// compile error; a fifth line would not compile.
constexpr L angry_boar{
    "The angry boar lowers its razor-sharp tusks and charges furiously, aiming to gore you through the chest with "
    "unstoppable momentum.",
    "Snorting with rage, the angry boar barrels forward, tusks slashing wildly as it tries to rip you open.",
    "Foam flecking its mouth, the angry boar thunders toward you, head down for a devastating impaling strike.",
    "With a deafening squeal, the angry boar rams head-first, tusks gleaming as it seeks to disembowel you."};
// This kind's row has no hooks or own steps, so these lines are the only thing in its row besides
// its name and shape.
constexpr L raging_bear{
    "The raging bear rears up on hind legs and slams down with massive paws, claws extended to tear flesh from bone.",
    "Roaring thunderously, the raging bear swipes with crushing force, aiming to batter you into submission.",
    "The raging bear charges and mauls with both claws, trying to crush you in a deadly embrace.",
    "Fury blazing in its eyes, the raging bear stands tall and pounds down with earth-shaking blows."};
// A stalking kind still uses the melee slot for its lines, even though they describe a drop from
// above. The ranged slot stays empty, as the table test demands of every shape but ranged.
constexpr L drop_bear{
    "From high above, the drop bear plummets silently before slamming into you with bone-crushing claws and teeth.",
    "The drop bear releases its grip on the branch and crashes down, raking viciously as it lands.",
    "With terrifying speed, the drop bear dives from the canopy, jaws wide to bite your neck on impact.",
    "Ambush from the trees! The drop bear falls like a boulder, claws extended to shred you."};
constexpr L wild_tiger{"The wild tiger pounces with explosive power, claws raking and jaws snapping for your throat.",
                       "Silent and deadly, the wild tiger lunges low, aiming to hamstring you before biting deep.",
                       "Stripes blurring, the wild tiger leaps high and slashes down with razor claws.",
                       "A guttural growl precedes the wild tiger's savage maul, teeth and claws tearing relentlessly."};
constexpr L bloodeye_wolf{
    "The bloodeye wolf snaps its jaws and lunges, aiming to tear out your throat with bloodied fangs.",
    "Howling with madness, the bloodeye wolf circles before leaping to bite and claw.",
    "Red eyes glowing, the bloodeye wolf charges and slams you down, jaws clamping hard.",
    "The bloodeye wolf feints before striking, claws raking as it goes for the kill."};
// This is the second stalking kind. Its hiding is handled by its own step function, so the lines
// describe only the strike.
constexpr L ael_crocodile{
    "The ael crocodile surges forward and snaps its massive jaws, trying to drag you into a death roll.",
    "With terrifying speed, the ael crocodile lunges and clamps down, shaking viciously.",
    "The ael crocodile whips its tail before biting, aiming to crush bones in its grip.",
    "Silent in the water, the ael crocodile explodes upward, jaws wide for a crushing bite."};
// These are the serpent's close-range lines. It is a ranged kind, but it needs this set as well as
// the spitting one.
constexpr L venom_serpent{
    "The venom serpent strikes like lightning, fangs dripping as it aims to inject deadly poison.",
    "Coiling tightly, the venom serpent lunges and bites repeatedly, venom burning.",
    "The serpent rears high and whips forward, fangs piercing deep with lethal intent.",
    "Hissing menacingly, the venom serpent lashes out, wrapping and biting in one motion."};
// These go in the ranged slot, right after the bites. Both sets have the same type, so swapping
// them in the row would compile and print bites for shots; only their position tells them apart.
constexpr L serpent_spits{
    "From a safe distance, the venom serpent rears and spits a stream of burning poison toward your face.",
    "Coiling back, the venom serpent launches a glob of deadly venom that arcs through the air.",
    "The serpent hisses and sprays a mist of corrosive poison, aiming to blind and burn.",
    "With precise aim, the venom serpent spits a high-velocity jet of lethal toxin."};
// The crab is a melee kind with an extra damage hook, so that hook is not tied to the ranged
// shape.
constexpr L giant_crab{"The giant crab snaps its massive claw shut, trying to crush you in an iron grip.",
                       "Claws raised high, the giant crab slashes sideways with crushing force.",
                       "The giant crab charges scuttling, pincers clacking as it aims to sever limbs.",
                       "Bubbles foaming, the giant crab clamps down with both claws, squeezing relentlessly."};
constexpr L giant_toad{"The giant toad lashes its sticky tongue, trying to drag you into its gaping maw.",
                       "Inflating massively, the giant toad hops forward and slams down with crushing weight.",
                       "The giant toad bites with wart-covered jaws, aiming to swallow you whole.",
                       "A deep croak precedes the giant toad's lunge, tongue whipping to ensnare."};
// The web in these lines is wording only. Anything beyond a plain attack comes from the kind's own
// step function, named in its row.
constexpr L huge_spider{"The huge spider leaps and bites with venomous fangs, injecting burning poison.",
                        "Legs stabbing like spears, the huge spider pins you before biting deep.",
                        "The huge spider sprays sticky web before lunging to sink fangs.",
                        "Chittering madly, the huge spider pounces, claws and fangs tearing."};

// The serpent and the crab share this one hook. It takes no arguments, so the row passes it
// nothing and it has to find out for itself which kind is acting. In the rows below, a hook's
// meaning comes from its position: own steps stand right after the shape, extra damage two places
// later and the melee penalty after that. Every unused slot before a used one must therefore keep
// its nullptr.
constexpr KindHook extra = manimal_extra_damage;

// clang-format off
constexpr std::array<FightKindRow, 10> rows{{
    {"angry boar", S::melee, angry_boar_steps, nullptr, nullptr, nullptr, nullptr, angry_boar, {}, {}, ""},
    {"raging bear", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, raging_bear, {}, {}, ""},
    {"drop bear", S::stalking, drop_bear_hide_step, nullptr, nullptr, nullptr, nullptr, drop_bear, {}, {}, "",
     "drop bears"},
    {"wild tiger", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, wild_tiger, {}, {}, ""},
    {"bloodeye wolf", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, bloodeye_wolf, {}, {}, ""},
    {"ael crocodile", S::stalking, ael_crocodile_hide_step, nullptr, nullptr, nullptr, nullptr, ael_crocodile, {}, {},
     ""},
    {"venom serpent", S::ranged, venom_serpent_steps, nullptr, extra, venom_serpent_melee_penalty, nullptr,
     venom_serpent, serpent_spits, {}, "", "", "", true},
    {"giant crab", S::melee, nullptr, nullptr, extra, nullptr, nullptr, giant_crab, {}, {}, ""},
    {"giant toad", S::melee, giant_toad_steps, nullptr, nullptr, nullptr, nullptr, giant_toad, {}, {}, ""},
    {"huge spider", S::melee, huge_spider_steps, nullptr, nullptr, nullptr, nullptr, huge_spider, {}, {}, ""},
}};
// clang-format on

}  // namespace

// The span looks at a constant array that lives as long as the program, so callers may keep it. A
// row's index is its kind number: index 2 is the drop bear, whose final field "drop bears" is the
// plural used when an attack is refused. Moving a row renumbers the kinds and breaks the shape and
// step strings in the table test. The array is fixed at ten, so dropping a row leaves a blank one
// at the end rather than a shorter span.
std::span<const FightKindRow> manimal_kind_rows() { return rows; }
