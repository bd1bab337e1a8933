// The appraisal roll, the tier ladder and the waiting texts, which items, herbs and potions all run.
#include "alchemy/appraisal_roll.h"

#include <array>
#include <string_view>

#include "alchemy/alchemy.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/player.h"

// Rolls an appraisal, rates it against an item's value and plays the waiting time. Most of it
// communicates through the shared appraisal state: the caller may raise the alchemy flag, the roll
// calculation leaves its result there, and the tier has to be stored before the success wait is
// run. The ladder stands apart, working from its arguments alone and returning tier and training
// reference together.
BRV_STATE(AppraisalState, appraisal)

namespace {

struct ClassRankTerm {
  std::string_view class_name;
  // A pointer to member, so the table names the rank field and the value is read from guilds at
  // roll time.
  unsigned GuildState::*rank;
  unsigned divisor;
};

// Both trader classes read trader_rank: a rank of 6 adds 3 for a Trader and 6 for a Master Trader.
constexpr std::array<ClassRankTerm, 3> class_rank_terms{{
    {"Rogue", &GuildState::rogue_rank, 4},
    {"Trader", &GuildState::trader_rank, 2},
    {"Master Trader", &GuildState::trader_rank, 1},
}};

int class_rank_term() {
  for (const ClassRankTerm& term : class_rank_terms)
    if (player.class_name == term.class_name) return static_cast<int>(guilds.*term.rank / term.divisor);
  return 0;
}

void alchemy_terms() {
  if (appraisal.alchemy_appraisal != 2) return;
  appraisal.appraisal_roll += player.skill_alchemy / 4;
  // Lowered before the workshop test, so the terms serve one roll even where there is no workshop.
  appraisal.alchemy_appraisal = 1;
  if (alchemy_station.alchemy_station_level > 0) {
    appraisal.appraisal_roll += alchemy_station.alchemy_station_level / 2;
    print(dye_grey("You use the alchemy workshop tools to help your appraisal.\n"));
  }
}

// One second a dot; the last dot ends the line.
void waiting_dots(int dots) {
  for (int i = 1; i <= dots; ++i) {
    timed_pause(1);
    print(i == dots ? ".\n" : ".");
  }
}

// The rungs of the ladder in percent: fail up to the first, tier n up to rung n.
constexpr std::array<double, 5> rungs{0.03, 0.05, 0.07, 0.09, 0.09};

}  // namespace

// Just the ring with this exact id counts, and it must be on the finger; a ring that is not found
// adds 0.
int appraisal_ring_bonus() {
  const JewelleryRecord* ring = find_by_id(jewellery, "gold diamond solitaire ring 1a");
  return ring != nullptr && ring->location == "finger" ? 1 : 0;
}

void appraisal_roll_calc() {
  // The die gives 0 to 11. Each quotient is cut toward zero on its own, so an int_bonus of -7
  // takes off 3.
  appraisal.appraisal_roll = platform::rand() % 12 + player.skill_appraisal / 2 + player.skill_trading / 8 +
                             player.wis_bonus + player.int_bonus / 2;
  appraisal.appraisal_roll += appraisal_ring_bonus();
  appraisal.appraisal_roll += class_rank_term();
  alchemy_terms();
  if (world.gm_mode == 1) print(dye_light_aqua("appraisal rng: "), appraisal.appraisal_roll, "\n");
}

// A value of 150 puts the rungs at 4.5, 7.5, 10.5 and 13.5, so a roll of 8 gives tier 2 with
// reference 10. The top tier has no upper bound and takes every roll left over. top_tier must not
// exceed 4, the last index of rungs.
AppraisalTier appraisal_tier_ladder(int roll, int value, int top_tier) {
  const double r = roll;
  const double v = value;
  if (r <= v * rungs[0]) return {};
  for (int tier = 1; tier < top_tier; ++tier) {
    if (r <= v * rungs[static_cast<std::size_t>(tier)])
      return {tier, static_cast<int>(v * rungs[static_cast<std::size_t>(tier)])};
  }
  return {top_tier, static_cast<int>(v * rungs[static_cast<std::size_t>(top_tier)])};
}

void appraisal_failed() {
  // Gives 2 to 8 seconds. The printed line already holds one dot, so n + 1 dots show in the end.
  const int n = platform::rand() % 7 + 2;
  print(n, " seconds appraisal.");
  waiting_dots(n);
  print("You examine the item but can't determine anything about it.\n",
        "You need more appraisal skill to learn about this item.\n");
}

void appraisal_timing() {
  constexpr std::array<int, 4> spans{10, 8, 6, 4};
  const int tier = appraisal.appraisal_tier < 1 ? 1 : (appraisal.appraisal_tier > 4 ? 4 : appraisal.appraisal_tier);
  int n = platform::rand() % spans[static_cast<std::size_t>(tier - 1)];
  for (int threshold : {25, 50, 75, 100, 125})
    if (player.skill_appraisal > threshold) --n;
  // The floor holds after the skill deductions. At tier 4 the die gives 3 at most, so that wait is
  // always 3.
  if (n < 3) n = 3;
  if (world.gm_mode == 1) print("rolln: ", n, "\n");
  print(n, " seconds appraisal");
  waiting_dots(n + 1);
}

// The roll and the alchemy flag are not touched, so a raised flag still serves the next roll.
void appraisal_reset() {
  appraisal.appraised_value = 0;
  appraisal.appraised_size = 0;
  appraisal.appraised_weight = 0;
  appraisal.appraised_capacity = 0;
  appraisal.appraised_max = 0;
  appraisal.appraised_is_container = 0;
  appraisal.appraisal_tier = 0;
  appraisal.appraised_is_healing = 0;
  appraisal.appraised_is_lockpick = 0;
}
