// The help screen's pages as data.
#pragma once

#include <span>
#include <string_view>

enum class Ink { plain, yellow, blue, purple, green, grey };

struct HelpPiece {
  Ink ink;
  std::string_view text;
};

inline constexpr int help_page_count = 7;

// Page 0 to 6, in the order shown.
std::span<const HelpPiece> help_page(int index);
