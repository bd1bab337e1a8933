// Test helpers for save files: a slot's text, and a file split into numbered lines and joined again.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"
#include "save/save_game.h"

namespace save_test {

inline std::string slot_text(int slot) { return platform::read_file(save_file_name(slot)).value_or(""); }

// Entry k is line k; entry 0 is unused.
inline std::vector<std::string> file_lines(const std::string& text) {
  std::vector<std::string> lines(1);
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

inline std::string joined(const std::vector<std::string>& lines, const std::string& line_end = "\n") {
  std::string text;
  for (std::size_t i = 1; i < lines.size(); ++i) text += (i > 1 ? line_end : "") + lines[i];
  return text;
}

}  // namespace save_test
