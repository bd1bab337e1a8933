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
    // The animals' texts given whole.
    "You hit the bloodeye wolf across the foreleg, steel cleaves through dense muscle in a wet rip.",
    "You hit the bloodeye wolf deep into the shoulder, blade grinds bone with a sickening crunch.",
    "You hit the bloodeye wolf straight into the belly, blade punches through with a wet squelch.",
    "You hit the bloodeye wolf across the face, edge slices from snout to eye in a spray of gore.",
    "You hit the bloodeye wolf, blade carves deep into forelimb, tendons snap with hot blood spray!",
    "You hit the bloodeye wolf, blade carves wing membrane deeply, tears spread in ragged holes!",
    "You hit the bloodeye wolf, solid strike across the chest, steel bites through hide and muscle.",
    "You hit the bloodeye wolf, savage slash tears across the muzzle, cracking bone and scattering broken fangs.",
    "You hit the bloodeye wolf, deep thrust buries into the belly, ripping muscle and internal tissue.",
    "You hit the bloodeye wolf, brutal strike to the head leaves it reeling, blood streaming from shattered bone.",
    "You hit the bloodeye wolf, final blow drives straight through the chest, ending the creature’s resistance.",
    "You hit the bloodeye wolf slams dead-centre into the chest, superheated plasma punching through thick hide in a burst of vaporised flesh and fur.",
    "Blood flash-boils instantly, erupting in steaming crimson geysers that soak everything nearby in scalding spray.",
    "The beast roars in shock and pain, staggering as a molten crater glows brightly in its ribcage, edges cauterised black.",
    "Fur ignites around the wound, flames licking hungrily as it clutches the glowing hole with massive, trembling claws.",
    "You hit the bloodeye wolf sears across the face, half the muzzle vaporising in a blinding flash of plasma that scatters fangs like burning shrapnel.",
    "One eye bursts completely in glowing ruin, vitreous fluid hissing as it meets superheated air and boils away.",
    "The beast reels back wildly, roaring in primal agony as blood hisses violently on the ground from the smoking wound.",
    "Half its face becomes a charred, ruined mess, flesh sloughing off in glowing chunks amid the intense heat.",
    "You hit the bloodeye wolf blasts deep into the gut, plasma carving a fist-sized hole clean through in a burst of superheated vapor and gore.",
    "Organs flash-cook instantly, spilling outward in steaming ropes of cooked meat and boiling blood.",
    "The beast drops heavily to its knees, clawing desperately at the smoking crater in its abdomen.",
    "Blood pools rapidly beneath, mixing with charred entrails as the wound glows from residual plasma heat.",
    "You hit the bloodeye wolf punches through the foreleg, superheated plasma exploding the limb in a spray of molten bone fragments and vaporised meat.",
    "The severed stump pumps blood in rhythmic, steaming jets, cauterising partially in glowing agony.",
    "The beast collapses howling, dragging itself forward on three legs as flames lick the ruined joint.",
    "You hit the bloodeye wolf sears across both eyes, bursting them in twin explosions of plasma, fluid, and superheated vapor.",
    "The sockets glow intensely as the beast thrashes completely blind, roaring in absolute terror and confusion.",
    "You hit the bloodeye wolf strikes dead-centre, detonating the beast in a massive, blinding plasma fireball of superheated energy.",
    "steel barely bites past outer layer, a thin trickle of dark blood seeps around the shaft as the beast snarls,",
    "it shakes its massive frame hard, flinging the minor sting aside and lunges forward undeterred.",
    "fletching quivers as steel grinds against tissue, steady blood flows down the shaft and stains thick pelt,",
    "bone cracks loudly under the blow, blood bubbles around the shaft as breath turns ragged and wet,",
    "wet crunch echoes as steel tears vital flesh, blood foams thick along the shaft with labored breath,",
    "blood pumps violently around the shaft, legs buckle as the beast clutches desperately at the wound,",
    "eyes glazing over, it collapses into a spreading pool of dark blood, still snarling weakly.",
    "shaft buries to fletching in one true strike, massive body shudders once as life leaves instantly,",
    "You hit the bloodeye wolf thuds into the shoulder, the quarrel burying deep in thick muscle while the shaft quivers from the force of impact.",
    "Blood erupts in wide, steaming arcs, soaking the coarse fur crimson in an instant and dripping heavily to the ground.",
    "The beast snarls ferociously, shaking its massive frame violently as if to dislodge the bolt, but it remains standing tall.",
    "Each furious breath causes the protruding quarrel to tremble, fresh blood welling around the wound with every heave.",
    "You hit the bloodeye wolf slams across the flank, the broadhead carving a deep, ragged trench through hide and muscle in a brutal stroke.",
    "Flesh splits open violently, exposing torn strips of meat that hang loose as blood pours down the side in thick streams.",
    "The beast roars in searing pain, limping heavily now as the wound hampers its movement, yet it remains dangerously aggressive.",
    "Blood spatters the ground with every step, the quarrel lodged firmly as a constant reminder of the grievous injury.",
    "You hit the bloodeye wolf punches straight into the chest, ripping through lung tissue with a wet, crunching hiss that echoes in the air.",
    "Bright crimson blood foams immediately from both the wound and its snarling maw, bubbling with every desperate breath.",
    "It wheezes horribly, coughing up thick clots of blood as the damaged lung fills, pain contorting its savage features.",
    "Each ragged gasp brings fresh agony, the quarrel protruding proudly as blood continues to pour around the shaft.",
    "You hit the bloodeye wolf drives deep through the gut, rupturing organs in a gruesome burst as steaming entrails begin to spill outward.",
    "The beast collapses to its knees with a thunderous thud, clawing desperately at the protruding quarrel in vain.",
    "Blood and bile flood the ground beneath in a hot, stinking pool, mixing with dirt as the wound gapes wider.",
    "It howls in mortal agony, strength ebbing rapidly as death closes in, the quarrel buried to the fletching.",
    "You hit the bloodeye wolf pierces directly through the eye socket, punching straight into the brain with devastating, unerring precision.",
    "The socket explodes outward in a horrific spray of blood, vitreous fluid, and shattered bone fragments.",
    "The beast freezes mid-roar, body locking rigid for a moment before it drops dead instantly to the earth.",
    "The quarrel stands embedded in the ruined skull, a final testament to the fatal shot's perfect placement.",
    "You hit the bloodeye wolf strikes dead-centre through the heart, blood erupting in a powerful final torrent from the mortal wound.",
    "The beast falls forward heavily into its own spreading pool of crimson, lifeless before it hits the ground.",
    "The quarrel protrudes proudly from its back, surrounded by the steaming ruin of its pierced vital organ.",
    "You hit the bloodeye wolf strikes dead-center, detonating the beast in a blinding plasma fireball.",
    "You hit the bloodeye wolf erupts the beast in a massive plasma explosion from the fatal hit.",
    "You hit the bloodeye wolf grazes side hide, embedding shallowly with tip just breaking outer layer.",
    "You hit the bloodeye wolf, flames erupt across its thick pelt and hide, igniting roaring patches of fur that crackle and spread rapidly in hungry fire.",
    "The beast roars in startled fury, thrashing wildly as burning embers scatter and the fire licks deeper into its coat.",
    "It shakes violently to extinguish the flames, but the blaze holds firm, scorching skin beneath the singed fur.",
    "Pain fuels its rage, making it charge even more aggressively despite the spreading inferno on its body.",
    "You hit the bloodeye wolf, searing fire engulfs its flank, fur blackening and curling away in acrid smoke as flesh blisters beneath the intense heat.",
    "The beast howls in sharp agony, snapping viciously at the burning patches while trying to roll and smother the flames.",
    "Blisters burst open with wet pops, exposing raw, reddened muscle that sizzles under the unrelenting magical blaze.",
    "It limps slightly from the pain, but fury drives it forward, eyes wild with the torment of living fire.",
    "You hit the bloodeye wolf, a roaring blaze fully engulfs its broad back, muscle sizzling audibly as fat crackles like meat roasting on a spit.",
    "The beast rears up in burning agony, flames dancing across its spine and sending sparks flying into the air.",
    "Skin chars black in wide patches, peeling away to reveal glowing red tissue beneath the magical inferno.",
    "It screams continuously, twisting desperately as the fire consumes more of its hide with every passing moment.",
    "You hit the bloodeye wolf, devouring flames ravage its limbs completely, fur burning away to reveal charred muscle and cracked bone beneath.",
    "The beast collapses heavily to the ground, screeching in primal, unbearable torment as fire eats deeper.",
    "Tendons snap in the heat, joints seizing as the magical blaze reduces flesh to smoking ruin.",
    "It claws weakly at the earth, unable to rise while the inferno consumes its mobility and strength.",
    "You hit the bloodeye wolf, fire ravages its face mercilessly, muzzle burning fiercely as eyes boil and burst in their sockets with wet pops.",
    "The beast thrashes blindly on the ground, roaring in absolute terror and unimaginable pain.",
    "Flesh melts from bone, smoke pouring from ruined features as the magical flames complete their work.",
    "You hit the bloodeye wolf, the manimal is utterly consumed by raging magical flame, collapsing into a charred, smoking carcass on the ground.",
    "The fire dies slowly on the broken form, leaving only twisted remains and the stench of burnt meat.",
    "You hit the bloodeye wolf, howling gale slams into the beast, fur and scales rip away in bloody strips!",
    "You hit the bloodeye wolf, razor winds slash its flank deeply, flesh parts in ragged strips bleeding heavily!",
    "You hit the bloodeye wolf, cyclone carves into its chest, ribs crack with blood misting the air!",
    "You hit the bloodeye wolf, ferocious winds shred its limbs, muscle and tendon tear in crimson ribbons!",
    "You hit the bloodeye wolf, tornado rips across its face, muzzle tears open, eyes burst from pressure!",
    "You hit the bloodeye wolf, storm tears the beast apart, flesh and bone scatter in whirlwind gore!",
    "You hit the bloodeye wolf, holy light sears corrupted hide, thick fur smokes and curls away in bright sanctified flame!",
    "The beast howls in unnatural terror, thrashing wildly against the overwhelming purifying radiance.",
    "You hit the bloodeye wolf, radiant fire burns deep into flesh, unnatural blood boils and steams in intense white light!",
    "It screams horribly as its primal corrupted essence begins forced and violent purification.",
    "You hit the bloodeye wolf, divine light floods its eyes completely, they burst explosively in searing holy fire!",
    "You hit the bloodeye wolf, holy radiance purges its vital core, internal organs flash instantly to ash!",
    "You hit the bloodeye wolf, consuming light engulfs its head, skull glows white-hot and begins cracking loudly!",
    "You hit the bloodeye wolf, the manimal is fully purified at last, flesh sloughs away in clouds of glowing ash!",
    "You hit the bloodeye wolf, divine fire engulfs muscular arms quickly, tissues char and blacken rapidly!",
    "You hit the bloodeye wolf, holy fire sears leathery wings harshly, membranes char and curl!",
    "You hit the bloodeye wolf, writhing shadows coil tightly around thick fur, beast snarls viciously shaking them off!",
    "You hit the bloodeye wolf, creeping darkness seeps deeply into open wounds, blood blackens as corruption spreads!",
    "You hit the bloodeye wolf, void tendrils lash brutally across tough hide, flesh withers under dark assault!",
    "You hit the bloodeye wolf, consuming shadow floods powerful limbs, muscles rot and decay rapidly inside!",
    "You hit the bloodeye wolf, overwhelming darkness consumes face, eyes sink deep into hollow black voids!",
    "You hit the bloodeye wolf, manimal collapses completely, body crumbles into withered shadow and dust!",
    "You hit the bloodeye wolf, void sears leathery wings darkly, membranes wither and darken slightly!",
    "You hit the bloodeye wolf, void strikes armour with intense cold, metal chills and darkens!",
};

