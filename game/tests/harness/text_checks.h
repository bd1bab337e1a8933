// Checks on what a test saw on the screen, shared by every test that reads a transcript.
#pragma once

#include <string_view>

namespace harness {

// Whether the text shown holds the piece anywhere.
inline bool has(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

// How many times the piece shows in the text, finds that overlap counted.
inline int occurrences(std::string_view text, std::string_view piece) {
  int n = 0;
  for (size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

}  // namespace harness
