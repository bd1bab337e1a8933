// The later families' narration: their dispatch, the form of their tables and the quoted texts they print.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "combat/fight_state.h"
#include "combat/narration/catalogue.h"
#include "combat/narration/cell_text.h"
#include "combat/narration/dispatchers.h"
#include "combat/narration/hit_routes.h"
#include "combat/narration/later_family_routines.h"
#include "combat/narration/narration_tables.h"
#include "magic/casting.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Checks the later families' narration in two ways: by running the dispatchers and reading the
// screen, and by walking the tables cell by cell. The dispatcher tests share one course: `attack`
// and `wounded` fill the global fight state, `rolls` queues the variant draw, the dispatcher runs
// and the printed text is compared. The table tests need no fight and hold the texts to rules
// about openings, line counts, punctuation, dashes and repeats. The tables give the expected text
// in most checks, while one test spells its texts out in full.
int pieces(const Cell& cell) {
  int n = 0;
  // Empty pieces are unused slots of the cell and do not count, so a cell holding one text and
  // otherwise empty views gives 1.
  for (std::string_view piece : cell) n += piece.empty() ? 0 : 1;
  return n;
}

// Counts line breaks, so words after the last break would go unnoticed: "a\nb" gives 1. The form
// test therefore also demands that a text end in a break.
int line_count(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n' ? 1 : 0;
  return n;
}

// One later family: its dispatcher, a kind to name and its tables in the route order.
struct Family {
  // Selects the records that `wounded` fills, so it must be the family the dispatcher works on.
  CreatureFamily family;
  // Written into the family's record before a hit and then expected back on the screen after "You
  // hit the ".
  std::string_view name;
  void (*dispatcher)();
  // The position in this array is the route number used by `RouteCase`, so the order of the tables
  // must stay as the note beside it says.
  std::array<const NarrationTable*, 8> by_route;  // fire, wind, holy, shadow, blaster, arrow, quarrel, melee
};

// clang-format off
const std::array<Family, 5> families{{
    {CreatureFamily::cultist, "initiate", cultist_2_fight_attack_mode1_a,
     {&cultist_fire, &cultist_wind, &cultist_holy, &cultist_shadow, &cultist_blaster, &cultist_arrow, &cultist_quarrel,
      &cultist_melee}},
    {CreatureFamily::mbeast, "slime", mbeast_2_fight_attack_mode1_a,
     {&mbeast_fire, &mbeast_wind, &mbeast_holy, &mbeast_shadow, &mbeast_blaster, &mbeast_arrow, &mbeast_quarrel,
      &mbeast_melee}},
    {CreatureFamily::demon, "imp", demon_2_fight_attack_mode1_a,
     {&demon_fire, &demon_wind, &demon_holy, &demon_shadow, &demon_blaster, &demon_arrow, &demon_quarrel, &demon_melee}},
    {CreatureFamily::humanoid, "bandit", humanoid_2_fight_attack_mode1_a,
     {&humanoid_fire, &humanoid_wind, &humanoid_holy, &humanoid_shadow, &humanoid_blaster, &humanoid_arrow,
      &humanoid_quarrel, &humanoid_melee}},
    {CreatureFamily::manimal, "angry boar", manimal_2_fight_attack_mode1_a,
     {&manimal_fire, &manimal_wind, &manimal_holy, &manimal_shadow, &manimal_blaster, &manimal_arrow, &manimal_quarrel,
      &manimal_melee}},
}};
// clang-format on

class LaterFamilyNarration : public harness::GameTest {
 protected:
  // Sets the four inputs that choose a route. They are globals that outlive a call, so they are
  // set together and no case inherits a weapon or a school from the one before.
  void attack(int magic, std::string_view school, std::string_view line, std::string_view hand) {
    casting.magic_attack = magic;
    fight_state.school_of_magic = school;
    fight_state.combat_input_line = line;
    player.main_hand = hand;
  }
  // Changes the family's live record through a reference. Health and its maximum together settle
  // the band: 8 of 8 is expected to read as band 1, and 4 of 8 as band 3.
  void wounded(const Family& f, int health, int max) {
    CreatureFamilyRecords& records = family_records(f.family);
    records.current_name = f.name;
    records.current.health = health;
    records.current.health_max = max;
  }
};

