// The creature kinds table: names and start values of the 82 kinds of the ten monster families.
#include "world/creature_kinds.h"

#include <algorithm>
#include <array>

namespace {

// Keeps the monster kinds in one constant table and answers lookups by family and by name. Two
// indexes are built from it at compile time: family_rows holds each family's stretch of rows, and
// rows_by_name holds the rows in name order. family_kinds cuts its span with the first;
// creature_kind_place searches the second, then uses the first to turn a row into a kind number
// within its family. Both rely on the static checks that rows are grouped by family and names are
// unique. The last four columns hold -1 where a kind sets no value of its own.
constexpr std::array<CreatureKindRow, creature_kind_count> kind_rows{{
    {CreatureFamily::rat, "space rat", 5, 5, 1, 0, 0, 1, 0, 1, 2, -1, -1, -1, -1},
    {CreatureFamily::rat, "forest rat", 9, 9, 2, 1, 1, 2, 1, 1, 3, -1, -1, -1, -1},
    {CreatureFamily::rat, "feral rat", 14, 14, 4, 3, 2, 4, 3, 2, 4, -1, -1, -1, -1},
    {CreatureFamily::rat, "boss rat", 32, 32, 8, 6, 7, 7, 6, 4, 7, -1, -1, -1, -1},
    {CreatureFamily::goblin, "space goblin", 12, 12, 2, 2, 1, 2, 1, 1, 3, -1, -1, 14, -1},
    {CreatureFamily::goblin, "forest goblin", 18, 18, 3, 3, 3, 5, 2, 2, 5, -1, -1, -1, -1},
    {CreatureFamily::goblin, "goblin archer", 24, 24, 5, 5, 2, 7, 5, 4, 7, -1, -1, -1, -1},
    {CreatureFamily::goblin, "undead goblin", 36, 36, 8, 7, 5, 9, 7, 2, 10, -1, -1, -1, -1},
    {CreatureFamily::ork, "space ork", 23, 23, 4, 3, 3, 5, 2, 2, 5, -1, -1, -1, -1},
    {CreatureFamily::ork, "ork thug", 35, 35, 6, 5, 6, 8, 5, 4, 7, -1, -1, -1, -1},
    {CreatureFamily::ork, "ork scout", 30, 30, 7, 6, 4, 10, 11, 9, 10, -1, -1, -1, -1},
    {CreatureFamily::ork, "black ork", 45, 45, 10, 10, 13, 16, 9, 10, 13, -1, -1, -1, -1},
    {CreatureFamily::ork, "ork berserker", 20, 60, 13, 9, 9, 15, 11, 8, 16, 4, -1, -1, -1},
    {CreatureFamily::ork, "ork raider", 75, 75, 16, 15, 15, 20, 16, 8, 20, -1, -1, -1, -1},
    {CreatureFamily::ork, "ork shaman", 55, 55, 13, 12, 12, 16, 20, 14, 25, 7, -1, -1, -1},
    {CreatureFamily::ork, "ork beastmaster", 95, 95, 20, 20, 22, 25, 24, 16, 29, -1, -1, -1, -1},
    {CreatureFamily::ork, "ork assassin", 85, 85, 25, 24, 17, 30, 36, 18, 33, 4, 24, -1, -1},
    {CreatureFamily::ork, "ork warlock", 110, 110, 28, 21, 24, 27, 30, 11, 38, 10, -1, -1, -1},
    {CreatureFamily::troll, "btc troll", 45, 45, 6, 3, 4, 9, 4, 3, 8, -1, -1, -1, -1},
    {CreatureFamily::troll, "cave troll", 70, 70, 12, 8, 12, 18, 11, 6, 18, -1, -1, -1, -1},
    {CreatureFamily::troll, "swamp troll", 90, 90, 17, 12, 18, 24, 17, 10, 25, 4, -1, -1, -1},
    {CreatureFamily::troll, "mountain troll", 120, 120, 24, 17, 25, 32, 23, 14, 34, -1, -1, -1, -1},
    {CreatureFamily::undead, "zombie", 19, 19, 4, 3, 3, 5, 2, 2, 4, -1, -1, -1, -1},
    {CreatureFamily::undead, "shadow", 27, 27, 6, 5, 5, 8, 5, 7, 7, -1, -1, -1, -1},
    {CreatureFamily::undead, "ghoul", 38, 38, 9, 9, 9, 12, 4, 4, 11, -1, -1, -1, -1},
    {CreatureFamily::undead, "spectre", 50, 50, 12, 13, 13, 16, 8, 10, 15, -1, -1, -1, -1},
    {CreatureFamily::undead, "vampire spawn", 65, 65, 16, 17, 17, 23, 15, 12, 22, -1, -1, -1, -1},
    {CreatureFamily::undead, "skeleton", 17, 17, 5, 4, 5, 6, 1, 3, 5, -1, -1, -1, -1},
    {CreatureFamily::undead, "skeleton archer", 22, 22, 8, 3, 4, 10, 3, 3, 8, -1, -1, -1, -1},
    {CreatureFamily::undead, "skeleton mage", 32, 32, 12, 8, 10, 15, 10, 10, 16, 7, -1, -1, -1},
    {CreatureFamily::undead, "mummy", 70, 70, 19, 14, 20, 27, 18, 12, 26, -1, -1, -1, -1},
    {CreatureFamily::undead, "death knight", 85, 85, 25, 20, 26, 33, 22, 14, 34, -1, -1, -1, -1},
    {CreatureFamily::cultist, "initiate", 25, 25, 5, 5, 4, 5, 4, 4, 6, -1, -1, -1, -1},
    {CreatureFamily::cultist, "follower", 32, 32, 8, 8, 7, 8, 7, 7, 10, -1, -1, -1, -1},
    {CreatureFamily::cultist, "indoctrinated", 40, 40, 12, 12, 12, 12, 12, 10, 14, -1, -1, -1, -1},
    {CreatureFamily::cultist, "fanatic", 52, 52, 16, 16, 16, 16, 16, 14, 18, -1, -1, -1, -1},
    {CreatureFamily::cultist, "slaver", 65, 65, 20, 20, 20, 20, 20, 18, 20, -1, -1, -1, -1},
    {CreatureFamily::cultist, "doomsayer", 77, 77, 24, 24, 24, 24, 24, 21, 24, -1, -1, -1, -1},
    {CreatureFamily::cultist, "organ collector", 70, 70, 27, 27, 27, 27, 27, 24, 27, -1, -1, -1, -1},
    {CreatureFamily::cultist, "leader", 85, 85, 31, 31, 31, 31, 31, 27, 31, -1, -1, -1, -1},
    {CreatureFamily::cultist, "dark prophet", 100, 100, 35, 35, 35, 35, 35, 30, 35, -1, -1, -1, -1},
    {CreatureFamily::cultist, "puppet master", 135, 135, 42, 42, 42, 45, 42, 35, 42, -1, -1, -1, -1},
    {CreatureFamily::mbeast, "slime", 18, 18, 5, 3, 4, 7, 4, 3, 6, -1, -1, -1, -1},
    {CreatureFamily::mbeast, "greater slime", 35, 35, 9, 7, 8, 12, 8, 7, 10, -1, -1, -1, -1},
    {CreatureFamily::mbeast, "minotaur", 55, 55, 13, 11, 15, 20, 12, 11, 15, 3, -1, -1, -1},
    {CreatureFamily::mbeast, "harpy", 45, 45, 16, 15, 10, 16, 14, 20, 18, -1, -1, -1, -1},
    {CreatureFamily::mbeast, "medusa", 65, 65, 21, 19, 18, 22, 22, 15, 24, 4, -1, -1, -1},
    {CreatureFamily::mbeast, "gargoyle", 55, 55, 19, 14, 22, 20, 18, 18, 21, -1, -1, -1, -1},
    {CreatureFamily::mbeast, "werewolf", 70, 70, 25, 24, 24, 27, 34, 20, 29, 2, -1, -1, -1},
    {CreatureFamily::mbeast, "sentient tree", 120, 120, 30, 20, 31, 34, 28, 10, 34, -1, -1, -1, -1},
    {CreatureFamily::mbeast, "hill giant", 150, 150, 36, 22, 27, 38, 25, 14, 38, -1, -1, -1, -1},
    {CreatureFamily::mbeast, "mountain giant", 210, 210, 44, 25, 35, 46, 30, 12, 43, -1, -1, -1, -1},
    {CreatureFamily::demon, "imp", 16, 16, 4, 6, 5, 7, 4, 4, 7, -1, -1, -1, -1},
    {CreatureFamily::demon, "flame sprite", 25, 25, 8, 9, 8, 11, 7, 7, 10, -1, -1, -1, -1},
    {CreatureFamily::demon, "hell hound", 35, 35, 12, 13, 12, 14, 16, 14, 14, -1, -1, -1, -1},
    {CreatureFamily::demon, "fiend", 45, 45, 16, 17, 17, 18, 12, 10, 18, -1, -1, -1, -1},
    {CreatureFamily::demon, "infernal warrior", 65, 65, 21, 20, 20, 23, 14, 12, 22, -1, -1, -1, -1},
    {CreatureFamily::demon, "hell stalker", 55, 55, 24, 23, 17, 25, 26, 18, 26, -1, -1, -1, -1},
    {CreatureFamily::demon, "inferno mage", 75, 75, 27, 28, 20, 28, 25, 16, 31, 8, -1, -1, -1},
    {CreatureFamily::demon, "demon knight", 115, 115, 34, 30, 32, 35, 28, 20, 35, -1, -1, -1, -1},
    {CreatureFamily::demon, "abyss sorcerer", 95, 115, 36, 34, 26, 40, 38, 25, 40, 18, -1, -1, -1},
    {CreatureFamily::demon, "demon noble", 250, 250, 65, 60, 60, 80, 60, 40, 80, 15, -1, -1, -1},
    {CreatureFamily::humanoid, "bandit", 30, 30, 6, 5, 6, 8, 6, 6, 8, -1, -1, -1, -1},
    {CreatureFamily::humanoid, "brigand", 40, 40, 10, 9, 10, 12, 10, 10, 12, -1, 12, -1, -1},
    {CreatureFamily::humanoid, "dark dwarf", 60, 60, 14, 12, 18, 16, 16, 12, 18, -1, -1, -1, -1},
    {CreatureFamily::humanoid, "dark elf", 50, 50, 18, 16, 15, 19, 22, 14, 22, -1, 19, -1, -1},
    {CreatureFamily::humanoid, "ogre", 70, 70, 21, 14, 14, 21, 12, 10, 20, -1, -1, -1, -1},
    {CreatureFamily::humanoid, "ogre brute", 85, 85, 25, 17, 18, 25, 15, 13, 24, 2, -1, -1, -1},
    {CreatureFamily::humanoid, "ogre warrior", 105, 105, 30, 21, 23, 30, 18, 16, 28, 3, -1, -1, -1},
    {CreatureFamily::humanoid, "ogre mage", 80, 80, 32, 18, 20, 27, 21, 18, 33, 12, -1, -1, -1},
    {CreatureFamily::humanoid, "ogre warlord", 150, 150, 38, 28, 30, 37, 27, 25, 40, 5, -1, -1, 2},
    {CreatureFamily::humanoid, "ogre king", 200, 200, 45, 37, 38, 52, 35, 32, 50, 6, -1, -1, 3},
    {CreatureFamily::manimal, "angry boar", 22, 22, 6, 4, 3, 6, 6, 8, 5, -1, -1, -1, -1},
    {CreatureFamily::manimal, "raging bear", 50, 50, 9, 7, 7, 16, 10, 47, 9, -1, -1, -1, -1},
    {CreatureFamily::manimal, "drop bear", 40, 40, 12, 10, 10, 14, 8, 8, 12, -1, 10, -1, -1},
    {CreatureFamily::manimal, "wild tiger", 55, 55, 16, 15, 14, 21, 14, 12, 15, -1, -1, -1, -1},
    {CreatureFamily::manimal, "bloodeye wolf", 40, 40, 15, 16, 17, 16, 22, 15, 17, -1, -1, -1, -1},
    {CreatureFamily::manimal, "ael crocodile", 65, 65, 19, 13, 22, 22, 16, 9, 20, -1, 14, -1, -1},
    {CreatureFamily::manimal, "venom serpent", 85, 85, 23, 22, 19, 18, 18, 14, 24, -1, -1, -1, -1},
    {CreatureFamily::manimal, "giant crab", 120, 120, 24, 20, 40, 30, 20, 12, 30, -1, -1, -1, -1},
    {CreatureFamily::manimal, "giant toad", 100, 100, 28, 23, 26, 25, 19, 18, 33, 5, -1, -1, -1},
    {CreatureFamily::manimal, "huge spider", 160, 160, 34, 26, 31, 32, 28, 12, 38, 6, -1, -1, -1},
}};

// Indexed by the family's enum value, so the words must keep the order of the enum. None of the
// rows above belongs to the word monster at index 5, yet it needs its place: without it cultist
// would read as mbeast, and the families after it would shift in the same way.
constexpr std::array<std::string_view, creature_family_count> family_words{
    "rat", "goblin", "ork", "troll", "undead", "monster", "cultist", "mbeast", "demon", "humanoid", "manimal"};

// Compares each row with the one before it, hence the start at 1. Equal families pass and a step
// down in enum value fails, so a table that passes has each family in one unbroken run.
constexpr bool kinds_in_family_order() {
  for (std::size_t i = 1; i < kind_rows.size(); ++i) {
    if (kind_rows[i].family < kind_rows[i - 1].family) return false;
  }
  return true;
}
// family_rows depends on this: a rat row put among the orks would stretch the rats' range over the
// goblins, and family_kinds would hand those out as rats.
static_assert(kinds_in_family_order(), "creature kinds must be grouped by family in pool order");

// Each family's rows as [first, end) in the kinds table, so a family's kinds are found without a scan.
struct RowRange {
  std::size_t first = 0;
  // An end of 0 stands for a family not met yet, which is unambiguous because a real end is at
  // least 1.
  std::size_t end = 0;
};
// Built by a lambda called on the spot at compile time, so the ranges are ready before any code
// runs. A family with no rows keeps its { 0, 0 }.
constexpr std::array<RowRange, creature_family_count> family_rows = [] {
  std::array<RowRange, creature_family_count> ranges{};
  // Walks from the last row to the first. The test compares i before the decrement, so the body
  // sees 81 down to 0 and the unsigned index is not used after it wraps.
  for (std::size_t i = kind_rows.size(); i-- > 0;) {
    RowRange& r = ranges[static_cast<int>(kind_rows[i].family)];
    // Going backwards, the first row met of a family is its last, so end is set once and first is
    // lowered with each further row. For the goblins, rows 4 to 7, row 7 sets end to 8 and first
    // to 7, then rows 6, 5 and 4 bring first down to 4, which gives [4, 8).
    if (r.end == 0) r.end = i + 1;
    r.first = i;
  }
  return ranges;
}();

// The rows sorted by name, for a binary search from a kind's name to its row.
struct NamedRow {
  std::string_view name;
  // The index into kind_rows, carried along because sorting by name loses the row's place.
  std::size_t row;
};
constexpr std::array<NamedRow, creature_kind_count> rows_by_name = [] {
  std::array<NamedRow, creature_kind_count> named{};
  for (std::size_t i = 0; i < kind_rows.size(); ++i) named[i] = {kind_rows[i].name, i};
  // Must order names just as the search in creature_kind_place compares them; if one changes
  // without the other, the binary search can miss names that are there.
  std::sort(named.begin(), named.end(), [](const NamedRow& a, const NamedRow& b) { return a.name < b.name; });
  return named;
}();

// Works on the sorted index, where equal names would be neighbours, so one pass over adjacent
// pairs finds a duplicate.
constexpr bool kind_names_unique() {
  for (std::size_t i = 1; i < rows_by_name.size(); ++i) {
    if (rows_by_name[i].name == rows_by_name[i - 1].name) return false;
  }
  return true;
}
// With two kinds of one name, creature_kind_place could return just one of them, and the other
// could not be reached by name.
static_assert(kind_names_unique(), "a creature kind's name is its key");

}  // namespace

