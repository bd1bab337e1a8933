// The "say" command's row of the command chain.
#include "commands/command_registry.h"
#include "people/speech.h"

namespace {

RowResult say_row(const ChainMatch&) {
  say_command();
  return RowResult::done;
}

const CommandBinding bind_say("say", say_row);

}  // namespace
