// Completing a delivery contract: the goods check, the reward with its skill and reputation parts, and the markets.
#include "trade/contract_completion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "character/character_state.h"
#include "character/experience.h"
#include "character/mind.h"
#include "character/training.h"
#include "locations/locations_state.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "trade/caravans.h"
#include "trade/completion_rows.h"
#include "trade/prices.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"
#include "world/value_limits.h"

// Completes a contract by id, and moves the markets even when the player delivers nothing. A run
// first shows the scenes that fit the player's place; if the contract is held and the player is in
// the office, it checks the cargo and settles. Settling quotes the payout on copies, moves the
// money, and then repeats the same steps on the real skill and reputations, passing values through
// contract_pay. The quote and the real steps must therefore stay alike. Too little cargo or a full
// purse ends the run before the market effects.
BRV_STATE(ContractPay, contract_pay)

namespace {

// Where each destination's office and streets are.
struct DestinationOffice {
  std::string_view room;        // the office room of the room test
  std::string_view clerk_zone;  // the zone of the clerk test
  std::string_view town_zone;   // the zone of the outside test
};

constexpr std::array<DestinationOffice, town_count> destination_offices{{
    {"inside general store thornwick", "", "thornwick village"},
    {"town of tenate - traders guild office", "", "town of tenate"},
    {"town of orlan - traders guild contracts room", "", "town of orlan"},
    {"yarom village - inside traders post", "yarom village", "yarom village"},
    {"", "dengin village", "dengin village"},
    {"", "esora village", "esora village"},
    {"", "alysi village", "alysi village"},
    {"", "esu trading post - inside traders", "esu trading post"},
}};

// The reputation every other town gains (+1) or loses (-1) in one town's step, by town order.
constexpr std::array<std::array<int, town_count>, town_count> reputation_moves{{
    {0, -1, -1, -1, -1, -1, -1, -1},
    {-1, 0, -1, -1, -1, -1, -1, -1},
    {-1, 1, 0, -1, -1, -1, -1, -1},
    {-1, 1, 1, 0, -1, -1, -1, -1},
    {-1, 1, 1, -1, 0, -1, -1, -1},
    {-1, 1, 1, -1, -1, 0, -1, -1},
    {-1, 1, 1, -1, -1, -1, 0, -1},
    {-1, 1, 0, -1, -1, -1, -1, 0},
}};

const DestinationOffice& office_of(Town town) { return destination_offices[static_cast<std::size_t>(town)]; }

// The row, not the town, chooses the test, since a destination such as yarom serves both kinds.
// The clerk test needs the zone as well as the clerk's current room.
bool in_office(const TradeContractTerms& t, const CompletionRow& row) {
  const DestinationOffice& office = office_of(t.destination);
  if (row.office == Office::room) return world.location == office.room;
  return world.zone == office.clerk_zone && world.location == trader_clerk.npc_room;
}

// Two deliveries to Tenate are seen from the guild's own room. For the others, excluding the
// clerk's room keeps this scene apart from the one at a clerk's office.
bool outside_office(const TradeContractTerms& t) {
  if (t.destination == Town::tenate && (t.id == "thorn1" || t.id == "orlan2"))
    return world.location == "town of tenate - traders guild";
  return world.zone == office_of(t.destination).town_zone && locations_state.inside_building == 1 &&
         world.location != trader_clerk.npc_room;
}

void clamp_reputations(TownReputations& reputations) {
  for (const TownRow& row : town_rows()) {
    int& rep = reputations.*row.reputation;
    rep = std::clamp(rep, 0, 200);
  }
}

// The floor also lifts a factor that was already too low: 51 less 3 gives 50, and so does 40 less
// 1.
void lower_factor(int& factor, int by) { factor = std::max(50, factor - by); }
void raise_factor(int& factor, int by) { factor = std::min(200, factor + by); }

// A cap of 0 would be a real limit here, whereas 0 in a tally means no cap, so the tally's caller
// tests for that first.
void cap_at(int& value, int cap) {
  if (cap >= 0 && value > cap) value = cap;
}

void apply_market_effects(int index, const CompletionRow& row) {
  int& own = *contract_market_factor(row.id);
  if (row.own < 0) lower_factor(own, -row.own);
  if (row.own > 0) own = std::clamp(own + row.own, 50, 200);
  if (!row.raise.contract.empty()) raise_factor(*contract_market_factor(row.raise.contract), row.raise.contract_by);
  if (row.raise.demand != Demand::none) raise_factor(demand(row.raise.demand), row.raise.demand_by);
  if (row.every_run != nullptr) row.every_run();
  // Rows without a tally end here, after the factors and the every_run hook.
  if (row.tally.add == 0) return;
  int& tally = delivery_tally(index);
  tally += row.tally.add;
  if (row.tally.cap > 0) cap_at(tally, row.tally.cap);
  // With thorn3 (add 4, threshold 11, loss 4) the tally goes 4, 8, 12 and drops back to 8, so from
  // then on each run produces. The loss is subtracted rather than the tally cleared, which keeps
  // the remainder.
  const bool produced = row.tally.threshold > 0 && tally >= row.tally.threshold;
  if (produced) {
    tally -= row.tally.loss;
    if (row.produce != nullptr) row.produce();
  }
  for (const Production& p : row.productions) {
    if (p.supply == Supply::none) continue;
    int& value = supply(p.supply);
    if (produced) value += p.amount;
    // With every_run set, a supply that rose above its cap elsewhere is pulled back even on a run
    // that produces nothing.
    if (produced || p.every_run) cap_at(value, p.cap);
  }
}

// The payout's first stage: the reward with its market and trading skill parts.
int market_payout(std::int64_t reward, const TradeContractTerms& t, int trading_skill_third) {
  // Wide: an edited save may hold a market factor far outside the 50 to 200 that play keeps it in.
  const std::int64_t factor = *contract_market_factor(t.id);
  // Multiplying before dividing keeps the percentages from being cut to zero. A reward of 1000 at
  // factor 120 with a skill third of 10 pays 1000 + 200 + 100 = 1300; at factor 50 it pays 600.
  return saturated(reward + ((factor - 100) * reward) / 100 + (reward * trading_skill_third) / 100, int_range);
}

int with_bonuses(int payout, int reputation_bonus) {
  // Widening the payout first lets the sum pass the int limit before it is saturated.
  return saturated(std::int64_t{payout} + reputation_bonus + 3 * player.char_bonus, int_range);
}

// One town's step on these reputations: the town's own gain, the others' moves and the clamp; the town's
// reputation after it.
int town_step(TownReputations& reputations, Town town, bool late) {
  int& rep = reputations.*town_row(town).reputation;
  // The divisions drop fractions: a bonus of 7 and a rank of 9 give 3 + 1 + 1 = 5.
  rep += late ? 1 : player.char_bonus / 2 + static_cast<int>(guilds.trader_rank) / 5 + 1;
  const auto& moves = reputation_moves[static_cast<std::size_t>(town)];
  // The town's own entry is 0, so its gain stands. For yarom, Tenate and Orlan gain 1 and the
  // other five lose 1. As rep is a reference, the value returned is the clamped one.
  for (const TownRow& row : town_rows()) reputations.*row.reputation += moves[static_cast<std::size_t>(row.town)];
  clamp_reputations(reputations);
  return rep;
}

struct TradingGain {
  int skill;
  int progress;
  int learning;
  int gain;
};

// The trading skill after one gain against this reference, worked out on the player's values without keeping it.
TradingGain trading_gain(int reference) {
  TradingGain g{player.skill_trading, player.skill_trading_progress, player.skill_trading_learning, 0};
  struct Band {
    int load;
    int gain;
  };
  const int s = g.skill;
  const int t = reference;
  // For a reference of 20 the bands start at skill 60, 40, 20 and below 20. Easier work brings
  // less load and less gain; -1 marks no gain from the band.
  const Band band = s >= 3 * t ? Band{5, -1} : s >= 2 * t ? Band{10, 6} : s >= t ? Band{20, 9} : Band{30, 12};
  g.learning += mind.learning_load_step + band.load;
  // The new load is tested before it is capped below, so reaching the limit stops this gain.
  if (band.gain >= 0 && g.learning < character.learning_load_limit) g.gain = mind.mind_gain + band.gain;
  lore_skill_tier_bonus();
  // The tier bonus applies even when the band gave nothing, and a negative total becomes 0 so that
  // progress does not fall.
  g.gain = std::max(0, g.gain + training.skill_tier_bonus);
  g.progress += g.gain;
  // One gain raises the skill by at most one level: 95 progress plus 12 leaves 7 and one more
  // level.
  if (g.progress >= 100) {
    g.skill += 1;
    g.progress -= 100;
  }
  g.learning = std::min(g.learning, character.learning_load_cap);
  return g;
}

// What the completion will pay, by the same steps, before any of them changes the skill or the towns.
int quoted_payout(const TradeContractTerms& t, const TradeContract& live) {
  update_mind_status();
  const bool trains = mind.mind_used < mind.mind_capacity;
  const int skill = trains ? trading_gain(t.base_reward / 25).skill : player.skill_trading;
  const bool late = live.days_left <= 0;
  // The steps run on a copy, so a refused payout leaves the real reputations alone.
  TownReputations reputations = town_reputations;
  int rep = town_step(reputations, t.origin, late || contract_pay.late_delivery_flag == 2);
  // The second step replaces rep, so the bonus comes from the destination's reputation alone, as
  // in town_delivery_reputation. Lateness weighs on the origin step only.
  if (t.id != "dengin6") rep = town_step(reputations, t.destination, false);
  return with_bonuses(market_payout(late ? t.base_reward / 2 : t.base_reward, t, skill / 3), 2 * rep);
}

// False, with nothing changed, when the purse cannot hold the payout.
bool pay_and_settle(int index, const TradeContractTerms& t, bool report) {
  TradeContract& live = contract_live(index);
  // The money moves first, so that a purse too full for it leaves the goods, the skill and the towns as they were.
  if (!settle_satoshi(quoted_payout(t, live))) {
    print(dye_light_red("Your purse cannot hold the payout, so the goods stay with you and the contract waits.\n"));
    return false;
  }
  if (t.id == "tenate7" && world.gm_mode == 1) print(dye_green("DEBUG1: contract tenate7 completed by player\n"));
  contract_pay.contract_reward = t.base_reward;
  training.trading_training_value = t.base_reward / 25;
  trading_contract_skill_gained();
  if (live.days_left <= 0) {
    // Halving comes after training, so a late delivery still trains on the full base reward.
    contract_pay.contract_reward /= 2;
    contract_pay.late_delivery_flag = 2;
  }
  // Read after the training step, so a level gained by this delivery already counts, as it does in
  // the quote.
  contract_pay.trading_skill_third = player.skill_trading / 3;
  contract_pay.contract_payout = market_payout(contract_pay.contract_reward, t, contract_pay.trading_skill_third);
  // The origin must go first because it uses up the late flag; the destination then gets the
  // normal gain.
  town_delivery_reputation(t.origin);
  if (t.id != "dengin6") town_delivery_reputation(t.destination);
  pay_contract_reward();
  if (t.id == "tenate7" && world.gm_mode == 1) print(dye_green("DEBUG2: contract tenate7 completed by player\n"));
  live.state = static_cast<int>(ContractState::open);
  live.days_left = 0;
  cargo_count(t.cargo_kind) -= t.count;
  caravan_checks.contract_load_weight = t.load_weight;
  remove_contract_goods();
  if (report) wake_input();
  return true;
}

void run_completion(std::string_view id, bool report) {
  const int index = contract_index(id);
  if (index < 0) return;
  const TradeContractTerms& t = trade_contract_terms()[static_cast<std::size_t>(index)];
  const CompletionRow& row = completion_row(index);
  const TradeContract& live = contract_live(index);
  const bool office = in_office(t, row);
  if (live.state == static_cast<int>(ContractState::open) && office) {
    print(dye_grey(
        t.id == "orlan1"
            ? "You see a trader chat to the storekeeper and hand over a contract. He signs some papers and then walks out.\n"
            : "You see a trader chat to the office clerk and hand over a contract. He signs some papers and then walks out.\n"));
    if (report) wake_input();
  }
  if (outside_office(t)) {
    print(dye_grey("You see some workmen walk up to a caravan and start offloading " + std::string(row.offloading) +
                   ".\n"));
    if (report) wake_input();
  }
  if (live.state == static_cast<int>(ContractState::held) && office) {
    if (cargo_count(t.cargo_kind) < t.count) {
      print(dye_light_red("You don't have enough " + std::string(row.refusal) + " to complete this contract.\n"));
      return;
    }
    if (!pay_and_settle(index, t, report)) return;
  }
  // Reached for open contracts and for held ones whose player is elsewhere, too.
  apply_market_effects(index, row);
  if (world.gm_mode == 1)
    print(dye_aqua("gm mode text to say contract " + std::string(t.id == "orlan2" ? "orlan_2" : t.id) + " worked\n"));
  if (report && t.id != "thorn1") text_state.injected_enter = 2;
  training.trading_training_value = 1;
}

}  // namespace

