// The road thieves: the bandit's and brigand's appearance for the money, and their thefts in a fight.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "combat/abilities.h"
#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "combat/kind_hooks.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;

// One thief kind: its road appearance and its theft.
struct Thief {
  int kind_index;
  std::string_view name;
  std::uint64_t purse_above;  // it only comes for more satoshi than this
  // The thief comes when a roll modulo this is 1, so the bandit has one chance in seven and the
  // brigand one in eight.
  int appear_die;
  int readiness;
  std::string_view appears_line;
  // A theft goes through only when the player's guard roll is below this.
  int guard;
  int die;
  // The take is base plus 0 to die - 1: 1 to 5 for the bandit, 3 to 11 for the brigand.
  int base;
};
constexpr Thief bandit{0, "bandit", 1500, 7, 15, "A sneaky bandit appears, eyeing your satoshi!\n", 6, 5, 1};
constexpr Thief brigand{
    1, "brigand", 2500, 8, 17, "A brigand steps out from behind a tree, eyeing your satoshi pouch!\n", 8, 9, 3};

void appears(const Thief& t) {
  if (player.satoshi <= t.purse_above) return;
  if (platform::rand() % t.appear_die != 1) return;
  const auto records = kind_pool(F::humanoid, t.kind_index);
  for (CreatureRecord& r : records) {
    // Skips instances already here and moves the first one found elsewhere, so one call brings at
    // most one thief.
    if (r.room == world.location) continue;
    r.room = world.location;
    r.readiness = t.readiness;
    if (t.kind_index == brigand.kind_index) r.hide_state = 1;
    break;
  }
  if (std::any_of(records.begin(), records.end(), [](const CreatureRecord& r) { return r.room == world.location; }))
    print(dye_light_red(t.appears_line));
}

// Takes the amount, never more than the purse; false when the purse ran out first.
bool take_stolen_satoshi(CreatureRecord& thief, int& amount) {
  const bool whole = player.satoshi >= static_cast<std::uint64_t>(amount);
  // The amount is a reference, so the caller's message shows what was really taken. Capping it
  // before the subtraction also keeps the unsigned purse from wrapping. A purse of 8 and an amount
  // of 11 gives 8 and false; a purse of exactly 11 gives true.
  if (!whole) amount = static_cast<int>(player.satoshi);
  player.satoshi -= static_cast<std::uint64_t>(amount);
  thief.stolen_satoshi += amount;
  return whole;
}

void steal(const Thief& t) {
  // A player at hidden state 2 cannot be robbed by either thief.
  if (world.hidden == 2) return;
  for (CreatureRecord& r : kind_pool(F::humanoid, t.kind_index)) {
    // Only instances in turn state 5 and at distance 1 or less may try; each rolls for itself, so
    // several can steal in one call.
    if (r.turn_state != 5 || r.distance > 1) continue;
    const int chance = platform::rand() % 5;
    if (world.gm_mode == 1 && t.kind_index == brigand.kind_index && &r == &kind_pool(F::humanoid, 1)[0])
      print(dye_red("BRIGAND steal rolln = "), dye_red_int(chance), "\n");
    if (chance != 1) continue;
    const std::string name(t.name);
    if (player.satoshi < 5) {
      print(dye_light_red("The " + name + " tries to steal satoshi from you but you have none left!\n"));
      continue;
    }
    const int guard = platform::rand() % 10 + player.wis_bonus + player.skill_perception / 10;
    // For the bandit's guard of 6, a roll of 5 lets the theft happen, 6 ends it without a message
    // and 7 prints the failure.
    if (guard > t.guard) print("The " + name + " tries to steal from you but fails.\n");
    if (guard >= t.guard) continue;
    if (world.gm_mode == 1) print(dye_red("rolln final check = "), dye_red_int(guard), "\n");
    // Remembered now because hide_state is reset below, before the message is chosen.
    const bool from_hiding = r.hide_state == 2;
    int amount = t.base + platform::rand() % t.die;
    // Hiding adds 3 to 9, so a hidden brigand takes 6 to 20.
    if (from_hiding) amount += 3 + platform::rand() % 7;
    const bool whole = take_stolen_satoshi(r, amount);
    if (from_hiding) r.hide_state = 0;
    const std::string n = std::to_string(amount);
    if (!whole) print(dye_light_red("The " + name + " steals the last of your satoshi, " + n + " satoshi!\n"));
    else if (from_hiding)
      print(dye_light_red("Something just made your pockets lighter, " + n + " satoshi was stolen from you!\n"));
    else print(dye_light_red("The " + name + " steals " + n + " satoshi from you!\n"));
  }
}

}  // namespace

void bandit_appears() { appears(bandit); }
void brigand_appears() { appears(brigand); }
void bandit_steal() { steal(bandit); }
void brigand_steal() { steal(brigand); }

int bandit_steps() {
  bandit_steal();
  return 1;
}

int brigand_steps() {
  // A result of 2 from the hide step is passed on and skips the theft for this turn.
  if (creature_hide_step(3) == 2) return 2;
  brigand_steal();
  return 1;
}
