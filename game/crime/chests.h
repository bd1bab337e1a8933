// Portable chests: their kinds, the spawn with its trap and lock rolls, a trap going off and the contents of an opened
// chest.
#pragma once

#include <string_view>

struct ChestState {
  int chest_tier = 1;
  int chest_to_hand = 1;  // 2 while a burglary steals a chest: it goes into a hand
  int trap_effect_kind = 1;
  int trap_effect_bonus = 1;
  int chest_trap = 1;  // the three rolls' results, which the placement copies into the chest
  int chest_lock = 2;
  int chest_trap_difficulty = 2;
  int trap_search_roll = 1;  // the last chest trap search, which a found trap keeps
};
extern ChestState chest_state;

// A worn, rusty, tarnished, dented or old oak chest by a roll 0 to 4 left in `loot_roll`.
void chest_spawn();
void spawn_old_oak_chest();
void spawn_iron_banded_chest();
// Puts `chest1` into the room (or a hand) and gives it its trap, lock and trap difficulty.
void place_spawned_chest();
void chest_trap_roll();
void chest_lock_difficulty();
void chest_trap_difficulty();
// The trap of `trap_effect_kind` goes off with `trap_effect_bonus` added.
void chest_trap_effects();
struct ChestRecord;
// The chest's trap goes off with its difficulty as the bonus; it stays armed.
void set_off_chest_trap(const ChestRecord& chest);
// The trap search's words for a trap kind ("a poison gas trap.\n").
std::string_view chest_trap_found_text(int trap_kind);
// Hands out the contents of the chest kind by name; false for a name that is no chest kind.
bool chest_contents(std::string_view chest_name);
