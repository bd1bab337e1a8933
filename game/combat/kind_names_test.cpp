// Every list that names creature kinds holds to the one creature kinds table: known names, its order, its families.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "combat/spawn_tables.h"
#include "world/creature_kinds.h"

namespace {

// Each name's place in the creature kinds table.
std::map<std::string_view, int> catalogue_places() {
  // The keys are views into the table's own names, so the map copies no text. The counter moves on
  // for every row, and a name met twice keeps its first place because emplace leaves an existing
  // entry alone.
  std::map<std::string_view, int> places;
  int i = 0;
  for (const CreatureKindRow& row : creature_kinds()) places.emplace(row.name, i++);
  return places;
}

// Names not in the table, or out of its order.
std::string strays(const std::vector<std::string_view>& names) {
  // The map is built afresh for each call, so the check reads the table as it stands and keeps no
  // state between tests.
  const auto places = catalogue_places();
  std::string found;
  // Places start at 0, so -1 lets the table's first kind pass as the first name in a list.
  int last = -1;
  for (std::string_view name : names) {
    // An unknown name is reported without moving the last place, so it can't make the names after
    // it look misplaced. A repeated name fails too, since its place equals the last one.
    auto at = places.find(name);
    if (at == places.end()) found += " unknown:" + std::string(name);
    else if (at->second <= last) found += " out of order:" + std::string(name);
    else last = at->second;
  }
  return found;
}

// The result holds views, so the rows' text must outlive it. The projection lets one helper read
// row types that share no base.
template <typename Rows, typename Name>
std::vector<std::string_view> names_of(const Rows& rows, Name name) {
  std::vector<std::string_view> names;
  for (const auto& row : rows) names.push_back(name(row));
  return names;
}

// Two lists are checked against the kinds table, and the other three must equal one of those two,
// which gives them the same order and the same set of names.
TEST(KindNames, EveryListNamesKnownKindsInTheTablesOrder) {
  const auto spawn_rows = names_of(spawn_kind_rows(), [](const SpawnKindRow& r) { return r.kind; });
  const auto spawn_texts = names_of(spawn_lines(), [](const KindLines& r) { return r.kind; });
  const auto arrival_texts = names_of(arrival_lines(), [](const KindLines& r) { return r.kind; });
  // Begin and end come from two separate calls, so both must refer to one lasting range.
  const std::vector<std::string_view> spawn_members(spawn_member_kinds().begin(), spawn_member_kinds().end());
  const std::vector<std::string_view> arrival_members(arrival_member_kinds().begin(), arrival_member_kinds().end());
  // Comparing with an empty string, rather than testing a flag, makes a failure print the
  // offending names.
  EXPECT_EQ(strays(spawn_rows), "");
  EXPECT_EQ(strays(arrival_texts), "");
  EXPECT_EQ(spawn_texts, spawn_rows);
  EXPECT_EQ(spawn_members, spawn_rows);
  EXPECT_EQ(arrival_members, arrival_texts);
}

// The two enums are tied together by hand here. A new spawn family needs an entry, or the lookup
// with at() throws.
TEST(KindNames, ASpawnRowsRollFamilyIsItsKindsFamily) {
  const std::map<SpawnFamily, CreatureFamily> family_of = {
      {SpawnFamily::rats, CreatureFamily::rat},           {SpawnFamily::goblins, CreatureFamily::goblin},
      {SpawnFamily::orks, CreatureFamily::ork},           {SpawnFamily::trolls, CreatureFamily::troll},
      {SpawnFamily::undead, CreatureFamily::undead},      {SpawnFamily::cultists, CreatureFamily::cultist},
      {SpawnFamily::monsters, CreatureFamily::mbeast},    {SpawnFamily::demons, CreatureFamily::demon},
      {SpawnFamily::humanoids, CreatureFamily::humanoid}, {SpawnFamily::beasts, CreatureFamily::manimal},
  };
  // A row whose kind is missing from the table matches nothing and passes here; the order test
  // above is what catches it.
  for (const SpawnKindRow& row : spawn_kind_rows()) {
    for (const CreatureKindRow& kind : creature_kinds()) {
      if (kind.name != row.kind) continue;
      EXPECT_EQ(kind.family, family_of.at(row.family)) << row.kind;
    }
  }
}

// The name is a template argument, and each underscore becomes a blank: "ael_crocodile" gives "ael
// crocodile", while "imp" has none and stays as it is.
TEST(KindNames, AMembersNameIsItsIdentifierSpelledWithBlanks) {
  EXPECT_EQ(kind_name<"space_rat">(), "space rat");
  EXPECT_EQ(kind_name<"imp">(), "imp");
  EXPECT_EQ(kind_name<"ael_crocodile">(), "ael crocodile");
}

TEST(KindNames, AStrayNameIsFound) {
  // The helper itself is tested: "dragon" is unknown and skipped, "feral rat" still follows "space
  // rat", and "forest rat" fails because its place comes before that of "feral rat".
  EXPECT_EQ(strays({"space rat", "dragon", "feral rat", "forest rat"}), " unknown:dragon out of order:forest rat");
}

}  // namespace
