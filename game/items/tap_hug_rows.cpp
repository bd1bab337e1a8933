// The command chain's tap and hug rows, which hand the item word to the held-item printers.
#include "commands/command_registry.h"
#include "items/held_items.h"

namespace {

RowResult tap_row(const ChainMatch& match) {
  tap_item(match.rest);
  return RowResult::done;
}

RowResult hug_row(const ChainMatch& match) {
  hug_item(match.rest);
  return RowResult::done;
}

const CommandBinding bind_tap_at("tap_at_", tap_row);
const CommandBinding bind_tap("tap_", tap_row);
const CommandBinding bind_hug_my("hug_my_", hug_row);
const CommandBinding bind_hug("hug_", hug_row);

}  // namespace
