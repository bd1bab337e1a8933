// The player's retreat roll: evasion against tiredness and armour, the prayers' help and the mount's bonus.
#include <array>

#include "combat/combat_actions.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/player.h"

namespace {

// Works out the player's retreat value in fight_state.retreat_roll. The base roll is assigned
// first, since the prayer and mount bonuses are added on top of it. Horses are tried before
// caravans and caravans before wagons, and the first one in use ends the search, so at most one
// mount counts.
int mount_speed() { return fight_links().movement_speed(); }

// A horse's bonus, fresh and tired.
struct HorseBonus {
  HorseRecord& horse;
  int fresh;
  int tired;
};

bool horse_bonus(const HorseBonus& row) {
  if (row.horse.ridden != 2) return false;
  // The last point of stamina still buys the fresh bonus: a horse at 1 drops to 0 and adds the
  // fresh figure, and the next roll adds the tired one.
  if (row.horse.stamina <= 0) {
    print(dye_grey("Your horse is tired and slower at retreating.\n"));
    row.horse.stamina = 0;
    fight_state.retreat_roll += mount_speed() + row.tired;
  } else {
    --row.horse.stamina;
    fight_state.retreat_roll += mount_speed() + row.fresh;
  }
  return true;
}

bool driven_bonus(int driven, int bonus, std::string_view line) {
  if (driven != 2) return false;
  print(dye_grey(line));
  fight_state.retreat_roll += mount_speed() + bonus;
  return true;
}

}  // namespace

void retreat_mount_bonus() {
  // The rows hold references, so stamina spent in horse_bonus comes off the real horses.
  const std::array<HorseBonus, 3> horse_rows{{{horses[0], 6, 3}, {horses[1], 10, 4}, {horses[2], 8, 3}}};
  for (const HorseBonus& row : horse_rows)
    if (horse_bonus(row)) return;
  constexpr std::string_view caravan = "Your caravan provides a bonus to retreating.\n";
  constexpr std::string_view wagon = "Your wagon provides a bonus to retreating.\n";
  constexpr std::array<int, 3> caravan_bonus{4, 7, 10};
  // One index serves both arrays, so there may be no more caravans than listed bonuses.
  for (std::size_t i = 0; i < trader_caravans.size(); ++i)
    if (driven_bonus(trader_caravans[i].driven, caravan_bonus[i], caravan)) return;
  // The bonus grows with the index: 3 for the first wagon, 4 for the second.
  for (std::size_t i = 0; i < farmer_wagons.size(); ++i)
    if (driven_bonus(farmer_wagons[i].driven, static_cast<int>(i) + 3, wagon)) return;
}

void roll_player_retreat() {
  // With evasion 20, a stamina penalty of 1 and armour 2, the base runs from 3 to 10. Heavy armour
  // can make it negative.
  fight_state.retreat_roll = platform::rand() % 8 + player.skill_evasion / 3 - player.stamina_penalty - player.armour;
  // The prayer hook may be unset, so it is tested before the call.
  if (fight_links().retreat_prayer_bonus) fight_state.retreat_roll += fight_links().retreat_prayer_bonus();
  retreat_mount_bonus();
  player.stamina -= 2;
  if (player.stamina < 0) player.stamina = 0;
  if (world.gm_mode == 1) print(dye_light_purple("retreat roll = "), fight_state.retreat_roll, "\n");
}
