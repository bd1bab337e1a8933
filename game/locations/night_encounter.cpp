// The night encounter of the caravan roads: at night a roll of ten picks one of six creatures, or none.
#include <array>

#include "locations/locations_state.h"
#include "locations/road_hooks.h"
#include "platform/dice.h"
#include "world/calendar.h"
#include "world/listing.h"

namespace {

struct NightCase {
  SpawnFamily family;
  RoomRoutine spawn;
  RoomRoutine second;  // the creature of the kind here is readied, or a boar left behind may follow
};

// Rolls 0 to 5 pick a case; 6 to 9 bring nothing.
constexpr std::array<NightCase, 6> night_cases{{
    {SpawnFamily::beasts, spawn_angry_boar, angry_boar_arrives},
    {SpawnFamily::humanoids, spawn_dark_dwarf, ready_dark_dwarf_here},
    {SpawnFamily::cultists, spawn_slaver, ready_slaver_here},
    {SpawnFamily::undead, spawn_spectre, ready_spectre_here},
    {SpawnFamily::monsters, spawn_werewolf, ready_werewolf_here},
    {SpawnFamily::undead, spawn_ghoul, ready_ghoul_here},
}};

}  // namespace

void caravan_route_night_encounter() {
  if (calendar.clock_hours >= 6 && calendar.clock_hours <= 22) return;
  const int roll = platform::rand() % 10;
  if (roll >= static_cast<int>(night_cases.size())) return;
  const NightCase& night = night_cases[static_cast<std::size_t>(roll)];
  spawn_roll(night.family) = platform::rand() % 5;
  night.spawn();
  night.second();
}

void vast_meadow_night_encounter() {
  if (locations_state.vast_meadow_waterlogged == 2) caravan_route_night_encounter();
}
