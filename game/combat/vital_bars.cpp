// The three vital bars after a blow: health, stamina and mana as solid coloured blocks banded by tenths.
#include <array>
#include <string>

#include "combat/combat_actions.h"
#include "combat/fight_state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

struct BarBand {
  double share;  // the band holds values from this share of the maximum
  int filled;
  int missing;
};

constexpr std::array<BarBand, 10> tenths{{
    {0.9, 11, 2},
    {0.8, 10, 3},
    {0.7, 9, 4},
    {0.6, 8, 5},
    {0.5, 7, 6},
    {0.4, 6, 7},
    {0.3, 5, 8},
    {0.2, 4, 9},
    {0.1, 3, 10},
    {0.0, 2, 11},
}};

// The band of a value against its maximum; false above the maximum, where nothing is drawn.
bool band_of(int value, int most, BarBand& band) {
  if (value == most) {
    band = {1.0, 13, 0};
    return true;
  }
  if (value > most) return false;
  for (const BarBand& b : tenths)
    if (value >= b.share * most && (b.share > 0.0 || value >= 0)) {
      band = b;
      return true;
    }
  band = {0.0, 0, 12};
  return true;
}

std::string segment(int cells) {
  if (cells <= 0) return {};
  return "|" + std::string(static_cast<std::size_t>(cells - 2), ' ') + "|";
}

bool draw(std::string_view label, int value, int most, ColouredText (*fill)(std::string_view)) {
  BarBand band;
  if (!band_of(value, most, band)) return false;
  print(dye_grey(label));
  if (band.filled > 0) print(fill(segment(band.filled)));
  if (band.missing > 0) print(dye_red_on_red(segment(band.missing)));
  return true;
}

void stamina_bar() {
  if (fight_state.stamina_bar_on != 2) return;
  draw("Stamina ", player.stamina, player.stamina_max, dye_yellow_on_yellow);
  if (fight_state.mana_bar_on == 1) print(" \n");
}

void mana_bar() {
  if (fight_state.mana_bar_on != 2) return;
  draw("Mana ", player.mana, player.mana_max, dye_blue_on_blue);
  print(" \n");
}

}  // namespace

void health_bar() {
  if (fight_state.health_bar_on != 2) return;
  if (!draw("Health ", player.health, player.health_max, dye_green_on_green)) return;
  print(" ");
  stamina_bar();
  print(" ");
  mana_bar();
  if (fight_state.stamina_bar_on == 1 && fight_state.mana_bar_on == 1) print(" \n");
}