// Whose texts are still to be rewrapped: their tables wait outside the sweep. This list only shrinks.
constexpr std::string_view still_to_wrap[] = {"rats",     "goblins", "orks",   "trolls",    "undead",
                                              "cultists", "mbeasts", "demons", "humanoids", "the player"};

// The order must follow the CreatureFamily values, because group_of() uses the enum value as the
// index; a family inserted in the middle of the enum without a matching name here would shift
// later tables into the wrong group. Too many names fail to compile, but too few leave empty names
// at the end, which match nothing in still_to_wrap and so send their tables into the sweep. A
// spelling that differs from the one in still_to_wrap has the same effect.
constexpr std::array<std::string_view, creature_family_count> family_groups{
    "rats",     "goblins", "orks",   "trolls",    "undead",  "Corvin Slate",
    "cultists", "mbeasts", "demons", "humanoids", "manimals"};

std::string_view group_of(const NarrationTable& table) {
  // The player is tested before the family, so player tables form one group whatever family value
  // their record carries, and that value is not used as an index.
  if (table.record.player) return "the player";
  return family_groups[static_cast<std::size_t>(table.record.family)];
}

// A table waits when its group name stands in still_to_wrap, so taking a name off that list puts
// the group's tables under the width check at once. As the two lists stand, "Corvin Slate" and
// "manimals" are the family groups that do not wait.
bool waits(const NarrationTable& table) {
  return std::find(std::begin(still_to_wrap), std::end(still_to_wrap), group_of(table)) != std::end(still_to_wrap);
}

