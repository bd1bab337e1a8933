/*
 * Checks that nested installs are undone one step at a time, and that a comparison of two
 * snapshots names exactly the seams that differ. The first test takes a snapshot before each
 * install and compares it with the state after the matching uninstall. The second edits copies of
 * one snapshot and installs none of them, so the live seams stay as they were.
 */
#include "tests/harness/seams.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/dice.h"
#include "platform/files.h"
#include "tests/harness/game_test.h"

namespace {

using harness::changed_seams;
using harness::current_seams;

// Installs may nest (a whole session inside a fixture); each uninstall goes back one step, and the last
// gives the test program's own console back rather than the terminal's.
TEST(Seams, EachUninstallPutsBackWhatItsInstallFound) {
  const harness::Seams start = current_seams();
  harness::ScriptedConsole outer_console, inner_console;
  harness::InstantSleeper outer_sleeper, inner_sleeper;
  harness::TempFolder outer_folder, inner_folder;
  // The seeds 5 and 6 differ so that the seed check below can tell the inner install from the
  // outer.
  harness::install_seams(outer_console, outer_sleeper, outer_folder.path(), 5);
  const harness::Seams outer = current_seams();
  harness::install_seams(inner_console, inner_sleeper, inner_folder.path(), 6);
  EXPECT_EQ(platform::installed_console(), &inner_console);
  EXPECT_EQ(platform::fixed_time_seed(), 6u);
  harness::uninstall_seams();
  EXPECT_EQ(changed_seams(outer, current_seams()), "");
  EXPECT_EQ(platform::installed_working_folder(), outer_folder.path());
  harness::uninstall_seams();
  // This needs an empty dice queue at the start, as put_back empties the queue and does not refill
  // it.
  EXPECT_EQ(changed_seams(start, current_seams()), "");
  EXPECT_EQ(platform::installed_console(), start.console);
  // Without this, a null console before and after would pass the line above.
  EXPECT_NE(platform::installed_console(), nullptr);
}

// It has the signature of harness::offline, so in a std::function both have the same target type
// and only their addresses tell them apart.
std::optional<std::string> some_page(const std::string&) { return "page"; }
bool nothing_resolves(const std::string&) { return false; }

TEST(Seams, EachChangedSeamIsNamed) {
  // Static, so that the lambdas below can name them without a capture and still convert to plain
  // function pointers.
  static harness::ScriptedConsole other_console;
  static harness::InstantSleeper other_sleeper;
  const struct {
    const char* name;
    void (*change)(harness::Seams&);
  } cases[] = {
      {"console", [](harness::Seams& s) { s.console = &other_console; }},
      {"sleeper", [](harness::Seams& s) { s.sleeper = &other_sleeper; }},
      {"working folder", [](harness::Seams& s) { s.folder = "/elsewhere"; }},
      {"fetcher", [](harness::Seams& s) { s.fetcher = some_page; }},
      {"fetcher", [](harness::Seams& s) { s.fetch_wait += std::chrono::milliseconds(1); }},
      {"fetcher", [](harness::Seams& s) { s.fetcher = [](const std::string&) { return std::nullopt; }; }},
      {"name lookup", [](harness::Seams& s) { s.name_lookup = nothing_resolves; }},
      {"time seed", [](harness::Seams& s) { s.time_seed = s.time_seed ? std::nullopt : std::optional(7u); }},
      {"queued rolls", [](harness::Seams& s) { ++s.queued_rolls; }},
      {"end-key question",
       [](harness::Seams& s) {
         // Turns the question to its opposite state, so the case differs whether or not one is
         // installed.
         s.end_key_question = s.end_key_question ? nullptr : std::function([] { return true; });
       }},
  };
  const harness::Seams now = current_seams();
  EXPECT_EQ(changed_seams(now, now), "");
  for (const auto& c : cases) {
    // Each case starts from a fresh copy, or the changes would pile up and more than one name
    // would come back.
    harness::Seams changed = now;
    c.change(changed);
    EXPECT_EQ(changed_seams(now, changed), c.name);
  }
  harness::Seams both = now;
  both.console = &other_console;
  both.queued_rolls += 2;
  EXPECT_EQ(changed_seams(now, both), "console, queued rolls");
}

}  // namespace
