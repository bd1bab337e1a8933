// Levels from experience, the stat point of every third level, the death screen and the penalties of a return from death.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int stat_point_milestones = 33;  // levels 3, 6, ..., 99

struct ProgressionState {
  // One flag per milestone level 3 * (i + 1): 1 until its stat point was granted, then 2.
  std::array<int, stat_point_milestones> stat_point_given_level{[] {
    std::array<int, stat_point_milestones> flags{};
    flags.fill(1);
    return flags;
  }()};
  int stat_point_pending = 1;
};
extern ProgressionState progression;

// The threshold after reaching `new_level` from `threshold`, in 64 bits.
std::int64_t next_level_threshold(std::int64_t threshold, int new_level);

void check_level_up();
void death_screen();
void death_penalties();
