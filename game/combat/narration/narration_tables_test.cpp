// Checks over every narration table: catalogued, every cell written out in its table's scheme, and the stated repeats.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Checks the narration tables as data, without printing or rolling. The tests compare cells, whole
// or piece by piece, with rules: a cell ends its line, has the lead and line count of its scheme,
// or equals another cell after set word changes. Variants count from 0 and bands from 1, as cell()
// takes them. Some tests walk narration_tables(), so they reach just the tables listed there,
// while others name their tables directly. The tests share no mutable state, so they can run in
// any order.
std::string joined(const Cell& cell) {
  std::string text;
  for (std::string_view piece : cell) text += piece;
  return text;
}

// Cuts at each newline and leaves it out, so the lengths measured later exclude it. Text after the
// last newline is dropped, which makes the number of lines equal to the number of newlines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The search resumes behind the inserted text, so a replacement that contains the searched words
// is not replaced again. The searched text must not be empty, because an empty match would be
// found forever.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

TEST(NarrationTables, EveryTableIsCataloguedAndEveryCellEndsItsLines) {
  for (const NarrationTable* table : narration_tables()) {
    EXPECT_TRUE(catalogued(*table)) << table->routine;
    for (int v = 0; v < table->variant_count(); ++v)
      for (int band = 1; band <= band_count; ++band) {
        const std::string text = joined(table->cell(v, band));
        // Ends the test on failure, because back() on an empty string is undefined.
        ASSERT_FALSE(text.empty()) << table->routine << " " << v << " " << band;
        EXPECT_EQ(text.back(), '\n') << table->routine << " " << v << " " << band;
      }
  }
}

// The leading characters and line count of the tables of the early families, the undead and the player.
struct Scheme {
  std::string_view routine;
  Attack attack;
  std::string_view lead;
  // Counted in newlines, as lines_of counts them.
  std::size_t lines;
};
// Player routines, looked up by name before the general rules apply. A leading backspace steps
// back over the last character already printed, so that the comma can take its place at the end of
// the attacker's line.
constexpr Scheme schemes[] = {
    {"player_necrotic_attack_messages", Attack::necrotic, "\b, ", 1},
    {"player_energy_attack_messages", Attack::energy, "\b, ", 3},
    {"player_phase_pistol_attack_messages", Attack::phase_pistol, "\b, ", 2},
    {"player_acid_attack_messages", Attack::acid, "\b, ", 2},
    {"player_chaos_attack", Attack::chaos, "\b ", 3},
    {"uni_dmg_ranged", Attack::missile, "\b, ", 3},
    {"uni_dmg_ranged_boulder", Attack::boulder, " the ", 3},
    {"uni_dmg_ranged_hellfire", Attack::demon_spell, "", 3},
    {"player_hit_mode1_a", Attack::melee, "with ", 3},
};

// Relies on the order of CreatureFamily: families up to and including corvin_slate count, so
// moving an enumerator changes which tables are checked. The player test is needed because
// player_record carries rat as its family and would otherwise pass as one.
bool early_or_undead(const NarrationTable& t) {
  return !t.record.player && static_cast<int>(t.record.family) <= static_cast<int>(CreatureFamily::corvin_slate);
}

Scheme scheme_of(const NarrationTable& t) {
  for (const Scheme& s : schemes)
    if (s.routine == t.routine) return s;
  // Comes before the attack rules because these texts run to three lines even for a melee blow,
  // where the corporeal ones have two.
  if (t.routine.starts_with("insubstantial")) return {t.routine, t.attack, " ", 3};
  if (t.attack == Attack::melee || t.attack == Attack::blaster) return {t.routine, t.attack, " ", 2};
  // What remains is magic and missiles: a comma, a space and three lines.
  return {t.routine, t.attack, ", ", 3};
}

TEST(NarrationTables, EachCellHasItsSchemesLeadAndLineCount) {
  for (const NarrationTable* table : narration_tables()) {
    // Families after Corvin Slate have no scheme here and are passed over.
    if (!table->record.player && !early_or_undead(*table)) continue;
    const Scheme scheme = scheme_of(*table);
    for (int v = 0; v < table->variant_count(); ++v)
      for (int band = 1; band <= band_count; ++band) {
        const std::string text = joined(table->cell(v, band));
        // The one exception: this cell has the extra line "A faint sigh." after its first.
        const bool four_lines = table->routine == "magic_attack_wind_messages_undead" && v == 6 && band == 1;
        EXPECT_TRUE(text.starts_with(scheme.lead)) << table->routine << " " << v << " " << band;
        EXPECT_EQ(lines_of(text).size(), four_lines ? 4 : scheme.lines) << table->routine << " " << v << " " << band;
      }
  }
}

