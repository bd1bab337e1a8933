// The eleven kill loot tables: how each family draws its roll from the engaged kinds, and the outcome lists it runs.
#include <array>
#include <span>
#include <string>

#include "crime/chests.h"
#include "crime/loot.h"
#include "platform/dice.h"
#include "world/creatures.h"
#include "world/globals.h"

namespace {

using namespace loot_outcomes;

// Turns a kill into loot by rolling a die chosen by creature family and engaged kind, then using
// the roll as an index into a list of outcomes. kill_loot finds the family's row and hands it to
// the function for its rule; that function clears engaged flags, draws, and passes a list to
// run_outcome_list, which calls run_outcome. The roll travels through loot_state.loot_roll and not
// through arguments, so the draw must come before the list is run. Hooks add a family's extra
// drops or its reseed around that path.
enum class RollRule {
  first_kind_apart,  // the first kind has its own list; the later kinds' last draw runs the shared list
  first_match,       // the first engaged kind draws; none engaged rolls 0
  villain,
};

// Named differences of a family's table.
enum class KillHook { none, boss_rat_chest, mummy_sanctum_chest, animal_herbs_and_chest, reseed };

// A kind's die limits how far into the list it can reach, so rarer entries sit towards the end and
// one list serves several kinds. Unlisted dice are zero, and a remainder by zero is undefined, so
// a family's kind_count must not exceed the dice given in its row.
struct KillLootRow {
  CreatureFamily family;
  RollRule rule;
  std::array<int, 10> n;                  // the die of each kind, in kind order
  std::span<const LootOutcome> own_list;  // the first kind's list (first kind apart)
  std::span<const LootOutcome> list;
  KillHook hook = KillHook::none;
};

// Outcomes named here appear more than once in the lists below. Items that occur a single time,
// such as the holster, are built inside their list.
constexpr LootOutcome skull = place("human skull"), salve = place("healing salve"), pelt = place("ruined animal pelt"),
                      rusty_dagger = place("rusty dagger"), leather_helm = place("leather helm"),
                      simple_pick = place("simple lockpick"), apprentice_pick = place("apprentice lockpick"),
                      heavy_suit = place("heavy body suit"), heavy_helm = place("heavy phase helm"),
                      sapphire = place("small sapphire"), emerald = place("small emerald"), ruby = place("small ruby"),
                      amethyst = place("small amethyst"), topaz = place("small topaz"),
                      diamond = place("small diamond"), dagger = place("dagger"), hand_axe = place("hand axe"),
                      war_axe = place("war axe"), medipack = place("medipack"), tome = place("occult tome"),
                      buckler = place("wooden buckler"), coif = place("chainmail coif"),
                      dagger_sheath = place("dagger sheath"), longsword_sheath = place("longsword sheath");

// Position is the roll, and a repeated entry is a weight: on the six-sided die, 2 and 3 both give
// wiring, so it comes up 2 times in 6.
constexpr LootOutcome space_rat[] = {nothing, junk, wiring, wiring, pipes_or_wiring, pipes_or_wiring};
// Kind 1 rolls 0 to 8 and stops at the simple lockpick. Kind 2 rolls up to 10 and can reach the
// amethyst, while the sapphire, ruby and topaz at 11 to 13 need kind 3's die of 14.
constexpr LootOutcome rats[] = {nothing,         junk,     wiring,       herbs_forest, nothing,
                                pipes_or_wiring, junk,     herbs_forest, simple_pick,  nothing,
                                amethyst,        sapphire, ruby,         topaz};
constexpr LootOutcome space_goblin[] = {
    nothing,          rusty_dagger,  place("light phase helm"), wiring, place("light body suit"), sapphire,
    place("holster"), dagger_sheath, pipes_or_wiring,           junk};
// Inserting an entry shifts the meaning of every later roll. The chests at 1, 5, 12 and 16 give 2
// chances in 12 to kind 1, 3 in 15 to kind 2 and 4 in 17 to kind 3.
constexpr LootOutcome goblins[] = {nothing,
                                   chest,
                                   dwarven_quarrels,
                                   wiring,
                                   herbs_forest,
                                   chest,
                                   junk,
                                   dagger_sheath,
                                   pipes_or_wiring,
                                   elven_arrows,
                                   rusty_dagger,
                                   herbs_coast,
                                   chest,
                                   dwarven_quarrels,
                                   elven_arrows,
                                   leather_helm,
                                   chest};
// There is no nothing entry here, unlike in the shared ork list, so roll 0 already gives a
// lockpick.
constexpr LootOutcome space_ork[] = {
    simple_pick,      simple_pick, dagger,     wiring,     emerald,    medipack, longsword_sheath,
    longsword_sheath, heavy_suit,  heavy_helm, heavy_suit, heavy_helm, junk,     dagger};
constexpr LootOutcome orks[] = {nothing,
                                junk,
                                herbs_forest,
                                chest,
                                rusty_dagger,
                                pipes_or_wiring,
                                junk,
                                ruby,
                                salve,
                                chest,
                                elven_arrows,
                                dwarven_quarrels,
                                leather_helm,
                                hand_axe,
                                chest,
                                herbs_coast,
                                topaz,
                                salve,
                                hand_axe,
                                medipack,
                                place("studded leather gloves"),
                                dagger_sheath,
                                longsword_sheath,
                                chest,
                                sapphire};
constexpr LootOutcome btc_troll[] = {nothing,    heavy_suit, heavy_suit, amethyst, emerald, ruby,
                                     heavy_suit, heavy_helm, heavy_helm, topaz,    diamond};
// Diamonds stand at 10, 13 and 15. The die of 10 cannot reach them, the die of 13 has 1 chance in
// 13, and the die of 16 has 3 in 16.
constexpr LootOutcome trolls[] = {nothing, chest, sapphire, junk,  chest, salve,   herbs_forest, junk,
                                  chest,   topaz, diamond,  chest, topaz, diamond, chest,        diamond};
// The dice for this list do not rise steadily with the kind: kinds 5 to 7 go back to 6, 8 and 10,
// so kind 5 sees the same six entries as kind 0.
constexpr LootOutcome undead[] = {
    nothing,  skull, junk,         rusty_dagger, herbs_forest,     chest, skull,        junk,
    salve,    chest, herbs_coast,  elven_arrows, dwarven_quarrels, chest, herbs_forest, skull,
    sapphire, chest, leather_helm, coif};
constexpr LootOutcome villain[] = {nothing,
                                   heavy_suit,
                                   ruby,
                                   amethyst,
                                   emerald,
                                   ruby,
                                   diamond,
                                   topaz,
                                   sapphire,
                                   diamond,
                                   place("bitcoin paper wallet")};
// The first tome is at 13, so it takes a die of at least 14, which is kind 4. The diamond at 23 is
// open to kind 9 alone.
constexpr LootOutcome cultists[] = {
    nothing,         junk,    chest,       amethyst, rusty_dagger, chest,
    herbs_forest,    emerald, herbs_coast, skull,    salve,        ruby,
    simple_pick,     tome,    chest,       topaz,    herbs_forest, place("studded leather helm"),
    apprentice_pick, tome,    chest,       sapphire, tome,         diamond};
// Both iron chests lie beyond the die of 22, so kind 9 alone can roll them, with 2 chances in 24.
constexpr LootOutcome mbeasts[] = {nothing,
                                   herbs_forest,
                                   junk,
                                   chest,
                                   skull,
                                   junk,
                                   elven_arrows,
                                   salve,
                                   dwarven_quarrels,
                                   chest,
                                   leather_helm,
                                   ruby,
                                   chest,
                                   buckler,
                                   herbs_coast,
                                   emerald,
                                   dagger,
                                   salve,
                                   dwarven_quarrels,
                                   chest,
                                   topaz,
                                   elven_arrows,
                                   iron_chest,
                                   iron_chest};
constexpr LootOutcome demons[] = {nothing,
                                  junk,
                                  junk,
                                  wiring,
                                  fetid_root,
                                  dwarven_quarrels,
                                  chest,
                                  emerald,
                                  elven_arrows,
                                  amethyst,
                                  chest,
                                  hand_axe,
                                  dwarven_quarrels,
                                  elven_arrows,
                                  herbs_forest,
                                  chest,
                                  place("chainmail gloves"),
                                  sapphire,
                                  war_axe,
                                  apprentice_pick,
                                  topaz,
                                  herbs_coast,
                                  chest,
                                  iron_chest};
// Gems begin at 13, so kinds 0 to 4, whose dice go up to 12, never roll one from this list. The
// diamond at 20 needs the last kind's die of 22.
constexpr LootOutcome humanoids[] = {nothing, junk,        rusty_dagger,     simple_pick,  salve,
                                     chest,   simple_pick, dwarven_quarrels, elven_arrows, apprentice_pick,
                                     chest,   herbs_coast, dagger,           amethyst,     topaz,
                                     ruby,    buckler,     war_axe,          coif,         chest,
                                     diamond, chest};
// Twenty entries serve a largest die of 21. A roll of 20 matches no entry here and is picked up by
// the chest test at the end of first_match.
constexpr LootOutcome animals[] = {nothing,     pelt,          junk,        herbs_forest, pelt,    rusty_dagger,
                                   junk,        herbs_coast,   sapphire,    pelt,         emerald, herbs_forest,
                                   simple_pick, dagger_sheath, herbs_coast, elven_arrows, chest,   dwarven_quarrels,
                                   diamond,     herbs_forest};

// Stops the build when an entry is added or lost without the dice being looked at again. Apart
// from animals, each length equals the largest die that rolls on that list, so no roll falls past
// the end and no entry is out of reach.
static_assert(std::size(space_rat) == 6 && std::size(rats) == 14 && std::size(space_goblin) == 10 &&
              std::size(goblins) == 17 && std::size(space_ork) == 14 && std::size(orks) == 25 &&
              std::size(btc_troll) == 11 && std::size(trolls) == 16 && std::size(undead) == 20 &&
              std::size(villain) == 11 && std::size(cultists) == 24 && std::size(mbeasts) == 24 &&
              std::size(demons) == 24 && std::size(humanoids) == 22 && std::size(animals) == 20);

using F = CreatureFamily;
// Rows are found by family, so their order is free, but a second row for the same family would
// never be reached. An empty own_list is fine for the rules that do not read it, and a row without
// a hook gets KillHook::none.
constexpr auto kill_loot_rows = std::to_array<KillLootRow>({
    {F::rat, RollRule::first_kind_apart, {6, 9, 11, 14}, space_rat, rats, KillHook::boss_rat_chest},
    {F::goblin, RollRule::first_kind_apart, {10, 12, 15, 17}, space_goblin, goblins},
    {F::ork, RollRule::first_kind_apart, {14, 9, 11, 13, 15, 17, 19, 21, 23, 25}, space_ork, orks},
    {F::troll, RollRule::first_kind_apart, {11, 10, 13, 16}, btc_troll, trolls},
    {F::undead, RollRule::first_match, {6, 8, 10, 12, 14, 6, 8, 10, 17, 20}, {}, undead, KillHook::mummy_sanctum_chest},
    {F::corvin_slate, RollRule::villain, {11}, {}, villain},
    {F::cultist, RollRule::first_match, {6, 8, 10, 12, 14, 16, 18, 20, 22, 24}, {}, cultists, KillHook::reseed},
    {F::mbeast, RollRule::first_match, {6, 8, 10, 12, 14, 16, 18, 20, 22, 24}, {}, mbeasts},
    {F::demon, RollRule::first_match, {6, 8, 10, 12, 14, 16, 18, 20, 22, 24}, {}, demons},
    {F::humanoid, RollRule::first_match, {6, 7, 8, 10, 12, 14, 16, 18, 20, 22}, {}, humanoids},
    {F::manimal,
     RollRule::first_match,
     {5, 7, 9, 11, 13, 14, 16, 17, 19, 21},
     {},
     animals,
     KillHook::animal_herbs_and_chest},
});

// These are zero-based positions in the engaged flags and the dice, so reordering a family's kinds
// means changing them too. Kind 3 is the rat with the die of 14, kind 8 the undead with the die of
// 17.
constexpr int boss_rat_kind = 3;
constexpr int mummy_kind = 8;

// A die of n gives 0 to n - 1. The result that counts is the one stored in loot_state, because
// run_outcome_list reads it from there; each call uses up one random number.
int draw(const KillLootRow& row, int kind) {
  loot_state.loot_roll = platform::rand() % row.n[kind];
  return loot_state.loot_roll;
}

// Tests and clears in one step, so an engaged kind is paid out once. Any text other than the exact
// "yes" counts as not engaged and is left unchanged.
bool take_flag(std::string& flag) {
  if (flag != "yes") return false;
  flag = "no";
  return true;
}

// An engaged first kind ends the call before the later flags are looked at, so those stay "yes"
// for a later call. If kinds 0 and 2 are both engaged, this call pays kind 0 and the next one pays
// kind 2.
void first_kind_apart(const KillLootRow& row) {
  auto& flags = family_records(row.family).engaged;
  if (take_flag(flags[0])) {
    draw(row, 0);
    return run_outcome_list(row.own_list);
  }
  const int kinds = family_records(row.family).kind_count;
  // There is no break: every engaged later kind is cleared and draws again over the previous roll.
  // With rat kinds 1 and 3 engaged, the die of 9 is rolled and then replaced by the die of 14, and
  // the list runs once.
  for (int k = 1; k < kinds; ++k) {
    if (!take_flag(flags[k])) continue;
    draw(row, k);
    // The chest and diamond come on top of the list's outcome, whatever the roll was.
    if (row.hook == KillHook::boss_rat_chest && k == boss_rat_kind) {
      spawn_iron_banded_chest();
      loot_kind("small diamond");
    }
  }
  run_outcome_list(row.list);
}

// Clears and draws for the lowest engaged kind alone; flags of higher kinds stay set for later
// calls.
void first_match(const KillLootRow& row) {
  // The reseed must precede draw to affect this roll. It happens even when no kind turns out to be
  // engaged.
  if (row.hook == KillHook::reseed) platform::srand_from_time();
  auto& flags = family_records(row.family).engaged;
  const int kinds = family_records(row.family).kind_count;
  // Without this reset, a call with no engaged kind would run the list on the roll left by an
  // earlier kill. Zero selects the first entry.
  loot_state.loot_roll = 0;
  for (int k = 0; k < kinds; ++k) {
    if (!take_flag(flags[k])) continue;
    draw(row, k);
    // The chest depends on the kind and the exact room, not on the roll, and is added before the
    // list's own outcome.
    if (row.hook == KillHook::mummy_sanctum_chest && k == mummy_kind &&
        world.location == "esu catacombs - forgotten sanctum")
      chest_spawn();
    break;
  }
  run_outcome_list(row.list);
  // Only the animal family goes on from here. It gets coast herbs after every kill, even when no
  // kind was engaged.
  if (row.hook != KillHook::animal_herbs_and_chest) return;
  found_herbs_coast();
  // The roll is read as it stands after the list and the herbs. Only kind 9, with its die of 21,
  // can draw a 20.
  if (loot_state.loot_roll >= 20) chest_spawn();
}

// A single die and no family flags are involved. The engaged mark is a separate global, cleared
// after the outcome has run and without being tested first.
void villain_loot(const KillLootRow& row) {
  draw(row, 0);
  run_outcome_list(row.list);
  corvin_slate_engaged = "no";
}

}  // namespace

