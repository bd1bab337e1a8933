// The player's balance in a fight: its bands, the modifiers they give the rolls and the balance line.
#include <array>

#include "combat/attack.h"
#include "combat/combat_actions.h"
#include "combat/fight_links.h"
#include "text/coloured_text.h"
#include "world/fight.h"

namespace {

struct BalanceBand {
  int up_to;  // the band holds balances up to this one
  std::string_view text;
  int attack;
  int evasion;
};

constexpr int balance_cap = 46;
constexpr std::array<BalanceBand, 8> bands{{
    {5, "You are extremely unbalanced and ", -6, -4},
    {10, "You are very unbalanced and ", -4, -2},
    {15, "You are unbalanced and ", -2, -1},
    {25, "You are balanced and ", 0, 0},
    {30, "You are well balanced and ", 1, 0},
    {36, "You are very well balanced and ", 2, 1},
    {41, "You are extremely well balanced and ", 3, 2},
    {balance_cap, "You are extremely well balanced and ", 3, 2},
}};

const BalanceBand& band_of(int balance) {
  for (const BalanceBand& band : bands)
    if (balance <= band.up_to) return band;
  return bands.back();
}

}  // namespace

void balance_attack() { combat_rolls.attack_roll += band_of(combat_rolls.balance).attack; }

void balance_dodge() { combat_rolls.evasion_roll += band_of(combat_rolls.balance).evasion; }

void balance_description() {
  int& balance = combat_rolls.balance;
  if (balance < 0) balance = 0;
  if (balance > balance_cap) balance = balance_cap;
  print("[", dye_grey(band_of(balance).text));
  fight_links().stamina_status();
}