void trading_contract_skill_gained() {
  update_mind_status();
  // A full mind leaves the skill as it is, and the completion carries on.
  if (mind.mind_used >= mind.mind_capacity) return;
  const TradingGain g = trading_gain(training.trading_training_value);
  training.skill_gain = g.gain;
  player.skill_trading = g.skill;
  player.skill_trading_progress = g.progress;
  player.skill_trading_learning = g.learning;
  if (world.gm_mode == 1) print(dye_aqua("DEBUG 2: trading_contract_skill_gained\n"));
}

void clamp_town_reputation() { clamp_reputations(town_reputations); }

void town_delivery_reputation(Town town) {
  const bool late = contract_pay.late_delivery_flag == 2;
  if (late) {
    print(dye_grey("Because you were late delivering you only gain minimal reputation and less reward.\n"));
    // Resetting the flag limits the late penalty to one town step.
    contract_pay.late_delivery_flag = 1;
  }
  contract_pay.reputation_bonus = 2 * town_step(town_reputations, town, late);
}

void pay_contract_reward() {
  // Adds the bonuses to the market payout already stored, so a second call would add them twice.
  // The coins were moved earlier by settle_satoshi; what follows gives experience worth half the
  // payout and prints the messages.
  contract_pay.contract_payout = with_bonuses(contract_pay.contract_payout, contract_pay.reputation_bonus);
  const int payout = contract_pay.contract_payout;
  gain_experience(payout / 2);
  check_level_up();
  print(dye_light_aqua("The office clerk smiles and hands you "), payout,
        dye_light_aqua(" satoshi for completing the contract.\n"));
  print(dye_grey("You feel your trading skill improve slightly from completing the contract.\n"));
}

void complete_trade_contract(std::string_view id) { run_completion(id, false); }
void report_trade_contract(std::string_view id) { run_completion(id, true); }
