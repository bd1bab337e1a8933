// The station's bots answer a tap or a hug by whether Mohrt has repaired them.
#include <cstddef>
#include <iterator>
#include <utility>

#include "locations/locations_state.h"
#include "shell/shell_row_binding.h"
#include "text/coloured_text.h"

namespace {

struct BotLineRow {
  std::string_view id;
  std::string_view room;
  int LocationsState::*state;
  int value;
  bool equal;  // the row holds when the state equals the value, else when it differs
  std::string_view line;
};
constexpr BotLineRow bot_line_rows[] = {
    {"tap_repair_bot_82", "armoury", &LocationsState::repair_bot_state, 2, false,
     "You tap the repair bot, it makes no sound or movement.\n"},
    {"tap_repair_bot_83", "armoury", &LocationsState::repair_bot_state, 2, true,
     "It beeps and boops at you almost happily and does a spin in the air.\n"},
    {"tap_medibot_148", "medical bay", &LocationsState::medibot_state, 2, false,
     "You tap the lifeless medibot, nothing happens, it maybe needs an engineer to bring it back.\n"},
    {"tap_medibot_149", "medical bay", &LocationsState::medibot_state, 2, true,
     "The medibot does a little dance in the air and a beepity boop noise, it seems like its thanking you.\n"},
    {"hug_repair_bot", "armoury", &LocationsState::repair_bot_state, 1, true,
     "You give the broken repair bot a little hug, its cold dark body does not respond.\n"},
};

bool holds(const BotLineRow& b) { return player_at(b.room) && ((locations_state.*b.state == b.value) == b.equal); }

RowResult bot_line(const ChainMatch& m) {
  const BotLineRow* b = row_by_id<BotLineRow>(bot_line_rows, m.row->id);
  if (!b) return RowResult::pass_on;
  print(b->line);
  return RowResult::done;
}

// A row's condition takes no argument, so each row gets its own instance over its own entry.
template <std::size_t I>
bool row_holds() {
  return holds(bot_line_rows[I]);
}
template <std::size_t... I>
bool bind_rows(std::index_sequence<I...>) {
  (bind_command(bot_line_rows[I].id, bot_line, row_holds<I>), ...);
  return true;
}
const bool bound = bind_rows(std::make_index_sequence<std::size(bot_line_rows)>());

}  // namespace
