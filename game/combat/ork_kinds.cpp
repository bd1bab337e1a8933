// The kind rows of the orks: turn shapes, own steps, the scouts' damage hooks and four attack lines a kind.
#include <array>

#include "combat/kind_hooks.h"
#include "combat/kind_tables.h"

namespace {

using S = SlotShape;
using L = std::array<std::string_view, 4>;

// Each L has room for four lines. A shorter list would still compile and leave empty lines at the
// end, so a replaced text needs all four. The views point at string literals, which live as long
// as the program.
constexpr L space_ork{"The Space Ork snarls and swings a photon-edged axe.",
                      "It charges, swinging a glowing axe in a wide arc.",
                      "The Ork hurls a humming photon axe at your torso.", "It swings a low photon axe at your legs."};
// The thug's row has no hooks; beyond its name and melee shape, these lines are all it brings.
constexpr L ork_thug{"The Ork Thug swings a massive spiked club overhead.",
                     "It swings a spiked club in a brutal horizontal arc.",
                     "The Thug sweeps the spiked club low at your legs.", "It smashes down with a heavy spiked club."};
// The dagger lines for close combat. The scout's bow has its own text in scout_arrow, and its row
// carries both.
constexpr L ork_scout{"The Ork Scout lunges low with a serrated dagger.",
                      "It darts behind and stabs a serrated dagger.", "The Scout feints and thrusts a serrated dagger.",
                      "It leaps, stabbing the serrated dagger at your throat."};
constexpr L black_ork{
    "The Black Ork swings a heavy serrated sword overhead.", "It thrusts a serrated sword straight at your heart.",
    "The Black Ork slashes horizontally with a serrated sword.", "It chops diagonally with a heavy serrated sword."};
// Plain attack lines; the roar of the rage is printed by ork_berserker_buffs and is not part of
// this table.
constexpr L ork_berserker{
    "The Ork Berserker swings twin axes in a frenzied blur.", "It whirls twin axes in overlapping savage arcs.",
    "The Berserker hacks wildly with twin axes.", "It roars and swings twin axes in a berserk flurry."};
constexpr L ork_raider{"The Ork raider lashes a hooked chain-whip at your legs.",
                       "It cracks a chain-whip toward your face.", "The raider swings a chain-whip in wide circles.",
                       "It lashes a chain-whip at your legs."};
// These texts describe energy but belong to the ordinary attack. The shaman's one real spell, the
// heal, comes from ork_shaman_steps in its row.
constexpr L ork_shaman{"The Ork Shaman swings its staff, unleashing green energy.",
                       "It thrusts the staff forward, blasting psychic force.",
                       "The Shaman channels Waaagh! energy in a crackling surge.",
                       "It slams the staff down, sending a bolt of power."};
constexpr L ork_beastmaster{
    "The Ork Beastmaster cracks a whip and lunges with a blade.", "It lashes the whip toward your face to blind you.",
    "The Beastmaster swings a jagged blade after the whip.", "It roars and lashes the whip to entangle your limbs."};
// Used for the open attack; the row lists the lines for a strike out of hiding separately.
constexpr L ork_assassin{"The Ork Assassin strikes with shadows behind it, twin daggers flashing.",
                         "It lunges silently, stabbing twin daggers at your ribs.",
                         "Twin daggers flash toward your vital points.",
                         "The Assassin darts in, driving daggers in a silent kill."};
// The ork tests recognise a strike from hiding by the words "from the shadows" or "behind you",
// and each line here contains one of them.
constexpr L assassin_from_hiding{"An Ork assassin lunges from the shadows for your back.",
                                 "Silent death in the form of an Ork assassin appears suddenly behind you.",
                                 "Blackened daggers suddenly appear from the shadows.",
                                 "An Assassin lunges from the shadows stabbing for your neck."};
// Flavour for the ordinary attack as well. The chaos bolt, drain and summons print their own lines
// in ork_abilities.cpp.
constexpr L ork_warlock{
    "The Ork Warlock thrusts clawed hands, unleashing purple energy.", "It blasts warp energy that warps toward you.",
    "The Warlock snarls dark words, sending a surge of power.", "It hurls a bolt of forbidden warp energy."};
// A single line, so its array has one element where the others have four. It ends without
// punctuation because the dots are added when it is shown.
constexpr std::array<std::string_view, 1> scout_arrow{"With a scream it looses an arrow directly at you"};

// clang-format off
constexpr std::array<FightKindRow, 10> rows{{
    {"space ork", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, space_ork, {}, {}, ""},
    {"ork thug", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, ork_thug, {}, {}, ""},
    {"ork scout", S::ranged, nullptr, nullptr, ork_scout_extra_damage, ork_scout_melee_penalty, nullptr, ork_scout,
     scout_arrow, {}, ""},
    {"black ork", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, black_ork, {}, {}, ""},
    {"ork berserker", S::melee, ork_berserker_steps, nullptr, nullptr, nullptr, nullptr, ork_berserker, {}, {}, ""},
    {"ork raider", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, ork_raider, {}, {}, ""},
    {"ork shaman", S::melee, ork_shaman_steps, nullptr, nullptr, nullptr, nullptr, ork_shaman, {}, {}, ""},
    {"ork beastmaster", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, ork_beastmaster, {}, {}, ""},
    {"ork assassin", S::stalking, ork_assassin_hide_step, nullptr, nullptr, nullptr, nullptr, ork_assassin, {},
     assassin_from_hiding, ""},
    {"ork warlock", S::melee, ork_warlock_steps, nullptr, nullptr, nullptr, nullptr, ork_warlock, {}, {}, ""},
}};
// clang-format on

}  // namespace

// The span points at the constexpr table above, which has static storage, so it stays valid after
// the return. A row's position is the ork's kind index: the abilities count on scout 2, berserker
// 4, shaman 6 and warlock 9, so rows must not be reordered. The hooks are positional too: the
// scout's two damage hooks have the same signature, and swapping them would compile without
// complaint.
std::span<const FightKindRow> ork_kind_rows() { return rows; }