struct RouteCase {
  int magic;
  std::string_view school, line, hand;
  // The expected index into `Family::by_route`, from 0 for fire to 7 for melee.
  int route;
};

// The cases are built to clash. Magic 2 with "shadow" beats a heavy blaster being shot, but magic
// 2 with "earth" has no route of its own and falls through to the weapon. Magic 1 ignores the
// school, so "fire" with a longsword is melee. A missile route needs both a shooting command and a
// fitting weapon: "attack" with a light crossbow is melee too.
TEST_F(LaterFamilyNarration, EachDispatcherTakesTheFirstRouteThatHolds) {
  constexpr RouteCase cases[] = {
      {2, "fire", "cast ignis", "nothing", 0},    {2, "wind", "shoot", "longbow", 1},
      {2, "holy", "attack", "longsword", 2},      {2, "shadow", "shoot", "heavy blaster", 3},
      {2, "earth", "attack", "longsword", 7},     {1, "fire", "attack", "longsword", 7},
      {2, "earth", "sho", "phase cannon", 4},     {1, "none", "loo", "longbow", 5},
      {1, "none", "sni", "heavy crossbow", 6},    {1, "none", "shoot", "sling", 7},
      {1, "none", "attack", "light crossbow", 7},
  };
  // The eleven cases run against the five families, 55 hits in all, since the order of the routes
  // must not depend on the family.
  for (const Family& f : families)
    for (const RouteCase& c : cases) {
      attack(c.magic, c.school, c.line, c.hand);
      // Full health puts the hit in band 1, the band of the cell expected below.
      wounded(f, 8, 8);
      // The roll has to be queued before the dispatcher runs, because the draw happens inside it.
      // A 0 selects variant 0.
      rolls({0});
      f.dispatcher();
      // The expected words come from the table itself, so rewording a text does not disturb this
      // test. Variant 0 also keeps clear of the full stop that the humanoids' arrow routine adds
      // from variant 6 on.
      const NarrationTable& table = *f.by_route[static_cast<std::size_t>(c.route)];
      // An exact match, so a second routine printing after the first would fail as surely as the
      // wrong table.
      EXPECT_EQ(screen(), "You hit the " + std::string(f.name) + cell_text(table.cell(0, 1)))
          << f.name << " " << c.school << " " << c.line << " " << c.hand;
    }
}

// What a table's texts look like: how they join the opening, how many lines and pieces they have.
struct FormRow {
  const NarrationTable* table;
  std::string_view lead;     // every text starts so, but for the variants named below
  std::string_view other;    // the lead of the other texts, or empty
  // Both ends are included and count from 0. The pair 0, -1 is an empty range that no variant can
  // meet, used where the table has a single lead.
  int other_from, other_to;  // variants that take `other` (in the kill band only when kill_only)
  bool kill_only;
  // Smallest and largest number of line breaks over all variants and bands of the table, both
  // included.
  int min_lines, max_lines;
  int pieces;  // 1, or 3 for the texts written in three writes (0: either)
};

