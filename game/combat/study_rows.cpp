// The command chain's study rows: "study help" and "?study", and the "study " prefix.
#include "combat/study.h"
#include "commands/command_registry.h"

namespace {

RowResult study_help_row(const ChainMatch&) {
  study_help();
  return RowResult::done;
}

RowResult study_row(const ChainMatch& match) {
  study_command(match.rest);
  return RowResult::done;
}

const CommandBinding bind_study_help("study_help", study_help_row);
const CommandBinding bind_study("study_", study_row);

}  // namespace
