// Line-level rules of the save file: bounded texts and the lenient number parse within a line's width.
#include "save/save_lines.h"

#include <algorithm>
#include <limits>

namespace {

bool is_control(char c) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
  // letters would be dropped as control characters.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

}  // namespace

std::string bounded_text(std::string_view text) {
  // Nearly every line is already a plain text within the limit: one copy, no byte-by-byte rebuild.
  if (text.size() <= save_line_limit && std::none_of(text.begin(), text.end(), is_control)) return std::string(text);
  std::string out;
  for (char c : text) {
    if (!is_control(c)) out.push_back(c);
  }
  if (out.size() > save_line_limit) {
    // The byte at the cut is the first one dropped. If it continues a UTF-8 character, the cut
    // moves back to that character's start: one occupying bytes 4095 to 4097 is dropped whole,
    // leaving 4095 bytes.
    std::size_t cut = save_line_limit;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
  }
  return out;
}

std::optional<ParsedNumber> parse_number(std::string_view line, Width width) {
  std::size_t at = 0;
  while (at < line.size() && (line[at] == ' ' || (line[at] >= '\t' && line[at] <= '\r'))) ++at;
  ParsedNumber number;
  if (at < line.size() && (line[at] == '+' || line[at] == '-')) number.negative = line[at++] == '-';
  const std::uint64_t limit = width == Width::uint64   ? std::numeric_limits<std::uint64_t>::max()
                              : width == Width::uint32 ? std::numeric_limits<std::uint32_t>::max()
                              : number.negative        ? std::uint64_t{1} << 31
                                                       : (std::uint64_t{1} << 31) - 1;
  // Even "-0" is refused for an unsigned width.
  if (number.negative && width != Width::int32) return std::nullopt;
  bool digits = false;
  for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
    const std::uint64_t digit = static_cast<std::uint64_t>(line[at] - '0');
    // Testing before multiplying keeps the sum from wrapping. With limit 2147483647 and 214748364
    // read so far, a 7 passes, but an 8 lowers the bound to 214748363 and is refused.
    if (number.magnitude > (limit - digit) / 10) return std::nullopt;
    number.magnitude = number.magnitude * 10 + digit;
    digits = true;
  }
  if (!digits) return std::nullopt;
  return number;
}
