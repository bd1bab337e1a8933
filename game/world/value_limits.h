// How far the player's counted values may run: wide enough for all play reaches, narrow enough that no formula
// over them overflows. Saves hold them within these limits, and play saturates at them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "world/player.h"

struct ValueLimit {
  std::int64_t low;
  std::int64_t high;
  constexpr bool holds(std::int64_t value) const { return value >= low && value <= high; }
};

// Attributes: drink takes them below 0, points and birthdays past 34; the largest product over them is
// (1.5 * constitution + 10) * level for the stamina maximum, 1,510 * 10,000 at the limits.
inline constexpr ValueLimit attribute_limit{-1000, 1000};
inline constexpr ValueLimit level_limit{0, 10000};
// Health, stamina and mana run past their maxima by drains and below 0 by a death blow; the largest factor on
// any of them is the death's six tenths and the priest's price per point.
inline constexpr ValueLimit vital_limit{-1000000, 1000000};
// A maximum of 0 or less would kill again after every respawn.
inline constexpr ValueLimit health_max_limit{1, 1000000};
inline constexpr ValueLimit vital_max_limit{0, 1000000};
inline constexpr ValueLimit armour_limit{-10000, 10000};
// Training reaches three times a creature's value and prayers add on top; a prayer ending after a death's loss
// takes a skill below 0. The death's nine tenths is the largest factor.
inline constexpr ValueLimit skill_limit{-1000000, 1000000};
inline constexpr ValueLimit stat_points_limit{0, 1000000};
// Experience grows by rewards and falls by a negative payout, each far below the headroom left past this.
inline constexpr ValueLimit experience_limit{-2000000000, 2000000000};
// A purse or a bank at this holds more than a lifetime of play; sums of the three stay far inside 64 bits.
inline constexpr std::uint64_t money_limit = 1000000000000000;

struct PlayerLimitRow {
  int PlayerRecord::*field;
  ValueLimit limit;
};
// Every player field with a limit of its own; the skills' levels share skill_limit.
std::span<const PlayerLimitRow> player_limits();
// The limit of this field: its row's, skill_limit for a skill level; none for a field without one.
const ValueLimit* player_limit(int PlayerRecord::*field);

// What an int holds, for a sum or product over loaded values summed wide and kept to an int.
inline constexpr ValueLimit int_range{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

constexpr int saturated(std::int64_t value, ValueLimit limit) {
  return static_cast<int>(std::clamp(value, limit.low, limit.high));
}
constexpr std::uint64_t saturated_money(std::uint64_t value) { return std::min(value, money_limit); }
// The sum of two sums of money, at most money_limit.
constexpr std::uint64_t money_sum(std::uint64_t a, std::uint64_t b) {
  return saturated_money(saturated_money(a) + saturated_money(b));
}

// Whether this much more joins a sum of money whole, without passing money_limit: what does not is left where it
// was rather than taken and cut at the limit.
constexpr bool money_fits(std::uint64_t held, std::uint64_t more) {
  return held <= money_limit && more <= money_limit - held;
}

// Adds a reward to the player's experience, stopping at its limit.
void gain_experience(std::int64_t amount);

// Puts every limited player value back within its limit; the purse too.
void keep_player_within_limits();