// One row for each of the 40 tables. The mbeast melee row, for instance, says that variants 2 to 8
// open with ", " in the kill band and with " " in the others, and that the text has three lines in
// three pieces. The manimal melee row turns this round: ", " is the rule and variant 0 alone opens
// with " ".
const FormRow form_rows[] = {
    {&cultist_melee, " ", "", 0, -1, false, 1, 2, 1},         {&cultist_blaster, " ", "", 0, -1, false, 1, 2, 1},
    {&cultist_arrow, " ", "", 0, -1, false, 1, 4, 1},         {&cultist_quarrel, " ", "", 0, -1, false, 2, 4, 1},
    {&cultist_fire, ", ", "", 0, -1, false, 1, 2, 1},         {&cultist_wind, ", ", "", 0, -1, false, 1, 2, 1},
    {&cultist_holy, ", ", "", 0, -1, false, 1, 2, 1},         {&cultist_shadow, ", ", "", 0, -1, false, 1, 2, 1},
    {&mbeast_melee, " ", ", ", 2, 8, true, 3, 3, 3},          {&mbeast_blaster, " ", "", 0, -1, false, 2, 3, 1},
    {&mbeast_arrow, " ", "", 0, -1, false, 2, 4, 1},          {&mbeast_quarrel, " ", "", 0, -1, false, 2, 4, 1},
    {&mbeast_fire, ", ", "", 0, -1, false, 1, 2, 1},          {&mbeast_wind, ", ", "", 0, -1, false, 1, 2, 1},
    {&mbeast_holy, ", ", "", 0, -1, false, 1, 2, 1},          {&mbeast_shadow, ", ", "", 0, -1, false, 1, 2, 1},
    {&demon_melee, " ", ", the demon ", 2, 8, true, 1, 2, 1}, {&demon_blaster, " ", "", 0, -1, false, 2, 3, 1},
    {&demon_arrow, " arrow ", "", 0, -1, false, 3, 3, 3},     {&demon_quarrel, " ", "", 0, -1, false, 2, 4, 1},
    {&demon_fire, ", ", "", 0, -1, false, 1, 2, 1},           {&demon_wind, ", ", "", 0, -1, false, 1, 2, 1},
    {&demon_holy, ", ", "", 0, -1, false, 1, 2, 1},           {&demon_shadow, ", ", "", 0, -1, false, 1, 2, 1},
    {&humanoid_melee, " ", "", 0, -1, false, 3, 4, 1},        {&humanoid_blaster, " ", "", 0, -1, false, 2, 3, 1},
    {&humanoid_arrow, ", ", "The ", 6, 7, false, 3, 3, 0},    {&humanoid_quarrel, " ", "", 0, -1, false, 2, 4, 1},
    {&humanoid_fire, ", ", "", 0, -1, false, 4, 4, 1},        {&humanoid_wind, ", ", "", 0, -1, false, 4, 4, 1},
    {&humanoid_holy, ", ", "", 0, -1, false, 4, 4, 1},        {&humanoid_shadow, ", ", "", 0, -1, false, 3, 4, 1},
    {&manimal_melee, ", ", " ", 0, 0, false, 2, 4, 1},        {&manimal_blaster, " ", "", 0, -1, false, 4, 4, 1},
    {&manimal_arrow, " ", "", 0, -1, false, 3, 3, 0},         {&manimal_quarrel, " ", "", 0, -1, false, 4, 4, 1},
    {&manimal_fire, ", ", "", 0, -1, false, 4, 4, 1},         {&manimal_wind, ", ", "", 0, -1, false, 2, 2, 1},
    {&manimal_holy, ", ", "", 0, -1, false, 2, 2, 1},         {&manimal_shadow, ", ", "", 0, -1, false, 2, 2, 1},
};

TEST(LaterFamilyTables, EveryTextJoinsTheOpeningAndKeepsItsLinesAndPieces) {
  for (const FormRow& row : form_rows) {
    const NarrationTable& t = *row.table;
    EXPECT_TRUE(catalogued(t)) << t.routine;
    // Variants count from 0 but bands from 1, as `cell` takes them, hence the different loop
    // bounds.
    for (int v = 0; v < t.variant_count(); ++v)
      for (int band = 1; band <= band_count; ++band) {
        const Cell& cell = t.cell(v, band);
        const std::string text = cell_text(cell);
        // For demon melee, variant 3 in the kill band gives true and must open with ", the demon
        // "; variant 3 in band 2, or variant 1 in the kill band, gives false and opens with a
        // blank.
        const bool other = v >= row.other_from && v <= row.other_to && (!row.kill_only || band == kill_band);
        const std::string_view lead = other ? row.other : row.lead;
        const std::string where = std::string(t.routine) + " " + std::to_string(v) + " " + std::to_string(band);
        // `rfind` with position 0 looks only at the very start of the text, so a result of 0 means
        // that it begins with the lead.
        EXPECT_EQ(text.rfind(lead, 0), 0u) << where;
        if (lead == " ") {
          EXPECT_NE(text.rfind(", ", 0), 0u) << where;
        }
        EXPECT_GE(line_count(text), row.min_lines) << where;
        EXPECT_LE(line_count(text), row.max_lines) << where;
        // The line counts above rest on this, since a last line without its break would not have
        // been counted.
        ASSERT_EQ(text.back(), '\n') << where;
        // A row with 0 skips the count because its table mixes cells of one piece with cells of
        // three, as both the humanoid and the manimal arrow tables may.
        if (row.pieces) {
          EXPECT_EQ(pieces(cell), row.pieces) << where;
        }
        for (std::string_view piece : cell) {
          // `back()` must not be called on an empty view, so unused slots are passed over. A piece
          // that is used ends its own line; with three pieces and exactly three breaks, as in the
          // demon arrow table, that makes one line to a piece.
          if (!piece.empty()) {
            EXPECT_EQ(piece.back(), '\n') << where;
          }
        }
      }
  }
}