// The span looks straight into the constant table, which lasts as long as the program, so a caller
// may keep it.
std::span<const CreatureKindRow> creature_kinds() { return kind_rows; }

// The enum value is used as an index without a range check, so it must be below
// creature_family_count.
std::string_view creature_family_word(CreatureFamily family) { return family_words[static_cast<int>(family)]; }

std::span<const CreatureKindRow> family_kinds(CreatureFamily family) {
  const RowRange r = family_rows[static_cast<int>(family)];
  // subspan takes a start and a length, not an end. For the orks, [8, 18) becomes subspan(8, 10);
  // a family without rows becomes subspan(0, 0), an empty span.
  return std::span<const CreatureKindRow>(kind_rows).subspan(r.first, r.end - r.first);
}

// The name must match in full, capitals and spaces included. The kind number counts the family's
// rows from 0, the same count init_family makes when it lays out the pool, so it also tells which
// block of instances belongs to the kind.
std::optional<CreatureKindPlace> creature_kind_place(std::string_view name) {
  const auto at = std::lower_bound(rows_by_name.begin(), rows_by_name.end(), name,
                                   [](const NamedRow& row, std::string_view n) { return row.name < n; });
  // lower_bound gives the first name not less than the one asked for, which may be a different
  // name: "ork" lands on "ork assassin" and so returns nothing. A name that sorts after the last
  // one, zombie, gives end, which must be tested before at is read through.
  if (at == rows_by_name.end() || at->name != name) return std::nullopt;
  const CreatureFamily family = kind_rows[at->row].family;
  // The swamp troll is row 20 and the trolls start at row 18, so it comes back as troll, kind 2.
  return CreatureKindPlace{family, static_cast<int>(at->row - family_rows[static_cast<int>(family)].first)};
}
