// The chain: the first bound row whose words take the line and whose conditions hold runs and ends the turn.
#include "shell/command_chain.h"

#include "commands/command_registry.h"
#include "shell/chain_index.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

const std::string& slot_text(Slot slot) {
  switch (slot) {
    case Slot::main_hand: return player.main_hand;
    case Slot::off_hand: return player.off_hand;
    default: return player.first_name;
  }
}

bool word_matches(const Word& w, std::string_view line) {
  if (w.slot == Slot::none) return line == w.text;
  const std::string& middle = slot_text(w.slot);
  if (line.size() != w.text.size() + middle.size() + w.tail.size()) return false;
  if (!line.starts_with(w.text) || !line.ends_with(w.tail)) return false;
  // The line is lower-cased, a first name is kept as typed: compare without case.
  std::string_view typed = line.substr(w.text.size(), middle.size());
  for (size_t i = 0; i < middle.size(); ++i) {
    char c = middle[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (typed[i] != c) return false;
  }
  return true;
}

// The line's rest after the prefix: never empty, since a trimmed line cannot end in the prefix's blank.
bool prefix_matches(std::string_view prefix, std::string_view line) {
  return line.size() > prefix.size() && line.starts_with(prefix);
}

// The item text between the prefix and the first occurrence of the phrase.
bool container_matches(const CommandEntry& row, std::string_view line, std::string_view* item) {
  std::string_view prefix = row.words.front().text;
  if (!line.starts_with(prefix)) return false;
  size_t at = line.find(row.phrase);
  if (at == std::string_view::npos) return false;
  std::string_view rest = line.substr(prefix.size());
  if (item) *item = at < prefix.size() ? rest : line.substr(prefix.size(), at - prefix.size());
  return true;
}

}  // namespace

bool row_takes_line(const CommandEntry& row, std::string_view line, ChainMatch& match) {
  switch (row.form) {
    case Form::words:
      for (const Word& w : row.words)
        if (word_matches(w, line)) return true;
      return false;
    case Form::prefix:
      if (!prefix_matches(row.words.front().text, line)) return false;
      match.rest = line.substr(row.words.front().text.size());
      return true;
    case Form::container: return container_matches(row, line, &match.rest);
    case Form::step: return true;
  }
  return false;
}

namespace {

int movement_index() {
  static const int index = [] {
    auto rows = command_table();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].id == "move") return static_cast<int>(i);
    return 0;
  }();
  return index;
}

}  // namespace

TurnOutcome run_command_chain(std::string_view line) {
  auto rows = command_table();
  ChainCandidates candidates(line);
  for (ChainCandidate c; candidates.next(c);) {
    const CommandHandlers& h = command_handlers(c.index);
    if (!h.action) continue;
    const CommandEntry& row = rows[c.index];
    ChainMatch match{&row, {}, line};
    if (!c.known && !row_takes_line(row, line, match)) continue;
    if (h.refuses && h.refuses()) return TurnOutcome::next_turn;
    if (h.accepts && !h.accepts()) continue;
    if (row.cost.timing == Timing::first) add_command_cost(row.cost);
    switch (h.action(match)) {
      case RowResult::pass_on:
        // A line passed on is as if the words had not matched: a cost taken first goes back.
        if (row.cost.timing == Timing::first) add_command_cost({-row.cost.amount, row.cost.unit, row.cost.timing});
        continue;
      case RowResult::skip_to_move: candidates.seek(movement_index()); continue;
      case RowResult::reload: return TurnOutcome::reload;
      case RowResult::quit: return TurnOutcome::quit;
      case RowResult::done: break;
    }
    if (row.cost.timing == Timing::after) add_command_cost(row.cost);
    return TurnOutcome::next_turn;
  }
  return TurnOutcome::unmatched;
}