TEST(LaterFamilyTables, TheStatedDashesAreEnDashesBetweenBlanks) {
  // The en dash takes several bytes in UTF-8, so the search is for the whole sequence with a blank
  // on either side; a plain hyphen does not satisfy it.
  constexpr std::string_view dash = " \u2013 ";
  for (const NarrationTable* t : {&mbeast_blaster, &mbeast_fire, &mbeast_wind, &mbeast_holy, &mbeast_shadow})
    for (int v = 0; v < t->variant_count(); ++v)
      for (int band = 1; band <= band_count; ++band) {
        // Odd variants of the mbeast wind table in the kill band are single clauses. The
        // comparison below works both ways: these cells must have no such dash, and the other
        // cells of the five tables must have one.
        const bool one_clause = t == &mbeast_wind && band == kill_band && v % 2 == 1;
        EXPECT_EQ(cell_text(t->cell(v, band)).find(dash) != std::string::npos, !one_clause) << t->routine << v << band;
      }
  // Variants 0 to 5 are the ones that run on from the opening, the same split the arrow routine
  // makes at 6.
  for (int v = 0; v < 6; ++v)
    for (int band = 1; band <= band_count; ++band) {
      const std::string text = cell_text(humanoid_arrow.cell(v, band));
      // The dash must stand in the first line. A text without one fails as well, because `find`
      // then returns `npos`, the largest possible value.
      EXPECT_LT(text.find(dash), text.find('\n')) << v << band;
    }
  // The apostrophe here is the typographic one, U+2019. Replacing it with a plain ' would break
  // this check and the quoted boar text further down.
  EXPECT_NE(cell_text(manimal_melee.cell(6, kill_band)).find("creature\u2019s"), std::string::npos);
}

