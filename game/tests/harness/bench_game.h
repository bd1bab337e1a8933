// A new game for the benchmarks: a console that throws the screen away, no waiting, a fresh folder.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "character/attributes.h"
#include "character/stat_points.h"
#include "platform/console.h"
#include "platform/sleep.h"
#include "tests/harness/seams.h"

namespace harness {

// Answers each read with the next line of `lines` and keeps no output.
class QuietConsole final : public platform::Console {
 public:
  std::function<std::string()> lines = [] { return std::string("look"); };
  void write(std::string_view) override {}
  void set_attribute(int a) override { attribute_ = a; }
  int attribute() const override { return attribute_; }
  std::string next_line() override { return lines(); }
  void wait_key() override {}
  void clear_screen() override {}
  void wake_input() override {}

 private:
  int attribute_ = 7;
};

class NoWait final : public platform::Sleeper {
 public:
  void sleep_ms(long long) override {}
};

// A character's start values in a clean world, behind the seams, in a temporary folder removed at the end.
class BenchGame {
 public:
  BenchGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brv-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    install_seams(console, no_wait_, folder_, 1);
    new_game_base_values();
    recompute_vitals();
  }
  ~BenchGame() {
    uninstall_seams();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;
  bool ready() const { return !folder_.empty(); }

  QuietConsole console;

 private:
  NoWait no_wait_;
  std::filesystem::path folder_;
};

}  // namespace harness
