// One god's answer to a field or combat prayer as a table row, and the routine that runs a row.
#pragma once

#include <span>
#include <string_view>

#include "world/people.h"

struct GodPrayer {
  std::string_view key;
  int min_devotion;
  int cost;
  std::string_view text;                 // light yellow, printed before the effect
  bool (*before)() = nullptr;            // a refusal tested before the devotion; true has refused
  bool (*after)() = nullptr;             // a refusal tested after the devotion
  void (*effect)(GodRecord&) = nullptr;  // works with the devotion as it was before the cost
  void (*whole)() = nullptr;             // a prayer with its own steps (cleansing, hiding)
};

// Runs the row whose key the player said, or prints that there is no such god.
void answer_prayer(std::span<const GodPrayer> rows, std::string_view said);
// The place power of `god`, the one just named, at the current zone (the last lookup where it has none).
int named_god_place_power(const GodRecord& god);
void devotion_too_low();

// The Eliyent prayer, shared by the field and the fight.
bool eliyent_prayer_still_on();
void eliyent_arcane_surge(GodRecord& god);