// The insubstantial melee table is left out because its texts do contain commas, as in "straight
// through its core, shredding".
TEST(NarrationTables, InsubstantialMissileAndMagicTextsHaveNoCapitalsNoCommasAndOneFullStop) {
  for (const NarrationTable* table :
       {&insubstantial_undead_fire, &insubstantial_undead_wind, &insubstantial_undead_holy,
        &insubstantial_undead_shadow, &insubstantial_undead_arrow, &insubstantial_undead_quarrel}) {
    for (int v = 0; v < table->variant_count(); ++v)
      for (int band = 1; band <= band_count; ++band) {
        const Cell& cell = table->cell(v, band);
        const std::string text = joined(cell);
        EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](char c) { return c == ',' || (c >= 'A' && c <= 'Z'); }))
            << table->routine << " " << v << " " << band;
        EXPECT_EQ(std::count(text.begin(), text.end(), '.'), 1) << table->routine << " " << v << " " << band;
        // With the count of one above, this puts the sole full stop at the very end, and it also
        // requires the third piece to be filled.
        EXPECT_TRUE(cell[2].ends_with(".\n")) << table->routine << " " << v << " " << band;
      }
  }
}

TEST(NarrationTables, EveryEarlyMagicTextNamesItsFamilyInItsFirstAndLastLinesAndKeepsItsLengths) {
  const std::pair<const NarrationTable*, std::string_view> tables[] = {
      {&rat_fire_magic, "rat"},       {&rat_wind_magic, "rat"},         {&rat_holy_magic, "rat"},
      {&rat_shadow_magic, "rat"},     {&goblin_fire_magic, "goblin"},   {&goblin_wind_magic, "goblin"},
      {&goblin_holy_magic, "goblin"}, {&goblin_shadow_magic, "goblin"}, {&ork_fire_magic, "ork"},
      {&ork_wind_magic, "ork"},       {&ork_holy_magic, "ork"},         {&ork_shadow_magic, "ork"}};
  for (const auto& [table, noun] : tables)
    for (int v = 0; v < table->variant_count(); ++v)
      for (int band = 1; band <= band_count; ++band) {
        // Indexing up to lines[2] presumes three lines, the count the scheme test asks of magic
        // tables.
        const std::vector<std::string> lines = lines_of(joined(table->cell(v, band)));
        EXPECT_NE(lines[0].find("the " + std::string(noun)), std::string::npos)
            << table->routine << " " << v << " " << band;
        EXPECT_TRUE(lines[2].starts_with("The " + std::string(noun) + " "))
            << table->routine << " " << v << " " << band;
        // For example, the rat fire text "flames engulf the rat's side" has lines of 65, 50 and 57
        // characters, 172 in total.
        const std::size_t total = lines[0].size() + lines[1].size() + lines[2].size();
        EXPECT_TRUE(lines[0].size() >= 57 && lines[0].size() <= 77 && total >= 162 && total <= 192)
            << table->routine << " " << v << " " << band;
        for (std::size_t i : {1, 2}) EXPECT_TRUE(lines[i].size() >= 40 && lines[i].size() <= 62) << lines[i];
      }
}

TEST(NarrationTables, AQuarrelTextIsItsArrowTextWithTheMissilesWordsChanged) {
  const std::pair<const NarrationTable*, const NarrationTable*> pairs[] = {{&rat_arrow, &rat_quarrel},
                                                                           {&goblin_arrow, &goblin_quarrel},
                                                                           {&ork_arrow, &ork_quarrel},
                                                                           {&troll_arrow, &troll_quarrel},
                                                                           {&undead_arrow, &undead_quarrel}};
  // The bound of 8 is fixed rather than read from variant_count, so both tables need at least 8
  // variants and a ninth would not be compared.
  for (const auto& [arrow, quarrel] : pairs)
    for (int v = 0; v < 8; ++v)
      for (int band = 1; band <= band_count; ++band) {
        // For example "the arrow impales the rat's legs, the point crippling its limbs" becomes
        // "the quarrel impales the rat's legs, the bolt crippling its limbs".
        std::string text = replaced(joined(arrow->cell(v, band)), "arrow", "quarrel");
        text = replaced(replaced(text, "the shaft", "the bolt"), "the point", "the bolt");
        EXPECT_EQ(joined(quarrel->cell(v, band)), text) << quarrel->routine << " " << v << " " << band;
      }
}

TEST(NarrationTables, TheInsubstantialQuarrelDiffersFromTheArrowOnlyInTheMissilesName) {
  // Variant 0 is outside this comparison. Pieces are compared one by one, so the two tables must
  // also split their texts at the same places.
  for (int v = 1; v < 7; ++v)
    for (int band = 1; band <= band_count; ++band) {
      const Cell& arrow = insubstantial_undead_arrow.cell(v, band);
      const Cell& quarrel = insubstantial_undead_quarrel.cell(v, band);
      // Here "the shaft" turns into "the quarrel", unlike the corporeal pairs, where it turns into
      // "the bolt".
      EXPECT_EQ(quarrel[0],
                replaced(replaced(std::string(arrow[0]), "the arrow", "the quarrel"), "the shaft", "the quarrel"));
      EXPECT_EQ(quarrel[1], arrow[1]);
      // In band 3 a shaft named in the last piece becomes a bolt; in the other bands the last
      // piece must match exactly.
      EXPECT_EQ(quarrel[2],
                band == 3 ? replaced(std::string(arrow[2]), "the shaft", "the bolt") : std::string(arrow[2]));
    }
}

