// The kind rows of the demons: the auras and casters' steps, the mage's and knight's damage hooks and their lines.
#include <array>

#include "combat/kind_hooks.h"
#include "combat/kind_tables.h"

namespace {

using S = SlotShape;
using L = std::array<std::string_view, 4>;

// Holds the demons' data rows, which let the shared turn code serve each kind without naming it. A
// row joins a kind's name and slot shape to optional hooks and to the lines for its attacks.
// run_slot calls the step hook and picks the act by shape, enemy_hit calls the damage hooks, and
// attack_line draws from the texts. The rows stand in the same order as the kind indexes used by
// the demon steps.
constexpr L imp{"The imp cackles and dives at you with tiny claws raking.",
                "It spits a glob of acidic bile before slashing wildly.",
                "Wings buzzing, the imp stabs with a poisoned needle.",
                "The imp leaps high and bites with razor-sharp teeth."};
// L fixes four entries. Leaving one out would still compile, with an empty text in its place that
// attack_line could pick and print as a blank.
constexpr L flame_sprite{"The flame sprite ignites its fists and punches with searing heat.",
                         "It explodes into a whirlwind of fire, clawing as it spins.",
                         "Burning embers trail as it lashes out with fiery talons.",
                         "The sprite engulfs itself in flame and rams into you."};
// attack_line prints before the attack roll is compared, so a line describes an attempt and may be
// followed by a dodge or a parry.
constexpr L hell_hound{"The hell hound lunges with jaws of flame, biting savagely.",
                       "It breathes a gout of fire before snapping at your legs.",
                       "Claws scorching the ground, it pounces with crushing force.",
                       "The hound howls and charges, slamming you with burning fur."};
// The unnamed namespace lets this text array share its name with the kind index in
// demon_abilities.cpp without a clash; the same goes for the other casters and the knight.
constexpr L fiend{
    "The fiend lashes with barbed tail and raking claws.", "Wings beat as it swoops low, slashing with horned fists.",
    "It grabs your arm and bites with venomous fangs.", "The fiend teleports behind and stabs with a spiked tail."};
constexpr L infernal_warrior{"The infernal warrior swings a massive flaming axe in a brutal arc.",
                             "It charges with shield bash, followed by a crushing sword blow.",
                             "Armour glowing red-hot, it hammers down with a hellforged maul.",
                             "The warrior roars and thrusts a burning spear into your guard."};
// The vanishing is in the words alone. The row gives this kind the melee shape and no hidden
// lines, so stalking_act plays no part in its turn.
constexpr L hell_stalker{"The hell stalker vanishes and reappears, slashing from the shadows.",
                         "It phases through your defence and stabs with poisoned daggers.",
                         "Silent as death, it strikes from behind with razor claws.",
                         "The stalker teleports repeatedly, attacking from all sides."};
// Read when ranged_act attacks at distance 1 or less, because the attack then runs with the ranged
// flag off.
constexpr L inferno_mage{"The inferno mage hurls a scorching fireball point-blank.",
                         "Flames erupt from its hands as it blasts you with searing heat.",
                         "It summons a pillar of fire beneath your feet.",
                         "The mage channels a stream of liquid flame directly at you."};
// Read for shots, at distances above 1. Such a line follows any bolt text of the same turn, since
// the step hook runs before ranged_act.
constexpr L inferno_mage_shots{
    "The inferno mage utters archaic words before unleashing an attack at you.",
    "The inferno mage waves a clawed hand in the air and then jabs a finger at you.",
    "The inferno mage slams both palms together, sparks of crimson flame erupting between its claws.",
    "The inferno mage snarls and traces a blazing sigil in the air that pulses with hellish light."};
constexpr L demon_knight{"The demon knight charges with unholy speed, sword cleaving down.",
                         "Dark energy trails its blade as it performs a perfect thrust.",
                         "It swings a massive black greatsword in a devastating arc.",
                         "The knight bashes with shield before stabbing with demonic precision."};
// The portal in the first line is only description; fiends are called by the step hook, with a
// text of its own.
constexpr L abyss_sorcerer{"The abyss sorcerer opens a void portal and pulls you into crushing darkness.",
                           "Tendrils of shadow erupt and lash at your body.",
                           "It gazes into the abyss and unleashes a wave of entropic force.",
                           "The sorcerer tears reality, slamming you with raw chaos."};
// Seven entries, so this cannot be an L. attack_line takes the roll modulo the list's size, so
// lists may differ in length: a roll of 9 gives 9 % 7 = 2, the third line.
constexpr std::array<std::string_view, 7> abyss_sorcerer_shots{
    "The abyss sorcerer whispers forbidden syllables that make reality shiver.",
    "The abyss sorcerer extends a pale hand, black veins pulsing as shadows coil around its fingers.",
    "The abyss sorcerer tilts its hooded head, eyes glowing violet while the air grows thick with cold dread.",
    "The abyss sorcerer traces an impossible glyph in the air that bleeds inky darkness.",
    "The abyss sorcerer exhales a cloud of writhing black mist that hungers toward you.",
    "The abyss sorcerer raises both arms, the ground cracking as abyssal energy surges upward.",
    "The abyss sorcerer laughs softly, the sound echoing from impossible depths below."};
// There is no matching list of shots, because the row's melee shape leads to melee_act, which
// attacks with the ranged flag off. The noble's bolts bring their text from the bolt rows.
constexpr L demon_noble{"The demon noble swings its colossal hellblade with world-shaking force.",
                        "Wings of shadow beat as it descends with a crushing overhead blow.",
                        "It commands the abyss itself to strike you with dark energy.",
                        "The demon noble laughs and unleashes a devastating flurry of demonic strikes."};

// Serves the kinds that have an aura but no spells. A step hook that returned 2 would end the turn
// in run_slot; this one returns 1.
constexpr StepHook aura = demon_aura_steps;
// Shared by the mage and the knight, which the function tells apart by looking for the acting
// demon. Another kind would need a branch there as well as this hook in its row.
constexpr KindHook extra = demon_extra_damage;

// clang-format off
constexpr std::array<FightKindRow, 10> rows{{
    {"imp", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, imp, {}, {}, ""},
    {"flame sprite", S::melee, nullptr, nullptr, nullptr, nullptr, nullptr, flame_sprite, {}, {}, "", "flame_sprite",
     "flame_sprite"},
    {"hell hound", S::melee, aura, nullptr, nullptr, nullptr, nullptr, hell_hound, {}, {}, "", "hell hounds"},
    {"fiend", S::melee, aura, nullptr, nullptr, nullptr, nullptr, fiend, {}, {}, ""},
    {"infernal warrior", S::melee, aura, nullptr, nullptr, nullptr, nullptr, infernal_warrior, {}, {}, ""},
    {"hell stalker", S::melee, aura, nullptr, nullptr, nullptr, nullptr, hell_stalker, {}, {}, ""},
    {"inferno mage", S::ranged, inferno_mage_steps, nullptr, extra, demon_ranged_melee_penalty, nullptr, inferno_mage,
     inferno_mage_shots, {}, " It utters archaic words and gestures are you!"},
    {"demon knight", S::melee, aura, nullptr, extra, nullptr, nullptr, demon_knight, {}, {}, ""},
    {"abyss sorcerer", S::ranged, abyss_sorcerer_steps, nullptr, nullptr, nullptr, nullptr, abyss_sorcerer,
     abyss_sorcerer_shots, {}, " It howls demonic words of power!"},
    {"demon noble", S::melee, demon_noble_steps, nullptr, nullptr, nullptr, nullptr, demon_noble, {}, {}, "", "", "",
     false, true},
}};
// clang-format on

}  // namespace

// The rows are constants with static storage, so the returned span stays valid for the whole run
// and the caller owns nothing.
std::span<const FightKindRow> demon_kind_rows() { return rows; }
