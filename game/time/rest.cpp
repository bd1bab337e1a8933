// The stamina bands, the health cost of moving with none left, and the two rests run from one table.
#include "time/rest.h"

#include <array>
#include <string_view>

#include "locations/locations.h"
#include "locations/locations_state.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/player.h"
#include "world/skill_table.h"

namespace {

// Turns the player's stamina into a status line and a combat penalty, charges health for moving
// with none left, and runs the short and long rests. band_now picks a band, and stamina_status
// prints it in one of two forms chosen by time_state.stamina_line_standalone. Both rests go
// through run_rest, which reads its texts, waits and amounts from a RestKind, so the two differ
// only in data. A rest must first pass rest_refused; then it prints and waits, restores the
// player, and last moves the clock and the horses on.
struct StaminaBand {
  double from_share;  // the band holds from this share of the maximum up
  std::string_view standalone;
  std::string_view combat;
  std::string_view colour;
  int penalty;
};

// Rows run from the highest share down because band_now returns the first one that fits. The row
// with share 0.0 must stay last: the search stops there and takes it as the answer for any stamina
// above zero.
constexpr std::array<StaminaBand, 6> bands{{
    {0.6, "Your stamina is ok.", "your stamina is ok.", "e", 0},
    {0.4, "You are tired.", "you are tired.", "e", 1},
    {0.3, "You are very tired.", "you are very tired.", "lr", 2},
    {0.2, "You are exhausted.", "you are exhausted.", "lr", 3},
    {0.1, "You are very exhausted.", "you are very exhausted.", "r", 4},
    {0.0, "You are bone tired.", "you are bone tired.", "r", 6},
}};
constexpr StaminaBand out_of_stamina{0.0, "You are out of stamina.", "you are out of stamina.", "r", 10};

const StaminaBand& band_now() {
  const double stamina = player.stamina;
  const double maximum = player.stamina_max;
  for (const StaminaBand& band : bands) {
    // Without this stop a stamina of 0 would fit the last row, as 0 >= 0, and the out-of-stamina
    // band would not be reached.
    if (band.from_share == 0.0) break;
    // With a maximum of 0 the limit is 0 as well, so a stamina of 0 lands in the first band.
    if (stamina >= band.from_share * maximum) return band;
  }
  return player.stamina > 0 ? bands.back() : out_of_stamina;
}

// One rest as data. A rest of n stages reads n + 1 pauses, so the array sizes allow two stages at
// most, and stage rows past stage_count are not read.
struct RestKind {
  std::string_view opening;
  std::array<int, 3> pauses;  // seconds before each rolled stage and the closing line; 0 for none
  std::array<std::array<std::string_view, 5>, 2> stages;
  int stage_count;
  std::string_view closing;
  std::string_view closing_colour;
  double stamina_share, health_share, mana_share;
  int mage_mana;
  int cooldown_base;
  int minutes;
  int horse_stamina;
};

// clang-format off
constexpr RestKind short_kind{
    "You sit down and rest your legs and arms, taking a moment to relax and have a short rest.\n",
    {10, 10, 0},
    {{{"You take a deep breath and stretch your arms overhead, loosening your muscles.\n",
       "You roll your neck slowly from side to side, easing the stiffness out of it.\n",
       "You stretch out your legs and flex your feet, feeling the tension drain away.\n",
       "You lean back and arch your spine, a few joints cracking pleasantly.\n",
       "You shake out your hands and shoulders, letting the weariness fall from them.\n"},
      {}}},
    1,
    "After a nice short rest you stretch your arms and stand back up, ready to get back at it.\n",
    "e",
    0.15, 0.05, 0.1, 6, 6, 20, 30};

constexpr RestKind long_kind{
    "You find a safe place to sit down and relax for a nice long rest.\n",
    {13, 13, 14},
    {{{"You sit down, roll your shoulders, and take a moment to fully relax your neck and back.\n",
       "You lie back on the ground, letting every muscle go slack one by one.\n",
       "You loosen your boots and stretch your toes, the ache of the road easing.\n",
       "You lean against a sturdy surface and let your arms hang loose at your sides.\n",
       "You sit cross-legged and slowly stretch toward your knees, breathing deeply.\n"},
      {"You find a quiet thought, close your eyes, and listen to your steady breathing to calm your mind.\n",
       "You watch the world around you for a while, letting your thoughts drift away.\n",
       "You count your breaths slowly, each one a little deeper than the last.\n",
       "You picture a calm lake in your mind, its surface smooth and still.\n",
       "You let your worries settle one by one until your mind is quiet.\n"}}},
    2,
    "After a needed long rest you stretch your arms and stand back up, ready to face the world again.\n",
    "",
    0.3, 0.1, 0.2, 12, 12, 40, 60};
// clang-format on

bool rest_refused() {
  if (locations_state.rest_allowed == "no") {
    print("You can not rest here, it is too dangerous.\n");
    return true;
  }
  if (any_creature_here() == 2) {
    print("There are monsters nearby, you can not rest.\n");
    return true;
  }
  // Integer division rounds the half down: with a maximum of 51 the limit is 25, so 24 is refused
  // and 25 may rest.
  if (player.health < player.health_max / 2) {
    print("You can't rest whilst bleeding, tend to your wounds first.\n");
    return true;
  }
  return false;
}

void run_rest(const RestKind& kind) {
  if (rest_refused()) return;
  print(kind.opening);
  for (int stage = 0; stage < kind.stage_count; ++stage) {
    timed_pause(kind.pauses[static_cast<std::size_t>(stage)]);
    print(dye_grey(kind.stages[static_cast<std::size_t>(stage)][static_cast<std::size_t>(platform::rand() % 5)]));
  }
  timed_pause(kind.pauses[static_cast<std::size_t>(kind.stage_count)]);
  if (kind.closing_colour.empty()) print(kind.closing);
  else print(coloured(kind.closing, kind.closing_colour));
  // The sums may pass the maximum, so the caps come after the additions, the Mage's flat extra
  // included. A Mage with 0 of 50 mana gets 5 + 6 = 11 from a short rest.
  player.stamina = add_share_of(player.stamina, player.stamina_max, kind.stamina_share);
  player.health = add_share_of(player.health, player.health_max, kind.health_share);
  player.mana = add_share_of(player.mana, player.mana_max, kind.mana_share);
  if (player.class_name == "Mage") player.mana += kind.mage_mana;
  if (player.health >= player.health_max) player.health = player.health_max;
  if (player.stamina >= player.stamina_max) player.stamina = player.stamina_max;
  if (player.mana >= player.mana_max) player.mana = player.mana_max;
  // Asks for the bracketed line. That form returns before the penalty is set, so stamina_penalty
  // keeps its old value after a rest.
  time_state.stamina_line_standalone = 2;
  tick_cooldowns(player.wis_bonus + kind.cooldown_base);
  stamina_status();
  calendar.clock_minutes += kind.minutes;
  for (HorseRecord& horse : horses) {
    // A horse already above 120 is skipped, since the min below would otherwise pull 130 down to
    // 120.
    if (horse.stamina >= 120) continue;
    horse.stamina = std::min(120, horse.stamina + kind.horse_stamina);
  }
}

}  // namespace

