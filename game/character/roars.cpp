// The two roars over one table: rank, stamina, strength and turns by rank, and the records they keep their state in.
#include "character/roars.h"

#include <string_view>

#include "text/coloured_text.h"
#include "world/fight.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

namespace {

struct RoarRow {
  RoarAbilityRecord& (*state)();
  int strength_slot;  // where in the record's six amounts the strength is kept
  unsigned rank;
  int stamina;
  unsigned stronger_from;   // strength 3 and 6 turns from this rank
  unsigned strongest_from;  // one more strength and two more turns from this rank
  std::string_view activation;
};

// clang-format off
constexpr RoarRow defence{[]() -> RoarAbilityRecord& { return defence_roar_state; }, 0, 13, 20, 18, 24,
                          "You let out a mighty roar, bolstering yourself and reducing the damage you take for a short time.\n"};
constexpr RoarRow balance{[]() -> RoarAbilityRecord& { return balance_roar_state; }, 3, 15, 25, 20, 26,
                          "You let out a mighty roar, increasing your footwork and balance.\n"};
// clang-format on

void roar(const RoarRow& row) {
  if (guilds.fighter_rank < row.rank) {
    print("You are not a high enough rank to use this ability.\n");
    return;
  }
  if (player.stamina < row.stamina) {
    print("You try to let out a mighty roar, but you are too exhausted and nothing comes out.\n");
    return;
  }
  print(row.activation);
  player.stamina -= row.stamina;
  RoarAbilityRecord& r = row.state();
  int& strength = r.roar_amounts[static_cast<size_t>(row.strength_slot)];
  r.roar_active = 2;
  strength = 2;
  r.roar_rounds = 4;
  if (guilds.fighter_rank >= row.stronger_from) {
    strength = 3;
    r.roar_rounds = 6;
  }
  if (guilds.fighter_rank >= row.strongest_from) {
    strength += 1;
    r.roar_rounds += 2;
  }
}

}  // namespace

void defence_roar() { roar(defence); }
void balance_roar() { roar(balance); }

void defence_roar_wears_off() {
  RoarAbilityRecord& r = defence_roar_state;
  if (r.roar_active != 2) return;
  combat_rolls.player_damage_taken -= r.roar_amounts[0];
  print("Your mighty defence roar bolsters you, reducing the damage you take.\n");
  r.roar_rounds -= 1;
  if (r.roar_rounds > 0) return;
  print("The effects of your mighty roar wear off.\n");
  r.roar_active = 1;
  r.roar_amounts[0] = 0;
}

void balance_roar_wears_off() {
  RoarAbilityRecord& r = balance_roar_state;
  if (r.roar_active != 2) return;
  r.roar_rounds -= 1;
  combat_rolls.balance += r.roar_amounts[3];
  if (r.roar_rounds > 0) return;
  print("The effects of your balance roar wears off.\n");
  r.roar_active = 1;
}
