// How one value becomes a line of the save file and how a line becomes a value again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t save_line_limit = 4096;

// The text without control characters (line breaks included), cut to the line limit on a character boundary.
std::string bounded_text(std::string_view text);

enum class Width : std::uint8_t { int32, uint32, uint64 };

struct ParsedNumber {
  bool negative = false;
  std::uint64_t magnitude = 0;
};

// Leading white space skipped, an optional sign, then the digits up to the first other character. None when there are
// no digits or the number does not fit the width (an unsigned width takes no minus sign).
std::optional<ParsedNumber> parse_number(std::string_view line, Width width);
