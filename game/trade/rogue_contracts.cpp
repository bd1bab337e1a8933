// The rogues' stolen trade contracts: the turn-in at Galak or Tayla, its pay and training, and the market it moves.
#include <algorithm>
#include <array>
#include <string>

#include "character/experience.h"
#include "character/training.h"
#include "crime/stealth.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "trade/contract_table.h"
#include "trade/prices.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"
#include "world/value_limits.h"

// Settles one of the rogue jobs, picked by an index that selects both a table row and the player's
// job. If the player stands with the row's guildmaster and has the goods, the pay goes into the
// purse first, then the job is reset and the turn-in is told with its experience and training. The
// market changes follow whether or not the player took part, but a purse that cannot hold the pay
// ends the event before any of them. The two public entries differ in whether the input is woken
// afterwards and whether the result is returned.
BRV_STATE(RogueJobBook, rogue_job_book)

namespace {

enum class Wake : std::uint8_t { injected_enter, wake_input };

// The record is reached through a function when it is needed, so the room compared with the
// player's location is the one the guildmaster is in at that moment.
struct Guildmaster {
  NpcRecord& (*npc)();
  std::string_view name;
};

NpcRecord& galak_npc() { return galak; }
NpcRecord& tayla_npc() { return tayla; }

// Tayla's turn-in lines come before Galak's.
constexpr std::array<Guildmaster, 2> guildmasters{{{tayla_npc, "Tayla"}, {galak_npc, "Galak"}}};
// These two depend on the array order above; swapping its entries without swapping the indexes
// would send the jobs to the wrong guildmaster.
constexpr const Guildmaster* tayla_master = &guildmasters[0];
constexpr const Guildmaster* galak_master = &guildmasters[1];

struct RogueContractRow {
  const Guildmaster* guildmaster;
  std::string_view contract_item;
  std::string_view linked;
  int tally_loss;
  int tally_floor;
  std::string_view raised_factor;  // another contract's factor raised by 1, or none
  Demand raised_demand;
  Wake wake;
  std::string_view debug_line;
  bool resets_trading_reference;
};

// A row's position is its job number and also indexes rogue_job_book.jobs, so inserting or
// reordering rows here would pair held jobs with other contracts.
const std::array<RogueContractRow, 10> rows{{
    {galak_master, "salted meat contract", "esora4", 1, 0, "", Demand::esora_salted_meat, Wake::injected_enter,
     "gm mode text to say contract esora4 worked", false},
    {galak_master, "ale contract", "tenate4", 4, 1, "esora2", Demand::none, Wake::injected_enter,
     "DEBUG: contract rogue contract 2 - orlan -  worked", false},
    {galak_master, "birch logs contract", "thorn4", 3, 1, "", Demand::none, Wake::wake_input,
     "DEBUG: contract rogue contract 3 - orlan -  worked", false},
    {galak_master, "milk contract", "yarom4", 1, 0, "", Demand::yarom_milk, Wake::injected_enter,
     "gm mode text to say contract yarom4 worked", true},
    {galak_master, "iron ore contract", "dengin4", 2, 0, "", Demand::none, Wake::injected_enter,
     "gm mode text to say contract dengin4 worked", false},
    {tayla_master, "milk contract", "yarom2", 3, 0, "", Demand::yarom_milk, Wake::injected_enter,
     "gm mode text to say contract yarom2 worked", false},
    {tayla_master, "steel ingots contract", "orlan2", 3, 1, "dengin4", Demand::orlan_steel, Wake::injected_enter,
     "gm mode text to say contract tenate_2 worked", false},
    {tayla_master, "coal contract", "dengin2", 3, 0, "tenate5", Demand::none, Wake::injected_enter,
     "DEBUG: contract rogue contract 3 - tenate -  worked", false},
    {tayla_master, "wheat contract", "esora2", 2, 0, "", Demand::esora_wheat, Wake::injected_enter,
     "rogue contract tenate4 worked", true},
    {tayla_master, "flour contract", "alysi2", 2, 0, "esora6", Demand::none, Wake::injected_enter,
     "DEBUG: rogue contract tenate5 worked", false},
}};

// Stops at 200: 199 becomes 200 and 200 stays. A value already higher is brought down to 200.
void raise_capped(int& value) { value = std::min(200, value + 1); }

void reset_completed_contract(RogueJob& job) {
  job.accepted = 1;
  job.found = 1;
  job.days_left = 0;
  rogue_job_book.rogue_jobs_held -= 1;
  rogue_job_book.house_job_cooldown = 0;
  rogue_job_book.house_job_accepted = 1;
  // The finished job has found at 1 by now, so this loop changes just the other jobs whose goods
  // were in hand.
  for (RogueJob& other : rogue_job_book.jobs) {
    if (other.found != 2) continue;
    other.found = 1;
    other.accepted = 1;
  }
  if (world.gm_mode == 1) print(dye_aqua("DEBUG: contract completed helper worked\n"));
}

void bonus_training() {
  stealth.enemy_perception = 15;
  player.skill_stealing_learning += 10;
  train_stealing();
  training.disarm_training_value = 15;
  player.skill_disarm_learning += 10;
  train_disarm();
  training.lockpick_training_value = 15;
  player.skill_lockpick_learning += 10;
  train_lockpick();
  // The three values are back at 0 once the training calls are over, whatever they held before, so
  // the 15 does not carry into later training.
  stealth.enemy_perception = 0;
  training.disarm_training_value = 0;
  training.lockpick_training_value = 0;
}

// The reward is in the purse already: the event moved it before the job was reset.
void turn_in_rogue_contract(const RogueContractRow& row) {
  const int reward = rogue_job_book.rogue_reward;
  // Widened before the experience is added; a reward of 150 earns 300. The level check comes
  // after, so it sees the new total.
  gain_experience(2 * std::int64_t{reward});
  check_level_up();
  // Goes by where the guildmasters stand, not by the row, so with both in the room both sets of
  // lines are printed; the pay and the experience are still given once.
  for (const Guildmaster& master : guildmasters) {
    if (world.location != master.npc().npc_room) continue;
    print("You turn in the ", row.contract_item, " to guildmaster ", master.name, ".\n",
          dye_grey(std::string(master.name) + " takes the item and hands you "), reward, dye_grey(" satoshi.\n"),
          dye_grey("You also earn "), 2 * reward, dye_grey(" experience points.\n"));
  }
  print(dye_grey("You have completed the "), row.contract_item,
        dye_grey("! \nYou've gained some bonus skill experience\n"));
  bonus_training();
  rogue_job_book.rogue_reward = 0;
}

// False when the player's job was there to turn in and the purse could not take its pay.
bool run_event(std::size_t index, bool report) {
  // An index past the table changes nothing and still returns true, since false is kept for a
  // purse that is too full.
  if (index >= rows.size()) return true;
  const RogueContractRow& row = rows[index];
  RogueJob& job = rogue_job_book.jobs[index];
  const bool at_guildmaster = world.location == row.guildmaster->npc().npc_room;
  // Cannot coincide with a turn-in in the same call, which needs both accepted and found at 2.
  if (at_guildmaster && (job.accepted == 1 || job.found == 1)) {
    print(dye_grey("You see another rogue talking to " + std::string(row.guildmaster->name) +
                   ", they sign a contract and share some words, then leave.\n"));
  }
  const int linked = contract_index(row.linked);
  TradeContract& trade = contract_live(linked);
  // At most one pass pays. The on-time pass resets accepted and found to 1, which shuts out the
  // late pass even though days_left is then 0.
  for (bool on_time : {true, false}) {
    if (!at_guildmaster || job.accepted != 2 || job.found != 2 || (job.days_left > 0) != on_time) continue;
    // Uses the factor as it stood before this event lowers it, in whole numbers: a factor of 101
    // pays 151 on time and 50 late.
    const int reward = on_time ? trade.market_factor * 3 / 2 : trade.market_factor / 2;
    // A purse too full for the reward leaves the job, the contract and the markets as they were.
    if (!settle_satoshi(reward)) {
      print(dye_grey("Your purse cannot hold the pay, so the "), row.contract_item,
            dye_grey(" stays with you for now.\n"));
      return false;
    }
    reset_completed_contract(job);
    // Stored before the turn-in, which reads the reward from the job book and clears it when done.
    rogue_job_book.rogue_reward = reward;
    turn_in_rogue_contract(row);
  }
  // Falls by 1 per event and stops at 50; a lower factor would be lifted to 50.
  trade.market_factor = std::max(50, trade.market_factor - 1);
  int& tally = delivery_tally(linked);
  // For the ale contract, with loss 4 and floor 1, a tally of 6 becomes 2 and a tally of 3 becomes
  // 1. A tally under the floor is raised to it.
  tally = std::max(row.tally_floor, tally - row.tally_loss);
  if (!row.raised_factor.empty()) raise_capped(*contract_market_factor(row.raised_factor));
  if (row.raised_demand != Demand::none) raise_capped(demand(row.raised_demand));
  if (world.gm_mode == 1) print(dye_aqua(std::string(row.debug_line) + "\n"));
  if (report) {
    if (row.wake == Wake::wake_input) wake_input();
    else text_state.injected_enter = 2;
  }
  if (row.resets_trading_reference) training.trading_training_value = 1;
  return true;
}

}  // namespace

std::span<const RogueJob> rogue_trade_jobs() { return rogue_job_book.jobs; }

bool rogue_contract_event(std::size_t job) { return run_event(job, false); }
// The result is dropped: with a purse too full, the player sees the printed line, and the input is
// not woken because the event returned before that step.
void report_rogue_contract(std::size_t job) { run_event(job, true); }
