// Quivers: the ammunition counts per quiver, their total against the capacity, the per-kind cap and the table.
#include <array>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>

#include "combat/combat.h"
#include "items/containers.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/value_limits.h"

namespace {

// The counts of one quiver, by kind.
using Count = int AmmunitionRecord::*;

// Ties an ammunition kind to its record and to the choice value that marks it selected. The record
// is a reference, so a change made through a row reaches the shared record even when the row is
// const.
struct AmmoRow {
  std::string_view name;
  AmmunitionRecord& record;
  int AmmunitionChoice::*choice;
  int chosen;
};

// In the table's order.
std::array<AmmoRow, 4> ammo_rows() {
  // Both arrows share one choice field and both quarrels another, so one arrow and one quarrel can
  // be marked at the same time. An arrow_choice of 3 marks the elven arrow, 2 the common one.
  return {{{"common arrow", common_arrow, &AmmunitionChoice::arrow_choice, 2},
           {"elven arrow", elven_arrow, &AmmunitionChoice::arrow_choice, 3},
           {"common quarrel", common_quarrel, &AmmunitionChoice::quarrel_choice, 2},
           {"dwarven quarrel", dwarven_quarrel, &AmmunitionChoice::quarrel_choice, 3}}};
}

// The member pointers select one quiver's column in the ammunition records and its total in the
// container state.
struct QuiverRow {
  std::string_view id;
  Count count;
  int ContainerState::*total;
};

// The order matters twice: the count functions below pick rows by index, and show_quiver_contents
// takes the first match.
constexpr std::array<QuiverRow, 3> quivers{{
    {"quiver 1a", &AmmunitionRecord::count_in_quiver_1a, &ContainerState::quiver_1a_total},
    {"quiver 1b", &AmmunitionRecord::count_in_quiver_1b, &ContainerState::quiver_1b_total},
    {"quiver 1c", &AmmunitionRecord::count_in_quiver_1c, &ContainerState::quiver_1c_total},
}};

// Recomputes the total from the four kinds, stores it and reports it. Counts of 10, 5, 0 and 3
// give 18; a total at or above quiver_capacity prints the full line instead of the number.
void count_quiver(const QuiverRow& q) {
  // Summed wide: an edited save may hold counts far below 0.
  std::int64_t sum = 0;
  for (const AmmoRow& a : ammo_rows()) sum += a.record.*q.count;
  // The wide sum is brought back into int range before it is stored, so extreme counts end at the
  // limit instead of wrapping.
  const int total = saturated(sum, int_range);
  containers_state.*q.total = total;
  if (total < quiver_capacity) {
    print("You have ", total, " total arrows & quarrels in your quiver.\n");
  } else {
    print("Your quiver is full.\n");
  }
  if (world.gm_mode == 1) print("total arrows/quarrels = ", total, "\n");
}

// Limits each kind separately rather than their sum, and writes to the records themselves. Counts
// below the cap, negative ones included, stay as they are.
void cap_counts(const QuiverRow& q) {
  for (const AmmoRow& a : ammo_rows())
    if (a.record.*q.count > quiver_capacity) a.record.*q.count = quiver_capacity;
}

// Fills with spaces on the right and does not cut: "|" at width 9 becomes the bar and eight
// spaces, while a longer text keeps its full length.
std::string padded(std::string_view text, int width) {
  std::ostringstream s;
  s << std::left << std::setw(width) << text;
  return s.str();
}

void print_border() { print(dye_light_blue("+" + std::string(46, '~') + "+"), "\n"); }

// Column widths add up to the border's 48 characters: 9+23+6+9+1 in the heading and 9+23+8+7+1 in
// a row. Text is padded before it is dyed, so colouring does not count towards the width.
void print_table(const QuiverRow& q) {
  print_border();
  print(dye_light_blue(padded("|", 9)), padded("Common Quiver", 23), dye_light_blue(padded("||", 6)),
        padded("Amount", 9), dye_light_blue("|"), "\n");
  print_border();
  print(dye_light_blue(padded("|", 32)), dye_light_blue(padded("||", 15)), dye_light_blue("|"), "\n");
  for (const AmmoRow& a : ammo_rows()) {
    const int count = a.record.*q.count;
    // Kinds with none left get no row, so an empty quiver shows just the frame and heading.
    if (count <= 0) continue;
    print(dye_light_blue(padded("|", 9)), dye_yellow(padded(a.name, 23)), dye_light_blue(padded("||", 8)),
          padded(std::to_string(count), 7), dye_light_blue("|"));
    if (ammunition_choice.*a.choice == a.chosen) {
      print(dye_green(" <- selected\n"));
    } else {
      print("\n");
    }
  }
  print_border();
}

bool worn_or_held(const std::string& where) {
  return where == "shoulder" || where == "in main hand" || where == "in off hand";
}

}  // namespace

void count_quiver_1a() { count_quiver(quivers[0]); }
void count_quiver_1b() { count_quiver(quivers[1]); }
void count_quiver_1c() { count_quiver(quivers[2]); }

// Shows the first quiver that is on the shoulder or in a hand and stops there. The counts are
// capped before printing, so looking can lower stored counts.
void show_quiver_contents() {
  for (const QuiverRow& q : quivers) {
    const WeaponContainerRecord* quiver = find_by_id(weapon_containers, q.id);
    if (!quiver || !worn_or_held(quiver->location)) continue;
    cap_counts(q);
    print_table(q);
    return;
  }
  print("You are not wearing or holding a quiver.\n");
}
