// The sword dances: the move history they are read from, the test after every move, and the three bonus steps of a fight.
#pragma once

#include <array>

struct SwordDanceRecord {
  int hit_bonus = 0;     // the last hit bonus a skill-dependent dance worked out
  int damage_bonus = 0;  // the last damage bonus a skill-dependent dance worked out
  int active = 1;
  int performed_today = 1;
};

inline constexpr int sword_dance_count = 20;

// In the order the dances are tested; not saved, so every run starts with all of them inactive.
struct SwordDanceState {
  std::array<SwordDanceRecord, sword_dance_count> dances;
};
extern SwordDanceState sword_dances;

void init_sword_dance(SwordDanceRecord& dance);
void record_combat_move();
void check_sword_dances();
void end_active_sword_dances();
void clear_last_combat_moves();
void sword_dance_hit_bonus();
void sword_dance_damage_bonus();
void sword_dance_enemy_penalty();
void sword_dance_daily_reset();
// Gives back the parry points an active heron takes flight lent, before a save is written.
void return_lent_dance_points();