// Length is counted in bytes, which equals columns for the plain ASCII names passed here. The
// strict comparison keeps the first of equally long names, and an empty list gives an empty
// string.
std::string longest(std::span<const std::string_view> names) {
  std::string_view best;
  for (std::string_view name : names)
    if (name.size() > best.size()) best = name;
  // The result is a copy of its own, so callers can join it into an opening or keep it in a
  // Setting.
  return std::string(best);
}

// The longest name stands in for the whole family: a text that fits behind it also fits behind the
// shorter ones. The animals' entries in given_wide_lines spell out "bloodeye wolf", so they depend
// on this result; a longer manimal kind would change the rendered lines and those entries would
// have to change with them. A family without kinds gives an empty string.
std::string longest_kind(CreatureFamily family) {
  std::string best;
  for (const CreatureKindRow& kind : family_kinds(family))
    if (kind.name.size() > best.size()) best = kind.name;
  return best;
}

// The same search over the kinds of all families together, for attacks on the player that are not
// tied to a short list of attackers.
std::string longest_kind_of_all() {
  std::string best;
  for (const CreatureKindRow& kind : creature_kinds())
    if (kind.name.size() > best.size()) best = kind.name;
  return best;
}

// The opening a hit on the player continues: the attacker and " hit you ", whose blank a leading "\b" takes back.
std::string taken_opening(std::string_view attacker) { return "The " + std::string(attacker) + " hit you "; }