// Splits the joined text at its breaks and drops them, so "A.\nB.\n" gives "A." and "B.". Blank
// lines are kept as empty strings, and anything after the last break is left out.
std::vector<std::string> lines_of(const Cell& cell) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : cell_text(cell)) {
    if (c != '\n') {
      line += c;
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  return lines;
}

// An empty line ends in no character at all; the check also keeps `back()` from being called on an
// empty string.
bool ends_in(const std::string& line, char c) { return !line.empty() && line.back() == c; }
// A single line without a full stop is enough to fail, and a blank line counts as one.
bool all_sentences(const std::vector<std::string>& ls) {
  for (const std::string& l : ls)
    if (!ends_in(l, '.')) return false;
  return true;
}
// Reads two lines without checking that they exist. The three manimal tables it is used for are
// held to exactly two by their rows in `form_rows`.
bool cry_then_sentence(const std::vector<std::string>& ls) { return ends_in(ls[0], '!') && ends_in(ls[1], '.'); }
// For one sentence spread over three lines: only the last may close it. It needs three lines to be
// there, which the mbeast melee row requires.
bool running_sentence(const std::vector<std::string>& ls) {
  // Takes its line by value so that it can trim the copy. Trailing blanks must go first, or a line
  // ending in ". " would pass as unfinished; some mbeast lines do end in a blank before the break.
  auto open = [](std::string l) {
    while (!l.empty() && l.back() == ' ') l.pop_back();
    return !ends_in(l, '.') && !ends_in(l, '!');
  };
  return open(ls[0]) && open(ls[1]) && ends_in(ls[2], '.');
}

struct Punctuation {
  const NarrationTable* table;
  // Receives the lines of one cell without their breaks and says whether the table's rule holds
  // for them.
  bool (*holds)(const std::vector<std::string>&);
};

TEST(LaterFamilyTables, TheStatedLineEndingsHold) {
  const Punctuation rules[] = {
      {&humanoid_melee, all_sentences},   {&humanoid_fire, all_sentences},      {&manimal_blaster, all_sentences},
      {&manimal_quarrel, all_sentences},  {&manimal_fire, all_sentences},       {&manimal_wind, cry_then_sentence},
      {&manimal_holy, cry_then_sentence}, {&manimal_shadow, cry_then_sentence}, {&mbeast_melee, running_sentence},
  };
  for (const Punctuation& rule : rules)
    for (int v = 0; v < rule.table->variant_count(); ++v)
      for (int band = 1; band <= band_count; ++band)
        EXPECT_TRUE(rule.holds(lines_of(rule.table->cell(v, band)))) << rule.table->routine << " " << v << " " << band;
  // The humanoid wind table stands apart from the list because one cell, variant 2 in the kill
  // band, is exempt from the rule. Nothing is asserted here about how that cell ends.
  for (int v = 0; v < humanoid_wind.variant_count(); ++v)
    for (int band = 1; band <= band_count; ++band)
      if (v != 2 || band != kill_band) {
        EXPECT_TRUE(all_sentences(lines_of(humanoid_wind.cell(v, band)))) << v << " " << band;
      }
}

// An opening cut short at its sixth word still needs its sentence finished: no article may stand before a stop.
TEST(LaterFamilyTables, NoTextLeavesAnArticleBeforeItsPunctuation) {
  // Walks whatever `narration_tables()` returns instead of the rows above, so a table listed there
  // is covered without touching this test.
  for (const NarrationTable* t : narration_tables())
    for (int v = 0; v < t->variant_count(); ++v)
      for (int band = 1; band <= band_count; ++band) {
        // The blank in front of each article keeps word endings out of the search: " a," is
        // caught, while "lava," is not. Only a stop directly behind the article counts.
        const std::string text = cell_text(t->cell(v, band));
        for (std::string_view article : {" the", " a", " an"})
          for (char stop : {',', '.', '!'})
            EXPECT_EQ(text.find(std::string(article) + stop), std::string::npos)
                << t->routine << " " << v << " " << band << ": " << text;
      }
}

// A cell whose text is meant to be the very text of another.
struct Repeat {
  const NarrationTable* table;
  // The cell being checked. In the list of whole variants the band is written as 0 and not read,
  // since the loop there supplies bands from 1 on.
  int variant, band;
  const NarrationTable* of;
  int of_variant, of_band;
};

// A cell's printed text, its pieces joined: a stated repeat prints the same, wherever the linker keeps its literals.
std::string printed(const NarrationTable& table, int variant, int band) {
  std::string text;
  // Joining the pieces means that two cells with the same words match even if they are cut at
  // different places.
  for (std::string_view piece : table.cell(variant, band)) text += piece;
  return text;
}

TEST(LaterFamilyTables, TheStatedRepeatsAreTheSameCells) {
  // Reads as variant, band, then the cell it equals. Repeats may cross tables and form chains:
  // cultist quarrel variant 2, band 5 is matched by variant 6 of its own table and by mbeast arrow
  // variant 6, so rewording it means changing three cells together.
  const Repeat repeats[] = {
      {&cultist_quarrel, 6, 5, &cultist_quarrel, 2, 5}, {&cultist_fire, 7, 6, &cultist_fire, 3, 6},
      {&cultist_wind, 6, 4, &cultist_wind, 4, 4},       {&cultist_holy, 7, 2, &cultist_holy, 5, 2},
      {&cultist_shadow, 6, 2, &cultist_shadow, 5, 2},   {&mbeast_blaster, 5, 6, &mbeast_blaster, 3, 6},
      {&mbeast_blaster, 6, 5, &mbeast_blaster, 4, 5},   {&mbeast_arrow, 6, 5, &cultist_quarrel, 2, 5},
      {&mbeast_arrow, 3, 4, &cultist_quarrel, 3, 4},    {&mbeast_arrow, 1, 4, &cultist_arrow, 7, 4},
      {&mbeast_quarrel, 7, 5, &cultist_quarrel, 7, 5},  {&mbeast_quarrel, 3, 3, &cultist_quarrel, 3, 3},
      {&mbeast_quarrel, 6, 6, &mbeast_quarrel, 2, 6},   {&mbeast_wind, 7, 6, &mbeast_wind, 1, 6},
      {&mbeast_shadow, 4, 6, &mbeast_shadow, 2, 6},     {&demon_melee, 8, 6, &demon_melee, 4, 6},
      {&demon_melee, 7, 6, &demon_melee, 3, 6},         {&demon_wind, 5, 6, &demon_wind, 1, 6},
      {&demon_wind, 4, 6, &demon_wind, 2, 6},           {&demon_holy, 1, 3, &demon_holy, 3, 3},
      {&humanoid_wind, 7, 3, &humanoid_wind, 5, 3},     {&humanoid_holy, 6, 4, &humanoid_holy, 2, 4},
  };
  for (const Repeat& r : repeats)
    EXPECT_EQ(printed(*r.table, r.variant, r.band), printed(*r.of, r.of_variant, r.of_band))
        << r.table->routine << " " << r.variant << " " << r.band;
  // Whole variants that tell another's texts in every band.
  const Repeat whole[] = {{&mbeast_holy, 4, 0, &mbeast_holy, 2, 0},    {&mbeast_holy, 7, 0, &mbeast_holy, 3, 0},
                          {&mbeast_wind, 6, 0, &mbeast_wind, 2, 0},    {&mbeast_shadow, 7, 0, &mbeast_shadow, 3, 0},
                          {&demon_holy, 6, 0, &demon_holy, 2, 0},      {&demon_holy, 5, 0, &demon_holy, 3, 0},
                          {&humanoid_holy, 4, 0, &humanoid_holy, 2, 0}};
  for (const Repeat& r : whole)
    for (int band = 1; band <= band_count; ++band)
      EXPECT_EQ(printed(*r.table, r.variant, band), printed(*r.of, r.of_variant, band))
          << r.table->routine << " " << r.variant << " " << band;
  // Guards against taking a partial repeat for a whole one: demon holy variants 1 and 3 share
  // their text in band 3 but must differ in band 1.
  EXPECT_NE(demon_holy.cell(1, 1)[0], demon_holy.cell(3, 1)[0]);
  EXPECT_NE(demon_wind.cell(6, 1)[0], demon_wind.cell(2, 1)[0]);
}

// A quoted text, reached by a queued variant roll with the record at a health of its band.
struct Quoted {
  int family;  // index into `families`
  int magic;
  std::string_view school, line, hand;
  // The three numbers that pick the cell: health and maximum give the band, the roll the variant.
  // Health may lie below zero, as in the case with -3 of 8.
  int health, max, roll;
  std::string_view text;  // what follows "You hit the " and the name
};

TEST_F(LaterFamilyNarration, TheQuotedTextsPrintByteForByte) {
  // Blanks before a break, punctuation and line breaks all count, so an edit to one of these cells
  // needs the same edit here. In the bandit's longbow case the leading ". " is printed by the
  // arrow routine and is no part of the table's text, which begins at "The arrow".
  constexpr Quoted quoted[] = {
      {0, 1, "none", "attack", "longsword", 0, 8, 0,
       " straight through the heart, the cultist collapses, whispering thanks to its dark master!\n"},
      {0, 1, "none", "attack", "longsword", 1, 8, 5,
       " across its head, blood flies into its eyes, partially blinding it, \nbut it laughs: 'I see more clearly now!'\n"},
      {0, 2, "shadow", "cast mortas", "nothing", -3, 8, 1,
       ", the cultist melts into pure shadow, then reforms, laughing!\n"},
      {0, 1, "none", "sni", "heavy crossbow", 0, 8, 5,
       " in the skull, the quarrel punches through bone and brain!\nIt drops instantly drops dead.\nBlood leaks from "
       "nose and ears.\n"},
      {0, 1, "none", "shoot", "blaster", 3, 8, 6,
       " through the shoulder, the arm hangs limp and smoking, yet it fights on!\n!\n"},
      {1, 1, "none", "attack", "longsword", 0, 8, 2,
       ", your final blow lands true; the beast collapses lifeless before it touches \nthe ground a last shudder runs "
       "through its frame then silence claims the battlefield\nvictory hangs heavy in the air, earned through blood and "
       "unrelenting steel.\n"},
      {1, 1, "none", "shoot", "phase cannon", 8, 8, 0,
       " in the flank \u2013 plasma punches through hide in a burst of superheated vapor!\nScales explode outward, blood "
       "flash-boils and steams.\nThe beast roars in fury, thrashing as molten flesh drips from the smoking crater.\n"},
      {1, 1, "none", "loose", "light crossbow", 6, 8, 5,
       " across the lower back, quarrel carves deep, severing muscle!\nBlood pours in a thick sheet, steaming sheet.\n"
       "Legs go limp instantly; it crawls forward on forelegs.\nThe beast roars in terror as paralysis sets in.\n"},
      {1, 2, "holy", "cast myr fulmen", "nothing", 1, 8, 1,
       ", holy light purges its soul \u2013 it dies screaming in terror!\n"},
      {2, 1, "none", "attack", "longsword", 0, 10, 0,
       " straight through its heart, the demon gasps in mockingly: 'Finally...'\nThen explodes into sulfurous smoke!\n"},
      {2, 1, "none", "loo", "longbow", 10, 10, 7,
       " arrow grazes the paw, steel kisses obsidian hide with a faint hiss,\ncarving only the shallowest scratch as a thin "
       "wisp of black ichor rises like smoke, the demon glances down,\nsnorts in contempt, and flexes its claws mockingly "
       "as if the sting were nothing more than a petty insult.\n"},
      {2, 1, "none", "shoot", "heavy crossbow", 1, 10, 2, " through the eye, brain pierced!\nIt dies instantly.\n"},
      {2, 2, "fire", "cast ignis", "nothing", 0, 10, 4, ", the demon burns away, laughing as it returns to hell!\n"},
      {3, 1, "none", "shoot", "blaster", 0, 10, 0,
       " dead-center, the body detonates in a massive plasma fireball!\nFlesh and bone scatter in burning chunks across "
       "the ground.\nOnly charred remains are left behind.\n"},
      {3, 1, "none", "shoot", "longbow", 0, 10, 6,
       ". The arrow punches through the heart, detonating it in a catastrophic burst of blood.\nThe body stiffens once, "
       "then collapses lifelessly as all strength leaves it.\nA widening pool of dark red spreads beneath the corpse, "
       "steaming in the cold air.\n"},
      {3, 2, "holy", "cast myr fulmen", "nothing", 1, 10, 7,
       ", divine fire purges its soul critically body convulsing as energy   \nravages from with the foe screams in terror "
       "as flesh begins to slough away\naway organs glow and burn smoke pouring from every orifice and crack\nit thrashes "
       "weakly final struggles fading amid purifying assault\n"},
      {4, 1, "none", "attack", "longsword", 0, 8, 6,
       ", final blow drives straight through the chest, ending the creature\u2019s resistance.\nIts massive body "
       "collapses heavily into the blood-soaked ground.\n"},
      {4, 2, "wind", "cast ignis", "nothing", 1, 100, 3,
       ", gale shreds brain through eye, skull splits violently!\nBody jerks once then drops dead instantly.\n"},
      {4, 1, "none", "shoot", "light crossbow", 1, 100, 0,
       " pierces directly through the eye socket, punching straight into the brain with devastating, unerring "
       "precision.\nThe socket explodes outward in a horrific spray of blood, vitreous fluid, and shattered bone "
       "fragments.\nThe beast freezes mid-roar, body locking rigid for a moment before it drops dead instantly to the "
       "earth.\nThe quarrel stands embedded in the ruined skull, a final testament to the fatal shot's perfect "
       "placement.\n"},
  };
  for (const Quoted& q : quoted) {
    // The index depends on the order of `families`, so a family inserted in the middle would shift
    // these cases onto the wrong creature.
    const Family& f = families[static_cast<std::size_t>(q.family)];
    attack(q.magic, q.school, q.line, q.hand);
    wounded(f, q.health, q.max);
    // One number is queued for each hit, matching the one variant draw that a narration makes.
    rolls({q.roll});
    f.dispatcher();
    EXPECT_EQ(screen(), "You hit the " + std::string(f.name) + std::string(q.text)) << f.name << " " << q.roll;
  }
}

TEST_F(LaterFamilyNarration, EachTableKeepsItsDrawInItsOwnGlobal) {
  // Index 1 is the mbeast entry, whose melee and arrow tables keep their draws in different
  // globals.
  const Family& beasts = families[1];
  wounded(beasts, 4, 8);
  // Cleared first, so that finding 0 after the melee hit shows that the melee draw did not write
  // here.
  narration.hit_message_variant = 0;
  attack(1, "none", "attack", "longsword");
  // 17 lies beyond the table's last variant and must be stored as 8, which shows that the global
  // keeps the variant after it has been brought into range and not the raw roll.
  rolls({17});
  beasts.dispatcher();
  EXPECT_EQ(narration.hit_variant_roll, 8);
  EXPECT_EQ(narration.hit_message_variant, 0);
  // Only the attack changes. The record stays at 4 of 8, so the arrow text is also taken from band
  // 3.
  attack(1, "none", "shoot", "longbow");
  rolls({8});
  beasts.dispatcher();
  EXPECT_EQ(narration.hit_message_variant, 8);
  EXPECT_EQ(narration.hit_variant_roll, 8);
  // The melee text was never read off the screen, so the arrow text is searched for within the
  // output instead of being compared with the whole of it.
  EXPECT_NE(screen().find(cell_text(mbeast_arrow.cell(8, 3))), std::string::npos);
}

TEST(LaterFamilyTables, TheHumanoidsHolyAndShadowTextsAreWrittenInLowerCaseAsStated) {
  for (int v = 0; v < humanoid_holy.variant_count(); ++v)
    for (int band = 1; band <= band_count; ++band) {
      std::vector<std::string> lines = lines_of(humanoid_holy.cell(v, band));
      // The cells that must close with a full stop: variant 6 in band 5 and above, and variant 7
      // in the kill band. The comparison at the end is exact, so these need the stop and the
      // others must not have it.
      const bool stop_allowed = (v == 6 && band >= 5) || (v == 7 && band == kill_band);
      // The search starts at position 2 to step over the ", " that joins the text to the opening;
      // any later comma in the first line fails.
      EXPECT_EQ(lines[0].find(',', 2), std::string::npos) << v << " " << band;
      for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].find(','), std::string::npos) << v << band;
      // Written as `i + 1 < size` because the size is unsigned and subtracting 1 from an empty
      // list would wrap round. The last line is left out, having its own check below.
      for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_FALSE(ends_in(lines[i], '.')) << v << " " << band;
      EXPECT_EQ(ends_in(lines.back(), '.'), stop_allowed) << v << " " << band;
    }
  for (int v = 0; v < humanoid_holy.variant_count(); ++v) {
    // The first line carries a word for the strength of the hit: "lightly" in band 1 and
    // "critically" in band 5.
    EXPECT_NE(lines_of(humanoid_holy.cell(v, 1))[0].find("lightly"), std::string::npos) << v;
    EXPECT_NE(lines_of(humanoid_holy.cell(v, 5))[0].find("critically"), std::string::npos) << v;
    // In the kill band the word alternates with the variant: odd ones such as 7 say "completely",
    // even ones such as 6 say "utterly".
    EXPECT_NE(lines_of(humanoid_holy.cell(v, kill_band))[0].find(v % 2 ? "completely" : "utterly"), std::string::npos)
        << v;
  }
  for (int v = 0; v < humanoid_shadow.variant_count(); ++v)
    for (int band = 1; band <= band_count; ++band) {
      const std::vector<std::string> lines = lines_of(humanoid_shadow.cell(v, band));
      // Variants 0 and 1 of the shadow table have four lines and the rest three, which is why its
      // row in `form_rows` allows 3 to 4.
      EXPECT_EQ(lines.size(), v < 2 ? 4u : 3u) << v << " " << band;
      // The same split decides the ending: the four-line texts must close with a full stop, and
      // the three-line ones must not.
      EXPECT_EQ(ends_in(lines.back(), '.'), v < 2) << v << " " << band;
    }
}

}  // namespace
