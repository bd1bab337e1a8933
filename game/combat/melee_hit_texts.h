// The descriptions of a creature's melee blow on the player: twelve variants, six health bands, three lines each.
#pragma once

#include <array>
#include <string_view>

struct HitText {
  std::string_view blow;
  std::string_view blood;
  std::string_view reaction;
};

inline constexpr int melee_hit_variants = 12;
inline constexpr int melee_hit_bands = 6;
using MeleeHitTexts = std::array<std::array<HitText, melee_hit_bands>, melee_hit_variants>;

const MeleeHitTexts& melee_hit_texts();
// The band of the player's health after the blow: 0 lightly hurt .. 4 nearly dead, 5 the killing blow.
int player_health_band();
