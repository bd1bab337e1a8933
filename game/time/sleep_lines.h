// The rolled lines of every kind of sleep: five for each of the four stages (settling, shifting, dreaming, waking).
#pragma once

#include <array>
#include <string_view>

using SleepStageLines = std::array<std::array<std::string_view, 5>, 4>;

enum class SleepScene { station, house, cheap_inn, good_inn, fine_inn, dormitory, camp, collapse };
inline constexpr int sleep_scene_count = 8;

const SleepStageLines& sleep_stage_lines(SleepScene scene);
