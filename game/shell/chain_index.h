// Which rows of the command chain can take a line, found from the line's text and its first word.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// A row the line reaches. `known` is set when one of the row's literal words equals the line,
// so the row takes it without testing its words again.
struct ChainCandidate {
  int index = 0;
  bool known = false;
};

// The rows a line may reach, in chain order. Rows left out cannot take the line whatever the game
// state; rows whose words are built from the player's hands or name are in by their fixed leading
// word, and the steps are in for every line.
class ChainCandidates {
 public:
  explicit ChainCandidates(std::string_view line);
  // The next candidate in chain order; false past the end of the chain.
  bool next(ChainCandidate& candidate);
  // Goes on at the first candidate at or after the row index, backwards as well as forwards.
  void seek(int index);

 private:
  static constexpr std::size_t lists = 3;
  std::span<const int> list_[lists];
  std::size_t at_[lists] = {};
};
