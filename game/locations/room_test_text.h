// What the room tests read off the screen: the title and exits lines, and lists split out of a row's texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace room_text {

inline std::vector<std::string> split(std::string_view text, std::string_view by) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    const auto at = text.find(by);
    parts.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + by.size());
  }
  return parts;
}

inline std::string title_line(std::string_view title) { return "[" + std::string(title) + "]\n"; }
inline std::string exits_line(std::string_view names) { return "<Exits: " + std::string(names) + ">\n"; }
inline bool has(const std::string& text, std::string_view piece) { return text.find(piece) != std::string::npos; }

}  // namespace room_text
