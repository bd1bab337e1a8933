// Checks on what a test saw on the screen, shared by every test that reads a transcript, and the long texts
// tests type.
#pragma once

#include <cstddef>
#include <string>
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

// The piece written out this many times, one after the other.
inline std::string repeated(std::string_view piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

}  // namespace harness
