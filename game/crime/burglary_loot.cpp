// What robbed furniture yields, and the papers of a held rogue job found in a burgled house.
#include <array>
#include <span>

#include "crime/burglary.h"
#include "crime/chests.h"
#include "crime/loot.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/trade_state.h"

namespace {

using L = BurglaryLoot;
// Each row is one die face, so a repeated outcome is likelier: contracts hold faces 2 and 9, junk
// 3 and 6.
constexpr std::array<L, 10> fireplace_loot{L::nothing_extra, L::elven_arrow,   L::trade_contract, L::random_junk,
                                           L::rusty_dagger,  L::broken_wiring, L::random_junk,    L::dwarven_quarrel,
                                           L::forest_herbs,  L::trade_contract};
// Clothes take two of the four faces.
constexpr std::array<L, 4> wardrobe_loot{L::nothing_extra, L::random_clothes, L::random_junk, L::random_clothes};
constexpr std::array<L, 5> desk_loot{L::nothing_extra, L::random_junk, L::forest_herbs, L::trade_contract,
                                     L::random_jewellery};

// The spans view the constant arrays above, so they stay valid after the return. A new table kind
// needs its own case, because run_burglary_loot divides by the table's size and an empty span has
// size zero.
std::span<const L> table_of(BurglaryLootTable table) {
  switch (table) {
    case BurglaryLootTable::fireplace: return fireplace_loot;
    case BurglaryLootTable::wardrobe: return wardrobe_loot;
    case BurglaryLootTable::desk: return desk_loot;
  }
  return {};
}

// The find lines in the jobs' fixed order; both milk jobs share theirs.
constexpr std::array<std::string_view, 10> found_lines{"You found a Salted Meat contract, you quickly stow it away.\n",
                                                       "You found an Ale contract, you quickly stow it away.\n",
                                                       "You found a Birch Logs contract, you quickly stow it away.\n",
                                                       "You found a Milk contract, you quickly stow it away.\n",
                                                       "You found an Iron Ore contract, you quickly stow it away.\n",
                                                       "You found a Milk contract, you quickly stow it away.\n",
                                                       "You found a Steal Ingots contract, you quickly stow it away.\n",
                                                       "You found a Coal contract, you quickly stow it away.\n",
                                                       "You found a Wheat contract, you quickly stow it away.\n",
                                                       "You found a Flour contract, you quickly stow it away.\n"};

}  // namespace

void run_burglary_loot(BurglaryLootTable table) {
  // What the furniture yields goes into the hand the theft freed; the fixed-text drops still fall into the room.
  loot_state.loot_mode = 2;
  const std::span<const L> outcomes = table_of(table);
  // The table's length sets the range of the die, so adding a row needs no change here: a raw 13
  // on the desk's five rows gives 3, a trade contract. The cast keeps the remainder in signed
  // arithmetic.
  const int r = platform::rand() % static_cast<int>(outcomes.size());
  const L outcome = outcomes[r];
  if (outcome == L::trade_contract) {
    found_trade_contract();
  } else {
    place_burglary_loot(outcome);
  }
}

// Takes the first job that is accepted (2) and whose papers are not yet found (1), then marks it
// found, so the next find passes it over. The job's index picks its line, so found_lines must
// follow the order of the job book.
void found_trade_contract() {
  for (std::size_t i = 0; i < rogue_job_book.jobs.size(); ++i) {
    RogueJob& job = rogue_job_book.jobs[i];
    if (job.accepted != 2 || job.found != 1) continue;
    print(dye_green(found_lines[i]));
    job.found = 2;
    return;
  }
  print("You found nothing of interest.\n");
}

// The switch has no default, so a compiler can warn when a new outcome lacks its case.
void place_burglary_loot(BurglaryLoot outcome) {
  switch (outcome) {
    case L::nothing_extra: nothing_extra_dropped(); break;
    case L::elven_arrow: loot_elven_arrow(); break;
    case L::trade_contract: found_trade_contract(); break;
    case L::random_junk: drop_random_junk(); break;
    case L::rusty_dagger: loot_kind("rusty dagger"); break;
    case L::broken_wiring: loot_broken_wiring(); break;
    case L::dwarven_quarrel: loot_dwarven_quarrel(); break;
    case L::forest_herbs: found_herbs_forest(); break;
    case L::random_clothes: loot_random_clothes(); break;
    case L::random_jewellery: loot_random_jewellery(); break;
  }
}

// The flag is raised just around this one spawn; left at 2 it would still be set for later ones.
void steal_chest_into_hand() {
  chest_state.chest_to_hand = 2;
  chest_spawn();
  chest_state.chest_to_hand = 1;
}