TEST(NarrationTables, TheLivingFamiliesShareTheirArrowKillTextsAndTheirCollapse) {
  const std::pair<const NarrationTable*, std::string_view> tables[] = {
      {&goblin_arrow, "goblin"}, {&ork_arrow, "ork"}, {&troll_arrow, "troll"}};
  for (const auto& [table, noun] : tables)
    for (int v = 0; v < 8; ++v) {
      // The replacement works on letters, not whole words: "penetrates" in a rat text would become
      // "penetgoblines" and fail to match. New rat kill texts have to avoid such words.
      EXPECT_EQ(joined(table->cell(v, kill_band)), replaced(joined(rat_arrow.cell(v, kill_band)), "rat", noun))
          << noun << v;
      // Band 4 is health from 20 up to 40 per cent, and its third line is the same in all eight
      // variants.
      EXPECT_EQ(lines_of(joined(table->cell(v, 4)))[2],
                "The " + std::string(noun) + " collapses, twitching in desperate, bleeding shock.");
    }
}

TEST(NarrationTables, TheStatedRepeatsAreEqual) {
  for (int band = 1; band <= band_count; ++band) {
    const Cell& six = insubstantial_undead_melee.cell(6, band);
    const Cell& eight = insubstantial_undead_melee.cell(8, band);
    // Variant 8 repeats variant 6, save that in band 1 "cuts" becomes "carves".
    EXPECT_EQ(joined(eight), band == 1 ? replaced(joined(six), " cuts ", " carves ") : joined(six)) << band;
  }
  // Without this the band 1 check would also pass if variant 6 had no "cuts" and both texts were
  // equal.
  EXPECT_NE(joined(insubstantial_undead_melee.cell(8, 1)), joined(insubstantial_undead_melee.cell(6, 1)));
  EXPECT_EQ(player_boulder.cell(3, 2)[0], " the boulder shatters your shield\n");
  EXPECT_EQ(player_boulder.cell(7, 2)[0], " the boulder shatters your shield\n");
  for (int v : {4, 6, 7}) EXPECT_EQ(player_energy.cell(v, 5)[2], "your body collapsing lifeless to the ground.\n") << v;
}

// Joining the pieces finds a name inside a longer piece as well as one that fills a piece by
// itself.
bool names(const Cell& cell, std::string_view what) {
  return std::find(cell.begin(), cell.end(), what) != cell.end() || joined(cell).find(what) != std::string::npos;
}

TEST(NarrationTables, TheHitsTakenNameTheAttackerWhereTheyShould) {
  // Pairs of variant and band. For example {0, 4} is the text ending "under the swamp troll's vile
  // attack", where the kind is inserted.
  const std::vector<std::pair<int, int>> acid_named{{0, 1}, {0, 4}, {0, 5}, {1, 1}, {1, 2}, {1, 6}, {2, 1}, {2, 4},
                                                    {2, 6}, {3, 1}, {3, 2}, {3, 4}, {3, 6}, {4, 3}, {4, 6}};
  // Here the name is written into the text itself, so it is searched for literally and not through
  // the inserted word.
  const std::vector<std::pair<int, int>> villain_named{{1, 1}, {1, 6}, {2, 1}, {2, 6}, {3, 1}, {3, 6}, {4, 6}};
  for (int v = 0; v < 5; ++v)
    for (int band = 1; band <= band_count; ++band) {
      const bool acid = std::find(acid_named.begin(), acid_named.end(), std::pair{v, band}) != acid_named.end();
      const bool villain =
          std::find(villain_named.begin(), villain_named.end(), std::pair{v, band}) != villain_named.end();
      // Equality checks both ways: a missing name fails, and so does a name in a cell that is not
      // listed.
      EXPECT_EQ(names(player_acid.cell(v, band), inserted_word), acid) << v << " " << band;
      EXPECT_EQ(names(player_phase_pistol.cell(v, band), "Corvin Slate"), villain) << v << " " << band;
    }
  // The inserted word here is the missile, such as an arrow or a quarrel. Variant 4 in band 1 has
  // its own wording, "a glancing arrow catches your arm", and takes no insertion.
  for (int v = 0; v < player_missile.variant_count(); ++v)
    for (int band = 1; band <= band_count; ++band)
      EXPECT_EQ(names(player_missile.cell(v, band), inserted_word), v != 4 || band != 1) << v << " " << band;
}

}  // namespace
