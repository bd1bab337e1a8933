// Test helpers for save files: a slot's text, a file split into numbered lines and joined again, and the check
// that a game saves a file that loads.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

// Each line in which two files differ, with both forms, or "" when they are the same.
inline std::string differing_lines(const std::string& a, const std::string& b) {
  const std::vector<std::string> x = file_lines(a);
  const std::vector<std::string> y = file_lines(b);
  std::string out;
  for (std::size_t k = 1; k < std::max(x.size(), y.size()); ++k) {
    const std::string l = k < x.size() ? x[k] : "<end>";
    const std::string r = k < y.size() ? y[k] : "<end>";
    if (l != r) out += "line " + std::to_string(k) + ": " + l + " then " + r + "\n";
  }
  return out;
}

inline std::string joined(const std::vector<std::string>& lines, const std::string& line_end = "\n") {
  std::string text;
  for (std::size_t i = 1; i < lines.size(); ++i) text += (i > 1 ? line_end : "") + lines[i];
  return text;
}

// Saved to slot 3, loaded back and saved to slot 4 the same; `screen` gives what was printed since it was last asked.
inline void saves_a_slot_that_loads(const std::function<std::string()>& screen) {
  save_game(3);
  ASSERT_EQ(screen(), "Game saved.\n");
  const std::string saved = slot_text(3);
  ASSERT_EQ(load_game(3), 0) << screen();
  save_game(4);
  ASSERT_EQ(screen(), "Game saved.\n");
  EXPECT_EQ(slot_text(4), saved);
}

}  // namespace save_test
