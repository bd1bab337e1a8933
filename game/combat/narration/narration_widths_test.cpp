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
    "You hit the ogre warrior across the upper arm, your weapon bites deep into muscle and sinew.",
    "You hit the ogre warrior into the shoulder, the blow crunches through muscle and clips bone.",
    "You hit the ogre warrior dead-center in the chest, plasma punches through flesh and bone in a burst of vapor!",
    "You hit the ogre warrior across the face, plasma scorches bone and flesh in a blinding flash!",
    "You hit the ogre warrior in the gut, plasma burns a fist-sized cavity straight through the torso!",
    "You hit the ogre warrior through the arm, flesh and bone melt away in a violent plasma burst!",
    "You hit the ogre warrior across both eyes, plasma burns the sockets into glowing pits of ruin!",
    "You hit the ogre warrior, arrow thuds firmly into the chest – your weapon pierces flesh with a wet crunching sound!",
    "You hit the ogre warrior, shaft punches deep through ribs – lungs whistle wetly with escaping blood!",
    "You hit the ogre warrior, arrow embeds deeply in the gut – intestines rupture in a chaos of bloody gore!",
    "You hit the ogre warrior, shaft severs a major artery in the thigh – blood jets rhythmically with heartbeat!",
    "You hit the ogre warrior, arrow pierces the eye straight into the brain – jelly bursts in bloody spray!",
    "You hit the ogre warrior, final arrow strikes dead-centre through the heart – blood erupts in massive geyser!",
    "You hit the ogre warrior, arrow grazes shoulder – flesh tears open with a spray of warm blood!",
    "You hit the ogre warrior. The arrow slams into the upper chest, ripping muscle and cartilage as it drives deep.",
    "You hit the ogre warrior. The arrow punches through the heart, detonating it in a catastrophic burst of blood.",
    "You hit the ogre warrior in the shoulder, the quarrel slams deep into muscle with a heavy thud!",
    "You hit the ogre warrior across the ribs, your weapon carves a deep channel along the torso!",
    "You hit the ogre warrior across the ribs, your weapon tears a deep gash along the side of the torso!",
    "You hit the ogre warrior, a light gust brushes the humanoid, causing minor scratches across exposed skin that sting but barely bleed at all.",
    "The wind tugs at clothing gently, dishevelling hair without causing any real harm or slowing movement noticeably.",
    "The humanoid growls irritably, brushing off the faint marks as it presses forward undeterred by the breeze.",
    "It shakes off the minor discomfort, remaining fully mobile and aggressive despite the superficial wind contact.",
    "You hit the ogre warrior, razor winds slice across the face moderately, drawing deep gashes that bleed steadily into eyes and mouth.",
    "Skin parts in ragged lines, muscle peeking through as the magical gale cuts without mercy or pause on flesh.",
    "The humanoid screams in pain, staggering sideways as the wounds hamper vision and balance temporarily.",
    "Blood spatters the ground lightly, carried further by the wind's persistent, howling force through air.",
    "You hit the ogre warrior, a localised cyclone carves into the chest seriously, splitting armour and sending blood misting into turbulent air.",
    "The humanoid howls in agony, clutching at the deep wind-torn wound with trembling armoured hands desperately.",
    "Each ragged breath draws more pain as the magical storm ravages the exposed interior relentlessly inside.",
    "It staggers heavily forward, strength fading amid the persistent cutting pressure of wind magic unleashed.",
    "You hit the ogre warrior, ferocious winds tear at limbs severely, shredding muscle and tendon in long crimson ribbons flying through gale.",
    "The humanoid collapses screaming to ground, unable to support weight on the ruined appendages anymore completely.",
    "Blood flows freely from deep lacerations, pooling beneath as storm whips it into frothy crimson spray violently.",
    "It screeches in primal torment, clawing weakly at air while wind continues assault mercilessly on body.",
    "You hit the ogre warrior, concentrated tornado rips across face critically, tearing muzzle open and bursting eyes from extreme magical pressure.",
    "The humanoid thrashes blindly on ground, screaming in absolute terror as blood streams from ruined features profusely.",
    "Facial flesh peels away in strips, carried off by wind amid chaotic agonised struggles desperately.",
    "You hit the ogre warrior, full fury of storm tears humanoid completely apart, flesh and bone scattering in whirlwind of gore and debris across area.",
    "Limbs detach violently, carried away as blood sprays in all directions amid howling magical gale forcefully.",
    "What remains collapses in mangled heap, shredded beyond recognition by wind's unrelenting rage completely.",
    "The humanoid lies dead, utterly destroyed by overwhelming power of wind magic unleashed upon it.",
    "You hit the ogre warrior, the storm tears the humanoid apart completely, flesh and bone scattering in a",
    "You hit the ogre warrior, holy light brushes the foe lightly scorching skin and leaving minor burns that glow faintly without deep damage",
    "the foe screams in terror shaking off the sting as radiant energy arcs briefly across its armour before fading",
    "it charges forward undeterred the shallow holy wound only fueling its aggressive advance without real impairment",
    "glow rises thinly from the affected area but the light fades quickly on its resilient frame",
    "You hit the ogre warrior, radiant fire burns its face deeply skin blistering and splitting under divine light that sears without mercy",
    "the foe howls in panic staggering sideways as the wounds hamper vision and balance temporarily",
    "each ragged breath draws more pain as the holy light continues to ravage the exposed flesh relentlessly",
    "You hit the ogre warrior, light floods its veins seriously blood boiling and bursting from pores in steaming crimson sprays",
    "the foe convulses in agony clutching at the glowing wounds with trembling armoured hands desperately",
    "strength fades amid the persistent burning pressure of holy magic unleashed within its body",
    "You hit the ogre warrior, divine radiance purges its core severely organs flashing to ash from within in bursts of holy light",
    "the foe collapses heavily to the ground screeching in primal torment as glow emanates from cracks in skin",
    "blood steams from every orifice body jerking uncontrollably from the internal holy destruction",
    "it claws weakly at the earth unable to rise while the light consumes its vitality completely",
    "You hit the ogre warrior, holy light consumes its head critically skull glowing before cracking open from the intense divine pressure",
    "the foe thrashes blindly on the ground screaming in absolute terror as blood streams from ruined features",
    "facial flesh blackens and peels away smoke pouring from charred craters where features once were",
    "You hit the ogre warrior, the foe is purged utterly by holy light flesh sloughing off in sanctified ash and glowing embers",
    "the foe lies dead utterly destroyed by the overwhelming power of holy magic unleashed upon it",
    "You hit the ogre warrior, holy light consumes its head critically skull glowing before cracking open from intense pressure",
    "the foe thrashes blindly on ground screaming in absolute terror as blood streams from ruined features",
    "You hit the ogre warrior, divine fire purges its soul critically body convulsing as energy   ",
    "You hit the ogre warrior, tendrils of shadow lash lightly across its body drawing thin lines of blackening skin that wither slightly at the touch",
    "the foe winces sharply clutching the minor necrotic marks as darkness lingers briefly on flesh",
    "it snarls in irritation shaking off the sting while pressing the attack undeterred by the shallow corruption",
    "You hit the ogre warrior, darkness seeps moderately into its wounds turning blood black as it drips like thick ink from the gashes",
    "the foe clutches desperately at the spreading corruption horror growing in its eyes as necrosis takes hold",
    "You hit the ogre warrior, shadow tendrils burrow seriously into its chest veins bulging black beneath the skin in spreading webs",
    "the foe gasps deeply eyes wide with primal fear as darkness floods its vital areas relentlessly",
    "You hit the ogre warrior, shadow floods its limbs severely flesh rotting and sloughing off in wet necrotic clumps from bone",
    "the foe collapses screaming in torment unable to stand as corruption ravages muscle completely",
    "You hit the ogre warrior, pure darkness consumes its face critically eyes sinking into hollow shadows as skin peels away in strips",
    "the foe thrashes in absolute terror whispering pleas as shadow devours features relentlessly",
    "You hit the ogre warrior, the foe dissolves completely into writhing shadow leaving only a fading screaming echo behind in the air",
    "You hit the ogre warrior, shadows coil around its legs, numbing flesh as dark veins spread upward slowly",
};

// Whose texts are still to be rewrapped: their tables wait outside the sweep. This list only shrinks.
constexpr std::string_view still_to_wrap[] = {"rats",     "goblins", "orks",   "trolls",   "undead",
                                              "cultists", "mbeasts", "demons", "manimals", "the player"};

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
