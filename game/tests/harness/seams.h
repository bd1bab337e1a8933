// Puts a test's console, sleeper, working folder, offline fetcher and dice seed in place, and takes them out again.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/net.h"
#include "platform/sleep.h"

namespace harness {

// What every seam holds at one moment.
struct Seams {
  platform::Console* console = nullptr;
  platform::Sleeper* sleeper = nullptr;
  std::filesystem::path folder;
  platform::Fetcher fetcher;
  std::chrono::milliseconds fetch_wait{};
  platform::NameLookup name_lookup = nullptr;
  std::optional<unsigned> time_seed;
  int queued_rolls = 0;
  std::function<bool()> end_key_question;
};

Seams current_seams();
// Installs every seam as it was, the dice queue emptied.
void put_back(const Seams& seams);
// The names of the seams that differ, comma-separated; empty when none does.
std::string changed_seams(const Seams& before, const Seams& after);

// Installs the seams and starts a clean world.
void install_seams(platform::Console& console, platform::Sleeper& sleeper, const std::filesystem::path& folder,
                   unsigned seed);
// Puts back the seams the matching install_seams found.
void uninstall_seams();

// Fetches nothing: what a test program installs so that no test reaches the network by accident.
std::optional<std::string> offline(const std::string& url);

}  // namespace harness