void run_outcome_list(std::span<const LootOutcome> list) {
  // A roll past the end runs nothing, as does an empty list. The roll is read afresh on each pass,
  // so an outcome that moved it to a later index would make that entry run as well; indexing the
  // list directly would change this.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (loot_state.loot_roll == static_cast<int>(i)) run_outcome(list[i]);
}

// The mode is set before the row is looked up, so it is already in place when outcomes run, and it
// stays 1 even for a family that has no row.
void kill_loot(CreatureFamily family) {
  loot_state.loot_mode = 1;
  for (const KillLootRow& row : kill_loot_rows) {
    if (row.family != family) continue;
    switch (row.rule) {
      case RollRule::first_kind_apart: return first_kind_apart(row);
      case RollRule::first_match: return first_match(row);
      case RollRule::villain: return villain_loot(row);
    }
  }
}

// The kind is read for the place step alone; other steps carry all they need in their name. With
// no default case, compilers that check enum switches can report a new LootStep that is not
// handled here.
void run_outcome(const LootOutcome& outcome) {
  switch (outcome.step) {
    case LootStep::none: return;
    case LootStep::nothing_extra_dropped: return nothing_extra_dropped();
    case LootStep::nothing_extra_stolen: return nothing_extra_stolen();
    case LootStep::place: return loot_kind(outcome.kind);
    case LootStep::drop_random_junk: return drop_random_junk();
    case LootStep::steal_random_extra: return steal_random_extra();
    case LootStep::broken_wiring: return loot_broken_wiring();
    case LootStep::broken_pipes_or_wiring: return loot_broken_pipes_or_wiring();
    case LootStep::fetid_root: return loot_fetid_root();
    case LootStep::elven_arrow: return loot_elven_arrow();
    case LootStep::dwarven_quarrel: return loot_dwarven_quarrel();
    case LootStep::herbs_forest: return found_herbs_forest();
    case LootStep::herbs_coast: return found_herbs_coast();
    case LootStep::chest_spawn: return chest_spawn();
    case LootStep::iron_banded_chest: return spawn_iron_banded_chest();
  }
}
