// Checks on what a test saw on the screen, shared by every test that reads a transcript.
#pragma once

#include <string_view>

namespace harness {

// Whether the text shown holds the piece anywhere.
inline bool has(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

}  // namespace harness
