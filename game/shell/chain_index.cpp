// The index of the command table by whole line and by first word, built once from the table.
#include "shell/chain_index.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "commands/command_table.h"

namespace {

using RowList = std::vector<int>;

struct ChainIndex {
  std::unordered_map<std::string_view, RowList> whole;  // literal words: the line equals the word
  std::unordered_map<std::string_view, RowList> lead;   // the line starts with the text: keyed by its first word
  RowList always;                                       // steps, and a leading text without a blank
};

// A line's first word: all of it up to the first blank. A line that starts with a text holding a blank
// has the same first word as that text, so such a row is found under the text's first word.
std::string_view first_word(std::string_view text) { return text.substr(0, text.find(' ')); }

// A row is listed once under a key, however many of its words share it; rows come in chain order.
void add(RowList& list, int index) {
  if (list.empty() || list.back() != index) list.push_back(index);
}

void add_lead(ChainIndex& index, std::string_view text, int row) {
  add(text.find(' ') == std::string_view::npos ? index.always : index.lead[first_word(text)], row);
}

void add_row(ChainIndex& index, const CommandEntry& row, int at) {
  switch (row.form) {
    case Form::words:
      for (const Word& w : row.words) {
        if (w.slot == Slot::none) add(index.whole[w.text], at);
        else add_lead(index, w.text, at);
      }
      return;
    case Form::prefix:
    case Form::container:
      if (row.words.empty()) add(index.always, at);
      else add_lead(index, row.words.front().text, at);
      return;
    case Form::step: add(index.always, at); return;
  }
}

const ChainIndex& chain_index() {
  static const ChainIndex index = [] {
    ChainIndex built;
    auto rows = command_table();
    for (size_t i = 0; i < rows.size(); ++i) add_row(built, rows[i], static_cast<int>(i));
    return built;
  }();
  return index;
}

std::span<const int> rows_under(const std::unordered_map<std::string_view, RowList>& map, std::string_view key) {
  auto found = map.find(key);
  if (found == map.end()) return {};
  return found->second;
}

}  // namespace

ChainCandidates::ChainCandidates(std::string_view line) {
  const ChainIndex& index = chain_index();
  list_[0] = rows_under(index.whole, line);
  list_[1] = rows_under(index.lead, first_word(line));
  list_[2] = index.always;
}

bool ChainCandidates::next(ChainCandidate& candidate) {
  int lowest = -1;
  for (std::size_t l = 0; l < lists; ++l)
    if (at_[l] < list_[l].size() && (lowest < 0 || list_[l][at_[l]] < lowest)) lowest = list_[l][at_[l]];
  if (lowest < 0) return false;
  candidate = {lowest, at_[0] < list_[0].size() && list_[0][at_[0]] == lowest};
  for (std::size_t l = 0; l < lists; ++l)
    if (at_[l] < list_[l].size() && list_[l][at_[l]] == lowest) ++at_[l];
  return true;
}

void ChainCandidates::seek(int index) {
  for (std::size_t l = 0; l < lists; ++l)
    at_[l] = static_cast<std::size_t>(std::lower_bound(list_[l].begin(), list_[l].end(), index) - list_[l].begin());
}
