// The kind rows of the cultists: the taunt of every kind, the ranged kinds' damage hooks and four attack lines a kind.
#include <array>

#include "combat/kind_hooks.h"
#include "combat/kind_tables.h"

namespace {

using S = SlotShape;
using L = std::array<std::string_view, 4>;

// L fixes the count at four. A fifth line would not compile, but a missing one would, leaving an
// empty view at the end, so count the lines after an edit. The views point at string literals,
// which live as long as the program, so they stay valid wherever they are copied.
constexpr L initiate{"The initiate chants feverishly and hurls itself at you with a rusted sacrificial dagger.",
                     "Eyes rolled back white, it swings a blood-crusted censer on a chain toward your skull.",
                     "It screams the name of its dark god and slashes wildly with a jagged ritual blade.",
                     "Drooling black ichor, it lunges to carve fresh sigils into your flesh."};
// A melee kind has this one table. Its row passes it and leaves {} in the next place, where the
// ranged kinds put their shots.
constexpr L follower{"The follower whispers forbidden prayers as it claws at you with nails painted in blood-ink.",
                     "It raises a flayed human-skin tome and smashes it into your face with unholy strength.",
                     "Chanting in a tongue that hurts to hear, it drives a bone needle toward your heart.",
                     "It bites its own tongue, spits crimson, and charges with frenzied devotion."};
// The row that uses this table is the only one to fill the last field, with "indoctrinateds"; the
// nine others stop one field earlier.
constexpr L indoctrinated{
    "Its eyes burn with violet fire as it swings a spiked flail inscribed with screaming faces.",
    "Branding iron glowing red-hot, it tries to sear the cult's mark into your chest.",
    "It laughs maniacally while stabbing with a serrated obsidian knife still dripping from the last sacrifice.",
    "The indoctrinated one howls a hymn of pain and leaps to tear your throat with filed teeth."};
// Speech inside the lines stands in single quotes, so the literals need no escapes.
constexpr L fanatic{"The fanatic shrieks 'THE END IS BEAUTIFUL!' and flings itself at you, nails raking like talons.",
                    "It kisses a skull pendant, then tries to gouge out your eyes to 'free your soul'.",
                    "Whipping itself with barbed chains, it uses the momentum to slam the links into your ribs.",
                    "It offers its own blood to its blade, then thrusts the now-glowing weapon at your heart."};
constexpr L slaver{"The slaver cracks a soul-forged whip that screams as it lashes toward your face.",
                   "Iron manacles swing from its belt as it tries to beat you into submission.",
                   "It swings a heavy branding iron still red from the fire, aiming to mark you as property.",
                   "With a cruel grin it drives a hooked chain toward your limbs to drag you into darkness."};
// The bolts and lances here are wording only. The row gives this kind S::melee and no damage
// hooks, so a line about a spell does not make the attack a ranged one.
constexpr L doomsayer{
    "The doomsayer raises a staff topped with a screaming infant skull and channels a wave of pure despair.",
    "It intones the final prophecy and hurls a bolt of writhing shadow straight at your chest.",
    "Eyes weeping blood, it scratches ruinous runes in the air that burn toward you.",
    "It laughs as the air splits, unleashing a lance of forbidden entropy."};
// The close-range half of a ranged kind's text; its row passes collector_shots right after it. The
// int constant of the same name in cultist_taunts.cpp does not clash, since both sit in unnamed
// namespaces.
constexpr L organ_collector{"The collector giggles insanely and swings a hooked autopsy blade to harvest fresh parts.",
                            "It brandishes a jar of preserved eyes, then tries to blind you with surgical precision.",
                            "Rattling glass vials on its belt, it stabs with a long, thin harvesting scalpel.",
                            "It licks its lips and lunges with twin bone saws whirring hungrily."};
// Used by the organ collector's row alone, so these lines may name the collector, unlike the
// shared spell_shots.
constexpr L collector_shots{"The collector fits a barbed quarrel and looses it with surgical precision.",
                            "It kisses the fletching, soaked in embalming fluid, then fires at your heart.",
                            "A jar of writhing intestines is used as counterweight as it draws and shoots.",
                            "It whispers a prayer to the Flayer and releases a screaming quarrel."};
// A test in cultist_taunts_test.cpp looks for the start of the first line, "The cult leader raises
// a black altar dagger", with all its queued rolls at 0. Rewording that line or moving it from
// first place means changing the test too.
constexpr L leader{"The cult leader raises a black altar dagger and screams for your soul as it strikes.",
                   "Robes flaring with unholy fire, it drives a cursed khopesh toward your neck.",
                   "It invokes the Outer Gods and smashes a sacrificial hammer into your guard.",
                   "With terrifying calm it performs a perfect killing thrust with a jewel-encrusted stiletto."};
// This kind stands between two ranged ones in the rows but is melee itself, which is why the
// damage tables in cultist_taunts.cpp go from 7 straight to 9.
constexpr L dark_prophet{
    "The dark prophet intones a verse of annihilation as reality tears around its descending fist.",
    "It opens its stitched-shut eyes, revealing voids, and unleashes a crushing psychic blow.",
    "Tendrils of living scripture erupt from its mouth and whip toward you.",
    "It sacrifices its own shadow to form a blade of pure oblivion that slashes down."};
constexpr L puppet_master{
    "Invisible strings snap taut as the puppet master's runeblade dances toward your throat.",
    "With a flick of its wrist, spectral marionettes guide its black steel in a merciless flurry.",
    "It laughs behind its porcelain mask and performs a flawless killing stroke.",
    "The air warps as it conducts a symphony of death with its cursed runeblade."};
// Shared by the leader and the puppet master, so the lines say "It" or "its" and name no kind. An
// edit here changes the text of both.
constexpr L spell_shots{"Unholy sigils flare around its hand as it hurls a lance of pure void energy.",
                        "It tears open a rift with a gesture, unleashing a screaming bolt of corruption.",
                        "Chanting backwards, it flings a sphere of writhing darkness straight at you.",
                        "The air splits with forbidden words as a crimson ray erupts toward your chest."};

// Every row carries this hook, and the function finds the kind by name at run time, so one
// function serves all ten. It has its own type because a step returns an int where the two damage
// hooks return nothing.
constexpr StepHook taunt = cultist_taunt_step;
// Set in the three ranged rows only. The function holds its own table of kinds and dice, so
// another ranged kind needs an entry there as well as this hook in its row; without the entry the
// call changes nothing.
constexpr KindHook extra = cultist_ranged_extra_damage;
// The same pairing holds here: the row switches the hook on, and the table inside the function
// decides how much comes off.
constexpr KindHook cut = cultist_ranged_melee_penalty;

// clang-format off
constexpr std::array<FightKindRow, 10> rows{{
    {"initiate", S::melee, taunt, nullptr, nullptr, nullptr, nullptr, initiate, {}, {}, ""},
    {"follower", S::melee, taunt, nullptr, nullptr, nullptr, nullptr, follower, {}, {}, ""},
    {"indoctrinated", S::melee, taunt, nullptr, nullptr, nullptr, nullptr, indoctrinated, {}, {}, "", "indoctrinateds"},
    {"fanatic", S::melee, taunt, nullptr, nullptr, nullptr, nullptr, fanatic, {}, {}, ""},
    {"slaver", S::melee, taunt, nullptr, nullptr, nullptr, nullptr, slaver, {}, {}, ""},
    {"doomsayer", S::melee, taunt, nullptr, nullptr, nullptr, nullptr, doomsayer, {}, {}, ""},
    {"organ collector", S::ranged, taunt, nullptr, extra, cut, nullptr, organ_collector, collector_shots, {},
     " It looses a quarrel at you."},
    {"leader", S::ranged, taunt, nullptr, extra, cut, nullptr, leader, spell_shots, {}, " It casts a spell at you!"},
    {"dark prophet", S::melee, taunt, nullptr, nullptr, nullptr, nullptr, dark_prophet, {}, {}, ""},
    {"puppet master", S::ranged, taunt, nullptr, extra, cut, nullptr, puppet_master, spell_shots, {},
     " It unleashes chaos at you!"},
}};
// clang-format on

}  // namespace

// The span points at a constexpr array of static storage, so callers may keep it. The order of the
// rows matters: counted from zero, organ collector, leader and puppet master stand at 6, 7 and 9,
// the numbers that cultist_taunts.cpp uses for them.
std::span<const FightKindRow> cultist_kind_rows() { return rows; }
