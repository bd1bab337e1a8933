// The routines of higher folders that crime runs, passed in by their owners so that crime never includes them.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/links.h"

struct CrimeLinks {
  int (*movement_speed)() = nullptr;   // 1 on foot, 2 driving, 3 riding
  int (*inside_building)() = nullptr;  // 1 outdoors, 2 indoors
  void (*train_hiding)() = nullptr;
  void (*train_sneak)() = nullptr;
  void (*train_perception)() = nullptr;
  void (*train_climbing)() = nullptr;
  void (*train_swimming)() = nullptr;
  void (*train_lockpick)() = nullptr;
  void (*train_disarm)() = nullptr;
  void (*train_stealing)() = nullptr;
  void (*check_level_up)() = nullptr;
  // The fight's stealth roll, which a creature that sees the player sets.
  void (*set_stealth_roll)(int) = nullptr;
  // A robbed creature's attack: the fight runs from the next turn.
  void (*start_fight)() = nullptr;
  // The training record's reference for "climbing" or "swimming", or none.
  int* (*training_value)(std::string_view skill) = nullptr;
  bool (*sitting_or_kneeling)() = nullptr;
  bool (*rogue_guildmaster_here)() = nullptr;
  // Reads the spoken answer and hands it back.
  std::string (*player_said)() = nullptr;
  // The steps a swim runs after its minute: bleeding, the mapper's room file and the weather.
  void (*update_bleeding)() = nullptr;
  void (*update_mapper_room)(std::string_view line) = nullptr;
  void (*update_weather)() = nullptr;
  void (*set_perception_reference)(int) = nullptr;
  int (*perception_reference)() = nullptr;
  // A value other folders keep that crime reads or sets ("old_cellar_found", "mill_trap_disarmed",
  // "shadow_helper_charges"), or none.
  int* (*room_flag)(std::string_view name) = nullptr;
  // The balance of the bank of "tenate" or "orlan".
  std::uint64_t* (*bank_balance)(std::string_view town) = nullptr;
  int (*soul_disguise_bonus)() = nullptr;
  // The rounds a garden net holds the player in a fight.
  void (*set_held_turns)(int) = nullptr;
  void (*show_current_room)() = nullptr;
  // Shows a room by its key; false when no such room is built.
  bool (*enter_room)(std::string_view key) = nullptr;
  // The mapper's room file names the room the player was put in by no move: the cell, the street left.
  void (*record_room_without_move)() = nullptr;
};
CrimeLinks& crime_links();
// Appends the name of each link no owner has passed in; start-up stops on any.
void note_unset_crime_links(UnsetLinks& unset);

// Sets links from the owner's folder at start-up: `const CrimeLinkSetter set([] { crime_links().x = y; });`.
struct CrimeLinkSetter {
  explicit CrimeLinkSetter(void (*set)()) { set(); }
};
