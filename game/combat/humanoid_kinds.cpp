// The kind rows of the humanoids: the thieves, the hiding kinds, the ogres' own steps and four attack lines a kind.
#include <array>

#include "combat/kind_hooks.h"
#include "combat/kind_tables.h"

namespace {

using S = SlotShape;
using L = std::array<std::string_view, 4>;

// An L holds four lines: a fifth would not compile, but a missing one would compile and leave an
// empty view at the end. The views point at string literals, which last for the whole run, so a
// row can keep them without owning any text.
constexpr L bandit{"The bandit lunges with a rusty knife, snarling for your purse.",
                   "The bandit swings his heavy club hard at your skull.",
                   "The bandit slashes wildly with a jagged broken bottle.",
                   "The bandit roars and tackles you to the ground."};
// The brigand's row is the only one here with the stalking shape; the bandit, the other kind with
// a thief's knife and club, is plain melee.
constexpr L brigand{
    "The brigand thrusts his spear straight at your gut.", "The brigand swings his heavy axe in a wide arc.",
    "The brigand stabs repeatedly with a jagged dagger.", "The brigand charges with a crushing headbutt and punch."};
// This row has no hooks, so the lines are all it adds to the shape. It is also the only row with a
// twelfth field, "dark dwarfs"; the other nine leave that field at its default.
constexpr L dark_dwarf{"The dark dwarf hammers his pickaxe down at your chest.",
                       "The dark dwarf swings his rune-lit hammer with crushing force.",
                       "The dark dwarf bashes with his shield then stabs with a spike.",
                       "The dark dwarf drives a wicked mining spike toward your vitals."};
// These go into the column of lines that every row fills. The bow lines are kept apart in
// dark_elf_shots, which goes into the next column, so a bow line added here would land among the
// blade attacks.
constexpr L dark_elf{"The dark elf strikes with a venom-coated curved blade.",
                     "The dark elf dances in with a blinding flurry of twin daggers.",
                     "The dark elf whips a spider-silk garrote around your neck.",
                     "The dark elf leaps and thrusts a sleek blade at your side."};
// Six lines, so the type is spelled out instead of using L, and its count must be raised with any
// line added. The ogre mage puts four lines into the same column, so a reader of that column has
// to go by its size and not by a fixed number.
constexpr std::array<std::string_view, 6> dark_elf_shots{
    "The dark elf draws back a black-fletched arrow and looses it in a single fluid motion.",
    "A shadow-tipped arrow whispers through the air straight toward your heart.",
    "The dark elf nocks a pointy arrow and fires with deadly, silent precision.",
    "From the gloom, the dark elf releases a barbed arrow that streaks toward you.",
    "The dark elf spins gracefully and unleashes an arrow from the shadows.",
    "A rune-etched arrow leaps from the dark elf's bow, trailing faint violet smoke."};
constexpr L ogre{"The ogre smashes down its enormous club with shattering force.",
                 "The ogre swings its meaty fists in crushing blows.",
                 "The ogre slams both fists down like falling trees.",
                 "The ogre lunges to bite your shoulder with yellowed tusks."};
// The name is written into each line, in full or as "the brute", and is not filled in from the
// row. Renaming the kind in the table would leave these texts as they are.
constexpr L ogre_brute{"The ogre brute swings its tree-trunk arms in devastating haymakers.",
                       "The brute delivers a bone-crushing headbutt.",
                       "The ogre brute grabs and squeezes, trying to crush you.",
                       "The brute stomps and swings with uncontrolled fury."};
constexpr L ogre_warrior{"The ogre warrior cleaves with its huge axe in a whistling arc.",
                         "The warrior thrusts a massive spear with overwhelming power.",
                         "The ogre warrior bashes with shield then stabs with a hidden blade.",
                         "The warrior spins a chained flail in deadly arcs."};
constexpr L ogre_mage{
    "The ogre mage channels dark energy through its staff and blasts a wave of shadow at close range.",
    "Summoning shadowy claws from the void, the mage rakes them across your chest.",
    "With a guttural incantation, the ogre mage unleashes a crushing telekinetic force.",
    "The mage hurls a bolt of corrupting magic that burns flesh and soul alike."};
// The second ranged kind. Its row pairs these with ogre_mage, the close range lines, and shares
// the extra hook with the dark elf.
constexpr L ogre_mage_shots{"The ogre mage hurls a massive fireball that roars through the air toward you.",
                            "Dark lightning crackles from its staff as the ogre mage unleashes a bolt of shadow.",
                            "A wave of corrupting energy surges forward, launched by the ogre mage's incantation.",
                            "The mage channels a beam of necrotic force that burns across the distance."};
constexpr L ogre_warlord{"The ogre warlord swings its trophy-laden greatclub in a devastating overhead smash.",
                         "Roaring a challenge, the warlord slams both fists down with earth-shaking impact.",
                         "The warlord charges like an avalanche, trampling everything in its path.",
                         "With terrifying strength, the ogre warlord grabs and hurls you across the room."};
// The king's row has no hooks, unlike the warlord's, whose steps come from ogre_warlord_steps.
constexpr L ogre_king{"The ogre king brings its royal executioner's axe down in a thunderous cleave.",
                      "Commanding the earth itself, the king causes spikes to erupt before smashing with its weapon.",
                      "The crowned mace swings in a wide arc, promising instant death on impact.",
                      "With regal fury, the ogre king unleashes a devastating overhead blow that shakes the ground."};

// A short name to keep the table narrow. Its type makes a change in the signature of
// humanoid_extra_damage fail here and not deep inside a row.
constexpr KindHook extra = humanoid_extra_damage;

// clang-format off
constexpr std::array<FightKindRow, 10> rows{{
    {"bandit", S::melee, bandit_steps, nullptr, nullptr, nullptr, nullptr, bandit, {}, {}, ""},
    {"brigand", S::stalking, brigand_steps, nullptr, nullptr, nullptr, nullptr, brigand, {}, {}, ""},
    {"dark dwarf", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, dark_dwarf, {}, {}, "", "dark dwarfs"},
    {"dark elf", S::ranged, dark_elf_hide_step, nullptr, extra, dark_elf_melee_penalty, nullptr, dark_elf,
     dark_elf_shots, {}, " It looses a blackened quarrel at you!"},
    {"ogre", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, ogre, {}, {}, ""},
    {"ogre brute", S::melee, ogre_brute_steps, nullptr, nullptr, nullptr, nullptr, ogre_brute, {}, {}, ""},
    {"ogre warrior", S::melee, ogre_warrior_steps, nullptr, nullptr, nullptr, nullptr, ogre_warrior, {}, {}, ""},
    {"ogre mage", S::ranged, ogre_mage_steps, nullptr, extra, nullptr, nullptr, ogre_mage, ogre_mage_shots, {},
     " It growls words of dark magic!"},
    {"ogre warlord", S::melee, ogre_warlord_steps, nullptr, nullptr, nullptr, nullptr, ogre_warlord, {}, {}, ""},
    {"ogre king", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, ogre_king, {}, {}, ""},
}};
// clang-format on

}  // namespace

// The rows have static storage, so the span stays valid for the whole run and callers need no
// copy. The table sits in the unnamed namespace, which leaves this function as the way to reach it
// from other files.
std::span<const FightKindRow> humanoid_kind_rows() { return rows; }
