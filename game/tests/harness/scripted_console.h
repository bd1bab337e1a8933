// Test doubles of the seams: a scripted console, an instant sleeper and a temporary working folder.
#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/sleep.h"

namespace harness {

struct Segment {
  std::string text;
  int attribute;
  bool operator==(const Segment&) const = default;
};

// Typed lines in; every printed piece kept with the attribute it was printed in.
class ScriptedConsole final : public platform::Console {
 public:
  void type(std::string_view line) { input_.emplace_back(std::string(line)); }
  // Ctrl-D on an empty line at a terminal, where the next line would be read.
  void press_end_key() { input_.emplace_back(std::nullopt); }
  void type(std::initializer_list<std::string_view> lines) {
    for (auto l : lines) type(l);
  }
  // Key waits normally press a key by themselves; with this set each takes a typed line as a pipe does.
  bool key_wait_takes_line = false;

  void write(std::string_view bytes) override;
  void set_attribute(int attribute) override;
  int attribute() const override { return attribute_; }
  void wait_key() override;
  void clear_screen() override;
  void wake_input() override { woken_ = true; }

  // Everything printed, as plain text.
  std::string transcript() const;
  // What was printed since the last call.
  std::string take_new();
  // Printed text merged into runs of one attribute.
  std::vector<Segment> runs() const;
  // All text printed in the given attribute, pieces joined with "|".
  std::string text_in(int attribute) const;

  int lines_left() const { return static_cast<int>(input_.size()); }
  int key_waits = 0;
  int clears = 0;
  int lines_read = 0;
  std::vector<int> attributes_set;

 private:
  std::string next_line() override;
  void show_prompt_again() override;
  // What was printed after the last line break, in its attributes.
  std::vector<Segment> line_shown() const;

  std::deque<std::optional<std::string>> input_;  // nullopt: Ctrl-D
  std::vector<Segment> end_key_prompt_;           // what stood on the line when Ctrl-D was pressed
  std::vector<Segment> writes_;
  int attribute_ = 7;
  bool woken_ = false;
  size_t taken_write_ = 0;   // the write that the last take_new stopped in
  size_t taken_offset_ = 0;  // and how far into it
};

// Waits nothing and adds up what the game would have waited.
class InstantSleeper final : public platform::Sleeper {
 public:
  void sleep_ms(long long milliseconds) override {
    total_ms += milliseconds;
    ++pauses;
  }
  std::atomic<long long> total_ms{0};
  std::atomic<int> pauses{0};
};

// A fresh folder under the system's temporary folder (or the one given), removed again at the end.
class TempFolder {
 public:
  explicit TempFolder(const std::filesystem::path& under = std::filesystem::temp_directory_path());
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace harness