int add_share_of(int value, int maximum, double share) {
  return static_cast<int>(static_cast<double>(value) + share * static_cast<double>(maximum));
}

// A flag of 2 asks for the full line once and falls back to 1. Otherwise the text ends a line that
// is already begun, hence the closing bracket alone, and the band's penalty is stored.
void stamina_status() {
  if (player.stamina < 0) player.stamina = 0;
  const StaminaBand& band = band_now();
  if (time_state.stamina_line_standalone == 2) {
    print("[", coloured(band.standalone, band.colour), "]\n");
    time_state.stamina_line_standalone = 1;
    return;
  }
  print(coloured(band.combat, band.colour), "]\n");
  player.stamina_penalty = band.penalty;
}

void warn_no_stamina() {
  print(dye_light_red(
      "You have no stamina left, you will steadily suffer from increasing health loss when moving, you should\nyou "
      "should have a short rest as soon as possible.\n"));
  // A reference, so each test below sees the count just raised, and a call that crosses a step
  // pays both prices: with the count at 2 it costs 2 + 4 = 6 and leaves the count at 4. Health is
  // not held at zero here.
  int& count = time_state.moves_without_stamina;
  if (count < 3) {
    player.health -= 2;
    count += 1;
  }
  if (count >= 3 && count < 6) {
    player.health -= 4;
    count += 1;
  }
  if (count >= 6 && count < 9) {
    player.health -= 6;
    count += 1;
  }
  if (count >= 9) player.health -= 8;
}

void short_rest() { run_rest(short_kind); }
void long_rest() { run_rest(long_kind); }
