// The four clearing bounties as one table: the turn-in, the reward with its thanks and payout, and the supplies it raises.
#include "trade/bounties.h"

#include <array>

#include "character/experience.h"
#include "combat/contract_kills.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "trade/contract_table.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/purse.h"
#include "world/trade_state.h"
#include "world/value_limits.h"

// Pays out four clearing bounties from one table. A turn-in checks the room and the kills, sets
// the giver's mark to the claim and calls bounty_reward; report_bounty goes straight to
// bounty_reward and so pays just when that mark already stands. bounty_reward takes the kills,
// resets the mark to 1 and adds money, reputation and experience, then raises the town's supplies
// whether or not it paid, unless a full purse stopped it.
BRV_STATE(BountyState, bounty_state)

namespace {

constexpr std::string_view elders_cottage = "elders cottage interior";
constexpr std::string_view consortium = "dengin village - inside mining consortium";

// A supply raised by an amount while it is below a limit.
struct SupplyStep {
  // none marks an unused place in a row's list, which raise_below_limit passes over.
  Supply supply = Supply::none;
  int amount = 0;
  int limit = 50;
};

struct BountyRow {
  // row_of goes by position and not by this field, so the rows must stand in the order of the
  // enumerators' values, from 0.
  Bounty bounty;
  std::string_view room;
  int BountyState::*giver;
  // Two bounties share one giver mark, so the claim tells them apart: 2 for goblins and 3 for orks
  // at the elder, 2 for slimes and 3 for cave trolls at the chief.
  int claim;
  int& (*counter)();
  // The count must be above this number: with 20, a count of 20 is refused, and 21 pays and leaves
  // 1.
  int kills_taken;
  int TownReputations::*reputation;
  int reputation_gain;
  std::string_view refusal_prefix;
  std::string_view refusal;
  std::string_view thanks;
  bool thanks_in_aqua;
  std::string_view payout_line;
  int satoshi;
  int experience;
  int BountyState::*clearings;  // null for the mines' bounties
  std::array<SupplyStep, 3> after;
};

int& goblins() { return contract_kills.goblin_contract_kills; }
int& orks() { return contract_kills.ork_contract_kills; }
int& slimes() { return kill_counts.dengin_slimes_killed; }
int& cave_trolls() { return kill_counts.dengin_cave_trolls_killed; }

constexpr std::string_view small_payout =
    "He hands you a small handful of satoshi, you receive 150 satoshi and 150 experience points.";

// clang-format off
const std::array<BountyRow, 4> bounties{{
    {Bounty::goblin, elders_cottage, &BountyState::elder_bounty_state, 2, goblins, 20, &TownReputations::thornwick_reputation, 2,
     "The elder shakes his head at you: ", "You have not cleared away enough goblins. Check\nthe poster to see how many more you need.\n",
     "Thank you again for clearing the woods of goblins for the lumberjacks.", true, small_payout, 150, 150,
     &BountyState::goblin_clearings, {{{Supply::thornwick_pine_logs, 2}, {Supply::thornwick_oak_logs, 2}}}},
    {Bounty::ork, elders_cottage, &BountyState::elder_bounty_state, 3, orks, 20, &TownReputations::thornwick_reputation, 3,
     "The elder shakes his head at you: ", "You have not cleared away enough orks. Check\nthe poster to see how many more you need.\n",
     "Thank you again for clearing the woods of orks for the lumberjacks.", true,
     "He hands you a small handful of satoshi, you receive 200 satoshi and 250 experience points.", 200, 250,
     &BountyState::ork_clearings,
     {{{Supply::thornwick_pine_logs, 1}, {Supply::thornwick_oak_logs, 1}, {Supply::thornwick_birch_logs, 2}}}},
    {Bounty::slime, consortium, &BountyState::chief_bounty_state, 2, slimes, 20, &TownReputations::dengin_reputation, 2,
     "The chief shakes his head at you: ", "You have not cleared away enough slimes. Check\nthe notice to see how many more you need.\n",
     "Thank you for clearing the mines of slimes for the miners.", false, small_payout, 150, 150, nullptr,
     {{{Supply::dengin_iron_ore, 3}}}},
    {Bounty::cave_troll, consortium, &BountyState::chief_bounty_state, 3, cave_trolls, 5, &TownReputations::dengin_reputation, 3,
     "The chief shakes his head at you: ",
     "You have not cleared away enough cave trolls. Check\nthe notice to see how many more you need.\n",
     "Thank you for clearing the mines of cave_trolls for the miners.", false, small_payout, 150, 150, nullptr,
     {{{Supply::dengin_coal, 5}}}},
}};
// clang-format on

const BountyRow& row_of(Bounty b) { return bounties[static_cast<std::size_t>(b)]; }

void raise_below_limit(const SupplyStep& step) {
  if (step.supply == Supply::none) return;
  int& value = supply(step.supply);
  // The limit is tested before the amount is added, so a value can end above it: 49 raised by 5
  // becomes 54, and 50 stays.
  if (value < step.limit) value += step.amount;
}

void bounty_reward(const BountyRow& b, bool report) {
  int& counter = b.counter();
  int& giver = bounty_state.*b.giver;
  if (counter > b.kills_taken && world.location == b.room && giver == b.claim) {
    // Nothing of the clearing is settled while the purse cannot take the bounty.
    if (!credit_satoshi(static_cast<std::uint64_t>(b.satoshi))) {
      print(dye_grey("Your purse cannot hold the bounty, so it waits until there is room.\n"));
      return;
    }
    print(dye_grey("Contract accepted.\n"));
    if (b.thanks_in_aqua) print(dye_light_aqua(std::string(b.thanks) + "\n"));
    else print(b.thanks, "\n");
    print(dye_grey(b.payout_line));
    // Away from the claim value again, so another call pays nothing until the bounty is claimed
    // anew.
    giver = 1;
    counter -= b.kills_taken;
    town_reputations.*b.reputation += b.reputation_gain;
    gain_experience(b.experience);
    check_level_up();
    if (report) wake_input();
  }
  // Reached without a payout too, for instance when report_bounty is called while the player is in
  // another room.
  if (b.clearings != nullptr) ++(bounty_state.*b.clearings);
  for (const SupplyStep& step : b.after) raise_below_limit(step);
}

void turn_in(Bounty bounty) {
  const BountyRow& b = row_of(bounty);
  if (world.location != b.room) {
    print("There is no one here to turn in a quest to.\n");
    return;
  }
  if (b.counter() > b.kills_taken) {
    // Set after the kill check, so a refusal leaves the mark alone. When the purse is full it
    // stays at the claim, and report_bounty can then still pay in the same room.
    bounty_state.*b.giver = b.claim;
    bounty_reward(b, false);
    return;
  }
  print(b.refusal_prefix, dye_light_aqua(b.refusal));
}

}  // namespace

void complete_goblin_quest() { turn_in(Bounty::goblin); }
void complete_ork_quest() { turn_in(Bounty::ork); }
void complete_slimes_quest() { turn_in(Bounty::slime); }
void complete_cave_troll_quest() { turn_in(Bounty::cave_troll); }

void report_bounty(Bounty bounty) { bounty_reward(row_of(bounty), true); }

// Raises supplies alone: no money, kills or marks change. Birch has its own limit of 40, so 39
// becomes 40 and stays there.
void ork_and_goblin_bounty_reward() {
  raise_below_limit({Supply::thornwick_pine_logs, 1});
  raise_below_limit({Supply::thornwick_oak_logs, 2});
  raise_below_limit({Supply::thornwick_birch_logs, 1, 40});
}
