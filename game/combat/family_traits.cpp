// The eleven family rows, the family orders and the kind lookups derived from the creature kinds table.
#include <array>
#include <vector>

#include "combat/combat_actions.h"
#include "combat/families.h"
#include "world/creature_kinds.h"

namespace {

using F = CreatureFamily;
using R = RetreatSource;

// The ork and undead rows pass this as kill_debug, the line that opens their after-kill sequence.
constexpr std::string_view engaged_mode = "engaged mode = ";
// The rat, ork and troll rows share this text, so a change here reaches those three. It starts
// with a space because it reads on from a creature's name.
constexpr std::string_view squeek = " squeeks loudly as it fails to retreat from you.\n";

// clang-format off
constexpr std::array<FamilyTraits, creature_family_count> rows{{
    {F::rat, "rat", "rat", "all rats disengaged\n", 6, R::own, 7, 0, squeek, " turn.\n", false, true, false, true,
     Restore::template_values, "", false, false, "", aura_of_fear_tick, "", "enemy damage before = ",
     "rat attack block.\n"},
    {F::goblin, "goblin", "goblin", "all goblins disengaged\n", 6, R::last_acted, 6, 0,
     " snarls at you as it fails to retreat from you.\n", " turn.\n", false, true, false, true,
     Restore::template_values, "", false, false, "", nullptr, "", "enemy damage before = ", "goblin attack block.\n"},
    {F::ork, "ork", "ork", "all orks disengaged\n", 9, R::ork_ranks, 6, 0, squeek, "'s turn.\n", false, false, false,
     true, Restore::ork_table, " turn.\n", true, true, "", nullptr, engaged_mode, ""},
    {F::troll, "troll", "troll", "all trolls disengaged & reset\n", 9, R::last_acted, 6, 0, squeek, " turn.\n", false,
     false, false, true, Restore::troll_table},
    {F::undead, "undead", "undead", "all undead disengaged\n", 9, R::first_acted, 7, 0,
     " growls in frustration as it fails to retreat from you.\n", "'s turn.\n", true, false, false, true,
     Restore::template_values, "", false, false, "", nullptr, engaged_mode},
    {F::corvin_slate, "corvin", "corvin_slate", "", 6, R::villain, 6, 10,
     " squeals loudly as he fails to retreat from you.\n", "'s turn.\n", false, false, true, true, Restore::none, "",
     false, false, "", nullptr, "", "corvin_slate damage before = ", "corvin slate attack block.\n"},
    {F::cultist, "cultist", "cultist", "all cultists disengaged\n", 9, R::first_acted, 6, 0,
     " curses you as it fails to retreat from you.\n", "'s turn.\n", true, false, false, false,
     Restore::template_values, "", false, false, "CULTIST DEATH CHECK START\n"},
    {F::mbeast, "mbeast", "mbeast", "all magical beasts disengaged\n", 9, R::first_acted, 6, 0,
     " snarls at you as it fails to retreat from you.\n", "'s turn.\n", true, false, false, false,
     Restore::template_values, "", false, false, "mbeast DEATH CHECK START\n", nullptr,
     "killed_a_mbeast AFTER creature_dead - in multi_combat_mbeast"},
    {F::demon, "demon", "demon", "all demons disengaged\n", 9, R::first_acted, 6, 0,
     " utters demonic curses as it fails to retreat.\n", "'s turn.\n", true, false, true, false,
     Restore::template_values, "", false, false, "demon DEATH CHECK START\n", nullptr,
     "killed_a_demon AFTER creature_dead - in multi_combat_demon.h"},
    {F::humanoid, "humanoid", "humanoid", "all humanoids disengaged\n", 9, R::first_acted, 6, 0,
     " mutters under its breath as it fails to retreat from you.\n", "'s turn.\n", true, false, false, false,
     Restore::template_values, "", false, true, "humanoid DEATH CHECK START\n", nullptr,
     "killed_a_humanoid AFTER creature_dead - in multi_combat_humanoid.h"},
    {F::manimal, "manimal", "manimal", "all manimals disengaged\n", 9, R::first_acted, 6, 0,
     " howls loudly at the sky as it fails to retreat from you.\n", "'s turn.\n", true, false, false, false,
     Restore::template_values, "", false, false, "manimal DEATH CHECK START\n", nullptr,
     "killed_a_manimal AFTER creature_dead - in multi_combat_manimal.h"},
}};
// clang-format on

constexpr bool rows_in_pool_order() {
  // Compares each row's family value with its index. A row left out would leave a zero-filled last
  // slot whose family value is 0, so the check would fail at that index just as it does for two
  // swapped rows.
  for (int i = 0; i < creature_family_count; ++i)
    if (static_cast<int>(rows[i].family) != i) return false;
  return true;
}
// traits() indexes the rows by the enum value without a search, so a wrong order has to stop the
// build here instead of handing one family another's numbers.
static_assert(rows_in_pool_order(), "one traits row per family, in pool order");

// The same sequence as the rows above, but the assertion does not cover this array, so a new
// family has to be placed here by hand. find_kind also walks it.
constexpr std::array<F, 11> pool{F::rat,     F::goblin, F::ork,   F::troll,    F::undead, F::corvin_slate,
                                 F::cultist, F::mbeast, F::demon, F::humanoid, F::manimal};
// The villain stands last and mbeast comes after humanoid. engaged_family takes the first match in
// this order, so with a rat and the villain both engaged, the rat is the one found.
constexpr std::array<F, 11> targeting{F::rat,   F::goblin,   F::ork,    F::troll,   F::undead,      F::cultist,
                                      F::demon, F::humanoid, F::mbeast, F::manimal, F::corvin_slate};
// Pool order with the villain left out, hence ten entries. In these arrays a dropped entry with an
// unchanged size would compile and leave a trailing zero value, which is a second rat.
constexpr std::array<F, 10> monsters{F::rat,     F::goblin, F::ork,   F::troll,    F::undead,
                                     F::cultist, F::mbeast, F::demon, F::humanoid, F::manimal};
// The villain leads and mbeast closes the list, after manimal. This tail differs from the
// targeting order, so the two arrays cannot be merged.
constexpr std::array<F, 11> advance_all{F::corvin_slate, F::rat,   F::goblin,   F::ork,     F::troll, F::undead,
                                        F::cultist,      F::demon, F::humanoid, F::manimal, F::mbeast};
// Pool order with the villain moved from sixth place to the front; the other ten keep their
// sequence.
constexpr std::array<F, 11> attack_transfer{F::corvin_slate, F::rat,    F::goblin, F::ork,      F::troll,  F::undead,
                                            F::cultist,      F::mbeast, F::demon,  F::humanoid, F::manimal};

// The kind names of every family in kind order, taken once from the creature kinds table.
struct KindNames {
  // Indexed by the family's enum value. A name's position in its vector is the kind index that
  // find_kind reports and kind_pool multiplies, so reordering the names would point at other
  // creatures. The views hold no text of their own.
  std::array<std::vector<std::string_view>, creature_family_count> names;
  // Rows are appended in table order, so the third row of a family gets kind index 2 even when
  // rows of other families stand between. The villain's name is added by hand after the loop.
  KindNames() {
    for (const CreatureKindRow& row : creature_kinds()) names[static_cast<int>(row.family)].push_back(row.name);
    names[static_cast<int>(F::corvin_slate)].push_back("corvin slate");
  }
};

// Built on the first call and unchanged until the program ends, which keeps the spans from
// family_kind_names valid for as long as callers hold them.
const KindNames& kind_names() {
  static const KindNames table;
  return table;
}

}  // namespace

