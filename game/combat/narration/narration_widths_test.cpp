// Every hit narration as the screen shows it, after its opening and with the longest name it can carry, fits 90 columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "combat/narration/narration_tables.h"
#include "tests/harness/line_widths.h"
#include "world/creature_kinds.h"

namespace {

// Given to the game word for word, though wider than the listing once the opening and the name stand before them.
constexpr std::string_view given_wide_lines[] = {
    "You hit Corvin Slate, flames graze Corvin's hair, singeing the short strands with a crackle.",
    "You hit Corvin Slate, radiance cleanses Corvin's hair, the light glowing on his short strands.",
    "You hit Corvin Slate, radiance sanctifies Corvin's arm, the glow hallowing his exposed skin.",
    "You hit the organ collector deep into the side, black ichor and blood mix in a foul torrent!",
    "You hit the organ collector straight through the heart, the cultist collapses, whispering thanks to its dark master!",
    "You hit the organ collector on the knee, it drops briefly, then rises laughing through bloodied teeth!",
    "You hit the organ collector across the chest, a gaping wound reveals a still-beating heart marked with a black hand!",
    "You hit the organ collector straight into the spine, the cultist falls, whispering 'It is done...' as life fades.",
    "You hit the organ collector straight into the forehead, its crooked B tattoo splits open as it falls lifeless!",
    "You hit the organ collector across its head, blood flies into its eyes, partially blinding it, ",
    "You hit the organ collector through the heart, it dies clutching its chest, whispering 'Thank you...'",
    "You hit the organ collector across the eyes, blood fills its sockets, but it whispers 'I see the truth!'",
    "You hit the organ collector on the wrist, a blood-inked tattoo of a stylized B is severed mid-symbol!",
    "You hit the organ collector across the chest, robes part to reveal a large tattoo of a black hourglass!",
    "You hit the organ collector in the arm, plasma sears through robe and flesh, exposing a glowing sigil that screams!",
    "You hit the organ collector on the shoulder, the blast burns away a ritual tattoo, releasing black smoke!",
    "You hit the organ collector across the chest, robes ignite as the plasma bolt carves a molten rune!",
    "You hit the organ collector in the side, superheated flesh bubbles and bursts like boiling tar!",
    "You hit the organ collector across the face, half its mask melts, revealing a burning eye socket weeping plasma!",
    "You hit the organ collector dead-center, the cultist explodes in a burst of ash and unholy flame, whispering 'It is done...'",
    "You hit the organ collector across the eyes, both sockets erupt in plasma as it screams 'I SEE THE TRUTH!'",
    "You hit the organ collector through the shoulder, the arm hangs limp and smoking, yet it fights on!",
    "You hit the organ collector across the eyes, plasma vaporizes both eyes, yet it whispers 'I see more clearly now!'",
    "You hit the organ collector through the heart, the cultist bursts into flame and ash, arms raised in final worship.",
    "You hit the organ collector the arrow punches through the chest, steel bites deep between ribs with a wet crunch!",
    "You hit the organ collector in the shoulder, the arrowhead grinds bone, pinning the arm to torso!",
    "You hit the organ collector deep into the gut, steel twists, shredding intestines in a wet squelch!",
    "You hit the organ collector dead-center in the chest, the quarrel punches through robe and sternum with a wet crunch!",
    "You hit the organ collector across the face, half the skull splits open in a spray of bone and blood!",
    "You hit the organ collector across both eyes, they burst in twin explosions of fluid and blood!",
    "You hit the organ collector, flames lick across the cultist's robe, igniting ritual cloth in a burst of holy fire!",
    "You hit the organ collector, fire engulfs the cultist's arm, melting skin and revealing glowing runes beneath!",
    "You hit the organ collector, a pillar of flame erupts across its chest, charring tattoos and searing bone!",
    "You hit the organ collector, the inferno consumes its torso, flesh bubbling and popping like fat in a cauldron!",
    "You hit the organ collector, fire ravages its face, half its mask melts, revealing a burning skull beneath!",
    "You hit the organ collector, the cultist is immolated in a roaring pyre, flesh sloughs off in burning sheets!",
    "You hit the organ collector, fire ravages its face, it dies smiling as flames consume its eyes!",
    "You hit the organ collector, the cultist is incinerated, only a charred outline remains on the ground!",
    "You hit the organ collector, a howling gale tears at its robes, cloth rips away in bloody strips!",
    "You hit the organ collector, razor wind slashes across its face, skin peels back like parchment in a storm!",
    "You hit the organ collector, a cyclone of blades carves its chest, ribs crack and blood sprays in a crimson mist!",
    "You hit the organ collector, the wind lifts and slams it to the ground, bones snap like dry twigs!",
    "You hit the organ collector, a tornado of air rips its limbs, arms and legs tear free in bloody arcs!",
    "You hit the organ collector, the wind scatters the cultist into a thousand bloody fragments, only its mask remains, spinning in the gale!",
    "You hit the organ collector, wind blades slice its chest, the black hand symbol is carved open!",
    "You hit the organ collector, a gust rips its hood away, revealing a face covered in bleeding runes!",
    "You hit the organ collector, holy light sears its flesh, runes burn away like acid on parchment!",
    "You hit the organ collector, radiant fire burns through its robes, the black hand symbol melts like wax!",
    "You hit the organ collector, divine light floods its eyes, they burst in holy fire as it claws at its face!",
    "You hit the organ collector, holy radiance purges its blood, veins blacken and rupture beneath its skin!",
    "You hit the organ collector, light erupts from its mouth, its final scream is choked by divine fire!",
    "You hit the organ collector, the cultist is consumed by holy light, flesh sloughs off in glowing ash!",
    "You hit the organ collector, shadows coil around its wounds, flesh knits with writhing darkness!",
    "You hit the organ collector, darkness pours into its cuts, flesh knits with black threads of shadow!",
    "You hit the organ collector, a tide of shadow floods its veins, eyes glow violet with renewed power!",
    "You hit the organ collector, void essence fills its broken body, bones snap back into place with wet cracks!",
    "You hit the organ collector, pure darkness floods its dying form, it laughs as death itself is denied!",
    "You hit the organ collector, shadow consumes it completely, it dissolves into a laughing cloud of darkness!",
    "You hit the mountain giant across its flank, your blade carves deep into thick hide, parting muscle in a ",
    "gash, dark ichor sprays wildly, the beast roars thunderously, shaking the ground with primal fury",
    "You hit the mountain giant into the shoulder, steel grinds bone as sinew tears with a sickening wet rip,  ",
    "in pain the creature snarls savagely, jaws snapping inches from your face in blind pain-mad rage",
    "You hit the mountain giant across its broad chest, armoured scales or plates crack like thunder,",
    "the beast bellows deafeningly and staggers sideways under the brutal weight of your strike.",
    "You hit the mountain giant deep into its side, your weapon plunges hilt-deep, tearing organs, with blood",
    "splashing the beast howls in raw agony, clawing desperately at spilling entrails or glowing innards",
    "coils tumble grotesquely onto the ground while its body shudders with pained heaving breaths.",
    "You hit the mountain giant across its snarling face, an eye ruptures in a wet burst of jelly and blood streaming down its ",
    "maw the creature thrashes blindly, shrieking hoarsely and snapping at empty air in unbearable torment",
    "pain consumes its senses completely, leaving it staggering and open to your next lethal blow.",
    "You hit the mountain giant straight through the heart, your weapon ends its monstrous life in one fatal blow,",
    "a final earth-shaking roar erupts as the beast collapses in a thunderous heap of twitching limbs",
    "its massive form lies utterly still, the air thick with the scent of hard-won victory and death.",
    "You hit the mountain giant, your final blow lands true; the beast collapses lifeless before it touches ",
    "You hit the mountain giant, the beast falls lifeless, a broken heap upon the bloodied ground",
    "You hit the mountain giant in the flank – plasma punches through hide in a burst of superheated vapor!",
    "You hit the mountain giant on the shoulder – the blast vaporizes a fist-sized chunk of muscle and bone!",
    "You hit the mountain giant across the chest – plasma carves a molten canyon through scales and ribs!",
    "You hit the mountain giant across the face – half its muzzle vaporizes in a blinding flash!",
    "You hit the mountain giant dead-center in the chest, steel punches through hide with a wet crunch!",
    "You hit the mountain giant across the face, arrow splits muzzle from snout to eye in a spray of gore!",
    "You hit the mountain giant through the foreleg, limb explodes in a spray of molten bone and meat!",
    "You hit the mountain giant across both eyes, they burst in twin explosions of plasma and fluid!",
    "You hit the mountain giant dead-center through the heart, the beast detonates in a massive explosion!",
    "You hit the mountain giant across the chest, arrow punches through in a burst of superheated vapor!",
    "You hit the mountain giant in the side, the arrow carves a molten trench through obsidian hide!",
    "You hit the mountain giant deep into the gut, plasma flash-cooks organs in a burst of vapor!",
    "You hit the mountain giant through the eye, brain matter flash-boils and erupts from the socket!",
    "You hit the mountain giant dead-center in the chest, the quarrel punches through hide with a sickening crunch!",
    "You hit the mountain giant across the face, the bolt tears a ragged canyon from snout to eye!",
    "You hit the mountain giant through the foreleg, the limb explodes in a spray of bone and meat!",
    "You hit the mountain giant across both eyes, they burst in twin explosions of fluid and blood!",
    "You hit the mountain giant, flames erupt across its hide – thick fur ignites in roaring patches!",
    "You hit the mountain giant, fire sears its flank – scales blister and crack under intense heat!",
    "You hit the mountain giant, a blaze engulfs its back – muscle and sinew sizzle like meat on a spit!",
    "You hit the mountain giant, flames consume its limbs – fur and flesh melt away in dripping gobbets!",
    "You hit the mountain giant, the inferno ravages its face – eyes boil and burst in searing sockets!",
    "You hit the mountain giant, the magical beast is consumed entirely – reduced to a charred, smoking carcass!",
    "You hit the mountain giant, fire sears its wings/tail – membrane burns through in smoking holes!",
    "You hit the mountain giant, a howling gale tears at its hide – fur and scales rip away in bloody strips!",
    "You hit the mountain giant, razor wind slashes its side – deep gashes spray blood into the storm!",
    "You hit the mountain giant, a cyclone carves its chest – ribs crack under invisible blades!",
    "You hit the mountain giant, the wind tears its wings – membrane rips away in bloody tatters!",
    "You hit the mountain giant, a tornado rips its limbs – arms and legs tear free in bloody arcs!",
    "You hit the mountain giant, the storm tears the beast apart – flesh and bone scatter in the wind!",
    "You hit the mountain giant, wind blades slice its chest – the black hand symbol is carved open!",
    "You hit the mountain giant, a gust rips its hood away – revealing a face covered in bleeding runes!",
    "You hit the mountain giant, holy light sears its hide – unnatural flesh bubbles and smokes!",
    "You hit the mountain giant, radiant fire burns its wounds – corrupted blood boils and evaporates!",
    "You hit the mountain giant, light floods its eyes – they burst in holy fire as it claws at its face!",
    "You hit the mountain giant, divine radiance purges its core – organs flash to ash from within!",
    "You hit the mountain giant, holy light consumes its head – the skull glows before shattering!",
    "You hit the mountain giant, the magical beast is purged utterly – flesh sloughs off in sanctified ash!",
    "You hit the mountain giant, shadows coil around its wounds – flesh knits with writhing darkness!",
    "You hit the mountain giant, darkness seeps into its cuts – wounds close with a wet, sucking sound!",
    "You hit the mountain giant, void essence fills its broken body – bones snap back into place with wet cracks!",
    "You hit the mountain giant, pure shadow floods its dying form – it laughs as death itself is denied!",
    "You hit the mountain giant, shadow consumes it completely – it dissolves into a laughing cloud of darkness!",
};

// Whose texts are still to be rewrapped: their tables wait outside the sweep. This list only shrinks.
constexpr std::string_view still_to_wrap[] = {"rats",   "goblins",   "orks",     "trolls",    "undead",
                                              "demons", "humanoids", "manimals", "the player"};

constexpr std::array<std::string_view, creature_family_count> family_groups{
    "rats",     "goblins", "orks",   "trolls",    "undead",  "Corvin Slate",
    "cultists", "mbeasts", "demons", "humanoids", "manimals"};

std::string_view group_of(const NarrationTable& table) {
  if (table.record.player) return "the player";
  return family_groups[static_cast<std::size_t>(table.record.family)];
}

bool waits(const NarrationTable& table) {
  return std::find(std::begin(still_to_wrap), std::end(still_to_wrap), group_of(table)) != std::end(still_to_wrap);
}

std::string longest(std::span<const std::string_view> names) {
  std::string_view best;
  for (std::string_view name : names)
    if (name.size() > best.size()) best = name;
  return std::string(best);
}

std::string longest_kind(CreatureFamily family) {
  std::string best;
  for (const CreatureKindRow& kind : family_kinds(family))
    if (kind.name.size() > best.size()) best = kind.name;
  return best;
}

std::string longest_kind_of_all() {
  std::string best;
  for (const CreatureKindRow& kind : creature_kinds())
    if (kind.name.size() > best.size()) best = kind.name;
  return best;
}

// The opening a hit on the player continues: the attacker and " hit you ", whose blank a leading "\b" takes back.
std::string taken_opening(std::string_view attacker) { return "The " + std::string(attacker) + " hit you "; }

struct Setting {
  std::string opening;
  std::string word;
};

constexpr std::string_view acid_kinds[] = {"boss rat", "swamp troll", "venom serpent"};
constexpr std::string_view chaos_kinds[] = {"leader", "puppet master"};
constexpr std::string_view boulder_kinds[] = {"hill giant", "mountain giant"};
constexpr std::string_view demon_spell_kinds[] = {"inferno mage", "abyss sorcerer"};

Setting setting_of(const NarrationTable& table) {
  if (!table.record.player) {
    if (table.record.family == CreatureFamily::corvin_slate) return {"You hit Corvin Slate", ""};
    return {"You hit the " + longest_kind(table.record.family), ""};
  }
  switch (table.attack) {
    case Attack::necrotic: return {taken_opening("skeleton mage"), ""};
    case Attack::energy: return {taken_opening("ogre mage"), ""};
    case Attack::phase_pistol: return {"Corvin Slate hit you ", ""};
    case Attack::acid: return {taken_opening(longest(acid_kinds)), longest(acid_kinds)};
    case Attack::chaos: return {taken_opening(longest(chaos_kinds)), ""};
    case Attack::boulder: return {taken_opening(longest(boulder_kinds)), ""};
    case Attack::demon_spell: return {taken_opening(longest(demon_spell_kinds)) + "\b,", ""};
    case Attack::missile: return {taken_opening(longest_kind_of_all()), "a quarrel"};
    default: return {taken_opening(longest_kind_of_all()), ""};
  }
}

// The humanoids' arrow variants from 6 on close the opening's sentence before their own.
std::string opening_of(const NarrationTable& table, const Setting& setting, int variant) {
  if (&table == &humanoid_arrow && variant >= 6) return setting.opening + ". ";
  return setting.opening;
}

// The text as the terminal leaves it: a backspace takes back the character before it.
std::string shown(const std::string& printed) {
  std::string text;
  for (char c : printed) {
    if (c != '\b') {
      text += c;
      continue;
    }
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
  }
  return text;
}

std::string printed_cell(const Cell& cell, std::string_view word) {
  std::string text;
  for (std::string_view piece : cell) text += piece == inserted_word ? word : piece;
  return text;
}

TEST(NarrationWidths, EveryNarrationFitsAfterItsOpening) {
  harness::WidthSweep sweep(given_wide_lines);
  for (const NarrationTable* table : narration_tables()) {
    if (waits(*table)) continue;
    const Setting setting = setting_of(*table);
    for (int v = 0; v < table->variant_count(); ++v)
      for (int band = 1; band <= band_count; ++band) {
        const std::string where = std::string(table->routine) + "." + std::to_string(static_cast<int>(table->attack)) +
                                  " " + std::to_string(v) + "/" + std::to_string(band);
        sweep.collect(shown(opening_of(*table, setting, v) + printed_cell(table->cell(v, band), setting.word)), where);
      }
  }
  EXPECT_TRUE(sweep.faults().empty()) << sweep.faults().size() << " wide lines\n" << sweep.report();
  for (std::string_view line : given_wide_lines) EXPECT_TRUE(sweep.seen(line)) << line;
}

}  // namespace
