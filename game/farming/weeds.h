// The weeds of the fields: the two kinds' figures, the damage bands and the daily steps.
#pragma once

#include <array>
#include <string_view>

#include "farming/farm_state.h"

struct WeedKindRow {
  WeedKind kind;
  std::string_view word;  // the answer that selects the kind
  int start_health;
  int daily_gain;
  int top_damage;                         // the daily clamp
  std::string_view colour;                // of the description line
  std::array<std::string_view, 6> lines;  // by damage 1 to 6; "" prints nothing
  std::string_view stroke_line;
  std::string_view no_coating_line;
  std::string_view small_amount_line;
  int farming_difficulty;
  // The weed spell.
  int spell_base;
  int success_divisor;
  int backlash_sides;
  int backlash_on;
  int growth_sides;
  int growth_base;
  int magic_training_value;
};
const WeedKindRow& weed_kind_row(WeedKind kind);
// The answer word's kind, or null.
const WeedKindRow* weed_kind_for(std::string_view word);

// Sets the patch's damage from its health by the kind's bands; a health outside every band keeps the damage.
void band_weed_damage(WeedPatch& patch, WeedKind kind);

// Strengthens the growing weeds, then rolls once for new weeds on each owned field.
void farm_weed_growth();
// The weeds of each owned field take their damage from every slot planted there.
void weed_damage_all_farms();
// One line per kind of weeds growing on the field.
void weed_description(int farm);
