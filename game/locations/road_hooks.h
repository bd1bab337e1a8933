// The road rooms' hooks: night encounter, robbers and spawns, gates and tower by the hour, meadow, lighthouse.
#pragma once

#include <string>

#include "combat/combat.h"
#include "locations/room_model.h"
#include "world/guards.h"

// Between 23:00 and 05:59 one of six creatures may come into the room, ready to fight.
void caravan_route_night_encounter();
// The night encounter of the vast meadow, which runs only while the meadow is waterlogged.
void vast_meadow_night_encounter();

inline constexpr ArrivalStep night_step{SpawnFamily::none, 0, caravan_route_night_encounter, nullptr, 0, nullptr};
inline constexpr ArrivalStep meadow_night_step{SpawnFamily::none, 0, vast_meadow_night_encounter, nullptr, 0, nullptr};
inline constexpr ArrivalStep bandit_step{SpawnFamily::none, 0, bandit_appears, nullptr, 0, nullptr};
inline constexpr ArrivalStep brigand_step{SpawnFamily::none, 0, brigand_appears, nullptr, 0, nullptr};
inline constexpr ArrivalStep hill_base_boar_step{SpawnFamily::beasts, 5, spawn_angry_boar, nullptr, 0, nullptr};
inline constexpr ArrivalStep clearing_rat_step{SpawnFamily::rats, 3, spawn_forest_rat, nullptr, 0, nullptr};
inline constexpr ArrivalStep initiate_step{SpawnFamily::cultists, 5, spawn_initiate, initiate_arrives, 0, nullptr};
inline constexpr ArrivalStep follower_step{SpawnFamily::cultists, 7, spawn_follower, follower_arrives, 0, nullptr};
inline constexpr ArrivalStep forced_out_step{SpawnFamily::none, 0, forced_out_of_hiding, nullptr, 0, nullptr};

// The rooms outside the town gates: the passage of the hour, the gate guard, and at Esu the caravan and its sign.
void gate_room_passage();
// The two rooms at the Thornwick guard tower: the guard stands here at every hour and sees a hidden player.
bool guard_tower_watch();

// The vast meadow: dry, or waterlogged until the day changes.
void vast_meadow_roll();
std::string vast_meadow_title();
void vast_meadow_text();

// The lighthouse off the Orlan coast, lit by night.
void lighthouse_by_the_hour();
