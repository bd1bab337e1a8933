// The form of every hit narration: a constant table of variants by six health bands, and the routine that prints one.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "world/creatures.h"

inline constexpr int band_count = 6;
inline constexpr int kill_band = 6;

// The band of health h out of maximum m: 1 (80 per cent or more) down to 5 (above 0), 6 at 0 or below.
constexpr int band_of(int h, int m) {
  const double health = h;
  const double max = m;
  if (health >= max * 0.8) return 1;
  if (health >= max * 0.6) return 2;
  if (health >= max * 0.4) return 3;
  if (health >= max * 0.2) return 4;
  if (h > 0) return 5;
  return kill_band;
}

// What struck: a school of magic, a missile, a blaster or a melee blow, or the blows creatures land on the player.
enum class Attack {
  fire,
  wind,
  holy,
  shadow,
  arrow,
  quarrel,
  blaster,
  melee,
  necrotic,
  energy,
  phase_pistol,
  acid,
  chaos,
  missile,
  boulder,
  demon_spell
};

// Where a table keeps its last draw.
enum class VariantStore { hit_message_variant, hit_variant_roll, local };

// Whose health a table bands on: a family's current-enemy record or the player.
struct BandRecord {
  CreatureFamily family = CreatureFamily::rat;
  bool player = false;
};
constexpr BandRecord record_of(CreatureFamily family) { return {family, false}; }
inline constexpr BandRecord player_record{CreatureFamily::rat, true};

// A cell is printed piece by piece; a piece equal to `inserted_word` prints the word the caller passes in.
inline constexpr std::size_t max_pieces = 3;
using Cell = std::array<std::string_view, max_pieces>;
using Variant = std::array<Cell, band_count>;
inline constexpr std::string_view inserted_word = "\x1f";

struct NarrationTable {
  std::string_view routine;
  Attack attack;
  BandRecord record;
  VariantStore store;
  std::span<const Variant> variants;

  constexpr int variant_count() const { return static_cast<int>(variants.size()); }
  constexpr const Cell& cell(int variant, int band) const {
    return variants[static_cast<std::size_t>(variant)][static_cast<std::size_t>(band - 1)];
  }
};

// The last draws of the tables, by where they keep them; nothing else reads them.
struct NarrationState {
  int hit_message_variant = 0;
  int hit_variant_roll = 0;
  int insubstantial_undead_flag = 1;  // 2 while a shadow or a spectre is engaged
  int troll_device_heal_used = 0;     // 1 once btc troll 1c's chest device has healed
  std::string attacker_type_name;
};
extern NarrationState narration;

// The band of the record the table reads, as it stands now.
int current_band(BandRecord record);
// Draws the table's variant and keeps it where the table says.
int draw_variant(const NarrationTable& table);
// Prints a cell raw, after the opening its caller printed.
void print_cell(const Cell& cell, std::string_view word = {});
// One narration: draw, band, print.
void narrate(const NarrationTable& table, std::string_view word = {});
