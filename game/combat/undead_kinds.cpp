// The kind rows of the undead: turn shapes, own steps, the ranged kinds' damage hooks, the drains and their lines.
#include <array>

#include "combat/kind_hooks.h"
#include "combat/kind_tables.h"

namespace {

using S = SlotShape;
using L = std::array<std::string_view, 4>;

// L fixes the count at four. A fifth line would not compile, but a missing one would silently
// become an empty view. The rows hold views of these literals, which live as long as the program.
constexpr L zombie{"It groans hungrily and swings a mouldy fist.", "Rotting arms flail wildly as it tries to grab you.",
                   "It shambles forward and bites at your throat.",
                   "A putrid hand claws at your face with surprising force."};
// In the row this fills the first of three line places. The melee kinds leave the other two as {},
// since they have no shots.
constexpr L shadow{"Darkness coils as it lashes out with freezing tendrils.",
                   "It hisses and rakes with claws made of pure night.", "Cold fingers reach straight for your heart.",
                   "The shadow surges, trying to smother your very soul."};
// The array's name is not a key: the row ties these lines to the kind name "ghoul" and adds the
// extra string "ghouls".
constexpr L ghoul{"It screeches and slashes with paralytic claws.",
                  "Drooling venom, it lunges to tear flesh from bone.", "Yellowed talons rake across your chest.",
                  "It leaps, jaws wide, aiming to hamstring you."};
// The spectre's row has the same shape and hooks as the zombie's and differs only in its name and
// these lines, so draining and freezing here are words, not rules.
constexpr L spectre{"A mournful wail chills your blood as it clutches at your life.",
                    "Ghostly hands pass through armour to freeze your heart.",
                    "It drifts forward, trying to drain your warmth away.",
                    "Ethereal chains lash out to bind your soul."};
// The kind name in the row is spelled with a space, "vampire spawn", unlike this identifier.
constexpr L vampire_spawn{"It grins, fangs gleaming, and strikes with inhuman speed.",
                          "Claws flash as it attempts to pin and feed.", "A blur of red eyes and raking talons.",
                          "It laughs coldly and drives a fist toward your ribs."};
constexpr L skeleton{"Bones clatter as it swings a rusty sword.", "It thrusts a jagged spear of bone at your gut.",
                     "The skeleton hacks wildly with an ancient axe.", "It bashes you with its shield and stabs."};
// The archer's row carries this table and archer_shots. Both have the type L, so only their order
// in the row tells the close lines from the shots.
constexpr L skeleton_archer{"Up close, it swings its bow like a club.", "It draws a shortsword and lunges.",
                            "Bony fingers claw at you while it tries to retrieve its dagger.",
                            "It headbutts you with its skull."};
constexpr L archer_shots{"It draws back its bowstring and looses a crude arrow that whistles toward you.",
                         "Bones creak as it nocks and fires a jagged bone arrow.",
                         "A rattling inhale, then an arrow screams from its ancient yew bow.",
                         "It looses an aged arrow with a jagged iron tip at you."};
// The mage strikes at melee range without a line of its own; the roll for one is still made.
constexpr L skeleton_mage{"", "", "", ""};
// With the four melee lines empty, these are the attack lines with text that the mage's row
// supplies itself, besides found_arrow.
constexpr L mage_shots{"Necromantic energy crackles as it jabs its finger in your direction.",
                       "It slams a bony staff into ground with the tip pointed towards you.",
                       "Ghostly tendrils of magic erupt from its palms and fly towards you.",
                       "It claws in the air while chanting a spell."};
constexpr L mummy{"Bandages whip out to ensnare and crush you.", "It slams a curse-laden fist into your torso.",
                  "Ancient wrath fuels a devastating backhand.",
                  "Rotten wrappings tighten as it tries to strangle you."};
// The death knight's row names death_knight_steps where most rows name undead_banishment_check, so
// swapping the shared check in those rows leaves this kind untouched.
constexpr L death_knight{
    "Black steel sings in a deadly arc toward your neck.", "It drives its runeblade straight at your heart.",
    "A crushing overhead blow threatens to split your skull.", "Dark energy trails its savage thrust."};
// The leading space lets the sentence follow text already on the line. Both ranged rows share it,
// and the melee rows pass an empty string instead.
constexpr std::string_view found_arrow = " It looses a jagged arrow at you.";

// The archer and the mage both take this hook; melee rows have nullptr in its place.
constexpr KindHook extra = undead_ranged_extra_damage;
// Only the archer's row takes this one. The mage, though ranged as well, has nullptr here.
constexpr KindHook cut = undead_ranged_melee_penalty;
// All ten rows share this one function, so any difference between kinds has to be made inside it,
// not in the table.
constexpr KindHook drain = undead_drain_by_type;

// clang-format off
constexpr std::array<FightKindRow, 10> rows{{
    {"zombie", S::melee, undead_banishment_check, nullptr, nullptr, nullptr, drain, zombie, {}, {}, ""},
    {"shadow", S::melee, undead_banishment_check, nullptr, nullptr, nullptr, drain, shadow, {}, {}, ""},
    {"ghoul", S::melee, undead_banishment_check, nullptr, nullptr, nullptr, drain, ghoul, {}, {}, "", "ghouls"},
    {"spectre", S::melee, undead_banishment_check, nullptr, nullptr, nullptr, drain, spectre, {}, {}, ""},
    {"vampire spawn", S::melee, undead_banishment_check, nullptr, nullptr, nullptr, drain, vampire_spawn, {}, {}, ""},
    {"skeleton", S::melee, undead_banishment_check, nullptr, nullptr, nullptr, drain, skeleton, {}, {}, ""},
    {"skeleton archer", S::ranged, undead_banishment_check, nullptr, extra, cut, drain, skeleton_archer, archer_shots,
     {}, found_arrow, "skeleton_archer"},
    {"skeleton mage", S::ranged, skeleton_mage_steps, nullptr, extra, nullptr, drain, skeleton_mage, mage_shots, {},
     found_arrow, "skeleton_mage"},
    {"mummy", S::melee, undead_banishment_check, nullptr, nullptr, nullptr, drain, mummy, {}, {}, ""},
    {"death knight", S::melee, death_knight_steps, nullptr, nullptr, nullptr, drain, death_knight, {}, {}, "",
     "death_knight"},
}};
// clang-format on

}  // namespace

// The table is constant data with static storage, so the span stays valid for the whole run and
// can be taken even while other files' static objects are being built.
std::span<const FightKindRow> undead_kind_rows() { return rows; }
