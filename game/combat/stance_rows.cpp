// The main prompt's combat words outside a fight: the parry and dodge stances and the ammunition menu.
#include "combat/combat_actions.h"
#include "commands/command_registry.h"
#include "text/coloured_text.h"
#include "text/prompts.h"

namespace {

RowResult stance(std::string_view line) {
  print(line);
  for (int i = 0; i < 3; ++i) timed_pause(1, [i] { print(i == 2 ? ".\n" : "."); });
  return RowResult::done;
}

RowResult parry_stance_command(const ChainMatch&) {
  return stance("You take a parry stance, ready for any sudden attacks");
}
RowResult dodge_stance_command(const ChainMatch&) {
  return stance("You prepare to dodge, ready for any sudden attacks");
}
RowResult select_ammunition_row(const ChainMatch&) {
  select_ammunition();
  return RowResult::done;
}

const CommandBinding bind_parry("parry", parry_stance_command);
const CommandBinding bind_dodge("dodge", dodge_stance_command);
const CommandBinding bind_select("select_arrow", select_ammunition_row);

}  // namespace
