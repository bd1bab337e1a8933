// Lines wider than the game's listing, found in what a test printed: counted as the screen shows them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

inline constexpr std::size_t max_columns = 90;

// Display columns: one a code point, colour escapes not counted.
inline std::size_t columns(std::string_view line) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\x1b') {
      while (i < line.size() && line[i] != 'm') ++i;
      continue;
    }
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// On a terminal the player's Enter ends the prompt's line; the scripted console does not echo it.
inline std::string with_typed_line_ends(std::string shown) {
  for (auto at = shown.find("\n>"); at != std::string::npos; at = shown.find("\n>", at + 3)) shown.insert(at + 2, "\n");
  return shown;
}

// What a sweep found: the wide lines that are not given, each once, and the given lines it met. Given lines
// are printed exactly as they were given to the game, though wider than the listing; they are matched whole.
class WidthSweep {
 public:
  explicit WidthSweep(std::span<const std::string_view> given, std::function<bool(std::string_view)> exempt = {})
      : given_(given), exempt_(std::move(exempt)) {}

  void collect(std::string_view text, std::string_view where) {
    while (!text.empty()) {
      const std::size_t end = std::min(text.find('\n'), text.size());
      check(text.substr(0, end), where);
      text.remove_prefix(std::min(end + 1, text.size()));
    }
  }

  const std::vector<std::string>& faults() const { return faults_; }
  bool seen(std::string_view given_line) const { return given_seen_.contains(given_line); }

  std::string report() const {
    std::string all;
    for (const std::string& fault : faults_) all += fault + "\n";
    return all;
  }

 private:
  void check(std::string_view line, std::string_view where) {
    if (columns(line) <= max_columns || (exempt_ && exempt_(line)) || given(line)) return;
    const std::string fault = std::string(where) + ": " + std::string(line);
    if (std::find(faults_.begin(), faults_.end(), fault) == faults_.end()) faults_.push_back(fault);
  }

  bool given(std::string_view line) {
    const auto at = std::find(given_.begin(), given_.end(), line);
    if (at == given_.end()) return false;
    given_seen_.insert(*at);
    return true;
  }

  std::span<const std::string_view> given_;
  std::function<bool(std::string_view)> exempt_;
  std::vector<std::string> faults_;
  std::set<std::string_view> given_seen_;
};

}  // namespace harness
