// The manual, the help screen, the money line and the option words that turn the bars and safe sale on and off.
#include "combat/fight_state.h"
#include "shell/help.h"
#include "shell/shell_row_binding.h"
#include "text/coloured_text.h"
#include "trade/shop_state.h"
#include "world/player.h"

namespace {

using R = RowResult;

// Answers the manual, help and money words and switches the display and sale options. The three
// fixed words have a handler each, while the option words share option(), which finds its table
// row again by the id of the matched command. That row says which flags in fight_state or
// shop_stock change and to what. All of it is bound during static initialisation.
RowResult manual(const ChainMatch&) {
  players_manual();
  print(dye_light_aqua("You have exited the manual\n"));
  return R::done;
}
RowResult help(const ChainMatch&) {
  help_screen();
  print(dye_light_aqua("You have exited the help section.\n"));
  return R::done;
}
RowResult money(const ChainMatch&) {
  print("You have ", player.satoshi, " satoshi.\n");
  return R::done;
}

// The option words: each sets some flags and prints its line.
struct OptionRow {
  std::string_view id;
  // Written to each flag marked in the row: 2 for on, 1 for off.
  int value;
  // Which flags the row writes; an unmarked one keeps its value. "combat_bars_off" marks three and
  // sets all of them to 1, "mana_bar_off" marks one.
  bool health, stamina, mana, safe_sale;
  std::string_view line;
};
constexpr OptionRow option_rows[] = {
    {"combat_bars_on", 2, true, true, true, false, "Combat bars have been turned on.\n"},
    {"combat_bars_off", 1, true, true, true, false, "Combat bars have been turned off.\n"},
    {"health_bar_on", 2, true, false, false, false, "Health bar has been turned on.\n"},
    {"health_bar_off", 1, true, false, false, false, "Health bar has been turned off.\n"},
    {"stamina_bar_on", 2, false, true, false, false, "Stamina bar has been turned on.\n"},
    {"stamina_bar_off", 1, false, true, false, false, "Stamina bar has been turned off.\n"},
    {"mana_bar_on", 2, false, false, true, false, "Mana bar has been turned on.\n"},
    {"mana_bar_off", 1, false, false, true, false, "Mana bar has been turned off.\n"},
    {"safe_sale_on", 2, false, false, false, true, "Safe sale has been turned on.\n"},
    {"safe_sale_off", 1, false, false, false, true, "Safe sale has been turned off.\n"},
};
RowResult option(const ChainMatch& m) {
  const OptionRow* o = row_by_id<OptionRow>(option_rows, m.row->id);
  // Lets the chain carry on if the id has no row here. The ids bound below come from this same
  // table, so they are found.
  if (!o) return R::pass_on;
  if (o->health) fight_state.health_bar_on = o->value;
  if (o->stamina) fight_state.stamina_bar_on = o->value;
  if (o->mana) fight_state.mana_bar_on = o->value;
  if (o->safe_sale) shop_stock.safe_sale = o->value;
  print(o->line);
  return R::done;
}

constexpr ShellRow rows[] = {
    {"q_manual", manual},
    {"q_help", help},
    {"q_money", money},
};
const bool bound = [] {
  // Binds straight from the table, so a new option row needs no further handler or binding line.
  for (const OptionRow& o : option_rows) bind_command(o.id, option);
  return bind_shell_rows(rows);
}();

}  // namespace
