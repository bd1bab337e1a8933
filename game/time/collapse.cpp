// The collapse: the poorest sleep of all, where the player stands, with a pickpocket and any poison to follow.
#include "time/collapse.h"

#include <cstdint>

#include "combat/combat.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "time/rest.h"
#include "time/sleep_lines.h"
#include "time/sleepiness.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/clock.h"
#include "world/listing.h"
#include "world/player.h"
#include "world/skill_table.h"
#include "world/trade_state.h"

namespace {

// Plays out a forced sleep: four stages of random lines with three pauses of 80 seconds between
// them, then a small recovery, eight hours on the clock and the mishaps. Each stage draws one die
// and the pickpocket draws the next, so scripted rolls must keep that order. Theft and poison come
// after the recovery.
void rolled_line(const SleepStageLines& lines, int stage) {
  print(dye_grey(lines[static_cast<std::size_t>(stage)][static_cast<std::size_t>(platform::rand() % 5)]));
}

void pickpocket() {
  if (platform::rand() % 4 != 0) return;
  print("Someone has been dipping in your pockets whilst you were passed out, your satoshis feel lighter.\n");
  // The share is cut to whole satoshis, so the loss rounds down: 15 gives 13.5, of which 13 are
  // taken and 2 remain, and a single satoshi is never lost.
  const auto taken = static_cast<std::uint64_t>(static_cast<double>(player.satoshi) * 0.9);
  player.satoshi -= taken;
}

}  // namespace

void collapse_from_exhaustion() {
  end_open_listing_line();
  const SleepStageLines& lines = sleep_stage_lines(SleepScene::collapse);
  rolled_line(lines, 0);
  print(dye_grey("You have fallen asleep.\n"));
  timed_pause(80);
  rolled_line(lines, 1);
  timed_pause(80);
  rolled_line(lines, 2);
  timed_pause(80);
  rolled_line(lines, 3);
  player.stamina = std::min(add_share_of(player.stamina, player.stamina_max, 0.1), player.stamina_max);
  player.health = std::min(add_share_of(player.health, player.health_max, 0.02), player.health_max);
  int mana = add_share_of(player.mana, player.mana_max, 0.05);
  // The Mage's extra 10 is added before the cap, so mana still cannot pass its maximum.
  if (player.class_name == "Mage") mana += 10;
  player.mana = std::min(mana, player.mana_max);
  tick_cooldowns(5);
  if (player.drunk_counter > 0)
    print(dye_grey("Your head feels slightly clearer, though exhaustion dulls your senses.\n"));
  sober_up();
  sleep_eight_hours();
  print(dye_grey("Today is a "), dye_grey_string(calendar.weekday_name), dye_grey(".\n"));
  time_state.stamina_line_standalone = 2;
  stamina_status();
  refresh_stabled_horses();
  calendar.awake_for = 0;
  pickpocket();
  if (player_poison_turns_left() > 0) poison_while_sleeping();
}