// There is no range check: the value must be one of the enumerated families. The reference points
// into a constant table and stays valid.
const FamilyTraits& traits(CreatureFamily family) { return rows[static_cast<int>(family)]; }

// Compares the whole word, case included, and looks at word, not name_part: "corvin" finds the
// villain while "corvin_slate" gives null. An empty word matches no row, so the result is also
// null when nothing is named.
const FamilyTraits* family_by_word(std::string_view word) {
  for (const FamilyTraits& row : rows)
    if (row.word == word) return &row;
  return nullptr;
}

std::span<const CreatureFamily> pool_order() { return pool; }
std::span<const CreatureFamily> targeting_order() { return targeting; }
std::span<const CreatureFamily> monster_order() { return monsters; }
std::span<const CreatureFamily> advance_all_order() { return advance_all; }
std::span<const CreatureFamily> attack_transfer_order() { return attack_transfer; }

std::span<const std::string_view> family_kind_names(CreatureFamily family) {
  return kind_names().names[static_cast<int>(family)];
}

// Tries each family in pool order and stops at the first equal name, so a name listed under two
// families would resolve to the earlier one. Both outputs are written on success alone; after
// false they still hold what the caller put there.
bool find_kind(std::string_view kind, CreatureFamily& family, int& kind_index) {
  for (CreatureFamily f : pool) {
    const auto names = family_kind_names(f);
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (names[k] != kind) continue;
      family = f;
      kind_index = static_cast<int>(k);
      return true;
    }
  }
  return false;
}

// A family's instances lie in one run, grouped by kind. With five to a kind, kind 2 starts at 2 *
// 5 = 10 and covers 10 to 14. The span refers to the live records, so writing through it changes
// the creatures.
std::span<CreatureRecord> kind_pool(CreatureFamily family, int kind_index) {
  auto all = family_records(family).instances();
  const std::size_t first = static_cast<std::size_t>(kind_index) * instances_per_kind;
  // This has to come before subspan, whose offset may not exceed the size. A kind beyond the pool
  // yields an empty span, which callers can loop over without a special case.
  if (first >= all.size()) return {};
  // The length is cut to what is left: a pool holding a single instance gives min(5, 1) = 1 for
  // kind 0.
  return all.subspan(first, std::min<std::size_t>(instances_per_kind, all.size() - first));
}