// What surrounds a table's texts on the screen, chosen once per table by setting_of() and then
// used for all its variants and bands.
struct Setting {
  // Printed before the cell. For hits on a creature it ends at the name without a blank, so the
  // cell has to bring its own blank or comma; for hits on the player it ends in a blank, or in a
  // comma for demon_spell.
  std::string opening;
  // Replaces inserted_word inside a cell. When it is empty the marker simply vanishes from the
  // text.
  std::string word;
};

// Attackers whose names can stand before the acid texts. The check measures the longest of them,
// here "venom serpent" with 13 characters, so the opening "The venom serpent hit you " takes 26
// columns. An attacker left off this list is not measured, which matters if its name is longer.
constexpr std::string_view acid_kinds[] = {"boss rat", "swamp troll", "venom serpent"};
constexpr std::string_view chaos_kinds[] = {"leader", "puppet master"};
// "mountain giant" wins with 14 characters against 10, which gives an opening of 27 columns with
// its closing blank.
constexpr std::string_view boulder_kinds[] = {"hill giant", "mountain giant"};
constexpr std::string_view demon_spell_kinds[] = {"inferno mage", "abyss sorcerer"};

// Picks the widest opening a table's texts can follow. Hits on a creature depend on its family
// alone; hits on the player depend on the attack, since that decides who can be the attacker.
Setting setting_of(const NarrationTable& table) {
  if (!table.record.player) {
    // A personal name takes no article, so this family skips the "the" form and the search for a
    // longest kind. The opening is 20 columns wide, which leaves 70 of the 90 for the first line
    // of the text.
    if (table.record.family == CreatureFamily::corvin_slate) return {"You hit Corvin Slate", ""};
    // With "bloodeye wolf" as the longest manimal, this is "You hit the bloodeye wolf", 25
    // columns, so 65 remain for the first line of the text.
    return {"You hit the " + longest_kind(table.record.family), ""};
  }
  switch (table.attack) {
    // One fixed attacker, so there is no list to search. The same holds for energy and
    // phase_pistol below.
    case Attack::necrotic: return {taken_opening("skeleton mage"), ""};
    case Attack::energy: return {taken_opening("ogre mage"), ""};
    // Written out instead of going through taken_opening(), which would put "The " before the
    // name. The closing blank is kept so that a leading "\b" in the text works as it does after
    // the other openings.
    case Attack::phase_pistol: return {"Corvin Slate hit you ", ""};
    // The attacker's name is needed twice, in the opening and as the word inside the text, and
    // both must be the longest one to get the widest line.
    case Attack::acid: return {taken_opening(longest(acid_kinds)), longest(acid_kinds)};
    case Attack::chaos: return {taken_opening(longest(chaos_kinds)), ""};
    case Attack::boulder: return {taken_opening(longest(boulder_kinds)), ""};
    // The backspace takes back the blank that taken_opening() ends with and a comma follows, so
    // shown() turns this into "The abyss sorcerer hit you,". The text after it therefore has to
    // start with its own blank.
    case Attack::demon_spell: return {taken_opening(longest(demon_spell_kinds)) + "\b,", ""};
    // The marker in these texts is filled with the name of the missile, not with the attacker, so
    // opening and word differ here.
    case Attack::missile: return {taken_opening(longest_kind_of_all()), "a quarrel"};
    // An attack without a case of its own is measured behind the longest name in the game. A new
    // Attack value lands here without any warning; that is the strictest choice, and one with few
    // attackers needs its own case to be measured by their names.
    default: return {taken_opening(longest_kind_of_all()), ""};
  }
}

