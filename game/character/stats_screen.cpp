// The "stats" command: one box of attributes, vitals, progress, weapon and money, and the bonuses in developer mode.
#include <string>

#include "character/screen_snapshots.h"
#include "character/screens.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/wielded_weapon.h"

namespace {

// Prints a box 48 columns wide from the current player values, row by row between coloured
// borders. Most rows go through pair_line, which sets two labelled numbers side by side; health
// has its own method because its colour depends on how much is left. The labels and values are
// padded to fixed widths that add up to the border width, so a change to one width needs a
// matching change in the same row.
constexpr std::string_view stats_border = "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n";
constexpr std::string_view half_border = "+~~~~~~~~~~~~~~~~~~~~~~+\n";
// Both sizes count the closing newline, so the visible widths are 48 and 24.
static_assert(stats_border.size() == 49 && half_border.size() == 25);

template <class T>
std::string field(const T& value, size_t width) {
  // Text is copied as it is and numbers go through std::to_string. Shorter values get spaces on
  // the right; a longer one is not cut and pushes the right border out.
  std::string s;
  if constexpr (std::is_convertible_v<T, std::string_view>) s = std::string(value);
  else s = std::to_string(value);
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

ColouredText bar(std::string_view b) { return dye_light_yellow(b); }

void pair_line(std::string_view left_label, int left, std::string_view right_label, int right) {
  // The widths are 2 + 16 + 6 + 1 + 16 + 5 + 2 = 48, the same as the border.
  print(bar("||"), field(left_label, 16), field(left, 6), bar("|"), field(right_label, 16), field(right, 5), bar("||"),
        "\n");
}

void health_line() {
  // Padded before it is coloured, so the width counts the digits and spaces alone.
  const std::string value = field(player.health, 6);
  print(bar("||"), field(" Health = ", 16));
  const long long h = player.health;
  const long long m = player.health_max;
  // Plain above half, light red above 30 percent, red at or below that. With a maximum of 50, 26
  // is plain, 25 and 16 are light red and 15 is red. The long long copies keep the products from
  // overflowing an int.
  if (h * 2 > m) print(value);
  else if (h * 10 > m * 3) print(dye_light_red(value));
  else print(dye_red(value));
  print(bar("|"), field(" Health Max = ", 16), field(player.health_max, 5), bar("||"), "\n");
}

}  // namespace

void show_stats() {
  // Runs before the first row reads the player, so anything it updates there is shown.
  evaluate_wielded_weapon();
  print(bar(stats_border));
  pair_line(" Strength = ", player.strength, " Intelligence = ", player.intelligence);
  pair_line(" Dexterity = ", player.dexterity, " Wisdom = ", player.wisdom);
  pair_line(" Constitution = ", player.constitution, " Charisma = ", player.charisma);
  print(bar(stats_border));
  health_line();
  pair_line(" Stamina = ", player.stamina, " Stamina Max = ", player.stamina_max);
  pair_line(" Mana = ", player.mana, " Mana Max = ", player.mana_max);
  // The 24 columns on the left and the half border make 48; the half border brings its own
  // newline.
  print(bar("||"), field(" Carryweight = ", 16), field(player.carryweight, 6), bar(half_border));
  print(bar("||"), field(" Level = ", 16), field(player.level, 28), bar("||"), "\n");
  print(bar("||"), field(" Experience = ", 16), field(player.experience, 28), bar("||"), "\n");
  print(bar("||"), " Exp for next level = ", field(player.exp_for_next_level, 22), bar("||"), "\n");
  // Without points to spend the row is left out and the box is one line shorter.
  if (player.stat_points >= 1) {
    print(bar("||"), dye_light_green(" Stat points to spend"), " = ", field(player.stat_points, 20), bar("||"), "\n");
  }
  print(bar(stats_border));
  print(bar("||"), " Weapon equipped = ", field(player.main_hand, 25), bar("||"), "\n");
  print(bar("||"), " Money / Satoshi = ", field(player.satoshi, 25), bar("||"), "\n");
  print(bar(stats_border));
  if (world.gm_mode == 1) {
    print("| Str bonus = ", player.str_bonus, "         Int bonus = ", player.int_bonus, "\n");
    print("| Dex bonus = ", player.dex_bonus, "         Wis bonus = ", player.wis_bonus, "\n");
    print("| Con bonus = ", player.con_bonus, "      Char bonus = ", player.char_bonus, "\n");
  }
  take_snapshot(&ScreenSnapshots::stats);
}
