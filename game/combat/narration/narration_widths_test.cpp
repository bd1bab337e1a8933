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
    "You hit the forest goblin, a tendril grazes the goblin's rags, chilling the tattered cloth with gloom.",
    "You hit the forest goblin, a tendril lashes the goblin's arm, the shadow draining its leathery skin.",
    "You hit the forest goblin, a tendril grips the goblin's chest, the dark sapping its knobby frame.",
    "You hit the forest goblin, a tendril binds the goblin's legs, the shadow draining its wiry sinews.",
    "You hit the forest goblin, a tendril ravages the goblin's body, the dark corrupting its foul core.",
    "You hit the forest goblin, a tendril consumes the goblin wholly, its form withered to a crisp husk.",
    "You hit the forest goblin, the arrow pierces the goblin's hand, the shaft slicing its claws.",
    "You hit the forest goblin, the quarrel pierces the goblin's hand, the bolt slicing its claws.",
    "You hit the ork beastmaster, a light grazes the ork's armour, singeing the rusted plates with a glow.",
    "You hit the ork beastmaster, a light sears the ork's arm, the radiance scorching its thick hide.",
    "You hit the ork beastmaster, a light strikes the ork's chest, the beam burning its muscled frame.",
    "You hit the ork beastmaster, a light blasts the ork's legs, the radiance searing its knotted sinews.",
    "You hit the ork beastmaster, a light ravages the ork's body, the glow purging its foul core.",
    "You hit the ork beastmaster, a light purges the ork wholly, its form crumbling to ashen dust.",
    // Kill lines the early families share word for word: the verb, the noun and the ending leave no word free.
    "You hit the forest goblin, the arrow finishes the goblin, its form crumpling to the ground.",
    "You hit the forest goblin, the quarrel finishes the goblin, its form crumpling to the ground.",
    "You hit the forest goblin, the quarrel claims the goblin, its body crumpling to the ground.",
    "You hit the ork beastmaster, the quarrel finishes the ork, its form crumpling to the ground.",
};

// Whose texts are still to be rewrapped: their tables wait outside the sweep. This list only shrinks.
constexpr std::string_view still_to_wrap[] = {"rats",   "trolls",    "undead",   "cultists",  "mbeasts",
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