// The humanoids' arrow variants from 6 on close the opening's sentence before their own.
std::string opening_of(const NarrationTable& table, const Setting& setting, int variant) {
  // The table is recognised by its address, so it has to arrive by reference as the very object
  // humanoid_arrow; a copy would not match. Variant 5 still gets the bare opening, while variant 6
  // gets the opening followed by a full stop and a blank.
  if (&table == &humanoid_arrow && variant >= 6) return setting.opening + ". ";
  return setting.opening;
}

// The text as the terminal leaves it: a backspace takes back the character before it.
std::string shown(const std::string& printed) {
  std::string text;
  for (char c : printed) {
    // Bytes other than a backspace are copied unchanged, including line breaks and the separate
    // bytes of a UTF-8 character.
    if (c != '\b') {
      text += c;
      continue;
    }
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    // The loop above has removed the UTF-8 continuation bytes, those of the form 10xxxxxx, so one
    // more byte completes the character. For a curly apostrophe, stored as E2 80 99, the loop
    // drops 99 and 80 and this line drops E2; a plain letter skips the loop and goes here. With
    // nothing left to take back, the backspace is ignored.
    if (!text.empty()) text.pop_back();
  }
  return text;
}

// Joins the pieces of a cell in order, without adding blanks between them, so the spacing has to
// be in the pieces themselves.
std::string printed_cell(const Cell& cell, std::string_view word) {
  std::string text;
  // The marker is compared by its content, and a piece is replaced only when it equals the marker
  // as a whole; a marker inside a longer piece would stay as it is.
  for (std::string_view piece : cell) text += piece == inserted_word ? word : piece;
  return text;
}

// Renders each cell of the tables that do not wait and hands it to the sweep, then checks two
// things: no line is reported as too wide, and the lines excused by given_wide_lines still occur.
// The second check keeps the list from holding entries that no text needs any more.
TEST(NarrationWidths, EveryNarrationFitsAfterItsOpening) {
  // The sweep gets the excused lines before any text is collected. They must equal the rendered
  // line character for character, opening and name included.
  harness::WidthSweep sweep(given_wide_lines);
  for (const NarrationTable* table : narration_tables()) {
    // This has to come before any rendering, so that texts not yet wrapped add no faults.
    if (waits(*table)) continue;
    const Setting setting = setting_of(*table);
    // Variants count from 0 but bands from 1 up to and including band_count, and cell() is called
    // with the same numbering.
    for (int v = 0; v < table->variant_count(); ++v)
      for (int band = 1; band <= band_count; ++band) {
        // Names the place in a failure report as routine, attack number, variant and band. A label
        // ending in "3/4" means variant 3 in band 4, the same notation the ids in the wording test
        // use.
        const std::string where = std::string(table->routine) + "." + std::to_string(static_cast<int>(table->attack)) +
                                  " " + std::to_string(v) + "/" + std::to_string(band);
        // The backspaces are resolved after opening and cell are joined. A leading "\b" in a cell
        // has to reach the last blank of the opening; run on the cell alone, shown() would find
        // nothing before it and drop it, and the line would be measured one column too wide. A
        // cell can span several lines, and the opening widens just the first.
        sweep.collect(shown(opening_of(*table, setting, v) + printed_cell(table->cell(v, band), setting.word)), where);
      }
  }
  // EXPECT rather than ASSERT lets the check below run as well, so one run shows both the wide
  // lines and the stale entries of the list.
  EXPECT_TRUE(sweep.faults().empty()) << sweep.faults().size() << " wide lines\n" << sweep.report();
  // This must follow the whole sweep, because a listed line may come from any of the tables. When
  // a text is reworded or the longest kind changes, its old entry fails here and is printed.
  for (std::string_view line : given_wide_lines) EXPECT_TRUE(sweep.seen(line)) << line;
}

}  // namespace
